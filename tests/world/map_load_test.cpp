// Level loading and clearing: the steps of a load in order, a name without
// a level, the level values, the players between levels and the clear.
#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/fodder.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "render/render.h"
#include "tests/game/game_test_support.h"
#include "tests/support/test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"
#include "world/save.h"
#include "world/theme.h"

namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Not;

// Loads small level scripts through Map_Load and compares the global level, player, sequence and
// checkpoint state, and the log, with what the script and flags call for. The fixture writes the
// scripts below to maps/ after the test world is in place, and the tests add further scripts where
// they need them. Much of the state is shared globals, so a test sets lives, skill, clocks or
// seqActive by hand before the call that reads them. Some tests call Map_Clear, G_ResetPlayers or
// G_PlayerLevelStart directly, to check those steps apart from a load.
const char* const kMinimalLevel =
    "//PLIXO_START\n"
    "CVAR map_scheme BASE\n"
    "CVAR snd_song off\n"
    "LINEDEF 0 0 800 0 0 ground\n"
    "PLIXO_END\n";

// A level with one of everything the clear empties.
const char* const kFullLevel =
    "//PLIXO_START\n"
    "CVAR map_title Night_Run\n"
    "CVAR map_nextmap Depot_2\n"
    "CVAR map_scheme rainy\n"
    "CVAR map_cannonfodder street\n"
    "CVAR map_fodderopt1 grunt\n"
    "CVAR map_fodderspeed 7\n"
    "CVAR map_interior 1\n"
    "CVAR map_assist 2\n"
    "CVAR snd_song off\n"
    "MESSAGE\n"
    "MESSAGE_LINE Hello\n"
    "END\n"
    "LAYER 10 0 0 0 sky.tga 1\n"
    "LINEDEF 0 0 800 0 0 ground\n"
    "LINEDEF 800 0 900 100 0 ground\n"
    "POLYGON brick_wall -1 1 0 0\n"
    "POLYPOINT 0 0\nPOLYPOINT 800 0\nPOLYPOINT 800 -300\n"
    "END\n"
    "MULTITAP\n"
    "LINK 1 LNK_ENTITY\n"
    "END\n"
    "TRIGGER 100 160 228 0 0 area NULL NONE 0\n"
    "ENTITY_SET hero 150 70 0 0 0\n"
    "ENTITY_SET grunt 400 10 0 0 0\n"
    "PLIXO_END\n";

class MapLoadTest : public EngineTest {
protected:
    // The base set-up and the test world come first, then the map folder and its files.
    // user_mapdir ends in a slash because the script path is the folder, the name and ".map" put
    // together, as in maps/nothere.map.
    void SetUp() override {
        EngineTest::SetUp();
        LoadTestWorld();
        Cfg_Set("user_mapdir", 0, "maps/");
        WriteTextFile("maps/min.map", kMinimalLevel);
        WriteTextFile("maps/full.map", kFullLevel);
        hero = G_EntityIndex("hero");
    }

    // The log lines that are among the wanted ones, in the order logged.
    std::vector<std::string> LoggedOf(const std::vector<std::string>& wanted) {
        std::vector<std::string> found;
        // Compares whole lines, leading tabs included. A line logged twice is collected twice, so
        // a comparison with the wanted list also catches a repeated step.
        for (const std::string& line : ReadLogLines()) {
            for (const std::string& w : wanted) {
                if (line == w) {
                    found.push_back(line);
                }
            }
        }
        return found;
    }

    // Index of the hero definition, used both as a def value and as an index into entityTemplates.
    // It is -1 until SetUp has looked it up.
    int32_t hero = -1;
};

TEST_F(MapLoadTest, AMinimalLevelLoadsWithItsStepsInOrder) {
    // As this file uses the four flags: the first carries the players over from the level before,
    // the second restarts the level, the third starts a new game and the fourth writes the
    // autosave.
    ASSERT_TRUE(Map_Load("min", false, false, false, false));
    const std::vector<std::string> steps = {
        "\t- Loading level min",       "\t\t- Clearing map data",           "\t\t- Loading level script",
        "\t\t- Building map data",     "\t\t- Building collision vectors", "\t\t- Building VIS-data",
        "\t\t- Loading image layers",
    };
    // The match needs the same length and the same order, so a missing, swapped or repeated step
    // fails. The log is printed with the failure.
    EXPECT_THAT(LoggedOf(steps), ElementsAreArray(steps)) << ReadLog();
    EXPECT_EQ(CountAllWarnings(), 0) << ReadLog();
    EXPECT_STREQ(mapName, "min");
    // The level's one line, then the two side walls of the build.
    EXPECT_EQ(mapLevelLinedefs, 1);
    EXPECT_EQ(numMapLinedefs, 3);
    EXPECT_EQ(gameLevelStartPending, 1);
    EXPECT_EQ(sysSkipDraw, 1);
    // The level start is checkpoint 0 and 1.
    EXPECT_EQ(saveCheckpoints[0].valid, 1);
    EXPECT_STREQ(saveCheckpoints[0].level, "min");
    EXPECT_STREQ(saveCheckpoints[1].level, "min");
}

