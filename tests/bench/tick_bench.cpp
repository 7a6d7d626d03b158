// The game tick's cost with a full entity table: 4608 entities of the
// demo's kinds (walkers with a dropping shadow, tall walkers, flyers,
// grenades and items) on a generated level 128 columns wide, read and built
// as the level load does. One iteration is one 16 ms tick; the counter
// entities says how many were still in the table at the end.
#include <benchmark/benchmark.h>

#include "game/entity.h"
#include "game/game.h"
#include "platform/sys/sys.h"
#include "tests/bench/bench_level.h"
#include "tests/game/move_test_support.h"
#include "world/map.h"

namespace {

const char* const kWorld =
    "ENTITY shadow\nTHINK NONE 0 NONE 0\nOFFSET SIZE 8 4\nEND\n"
    "ENTITY walker\nTHINK AI_ZOMBIE 0 NONE 0\nMOVETYPE WALK 0.4\nOFFSET SIZE 16 16\n"
    "OBJECT 0 shadow 0 0 DROP 60 10 0\nEND\n"
    "ENTITY tall\nTHINK AI_ZOMBIE 0 NONE 0\nMOVETYPE WALK 0.3\nOFFSET SIZE 10 48\nEND\n"
    "ENTITY flyer\nTHINK AI_ZOMBIE 0 NONE 0\nMOVETYPE FLY 0.3\nOFFSET SIZE 12 12\nEND\n"
    "ENTITY grenade\nTHINK AI_MISSILE 0 NONE 0\nMOVETYPE WALK 1.5\nOFFSET SIZE 6 6\nEND\n"
    "ENTITY item\nTHINK AI_ITEM 0 NONE 0\nMOVETYPE WALK 0\nOFFSET SIZE 10 10\nEND\n"
    "FLOOR plain NONE NONE\n"
    "THEME BASE\nEND\nPLIXO_END\n";

// The entity table filled with the five kinds in turn.
void LoadLevel() {
    const char* const kinds[] = {"walker", "tall", "flyer", "grenade", "item"};
    Bench_LoadLevel("tick", kWorld, kinds, 5);
}

void BM_TickFullTable(benchmark::State& state) {
    LoadLevel();
    sysStartRequest = 0;
    sysFrameCap = 60;
    numPlayers = 1;
    players[0].health = 100;
    // The level start, then time for the fallers to land.
    for (int k = 0; k < 120; k++) {
        RunWorldTick(16);
    }
    for (auto _ : state) {
        RunWorldTick(16);
    }
    state.counters["entities"] = (double)numEntities;
    state.counters["linedefs"] = (double)numMapLinedefs;
}
BENCHMARK(BM_TickFullTable)->Unit(benchmark::kMicrosecond);

}  // namespace
