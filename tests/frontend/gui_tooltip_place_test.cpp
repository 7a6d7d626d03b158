// Where both games put a tooltip: below its item as a rule, above it when
// the box would leave the screen or cover another entry there; never over
// the page title.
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

TEST(GuiTooltipPlace, BelowUnlessOnlyAboveIsFree) {
    const int32_t kButton = 0;
    // The hovered entry at y 300; a box 200 wide to its right reaching 6
    // down and 20 up from its line.
    const GuiItem hovered = Item(1, 350, 300, 100, 18, kButton);
    GuiTooltipBox box{380, 580, 270, 328, 6, 20};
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
        {"entries under and over: below stays", Item(2, 350, 262, 100, 18, kButton),
         Item(3, 350, 330, 100, 18, kButton), 270, 270},
        {"below the screen's edge", far, far, 2, 328},
        // The first entry of a page: the next entry under it, the title
        // over it. Above would hide the title; below covers an entry only.
        {"an entry under, the page title over", Item(2, 350, 262, 100, 18, kButton),
         Item(3, 300, 330, 200, 24, GUI_KIND_TITLE), 270, 270},
        {"the page title under the box", Item(2, 350, 262, 100, 18, GUI_KIND_TITLE), far, 270, 328},
    };
    for (const Case& c : cases) {
        const GuiItem items[3] = {hovered, c.under, c.over};
        box.below = c.below;
        EXPECT_EQ(GUI_PlaceTooltip(box, hovered, items, 3), c.y) << c.what;
    }
}

}  // namespace
