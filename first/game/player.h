// The first game's one player: its jump and peek state, its aim, and the
// player think. game/player.h includes this header when PLIXO_GAME is 1.
#pragma once

#include "first/platform/sys/first_only.h"

#include <cstdint>

#include "game/entity.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

// Counters of the player by stat number.
#define PLAYER_STATS 20
#define PLAYER_STAT_SLOT 9
#define PLAYER_STAT_AMMO 10
// The most of any counter a pick-up gives, and the most health an overdose
// leaves the player above full health.
#define PLAYER_STAT_MAX 999
#define PLAYER_OVERHEAL_MAX 125

// The jump has been used; cleared when jump is let go on the ground, in
// liquid or with a speed-up.
extern uint8_t gameJumpLatch;
// End of the current jump window (real clock): while it lies ahead a held
// jump keeps climbing and no floor catches the player.
extern uint32_t gamePlayerLandTime;
// The view looks ahead.
extern uint8_t gamePeek;
// The pointer's aim point on the virtual screen and its world point.
extern int32_t playerPointerAim[2];
extern int32_t playerWorldAim[2];
// The weapon-cycle repeat stamp (sysRealClock).
extern uint32_t playerCycleTime;

// One tick of the player's controls: movement intents, jump, fire, reload,
// weapon changes, peek and use.
void G_PlayerThink();

// The slot the entity fires: its forced slot when that is 10 or more, else
// its selected one.
int32_t G_EntityWeaponSlot(const Entity& e);
// The aim angle from (x1, y1) toward (x2, y2), kept within limitA on the
// side it faces and limitB on the other (both upward and downward).
float G_ClampedAimAngle(const Entity& e, float x1, float y1, float x2, float y2, float limitA, float limitB,
                        bool towardLeft);
// Cos and sin of an angle in degrees from the rotation table.
inline void G_SinCos(float angle, float* c, float* s) {
    int32_t k = (int32_t)(angle * 100.0f) % 36000;
    if (k < 0) {
        k += 36000;
    }
    *c = glSinCosTable[k][0];
    *s = glSinCosTable[k][1];
}

PLIXO_GAME_END

PLIXO_GAME_BEGIN

// ---------------------------------------------------------------------------
// The player's weapons and use (the weapon code)
// ---------------------------------------------------------------------------

// Fires the entity's weapon of a slot (alt: the alternate fire); release
// lets a charged shot go. False when the shot spent the shooter and its
// entry was deleted: its index then names the next entity.
bool G_FireWeapon(int32_t entity, int32_t slot, uint8_t alt, uint8_t twin, uint8_t release);
// The player's fire control: 0 primary, 1 alternate.
void G_PlayerFire(int32_t alt);
// The second of the twin pistols fires.
void G_PlayerFireTwin();
void G_ReloadWeapon();
// An empty weapon gives way to the next one with ammunition.
void G_WeaponEmptySwitch();
void G_SelectWeapon(int32_t slot);
// The use control on the trigger object the player stands on (-1 none).
void G_PlayerUse(int32_t object);
// The lift or teleport that the use key works on from the ground the player
// stands on: a lift not switched off or a teleport that leads somewhere,
// under a player on the ground outside a sequence; -1 none. The prompt over
// a lift or teleport asks the same.
int32_t G_PlatformUsedFromGround();
PLIXO_GAME_END

PLIXO_GAME_BEGIN

// ---------------------------------------------------------------------------
// The tick and the entity pass
// ---------------------------------------------------------------------------

