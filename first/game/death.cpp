// Death: the start of an entity's death, the remains it leaves (gib and
// kill effects, its splash, corpse, gibs and items) and the kill effects a
// weapon gives a corpse.
#include <cstring>

#include "effects/effects.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/player.h"
#include "platform/os/os.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"
#include "world/map.h"

// Carries out deaths and builds what they leave behind. G_EntityDeath handles the moment a life is
// lost: timers, music, the removal mark and the trigger tied to the death. G_KillEntity produces
// the effects, the blast, the corpse, the gibs and the items, in that order, launching new
// entities through G_LaunchEntity. The hit fields left by the damage code steer the result: hitX
// sets the side things fly to, and attackerIndex names the definition whose kill effects apply.
PLIXO_GAME_BEGIN

namespace {

// Items and corpses leave upward; a hit from one side throws them away
// from it, a hit from straight above nearly straight up.
float ThrowAngle(const Entity& e, float sideAngle) {
    // hitX is a whole number, so x is cut to one as well, or the two would hardly ever be equal.
    int32_t x = (int32_t)e.x;
    if (e.hitX == x) {
        return 70.0f + (float)(OS_Random() % 20);
    }
    // The angle is mirrored for a hit from the right: 75 becomes 105, which leads away to the
    // left.
    return e.hitX > x ? 180.0f - sideAngle : sideAngle;
}

void Corpse(const Entity& e, int32_t i, const EntityDef& d) {
    int32_t c = d.stats[STAT_CORPSE];
    if (!G_ValidDef(c) || e.noRemains) {
        return;
    }
    // The flag is set on a copy, so the dying entity's own record stays as it was for the gibs and
    // items that follow.
    Entity owner = e;
    owner.tumbling = 1;
    Vec2 at = {e.x, e.y + (float)d.stats[STAT_CORPSE_DROP_Y]};
    int32_t before = numEntities;
    G_LaunchEntity(owner, i, c, 0, at, ThrowAngle(e, 85.0f - (float)(OS_Random() % 25)), 1, 0, 0);
    // A launch may place nothing. Without the count check, the last entity in the table, an
    // unrelated one, would take the kill effects.
    if (numEntities == before || e.attackerIndex < 0) {
        return;
    }
    int32_t j = numEntities - 1;
    entities[j].attackerIndex = e.attackerIndex;
    if (G_ValidDef(e.attackerIndex)) {
        int32_t k = entityDefs[e.attackerIndex].stats[STAT_KILLFX];
        if (G_ValidDef(k)) {
            G_ApplyKillEffects(j, k);
        }
    }
}

void Gibs(const Entity& e, int32_t i, const EntityDef& d) {
    int32_t g = d.stats[STAT_GIB];
    int32_t n = G_ClampInt(d.stats[STAT_GIB_COUNT], 0, ENTITY_MAX_GIBS);
    if (!G_ValidDef(g) || n <= 0) {
        return;
    }
    Vec2 at = {e.x, e.y + (float)d.stats[STAT_FX_OFFSET + 1] + e.floatOffset};
    for (int32_t k = 0; k < n; k++) {
        // The gibs share a full circle evenly, turned by 45 degrees when there are several: four
        // leave at 135, 225, 315 and 405, while a single one goes straight up at 90.
        float a = 360.0f / (float)n * (float)k + 90.0f + (n > 1 ? 45.0f : 0.0f);
        G_LaunchEntity(e, i, g, 0, at, a, 1, 0, 0);
    }
}

}  // namespace

// With dying unset only the trigger part runs, since the entity has spare lives and will get up
// again.
void G_EntityDeath(int32_t i, uint8_t dying) {
    if (i < 0 || i >= numEntities) {
        return;
    }
    Entity& e = entities[i];
    const EntityDef& d = G_DefOf(e);
    uint32_t world = gameClocks[CLOCK_WORLD];
    if (dying) {
        e.timers[TIMER_DYING_STEP] = world;
        e.timers[TIMER_DEATH_PHASE] = world + 4000 + (d.flags[DEF_AI_FINALE] ? 2800 : 0);
        if (d.flags[DEF_AI_FINALE] && d.flags[DEF_AI_ENDING]) {
            // DamagePlayer refuses all damage before this time, so the player cannot be hurt in
            // the first 4000 of the finale.
            gameFinaleTime = world + 4000;
            gameFinaleDone = 1;
            // The launches append to the entity table, so the items are dropped from a copy and
            // not from a record inside it.
            Entity copy = e;
            G_DropItems(copy, copy.x, copy.y, i);
        }
        if (d.deathSongSet) {
            Snd_LoadMusic(d.deathSong, d.stats[STAT_FX_TRANSITION]);
        }
        // From here on Untouchable turns away further hits, which keeps the death from starting
        // twice.
        entities[i].removeRequest = 1;
    }
    int32_t t = d.stats[STAT_AI_TRIGGER_ON_DEATH];
    // Without the disable flag the trigger fires on every life lost; with it, on each one but the
    // last.
    if (t >= 0 && t < numMapTriggers && (!d.flags[DEF_AI_TRIGGER_DISABLE] || !dying)) {
        G_ActivateTrigger(t, -1, LNK_TRIGGER);
    }
}

