// The first game's aiming of computer-driven entities: the body angle
// turned toward the target at the definition's rate, the held gun of a
// weapon carrier, the weave of a missile and the reset of a walker's aim.
#include <cmath>

#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "game/think.h"
#include "game/weapon.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

// The player's aim came from the mouse, not a pad, last.
bool MouseAimsLast() {
    return !(inputGamepadOn && playerPad >= 0 && sysRealClock >= inputMouseShowUntil);
}

// A player-owned entity holds its aim while the player cannot act.
bool PlayerOwnedHolds(const Entity& e) {
    const Entity& p = players[0];
    return e.ownerIndex == ENTITY_PLAYER1 &&
           (p.health <= 0 || G_WorldTime() < p.timers[TIMER_APPEAR] || gameClocks[CLOCK_REAL] < gameFocusEndTime);
}

// The player's own aim angle, turned to the left side when it faces left.
float PlayerAngle(bool halfTurn) {
    const Entity& p = players[0];
    bool left = p.facingLeft && !G_DefOf(p).flags[DEF_FX_NOFACE];
    if (!left) {
        return p.angle;
    }
    return halfTurn ? p.angle - 180.0f : -p.angle;
}

float LineAngle(float x1, float y1, float x2, float y2) {
    Linedef line;
    Map_MakeLinedef(&line, x1, y1, x2, y2, true);
    return line.angle;
}

void RefreshHeading(Entity& e) {
    G_SinCos(e.angle, &e.angleCos, &e.angleSin);
    e.aimCos = e.angleCos;
    e.aimSin = e.angleSin;
}

float TurnStep(const EntityDef& d) {
    return d.thinkValue * 0.1f * (float)sysFrameMs;
}

// The angle the body aims at: toward the owner, the wander point, the
// player's aim, or the player.
float TargetAngle(const Entity& e, const EntityDef& d) {
    const Entity& p = players[0];
    float mx = e.x + (float)d.stats[STAT_WEAPON_MISSILE];
    float my = e.y + (float)d.stats[STAT_WEAPON_MISSILE + 1];
    float tx = p.x;
    float ty = p.y + (p.moveType == MOVE_WALK ? G_DefOf(p).centreOffset : 0.0f);
    if (d.flags[DEF_AI_AIM_OWNER] && G_ValidEntity(e.ownerIndex)) {
        tx = entities[e.ownerIndex].x;
        ty = entities[e.ownerIndex].y;
    } else if (d.stats[STAT_THINK] == AI_WANDER) {
        tx = (float)e.parentOffsetX;
        ty = (float)e.parentOffsetY;
    } else if (e.ownerIndex == ENTITY_PLAYER1) {
        if (!MouseAimsLast()) {
            return PlayerAngle(true);
        }
        tx = (float)playerWorldAim[0];
        ty = (float)playerWorldAim[1] + 32.0f;
    }
    float t = G_ClampFloat(LineAngle(mx, my, tx, ty), -90.0f, 90.0f);
    return mx >= tx ? t - 180.0f : t;
}

// Turns angle toward t by the step, the short way round the -90 divide.
float TurnToward(float angle, float t, float step) {
    if (angle < -90.0f && t > 0.0f) {
        angle -= step;
        return angle <= -270.0f ? angle + 360.0f : angle;
    }
    if (angle > -90.0f && t < -180.0f) {
        angle += step;
        return angle >= 90.0f ? angle - 360.0f : angle;
    }
    if (angle < t) {
        return angle + step > t ? t : angle + step;
    }
    return angle - step < t ? t : angle - step;
}

void KeepAngle(Entity& e, const EntityDef& d) {
    float keep = (float)d.stats[STAT_AI_KEEPANGLE];
    bool noFace = d.flags[DEF_FX_NOFACE] != 0;
    if (!G_ValidEntity(e.parentIndex)) {
        e.angle = e.facingLeft && !noFace ? -keep : keep;
    } else {
        e.angle = entities[e.parentIndex].facingLeft && !noFace ? keep - 180.0f : keep;
    }
    RefreshHeading(e);
    e.aimSettled = 1;
    if (d.stats[STAT_FX_WADDLE_AIM] != 0) {
        e = G_MissileWeave(e);
    }
}

