/*
 * Computes the ground, the target places and the gunner's steps by plain index arithmetic, so
 * every run gets the same scene, and sets the counters of a finished run.
 */
#include "tests/bench/bench_shot.h"

#include "render/render.h"
#include "world/map.h"

// For k = 1 the flat runs from 400 to 600, then the slope climbs to 50 at 700 and falls to 0 at
// 800. The lines written must add up to BENCH_GROUND_LINES, the room out has.
void Bench_GroundLines(BenchLine* out) {
    int32_t n = 0;
    for (int32_t k = 0; k < 64; k++) {
        int32_t x = 400 * k;
        out[n++] = {x, 0, x + 200, 0, false};
        out[n++] = {x + 200, 0, x + 300, 50, false};
        out[n++] = {x + 300, 50, x + 400, 0, false};
    }
    for (int32_t k = 0; k < 32; k++) {
        out[n++] = {800 * k + 100, 150, 800 * k + 300, 150, false};
    }
    for (int32_t k = 0; k < 16; k++) {
        out[n++] = {1600 * k + 500, 400, 1600 * k + 900, 400, true};
    }
    out[n++] = {0, -100, 0, 1000, true};
    out[n++] = {25600, -100, 25600, 1000, false};
}

// x stays within 20 to 25579 and y within 60 to 300; target 700 lands at (360, 60).
void Bench_TargetPlace(int32_t i, int32_t* x, int32_t* y, int32_t* facingLeft) {
    *x = 20 + (i * 37) % 25560;
    *y = 60 + (i % 7) * 40;
    *facingLeft = i % 2;
}

// Step 300 puts the gunner at x 3800 and returns 26 degrees. The column is looked up after x is
// set, as it depends on it.
float Bench_WalkGunner(Entity& gunner, int32_t step) {
    gunner.x = 100.0f + (float)((step * 97) % 25400);
    gunner.y = 90.0f;
    gunner.visColumn = Map_VisColumn(gunner.x);
    cameraX = (int32_t)gunner.x;
    cameraY = 300;
    return -30.0f + (float)(step % 61);
}

void Bench_CountShots(benchmark::State& state, int32_t shots, int64_t hits) {
    state.counters["entities"] = (double)numEntities;
    state.counters["linedefs"] = (double)numMapLinedefs;
    state.counters["hit_ratio"] = shots > 0 ? (double)hits / (double)shots : 0.0;
    state.SetItemsProcessed(shots);
}
