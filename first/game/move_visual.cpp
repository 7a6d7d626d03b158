// The first game's cosmetic motion values that the movement step and the
// entity drawing share: the waddle swing, the constant float and the pan
// animation phase.
#include <cmath>

#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

// Works out the swing, float and pan values that give entities cosmetic motion. The waddle and
// float functions take a record by value and return it changed, so nothing happens until the
// caller stores it; the phase function returns only a number. Sine motions read the world clock
// and need no stored phase, while the walking swing and the pan build up from frame time.
PLIXO_GAME_BEGIN

Entity G_EntityWaddle(Entity e) {
    const EntityDef& d = G_DefOf(e);
    double world = (double)gameClocks[CLOCK_WORLD];
    float ms = (float)sysFrameMs;
    int32_t constant = d.stats[STAT_FX_WADDLE_CONSTANT];
    if (d.flags[DEF_FX_WADDLE] && e.health <= 0) {
        e.waddleAngle = (float)sin(world * 0.06) * 60.0f;
        return e;
    }
    if (constant > 0) {
        double base = (double)e.timers[TIMER_WADDLE];
        e.waddleAngle = (float)sin((world - base) * 0.001 * constant) * 60.0f;
        return e;
    }
    if (e.moveType == MOVE_FLY) {
        e.waddleAngle = e.velX * 90.0f;
    } else if ((e.velX <= -0.1f || e.velX >= 0.1f) && e.onGround && !e.tumbling) {
        // Squaring the speed drops its sign, so waddleDir alone picks the way of the swing. At
        // velX 0.5 and 16 ms the step is 4.6.
        float change = e.velX * e.velX * ms * 1.15f;
        if (d.slowMove > 0.0f) {
            change *= d.slowMove;
        }
        e.waddleAngle += e.waddleDir ? -change : change;
    } else if (e.onGround && !e.tumbling) {
        e.waddleAngle = 0.0f;
        e.waddleDir = 0;
    } else {
        // Off the ground or tumbling, the angle climbs from 0 to 60 in 120 ms. Capping it here
        // keeps the limit test below from setting waddleDir.
        e.waddleAngle += ms * 0.5f;
        if (e.waddleAngle > 60.0f) {
            e.waddleAngle = 60.0f;
        }
        e.waddleDir = 0;
    }
    if (e.waddleAngle > 60.0f) {
        e.waddleDir = 1;
        e.waddleAngle = 60.0f;
    } else if (e.waddleAngle < -60.0f) {
        e.waddleDir = 0;
        e.waddleAngle = -60.0f;
    }
    return e;
}

Entity G_FloatOffset(Entity e) {
    const EntityDef& d = G_DefOf(e);
    double speed = (double)d.stats[STAT_FX_CONSTANT_FLOAT];
    double amplitude = (double)d.stats[STAT_FX_CONSTANT_FLOAT + 1];
    e.floatOffset = (float)(sin(speed * (double)gameClocks[CLOCK_WORLD] * 0.00001) * amplitude);
    return e;
}

float G_AnimationPhase(float phase, const Entity& e) {
    const EntityDef& d = G_DefOf(e);
    float p = phase + (float)d.stats[STAT_FX_PANSPEED] * (float)sysFrameMs * 0.00001f;
    // NaN would pass through the range tests below unchanged.
    if (!std::isfinite(p)) {
        return 0.0f;
    }
    if (e.hidden) {
        // A switched-off entity's phase runs once and stops at 0.
        if (phase == 0.0f || p > 1.0f || p < -1.0f) {
            return 0.0f;
        }
        return p;
    }
    if (p > 1.0f) {
        p -= 1.0f;
    } else if (p < -1.0f) {
        p += 1.0f;
    }
    return p;
}

PLIXO_GAME_END