// The weapon carrier's target point, or the angle itself for a
// player-owned gun the pad aims.
bool WeaponTarget(const Entity& e, float* tx, float* ty, float* angle) {
    const Entity& p = players[0];
    *tx = p.x;
    *ty = p.y + p.width;
    if (e.ownerIndex != ENTITY_PLAYER1) {
        return false;
    }
    if (MouseAimsLast()) {
        *tx = (float)playerWorldAim[0];
        *ty = (float)playerWorldAim[1];
        return false;
    }
    *angle = PlayerAngle(false);
    return true;
}

// The angle from the gun's muzzle to the target point; a target behind
// the muzzle pulls the muzzle onto it.
float WeaponLineAngle(const Entity& e, const EntityDef& d, float tx, float ty) {
    int32_t fire = e.weaponSlot >= 0 && e.weaponSlot < WEAPON_MAX_SLOTS ? weaponSlots[e.weaponSlot].primary : -1;
    const EntityDef& w = G_ValidDef(fire) && fire < ENTITY_MAX_DEFS ? entityDefs[fire] : entityDefs[0];
    bool mirrored = e.facingLeft && !d.flags[DEF_FX_NOFACE];
    float mx = e.x + G_FlipFloat((float)w.stats[STAT_WEAPON_MISSILE], mirrored);
    float my = e.y + (float)w.stats[STAT_WEAPON_MISSILE + 1];
    if ((e.facingLeft && tx > mx) || (!e.facingLeft && tx < mx)) {
        mx = tx;
    }
    if (tx == mx) {
        bool below = ty < my;
        if (!e.facingLeft) {
            return below ? -89.0f : 89.0f;
        }
        return below ? 89.0f : -89.0f;
    }
    return LineAngle(mx, my, tx, ty);
}

// Turns the gun carrier to face its target.
void FaceWeaponTarget(Entity& e, const EntityDef& d, float tx) {
    uint8_t before = e.facingLeft;
    if (!d.flags[DEF_AI_KEEPFACE]) {
        if (G_WorldTime() >= e.timers[TIMER_TURN]) {
            e.turning = 0;
            e.facingLeft = tx < e.x ? 1 : 0;
        }
    } else if (G_ValidEntity(e.parentIndex)) {
        e.facingLeft = entities[e.parentIndex].facingLeft;
    }
    if (e.facingLeft != before) {
        e.angle = -e.angle;
    }
}

// The gun's angle steps toward t, measured against the liquid byte (0 dry,
// 1 in liquid) rather than the current angle, and stops on t.
float StepWeaponAngle(const Entity& e, const EntityDef& d, float t) {
    float angle = G_ClampFloat(e.angle, -89.0f, 89.0f);
    float r = (float)e.inLiquid;
    if (t != r) {
        float step = d.thinkValue * 0.05f * (float)sysFrameMs;
        angle += t < r ? -step : step;
    }
    if ((angle > t && t >= r) || (angle < t && t <= r)) {
        angle = t;
    }
    return angle;
}

}  // namespace

