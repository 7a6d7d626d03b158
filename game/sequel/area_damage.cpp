// Damage and forces that reach everything around a point: radius damage on
// triggers and entities, the falloff splash of explosions, the push blast
// and the magnet blast.
#include <cmath>

#include "effects/effects.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/util/util.h"
#include "world/map.h"

// Applies blasts to whatever stands near a point. The splash, push and magnet calls go through the
// players, where these are affected, and the entity table, measure reach with G_SplashDistance
// less the target's width, and end in G_RadiusDamage, which deals with the triggers of one map
// column and the entities marked as environment. In their own entity loops all three pass over the
// source and the owner. PushEntity and MagnetPull take a copy and return it, so the caller has to
// write it back.
PLIXO_GAME_BEGIN

namespace {

// Returned where no damage is possible; far above an ordinary radius, it fails the callers' reach
// tests without a case of its own.
const float kOutOfReach = 999999.0f;

const EntityDef* ParentDef(const Entity& e) {
    return e.parent >= 0 && e.parent < numEntities ? &G_DefOf(entities[e.parent]) : nullptr;
}

// A boss, or a part of one.
bool IsBoss(const Entity& e) {
    const EntityDef* pd = ParentDef(e);
    return G_DefOf(e).flags[DF_AI_BOSS] || (pd && pd->flags[DF_AI_BOSS]);
}

// Blasts of entities leave bosses alone unless the source is made to hurt
// them.
bool ShieldedBoss(const Entity& t, const Entity& s, int32_t owner) {
    return IsBoss(t) && !G_IsPlayerRef(owner) && !G_DefOf(s).flags[DF_DAMAGE_NOT_PLAYER];
}

// The probe of an area: an entity of that size at the point.
Entity Probe(Vec2 p, float radius) {
    Entity probe = entityDefaultRecord;
    probe.x = p.x;
    probe.y = p.y;
    // The clamp gives a radius of 0 a probe of 1, so a point hit still has some size; a radius of
    // 100 gives 90.
    probe.width = probe.height = G_ClampFloat(0.9f * radius, 1.0f, 1024.0f);
    return probe;
}

bool TouchesProbe(const Entity& probe, const Entity& e) {
    return G_EntitiesTouch(probe, e, false, G_DefOf(e).weakPoint[2] > 0);
}

// An EMP stun of a thing that cannot be moved.
void StunInPlace(Entity& e, float radius) {
    uint32_t world = gameClocks[CLOCK_WORLD];
    if (e.timers[TIMER_STUN_END] <= world) {
        e.timers[TIMER_FIRST_WAKE] = world;
    }
    e.timers[TIMER_STUN_END] = world + (radius > 0.0f ? 1001 : 1000) + (uint32_t)G_RandomInt(349);
}

// Damage is whole up to the target's own width and falls in a straight line to the radius, but not
// below 1. With damage 100, radius 200, width 30 and distance 130 the edge is 100 away, which
// gives 50. A radius of 0 skips the falloff. The blood burst is started here too, so call this
// once per hit.
int32_t Falloff(const Entity& t, Vec2 p, int32_t damage, float radius, float d) {
    float edge = d - t.width;
    int32_t f = damage;
    if (radius > 0.0f) {
        f = G_FloatToInt((1.0f - (edge > 0.0f ? edge : 0.0f) / radius) * (float)damage);
    }
    if (f < 1) {
        f = 1;
    }
    if (G_DefOf(t).flags[DF_TAKEDAMAGE_BLEED]) {
        FX_BloodBurst(t.visColumn, t.x, t.y, p.x > t.x);
    }
    return f;
}

// Whether a definition is the fire of a player's weapon slot.
bool PlayerWeaponFire(int32_t def) {
    for (int32_t k = 0; k < WEAPON_PLAYER_SLOTS; k++) {
        if (def >= 0 && (weaponSlots[k].primary == def || weaponSlots[k].alternate == def)) {
            return true;
        }
    }
    return false;
}

// A player's own shot that bursts at the muzzle, fired into the slope or
// the wall it stands at, spares the player: a rocket into the lift pit's
// wall took a third of its health and threw it out of the pit. The blast
// of a shot that flew on, or of a thrown grenade, hurts its owner as any
// other. A shot's launch point is its muzzle.
bool BurstAtOwnMuzzle(Vec2 p, const Entity& s, int32_t owner, int32_t player) {
    const float kMuzzleReach = 48.0f;
    return owner == (player == 0 ? ENTITY_PLAYER1 : ENTITY_PLAYER2) && PlayerWeaponFire(s.def) &&
           G_Distance(p.x, p.y, (float)s.spawnXi, (float)s.spawnYi) <= kMuzzleReach;
}

bool ElectricBonus(const Entity& t, const Entity& s) {
    return t.damageMode == TAKEDAMAGE_PLASMA || (s.electric && G_DefOf(t).flags[DF_TAKEDAMAGE_ELECTRIC]);
}

// The two excluded numbers are the blast's source and owner, which it must not move. The number j
// is the entity's own, so for players it is ENTITY_PLAYER1 or ENTITY_PLAYER2.
bool IsPushable(const Entity& e, int32_t j, int32_t exclude1, int32_t exclude2) {
    const EntityDef& d = G_DefOf(e);
    if (j == exclude1 || j == exclude2 || d.values[DV_AI_SIZE_MOVE] >= 2 || d.flags[DF_AI_PHYS_IGNORE] ||
        d.thinkKind == AI_CONSTANT || e.moveType == MOVE_NONE) {
        return false;
    }
    return G_EntityCanAct(e);
}

// Strength doubles as the reach: with 120, a target of width 20 is left alone beyond a distance of
// 140. A target that cannot act or be damaged by the source gets kOutOfReach and normally stays as
// it is, and so does an item that holds keys.
Entity PushEntity(Entity t, const Entity& s, float x, float y, float strength, int32_t owner, bool strong) {
    const EntityDef& d = G_DefOf(t);
    if (d.thinkKind == AI_ITEM && t.keys > 0) {
        return t;
    }
    if (d.thinkKind != AI_USER && ShieldedBoss(t, s, owner)) {
        return t;
    }
    Vec2 p = {x, y};
    if (G_SplashDistance(t, s, p, strength, false, nullptr) - t.width > strength) {
        return t;
    }
    Vec2 v = {t.velocityX, t.velocityY};
    Vec2 to = {t.x, t.y + d.verticalOffset};
    v = G_SteerToward(v, p, to, strong ? -10.0f : -5.0f, t.moveType == MOVE_FLY);
    t.velocityX = v.x;
    t.velocityY = v.y;
    if (t.velocityY > 0.0f) {
        t.y += 0.01f;
        t = G_LeaveGround(t);
    }
    return t;
}

Entity MagnetPull(Entity t, const Entity& s, Vec2 p, float radius, int32_t strength, int32_t owner) {
    const EntityDef& d = G_DefOf(t);
    if (d.thinkKind != AI_USER && ShieldedBoss(t, s, owner)) {
        return t;
    }
    float dist = G_SplashDistance(t, s, p, radius, false, nullptr) - t.width;
    if (dist > radius) {
        return t;
    }
    if (p.y >= t.y) {
        t = G_LeaveGround(t);
    }
    uint32_t world = gameClocks[CLOCK_WORLD];
    int32_t target = owner;
    // In coop both players may pull at one thing. If it still follows the other player,
    // G_PlayerTwoNearer decides who gets it instead of the last shot; otherwise the new owner
    // does.
    if (numPlayers > 1 && G_IsPlayerRef(owner) && t.timers[TIMER_ATTRACT] > world && G_IsPlayerRef(t.lastAttacker) &&
        t.lastAttacker != owner) {
        target = G_PlayerTwoNearer(t.x, t.y, false) ? ENTITY_PLAYER2 : ENTITY_PLAYER1;
    }
    t.timers[TIMER_ATTRACT] = world + (uint32_t)(strength > 0 ? strength : 0);
    t.lastAttacker = target;
    if (d.thinkKind == AI_NONE && d.values[DV_AI_LIST_ALIAS] == 0 && d.flags[DF_TAKEDAMAGE_EMP]) {
        if (t.health < 1 && !d.flags[DF_TAKEDAMAGE_ENV]) {
            return t;
        }
        // The stun weakens with distance: strength 1000 at 50 of a radius of 200 gives a share of
        // 0.25 and so 750. A radius of 0 gives a share of 1, which leaves no stun strength.
        float share = radius > 0.0f ? G_ClampFloat(dist / radius, 0.0f, 1.0f) : 1.0f;
        t = G_EmpStun(t, G_FloatToInt((1.0f - share) * (float)strength), target);
    }
    return t;
}

}  // namespace

