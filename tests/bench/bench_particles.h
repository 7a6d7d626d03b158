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
// are replaced, so the table stays full.
void Bench_FillParticleLayers(const int32_t* kinds, int32_t numKinds);
// One full-screen frame: the clocks 16 ms on, the three layers drawn and
// aged; returns the records drawn.
int64_t Bench_DrawParticleFrame();
// The draw layer back to OpenGL and the layers emptied.
void Bench_EndParticles();
// The frames of a benchmark over layers kept full of the kinds, set up and
// ended as above; counts the particles drawn a frame.
void Bench_ParticleFrames(benchmark::State& state, const int32_t* kinds, int32_t numKinds);