TEST_F(MapLoadTest, ANameWithoutALevelLeavesTheRunningLevel) {
    ASSERT_TRUE(Map_Load("full", false, false, false, false));
    // These values are taken after the load and not from the script, because the build adds lines
    // of its own to the level's. Every refused name below is compared with them.
    int32_t linedefs = numMapLinedefs;
    int32_t triggers = numMapTriggers;
    int32_t theme = themeCurrent;
    // A folder with a level's file name: the path exists, yet there is no script to read, so it
    // has to be refused like a missing file.
    std::filesystem::create_directories("maps/folder.map");

    // A name that would reach outside the level folder is refused even
    // where the file is there.
    for (const char* name : {"nothere", "folder", "../maps/full", "..\\maps\\full", "/maps/full"}) {
        SCOPED_TRACE(name);
        // Carrying and autosaving are both switched on, so a refused load that still went on to
        // its later steps would show, for one by a user/saves folder.
        EXPECT_FALSE(Map_Load(name, true, false, false, true));
        EXPECT_STREQ(mapName, "full");
        EXPECT_STREQ(Cfg_GetString("map_nextmap"), "Depot_2");
        EXPECT_EQ(numMapLinedefs, linedefs);
        EXPECT_EQ(numMapTriggers, triggers);
        EXPECT_EQ(themeCurrent, theme);
        // The full level has two ENTITY_SET lines, but the hero becomes player 1, which leaves the
        // grunt as the one entity.
        EXPECT_EQ(numEntities, 1);
    }
    EXPECT_THAT(ReadLog(), HasSubstr("**WARNING [Map_Load]: Invalid level script [value: maps/nothere.map]"));
    EXPECT_THAT(ReadLog(), HasSubstr("**WARNING [Map_Load]: Invalid level script [value: maps/folder.map]"));
    // Of the five names, "nothere" and "folder" pass the name check and fail when the script is
    // read. The other three hold a path and are turned down by the name check, hence 3.
    EXPECT_EQ(CountWarnings("Map_CheckLevelName", "Level name outside the level folder"), 3);
    // Nothing was cleared after the first level's load.
    std::vector<std::string> clears = LoggedOf({"\t\t- Clearing map data"});
    // The one clear in the log belongs to the load of "full". A name therefore has to be found bad
    // before the clear, or the running level would be lost.
    EXPECT_EQ(clears.size(), 1u);
    EXPECT_FALSE(FileExists("user/saves"));
}

TEST_F(MapLoadTest, TheLevelsVariablesBecomeLevelValues) {
    // Set before the load, which takes the skill over into gameSkill.
    Cfg_Set("user_skill", 3, "");
    ASSERT_TRUE(Map_Load("full", false, false, false, false));
    EXPECT_EQ(themeCurrent, G_ThemeIndex("rainy"));
    EXPECT_EQ(mapFodderList, G_SelectFodder("street", false));
    EXPECT_EQ(mapFodderOptions[0], G_EntityIndex("grunt"));
    // The script sets map_fodderopt1 and no second option, so the second slot stays at -1, meaning
    // no entity.
    EXPECT_EQ(mapFodderOptions[1], -1);
    EXPECT_EQ(mapFodderSpeed, 7);
    EXPECT_EQ(mapInterior, 1);
    EXPECT_EQ(mapAssist, 2);
    EXPECT_EQ(gameSkill, 3);
    char title[MAP_TITLE_LENGTH] = "Night_Run";
    // Converts the expected title in place, because mapTitle holds the converted glyphs and not
    // the script's text.
    GL_TextToGlyphs(title);
    EXPECT_STREQ(mapTitle, title);
    EXPECT_EQ(mapHasTitle, 1);

    // A scheme that names no theme keeps the clear's, never none.
    WriteTextFile("maps/odd.map",
                  "//PLIXO_START\nCVAR map_scheme nosuchtheme\nCVAR map_title Untitled\nPLIXO_END\n");
    ASSERT_TRUE(Map_Load("odd", false, false, false, false));
    EXPECT_EQ(themeCurrent, G_ThemeIndex("BASE"));
    // The script does set a title here, but "Untitled" is the clear's own value and counts as
    // having none.
    EXPECT_EQ(mapHasTitle, 0);
    EXPECT_EQ(CountWarnings("G_ThemeIndex", "Unknown theme"), 1);
}