// The box starts as the trigger's bounds, and a weak point swaps in a square around itself.
// TRIGGER_ELECYCLE and TRIGGER_ELEVATOR ignore the box and are measured against the first line of
// their object.
bool G_TriggerInRange(Vec2 p, float r, int32_t ti) {
    if (ti < 0 || ti >= numMapTriggers) {
        return false;
    }
    const Trigger& t = mapTriggers[ti];
    float left = (float)t.xMin;
    float right = (float)t.xMax;
    float bottom = (float)t.yMin;
    float top = (float)t.yMax;
    if (t.type == TRIGGER_DISPENSER || t.type == TRIGGER_INFOCOMP || t.type == TRIGGER_TERMINAL) {
        bottom += 48.0f;
    }
    if (t.type < TRIGGER_TYPE_COUNT && triggerTypes[t.type].entityValue) {
        const Entity& e = t.entity;
        const EntityDef& d = G_DefOf(e);
        float s = (float)d.weakPoint[2];
        if (s > 0.0f) {
            bool mirrored = e.facing && !d.flags[DF_FX_NOFACE];
            float cx = e.x + (float)(mirrored ? -d.weakPoint[0] : d.weakPoint[0]);
            float cy = e.y + (float)d.weakPoint[1];
            left = cx - s;
            right = cx + s;
            bottom = cy - s;
            top = cy + s;
        }
    }
    if (t.type == TRIGGER_ELECYCLE || t.type == TRIGGER_ELEVATOR) {
        float rr = r <= 0.0f ? 4.0f : r;
        if (t.object < 0 || t.object >= numMapTriggerObjects) {
            return false;
        }
        int32_t l = mapTriggerObjects[t.object].firstLinedef;
        if (l < 0 || l >= numMapLinedefs) {
            return false;
        }
        const Linedef& line = mapLinedefs[l];
        return G_DistanceToSegment(p.x, p.y, line.x1, line.y1, line.x2, line.y2) < rr;
    }
    // A radius of 0 asks whether the point lies in the box, edges included; otherwise the box must
    // be strictly nearer than r.
    if (r <= 0.0f) {
        return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top;
    }
    return G_DistanceToBox(p.x, p.y, left, bottom, right, top) < r;
}

