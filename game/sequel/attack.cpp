// Attacks of computer-driven entities: firing their missile and weapon,
// blowing up on contact, and melee hits on the players.
#include <cmath>

#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

// The shot origin of an entity's own missile.
Vec2 MissileOrigin(const Entity& s, float a) {
    const EntityDef& d = G_DefOf(s);
    Vec2 o = {s.x, s.y + s.floatOffset};
    int32_t radius = d.values[DV_MISSILE_OFFSETRADIUS];
    if (radius != 0) {
        const float* sc = glSinCosTable[G_AngleIndex(a)];
        o.x += (float)radius * sc[0];
        o.y += (float)radius * sc[1];
    }
    bool mirror = s.facing && !d.flags[DF_FX_NOFACE];
    float drawAngle = G_EntityAngle(s, s, d.flags[DF_FX_FULLANGLE_IGNORE] != 0);
    const int32_t* missile = d.offsets[DO_WEAPON_MISSILE];
    if (!d.flags[DF_AI_WEAPON_MODELOFFS]) {
        G_MoveByAngle(&o, drawAngle, (float)missile[0], (float)missile[1], mirror);
    } else {
        G_MoveByAngle(&o, drawAngle, (float)d.offsets[DO_MODEL_OFFSET][0], (float)d.offsets[DO_MODEL_OFFSET][1],
                      mirror);
        G_MoveByAngle(&o, 0.0f, (float)missile[0], (float)missile[1], mirror);
    }
    int32_t waddle = d.values[DV_MISSILE_OFFSETWADDLE];
    if (waddle != 0) {
        // Without a radius the sway is vertical.
        const float* sc = glSinCosTable[G_AngleIndex(radius != 0 ? a : 0.0f)];
        float sway = (float)waddle * sinf((float)gameClocks[CLOCK_WORLD] * 0.1f);
        o.x += sway * sc[2];
        o.y += sway * sc[3];
    }
    return o;
}

// How far inside the picture's edges an enemy's middle stands before it
// fires: most of its body is then in sight.
const float kSeenMargin = 16.0f;

// An enemy fires and throws only from where the player it deals with sees
// it, as the first game's do: shots from beyond the picture's edge came
// without warning, and the player could neither dodge nor answer them. Its
// reach alone (an aimer's is its size + 430, and a look ahead or half a
// split screen shows less than that) let it. What a player owns fires as
// it will; a bite or a blow needs a touch anyway.
bool HoldsFireOutOfView(const Entity& s) {
    if (G_IsPlayerRef(s.owner)) {
        return false;
    }
    return !G_InPlayerView(G_EntityPlayerTwo(s) ? 1 : 0, s.x, s.y, kSeenMargin);
}

