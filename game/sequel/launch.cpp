// Owner spawning: everything created during play on behalf of another
// thing, how a launched entity wakes, and how a group member is held at
// its parent.
#include <cmath>

#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/entity_grid.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"
#include "world/map.h"

// Creates entities on behalf of an owner: a template copy is filled in step by step in a local
// record, then appended to the entity table and activated. Position, velocity and owner come first
// because the facing, weapon and angle steps read them; the fuse and what is inherited from the
// owner follow and may replace earlier values. A shot that leaves through a surface takes the same
// path and then collides with that surface at once. Activation also serves entities already in the
// table, and attachment works out a group member's place from its parent.
PLIXO_GAME_BEGIN

namespace {

// Velocity of a launch by the owner's spawn trigger while it walks out of
// a manhole, spawner or squad.
bool SpawnerVelocity(const Entity& owner, float a, float speed, float cosA, float sinA, Vec2* v) {
    uint32_t world = gameClocks[CLOCK_WORLD];
    int32_t t = owner.spawnTrigger;
    if (!(owner.timers[TIMER_DOOR_HOLD] > world || owner.timers[TIMER_WALK_OUT] > world) || t < 0 ||
        t >= numMapTriggers) {
        return false;
    }
    const Trigger& trig = mapTriggers[t];
    bool spawner = trig.type == TRIGGER_MANHOLE || trig.type == TRIGGER_SPAWNER || trig.type == TRIGGER_SQUAD;
    if (spawner && trig.link == 4) {
        v->x = speed * cosA;
        v->y = 4.0f;
    } else if (spawner && trig.link == 1) {
        // The launch all but stands still, yet the sign survives: an angle of 180 gives -0.001,
        // and LaunchFacingAndTimers turns a negative x velocity into facing 1 for anything but an
        // item. A plain zero would lose the side.
        v->x = (a >= 90.0f || a <= -90.0f) ? -0.001f : 0.001f;
        v->y = 0.0f;
    } else {
        v->x = cosA * speed;
        v->y = sinA * speed;
    }
    return true;
}

// The velocity a launch starts with: a spawner's walk-out, an item thrown
// or dropped, or the definition's speed along the angle.
Vec2 LaunchVelocity(const Entity& O, int32_t o, int32_t d, float a, float speed, const float* dir) {
    Vec2 v = {0.0f, 0.0f};
    if (SpawnerVelocity(O, a, speed, dir[0], dir[1], &v)) {
        return v;
    }
    float k = speed;
    // Items leave the definition's speed aside: 4 when the owner has an index, 1 when it has none
    // and launches its own definition. dir holds cosine and sine, so an item at angle 0 with an
    // owner starts at (4, 0).
    if (entityDefs[d].thinkKind == AI_ITEM && (o != ENTITY_NONE || d == O.def)) {
        k = o != ENTITY_NONE ? 4.0f : 1.0f;
    }
    return {dir[0] * k, dir[1] * k};
}

// The owner of what O launches: O's player, else O, else O's group parent.
void SetLaunchOwner(Entity& N, const Entity& O, int32_t o) {
    // What a player's thing launches is credited to the player, and what a group member launches
    // to its parent. owner and launcherDef are set as a pair, so a change to one needs the same
    // change to the other.
    if (G_IsPlayerRef(O.owner)) {
        N.owner = O.owner;
        N.launcherDef = G_EntityRecord(O.owner).def;
    } else if (O.parent < 0) {
        N.owner = o;
        N.launcherDef = O.def;
    } else {
        N.owner = O.parent;
        N.launcherDef = G_EntityRecord(O.parent).def;
    }
}

// A launched entity that is no missile: the stand-in's weapon, the player
// an independent aimer works for, and the unlock trigger an item with keys
// lies in.
void LaunchWeaponAndOwner(Entity& N, const Entity& O, int32_t d) {
    const EntityDef& dd = entityDefs[d];
    int32_t standin = dd.values[DV_AI_STANDIN];
    if (!seqActive && !dd.flags[DF_AI_COPY_PLAYER_GUN] && (standin == 1 || standin == 2)) {
        N.weaponSlot = players[standin - 1].weaponSlot;
    }
    // Replaces the owner SetLaunchOwner chose, so launcherDef is looked up again. With no player
    // behind O the choice goes by distance, which needs N's position to be set already.
    if (dd.values[DV_AI_AIM_INDEPENDENT] > 0) {
        if (G_IsPlayerRef(O.owner)) {
            N.owner = O.owner;
        } else {
            N.owner = G_PlayerTwoNearer(N.x, N.y, false) ? ENTITY_PLAYER2 : ENTITY_PLAYER1;
        }
        N.launcherDef = G_EntityRecord(N.owner).def;
    }
    if (dd.thinkKind == AI_ITEM && entityTemplates[d].keys > 0) {
        int32_t unlock = G_TriggerOfTypeAt(N.x, N.y, TRIGGER_UNLOCK, N.visColumn);
        if (unlock >= 0) {
            // Stored one above the index, so that trigger 0 still gives a link above zero; trigger
            // 3 gives 4.
            N.link = unlock + 1;
        }
    }
}

// ... its facing, and the timers it takes from its owner or its skill.
void LaunchFacingAndTimers(Entity& N, const Entity& O, int32_t d, bool teleportIn, uint32_t world) {
    const EntityDef& dd = entityDefs[d];
    if (N.velocityX < 0.0f && dd.thinkKind != AI_ITEM) {
        N.facing = 1;
    } else if (!dd.flags[DF_AI_ASSIST] && G_IsPlayerRef(N.owner) && G_EntityRecord(N.owner).facing &&
               !dd.flags[DF_FX_NOFACE]) {
        N.facing = 1;
    }
    // Has to follow the facing test, which still reads the sign of the velocity cleared here.
    if (dd.values[DV_AI_SIZE_MOVE] == 2 && !teleportIn) {
        N.velocityX = N.velocityY = 0.0f;
    }
    if (dd.flags[DF_AI_AMMOLIFE]) {
        N.ammoLife = entityTemplates[d].ammo[1];
    }
    // A thing that launches its own kind hands on the walk-out state, so SpawnerVelocity applies
    // again when the copy launches something in turn.
    if (d == O.def) {
        N.timers[TIMER_DOOR_HOLD] = O.timers[TIMER_DOOR_HOLD];
        N.timers[TIMER_WALK_OUT] = O.timers[TIMER_WALK_OUT];
        N.spawnTrigger = O.spawnTrigger;
    }
    if (dd.flags[DF_FX_APPEAR] && N.timers[TIMER_APPEAR_FADE] <= world) {
        N.timers[TIMER_APPEAR_FADE] = world + 250;
    }
    if (gameSkill < 3 && !G_IsPlayerRef(N.owner) && dd.flags[DF_AI_FIRE_ON_ACTIVE]) {
        // Lower skills wait longer for the first shot: up to skill 1 there are 5 steps, or 1000
        // ms, and at skill 2 there are 3, or 600 ms. A teleport-in adds 200 ms. The count stays
        // positive, so the unsigned cast cannot wrap.
        int32_t steps = (teleportIn ? 1 : 0) - 2 * G_ClampInt(gameSkill - 1, 0, 3) + 5;
        N.timers[TIMER_FIRST] = world + (uint32_t)(steps * 200);
    }
    N.lastShotId = O.lastShotId;
    if (O.timers[TIMER_IGNORE_COLLISION] > world) {
        N.timers[TIMER_IGNORE_COLLISION] = O.timers[TIMER_IGNORE_COLLISION];
    }
}

// ... its angle (a grenade thrown by an aimer starts level or turned to its
// player), its boss bar and the drone count of its player.
void LaunchAngleAndCounts(Entity& N, const Entity& O, int32_t d) {
    const EntityDef& dd = entityDefs[d];
    const EntityDef& od = G_DefOf(O);
    if (dd.flags[DF_AI_KEEPANGLE]) {
        N.angle = N.prevAngle = (float)N.keepAngle;
    }
    if (dd.thinkKind == AI_AIM && d == od.missileDef && od.values[DV_AI_GRENADE_TIME] <= 0) {
        // Facing is cleared so that the mirroring below leaves the angle chosen here alone: the
        // owner's own, or else -190 with the player to the left and 0 otherwise.
        N.facing = 0;
        if (d == O.def || od.thinkKind == AI_USER || dd.flags[DF_FX_NOFACE]) {
            N.angle = O.angle;
        } else {
            const Entity& player = players[G_EntityPlayerTwo(N) ? 1 : 0];
            N.angle = N.x > player.x ? -190.0f : 0.0f;
        }
    }
    if (dd.values[DV_AI_AIM_TILT] == 0 && N.weaponSlot != -1) {
        N.angle = 0.0f;
    } else if (N.facing) {
        N.angle = -N.angle;
        N.prevAngle = -N.prevAngle;
    }
    if (dd.flags[DF_AI_BOSS]) {
        N.bossBar = gameBossCounter++;
    }
    if (dd.flags[DF_AI_DRONE]) {
        if (G_IsPlayerRef(N.owner) && gameClocks[CLOCK_REAL] >= 251) {
            playerStates[N.owner == ENTITY_PLAYER1 ? 0 : 1].droneCount++;
        }
        Cfg_UnlockEntry(dd.unlockable);
    }
    // The two tests run in turn: 120 becomes -240 and stays there, while 90 becomes -270, which
    // the second test brings back to 90.
    if (N.angle >= 90.0f) {
        N.angle -= 360.0f;
    }
    if (N.angle <= -270.0f) {
        N.angle = -N.angle - 180.0f;
    }
}

// The fuse of a temporary entity or a missile, and the remains of a ball
// (keepAwake) that bounce on a while.
void SetLaunchFuse(Entity& N, const Entity& O, const EntityDef& dd, bool temporary, bool teleportIn,
                   uint32_t world) {
    int32_t fuse = dd.values[DV_TEMPMISSILE];
    if (temporary && fuse > 0) {
        N.timers[TIMER_TEMPMISSILE] = world + (uint32_t)fuse;
        N.expiring = 1;
        N.temporary = 1;
        if (dd.thinkKind == AI_MISSILE) {
            N.timers[TIMER_FIRST] = world + (uint32_t)fuse + (teleportIn ? 700 : 0);
        }
    } else if (dd.thinkKind == AI_MISSILE) {
        N.timers[TIMER_TEMPMISSILE] = world + 1000;
        N.expiring = 1;
        N.temporary = 1;
    }
    if (N.keepAwake) {
        N.timers[TIMER_ATTRACT] = O.timers[TIMER_ATTRACT];
        N.timers[TIMER_SHOCK_END] = O.timers[TIMER_SHOCK_END];
        // Extends the fuse set above, so it has to come after it: a missile on the default 1000 ms
        // whose owner has splash 2 gets 1600 ms plus the random part. Both timers end together.
        N.timers[TIMER_TEMPMISSILE] = N.timers[TIMER_FIRST] =
            N.timers[TIMER_TEMPMISSILE] + 300 * (uint32_t)O.splash + (uint32_t)G_RandomInt(349);
        if (O.splash) {
            N.velocityX *= 1.15f;
            N.velocityY *= 1.3f;
        }
    }
}

// What the definition lets N take over from its owner: facing, angles and
// pose, and the weapon timers.
void InheritFromOwner(Entity& N, const Entity& O, const EntityDef& dd) {
    if (dd.flags[DF_AI_INHERIT_FACE]) {
        N.prevFacing = N.facing = O.facing;
        N.facingFlag = O.facingFlag;
    }
    if (dd.flags[DF_AI_INHERIT_ANGLE]) {
        N.angle = N.prevAngle = N.poseAngle = O.angle;
        if (!O.keepAwake) {
            N.rollAngle = O.rollAngle;
            N.bodyRoll = O.bodyRoll;
            N.spinAngles[0] = O.spinAngles[0];
            N.spinAngles[1] = O.spinAngles[1];
        }
        N.animPhase = O.animPhase;
        N.aimOffsetX = O.aimOffsetX;
        N.aimOffsetY = O.aimOffsetY;
    } else if (dd.flags[DF_AI_KEEPANGLE] && G_DefOf(O).thinkKind == AI_NONE && N.moveType == MOVE_NONE) {
        N.angle = N.prevAngle = N.poseAngle = (float)N.keepAngle;
    }
    if (dd.flags[DF_AI_INHERIT_TIMERS]) {
        static const EntityTimer kInherited[] = {TIMER_FIRING, TIMER_FIRING2, TIMER_HIT,
                                                 TIMER_RELOAD_SOUND, TIMER_RELOAD, TIMER_SPIN};
        for (EntityTimer k : kInherited) {
            N.timers[k] = O.timers[k];
        }
        N.reloadCasings = O.reloadCasings;
        N.reloadClick = O.reloadClick;
    }
}

// A woken launch, a teleport-in, and the switch, hide, float and collision
// timers every launch starts with.
void StartLaunchTimers(Entity& N, const Entity& O, const EntityDef& dd, bool wake, bool teleportIn,
                       uint32_t world) {
    Vec2 at = {N.x, N.y};
    if (wake) {
        N.launchAwake = 1;
        N.timers[TIMER_KEEP_AWAKE] = world + 2500;
        if (dd.flags[DF_AI_KEEPACTIVE_FODDER]) {
            N.keepActive = 1;
        }
        if (O.onGround) {
            N = G_SetGround(N, O.groundLinedef);
        }
        if (dd.flags[DF_AI_FIRE_ON_ACTIVE]) {
            G_PlayDefSound(dd, S_WAKE, at, false, dd.flags[DF_FX_GLOBAL_AUDIO] != 0);
        }
    }
    if (teleportIn) {
        N.timers[TIMER_APPEAR] = world + 500;
        Snd_PlaySampleAtPoint(at, SND_WORLD_TELEPORT_FOCUS, false, false, false);
    }
    // With an active modifier the switch counts as made a second ago. The floor of 0 keeps the
    // unsigned time from wrapping: at world time 400 the result is 0, not a moment far in the
    // future.
    N.timers[TIMER_SWITCH] = dd.values[DV_AI_ACTIVE_MODIFIER] > 0 ? (world >= 1000 ? world - 1000 : 0) : world;
    N.hidden = 0;
    N.timers[TIMER_HIDE_TOGGLE] = world + 1000;
    N.timers[TIMER_FLOAT_FADE] = world + 500;
    int32_t ignore = dd.values[DV_AI_IGNORE_COLLISION];
    // Either branch replaces a collision timer taken from the owner. The second counts from the
    // fuse, so SetLaunchFuse must have run before.
    if (ignore >= 1) {
        N.timers[TIMER_IGNORE_COLLISION] = world + (uint32_t)ignore;
    } else if (dd.flags[DF_AI_ASSIST]) {
        N.timers[TIMER_IGNORE_COLLISION] = N.timers[TIMER_TEMPMISSILE] + 1000;
    }
}

}  // namespace

