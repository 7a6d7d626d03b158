// The trace of one hit-scan shot: the nearest linedef, player or entity on
// the ray, what the hit does, the drawing of the shot and the re-traces of
// piercing weapons.
#include <cmath>

#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

namespace {

const VisBlock& BlockOf(const Entity& e) {
    return mapVisBlocks[G_ClampInt(e.visColumn, 0, MAP_VIS_COLUMNS - 1)];
}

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
        damage = G_FloatToInt((float)damage * 1.5f);
    }
    t.lastShotId = id;
    if (f.splashRadius > 0) {
        t.splash = 1;
    }
    if (fd.flags[DF_DAMAGE_SHOCK]) {
        t.timers[TIMER_SHOCK_END] = gameClocks[CLOCK_WORLD] + 200;
    }
    bool emp = fd.values[DV_DAMAGE_EMP] > 0;
    bool weak = shotTrace.weakPoint != 0;
    if (f.electric && !f.electricLit) {
        Vec2 at = {t.x, t.y};
        G_DamageEntity(index, si, f.def, at, damage, false, emp, weak, s.fromAssist != 0);
        return;
    }
    if (damage > 0) {
        G_ShotHitSurface(t, angle, flipped, weak);
    }
    Vec2 at = {s.x, s.y};
    G_DamageEntity(index, si, f.def, at, damage, false, emp, weak, s.fromAssist != 0);
}

