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

// Aims player p's main aim (head and light) at a world point.
void G_SetPlayerAim(int32_t player, float x, float y);
