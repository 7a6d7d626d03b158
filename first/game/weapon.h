// The first game's weapon slots: which definitions a slot fires and the
// names the HUD shows. game/weapon.h includes this header in place of the
// sequel's declarations when PLIXO_GAME is 1.
#pragma once

#include "first/platform/sys/first_only.h"

#include <cstdint>

#include "game/entity.h"
#include "platform/util/util.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

#define WEAPON_MAX_SLOTS 32
#define WEAPON_PLAYER_SLOTS 10
#define WEAPON_NAME_LENGTH 32

struct WeaponSlot {
    int32_t primary;    // entity definition, -1 none
    int32_t alternate;
};

extern WeaponSlot weaponSlots[WEAPON_MAX_SLOTS];
// Display names in glyph codes; the twin name is made from slot 0's.
extern char weaponNames[WEAPON_MAX_SLOTS][WEAPON_NAME_LENGTH];
extern char weaponTwinName[WEAPON_NAME_LENGTH];

// "WEAPON <slot> <primary> <alternate> <name>" line of the game scripts;
// slot 0's line also names the twin pistols.
void G_ParseWeapon(const char* line);
// Steps the player's weapon to the next (+1) or previous (-1) usable slot.
void G_CycleWeapon(int32_t step, uint8_t skipSplash);
// Marks slot 0 and every weapon the player holds as seen.
void G_SetWeaponsSeen();
// Clears the player's seen-weapon marks (a new game).
void G_ResetWeaponsSeen();
// The player's default weapon filled: slot 0's fire definition's AMMO 1,
// twice with akimbo.
void G_RefillDefaultAmmo();
// Whether the slot's weapon is unlocked for the player: both its fire
// definition's template and the player carry AI_UNLOCKABLE.
bool G_WeaponIsTwin(int32_t slot);

// ---------------------------------------------------------------------------
// The player's weapon state
// ---------------------------------------------------------------------------

// Per player slot: the weapon has been seen (a pick-up does not switch).
extern uint8_t weaponSeenFlags[WEAPON_PLAYER_SLOTS];
// input_autoswitch is 1: a first pick-up switches to the weapon.
extern uint8_t gameAutoSwitch;
// The dry click of an alternate fire short of ammunition has sounded; it
// sounds once per run.
extern uint8_t weaponAltClickDone;

// Slot 0 always; another slot when it has a weapon and ammunition or the
// weapon is unlocked for the player.
bool G_WeaponUsable(int32_t slot);
// No forced slot and no refire, switch or respawn hold running.
bool G_WeaponHoldsClear();
// Entity n takes the slot its definition answers the player's slot with.
void G_ApplyWeaponResponse(int32_t n);
// The slots emptied and the seen marks set, at game start.
void G_InitWeapons();
// Developer give: 0 immortality, 1 key, 2 theme, 3 speed-up, 4 quad, 5
// health, any other every weapon with ammunition and twin pistols.
void G_CheatGive(int32_t n);

// ---------------------------------------------------------------------------
// Firing and shot tracing
// ---------------------------------------------------------------------------

// Offset pairs of a weapon's definition a muzzle point can name.
enum WeaponPoint {
    WEAPON_POINT_OFFSET = 0,  // the muzzle
    WEAPON_POINT_CASING = 1,  // the casing port
};

// The range of a shot that names none.
#define SHOT_DEFAULT_RANGE 450.0f
// Entity reference of a trace that hit no entity.
#define SHOT_NO_ENTITY -200

// The state one trace fills and its ray tests update; a piercing
// continuation shares it.
struct ShotTrace {
    float nearest;       // distance of the nearest hit so far
    uint8_t hit;
    int32_t entity;      // the entity hit, -2 the player, SHOT_NO_ENTITY none
    int32_t linedef;     // the linedef hit, -1 none
    Vec2 point;          // the nearest hit
    Vec2 candidate;      // the intersection of the last ray test
    float impactAngle;
    int32_t material;    // -1 none, 0 flesh .. 5 shield
    int32_t pierced;     // entities this shot has gone through
};
extern ShotTrace shotTrace;

// One pass of a traced shot along its line: where it starts, which way it
// goes and how far.
struct ShotLine {
    Vec2 origin;
    float angle;     // clamped to -90..90
    float range;
    uint8_t left;
    bool straight;   // exactly up or down
    bool up;
    Linedef ray;
    Vec2 far;        // the end of the line at the full range
};
ShotLine G_MakeShotLine(Vec2 origin, float angle, float range, uint8_t facingLeft);
// Whether the ray from (x1, y1) to (x2, y2) reaches its end past every
// wall of the entity's visibility column that would stop a shot.
bool G_LineOfFire(const Entity& e, bool flipped, const Linedef& ray, float x1, float y1, float x2, float y2);
// The entities a pass tests: those the entity grid files near its line
// whose box can reach it from where they stand, ascending; out takes
// ENTITY_MAX. Returns their count.
int32_t G_ShotCandidates(const ShotLine& line, int32_t* out);
// Tests the listed entities of the table (ascending) that the shot may hit
// against the pass's line, as the whole table in table order would be
// when the list holds every entity that can be hit.
void G_ShotTestEntities(const ShotLine& line, const Entity& shooter, int32_t shooterRef, int32_t shot,
                        const Entity& bullet, const int32_t* list, int32_t count);
// One traced shot of a shooter (by value; shooterRef -2 the player) from
// origin; a light beam's origin moves to the muzzle unless keepOrigin.
void G_TraceShot(const Entity& shooter, int32_t shooterRef, Vec2* origin, float angle, float range,
                 uint8_t facingLeft, int32_t damage, const Entity& bullet, int32_t shotNumber, uint8_t keepOrigin);
// Distance from p to the ray's hit on the segment, SHOT_MISS for none; the
// intersection goes to shotTrace.candidate.
float G_RaySegmentHit(const Linedef& ray, const Linedef& segment, Vec2 p, uint8_t ceiling, uint8_t facingLeft);
// The ray against a target's box; a nearer hit is recorded.
void G_RayEntityHit(const Entity& target, int32_t shooterRef, int32_t targetRef, Vec2 p, const Linedef& ray,
                    uint8_t facingLeft);
// A straight-up or straight-down shot against a target's box.
void G_VerticalShotEntityHit(const Entity& target, Vec2 p, int32_t targetRef, int32_t shooterRef, uint8_t up);
// The nearest floor or ceiling straight above or below p in the view's
// block; the linedef, -1 none.
int32_t G_VerticalShotLinedefHit(Vec2 p, float angle, float range, uint8_t facingLeft);
// Impact angle and material of a hit on a living entity.
void G_ShotImpactMaterial(const Entity& target, float angle, uint8_t facingLeft);
// The world point of a weapon's muzzle or casing port.
Vec2 G_WeaponMuzzlePoint(const Entity& e, int32_t kind, float angle, int32_t slot, uint8_t twin);

// One traced shot with a fresh shot number.
void G_FireShot(const Entity& shooter, int32_t shooterRef, Vec2* origin, float angle, uint8_t facingLeft,
                int32_t damage, const Entity& bullet, uint8_t keepOrigin);
// Muzzle flash, casings, smoke, weapon effects and screen flash of a pull.
void G_WeaponFireEffects(const Entity& e, int32_t fireDef, int32_t slot, float angle, float dx, float dy,
                         Vec2* origin, uint8_t side, uint8_t twin);
// Starts a charge-up of fire definition w on clock c.
Entity G_StartCharge(Entity e, int32_t w, int32_t clock);

PLIXO_GAME_END
