// Traced shots: what one shot hits first along its line (walls, the
// player, entities), the damage and effects there, the beam, and piercing
// shots that go on to the next target.
#include <cassert>
#include <cmath>
#include <cstring>

#include "effects/effects.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/entity_grid.h"
#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/input/input.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"
#include "world/map.h"

// Carries out traced shots, from the search for the nearest hit to its damage and effects.
// G_TraceShot settles range and angle, then repeats TraceOnce while a piercing shot goes on. Each
// pass resets shotTrace, builds the line, and tests walls before the player and the entities, so a
// body behind a wall is too far to count. Resolve then deals the damage and Beam draws the line,
// both reading the shared shotTrace. The shot number stored in shotMark keeps one shot from
// hitting the same body twice.
PLIXO_GAME_BEGIN

namespace {

float TraceRange(const Entity& shooter, float range) {
    if (range <= 0.0f) {
        range = SHOT_DEFAULT_RANGE;
    }
    // The player looking ahead sees, and shoots, further.
    if (G_ThinkKind(shooter) == AI_USER && shooter.health > 0 && range == SHOT_DEFAULT_RANGE && gamePeek) {
        range = 550.0f;
    }
    return range;
}

// The pierced count is left alone: TraceOnce adds to it from pass to pass, and clearing it here
// would keep it from ever reaching the IMPALE limit. The point also keeps its old value until a
// hit or TraceOnce sets it.
void ResetTrace(float range) {
    shotTrace.nearest = range;
    shotTrace.hit = 0;
    shotTrace.entity = SHOT_NO_ENTITY;
    shotTrace.linedef = -1;
    shotTrace.impactAngle = 90.0f;
    shotTrace.material = -1;
}

void Walls(const ShotLine& s, int32_t column) {
    if (s.straight) {
        G_VerticalShotLinedefHit(s.origin, s.angle, s.range, s.left);
        return;
    }
    // Starting from the ray's own length, a wall beyond its end cannot count. With a column
    // outside the map no wall is tested and this length still limits the entities.
    shotTrace.nearest = G_Distance(s.ray.x1, s.ray.y1, s.ray.x2, s.ray.y2);
    if (column < 0 || column >= MAP_VIS_COLUMNS) {
        return;
    }
    const VisBlock& block = mapVisBlocks[column];
    for (int32_t k = 0; k < block.numLinedefs && k < VIS_MAX_LINEDEFS; k++) {
        int32_t i = block.linedefs[k];
        if (i < 0 || i >= numMapLinedefs) {
            continue;
        }
        float d = G_RaySegmentHit(s.ray, mapLinedefs[i], s.origin, Map_IsCeiling(i), s.left);
        if (G_RayHitNearer(d, shotTrace.nearest)) {
            shotTrace.nearest = d;
            shotTrace.hit = 1;
            shotTrace.entity = SHOT_NO_ENTITY;
            shotTrace.linedef = i;
            shotTrace.point = shotTrace.candidate;
        }
    }
}

void TestTarget(const Entity& t, const ShotLine& s, int32_t shooterRef, int32_t ref) {
    if (s.straight) {
        G_VerticalShotEntityHit(t, s.origin, ref, shooterRef, s.up);
    } else {
        G_RayEntityHit(t, shooterRef, ref, s.origin, s.ray, s.left);
    }
}

// A body whose box lies sideways farther off than the nearest hit so far
// (or wholly behind a sloped shot) cannot be the nearest: a cheap test
// before anything else of it is read.
bool OutOfReach(const Entity& t, const ShotLine& s) {
    float r = t.width;
    if (s.straight) {
        return s.origin.x < t.x - r || s.origin.x > t.x + r;
    }
    // The sideways gap can never exceed the true distance, so the test drops no possible hit.
    // Facing left from x 100, a body at 40 with width 10 has a gap of 50.
    float gap = s.left ? s.origin.x - (t.x + r) : (t.x - r) - s.origin.x;
    bool behind = s.left ? t.x - r >= s.origin.x : t.x + r <= s.origin.x;
    return behind || gap > shotTrace.nearest;
}

// Whether entity k is skipped before any box is built: hidden, already
// hit by this shot, going, dead, or of the shooter's own group.
bool SkipEntity(int32_t k, const ShotLine& s, const Entity& shooter, int32_t shooterRef, int32_t shot,
                bool ownerOnly, const Entity& bullet) {
    const Entity& t = entities[k];
    // Health of exactly 0 is not skipped here, only below 0.
    if (t.shotMark == shot || t.removeRequest || t.health < 0 || OutOfReach(t, s) || G_HiddenInvisible(t)) {
        return true;
    }
    // A child of a hidden parent is skipped along with it.
    int32_t parent = t.parentIndex;
    if (parent >= 0 && parent < numEntities && G_HiddenInvisible(entities[parent])) {
        return true;
    }
    // A shooter that aims at its owner can hit nothing else, and this returns before the family
    // and G_MayDamage tests are asked.
    if (ownerOnly) {
        return k != shooter.ownerIndex;
    }
    if (shooterRef >= 0) {
        // Family means the shooter's parent, its children, and the others with the same parent. A
        // negative shooterRef is no table index, so the test is left out for it.
        bool family = k == shooter.parentIndex || t.parentIndex == shooterRef ||
                      (shooter.parentIndex >= 0 && t.parentIndex == shooter.parentIndex);
        if (family) {
            return true;
        }
    }
    return !G_MayDamage(bullet, t);
}

// Scratch list, refilled on each pass and finished with before Resolve deals any damage.
int32_t shotCandidates[ENTITY_MAX];

#ifndef NDEBUG
int32_t shotEveryEntity[ENTITY_MAX];

// Whether a debug build's check of the grid against the whole table found
// the same nearest hit.
bool SameTrace(const ShotTrace& a, const ShotTrace& b) {
    // The floats are compared bit by bit, without tolerance, since both searches do the same
    // arithmetic on the same boxes and should agree exactly.
    return a.hit == b.hit && a.entity == b.entity && a.linedef == b.linedef &&
           memcmp(&a.nearest, &b.nearest, sizeof(float)) == 0 && memcmp(&a.point, &b.point, sizeof(Vec2)) == 0;
}
#endif

// The player, then the entities of the table near the line, from the
// entity grid.
void Entities(const ShotLine& s, const Entity& shooter, int32_t shooterRef, int32_t shot, const Entity& bullet) {
    bool ownerOnly = G_DefOf(shooter).flags[DEF_AI_AIM_OWNER] != 0;
    const Entity& p = players[0];
    // The player is not part of the entities table, so it needs its own test, including the check
    // of the shot mark that SkipEntity makes for the others.
    if (shooterRef != ENTITY_PLAYER1 && p.shotMark != shot && !ownerOnly) {
        TestTarget(p, s, shooterRef, ENTITY_PLAYER1);
    }
#ifndef NDEBUG
    // Holds the result after walls and player, so the second search starts from the same nearest
    // distance as the first.
    ShotTrace before = shotTrace;
#endif
    // For straight shots the first of two equally near bodies wins, so the debug check agrees on a
    // tie only if this list names them in table order.
    int32_t count = G_ShotCandidates(s, shotCandidates);
    G_ShotTestEntities(s, shooter, shooterRef, shot, bullet, shotCandidates, count);
#ifndef NDEBUG
    // A position written without G_UpdateEntityCell would leave the grid
    // behind the table: debug builds test every entity as well.
    ShotTrace found = shotTrace;
    shotTrace = before;
    int32_t all = G_ClampInt(numEntities, 0, ENTITY_MAX);
    for (int32_t j = 0; j < all; j++) {
        shotEveryEntity[j] = j;
    }
    G_ShotTestEntities(s, shooter, shooterRef, shot, bullet, shotEveryEntity, all);
    assert(SameTrace(found, shotTrace) && "the entity grid missed an entity moved without G_UpdateEntityCell");
    // The grid's result is put back, so debug builds go on with the same hit as release builds.
    shotTrace = found;
#endif
}

void Wound(Entity& t, int32_t ref, const ShotLine& s, const Entity& shooter, int32_t shooterRef, int32_t damage,
           const Entity& bullet, int32_t shot) {
    const EntityDef& bd = G_DefOf(bullet);
    bool isPlayer = ref == ENTITY_PLAYER1;
    // Electric shots do half as much again to bodies with the flag: 10 becomes 15. The player
    // never takes this bonus.
    if (!isPlayer && bullet.fxElectric && G_DefOf(t).flags[DEF_TAKEDAMAGE_ELECTRIC]) {
        damage = G_FloatToInt((float)damage * 1.5f);
    }
    // Marked before the damage is dealt; the next pass of a piercing shot skips bodies that carry
    // its number.
    t.shotMark = shot;
    if (bullet.splashAmount > 0) {
        t.splashDamage = 1;
    }
    Vec2 from = {shooter.x, shooter.y};
    // For this kind of electric shot the damage comes from the target's own position instead of
    // the shooter's, and the impact angle and material stay as ResetTrace left them.
    if (!isPlayer && bullet.fxElectric && !bullet.fxElectricLit) {
        from = Vec2{t.x, t.y};
    } else if (isPlayer || damage > 0) {
        G_ShotImpactMaterial(t, s.angle, s.left);
    }
    if (bd.flags[DEF_DAMAGE_SHOCK]) {
        t.timers[TIMER_SHOCK] = gameClocks[CLOCK_WORLD] + 200;
    }
    G_DamageEntity(ref, shooterRef, bullet.defIndex, from, damage, 0);
}

void WallImpact(int32_t i, bool light) {
    const Linedef& l = mapLinedefs[i];
    bool ceiling = Map_IsCeiling(i);
    shotTrace.impactAngle = ceiling ? l.angle : l.angle + 180.0f;
    int32_t object = mapLinedefObjects[i];
    int32_t type = -1;
    // The segment leads to an object, the object to a trigger, and the trigger to a type. Each
    // index is checked, and a break in the chain leaves -1, which the code below treats as a plain
    // wall.
    if (object >= 0 && object < numMapTriggerObjects) {
        int32_t trigger = mapTriggerObjects[object].trigger;
        type = trigger >= 0 && trigger < numMapTriggers ? mapTriggers[trigger].type : -1;
    }
    int32_t kind = mapLinedefKinds[i];
    // The order matters: a force wall keeps its material even for a shot with light, while other
    // walls hit by such a shot get none.
    if (type == TRIGGER_FORCEWALL) {
        shotTrace.material = 5;
    } else if (light) {
        shotTrace.material = -1;
    } else if (l.vertical && (kind == LINEDEF_FLOOR || kind == LINEDEF_CEIL)) {
        shotTrace.material = 1;
    } else if (kind == LINEDEF_CEIL || (kind == LINEDEF_FLOOR && (type == TRIGGER_BREAKAWAY || type == TRIGGER_BRICK))) {
        shotTrace.material = 1;
    } else {
        shotTrace.material = 2;
    }
}

void Resolve(const ShotLine& s, const Entity& shooter, int32_t shooterRef, int32_t damage, const Entity& bullet,
             int32_t shot) {
    const EntityDef& bd = G_DefOf(bullet);
    Vec2 at = shotTrace.point;
    FX_EntityEvent(bullet, bullet.defIndex, Map_VisColumn(at.x), at.x, at.y, FX_EVENT_GIB, bullet.splashDamage);
    if (bullet.splashAmount > 0) {
        // A splashAmount of 100 is passed on as 35. This runs before the direct hit below.
        G_RadiusDamage(at, (float)bullet.splashAmount * 0.35f);
        Snd_PlaySampleAtPoint(at, bd.samples[S_DIE], false, false);
    }
    int32_t ref = shotTrace.entity;
    // Wound and WallImpact fill in the impact angle and material, so they must run before the
    // surface effect that reads them.
    if (ref == ENTITY_PLAYER1) {
        Wound(players[0], ref, s, shooter, shooterRef, damage, bullet, shot);
    } else if (ref >= 0 && ref < numEntities) {
        Wound(entities[ref], ref, s, shooter, shooterRef, damage, bullet, shot);
    } else if (shotTrace.linedef >= 0 && shotTrace.linedef < numMapLinedefs) {
        WallImpact(shotTrace.linedef, bullet.hasLight != 0);
    }
    // Bullets with this flag get their impact from FX_ShotBeam in Beam instead.
    if (!bd.flags[DEF_FX_BULLET]) {
        FX_SurfaceImpact(Map_VisColumn(at.x), at.x, at.y, shotTrace.impactAngle, shotTrace.material, s.left);
    }
}

void Beam(const ShotLine& s, const Entity& shooter, Vec2* origin, const Entity& bullet, uint8_t keepOrigin) {
    const EntityDef& bd = G_DefOf(bullet);
    if (bd.flags[DEF_FX_BULLET]) {
        FX_ShotBeam(*origin, shotTrace.point.x, shotTrace.point.y, shotTrace.impactAngle, shotTrace.material);
    }
    if (!bullet.hasLight) {
        return;
    }
    // The new muzzle point is written back through the pointer, so the caller sees it and the next
    // pass of a piercing shot starts from it. With keepOrigin the line stays where the caller put
    // it.
    if (!keepOrigin) {
        *origin = G_WeaponMuzzlePoint(shooter, WEAPON_POINT_OFFSET, shooter.angle, shooter.weaponSlot, 0);
    }
    bool hitBody = shotTrace.entity != SHOT_NO_ENTITY;
    // A piercing shot draws no light beam on a pass that ends in a body; a pass that ends at a
    // wall or at full range does.
    if (bd.stats[STAT_IMPALE] > 0 && hitBody) {
        return;
    }
    Vec2 to = shotTrace.point;
    if (bullet.fxElectric && !bullet.fxElectricLit) {
        FX_BulletTracer(*origin, to, bullet.lightRed, bullet.lightGreen, bullet.lightBlue, bullet.lightSize, 0);
    } else {
        FX_BeamSparks(Map_VisColumn(origin->x), origin->x, origin->y, to.x, to.y, bullet.lightRed, bullet.lightGreen,
                      bullet.lightBlue, bullet.lightSize, bullet.fxPlasma, 2 * bullet.fxElectric);
    }
    (void)s;
}

// One pass along the line; true when a piercing shot goes on.
bool TraceOnce(const Entity& shooter, int32_t shooterRef, Vec2* origin, float angle, float range, uint8_t left,
               int32_t damage, const Entity& bullet, int32_t shot, uint8_t keepOrigin) {
    ResetTrace(range);
    ShotLine s = G_MakeShotLine(*origin, angle, range, left);
    Walls(s, shooter.visColumn);
    // A shot with zero damage is tested against walls only and passes through bodies.
    if (damage != 0) {
        Entities(s, shooter, shooterRef, shot, bullet);
    }
    const EntityDef& bd = G_DefOf(bullet);
    if (shotTrace.hit) {
        Resolve(s, shooter, shooterRef, damage, bullet, shot);
    } else if (bullet.hasLight || bd.flags[DEF_FX_BULLET]) {
        // Without a hit the point is still that of an earlier trace, so the beam needs the far end
        // of the line as its goal.
        shotTrace.point = s.far;
    }
    Beam(s, shooter, origin, bullet, keepOrigin);
    int32_t impale = bd.stats[STAT_IMPALE];
    // Counting from 0 with IMPALE 2, the first and second bodies let the shot go on and the third
    // stops it. A wall ends it at once.
    if (shotTrace.hit && impale > 0 && shotTrace.entity != SHOT_NO_ENTITY && shotTrace.pierced < impale) {
        shotTrace.pierced += 1;
        return true;
    }
    return false;
}

}  // namespace

