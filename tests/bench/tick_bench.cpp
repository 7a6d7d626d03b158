// The game tick's cost with a full entity table: 4608 entities of the
// demo's kinds (walkers with a dropping shadow, tall walkers, flyers,
// grenades and items) on a generated level 128 columns wide, read and built
// as the level load does. One iteration is one 16 ms tick; the counter
// entities says how many were still in the table at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg.h"
#include "platform/gl.h"
#include "platform/script.h"
#include "platform/sys.h"
#include "tests/game/move_test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

namespace fs = std::filesystem;

void WriteGame() {
    FILE* f = fopen("tick_world.txt", "w");
    fprintf(f,
            "ENTITY shadow\nTHINK NONE 0 NONE 0\nOFFSET SIZE 8 4\nEND\n"
            "ENTITY walker\nTHINK AI_ZOMBIE 0 NONE 0\nMOVETYPE WALK 0.4\nOFFSET SIZE 16 16\n"
            "OBJECT 0 shadow 0 0 DROP 60 10 0\nEND\n"
            "ENTITY tall\nTHINK AI_ZOMBIE 0 NONE 0\nMOVETYPE WALK 0.3\nOFFSET SIZE 10 48\nEND\n"
            "ENTITY flyer\nTHINK AI_ZOMBIE 0 NONE 0\nMOVETYPE FLY 0.3\nOFFSET SIZE 12 12\nEND\n"
            "ENTITY grenade\nTHINK AI_MISSILE 0 NONE 0\nMOVETYPE WALK 1.5\nOFFSET SIZE 6 6\nEND\n"
            "ENTITY item\nTHINK AI_ITEM 0 NONE 0\nMOVETYPE WALK 0\nOFFSET SIZE 10 10\nEND\n"
            "FLOOR plain NONE NONE\n"
            "THEME BASE\nEND\nPLIXO_END\n");
    fclose(f);
}

// Bumpy ground of flats and small hills over 25600 units, platforms above
// it, a few ceilings, a wall at each end, and the full entity table.
void WriteLevel() {
    FILE* f = fopen("tick_level.map", "w");
    fprintf(f, "//PLIXO_START\n");
    for (int k = 0; k < 64; k++) {
        int x = 400 * k;
        fprintf(f, "LINEDEF %d 0 %d 0 0 plain\n", x, x + 200);
        fprintf(f, "LINEDEF %d 0 %d 50 0 plain\n", x + 200, x + 300);
        fprintf(f, "LINEDEF %d 50 %d 0 0 plain\n", x + 300, x + 400);
    }
    for (int k = 0; k < 32; k++) {
        fprintf(f, "LINEDEF %d 150 %d 150 0 plain\n", 800 * k + 100, 800 * k + 300);
    }
    for (int k = 0; k < 16; k++) {
        fprintf(f, "LINEDEF %d 400 %d 400 1 plain\n", 1600 * k + 500, 1600 * k + 900);
    }
    fprintf(f, "LINEDEF 0 -100 0 1000 1 plain\nLINEDEF 25600 -100 25600 1000 0 plain\n");
    const char* kinds[5] = {"walker", "tall", "flyer", "grenade", "item"};
    for (int i = 0; i < ENTITY_MAX; i++) {
        fprintf(f, "ENTITY_SET %s %d %d %d 0 0\n", kinds[i % 5], 20 + (i * 37) % 25560, 60 + (i % 7) * 40, i % 2);
    }
    fprintf(f, "PLIXO_END\n");
    fclose(f);
}

void LoadLevel() {
    fs::path folder = fs::temp_directory_path() / "plixo_bench_tick";
    fs::create_directories(folder / "user");
    fs::current_path(folder);
    // The benchmark runs this more than once; the variables register once.
    static bool registered = false;
    if (!registered) {
        Cfg_RegisterVariables();
        registered = true;
    }
    GL_BuildRotationTable();
    G_ResetDefinitions();
    G_ResetFloorStyles();
    G_ResetThemes(true);
    WriteGame();
    Script_Load("tick_world.txt", SCRIPT_PLAIN);
    G_InitTriggerTypes();
    WriteLevel();
    Cfg_Set("user_mapdir", 0, "");
    Map_Load("tick_level", false, false, false, false);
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
