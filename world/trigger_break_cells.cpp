// The points a break throws its debris from. A breakable box may be as
// large as a level: a larger one than the budget throws debris where it
// can be seen, so that no break costs more than a screenful.
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

// Debris flies a little way: points this far beyond a view window still
// throw pieces into it.
const double kBreakMargin = 64.0;

}  // namespace

int64_t G_WalkBreakCells(const CellGrid& grid, void (*cell)(const GridCell& cell, void* context), void* context) {
    return G_WalkGridCells(grid, BREAK_CELL_BUDGET, kBreakMargin, cell, context);
}

float G_ShatterLoudness(int64_t rows) {
    float f = 1.0f;
    // Past any sound's reach the product stops growing, short of infinity.
    for (int64_t r = 0; r < rows && f < 1e30f; r++) {
        f *= 1.5f;
    }
    return f;
}

PLIXO_GAME_END
