// The demo level ticks: its enemies walk, fall off the ledge and climb the
// ramp, the scout's shadow keeps to the floor below it, and the enemies
// wake, chase, hide and patrol.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/input/input.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/game/game_test_support.h"
#include "tests/game/move_test_support.h"
#include "tests/support/demo_content.h"
#include "tests/support/test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"
#include "world/save.h"

namespace {

class ContentTickTest : public EngineTest {
protected:
    // The demo's scripts, then its test-bed level loaded and built as a new
    // game starts it.
    void LoadTestBed() {
        ASSERT_TRUE(LoadDemoLevel(kDemoTestBed));
        sysStartRequest = 0;
        ASSERT_EQ(gameLevelStartPending, 1);
        EXPECT_EQ(CountWarningsBesideGlAndSound(), 0) << ReadLog();
    }

    int32_t Find(const char* name, float x) {
        int32_t def = G_EntityIndex(name);
        for (int32_t i = 0; i < numEntities; i++) {
            if (entities[i].def == def && entities[i].spawnXi == (int32_t)x) {
                return i;
            }
        }
        return -1;
    }
};

TEST_F(ContentTickTest, TheDemoLevelsEnemiesWalkFallAndClimb) {
    LoadTestBed();
    int32_t ledge = Find("trooper", 560);
    int32_t scout = Find("scout", 650);
    ASSERT_GE(ledge, 0);
    ASSERT_GE(scout, 0);
    // The build stood it on the ledge.
    EXPECT_NEAR(entities[ledge].y, 180.0f + entities[ledge].width - 1.0f, 0.01f);
    // Beats longer than the walk, and awake however far the player is: both
    // walk on the way they face.
    for (int32_t i : {ledge, scout}) {
        entityDefs[entities[i].def].values[DV_AI_RANGE] = 2000;
        entities[i].keepActive = 1;
    }

    for (int k = 0; k < 300; k++) {
        RunWorldTick(16);
    }
    ASSERT_EQ(Find("trooper", 560), ledge);
    ASSERT_EQ(Find("scout", 650), scout);
    // The trooper walked off the ledge and landed on the street.
    const Entity& t = entities[ledge];
    EXPECT_LT(t.x, 400.0f);
    EXPECT_TRUE(t.onGround);
    EXPECT_NEAR(t.y, t.width, 1.0f);
    // The scout went up the ramp to the upper street.
    const Entity& s = entities[scout];
    EXPECT_GT(s.x, 1000.0f);
    EXPECT_TRUE(s.onGround);
    EXPECT_NEAR(s.y, 100.0f + s.width, 1.0f);
    EXPECT_EQ(CountWarningsBesideGlAndSound(), 0) << ReadLog();
    // Its shadow lies on the floor under it.
    EXPECT_NEAR(s.objectStates[0][0].y, 100.0f + entityTemplates[G_EntityIndex("shadow")].width - 1.0f, 1.0f);
}

TEST_F(ContentTickTest, TheDemoBombBlowsUpTheBarrelAndTheScoutBesideIt) {
    LoadTestBed();
    int32_t scrap = G_EntityIndex("scrap");
    ASSERT_GE(Find("time_bomb", 1690), 0);
    ASSERT_GE(Find("barrel", 1630), 0);
    // The scout comes up the street to the bomb.
    int32_t scout = Find("scout", 650);
    ASSERT_GE(scout, 0);
    entities[scout].x = 1660.0f;
    entities[scout].y = 100.0f + entities[scout].width;
    entities[scout].visColumn = Map_VisColumn(entities[scout].x);
    // The bomb ticks for six seconds.
    for (int k = 0; k < 360; k++) {
        RunWorldTick(16);
    }
    EXPECT_GE(Find("time_bomb", 1690), 0);
    for (int k = 0; k < 40; k++) {
        RunWorldTick(16);
    }
    EXPECT_LT(Find("time_bomb", 1690), 0);
    EXPECT_LT(Find("barrel", 1630), 0) << "set off by the bomb";
    int pieces = 0;
    for (int32_t i = 0; i < numEntities; i++) {
        pieces += entities[i].def == scrap ? 1 : 0;
    }
    EXPECT_EQ(pieces, 8 + 6);
    // The scout was caught in the blasts: its body, its chunks and its
    // medkit are left.
    EXPECT_LT(Find("scout", 650), 0);
    int32_t corpse = G_EntityIndex("trooper_corpse");
    int bodies = 0;
    for (int32_t i = 0; i < numEntities; i++) {
        bodies += entities[i].def == corpse ? 1 : 0;
    }
    EXPECT_EQ(bodies, 1);
    // The scrap lies for its two seconds, then it is gone.
    for (int k = 0; k < 160; k++) {
        RunWorldTick(16);
    }
    pieces = 0;
    for (int32_t i = 0; i < numEntities; i++) {
        pieces += entities[i].def == scrap ? 1 : 0;
    }
    EXPECT_EQ(pieces, 0);
    EXPECT_EQ(CountWarningsBesideGlAndSound(), 0) << ReadLog();
}

TEST_F(ContentTickTest, TheDemoLevelsEnemiesWakeChaseHideAndPatrol) {
    // Entities are found by definition and spawn point after each stretch:
    // the table closes up when something is deleted, so an index does not
    // name the same entity across ticks.
    LoadTestBed();
    RunWorldTick(16);
    ASSERT_GE(Find("hound", 720), 0);
    ASSERT_GE(Find("popper", 1500), 0);
    ASSERT_GE(Find("trooper", 1300), 0);
    // Far from the player at the start, the hound sleeps.
    for (int k = 0; k < 120; k++) {
        RunWorldTick(16);
    }
    int32_t hound = Find("hound", 720);
    ASSERT_GE(hound, 0);
    EXPECT_EQ(entities[hound].awake, 0);
    EXPECT_NEAR(entities[hound].x, 720.0f, 1.0f);

    // The player comes near: the hound wakes and runs to it.
    players[0].x = 560;
    players[0].y = players[0].width;
    for (int k = 0; k < 120; k++) {
        RunWorldTick(16);
    }
    hound = Find("hound", 720);
    ASSERT_GE(hound, 0);
    // It turns only after a short delay, so it may run a little past.
    EXPECT_EQ(entities[hound].awake, 1);
    EXPECT_NEAR(entities[hound].x, 560.0f, 100.0f);

    // On the upper street the popper ducks in and out of cover and the
    // trooper walks its beat. The level may end meanwhile: it then starts
    // again at once, without its intermission and in place of the next
    // level, and the finds go on.
    Cfg_Set("map_sequence", 0, "none");
    Cfg_Set("map_nextmap", 0, kDemoTestBed);
    players[0].x = 1400;
    players[0].y = 100 + players[0].width;
    int toggles = 0;
    int32_t popper = Find("popper", 1500);
    int32_t guard = Find("trooper", 1300);
    ASSERT_GE(popper, 0);
    ASSERT_GE(guard, 0);
    uint8_t hidden = entities[popper].hidden;
    float lowest = entities[guard].x, highest = entities[guard].x;
    for (int k = 0; k < 500; k++) {
        RunWorldTick(16);
        popper = Find("popper", 1500);
        guard = Find("trooper", 1300);
        ASSERT_GE(popper, 0);
        ASSERT_GE(guard, 0);
        if (entities[popper].hidden != hidden) {
            toggles++;
            hidden = entities[popper].hidden;
        }
        lowest = std::min(lowest, entities[guard].x);
        highest = std::max(highest, entities[guard].x);
    }
    EXPECT_GE(toggles, 2);
    EXPECT_GT(highest - lowest, 100.0f);
    // Its beat is 300 either way of where it stands.
    EXPECT_GT(lowest, 1000.0f - 20.0f);
    EXPECT_LT(highest, 1600.0f + 20.0f);
    EXPECT_EQ(CountWarningsBesideGlAndSound(), 0) << ReadLog();
}

// Thirty seconds of the demo with player 1 carried along the street: it
// takes the ammunition and both power-ups, fodder keeps coming from the
// edges and the beacon keeps changing colour.
TEST_F(ContentTickTest, ThirtySecondsOfTheDemoPickUpsFodderAndTransforms) {
    LoadTestBed();
    int32_t trooper = G_EntityIndex("trooper");
    int32_t red = G_EntityIndex("beacon_red");
    int32_t green = G_EntityIndex("beacon_green");
    auto count = [](int32_t def) {
        int n = 0;
        for (int32_t i = 0; i < numEntities; i++) {
            n += entities[i].def == def ? 1 : 0;
        }
        return n;
    };
    auto beacon = [&]() {
        for (int32_t i = 0; i < numEntities; i++) {
            if (entities[i].def == red || entities[i].def == green) {
                return entities[i].def;
            }
        }
        return -1;
    };
    int troopersAtStart = count(trooper);
    int32_t rockets = players[0].ammo[1];
    // The enemies aim true: the player, carried about without fighting
    // back, would not live through the half minute.
    cheatGodMode = 1;
    // Where the player is carried, and when: set down onto the power-ups,
    // before the enemies' shots can push it off them.
    struct Stop {
        int tick;
        float x, y;
    } stops[] = {{200, 350.0f, 40.0f}, {600, 1100.0f, 114.0f}, {900, 1150.0f, 114.0f}};
    std::vector<uint32_t> changes;
    int32_t shown = beacon();
    bool shielded = false;
    for (int k = 0; k < 1875; k++) {
        for (const Stop& s : stops) {
            if (k == s.tick) {
                players[0].x = s.x;
                players[0].y = s.y;
                players[0].velocityX = players[0].velocityY = 0.0f;
            }
        }
        RunWorldTick(16);
        shielded = shielded || players[0].invulnerable;
        int32_t now = beacon();
        if (now != shown) {
            changes.push_back(gameClocks[CLOCK_WORLD]);
        }
        shown = now;
    }
    // The box's three rockets at least: what the fodder drops on the way
    // depends on the run of the one random generator, which every effect
    // draws from too.
    EXPECT_GE(players[0].ammo[1], rockets + 3);
    EXPECT_TRUE(shielded);
    EXPECT_EQ(count(G_EntityIndex("ammo_box")), 0);
    EXPECT_EQ(count(G_EntityIndex("orb_shield")), 0);
    EXPECT_EQ(count(G_EntityIndex("pill_overdose")), 0);
    EXPECT_GT(count(trooper), troopersAtStart + 5);
    cheatGodMode = 0;
    // Red and green every 1.5 s of the world's time, which the power-ups
    // ran faster and slower than the half minute of play.
    EXPECT_GE(changes.size(), 10u);
    for (size_t k = 1; k < changes.size(); k++) {
        EXPECT_NEAR((double)(changes[k] - changes[k - 1]), 1500.0, 80.0) << k;
    }
    EXPECT_EQ(CountWarningsBesideGlAndSound(), 0) << ReadLog();
}

// Two minutes of the demo with the player walking up and down the street
// and firing ahead all the while: enemies keep coming and dying, and what
// they leave behind goes again, so the table never fills. (A player that
// fired at a corner of the screen hit nothing: the troopers held beside it,
// fodder piled up around it, and only their rounds' pushes, two at a time,
// threw it out of the crowd.)
TEST_F(ContentTickTest, TwoMinutesOfFiringKeepTheEntityCountBounded) {
    LoadTestBed();
    Input_LoadBindings();
    memset(inputKeys, 0, sizeof(inputKeys));
    memset(inputMouse, 0, sizeof(inputMouse));
    cheatGodMode = 1;
    // Should the walk reach the exit, the intermission plays with its
    // texts and the level starts again.
    ASSERT_TRUE(Script_Load("script/gui/gui_sequences.txt", SCRIPT_DATA));
    int32_t right = inputBindings[CONTROL_RIGHT];
    int32_t left = inputBindings[CONTROL_LEFT];
    ASSERT_GE(right, 0);
    ASSERT_GE(left, 0);
    const int kTicks = 120000 / 16;
    int most[2] = {0, 0};
    int kills = 0;
    for (int k = 0; k < kTicks; k++) {
        // Twenty seconds each way, firing; the magazine reloads itself.
        bool goingRight = (k / 1250) % 2 == 0;
        inputKeys[right] = goingRight ? 1 : 0;
        inputKeys[left] = goingRight ? 0 : 1;
        inputMouse[0] = (k / 4) % 2;
        inputPointerX = goingRight ? 600 : 200;
        inputPointerY = 300;
        inputMouseMove[0] = 1.0f;
        int before = numEntities;
        RunWorldTick(16);
        kills += numEntities < before ? before - numEntities : 0;
        int half = k < kTicks / 2 ? 0 : 1;
        most[half] = std::max(most[half], (int)numEntities);
    }
    memset(inputKeys, 0, sizeof(inputKeys));
    memset(inputMouse, 0, sizeof(inputMouse));
    inputMouseMove[0] = 0.0f;
    cheatGodMode = 0;
    EXPECT_GT(kills, 20) << "things died and went";
    EXPECT_LT(most[0], 200);
    // The second minute holds no more than the first did.
    EXPECT_LE(most[1], most[0] + 10);
    EXPECT_EQ(CountWarningsBesideGlAndSound(), 0) << ReadLog();
}

// The name of the sequence the log last reports loading.
std::string LastSequence() {
    const std::string kind = "\t-  Loading sequence ";
    std::string log = ReadLog();
    size_t at = log.rfind(kind);
    if (at == std::string::npos) {
        return "";
    }
    at += kind.size();
    return log.substr(at, log.find('\n', at) - at);
}

TEST_F(ContentTickTest, ALevelThatCannotBeFoundIsReportedOnceAndTheTitleFollows) {
    // Started with "+map_nextmap NoSuchLevel": twelve seconds of ticks.
    ASSERT_TRUE(LoadDemoScripts());
    Cfg_ParseCvar("CVAR map_nextmap NoSuchLevel", true);
    ASSERT_EQ(sysStartRequest, 1);
    for (int k = 0; k < 750; k++) {
        RunWorldTick(16);
    }
    EXPECT_EQ(CountWarnings("Map_Load", "Invalid level script"), 1) << ReadLog();
    EXPECT_EQ(LastSequence(), "start");
    EXPECT_EQ(seqActive, 1);

    // A level whose next level is missing, left through its exit with and
    // without a sequence between: the level is reported once, then the
    // title plays.
    struct Case {
        const char* sequence;
        const char* shown;  // a sequence shown before the title, or ""
    } cases[] = {{"intermission", "intermission"}, {"none", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sequence);
        ASSERT_TRUE(LoadDemoLevel(kDemoTestBed));
        RunWorldTick(16);
        Cfg_Set("map_nextmap", 0, "NoSuchLevel");
        Cfg_Set("map_sequence", 0, c.sequence);
        // A fresh log: the ticks pass in far less wall time than game
        // time, and the log holds back lines a level loaded again within
        // seconds repeats.
        sysLogStarted = 0;
        Sys_Printf("%s", c.sequence);
        std::string before = ReadLog();
        gameLevelEnding = 1;
        gameLevelEndTime = gameClocks[CLOCK_REAL];
        for (int k = 0; k < 1600; k++) {
            RunWorldTick(16);
        }
        EXPECT_EQ(CountWarnings("Map_Load", "Invalid level script"), 1) << ReadLog();
        std::string after = ReadLog().substr(before.size());
        if (c.shown[0]) {
            EXPECT_THAT(after, ::testing::HasSubstr(std::string("\t-  Loading sequence ") + c.shown));
        }
        EXPECT_EQ(LastSequence(), "start");
        EXPECT_EQ(seqActive, 1);
        EXPECT_EQ(gameLevelEnding, 0);
    }
}

}  // namespace

