// The trace of one hit-scan shot: the nearest linedef, player or entity on
// the ray, what the hit does, the drawing of the shot and the re-traces of
// piercing weapons.
#include <cassert>
#include <cmath>
#include <cstring>

#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/entity_grid.h"
#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/theme.h"

// Carries a hit-scan shot from its origin to its effects. G_TraceShot fills a ShotPass and repeats
// TraceOnce while a piercing shot keeps hitting targets. Each pass resets the shared shotTrace,
// tests walls first and then players and entities, so a target counts only if it is nearer than
// the wall. After that it applies the hit and draws the shot. Every target hit is marked with the
// shot's id, which keeps later passes from hitting it again.
PLIXO_GAME_BEGIN

namespace {

const VisBlock& BlockOf(const Entity& e) {
    return mapVisBlocks[G_ClampInt(e.visColumn, 0, MAP_VIS_COLUMNS - 1)];
}

// Returns 0 for a line without a valid style, which HitWall treats like material 0. A vertical
// line of kind 0 still uses the wall material.
int32_t StyleMaterial(int32_t linedef) {
    int32_t style = mapLinedefFloors[linedef];
    if (style < 0 || style >= FLOOR_MAX_STYLES) {
        return 0;
    }
    bool floor = mapLinedefKinds[linedef] == 0 && !mapLinedefs[linedef].vertical;
    return floor ? floorStyles[style].floorMaterial : floorStyles[style].wallMaterial;
}

// The force-wall trigger that owns a linedef, -1 none.
int32_t ForcewallOf(int32_t linedef) {
    int32_t object = mapLinedefObjects[linedef];
    if (object < 0 || object >= numMapTriggerObjects) {
        return -1;
    }
    int32_t trigger = mapTriggerObjects[object].trigger;
    if (trigger < 0 || trigger >= numMapTriggers || mapTriggers[trigger].type != TRIGGER_FORCEWALL) {
        return -1;
    }
    return trigger;
}

void PlayImpactSound(const EntityDef& d, Vec2 at) {
    int32_t slot = S_DIE;
    if (d.flags[DF_AI_REQUIRE_IMPACT] && shotTrace.surface != 0 && G_DefHasSound(d, S_DYING)) {
        slot = S_DYING;
    }
    G_PlayDefSound(d, slot, at);
}

void HitEntity(int32_t index, const Entity& s, int32_t si, const Entity& f, int32_t damage, int32_t id, float angle,
               bool flipped) {
    Entity& t = entities[index];
    const EntityDef& fd = G_DefOf(f);
    if (f.electric && G_DefOf(t).flags[DF_TAKEDAMAGE_ELECTRIC]) {
        // A base damage of 10 becomes 15 against such a target.
        damage = G_FloatToInt((float)damage * 1.5f);
    }
    // G_ShotTestEntities skips entities carrying the current id, so a piercing shot moves on to
    // the next target.
    t.lastShotId = id;
    if (f.splashRadius > 0) {
        t.splash = 1;
    }
    if (fd.flags[DF_DAMAGE_SHOCK]) {
        t.timers[TIMER_SHOCK_END] = gameClocks[CLOCK_WORLD] + 200;
    }
    bool emp = fd.values[DV_DAMAGE_EMP] > 0;
    bool weak = shotTrace.weakPoint != 0;
    // Here the damage comes from the target's own position instead of the shooter's, and the early
    // return leaves the impact angle and surface at their pass defaults.
    if (f.electric && !f.electricLit) {
        Vec2 at = {t.x, t.y};
        G_DamageEntity(index, si, f.def, at, damage, false, emp, weak, s.fromAssist != 0);
        return;
    }
    if (damage > 0) {
        // Must come before G_DamageEntity: G_ShotHitSurface does nothing once health is at or
        // below zero, so a killing shot would lose its surface.
        G_ShotHitSurface(t, angle, flipped, weak);
    }
    Vec2 at = {s.x, s.y};
    G_DamageEntity(index, si, f.def, at, damage, false, emp, weak, s.fromAssist != 0);
}

// A hit on a linedef: its angle for the impact, a force wall's knock-out,
// or the wall's material and the splash.
void HitWall(const ShotPass& pass, int32_t l) {
    const Entity& f = *pass.fire;
    const EntityDef& fd = G_DefOf(f);
    // Lines of kind 0 have their angle turned by half a circle, so a flat one at 0 gives an impact
    // angle of 180.
    shotTrace.impactAngle = mapLinedefs[l].angle + (mapLinedefKinds[l] == 0 ? 180.0f : 0.0f);
    int32_t wall = ForcewallOf(l);
    if (wall >= 0) {
        shotTrace.surface = 5;
        int32_t emp = fd.values[DV_DAMAGE_EMP];
        if (emp > 0) {
            // The wall's timer runs 1.4 clock units per point: a value of 100 sets it 140 past the
            // world clock.
            mapTriggers[wall].timer2 = gameClocks[CLOCK_WORLD] + (uint32_t)G_FloatToInt(1.4f * (float)emp);
            mapTriggers[wall].entity.timers[TIMER_WALL_HIT] = gameClocks[CLOCK_WORLD] + 100;
        }
        // A force wall takes no splash; the radius damage below is for ordinary walls.
        return;
    }
    // A beam leaves the surface at the -1 set by G_BeginShotPass.
    if (f.lightCount <= 0) {
        shotTrace.surface = StyleMaterial(l) != 0 ? 2 : 1;
    }
    if (f.splashRadius > 0) {
        // Splash on a wall reaches 0.35 of the weapon's radius, so 100 becomes 35, centred on the
        // hit point.
        G_RadiusDamage(pass.shooter->visColumn, shotTrace.hit, 0.35f * (float)f.splashRadius, true,
                       fd.values[DV_DAMAGE_EMP] > 0, true, false);
    }
}

// The walls of the shooter's column, or for a shot straight up or down its
// floors and ceilings.
void TestWalls(const ShotPass& pass) {
    const Entity& s = *pass.shooter;
    if (pass.vertical) {
        G_VerticalRayLinedefHit(s.visColumn, pass.origin, pass.up);
        return;
    }
    const VisBlock& block = BlockOf(s);
    for (int32_t k = 0; k < block.numLinedefs; k++) {
        int32_t l = block.linedefs[k];
        float d = G_RayWallHit(pass.ray, l, pass.origin, pass.flipped);
        if (G_RayHitNearer(d, shotTrace.nearest)) {
            // Written out here instead of calling G_RecordRayHit because a wall must leave
            // hitIndex at SHOT_NO_TARGET; ApplyHit tells walls from targets by it.
            shotTrace.nearest = d;
            shotTrace.hit = shotTrace.candidate;
            shotTrace.hitFlag = 1;
            shotTrace.hitLinedef = l;
        }
    }
}

void TestTarget(const ShotPass& pass, const Entity& t, int32_t ti) {
    if (pass.vertical) {
        G_VerticalRayEntityHit(t, pass.origin, ti, pass.shooterIndex, pass.up);
    } else {
        G_RayEntityHit(t, pass.shooterIndex, ti, pass.origin, pass.ray, pass.flipped, pass.beyond);
    }
}

// The players, unless a player or an entity aiming at its owner shoots.
void TestPlayers(const ShotPass& pass) {
    int32_t si = pass.shooterIndex;
    bool shooterIsPlayer = si == ENTITY_PLAYER1 || si == ENTITY_PLAYER2;
    if (shooterIsPlayer || G_DefOf(*pass.shooter).flags[DF_AI_AIM_OWNER]) {
        return;
    }
    // The second player is left out while a sequence is active, even in a game for two.
    int32_t count = numPlayers > 1 && !seqActive ? 2 : 1;
    for (int32_t p = 0; p < count; p++) {
        if (players[p].lastShotId != pass.shotId) {
            // Players are passed as negative references: player 0 is -2 and player 1 is -3.
            // ApplyHit turns them back with -2 - hi.
            TestTarget(pass, players[p], -2 - p);
        }
    }
}

// The segment every hit of a pass lies on: from the origin to the ray's
// end, and as far behind the origin when the origin lies past the end
// (a line entity is then met on the near side).
void PassSegment(const ShotPass& pass, Vec2* from, Vec2* to) {
    *from = pass.origin;
    *to = pass.end;
    if (pass.beyond) {
        // Mirrors the end through the origin: origin x 100 and end x 40 put the start at 160, so
        // the segment covers both sides.
        from->x = 2.0f * pass.origin.x - pass.end.x;
        from->y = 2.0f * pass.origin.y - pass.end.y;
    }
}

// Shared by all traces and overwritten by each pass. It is read to the end before ApplyHit runs,
// and has room for the whole table.
int32_t shotCandidates[ENTITY_MAX];

#ifndef NDEBUG
int32_t shotEveryEntity[ENTITY_MAX];

// Whether a debug build's check of the grid against the whole table found
// the same nearest hit.
bool SameTrace(const ShotTrace& a, const ShotTrace& b) {
    // The floats are compared bit by bit, as both searches run the same arithmetic on the same
    // entity and should agree exactly.
    return a.hitFlag == b.hitFlag && a.hitIndex == b.hitIndex && a.weakPoint == b.weakPoint &&
           a.hitLinedef == b.hitLinedef && memcmp(&a.nearest, &b.nearest, sizeof(float)) == 0 &&
           memcmp(&a.hit, &b.hit, sizeof(Vec2)) == 0;
}
#endif

// The entities of the table near the ray, from the entity grid.
void TestTableEntities(const ShotPass& pass) {
#ifndef NDEBUG
    ShotTrace before = shotTrace;
#endif
    int32_t count = G_ShotCandidates(pass, shotCandidates);
    G_ShotTestEntities(pass, shotCandidates, count);
#ifndef NDEBUG
    // A position written without G_UpdateEntityCell would leave the grid
    // behind the table: debug builds test every entity as well.
    ShotTrace found = shotTrace;
    // The second search must start from the same wall and player results as the first, or its
    // nearest distance would already be shortened by the grid's hits.
    shotTrace = before;
    for (int32_t j = 0; j < numEntities; j++) {
        shotEveryEntity[j] = j;
    }
    G_ShotTestEntities(pass, shotEveryEntity, numEntities);
    assert(SameTrace(found, shotTrace) && "the entity grid missed an entity moved without G_UpdateEntityCell");
    // Keeps the grid's result, so a debug build goes on with the same hit as a release build.
    shotTrace = found;
#endif
}

// What the nearest hit does: damage, force walls, splash, impact effects
// and sound.
void ApplyHit(const ShotPass& pass) {
    const Entity& s = *pass.shooter;
    const Entity& f = *pass.fire;
    const EntityDef& fd = G_DefOf(f);
    int32_t column = s.visColumn;
    bool bullet = fd.flags[DF_FX_BULLET] != 0;
    bool beam = f.lightCount > 0;
    // A beam or bullet that hits nothing still needs an end point for DrawShot, so the end of the
    // range stands in; other shots have nothing to show.
    if (!shotTrace.hitFlag) {
        if (beam || bullet) {
            shotTrace.hit = pass.end;
        }
        return;
    }
    int32_t hi = shotTrace.hitIndex;
    // The linedef comes last because hitLinedef may still name a wall behind the target that was
    // hit.
    if (hi >= 0 && hi < numEntities) {
        HitEntity(hi, s, pass.shooterIndex, f, pass.damage, pass.shotId, pass.angle, pass.flipped);
    } else if (hi == ENTITY_PLAYER1 || hi == ENTITY_PLAYER2) {
        G_ShotHitPlayer(-2 - hi, s, pass.shooterIndex, f, pass.damage, pass.shotId, pass.angle, pass.flipped);
    } else if (shotTrace.hitLinedef >= 0) {
        HitWall(pass, shotTrace.hitLinedef);
    }
    // Bullets pass their impact angle and surface to FX_ShotBeam in DrawShot instead.
    if (!bullet && !beam) {
        FX_SurfaceImpact(column, shotTrace.hit.x, shotTrace.hit.y, shotTrace.impactAngle, shotTrace.surface,
                         pass.flipped);
    }
    // The effect reads the impact angle from an entity, so it is set on a copy and the weapon
    // stays unchanged for further passes.
    Entity impact = f;
    impact.prevAngle = shotTrace.impactAngle;
    FX_EntityEvent(impact, f.def, column, shotTrace.hit.x, shotTrace.hit.y, FX_EVENT_GIB, f.splash);
    if (!bullet) {
        PlayImpactSound(fd, shotTrace.hit);
    }
}

// The tracer of a bullet, or a beam weapon's beams (which start at the
// muzzle, or where the pass started, and leave the origin there).
void DrawShot(ShotPass* pass, Vec2 start) {
    const Entity& s = *pass->shooter;
    const Entity& f = *pass->fire;
    const EntityDef& fd = G_DefOf(f);
    if (fd.flags[DF_FX_BULLET]) {
        Vec2 muzzle = G_WeaponMuzzlePoint(s, WEAPON_POINT_MUZZLE, pass->secondGun ? s.prevAngle : s.angle, pass->slot,
                                          pass->secondGun);
        FX_ShotBeam(muzzle, shotTrace.hit.x, shotTrace.hit.y, shotTrace.impactAngle, shotTrace.surface);
    }
    if (f.lightCount <= 0) {
        return;
    }
    Vec2 o = pass->fromOrigin ? start : G_WeaponMuzzlePoint(s, WEAPON_POINT_MUZZLE, s.angle, pass->slot, false);
    // This moves the start of any further piercing pass, and G_TraceShot hands the point back to
    // its caller. It has to happen before the early return below.
    pass->origin = o;
    // Accepts table entities and the two players at -2 and -3; a wall hit leaves SHOT_NO_TARGET,
    // which must not pass.
    bool entityHit = shotTrace.hitIndex >= -3 && shotTrace.hitIndex != ENTITY_NONE;
    if (fd.values[DV_IMPALE] > 0 && entityHit) {
        return;
    }
    int32_t column = s.visColumn;
    // The clamp keeps the loop inside the lights array if the count is too large.
    int32_t lights = G_ClampInt(f.lightCount, 0, ENTITY_MAX_LIGHTS);
    for (int32_t k = 0; k < lights; k++) {
        const EntityLight& light = f.lights[k];
        if (k == 0 && fd.values[DV_FX_BEAM_EFFECT] == 1) {
            FX_BulletTracer(o, shotTrace.hit, light.r, light.g, light.b, light.size, fd.attackInterval);
        } else if (k == 0) {
            FX_BeamSparks(column, o.x, o.y, shotTrace.hit.x, shotTrace.hit.y, light.r, light.g, light.b, light.size,
                          f.plasma, fd.values[DV_FX_BEAM_EFFECT]);
        } else {
            FX_BeamSparks(column, o.x, o.y, shotTrace.hit.x, shotTrace.hit.y, light.r, light.g, light.b, light.size, 0,
                          0);
        }
    }
}

// One pass of the trace from the pass's origin; the piercing loop repeats
// it.
void TraceOnce(ShotPass* pass) {
    G_BeginShotPass(pass);
    Vec2 start = pass->origin;
    TestWalls(*pass);
    // A shot without damage meets walls only, so it passes through players and entities and still
    // draws its line.
    if (pass->damage != 0) {
        TestPlayers(*pass);
        TestTableEntities(*pass);
    }
    ApplyHit(*pass);
    DrawShot(pass, start);
}

}  // namespace

