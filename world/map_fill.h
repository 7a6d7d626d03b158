// The budget of the texture fills of a map build: the grid cells that the
// fills of one polygon and of the whole build may try.
#pragma once

#include "platform/sys/program.h"

#include <cstdint>

PLIXO_GAME_BEGIN

// A fill's grid covers its polygon's box, so a long thin diagonal polygon
// has cells by the square of its length, nearly all outside it. Each
// polygon may try MAP_FILL_POLYGON_CELLS and the whole build
// MAP_FILL_BUILD_CELLS: a huge polygon early in a level leaves the later
// ones their cells, and no level makes the build try more than that.
#define MAP_FILL_POLYGON_CELLS (1 << 14)
#define MAP_FILL_BUILD_CELLS (1 << 20)

// At the start of a build, and before each polygon's fill.
void Map_BeginTextureFills();
void Map_BeginPolygonFill();
// Counts one grid cell of the polygon being filled; false when either
// budget is spent (reported once per build, "Texture fill too large").
bool Map_TakeFillCell();

PLIXO_GAME_END
