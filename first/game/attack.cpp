// The first game's attacks of computer-driven entities: shots and missiles
// with bursts, a blow, a strike on the player, the weapon slot's fire, and
// the damage of a touch.
#include <cmath>

#include "effects/effects.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "game/think.h"
#include "game/weapon.h"
#include "platform/os/os.h"
#include "platform/util/util.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

const uint32_t kShockMs = 200;

// The definition an attack fires, -1 when the index names none read.
int32_t MissileOf(const EntityDef& d) {
    int32_t m = d.stats[STAT_MISSILE];
    return G_ValidDef(m) && m < ENTITY_MAX_DEFS ? m : -1;
}

void StrikePlayer(int32_t i) {
    Entity& e = entities[i];
    const EntityDef& d = G_DefOf(e);
    Entity& p = players[0];
    if (e.width <= 0.0f || G_PlayerSpared() || !G_EntitiesOverlap(e, p)) {
        return;
    }
    e.timers[TIMER_REFIRE] = G_WorldTime() + (uint32_t)d.stats[STAT_THINK_TIME];
    G_DamageEntity(ENTITY_PLAYER1, i, e.defIndex, Vec2{e.x, e.y}, d.stats[STAT_DAMAGE], 0);
    if (p.takeDamage == TAKEDAMAGE_BLEED) {
        FX_BloodBurst(p.visColumn, p.x, p.y, entities[i].x > p.x);
    }
    if (d.flags[DEF_DAMAGE_SHOCK]) {
        p.timers[TIMER_SHOCK] = G_WorldTime() + kShockMs;
    }
    G_PlayEntitySample(entities[i], d.samples[S_ATTACK]);
}

// Whether the entity is a gun carrier for its attack: one that holds a
// weapon slot. Such an entity fires straight ahead and times its own shots
// on the gun-shot timer. The wider reading the think uses for keeping its
// distance (a MISSILE or a slot) does not fit here: an aimer with only a
// MISSILE would fire flat whatever it aims at, and its next shot would
// wait on a timer that nothing checks before it fires again.
bool CarriesGun(const Entity& e) {
    return e.weaponSlot >= 0;
}

// An enemy shoots only from where the player sees it: shots from beyond
// the screen's edge came without warning, and a player could neither dodge
// nor answer them. What the player owns fires as it will.
bool HoldsFireOutOfView(const Entity& e) {
    return e.ownerIndex != ENTITY_PLAYER1 && !G_OnScreen(e.x, e.y);
}

// Whether the entity's own shots wait this time.
bool FireWaits(const Entity& e, const EntityDef& d) {
    if (d.flags[DEF_AI_FIRE_ON_ACTIVE]) {
        return false;
    }
    bool hasMissile = d.stats[STAT_MISSILE] >= 0;
    return G_WorldTime() <= e.timers[TIMER_CHARGE] || !hasMissile ||
           (e.weaponSlot >= 0 && e.timers[TIMER_GUN_SHOT] > G_WorldTime());
}

Vec2 Muzzle(const Entity& e, const EntityDef& d, float a) {
    float c = 0.0f;
    float s = 0.0f;
    G_SinCos(a, &c, &s);
    int32_t radius = d.stats[STAT_MISSILE_OFFSETRADIUS];
    float r = radius > 0 ? (float)radius : e.width;
    Vec2 o;
    o.x = e.x + r * c + G_FlipFloat((float)d.stats[STAT_WEAPON_MISSILE], e.facingLeft != 0);
    o.y = e.y + e.floatOffset + (float)d.stats[STAT_WEAPON_MISSILE + 1] + r * s;
    if (radius <= 0) {
        o.y += e.height - e.width;
    }
    int32_t waddle = d.stats[STAT_MISSILE_OFFSETWADDLE];
    if (waddle != 0) {
        float sway = std::sin((float)G_WorldTime() * 0.1f) * (float)waddle;
        o.x += sway * -s;
        o.y += sway * c;
    }
    return o;
}

