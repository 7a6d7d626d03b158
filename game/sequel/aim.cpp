// How computer-driven entities turn their aim toward what they shoot at, a
// little every frame, and which entity an independent drone picks.
#include <cmath>

#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "game/think.h"
#include "game/weapon.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/theme.h"

// Turns an aim by a step per frame toward a player, an owner, a pointer, a pad's angle or a target
// the entity picked itself. G_AimAndFire runs the whole chain: it calls G_AimAtTarget, which
// settles fixed, swinging and spinning aims and hands most entities with a weapon slot or the
// assist flag to G_AimWeapon, and then asks whether to attack. The two use different angles:
// G_AimAtTarget gives the left side as -90 to -270, while G_AimWeapon stays within -89 to 89 and
// lets the facing tell the side.
PLIXO_GAME_BEGIN

namespace {

const float kTargetRange = 550.0f;

int32_t OwnerPlayer(const Entity& e) {
    return e.owner == ENTITY_PLAYER2 ? 1 : 0;
}

// A player-owned entity aims only while its player is there to aim.
bool OwnerAims(const Entity& e) {
    if (!G_IsPlayerRef(e.owner)) {
        return true;
    }
    const Entity& p = players[OwnerPlayer(e)];
    return p.health > 0 && p.timers[TIMER_APPEAR] <= gameClocks[CLOCK_WORLD] && !G_FocusRuns();
}

bool PlayerUsesPadAim(int32_t q) {
    return playerStates[q].device >= 0 && (inputMouseShowUntil <= sysRealClock || numPlayers > 1);
}

void MissileOffsetOf(int32_t def, float* x, float* y) {
    *x = G_ValidDef(def) ? (float)entityDefs[def].offsets[DO_WEAPON_MISSILE][0] : 0.0f;
    *y = G_ValidDef(def) ? (float)entityDefs[def].offsets[DO_WEAPON_MISSILE][1] : 0.0f;
}

int32_t WeaponFire(const Entity& e) {
    int32_t slot = G_EntityWeaponSlot(e);
    if (slot < 0 || slot >= WEAPON_MAX_SLOTS) {
        return -1;
    }
    return weaponSlots[slot].primary;
}

float SegmentAngle(float x1, float y1, float x2, float y2) {
    Linedef line;
    Map_MakeLinedef(&line, x1, y1, x2, y2, true);
    return line.angle;
}

// The weak point of a target as its drawing puts it.
Vec2 WeakPoint(const Entity& t) {
    const EntityDef& d = G_DefOf(t);
    Vec2 at = {t.x, t.y};
    bool mirrored = t.facing && !d.flags[DF_FX_NOFACE];
    G_MoveByAngle(&at, G_EntityAngle(t, t, false), (float)d.weakPoint[0], (float)d.weakPoint[1], mirrored);
    return at;
}

Vec2 IndependentTargetPoint(const Entity& t) {
    if (G_WeakPointOpen(t)) {
        return WeakPoint(t);
    }
    Vec2 at = {t.x, t.y + t.width};
    return at;
}

// Whether two segments cross.
bool SegmentsCross(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy) {
    float d1x = bx - ax, d1y = by - ay;
    float d2x = dx - cx, d2y = dy - cy;
    float den = d1x * d2y - d1y * d2x;
    if (den == 0.0f) {
        return false;
    }
    float t = ((cx - ax) * d2y - (cy - ay) * d2x) / den;
    float u = ((cx - ax) * d1y - (cy - ay) * d1x) / den;
    // The first segment leaves out its far end, so a line that touches just the target point does
    // not block the view; the second counts both its ends.
    return t >= 0.0f && t < 1.0f && u >= 0.0f && u <= 1.0f;
}

// No solid line of the entity's column stands between the two points.
bool LineOfSight(const Entity& e, float x1, float y1, float x2, float y2) {
    if (e.visColumn < 0 || e.visColumn >= MAP_VIS_COLUMNS) {
        return true;
    }
    const VisBlock& block = mapVisBlocks[e.visColumn];
    for (int32_t k = 0; k < block.numLinedefs; k++) {
        int32_t l = block.linedefs[k];
        if (!G_LinedefStopsShots(l) || mapLinedefs[l].open) {
            continue;
        }
        const Linedef& line = mapLinedefs[l];
        if (SegmentsCross(x1, y1, x2, y2, line.x1, line.y1, line.x2, line.y2)) {
            return false;
        }
    }
    return true;
}

// Looks for a new target every 200 ms; false when there is none.
bool Retarget(Entity& e) {
    uint32_t world = gameClocks[CLOCK_WORLD];
    if (e.timers[TIMER_RETARGET] <= world) {
        e.aimTarget = G_FindAimTarget(e, e.owner == ENTITY_PLAYER2);
        e.timers[TIMER_RETARGET] = world + 200;
    }
    return G_ValidEntity(e.aimTarget);
}

// Sweeps from keepAngle toward the tilt value and stops there. With tilt -30 and keep 20, an
// entity facing right goes from 20 down to -30. Facing left it goes from -20 up to 30 when the
// facing mirrors the angle, or from 160 up to 210 when the angle itself carries the side. The
// clamp needs a tilt no greater than keepAngle.
void AimTilt(Entity& e, const EntityDef& d, float step, bool mirroredByFacing) {
    float t = (float)d.values[DV_AI_AIM_TILT];
    float keep = (float)e.keepAngle;
    bool left = e.facing && !d.flags[DF_FX_NOFACE];
    if (!left) {
        e.angle = G_ClampFloat(e.angle - step, t, keep);
    } else if (mirroredByFacing) {
        e.angle = G_ClampFloat(e.angle + step, -keep, -t);
    } else {
        e.angle = G_ClampFloat(e.angle + step, 180.0f - keep, 180.0f - t);
    }
}

}  // namespace