// Works in two passes: the triggers listed for column c, then, with hitEntities, the entities
// carrying the environment flag, whatever their column. A column out of range skips just the first
// pass. With emp set, triggers are stunned and not broken, even when damages is set. The skip
// argument spares things that ignore physics from the waddle.
void G_RadiusDamage(int32_t c, Vec2 p, float r, bool damages, bool emp, bool hitEntities, bool skip) {
    if (numMapTriggers == 0 && numMapLinedefs == 0) {
        return;
    }
    if (c >= 0 && c < MAP_VIS_COLUMNS) {
        const VisBlock& block = mapVisBlocks[c];
        uint32_t world = gameClocks[CLOCK_WORLD];
        for (int32_t k = (int32_t)block.numFrontObjects - 1; k >= 0; k--) {
            int32_t o = block.frontObjects[k];
            if (o >= numMapTriggerObjects) {
                continue;
            }
            int32_t ti = mapTriggerObjects[o].trigger;
            if (ti < 0 || ti >= numMapTriggers) {
                continue;
            }
            Trigger& t = mapTriggers[ti];
            if (t.type >= TRIGGER_TYPE_COUNT) {
                continue;
            }
            const TriggerType& type = triggerTypes[t.type];
            const EntityDef& ed = G_DefOf(t.entity);
            // The range test is the dearest part; it is made once per trigger.
            int inRange = -1;
            auto InRange = [&]() {
                if (inRange < 0) {
                    inRange = G_TriggerInRange(p, r, ti) ? 1 : 0;
                }
                return inRange == 1;
            };
            bool physOk = !skip || !ed.flags[DF_AI_PHYS_IGNORE];
            if (type.entityValue && ed.values[DV_TAKEDAMAGE_WADDLE] != 0 && physOk && InRange()) {
                t.entity = G_Waddle(t.entity, p.x);
            }
            if (emp) {
                bool stunnable = type.shootable || (type.entityValue && t.number >= 0 && ed.flags[DF_TAKEDAMAGE_EMP]);
                if (stunnable && InRange()) {
                    if (t.entity.timers[TIMER_STUN_END] <= world) {
                        t.entity.timers[TIMER_FIRST_WAKE] = world;
                    }
                    t.entity.timers[TIMER_STUN_END] = world + (r > 0.0f ? 1001 : 1000) + (uint32_t)G_RandomInt(349);
                }
            } else if (damages && G_TriggerBreakable(ti) && Map_Broken(t) == 0 && InRange()) {
                G_BreakTrigger(ti, false);
                // A point hit breaks one trigger at most; a wider one goes on through the column.
                if (r <= 0.0f) {
                    break;
                }
            }
        }
    }
    if (!hitEntities) {
        return;
    }
    Entity probe = Probe(p, r);
    // An EMP passes an amount of 0 but still goes through G_DamageEntity. Otherwise the amount
    // grows by 1 for each 20 units of radius: 100 gives 6.
    int32_t amount = emp ? 0 : 1 + G_FloatToInt(r / 20.0f);
    for (int32_t k = 0; k < numEntities; k++) {
        const EntityDef& d = G_DefOf(entities[k]);
        if (!d.flags[DF_TAKEDAMAGE_ENV] || !TouchesProbe(probe, entities[k])) {
            continue;
        }
        bool weak = gameWeakPointHit != 0;
        if (damages && entities[k].damageMode != TAKEDAMAGE_NONE) {
            G_DamageEntity(k, ENTITY_NONE, -1, p, amount, false, emp, weak, false);
        } else if (d.values[DV_TAKEDAMAGE_WADDLE] != 0 && (!skip || !d.flags[DF_AI_PHYS_IGNORE])) {
            entities[k] = G_Waddle(entities[k], p.x);
        }
    }
}

