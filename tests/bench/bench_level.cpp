#include "tests/bench/bench_level.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

namespace fs = std::filesystem;

void WriteWorld(const std::string& path, const char* worldScript) {
    FILE* f = fopen(path.c_str(), "w");
    fputs(worldScript, f);
    fclose(f);
}

void WriteLevel(const std::string& path, const char* const* kinds, int32_t numKinds) {
    FILE* f = fopen(path.c_str(), "w");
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
        fprintf(f, "ENTITY_SET %s %d %d %d 0 0\n", kinds[i % numKinds], 20 + (i * 37) % 25560, 60 + (i % 7) * 40,
                i % 2);
    }
    fprintf(f, "PLIXO_END\n");
    fclose(f);
}

}  // namespace

void Bench_LoadLevel(const char* name, const char* worldScript, const char* const* kinds, int32_t numKinds) {
    fs::path folder = fs::temp_directory_path() / (std::string("plixo_bench_") + name);
    fs::create_directories(folder / "user");
    fs::current_path(folder);
    // The benchmarks run this more than once; the variables register once.
    static bool registered = false;
    if (!registered) {
        Cfg_RegisterVariables();
        registered = true;
    }
    GL_BuildRotationTable();
    G_ResetDefinitions();
    G_ResetFloorStyles();
    G_ResetThemes(true);
    std::string world = std::string(name) + "_world.txt";
    WriteWorld(world, worldScript);
    Script_Load(world.c_str(), SCRIPT_PLAIN);
    G_InitTriggerTypes();
    std::string level = std::string(name) + "_level";
    WriteLevel(level + ".map", kinds, numKinds);
    Cfg_Set("user_mapdir", 0, "");
    Map_Load(level.c_str(), false, false, false, false);
}
