// The demo game's machines end to end: walking right, the player is held
// by a closed door; the use key on the switch beside it opens the door,
// the exit door behind opens as the player comes near, the use key there
// ends the level, and the way on from the intermission loads the next
// level.
#include <gmock/gmock.h>

#include <string>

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
                  "//PLIXO_START\nCVAR map_sequence intermission\nCVAR map_nextmap Level_1-B\n"
                  "LINEDEF 0 0 700 0 0\n"
                  "TRIGGER 236 64 300 0 2 trigger NULL LNK_TRIGGER 0\n"
                  "TRIGGER 300 128 316 0 0 door NULL NONE 0\n"
                  "TRIGGER 580 128 708 0 1 exit NULL NONE 0\n"
                  "ENTITY_SET player 100 50 0 0\nPLIXO_END\n");
    X11Probe probe;
    unsigned long window = StartWithWindow(probe, {"+user_name", "Tester", "+map_nextmap", "Doors"});
    ASSERT_NE(window, 0u) << ReadLog();
    ASSERT_TRUE(WaitForLogLine("\t- Loading level Doors")) << ReadLog();
    probe.Focus(window);
    probe.SendKey(window, "d", true);
    // The use key (down) until the level ends: on the way the switch, at
    // the wall the exit.
    bool ended = TapUntilLogged(probe, window, "s", "\t- Loading sequence intermission", 1);
    probe.SendKey(window, "d", false);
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