void G_VerticalRayLinedefHit(int32_t column, Vec2 o, bool up) {
    const VisBlock& block = mapVisBlocks[G_ClampInt(column, 0, MAP_VIS_COLUMNS - 1)];
    for (int32_t k = 0; k < block.numLinedefs; k++) {
        int32_t l = block.linedefs[k];
        if (l >= numMapLinedefs) {
            continue;
        }
        const Linedef& line = mapLinedefs[l];
        if (line.vertical || line.open || !G_LinedefStopsShots(l) || G_LinedefOpen(l)) {
            continue;
        }
        // A shot up meets only lines of kind 1 and a shot down only kind 0, and the line must span
        // the shot's x.
        if (mapLinedefKinds[l] != (up ? 1 : 0) || o.x < line.x1 || o.x > line.x2) {
            continue;
        }
        float y = Map_LineYAt(line, o.x);
        // A line exactly at the origin's height is skipped, so a shot starting on a floor is not
        // stopped by it.
        if (up ? y <= o.y : y >= o.y) {
            continue;
        }
        float d = fabsf(y - o.y);
        if (d < shotTrace.nearest) {
            shotTrace.nearest = d;
            shotTrace.hit.x = o.x;
            shotTrace.hit.y = y;
            shotTrace.hitFlag = 1;
            shotTrace.hitLinedef = l;
        }
    }
}

