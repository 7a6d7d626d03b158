// Where both games put a tooltip: below its item as a rule, above it when
// the box would leave the screen or cover another entry, the page title
// or a picture there; level with its item, beside what stands on its row,
// when neither is clear.
#include <gtest/gtest.h>

#include "frontend/gui.h"

namespace {

GuiItem Item(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t kind) {
    GuiItem item{};
    item.id = id;
    item.x = x;
    item.y = y;
    item.w = w;
    item.h = h;
    item.kind = kind;
    return item;
}

const int32_t kButton = 0;

TEST(GuiTooltipPlace, BelowUnlessOnlyAboveIsFree) {
    // The hovered entry at y 300; a box 200 wide to its right reaching 6
    // down and 20 up from its line.
    const GuiItem hovered = Item(1, 350, 300, 100, 18, kButton);
    GuiTooltipBox box{380, 580, 270, 328, 302, 6, 20};
    const GuiItem far = Item(9, 0, 580, 10, 10, kButton);
    struct Case {
        const char* what;
        GuiItem under;
        GuiItem over;
        int64_t below;
        int64_t y;
    };
    const Case cases[] = {
        {"nothing near", far, far, 270, 270},
        {"an entry under the box", Item(2, 350, 262, 100, 18, kButton), far, 270, 328},
        {"a text under the box is not covered", Item(2, 350, 262, 100, 18, GUI_KIND_PASSIVE), far, 270, 270},
        {"below the screen's edge", far, far, 2, 328},
        {"the page title under the box", Item(2, 350, 262, 100, 18, GUI_KIND_TITLE), far, 270, 328},
    };
    for (const Case& c : cases) {
        const GuiItem items[3] = {hovered, c.under, c.over};
        box.below = c.below;
        GuiTooltipSpot spot = GUI_PlaceTooltip(box, hovered, items, 3, nullptr, 0);
        EXPECT_EQ(spot.y, c.y) << c.what;
        EXPECT_EQ(spot.dx, 0) << c.what;
    }
}

// A page's first entry: the next entry under it and the title (or a
// picture) over it. Below and above would each cover one: the box goes
// level with the entry, right of everything on its row, or left of it
// when the right has no room, or else up or down its column to the
// nearest clear line.
TEST(GuiTooltipPlace, BetweenAnEntryAndTheTitleTheBoxStandsBeside) {
    const GuiItem first = Item(1, 350, 300, 100, 18, kButton);
    const GuiItem next = Item(2, 340, 281, 130, 18, kButton);  // wider than the first
    const GuiItem title = Item(3, 300, 330, 200, 24, GUI_KIND_TITLE);
    const GuiItem items[3] = {first, next, title};
    GuiTooltipBox box{382, 582, 270, 328, 302, 6, 20};
    GuiTooltipSpot spot = GUI_PlaceTooltip(box, first, items, 3, nullptr, 0);
    EXPECT_EQ(spot.y, 302);
    // Right of the wider next entry, whose row the box reaches into.
    EXPECT_EQ(box.left + spot.dx, 340 + 130 + 8);

    // A picture in place of the title, and one right of the entries: the
    // box goes left of the row.
    const GuiRect pictures[2] = {{300, 330, 200, 60}, {480, 270, 300, 60}};
    const GuiItem entries[2] = {first, next};
    spot = GUI_PlaceTooltip(box, first, entries, 2, pictures, 2);
    EXPECT_EQ(spot.y, 302);
    EXPECT_EQ(box.left + spot.dx + 200, 340 - 8);

    // No room on either side (a save page's wide slots): in its own
    // column, on the nearest line clear of everything, here just under the
    // row's pictures.
    const GuiRect walls[3] = {{300, 330, 200, 60}, {480, 270, 300, 60}, {0, 270, 330, 60}};
    spot = GUI_PlaceTooltip(box, first, entries, 2, walls, 3);
    EXPECT_EQ(spot.y, 270 - 8 - 20);
    EXPECT_EQ(spot.dx, 0);
}

}  // namespace