// One pass of the trace from origin; the piercing loop repeats it.
void TraceOnce(const Entity& s, int32_t si, Vec2* origin, float a, float range, bool flipped, int32_t damage,
               const Entity& f, int32_t slot, int32_t id, bool fromOrigin, bool second) {
    const EntityDef& sd = G_DefOf(s);
    const EntityDef& fd = G_DefOf(f);
    Vec2 o = *origin;
    Vec2 saved = o;
    shotTrace.nearest = range;
    shotTrace.hitFlag = 0;
    shotTrace.weakPoint = 0;
    shotTrace.hitIndex = SHOT_NO_TARGET;
    shotTrace.surface = -1;
    shotTrace.impactAngle = 90.0f;
    shotTrace.hitLinedef = -1;
    a = G_ClampFloat(a, -90.0f, 90.0f);

    bool vertical = a == 90.0f || a == -90.0f;
    bool up = (a == 90.0f && !flipped) || (a == -90.0f && flipped);
    Vec2 dir;
    if (vertical) {
        dir.x = 0.0f;
        dir.y = up ? 1.0f : -1.0f;
    } else {
        const float* sc = glSinCosTable[G_AngleIndex(a)];
        dir.x = flipped ? -sc[0] : sc[0];
        dir.y = flipped ? -sc[1] : sc[1];
    }
    Vec2 end = {o.x + range * dir.x, o.y + range * dir.y};
    Linedef ray;
    Map_MakeLinedef(&ray, o.x, o.y, end.x, end.y, false);

    if (vertical) {
        G_VerticalRayLinedefHit(s.visColumn, o, up);
    } else {
        const VisBlock& block = BlockOf(s);
        for (int32_t k = 0; k < block.numLinedefs; k++) {
            int32_t l = block.linedefs[k];
            float d = G_RayWallHit(ray, l, o, flipped);
            if (d < shotTrace.nearest) {
                shotTrace.nearest = d;
                shotTrace.hit = shotTrace.candidate;
                shotTrace.hitFlag = 1;
                shotTrace.hitLinedef = l;
            }
        }
    }

    if (damage != 0) {
        bool beyond = flipped ? o.x < end.x : o.x > end.x;
        bool shooterIsPlayer = si == ENTITY_PLAYER1 || si == ENTITY_PLAYER2;
        if (!shooterIsPlayer && !sd.flags[DF_AI_AIM_OWNER]) {
            int32_t count = numPlayers > 1 && !seqActive ? 2 : 1;
            for (int32_t p = 0; p < count; p++) {
                if (players[p].lastShotId == id) {
                    continue;
                }
                if (vertical) {
                    G_VerticalRayEntityHit(players[p], o, -2 - p, si, up);
                } else {
                    G_RayEntityHit(players[p], si, -2 - p, o, ray, flipped, beyond);
                }
            }
        }
        // Only an entity in a view window can be hit (the ray tests skip
        // the others), and that test reads its position alone: most of a
        // full table is passed over without the rest of its record read.
        ViewWindows views;
        G_TakeViewWindows(&views);
        for (int32_t j = 0; j < numEntities; j++) {
            const Entity& t = entities[j];
            if (!G_InViewWindows(views, t.x, t.y)) {
                continue;
            }
            const EntityDef& td = G_DefOf(t);
            if ((td.flags[DF_INVISIBLE] && t.hidden) || t.lastShotId == id || t.dying || t.health < 0) {
                continue;
            }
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
            if (!G_CanDamage(f, t)) {
                continue;
            }
            if (vertical) {
                G_VerticalRayEntityHit(t, o, j, si, up);
            } else {
                G_RayEntityHit(t, si, j, o, ray, flipped, beyond);
            }
        }
    }

    int32_t column = s.visColumn;
    bool bullet = fd.flags[DF_FX_BULLET] != 0;
    bool beam = f.lightCount > 0;
    if (!shotTrace.hitFlag) {
        if (beam || bullet) {
            shotTrace.hit = end;
        }
    } else {
        int32_t hi = shotTrace.hitIndex;
        if (hi >= 0 && hi < numEntities) {
            HitEntity(hi, s, si, f, damage, id, a, flipped);
        } else if (hi == ENTITY_PLAYER1 || hi == ENTITY_PLAYER2) {
            G_ShotHitPlayer(-2 - hi, s, si, f, damage, id, a, flipped);
        } else if (shotTrace.hitLinedef >= 0) {
            int32_t l = shotTrace.hitLinedef;
            shotTrace.impactAngle = mapLinedefs[l].angle + (mapLinedefKinds[l] == 0 ? 180.0f : 0.0f);
            int32_t wall = ForcewallOf(l);
            if (wall >= 0) {
                shotTrace.surface = 5;
                int32_t emp = fd.values[DV_DAMAGE_EMP];
                if (emp > 0) {
                    mapTriggers[wall].timer2 = gameClocks[CLOCK_WORLD] + (uint32_t)G_FloatToInt(1.4f * (float)emp);
                    mapTriggers[wall].entity.timers[TIMER_WALL_HIT] = gameClocks[CLOCK_WORLD] + 100;
                }
            } else {
                if (!beam) {
                    shotTrace.surface = StyleMaterial(l) != 0 ? 2 : 1;
                }
                if (f.splashRadius > 0) {
                    G_RadiusDamage(column, shotTrace.hit, 0.35f * (float)f.splashRadius, true,
                                   fd.values[DV_DAMAGE_EMP] > 0, true, false);
                }
            }
        }
        if (!bullet && !beam) {
            FX_SurfaceImpact(column, shotTrace.hit.x, shotTrace.hit.y, shotTrace.impactAngle, shotTrace.surface,
                             flipped);
        }
        Entity impact = f;
        impact.prevAngle = shotTrace.impactAngle;
        FX_EntityEvent(impact, f.def, column, shotTrace.hit.x, shotTrace.hit.y, FX_EVENT_GIB, f.splash);
        if (!bullet) {
            PlayImpactSound(fd, shotTrace.hit);
        }
    }

    if (bullet) {
        Vec2 muzzle = G_WeaponMuzzlePoint(s, WEAPON_POINT_MUZZLE, second ? s.prevAngle : s.angle, slot, second);
        FX_ShotBeam(muzzle, shotTrace.hit.x, shotTrace.hit.y, shotTrace.impactAngle, shotTrace.surface);
    }
    if (beam) {
        o = fromOrigin ? saved : G_WeaponMuzzlePoint(s, WEAPON_POINT_MUZZLE, s.angle, slot, false);
        bool entityHit = shotTrace.hitIndex >= -3 && shotTrace.hitIndex != ENTITY_NONE;
        if (fd.values[DV_IMPALE] <= 0 || !entityHit) {
            int32_t lights = G_ClampInt(f.lightCount, 0, ENTITY_MAX_LIGHTS);
            for (int32_t k = 0; k < lights; k++) {
                const EntityLight& light = f.lights[k];
                if (k == 0 && fd.values[DV_FX_BEAM_EFFECT] == 1) {
                    FX_BulletTracer(o, shotTrace.hit, light.r, light.g, light.b, light.size, fd.attackInterval);
                } else if (k == 0) {
                    FX_BeamSparks(column, o.x, o.y, shotTrace.hit.x, shotTrace.hit.y, light.r, light.g, light.b,
                                  light.size, f.plasma, fd.values[DV_FX_BEAM_EFFECT]);
                } else {
                    FX_BeamSparks(column, o.x, o.y, shotTrace.hit.x, shotTrace.hit.y, light.r, light.g, light.b,
                                  light.size, 0, 0);
                }
            }
        }
    }
    *origin = o;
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
        if (mapLinedefKinds[l] != (up ? 1 : 0) || o.x < line.x1 || o.x > line.x2) {
            continue;
        }
        float y = Map_LineYAt(line, o.x);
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

void G_TraceShot(Entity s, int32_t si, Vec2* origin, float a, float range, bool flipped, int32_t damage, Entity f,
                 int32_t slot, int32_t id, bool fromOrigin, bool second) {
    const EntityDef& sd = G_DefOf(s);
    if (range <= 0.0f) {
        range = 450.0f;
    }
    if (sd.thinkKind == AI_USER && s.health > 0 && range == 450.0f && playerStates[sd.playerSlot ? 1 : 0].peek) {
        range = 550.0f;
    }
    // A piercing shot traces again from where it stands, skipping the
    // targets its id already marked; the count bounds the passes.
    int32_t pierce = G_DefOf(f).values[DV_IMPALE];
    for (;;) {
        TraceOnce(s, si, origin, a, range, flipped, damage, f, slot, id, fromOrigin, second);
        bool target = shotTrace.hitIndex >= -3 && shotTrace.hitIndex != ENTITY_NONE;
        if (!shotTrace.hitFlag || pierce <= 0 || !target || shotTrace.pierceCount >= pierce) {
            break;
        }
        shotTrace.pierceCount++;
    }
}

PLIXO_GAME_END
