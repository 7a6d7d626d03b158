// Area damage: the falling-off damage of an explosion on the player and
// entities around it, and the breaking of breakable triggers nearby.
#include <cmath>

#include "effects/effects.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/player.h"
#include "platform/util/util.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

// Distance from p to the victim's feet, or to its top when it is taller
// than wide and that lies nearer.
float FeetOrTop(const Entity& v, Vec2 p) {
    float d = G_Distance(v.x, v.y, p.x, p.y);
    if (v.height > v.width) {
        d = fminf(d, G_Distance(v.x, v.y + v.height, p.x, p.y));
    }
    return d;
}

// The amount dealt to victim v, or 0 when it lies out of reach.
int32_t Hurt(Entity& v, const Entity& source, Vec2 p, int32_t damage, float r, float d) {
    if (d - v.width > r) {
        return 0;
    }
    int32_t amount = 0;
    v = G_SplashFalloff(v, p, damage, r, d, &amount);
    const EntityDef& vd = G_DefOf(v);
    if ((source.fxElectric && vd.flags[DEF_TAKEDAMAGE_ELECTRIC]) || v.takeDamage == TAKEDAMAGE_PLASMA) {
        amount = G_FloatToInt((float)amount * 1.5f);
    }
    v.splashDamage = 1;
    return amount;
}

// Whether the player's own shot burst so near where it left the weapon
// that its blast reached that place: a shot into a slope or a wall at
// point blank, whose holder stood in the blast however it played. It is
// spared; a blast farther off still hurts the player it reaches.
bool OwnBlastAtMuzzle(const Entity& e, Vec2 p, float r, int32_t owner) {
    return owner == ENTITY_PLAYER1 && G_Distance((float)e.spawnX, (float)e.spawnY, p.x, p.y) <= r + players[0].width;
}

void SplashPlayer(Vec2 p, int32_t damage, const Entity& e, float r, int32_t owner) {
    Entity& v = players[0];
    uint32_t world = gameClocks[CLOCK_WORLD];
    if (v.health <= 0 || G_PlayerSpared() || !G_MayDamage(e, v) || OwnBlastAtMuzzle(e, p, r, owner)) {
        return;
    }
    float d = FeetOrTop(v, p);
    if (d - v.width > r) {
        d = G_Distance(v.x, v.y + v.height, p.x, p.y);
    }
    int32_t amount = Hurt(v, e, p, damage, r, d);
    if (amount <= 0) {
        return;
    }
    G_DamageEntity(ENTITY_PLAYER1, owner, e.defIndex, p, amount, 0);
    if (G_DefOf(e).flags[DEF_DAMAGE_SHOCK]) {
        players[0].timers[TIMER_SHOCK] = world + 200;
    }
}

bool SplashTarget(int32_t j, const Entity& e, int32_t owner, int32_t i) {
    const Entity& t = entities[j];
    const EntityDef& td = G_DefOf(t);
    if (t.takeDamage == TAKEDAMAGE_NONE || td.flags[DEF_TAKEDAMAGE_ENV] || G_HiddenInvisible(t) || j == i ||
        j == owner) {
        return false;
    }
    int32_t parent = t.parentIndex;
    bool hasParent = parent >= 0 && parent < numEntities;
    if (hasParent && G_HiddenInvisible(entities[parent])) {
        return false;
    }
    if (td.stats[STAT_AI_LIST_ALIAS] == 5 && owner != ENTITY_PLAYER1) {
        return false;
    }
    bool boss = td.flags[DEF_AI_BOSS] || (hasParent && G_DefOf(entities[parent]).flags[DEF_AI_BOSS]);
    return !boss || owner == ENTITY_PLAYER1 || G_DefOf(e).flags[DEF_DAMAGE_NOT_PLAYER];
}

