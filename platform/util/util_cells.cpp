// Grids of points over a box a level sizes (the debris points of a break,
// the entities a texture repeats): walked whole while small; a larger one
// only where the views can show it, and never past a fixed number of
// points, so that no box costs more than a screenful; and the boxes of one
// kind take their points in a frame from one pool, so that no number of
// boxes costs more either. What the world throws in a tick, break points
// included, comes from one pool of pieces.
#include "platform/sys/sys.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

namespace {

// The columns and rows of the grid within one view window.
struct CellRect {
    int64_t c0, c1, r0, r1;
};

bool RectOfWindow(const CellGrid& g, double cx, double cy, double reachX, double reachY, CellRect* out) {
    return G_StepsWithin(g.x0, g.stepX, g.columns, cx - reachX, cx + reachX, &out->c0, &out->c1) &&
           G_StepsWithin(g.y0, g.stepY, g.rows, cy - reachY, cy + reachY, &out->r0, &out->r1);
}

bool InRect(const CellRect& r, int64_t column, int64_t row) {
    return column >= r.c0 && column <= r.c1 && row >= r.r0 && row <= r.r1;
}

// The first multiple of stride at or above value (value >= 0).
int64_t Aligned(int64_t value, int64_t stride) {
    return (value + stride - 1) / stride * stride;
}

int64_t Number(const CellGrid& g, int64_t column, int64_t row) {
    return g.rowsOuter ? row * g.columns + column : column * g.rows + row;
}

struct Pool {
    int64_t spent;
    uint32_t frame;  // the frame clock when it last gave out work
};
Pool pools[NUM_WORK_POOLS];
// While above 0, the pieces thrown are those of a break point already paid
// for.
int32_t tickWorkCovered = 0;

// The break points are the tick's pool of what the world throws, counted
// in points of BREAK_POINT_COST pieces each.
int32_t RecordOf(int32_t pool) {
    return pool == WORK_BREAK_CELLS ? WORK_TICK_EFFECTS : pool;
}

int64_t CostOf(int32_t pool) {
    return pool == WORK_BREAK_CELLS ? BREAK_POINT_COST : 1;
}

Pool* PoolOf(int32_t pool) {
    if (pool < 0 || pool >= NUM_WORK_POOLS) {
        return nullptr;
    }
    Pool* p = &pools[RecordOf(pool)];
    if (p->frame != sysRealClock) {
        p->frame = sysRealClock;
        p->spent = 0;
    }
    return p;
}

// Whether any point of the grid lies where a view window (widened by
// margin) can show it.
bool GridInView(const CellGrid& g, double margin) {
    ViewWindows windows;
    G_TakeViewWindows(&windows);
    if (windows.everywhere) {
        return true;
    }
    for (int32_t k = 0; k < windows.count && k < 2; k++) {
        CellRect r;
        if (RectOfWindow(g, windows.cameras[k][0], windows.cameras[k][1], G_VIEW_REACH_X + margin,
                         G_VIEW_REACH_Y + margin, &r)) {
            return true;
        }
    }
    return false;
}

}  // namespace

int64_t G_StepCount(int64_t limit, int64_t step) {
    return limit > 0 && step > 0 ? (limit + step - 1) / step : 0;
}