// Places nothing, without a report, when the table is full or the definition is out of range; a
// caller that needs to know compares numEntities before and after, as G_LaunchShot does. With a
// randomizer, d is the first of the definitions to pick from.
void G_LaunchEntity(const Entity& O, int32_t o, int32_t d, int32_t randomizer, Vec2 p, float a, bool temporary,
                    bool teleportIn, bool wake) {
    if (numEntities >= ENTITY_MAX) {
        return;
    }
    if (randomizer > 0) {
        d += G_RandomInt(randomizer);
    }
    // A randomised definition may run past the table: nothing is placed.
    if (d < 1 || d >= numEntityDefs) {
        return;
    }
    const EntityDef& dd = entityDefs[d];
    const EntityDef& od = G_DefOf(O);
    uint32_t world = gameClocks[CLOCK_WORLD];
    int32_t n = numEntities;
    // Built aside and stored last: the owner may itself be a table record.
    Entity N = entityTemplates[d];
    N.health = G_StartHealth(d);
    N.angle = a;
    N.prevAngle = a;
    N = G_PrepareEntity(N, false);

    N.x = p.x;
    N.y = p.y;
    N.visColumn = Map_VisColumn(p.x);
    const float* dir = glSinCosTable[G_AngleIndex(a)];
    N.angleDirX = dir[0];
    N.angleDirY = dir[1];
    Vec2 v = LaunchVelocity(O, o, d, a, N.speed, dir);
    N.velocityX = v.x;
    N.velocityY = v.y;

    N.spawnY = p.y;
    N.timers[TIMER_FIRST] = world + 200;
    N.timers[TIMER_EFFECT_TICK] = world + 50;
    N.inWater = O.inWater;
    N.liquidTrigger = O.liquidTrigger;
    SetLaunchOwner(N, O, o);
    // Being awake already, the launch skips the first-activation branch of G_ActivateEntity. Its
    // numb timer is therefore set in this function, with or without DF_AI_NUMB_WAKE.
    N.awake = 1;
    N.spawnXi = G_FloatToInt(p.x);
    N.spawnYi = G_FloatToInt(p.y);
    N.mayMove = 1;
    N.keepAwake = O.keepAwake;
    if (O.followsOwner) {
        N.followsOwner = 1;
        N.aimTarget = O.aimTarget;
    }
    N.fromAssist = (od.flags[DF_AI_ASSIST] || dd.flags[DF_AI_ASSIST]) ? 1 : 0;

    if (dd.thinkKind != AI_MISSILE) {
        LaunchWeaponAndOwner(N, O, d);
        LaunchFacingAndTimers(N, O, d, teleportIn, world);
        LaunchAngleAndCounts(N, O, d);
    }
    // Under DF_FX_NOFACE only an AI_ZOMBIE with a range of at least 1 keeps its facing. An angle
    // that was mirrored by the facing before this point stays mirrored.
    if (dd.flags[DF_FX_NOFACE] && (dd.values[DV_AI_RANGE] < 1 || dd.thinkKind != AI_ZOMBIE)) {
        N.facing = 0;
    }
    SetLaunchFuse(N, O, dd, temporary, teleportIn, world);
    N = G_StartTransformTimer(N);
    if (dd.values[DV_AI_NUMB] > 0) {
        N.timers[TIMER_NUMB] = world + (uint32_t)dd.values[DV_AI_NUMB];
    }
    N.poseAngle = N.aimTargetAngle = N.angle;
    N.teleportInPending = teleportIn ? 1 : 0;
    InheritFromOwner(N, O, dd);
    N.angleInt = G_FloatToInt(N.angle);
    StartLaunchTimers(N, O, dd, wake, teleportIn, world);

    entities[n] = N;
    // The count is raised before activation because G_ActivateEntity rejects an index at or above
    // numEntities. Children are spawned last, when their parent is in the table.
    numEntities = n + 1;
    G_UpdateEntityCell(n);
    G_ActivateEntity(n);
    if (entityTemplates[d].groupCount >= 1) {
        G_SpawnChildren(n, false);
    }
}

