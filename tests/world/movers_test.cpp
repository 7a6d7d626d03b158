// The movers: bricks, doors, water, co-op gates, exit doors and platforms
// carried from their activation to where they rest.
#include <gtest/gtest.h>

#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/snd/snd.h"
#include "tests/world/trigger_test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"

namespace {

// These tests place a single mover trigger, or a small group of them, over one floor line, start
// it and step the world until it rests. The fixture lays the floor, each test adds its triggers,
// and Build comes before any look at a trigger's object or lines. Progress is read from the
// object's state number, while positions are read from the object's lines and from the saved ends
// in mapLinedefEnds. StepUntil gives back the milliseconds it took, so an exact figure there pins
// the speed of a mover as well as its goal.
class MoversTest : public TriggerWorldTest {
protected:
    // The floor is added first and so is linedef 0, which the door test relies on when it cuts the
    // lines back to one.
    void SetUp() override {
        TriggerWorldTest::SetUp();
        AddTestLinedef(-400, 0, 1600, 0, 0, 0);
    }
    // Goes from trigger to object to the object's first line, so k counts within the object: for a
    // brick, 0 is the top and 2 the bottom; for a door, 0 and 1 are the sides and 2 is the cap.
    const Linedef& Line(int32_t trigger, int32_t k) {
        return mapLinedefs[mapTriggerObjects[mapTriggers[trigger].object].firstLinedef + k];
    }
};

// For a brick the link is the distance to fall, here 64 units. Its object goes from 1 (up) through
// 12 (falling) to 0 (down), and through 2 (rising) back to 1.
TEST_F(MoversTest, ABrickFallsItsLinkAtTheSlowRateAndStopsExactlyThere) {
    int32_t brick = AddTestTrigger(TRIGGER_BRICK, 300, 200, 332, 232, 64, 0, "metal");
    mapTriggers[brick].linkClass = LNK_TRIGGER;  // flag 0: it falls slowly and lands whole
    Build();
    ASSERT_EQ(ObjectState(brick), 1);
    ASSERT_EQ(mapTriggers[brick].flag, 0);
    G_ActivateTrigger(brick, -1, LNK_TRIGGER);
    EXPECT_EQ(ObjectState(brick), 12);
    EXPECT_EQ(mapTriggers[brick].state, TRIGGER_STATE_SPENT);
    // 64 units at 0.2 a millisecond: 320 ms, the last step cut at the target.
    EXPECT_EQ(StepUntil([&] { return ObjectState(brick) == 0; }, 1000, 7), 322);
    // After 45 steps of 7 ms the brick has fallen 63 units; step 46 would make it 64.4, so exactly
    // 64 here proves the cut.
    EXPECT_FLOAT_EQ(Line(brick, 2).y1, 200.0f - 64.0f);
    EXPECT_FLOAT_EQ(Line(brick, 0).y1, 232.0f - 64.0f);
    // The saved ends have to move with the line, or they would still describe the brick's old
    // place.
    EXPECT_FLOAT_EQ(mapLinedefEnds[mapTriggerObjects[mapTriggers[brick].object].firstLinedef][1], 232.0f - 64.0f);
    EXPECT_EQ(mapTriggers[brick].entity.timers[TIMER_MOVED], gameClocks[CLOCK_WORLD]);

    // Activated again it rises back to its box.
    G_ActivateTrigger(brick, -1, LNK_TRIGGER);
    EXPECT_EQ(ObjectState(brick), 2);
    EXPECT_GT(StepUntil([&] { return ObjectState(brick) == 1; }, 1000), 0);
    EXPECT_FLOAT_EQ(Line(brick, 2).y1, 200.0f);
}

// The brick's bottom goes from 300 to 100 and so passes the water's top at 200 halfway down. Steps
// of 10 ms turn the 667 ms into 670.
TEST_F(MoversTest, ABrickThatFallsIntoWaterSplashesOnce) {
    int32_t water = AddTestTrigger(TRIGGER_WATER, 200, 0, 500, 200, 0, 0);
    int32_t brick = AddTestTrigger(TRIGGER_BRICK, 300, 300, 332, 332, 200, 1, "metal");
    Build();
    LookAt(316.0f, 200.0f);
    ASSERT_EQ(mapTriggers[brick].flag, 1);
    G_ActivateTrigger(brick, -1, LNK_TRIGGER);
    // Without a link class it drops at the fast rate: 200 units in 667 ms.
    EXPECT_EQ(StepUntil([&] { return ObjectState(brick) == 0; }, 2000), 670);
    int splashes = 0;
    // Counts the sounds instead of asking whether one was played, since a splash repeated on later
    // steps under water would otherwise go unnoticed.
    for (int32_t s : TakeSounds()) {
        splashes += s == SND_WORLD_WATER_SPLASH_3 ? 1 : 0;
    }
    EXPECT_EQ(splashes, 1);
    EXPECT_EQ(mapTriggers[water].yMax, 200);
    EXPECT_FLOAT_EQ(Line(brick, 2).y1, 100.0f);
}

// Door objects use 10 for closed, 11 for opening, 9 for open and 12 for closing. The door is 128
// high, so link 1 takes its sides from 0..128 to 128..256 and link -1 takes them to -128..0.
TEST_F(MoversTest, DoorsOpenUpOrDownByTheSignOfTheirLink) {
    struct Case {
        int32_t link;
        float low, high;  // where the sides end
    } cases[] = {{1, 128.0f, 256.0f}, {-1, -128.0f, 0.0f}};
    for (const Case& c : cases) {
        // Each case starts from an empty level again, except for the floor line from SetUp, which
        // stays as linedef 0.
        numMapTriggers = numMapTriggerObjects = 0;
        numMapLinedefs = 1;
        int32_t door = AddTestTrigger(TRIGGER_DOOR, 300, 0, 316, 128, c.link, 0);
        Build();
        ASSERT_EQ(ObjectState(door), 10) << c.link;
        G_ActivateTrigger(door, -1, LNK_TRIGGER);
        ASSERT_EQ(ObjectState(door), 11);
        EXPECT_GT(StepUntil([&] { return ObjectState(door) == 9; }, 2000), 0) << c.link;
        for (int32_t k = 0; k < 2; k++) {
            EXPECT_FLOAT_EQ(Line(door, k).y1, c.low) << c.link;
            EXPECT_FLOAT_EQ(Line(door, k).y2, c.high) << c.link;
            EXPECT_EQ(Line(door, k).open, 1);
        }
        // Closing: solid from the first step, its saved ends following it.
        G_ActivateTrigger(door, -1, LNK_TRIGGER);
        EXPECT_EQ(ObjectState(door), 12);
        Step(10);
        ASSERT_EQ(ObjectState(door), 12);
        int32_t first = mapTriggerObjects[mapTriggers[door].object].firstLinedef;
        // All three lines are solid while the door closes, the cap included; the cap opens again
        // only once the door is shut.
        for (int32_t k = 0; k < 3; k++) {
            EXPECT_EQ(Line(door, k).open, 0) << c.link << " line " << k;
            EXPECT_FLOAT_EQ(mapLinedefEnds[first + k][1], Line(door, k).y2) << c.link << " line " << k;
        }
        // Closed again: back in its box and solid, the cap open.
        EXPECT_GT(StepUntil([&] { return ObjectState(door) == 10; }, 2000), 0) << c.link;
        EXPECT_FLOAT_EQ(Line(door, 0).y1, 0.0f);
        EXPECT_FLOAT_EQ(Line(door, 0).y2, 128.0f);
        EXPECT_EQ(Line(door, 0).open, 0);
        EXPECT_EQ(Line(door, 2).open, 1);
        EXPECT_TRUE(Played(SND_WORLD_DOOR_LATCH));
    }
}

// Water has its own state numbers: 4 at home, 3 sinking, 7 at the other level and 2 rising. The
// -50 puts that other level 50 below the top, so yMax goes from 100 to 50.
TEST_F(MoversTest, WaterSinksToItsOtherLevelAndRisesBackHome) {
    int32_t water = AddTestTrigger(TRIGGER_WATER, 0, 0, 200, 100, 0, -50);
    Build();
    ASSERT_EQ(ObjectState(water), 4);
    G_ActivateTrigger(water, -1, LNK_TRIGGER);
    ASSERT_EQ(ObjectState(water), 3);
    // 50 units at 0.05 a millisecond.
    EXPECT_EQ(StepUntil([&] { return ObjectState(water) == 7; }, 2000), 1000);
    EXPECT_EQ(mapTriggers[water].yMax, 50);
    G_ActivateTrigger(water, -1, LNK_TRIGGER);
    ASSERT_EQ(ObjectState(water), 2);
    EXPECT_EQ(StepUntil([&] { return ObjectState(water) == 4; }, 2000), 1000);
    EXPECT_EQ(mapTriggers[water].yMax, 100);
    EXPECT_FLOAT_EQ(Map_WaterLevel(mapTriggers[water]), 100.0f);
}

// The first gate's link 3 names the third trigger, index 2, because links count from one.
TEST_F(MoversTest, CoopGatesFinishOnlyWhenBothAreHeldOpen) {
    int32_t first = AddTestTrigger(TRIGGER_COOP1, 100, 0, 164, 64, 3, 0);
    int32_t second = AddTestTrigger(TRIGGER_COOP2, 300, 0, 364, 64, 0, 0);
    int32_t target = AddTestTrigger(TRIGGER_AMBIENT, 500, 0, 564, 64, 0, 0);
    Build();
    for (int32_t g : {first, second}) {
        // Trigger and object each keep a state, and both are switched on by hand here, as are the
        // partner indices below.
        mapTriggers[g].state = TRIGGER_STATE_ON;
        mapTriggerObjects[mapTriggers[g].object].state = TRIGGER_STATE_ON;
    }
    Map_PartnerGate(mapTriggers[first]) = second;
    Map_PartnerGate(mapTriggers[second]) = first;
    mapTriggers[first].linkClass = LNK_TRIGGER;

    // Gate 1 alone opens fully but waits for its partner.
    for (int k = 0; k < 100; k++) {
        G_PushCoopGate(first);
        Step(10);
    }
    // At 0.2 a millisecond the full opening of 180 takes 900 ms, so the 1000 ms of pushing are
    // enough and the opening must stop at its limit.
    EXPECT_FLOAT_EQ(Map_GateOpening(mapTriggers[first]), 180.0f);
    EXPECT_EQ(mapTriggers[first].state, TRIGGER_STATE_ON);
    EXPECT_TRUE(Played(SND_WORLD_COOPSWITCH_END));

    // Let go, it closes at the same rate once its push window of 100 ms
    // has run out.
    Step(10);
    // The 10 ms step before this still falls within the push window and closes nothing. This one
    // runs past it and closes 100 * 0.2 = 20.
    Step(100);
    EXPECT_NEAR(Map_GateOpening(mapTriggers[first]), 180.0f - 20.0f, 0.01f);

    // Both held: they finish together and pass on 150 ms later.
    int32_t ambient = mapTriggers[target].state;
    // The second gate starts from shut and needs about 90 pushes, while the first has only 20 left
    // to regain, so the first has to wait again.
    for (int k = 0; k < 100 && mapTriggers[first].state != TRIGGER_STATE_SPENT; k++) {
        G_PushCoopGate(first);
        G_PushCoopGate(second);
        Step(10);
    }
    EXPECT_EQ(mapTriggers[first].state, TRIGGER_STATE_SPENT);
    EXPECT_EQ(mapTriggers[second].state, TRIGGER_STATE_SPENT);
    EXPECT_EQ(ObjectState(second), TRIGGER_STATE_SPENT);
    EXPECT_EQ(StepUntil([&] { return mapTriggers[target].state != ambient; }, 500), 150);
}

// Nothing activates this door: the player standing near is what opens it. Its centre rises with
// it, from 64 to 192.
TEST_F(MoversTest, AnExitDoorStaysOpenWhileAPlayerStandsNear) {
    int32_t exit = AddTestTrigger(TRIGGER_EXIT, 400, 0, 464, 128, 1, 1);
    Build();
    ASSERT_EQ(ObjectState(exit), 10);
    players[0].x = mapTriggers[exit].centerX;
    players[0].y = 0.0f;
    EXPECT_GT(StepUntil([&] { return ObjectState(exit) == 9; }, 2000), 0);
    EXPECT_FLOAT_EQ(mapTriggers[exit].centerY, 128.0f + 64.0f);
    // Ten seconds with the player within 100 units of the door's foot
    // point, 64 below its bottom: it stays open.
    players[0].x += 60.0f;
    // The player is 60 across and 64 up or down from the foot point, about 87.7 units away and so
    // still within 100.
    for (int k = 0; k < 1000; k++) {
        Step(10);
        ASSERT_EQ(ObjectState(exit), 9) << k;
    }
    // Once the player walks off it closes within the next second.
    players[0].x += 200.0f;
    // Now 260 units across, the player is out of reach. The limit of 1010 is the one second plus a
    // single 10 ms step.
    int32_t closing = StepUntil([&] { return ObjectState(exit) == 12; }, 2000);
    EXPECT_GE(closing, 0);
    EXPECT_LE(closing, 1010);
    EXPECT_GT(StepUntil([&] { return ObjectState(exit) == 10; }, 2000), 0);
    EXPECT_FLOAT_EQ(mapTriggers[exit].centerY, 64.0f);
}

// The platform is 128 wide and moves by that much, from 200..328 to 328..456, using the same state
// numbers as a door. G_OperatePlatform sends it out and, called again, back.
TEST_F(MoversTest, APlatformSlidesOutItsWidthAndBack) {
    int32_t platform = AddTestTrigger(TRIGGER_PLATFORM, 200, 100, 328, 116, 1, 1);
    Build();
    ASSERT_EQ(ObjectState(platform), 10);
    G_OperatePlatform(platform);
    ASSERT_EQ(ObjectState(platform), 11);
    EXPECT_GT(StepUntil([&] { return ObjectState(platform) == 9; }, 2000), 0);
    EXPECT_FLOAT_EQ(Line(platform, 0).x1, 328.0f);
    EXPECT_FLOAT_EQ(Line(platform, 0).x2, 456.0f);
    EXPECT_EQ(Line(platform, 0).open, 1);
    G_OperatePlatform(platform);
    Step(10);
    ASSERT_EQ(ObjectState(platform), 12);
    int32_t first = mapTriggerObjects[mapTriggers[platform].object].firstLinedef;
    for (int32_t k = 0; k < 2; k++) {
        EXPECT_EQ(Line(platform, k).open, 0) << "solid while it slides back, line " << k;
        // Index 0 of a saved end is its x, index 1 its y; a platform moves sideways, so x is the
        // one to follow.
        EXPECT_FLOAT_EQ(mapLinedefEnds[first + k][0], Line(platform, k).x2) << k;
    }
    EXPECT_GT(StepUntil([&] { return ObjectState(platform) == 10; }, 2000), 0);
    EXPECT_FLOAT_EQ(Line(platform, 1).x1, 200.0f);
    EXPECT_EQ(Line(platform, 1).open, 0);
}

}  // namespace
