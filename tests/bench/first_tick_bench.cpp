// The first game's tick with a full entity table: the demo level's
// entities copied until the table's 4864 slots are taken, each copy a
// little aside of its original so that it stands where the level put it.
// One iteration is one 16 ms tick; the counter entities says how many were
// still in the table at the end. Opens a window (the level load reads its
// pictures), for example:
//   xvfb-run -a -s "-screen 0 1920x1080x24"
//       build/bench/tests/bench/plixo_bench --benchmark_filter=Tick
#include <benchmark/benchmark.h>

#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "platform/sys/sys.h"
#include "tests/bench/bench_graphics.h"
#include "tests/bench/first_bench_level.h"
#include "world/map.h"

namespace {

void Tick() {
    gameClocks[CLOCK_REAL] += 16;
    sysFrameMs = sysFrameMsFull = sysTickMs = 16;
    G_RunFrame();
}

void BM_FirstTick(benchmark::State& state) {
    if (!Bench_StartGraphicsAt("plixo bench", 800, 600)) {
        state.SkipWithError("no display");
        return;
    }
    if (!LoadDemoLevel()) {
        state.SkipWithError("the demo level did not load");
        return;
    }
    sysStartRequest = 0;
    // The level's entities are placed by its start.
    Tick();
    if (numEntities <= 0) {
        state.SkipWithError("the demo level has no entities");
        return;
    }
    int32_t placed = numEntities;
    for (int32_t k = placed; k < ENTITY_MAX; k++) {
        entities[k] = entities[k % placed];
        entities[k].x += (float)((k * 13) % 160 - 80);
    }
    numEntities = ENTITY_MAX;
    // The level start, then the hold while the level fades in.
    for (int32_t k = 0; k < 120; k++) {
        Tick();
    }
    for (auto _ : state) {
        Tick();
    }
    state.counters["entities"] = (double)numEntities;
}
BENCHMARK(BM_FirstTick)->Unit(benchmark::kMicrosecond);

}  // namespace