namespace {

// The levels and sequences the log reports loading, in order.
std::vector<std::string> LoadedLevelsAndSequences(const std::string& log) {
    std::vector<std::string> loaded;
    const char* const kinds[] = {"\t- Loading level ", "\t-  Loading sequence "};
    size_t at = 0;
    while (at < log.size()) {
        size_t end = log.find('\n', at);
        std::string line = log.substr(at, end == std::string::npos ? std::string::npos : end - at);
        for (const char* kind : kinds) {
            if (line.rfind(kind, 0) == 0) {
                loaded.push_back(line.substr(strlen(kind)));
            }
        }
        at = end == std::string::npos ? log.size() : end + 1;
    }
    return loaded;
}

// Ticks until the condition holds, at most the given number of ticks.
template <typename Condition>
bool TickUntil(Condition done, int ticks) {
    for (int k = 0; k < ticks && !done(); k++) {
        RunWorldTick(16);
    }
    return done();
}

// An exit whose sequence is missing goes on as a sequence of none would:
// the next level, with one warning about the sequence, instead of a black
// screen.
TEST_F(ContentTickTest, AnExitIntoAMissingSequenceGoesOnToTheNextLevel) {
    ASSERT_TRUE(LoadDemoLevel("Level_1"));
    RunWorldTick(16);
    Cfg_Set("map_sequence", 0, "NoSuchSequence");
    gameLevelEnding = 1;
    gameLevelEndTime = gameClocks[CLOCK_REAL];
    ASSERT_TRUE(TickUntil([] { return strcmp(mapName, "Level_2") == 0; }, 2000)) << ReadLog();
    EXPECT_EQ(seqActive, 0);
    EXPECT_EQ(CountWarnings("Seq_Load", "Invalid sequence script"), 1) << ReadLog();
}

TEST_F(ContentTickTest, TheDemoGameRunsItsLevelsThroughTheirSequencesToTheEnd) {
    // Each level is left through its exit as a player leaves it; nobody
    // presses a button, so every sequence runs out its own timer.
    ASSERT_TRUE(LoadDemoLevel("Level_1"));
    // The sequences' texts, as the menu's start-up reads them.
    ASSERT_TRUE(Script_Load("script/gui/gui_sequences.txt", SCRIPT_DATA));
    RunWorldTick(16);
    for (const char* level : {"Level_1", "Level_2", "Level_3"}) {
        ASSERT_STREQ(mapName, level) << ReadLog();
        gameLevelEnding = 1;
        gameLevelEndTime = gameClocks[CLOCK_REAL];
        ASSERT_TRUE(TickUntil([] { return seqActive == 1; }, 1000)) << level;
        if (strcmp(level, "Level_3") != 0) {
            ASSERT_TRUE(TickUntil([level] { return seqActive == 0 && strcmp(mapName, level) != 0; }, 2000)) << level;
            RunWorldTick(16);
        }
    }
    // The end sequence plays out its credits and comes back to the title.
    ASSERT_TRUE(TickUntil([] { return LoadedLevelsAndSequences(ReadLog()).back() == "start"; }, 3000));
    EXPECT_EQ(LoadedLevelsAndSequences(ReadLog()),
              (std::vector<std::string>{"Level_1", "intermission", "Level_2", "intermission_2", "Level_3", "end",
                                        "start"}));

    // The story of the first level starts the first level, whatever level
    // the last game ended on: at once with its SKIP button, or when both of
    // its parts have played.
    Cfg_Set("map_nextmap", 0, "Level_2");
    Seq_Load("intro_Level_1");
    EXPECT_STREQ(Cfg_GetString("map_nextmap"), "Level_1");
    Cfg_Set("map_nextmap", 0, "Level_2");
    ASSERT_TRUE(TickUntil([] { return seqActive == 0; }, 2000));
    EXPECT_STREQ(mapName, "Level_1");
    EXPECT_EQ(CountWarningsBesideGlAndSound(), 0) << ReadLog();
}

// The kinds of the New Game page's rows, open or locked, as the menu would
// list them now.
std::vector<int32_t> NewGameRows(int32_t list) {
    numGuiItems = 0;
    GUI_BuildLevelList(list);
    std::vector<int32_t> kinds;
    for (int32_t i = 0; i < numGuiItems; i++) {
        kinds.push_back(guiItems[i].kind);
    }
    numGuiItems = 0;
    return kinds;
}

// The demo's menu texts and level lists, with progress counting as in a
// game played without cheats.
::testing::AssertionResult LoadDemoProgress() {
    for (const char* script : {"script/gui/gui_sequences.txt", "script/gui/gui_levels.txt"}) {
        if (!Script_Load(script, SCRIPT_DATA)) {
            return ::testing::AssertionFailure() << script << " did not load";
        }
    }
    sysBooting = 0;
    sysChallengesOn = 1;
    return ::testing::AssertionSuccess();
}

// Each chapter, finished through its exit, counts as done at once: its
// achievement is earned and kept in the progress file, and the New Game
// page opens the next chapter, for one player and for two.
TEST_F(ContentTickTest, EachFinishedChapterOpensTheNextOnTheNewGamePage) {
    ASSERT_TRUE(LoadDemoLevel("Level_1"));
    ASSERT_TRUE(LoadDemoProgress());
    ASSERT_EQ(guiLists[0].count, 3);
    const int32_t open = GUI_KIND_LIST_OPTION, locked = GUI_KIND_DIM;
    for (int32_t list : {0, 1}) {
        EXPECT_EQ(NewGameRows(list), (std::vector<int32_t>{open, locked, locked}));
    }
    const std::string progress = std::string("user/") + sysUserName + "." + sysGameWord;
    const struct {
        const char* level;
        std::vector<int32_t> rows;  // the New Game page once it is done
    } chapters[] = {
        {"Level_1", {open, open, locked}},
        {"Level_2", {open, open, open}},
        {"Level_3", {open, open, open}},
    };
    RunWorldTick(16);
    for (int32_t k = 0; k < 3; k++) {
        SCOPED_TRACE(chapters[k].level);
        ASSERT_STREQ(mapName, chapters[k].level) << ReadLog();
        EXPECT_FALSE(Challenge_IsUnlocked(k));
        gameLevelEnding = 1;
        gameLevelEndTime = gameClocks[CLOCK_REAL];
        ASSERT_TRUE(TickUntil([] { return seqActive == 1; }, 1000));
        std::string variable = "_x_cp" + std::to_string(k + 1);
        EXPECT_TRUE(Challenge_IsUnlocked(k));
        EXPECT_EQ(Cfg_GetInt(variable.c_str()), 1);
        EXPECT_NE(ReadTextFile(progress).find("CVAR " + variable + " 1\n"), std::string::npos)
            << "the progress file keeps " << variable;
        for (int32_t list : {0, 1}) {
            EXPECT_EQ(NewGameRows(list), chapters[k].rows) << "list " << list;
        }
        // Only this chapter: the ones after it wait for their own ends.
        for (int32_t later = k + 1; later < 3; later++) {
            EXPECT_FALSE(Challenge_IsUnlocked(later));
        }
        if (k < 2) {
            ASSERT_TRUE(TickUntil([] { return seqActive == 0; }, 2000));
            RunWorldTick(16);
        }
    }
}

// Co-op from Chapter 1 as the menu starts it, and a two-player game saved
// on it and loaded again: the story's two parts play, then the first level
// with both players; the co-op game then runs on through every level, and
// its chapters count as finished in co-op.
TEST_F(ContentTickTest, ACoopGameFromChapterOneReachesTheLevelAndPlaysOnToTheEnd) {
    ASSERT_TRUE(LoadDemoScripts());
    ASSERT_TRUE(LoadDemoProgress());
    ASSERT_GT(guiLists[1].count, 0);
    ASSERT_STREQ(guiLists[1].maps[0], "Level_1");
    auto playing = [] { return seqActive == 0 && gameLevelStartPending == 0; };

    // The menu's co-op game on the list's first row.
    ASSERT_TRUE(Map_SetNextLevel(guiLists[1].maps[0]));
    GUI_StartNewGame(2, false, true, true);
    ASSERT_EQ(seqActive, 1);
    ASSERT_TRUE(TickUntil(playing, 3000)) << ReadLog();
    EXPECT_STREQ(mapName, "Level_1");
    EXPECT_EQ(numPlayers, 2);
    EXPECT_EQ(CountWarnings("Map_Load", "Invalid level script"), 0) << ReadLog();

    // Saved there and loaded from the menu.
    ASSERT_TRUE(Save_Save(1, 0));
    GUI_StartNewGame(1, false, false, true);
    ASSERT_EQ(numPlayers, 1);
    guiActive = 1;
    GUI_LoadSavedGame(1);
    EXPECT_EQ(numPlayers, 2);
    ASSERT_TRUE(TickUntil(playing, 3000)) << ReadLog();
    EXPECT_STREQ(mapName, "Level_1");
    EXPECT_EQ(numPlayers, 2);
    EXPECT_EQ(CountWarnings("Map_Load", "Invalid level script"), 0) << ReadLog();

    // On through the levels, each left through its exit.
    for (const char* level : {"Level_1", "Level_2", "Level_3"}) {
        SCOPED_TRACE(level);
        ASSERT_STREQ(mapName, level) << ReadLog();
        ASSERT_EQ(numPlayers, 2);
        gameLevelEnding = 1;
        gameLevelEndTime = gameClocks[CLOCK_REAL];
        ASSERT_TRUE(TickUntil([] { return seqActive == 1; }, 1000));
        if (strcmp(level, "Level_3") != 0) {
            ASSERT_TRUE(TickUntil([level] { return seqActive == 0 && strcmp(mapName, level) != 0; }, 2000));
            RunWorldTick(16);
        }
    }
    EXPECT_EQ(CountWarnings("Map_Load", "Invalid level script"), 0) << ReadLog();
    for (int32_t chapter = 0; chapter < 3; chapter++) {
        EXPECT_EQ(challengeCoopFlags[chapter], 1) << chapter;
    }
    EXPECT_TRUE(Challenge_IsUnlocked(Challenge_Index("_x_duo")));
}

}  // namespace

