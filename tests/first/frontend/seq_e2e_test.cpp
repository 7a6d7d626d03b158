// The real plixo's sequences: it opens on the title, Enter leads through
// the intro into the first level; the end of the last level plays the end
// and goes back to the title.
#include <gmock/gmock.h>

#include <string>

#include "tests/support/program_fixture.h"
#include "tests/support/test_support.h"
#include "tests/support/x11_probe.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class FirstSeqE2e : public ProgramFixture {
protected:
    FirstSeqE2e() : ProgramFixture("plixo") {}

    // Replaces a line of the copied entity definitions.
    static void ChangeDefinitions(const std::string& from, const std::string& to) {
        const std::string path = "data/script/game/entities.txt";
        std::string text = ReadTextFile(path);
        size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        WriteTextFile(path, text);
    }

    // A screenshot kept for a person to look at; false when none came.
    bool Keep(X11Probe& probe, unsigned long window, const char* name) {
        std::string shot = TakeScreenshot(probe, window);
        if (shot.empty()) {
            return false;
        }
        KeepShot(shot, name);
        return true;
    }
};

TEST_F(FirstSeqE2e, TheTitleLeadsThroughTheIntroIntoTheFirstLevel) {
    X11Probe probe;
    unsigned long window = StartWithWindow(probe, {"+user_name", "Tester"});
    ASSERT_NE(window, 0u) << ReadLog();
    ASSERT_TRUE(WaitForLogLine("\t- Loading sequence start")) << ReadLog();
    probe.Focus(window);
    EXPECT_TRUE(Keep(probe, window, "first_seq_e2e_title"));
    // The pointer rests on the start button: Enter starts the intro, and
    // Enter there goes into the level.
    ASSERT_TRUE(TapUntilLogged(probe, window, "Return", "\t- Loading sequence intro", 1)) << ReadLog();
    EXPECT_TRUE(Keep(probe, window, "first_seq_e2e_intro"));
    ASSERT_TRUE(TapUntilLogged(probe, window, "Return", "\t- Loading level Level_1-A", 1)) << ReadLog();
    ASSERT_TRUE(WaitForLogLine("\t\t- Streaming soundtrack music")) << ReadLog();
    EXPECT_TRUE(Keep(probe, window, "first_seq_e2e_level"));
    EXPECT_EQ(EndWithControlX(), 0);
    ExpectInOrder({"\t- Loading sequence start", "\t- Loading sequence intro", "Starting new game...",
                   "\t- Loading level Level_1-A"});
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
    EXPECT_THAT(ReadLog(), Not(HasSubstr("ERROR")));
}

// The level ends as soon as its ending entity is finished, here an item
// placed where the player stands, so picked up at once: the end plays, and
// its title button goes back to the title. (An entity that falls out of
// the level is removed unfinished, so it could not end it.)
TEST_F(FirstSeqE2e, TheEndOfTheLastLevelPlaysTheEndAndReturnsToTheTitle) {
    ChangeDefinitions("// Cannon fodder:",
                      "ENTITY_START test_ending\nTHINK AI_ITEM 0 NONE 0\nMOVETYPE WALK 0\nOFFSET SIZE 12 12\n"
                      "STAT AI_ENDING 1\nENTITY_END\n"
                      "// Cannon fodder:");
    WriteTextFile("data/script/maps/Short.map",
                  "//PLIXO_START\nCVAR map_sequence end\nCVAR map_nextmap Short\nLINEDEF 0 0 800 0 0\n"
                  "ENTITY_SET player 100 50 0 0\nENTITY_SET test_ending 100 50 0 0\nPLIXO_END\n");
    X11Probe probe;
    unsigned long window = StartWithWindow(probe, {"+user_name", "Tester", "+map_nextmap", "Short"});
    ASSERT_NE(window, 0u) << ReadLog();
    ASSERT_TRUE(WaitForLogLine("\t- Loading sequence end")) << ReadLog();
    probe.Focus(window);
    EXPECT_TRUE(Keep(probe, window, "first_seq_e2e_end"));
    ASSERT_TRUE(TapUntilLogged(probe, window, "Return", "\t- Loading sequence start", 1)) << ReadLog();
    EXPECT_TRUE(Keep(probe, window, "first_seq_e2e_back_to_title"));
    EXPECT_EQ(EndWithControlX(), 0);
    ExpectInOrder({"\t- Loading level Short", "\t- Loading sequence end", "\t- Loading sequence start"});
}

// Developer mode's kill key: a death with no life left plays game over.
TEST_F(FirstSeqE2e, DyingWithNoLivesLeftPlaysGameOver) {
    X11Probe probe;
    unsigned long window = StartWithWindow(probe, {"+user_name", "Tester", "+user_developer", "1", "+user_cheats",
                                                   "1", "+czwjsbrz", "1", "+map_nextmap", "Level_1-A"});
    ASSERT_NE(window, 0u) << ReadLog();
    ASSERT_TRUE(WaitForLogLine("\t\t- Streaming soundtrack music")) << ReadLog();
    probe.Focus(window);
    ASSERT_TRUE(TapUntilLogged(probe, window, "k", "\t- Loading sequence gameover", 1)) << ReadLog();
    EXPECT_TRUE(Keep(probe, window, "first_seq_e2e_gameover"));
    EXPECT_EQ(EndWithControlX(), 0);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
}

}  // namespace