void G_ShotHitPlayer(int32_t player, const Entity& s, int32_t si, const Entity& f, int32_t damage, int32_t id,
                     float angle, bool flipped) {
    if (player < 0 || player >= ENTITY_MAX_PLAYERS) {
        return;
    }
    Entity& t = players[player];
    const EntityDef& fd = G_DefOf(f);
    t.lastShotId = id;
    if (f.splashRadius > 0) {
        t.splash = 1;
    }
    // A player with forceWall set is spared the shock timer but still goes on to G_DamageEntity.
    if (fd.flags[DF_DAMAGE_SHOCK] && !t.forceWall) {
        t.timers[TIMER_SHOCK_END] = gameClocks[CLOCK_WORLD] + 200;
    }
    bool emp = fd.values[DV_DAMAGE_EMP] > 0;
    Vec2 at = {s.x, s.y};
    if (f.electric && !f.electricLit) {
        at.x = t.x;
        at.y = t.y;
    } else {
        G_ShotHitSurface(t, angle, flipped, false);
    }
    G_DamageEntity(-2 - player, si, f.def, at, damage, false, emp, false, s.fromAssist != 0);
}

// Resets the hit state and derives the ray from origin, angle and range. pierceCount is left alone
// because it counts across the passes of a shot.
void G_BeginShotPass(ShotPass* pass) {
    // Starting from the range means a hit beyond it never counts as nearer.
    shotTrace.nearest = pass->range;
    shotTrace.hitFlag = 0;
    shotTrace.weakPoint = 0;
    shotTrace.hitIndex = SHOT_NO_TARGET;
    shotTrace.surface = -1;
    shotTrace.impactAngle = 90.0f;
    shotTrace.hitLinedef = -1;
    float a = G_ClampFloat(pass->angle, -90.0f, 90.0f);
    pass->angle = a;
    // The exact comparison works because the clamp returns the limit itself: an angle of 120
    // becomes 90 and counts as vertical.
    pass->vertical = a == 90.0f || a == -90.0f;
    pass->up = (a == 90.0f && !pass->flipped) || (a == -90.0f && pass->flipped);
    Vec2 dir;
    if (pass->vertical) {
        dir.x = 0.0f;
        dir.y = pass->up ? 1.0f : -1.0f;
    } else {
        const float* sc = glSinCosTable[G_AngleIndex(a)];
        // Flipping reverses the whole direction, not just x, so a positive angle then points the
        // other way along y; pass->up follows the same rule for vertical shots.
        dir.x = pass->flipped ? -sc[0] : sc[0];
        dir.y = pass->flipped ? -sc[1] : sc[1];
    }
    Vec2 o = pass->origin;
    pass->end.x = o.x + pass->range * dir.x;
    pass->end.y = o.y + pass->range * dir.y;
    // True when the end lies on the opposite side of the origin from where the shot faces;
    // PassSegment and the line entity test then allow for it.
    pass->beyond = pass->flipped ? o.x < pass->end.x : o.x > pass->end.x;
    Map_MakeLinedef(&pass->ray, o.x, o.y, pass->end.x, pass->end.y, false);
}