// Steps 2 to 8 of an AI_FIRE attack: the entity's own missile.
void FireMissile(int32_t index, float a) {
    Entity& s = entities[index];
    const EntityDef& d = G_DefOf(s);
    uint32_t clock = G_EntityClock(s);
    Vec2 o = MissileOrigin(s, a);
    Vec2 body = {s.x, s.y + s.floatOffset};
    int32_t n = d.values[DV_MULTISHOT] > 0 ? d.values[DV_MULTISHOT] : 1;
    int32_t push = d.values[DV_AI_PUSH];
    if (push > 0) {
        G_PushEntities(o.x, o.y, s, (float)push, s.owner, index, s.def);
    }
    int32_t m = d.missileDef;
    if (G_ValidDef(m)) {
        const EntityDef& md = entityDefs[m];
        bool hitscan = md.spriteCount == 0;
        float first = a - (float)((hitscan ? 2 : 5) * (n - 1));
        float step = hitscan ? 6.0f : 10.0f;
        int32_t attacker = G_IsPlayerRef(s.owner) ? s.owner : index;
        bool teleport = d.flags[DF_FX_TELEATTACK] && !s.disabled;
        for (int32_t k = 0; k < n; k++) {
            float angle = first + step * (float)k + (float)G_ShotSpread(md.values[DV_AI_SPREAD]);
            if (hitscan) {
                // The angle is the shot's absolute direction, whichever way
                // the entity faces: the player's rule brings it into -90..90.
                bool flipped;
                angle = G_HitscanAngle(angle, &flipped);
                Vec2 from = o;
                G_ShotLeaveSurface(s.visColumn, body, &from);
                G_FireHitscanShot(s, attacker, from, angle, flipped, md.values[DV_DAMAGE], entityTemplates[m], -1,
                                  false, false);
            } else {
                G_LaunchShot(entities[index], index, m, d.values[DV_MISSILE_RANDOMIZER], body, o, angle, true,
                             teleport);
            }
        }
        if (md.values[DV_AI_MAGNETIZE] > 0) {
            if (s.timers[TIMER_MAGNETIZE] <= clock) {
                s.timers[TIMER_MAGNETIZE_START] = clock;
            }
            s.timers[TIMER_MAGNETIZE] = clock + 50 + (uint32_t)md.attackInterval;
        }
    }
    if (d.flags[DF_FX_SPIN_ATTACK]) {
        s.timers[TIMER_SPIN] = clock + 500;
    }
    G_WeaponFireEffects(s, s.def, -1, a, 0.0f, o, s.facing != 0, false);
    s = G_EntityRefire(s, s.def, G_RecoilPeriod(s.def), false);
    Vec2 at = {s.x, s.y};
    // A sound-on-first burst sounds once, on the shot that completes it.
    if (!d.flags[DF_FX_SOUND_ON_FIRST] || (d.values[DV_AI_BURST] > 0 && s.ammo[0] == 0)) {
        G_PlayDefSound(d, S_ATTACK, at);
    }
    if (d.values[DV_AI_SPAWN_LIMIT] > 0) {
        s.spawnedCount++;
    }
    s.attackOnTimer = 0;
    if (d.flags[DF_AI_AMMOLIFE]) {
        s.ammoLife -= d.flags[DF_HIGHROF] ? 2 : 1;
        if (s.ammoLife < 1) {
            s.timers[TIMER_FIRST] = clock + 500;
        }
    }
}

void MeleeAttack(int32_t index) {
    Entity& s = entities[index];
    const EntityDef& d = G_DefOf(s);
    if (s.width <= 0.0f || seqActive) {
        return;
    }
    uint32_t clock = G_EntityClock(s);
    int32_t count = numPlayers > 1 ? 2 : 1;
    for (int32_t p = 0; p < count; p++) {
        const Entity& player = players[p];
        if (!G_EntityCanAct(player) || !G_EntitiesTouch(s, player, false, false)) {
            continue;
        }
        if (d.flags[DF_FX_SPIN_ATTACK]) {
            s.timers[TIMER_SPIN] = clock + 500;
        }
        s.timers[TIMER_ATTACK_END] = clock + (uint32_t)d.attackInterval;
        s.timers[TIMER_FIRST] = s.timers[TIMER_ATTACK_END];
        Vec2 at = {s.x, s.y};
        G_DamageEntity(-2 - p, index, s.def, at, d.values[DV_DAMAGE], false, d.values[DV_DAMAGE_EMP] > 0, false,
                       false);
        if (G_DefOf(players[p]).flags[DF_TAKEDAMAGE_BLEED]) {
            FX_BloodBurst(players[p].visColumn, players[p].x, players[p].y, s.x > players[p].x);
        }
        G_PlayDefSound(d, S_ATTACK, at);
    }
}

bool OwnedByPlayer(const Entity& e) {
    return G_IsPlayerRef(e.owner);
}