// Sets the current, previous and base angle alike, so no turn is left over, and takes the
// direction from the table. The prevAngleDir fields stay untouched.
void G_SetAimAngle(Entity* e, float angle) {
    e->angle = angle;
    e->prevAngle = angle;
    e->baseAngle = angle;
    int32_t k = G_AngleIndex(angle);
    e->angleDirX = glSinCosTable[k][0];
    e->angleDirY = glSinCosTable[k][1];
}

// The cases run from fixed to free aim, and the first that fits returns: locked while firing,
// weapon aim, kept or tilted angle, spin, then the parent's angle. What is left turns toward a
// point or a pad's angle.
void G_AimAtTarget(int32_t i, int32_t p) {
    if (!G_ValidEntity(i)) {
        return;
    }
    Entity& e = entities[i];
    const EntityDef& d = G_DefOf(e);
    float v = d.thinkValue;
    // The most degrees one frame may turn: a thinkValue of 2 and a frame of 16 ms give 3.2.
    float step = v * 0.1f * (float)sysFrameMs;
    uint32_t world = gameClocks[CLOCK_WORLD];
    if (!OwnerAims(e) || e.timers[TIMER_CHARGE] > G_EntityClock(e)) {
        return;
    }
    if (d.flags[DF_AI_LOCK_ON_FIRING] && G_ShotsLeft(e) && !e.turnPending) {
        e.aimLocked = 1;
        return;
    }
    if ((e.weaponSlot >= 0 || d.flags[DF_AI_ASSIST]) && !(d.flags[DF_AI_KEEPANGLE] && v == 0.0f)) {
        G_AimWeapon(i, p);
        return;
    }
    int32_t tilt = d.values[DV_AI_AIM_TILT];
    int32_t waddle = d.values[DV_FX_WADDLE_AIM];
    if (v == 0.0f || waddle != 0 || d.flags[DF_AI_KEEPANGLE] || tilt != 0) {
        if (tilt == 0) {
            bool groupMember = d.thinkKind == AI_CONSTANT && e.membership != MEMBER_REMOVED;
            if (d.flags[DF_AI_KEEPANGLE] && (!groupMember || e.membership == MEMBER_USER)) {
                const Entity& facer = G_ValidEntity(e.parent) ? entities[e.parent] : e;
                bool mirrored = facer.facing && !d.flags[DF_FX_NOFACE];
                e.angle = G_MirrorAngle(e, (float)e.keepAngle, mirrored);
            }
        } else {
            AimTilt(e, d, step, false);
        }
        e.aimLocked = 1;
        if (waddle != 0) {
            e = G_MissileWaddle(e);
        }
        G_SetAimAngle(&e, e.angle);
        return;
    }
    if (d.flags[DF_AI_SPINAIM]) {
        float a = fmodf(e.angle - step, 360.0f);
        G_SetAimAngle(&e, a < 0.0f ? a + 360.0f : a);
        e.aimLocked = 1;
        return;
    }
    if (G_ValidEntity(e.parent)) {
        const Entity& parent = entities[e.parent];
        if (parent.health < 1) {
            return;
        }
        if (d.thinkKind == AI_CONSTANT && d.flags[DF_AI_AIM_OWNER] && d.flags[DF_AI_INHERIT_ANGLE]) {
            G_SetAimAngle(&e, parent.angle);
            e.aimLocked = 1;
            return;
        }
    }

    bool independent = d.values[DV_AI_AIM_INDEPENDENT] > 0;
    float mx, my;
    MissileOffsetOf(e.def, &mx, &my);
    Vec2 target = {0.0f, 0.0f};
    bool angleGiven = false;
    if (!independent) {
        if (d.flags[DF_AI_AIM_OWNER]) {
            Entity owner = G_EntityRecord(e.owner);
            target.x = owner.x;
            target.y = owner.y;
        } else if (!G_IsPlayerRef(e.owner)) {
            const Entity& player = players[p == 1 ? 1 : 0];
            target.x = player.x;
            target.y = player.y + (player.moveType == MOVE_WALK ? G_DefOf(player).verticalOffset : 0.0f);
        } else {
            int32_t q = OwnerPlayer(e);
            const Entity& player = players[q];
            if (PlayerUsesPadAim(q)) {
                bool left = player.facing && !G_DefOf(player).flags[DF_FX_NOFACE];
                e.aimTargetAngle = player.angle - (left ? 180.0f : 0.0f);
                angleGiven = true;
            } else {
                target = G_MouseWorldPoint(q);
                target.y += 32.0f;
            }
        }
    } else {
        if (!Retarget(e)) {
            e.aimLocked = 0;
            return;
        }
        target = IndependentTargetPoint(entities[e.aimTarget]);
    }
    // An aim more than 90 degrees off sets the retarget timer below, and for those 50 ms the goal
    // angle stands still. Independent entities use that timer for their search, so they are not
    // held back by it.
    if (!angleGiven && (e.timers[TIMER_RETARGET] <= world || independent)) {
        float ox = e.x + mx;
        float a = G_ClampFloat(SegmentAngle(ox, e.y + my, target.x, target.y), -90.0f, 90.0f);
        // A target level with the muzzle's x or left of it has its slope moved to the left side:
        // 20 becomes -160.
        e.aimTargetAngle = target.x <= ox ? a - 180.0f : a;
    }

    float t = e.aimTargetAngle;
    float a = e.angle;
    // Turns that would sweep down through -90 go over the top instead, where -270 and 90 are one
    // direction. From -100 toward 50 the angle falls to -270 and goes on from 90; from 60 toward
    // -200 it climbs to 90 and goes on from -270.
    if (a < -90.0f && t > 0.0f) {
        a -= step;
        if (a <= -270.0f) {
            a = -a - 180.0f;
        }
    } else if ((a > -90.0f && t < -180.0f) || (a > 180.0f && t < a)) {
        a += step;
        if (a >= 90.0f) {
            a -= 360.0f;
        }
    } else {
        a = G_StepToward(a, t, step);
    }
    // A limit of 45 stops the right side at 45 and the left side at its mirror image, -225; the
    // half below level is left free.
    int32_t limit = d.values[DV_AI_LIMIT_ANGLE];
    if (limit > 0) {
        float l = (float)limit;
        if (a > 0.0f && a > l) {
            a = l;
        } else if (a < -180.0f - l) {
            a = -180.0f - l;
        }
    }
    e.angle = a;
    e.prevAngle = e.baseAngle = t;
    int32_t k = G_AngleIndex(a);
    e.angleDirX = glSinCosTable[k][0];
    e.angleDirY = glSinCosTable[k][1];
    // Whole degrees are compared, so 30.2 and 30.9 count as on target.
    e.aimLocked = (int32_t)a == (int32_t)t ? 1 : 0;
    if (!independent && fabsf(a - t) > 90.0f) {
        e.timers[TIMER_RETARGET] = world + 50;
    }
    // A pad's aim gives an angle, not a point to reach for: the offsets
    // stay where they are.
    if (d.hasAimMove && !angleGiven) {
        G_StepAimMove(i, target);
    }
}

