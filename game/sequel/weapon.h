// The sequel's declarations of game/weapon.h, which includes this header when
// PLIXO_GAME is 2; the first game's are in first/game/weapon.h.
#pragma once

#include "platform/sys/sequel/sequel_only.h"

#include <cstdint>

#include "game/entity.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

#define WEAPON_MAX_SLOTS 128
// Players carry slots 0..9; entities may be forced to 10 and up.
#define WEAPON_PLAYER_SLOTS 10

// The fire definitions of a weapon slot; -1 none.
struct WeaponSlot {
    int32_t primary;
    int32_t alternate;
};

extern WeaponSlot weaponSlots[WEAPON_MAX_SLOTS];
// 1 when the player already had the weapon of that slot.
extern uint8_t weaponSeenFlags[ENTITY_MAX_PLAYERS][WEAPON_PLAYER_SLOTS];
// input_autoswitch was exactly 1 at game start.
extern uint8_t weaponAutoSwitch;

// "WEAPON <slot> <primary> [<alternate>]" line of the game scripts; without
// an alternate the slot's alternate fire is -1.
void G_ParseWeapon(const char* line);
// Resets the slots and the seen flags and reads input_autoswitch.
void G_InitWeapons();
// forcedSlot when it is 10 or more, else weaponSlot.
int32_t G_EntityWeaponSlot(const Entity& e);

// Player weapon management (player 0 or 1).
// Selects the best slot; with a dry-fire click unless silent.
void G_SwitchToBestWeapon(int32_t player, bool silent);
// Marks slot 0 and every slot with ammunition as seen.
void G_SetWeaponsSeen(int32_t player);
// Fills the default weapon's magazine.
void G_RefillDefaultAmmo(int32_t player);

// Calls in the assist for player 0 or 1.
void G_SummonAssist(int32_t player);

// Which point of a weapon G_WeaponMuzzlePoint gives.
#define WEAPON_POINT_MUZZLE 0
#define WEAPON_POINT_CASING 1
// The muzzle (WEAPON_OFFSET) or casing port (WEAPON_CASING) of e's weapon
// in slot (its own definition for slot -1) at an aim angle.
Vec2 G_WeaponMuzzlePoint(const Entity& e, int32_t which, float aimAngle, int32_t slot, bool second);
// What the last trace found; valid until the next trace.
struct ShotTrace {
    float nearest;          // distance to the nearest hit so far
    Vec2 hit;               // point of the nearest hit
    Vec2 candidate;         // intersection of the last ray test
    uint8_t hitFlag;
    uint8_t weakPoint;      // the nearest hit is an entity's weak point
    int32_t hitIndex;       // entity reference, SHOT_NO_TARGET when none
    int32_t hitLinedef;     // -1 none
    int32_t surface;        // -1 none, 0 body, 1/2 linedef material, 3 breakable, 4 unbreakable, 5 plasma
    float impactAngle;
    int32_t pierceCount;    // re-traces of the current shot
};
#define SHOT_NO_TARGET -200
extern ShotTrace shotTrace;
// Distance from point to where the ray's line crosses the segment, or
// SHOT_MISS; the crossing goes to shotTrace.candidate. Floors are hit from
// above and ceilings from below when sideTest is on.
float G_RaySegmentHit(const Linedef& ray, const Linedef& line, Vec2 point, bool lineIsCeiling, bool flipped,
                      bool sideTest, int32_t linedefIndex);
// Whether linedef l (from a visibility column) can stop a shot: it lies in
// the linedef table and its floor style is not one that shots pass.
bool G_LinedefStopsShots(int32_t linedef);
// G_RaySegmentHit (side test on) against linedef l when it can stop a shot;
// a linedef that cannot gives FLT_MAX, beyond any range, so that even a
// range past SHOT_MISS never counts it as a hit.
float G_RayWallHit(const Linedef& ray, int32_t linedef, Vec2 point, bool flipped);
// Makes the candidate the nearest hit, on target.
void G_RecordRayHit(float distance, int32_t targetIndex, bool isWeakPoint);
// The four sides of a box; a nearer hit is recorded on target.
void G_RayBoxHit(float xmin, float ymin, float xmax, float ymax, Vec2 point, const Linedef& ray, bool flipped,
                 int32_t targetIndex, bool isWeakPoint);
// One entity or player against a slanted or horizontal ray.
void G_RayEntityHit(const Entity& target, int32_t shooterIndex, int32_t targetIndex, Vec2 point,
                    const Linedef& ray, bool flipped, bool pointBeyondEnd);
// One entity or player against a shot straight up or down.
void G_VerticalRayEntityHit(const Entity& target, Vec2 point, int32_t targetIndex, int32_t shooterIndex, bool up);
// The floor and ceiling linedefs of a visibility column against a shot
// straight up or down.
void G_VerticalRayLinedefHit(int32_t column, Vec2 point, bool up);
// Surface kind and impact angle of a hit body.
void G_ShotHitSurface(const Entity& target, float angle, bool flipped, bool weakPointHit);
// Applies a shot's hit on player 0 or 1.
void G_ShotHitPlayer(int32_t player, const Entity& shooter, int32_t shooterIndex, const Entity& fire, int32_t damage,
                     int32_t shotId, float angle, bool flipped);
