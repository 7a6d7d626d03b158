// The movement step on a small level: a floor, a slope rising from its end,
// a lower floor with a wall, and a ceiling.
#include <gmock/gmock.h>

#include <algorithm>

#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/game/move_test_support.h"
#include "tests/platform/snd/snd_fixture.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

// The level of fixtures/move.map, read and built as the level load does,
// and its start run:
//   upper floor  (0, 100) - (400, 100)
//   slope        (400, 100) - (600, 200), rising from the floor's end
//   lower floor  (-400, -100) - (1000, -100)
//   wall         x -300 from -100 to 100, open on its right
//   ceiling      (700, 150) - (900, 150) over the lower floor
void BuildLevel() {
    LoadTestWorld();
    Cfg_Set("user_mapdir", 0, (std::string(testSourceDir) + "/tests/game/fixtures/").c_str());
    ASSERT_TRUE(Map_Load("move", false, false, false, false));
    sysStartRequest = 0;
    sysFrameCap = 60;
    players[0].health = 100;
    RunWorldTick(16);
    ASSERT_EQ(gameLevelStartPending, 0);
    ASSERT_EQ(mapLinedefs[0].y1, 100.0f);
}

const int32_t kUpperFloor = 0;
const int32_t kSlope = 1;
const int32_t kLowerFloor = 2;

class MoveTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        BuildLevel();
        walker = AddMoverDefinition("walker", AI_ZOMBIE, MOVE_WALK, 16, 16, 0.5f);
    }

    void Ticks(int n, uint32_t dt = 16) {
        for (int k = 0; k < n; k++) {
            RunWorldTick(dt);
        }
    }

    int32_t walker = 0;
};

TEST_F(MoveTest, ADroppedWalkerLandsOnTheFloorBelow) {
    entityTemplates[walker].speed = 0.0f;
    PlaceEntity(walker, 200, 200);
    Ticks(60);
    const Entity& e = entities[0];
    EXPECT_TRUE(e.onGround);
    EXPECT_EQ(e.groundLinedef, kUpperFloor);
    EXPECT_NEAR(e.y, 100 + e.width, 1.0f);
    EXPECT_EQ(e.velocityY, 0.0f);
}

TEST_F(MoveTest, AWalkerWalksOffTheEndFallsAndLandsBelow) {
    int32_t i = PlaceEntity(walker, 30, 116);
    entities[i] = G_FindFloor(entities[i], true);
    entities[i].facing = 1;
    ASSERT_EQ(entities[i].groundLinedef, kUpperFloor);
    // Step until it passes the floor's left end.
    int guard = 0;
    while (entities[0].onGround && guard++ < 200) {
        float vx = entities[0].velocityX;
        RunWorldTick(16);
        if (!entities[0].onGround) {
            // It left the ground in this step with its speed, and the wind
            // is held off for 100 ms.
            EXPECT_LT(entities[0].x, 0.0f);
            EXPECT_LT(vx, 0.0f);
            EXPECT_EQ(entities[0].timers[TIMER_GROUND_CHANGE], gameClocks[CLOCK_REAL] + 100);
        }
    }
    ASSERT_FALSE(entities[0].onGround);
    Ticks(80);
    EXPECT_TRUE(entities[0].onGround);
    EXPECT_EQ(entities[0].groundLinedef, kLowerFloor);
    EXPECT_NEAR(entities[0].y, -100 + entities[0].width, 1.0f);
}

TEST_F(MoveTest, AWalkerClimbsTheSlopeFromTheFloorsEnd) {
    int32_t i = PlaceEntity(walker, 360, 116);
    entities[i] = G_FindFloor(entities[i], true);
    entities[i].facing = 0;
    Ticks(120);
    const Entity& e = entities[0];
    ASSERT_GT(e.x, 420.0f);
    EXPECT_TRUE(e.onGround);
    EXPECT_EQ(e.groundLinedef, kSlope);
    // It stands on the slope, not below it.
    float slopeY = 100.0f + (e.x - 400.0f) * 0.5f;
    EXPECT_NEAR(e.y, slopeY + e.width, 1.5f);
}

// How far the body's feet lie above the slope (below it when negative).
float AboveSlope(const Entity& e) {
    return e.y - e.width - Map_LineYAt(mapLinedefs[kSlope], e.x);
}

