/*
 * Computes the damage a blast deals a body and searches the live effect pools for what the last
 * tick put up. The searches compare against the world clock, so call them before it advances
 * again. They return the first match in array order and leave x and y untouched otherwise.
 */
#include "tests/support/bursts.h"

#include <algorithm>
#include <cmath>

#include "effects/effects.h"
#include "game/game.h"

int32_t BlastDeals(const Entity& body, float x, float y, int32_t damage, float radius) {
    float d = hypotf(x - body.x, y - body.y);
    if (body.height > body.width) {
        d = std::min(d, hypotf(x - body.x, y - (body.y + body.height)));
    }
    if (d - body.width > radius) {
        return 0;
    }
    // With width 16, radius 100 and damage 80, a distance of 66 leaves 50 beyond the width, so
    // half remains: 40.
    float part = 1.0f - std::max(0.0f, d - body.width) / radius;
    return std::max(1, (int32_t)(part * (float)damage));
}

// Effects put up in a tick end their life's length after its world clock.
bool BlastOfThisTick(float* x, float* y) {
    uint32_t now = gameClocks[CLOCK_WORLD];
    for (int32_t k = 0; k < numFxExplosions && k < FX_MAX_EXPLOSIONS; k++) {
        const Explosion& e = fxExplosions[k];
        if (e.active && !e.lightOnly && e.endTime - e.duration == now) {
            *x = e.x;
            *y = e.y;
            return true;
        }
    }
    return false;
}

bool BloodOfThisTick(float* x, float* y) {
    uint32_t now = gameClocks[CLOCK_WORLD];
    for (int32_t layer = 0; layer < FX_PARTICLE_LAYERS; layer++) {
        for (int32_t k = 0; k < numFxParticles[layer] && k < FX_MAX_PARTICLES; k++) {
            const Particle& p = fxParticles[layer][k];
            if (p.active && p.kind == FX_TEX_BLOOD && p.endTime - p.duration == now) {
                *x = p.x;
                *y = p.y;
                return true;
            }
        }
    }
    return false;
}
