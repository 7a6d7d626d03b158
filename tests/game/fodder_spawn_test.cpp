// Cannon-fodder spawning at the edges of the view.
#include <gmock/gmock.h>

#include "frontend/seq.h"
#include "game/entity.h"
#include "game/fodder.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/game/game_test_support.h"
#include "tests/game/move_test_support.h"
#include "tests/support/test_support.h"
#include "world/map.h"

namespace {

class FodderSpawnTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        grunt = AddMoverDefinition("grunt", AI_ZOMBIE, MOVE_WALK, 16.0f, 16.0f, 1.0f);
        numFodderLists = 1;
        snprintf(fodderLists[0].name, sizeof(fodderLists[0].name), "grunts");
        fodderLists[0].count = 1;
        fodderLists[0].members[0] = grunt;
        mapFodderList = 0;
        mapFodderSpeed = 10;
        mapFodderRain = 0;
        mapLeft = -6000.0f;
        mapClampLeft = -5000.0f;
        mapClampRight = 5000.0f;
        players[0] = G_DefaultEntity();
        players[0].health = 100;
        players[0].y = 100.0f;
        cameraX = cameraX2 = 0;
        cameraY = cameraY2 = 100;
        glViewIndex = 0;
    }

    void TearDown() override {
        sysLobotomy = 0;
        EngineTest::TearDown();
    }

    void AddFloor() {
        Map_MakeLinedef(&mapLinedefs[0], -6000.0f, 0.0f, 6000.0f, 0.0f, true);
        numMapLinedefs = 1;
        ListTestLinedefs();
    }

    void SpawnAt(uint32_t world) {
        gameClocks[CLOCK_WORLD] = world;
        G_SpawnCannonFodder();
    }

    int32_t grunt = -1;
};

TEST_F(FodderSpawnTest, Speed10SpawnsEverySecondAtAlternatingEdges) {
    AddFloor();
    SpawnAt(1);
    ASSERT_EQ(numEntities, 1);
    EXPECT_EQ(entities[0].def, grunt);
    EXPECT_EQ(entities[0].x, 464.0f);  // the right edge first
    EXPECT_EQ(entities[0].y, 15.0f);   // standing on the floor
    EXPECT_EQ(entities[0].angle, -180.0f);
    EXPECT_EQ(fodderNextSpawn[0], 1001u);

    SpawnAt(1001);
    EXPECT_EQ(numEntities, 1);
    SpawnAt(1002);
    ASSERT_EQ(numEntities, 2);
    EXPECT_EQ(entities[1].x, -464.0f);
    EXPECT_EQ(entities[1].angle, 0.0f);
    EXPECT_EQ(fodderNextSpawn[0], 2002u);
    SpawnAt(2003);
    ASSERT_EQ(numEntities, 3);
    EXPECT_EQ(entities[2].x, 464.0f);
}

TEST_F(FodderSpawnTest, WithoutAFloorNothingSpawnsAndTheNextTryComesAFullIntervalLater) {
    SpawnAt(1);
    EXPECT_EQ(numEntities, 0);
    EXPECT_EQ(fodderNextSpawn[0], 1001u);
    EXPECT_EQ(fodderSide[0], 1);
}

TEST_F(FodderSpawnTest, AnEdgeOutsideTheClampRangeRetriesAfter70Percent) {
    AddFloor();
    mapClampRight = 400.0f;
    SpawnAt(1);
    EXPECT_EQ(numEntities, 0);
    EXPECT_EQ(fodderNextSpawn[0], 701u);
    // The other side is inside.
    SpawnAt(702);
    ASSERT_EQ(numEntities, 1);
    EXPECT_EQ(entities[0].x, -464.0f);
}

TEST_F(FodderSpawnTest, NothingSpawnsDuringAFocusASequenceOrLobotomy) {
    AddFloor();
    struct Case {
        const char* what;
        uint32_t focusEnd;
        uint8_t sequence;
        uint8_t lobotomy;
    } cases[] = {{"focus", 5000, 0, 0}, {"sequence", 0, 1, 0}, {"lobotomy", 0, 0, 1}};
    for (const Case& c : cases) {
        gameClocks[CLOCK_REAL] = 100;
        gameFocusEndTime = c.focusEnd;
        seqActive = c.sequence;
        sysLobotomy = c.lobotomy;
        SpawnAt(3000);
        EXPECT_EQ(numEntities, 0) << c.what;
        EXPECT_EQ(fodderNextSpawn[0], 0u) << c.what;
    }
}

