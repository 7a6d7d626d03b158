// The cost of a full particle table: every record of the three layers
// aged and drawn once per frame, as a full-screen view does it; once from
// a spread of kinds, once from what the effect generators make. The draw
// layer discards the strips, so the figure is the engine's own work per
// frame (motion, ageing, removal and the vertices of every quad, streak
// and glow), without a display.
//   build/bench/tests/bench/plixo2_bench --benchmark_filter=Particle
#include <benchmark/benchmark.h>

#include "effects/effects.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "tests/bench/bench_particles.h"
#include "world/theme.h"

namespace {

// Kinds spread over the classes of the update: ramps, drops, scraps,
// falling pieces, streaks and glows.
const int32_t kKinds[] = {FX_TEX_SMOKE1, FX_TEX_BUBBLE, FX_TEX_BLOOD,  FX_TEX_LIQUID1, FX_TEX_LIQUID3,
                          FX_TEX_PAPER,  FX_TEX_RUBBLE, FX_TEX_GIBS1,  FX_TEX_SHELL1,  FX_KIND_STREAK,
                          FX_KIND_GLOW};

const int32_t kNumKinds = (int32_t)(sizeof(kKinds) / sizeof(kKinds[0]));

void BM_ParticleFrame(benchmark::State& state) {
    Bench_ParticleFrames(state, kKinds, kNumKinds);
}
BENCHMARK(BM_ParticleFrame)->Unit(benchmark::kMicrosecond);

// One round of the effect generators as a busy fight makes them: blasts,
// smoke, debris, gore, impacts, muzzles, sparks and splashes spread over
// the view.
void MixedRound(int32_t round) {
    float x = (float)(round % 9) * 60.0f - 240.0f;
    float y = (float)(round % 5) * 50.0f - 100.0f;
    EntityLight light = {1.0f, 0.8f, 0.4f, 1.0f, 0.5f, 0, 0};
    switch (round % 8) {
        case 0:
            FX_Explosion(0, x, y, 1.0f);
            break;
        case 1:
            FX_GoreGibs(0, x, y, 1.5f, true);
            break;
        case 2:
            FX_DebrisConcrete(0, x, y, 1.0f, true, true);
            break;
        case 3:
            FX_DebrisGlass(0, x, y, 1.0f, false, false);
            FX_Paper(0, x, y, 1.0f);
            break;
        case 4:
            FX_BulletImpact(0, x, y, 90.0f, false, round & 1, false);
            FX_Sparks(0, x, y, 1, true, false);
            break;
        case 5:
            FX_MuzzleFlash(0, {x, y}, 0.0f, false, false, 1.5f);
            FX_MuzzleSmoke(0, {x, y}, 0.0f, light, false);
            FX_EjectShells(0, {x, y}, 0.0f, 1, 3, false, false);
            break;
        case 6:
            FX_LiquidBurst(0, x, y, 1.0f, LIQUID_BLOOD);
            FX_ExplosionPlasma(0, x, y, 0.2f, 0.6f, 1.0f, 1.0f, true, false, true);
            break;
        default:
            FX_Leaves(0, x, y, 1.0f);
            FX_Glitter(0, x, y, 10.0f, 0.0f, 1.0f, 1.0f);
            break;
    }
}

// Refills the table with generator output until every layer is full; each
// round is a tick's, with the tick's pool of what the world throws.
void FillWithGenerators() {
    for (int32_t round = 0; round < 4000; round++) {
        if (numFxParticles[0] >= FX_MAX_PARTICLES && numFxParticles[1] >= FX_MAX_PARTICLES &&
            numFxParticles[2] >= FX_MAX_PARTICLES) {
            return;
        }
        G_RefillTickPools();
        MixedRound(round);
        // Fill the layer the generators leave alone with the same mix.
        for (int32_t i = 0; i < numFxParticles[0] && numFxParticles[2] < FX_MAX_PARTICLES; i += 7) {
            Particle p = fxParticles[0][i];
            p.endTime = p.duration;
            FX_SpawnParticle(&p, 2, 1.0f, false);
        }
    }
}

// A frame of a table full of what the generators make, explosions and all.
void BM_ParticleFrameMixed(benchmark::State& state) {
    Bench_StartParticles();
    sysPromo = 2;
    BenchFrameCount count;
    for (auto _ : state) {
        state.PauseTiming();
        FillWithGenerators();
        state.ResumeTiming();
        count.Frame(Bench_DrawParticleFrame());
        FX_DrawExplosions();
        numFxLights = numFxFlashes = 0;
    }
    Bench_EndParticles();
    sysPromo = 0;
    Bench_ReportCount(state, "particles", count);
}
BENCHMARK(BM_ParticleFrameMixed)->Unit(benchmark::kMicrosecond);

}  // namespace