TEST_F(MapLoadTest, ALevelSetsOnlyItsOwnVariablesAndNamesOnlyLevels) {
    // These values differ from those in the script, so a CVAR line that got through would change
    // them. user_mapdir already has its value from SetUp.
    Cfg_Set("user_name", 0, "Tester");
    Cfg_Set("vid_width", 1024, "");
    Cfg_Set("map_nextmap", 0, "Depot_2");
    WriteTextFile("maps/stranger.map",
                  "//PLIXO_START\n"
                  "CVAR map_title Borrowed\n"
                  "CVAR user_name Mallory\n"
                  "CVAR vid_width 16\n"
                  "CVAR user_mapdir /tmp/\n"
                  "CVAR uglyhack 1\n"
                  "CVAR map_nextmap ../../user/System\n"
                  "CVAR map_scheme BASE\n"
                  "CVAR snd_song off\n"
                  "LINEDEF 0 0 800 0 0 ground\n"
                  "PLIXO_END\n");
    ASSERT_TRUE(Map_Load("stranger", false, false, false, false));
    EXPECT_STREQ(Cfg_GetString("user_name"), "Tester");
    EXPECT_EQ(Cfg_GetInt("vid_width"), 1024);
    EXPECT_STREQ(Cfg_GetString("user_mapdir"), "maps/");
    EXPECT_EQ(Cfg_GetInt("uglyhack"), 0);
    // The script's map_nextmap is refused, so the value from before the load stands. A load does
    // not leave it at "new", as the direct Map_Clear(true, false, false) further down does.
    EXPECT_STREQ(Cfg_GetString("map_nextmap"), "Depot_2");
    EXPECT_STREQ(Cfg_GetString("map_title"), "Borrowed");
    for (const char* name : {"user_name", "vid_width", "user_mapdir", "uglyhack"}) {
        EXPECT_THAT(ReadLog(), HasSubstr(std::string("**WARNING [Map_ParseLevelCvar]: Not a level variable [value: ") +
                                         name + "]"));
    }
    EXPECT_THAT(ReadLog(), HasSubstr("**WARNING [Map_CheckLevelName]: Level name outside the level folder [value: "
                                     "../../user/System]"));
    // Four variables that are not a level's and one bad level name make 5. The total shows that
    // the accepted lines, such as map_title, warn about nothing.
    EXPECT_EQ(CountAllWarnings(), 5) << ReadLog();

    // What the writer writes, the reader takes without a word; the build
    // reports the layer picture this folder lacks.
    ASSERT_TRUE(Map_Load("full", false, false, false, false));
    ASSERT_TRUE(Map_Write("written"));
    // Removes the log so that the counts below cover the load of "written" alone, without the five
    // warnings from above.
    std::remove("user/log." SYS_PROGRAM_WORD ".txt");
    ASSERT_TRUE(Map_Load("written", false, false, false, false));
    // The total and the layer picture's count are both 1, so they are the same warning and the
    // parser added none of its own.
    EXPECT_EQ(CountAllWarnings(), 1) << ReadLog();
    EXPECT_EQ(CountWarnings("Map_BuildMapData", "Unable to load layer picture"), 1) << ReadLog();
    EXPECT_STREQ(Cfg_GetString("map_nextmap"), "Depot_2");
}

TEST_F(MapLoadTest, TheEditorLoadsWithoutBuildingOrMusic) {
    // Has to be set before the load, which reads it to leave out the build, the music and the
    // checkpoint.
    editActive = 1;
    std::string level = kFullLevel;
    // Turns the music on, since with the song off the check for streaming would pass for the wrong
    // reason. The text must be present in kFullLevel: if find fails, replace throws.
    level.replace(level.find("CVAR snd_song off"), strlen("CVAR snd_song off"), "CVAR snd_song music");
    WriteTextFile("maps/tune.map", level);
    ASSERT_TRUE(Map_Load("tune", false, false, false, false));
    EXPECT_THAT(ReadLog(), Not(HasSubstr("Building map data")));
    EXPECT_THAT(ReadLog(), Not(HasSubstr("Attempting to stream")));
    EXPECT_EQ(gameLevelStartPending, 1);
    // The editor's camera starts from player 1 at 150, 70.
    EXPECT_EQ(cameraX, 250);
    EXPECT_EQ(cameraY, 330);
    EXPECT_EQ(saveCheckpoints[0].valid, 0);
}

