// Counting what a tick throws: the particles, blasts and beams of many
// breaks in one tick, for the tests of the tick's pool in both games.
#pragma once

#include <cstdint>
#include <functional>

#include "effects/effects.h"
#include "platform/sys/sys.h"

// Runs run(0) .. run(count - 1) in one new tick (the frame clock moved on)
// and counts the particles, blasts and beams they throw, one run at a time
// from empty tables so that no full table hides one; *blasts gets the
// blasts alone.
inline int32_t EffectsThrownInOneTick(int32_t count, const std::function<void(int32_t)>& run, int32_t* blasts) {
    sysRealClock += 16;
    int32_t pieces = 0;
    *blasts = 0;
    for (int32_t k = 0; k < count; k++) {
        FX_ClearParticles();
        run(k);
        *blasts += numFxExplosions;
        pieces += numFxParticles[0] + numFxParticles[1] + numFxParticles[2] + numFxExplosions + numFxBeams;
    }
    FX_ClearParticles();
    return pieces;
}