// The out array should hold ENTITY_MAX entries, as the shot may pass near every entity.
int32_t G_ShotCandidates(const ShotPass& pass, int32_t* out) {
    Vec2 from, to;
    PassSegment(pass, &from, &to);
    return G_EntitiesNearShot(from, to, out);
}

void G_ShotTestEntities(const ShotPass& pass, const int32_t* candidates, int32_t count) {
    const Entity& s = *pass.shooter;
    const EntityDef& sd = G_DefOf(s);
    int32_t si = pass.shooterIndex;
    // Only an entity in a view window can be hit (the ray tests skip the
    // others), and that test reads its position alone.
    ViewWindows views;
    // The windows are taken once per call, which spares the loop from fetching them again for each
    // candidate.
    G_TakeViewWindows(&views);
    for (int32_t k = 0; k < count; k++) {
        int32_t j = candidates[k];
        if (j < 0 || j >= numEntities) {
            continue;
        }
        const Entity& t = entities[j];
        if (!G_InViewWindows(views, t.x, t.y)) {
            continue;
        }
        const EntityDef& td = G_DefOf(t);
        // Only health below zero is skipped here, so an entity at exactly zero can still be hit
        // unless it is dying.
        if ((td.flags[DF_INVISIBLE] && t.hidden) || t.lastShotId == pass.shotId || t.dying || t.health < 0) {
            continue;
        }
        // A part of a hidden parent is skipped too. The range checks come first because they guard
        // the table lookup.
        if (t.parent >= 0 && t.parent < numEntities && entities[t.parent].hidden &&
            G_DefOf(entities[t.parent]).flags[DF_INVISIBLE]) {
            continue;
        }
        if (sd.flags[DF_AI_AIM_OWNER]) {
            if (j != s.owner) {
                continue;
            }
        } else if (j == s.parent || (si >= 0 && t.parent == si) || (s.parent >= 0 && t.parent == s.parent)) {
            continue;
        }
        if (G_CanDamage(*pass.fire, t)) {
            TestTarget(pass, t, j);
        }
    }
}

