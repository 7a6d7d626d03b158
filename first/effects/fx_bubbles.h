// The bubbles that stand in for a puff of smoke under water: one of full
// size, then a few of half size with their own sideways push.
#pragma once

#include "first/platform/sys/first_only.h"

#include <cstdint>

#include "effects/effects.h"

PLIXO_GAME_BEGIN

struct FxBubbles {
    bool first;            // one bubble of size 1 before the others
    int32_t firstLife[2];  // its lifetime, ms: low..high (one value when equal)
    int32_t count;         // bubbles of size 0.5 after it
    int32_t restLife[2];   // their lifetime
    bool settle;           // the half-size ones do not rise by themselves
    int32_t layer;         // -1: a random layer for each bubble
    float alpha;
};

// Spawns the bubbles from the template's point, liquid and motion; before
// each half-size bubble its sideways speed becomes push(speed).
template <typename Push>
void FX_SpawnBubbles(Particle p, const FxBubbles& b, Push push) {
    p.kind = FX_TEX_BUBBLE;
    auto spawn = [&p, &b](const int32_t* life) {
        p.endTime = (uint32_t)(life[1] > life[0] ? FX_RandomBetween(life[0], life[1]) : life[0]);
        FX_SpawnParticle(&p, b.layer >= 0 ? b.layer : FX_RandomBit(), b.alpha, false);
    };
    if (b.first) {
        p.baseSize = 1.0f;
        spawn(b.firstLife);
    }
    p.baseSize = 0.5f;
    if (b.settle) {
        p.vy = 0.0f;
    }
    for (int32_t i = 0; i < b.count; i++) {
        p.vx = push(p.vx);
        spawn(b.restLife);
    }
}

PLIXO_GAME_END