// A walker that steps past the floor's end, onto the slope rising from
// there, stands on the slope at once at any tick length and speed: it kept
// standing on the floor's line drawn on past its end, inside the slope, and
// met the slope from beneath on its next step.
TEST_F(MoveTest, AWalkerSteppingOntoTheSlopeKeepsAboveItAtAnyTick) {
    for (uint32_t dt : {16u, 33u, 50u, 77u}) {
        for (float speed : {0.5f, 2.1f, 4.0f}) {
            SCOPED_TRACE(testing::Message() << dt << " ms at " << speed);
            numEntities = 0;
            entityTemplates[walker].speed = speed;
            int32_t i = PlaceEntity(walker, 330, 116);
            entities[i] = G_FindFloor(entities[i], true);
            Entity& e = entities[i];
            e.facing = 0;
            e.velocityX = speed;
            float lowest = 0.0f;
            for (int k = 0; k < 400 && e.x < 500.0f; k++) {
                e.mayMove = 1;
                sysFrameMs = dt;
                G_MoveEntityInPlace(e);
                if (e.x >= 400.0f) {
                    lowest = std::min(lowest, AboveSlope(e));
                }
            }
            EXPECT_GE(e.x, 500.0f);
            EXPECT_GE(lowest, -1.5f);
            EXPECT_TRUE(e.onGround);
            EXPECT_EQ(e.groundLinedef, kSlope);
        }
    }
}

// A body coming down on the slope while it goes up it lands on it, however
// long the step: its start lay above the slope, though below where the
// slope stands under the step's end, which alone judged it, and it went on
// through.
TEST_F(MoveTest, ABodyComingDownOnTheSlopeAsItGoesUpItLandsOnIt) {
    entityTemplates[walker].speed = 0.0f;
    for (uint32_t dt : {16u, 33u, 50u, 77u}) {
        for (float velocityX : {2.0f, 4.0f}) {
            for (float above : {1.0f, 4.0f}) {
                SCOPED_TRACE(testing::Message() << dt << " ms at " << velocityX << ", " << above << " above");
                numEntities = 0;
                int32_t i = PlaceEntity(walker, 420, 0);
                Entity& e = entities[i];
                e.y = Map_LineYAt(mapLinedefs[kSlope], e.x) + e.width + above;
                // Thrown off the slope a moment before.
                e.onGround = 0;
                e.groundLinedef = kSlope;
                e.velocityX = velocityX;
                e.velocityY = -0.5f;
                float lowest = above;
                for (int k = 0; k < 400 && !e.onGround && e.x < 600.0f; k++) {
                    sysFrameMs = dt;
                    G_MoveEntityInPlace(e);
                    lowest = std::min(lowest, AboveSlope(e));
                }
                EXPECT_TRUE(e.onGround);
                EXPECT_EQ(e.groundLinedef, kSlope);
                EXPECT_GE(lowest, -1.5f);
            }
        }
    }
}

TEST_F(MoveTest, TheWallTurnsAWalkerAndHoldsItOut) {
    int32_t i = PlaceEntity(walker, -250, -84);
    entities[i] = G_FindFloor(entities[i], true);
    entities[i].facing = 1;
    Ticks(90);
    EXPECT_EQ(entities[0].facing, 0);
    EXPECT_GE(entities[0].x, -300.0f + entities[0].width - 0.01f);
}

TEST_F(MoveTest, ATallBodyStopsAtItsHeadAndAShortOneDoesNot) {
    int32_t tall = AddMoverDefinition("tall", AI_ZOMBIE, MOVE_WALK, 8, 40, 0.0f);
    int32_t small = AddMoverDefinition("small", AI_ZOMBIE, MOVE_WALK, 8, 8, 0.0f);
    // Both rise from the lower floor; the ceiling lies 150 up.
    PlaceEntity(tall, 800, 100);
    PlaceEntity(small, 800, 100);
    entities[0].velocityY = entities[1].velocityY = 1.0f;
    RunWorldTick(16);
    // Its head stopped it under the ceiling; only this step's gravity is
    // left of its rise.
    EXPECT_LE(entities[0].velocityY, 0.0f);
    EXPECT_NEAR(entities[0].y, 150.0f - G_EntityHeight(entities[0]), 0.01f);
    EXPECT_GT(entities[1].velocityY, 0.0f);
    EXPECT_GT(entities[1].y, 100.0f);
}

