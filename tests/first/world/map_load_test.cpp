// The first game's level load: its steps in order, the player's counters
// by skill, carried over or restored at a restart, the autosave on the way
// out of an intermission, the editor's load, and names and files that are
// refused.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "editor/editor.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/first/support/level_fixture.h"
#include "world/map.h"
#include "world/save.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

const char kLevel[] = "CVAR snd_song off\nLINEDEF 0 0 500 0 0\nLAYER 0 100 0 0 sky 1\nENTITY_SET player 100 50 0 0\n";

class FirstMapLoadTest : public FirstLevelTest {
protected:
    void SetUp() override {
        FirstLevelTest::SetUp();
        entityTemplates[G_EntityIndex("player")].lives = 3;
        entityTemplates[G_EntityIndex("player")].health = 100;
    }

    static std::string SlotFile(int32_t slot) {
        char path[256];
        Save_SlotPath(path, sizeof(path), slot);
        return path;
    }
};

TEST_F(FirstMapLoadTest, TheLoadBuildsTheLevelThenLoadsItsLayers) {
    ASSERT_TRUE(LoadLevel(kLevel));
    std::vector<std::string> lines = ReadLogLines();
    const char* const steps[] = {"\t- Loading level Test",     "\t\t- Clearing map data", "\t\t- Loading level script",
                                 "\t\t- Building map data",    "\t\t- Building VIS-data", "\t\t- Loading image layers"};
    size_t at = 0;
    for (const char* step : steps) {
        while (at < lines.size() && lines[at] != step) {
            at++;
        }
        EXPECT_LT(at, lines.size()) << step;
    }
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
    EXPECT_STREQ(mapName, "Test");
    // A full-height layer covers the screen.
    EXPECT_EQ(mapLayers[0].top, 600);
    EXPECT_EQ(mapLayers[0].bottom, 0);
}

// A new game's lives by skill; a player carried into the next level at the
// easiest skill has at least one.
TEST_F(FirstMapLoadTest, TheSkillSetsTheLivesOfANewGame) {
    const struct {
        int32_t skill;
        int32_t lives;
    } cases[] = {{-1, 5}, {0, 5}, {1, 3}, {2, 1}, {3, 0}, {7, 0}};
    for (const auto& c : cases) {
        Cfg_Set("user_skill", c.skill, "");
        ASSERT_TRUE(LoadLevel(kLevel));
        EXPECT_EQ(players[0].lives, c.lives) << c.skill;
        EXPECT_EQ(levelEntryStats.player.lives, c.lives) << c.skill;
        EXPECT_EQ(gameSkill, c.skill);
    }
    Cfg_Set("user_skill", 0, "");
    players[0].lives = 0;
    WriteLevel("Next", kLevel);
    ASSERT_TRUE(Map_Load("Next", true, false, false));
    EXPECT_EQ(players[0].lives, 1);
}

// A restart returns to the counters and score the player entered the
// level with, however often it restarts; a new level takes what the player
// carries.
TEST_F(FirstMapLoadTest, ARestartReturnsToTheCountersTheLevelWasEnteredWith) {
    Cfg_Set("user_skill", 0, "");
    ASSERT_TRUE(LoadLevel(kLevel));
    ASSERT_EQ(players[0].lives, 5);
    players[0].lives = 2;
    players[0].ammo[3] = 9;
    gameScore = 700;
    WriteLevel("Next", kLevel);
    ASSERT_TRUE(Map_Load("Next", true, false, false));
    EXPECT_EQ(players[0].lives, 2);
    EXPECT_EQ(players[0].ammo[3], 9);
    EXPECT_EQ(gameScore, 700);

    for (int round = 0; round < 2; round++) {
        players[0].lives = 1;
        players[0].health = 20;
        players[0].ammo[3] = 0;
        gameScore = 500;
        ASSERT_TRUE(Map_Load("Next", false, true, false));
        EXPECT_EQ(players[0].lives, 2) << round;
        EXPECT_EQ(players[0].health, 100) << round;
        EXPECT_EQ(players[0].ammo[3], 9) << round;
        EXPECT_EQ(gameScore, 700) << round;
    }
}

// Leaving an intermission for the next level saves the game into slot 5,
// naming the level entered, unless the level left forbids saving.
TEST_F(FirstMapLoadTest, LeavingAnIntermissionAutosaves) {
    ASSERT_TRUE(LoadLevel(kLevel));
    WriteLevel("Next", kLevel);
    const struct {
        int32_t nosave, extras;
        bool saved;
    } cases[] = {{0, 0, true}, {1, 0, false}, {1, 1, true}};
    for (const auto& c : cases) {
        std::remove(SlotFile(SAVE_AUTOSAVE_SLOT).c_str());
        sysChallengesOn = 1;
        seqActive = 1;
        Cfg_Set("map_nosave", c.nosave, "");
        Cfg_Set("user_extras", c.extras, "");
        players[0].lives = 4;
        ASSERT_TRUE(Map_Load("Next", true, false, false));
        ASSERT_EQ(FileExists(SlotFile(SAVE_AUTOSAVE_SLOT)), c.saved) << c.nosave << c.extras;
        if (c.saved) {
            EXPECT_THAT(ReadTextFile(SlotFile(SAVE_AUTOSAVE_SLOT)), HasSubstr(" Next 1 0 100 4 "));
        }
        // Saving permitted or not, the level left a sequence for a level.
        EXPECT_EQ(seqActive, 0);
        EXPECT_STREQ(saveLevelStart.level, c.nosave == 1 ? "" : "Next");
        saveLevelStart = SaveLevelStart();
    }
}