// One hit-scan shot: a small spread, then the angle brought into -90..90
// with the side it points to.
void FireHitscan(int32_t i, int32_t m, Vec2* muzzle, float angle) {
    const Entity& e = entities[i];
    const EntityDef& d = G_DefOf(e);
    if (!entityTemplates[m].hasLight) {
        angle += (float)(OS_Random() % 6) - 3.0f;
    }
    bool left = e.facingLeft && !d.flags[DEF_AI_KEEPFACE];
    uint8_t mirrored = left ? 1 : 0;
    if (angle > 90.0f || angle < -90.0f) {
        angle += angle > 90.0f ? -180.0f : 180.0f;
        mirrored = left ? 0 : 1;
    }
    G_FireShot(entities[i], i, muzzle, angle, mirrored, entityDefs[m].stats[STAT_DAMAGE], entityTemplates[m], 1);
}

// The burst count and the next attack after one volley.
void AfterVolley(Entity& e, const EntityDef& d, bool firstOfBurst) {
    uint32_t clock = G_EntityClock(e);
    uint32_t attackTime = (uint32_t)d.stats[STAT_THINK_TIME];
    int32_t burst = d.stats[STAT_AI_BURST];
    if (burst <= 0) {
        e.timers[CarriesGun(e) ? TIMER_GUN_SHOT : TIMER_REFIRE] = clock + attackTime;
    } else if (++G_BurstCount(e) < burst) {
        e.timers[TIMER_REFIRE] = clock + attackTime;
    } else {
        G_BurstCount(e) = 0;
        e.timers[TIMER_REFIRE] = clock + (uint32_t)d.stats[STAT_AI_BURST_TIME];
    }
    if (!d.flags[DEF_FX_SOUND_ON_FIRST] || firstOfBurst) {
        G_PlayEntitySample(e, d.samples[S_ATTACK]);
    }
    if (d.stats[STAT_AI_SPAWNLIMIT] > 0) {
        e.spawnedCount++;
    }
    e.attackLatch = 0;
}

// The entity's own shots or missiles, MULTISHOT fanned. False when a
// charge-up began instead, which ends the attack.
bool FireOwn(int32_t i, int32_t m) {
    Entity& e = entities[i];
    const EntityDef& d = G_DefOf(e);
    float a = e.angle;
    if (CarriesGun(e)) {
        a = e.facingLeft ? 180.0f : 0.0f;
        e.angle = a;
    }
    if (d.stats[STAT_CHARGE] > 0 && !e.attackLatch) {
        entities[i] = G_StartCharge(entities[i], e.defIndex, CLOCK_WORLD);
        return false;
    }
    Vec2 muzzle = Muzzle(e, d, a);
    Vec2 body = {e.x, e.y + e.floatOffset};
    int32_t n = d.stats[STAT_MULTISHOT] > 0 ? d.stats[STAT_MULTISHOT] : 1;
    bool missile = entityDefs[m].spriteCount > 0;
    float angle = a - (float)((missile ? 5 : 2) * (n - 1));
    float last = angle;
    // The random variants follow the missile: never past the last read.
    int32_t variants = G_ClampInt(d.stats[STAT_MISSILE_RANDOMIZER], 0, numEntityDefs - 1 - m);
    bool arrival = d.flags[DEF_FX_TELEATTACK] && !e.fxDisable;
    bool firstOfBurst = G_BurstCount(e) == 0;
    for (int32_t k = 0; k < n; k++) {
        last = angle;
        if (missile) {
            G_LaunchShot(entities[i], i, m, variants, body, muzzle, angle, 1, arrival);
            angle += 10.0f;
        } else {
            // A muzzle beyond the wall or floor the shooter stands at fires
            // from it.
            G_ShotLeaveSurface(entities[i].visColumn, body, &muzzle);
            FireHitscan(i, m, &muzzle, angle);
            angle += 6.0f;
        }
    }
    Entity& s = entities[i];
    // The flash points the way the volley goes, the middle of a fan, not
    // along its last shot.
    float c = 0.0f;
    float sn = 0.0f;
    G_SinCos(a, &c, &sn);
    Vec2 port = muzzle;
    G_WeaponFireEffects(s, s.defIndex, -1, last, c, sn, &port, s.facingLeft, 0);
    uint32_t pose = (uint32_t)G_ClampInt((int32_t)((float)d.stats[STAT_THINK_TIME] * 0.8f), 500, 900);
    s.timers[TIMER_FIRING_POSE] = G_WorldTime() + pose;
    AfterVolley(s, d, firstOfBurst);
    return true;
}

