// The players' controls and their status records beside the player
// entities.
#pragma once

#include <cstdint>

#include "game/entity.h"

// Control bytes of a player, in PlayerState order.
enum PlayerControl {
    CONTROL_LEFT = 0,
    CONTROL_RIGHT,
    CONTROL_DOWN,
    CONTROL_JUMP,
    CONTROL_NEXT_WEAPON,
    CONTROL_PREV_WEAPON,
    CONTROL_USE,
    CONTROL_PEEK,
    CONTROL_GRENADE,
    CONTROL_ITEM,
    CONTROL_FAVOURITE1,
    CONTROL_FAVOURITE2,
    CONTROL_FIRE,
    CONTROL_ALT_FIRE,
    CONTROL_SLIDE,
    CONTROL_STOMP,
    CONTROL_DATABASE,
    CONTROL_COUNT
};

// Control and status of a player beside its entity record. Times are on the
// real clock unless said otherwise.
struct PlayerState {
    uint8_t controls[CONTROL_COUNT];
    uint8_t handled[CONTROL_COUNT];   // a press has been acted on
    uint8_t inAssistZone;
    uint8_t showCounters;
    uint8_t faceCamera;
    uint8_t useReloads;
    uint8_t peek;
    uint8_t favouriteHeld[2];
    uint8_t favouriteStored[2];
    uint8_t stompArmed;
    uint32_t streakEnd;
    uint32_t healthTick;
    uint32_t hudTimer;
    uint32_t jumpEnd;
    uint32_t jumpKickEnd;             // also the activity timer
    uint32_t flipEnd;
    uint32_t overdoseEnd;
    uint32_t quadEnd;
    uint32_t speedUpEnd;
    uint32_t freeLoadEnd;
    uint32_t invulnerableEnd;
    uint32_t protectEnd;              // world clock
    uint32_t slideEnd;
    uint32_t dipEnd;
    uint32_t stompReady;
    uint32_t fireHoldEnd;
    uint32_t favouriteTimer[2];
    uint32_t cycleRepeat;
    uint32_t promptFade[2];
    uint32_t deathFadeEnd;
    uint8_t jumpFacing;
    uint8_t doubleJumpUsed;
    uint8_t jumpLatch;
    uint32_t aimState[2];
    int32_t device;                   // pad index, -1 keyboard and mouse
    float runMeter;                   // 0..1
    float transform;                  // 0..1, the sliding shape
    float flipAngle;
    float speedFactorX;
    float speedFactorY;
    int32_t streakCount;
    int32_t droneCount;
    int32_t promptBox[4];
    int32_t promptTrigger;            // -1 none
    int32_t promptShown;
    int32_t touchedPickup;            // entity index, -1 none
    int32_t pushedGate;
    float aimPoint[2];                // direction of the main aim angle
    int32_t cameraValue;
};

extern PlayerState playerStates[ENTITY_MAX_PLAYERS];

// The gadget the players carry; a def of 0 or less carries none.
extern Entity playerGadget;

// Both state records back to their level-load values.
void G_ResetPlayerStates();
// Every player's followers spawned at it, after a level is loaded.
void G_SpawnFollowers();

// ---------------------------------------------------------------------------
// Player services of other game modules
// ---------------------------------------------------------------------------

// Whether the entity shows motion, and marks it moving.
bool G_EntityMoving(const Entity& e);
Entity G_MarkMoving(Entity e);
// Brings player p back (beside the partner with coopPlacement).
void G_RespawnPlayer(int32_t player, bool coopPlacement);
// Changes player stat 0..21 by delta with its HUD blink; blinkOnly leaves
// the value.
void G_PlayerStat(int32_t player, int32_t stat, int32_t delta, bool blinkOnly);
// Player 2 plays, may act and is nearer to the point than player 1.
bool G_PlayerTwoNearer(float x, float y, bool ignoreY);

// ---------------------------------------------------------------------------
// Status tick, trigger contact and use prompt
// ---------------------------------------------------------------------------

// The camera-focus pose of a player drawn while a focus runs, and the
// saved pose put back after it. angles: angle, prevAngle and baseAngle.
void G_PlayerFocusPose(int32_t player, const float angles[3], uint8_t facing);
void G_PlayerRestorePose(int32_t player, const float angles[3], uint8_t facing);
// One tick of player p's meeting with the triggers of its column.
void G_PlayerTouchTriggers(int32_t player);
// The use-prompt candidate: the current one when set, else the trigger
// when a player could use it, else -1.
int32_t G_UsePromptCandidate(int32_t trigger, int32_t candidate);
// The player's body (x +- margin, feet to top) overlaps the trigger's box.
bool G_PlayerInTriggerBox(int32_t player, float margin, float top, int32_t trigger);

// ---------------------------------------------------------------------------
// Items, power-ups and score
// ---------------------------------------------------------------------------

// Highest score; it stops growing there.
#define GAME_SCORE_MAX 2147473647
// Power-up ends never lie further ahead than this.
#define GAME_POWERUP_MAX_MS 121000

// Player stat k (0 health .. 20 ammunition of slot 9) of a record; null for
// any other k.
int32_t* G_PlayerStatField(Entity* e, int32_t stat);
// A player (0 or 1) takes an item record.
void G_PickUpItem(const Entity& item, int32_t player);
// Rains n items of definition d (of HUD stat `itemClass` for -1) on a
// player from above its view.
void G_GiveItem(int32_t player, int32_t itemClass, int32_t def, bool streak, bool reward);
void G_AddScore(int32_t points);
// Swaps the carried gadget with item entity i.
void G_SwapGadget(int32_t index);
// The item key: uses the carried gadget.
void G_UseCarriedItem(int32_t player);
// Moves a dropped record ahead of the player as the item rain does.
Entity G_LeadItemDrop(int32_t player, Entity record);