// Here the angle is the tilt alone and the facing tells the side, so the entity is turned first
// and the muzzle and goal angle follow from the new facing. The target is the player given by p,
// unless the entity is independent or owned by a player.
void G_AimWeapon(int32_t i, int32_t p) {
    if (!G_ValidEntity(i)) {
        return;
    }
    Entity& e = entities[i];
    const EntityDef& d = G_DefOf(e);
    if (!OwnerAims(e)) {
        return;
    }
    float step = d.thinkValue * 0.1f * (float)sysFrameMs;
    if (!G_ValidEntity(e.parent) && d.values[DV_AI_AIM_TILT] != 0) {
        AimTilt(e, d, step, true);
        G_SetAimAngle(&e, e.angle);
        return;
    }
    if (G_ValidEntity(e.parent) && entities[e.parent].health < 1) {
        return;
    }
    const Entity& player = players[p == 1 ? 1 : 0];
    Vec2 target = {player.x, player.y + player.width};
    bool angleGiven = false;
    float givenAngle = 0.0f;
    bool independent = d.values[DV_AI_AIM_INDEPENDENT] > 0;
    if (independent) {
        if (!Retarget(e)) {
            e.aimLocked = e.ammo[0] > 0 ? 1 : 0;
            return;
        }
        target = IndependentTargetPoint(entities[e.aimTarget]);
    } else if (G_IsPlayerRef(e.owner)) {
        int32_t q = OwnerPlayer(e);
        const Entity& owner = players[q];
        bool sideLeft;
        if (PlayerUsesPadAim(q)) {
            bool left = owner.facing && !G_DefOf(owner).flags[DF_FX_NOFACE];
            givenAngle = left ? -owner.angle : owner.angle;
            angleGiven = true;
            sideLeft = owner.facing != 0;
        } else {
            target = G_MouseWorldPoint(q);
            sideLeft = target.x < e.x;
        }
        // The player aims to the side this entity does not face, and it has the no-face or
        // keep-face flag, so it swings 20 degrees either way in place of the aim. At 0.008 per ms
        // a full swing takes about 785 ms.
        if ((sideLeft ? 1 : 0) != e.facing && (d.flags[DF_FX_NOFACE] || d.flags[DF_AI_KEEPFACE])) {
            givenAngle = 20.0f * sinf((float)gameClocks[CLOCK_WORLD] * 0.008f);
            angleGiven = true;
        }
    }

    uint8_t before = e.facing;
    if (!d.flags[DF_AI_KEEPFACE]) {
        if (angleGiven && G_IsPlayerRef(e.owner)) {
            // The pad's angle says nothing about where the target stands.
        } else {
            G_TurnToTarget(i, target.x);
        }
    } else if (G_ValidEntity(e.parent)) {
        e.facing = entities[e.parent].facing;
    }
    Entity& a = entities[i];
    // After a turn the old angle is mirrored, so 20 becomes -20 and the step below starts from the
    // same tilt on the new side.
    if (a.facing != before) {
        a.angle = -a.angle;
    }

    bool sight = true;
    float t;
    if (angleGiven) {
        t = givenAngle;
    } else {
        float mx, my;
        MissileOffsetOf(WeaponFire(a), &mx, &my);
        bool left = a.facing && !d.flags[DF_FX_NOFACE];
        float ox = left ? a.x - mx : a.x + mx;
        // A target nearer than the muzzle pulls the muzzle back to its x, or the line would point
        // backwards. That leaves a vertical line, which the 0.1 nudge tips off the upright.
        ox = left ? fmaxf(ox, target.x) : fminf(ox, target.x);
        float oy = a.y + my;
        float tx = target.x;
        if (ox == tx) {
            float toward = left ? -0.1f : 0.1f;
            tx += target.y >= oy ? toward : -toward;
        }
        if (ox == tx) {
            t = target.y >= oy ? 89.0f : -89.0f;
        } else {
            t = SegmentAngle(ox, oy, tx, target.y);
        }
        // Independent entities had their sight tested when G_FindAimTarget chose the target.
        if (d.flags[DF_AI_LINEOFSIGHT] && !independent) {
            sight = LineOfSight(a, ox, oy, tx, target.y);
        }
    }
    t = G_ClampFloat(t, -89.0f, 89.0f);
    float angle = G_ClampFloat(a.angle, -89.0f, 89.0f);
    // A keepAngle that differs from the template's replaces the aim: the entity turns to the
    // template's angle, mirrored when it faces left.
    if (d.flags[DF_AI_KEEPANGLE] && G_ValidDef(a.def) && a.keepAngle != entityTemplates[a.def].keepAngle) {
        float keep = (float)entityTemplates[a.def].keepAngle;
        t = (a.facing && !d.flags[DF_FX_NOFACE]) ? -keep : keep;
    }
    // Half the rate of G_AimAtTarget: thinkValue 2 and 20 ms give 2 degrees.
    angle = G_StepToward(angle, t, d.thinkValue * 0.05f * (float)sysFrameMs);
    G_SetAimAngle(&a, angle);
    if (!sight) {
        a.aimLocked = 0;
    } else if (G_IsPlayerRef(a.owner)) {
        a.aimLocked = 1;
    } else {
        a.aimLocked = (int32_t)angle == (int32_t)t ? 1 : 0;
    }
}

