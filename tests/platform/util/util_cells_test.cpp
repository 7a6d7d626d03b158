// Grids of points over boxes a level sizes: a small one is walked whole in
// its order, a large one only where the views can show it and never past
// its budget.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "frontend/seq.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "tests/support/test_support.h"

namespace {

class GridCellsTest : public EngineTest {
protected:
    static std::vector<GridCell> Walk(const CellGrid& grid, int64_t budget, double margin) {
        std::vector<GridCell> cells;
        auto take = [&](const GridCell& c) { cells.push_back(c); };
        int64_t walked = G_WalkGridCells(grid, budget, margin, take);
        EXPECT_EQ(walked, (int64_t)cells.size());
        return cells;
    }
};

TEST_F(GridCellsTest, StepsWithinARangeRunEitherWay) {
    const struct {
        double start, step;
        int64_t count;
        double from, to;
        bool any;
        int64_t first, last;
    } cases[] = {
        {0, 10, 100, 25, 55, true, 3, 5},          // 30, 40, 50
        {0, 10, 100, 30, 50, true, 3, 5},          // the ends count
        {0, 10, 100, -500, 35, true, 0, 3},        // cut at the first step
        {0, 10, 5, 25, 1e9, true, 3, 4},           // and at the last
        {0, 10, 100, 31, 39, false, 0, 0},         // between two steps
        {0, 10, 100, 2000, 3000, false, 0, 0},     // beyond the row
        {100, -10, 100, 55, 75, true, 3, 4},       // a row running down: 70, 60
        {0, 10, 0, 0, 100, false, 0, 0},           // no steps
        {0, 10, 100, 50, 40, false, 0, 0},         // an empty range
        {0, 0, 100, 0, 100, false, 0, 0},          // no step
        {0, 10, 100, NAN, 40, false, 0, 0},        // no range at all
        {-1.6e9, 32, 100000000, -1e3, 1e3, true, 49999969, 50000031},
    };
    for (const auto& c : cases) {
        int64_t first = -7, last = -7;
        bool any = G_StepsWithin(c.start, c.step, c.count, c.from, c.to, &first, &last);
        EXPECT_EQ(any, c.any) << c.start << " " << c.step << " " << c.from << ".." << c.to;
        if (c.any && any) {
            EXPECT_EQ(first, c.first) << c.from << ".." << c.to;
            EXPECT_EQ(last, c.last) << c.from << ".." << c.to;
        }
    }
}

TEST_F(GridCellsTest, ASmallGridIsWalkedWholeInItsOrderWhereverTheViewIs) {
    cameraX = 900000;
    cameraY = -900000;
    for (bool rowsOuter : {false, true}) {
        CellGrid grid = {100.0, 32.0, 3, 500.0, -58.0, 4, rowsOuter};
        std::vector<GridCell> cells = Walk(grid, 12, 0.0);
        ASSERT_EQ(cells.size(), 12u);
        for (size_t k = 0; k < cells.size(); k++) {
            int64_t outer = (int64_t)k / (rowsOuter ? 3 : 4), inner = (int64_t)k % (rowsOuter ? 3 : 4);
            EXPECT_EQ(cells[k].column, rowsOuter ? inner : outer) << k;
            EXPECT_EQ(cells[k].row, rowsOuter ? outer : inner) << k;
            EXPECT_EQ(cells[k].number, (int64_t)k);
        }
    }
}

TEST_F(GridCellsTest, ALargeGridIsWalkedWhereTheViewIsEvenlyAndWithinItsBudget) {
    cameraX = 1000;
    cameraY = 500;
    // A grid as wide and tall as a level may make it: a hundred million
    // points a side.
    const int64_t side = 100000000;
    CellGrid grid = {-1.6e9, 32.0, side, 1.6e9, -32.0, side, true};
    std::vector<GridCell> cells = Walk(grid, 1024, 64.0);
    ASSERT_GT(cells.size(), 256u);
    ASSERT_LE(cells.size(), 1024u);
    std::set<int64_t> columns, rows;
    for (const GridCell& c : cells) {
        double x = grid.x0 + grid.stepX * (double)c.column, y = grid.y0 + grid.stepY * (double)c.row;
        EXPECT_LE(std::fabs(x - 1000.0), G_VIEW_REACH_X + 64.0) << c.column;
        EXPECT_LE(std::fabs(y - 500.0), G_VIEW_REACH_Y + 64.0) << c.row;
        EXPECT_EQ(c.number, c.row * side + c.column);
        columns.insert(c.column);
        rows.insert(c.row);
    }
    // Every column and row the walk takes, across the whole window, at one
    // spacing.
    EXPECT_EQ(columns.size() * rows.size(), cells.size());
    auto evenly = [](const std::set<int64_t>& taken, double span) {
        int64_t spacing = *std::next(taken.begin()) - *taken.begin();
        for (auto a = taken.begin(), b = std::next(a); b != taken.end(); a++, b++) {
            EXPECT_EQ(*b - *a, spacing);
        }
        EXPECT_GE((double)((*taken.rbegin() - *taken.begin()) * 32 + spacing * 32), span);
    };
    evenly(columns, 2.0 * G_VIEW_REACH_X);
    evenly(rows, 2.0 * G_VIEW_REACH_Y);

    // A view that does not reach the grid walks none of it.
    cameraX = 2000000000;
    EXPECT_TRUE(Walk(grid, 1024, 64.0).empty());
    // While a sequence plays everything counts as seen: still the budget.
    cameraX = 0;
    seqActive = 1;
    cells = Walk(grid, 1024, 64.0);
    EXPECT_GT(cells.size(), 256u);
    EXPECT_LE(cells.size(), 1024u);
}

// The work of one frame comes from one pool, whatever the number of
// grids; the next frame has the whole pool again.
TEST_F(GridCellsTest, PooledWalksShareOneFrameOfWork) {
    cameraX = 0;
    cameraY = 0;
    sysRealClock = 5000;
    const int64_t size = G_WorkPoolSize(WORK_DISPLAY_CELLS);
    ASSERT_EQ(size, DISPLAY_CELL_BUDGET);
    int64_t walked = 0;
    auto take = [&](const GridCell&) { walked++; };
    // Grids as large as a level, one over another: each alone would walk
    // all the view shows.
    CellGrid huge = {-1.6e9, 32.0, 100000000, 1.6e9, -32.0, 100000000, true};
    for (int32_t k = 0; k < 50; k++) {
        G_WalkPooledCells(WORK_DISPLAY_CELLS, huge, 64.0, take);
    }
    EXPECT_LE(walked, size);
    EXPECT_GE(walked, size / 2);
    EXPECT_EQ(G_WorkPoolLeft(WORK_DISPLAY_CELLS), size - walked);
    // The other pools are untouched.
    EXPECT_EQ(G_WorkPoolLeft(WORK_BREAK_CELLS), G_WorkPoolSize(WORK_BREAK_CELLS));

    // A new frame of the frame loop, or the frame's own start, fills it.
    sysRealClock++;
    EXPECT_EQ(G_WorkPoolLeft(WORK_DISPLAY_CELLS), size);
    walked = 0;
    G_WalkPooledCells(WORK_DISPLAY_CELLS, huge, 64.0, take);
    EXPECT_GT(walked, 100);
    EXPECT_LT(G_WorkPoolLeft(WORK_DISPLAY_CELLS), size);
    G_RefillDrawPools();
    EXPECT_EQ(G_WorkPoolLeft(WORK_DISPLAY_CELLS), size);
}

// Grids out of every view may take only half the pool, in any order: the
// rest is kept for what the views show.
TEST_F(GridCellsTest, WhatNoViewShowsLeavesHalfThePoolToWhatIsSeen) {
    cameraX = 0;
    cameraY = 0;
    const int64_t size = G_WorkPoolSize(WORK_BREAK_CELLS);
    std::vector<GridCell> cells;
    auto take = [&](const GridCell& c) { cells.push_back(c); };
    // Forty grids of 100 points far to the right, each small enough to be
    // walked whole.
    for (int32_t k = 0; k < 40; k++) {
        CellGrid far = {100000.0 + 1000.0 * k, 32.0, 10, 0.0, 32.0, 10, true};
        G_WalkPooledCells(WORK_BREAK_CELLS, far, 64.0, take);
    }
    EXPECT_LE((int64_t)cells.size(), size / 2);
    EXPECT_GT((int64_t)cells.size(), size / 4);
    // A grid of the view's own, after them: walked whole, in its order.
    cells.clear();
    CellGrid seen = {-300.0, 32.0, 20, 300.0, -32.0, 20, true};
    EXPECT_EQ(G_WalkPooledCells(WORK_BREAK_CELLS, seen, 64.0, take), 400);
    ASSERT_EQ(cells.size(), 400u);
    EXPECT_EQ(cells[21].column, 1);
    EXPECT_EQ(cells[21].row, 1);
    // One larger than what is left: the part the view shows, within it.
    cells.clear();
    int64_t left = G_WorkPoolLeft(WORK_BREAK_CELLS);
    CellGrid wide = {-1000.0, 16.0, 200, 1000.0, -16.0, 200, true};
    G_WalkPooledCells(WORK_BREAK_CELLS, wide, 64.0, take);
    EXPECT_GT(cells.size(), 0u);
    EXPECT_LE((int64_t)cells.size(), left);
    for (const GridCell& c : cells) {
        EXPECT_LE(std::fabs(-1000.0 + 16.0 * (double)c.column), G_VIEW_REACH_X + 64.0);
    }
}

#if PLIXO_GAME == 2
TEST_F(GridCellsTest, TwoViewsWalkAPointBothShowOnce) {
    glViewIndex = 1;
    cameraX = 0;
    cameraY = 0;
    cameraX2 = 300;
    cameraY2 = 100;
    CellGrid grid = {-100000.0, 64.0, 4000, -100000.0, 64.0, 4000, false};
    std::vector<GridCell> cells = Walk(grid, 100000, 0.0);
    std::set<std::pair<int64_t, int64_t>> seen;
    for (const GridCell& c : cells) {
        EXPECT_TRUE(seen.insert({c.column, c.row}).second) << c.column << " " << c.row;
    }
    // Both windows' points: wider than one window alone.
    int64_t one = (int64_t)(2 * G_VIEW_REACH_X / 64) * (int64_t)(2 * G_VIEW_REACH_Y / 64);
    EXPECT_GT((int64_t)cells.size(), one);
}
#endif

}  // namespace