int64_t G_WalkGridCells(const CellGrid& g, int64_t budget, double margin,
                        void (*cell)(const GridCell& cell, void* context), void* context) {
    if (g.columns <= 0 || g.rows <= 0 || budget <= 0) {
        return 0;
    }
    int64_t walked = 0;
    if (g.columns <= budget / g.rows) {
        int64_t outer = g.rowsOuter ? g.rows : g.columns;
        int64_t inner = g.rowsOuter ? g.columns : g.rows;
        for (int64_t a = 0; a < outer; a++) {
            for (int64_t b = 0; b < inner; b++) {
                GridCell c = {g.rowsOuter ? b : a, g.rowsOuter ? a : b, walked};
                cell(c, context);
                walked++;
            }
        }
        return walked;
    }
    ViewWindows windows;
    G_TakeViewWindows(&windows);
    int32_t count = windows.everywhere ? 1 : (windows.count > 1 ? 2 : 1);
    double reachX = (windows.everywhere ? G_SEQUENCE_REACH_X : G_VIEW_REACH_X) + margin;
    double reachY = (windows.everywhere ? G_SEQUENCE_REACH_X : G_VIEW_REACH_Y) + margin;
    CellRect rects[2];
    bool seen[2] = {false, false};
    double visible = 0.0;
    for (int32_t k = 0; k < count; k++) {
        seen[k] = RectOfWindow(g, windows.cameras[k][0], windows.cameras[k][1], reachX, reachY, &rects[k]);
        if (seen[k]) {
            visible += (double)(rects[k].c1 - rects[k].c0 + 1) * (double)(rects[k].r1 - rects[k].r0 + 1);
        }
    }
    // More points in view than the budget: every stride-th column and row,
    // the same lattice in both windows.
    int64_t stride = 1;
    while (visible / ((double)stride * (double)stride) > (double)budget) {
        stride++;
    }
    for (int32_t k = 0; k < count; k++) {
        if (!seen[k]) {
            continue;
        }
        const CellRect& r = rects[k];
        int64_t outerFrom = Aligned(g.rowsOuter ? r.r0 : r.c0, stride), outerTo = g.rowsOuter ? r.r1 : r.c1;
        int64_t innerFrom = Aligned(g.rowsOuter ? r.c0 : r.r0, stride), innerTo = g.rowsOuter ? r.c1 : r.r1;
        for (int64_t a = outerFrom; a <= outerTo; a += stride) {
            for (int64_t b = innerFrom; b <= innerTo; b += stride) {
                int64_t column = g.rowsOuter ? b : a, row = g.rowsOuter ? a : b;
                // A point both windows show is walked once.
                if (k == 1 && seen[0] && InRect(rects[0], column, row)) {
                    continue;
                }
                if (walked >= budget) {
                    return walked;
                }
                GridCell c = {column, row, Number(g, column, row)};
                cell(c, context);
                walked++;
            }
        }
    }
    return walked;
}

int64_t G_WorkPoolSize(int32_t pool) {
    switch (pool) {
        case WORK_DISPLAY_CELLS: return DISPLAY_CELL_BUDGET;
        case WORK_TEXTURE_ENTITIES: return TEXTURE_ENTITY_BUDGET;
        case WORK_BREAK_CELLS: return BREAK_CELL_BUDGET;
        case WORK_TICK_EFFECTS: return TICK_EFFECT_BUDGET;
        default: return 0;
    }
}

void G_RefillWorkPool(int32_t pool) {
    Pool* p = PoolOf(pool);
    if (p != nullptr) {
        p->spent = 0;
    }
}

void G_RefillWorkPools() {
    for (int32_t pool = 0; pool < NUM_WORK_POOLS; pool++) {
        G_RefillWorkPool(pool);
    }
}

void G_RefillDrawPools() {
    G_RefillWorkPool(WORK_DISPLAY_CELLS);
    G_RefillWorkPool(WORK_TEXTURE_ENTITIES);
}

void G_RefillTickPools() {
    G_RefillWorkPool(WORK_TICK_EFFECTS);
}

bool G_TakeWork(int32_t pool, int64_t pieces) {
    if (RecordOf(pool) == WORK_TICK_EFFECTS && tickWorkCovered > 0) {
        return true;
    }
    Pool* p = PoolOf(pool);
    int64_t need = pieces * CostOf(pool);
    if (p == nullptr || G_WorkPoolSize(RecordOf(pool)) - p->spent < need) {
        return false;
    }
    p->spent += need;
    return true;
}

void G_CoverTickWork(bool cover) {
    tickWorkCovered += cover ? 1 : -1;
}

int64_t G_WorkPoolLeft(int32_t pool) {
    const Pool* p = PoolOf(pool);
    if (p == nullptr) {
        return 0;
    }
    int64_t left = G_WorkPoolSize(RecordOf(pool)) - p->spent;
    return left > 0 ? left / CostOf(pool) : 0;
}

int64_t G_WalkPooledCells(int32_t pool, const CellGrid& grid, double margin,
                          void (*cell)(const GridCell& cell, void* context), void* context) {
    int64_t left = G_WorkPoolLeft(pool);
    if (left <= 0 || grid.columns <= 0 || grid.rows <= 0) {
        return 0;
    }
    if (!GridInView(grid, margin)) {
        left -= G_WorkPoolSize(pool) / 2;
    }
    int64_t walked = left > 0 ? G_WalkGridCells(grid, left, margin, cell, context) : 0;
    PoolOf(pool)->spent += walked * CostOf(pool);
    return walked;
}

PLIXO_GAME_END