namespace {

// Every enemy the demo scores a kill for can be hurt: a body that takes no
// damage could never be beaten.
TEST_F(ContentTickTest, EveryDemoEnemyWorthAScoreCanBeHurt) {
    ASSERT_TRUE(LoadDemoScripts());
    int scored = 0;
    for (int32_t d = 0; d < numEntityDefs; d++) {
        if (entityDefs[d].values[DV_S_SCORE] <= 0) {
            continue;
        }
        scored++;
        EXPECT_NE(entityTemplates[d].damageMode, TAKEDAMAGE_NONE) << entityDefs[d].name;
    }
    EXPECT_GE(scored, 5);
}

}  // namespace

namespace {

// Each chapter gives its player the first seconds: standing at the start on
// Normal for ten seconds of play, nobody, cannon fodder included, comes
// near enough to hurt the player.
TEST_F(ContentTickTest, EachChapterGivesItsPlayerTheFirstSecondsInPeace) {
    ASSERT_TRUE(LoadDemoScripts());
    gamePlayerDef = G_EntityIndex(Cfg_GetString("user_player"));
    gameSkill = 1;
    for (const char* level : {"Level_1", "Level_2", "Level_3"}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(Map_Load(level, false, false, true, false));
        sysStartRequest = 0;
        ASSERT_TRUE(TickUntil([] { return gameLevelStartPending == 0; }, 100));
        int32_t health = players[0].health;
        ASSERT_GT(health, 0);
        for (int k = 0; k < 10000 / 16; k++) {
            RunWorldTick(16);
        }
        EXPECT_EQ(players[0].health, health);
    }
    EXPECT_EQ(CountWarningsBesideGlAndSound(), 0) << ReadLog();
}

}  // namespace

