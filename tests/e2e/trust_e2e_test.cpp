// What the real plixo2 does with levels and files it should not trust: a
// level's lines that reach beyond the level, a player start over nothing,
// and the other program's files in the shared user folder.
#include <gmock/gmock.h>

#include <string>

#include "tests/support/program_fixture.h"
#include "tests/support/test_support.h"
#include "tests/support/x11_probe.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class TrustE2e : public ProgramFixture {
protected:
    TrustE2e() : ProgramFixture("plixo2") {}

    static int LogLinesWith(const std::string& text) {
        int n = 0;
        for (const std::string& line : ReadLogLines()) {
            n += line.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }
};

TEST_F(TrustE2e, ALevelsUnlockedLineIsRefusedAndNeverReachesTheProgressFile) {
    WriteTextFile("plixo2/script/maps/Unlock.map",
                  "//PLIXO_START\nCVAR map_scheme BASE\nCVAR snd_song off\nUNLOCKED turret\n"
                  "LINEDEF 0 0 800 0 0 street\nENTITY_SET player 40 0 0 0 0\nPLIXO_END\n");
    Start({"+user_name", "Tester", "+map_nextmap", "Unlock"});
    ASSERT_TRUE(WaitForLogLine(
        "**WARNING [Script_Load]: Not allowed in a level [value: UNLOCKED] [event: plixo2/script/maps/Unlock.map]"))
        << ReadLog();
    ASSERT_TRUE(WaitForLogLine("\t\t- Loading image layers")) << ReadLog();
    EXPECT_EQ(EndWithControlX(), 0);
    ASSERT_TRUE(FileExists("user/Tester.PLIXO2")) << ReadLog();
    EXPECT_THAT(ReadTextFile("user/Tester.PLIXO2"), Not(HasSubstr("UNLOCKED turret")));
}

TEST_F(TrustE2e, AStartOverNothingLoadsTheLevelOnce) {
    // The player starts beside the only floor and falls past the level's
    // bottom.
    X11Probe probe;
    WriteTextFile("plixo2/script/maps/Void.map",
                  "//PLIXO_START\nCVAR map_scheme BASE\nCVAR snd_song off\n"
                  "LINEDEF 0 0 800 0 0 street\nENTITY_SET player 2000 100 0 0 0\nPLIXO_END\n");
    unsigned long window = StartWithWindow(probe, {"+map_nextmap", "Void"});
    ASSERT_NE(window, 0u) << ReadLog();
    ASSERT_TRUE(WaitForLogLine("**WARNING [Map_Load]: Player start over nothing [value: Void]")) << ReadLog();
    // Where the fall-out rule would restart the level, the program says
    // that it holds; a reload would have logged the level's load again.
    ASSERT_TRUE(WaitForLogLine("\t\t- Player 1 below the level before standing: no restart")) << ReadLog();
    EXPECT_EQ(EndWithControlX(), 0);
    EXPECT_EQ(LogLineCount("\t- Loading level Void"), 1) << ReadLog();
    EXPECT_EQ(LogLinesWith("Player start over nothing"), 1);
}

TEST_F(TrustE2e, SafeModeLeavesTheFirstGamesFiles) {
    const char* const kept[] = {"user/default.PLIXO.cfg", "user/Tester.PLIXO.cfg", "user/Tester.PLIXO",
                                "user/saves/Tester.PLIXO2.sav"};
    for (const char* file : kept) {
        WriteTextFile(file, "first game");
    }
    WriteTextFile("user/Tester.PLIXO2.cfg", "//PLIXO_START\nCVAR vid_width 640\nPLIXO_END\n");
    Start({"+user_name", "Tester", "+safemode", "1"});
    ASSERT_TRUE(WaitForLogLine("\t- Starting game loop")) << ReadLog();
    EXPECT_EQ(EndWithControlX(), 0);
    EXPECT_EQ(LogLineCount("\t- Reseting configurations"), 1) << ReadLog();
    for (const char* file : kept) {
        EXPECT_EQ(ReadTextFile(file), "first game") << file;
    }
    EXPECT_THAT(ReadTextFile("user/Tester.PLIXO2.cfg"), Not(HasSubstr("CVAR vid_width 640")));
}

}  // namespace
