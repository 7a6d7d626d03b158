// The cell budget of the texture fills, kept alike by both games' builds.
#include "world/map_fill.h"

#include "platform/sys/sys.h"

// Two counters rise together with each cell granted, and a cell is refused once either is at its
// limit. Starting a polygon resets only its own counter, so 64 polygons that spend their full
// 16384 cells use up the build's 1048576.
PLIXO_GAME_BEGIN

namespace {

int32_t fillBuildCells = 0;
int32_t fillPolygonCells = 0;
bool fillReported = false;

}  // namespace

void Map_BeginTextureFills() {
    fillBuildCells = 0;
    fillPolygonCells = 0;
    fillReported = false;
}

void Map_BeginPolygonFill() {
    fillPolygonCells = 0;
}

bool Map_TakeFillCell() {
    if (fillPolygonCells >= MAP_FILL_POLYGON_CELLS || fillBuildCells >= MAP_FILL_BUILD_CELLS) {
        if (!fillReported) {
            fillReported = true;
            // When both limits are reached at once, the build's is the one reported.
            int32_t spent = fillBuildCells >= MAP_FILL_BUILD_CELLS ? MAP_FILL_BUILD_CELLS : MAP_FILL_POLYGON_CELLS;
            Sys_WarningInt("Texture fill too large", spent, "Map_FillPolygonEntities", "");
        }
        return false;
    }
    fillPolygonCells++;
    fillBuildCells++;
    return true;
}

PLIXO_GAME_END
