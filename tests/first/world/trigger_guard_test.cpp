// The activation guard through the first game's triggers: only a revisit
// of a running target is a loop, activations past a tick's budget wait for
// the next tick, and a new level starts with nothing running.
#include <gtest/gtest.h>

#include <string>

#include "game/game.h"
#include "tests/first/world/trigger_test_fixture.h"
#include "tests/support/test_support.h"
#include "world/map.h"

namespace {

using FirstTriggerGuardTest = FirstTriggerTest;

const char* kLoopReport = "[G_ActivateTrigger]: Trigger links loop";
const int32_t kCount = 1000;

// Trigger lines at slot i: an `always` relay (links written from 1) or a
// counter.
std::string Relay(int32_t i, int32_t link, const char* linkClass) {
    return "TRIGGER " + std::to_string(100 + 100 * i) + " 200 " + std::to_string(164 + 100 * i) + " 100 " +
           std::to_string(link) + " always NULL " + linkClass + " 0\n";
}
std::string Counter(int32_t i) {
    return "TRIGGER " + std::to_string(100 + 100 * i) + " 200 " + std::to_string(164 + 100 * i) +
           " 100 0 rotaway " + std::to_string(kCount) + " NONE 0\n";
}
// A straight chain of n relays, trigger 0 first, into the counter n.
std::string Chain(int32_t n) {
    std::string lines;
    for (int32_t i = 0; i < n; i++) {
        lines += Relay(i, i + 2, "LNK_TRIGGER");
    }
    return lines + Counter(n);
}
int32_t Passes(int32_t counter) {
    return kCount - mapTriggers[counter].number;
}
// Makes all of this tick's activations, as a busy level would.
void SpendTheTick() {
    for (int32_t i = 0; i < TRIGGER_TICK_BUDGET; i++) {
        G_EnterActivation(-100 - i, -1, LNK_TRIGGER);
        G_LeaveActivation();
    }
}

TEST_F(FirstTriggerGuardTest, AStraightChainOfRelaysReachesItsEndWithNoReport) {
    Load(Chain(32));
    G_ActivateTrigger(0, -1, LNK_TRIGGER);
    EXPECT_EQ(Passes(32), 1);
    EXPECT_EQ(LogLinesWith(kLoopReport), 0) << ReadLog();
}

TEST_F(FirstTriggerGuardTest, ACutLoopLeavesTheMultitapsOtherLinksToAct) {
    // Multitap 0 first relays into a trigger that leads back into it, then
    // into the counter.
    Load("MULTITAP\nLINK 1 LNK_TRIGGER\nLINK 2 LNK_TRIGGER\nMULTITAP_END\n" + Relay(0, 1, "LNK_MTAP") +
         Relay(1, 1, "LNK_MTAP") + Counter(2));
    for (int k = 0; k < 3; k++) {
        G_ActivateTrigger(0, -1, LNK_TRIGGER);
        Step(20);
    }
    EXPECT_EQ(Passes(2), 3);
    EXPECT_EQ(LogLinesWith(kLoopReport), 1);
}

TEST_F(FirstTriggerGuardTest, ActivationsPastTheTicksBudgetRunOnTheNextTick) {
    Load(Chain(2));
    SpendTheTick();
    G_ActivateTrigger(0, -1, LNK_TRIGGER);
    G_ActivateTrigger(1, -1, LNK_TRIGGER);
    EXPECT_EQ(Passes(2), 0);
    EXPECT_EQ(G_KeptActivations(), 2);
    Step(10);
    EXPECT_EQ(Passes(2), 2);
    EXPECT_EQ(G_KeptActivations(), 0);
    EXPECT_EQ(LogLinesWith("[G_ActivateTrigger]"), 0) << ReadLog();
}

TEST_F(FirstTriggerGuardTest, ANewLevelStartsWithNothingRunningAndNothingKept) {
    Load(Chain(2));
    // An activation kept from a busy tick...
    SpendTheTick();
    G_ActivateTrigger(1, -1, LNK_TRIGGER);
    ASSERT_EQ(G_KeptActivations(), 1);
    // ...and, the tick after, a level loaded from inside an activation,
    // which leaves that activation open.
    gameClocks[CLOCK_REAL] += 10;
    ASSERT_TRUE(G_EnterActivation(0, -1, LNK_TRIGGER));
    Load(Chain(2));
    EXPECT_EQ(G_KeptActivations(), 0);
    G_ActivateTrigger(0, -1, LNK_TRIGGER);
    EXPECT_EQ(Passes(2), 1);
    EXPECT_EQ(LogLinesWith(kLoopReport), 0) << ReadLog();
}

TEST_F(FirstTriggerGuardTest, ARotawayCountsFromABoundedNumber) {
    Load("TRIGGER 100 200 164 100 0 rotaway -2147483648 NONE 0\n"
         "TRIGGER 200 200 264 100 0 rotaway 2147483647 NONE 0\n");
    EXPECT_EQ(mapTriggers[0].number, -MAP_LARGEST_NUMBER);
    EXPECT_EQ(mapTriggers[1].number, MAP_LARGEST_NUMBER);
    G_ActivateTrigger(0, -1, LNK_TRIGGER);
    EXPECT_EQ(mapTriggers[0].number, -MAP_LARGEST_NUMBER - 1);
}

}  // namespace
