/*
 * Feeds script lines through the dispatcher into emptied sequence tables, then checks either the
 * stored item fields or how the items at extreme coordinates draw and hover. Both helpers work on
 * the global tables and leave the last case's items in them.
 */
#include "tests/frontend/seq_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "platform/input/input.h"
#include "tests/render/draw_recorder.h"
#include "tests/support/test_support.h"

void ExpectSeqItems(const SeqItemCase* cases, size_t count) {
    for (size_t i = 0; i < count; i++) {
        const SeqItemCase& c = cases[i];
        Seq_ResetTables();
        DispatchScriptLine(c.line);
        // A failed assert returns from this helper, so the remaining cases go unchecked while the
        // calling test runs on.
        ASSERT_EQ(numSeqButtons + numSeqTexts, 1) << c.line;
        const GuiItem& item = c.button ? seqButtons[0] : seqTexts[0];
        EXPECT_EQ(numSeqButtons, c.button ? 1 : 0) << c.line;
        EXPECT_EQ(item.kind, c.kind) << c.line;
        EXPECT_EQ(item.param, c.param) << c.line;
        EXPECT_EQ(item.x, c.x) << c.line;
        EXPECT_EQ(item.w, c.w) << c.line;
        EXPECT_EQ(item.h, 18) << c.line;
        EXPECT_EQ(item.id, 1) << c.line;
        EXPECT_STREQ(item.label, c.label) << c.line;
    }
}

void ExpectItemsAtTheIntegerEndsDrawnAndPointedAt(const std::vector<std::string>& items, const char* after) {
    DrawRecorder::Install();
    for (const char* x : {"2147483647", "-2147483648"}) {
        for (const char* y : {"2147483647", "-2147483648"}) {
            SCOPED_TRACE(std::string(x) + " " + y);
            Seq_ResetTables();
            const std::string at = std::string(" ") + x + " " + y + " ";
            for (const std::string& item : items) {
                char line[160];
                // Each item is itself the format string and needs exactly one %s: "MAP%sGo 1 _"
                // becomes "MAP 2147483647 -2147483648 Go 1 _".
                snprintf(line, sizeof(line), item.c_str(), at.c_str());
                DispatchScriptLine((std::string("SEQUENCE ") + line).c_str());
            }
            if (after) {
                DispatchScriptLine(after);
            }
            // The line in after may change items but not add one, or this count fails.
            ASSERT_EQ(numSeqButtons + numSeqTexts, (int32_t)items.size());
            for (int32_t b = -1; b < numSeqButtons; b++) {
                // Hovering is set by hand, since no on-screen pointer reaches these buttons; -1 is
                // the pass without one.
                guiHovering = b >= 0 ? 1 : 0;
                guiHoverItem = b >= 0 ? seqButtons[b] : guiItemTemplate;
                DrawRecorder::Clear();
                Seq_Draw(false);
                EXPECT_FALSE(DrawRecorder::Calls().empty());
            }
            for (int32_t corner = 0; corner < 4; corner++) {
                inputPointerX = corner % 2 == 0 ? 0 : 800;
                inputPointerY = corner < 2 ? 0 : 600;
                // With buttons present, guiHovering is still 1 from the last draw, so the first
                // corner also shows that this call clears it.
                GUI_HoverItems(seqButtons, numSeqButtons);
                EXPECT_EQ(guiHovering, 0) << corner;
            }
        }
    }
}
