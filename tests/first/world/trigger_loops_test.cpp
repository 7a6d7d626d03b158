// Links a level can wire into loops: they stay bounded, report once a
// level, and the delayed queue neither runs what a pass adds nor grows
// past its table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/game.h"
#include "game/player.h"
#include "tests/first/world/trigger_test_fixture.h"
#include "world/map.h"

namespace {

using FirstTriggerLoopsTest = FirstTriggerTest;

const char* kLoopReport = "[G_ActivateTrigger]: Trigger links loop";

// A rotaway with no link counts the activations it receives down from a
// large value.
const char* kCounter = "rotaway 1000000 NONE 0\n";
const int32_t kCount = 1000000;

TEST_F(FirstTriggerLoopsTest, RelaysThatLeadBackStopAfterABoundedChainWithOneReport) {
    struct Shape {
        const char* name;
        std::string lines;
    } shapes[] = {
        // Two always triggers through one multitap, which also names the
        // counter (trigger 2).
        {"pair", "MULTITAP\nLINK 0 LNK_TRIGGER\nLINK 1 LNK_TRIGGER\nLINK 2 LNK_TRIGGER\nMULTITAP_END\n"
                 "TRIGGER 100 200 200 100 1 always NULL LNK_MTAP 0\n"
                 "TRIGGER 300 200 400 100 1 always NULL LNK_MTAP 0\n"
                 "TRIGGER 500 200 600 100 0 " + std::string(kCounter)},
        // A ring that fans out four ways at every step.
        {"fan-out ring", "MULTITAP\nLINK 0 LNK_TRIGGER\nLINK 1 LNK_TRIGGER\nLINK 2 LNK_TRIGGER\n"
                         "LINK 3 LNK_TRIGGER\nLINK 4 LNK_TRIGGER\nMULTITAP_END\n"
                         "TRIGGER 100 200 200 100 1 always NULL LNK_MTAP 0\n"
                         "TRIGGER 300 200 400 100 1 always NULL LNK_MTAP 0\n"
                         "TRIGGER 500 200 600 100 1 always NULL LNK_MTAP 0\n"
                         "TRIGGER 700 200 800 100 1 always NULL LNK_MTAP 0\n"
                         "TRIGGER 900 200 1000 100 0 " + std::string(kCounter)},
        // Two groups that relay into each other.
        {"group cycle", "MULTITAP\nLINK 0 LNK_TRIGGER\nLINK 2 LNK_TRIGGER\nMULTITAP_END\n"
                        "MULTITAP\nLINK 1 LNK_TRIGGER\nLINK 2 LNK_TRIGGER\nMULTITAP_END\n"
                        "TRIGGER 100 200 200 100 2 always NULL LNK_MTAP 0\n"
                        "TRIGGER 300 200 400 100 1 always NULL LNK_MTAP 0\n"
                        "TRIGGER 500 200 600 100 0 " + std::string(kCounter)},
    };
    int reports = 0;
    for (const Shape& shape : shapes) {
        Load(shape.lines, 3000.0f, 0.0f);
        int32_t counter = numMapTriggers - 1;
        ASSERT_EQ(mapTriggers[counter].number, kCount) << shape.name;
        // Each level reports its loops once, however often they run.
        for (int k = 0; k < 3; k++) {
            G_FireTrigger(0, -1);
            Step(20);
        }
        reports++;
        EXPECT_EQ(LogLinesWith(kLoopReport), reports) << shape.name;
        int32_t passes = kCount - mapTriggers[counter].number;
        EXPECT_GT(passes, 0) << shape.name;
        EXPECT_LE(passes, 3 * TRIGGER_CHAIN_BUDGET) << shape.name;
    }
}

TEST_F(FirstTriggerLoopsTest, ADelayThatReArmsItselfAtOnceRunsOncePerTick) {
    // The delay (0 ms) relays to a restore of itself and to itself.
    Load("MULTITAP\nLINK 1 LNK_TRIGGER\nLINK 0 LNK_TRIGGER\nMULTITAP_END\n"
         "TRIGGER 100 200 200 100 1 delay NULL LNK_MTAP 0\n"
         "TRIGGER 300 200 400 100 1 restore NULL LNK_TRIGGER 0\n",
         3000.0f, 0.0f);
    G_FireTrigger(0, -1);
    ASSERT_EQ(numTriggerQueue, 1);
    for (int tick = 0; tick < 4; tick++) {
        Step(10);
        ASSERT_EQ(numTriggerQueue, 1) << tick;
        EXPECT_EQ(triggerQueue[0].source, 0);
        EXPECT_EQ(mapTriggers[0].state, TRIGGER_STATE_SPENT);
    }
    EXPECT_EQ(LogLinesWith(kLoopReport), 0);
    EXPECT_EQ(LogLinesWith("Trigger queue full"), 0);
}

TEST_F(FirstTriggerLoopsTest, ARingThatFloodsTheQueueKeepsEachTickBounded) {
    // The always trigger (0) relays to itself (a loop, cut), then to three
    // delays (2, 4, 6) each after a restore of it (1, 3, 5), each of which
    // queues the always trigger again, and to the counter (7): the queue
    // grows threefold every tick until it is full.
    std::string lines = "MULTITAP\n";
    for (int32_t link = 0; link <= 7; link++) {
        lines += "LINK " + std::to_string(link) + " LNK_TRIGGER\n";
    }
    lines += "MULTITAP_END\nTRIGGER 100 200 200 100 1 always NULL LNK_MTAP 0\n";
    for (int32_t k = 0; k < 3; k++) {
        int32_t restore = 1 + 2 * k;
        int32_t x = 300 + 200 * k;
        lines += "TRIGGER " + std::to_string(x) + " 200 " + std::to_string(x + 64) + " 100 " +
                 std::to_string(restore + 2) + " restore NULL LNK_TRIGGER 0\n";
        lines += "TRIGGER " + std::to_string(x + 100) + " 200 " + std::to_string(x + 164) +
                 " 100 1 delay NULL LNK_TRIGGER 0\n";
    }
    lines += "TRIGGER 1700 200 1800 100 0 " + std::string(kCounter);
    Load(lines, 3000.0f, 0.0f);
    const int32_t counter = 7;
    ASSERT_EQ(numMapTriggers, 8);
    G_FireTrigger(0, -1);
    int32_t before = mapTriggers[counter].number;
    int32_t mostInATick = 0;
    for (int tick = 0; tick < 5; tick++) {
        Step(10);
        int32_t now = mapTriggers[counter].number;
        mostInATick = std::max(mostInATick, before - now);
        before = now;
        EXPECT_LE(numTriggerQueue, TRIGGER_QUEUE_MAX);
        // What a tick could not run waits for the next.
        EXPECT_GT(numTriggerQueue, 0) << tick;
    }
    EXPECT_GT(mostInATick, 0);
    EXPECT_LE(mostInATick, TRIGGER_TICK_BUDGET);
    EXPECT_EQ(LogLinesWith(kLoopReport), 1);
    EXPECT_EQ(LogLinesWith("[G_QueueTrigger]: Trigger queue full"), 1);
}

// A use that the full queue (or a tick past its budget with nothing more
// to be kept) cannot take is refused before anything is spent: the
// terminal can be used again and the lock keeps its key; once there is
// room the same use sets off the counter behind it.
TEST_F(FirstTriggerLoopsTest, ARefusedUseLeavesTheSwitchToBeUsedAgain) {
    for (const char* type : {"terminal", "lock"}) {
        SCOPED_TRACE(type);
        Load(std::string("TRIGGER 100 200 200 100 2 ") + type + " NULL LNK_TRIGGER 0\n"
             "TRIGGER 300 200 400 100 3 always NULL LNK_TRIGGER 0\n"
             "TRIGGER 500 200 600 100 0 " + kCounter,
             3000.0f, 0.0f);
        const Trigger& use = mapTriggers[0];
        PlacePlayer(use.centerX, (float)use.yMin + 16.0f);
        players[0].keys = 1;
        int32_t state = use.state;
        if (std::string(type) == "terminal") {
            for (int32_t i = 0; i < TRIGGER_QUEUE_MAX; i++) {
                ASSERT_TRUE(G_QueueTrigger(-1, 2, 100000));
            }
        } else {
            for (int32_t i = 0; i < TRIGGER_TICK_BUDGET; i++) {
                ASSERT_TRUE(G_EnterActivation(-100 - i, -1, LNK_TRIGGER));
                G_LeaveActivation();
            }
            for (int32_t i = 0; i < TRIGGER_KEPT_MAX; i++) {
                ASSERT_FALSE(G_EnterActivation(-1000 - i, -1, LNK_TRIGGER));
            }
        }
        G_PlayerUse(-1);
        EXPECT_EQ(use.state, state);
        EXPECT_EQ(players[0].keys, 1);
        // Room again, the tick after.
        G_ResetTriggerLoopReport();
        numTriggerQueue = 0;
        Step(10);
        G_PlayerUse(-1);
        EXPECT_NE(use.state, state);
        EXPECT_GT(StepUntil([] { return mapTriggers[2].number < kCount; }, 20, 2000), 0);
        EXPECT_EQ(mapTriggers[2].number, kCount - 1);
    }
}

}  // namespace