void G_EntityAim(int32_t i) {
    Entity& e = entities[i];
    const EntityDef& d = G_DefOf(e);
    if (PlayerOwnedHolds(e) || G_EntityClock(e) < e.timers[TIMER_CHARGE]) {
        return;
    }
    if (d.flags[DEF_AI_LOCK_ON_FIRING] && e.timers[TIMER_REFIRE] > G_EntityClock(e) && !e.turning) {
        e.moveForward = 1;
        return;
    }
    if (d.thinkValue == 0.0f || d.stats[STAT_FX_WADDLE_AIM] != 0) {
        e.aimSettled = 1;
        if (d.stats[STAT_FX_WADDLE_AIM] != 0) {
            e = G_MissileWeave(e);
        }
        return;
    }
    if (e.weaponSlot >= 0) {
        G_EntityAimWeapon(i);
        return;
    }
    if (G_ValidEntity(e.parentIndex) && entities[e.parentIndex].health < 1) {
        return;
    }
    if (d.flags[DEF_AI_KEEPANGLE]) {
        KeepAngle(e, d);
        return;
    }
    float step = TurnStep(d);
    if (d.flags[DEF_AI_SPINAIM]) {
        e.angle -= step;
        if (e.angle <= -270.0f) {
            e.angle += 360.0f;
        }
        e.startAngle = e.aimAngle = e.angle;
        RefreshHeading(e);
        e.aimSettled = 1;
        return;
    }
    float t = TargetAngle(e, d);
    e.angle = TurnToward(e.angle, t, step);
    float limit = (float)d.stats[STAT_AI_LIMIT_ANGLE];
    if (limit > 0.0f) {
        if (e.angle > limit && e.angle > 0.0f) {
            e.angle = limit;
        }
        if (e.angle < -180.0f - limit) {
            e.angle = -180.0f - limit;
        }
    }
    RefreshHeading(e);
    e.startAngle = e.aimAngle = t;
    e.aimSettled = std::trunc(e.angle) == std::trunc(t) ? 1 : 0;
}

void G_EntityAimWeapon(int32_t i) {
    Entity& e = entities[i];
    const EntityDef& d = G_DefOf(e);
    if (PlayerOwnedHolds(e) || (G_ValidEntity(e.parentIndex) && entities[e.parentIndex].health < 1)) {
        return;
    }
    float tx = 0.0f;
    float ty = 0.0f;
    float t = 0.0f;
    bool direct = WeaponTarget(e, &tx, &ty, &t);
    bool wantsLeft = tx < e.x;
    bool playerOwned = e.ownerIndex == ENTITY_PLAYER1;
    if (playerOwned && !direct && wantsLeft != (e.facingLeft != 0) &&
        (d.flags[DEF_FX_NOFACE] || d.flags[DEF_AI_KEEPFACE])) {
        t = std::sin((float)G_WorldTime() * 0.008f) * 20.0f;
    } else {
        if (!direct) {
            FaceWeaponTarget(e, d, tx);
            t = WeaponLineAngle(e, d, tx, ty);
        }
    }
    t = G_ClampFloat(t, -89.0f, 89.0f);
    e.angle = StepWeaponAngle(e, d, t);
    e.aimSettled = (playerOwned || std::trunc(e.angle) == std::trunc(t)) ? 1 : 0;
    e.startAngle = e.aimAngle = e.angle;
    RefreshHeading(e);
}

Entity G_MissileWeave(Entity e) {
    const EntityDef& d = G_DefOf(e);
    float phase = (float)(G_WorldTime() - e.timers[TIMER_WADDLE]) * G_ClampFloat(d.thinkValue, 0.0f, 100.0f) * 0.002f;
    e.angle = std::sin(phase) * (float)d.stats[STAT_FX_WADDLE_AIM] + (float)e.spawnAngle;
    e.startAngle = e.aimAngle = e.angle;
    RefreshHeading(e);
    return e;
}

void G_ResetAim(int32_t i) {
    Entity& e = entities[i];
    float angle = e.weaponSlot < 0 && e.facingLeft ? -180.0f : 0.0f;
    e.angle = e.startAngle = e.aimAngle = angle;
    e.angleCos = e.aimCos = 1.0f;
    e.angleSin = e.aimSin = 0.0f;
}

bool G_AimAndAttack(int32_t i, float d) {
    if (entities[i].childShown) {
        return true;
    }
    float before = entities[i].angle;
    G_EntityAim(i);
    if (entities[i].angle != before) {
        G_EntityMoveSound(i);
    }
    return !G_EntityReadyToAttack(i, d) || G_EntityAttack(i);
}

PLIXO_GAME_END