// Takes the entity by value, so the blast and the launches below cannot change the record it
// reads.
void G_KillEntity(Entity e, int32_t i, bool leaveRemains) {
    const EntityDef& d = G_DefOf(e);
    if (e.splashAmount > 10) {
        e.splashDamage = 1;
    }
    FX_EntityEvent(e, e.defIndex, e.visColumn, e.x, e.y, FX_EVENT_GIB, e.splashDamage);
    if (e.tumbling && G_ValidDef(e.attackerIndex)) {
        int32_t k = entityDefs[e.attackerIndex].stats[STAT_KILLFX];
        if (G_ValidDef(k)) {
            FX_EntityEvent(entityTemplates[k], k, e.visColumn, e.x, e.y, FX_EVENT_GIB, e.splashDamage);
        }
    }
    // Such an entity ends with its effects alone: no blast, corpse, gibs or items.
    if (e.deathJump && d.flags[DEF_AI_DEATHJUMP_NULL]) {
        return;
    }
    int32_t r = e.splashAmount;
    if (r > 0 && (!e.pickedUp || d.stats[STAT_AI_AMMO_PICKUP] <= 0)) {
        Vec2 at = {e.x, e.y};
        // A blast without damage only reaches out through G_RadiusDamage, at 60 percent of the
        // radius: 50 becomes 30.
        if (d.stats[STAT_DAMAGE] == 0) {
            G_RadiusDamage(at, (float)r * 0.6f);
        } else {
            G_SplashDamage(at, d.stats[STAT_DAMAGE], e, (float)r, e.ownerIndex, i);
        }
    }
    // leaveRemains holds back only the corpse; gibs and items have their own conditions.
    if (!e.deathJump && leaveRemains) {
        Corpse(e, i, d);
    }
    if (!e.deathJump) {
        Gibs(e, i, d);
    }
    if (i != ENTITY_NONE && e.lives < 1 && (!e.fxFade || e.childShown)) {
        G_DropItems(e, e.x, e.y, i);
    }
}

void G_DropItems(const Entity& e, float x, float y, int32_t owner) {
    const EntityDef& d = G_DefOf(e);
    for (int32_t k = 0; k < ENTITY_ITEM_SLOTS; k++) {
        int32_t item = d.stats[STAT_ITEM + k];
        if (!G_ValidDef(item)) {
            continue;
        }
        // Missiles get a random angle from 66 to 75. Other items fan out by slot, 85, 75, 65 and
        // so on, and an empty slot still uses up its step.
        float side = entityDefs[item].stats[STAT_THINK] == AI_MISSILE ? 75.0f - (float)(OS_Random() % 10)
                                                                        : 85.0f - 10.0f * (float)k;
        Vec2 at = {x, y + (float)d.stats[STAT_ITEM_DROP_Y + k]};
        G_LaunchEntity(e, owner, item, 0, at, ThrowAngle(e, side), 1, 0, 0);
    }
}

// k indexes both the templates and the definitions, so the one check covers both tables.
void G_ApplyKillEffects(int32_t j, int32_t k) {
    if (j < 0 || j >= numEntities || !G_ValidDef(k)) {
        return;
    }
    Entity& e = entities[j];
    const Entity& t = entityTemplates[k];
    // An effect flag the entity has stays; one it lacks comes from the
    // killer's template.
    e.fx360 = e.fx360 ? e.fx360 : t.fx360;
    e.fxElectric = e.fxElectric ? e.fxElectric : t.fxElectric;
    e.fxElectricLit = e.fxElectricLit ? e.fxElectricLit : t.fxElectricLit;
    e.fxExpand = e.fxExpand ? e.fxExpand : t.fxExpand;
    e.fxFade = e.fxFade ? e.fxFade : t.fxFade;
    e.fxForceWall = e.fxForceWall ? e.fxForceWall : t.fxForceWall;
    e.fxGlitter = e.fxGlitter ? e.fxGlitter : t.fxGlitter;
    e.hasLight = e.hasLight ? e.hasLight : t.hasLight;
    e.fxNoSound = e.fxNoSound ? e.fxNoSound : t.fxNoSound;
    e.fxPlasma = e.fxPlasma ? e.fxPlasma : t.fxPlasma;
    e.smokeShootBack = e.smokeShootBack ? e.smokeShootBack : t.smokeShootBack;
    // Unlike the flags, these values always replace the entity's own, even when the template holds
    // 0.
    e.splashAmount = t.splashAmount;
    e.smokeAngle = t.smokeAngle;
    e.smokeShoot = t.smokeShoot;
    e.lightSize = t.lightSize;
    e.lightRed = t.lightRed;
    e.lightGreen = t.lightGreen;
    e.lightBlue = t.lightBlue;
    e.lightAlpha = t.lightAlpha;
    const EntityDef& d = entityDefs[k];
    if (d.samples[S_WAKE] > 0) {
        Snd_PlaySampleAtPoint(Vec2{e.x, e.y}, d.samples[S_WAKE], false, false);
    }
    // Without a sample in the kill effects, the entity keeps the removal sound it has.
    if (d.samples[S_DIE] > 0) {
        e.removalSample = d.samples[S_DIE];
    }
}

PLIXO_GAME_END
