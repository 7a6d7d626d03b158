// Both games' menu drawing tests: where the hovered entry's tooltip lands
// on the screen, found by drawing the page with it and without it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frontend/gui.h"
#include "platform/sys/sys.h"
#include "tests/support/gl_fixture.h"

// The first entry of the open page that has a tooltip, -1 when none has.
inline int32_t FirstEntryWithTooltip() {
    for (int32_t i = 0; i < numGuiItems && i < GUI_MAX_ITEMS; i++) {
        if (guiItems[i].kind < GUI_KIND_PASSIVE && guiItems[i].tip1[0]) {
            return i;
        }
    }
    return -1;
}

// Shows the hovered entry's tooltip at once, draws the page (kept as the
// artifact), and gives the box where the tooltip changed the frame and, in
// plain, the frame without it. A failure for each entry or title of the
// page the box meets.
inline FrameBox TooltipClearOfEntries(const std::function<void()>& draw, const std::string& artifact,
                                      std::vector<uint8_t>* plain) {
    guiTooltipShowTime = sysRealClock - 1000;
    guiTooltipHideTime = 0;
    GUI_UpdateTooltip();
    draw();
    SaveArtifact(artifact);
    const std::vector<uint8_t> shown = ReadFrame();
    guiTooltipItem.id = -1;
    draw();
    *plain = ReadFrame();
    FrameBox tip = ChangedBox(shown, *plain);
    EXPECT_GE(tip.right, 0) << "no tooltip drawn";
    for (int32_t i = 0; i < numGuiItems && i < GUI_MAX_ITEMS; i++) {
        const GuiItem& item = guiItems[i];
        if (item.kind >= GUI_KIND_PASSIVE && item.kind != GUI_KIND_TITLE) {
            continue;
        }
        FrameBox rect = {item.x, item.y, item.x + item.w - 1, item.y + item.h - 1};
        EXPECT_FALSE(BoxesMeet(tip, rect)) << item.label;
    }
    return tip;
}