// The weapon slot's fire, counted into the burst; false when the shot
// spent the shooter and deleted it.
bool FireSlot(int32_t i) {
    Entity& e = entities[i];
    const EntityDef& d = G_DefOf(e);
    // A slot from a definition names an entry of the weapon table or none.
    if (e.weaponSlot < 0 || e.weaponSlot >= WEAPON_MAX_SLOTS) {
        return true;
    }
    uint32_t clock = G_EntityClock(e);
    if (e.timers[TIMER_CHARGE] <= clock && !G_FireWeapon(i, e.weaponSlot, 0, 0, e.attackLatch)) {
        return false;
    }
    Entity& s = entities[i];
    int32_t burst = d.stats[STAT_AI_BURST];
    if (burst > 0 && ++G_BurstCount(s) >= burst) {
        G_BurstCount(s) = 0;
        s.timers[TIMER_REFIRE] = clock + (uint32_t)d.stats[STAT_AI_BURST_TIME];
    }
    return true;
}

}  // namespace

bool G_EntityAttack(int32_t i) {
    if (i < 0 || i >= numEntities || i >= ENTITY_MAX) {
        return true;
    }
    Entity& e = entities[i];
    const EntityDef& d = G_DefOf(e);
    uint32_t world = G_WorldTime();
    int32_t limit = d.stats[STAT_AI_SPAWNLIMIT];
    if (world < e.timers[TIMER_ATTACK_HOLD] || world < e.timers[TIMER_NUMB] || (limit > 0 && e.spawnedCount >= limit)) {
        return true;
    }
    if (e.attackKind == AI_BLOW && d.flags[DEF_AI_FIRE_ON_ACTIVE]) {
        G_EntityDeath(i, true);
        return true;
    }
    bool unseen = HoldsFireOutOfView(e);
    if (e.attackKind == AI_MELEE) {
        StrikePlayer(i);
    } else if (e.attackKind == AI_FIRE && !unseen && !FireWaits(e, d)) {
        int32_t m = MissileOf(d);
        if (m >= 0 && !FireOwn(i, m)) {
            return true;
        }
    }
    return unseen || FireSlot(i);
}

void G_ContactDamage(const Entity& target, int32_t i, int32_t targetIndex) {
    Entity& e = entities[i];
    const EntityDef& d = G_DefOf(e);
    uint32_t world = G_WorldTime();
    if (e.splashAmount == 0) {
        bool throughOwner = d.stats[STAT_THINK] == AI_MISSILE || e.ownerIndex == ENTITY_PLAYER1;
        int32_t attacker = throughOwner ? e.ownerIndex : i;
        bool bleeds = target.takeDamage == TAKEDAMAGE_BLEED;
        G_DamageEntity(targetIndex, attacker, e.defIndex, Vec2{e.x, e.y}, d.stats[STAT_DAMAGE], 0);
        if (bleeds) {
            entities[i].health = HEALTH_SPENT_IN_FLESH;
        }
        if (d.flags[DEF_DAMAGE_SHOCK]) {
            Entity* t = targetIndex == ENTITY_PLAYER1                         ? &players[0]
                        : targetIndex >= 0 && targetIndex < numEntities ? &entities[targetIndex]
                                                                          : nullptr;
            if (t) {
                t->timers[TIMER_SHOCK] = world + kShockMs;
            }
        }
    }
    Entity& s = entities[i];
    if (!s.removeRequest) {
        s.timers[TIMER_REFIRE] = world + 1200;
    }
    s.removeRequest = 1;
    s.groundLinedef = -1;
    s.childShown = 1;
    s.aimAngle = s.angle - 90.0f;
}

PLIXO_GAME_END
