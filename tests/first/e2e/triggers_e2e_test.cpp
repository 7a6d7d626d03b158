// The demo game's machines end to end: walking right, the player is held
// by a closed door; the use key on the switch beside it opens the door,
// the exit door behind opens as the player comes near, the use key there
// ends the level, and the way on from the intermission loads the next
// level.
#include <gmock/gmock.h>

#include <string>
#include <thread>

#include "tests/support/program_fixture.h"
#include "tests/support/test_support.h"
#include "tests/support/x11_probe.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class FirstTriggersE2e : public ProgramFixture {
protected:
    FirstTriggersE2e() : ProgramFixture("plixo") {}

    bool Keep(X11Probe& probe, unsigned long window, const char* name) {
        std::string shot = TakeScreenshot(probe, window);
        if (shot.empty()) {
            return false;
        }
        KeepShot(shot, name);
        return true;
    }
};

TEST_F(FirstTriggersE2e, AButtonOpensADoorAndTheExitLeadsToTheNextLevel) {
    // The switch (236..300) ends at the door (300): a player walking into
    // the door stands in it. The floor ends at 700, inside the exit door.
    WriteTextFile("data/script/maps/Doors.map",
                  "//PLIXO_START\nCVAR map_title Doors\nCVAR map_sequence intermission\nCVAR map_nextmap Level_1-B\n"
                  "CVAR map_scheme outside\nCVAR snd_song music\nLAYER 0 0 0 0 sky 1\n"
                  "LINEDEF -400 0 700 0 0\n"
                  "TRIGGER 236 64 300 0 2 trigger NULL LNK_TRIGGER 0\n"
                  "TRIGGER 300 128 316 0 0 door NULL NONE 0\n"
                  "TRIGGER 580 128 708 0 1 exit NULL NONE 0\n"
                  "ENTITY_SET player 100 50 0 0\nPLIXO_END\n");
    X11Probe probe;
    unsigned long window = StartWithWindow(probe, {"+user_name", "Tester", "+map_nextmap", "Doors"});
    ASSERT_NE(window, 0u) << ReadLog();
    ASSERT_TRUE(WaitForLogLine("\t\t- Loading image layers")) << ReadLog();
    // Walking right, with the use key (down) until the level ends: on the
    // way the switch, at the wall the exit. The level's start forgets keys
    // already down, and a second press of a key held is only a repeat, so
    // each attempt lets D go and presses it anew.
    const std::string end = "\t- Loading sequence intermission";
    for (int attempt = 0; attempt < 40 && !Exited() && LogLineCount(end) < 1; attempt++) {
        probe.Focus(window);
        probe.SendKey(window, "d", false);
        probe.SendKey(window, "d", true);
        probe.TapKey(window, "s");
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < deadline && LogLineCount(end) < 1) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // A look on the way, the door open or opening.
        if (attempt == 1) {
            EXPECT_TRUE(Keep(probe, window, "first_triggers_e2e_walk"));
        }
    }
    probe.SendKey(window, "d", false);
    bool ended = LogLineCount(end) >= 1;
    ASSERT_TRUE(ended) << ReadLog();
    EXPECT_TRUE(Keep(probe, window, "first_triggers_e2e_intermission"));
    ASSERT_TRUE(TapUntilLogged(probe, window, "Return", "\t- Loading level Level_1-B", 1)) << ReadLog();
    ASSERT_TRUE(WaitForLogLine("\t\t- Streaming soundtrack music")) << ReadLog();
    EXPECT_TRUE(Keep(probe, window, "first_triggers_e2e_next_level"));
    EXPECT_EQ(EndWithControlX(), 0);
    ExpectInOrder({"\t- Loading level Doors", "\t- Loading sequence intermission", "\t- Loading level Level_1-B"});
    EXPECT_THAT(ReadLog(), Not(HasSubstr("[G_ActivateTrigger]")));
}

}  // namespace