// Measures to the target's origin or, for one taller than wide, to its top when that is nearer.
// Callers subtract the width themselves, so the result is not yet the gap to the target.
float G_SplashDistance(const Entity& t, const Entity& s, Vec2 p, float r, bool withWeak, bool* weakHit) {
    if (weakHit) {
        *weakHit = false;
    }
    if (!G_EntityCanAct(t) || !G_CanDamage(s, t)) {
        return kOutOfReach;
    }
    float d = G_Distance(p.x, p.y, t.x, t.y);
    float top = G_Distance(p.x, p.y, t.x, t.y + t.height);
    if (t.height > t.width && top < d) {
        d = top;
    }
    if (d - t.width > r && t.height != t.width) {
        d = top;
    }
    if (withWeak) {
        const EntityDef& td = G_DefOf(t);
        Vec2 wp = {t.x, t.y};
        bool mirrored = t.facing && !td.flags[DF_FX_NOFACE];
        G_MoveByAngle(&wp, G_EntityAngle(t, t, false), (float)td.weakPoint[0], (float)td.weakPoint[1], mirrored);
        float dw = G_Distance(p.x, p.y, wp.x, wp.y) - (float)td.weakPoint[2];
        if (dw <= r) {
            if (weakHit) {
                *weakHit = true;
            }
            // The width is added because the callers take it off again: a gap of 40 to the weak
            // point and a width of 30 give 70, which ends as 40.
            return dw + t.width;
        }
    }
    return d;
}

