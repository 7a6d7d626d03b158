// Clicks where a menu entry or a sequence button shows past its words: the
// band its lit look (or a sequence button's backing) draws beyond their
// ends and above them. Shared by both games' drawn menu tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "frontend/gui.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/input_driver.h"

// The pointer at rest at (x, y), where no motion the game saw put it, and a
// click there as the mouse sends it through the input layer.
inline void ClickWhereThePointerRests(int32_t x, int32_t y) {
    inputPointerX = x;
    inputPointerY = y;
    Test_MousePacket(0, 0, OS_MOUSE_LEFT_DOWN);
    Input_Update();
    Test_MousePacket(0, 0, OS_MOUSE_LEFT_UP);
    Input_Update();
}

struct LookSpot {
    const char* where;
    int32_t x;
    int32_t y;
};

// Spots of an item's drawn look outside the item's own box: a unit inside
// both ends of what was drawn, level with the item's middle, and, for an
// item with nothing right above it (in a column of entries the band's top
// lies on the entry above), a unit below the top of what was drawn, over
// the middle of the words.
inline std::vector<LookSpot> SpotsPastTheWords(const GuiItem& item, const FrameBox& drawn, bool above) {
    int32_t middle = item.y + item.h / 2;
    std::vector<LookSpot> spots = {{"the left end", drawn.left + 1, middle},
                                   {"the right end", drawn.right - 1, middle}};
    if (above) {
        spots.push_back({"above the words", item.x + item.w / 2, drawn.top - 1});
    }
    // Each lies off the box, or it would show nothing.
    for (const LookSpot& s : spots) {
        bool inBox = s.x >= item.x && s.x <= item.x + item.w && s.y >= item.y && s.y <= item.y + item.h;
        EXPECT_FALSE(inBox) << s.where << " " << s.x << "," << s.y << " in the box of " << item.label;
    }
    return spots;
}

// At each spot, on the menu as openMenu leaves it with another entry lit,
// a click with the pointer resting there opens the page the item links to.
inline void ExpectEachClickOpens(const std::vector<LookSpot>& spots, const GuiItem& item,
                                 const std::function<void()>& openMenu) {
    for (const LookSpot& spot : spots) {
        SCOPED_TRACE(spot.where);
        openMenu();
        ASSERT_NE(guiHoverItem.id, item.id);
        ClickWhereThePointerRests(spot.x, spot.y);
        EXPECT_EQ(guiPage, item.param);
        guiActive = 0;
    }
}