TEST_F(FodderSpawnTest, AForbidZoneWithLinkAbove1KeepsFodderOut) {
    AddFloor();
    int32_t t = numMapTriggers++;
    G_ClearTrigger(&mapTriggers[t]);
    mapTriggers[t].type = TRIGGER_FORBID;
    mapTriggers[t].state = TRIGGER_STATE_ON;
    mapTriggers[t].link = 2;
    mapTriggers[t].xMin = 400;
    mapTriggers[t].xMax = 500;
    mapTriggers[t].yMin = -100;
    mapTriggers[t].yMax = 400;
    for (VisBlock& block : mapVisBlocks) {
        block.triggers[0] = (uint16_t)t;
        block.numTriggers = 1;
    }
    EXPECT_TRUE(G_ForbidZoneAt(Map_VisColumn(464.0f), 464.0f, 15.0f));
    EXPECT_TRUE(G_ForbidZoneAt(Map_VisColumn(400.0f), 400.0f, 400.0f));  // edges count
    SpawnAt(1);
    EXPECT_EQ(numEntities, 0);
    EXPECT_EQ(fodderNextSpawn[0], 701u);
    mapTriggers[t].link = 1;
    EXPECT_FALSE(G_ForbidZoneAt(Map_VisColumn(464.0f), 464.0f, 15.0f));
}