ShotLine G_MakeShotLine(Vec2 origin, float angle, float range, uint8_t left) {
    ShotLine s;
    s.origin = origin;
    // The clamp also makes steeper angles exactly 90 or -90, which the equality test for a
    // straight shot relies on.
    s.angle = G_ClampFloat(angle, -90.0f, 90.0f);
    s.range = range;
    s.left = left;
    s.straight = s.angle == 90.0f || s.angle == -90.0f;
    s.up = (s.angle == 90.0f && !left) || (s.angle == -90.0f && left);
    float c, sn;
    G_SinCos(s.angle, &c, &sn);
    float sign = left ? -1.0f : 1.0f;
    // Facing left turns both parts round: angle 30 and range 100 end about 87 to the left and 50
    // down, so a positive angle aims down on that side.
    s.far = Vec2{origin.x + sign * range * c, origin.y + sign * range * sn};
    Map_MakeLinedef(&s.ray, origin.x, origin.y, s.far.x, s.far.y, false);
    return s;
}

// True when no wall of the entity's column crosses the ray before the target point; bodies in
// between are not looked at. The ray must start at (x1, y1), as distances are measured from there.
// Each crossing found overwrites shotTrace.candidate, but nearest and hit stay as they are.
bool G_LineOfFire(const Entity& e, bool flipped, const Linedef& ray, float x1, float y1, float x2, float y2) {
    float length = G_Distance(x1, y1, x2, y2);
    const VisBlock& block = mapVisBlocks[G_ClampInt(e.visColumn, 0, MAP_VIS_COLUMNS - 1)];
    Vec2 from = {x1, y1};
    for (int32_t k = 0; k < block.numLinedefs && k < VIS_MAX_LINEDEFS; k++) {
        int32_t i = block.linedefs[k];
        if (i >= 0 && i < numMapLinedefs &&
            G_RayHitNearer(G_RaySegmentHit(ray, mapLinedefs[i], from, Map_IsCeiling(i), flipped), length)) {
            return false;
        }
    }
    return true;
}

