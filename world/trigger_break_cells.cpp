// The points breaks throw their debris from. A breakable box may be as
// large as a level, and a level may break hundreds of them at once: the
// points of one tick come from the tick's pool of what the world throws,
// what is seen first, so that no tick's breaks cost more than a screenful.
// A point walked pays for the debris it throws.
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

// Debris flies a little way: points this far beyond a view window still
// throw pieces into it.
const double kBreakMargin = 64.0;

struct PaidCell {
    void (*cell)(const GridCell& cell, void* context);
    void* context;
};

void ThrowPaid(const GridCell& cell, void* context) {
    const PaidCell* paid = (const PaidCell*)context;
    G_CoverTickWork(true);
    paid->cell(cell, paid->context);
    G_CoverTickWork(false);
}

}  // namespace

int64_t G_WalkBreakCells(const CellGrid& grid, void (*cell)(const GridCell& cell, void* context), void* context) {
    PaidCell paid = {cell, context};
    return G_WalkPooledCells(WORK_BREAK_CELLS, grid, kBreakMargin, ThrowPaid, &paid);
}

bool G_TakeBreakPoint(float x, float y) {
    CellGrid point = {(double)x, 1.0, 1, (double)y, 1.0, 1, true};
    return G_WalkPooledCells(WORK_BREAK_CELLS, point, kBreakMargin, [](const GridCell&, void*) {}, nullptr) > 0;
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