// The shooter and weapon are copies and the pass points at them, so damage done to the table in
// one pass does not change them for the next.
void G_TraceShot(Entity s, int32_t si, Vec2* origin, float a, float range, bool flipped, int32_t damage, Entity f,
                 int32_t slot, int32_t id, bool fromOrigin, bool second) {
    const EntityDef& sd = G_DefOf(s);
    if (range <= 0.0f) {
        range = 450.0f;
    }
    // The longer reach applies only when the range is exactly 450, whether given or defaulted, and
    // only to a living player who is peeking.
    if (sd.thinkKind == AI_USER && s.health > 0 && range == 450.0f && playerStates[sd.playerSlot ? 1 : 0].peek) {
        range = 550.0f;
    }
    ShotPass pass = {};
    pass.shooter = &s;
    pass.shooterIndex = si;
    pass.fire = &f;
    pass.damage = damage;
    pass.slot = slot;
    pass.shotId = id;
    pass.range = range;
    pass.flipped = flipped;
    pass.fromOrigin = fromOrigin;
    pass.secondGun = second;
    pass.origin = *origin;
    // A piercing shot traces again from where it stands, skipping the
    // targets its id already marked; the count bounds the passes.
    int32_t pierce = G_DefOf(f).values[DV_IMPALE];
    for (;;) {
        pass.angle = a;
        TraceOnce(&pass);
        *origin = pass.origin;
        bool target = shotTrace.hitIndex >= -3 && shotTrace.hitIndex != ENTITY_NONE;
        // Ends the shot on a miss, a wall or a used-up count. With pierce 2 and a count starting
        // at 0, the third target is the last: two hits raise the count to 2, and the third stops
        // here.
        if (!shotTrace.hitFlag || pierce <= 0 || !target || shotTrace.pierceCount >= pierce) {
            break;
        }
        shotTrace.pierceCount++;
    }
}

PLIXO_GAME_END