TEST_F(MapLoadTest, TheClearEmptiesTheLevelAndResetsItsVariables) {
    ASSERT_TRUE(Map_Load("full", false, false, false, false));
    Map_MarkLevelRecords();
    // From here on, state is set by hand that the clear has to undo: a filled queue, a running
    // sequence, power-ups, and two players whose health lies below and above the range kept
    // between levels.
    numTriggerQueue = 3;
    seqActive = 1;
    numPlayers = 2;
    players[0].health = 10;
    players[0].keys = 3;
    players[0].quad = 1;
    players[1].health = 180;
    players[1].invulnerable = 1;
    players[1].weaponSlot = 42;  // beyond the ammunition a player carries
    // Makes sure the load filled these tables, as the zero counts after the clear would otherwise
    // prove nothing.
    ASSERT_GT(numMapMessages, 0);
    ASSERT_GT(numMapMultitaps, 0);

    Map_Clear(true, false, false);
    EXPECT_EQ(numMapLinedefs, 0);
    EXPECT_EQ(numMapPolygons, 0);
    EXPECT_EQ(numMapTriggers, 0);
    EXPECT_EQ(numMapMultitaps, 0);
    EXPECT_EQ(numMapMessages, 0);
    EXPECT_EQ(numMapLayers, 0);
    EXPECT_EQ(numEntities, 0);
    EXPECT_EQ(numTriggerQueue, 0);
    EXPECT_EQ(mapLevelLinedefs, -1);
    // The records themselves are reset along with the counts. The full level had filled slot 0 of
    // these tables, and nothing of it may remain there.
    EXPECT_EQ(mapMessages[0].count, 0);
    EXPECT_STREQ(mapMessages[0].lines[0], "");
    EXPECT_EQ(mapMultitaps[0].targets[0], -1);
    EXPECT_EQ(mapMultitaps[0].kinds[0], -1);
    EXPECT_EQ(mapTriggers[0].type, TRIGGER_TYPE_NONE);
    EXPECT_EQ(entities[0].def, G_DefaultEntity().def);
    EXPECT_STREQ(mapLayerNames[0], "");
    EXPECT_EQ(mapFodderSpeed, 10);
    EXPECT_EQ(mapInterior, 0);
    EXPECT_EQ(mapFodderOptions[0], -1);
    EXPECT_EQ(themeCurrent, G_ThemeIndex("BASE"));
    EXPECT_STREQ(mapName, "new");
    EXPECT_STREQ(Cfg_GetString("map_nextmap"), "new");
    EXPECT_STREQ(Cfg_GetString("map_title"), "Untitled");
    EXPECT_STREQ(Cfg_GetString("map_scheme"), "BASE");
    // The variable returns to the text "NONE" while the value parsed from it, mapFodderOptions[0],
    // returns to -1. The two have to be reset together.
    EXPECT_STREQ(Cfg_GetString("map_fodderopt1"), "NONE");
    EXPECT_STREQ(Cfg_GetString("snd_song"), "off");
    EXPECT_EQ(Cfg_GetInt("map_interior"), 0);
    EXPECT_EQ(seqActive, 0);
    // Between levels a player keeps half to full health and loses its
    // keys and power-ups.
    EXPECT_EQ(players[0].health, 50);
    EXPECT_EQ(players[1].health, 100);
    EXPECT_EQ(players[0].keys, 0);
    EXPECT_EQ(players[0].quad, 0);
    EXPECT_EQ(players[1].invulnerable, 0);
    EXPECT_EQ(cameraX, 400);
    EXPECT_EQ(cameraY, 400);

    // A sequence's clear keeps the level's name and the players.
    snprintf(mapName, sizeof(mapName), "full");
    // The first clear left "new" in both names, so they are given other values again to show that
    // this clear leaves them alone.
    Cfg_Set("map_nextmap", 0, "Depot_2");
    seqActive = 1;
    players[0].health = 10;
    // The second flag marks a sequence's clear. Health 10 stays 10 here, where the clear above
    // made it 50, and the camera starts at y 300 instead of 400.
    Map_Clear(true, true, false);
    EXPECT_STREQ(mapName, "full");
    EXPECT_STREQ(Cfg_GetString("map_nextmap"), "Depot_2");
    EXPECT_EQ(seqActive, 1);
    EXPECT_EQ(players[0].health, 10);
    EXPECT_EQ(cameraY, 300);
}