TEST_F(FirstMapLoadTest, TheEditorReadsTheLevelAndBuildsNothing) {
    Cfg_Set("user_skill", 0, "");
    editActive = 1;
    ASSERT_TRUE(LoadLevel(kLevel));
    EXPECT_EQ(numMapLinedefs, 1);
    EXPECT_EQ(numMapFrontPolygons, 0);
    EXPECT_EQ(players[0].lives, 3);
    EXPECT_EQ(cameraX, 300);
    EXPECT_EQ(cameraY, 350);
    std::string log = ReadLog();
    EXPECT_THAT(log, Not(HasSubstr("Building map data")));
    EXPECT_THAT(log, Not(HasSubstr("Loading image layers")));
}

// A level name leads to a file below the level folder and nowhere else:
// one warning, and the running level stays.
TEST_F(FirstMapLoadTest, NamesOutsideTheLevelFolderAreRefused) {
    ASSERT_TRUE(LoadLevel(kLevel));
    int32_t lines = numMapLinedefs;
    WriteTextFile("x.map", "LINEDEF 0 0 1 1 0\nPLIXO_END\n");
    for (const char* name : {"../x", "/x", "..\\x"}) {
        std::remove("user/log." SYS_PROGRAM_WORD ".txt");
        EXPECT_FALSE(Map_Load(name, false, false, true)) << name;
        EXPECT_EQ(LogLineCount(std::string("**WARNING [Map_CheckLevelName]: Level name outside the level folder "
                                           "[value: ") + name + "]"),
                  1);
        EXPECT_EQ(ReadLog().find("WARNING"), ReadLog().rfind("WARNING")) << name;
        EXPECT_EQ(numMapLinedefs, lines);
        EXPECT_STREQ(mapName, "Test");
    }
    // A save names its level the same way.
    Cfg_Set("map_nextmap", 0, "Level_2");
    Save_ParseSave("SAVE Label ../x 1 100 100 3 0");
    EXPECT_STREQ(Cfg_GetString("map_nextmap"), "Level_2");
}

// A save's SAVE line in a level, among its lines, starts no game of its
// own: the score, the lives, the user's skill and the next level stay as
// the level's load makes them, in a game and in the editor. The line is
// told of, and written back with the level.
TEST_F(FirstMapLoadTest, ASaveLineInALevelChangesNoGameAndIsKept) {
    const char kSave[] = "SAVE Cheat Level_1-A 0 99999 100 9 99 99 99 99";
    for (bool editor : {false, true}) {
        SCOPED_TRACE(editor ? "editor" : "game");
        std::remove("user/log." SYS_PROGRAM_WORD ".txt");
        Cfg_Set("user_skill", 1, "");
        Cfg_Set("map_nextmap", 0, "Level_2");
        editActive = editor ? 1 : 0;
        ASSERT_TRUE(LoadLevel(std::string("CVAR snd_song off\nLINEDEF 0 0 500 0 0\n") + kSave +
                              "\nENTITY_SET player 100 50 0 0\nLINEDEF 0 0 0 500 0\n"));
        // The lines after it are read.
        EXPECT_FLOAT_EQ(players[0].x, 100.0f);
        EXPECT_EQ(gameScore, 0);
        EXPECT_EQ(players[0].lives, 3);
        EXPECT_EQ(Cfg_GetInt("user_skill"), 1);
        EXPECT_EQ(gameSkill, 1);
        EXPECT_STREQ(Cfg_GetString("map_nextmap"), "Level_2");
        EXPECT_EQ(LogLineCount("**WARNING [Script_Load]: Not allowed in a level [value: SAVE] [event: maps/Test.map]"),
                  1)
            << ReadLog();
        ASSERT_TRUE(Map_Write("Resaved"));
        std::string written = ReadTextFile("maps/Resaved.map");
        EXPECT_THAT(written, HasSubstr(std::string("\n") + kSave + "\n"));
        EXPECT_THAT(written, Not(HasSubstr("map_nextmap")));
    }
    editActive = 0;
}

TEST_F(FirstMapLoadTest, AMissingLevelResetsTheLevelsVariables) {
    Cfg_Set("map_title", 0, "Somewhere");
    gameBossSerial = 3;
    mapObjectivesLeft = 2;
    EXPECT_FALSE(Map_Load("Nowhere", false, false, true));
    EXPECT_EQ(LogLineCount("**WARNING [Map_Load]: Invalid level script [value: maps/Nowhere.map]"), 1);
    EXPECT_STREQ(Cfg_GetString("map_title"), "Untitled");
    EXPECT_STREQ(Cfg_GetString("map_nextmap"), "new");
    EXPECT_STREQ(mapName, "new");
    EXPECT_EQ(gameBossSerial, 0);
    EXPECT_EQ(mapObjectivesLeft, 0);
}

}  // namespace
