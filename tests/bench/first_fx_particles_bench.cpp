// The first game's full particle table: every record of the three layers
// of 1024 aged and drawn once per frame, the same shape as the sequel's
// BM_ParticleFrame, so the two figures compare; and the same frame with 64
// explosions set off in it. The draw layer discards
// the strips: the figure is the engine's own work per frame.
//   build/bench/tests/bench/plixo_bench --benchmark_filter=Particle
#include <benchmark/benchmark.h>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/theme.h"

namespace {

void DiscardStrip(const ImageRecord*, const DrawVertex* vertices, int32_t count) {
    benchmark::DoNotOptimize(vertices);
    benchmark::DoNotOptimize(count);
}
void DiscardBlend(bool) {}

// The kinds the first game's emitters spawn: fading smoke, bubbles and
// blood, drops, gibs, paper, falling pieces and glow streaks.
const int32_t kKinds[] = {FX_TEX_SMOKE,  FX_TEX_BUBBLE, FX_TEX_BLOOD,  FX_TEX_WATER,  FX_TEX_WATER_LAVA,
                          FX_TEX_PAPER,  FX_TEX_RUBBLE, FX_TEX_GIBS1,  FX_TEX_SHELL1, FX_KIND_STREAK,
                          FX_TEX_BLOODMESS};

void FillLayers() {
    for (int32_t layer = 0; layer < FX_PARTICLE_LAYERS; layer++) {
        for (int32_t i = numFxParticles[layer]; i < FX_MAX_PARTICLES; i++) {
            Particle p = FX_EmptyParticle();
            p.kind = kKinds[i % (int32_t)(sizeof(kKinds) / sizeof(kKinds[0]))];
            p.x = (float)(i % 600) - 300.0f;
            p.y = (float)(i % 400) - 200.0f;
            p.vx = (float)(i % 7) * 0.1f - 0.3f;
            p.vy = (float)(i % 5) * 0.2f;
            p.baseSize = 1.0f;
            p.endTime = 2000 + (uint32_t)(i % 1000);
            FX_SpawnParticle(&p, layer, 1.0f, (i & 1) != 0);
        }
    }
}

void SetUpFrame() {
    GL_BuildRotationTable();
    for (int32_t i = 0; i < FX_NUM_TEXTURES; i++) {
        fxTextures[i].width = fxTextures[i].height = 32;
        fxTextures[i].loaded = 1;
    }
    drawLayer.strip = DiscardStrip;
    drawLayer.blend = DiscardBlend;
    themes[0].gravity = 1.0f;
    numThemes = 1;
    themeCurrent = 0;
    players[0].visColumn = -1;
    cameraX = cameraY = 0;
    gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = 10000;
    sysFrameMs = 16;
    FX_ClearParticles();
}

void BM_FirstParticleFrame(benchmark::State& state) {
    SetUpFrame();
    int64_t drawn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FillLayers();
        state.ResumeTiming();
        gameClocks[CLOCK_REAL] += 16;
        gameClocks[CLOCK_WORLD] += 16;
        for (int32_t layer = 0; layer < FX_PARTICLE_LAYERS; layer++) {
            drawn += numFxParticles[layer];
            FX_DrawParticles(layer);
        }
    }
    Draw_UseOpenGL();
    FX_ClearParticles();
    state.counters["particles"] = benchmark::Counter((double)drawn, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FirstParticleFrame)->Unit(benchmark::kMicrosecond);

// The worst frame of a fight: 64 strong explosions set off over full
// particle layers (their sparks and smoke find no room), then the frame's
// particle passes. Beside BM_FirstParticleFrame it tells what the blasts
// themselves cost.
void BM_FirstExplosionFrame(benchmark::State& state) {
    SetUpFrame();
    int64_t drawn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FillLayers();
        numFxExplosions = 0;
        state.ResumeTiming();
        gameClocks[CLOCK_REAL] += 16;
        gameClocks[CLOCK_WORLD] += 16;
        for (int32_t k = 0; k < 64; k++) {
            FX_Explosion(-1, (float)(k * 8 - 256), 0.0f, 2.0f);
        }
        for (int32_t layer = 0; layer < FX_PARTICLE_LAYERS; layer++) {
            drawn += numFxParticles[layer];
            FX_DrawParticles(layer);
        }
    }
    Draw_UseOpenGL();
    FX_ClearParticles();
    state.counters["particles"] = benchmark::Counter((double)drawn, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FirstExplosionFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