// Whether blower e may hit entity j (every rule but the touch).
bool BlowTargetAllowed(const Entity& e, int32_t ei, const Entity& j, int32_t ji) {
    const EntityDef& ed = G_DefOf(e);
    const EntityDef& jd = G_DefOf(j);
    if (ji == ei || !G_EntityCanAct(j) || ji == e.owner || j.def == e.def) {
        return false;
    }
    if (j.parent >= 0 || j.childCount > 0) {
        if (ji == e.parent || j.owner == e.owner || (e.launcherDef >= 0 && j.def == e.launcherDef)) {
            return false;
        }
        if (!OwnedByPlayer(e) && j.parent >= 0 && j.parent < numEntities) {
            const EntityDef& pd = G_DefOf(entities[j.parent]);
            if (pd.flags[DF_AI_BOSS] || pd.flags[DF_AI_FINALE]) {
                return false;
            }
        }
    }
    if (ed.transformDef == j.def || jd.transformDef == e.def || j.keepAwake || jd.flags[DF_TAKEDAMAGE_ENV]) {
        return false;
    }
    bool missile = ed.thinkKind == AI_MISSILE || ed.values[DV_AI_LIST_ALIAS] == 5;
    if (jd.flags[DF_TAKEDAMAGE_MISSILE] && !(missile && e.splashRadius == 0)) {
        return false;
    }
    if (j.damageMode == TAKEDAMAGE_NONE && !G_WeakPointOpen(j)) {
        return false;
    }
    if (OwnedByPlayer(e) && OwnedByPlayer(j)) {
        return false;
    }
    if (j.forceWall && !OwnedByPlayer(e) && !OwnedByPlayer(j)) {
        return false;
    }
    uint32_t world = gameClocks[CLOCK_WORLD];
    // Launcher definitions compare only when both are known.
    bool sameLauncher = e.launcherDef >= 0 && j.launcherDef == e.launcherDef;
    if (ed.values[DV_AI_LIST_ALIAS] == 5) {
        if (e.timers[TIMER_IGNORE_COLLISION] > world || sameLauncher ||
            (e.launcherDef >= 0 && j.def == e.launcherDef)) {
            return false;
        }
    }
    if (jd.values[DV_AI_LIST_ALIAS] == 5 && (j.timers[TIMER_IGNORE_COLLISION] > world || sameLauncher)) {
        return false;
    }
    if (e.owner >= 0 && e.owner < numEntities && j.def == entities[e.owner].def && j.moveType == MOVE_NONE) {
        return false;
    }
    if ((jd.flags[DF_AI_BOSS] || jd.flags[DF_AI_FINALE]) && !OwnedByPlayer(e)) {
        return false;
    }
    if (j.parent >= 0 && j.parent < numEntities && entities[j.parent].hidden &&
        G_DefOf(entities[j.parent]).flags[DF_INVISIBLE]) {
        return false;
    }
    return true;
}

}  // namespace

void G_EntityAttack(int32_t index) {
    if (index < 0 || index >= numEntities) {
        return;
    }
    Entity& s = entities[index];
    const EntityDef& d = G_DefOf(s);
    uint32_t clock = G_EntityClock(s);
    if (s.timers[TIMER_NUMB] > clock) {
        return;
    }
    int32_t limit = d.values[DV_AI_SPAWN_LIMIT];
    if (limit >= 1 && s.spawnedCount >= limit) {
        return;
    }
    int32_t g = d.values[DV_AI_GRENADE_TIME];
    if ((s.attackKind == AI_FIRE || g >= 1) && HoldsFireOutOfView(s)) {
        return;
    }
    bool missile = G_ValidDef(d.missileDef);
    if (g >= 1 && missile && s.timers[TIMER_NEXT_GRENADE] <= clock && s.timers[TIMER_FIRST] <= clock) {
        s = G_ThrowItem(s, index);
        return;
    }
    // A gun in hand: the missile leaves level. The entity's own angle stays
    // its aim in its own frame, which the held gun fires along.
    float shot = s.angle;
    if (s.weaponSlot >= 0 && missile && g < 1) {
        shot = s.facing ? 180.0f : 0.0f;
    }
    float a = shot;
    if (d.flags[DF_AI_KEEPANGLE] && d.flags[DF_AI_ASSIST] && s.facing) {
        a = 180.0f - shot;
    }
    if (s.attackKind == AI_FIRE) {
        if (g < 1 && s.timers[TIMER_CHARGE] <= gameClocks[CLOCK_WORLD] && (missile || d.flags[DF_AI_FIRE_ON_ACTIVE])) {
            int32_t burst = d.values[DV_AI_BURST];
            bool charge = d.values[DV_CHARGE] > 0 && !s.attackOnTimer &&
                          (burst <= 0 || s.ammo[0] == 0 || d.flags[DF_AI_BURST_CHARGE]);
            if (charge) {
                s = G_StartWeaponCharge(s, s.def, d.clockIndex);
            } else {
                FireMissile(index, a);
            }
        }
        if (entities[index].weaponSlot >= 0 && entities[index].timers[TIMER_CHARGE] <= clock) {
            G_FireWeapon(index, entities[index].weaponSlot, 0, false, entities[index].attackOnTimer != 0);
        }
        return;
    }
    if (s.attackKind == AI_BLOW) {
        if (d.flags[DF_AI_FIRE_ON_ACTIVE]) {
            G_StartDeath(index, true);
        }
        return;
    }
    if (s.attackKind == AI_MELEE) {
        MeleeAttack(index);
    }
}