// No spawn or drop comes within reach of a player's body: the attempt
// fails and the other side is tried 0.7 of the interval later.
TEST_F(FodderSpawnTest, NothingSpawnsOrDropsWithinReachOfAPlayer) {
    AddFloor();
    players[0].width = 14.0f;
    players[0].height = 36.0f;
    players[0].y = 14.0f;
    struct Case {
        const char* what;
        int32_t rain;
        float playerX;  // where the first spawn of the right side would come
        float otherX;   // where the second, from the left, comes
    } cases[] = {
        {"a drop beside the view", 1, 224.0f, -224.0f},
        {"a drop near the view's edge", 3, 288.0f, -288.0f},
        {"a walker at the view's edge", 0, 464.0f, -464.0f},
        {"a drop just beside the player", 1, 224.0f + 14.0f + 16.0f + 120.0f, -224.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        numEntities = 0;
        G_ResetFodderSpawn();
        mapFodderRain = c.rain;
        players[0].x = c.playerX;
        SpawnAt(1);
        EXPECT_EQ(numEntities, 0);
        EXPECT_EQ(fodderNextSpawn[0], 701u);
        SpawnAt(702);
        ASSERT_EQ(numEntities, 1);
        EXPECT_EQ(entities[0].x, c.otherX);
    }
    // Just out of reach to the side, the player is left alone.
    numEntities = 0;
    G_ResetFodderSpawn();
    mapFodderRain = 1;
    players[0].x = 224.0f + 14.0f + 16.0f + 130.0f;
    SpawnAt(1);
    ASSERT_EQ(numEntities, 1);
    EXPECT_EQ(entities[0].x, 224.0f);
}

// A walker dropped from above lands on the first floor below its drop
// point and stays, however near below the drop that floor lies; over no
// floor at all nothing is dropped, and the other side follows.
TEST_F(FodderSpawnTest, ADropLandsOnTheFloorBelowItOrIsNotDropped) {
    // A street on the left; on the right a ledge 100 below the height of
    // the drops, over nothing. The grunt stands where it lands.
    entityTemplates[grunt].speed = 0.0f;
    mapFodderRain = 1;
    const float dropY = 100.0f + 364.0f;
    struct Case {
        const char* what;
        float ledgeLeft;
        int32_t dropped;  // entities after the first attempt
    } cases[] = {{"over the ledge", 150.0f, 1}, {"over the gap beside it", 250.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        numEntities = 0;
        G_ResetFodderSpawn();
        mapFodderList = 0;
        Map_MakeLinedef(&mapLinedefs[0], -6000.0f, 0.0f, 100.0f, 0.0f, true);
        Map_MakeLinedef(&mapLinedefs[1], c.ledgeLeft, dropY - 100.0f, 300.0f, dropY - 100.0f, true);
        numMapLinedefs = 2;
        ListTestLinedefs();
        SpawnAt(1);
        ASSERT_EQ(numEntities, c.dropped);
        if (c.dropped == 0) {
            SpawnAt(702);
            ASSERT_EQ(numEntities, 1);
            EXPECT_EQ(entities[0].x, -224.0f);
            continue;
        }
        EXPECT_EQ(entities[0].x, 224.0f);
        // Three seconds of the entity update.
        mapFodderList = -1;
        for (int k = 0; k < 3000 / 16; k++) {
            gameClocks[CLOCK_WORLD] += 16;
            gameClocks[CLOCK_REAL] += 16;
            sysFrameMs = 16;
            G_RunEntities();
        }
        ASSERT_EQ(numEntities, 1) << "the drop is gone";
        EXPECT_TRUE(entities[0].onGround) << "it fell through the ledge, out of the level";
        EXPECT_EQ(entities[0].groundLinedef, 1);
        EXPECT_NEAR(entities[0].y, dropY - 100.0f + entities[0].width, 1.0f);
        EXPECT_EQ(entities[0].dying, 0);
    }
}

TEST_F(FodderSpawnTest, AListWithoutAValidMemberStopsFodderForTheLevel) {
    AddFloor();
    fodderLists[0].members[0] = numEntityDefs + 5;
    SpawnAt(1);
    EXPECT_EQ(numEntities, 0);
    EXPECT_EQ(mapFodderList, -1);
    EXPECT_EQ(CountWarnings("AI_CannonFodderSpawn", "Invalid entity in fodder list"), 1);
    SpawnAt(5000);
    EXPECT_EQ(CountWarnings("AI_CannonFodderSpawn", "Invalid entity in fodder list"), 1);
}

TEST_F(FodderSpawnTest, AnOutOfRangeSpeedFromTheLevelStaysWithinTheClock) {
    AddFloor();
    struct Case {
        int32_t speed;
        uint32_t next;
    } cases[] = {{-5, 1}, {0, 1}, {2000000000, 1u + 2000000000u}};
    for (const Case& c : cases) {
        numEntities = 0;
        fodderNextSpawn[0] = 0;
        mapFodderSpeed = c.speed;
        SpawnAt(1);
        EXPECT_EQ(numEntities, 1) << c.speed;
        EXPECT_EQ(fodderNextSpawn[0], c.next) << c.speed;
    }
}

TEST_F(FodderSpawnTest, SplitScreenViewsSpawnByTheirBandsAtCoOpIntervals) {
    AddFloor();
    numPlayers = 2;
    players[1] = players[0];
    glViewIndex = 2;
    cameraX2 = 0;
    struct Case {
        const char* what;
        int32_t skill;
        int32_t secondCamera;
        int32_t visRange;
        float x0, x1;
        uint32_t next0, next1;
    } cases[] = {
        // Apart: each view its own band, 0.9 of the interval on skill 0.
        {"apart", 0, 2000, 32, 464.0f, 2464.0f, 901, 901},
        {"apart, skill 2", 2, 2000, 32, 464.0f, 2464.0f, 751, 751},
        // Overlapping: one band over both, 1.8 of the interval.
        {"overlap", 0, 300, 32, 764.0f, 764.0f, 1801, 1801},
        {"overlap, skill 1", 1, 300, 32, 764.0f, 764.0f, 1601, 1601},
        // An edge inside the other view moves beyond it and counts as shared.
        {"moved", 0, 964, 132, 1528.0f, 1528.0f, 1801, 901},
    };
    for (const Case& c : cases) {
        numEntities = 0;
        G_ResetFodderSpawn();
        gameSkill = c.skill;
        cameraX = c.secondCamera;
        entityDefs[grunt].values[DV_AI_VIS_RANGE] = c.visRange;
        SpawnAt(1);
        ASSERT_EQ(numEntities, 2) << c.what;
        EXPECT_EQ(entities[0].x, c.x0) << c.what;
        EXPECT_EQ(entities[1].x, c.x1) << c.what;
        EXPECT_EQ(fodderNextSpawn[0], c.next0) << c.what;
        EXPECT_EQ(fodderNextSpawn[1], c.next1) << c.what;
    }
    // Rain inside the view spawns for the first view only.
    numEntities = 0;
    G_ResetFodderSpawn();
    mapFodderRain = 3;
    SpawnAt(1);
    EXPECT_EQ(fodderNextSpawn[1], 0u);
}

}  // namespace
