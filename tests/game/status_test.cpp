// The players' status tick: health drain, harmful liquids, falling out of
// the level, power-up ends and the camera-focus pose.
#include <gmock/gmock.h>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/snd/snd.h"
#include "render/render.h"
#include "tests/game/game_test_support.h"
#include "tests/game/move_test_support.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"

namespace {

class StatusTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mapBottom = -1000;
        players[0].health = 100;
        players[1].health = 100;
        // Past the level entry.
        SetClocks(1000);
    }

    void SetClocks(uint32_t t) {
        gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = t;
    }

    // Ticks player p every 10 ms from `from` up to `to` (exclusive).
    void TickFor(int32_t p, uint32_t from, uint32_t to) {
        for (uint32_t t = from; t < to; t += 10) {
            SetClocks(t);
            G_PlayerStatusTick(p);
        }
    }

    int LevelLoads(const std::string& name) {
        int n = 0;
        for (const std::string& line : ReadLogLines()) {
            n += line == "\t- Loading level " + name ? 1 : 0;
        }
        return n;
    }
};

TEST_F(StatusTest, HealthAbove100DrainsFasterTheHigherItIs) {
    players[0].health = 125;
    uint32_t reached[3] = {0, 0, 0};
    const int32_t marks[3] = {120, 110, 100};
    for (uint32_t t = 1000; t < 30000; t += 10) {
        SetClocks(t);
        G_PlayerStatusTick(0);
        for (int k = 0; k < 3; k++) {
            if (reached[k] == 0 && players[0].health == marks[k]) {
                reached[k] = t;
            }
        }
    }
    // Five points at 250 ms, ten at 500 ms, ten at 1000 ms.
    EXPECT_EQ(reached[0], 2000u);
    EXPECT_EQ(reached[1], 7000u);
    EXPECT_EQ(reached[2], 17000u);
    EXPECT_EQ(players[0].health, 100);
}

TEST_F(StatusTest, LiquidsHurtOrHealByTheirKind) {
    struct Case {
        int32_t kind;
        int32_t health;
    } cases[] = {{1, 50}, {2, 30}, {3, 52}};
    numMapTriggers = 1;
    // Full damage (the easiest skill softens hits) and room to heal.
    gameSkill = 1;
    for (const Case& c : cases) {
        mapTriggers[0].link = c.kind;
        players[0] = G_DefaultEntity();
        entityDefs[players[0].def].values[DV_S_HEALTH] = 100;
        players[0].health = 50;
        players[0].inWater = 1;
        players[0].liquidTrigger = 0;
        TickFor(0, 1000, 2000);
        // One throttled hit of 5 every 250 ms, four in a second; healing
        // holds 500 ms, so two points in a second.
        EXPECT_EQ(players[0].health, c.health) << "liquid kind " << c.kind;
    }
}

TEST_F(StatusTest, APlayerMoreThan100BelowTheLowestLineRestartsTheLevel) {
    mapBottom = 0;
    snprintf(mapName, sizeof(mapName), "fallen");
    players[0].y = -100.0f;
    G_PlayerStatusTick(0);
    EXPECT_EQ(LevelLoads("fallen"), 0);
    players[0].y = -101.0f;
    G_PlayerStatusTick(0);
    EXPECT_EQ(LevelLoads("fallen"), 1);
}

// A level gone since it was loaded is tried once; the title follows, and
// the player is not left below a level that is not there.
TEST_F(StatusTest, ALevelThatCannotLoadIsTriedOnceAndTheTitleFollows) {
    mapBottom = 0;
    snprintf(mapName, sizeof(mapName), "missing");
    players[0].y = -500.0f;
    TickFor(0, 1000, 3000);
    EXPECT_EQ(LevelLoads("missing"), 1);
    EXPECT_EQ(CountWarnings("Map_Load", "Invalid level script"), 1) << ReadLog();
    EXPECT_EQ(LogLineCount("\t-  Loading sequence " + std::string(Cfg_GetString("user_seq_start"))), 1)
        << ReadLog();
    // Standing on something and falling again asks for it no more.
    players[0].onGround = 1;
    G_PlayerStatusTick(0);
    players[0].onGround = 0;
    TickFor(0, 3000, 4000);
    EXPECT_EQ(LevelLoads("missing"), 1);
}

TEST_F(StatusTest, ALevelWhosePlayerStartsBelowItLoadsOnceWithOneWarning) {
    LoadTestWorld();
    gamePlayerDef = G_EntityIndex("hero");
    Cfg_Set("user_mapdir", 0, (std::string(testSourceDir) + "/tests/game/fixtures/").c_str());
    ASSERT_TRUE(Map_Load("start_below", false, false, true, false));
    players[0].health = 100;
    for (int k = 0; k < 60; k++) {
        RunWorldTick(16);
    }
    EXPECT_LE(players[0].y, -500.0f);
    EXPECT_EQ(LevelLoads("start_below"), 1);
    EXPECT_EQ(CountWarnings("Map_Load", "Player start below the level"), 1);
    EXPECT_EQ(CountAllWarnings(), 1) << ReadLog();
}

