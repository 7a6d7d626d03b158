// The cost of one hit-scan shot: a generated level 128 columns wide, read
// and built as the level load does, with the entity table full of targets.
// Each iteration traces one shot from a gunner that walks along the level,
// at an angle that sweeps -30..30 degrees; piercing shots go through up to
// three targets. The time per iteration is the time per shot.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "game/entity.h"
#include "game/game.h"
#include "game/weapon.h"
#include "platform/cfg.h"
#include "platform/gl.h"
#include "platform/script.h"
#include "platform/sys.h"
#include "render/render.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

namespace fs = std::filesystem;

void WriteGame() {
    FILE* f = fopen("shot_world.txt", "w");
    fprintf(f,
            "ENTITY target\nTHINK AI_ZOMBIE 0 NONE 0\nOFFSET SIZE 12 24\nSTAT S_HEALTH 50\nEND\n"
            "ENTITY gunner\nTHINK AI_ZOMBIE 0 NONE 0\nOFFSET SIZE 12 24\nEND\n"
            "ENTITY bullet\nTHINK AI_MISSILE 0.1 NONE 0\nSTAT DAMAGE 5\nSTAT AI_RANGE 600\nEND\n"
            "ENTITY railgun\nTHINK AI_MISSILE 0.5 NONE 0\nSTAT DAMAGE 20\nSTAT AI_RANGE 800\nSTAT IMPALE 2\nEND\n"
            "FLOOR plain NONE NONE\n"
            "THEME BASE\nEND\nPLIXO_END\n");
    fclose(f);
}

// Ground of flats and hills over 25600 units, platforms and ceilings above
// it, a wall at each end, and the full entity table.
void WriteLevel() {
    FILE* f = fopen("shot_level.map", "w");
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
    for (int i = 0; i < ENTITY_MAX; i++) {
        fprintf(f, "ENTITY_SET target %d %d %d 0 0\n", 20 + (i * 37) % 25560, 60 + (i % 7) * 40, i % 2);
    }
    fprintf(f, "PLIXO_END\n");
    fclose(f);
}

void LoadLevel() {
    fs::path folder = fs::temp_directory_path() / "plixo_bench_shot";
    fs::create_directories(folder / "user");
    fs::current_path(folder);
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
    Script_Load("shot_world.txt", SCRIPT_PLAIN);
    G_InitTriggerTypes();
    WriteLevel();
    Cfg_Set("user_mapdir", 0, "");
    Map_Load("shot_level", false, false, false, false);
    gameLevelStartPending = 0;
    numPlayers = 1;
    gameClocks[0] = gameClocks[1] = gameClocks[2] = 100000;
}

void BM_TraceShot(benchmark::State& state, const char* fireName) {
    LoadLevel();
    int32_t fire = G_EntityIndex(fireName);
    Entity gunner = entityTemplates[G_EntityIndex("gunner")];
    int32_t step = 0;
    int64_t hits = 0;
    for (auto _ : state) {
        // Walk along the level so every column is shot through.
        gunner.x = 100.0f + (float)((step * 97) % 25400);
        gunner.y = 90.0f;
        gunner.visColumn = Map_VisColumn(gunner.x);
        cameraX = (int32_t)gunner.x;
        cameraY = 300;
        float angle = -30.0f + (float)(step % 61);
        Vec2 origin = {gunner.x, gunner.y};
        G_FireHitscanShot(gunner, ENTITY_NONE, origin, angle, (step & 1) != 0, 5, entityTemplates[fire], -1, false,
                          false);
        hits += shotTrace.hitFlag;
        step++;
    }
    state.counters["entities"] = (double)numEntities;
    state.counters["linedefs"] = (double)numMapLinedefs;
    state.counters["hit_ratio"] = step > 0 ? (double)hits / (double)step : 0.0;
    state.SetItemsProcessed(step);
}
BENCHMARK_CAPTURE(BM_TraceShot, bullet, "bullet")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TraceShot, piercing, "railgun")->Unit(benchmark::kMicrosecond);

}  // namespace
