// The menu opened over a sequence with buttons (a title): its pages show
// the sequence behind their panel, but not the sequence's buttons, which
// cannot be pressed there. Shared by both games' drawn menu tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "tests/support/gl_fixture.h"

// Each page (with the name its picture is kept under), opened by openPage
// from the menu as Escape opens it over the running sequence and drawn,
// looks as it does over the sequence without its buttons; the sequence
// drawn by drawSequence on its own shows them.
inline void ExpectSequenceButtonsLeftOut(const std::vector<std::pair<int32_t, std::string>>& pages,
                                         const std::function<std::vector<uint8_t>(int32_t)>& openPage,
                                         const std::function<std::vector<uint8_t>()>& drawSequence) {
    const int32_t buttons = numSeqButtons;
    const auto menuOver = [&openPage](int32_t page) {
        guiActive = 0;
        GUI_Toggle();
        return openPage(page);
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.second);
        numSeqButtons = buttons;
        const std::vector<uint8_t> shown = menuOver(page.first);
        SaveArtifact(page.second);
        numSeqButtons = 0;
        const std::vector<uint8_t> bare = menuOver(page.first);
        FrameBox changed = ChangedBox(shown, bare);
        EXPECT_LT(changed.right, 0) << changed.left << "," << changed.bottom << " to " << changed.right << ","
                                    << changed.top;
    }
    numSeqButtons = buttons;
    guiActive = 0;
    const std::vector<uint8_t> withButtons = drawSequence();
    numSeqButtons = 0;
    EXPECT_GE(ChangedBox(withButtons, drawSequence()).right, 0);
    numSeqButtons = buttons;
}