// Starts the shot at a point G_ShotLeaveSurface may have moved. If that call reports a surface,
// the new entity meets it right away instead of waiting for its first movement step.
void G_LaunchShot(const Entity& O, int32_t o, int32_t d, int32_t randomizer, Vec2 body, Vec2 p, float a,
                  bool temporary, bool teleportIn) {
    Vec2 leave = p;
    int32_t surface = G_ShotLeaveSurface(O.visColumn, body, &leave);
    int32_t n = numEntities;
    G_LaunchEntity(O, o, d, randomizer, leave, a, temporary, teleportIn, false);
    // An unchanged count means nothing was placed, so entities[n] would not be this shot. The
    // index is kept from before the launch because group children may have been added after the
    // shot.
    if (surface < 0 || numEntities <= n) {
        return;
    }
    // The surface is met as a step from the body to the muzzle meets it.
    Entity& N = entities[n];
    MoveContact c = {{N.velocityX, N.velocityY}, body, p, false, true, 0};
    G_CollideLinedefInPlace(N, surface, c);
    G_UpdateEntityCell(n);
}

// Wakes an entity, and may run again on one that is awake. The numb delay is tied to the first
// activation and the grenade wait to an expired timer, but the collision timer, the music and the
// boss bar are handled on each call that the definition or entity asks for them.
void G_ActivateEntity(int32_t i) {
    if (i < 0 || i >= numEntities) {
        return;
    }
    Entity& e = entities[i];
    const EntityDef& d = G_DefOf(e);
    uint32_t world = gameClocks[CLOCK_WORLD];
    if (!e.awake && !e.firstActivation) {
        e.firstActivation = 1;
        if (d.flags[DF_AI_NUMB_WAKE] && d.values[DV_AI_NUMB] > 0) {
            e.timers[TIMER_NUMB] = world + (uint32_t)d.values[DV_AI_NUMB];
        }
    }
    e.awake = 1;
    e = G_StartTransformTimer(e);
    if (d.values[DV_AI_GRENADE_TIME] >= 1 && e.timers[TIMER_NEXT_GRENADE] <= world) {
        e.timers[TIMER_NEXT_GRENADE] = world + 1000;
        if (e.timers[TIMER_FIRST] < world + 1000) {
            e.timers[TIMER_FIRST] = world + 1000;
        }
    }
    int32_t ignore = d.values[DV_AI_IGNORE_COLLISION];
    if (ignore > 0) {
        e.timers[TIMER_IGNORE_COLLISION] = world + (uint32_t)ignore;
        e = G_LeaveGround(e);
    }
    if (d.songWakeSet) {
        Snd_LoadMusic(d.songs[0], 0);
    }
    if (e.bossBar >= 0) {
        G_BossHealthChanged(e);
    }
}

