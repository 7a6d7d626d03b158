// The first game's movers: how far lifts and doors go per tick, doors that
// open downward, close behind the player or stay held, exit doors that
// open for a near player, and machines whose lines a level took away.
#include <gtest/gtest.h>

#include <string>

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
    ASSERT_GT(StepUntil([] { return ObjectState(1) == OBJECT_OPEN || ObjectState(1) == OBJECT_PLAIN; }, 20, 5000), 0);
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

// A brick with a positive link stands raised and drops by it when set
// off, then rises back to its box; its four lines go with it, a
// twentieth of a unit per millisecond.
TEST_F(FirstMoversTest, ABrickDropsByItsLinkAndRisesBack) {
    Load("TRIGGER 500 164 564 100 40 brick concrete NONE 0\n");
    int32_t first = FirstLine(0);
    ASSERT_EQ(ObjectState(0), OBJECT_BRICK_RAISED);
    auto bottom = [first] { return mapLinedefs[first + 1].y1; };
    // Top, right side, bottom and left side around a bottom at b.
    auto placedAt = [first](float b) {
        EXPECT_FLOAT_EQ(mapLinedefs[first].y1, b + 64.0f);
        EXPECT_FLOAT_EQ(mapLinedefs[first].y2, b + 64.0f);
        EXPECT_FLOAT_EQ(mapLinedefs[first + 1].y2, b + 64.0f);
        EXPECT_FLOAT_EQ(mapLinedefs[first + 2].y1, b);
        EXPECT_FLOAT_EQ(mapLinedefs[first + 3].y1, b);
        EXPECT_FLOAT_EQ(mapLinedefEnds[first + 2][1], b);
    };
    ASSERT_FLOAT_EQ(bottom(), 100.0f);
    G_ActivateTrigger(0, -1, LNK_TRIGGER);
    ASSERT_EQ(ObjectState(0), OBJECT_BRICK_FALLING);
    for (int tick = 1; tick <= 3; tick++) {
        Step(20);
        placedAt(100.0f - 4.0f * (float)tick);
    }
    EXPECT_GT(StepUntil([] { return ObjectState(0) == OBJECT_BRICK_LOWERED; }, 20, 5000), 0);
    placedAt(60.0f);

    G_ActivateTrigger(0, -1, LNK_TRIGGER);
    ASSERT_EQ(ObjectState(0), OBJECT_BRICK_RISING);
    Step(20);
    placedAt(64.0f);
    EXPECT_GT(StepUntil([] { return ObjectState(0) == OBJECT_BRICK_RAISED; }, 20, 5000), 0);
    placedAt(100.0f);
}

// A sliding platform moves its three lines sideways by its own width, six
// units per 20 ms tick, to the right for a positive link and to the left
// for a negative one, and back.
TEST_F(FirstMoversTest, APlatformSlidesOutOfItsBoxAndBack) {
    struct Case {
        int32_t link;
        float openLeft, openEnd, closedEnd;
    };
    const Case cases[] = {{1, 364.0f, 364.0f, 300.0f}, {-1, 236.0f, 300.0f, 364.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        Load("TRIGGER 300 164 364 100 " + std::to_string(c.link) + " platform NULL NONE 1\n");
        int32_t first = FirstLine(0);
        ASSERT_EQ(ObjectState(0), OBJECT_CLOSED);
        ASSERT_FLOAT_EQ(mapLinedefs[first].x1, 300.0f);
        G_ActivateTrigger(0, -1, LNK_TRIGGER);
        ASSERT_EQ(ObjectState(0), OBJECT_OPENING);
        Step(20);
        EXPECT_FLOAT_EQ(mapLinedefs[first].x1, 300.0f + 6.0f * (float)c.link);
        EXPECT_FLOAT_EQ(mapLinedefs[first + 1].x2, 364.0f + 6.0f * (float)c.link);
        EXPECT_GT(StepUntil([] { return ObjectState(0) == OBJECT_OPEN; }, 20, 5000), 0);
        for (int k = 0; k < 2; k++) {
            EXPECT_FLOAT_EQ(mapLinedefs[first + k].x1, c.openLeft);
            EXPECT_FLOAT_EQ(mapLinedefs[first + k].x2, c.openLeft + 64.0f);
        }
        EXPECT_FLOAT_EQ(mapLinedefs[first + 2].x1, c.openEnd);

        G_ActivateTrigger(0, -1, LNK_TRIGGER);
        ASSERT_EQ(ObjectState(0), OBJECT_CLOSING);
        EXPECT_GT(StepUntil([] { return ObjectState(0) == OBJECT_CLOSED; }, 20, 5000), 0);
        EXPECT_FLOAT_EQ(mapLinedefs[first].x1, 300.0f);
        EXPECT_FLOAT_EQ(mapLinedefs[first].x2, 364.0f);
        EXPECT_FLOAT_EQ(mapLinedefs[first + 2].x1, c.closedEnd);
        EXPECT_FLOAT_EQ(mapLinedefEnds[first][0], 364.0f);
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