// Keeps the nearest distance so far in best, so later targets must be strictly nearer; 550 units
// is already too far and a tie goes to the lower index. Returns -1 when the chosen player cannot
// act or a sequence runs.
int32_t G_FindAimTarget(const Entity& e, bool forPlayer2) {
    if (seqActive || !G_EntityCanAct(players[forPlayer2 ? 1 : 0])) {
        return -1;
    }
    const EntityDef& d = G_DefOf(e);
    const Entity& player = players[forPlayer2 ? 1 : 0];
    float fromX = e.x, fromY = e.y;
    if (d.values[DV_AI_AIM_INDEPENDENT] == 2) {
        fromX = player.x;
        fromY = player.y + G_DefOf(player).verticalOffset;
    }
    float best = kTargetRange;
    int32_t result = -1;
    for (int32_t j = 0; j < numEntities; j++) {
        const Entity& t = entities[j];
        if (!G_IsAimTarget(t, e)) {
            continue;
        }
        if (d.flags[DF_AI_KEEPFACE] && (e.facing ? !(t.x < e.x) : !(t.x > e.x))) {
            continue;
        }
        float tx = t.x, ty = t.y + G_DefOf(t).verticalOffset;
        float dist = G_Distance(fromX, fromY, tx, ty);
        if (dist >= best) {
            continue;
        }
        if (d.flags[DF_AI_LINEOFSIGHT] && !LineOfSight(e, e.x, e.y + d.verticalOffset, tx, ty)) {
            continue;
        }
        result = j;
        best = dist;
    }
    return result;
}

