// The first game's cost of one traced shot, on the ground the sequel's
// shot benchmark uses: a level 128 columns wide (its floors, slopes,
// ledges, ceilings and walls built into the visibility blocks) with the
// entity table full of targets. Each iteration traces one shot from a
// gunner that walks along the level, at an angle that sweeps -30..30
// degrees; piercing shots go through up to three targets. The time per
// iteration is the time per shot.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "render/render.h"
#include "world/map.h"

namespace {

const char* const kDefinitions =
    "ENTITY_START target\nTHINK AI_ZOMBIE 0 NONE 0\nOFFSET SIZE 12 24\nSTAT S_HEALTH 50\n"
    "STAT TAKEDAMAGE_BLEED 1\nENTITY_END\n"
    "ENTITY_START gunner\nTHINK AI_ZOMBIE 0 NONE 0\nOFFSET SIZE 12 24\nENTITY_END\n"
    "ENTITY_START bullet\nTHINK NONE 0 NONE 0.1\nSTAT DAMAGE 5\nSTAT AI_RANGE 600\nENTITY_END\n"
    "ENTITY_START railgun\nTHINK NONE 0 NONE 0.5\nSTAT DAMAGE 20\nSTAT AI_RANGE 800\nSTAT IMPALE 2\nENTITY_END\n"
    "PLIXO_END\n";

void BuildGround() {
    numMapLinedefs = 0;
    for (int k = 0; k < 64; k++) {
        float x = 400.0f * (float)k;
        Map_AddLinedef(x, 0, x + 200, 0, LINEDEF_FLOOR);
        Map_AddLinedef(x + 200, 0, x + 300, 50, LINEDEF_FLOOR);
        Map_AddLinedef(x + 300, 50, x + 400, 0, LINEDEF_FLOOR);
    }
    for (int k = 0; k < 32; k++) {
        Map_AddLinedef(800.0f * (float)k + 100, 150, 800.0f * (float)k + 300, 150, LINEDEF_FLOOR);
    }
    for (int k = 0; k < 16; k++) {
        Map_AddLinedef(1600.0f * (float)k + 500, 400, 1600.0f * (float)k + 900, 400, LINEDEF_CEIL);
    }
    Map_AddLinedef(0, -100, 0, 1000, LINEDEF_CEIL);
    Map_AddLinedef(25600, -100, 25600, 1000, LINEDEF_FLOOR);
    for (int32_t i = 0; i < numMapLinedefs; i++) {
        mapLinedefObjects[i] = -1;
    }
    mapLeft = 0.0f;
    mapRight = 25600.0f;
}

void FillTargets() {
    int32_t target = G_EntityIndex("target");
    for (int32_t i = 0; i < ENTITY_MAX; i++) {
        Entity& e = entities[i];
        e = entityTemplates[target];
        e.defIndex = target;
        e.health = 50;
        e.x = (float)(20 + (i * 37) % 25560);
        e.y = (float)(60 + (i % 7) * 40);
        e.facingLeft = (uint8_t)(i % 2);
    }
    numEntities = ENTITY_MAX;
}

void LoadLevel() {
    namespace fs = std::filesystem;
    fs::path folder = fs::temp_directory_path() / "plixo_bench_first_shot";
    fs::create_directories(folder);
    fs::current_path(folder);
    static bool registered = false;
    if (!registered) {
        Cfg_RegisterVariables();
        registered = true;
    }
    GL_BuildRotationTable();
    FILE* f = fopen("shot_world.txt", "w");
    fputs(kDefinitions, f);
    fclose(f);
    Script_Load("shot_world.txt", SCRIPT_PLAIN);
    BuildGround();
    FillTargets();
    Map_BuildVisData();
    gameLevelStartPending = 0;
    gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = 100000;
}

void BM_FirstShot(benchmark::State& state, const char* fireName) {
    LoadLevel();
    int32_t fire = G_EntityIndex(fireName);
    Entity gunner = entityTemplates[G_EntityIndex("gunner")];
    gunner.defIndex = G_EntityIndex("gunner");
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
        G_FireShot(gunner, ENTITY_NONE, &origin, angle, (uint8_t)(step & 1), 5, entityTemplates[fire], 1);
        hits += shotTrace.hit;
        step++;
    }
    state.counters["entities"] = (double)numEntities;
    state.counters["linedefs"] = (double)numMapLinedefs;
    state.counters["hit_ratio"] = step > 0 ? (double)hits / (double)step : 0.0;
    state.SetItemsProcessed(step);
}
BENCHMARK_CAPTURE(BM_FirstShot, bullet, "bullet")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FirstShot, piercing, "railgun")->Unit(benchmark::kMicrosecond);

}  // namespace
