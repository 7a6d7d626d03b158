#include "tests/frontend/seq_test_support.h"

#include <gtest/gtest.h>

#include "frontend/seq.h"
#include "tests/support/test_support.h"

void ExpectSeqItems(const SeqItemCase* cases, size_t count) {
    for (size_t i = 0; i < count; i++) {
        const SeqItemCase& c = cases[i];
        Seq_ResetTables();
        DispatchScriptLine(c.line);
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
