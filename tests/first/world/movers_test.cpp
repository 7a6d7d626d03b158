// The first game's movers: how far lifts and doors go per tick, doors that
// open downward, close behind the player or stay held, exit doors that
// open for a near player, and machines whose lines a level took away.
#include <gtest/gtest.h>

#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "tests/first/world/trigger_test_fixture.h"
#include "world/map.h"

namespace {

using FirstMoversTest = FirstTriggerTest;

int32_t FirstLine(int32_t trigger) {
    return mapTriggerObjects[mapTriggers[trigger].object].firstLinedef;
}

TEST_F(FirstMoversTest, AtTwentyMillisecondsALiftMovesFourUnitsAndADoorSix) {
    Load("TRIGGER 100 300 164 100 0 elevator NULL NONE 0\n"
         "TRIGGER 300 228 316 100 0 door NULL NONE 0\n");
    int32_t lift = FirstLine(0);
    int32_t door = FirstLine(1);
    float liftY = mapLinedefs[lift].y1;
    float doorY = mapLinedefs[door].y1;
    G_ActivateTrigger(0, -1, LNK_TRIGGER);
    G_ActivateTrigger(1, -1, LNK_TRIGGER);
    ASSERT_EQ(ObjectState(0), OBJECT_LIFT_UP);
    ASSERT_EQ(ObjectState(1), OBJECT_OPENING);
    for (int tick = 1; tick <= 3; tick++) {
        Step(20);
        EXPECT_FLOAT_EQ(mapLinedefs[lift].y1, liftY + 4.0f * (float)tick);
        EXPECT_FLOAT_EQ(mapLinedefs[lift].y2, liftY + 4.0f * (float)tick);
        EXPECT_FLOAT_EQ(mapLinedefs[door].y1, doorY + 6.0f * (float)tick);
    }
    // The lift stops exactly at the top of its box.
    EXPECT_GT(StepUntil([] { return ObjectState(0) == OBJECT_LIFT_TOP; }, 20, 5000), 0);
    EXPECT_FLOAT_EQ(mapLinedefs[lift].y1, (float)mapTriggers[0].yMax);
    EXPECT_FLOAT_EQ(mapLinedefEnds[lift][1], (float)mapTriggers[0].yMax);
}

TEST_F(FirstMoversTest, ADoorWithANegativeLinkOpensDownward) {
    Load("TRIGGER 300 228 316 100 -1 door NULL NONE 0\n");
    G_ActivateTrigger(0, -1, LNK_TRIGGER);
    EXPECT_GT(StepUntil([] { return ObjectState(0) == OBJECT_OPEN; }, 20, 5000), 0);
    const Trigger& t = mapTriggers[0];
    const Linedef& side = mapLinedefs[FirstLine(0)];
    EXPECT_FLOAT_EQ(side.y1, (float)t.yMin - 128.0f);
    EXPECT_FLOAT_EQ(side.y2, (float)t.yMin);
}

TEST_F(FirstMoversTest, AnOpenDoorClosesASecondAfterThePlayerLeavesIt) {
    Load("TRIGGER 300 228 316 100 0 door NULL NONE 0\n", 305.0f, 100.0f);
    G_ActivateTrigger(0, -1, LNK_TRIGGER);
    ASSERT_GT(StepUntil([] { return ObjectState(0) == OBJECT_OPEN; }, 20, 5000), 0);
    // Standing in it keeps it open.
    for (int k = 0; k < 100; k++) {
        Step(20);
    }
    EXPECT_EQ(ObjectState(0), OBJECT_OPEN);
    // It looks for the player once a second: it closes within a second.
    PlacePlayer(500.0f, 100.0f);
    int32_t closing = StepUntil([] { return ObjectState(0) == OBJECT_CLOSING; }, 20, 5000);
    EXPECT_GT(closing, 0);
    EXPECT_LE(closing, 1000);
    EXPECT_GT(StepUntil([] { return ObjectState(0) == OBJECT_CLOSED; }, 20, 5000), 0);
    EXPECT_FLOAT_EQ(mapLinedefs[FirstLine(0)].y1, 100.0f);
}

TEST_F(FirstMoversTest, ADoorThatATriggerDrivesNeverClosesByItself) {
    Load("TRIGGER 100 200 200 100 2 always NULL LNK_TRIGGER 0\n"
         "TRIGGER 300 228 316 100 0 door NULL NONE 0\n",
         700.0f, 100.0f);
    G_ActivateTrigger(1, -1, LNK_TRIGGER);
    ASSERT_GT(StepUntil([] { return ObjectState(1) == OBJECT_OPEN || ObjectState(1) == OBJECT_HELD_OPEN; }, 20, 5000), 0);
    int32_t open = ObjectState(1);
    for (int k = 0; k < 200; k++) {
        Step(20);
    }
    EXPECT_EQ(ObjectState(1), open);
}

TEST_F(FirstMoversTest, AnExitDoorOpensForAPlayerNearItsFoot) {
    struct Case {
        bool sequence;
        float distance;
        bool opens;
    } cases[] = {{false, 99.0f, true}, {false, 101.0f, false}, {true, 179.0f, true}, {true, 181.0f, false}};
    for (const Case& c : cases) {
        Load("TRIGGER 1000 228 1128 100 1 exit NULL NONE 0\n");
        const Trigger& t = mapTriggers[0];
        seqActive = c.sequence ? 1 : 0;
        PlacePlayer(t.centerX, (float)t.yMin - 64.0f + c.distance);
        Step(20);
        seqActive = 0;
        EXPECT_EQ(ObjectState(0) == OBJECT_OPENING, c.opens) << c.distance;
    }
}

TEST_F(FirstMoversTest, MachinesWithoutTheirLinesStayPut) {
    Load("TRIGGER 300 228 316 100 0 door NULL NONE 0\n"
         "TRIGGER 500 164 564 100 1 brick concrete NONE 0\n");
    // Pointed at the level's floor (line 0), which no machine owns.
    int32_t door = mapTriggers[0].object;
    int32_t brick = mapTriggers[1].object;
    ASSERT_EQ(mapLinedefObjects[0], -1);
    mapTriggerObjects[brick].firstLinedef = 0;
    mapTriggerObjects[door].firstLinedef = 0;
    mapTriggerObjects[door].state = OBJECT_OPENING;
    mapTriggerObjects[brick].state = OBJECT_BRICK_FALLING;
    Linedef before = mapLinedefs[0];
    Step(20);
    EXPECT_EQ(mapLinedefs[0].y1, before.y1);
    EXPECT_EQ(mapLinedefs[0].x2, before.x2);
    EXPECT_EQ(ObjectState(0), OBJECT_OPENING);
}

}  // namespace
