// Entity predicates shared by movement, AI, weapons and drawing: mirrored
// and drawn angles, touching, spans and whether an entity may act.
#include <cmath>

#include "game/entity.h"
#include "game/player.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"
#include "world/map.h"

// Answers geometric and state questions about entities from their definition's flags and values,
// the clocks and the player states. The drawn angle feeds the weak point's position, which the
// touch test uses beside the body's circle or segment. The state condition decides whether that
// weak point is open. The touch test also leaves its weak point result in gameWeakPointHit, which
// each call overwrites, so it must be read before the next test.
PLIXO_GAME_BEGIN

namespace {

bool NoFace(const Entity& e) {
    return G_DefOf(e).flags[DF_FX_NOFACE] != 0;
}

// The weak point of b: its position moved by the WEAKPOINT offsets along
// b's drawn angle, at b's centre height.
Vec2 WeakPointPosition(const Entity& b, float centre) {
    const EntityDef& d = G_DefOf(b);
    Vec2 point = {b.x, centre};
    float angle = G_EntityAngle(b, b, d.flags[DF_FX_FULLANGLE_IGNORE] != 0);
    G_MoveByAngle(&point, angle, (float)d.weakPoint[0], (float)d.weakPoint[1], b.facing && !NoFace(b));
    return point;
}

}  // namespace

// With weaponSlot -1 the angle is mirrored left to right, 30 becoming 150; otherwise its sign
// flips, 30 becoming -30.
float G_MirrorAngle(const Entity& e, float angle, bool flag) {
    if (!flag) {
        return angle;
    }
    return e.weaponSlot == -1 ? 180.0f - angle : -angle;
}

// Adds up the turns of e, with c as its controller; the two may be the same entity. The full sum
// is wrapped to 0..360, but the early return for a plain model or ignore gives it unwrapped.
float G_EntityAngle(const Entity& e, const Entity& c, bool ignore) {
    const EntityDef& d = G_DefOf(e);
    const EntityDef& cd = G_DefOf(c);
    float a = 0.0f;
    if (cd.thinkKind == AI_USER) {
        const PlayerState& state = playerStates[cd.playerSlot ? 1 : 0];
        float t = state.transform;
        if (t > 0.0f) {
            // A transform of 0.5 gives -45 degrees. When c faces left, an e that is no player gets
            // +45 instead.
            a = -t * 90.0f;
            if (c.facing && !cd.flags[DF_FX_NOFACE]) {
                a = d.thinkKind != AI_USER ? t * 90.0f : -t * 90.0f;
            }
        }
        a += state.flipAngle;
    }
    if (G_EntityBall(e)) {
        a += e.bodyRoll;
    }
    if (!d.flags[DF_FX_FULLMODEL] || ignore) {
        return a;
    }
    // Offsets turn the other way when the controller faces left.
    bool mirrored = c.facing && !d.flags[DF_FX_NOFACE] && !cd.flags[DF_FX_NOFACE];
    uint32_t world = gameClocks[CLOCK_WORLD];
    int32_t tilt = d.values[DV_FX_FULLANGLE_TILT];
    if (tilt != 0) {
        // With TILTVEL the value is a percentage: a sway of 20 at 50 adds 10. Otherwise it only
        // switches the sway on.
        a += d.flags[DF_FX_FULLANGLE_TILTVEL] ? e.swayTilt * (float)tilt / 100.0f : e.swayTilt;
    }
    int32_t offset = d.values[DV_FX_FULLANGLE_OFFSET];
    if (offset != 0) {
        a += mirrored ? -(float)offset : (float)offset;
    }
    if (d.flags[DF_FX_FULLANGLE_VEL]) {
        a += e.rollAngle;
    }
    if (d.flags[DF_FX_FULLANGLE_GROUND]) {
        a += e.slopeTilt;
    }
    int32_t hide = d.values[DV_FX_FULLANGLE_HIDE];
    if (hide != 0) {
        uint32_t s = e.timers[TIMER_SWITCH];
        int32_t span = d.values[DV_AI_HIDE_ANIM];
        float f;
        // No switch time, a finished switch or a span of zero or less counts as complete, which
        // also avoids dividing by zero.
        if (G_TimeUnset(s) || s + (uint32_t)span <= world || span <= 0) {
            f = 1.0f;
        } else {
            // Share of the switch done: 100 ms into a span of 400 gives 0.25. A hidden entity
            // turns by that share, a shown one by the remaining 0.75.
            f = 1.0f - G_ClampFloat((float)(s + (uint32_t)span - world) / (float)span, 0.0f, 1.0f);
        }
        if (!e.hidden) {
            f = 1.0f - f;
        }
        a += f * (mirrored ? -(float)hide : (float)hide);
    }
    int32_t bias = d.values[DV_FX_FULLANGLE_BIAS];
    if (bias != 0) {
        int32_t k = d.values[DV_FX_FULLANGLE_BIASCONST];
        if (k != 0) {
            a += sinf((float)world * 0.001f * -(float)k) * (float)bias;
        } else {
            float swing = (float)bias * c.waddleAngle * 0.01f;
            if (c.moveType != MOVE_NONE && c.speed != 0.0f) {
                // While moving, the swing scales with velocity and takes its sign: 0.1 gives 0.3
                // of it, and a third or more gives all.
                swing *= G_ClampFloat(3.0f * c.velocityX, -1.0f, 1.0f);
            }
            a += swing;
        }
    }
    int32_t aim = d.values[DV_FX_FULLANGLE_AIM];
    if (aim == 1 || aim == 2) {
        a += e.angle;
        if (aim == 2 && mirrored && cd.values[DV_AI_AIM_TILT] == 0) {
            a += 180.0f;
        }
    }
    if (d.flags[DF_FX_FULLANGLE_ROLL] && (!e.hidden || d.flags[DF_FX_KEEP_EFFECTS])) {
        uint32_t s = d.flags[DF_FX_KEEP_EFFECTS] ? 0 : e.timers[TIMER_SWITCH];
        // A third of a degree per millisecond, roughly: 1000 ms gives 330. With KEEP_EFFECTS the
        // count runs from clock zero, so switching does not restart it.
        int64_t turn = (int64_t)(((double)world - (double)s) * 0.33);
        a += (float)(turn % 359);
    }
    int32_t factor = d.values[DV_FX_FULLANGLE_FACTOR];
    if (factor != 100) {
        a = a * (float)factor / 100.0f;
    }
    // Rounding down brings negative sums into range too: -90 becomes 270.
    return a - floorf(a / 360.0f) * 360.0f;
}

