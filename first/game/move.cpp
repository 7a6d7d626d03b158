// The first game's movement step: velocity from the intents, gravity,
// liquids and the collision passes over the column's lines.
#include <cfloat>
#include <cmath>

#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/move.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "world/map.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

uint32_t gameScaledFrameMs = 0;
uint32_t& sysFrameMsFull = sysTickMs;

namespace {

const float kFriction = MOVE_FRICTION_PER_MS;
const float kGravityStep = 0.015f;

bool Within(float v, float a, float b) {
    return v >= fminf(a, b) && v <= fmaxf(a, b);
}

bool Overlaps(float a1, float a2, float b1, float b2) {
    return a1 <= fmaxf(b1, b2) && a2 >= fminf(b1, b2);
}

// The power-ups let the player's body run at full speed while the world
// slows.
bool Exempt(const Entity& e) {
    uint32_t real = gameClocks[CLOCK_REAL];
    return (real < e.timers[TIMER_OVERDOSE] || real < e.timers[TIMER_INVULNERABLE]) && gameFocusEndTime <= real;
}

bool Touches(const Entity& e, int32_t l, float x0, float yB, float xN, float yN) {
    const Linedef& L = mapLinedefs[l];
    float r = e.width;
    // A floor or ceiling is only met by a step whose span, widened by the
    // entity's radius, reaches over its ends: most of a column's lines are
    // passed here, before the distance to their line is worked out.
    if (!L.vertical) {
        float reach = fabsf(r);
        if (fmaxf(x0, xN) + reach < fminf(L.x1, L.x2) || fminf(x0, xN) - reach > fmaxf(L.x1, L.x2)) {
            return false;
        }
    }
    const float* n = mapLinedefNormals[l];
    const float* end = mapLinedefEnds[l];
    float d = fabsf((float)G_FloatToInt(n[0] * xN + n[1] * yN - (n[0] * end[0] + n[1] * end[1])));
    // A step that went right across a wall meets it too, however far past
    // it the step ends: a small, fast missile in a slow frame would
    // otherwise go through.
    bool crossed = L.vertical && (x0 < L.x1) != (xN < L.x1) && (Within(yB, L.y1, L.y2) || Within(yN, L.y1, L.y2));
    if (!(d < r + 1.0f) && !crossed) {
        return false;
    }
    bool ceiling = Map_IsCeilingLine(l);
    if (L.vertical) {
        if (Within(yB, L.y1, L.y2) || Within(yN, L.y1, L.y2)) {
            return true;
        }
        float foot = yN - r + 1.0f;
        float dFoot = G_Distance(xN, foot, L.x1, L.y1);
        float dCentre = G_Distance(xN, yN, L.x1, L.y1);
        bool solidSide = (L.x1 > x0 && !ceiling) || (L.x1 < x0 && ceiling);
        return (r >= dFoot || r >= dCentre) && solidSide && Within(foot, L.y1, L.y2);
    }
    if (Within(x0, L.x1, L.x2) || Within(xN, L.x1, L.x2)) {
        return true;
    }
    return ceiling && (Overlaps(x0 - r, x0 + r, L.x1, L.x2) || Overlaps(xN - r, xN + r, L.x1, L.x2));
}

void CollisionPasses(Entity& e, const EntityDef& d, float dx, float dy, float vx, float vy, uint8_t wasOnGround) {
    int32_t passes = e.height > e.width ? 2 : 1;
    int32_t column = G_ClampInt(e.visColumn, 0, MAP_VIS_COLUMNS - 1);
    const VisBlock& block = mapVisBlocks[column];
    int32_t count = G_ClampInt(block.numLinedefs, 0, VIS_MAX_LINEDEFS);
    for (int32_t i = 0; i < passes; i++) {
        float x0 = e.x;
        float xN = x0 + dx;
        float yB = e.y + (float)i * e.height;
        float yN = yB + dy;
        int32_t water = e.liquidTrigger;
        if (d.flags[DEF_AI_KEEP_IN_WATER] && water >= 0 && water < numMapTriggers &&
            yN >= (float)mapTriggers[water].yMax - 24.0f) {
            yN = (float)mapTriggers[water].yMax - 25.0f;
        }
        if (i == 0 && d.stats[STAT_THINK] == AI_MISSILE) {
            // A missile's step that goes through a floor or a ceiling ends
            // on it, as one through a wall does: in a slow frame a bolt
            // fired at the floor went on beneath it.
            Vec2 end = {xN, yN};
            if (G_ShotStepSurface(column, Vec2{x0, yB}, &end) >= 0) {
                xN = end.x;
                yN = end.y;
            }
        }
        if (i == 0) {
            e.x = xN;
            e.y = yN;
        }
        // Only a line within the body's reach of the step's span can be
        // met (a wall's distance is rounded: a unit more): the column's
        // other lines are passed over on their ends alone. In a tick in
        // which a mover carried lines, each line is looked at closely,
        // from where it stood.
        bool linesMoved = Map_AnyLinedefMoved();
        float reach = fabsf(e.width) + 2.0f;
        float left = linesMoved ? -FLT_MAX : fminf(x0, xN) - reach;
        float right = linesMoved ? FLT_MAX : fmaxf(x0, xN) + reach;
        for (int32_t k = 0; k < count; k++) {
            int32_t l = block.linedefs[k];
            if (!Map_ValidLinedef(l)) {
                continue;
            }
            const Linedef& line = mapLinedefs[l];
            if (line.x2 < left || line.x1 > right || line.open) {
                continue;
            }
            // A line a mover carried in this tick is met from where the
            // step began, seen from the line as it stood: a lift that rose
            // past a falling bolt has met it, not let it through.
            float fromX = x0;
            float fromY = yB;
            if (linesMoved) {
                Vec2 moved = Map_LinedefMotion(l);
                fromX += moved.x;
                fromY += moved.y;
            }
            if (!Touches(e, l, fromX, fromY, xN, yN)) {
                continue;
            }
            G_CollideLinedefInPlace(e, l, vx, vy, fromX, fromY, xN, yN, i, 0, wasOnGround);
        }
    }
}

void Environment(Entity& e, const EntityDef& d) {
    int32_t before = e.triggerContact;
    int32_t gas = G_TriggerOfTypeAt(e.x, (float)G_FloatToInt(e.y), TRIGGER_GAS, e.visColumn);
    if (gas >= 0 && gas < numMapTriggers && mapTriggers[gas].state == TRIGGER_STATE_OFF) {
        gas = -1;
    }
    e.triggerContact = gas;
    if (before >= 0 && gas < 0) {
        e = FX_LandingSound(e);
    }
    e.liquidTrigger = G_WaterAt(Vec2{e.x, e.y}, e.visColumn);
    if (!G_IsEntityRef(e.liquidTrigger)) {
        e.inLiquid = 0;
        return;
    }
    if (e.inLiquid) {
        return;
    }
    e.inLiquid = 1;
    if (G_CurrentTheme().environment == ENV_UNDERWATER || d.stats[STAT_THINK] == AI_MISSILE) {
        return;
    }
    const char* name = d.stats[STAT_AI_SIZE] >= 1 ? "world/water_splash_3"
                       : (OS_Random() & 1)     ? "world/water_splash_2"
                                               : "world/water_splash_1";
    Snd_PlaySampleAtPoint(Vec2{e.x, e.y}, Snd_GetSample(name, false, false), false, false);
    if (G_InViewWindow(e.x, e.y)) {
        FX_LiquidSplash(e.x, e.liquidTrigger, false);
    }
}

void Cosmetics(Entity& e, const EntityDef& d) {
    if (e.spriteMotion || (d.flags[DEF_FX_WADDLE] && e.health <= 0) || d.stats[STAT_FX_WADDLE_CONSTANT] > 0) {
        e = G_EntityWaddle(e);
    }
    if (e.rollWithVelocity || e.tumbling) {
        e = G_TumbleEntity(e);
    }
    if (d.stats[STAT_FX_PANSPEED] > 0) {
        e.animPhase = G_AnimationPhase(e.animPhase, e);
    }
    if (e.fxFloat && d.stats[STAT_THINK] != AI_ITEM) {
        e.floatOffset = sinf((float)(gameClocks[CLOCK_WORLD] + (uint32_t)G_FloatToInt(e.x)) * 0.005f) * 8.0f;
        if (e.moveType == MOVE_WALK) {
            e.floatOffset += e.width;
        }
        if (d.stats[STAT_FX_CONSTANT_FLOAT] > 0) {
            e = G_FloatOffset(e);
        }
    }
}

float Approach(float v, float target, float a) {
    if (v > target) {
        return fmaxf(v - a, target);
    }
    if (v < target) {
        return fminf(v + a, target);
    }
    return v;
}

float Accel(const Entity& e, const EntityDef& d, float ms) {
    bool player = d.stats[STAT_THINK] == AI_USER && gameClocks[CLOCK_REAL] > e.timers[TIMER_HIT];
    return (player ? 0.01f : 0.007f) * ms;
}

void HorizontalControl(Entity& e, const EntityDef& d, float ms, bool fly) {
    int32_t think = d.stats[STAT_THINK];
    float t = 0.0f;
    if (e.moveLeft) {
        t = e.facingLeft ? -e.speed : -0.8f * e.speed;
    } else if (e.moveForward && e.facingLeft) {
        t = -e.speed;
    }
    if (e.moveRight) {
        t = e.facingLeft ? 0.8f * e.speed : e.speed;
    } else if (e.moveForward && !e.facingLeft) {
        t = e.speed;
    }
    if (fly && think == AI_WANDER) {
        t *= e.angleCos;
    } else if (fly && think == AI_AIM) {
        t *= e.facingLeft ? -e.angleCos : e.angleCos;
    }
    if (think == AI_USER) {
        t *= inputMoveFactorX;
    }
    if (d.constVelX != 0.0f && !e.hidden) {
        t = d.constVelX;
    }
    if (e.speedUp > 0) {
        t *= 1.5f;
    }
    if (fly && sysPromo > 1) {
        t *= 2.0f;
    }
    if (d.flags[DEF_AI_LOCK_ON_FIRING] && G_GameClock(d.stats[STAT_CLOCK]) < e.timers[TIMER_REFIRE] && !e.turning) {
        t *= 1.2f;
    }
    e.velX = Approach(e.velX, t, Accel(e, d, ms));
}

void VerticalControl(Entity& e, const EntityDef& d, float ms) {
    float t = 0.0f;
    if (e.moveUp) {
        t = e.speed;
    } else if (e.moveDown) {
        t = -e.speed;
    } else if (e.moveForward) {
        t = e.angleSin * e.speed;
        if (e.facingLeft && !d.flags[DEF_FX_NOFACE] && e.weaponSlot >= 0) {
            t = -t;
        }
    }
    if (d.stats[STAT_THINK] == AI_USER) {
        t *= inputMoveFactorY;
    }
    if (d.constVelY != 0.0f && !e.hidden) {
        t = d.constVelY;
    }
    if (e.speedUp > 0) {
        t *= 1.5f;
    }
    e.velY = Approach(e.velY, t, Accel(e, d, ms));
}

void WalkVelocity(Entity& e, const EntityDef& d, float ms, float vyBefore, float lastX, float lastY) {
    if (e.moveForward || e.moveLeft || e.moveRight || d.constVelX != 0.0f) {
        HorizontalControl(e, d, ms, false);
    }
    float gravity = G_CurrentTheme().gravity;
    if (e.onGround) {
        e.velX = Approach(e.velX, 0.0f, kFriction * ms);
        // A step past the end of the ground may go onto a floor rising
        // from there: the steps after meet floors only once the body has
        // left the ground.
        if (Map_ValidLinedef(e.groundLinedef)) {
            e.groundLinedef = Map_GroundAt(e.groundLinedef, e.x, e.visColumn);
            const Linedef& g = mapLinedefs[e.groundLinedef];
            e.y = (e.x - g.x1) * g.slope + e.width + g.y1;
        }
        return;
    }
    e.groundAngle *= ms * 0.02f;
    e.velY -= gravity * kGravityStep * ms;
    if (e.velY < 0.0f && vyBefore >= 0.0f) {
        e.liftOffY = e.y;  // the top of the jump
    }
    if (d.stats[STAT_THINK] == AI_MISSILE) {
        Linedef m;
        Map_MakeLinedef(&m, e.x, e.y, lastX, lastY, true);
        e.angle = G_ClampFloat(m.angle, -89.0f, 89.0f);
        G_SinCos(e.angle, &e.angleCos, &e.angleSin);
        e.velY = fmaxf(e.velY, -e.speed * gravity);
        return;
    }
    e.velY = fmaxf(e.velY, -(2.1f * G_ClampFloat((float)(e.deathHandled + 1) * gravity, 0.0f, 1.5f)));
}

void FlyVelocity(Entity& e, const EntityDef& d, float ms) {
    if (e.moveForward || e.moveLeft || e.moveRight || d.constVelX != 0.0f) {
        HorizontalControl(e, d, ms, true);
    }
    if (e.moveForward || e.moveUp || e.moveDown || d.constVelY != 0.0f) {
        VerticalControl(e, d, ms);
    }
    if (!e.moveLeft && !e.moveRight && !e.moveForward) {
        e.velX = Approach(e.velX, 0.0f, kFriction * ms);
    }
    if (!e.moveUp && !e.moveDown && !e.moveForward) {
        e.velY = Approach(e.velY, 0.0f, kFriction * ms);
    }
}

void Spin(Entity& e, const EntityDef& d, float ms) {
    if (G_GameClock(d.stats[STAT_CLOCK]) >= e.timers[TIMER_REFIRE] || e.weaponSwap) {
        return;
    }
    // A slot without a definition spins at the entity's own rate.
    const EntityDef* w = &d;
    int32_t slot = G_EntityWeaponSlot(e);
    if (slot >= 0 && slot < WEAPON_MAX_SLOTS) {
        int32_t def = e.altFire ? weaponSlots[slot].alternate : weaponSlots[slot].primary;
        if (G_ValidDef(def) && def < ENTITY_MAX_DEFS) {
            w = &entityDefs[def];
        }
    }
    float rate = (float)G_ClampInt(1000 - w->stats[STAT_THINK_TIME], 500, 1000) * 0.0005f;
    if (gameClocks[CLOCK_REAL] < e.timers[TIMER_QUAD]) {
        rate *= 2.0f;
    }
    e.spinAngle -= ms * rate;
    if (e.spinAngle < 0.0f) {
        e.spinAngle += 360.0f;
    }
    e.spinAngle2 += rate * 0.02f * ms;
    if (e.spinAngle2 > 360.0f) {
        e.spinAngle2 -= 360.0f;
    }
}

}  // namespace

