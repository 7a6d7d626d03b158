// The first game's notices: their durations, the full queue, start-up,
// and the progress milestones that queue them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "tests/platform/snd/snd_fixture.h"

namespace {

class FirstNotices : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        LoadBuiltin(SND_GUI_WARNING);
        LoadBuiltin(SND_GUI_ACHIEVEMENT);
        LoadBuiltin(SND_GUI_ITEM_ADJUST);
        sysBooting = 0;
    }
    // How many channels play a sample.
    static int Playing(int32_t sample) {
        int count = 0;
        for (const SoundChannel& channel : sndChannels) {
            count += channel.sample == sample && Plays(channel.channel) ? 1 : 0;
        }
        return count;
    }
    // Frames of the pop-up from the clock's time up to t.
    static void RunUntil(uint32_t t) {
        for (; sysRealClock <= t; sysRealClock += 10) {
            GL_DrawNotification();
        }
    }
};

TEST_F(FirstNotices, TenWarningsKeepTheFirstSevenAndTheTenth) {
    for (int i = 1; i <= 10; i++) {
        Sys_Warning(("warning " + std::to_string(i)).c_str(), "", "Test", "");
    }
    ASSERT_EQ(numGuiNotices, 8);
    for (int i = 0; i < 7; i++) {
        EXPECT_NE(std::string(guiNotices[i]).find("warning " + std::to_string(i + 1)), std::string::npos) << i;
    }
    EXPECT_NE(std::string(guiNotices[7]).find("warning 10"), std::string::npos);
    // The first starts at once and sounds; each shows 2.5 s.
    EXPECT_EQ(guiNoticeTimes[0].start, 10000u);
    EXPECT_EQ(guiNoticeTimes[0].end, 12500u);
    EXPECT_EQ(Playing(SND_GUI_WARNING), 1);
    RunUntil(12500 + 2500 * 6 + 5);
    ASSERT_EQ(numGuiNotices, 2);
    EXPECT_NE(std::string(guiNotices[0]).find("warning 7"), std::string::npos);
}

TEST_F(FirstNotices, ALongWarningIsCut) {
    std::string text(100, 'w');
    GUI_Notice(text.c_str(), 2);
    EXPECT_EQ(std::string(guiNotices[0]), std::string(89, 'w') + "...");
    // Pushed lines are neither cut nor logged.
    size_t logged = ReadLogLines().size();
    GUI_PushNotice(text.c_str(), 0);
    EXPECT_EQ(std::string(guiNotices[1]), text);
    EXPECT_EQ(ReadLogLines().size(), logged);
}

// The clock may or may not run while the game loads: either way the head
// starts once, when loading ends, for its full time.
TEST_F(FirstNotices, StartUpWarningsWaitSilentlyUntilLoadingEnds) {
    for (uint32_t loadingClock : {0u, 5000u}) {
        SCOPED_TRACE(loadingClock);
        numGuiNotices = 0;
        int sounding = Playing(SND_GUI_WARNING);
        sysBooting = 1;
        SetRealClock(loadingClock);
        GUI_Notice("missing picture", 2);
        GUI_Notice("missing sound", 2);
        SetRealClock(loadingClock + 3000);
        GL_DrawNotification();
        EXPECT_EQ(numGuiNotices, 2);
        EXPECT_EQ(Playing(SND_GUI_WARNING), sounding);
        // The end of loading starts the head and sounds it.
        sysBooting = 0;
        uint32_t loaded = 40000 + loadingClock;
        SetRealClock(loaded);
        GUI_StartNotice();
        EXPECT_EQ(guiNoticeTimes[0].start, loaded);
        EXPECT_EQ(guiNoticeTimes[0].end, loaded + 2500);
        EXPECT_EQ(Playing(SND_GUI_WARNING), sounding + 1);
    }
}

class FirstCheckpoints : public FirstNotices {
protected:
    void SetUp() override {
        FirstNotices::SetUp();
        std::filesystem::create_directories("user");
        sysChallengesOn = 1;
        GUI_ParseString("GUISTR _x_cp0 Chapter_complete! - -");
        GUI_ParseString("GUISTR _x_cp4 Fourth_chapter - -");
        GUI_ParseString("GUISTR _x_cp10 The_end! - -");
    }
};

TEST_F(FirstCheckpoints, ChaptersShareOneTextButTheLast) {
    GUI_NotifyCheckpoint("_x_cp4", 1);
    EXPECT_EQ(Cfg_GetInt("_x_cp4"), 1);
    EXPECT_NE(ReadTextFile("user/System.PLIXO").find("CVAR _x_cp4 1"), std::string::npos);
    ASSERT_EQ(numGuiNotices, 1);
    EXPECT_STREQ(guiNotices[0], "Chapter complete!");
    EXPECT_EQ(guiNoticeTimes[0].end, 15000u);  // 5 s
    EXPECT_EQ(Playing(SND_GUI_ACHIEVEMENT), 1);
    GUI_NotifyCheckpoint("_x_cp10", 1);
    EXPECT_STREQ(guiNotices[1], "The end!");

    // Without a text the value is recorded and nothing shows.
    GUI_NotifyCheckpoint("_x_kam", 1);
    EXPECT_EQ(Cfg_GetInt("_x_kam"), 1);
    EXPECT_EQ(numGuiNotices, 2);
}

TEST_F(FirstCheckpoints, NothingIsRecordedInDeveloperMode) {
    sysChallengesOn = 0;
    GUI_NotifyCheckpoint("_x_cp4", 1);
    EXPECT_EQ(Cfg_GetInt("_x_cp4"), 0);
    EXPECT_FALSE(std::filesystem::exists("user/System.PLIXO"));
    EXPECT_EQ(numGuiNotices, 0);
}

}  // namespace
