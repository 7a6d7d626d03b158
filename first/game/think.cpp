// The first game's per-entity brain: the arrival of a teleported entity,
// waking and sleeping by the distance to the player, the hide cycle, the
// effects, contact damage and repel, the turn delay, then the think kind's
// behaviour and a pending attack.
#include <cmath>

#include "effects/effects.h"
#include "effects/hud.h"
#include "frontend/seq.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "game/think.h"
#include "game/weapon.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

namespace {

const uint32_t kToggleAttackHoldMs = 250;

// Whether the entity faces away from the player.
bool FacesAwayFromPlayer(const Entity& e) {
    const Entity& p = players[0];
    return (e.facingLeft && p.x > e.x) || (!e.facingLeft && p.x < e.x);
}

// The end of a teleport arrival, which ends this frame's think.
bool Arrival(int32_t i) {
    Entity& e = entities[i];
    if (!e.appearing || G_WorldTime() < e.timers[TIMER_APPEAR]) {
        return false;
    }
    e.appearing = 0;
    FX_Teleport(e.x, e.y, true, e.width * 0.03125f, 0.6f);
    Snd_PlaySampleAtPoint(Vec2{e.x, e.y}, Snd_GetSample("world/teleport", false, false), false, false);
    return true;
}

// A fodder entity near the player during a focus time leaves the scene:
// at once when close, else it sleeps. Returns whether it was dropped. What
// a hatch lets out is what the focus shows, and is left alone to land and
// fight: taken away, it lay dead at the player's feet when the view came
// back, and nobody had killed it.
bool DropFodderInFocus(Entity& e, float d) {
    bool lifeLeft = !(e.timedLife && e.timers[TIMER_LIFE] <= G_WorldTime());
    if (!G_FocusRuns() || !e.fodder || e.hatched || d >= 300.0f || !lifeLeft) {
        return false;
    }
    if (d < 150.0f) {
        e.timedLife = 1;
        e.timers[TIMER_LIFE] = G_WorldTime();
    } else {
        e.awake = 0;
    }
    return true;
}

void WakeChildren(int32_t i) {
    for (int32_t j = 0; j < numEntities && j < ENTITY_MAX; j++) {
        if (entities[j].parentIndex != i || entities[j].awake) {
            continue;
        }
        G_ActivateEntity(j);
        Entity& c = entities[j];
        if (c.hideTime > 0 || c.showTime > 0) {
            c.hidden = 0;
            c.timers[TIMER_HIDE] = G_WorldTime() + 1000;
            entities[i].childShown = 1;
        }
    }
}

void SleepWithChildren(int32_t i) {
    entities[i].awake = 0;
    for (int32_t j = 0; j < numEntities && j < ENTITY_MAX; j++) {
        if (entities[j].parentIndex == i) {
            entities[j].awake = 0;
        }
    }
    if (entities[i].y < (float)mapBottom) {
        entities[i].removeRequest = 1;
    }
}

// Wake and sleep by the player's distance; d may be changed for the rest
// of the think (a kept-active aimer counts as near).
void WakeAndSleep(int32_t i, float* d) {
    const Entity& p = players[0];
    Entity& e = entities[i];
    if (!((p.health > 0 && G_WorldTime() >= p.timers[TIMER_APPEAR]) || e.keepActive)) {
        return;
    }
    const EntityDef& def = G_DefOf(e);
    *d = G_Distance(e.x, e.y, p.x, p.y);
    if (DropFodderInFocus(e, *d)) {
        return;
    }
    int32_t kind = def.stats[STAT_THINK];
    if (e.keepActive && kind == AI_AIM) {
        *d = G_FocusRuns() ? 0.1f : *d * 0.5f;
    }
    if (e.hidden) {
        return;
    }
    bool alias5 = def.stats[STAT_AI_LIST_ALIAS] == 5;
    if (e.tumbling || e.keepActive || alias5 || seqActive) {
        e.awake = 1;
        return;
    }
    if (!e.awake) {
        if (*d < THINK_WAKE_DISTANCE) {
            G_ActivateEntity(i);
            WakeChildren(i);
        }
        return;
    }
    if (e.membership == 0 && kind != AI_MISSILE && kind != AI_CONSTANT && !def.flags[DEF_AI_BOSS] &&
        *d > THINK_WAKE_DISTANCE) {
        SleepWithChildren(i);
    }
}

// The parent's attack waits after a toggle of the child, as the child's.
void HoldAttacks(Entity& e, int32_t parent) {
    e.timers[TIMER_ATTACK_HOLD] = G_WorldTime() + kToggleAttackHoldMs;
    if (G_ValidEntity(parent)) {
        entities[parent].timers[TIMER_ATTACK_HOLD] = G_WorldTime() + kToggleAttackHoldMs;
    }
}

// A child of a walker shows only behind its parent's back: it hides when
// due and shows again once the parent faces away from the player.
void ZombieChildToggle(int32_t i, int32_t parent) {
    Entity& e = entities[i];
    Entity& pa = entities[parent];
    if (!e.hidden) {
        e.hidden = 1;
        pa.childShown = 0;
        if (FacesAwayFromPlayer(pa)) {
            pa.facingLeft = pa.facingLeft ? 0 : 1;
            G_FollowParent(i);
        }
        e.timers[TIMER_HIDE] = G_WorldTime() + (uint32_t)e.showTime;
        HoldAttacks(e, parent);
        G_PlayEntitySample(e, G_DefOf(e).samples[S_SLEEP]);
        return;
    }
    if (!FacesAwayFromPlayer(pa)) {
        return;
    }
    e.hidden = 0;
    pa.childShown = 1;
    e.timers[TIMER_HIDE] = G_WorldTime() + (uint32_t)e.hideTime;
    HoldAttacks(e, parent);
    G_PlayEntitySample(e, G_DefOf(e).samples[S_WAKE]);
}

// Visible for hideTime ms, hidden for showTime ms.
void HideCycle(int32_t i) {
    Entity& e = entities[i];
    if (!e.awake || (e.showTime <= 0 && e.hideTime <= 0) || G_WorldTime() < e.timers[TIMER_HIDE]) {
        return;
    }
    int32_t parent = G_ValidEntity(e.parentIndex) ? e.parentIndex : -1;
    if (parent >= 0 && G_ThinkKind(entities[parent]) == AI_ZOMBIE) {
        ZombieChildToggle(i, parent);
        return;
    }
    HoldAttacks(e, parent);
    e.hidden = e.hidden ? 0 : 1;
    if (e.hidden) {
        e.timers[TIMER_HIDE] = G_WorldTime() + (uint32_t)e.showTime;
        G_PlayEntitySample(e, G_DefOf(e).samples[S_SLEEP]);
    } else {
        e.timers[TIMER_HIDE] = G_WorldTime() + (uint32_t)e.hideTime;
        G_PlayEntitySample(e, G_DefOf(e).samples[S_WAKE]);
    }
    if (parent >= 0) {
        entities[parent].childShown = e.hidden ? 0 : 1;
    }
}

// The end of a completed burst: the weapon's wake or sleep sample, and the
// spin runs on.
void BurstPauseEnd(Entity& e) {
    if (!e.burstPause || G_WorldTime() < e.timers[TIMER_BURST] || e.weaponSlot < 0 || e.weaponSlot >= WEAPON_MAX_SLOTS) {
        return;
    }
    int32_t fire = weaponSlots[e.weaponSlot].primary;
    if (G_ValidDef(fire) && fire < ENTITY_MAX_DEFS) {
        const EntityDef& w = entityDefs[fire];
        Snd_PlaySampleAtPoint(Vec2{e.x, e.y}, w.samples[e.akimbo != 0 ? S_WAKE : S_SLEEP], false, false);
    }
    e.burstPause = 0;
    e.timers[TIMER_SPIN] = G_EntityClock(e) + 500;
}

bool IsBossOrFinale(const EntityDef& d) {
    return d.flags[DEF_AI_BOSS] || d.flags[DEF_AI_FINALE];
}

bool HiddenInvisibleParent(const Entity& j) {
    return G_ValidEntity(j.parentIndex) && entities[j.parentIndex].hidden &&
           G_DefOf(entities[j.parentIndex]).flags[DEF_INVISIBLE];
}

// Whether entity j belongs to the blower's own side: a group entity that is
// its parent, of its owner's kind, of its owner, or a boss's part while a
// stranger blows.
bool RelatedTo(int32_t j, const Entity& e) {
    const Entity& o = entities[j];
    if (o.parentIndex < 0 && o.childCount <= 0) {
        return false;
    }
    bool strangerOwner = e.ownerIndex != ENTITY_PLAYER1;
    bool bossParent = G_ValidEntity(o.parentIndex) && IsBossOrFinale(G_DefOf(entities[o.parentIndex]));
    return j == e.parentIndex || o.defIndex == e.ownerDef || o.ownerIndex == e.ownerIndex ||
           (bossParent && strangerOwner);
}

// Whether the blower at i leaves entity j alone.
bool ContactSkips(int32_t j, int32_t i) {
    const Entity& o = entities[j];
    const Entity& e = entities[i];
    const EntityDef& od = G_DefOf(o);
    const EntityDef& d = G_DefOf(e);
    uint32_t world = G_WorldTime();
    bool alias5 = d.stats[STAT_AI_LIST_ALIAS] == 5;
    bool otherAlias5 = od.stats[STAT_AI_LIST_ALIAS] == 5;
    bool ownerIsPlayer = e.ownerIndex == ENTITY_PLAYER1;
    int32_t ownerDef = G_ValidEntity(e.ownerIndex) ? entities[e.ownerIndex].defIndex : -1;
    return (od.flags[DEF_INVISIBLE] && o.hidden) || world < o.timers[TIMER_APPEAR] || j == i || o.tumbling ||
           od.flags[DEF_TAKEDAMAGE_ENV] || o.takeDamage == TAKEDAMAGE_NONE ||
           (o.ownerIndex == ENTITY_PLAYER1 && ownerIsPlayer) || (alias5 && world < e.timers[TIMER_NO_COLLISION]) ||
           (otherAlias5 && world < o.timers[TIMER_NO_COLLISION]) ||
           (o.ownerIndex != ENTITY_PLAYER1 && !ownerIsPlayer && o.fxForceWall) ||
           (otherAlias5 && o.ownerDef == e.ownerDef) ||
           (alias5 && (o.ownerDef == e.ownerDef || e.ownerDef == o.defIndex)) || o.defIndex == e.defIndex ||
           (o.defIndex == ownerDef && o.moveType == MOVE_NONE) || (IsBossOrFinale(od) && !ownerIsPlayer) ||
           j == e.ownerIndex || HiddenInvisibleParent(o) || RelatedTo(j, e);
}

// A blower that touched something at a point behind it bursts there: the
// push of its hit comes from the side it came from.
void StopAt(int32_t i, const Entity& at) {
    entities[i].x = at.x;
    entities[i].y = at.y;
}

// The entities a blower may touch on its way this frame, in table order.
int32_t blowCandidates[ENTITY_MAX];

// The entities whose box comes near the box the blower's looks of this
// frame span, in table order (G_EntitiesOverlap needs the two within their
// widths across, and within a width and the blower's width or height up
// and down): each look then tests only those, so that a frame of many
// blowers among many entities looks at each pair once, not once a step. A
// thousandth and a unit more leave no touch out by rounding.
int32_t NearTheWay(const Entity& e, float dx, float dy, int32_t steps, int32_t* out) {
    float left = e.x;
    float right = e.x;
    float low = e.y;
    float high = e.y;
    for (int32_t s = 1; s < steps; s++) {
        float x = e.x - dx * (float)s / (float)steps;
        float y = e.y - dy * (float)s / (float)steps;
        left = fminf(left, x);
        right = fmaxf(right, x);
        low = fminf(low, y);
        high = fmaxf(high, y);
    }
    low += e.floatOffset;
    high += e.floatOffset;
    float w = fabsf(e.width);
    float tall = fmaxf(w, fabsf(e.height));
    int32_t count = 0;
    for (int32_t j = 0; j < numEntities && j < ENTITY_MAX; j++) {
        const Entity& o = entities[j];
        float ow = fabsf(o.width);
        float reachX = (ow + w) * 1.001f + 1.0f;
        float reachY = (ow + tall) * 1.001f + 1.0f;
        // Written so that a value that is no number keeps the entity.
        bool far = o.x + reachX <= left || o.x - reachX >= right || o.y + reachY <= low || o.y - reachY >= high;
        if (!far) {
            out[count++] = j;
        }
    }
    return count;
}

// A blower with DAMAGE hurts the player, else the first entity it touches.
// It is looked for along the way (dx, dy) that ends where the blower
// stands, in steps no longer than its own width: in a slow frame a fast
// bolt moves farther than a body is wide and would otherwise pass through
// it between two looks.
void BlowContactAlong(int32_t i, float dx, float dy) {
    const Entity& e = entities[i];
    const EntityDef& d = G_DefOf(e);
    const Entity& p = players[0];
    uint32_t world = G_WorldTime();
    bool playerOpen = (e.ownerIndex != ENTITY_PLAYER1 || d.flags[DEF_DAMAGE_OWNER]) && !G_PlayerSpared() &&
                      p.health > 0 && !G_FocusRuns() && world > gameFinaleTime;
    int32_t steps = G_ClampInt((int32_t)ceilf(sqrtf(dx * dx + dy * dy) / fmaxf(e.width, 1.0f)), 1, 32);
    int32_t near = NearTheWay(e, dx, dy, steps, blowCandidates);
    // A copy stands at the points behind; a frame of one step looks only
    // where the blower is.
    Entity behind;
    if (steps > 1) {
        behind = e;
    }
    // From the farthest point back (the one before it was looked at last
    // frame) to where the blower stands now.
    for (int32_t s = steps - 1; s >= 0; s--) {
        if (s > 0) {
            behind.x = e.x - dx * (float)s / (float)steps;
            behind.y = e.y - dy * (float)s / (float)steps;
        }
        const Entity& at = s > 0 ? behind : e;
        if (playerOpen && G_EntitiesOverlap(at, p)) {
            StopAt(i, at);
            G_ContactDamage(p, i, ENTITY_PLAYER1);
            return;
        }
        for (int32_t k = 0; k < near; k++) {
            int32_t j = blowCandidates[k];
            if (G_EntitiesOverlap(entities[j], at) && !ContactSkips(j, i)) {
                StopAt(i, at);
                G_ContactDamage(entities[j], i, j);
                return;
            }
        }
    }
}

// A player's repeller turns the walkers it touches around.
void Repel(int32_t i) {
    uint32_t world = G_WorldTime();
    for (int32_t j = 0; j < numEntities && j < ENTITY_MAX; j++) {
        Entity& o = entities[j];
        const EntityDef& od = G_DefOf(o);
        if (j == i || o.hidden || !o.awake || o.ownerIndex == ENTITY_PLAYER1 ||
            od.stats[STAT_THINK] != AI_ZOMBIE || od.flags[DEF_AI_BOSS] || od.stats[STAT_AI_SIZE] > 1 ||
            world < o.timers[TIMER_REPEL] || o.speed <= 0.0f || !G_EntitiesOverlap(o, entities[i])) {
            continue;
        }
        o.facingLeft = o.facingLeft ? 0 : 1;
        o.timers[TIMER_REPEL] = world + 500;
        G_ResetAim(j);
    }
}

// An entity that finds the player behind it turns, and its attack waits.
void TurnDelay(int32_t i) {
    Entity& e = entities[i];
    const EntityDef& d = G_DefOf(e);
    int32_t kind = d.stats[STAT_THINK];
    bool facesAway = e.facingLeft != (e.x > players[0].x ? 1 : 0);
    if (seqActive || kind == AI_NONE || d.spriteCount <= 0 || d.flags[DEF_AI_KEEPANGLE] ||
        (kind == AI_AIM && d.thinkValue == 0.0f) || e.showTime > 0 || e.hideTime > 0 || !facesAway || e.turning) {
        return;
    }
    bool hard = gameSkill > 1;
    e.timers[TIMER_TURN] = G_WorldTime() + (hard ? 200 : 300);
    // The turn holds the next attack back; it never brings one forward.
    uint32_t hold = G_EntityClock(e) + (hard ? 350 : 450);
    if (!G_BurstUnderWay(e) && e.timers[TIMER_REFIRE] < hold) {
        e.timers[TIMER_REFIRE] = hold;
    }
    e.turning = 1;
}

// Steps 1 to 10: whether the entity goes on to act this frame.
bool Prepare(int32_t i, float* d) {
    if (Arrival(i)) {
        return false;
    }
    Entity& e = entities[i];
    const EntityDef& def = G_DefOf(e);
    if (e.pickedUp && def.flags[DEF_AI_BOSS] && G_WorldTime() >= e.timers[TIMER_APPEAR]) {
        e.pickedUp = 0;
        G_UpdateBossBars(e);
    }
    if (sysLobotomy && !seqActive && def.stats[STAT_THINK] != AI_ITEM) {
        return false;
    }
    WakeAndSleep(i, d);
    HideCycle(i);
    int32_t dark = def.stats[STAT_AI_DARKNESS_ACTIVE];
    if (dark >= 0) {
        entities[i].hidden = (int32_t)themeDarkness > dark ? 1 : 0;
    }
    G_UpdateEntityEffectsInPlace(entities[i]);
    BurstPauseEnd(entities[i]);
    if (def.stats[STAT_THINK] == AI_CONSTANT) {
        G_FollowParent(i);
    }
    const Entity& n = entities[i];
    return !(n.hidden || !n.awake || G_WorldTime() < n.timers[TIMER_APPEAR] || n.removeRequest);
}

}  // namespace

