// The spatial grid: which items a segment is offered, in what order, and
// what happens to items that move, reach far, stand nowhere or lie beyond
// the grid.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/util/util.h"

namespace {

// A grid of 100-unit cells whose items reach at most 50 units.
class UtilGridTest : public testing::Test {
protected:
    void SetUp() override {
        grid = std::make_unique<SpatialGrid>();
        G_GridReset(grid.get(), 0.0f, 0.0f, 100.0f, 50.0f);
    }

    std::vector<int32_t> Along(float x1, float y1, float x2, float y2) {
        std::vector<int32_t> out(GRID_MAX_ITEMS);
        out.resize((size_t)G_GridAlongSegment(grid.get(), x1, y1, x2, y2, out.data(), GRID_MAX_ITEMS));
        return out;
    }

    bool Offered(int32_t item, float x1, float y1, float x2, float y2) {
        for (int32_t found : Along(x1, y1, x2, y2)) {
            if (found == item) {
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<SpatialGrid> grid;
};

TEST_F(UtilGridTest, AnItemIsOfferedToEverySegmentItsShapeCanReach) {
    struct Case {
        float x, y, extent;
        float x1, y1, x2, y2;
        bool offered;
    } cases[] = {
        {250, 250, 10, 0, 250, 1000, 250, true},     // on a level segment
        {250, 310, 50, 0, 250, 1000, 250, true},     // its reach touches it
        {250, 420, 50, 0, 250, 1000, 250, false},    // two cells above
        {250, 250, 10, 400, 250, 1000, 250, false},  // behind where it starts
        {250, 250, 10, 250, 900, 250, -900, true},   // on a vertical segment
        {450, 430, 10, 0, 0, 1000, 1000, true},      // near a diagonal
        {900, 100, 10, 0, 0, 1000, 1000, false},     // far from it
        {-5000, 40, 10, -5100, 40, -4900, 40, true},    // beyond the left edge
        {1e6f, 40, 10, 999900, 40, 1000100, 40, true},  // beyond the right edge
        {30, -9000, 10, 30, -9100, 30, -8900, true},    // far below the grid
        {30, 9e5f, 10, 0, 9e5f, 60, 9e5f, true},        // far above it
        {500, 500, 400, 0, 0, 50, 0, true},          // reaching past the cells
        {NAN, 0, 10, 0, 0, 50, 0, true},             // standing nowhere
    };
    for (const Case& c : cases) {
        G_GridReset(grid.get(), 0.0f, 0.0f, 100.0f, 50.0f);
        G_GridPlace(grid.get(), 7, c.x, c.y, c.extent);
        EXPECT_EQ(Offered(7, c.x1, c.y1, c.x2, c.y2), c.offered)
            << "item at " << c.x << ", " << c.y << " reaching " << c.extent;
    }
}

TEST_F(UtilGridTest, ItemsComeInAscendingOrderEachOnce) {
    const int32_t items[] = {900, 3, 8191, 64, 65, 0, 4000};
    float x = 10.0f;
    for (int32_t item : items) {
        G_GridPlace(grid.get(), item, x, 10.0f, 5.0f);
        x += 130.0f;  // each in a cell of its own
    }
    // One far-reaching item is offered as well, once.
    G_GridPlace(grid.get(), 5000, 20.0f, 20.0f, 1000.0f);
    std::vector<int32_t> expected = {0, 3, 64, 65, 900, 4000, 5000, 8191};
    EXPECT_EQ(Along(0, 10, 2000, 10), expected);
}

TEST_F(UtilGridTest, AMovedItemIsFoundWhereItStandsAndARemovedOneNowhere) {
    G_GridPlace(grid.get(), 1, 50, 50, 10);
    G_GridPlace(grid.get(), 2, 60, 50, 10);
    G_GridPlace(grid.get(), 3, 70, 50, 10);
    // The middle one of a cell's list moves three cells away.
    G_GridPlace(grid.get(), 2, 350, 50, 10);
    EXPECT_EQ(Along(0, 50, 100, 50), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(Along(300, 50, 400, 50), (std::vector<int32_t>{2}));
    // Growing beyond the reach keeps it apart, shrinking files it again.
    G_GridPlace(grid.get(), 2, 350, 50, 80);
    EXPECT_EQ(Along(0, 50, 100, 50), (std::vector<int32_t>{1, 2, 3}));
    G_GridPlace(grid.get(), 2, 350, 50, 10);
    G_GridRemove(grid.get(), 1);
    G_GridRemove(grid.get(), 2);
    EXPECT_EQ(Along(0, 50, 400, 50), (std::vector<int32_t>{3}));
    // Items outside the grid's range are ignored.
    G_GridPlace(grid.get(), -1, 50, 50, 10);
    G_GridPlace(grid.get(), GRID_MAX_ITEMS, 50, 50, 10);
    G_GridRemove(grid.get(), GRID_MAX_ITEMS);
    EXPECT_EQ(Along(0, 50, 400, 50), (std::vector<int32_t>{3}));
}

}  // namespace