int32_t G_ShotCandidates(const ShotLine& line, int32_t* out) {
    return G_EntitiesNearShot(line.origin, line.far, out);
}

// Only ever brings shotTrace.nearest closer, so the walls must have been tested first. Indices
// outside the table are passed over.
void G_ShotTestEntities(const ShotLine& line, const Entity& shooter, int32_t shooterRef, int32_t shot,
                        const Entity& bullet, const int32_t* list, int32_t count) {
    bool ownerOnly = G_DefOf(shooter).flags[DEF_AI_AIM_OWNER] != 0;
    for (int32_t k = 0; k < count; k++) {
        int32_t j = list[k];
        if (j >= 0 && j < numEntities && !SkipEntity(j, line, shooter, shooterRef, shot, ownerOnly, bullet)) {
            TestTarget(entities[j], line, shooterRef, j);
        }
    }
}

// The shot number must differ from those of earlier shots, because a body still marked with the
// same number would be passed over.
void G_TraceShot(const Entity& shooter, int32_t shooterRef, Vec2* origin, float angle, float range,
                 uint8_t facingLeft, int32_t damage, const Entity& bullet, int32_t shotNumber, uint8_t keepOrigin) {
    // Settled once before the loop, so each pass has the full range again, measured from the
    // origin as the pass before left it.
    range = TraceRange(shooter, range);
    angle = G_ClampFloat(angle, -90.0f, 90.0f);
    // A piercing shot goes on along the same line: each target it went
    // through carries the shot number and is passed over. A loop, not a
    // recursion, so a large IMPALE cannot run the stack out; every pass
    // must hit a new entity, so the table's size bounds it.
    while (TraceOnce(shooter, shooterRef, origin, angle, range, facingLeft, damage, bullet, shotNumber, keepOrigin)) {
    }
}

PLIXO_GAME_END