namespace {

// The Rooftops gunner and hound hold the high roof: a player who stands up
// to their bursts and bites on Normal is hurt but stays on the roof, not
// thrown off it back into the lift's pit or beyond.
TEST_F(ContentTickTest, TheHighRoofsGunnerAndHoundHurtThePlayerButLeaveItOnTheRoof) {
    ASSERT_TRUE(LoadDemoScripts());
    ASSERT_TRUE(StartDemoLevelOnNormal("Level_2"));
    ASSERT_EQ(gameSkill, 1);
    const int32_t gunnerDef = G_EntityIndex("gunner");
    int32_t gunner = -1;
    for (int32_t i = 0; i < numEntities; i++) {
        if (entities[i].def == gunnerDef) {
            gunner = i;
        }
    }
    ASSERT_GE(gunner, 0);
    // The roof the lift rises to, and the edge above the pit.
    const float roof = 300.0f, edge = 1764.0f;
    const float xs[] = {1800.0f, 1900.0f, 2000.0f, 2100.0f, 2200.0f};
    float westmost = 99999.0f, lowest = 99999.0f;
    int32_t hurt = 0;
    for (float x : xs) {
        SCOPED_TRACE("standing at x " + std::to_string((int)x));
        Entity& p = players[0];
        p.x = x;
        p.y = roof + p.width + 2.0f;
        p.velocityX = p.velocityY = 0.0f;
        p.onGround = 0;
        p.visColumn = Map_VisColumn(x);
        // Five seconds of its bursts: the player is kept alive to take them.
        for (int k = 0; k < 5000 / 16; k++) {
            if (p.health < 100) {
                hurt++;
                p.health = 100;
            }
            // The enemies fire at what the camera shows.
            G_CameraFollow(p, true);
            RunWorldTick(16);
            westmost = std::min(westmost, p.x);
            if (p.onGround) {
                lowest = std::min(lowest, p.y - p.width);
            }
        }
    }
    EXPECT_GT(hurt, 0) << "the roof's enemies hit the player";
    EXPECT_GE(westmost, edge) << "a hit threw the player off the roof";
    EXPECT_GE(lowest, roof - 2.0f);
}

// The Antenna's brute walks its beat back and forth past a player who
// stands in its way: it stops beside the player and fights from there,
// never standing on it, whether it walks up to the player or the player
// finds itself inside it, and also while the player gets up after a death
// (walking on through it, the brute went off along its beat).
TEST_F(ContentTickTest, TheBruteStandsBesideThePlayerNeverOnIt) {
    ASSERT_TRUE(LoadDemoLevel("Level_3"));
    ASSERT_TRUE(TickUntil([] { return gameLevelStartPending == 0; }, 100));
    const int32_t def = G_EntityIndex("brute");
    auto Brute = [def] {
        for (int32_t i = 0; i < numEntities; i++) {
            if (entities[i].def == def) {
                return i;
            }
        }
        return -1;
    };
    int32_t b = Brute();
    ASSERT_GE(b, 0);
    struct Case {
        const char* what;
        float playerX;
        bool walksRight;
        bool gettingUp;
    };
    // From where it was placed: 10 to its left, inside it; on its beat
    // toward the force wall, 120 to its right, where it ends beside the
    // player; and 200 to its left, the player walking right into it as it
    // stands at the force wall.
    const Case cases[] = {
        {"the player is inside it", -10.0f, false, false},
        {"it walks up to the player", 120.0f, false, false},
        {"the player walks into it", -200.0f, true, false},
        {"it walks up to a player getting up", 120.0f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        entities[b].x = (float)entities[b].spawnXi;
        entities[b].velocityX = 0.0f;
        Entity& p = players[0];
        p.x = entities[b].x + c.playerX;
        p.y = entities[b].y - entities[b].width + p.width;
        p.velocityX = 0.0f;
        entities[b].keepActive = 1;
        const float beside = entities[b].width + p.width - 1.0f;
        float nearest = 10000.0f;
        bool met = false;
        for (int k = 0; k < 6000 / 16; k++) {
            players[0].health = 100;
            players[0].moveRight = c.walksRight ? 1 : 0;
            if (c.gettingUp) {
                players[0].timers[TIMER_APPEAR] = gameClocks[CLOCK_WORLD] + 1500;
            }
            RunWorldTick(16);
            b = Brute();
            ASSERT_GE(b, 0);
            float apart = fabsf(entities[b].x - players[0].x);
            met = met || apart < beside + 8.0f;
            if (met && k >= 2) {
                nearest = fminf(nearest, apart);
            }
        }
        ASSERT_TRUE(met);
        EXPECT_GE(nearest, beside - 2.0f) << "the brute stood on the player";
    }
}

}  // namespace

namespace {

// The Antenna past the waterfall, on Normal: a player who stands between
// the trooper and the grenadier is killed there by them and gets up where
// it fell. Nothing hurts it while it is held, nor for a second and a half
// after it may move; no enemy stands within reach of it once it may move;
// and a slow player who looks for a while, then walks off back the way it
// came and never fires is not killed again within ten seconds of the first
// death.
TEST_F(ContentTickTest, APlayerGettingUpAtTheAntennaHasTimeToSeeAndMove) {
    ASSERT_TRUE(LoadDemoScripts());
    ASSERT_TRUE(StartDemoLevelOnNormal("Level_3"));
    Input_LoadBindings();
    memset(inputKeys, 0, sizeof(inputKeys));
    memset(inputMouse, 0, sizeof(inputMouse));
    const int32_t left = inputBindings[CONTROL_LEFT];
    ASSERT_GE(left, 0);
    Entity& p = players[0];
    p.x = 1800.0f;
    p.y = p.width;
    p.visColumn = Map_VisColumn(p.x);
    const int32_t lives = p.lives;
    // The enemies fire at what the camera shows.
    auto tick = [] {
        G_CameraFollow(players[0], true);
        RunWorldTick(16);
    };
    for (int k = 0; k < 30000 / 16 && players[0].lives == lives; k++) {
        tick();
    }
    ASSERT_EQ(p.lives, lives - 1) << "the trooper and the grenadier kill a player who stands between them";
    const uint32_t fell = gameClocks[CLOCK_WORLD];
    const uint32_t mayMove = p.timers[TIMER_APPEAR];
    ASSERT_GT(mayMove, fell);
    const float fellAt = p.x;

    // The nearest gap between the player's body and a live enemy's.
    auto nearestGap = [] {
        const Entity& pl = players[0];
        float nearest = 99999.0f;
        for (int32_t i = 0; i < numEntities; i++) {
            const Entity& e = entities[i];
            const int32_t kind = G_DefOf(e).thinkKind;
            if (e.health <= 0 || e.dying || (kind != AI_ZOMBIE && kind != AI_FOLLOW && kind != AI_AIM) ||
                !G_BodiesLevel(e, pl)) {
                continue;
            }
            nearest = fminf(nearest, fabsf(e.x - pl.x) - e.width - pl.width);
        }
        return nearest;
    };
    bool hurtEarly = false;
    float nearestOnceUp = 99999.0f;
    while (gameClocks[CLOCK_WORLD] < mayMove + 1500) {
        // A slow player: it looks for 0.7 s after it may move before it
        // walks off.
        inputKeys[left] = gameClocks[CLOCK_WORLD] >= mayMove + 700 ? 1 : 0;
        tick();
        hurtEarly = hurtEarly || p.health < 100;
        if (gameClocks[CLOCK_WORLD] >= mayMove && !inputKeys[left]) {
            nearestOnceUp = fminf(nearestOnceUp, nearestGap());
        }
    }
    EXPECT_FALSE(hurtEarly) << "hurt before the player had time to see and move";
    EXPECT_GE(nearestOnceUp, PLAYER_BODY_REACH - 8.0f) << "an enemy stood within reach of a player getting up";
    EXPECT_LT(p.x, fellAt - 100.0f) << "the player could not walk off";

    while (gameClocks[CLOCK_WORLD] < fell + 10000 && p.lives == lives - 1) {
        inputKeys[left] = 1;
        tick();
    }
    memset(inputKeys, 0, sizeof(inputKeys));
    EXPECT_EQ(p.lives, lives - 1) << "killed again within ten seconds of getting up";
}

}  // namespace

namespace {

// Rooftops' lift pit: a rocket fired into the pit's wall from beside it
// bursts at the muzzle and spares the player who fired it, who stays in
// the pit; fired from against the wall, whose muzzle stands inside the
// wall, it bursts at the wall too. One fired from the street before the
// pit flies on to the wall, and its blast hurts its owner as a blast does.
TEST_F(ContentTickTest, ARocketBurstingAtTheMuzzleSparesThePlayerWhoFiredIt) {
    ASSERT_TRUE(LoadDemoScripts());
    Input_LoadBindings();
    sysFrameCap = 60;
    const float wallX = 1764.0f, pitFloor = 84.0f, street = 100.0f;
    struct Case {
        const char* what;
        float x, floor;
        bool hurt;
    } cases[] = {
        {"against the wall", wallX - 14.0f, pitFloor, false},
        {"at the wall", wallX - 24.0f, pitFloor, false},
        {"in the pit", wallX - 54.0f, pitFloor, false},
        {"on the street", wallX - 84.0f, street, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(StartDemoLevelOnNormal("Level_2"));
        // Nobody else about: the hurt is the rocket's.
        numEntities = 0;
        memset(inputKeys, 0, sizeof(inputKeys));
        memset(inputMouse, 0, sizeof(inputMouse));
        Entity& p = players[0];
        p.x = c.x;
        p.y = c.floor + p.width;
        p.visColumn = Map_VisColumn(p.x);
        p.ammo[1] = 5;
        G_SelectWeapon(0, 1);
        auto tick = [&p, wallX] {
            G_CameraFollow(p, true);
            // The pointer on the wall, level with the muzzle.
            inputPointerX = (int32_t)(wallX + 40.0f) - cameraX + 400;
            inputPointerY = (int32_t)(p.y + 4.0f) - cameraY + 300;
            inputMouseMove[0] = 1.0f;
            RunWorldTick(16);
        };
        for (int k = 0; k < 60; k++) {
            tick();
        }
        ASSERT_EQ(p.weaponSlot, 1);
        ASSERT_EQ(p.health, 100);
        // Two and a half seconds: a rocket on a wall bursts a moment after
        // it struck.
        float burstX = 0.0f;
        for (int k = 0; k < 2500 / 16; k++) {
            inputMouse[0] = k < 3 ? 1 : 0;
            tick();
            burstX = numEntities > 0 ? entities[0].x : burstX;
        }
        EXPECT_EQ(p.ammo[1], 4) << "one rocket fired";
        EXPECT_EQ(numEntities, 0) << "the rocket burst";
        EXPECT_LT(burstX, wallX) << "burst inside the roof";
        EXPECT_EQ(p.health < 100, c.hurt);
        if (!c.hurt) {
            EXPECT_GT(p.x, 1700.0f) << "thrown out of the pit";
        }
    }
    memset(inputMouse, 0, sizeof(inputMouse));
    inputMouseMove[0] = 0.0f;
}

}  // namespace
