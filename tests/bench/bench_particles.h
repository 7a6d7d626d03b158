// What the particle benchmarks of both programs share: a table that looks
// loaded and a draw layer that discards the strips, the layers filled from
// a list of kinds, and one full-screen frame of the three layers.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

// Textures that look loaded, a draw layer that discards, one view at the
// origin, plain gravity, 16 ms frames and empty particle layers.
void Bench_StartParticles();
// Fills every layer with records of the kinds in turn; records that ended
// are replaced, so the table stays full. What the world throws comes from
// the tick's pool: the fill refills it first, as the tick that throws them
// does.
void Bench_FillParticleLayers(const int32_t* kinds, int32_t numKinds);
// One full-screen frame: the clocks 16 ms on, the three layers drawn and
// aged; returns the records drawn.
int64_t Bench_DrawParticleFrame();
// The draw layer back to OpenGL and the layers emptied.
void Bench_EndParticles();
// The frames of a benchmark over layers kept full of the kinds, set up and
// ended as above; counts the particles drawn a frame.
void Bench_ParticleFrames(benchmark::State& state, const int32_t* kinds, int32_t numKinds);
// What the frames of a benchmark drew of one thing (particles, blasts).
struct BenchFrameCount {
    int64_t total = 0;
    int64_t emptyFrames = 0;
    void Frame(int64_t drawn) {
        total += drawn;
        emptyFrames += drawn == 0 ? 1 : 0;
    }
};
// Sets the counter of that name to what a frame drew, on average. A frame
// that drew none fails the benchmark, for its figure would be that of a
// frame without what the benchmark is named for.
void Bench_ReportCount(benchmark::State& state, const char* counter, const BenchFrameCount& count);