// Works on a copy, so the caller must store the result. The angle swings by the waddle value
// either side of angleInt; thinkValue is held to 1 to 10, which makes a full swing last from about
// 3142 ms down to 314 ms.
Entity G_MissileWaddle(Entity e) {
    const EntityDef& d = G_DefOf(e);
    float r = G_ClampFloat(d.thinkValue, 1.0f, 10.0f);
    float w = (float)d.values[DV_FX_WADDLE_AIM];
    uint32_t world = gameClocks[CLOCK_WORLD];
    if (d.flags[DF_FX_WADDLE_ATTACK]) {
        if (e.timers[TIMER_ATTACK_END] <= G_EntityClock(e)) {
            e.angle = G_StepToward(e.angle, (float)e.angleInt, (float)sysFrameMs * 0.1f);
        } else {
            e.angle = (float)e.angleInt + w * sinf((float)(world - e.timers[TIMER_SPIN]) * r * 0.002f);
        }
    } else {
        e.angle = (float)e.angleInt + w * sinf((float)(world - e.timers[TIMER_SWITCH]) * r * 0.002f);
    }
    G_SetAimAngle(&e, e.angle);
    return e;
}

// Offsets are distances times 100, without sign. A point 50 units away asks for 5000, and at 40
// per ms a 16 ms frame adds 640, so getting there from 0 takes eight frames.
void G_StepAimMove(int32_t i, Vec2 point) {
    if (!G_ValidEntity(i)) {
        return;
    }
    Entity& e = entities[i];
    float step = 40.0f * (float)sysFrameMs;
    float tx = fabsf(point.x - e.x) * 100.0f;
    float ty = fabsf(point.y - e.y) * 100.0f;
    e.aimOffsetX = (int32_t)G_StepToward((float)e.aimOffsetX, tx, step);
    e.aimOffsetY = (int32_t)G_StepToward((float)e.aimOffsetY, ty, step);
}

