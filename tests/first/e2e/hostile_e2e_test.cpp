// The real plixo on a copy of its demo's first level with hostile values:
// a breakaway two million units wide and a glass wall 131 072 units square
// broken at the start, a monitor box of 2e8, a texture's entity repeated
// over the breakaway, and a song and a stream named outside their folders.
// The game goes on drawing frames, opens nothing outside its folders and
// reports each refused name once.
#include <gmock/gmock.h>

#include <string>

#include "tests/platform/snd/snd_fixture.h"
#include "tests/support/program_fixture.h"
#include "tests/support/test_support.h"
#include "tests/support/x11_probe.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class FirstHostileE2e : public ProgramFixture {
protected:
    FirstHostileE2e() : ProgramFixture("plixo") {}

    // The demo's level with lines added before its end.
    static void WriteHostileLevel() {
        std::string level = ReadTextFile("data/script/maps/Level_1-A.map");
        size_t end = level.rfind("PLIXO_END");
        ASSERT_NE(end, std::string::npos);
        // The demo holds 22 triggers and one multitap: the player's start
        // fires the second multitap every frame, which reaches the rest.
        level.insert(end,
                     "TRIGGER -400 200 -150 -50 2 always NULL LNK_MTAP 0\n"
                     "TRIGGER -1000000 -700 1000000 -800 0 breakaway hostile_wall NONE 0\n"
                     "TRIGGER -65536 -1000 65536 -132072 2 envdamage concrete NONE 0\n"
                     "TRIGGER -100000000 100000000 100000000 -100000000 1 monitor NULL NONE 0\n"
                     "TRIGGER -300 300 -250 250 0 music ../../../outside NONE 0\n"
                     "TRIGGER -240 300 -190 250 0 stream ../../.././outside NONE 0\n"
                     "MULTITAP\nLINK 23 LNK_TRIGGER\nLINK 24 LNK_TRIGGER\nLINK 26 LNK_TRIGGER\nLINK 27 LNK_TRIGGER\n"
                     "MULTITAP_END\n");
        WriteTextFile("data/script/maps/Hostile.map", level);
        std::string graphics = ReadTextFile("data/script/game/graphics.txt");
        graphics.insert(graphics.rfind("PLIXO_END"), "TEXCLONE hostile_wall brick 0\nTEXLITE hostile_wall crate 50 50\n");
        WriteTextFile("data/script/game/graphics.txt", graphics);
        // What the song and the stream would reach: there, to be played.
        WriteOgg("outside.ogg", 22050, 1, SineTone(22050, 1000, 220.0f, 0.3f));
    }
};

TEST_F(FirstHostileE2e, AHostileLevelPlaysOnWithoutFreezingOrLeavingItsFolders) {
    WriteHostileLevel();
    X11Probe probe;
    unsigned long window = StartWithWindow(probe, {"+user_name", "Tester", "+map_nextmap", "Hostile"});
    ASSERT_NE(window, 0u) << ReadLog();
    ASSERT_TRUE(WaitForLogLine("**WARNING [G_ActivateTrigger]: Name outside its folder [value: ../../../outside]"))
        << ReadLog();
    // The breaks went off in that frame; the game goes on after them.
    ASSERT_TRUE(WaitForPasses(30)) << ReadLog();
    std::string shot = TakeScreenshot(probe, window);
    ASSERT_FALSE(shot.empty()) << ReadLog();
    KeepShot(shot, "first_hostile_level");
    EXPECT_FALSE(TakeScreenshot(probe, window).empty());
    EXPECT_EQ(EndWithControlX(), 0);
    std::string log = ReadLog();
    // The start fired the multitap every frame: each name is reported once.
    EXPECT_EQ(LogLineCount("**WARNING [G_ActivateTrigger]: Name outside its folder [value: ../../../outside]"), 1)
        << log;
    EXPECT_EQ(LogLineCount("**WARNING [Snd_LoadAmbience]: Name outside its folder [value: ../../.././outside]"), 1)
        << log;
    EXPECT_THAT(log, Not(HasSubstr("Streaming soundtrack ../")));
    EXPECT_THAT(log, Not(HasSubstr("Streaming background audio ../")));
}

}  // namespace