TEST_F(MoveTest, AWalkerWhoseGroundIsGoneFallsInsteadOfReadingNoLine) {
    int32_t i = PlaceEntity(walker, 200, 300);
    entities[i].onGround = 1;
    entities[i].groundLinedef = -1;
    entities[i].speed = 0.0f;
    RunWorldTick(16);
    RunWorldTick(16);
    EXPECT_FALSE(entities[0].onGround);
    EXPECT_LT(entities[0].velocityY, 0.0f);
    EXPECT_LT(entities[0].y, 300.0f);
}

TEST_F(MoveTest, RailsKeepToTheirAreaAndALinkOutsideTheTriggersIsNone) {
    entityDefs[walker].flags[DF_AI_RAILS] = 1;
    numMapTriggers = 1;
    mapTriggers[0].type = TRIGGER_AREA;
    mapTriggers[0].xMin = 100;
    mapTriggers[0].xMax = 150;
    struct Case {
        int32_t link;
        float expectedX;
    } cases[] = {{1, 150.0f}, {MAP_MAX_TRIGGERS + 5, 300.0f}, {-7, 300.0f}};
    for (const Case& c : cases) {
        numEntities = 0;
        int32_t i = PlaceEntity(walker, 300, 116);
        entities[i] = G_FindFloor(entities[i], true);
        entities[i].link = c.link;
        entities[i].speed = 0.0f;
        entities[i] = G_MoveEntity(entities[i]);
        EXPECT_FLOAT_EQ(entities[i].x, c.expectedX) << "link " << c.link;
    }
}

TEST_F(MoveTest, RailsNeverRise) {
    entityDefs[walker].flags[DF_AI_RAILS] = 1;
    int32_t i = PlaceEntity(walker, 200, 300);
    entities[i].velocityY = 2.0f;
    entities[i] = G_MoveEntity(entities[i]);
    EXPECT_LE(entities[i].y, 300.0f);
    EXPECT_LE(entities[i].velocityY, 0.0f);
}

TEST_F(MoveTest, AFlyerWithOnlyAConstantVelocityMovesAtIt) {
    int32_t flyer = AddMoverDefinition("flyer", AI_ZOMBIE, MOVE_FLY, 8, 8, 0.3f);
    int32_t i = PlaceEntity(flyer, 100, 400);
    entities[i].constVelocityX = 0.4f;
    entities[i].velocityX = 0.4f;
    sysFrameMs = 16;
    entities[i] = G_MoveEntity(entities[i]);
    EXPECT_NEAR(entities[i].x, 100.0f + 0.4f * 0.1f * 16.0f, 0.001f);
    EXPECT_FLOAT_EQ(entities[i].velocityX, 0.4f);
    EXPECT_FLOAT_EQ(entities[i].y, 400.0f);
}

TEST_F(MoveTest, WindDriftsAnAirborneWalkerButNotItsVelocity) {
    int32_t i = PlaceEntity(walker, 200, 400);
    entities[i].speed = 0.0f;
    entities[i].velocityY = 0.0f;
    themeWindStep = {3.0f, 0.0f};
    themeWindVelocity = {1.0f, 0.0f};
    sysFrameMs = 16;
    entities[i] = G_MoveEntity(entities[i]);
    EXPECT_FLOAT_EQ(entities[i].x, 203.0f);
    EXPECT_FLOAT_EQ(entities[i].velocityX, 0.0f);
    // While the ground-change time runs the wind does not act.
    entities[i].timers[TIMER_GROUND_CHANGE] = gameClocks[CLOCK_REAL] + 50;
    entities[i] = G_MoveEntity(entities[i]);
    EXPECT_FLOAT_EQ(entities[i].x, 203.0f);
}

// A missile whose tick carries it through a floor without touching it
// meets the floor, whatever the frame cap: a cap above 60 is no promise of
// short ticks on a machine that cannot keep it.
TEST_F(MoveTest, AMissileCrossingAFloorWithinATickMeetsItAtEveryFrameCap) {
    int32_t missile = AddMoverDefinition("bolt", AI_MISSILE, MOVE_FLY, 4, 4, 30.0f);
    for (int cap : {30, 60, 61, 120}) {
        sysFrameCap = (uint8_t)cap;
        numEntities = 0;
        int32_t i = PlaceEntity(missile, 200, 160);
        entities[i].velocityY = -20.0f;
        sysFrameMs = 40;
        entities[i] = G_MoveEntity(entities[i]);
        EXPECT_TRUE(entities[i].lineHit) << cap;
        EXPECT_GE(entities[i].y, 100.0f) << cap;
    }
}