TEST_F(StatusTest, SharedPowerUpsEndWhenTheirTimeEndsOrEveryPlayerIsDead) {
    numPlayers = 2;
    players[0].overdose = 1;
    playerStates[0].overdoseEnd = 50000;
    // One player still lives: the overdose runs on.
    players[0].health = 0;
    G_PlayerStatusTick(0);
    EXPECT_EQ(players[0].overdose, 1);
    // Both dead: it ends at once although its time runs on.
    players[1].health = 0;
    G_PlayerStatusTick(0);
    EXPECT_EQ(players[0].overdose, 0);
    EXPECT_EQ(sndOverdoseEnd, 1000u);

    players[0].health = players[1].health = 100;
    players[0].invulnerable = 1;
    playerStates[0].invulnerableEnd = 3000;
    TickFor(0, 1000, 3000);
    EXPECT_EQ(players[0].invulnerable, 1);
    SetClocks(3000);
    G_PlayerStatusTick(0);
    EXPECT_EQ(players[0].invulnerable, 0);
    EXPECT_EQ(sndInvulnerableEnd, 3000u);
}

TEST_F(StatusTest, TheLevelEntryShowsTheHiddenPlayerAfter400MsOr1000WithATitle) {
    struct Case {
        uint8_t title;
        uint32_t world;
        uint8_t hidden;
    } cases[] = {{0, 400, 1}, {0, 401, 0}, {1, 1000, 1}, {1, 1001, 0}};
    for (const Case& c : cases) {
        mapHasTitle = c.title;
        players[0].hidden = 1;
        SetClocks(c.world);
        G_PlayerStatusTick(0);
        EXPECT_EQ(players[0].hidden, c.hidden) << (int)c.title << " at " << c.world;
    }
}

TEST_F(StatusTest, TheFocusPoseLevelsTheAnglesInTheMiddleOfAFocus) {
    float angles[3] = {40.0f, -20.0f, 10.0f};
    // No focus: nothing changes.
    players[0].angle = 5.0f;
    G_PlayerFocusPose(0, angles, 0);
    EXPECT_EQ(players[0].angle, 5.0f);

    mapFocusEase = 1250;
    gameFocusEndTime = 9000;
    // At the start the pose is unchanged; in the middle all three are 0.
    SetClocks(1000);
    G_PlayerFocusPose(0, angles, 0);
    EXPECT_FLOAT_EQ(players[0].angle, 40.0f);
    EXPECT_FLOAT_EQ(players[0].prevAngle, -20.0f);
    SetClocks(5000);
    G_PlayerFocusPose(0, angles, 0);
    EXPECT_EQ(players[0].angle, 0.0f);
    EXPECT_EQ(players[0].prevAngle, 0.0f);
    EXPECT_EQ(players[0].baseAngle, 0.0f);

    // Turned to face the camera, the saved angles are mirrored.
    SetClocks(1000);
    playerStates[0].faceCamera = 1;
    cameraX = -100;
    players[0].x = 0.0f;
    G_PlayerFocusPose(0, angles, 0);
    EXPECT_EQ(players[0].facing, 1);
    EXPECT_FLOAT_EQ(players[0].angle, -40.0f);
    G_PlayerRestorePose(0, angles, 0);
    EXPECT_EQ(players[0].facing, 0);
    EXPECT_FLOAT_EQ(players[0].angle, 40.0f);
}

TEST_F(StatusTest, AStreakOfMoreThan3KillsIsRewardedOnceItEnds) {
    Entity pack = G_DefaultEntity();
    pack.health = 25;
    int32_t d = numEntityDefs++;
    G_ClearEntityDef(d);
    entityDefs[d].thinkKind = AI_ITEM;
    entityTemplates[d] = pack;
    entityTemplates[d].def = d;
    G_InitHudIcons();
    struct Case {
        int32_t kills;
        uint32_t end;
        int items;
        int32_t left;
    } cases[] = {{4, 1000, 1, 0}, {3, 1000, 0, 0}, {9, 1000, 4, 0}, {9, 1500, 0, 9}};
    for (const Case& c : cases) {
        numEntities = 0;
        playerStates[0].streakCount = c.kills;
        playerStates[0].streakEnd = c.end;
        G_PlayerStatusTick(0);
        EXPECT_EQ(numEntities, c.items) << c.kills << " ending at " << c.end;
        EXPECT_EQ(playerStates[0].streakCount, c.left);
    }
}

TEST_F(StatusTest, TheAssistZoneIsWhereAnAssistTriggerHoldsThePlayer) {
    numMapTriggers = 1;
    G_ClearTrigger(&mapTriggers[0]);
    mapTriggers[0].type = TRIGGER_ASSIST;
    mapTriggers[0].xMin = 0;
    mapTriggers[0].xMax = 100;
    mapTriggers[0].yMin = 0;
    mapTriggers[0].yMax = 100;
    mapVisBlocks[0].triggers[0] = 0;
    mapVisBlocks[0].numTriggers = 1;
    players[0].visColumn = 0;
    struct Case {
        int32_t assists;
        float x;
        uint8_t inZone;
    } cases[] = {{1, 50.0f, 1}, {1, 150.0f, 0}, {0, 150.0f, 1}};
    for (const Case& c : cases) {
        mapAssist = c.assists;
        players[0].x = c.x;
        players[0].y = 50.0f;
        G_PlayerStatusTick(0);
        EXPECT_EQ(playerStates[0].inAssistZone, c.inZone) << c.assists << " at " << c.x;
    }
}

}  // namespace