TEST_F(MapLoadTest, ANewGameGivesLivesByTheSkillItStartsOn) {
    gamePlayerDef = hero;
    // Lives indexed by skill, from 0 to 3.
    const int32_t lives[] = {5, 5, 3, 1};
    for (int32_t skill = 0; skill < 4; skill++) {
        SCOPED_TRACE(skill);
        // The skill of the last game does not count.
        gameSkill = 3 - skill;
        // The stale gameSkill would give a different number of lives in all four rounds. At skill
        // 0 it is 3, which would give 1 life instead of 5.
        Cfg_Set("user_skill", skill, "");
        gameScore = 10;
        gameKills = 4;
        // Gives the gadget the hero's values, so that the reset has something to put back to the
        // default entity.
        playerGadget = entityTemplates[hero];
        G_ResetPlayers(true);
        EXPECT_EQ(players[0].lives, lives[skill]);
        EXPECT_EQ(players[1].lives, lives[skill]);
        EXPECT_EQ(players[1].def, hero);
        EXPECT_EQ(gameScore, 0);
        EXPECT_EQ(gameKills, 0);
        EXPECT_EQ(playerGadget.def, G_DefaultEntity().def);
    }

    // The level load makes them for a new game (a level without a player
    // line keeps them as made).
    Cfg_Set("user_skill", 2, "");
    // 9 is not a number of lives the skills give, so the 3 below must come from the new game's
    // reset at skill 2.
    players[0].lives = 9;
    ASSERT_TRUE(Map_Load("min", false, false, true, false));
    EXPECT_EQ(players[0].lives, 3);
}

TEST_F(MapLoadTest, CarriedPlayersKeepALifeWhereTheSkillAllowsIt) {
    struct Case {
        int32_t skill;
        int32_t players;
        int32_t lives;
    };
    // Fields are skill, number of players and the lives expected after entering with 0. A life is
    // given on skills 0 and 1, and on 2 and 3 when two play. A single player on 2 or 3 stays at 0.
    const Case cases[] = {{2, 1, 0}, {1, 1, 1}, {0, 1, 1}, {2, 2, 1}, {3, 2, 1}, {3, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill * 10 + c.players);
        // A running game's skill.
        Cfg_Set("user_skill", c.skill, "");
        // Set along with user_skill because the game is already running and no new game is started
        // here.
        gameSkill = c.skill;
        numPlayers = c.players;
        players[0].lives = 0;
        ASSERT_TRUE(Map_Load("min", true, false, false, false));
        EXPECT_EQ(players[0].lives, c.lives);
        // The checkpoint has to be stored after the life is given; otherwise a restart would bring
        // the player back with 0 lives.
        EXPECT_EQ(saveCheckpoints[0].players[0].lives, c.lives);
    }
}

TEST_F(MapLoadTest, ComingFromASequenceZeroesTheKillsOnlyWhenSavingIsAllowed) {
    struct Case {
        int32_t noSave;
        int32_t extras;
        int32_t kills;
        uint32_t timerLeft;
    };
    // Kills and remaining time are kept when map_nosave is 1 and user_extras is 0; the other two
    // rows lose both. The time left is the timer's end less the player clock: 1700 - 1000 = 700.
    const Case cases[] = {{0, 0, 0, 0}, {1, 1, 0, 0}, {1, 0, 12, 700}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noSave * 10 + c.extras);
        // Set anew in each round because the load ends the sequence, as the last check of the
        // round shows.
        seqActive = 1;
        Cfg_Set("map_nosave", c.noSave, "");
        Cfg_Set("user_extras", c.extras, "");
        gameKills = 12;
        gameKillStreak = 3;
        gameClocks[CLOCK_PLAYER] = 1000;
        gameTimerEnd = 1700;
        ASSERT_TRUE(Map_Load("min", true, false, false, false));
        EXPECT_EQ(gameKills, c.kills);
        EXPECT_EQ(gameTimerLeft, c.timerLeft);
        EXPECT_EQ(seqActive, 0);
    }
    // A timer that ran out leaves nothing, never a wrapped-around time.
    gameClocks[CLOCK_PLAYER] = 5000;
    // The end now lies 3300 before the clock. Taken as an unsigned 32-bit difference that would be
    // 4294963996, so the load has to compare the two before subtracting.
    gameTimerEnd = 1700;
    ASSERT_TRUE(Map_Load("min", true, false, false, false));
    EXPECT_EQ(gameTimerLeft, 0u);
}

