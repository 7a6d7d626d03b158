/*
 * Builds a crowded map by splicing generated polygon and entity lines into a copy of a demo level,
 * then times editor frames with that map's name set. The writer takes its positions from the map
 * bounds and first player in memory, so the demo must already be loaded when it runs. The frame
 * timer only copies the fixed level name, so the file has to be written first.
 */
#include "tests/bench/bench_edit_level.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "tests/bench/bench_graphics.h"
#include "world/map.h"

namespace {

const char* const kLevel = "EditBench";

std::string LevelPath(const char* name) {
    return std::string(Cfg_GetString("user_mapdir")) + name + ".map";
}

// A file that can't be opened gives an empty string, the same as an empty file.
std::string ReadFile(const std::string& path) {
    std::string text;
    if (FILE* file = fopen(path.c_str(), "rb")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof(buffer), file)) > 0) {
            text.append(buffer, n);
        }
        fclose(file);
    }
    return text;
}

std::string PolygonLine(int32_t left, int32_t bottom, int32_t right, int32_t top) {
#if PLIXO_GAME == 2
    std::string lines = "POLYGON concrete -1 0 0 0\n";
#else
    std::string lines = "POLYGON concrete 0 0\n";
#endif
    const int32_t points[4][2] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    for (const auto& p : points) {
        lines += "POLYPOINT " + std::to_string(p[0]) + " " + std::to_string(p[1]) + "\n";
    }
    return lines + MAP_BLOCK_END_POLYGON + "\n";
}

std::string EntityLine(const char* name, int32_t x, int32_t y) {
    char line[128];
#if PLIXO_GAME == 2
    snprintf(line, sizeof(line), "ENTITY_SET %s %d %d 0 0 0\n", name, x, y);
#else
    snprintf(line, sizeof(line), "ENTITY_SET %s %d %d 0 0\n", name, x, y);
#endif
    return line;
}

}  // namespace

bool Bench_WriteCrowdedLevel(const char* demo, const BenchCrowd& crowd) {
    std::string level = ReadFile(LevelPath(demo));
    // The new lines must go ahead of the last end marker. An unreadable demo gives empty text, so
    // it also fails here.
    size_t end = level.rfind("PLIXO_END");
    if (end == std::string::npos) {
        return false;
    }
    int32_t left = (int32_t)mapLeft, width = (int32_t)(mapRight - mapLeft);
    int32_t half = width / 2 > 800 ? width / 2 : 800;
    int32_t startX = (int32_t)players[0].x, startY = (int32_t)players[0].y;
    std::string lines;
    for (int32_t k = 0; k < crowd.polygons; k++) {
        // Steps of 37 wrap within the room left beside a polygon: with width 2000, half is 1000
        // and k = 30 gives 1110 % 1000 = 110. A map under 800 wide leaves no room, so the divisor
        // becomes 1 and they all start at the left edge.
        int32_t x = left + (int32_t)((int64_t)k * 37 % (width - half > 1 ? width - half : 1));
        lines += PolygonLine(x, startY - 500, x + half, startY + 500);
    }
    int32_t placed = 0;
    // Skipped definitions use up tries but not places, so the cap ends the loop even when no
    // definition is usable.
    for (int32_t k = 0; placed < crowd.entities && k < 100 * crowd.entities; k++) {
        const EntityDef& def = entityDefs[k % numEntityDefs];
        if (!G_ValidDef(k % numEntityDefs) || def.name[0] == 0 || strncmp(def.name, "player", 6) == 0) {
            continue;
        }
        // With 30 entities the spacing is 100, from startX - 1500 to startX + 1400, in eight
        // repeating heights.
        lines += EntityLine(def.name, startX - 1500 + placed * 3000 / crowd.entities, startY + 40 * (placed % 8));
        placed++;
    }
    level.insert(end, lines);
    FILE* file = fopen(LevelPath(kLevel).c_str(), "wb");
    if (!file) {
        return false;
    }
    fwrite(level.data(), 1, level.size(), file);
    fclose(file);
    return true;
}

void Bench_EditorFrames(benchmark::State& state, int32_t mode) {
    Bench_DefaultPresentation();
    Edit_Init();
    Str_Copy(mapName, kLevel, sizeof(mapName));
    GUI_StartDeveloperMode();
    Edit_SetMode(mode);
    // The pointer rests over the middle of the view.
    inputPointerX = 400;
    inputPointerY = 400;
    Edit_UpdateMouse();
    Bench_TimeFrames(state, [] {
        Edit_Frame();
        Sys_DrawFrame(false);
    });
    editActive = 0;
}