bool G_EntityAttackReady(int32_t index, float distance, bool force) {
    if (index < 0 || index >= numEntities) {
        return false;
    }
    Entity& s = entities[index];
    const EntityDef& d = G_DefOf(s);
    uint32_t clock = G_EntityClock(s);
    if (s.timers[TIMER_FIRST] <= clock) {
        if (force) {
            return true;
        }
        int32_t burst = d.values[DV_AI_BURST];
        if (burst > 0 && s.ammo[0] >= 1 && s.ammo[0] < burst) {
            return true;
        }
        bool keep = s.keepActive &&
                    (seqActive || d.thinkKind == AI_CONSTANT || (numPlayers > 1 && d.flags[DF_AI_KEEPFIRING]));
        if (distance >= s.width + 430.0f && !keep) {
            return false;
        }
        return s.aimLocked != 0;
    }
    int32_t slot = s.weaponSlot;
    if (slot < 1 || slot >= WEAPON_MAX_SLOTS) {
        return false;
    }
    int32_t w = weaponSlots[slot].primary;
    if (!G_ValidDef(w) || !entityDefs[w].flags[DF_FX_RELOAD]) {
        return false;
    }
    const EntityDef& wd = entityDefs[w];
    // Unsigned: a reload time already passed never qualifies.
    uint32_t left = s.timers[TIMER_RELOAD] - clock;
    if (s.reloadClick && (float)left <= (float)wd.attackInterval * 0.5f) {
        Vec2 at = {s.x, s.y};
        G_PlayDefSound(wd, S_RESPAWN, at);
        s.reloadClick = 0;
        return false;
    }
    if (s.reloadCasings && (float)left <= (float)wd.attackInterval * 0.33f) {
        G_EjectCasings(s, w);
        s.reloadCasings = 0;
    }
    return false;
}

void G_EntityBlowHit(const Entity& victim, int32_t index, int32_t victimIndex, bool weakPointHit, bool fromAssist) {
    if (index < 0 || index >= numEntities) {
        return;
    }
    Entity& e = entities[index];
    const EntityDef& d = G_DefOf(e);
    if (e.splashRadius == 0) {
        int32_t attacker = (d.thinkKind == AI_MISSILE || OwnedByPlayer(e)) ? e.owner : index;
        Vec2 at = {e.x, e.y};
        bool bleeds = G_DefOf(victim).flags[DF_TAKEDAMAGE_BLEED] != 0;
        G_DamageEntity(victimIndex, attacker, e.def, at, d.values[DV_DAMAGE], false, d.values[DV_DAMAGE_EMP] > 0,
                       weakPointHit, fromAssist);
        entities[index].health = bleeds && !weakPointHit ? HEALTH_SPENT_IN_FLESH : HEALTH_DESTROYED;
    }
    Entity& b = entities[index];
    if (!b.dying) {
        b.timers[TIMER_FIRST] = G_EntityClock(b) + 1200;
    }
    b.dying = 1;
    b.held = 1;
    b.groundLinedef = -1;
    b.prevAngle = b.angle - 90.0f;
    G_StartDeath(index, true);
}