void G_LevelAim(int32_t i) {
    if (!G_ValidEntity(i)) {
        return;
    }
    Entity& e = entities[i];
    const EntityDef& d = G_DefOf(e);
    if (d.flags[DF_AI_AIM_VELOCITY]) {
        return;
    }
    // Without a weapon slot the left side lies at -180; with one, the facing tells the side and
    // level is 0.
    e.angle = (e.weaponSlot < 0 && e.facing) ? -180.0f : 0.0f;
    e.angleDirX = 1.0f;
    e.angleDirY = 0.0f;
    e.prevAngleDirX = e.angleDirX;
    e.prevAngleDirY = e.angleDirY;
    e.prevAngle = e.baseAngle = e.angle;
}

void G_AimAndFire(int32_t i, int32_t p, float distance) {
    if (!G_ValidEntity(i) || entities[i].held) {
        return;
    }
    // The angle is taken before aiming to see whether it changed. A change keeps the move loop
    // alive for 100 ms, which bridges short stops of the aim.
    float before = entities[i].angle;
    G_AimAtTarget(i, p);
    Entity& e = entities[i];
    const EntityDef& d = G_DefOf(e);
    uint32_t world = gameClocks[CLOCK_WORLD];
    if (d.flags[DF_FX_MOVE_LOOP]) {
        if (e.angle != before) {
            e.timers[TIMER_MOVE_LOOP] = world + 100;
        }
        if (e.timers[TIMER_MOVE_LOOP] > world) {
            G_MarkMoving(i);
        }
    }
    if (G_EntityAttackReady(i, distance, false)) {
        G_EntityAttack(i);
    }
}

PLIXO_GAME_END