void SplashEntities(Vec2 p, int32_t damage, const Entity& e, float r, int32_t owner, int32_t i) {
    uint32_t world = gameClocks[CLOCK_WORLD];
    bool shock = G_DefOf(e).flags[DEF_DAMAGE_SHOCK] != 0;
    // Entities the blast launches (items, gibs) are not in its reach.
    int32_t count = numEntities;
    for (int32_t j = 0; j < count && j < numEntities; j++) {
        if (!SplashTarget(j, e, owner, i) || world < entities[j].timers[TIMER_APPEAR] ||
            !G_MayDamage(e, entities[j])) {
            continue;
        }
        int32_t amount = Hurt(entities[j], e, p, damage, r, FeetOrTop(entities[j], p));
        if (amount <= 0) {
            continue;
        }
        G_DamageEntity(j, owner, e.defIndex, p, amount, 0);
        if (shock && j < numEntities) {
            entities[j].timers[TIMER_SHOCK] = world + 200;
        }
    }
}

// The part of a trigger's box that a blast breaks.
void BreakBox(const Trigger& t, float box[4]) {
    box[0] = (float)t.xMin;
    box[1] = (float)t.yMin;
    box[2] = (float)t.xMax;
    box[3] = (float)t.yMax;
    if (t.type == TRIGGER_TERMINAL || t.type == TRIGGER_INFOCOMP) {
        box[1] = box[3] - 64.0f;
    } else if (t.type == TRIGGER_HOLOGRAM && t.link == 0) {
        box[3] = box[1] + 16.0f;
    }
}

void BreakTriggers(Vec2 p, float r) {
    int32_t column = Map_VisColumn(p.x);
    if (column < 0 || column >= MAP_VIS_COLUMNS) {
        return;
    }
    const VisBlock& block = mapVisBlocks[column];
    for (int32_t k = G_ClampInt(block.numFrontObjects, 0, VIS_MAX_OBJECTS) - 1; k >= 0; k--) {
        int32_t o = block.frontObjects[k];
        if (o < 0 || o >= numMapTriggerObjects) {
            continue;
        }
        int32_t t = mapTriggerObjects[o].trigger;
        if (!G_TriggerIsBreakable(t) || Map_TriggerBroken(mapTriggers[t])) {
            continue;
        }
        float box[4];
        BreakBox(mapTriggers[t], box);
        if (r > 0.0f) {
            if (G_DistanceToBox(p.x, p.y, box[0], box[1], box[2], box[3]) < r) {
                G_BreakTrigger(t);
            }
        } else if (p.x >= box[0] && p.x <= box[2] && p.y >= box[1] && p.y <= box[3]) {
            G_BreakTrigger(t);
            return;
        }
    }
}

}  // namespace

Entity G_SplashFalloff(Entity v, Vec2 p, int32_t damage, float r, float d, int32_t* amount) {
    float reach = r > 0.0f ? 1.0f - fmaxf(d - v.width, 0.0f) / r : 0.0f;
    *amount = (int32_t)(reach * (float)damage);
    if (*amount < 1) {
        *amount = 1;
    }
    if (v.takeDamage == TAKEDAMAGE_BLEED) {
        FX_BloodBurst(v.visColumn, v.x, v.y, v.x < p.x);
    }
    return v;
}

void G_SplashDamage(Vec2 p, int32_t damage, const Entity& e, float r, int32_t owner, int32_t i) {
    Entity source = e;
    SplashPlayer(p, damage, source, r, owner);
    SplashEntities(p, damage, source, r, owner, i);
    G_RadiusDamage(p, r * 0.5f);
}

void G_RadiusDamage(Vec2 p, float r) {
    if (numMapTriggers <= 0 || numMapLinedefs <= 0) {
        return;
    }
    Entity probe = G_DefaultEntity();
    probe.x = p.x;
    probe.y = p.y;
    probe.width = probe.height = G_ClampFloat(r * 0.9f, 1.0f, 1024.0f);
    BreakTriggers(p, r);
    int32_t amount = 1 + (int32_t)(r / 20.0f);
    int32_t count = numEntities;
    for (int32_t j = 0; j < count && j < numEntities; j++) {
        const Entity& t = entities[j];
        if (t.takeDamage != TAKEDAMAGE_NONE && G_DefOf(t).flags[DEF_TAKEDAMAGE_ENV] && G_EntitiesOverlap(t, probe)) {
            G_DamageEntity(j, ENTITY_NONE, -1, p, amount, 0);
        }
    }
}

PLIXO_GAME_END
