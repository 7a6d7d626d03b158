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
#include "platform/util/util.h"
#include "render/render.h"
#include "tests/bench/bench_shot.h"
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
    BenchLine lines[BENCH_GROUND_LINES];
    Bench_GroundLines(lines);
    for (const BenchLine& line : lines) {
        Map_AddLinedef((float)line.x1, (float)line.y1, (float)line.x2, (float)line.y2,
                       line.ceiling ? LINEDEF_CEIL : LINEDEF_FLOOR);
    }
    for (int32_t i = 0; i < numMapLinedefs; i++) {
        mapLinedefObjects[i] = -1;
    }
    mapLeft = 0.0f;
    mapRight = BENCH_GROUND_RIGHT;
}

void FillTargets() {
    int32_t target = G_EntityIndex("target");
    for (int32_t i = 0; i < ENTITY_MAX; i++) {
        Entity& e = entities[i];
        e = entityTemplates[target];
        e.defIndex = target;
        e.health = 50;
        int32_t x = 0, y = 0, facingLeft = 0;
        Bench_TargetPlace(i, &x, &y, &facingLeft);
        e.x = (float)x;
        e.y = (float)y;
        e.facingLeft = (uint8_t)facingLeft;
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
        // Each shot is a tick's: what its hits throw comes from the pool the
        // tick refills.
        G_RefillTickPools();
        float angle = Bench_WalkGunner(gunner, step);
        Vec2 origin = {gunner.x, gunner.y};
        G_FireShot(gunner, ENTITY_NONE, &origin, angle, (uint8_t)(step & 1), 5, entityTemplates[fire], 1);
        hits += shotTrace.hit;
        step++;
    }
    Bench_CountShots(state, step, hits);
}
BENCHMARK_CAPTURE(BM_FirstShot, bullet, "bullet")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FirstShot, piercing, "railgun")->Unit(benchmark::kMicrosecond);

}  // namespace