TEST_F(MoveTest, AMissileFromBelowPassesUpThroughAFloor) {
    int32_t missile = AddMoverDefinition("bolt", AI_MISSILE, MOVE_FLY, 4, 4, 30.0f);
    int32_t i = PlaceEntity(missile, 200, 97);
    entities[i].velocityY = 2.0f;
    sysFrameMs = 16;
    entities[i] = G_MoveEntity(entities[i]);
    // Its end point lies on the floor line, yet it is not caught.
    EXPECT_FALSE(entities[i].lineHit);
    EXPECT_FLOAT_EQ(entities[i].y, 97.0f + 3.2f);
}

TEST(FallSpeedLimit, FollowsGravityHeavinessAndStomping) {
    ResetEngineState();
    Entity e = G_DefaultEntity();
    struct Case {
        float gravity;
        uint8_t heavy;
        bool stomp;
        float limit;
    } cases[] = {{1.0f, 0, false, -3.0f}, {1.0f, 1, false, -4.5f}, {0.4f, 1, false, -2.4f},
                 {1.0f, 0, true, -5.4f},  {0.5f, 0, true, -3.0f}};
    for (const Case& c : cases) {
        themes[0].gravity = c.gravity;
        e.pickedUp = c.heavy;
        EXPECT_FLOAT_EQ(G_FallSpeedLimit(e, c.stomp), c.limit) << c.gravity << " " << (int)c.heavy;
    }
    ResetEngineState();
}

class GrenadeTest : public SoundTest {};

TEST_F(GrenadeTest, ABounceLimitOfTwoSoundsTwiceThenDropsThroughTheFloor) {
    BuildLevel();
    WriteSample("test/bounce", "wav");
    int32_t bang = LoadNamedSample("test/bounce");
    ASSERT_NE(sndSamples[bang], nullptr);
    int32_t grenade = AddMoverDefinition("grenade", AI_MISSILE, MOVE_WALK, 6, 6, 1.5f);
    entityDefs[grenade].values[DV_AI_BOUNCE_COUNT] = 2;
    entityDefs[grenade].sampleIndexes[S_PHYSICS] = bang;
    PlaceEntity(grenade, 200, 250);
    int32_t lowest = 1000;
    for (int k = 0; k < 400 && numEntities > 0; k++) {
        RunWorldTick(16);
        if (numEntities > 0 && entities[0].y < lowest) {
            lowest = (int32_t)entities[0].y;
        }
    }
    int plays = 0;
    for (const SoundChannel& channel : sndChannels) {
        plays += channel.sample == bang ? 1 : 0;
    }
    EXPECT_EQ(plays, 2);
    // It fell through the upper floor.
    EXPECT_LT(lowest, 90);
}

TEST_F(GrenadeTest, WithoutABounceLimitAGrenadeKeepsToTheFloor) {
    BuildLevel();
    int32_t grenade = AddMoverDefinition("grenade", AI_MISSILE, MOVE_WALK, 6, 6, 1.5f);
    PlaceEntity(grenade, 200, 250);
    for (int k = 0; k < 300; k++) {
        RunWorldTick(16);
    }
    ASSERT_EQ(numEntities, 1);
    EXPECT_GT(entities[0].y, 99.0f);
    EXPECT_GT(entities[0].width, 0.0f);
}

TEST_F(GrenadeTest, AWalkerGoingDownALongSlopeMakesNoLandingSound) {
    // One slope, 400 high: walking down it is no fall.
    AddTestLinedef(0, 400, 800, 0, 0, 0);
    ListTestLinedefs();
    sysStartRequest = 0;
    players[0].health = 100;
    cameraX = 400;
    cameraY = 200;
    WriteSample("test/thud", "wav");
    int32_t thud = LoadNamedSample("test/thud");
    int32_t walker = AddMoverDefinition("walker", AI_ZOMBIE, MOVE_WALK, 16, 16, 1.0f);
    entityDefs[walker].sampleIndexes[S_PHYSICS] = thud;
    int32_t i = PlaceEntity(walker, 20, 420);
    entities[i] = G_FindFloor(entities[i], true);
    ASSERT_TRUE(entities[i].onGround);
    for (int k = 0; k < 500 && entities[0].x < 780.0f; k++) {
        RunWorldTick(16);
    }
    ASSERT_LT(entities[0].y, 400.0f - 200.0f);
    ASSERT_TRUE(entities[0].onGround);
    int plays = 0;
    for (const SoundChannel& channel : sndChannels) {
        plays += channel.sample == thud ? 1 : 0;
    }
    EXPECT_EQ(plays, 0);
}

}  // namespace
