/*
 * Runs the particle code without rendering anything: the textures are only marked as loaded and
 * the draw target's callbacks discard what they get, so the time is the processor's work on the
 * records. Bench_StartParticles must come first and Bench_EndParticles last, because the draw
 * target, the clocks and the layers are globals. In between, Bench_ParticleFrames fills the layers
 * with the timer paused and then draws them timed.
 */
#include "tests/bench/bench_particles.h"

#include <cstdio>

#include "effects/effects.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/theme.h"

namespace {

// DoNotOptimize makes the vertices count as used, so the work of building them stays in the
// measurement.
void DiscardStrip(const ImageRecord*, const DrawVertex* vertices, int32_t count) {
    benchmark::DoNotOptimize(vertices);
    benchmark::DoNotOptimize(count);
}
void DiscardBlend(bool) {}

}  // namespace

void Bench_StartParticles() {
    GL_BuildRotationTable();
    for (int32_t i = 0; i < FX_NUM_TEXTURES; i++) {
        fxTextures[i].width = fxTextures[i].height = 32;
        fxTextures[i].loaded = 1;
    }
    drawTarget.strip = DiscardStrip;
    drawTarget.blend = DiscardBlend;
    themes[0].gravity = 1.0f;
#if PLIXO_GAME == 1
    numThemes = 1;
#endif
    themeCurrent = 0;
    numPlayers = 1;
    players[0].visColumn = -1;
    glViewIndex = 0;
    cameraX = cameraY = 0;
    gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = 10000;
    sysFrameMs = 16;
    FX_ClearParticles();
}

// Only the room above a layer's current count is filled. The values follow from the index: i =
// 1000 gives x 100, y 0, vx 0.3 and endTime 2000. The end times spread over 2000 to 2999, so the
// records do not all end together.
void Bench_FillParticleLayers(const int32_t* kinds, int32_t numKinds) {
    G_RefillTickPools();
    for (int32_t layer = 0; layer < FX_PARTICLE_LAYERS; layer++) {
        for (int32_t i = numFxParticles[layer]; i < FX_MAX_PARTICLES; i++) {
            Particle p = FX_EmptyParticle();
            p.kind = kinds[i % numKinds];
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

int64_t Bench_DrawParticleFrame() {
    gameClocks[CLOCK_REAL] += 16;
    gameClocks[CLOCK_WORLD] += 16;
    int64_t drawn = 0;
    for (int32_t layer = 0; layer < FX_PARTICLE_LAYERS; layer++) {
        // Counted before the draw, which also ages the layer and may change the count.
        drawn += numFxParticles[layer];
        FX_DrawParticles(layer);
    }
    return drawn;
}

void Bench_EndParticles() {
    Draw_UseOpenGL();
    FX_ClearParticles();
}

void Bench_ParticleFrames(benchmark::State& state, const int32_t* kinds, int32_t numKinds) {
    Bench_StartParticles();
    BenchFrameCount count;
    for (auto _ : state) {
        state.PauseTiming();
        Bench_FillParticleLayers(kinds, numKinds);
        state.ResumeTiming();
        count.Frame(Bench_DrawParticleFrame());
    }
    Bench_EndParticles();
    Bench_ReportCount(state, "particles", count);
}

void Bench_ReportCount(benchmark::State& state, const char* counter, const BenchFrameCount& count) {
    state.counters[counter] = benchmark::Counter((double)count.total, benchmark::Counter::kAvgIterations);
    // One empty frame is enough to fail the run; an error set earlier is kept.
    if (count.emptyFrames > 0 && !state.error_occurred()) {
        char error[128];
        snprintf(error, sizeof(error), "%lld of %lld frames drew no %s", (long long)count.emptyFrames,
                 (long long)state.iterations(), counter);
        state.SkipWithError(error);
    }
}
