// The first game's full particle table: every record of the three layers
// of 1024 aged and drawn once per frame, the same shape as the sequel's
// BM_ParticleFrame, so the two figures compare; and the same frame with 64
// explosions set off in it. The draw layer discards the strips: the figure
// is the engine's own work per frame.
//   build/bench/tests/bench/plixo_bench --benchmark_filter=Particle
#include <benchmark/benchmark.h>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "tests/bench/bench_particles.h"
#include "world/theme.h"

namespace {

// The kinds the first game's emitters spawn: fading smoke, bubbles and
// blood, drops, gibs, paper, falling pieces and glow streaks.
const int32_t kKinds[] = {FX_TEX_SMOKE,  FX_TEX_BUBBLE, FX_TEX_BLOOD,  FX_TEX_WATER,  FX_TEX_WATER_LAVA,
                          FX_TEX_PAPER,  FX_TEX_RUBBLE, FX_TEX_GIBS1,  FX_TEX_SHELL1, FX_KIND_STREAK,
                          FX_TEX_BLOODMESS};

const int32_t kNumKinds = (int32_t)(sizeof(kKinds) / sizeof(kKinds[0]));

void BM_FirstParticleFrame(benchmark::State& state) {
    Bench_ParticleFrames(state, kKinds, kNumKinds);
}
BENCHMARK(BM_FirstParticleFrame)->Unit(benchmark::kMicrosecond);

// The worst frame of a fight: 64 strong explosions set off over full
// particle layers (their sparks and smoke find no room), then the frame's
// particle passes. Beside BM_FirstParticleFrame it tells what the blasts
// themselves cost.
void BM_FirstExplosionFrame(benchmark::State& state) {
    Bench_StartParticles();
    BenchFrameCount particles;
    BenchFrameCount blasts;
    for (auto _ : state) {
        state.PauseTiming();
        Bench_FillParticleLayers(kKinds, kNumKinds);
        numFxExplosions = 0;
        // The blasts are the next tick's.
        G_RefillTickPools();
        state.ResumeTiming();
        for (int32_t k = 0; k < 64; k++) {
            FX_Explosion(-1, (float)(k * 8 - 256), 0.0f, 2.0f);
        }
        blasts.Frame(numFxExplosions);
        particles.Frame(Bench_DrawParticleFrame());
    }
    Bench_EndParticles();
    Bench_ReportCount(state, "particles", particles);
    Bench_ReportCount(state, "explosions", blasts);
}
BENCHMARK(BM_FirstExplosionFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