// Players come first, then entities, then the surroundings. The owner is skipped among the
// entities, but a player who fired stays in the first loop and is spared there just when the shot
// burst at the muzzle.
void G_SplashDamage(int32_t c, Vec2 p, int32_t damage, const Entity& s, float radius, int32_t owner, int32_t si) {
    const EntityDef& sd = G_DefOf(s);
    bool emp = sd.values[DV_DAMAGE_EMP] > 0;
    for (int32_t pl = 0; pl < numPlayers && pl < ENTITY_MAX_PLAYERS; pl++) {
        Entity& player = players[pl];
        if (player.health < 1 || BurstAtOwnMuzzle(p, s, owner, pl)) {
            continue;
        }
        float d = G_SplashDistance(player, s, p, radius, false, nullptr);
        if (d - player.width > radius) {
            continue;
        }
        int32_t f = Falloff(player, p, damage, radius, d);
        if (ElectricBonus(player, s)) {
            f = G_FloatToInt((float)f * 1.5f);
        }
        player.splash = 1;
        G_DamageEntity(pl == 0 ? ENTITY_PLAYER1 : ENTITY_PLAYER2, owner, s.def, p, f, false, emp, false, false);
    }
    for (int32_t k = 0; k < numEntities; k++) {
        Entity& e = entities[k];
        const EntityDef& d = G_DefOf(e);
        // Environment pieces in these damage modes just waddle and take no damage; no reach test
        // is made here before the call.
        if (e.damageMode <= TAKEDAMAGE_UNBREAKABLE && d.flags[DF_TAKEDAMAGE_ENV] && d.values[DV_TAKEDAMAGE_WADDLE] != 0) {
            e = G_Waddle(e, p.x);
            continue;
        }
        const EntityDef* pd = ParentDef(e);
        bool hiddenPart = pd && entities[e.parent].hidden && pd->flags[DF_INVISIBLE];
        // Left out are things with neither damage nor a weak point, parts of a hidden parent with
        // the invisible flag, the source and owner, and those reserved for players when no player
        // owns the blast.
        if ((e.damageMode == TAKEDAMAGE_NONE && d.weakPoint[2] <= 0) || hiddenPart ||
            (d.values[DV_AI_LIST_ALIAS] == 5 && !G_IsPlayerRef(owner)) || k == si || k == owner ||
            (d.flags[DF_TAKEDAMAGE_PLAYERONLY] && !G_IsPlayerRef(owner)) || ShieldedBoss(e, s, owner)) {
            continue;
        }
        bool weak = false;
        float dist = G_SplashDistance(e, s, p, radius, G_WeakPointOpen(e), &weak);
        if (dist - e.width > radius) {
            continue;
        }
        int32_t f = Falloff(e, p, damage, radius, dist);
        if (ElectricBonus(e, s)) {
            f = G_FloatToInt((float)f * 1.5f);
        }
        e.splash = 1;
        G_DamageEntity(k, owner, s.def, p, f, false, emp, weak, s.fromAssist != 0);
    }
    // Triggers and environment pieces feel half the radius: a blast of 200 reaches them as 100,
    // for an amount of 6 unless it is an EMP.
    G_RadiusDamage(c, p, 0.5f * radius, true, emp, true, false);
}

// A player's blast leaves both players where they are; an entity's can move them.
void G_PushEntities(float x, float y, const Entity& s, float strength, int32_t owner, int32_t si, int32_t fireDef) {
    bool strong = G_ValidDef(fireDef) &&
                  (entityDefs[fireDef].values[DV_DAMAGE_EMP] > 0 || entityDefs[fireDef].values[DV_AI_MAGNETIZE] > 0);
    if (!G_IsPlayerRef(owner)) {
        if (si != ENTITY_PLAYER1 && IsPushable(players[0], ENTITY_PLAYER1, si, owner)) {
            players[0] = PushEntity(players[0], s, x, y, strength, owner, strong);
        }
        if (numPlayers > 1 && si != ENTITY_PLAYER2 && IsPushable(players[1], ENTITY_PLAYER2, si, owner)) {
            players[1] = PushEntity(players[1], s, x, y, strength, owner, strong);
        }
    }
    for (int32_t k = 0; k < numEntities; k++) {
        if (IsPushable(entities[k], k, si, owner)) {
            entities[k] = PushEntity(entities[k], s, x, y, strength, owner, strong);
        }
    }
    Vec2 p = {x, y};
    // With damages off nothing is broken here: triggers are stunned when the push is strong, and
    // environment entities at most waddle.
    G_RadiusDamage(s.visColumn, p, strength, false, strong, true, false);
}

void G_MagnetBlast(Vec2 p, int32_t m, const Entity& s, float radius, int32_t owner, int32_t si) {
    if (owner >= 0) {
        if (si != ENTITY_PLAYER1 && IsPushable(players[0], ENTITY_PLAYER1, si, owner)) {
            players[0] = MagnetPull(players[0], s, p, radius, m, owner);
        }
        if (numPlayers > 1 && si != ENTITY_PLAYER2 && IsPushable(players[1], ENTITY_PLAYER2, si, owner)) {
            players[1] = MagnetPull(players[1], s, p, radius, m, owner);
        }
    }
    Entity probe = Probe(p, radius);
    for (int32_t k = 0; k < numEntities; k++) {
        if (k == si || k == owner) {
            continue;
        }
        if (IsPushable(entities[k], k, si, owner)) {
            // What cannot be moved but has the EMP flag is stunned where it stands, found by the
            // probe's touch test instead of the splash distance.
            entities[k] = MagnetPull(entities[k], s, p, radius, m, owner);
        } else if (G_DefOf(entities[k]).flags[DF_TAKEDAMAGE_EMP] && TouchesProbe(probe, entities[k])) {
            StunInPlace(entities[k], radius);
        }
    }
    // The surroundings get 0.8 of the radius, as an EMP without damage: 100 becomes 80.
    G_RadiusDamage(s.visColumn, p, 0.8f * radius, false, true, true, false);
}

PLIXO_GAME_END