// Whether no shootable linedef of e's column lies on the line of fire.
bool G_LineOfFire(const Entity& e, bool flipped, const Linedef& ray, float x1, float y1, float x2, float y2);
// One pass of a traced shot: what it is fired with, where it starts, and
// the ray that G_BeginShotPass sets from them.
struct ShotPass {
    const Entity* shooter;
    int32_t shooterIndex;
    const Entity* fire;
    int32_t damage;
    int32_t slot;
    int32_t shotId;
    float angle;  // clamped to -90..90 by G_BeginShotPass
    float range;
    bool flipped;
    bool fromOrigin;
    bool secondGun;
    Vec2 origin;
    bool vertical;  // straight up or down
    bool up;
    bool beyond;  // the origin lies past the ray's end
    Vec2 end;
    Linedef ray;
};
// Resets the trace state for a pass from its origin and sets its ray.
void G_BeginShotPass(ShotPass* pass);
// The entities a pass tests: those the entity grid files near its ray
// whose shape can reach the ray from where they stand, ascending; out takes
// ENTITY_MAX. Returns their count.
int32_t G_ShotCandidates(const ShotPass& pass, int32_t* out);
// Tests the listed entities of the table (ascending) that the shot may
// target against the pass's ray, as the whole table in table order would
// be when the list holds every entity that can be hit.
void G_ShotTestEntities(const ShotPass& pass, const int32_t* candidates, int32_t count);
// Traces one hit-scan shot and applies what it hits; piercing shots trace
// again through their target. origin may move (beams start at the muzzle).
void G_TraceShot(Entity shooter, int32_t shooterIndex, Vec2* origin, float angle, float range, bool flipped,
                 int32_t damage, Entity fire, int32_t slot, int32_t shotId, bool fromOrigin, bool secondGun);
// Fires slot's primary (alternate 0) or alternate fire for an entity
// reference; noCharge when a charge has already run.
void G_FireWeapon(int32_t e, int32_t slot, int32_t alternate, bool secondGun, bool noCharge);
// Brings the absolute direction of a hit-scan shot into -90..90: a
// direction toward -x becomes its turn by 180 degrees with the flipped flag.
float G_HitscanAngle(float angle, bool* flipped);
// One traced shot with a new shot id.
void G_FireHitscanShot(const Entity& shooter, int32_t attackerIndex, Vec2 origin, float angle, bool flipped,
                       int32_t damage, const Entity& fire, int32_t slot, bool fromOrigin, bool secondGun);
// Muzzle flash, casings, back-blast, WEAPON effects and screen flash.
void G_WeaponFireEffects(const Entity& shooter, int32_t fireDef, int32_t slot, float aimAngle, float tilt,
                         Vec2 origin, bool flipped, bool secondGun);
// Casings of a reload.
void G_EjectCasings(const Entity& e, int32_t fireDef);
Entity G_StartWeaponCharge(Entity e, int32_t fireDef, int32_t clockIndex);
// Refire, recoil and burst timers after a shot.
Entity G_EntityRefire(Entity e, int32_t fireDef, int32_t recoilPeriod, bool secondGun);
// clamp(attack interval x 0.75, 300, 1000).
int32_t G_RecoilPeriod(int32_t fireDef);
// Spread of one shot: spread/2 minus a random 0..spread-1; 0 without spread.
int32_t G_ShotSpread(int32_t spread);
void G_EntityAttack(int32_t index);
bool G_EntityAttackReady(int32_t index, float distance, bool force);
// An AI_BLOW entity's hit on a victim (entity index or -2/-3).
void G_EntityBlowHit(const Entity& victim, int32_t index, int32_t victimIndex, bool weakPointHit, bool fromAssist);
// Whether an AI_BLOW entity looks for what it touches: it has damage, is
// shown, awake and in the level, and its ignore-collision time is over.
bool G_BlowerSeeksBodies(const Entity& e);
// The contact test of an AI_BLOW entity along the way it came this frame:
// players first, then entities; true when it hit something.
bool G_EntityBlowContact(int32_t index);
// The same along the way (dx, dy) that ends where it stands.
bool G_EntityBlowContactAlong(int32_t index, float dx, float dy);
void G_SelectWeapon(int32_t player, int32_t slot);
void G_CycleWeapon(int32_t player, int32_t direction);
int32_t G_BestWeapon(int32_t player);
bool G_WeaponUsable(int32_t player, int32_t slot);
void G_AutoSwitchWeapon(int32_t player, int32_t slot);
void G_ResetWeaponsSeen();
void G_ReloadDefaultWeapon(int32_t player);
void G_PlayerFireWeapon(int32_t player, bool alternate);
void G_PlayerFireSecondGun(int32_t player);
// The default weapon's magazine size.
int32_t G_MagazineSize();
bool G_IsAimTarget(const Entity& target, const Entity& aimer);
float G_AutoAim(const Entity& shooter, float aimAngle, Vec2 origin, bool flipped);
Entity G_ThrowItem(Entity e, int32_t index);

PLIXO_GAME_END
