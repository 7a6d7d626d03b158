// What the shot benchmarks of both programs share: the ground they shoot
// over, where the targets stand, the gunner that walks along the level and
// the figures each run reports.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "game/entity.h"

// One line of the ground: a floor, or a ceiling when ceiling is set.
struct BenchLine {
    int32_t x1, y1, x2, y2;
    bool ceiling;
};

// Ground of flats and hills over 25600 units (128 columns), platforms and
// ceilings above it and a wall at each end.
const int32_t BENCH_GROUND_LINES = 64 * 3 + 32 + 16 + 2;
const float BENCH_GROUND_RIGHT = 25600.0f;
// Fills out with the BENCH_GROUND_LINES lines in order.
void Bench_GroundLines(BenchLine* out);
// Where target i of the full entity table stands and which way it faces.
void Bench_TargetPlace(int32_t i, int32_t* x, int32_t* y, int32_t* facingLeft);

// Places the gunner for shot number step, walking along the level so every
// column is shot through, with the camera on it; returns the shot's angle,
// which sweeps -30..30 degrees.
float Bench_WalkGunner(Entity& gunner, int32_t step);
// The entity and line counts, the share of shots that hit, and the shots.
void Bench_CountShots(benchmark::State& state, int32_t shots, int64_t hits);
