// What the editor's frame benchmarks of both games share: the demo's first
// level crowded with thousands of polygons or a thousand entities, written
// beside it, and the editor entered on it in a mode, drawn and presented
// frame after frame.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

// The crowd a level gets: polygons half as wide as the level, over most of
// any view, or entities of every definition in turn, spread over the
// level around its start.
struct BenchCrowd {
    int32_t polygons;
    int32_t entities;
};

// Writes the loaded demo level (named demo) with the crowd added as the
// level "EditBench" beside it; false when it cannot.
bool Bench_WriteCrowdedLevel(const char* demo, const BenchCrowd& crowd);
// Enters the editor on the level "EditBench" in the mode and times its
// frames as the frame loop makes them (the editor's frame, its drawing and
// the presentation); the counters cpu_ms and slowest_ms.
void Bench_EditorFrames(benchmark::State& state, int32_t mode);
