// The sequel's player controls and their status records beside the player
// entities; game/player.h includes this header when PLIXO_GAME is 2.
#pragma once

#include "platform/sys/sequel/sequel_only.h"

#include <cstdint>

#include "game/entity.h"

PLIXO_GAME_BEGIN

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
    uint32_t hudTimer;                // the next heartbeat of the HUD at low health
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

// Held menu controls repeat no sooner than this real-clock time (player
// one's; the weapon cycling of play keeps its repeat in the same field).
inline uint32_t& G_MenuRepeatTime(PlayerState& ps) {
    return ps.cycleRepeat;
}

// The two roles of healthTick (real clock): health above 100 drains again
// at this time; and after a hit that leaves the health low, or a health
// pick-up, the heartbeat gives no health back before it.
inline uint32_t& G_HealthDrainTime(PlayerState& ps) {
    return ps.healthTick;
}
inline uint32_t& G_HealthRegainTime(PlayerState& ps) {
    return ps.healthTick;
}

// Player one's co-op join waits until no pad holds A: kept as the handled
// mark of the stomp control, which the menus never set.
inline uint8_t& G_MenuJoinWait(PlayerState& ps) {
    return ps.handled[CONTROL_STOMP];
}

// The gadget the players carry; a def of 0 or less carries none.
extern Entity playerGadget;

// Both state records back to their level-load values.
void G_ResetPlayerStates();
// Every player's followers spawned at it, after a level is loaded.
void G_SpawnFollowers();

// Whether the fall-out rule waits for the player to stand on something: a
// level load that failed, or one that left the player below the level,
// would otherwise be tried again every other frame.
extern uint8_t playerFallOutHeld[ENTITY_MAX_PLAYERS];
// The player lies more than 100 units below the level's lowest line, where
// the fall-out rule restarts the level.
bool G_PlayerBelowLevel(int32_t player);

// ---------------------------------------------------------------------------
// Player services that damage, death and launching use
// ---------------------------------------------------------------------------

// Changes stat `stat` (0..21) of player 0 or 1 by delta with its HUD blink.
void G_PlayerStat(int32_t player, int32_t stat, int32_t delta, bool blinkOnly);
// Brings player 0 or 1 back; coopPlacement puts it beside the other one.
void G_RespawnPlayer(int32_t player, bool coopPlacement);
// Player 2 plays, may act and is nearer to the point than player 1.
bool G_PlayerTwoNearer(float x, float y, bool ignoreY);
// The entity deals with player 2.
bool G_EntityPlayerTwo(const Entity& e);
// Player 0 or 1's followers pass to the other player.
void G_GiveDronesToOtherPlayer(int32_t player);

// A player getting up after a death is held where it fell for the appear
// hold, then protected (and blinking) for as long again as a person needs
// to see where it stands and move: no damage before its protectEnd.
#define PLAYER_APPEAR_HOLD_MS 1500
#define PLAYER_GET_UP_GRACE_MS 2000
// The gap between bodies within which an enemy is in reach of a player's
// body: no spawn or drop comes that near, and none stays that near a
// player getting up.
#define PLAYER_BODY_REACH 128.0f
// Player 0 or 1 lives and is still protected after getting up.
bool G_PlayerGettingUp(int32_t player);
// Some living player's body lies within reach of a body of the given
// half width at (x, y), feet at y - halfWidth as every body has them. A
// drop falls: it reaches a player anywhere below it.
bool G_WithinPlayerReach(float x, float y, float halfWidth, bool drop);

// Aims player p's main aim (head and light) at a world point.
void G_SetPlayerAim(int32_t player, float x, float y);

// Per player and stat (PlayerStat): real-clock ends of the gain blink [0] and the loss
// blink [1].
extern uint32_t playerStatBlinks[ENTITY_MAX_PLAYERS][PSTAT_COUNT][2];
// Distance to the nearest player that may act (player 1 always counts).
float G_NearestPlayerDistance(float x, float y, bool ignoreY);
// Some living player's appear hold has passed.
bool G_AnyPlayerFree();
bool G_AllPlayersDead();
// Jump velocity; the first call of a jump plays its sound and decides the
// double jump.
void G_PlayerJump(int32_t p, bool sound);
void G_PlayerStartStomp(int32_t p);
// Favourite key k (0 or 1): hold to store the current slot, tap to select.
void G_PlayerFavouriteWeapon(int32_t p, int32_t k);
void G_StoreFavouriteWeapon(int32_t p, int32_t k);
// The double-jump somersault angle.
float G_PlayerFlipAngle(int32_t p);
// Whether a favourite slot names one of the player's weapon slots.
bool G_ValidFavourite(int32_t slot);
// The world point under the mouse pointer as player p's view shows it.
Vec2 G_MouseWorldPoint(int32_t p);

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

PLIXO_GAME_END
