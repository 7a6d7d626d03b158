// The map build's cost on a large generated level (the file's limits of
// linedefs, polygons and triggers, a thousand walkers), next to the cost of
// only reading and tokenizing the same file. The build should stay within
// twice the read.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

namespace fs = std::filesystem;

const char* kLevel = "bench_level.map";

void WriteWorld() {
    FILE* f = fopen("bench_world.txt", "w");
    fprintf(f,
            "ENTITY walker\nTHINK AI_ZOMBIE 0 AI_FIRE 1\nMOVETYPE WALK 1\nOFFSET SIZE 16 16\nEND\n"
            "FLOOR stone stone stone 1 0 1\n"
            "FLOOR object plate plate\n"
            "THEME BASE\nEND\nPLIXO_END\n");
    fclose(f);
}

// 256 floor lines in a zigzag over 25600 units, 3200 quads, 1024 triggers
// of eight kinds (doors, bricks, force walls, lifts and platforms own
// lines) and 1000 walkers.
void WriteLevel() {
    FILE* f = fopen(kLevel, "w");
    fprintf(f, "//PLIXO_START\n");
    for (int i = 0; i < MAP_FILE_LINEDEFS; i++) {
        fprintf(f, "LINEDEF %d %d %d %d 0 stone\n", i * 100, (i % 2) * 40, i * 100 + 100, ((i + 1) % 2) * 40);
    }
    for (int i = 0; i < MAP_FILE_POLYGONS; i++) {
        int x = i * 8;
        fprintf(f, "POLYGON brick_wall -1 %d 0 0\nPOLYPOINT %d -200\nPOLYPOINT %d -200\nPOLYPOINT %d 0\n"
                   "POLYPOINT %d 0\nEND\n",
                i % 2, x, x + 60, x + 60, x);
    }
    const char* kinds[] = {"door", "brick", "forcewall", "elevator", "platform", "water", "window", "trigger"};
    for (int i = 0; i < MAP_FILE_TRIGGERS; i++) {
        int x = i * 25;
        const char* kind = kinds[i % 8];
        const char* value = i % 8 == 1 ? "brick_wall" : "NULL";
        fprintf(f, "TRIGGER %d %d %d %d 1 %s %s NONE %d\n", x, 300, x + 64, 200, kind, value, i % 8 == 1 ? 3 : 0);
    }
    for (int i = 0; i < 1000; i++) {
        fprintf(f, "ENTITY_SET walker %d 120 0 0 0\n", i * 25 + 7);
    }
    fprintf(f, "PLIXO_END\n");
    fclose(f);
}

// Once: a working folder with the game's scripts and the level.
void SetUpGame() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    fs::path folder = fs::temp_directory_path() / "plixo_bench_map";
    fs::create_directories(folder / "user");
    fs::current_path(folder);
    Cfg_RegisterVariables();
    GL_BuildRotationTable();
    G_ResetDefinitions();
    G_ResetFloorStyles();
    G_ResetThemes(true);
    const char* textures[] = {"(fade)", "brick_wall", "(world-stone)", "(world-stone-point)", "(world-plate)",
                              "(world-plate-point)", "(world-track-door)", "(world-track-elevator)"};
    for (const char* name : textures) {
        int32_t slot = GL_GetTexture(name, false, true, false);
        glTextures[slot].width = 64;
        glTextures[slot].height = 16;
    }
    WriteWorld();
    Script_Load("bench_world.txt", SCRIPT_PLAIN);
    G_InitTriggerTypes();
    WriteLevel();
}

// What the level clear leaves before a level is read.
void ClearLevel() {
    numMapLinedefs = numMapPolygons = numMapFrontPolygons = 0;
    numMapTriggers = numMapTriggerObjects = numMapLiquidTriggers = 0;
    numMapMultitaps = numMapMessages = 0;
    numMapLayers = 0;
    numEntities = 0;
    for (int32_t i = 0; i < MAP_MAX_LINEDEFS; i++) {
        mapLinedefObjects[i] = -1;
        mapLinedefKinds[i] = 0;
        mapLinedefFloors[i] = 0;
    }
    for (Trigger& t : mapTriggers) {
        t.type = TRIGGER_TYPE_NONE;
        G_ClearTrigger(&t);
    }
    Map_ForgetLevelRecords();
}

void BM_ReadLevel(benchmark::State& state) {
    SetUpGame();
    for (auto _ : state) {
        state.PauseTiming();
        ClearLevel();
        state.ResumeTiming();
        Script_Load(kLevel, SCRIPT_PLAIN);
    }
    state.counters["linedefs"] = numMapLinedefs;
    state.counters["polygons"] = numMapPolygons;
    state.counters["triggers"] = numMapTriggers;
    state.counters["entities"] = numEntities;
}
BENCHMARK(BM_ReadLevel)->Unit(benchmark::kMillisecond);

void BM_BuildLevel(benchmark::State& state) {
    SetUpGame();
    for (auto _ : state) {
        state.PauseTiming();
        ClearLevel();
        Script_Load(kLevel, SCRIPT_PLAIN);
        state.ResumeTiming();
        Map_BuildMapData(0, 2);
    }
    state.counters["linedefs"] = numMapLinedefs;
    state.counters["polygons"] = numMapPolygons + numMapFrontPolygons;
    state.counters["objects"] = numMapTriggerObjects;
}
BENCHMARK(BM_BuildLevel)->Unit(benchmark::kMillisecond);

}  // namespace