namespace {

// Whether the blower, standing at `at`, touches the player or an entity it
// may hit; what it touches is hit at once, with the blower moved to `at`.
bool BlowContactAt(int32_t index, const Entity& at) {
    const Entity& e = entities[index];
    auto stopThere = [&] {
        entities[index].x = at.x;
        entities[index].y = at.y;
    };
    const EntityDef& d = G_DefOf(e);
    int32_t p = G_PlayerTwoNearer(at.x, at.y, false) ? 1 : 0;
    const Entity& player = players[p];
    uint32_t playerClock = gameClocks[CLOCK_PLAYER];
    bool ownerAllows = !OwnedByPlayer(e) || d.flags[DF_DAMAGE_OWNER];
    if (gameClocks[CLOCK_REAL] > gameLevelEndTime && ownerAllows && player.timers[TIMER_APPEAR] <= playerClock &&
        player.timers[TIMER_DOOR_HOLD] <= playerClock && player.health > 0 && !G_FocusRuns() &&
        gameClocks[CLOCK_WORLD] > gameFadeOutEnd && G_EntitiesTouch(at, player, false, true)) {
        stopThere();
        G_EntityBlowHit(player, index, -2 - p, false, false);
        return true;
    }
    for (int32_t j = 0; j < numEntities; j++) {
        const Entity& t = entities[j];
        if (!BlowTargetAllowed(e, index, t, j)) {
            continue;
        }
        if (G_EntitiesTouch(at, t, t.damageMode == TAKEDAMAGE_NONE, true)) {
            bool weak = gameWeakPointHit != 0;
            stopThere();
            G_EntityBlowHit(t, index, j, weak, e.fromAssist != 0);
            return true;
        }
    }
    return false;
}

}  // namespace

bool G_BlowerSeeksBodies(const Entity& e) {
    const EntityDef& d = G_DefOf(e);
    uint32_t world = gameClocks[CLOCK_WORLD];
    if (e.attackKind != AI_BLOW || d.values[DV_DAMAGE] == 0 || (sysLobotomy && !seqActive) || e.hidden ||
        !e.awake || e.timers[TIMER_WALK_OUT] > world || e.timers[TIMER_APPEAR] > world) {
        return false;
    }
    return d.values[DV_AI_IGNORE_COLLISION] < 1 || e.timers[TIMER_IGNORE_COLLISION] <= world;
}

// The blower looks along its way, in steps no longer than its own width,
// from the farthest point back to where it stands: in a slow frame a fast
// shot moves farther than a body is wide and would otherwise pass through
// it between two looks. It bursts where it touched, so the push of its hit
// comes from the side it came from.
bool G_EntityBlowContactAlong(int32_t index, float dx, float dy) {
    if (index < 0 || index >= numEntities) {
        return false;
    }
    const Entity& e = entities[index];
    int32_t steps = G_ClampInt((int32_t)ceilf(sqrtf(dx * dx + dy * dy) / fmaxf(e.width, 1.0f)), 1, 32);
    for (int32_t s = steps - 1; s > 0; s--) {
        Entity behind = entities[index];
        behind.x -= dx * (float)s / (float)steps;
        behind.y -= dy * (float)s / (float)steps;
        if (BlowContactAt(index, behind)) {
            return true;
        }
    }
    return BlowContactAt(index, entities[index]);
}

bool G_EntityBlowContact(int32_t index) {
    if (index < 0 || index >= numEntities) {
        return false;
    }
    const Entity& e = entities[index];
    float ms = (float)sysFrameMs;
    return G_EntityBlowContactAlong(index, e.velocityX * 0.1f * ms, e.velocityY * 0.1f * ms);
}

PLIXO_GAME_END