bool G_EntitiesTouch(const Entity& a, const Entity& b, bool ignoreShape, bool weakPoint) {
    const EntityDef& bd = G_DefOf(b);
    // Distances not measured below stay this large, so they do not pass for a touch at ordinary
    // sizes.
    float d1 = 10000.0f;
    float d2 = 10000.0f;
    float centre = b.y + b.floatOffset;
    gameWeakPointHit = 0;

    float size = (float)bd.weakPoint[2];
    bool active = weakPoint && size > 0.0f;
    int32_t invulnerable = bd.values[DV_AI_INVULACTIVE];
    if (active && bd.thinkKind != AI_USER && invulnerable != 0) {
        bool condition = G_EntityCondition(b, b);
        // A positive value closes the weak point while the condition holds; a negative one opens
        // it only then.
        active = invulnerable > 0 ? !condition : condition;
    }

    bool testBody = !ignoreShape;
    if (active && bd.flags[DF_AI_WEAKFIRST]) {
        Vec2 wp = WeakPointPosition(b, centre);
        gameWeakPointHit = size + a.width > G_Distance(a.x, a.y, wp.x, wp.y) ? 1 : 0;
        if (!gameWeakPointHit) {
            // On its way to the weak point a shot cannot hit the body.
            float s = fmaxf(size - 2.0f, 1.0f);
            bool closingX = (a.x < wp.x - s && a.velocityX > 0.0f) || (a.x > wp.x + s && a.velocityX < 0.0f);
            bool closingY = (a.y > wp.y - s && a.velocityY < 0.0f) || (a.y < wp.y + s && a.velocityY > 0.0f);
            // Both axes must be closing, so a shot with no speed along one of them still gets the
            // body test.
            if (closingX && closingY) {
                testBody = false;
            }
        }
    }
    if (testBody) {
        if (!bd.flags[DF_AI_LINE]) {
            d1 = G_Distance(a.x, a.y, b.x, centre);
            // Above the centre only the sideways distance counts, making the body a column. With
            // a.width 5 and b.height 40, a shot 44 above still qualifies.
            if (a.y > centre && fabsf(a.y - centre) < a.width + b.height) {
                d2 = fabsf(a.x - b.x);
            }
        } else {
            Linedef segment;
            G_EntitySegment(b, b.x, centre, G_EntitySpan(b, true), &segment, true);
            d1 = G_DistanceToSegment(a.x, a.y, segment.x1, segment.y1, segment.x2, segment.y2);
            // A tall a is tested at its upper end as well as at its position.
            if (a.height > a.width) {
                d2 = G_DistanceToSegment(a.x, a.y + a.height, segment.x1, segment.y1, segment.x2, segment.y2);
            }
        }
    }
    if (active && !bd.flags[DF_AI_WEAKFIRST]) {
        Vec2 wp = WeakPointPosition(b, centre);
        gameWeakPointHit = size + a.width > G_Distance(a.x, a.y, wp.x, wp.y) ? 1 : 0;
    }
    float reach = a.width + b.width;
    return reach > d1 || reach > d2 || (active && gameWeakPointHit);
}