Entity G_TumbleEntity(Entity e) {
    float ms = (float)sysFrameMs;
    float step = e.velX * 0.25f * ms;
    e.tumbleAngle -= G_DefOf(e).flags[DEF_AI_ACID] ? step * 0.5f : step;
    if (!e.tumbling) {
        if (e.tumbleAngle < 0.0f) {
            e.tumbleAngle += 360.0f;
        }
        return e;
    }
    e.tumbleAngle = G_ClampFloat(e.tumbleAngle, -90.0f, 90.0f);
    float target = e.tumbleAngle;
    if (e.onGround && Map_ValidLinedef(e.groundLinedef)) {
        target = (e.tumbleAngle < 0.0f ? -90.0f : 90.0f) + mapLinedefs[e.groundLinedef].angle;
    }
    e.tilt = Approach(e.tilt, target, 0.3f * ms);
    return e;
}

void G_MoveEntityInPlace(Entity& e) {
    const EntityDef& d = G_DefOf(e);
    uint8_t wasOnGround = e.onGround;
    e.visColumn = seqActive ? 0 : Map_VisColumn(e.x);
    e.hitWall = 0;
    bool exempt = Exempt(e);
    if (exempt) {
        // Unslowed, but a long stall does not throw the body across the
        // level any more than it does the world.
        sysFrameMs = sysFrameMsFull < SYS_MAX_TICK_MS ? sysFrameMsFull : SYS_MAX_TICK_MS;
    }
    if (e.moveType == MOVE_NONE) {
        e.velX = e.velY = 0.0f;
    }
    float ms = (float)sysFrameMs;
    float vx = e.velX;
    float vy = e.velY;
    float dx = vx * MOVE_STEP_PER_MS * ms;
    float dy = vy * MOVE_STEP_PER_MS * ms;
    int32_t think = d.stats[STAT_THINK];
    if (e.inLiquid && !(e.simpleSprites && think == AI_MISSILE) &&
        !(think == AI_AIM && d.flags[DEF_AI_SPINAIM] && e.moveType == MOVE_FLY)) {
        dx *= 0.6f;
        if (dy < 0.0f) {
            dy *= 0.6f;  // sinking is slowed, rising is not
        }
    }
    if (e.moveType == MOVE_WALK) {
        // A ground line that is gone (or never was) leaves the entity in
        // the air.
        bool off = !Map_ValidLinedef(e.groundLinedef);
        if (!off) {
            const Linedef& g = mapLinedefs[e.groundLinedef];
            off = e.x < fminf(g.x1, g.x2) || e.x > fmaxf(g.x1, g.x2) || g.open;
        }
        if (off) {
            if (e.onGround) {
                e.liftOffY = e.y;
            }
            e.onGround = 0;
        }
    }
    float startX = e.x;
    float startY = e.y + (e.height > e.width ? e.height : 0.0f);
    CollisionPasses(e, d, dx, dy, vx, vy, wasOnGround);
    Environment(e, d);
    if (e.moveType == MOVE_WALK && e.onGround && Map_ValidLinedef(e.groundLinedef)) {
        e.groundAngle = mapLinedefs[e.groundLinedef].angle;
    }
    Cosmetics(e, d);
    if (e.moveType == MOVE_WALK) {
        WalkVelocity(e, d, ms, vy, startX, startY);
    } else if (e.moveType == MOVE_FLY && think != AI_MISSILE) {
        FlyVelocity(e, d, ms);
    }
    e.moveForward = e.moveLeft = e.moveRight = e.moveUp = e.moveDown = 0;
    if (gameClocks[CLOCK_WORLD] < e.timers[TIMER_APPEAR]) {
        e.velX = e.velY = 0.0f;
    }
    if (exempt) {
        sysFrameMs = gameScaledFrameMs;
    }
    // The weapon spins with the world's (slowed) time, not the mover's.
    Spin(e, d, (float)sysFrameMs);
}

Entity G_MoveEntity(Entity e) {
    G_MoveEntityInPlace(e);
    return e;
}

PLIXO_GAME_END