TEST_F(MapLoadTest, ARestartGoesBackToTheLevelStart) {
    gameSkill = 1;
    ASSERT_TRUE(Map_Load("full", false, false, false, false));
    int32_t startHealth = players[0].health;
    players[0].lives = 2;
    gameScore = 40;
    // Replaces the level start taken by the load with one of 2 lives and a score of 40. The values
    // set after this are the ones the restart must throw away.
    Save_StoreCheckpoint(0);
    players[0].lives = 0;
    players[0].ammo[4] = 77;
    gameScore = 500;

    // The level's own name, which the load changes on its way.
    ASSERT_TRUE(Map_Load(mapName, false, true, false, false));
    EXPECT_STREQ(mapName, "full");
    EXPECT_EQ(players[0].lives, 2);
    EXPECT_EQ(players[0].ammo[4], 0);
    EXPECT_EQ(players[0].health, startHealth);
    EXPECT_EQ(gameScore, 40);
    // A restart does not take a new level start.
    EXPECT_EQ(saveCheckpoints[0].players[0].lives, 2);
}

TEST_F(MapLoadTest, EnteringALevelWritesTheAutosaveNamingIt) {
    ASSERT_TRUE(Map_Load("min", false, false, false, false));
    gameScore = 321;
    // The save names the level being entered, "full", and not "min", which is being left, while
    // the score is the one carried over.
    ASSERT_TRUE(Map_Load("full", true, false, false, true));
    char path[512];
    Save_SlotPath(path, sizeof(path), SAVE_AUTOSAVE_SLOT);
    std::string text = ReadTextFile(path);
    EXPECT_THAT(text, HasSubstr("SAVEGAME full 1 "));
    // The spaces on both sides keep a longer number that contains these digits from matching.
    EXPECT_THAT(text, HasSubstr(" 321 "));

    // Without challenges (developer or cheat mode) nothing is written.
    std::remove(path);
    // The old save was removed just before, so a file found after this load could only be a new
    // one. The load itself still succeeds.
    sysChallengesOn = 0;
    ASSERT_TRUE(Map_Load("min", true, false, false, true));
    EXPECT_FALSE(FileExists(path));
}

TEST_F(MapLoadTest, TheLevelStartGivesTheTemplatesKeysAndNeverLowersAmmunition) {
    // A reference into the global table, so these changes are what G_PlayerLevelStart reads for a
    // player with this def.
    Entity& tmpl = entityTemplates[hero];
    tmpl.keys = 2;
    tmpl.akimbo = 1;
    tmpl.ammo[0] = 99;
    tmpl.ammo[3] = 10;
    tmpl.ammo[4] = 5;
    Entity& player = players[0];
    player.def = hero;
    player.keys = 0;
    player.akimbo = 0;
    player.ammo[0] = 7;
    player.ammo[3] = 25;
    player.ammo[4] = 0;

    G_PlayerLevelStart(0, true);
    EXPECT_EQ(player.keys, 2);
    EXPECT_EQ(player.akimbo, 1);
    // The larger of the two amounts wins: the player's 25 against the template's 10 stays 25, and
    // 0 against 5 becomes 5.
    EXPECT_EQ(player.ammo[3], 25);
    EXPECT_EQ(player.ammo[4], 5);
    EXPECT_EQ(player.ammo[0], 7);  // the default weapon is refilled, not raised

    // A template without keys leaves the player's; an unknown definition
    // gives nothing.
    tmpl.keys = 0;
    player.keys = 1;
    G_PlayerLevelStart(0, false);
    EXPECT_EQ(player.keys, 1);
    // An index far beyond the definitions, so there is no template to take from and ammo[4] stays
    // 0.
    player.def = 9999;
    player.ammo[4] = 0;
    G_PlayerLevelStart(0, false);
    EXPECT_EQ(player.ammo[4], 0);
    // An index past both players. There is no player to compare, so the check is that the call
    // returns.
    G_PlayerLevelStart(2, false);
}

}  // namespace