// Width is added once when it equals the height, otherwise twice: 10 and 10 give 20, width 10 and
// height 30 give 50.
float G_EntitySpan(const Entity& e, bool withWidth) {
    if (!withWidth) {
        return e.height;
    }
    return e.width == e.height ? e.height + e.width : e.height + 2.0f * e.width;
}

float G_EntityTop(const Entity& e) {
    if (G_EntityBall(e)) {
        // Blends from height to width as a ball rolls to 90 degrees: width 10 and height 30 at 45
        // degrees put the top 20 above y.
        float t = G_ClampFloat(fabsf(e.bodyRoll) / 90.0f, 0.0f, 1.0f);
        return e.y + t * e.width + (1.0f - t) * e.height;
    }
    return e.y + G_EntityHeight(e);
}

void G_EntitySegment(const Entity& e, float x, float y, float length, Linedef* out, bool withWidth) {
    if (G_DefOf(e).flags[DF_AI_LINE]) {
        // A line entity's segment is centred on the point and runs at right angles to its angle.
        float angle = (e.facing ? e.angle - 180.0f : e.angle) + 90.0f;
        const float* dir = glSinCosTable[G_AngleIndex(angle)];
        float half = length * 0.5f;
        float dx = dir[0] * half;
        float dy = dir[1] * half;
        Map_MakeLinedef(out, x - dx, y - dy, x + dx, y + dy, false);
        return;
    }
    // The width only lowers the foot; the upper end stays at y + length.
    float bottom = withWidth ? y - e.width : y;
    Map_MakeLinedef(out, x, bottom, x, y + length, false);
}

bool G_EntityCanAct(const Entity& e) {
    uint32_t world = gameClocks[CLOCK_WORLD];
    // Timers 14 (appear), 29 and 30 hold an entity.
    if (e.timers[TIMER_APPEAR] > world || e.timers[TIMER_DOOR_HOLD] > world || e.timers[TIMER_WALK_OUT] > world) {
        return false;
    }
    const EntityDef& d = G_DefOf(e);
    if (d.flags[DF_INVISIBLE] && e.hidden) {
        return false;
    }
    if (d.thinkKind == AI_USER && e.health < 1) {
        return false;
    }
    return true;
}

// The modifier comes from e, the state tested from other. Negative modifiers return the state,
// positive ones its opposite: -3 is true while a wake sound is pending, 3 while none is.
bool G_EntityCondition(const Entity& e, const Entity& other) {
    int32_t k = G_DefOf(e).values[DV_AI_ACTIVE_MODIFIER];
    if (k == 0) {
        return e.hidden != 0;
    }
    bool condition = false;
    if (k == 1 || k == -1) {
        condition = G_HasCollectiveMember(other);
    } else if (k == 2 || k == -2) {
        const EntityDef& od = G_DefOf(other);
        if (od.thinkKind == AI_USER) {
            condition = playerStates[od.playerSlot ? 1 : 0].jumpKickEnd > gameClocks[CLOCK_REAL];
        }
    } else if (k == 3 || k == -3) {
        condition = other.wakeSoundPending != 0;
    }
    return k < 0 ? condition : !condition;
}

PLIXO_GAME_END