bool G_BlowerSeeksBodies(const Entity& e) {
    return e.attackKind == AI_BLOW && G_DefOf(e).stats[STAT_DAMAGE] != 0 && !(sysLobotomy && !seqActive) &&
           !e.hidden && e.awake && G_WorldTime() >= e.timers[TIMER_APPEAR];
}

void G_BlowContactAlong(int32_t i, float dx, float dy) {
    if (G_ValidEntity(i)) {
        BlowContactAlong(i, dx, dy);
    }
}

bool G_EntityThink(int32_t i, bool frozen) {
    if (!G_ValidEntity(i)) {
        return true;
    }
    float d = 10000.0f;
    if (!Prepare(i, &d)) {
        return true;
    }
    const EntityDef& def = G_DefOf(entities[i]);
    if (G_BlowerSeeksBodies(entities[i])) {
        // The way it came this frame.
        float ms = (float)sysFrameMs;
        G_BlowContactAlong(i, entities[i].velX * 0.1f * ms, entities[i].velY * 0.1f * ms);
    } else if (def.flags[DEF_AI_REPEL] && entities[i].ownerIndex == ENTITY_PLAYER1) {
        Repel(i);
    }
    if (def.flags[DEF_AI_COPY_PLAYER_GUN]) {
        G_ApplyWeaponResponse(i);
    }
    TurnDelay(i);
    if (!G_RunThinkKind(i, frozen, d)) {
        return false;
    }
    Entity& e = entities[i];
    e.lastFacing = e.facingLeft;
    return !(e.timers[TIMER_CHARGE] <= G_EntityClock(e) && e.attackLatch) || G_EntityAttack(i);
}

void G_PlayEntitySample(const Entity& e, int32_t sample) {
    const EntityDef& d = G_DefOf(e);
    Snd_PlaySampleAtPoint(Vec2{e.x, e.y}, sample, d.flags[DEF_AI_ACID] != 0, d.flags[DEF_FX_GLOBAL_AUDIO] != 0);
}

uint32_t G_EntityClock(const Entity& e) {
    return G_GameClock(G_DefOf(e).stats[STAT_CLOCK]);
}

bool G_BurstUnderWay(const Entity& e) {
    int32_t burst = G_DefOf(e).stats[STAT_AI_BURST];
    int32_t count = G_BurstCount(e);
    return burst > 0 && count > 0 && count < burst;
}

PLIXO_GAME_END
