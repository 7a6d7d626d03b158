// The demo game's machines end to end: walking right, the player is held
// by a closed door; the use key on the switch beside it opens the door,
// the exit door behind opens as the player comes near, the use key there
// ends the level, and the way on from the intermission loads the next
// level. In the pump station the keycard on the way opens its locked door.
#include <gmock/gmock.h>

#include <string>

#include "tests/first/e2e/level_walker.h"
#include "tests/support/test_support.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class FirstTriggersE2e : public FirstWalkFixture {};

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
    // Walking right, with the use key until the level ends: on the way the
    // switch, at the wall the exit. A look on the way, the door open or
    // opening.
    Walk walk;
    walk.rounds = 40;
    walk.shotAt = 1;
    walk.shotName = "first_triggers_e2e_walk";
    const std::string end = "\t- Loading sequence intermission";
    ASSERT_TRUE(WalkRightUntil(probe, window, end, 1, walk)) << ReadLog();
    EXPECT_TRUE(Keep(probe, window, "first_triggers_e2e_intermission"));
    ASSERT_TRUE(TapUntilLogged(probe, window, "Return", "\t- Loading level Level_1-B", 1)) << ReadLog();
    ASSERT_TRUE(WaitForLogLine("\t\t- Streaming soundtrack music")) << ReadLog();
    EXPECT_TRUE(Keep(probe, window, "first_triggers_e2e_next_level"));
    EXPECT_EQ(EndWithControlX(), 0);
    ExpectInOrder({"\t- Loading level Doors", "\t- Loading sequence intermission", "\t- Loading level Level_1-B"});
    EXPECT_THAT(ReadLog(), Not(HasSubstr("[G_ActivateTrigger]")));
}

// The pump station as it is, with one exit added just behind its locked
// door: the player walks over the keycard, and the use key at the card
// reader opens the door, the only way to that exit.
TEST_F(FirstTriggersE2e, TheKeycardOnTheWayOpensTheLockedDoor) {
    std::string level = ReadTextFile("data/script/maps/Level_1-C.map");
    const std::string player = "ENTITY_SET player";
    size_t at = level.find(player);
    ASSERT_NE(at, std::string::npos);
    ASSERT_NE(level.find("ENTITY_SET keycard"), std::string::npos);
    // The door stands at 600..616; the added exit takes whoever passes it.
    level.insert(at, "TRIGGER 700 228 828 0 0 exit NULL NONE 0\n");
    WriteTextFile("data/script/maps/Keycard.map", level);
    X11Probe probe;
    unsigned long window = StartWithWindow(probe, {"+user_name", "Tester", "+map_nextmap", "Keycard"});
    ASSERT_NE(window, 0u) << ReadLog();
    ASSERT_TRUE(WaitForLogLine("\t\t- Loading image layers")) << ReadLog();
    Walk walk;
    walk.rounds = 60;
    walk.shotAt = 2;
    walk.shotName = "first_triggers_e2e_keycard_door";
    ASSERT_TRUE(WalkRightUntil(probe, window, "\t- Loading sequence end", 1, walk)) << ReadLog();
    EXPECT_EQ(EndWithControlX(), 0);
    ExpectInOrder({"\t- Loading level Keycard", "\t- Loading sequence end"});
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
}

}  // namespace
