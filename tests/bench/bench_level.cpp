/*
 * Writes a world script and a level file into a temporary folder and loads them through the game's
 * own loaders. The order matters: the folder becomes the working directory first, the definitions
 * are reset before the script fills them, and the map, whose entities name those definitions,
 * comes last.
 */
#include "tests/bench/bench_level.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "tests/bench/bench_shot.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

namespace fs = std::filesystem;

void WriteWorld(const std::string& path, const char* worldScript) {
    FILE* f = fopen(path.c_str(), "w");
    fputs(worldScript, f);
    fclose(f);
}

// Lists the ground lines first, then ENTITY_MAX entities. numKinds must be above zero, as it is a
// divisor; with 3 kinds, entity 4 gets kinds[1].
void WriteLevel(const std::string& path, const char* const* kinds, int32_t numKinds) {
    FILE* f = fopen(path.c_str(), "w");
    fprintf(f, "//PLIXO_START\n");
    BenchLine lines[BENCH_GROUND_LINES];
    Bench_GroundLines(lines);
    for (const BenchLine& line : lines) {
        fprintf(f, "LINEDEF %d %d %d %d %d plain\n", line.x1, line.y1, line.x2, line.y2, line.ceiling ? 1 : 0);
    }
    for (int32_t i = 0; i < ENTITY_MAX; i++) {
        int32_t x = 0, y = 0, facingLeft = 0;
        Bench_TargetPlace(i, &x, &y, &facingLeft);
        fprintf(f, "ENTITY_SET %s %d %d %d 0 0\n", kinds[i % numKinds], x, y, facingLeft);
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
    // A later call in the same process starts from reset tables, not from the definitions of the
    // level before.
    G_ResetDefinitions();
    G_ResetFloorStyles();
    G_ResetThemes(true);
    std::string world = std::string(name) + "_world.txt";
    WriteWorld(world, worldScript);
    Script_Load(world.c_str(), SCRIPT_PLAIN);
    G_InitTriggerTypes();
    // For the name "shot" the files are shot_world.txt and shot_level.map; Map_Load is given the
    // level's name without its ending.
    std::string level = std::string(name) + "_level";
    WriteLevel(level + ".map", kinds, numKinds);
    Cfg_Set("user_mapdir", 0, "");
    Map_Load(level.c_str(), false, false, false, false);
}