// Places the member afresh from its parent's position, angle and facing, so repeated calls do not
// add up. An entity with no parent in the table, or one that names itself, stays where it is.
void G_AttachToParent(int32_t i) {
    if (i < 0 || i >= numEntities) {
        return;
    }
    Entity& e = entities[i];
    int32_t pi = e.parent;
    if (pi < 0 || pi >= numEntities || pi == i) {
        return;
    }
    const Entity& p = entities[pi];
    const EntityDef& d = G_DefOf(e);
    bool ignore = d.flags[DF_FX_FULLANGLE_IGNORE] != 0;
    float a = G_EntityAngle(p, p, ignore);
    bool mirrored = p.facing && !d.flags[DF_FX_NOFACE];
    Vec2 at = {p.x, p.y};
    G_MoveByAngle(&at, a, (float)e.offsetX, (float)e.offsetY, mirrored);
    e.x = at.x;
    e.y = at.y;
    e.floatOffset = p.floatOffset;
    if (e.membership != MEMBER_USER) {
        e.held = p.held;
        if (d.flags[DF_AI_KEEPANGLE]) {
            e.angle = G_MirrorAngle(e, (float)e.keepAngle, mirrored);
            if (!ignore && G_DefOf(p).flags[DF_FX_FULLMODEL]) {
                e.angle += a;
            }
        }
    }
    int32_t m = d.values[DV_AI_HIDE_MOVE];
    if (d.hideMode >= 1 && m != 0) {
        int32_t length = d.values[DV_AI_HIDE_ANIM];
        float f = G_TimeFadeIn(e.timers[TIMER_SWITCH], G_EntityClock(e), (uint32_t)(length > 0 ? length : 0), length);
        if (!e.hidden) {
            f = 1.0f - f;
        }
        // Added to the y just computed from the parent, so the shift does not build up. With a
        // fade of 0.25 and a move of 8, a hidden member is shifted by 2 and one that is not hidden
        // by 6.
        e.y += (float)m * f;
    }
}

PLIXO_GAME_END