// The level end was asked for, and when it comes (real clock); the time
// also holds the world still at a level start.
extern uint8_t mapEndRequest;
extern uint32_t mapEndTime;
// Developer immortality.
extern uint8_t gameImmortal;
// Next overheal decay step (real clock).
extern uint32_t playerHealthTime;
// A player who gets up after a death has a respite after its appear hold,
// until this time (world clock): long enough for a person to see where it
// stands and move. Its body blinks meanwhile.
extern uint32_t playerRespiteEnd;
#define PLAYER_RESPITE_MS 2000
// A respite that runs from the time given (world clock); one already
// running longer is kept.
void G_StartRespite(uint32_t from);
// While a camera focus has the controls the player's body stands where it
// is, and the view comes back with a respite: a player cannot steer, nor see
// what comes at it, until then.
void G_HoldPlayerForFocus();
// Whether enemies leave the player alone now: it is appearing, or in its
// respite. Nothing hurts it then, enemies keep a step clear of it, and
// their shots and bolts pass through it.
bool G_PlayerSpared();
// Whether the creature appearing at the point would stand within reach of
// the player's body (what it walks in the half second a person takes to
// react, and a step more), or come down on it or beside it: what spawns
// never appears there.
bool G_WithinPlayerReach(Vec2 point, const Entity& creature);
// A walker launched after the entity count stood at `before` falls
// straight down where it came out, instead of flying on toward the
// player: launched from above, it came down on the player's head.
void G_FallStraight(int32_t before);
// The player has stood on ground since the level started: only then does a
// fall out of the level restart it (a start below the level or over nothing
// waits for ground instead of loading the level every tick).
extern uint8_t playerGroundSeen;
extern uint8_t playerFallWarned;
// No acid rain before this time (real clock).
extern uint32_t acidSpawnTime;
// The FRAG kill streak and its payout time (real clock).
extern int32_t fragStreak;
extern uint32_t fragStreakEnd;
// An AI_FINALE that is also AI_ENDING has died.
extern uint8_t gameFinaleDone;
extern uint32_t gameFinaleTime;
// Voiceovers of user_vo_pos, user_vo_neg and user_vo_ex.
extern int32_t gameVoPositive;
extern int32_t gameVoNegative;
extern int32_t gameVoExtra;

// The ends of the player's power-ups (real clock), kept in its timers.
inline uint32_t& playerOverdoseEnd() {
    return players[0].timers[TIMER_OVERDOSE];
}
inline uint32_t& playerInvulnerableEnd() {
    return players[0].timers[TIMER_INVULNERABLE];
}

// Emits one dying explosion of the entity when its step is due.
void G_EntityDyingEffects(int32_t index);
// Finishes the entity at index: sounds, objectives, the item it gave, the
// level end; deletes it or turns it into a death-jump body. Returns
// whether the entry at index is gone (the next entity now holds it).
bool G_FinishEntity(int32_t index);

PLIXO_GAME_END

PLIXO_GAME_BEGIN

// ---------------------------------------------------------------------------
// Services of the damage, item, AI, trigger and effects code the tick calls
// ---------------------------------------------------------------------------

void G_GiveOverdose(int32_t seconds);
void G_GiveInvulnerability(int32_t seconds);
// A power-up's end kept between now (real) and 121 s ahead.
uint32_t G_PowerUpEnd(uint32_t end, uint32_t real);
// One acid drop of the drug trip's rain launched at (x, y) at an angle.
void G_LaunchAcid(float x, float y, float angle);
void G_AddScore(int32_t points);
// Changes a player counter by delta (0..19; 20 objectives and 21 kills
// only blink) and starts the swell or shrink of its HUD box.
void G_PlayerStat(int32_t stat, int32_t delta);
void G_WeaponPickup(int32_t slot);
// The counter of a record by stat number (0..19).
// Counter stat (0..19) of a record (an item's template holds what it
// gives); null for any other stat.
int32_t* G_PlayerStatField(Entity* e, int32_t stat);
// The AI think of entity index; frozen entities only keep their place.
// False when its own attack spent the entity and deleted it.
bool G_EntityThink(int32_t index, bool frozen);
Entity G_UpdateEntityEffects(Entity e);
void G_UpdateEntityEffectsInPlace(Entity& e);
void AI_CannonFodder();
void G_UpdateTriggers();
void G_UpdateMovers();
void G_ShatterTrigger(int32_t trigger);
// The breath after leaving gas.
Entity FX_LandingSound(Entity e);
// The boss bars at a level start: none shown, their time stamps from the
// start.
void G_ResetBossBarTimers(uint32_t stamp);

PLIXO_GAME_END
