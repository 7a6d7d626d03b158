#include <gtest/gtest.h>

#include <string>

#include "frontend/gui.h"
#include "platform/sys/sys.h"
#include "tests/support/test_support.h"

class GuiNotices : public EngineTest {};

// How long the games show a warning (kind 2) and a kind-3 notice: the
// sequel 5 s, the first game 2.5 s.
#if PLIXO_GAME == 1
const uint32_t kWarningMs = 2500;
#else
const uint32_t kWarningMs = 5000;
#endif

TEST_F(GuiNotices, MessagesAreLoggedWholeAndShownCut) {
    sysBooting = 0;
    sysRealClock = 10000;
    std::string text(120, 'm');
    char caller[128];
    snprintf(caller, sizeof(caller), "%s", text.c_str());
    GUI_Notice(caller, 0);
    EXPECT_EQ(std::string(caller), text);  // the caller's buffer is left alone
    EXPECT_EQ(ReadLogLines(), std::vector<std::string>{"**" + text});
    ASSERT_EQ(numGuiNotices, 1);
    EXPECT_EQ(std::string(guiNotices[0]), std::string(89, 'm') + "...");
    // The first line starts at once.
    EXPECT_EQ(guiNoticeTimes[0].start, 10000u);
    EXPECT_EQ(guiNoticeTimes[0].end, 12500u);

    GUI_Notice("warning", 2);
    EXPECT_EQ(ReadLogLines().size(), 1u);  // warnings are logged by their reporter
    EXPECT_EQ(guiNoticeTimes[1].end, kWarningMs);  // waiting: its duration
}

TEST_F(GuiNotices, FullQueueReplacesTheLastLine) {
    for (int i = 1; i <= 9; i++) {
        GUI_Notice(("notice " + std::to_string(i)).c_str(), 2);
    }
    ASSERT_EQ(numGuiNotices, 8);
    EXPECT_STREQ(guiNotices[1], "notice 2");
    EXPECT_STREQ(guiNotices[6], "notice 7");
    EXPECT_STREQ(guiNotices[7], "notice 9");
}

TEST_F(GuiNotices, PoppingStartsTheNextLine) {
    sysBooting = 0;
    sysRealClock = 1000;
    GUI_Notice("first", 0);
    GUI_Notice("second", 3);
    sysRealClock = 3600;
    GUI_PopNotice();
    ASSERT_EQ(numGuiNotices, 1);
    EXPECT_STREQ(guiNotices[0], "second");
    EXPECT_EQ(guiNoticeKinds[0], 3);
    EXPECT_EQ(guiNoticeTimes[0].start, 3600u);
    EXPECT_EQ(guiNoticeTimes[0].end, 3600u + kWarningMs);
    GUI_PopNotice();
    EXPECT_EQ(numGuiNotices, 0);
    GUI_PopNotice();
    EXPECT_EQ(numGuiNotices, 0);
    sysRealClock = 9000;
    GUI_Notice("again", 1);
    EXPECT_EQ(guiNoticeTimes[0].start, 9000u);
}

TEST_F(GuiNotices, StartUpNoticesWaitForTheClock) {
    // While starting, the clock reads 0: the line's end is its duration
    // until the start-up ends and starts it again.
    GUI_Notice("early warning", 2);
    EXPECT_EQ(guiNoticeTimes[0].start, 0u);
    EXPECT_EQ(guiNoticeTimes[0].end, kWarningMs);
    sysBooting = 0;
    sysRealClock = 20000;
    GUI_StartNotice();
    EXPECT_EQ(guiNoticeTimes[0].start, 20000u);
    EXPECT_EQ(guiNoticeTimes[0].end, 20000u + kWarningMs);
}

// A line that arrives while a level or a sequence loads has not been seen
// when the load ends (no frame was drawn since): it waits for the first
// frame of the loop, a loading screen drawn on the clock the load stopped
// leaving it waiting, and then shows for its whole time. A line a frame has
// shown already goes on as it was.
TEST_F(GuiNotices, ALineFromALoadStartsWithTheFirstFrameAfterIt) {
    sysBooting = 0;
    sysRealClock = 10000;
    GUI_Notice("level gone", 2);
    GUI_HoldNoticeForLoad();
    EXPECT_TRUE(GUI_NoticeWaits());
    EXPECT_EQ(numGuiNotices, 1);
    // The first frame, six seconds on.
    sysRealClock = 16000;
    EXPECT_FALSE(GUI_NoticeWaits());
    EXPECT_EQ(guiNoticeTimes[0].start, 16000u);
    EXPECT_EQ(guiNoticeTimes[0].end, 16000u + kWarningMs);
    // Shown by then: a later load leaves it alone.
    sysRealClock = 16500;
    GUI_HoldNoticeForLoad();
    EXPECT_FALSE(GUI_NoticeWaits());
    EXPECT_EQ(guiNoticeTimes[0].start, 16000u);
    EXPECT_EQ(guiNoticeTimes[0].end, 16000u + kWarningMs);
}
