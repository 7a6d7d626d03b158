// The activation guard through each game's triggers: only a revisit of a
// running target is a loop, activations past a tick's budget wait for the
// next tick, and a new level starts with nothing running.
#include <gtest/gtest.h>

#include <string>

#include "game/game.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#if PLIXO_GAME == 1
#include "tests/first/world/trigger_test_fixture.h"
#else
#include "tests/world/trigger_test_support.h"
#include "tests/world/world_test_support.h"
#endif

namespace {

const char* kLoopReport = "[G_ActivateTrigger]: Trigger links loop";
const int32_t kCount = 1000;

#if PLIXO_GAME == 1
// The first game's level fixture lays a floor under the lines; its trigger
// lines give the top edge first.
class GuardLevelTest : public FirstTriggerTest {
protected:
    void LoadLines(const std::string& lines) {
        Load(lines);
    }
    static std::string Box(int32_t i) {
        return std::to_string(100 + 100 * i) + " 200 " + std::to_string(164 + 100 * i) + " 100";
    }
};
#else
class GuardLevelTest : public TriggerWorldTest {
protected:
    // A level of the given lines over a floor.
    void LoadLines(const std::string& lines) {
        WriteTextFile("guard.map", "//PLIXO_START\nCVAR map_scheme BASE\nCVAR map_sequence none\n"
                                   "LINEDEF -400 0 9000 0 0 ground\n" +
                                       lines + "PLIXO_END\n");
        ASSERT_TRUE(LoadTestLevel("guard.map"));
        Build();
    }
    static std::string Box(int32_t i) {
        return std::to_string(100 + 100 * i) + " 64 " + std::to_string(164 + 100 * i) + " 0";
    }
    static int LogLinesWith(const char* text) {
        int n = 0;
        for (const std::string& line : ReadLogLines()) {
            n += line.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }
};
#endif

// Trigger links and multitap numbers are written from 1, LINK lines from 0.
class TriggerGuardTest : public GuardLevelTest {
protected:
    // A trigger line: an `always` relay or a counter at slot i.
    static std::string Relay(int32_t i, int32_t link, const char* linkClass) {
        return "TRIGGER " + Box(i) + " " + std::to_string(link) + " always NULL " + linkClass + " 0\n";
    }
    static std::string Counter(int32_t i) {
        return "TRIGGER " + Box(i) + " 0 rotaway " + std::to_string(kCount) + " NONE 0\n";
    }
    // A straight chain of n relays, trigger 0 first, into the counter n.
    void LoadChain(int32_t n) {
        std::string lines;
        for (int32_t i = 0; i < n; i++) {
            lines += Relay(i, i + 2, "LNK_TRIGGER");
        }
        LoadLines(lines + Counter(n));
    }
    static int32_t Passes(int32_t counter) {
        return kCount - mapTriggers[counter].number;
    }
    // Makes all of this tick's activations, as a busy level would.
    static void SpendTheTick() {
        for (int32_t i = 0; i < TRIGGER_TICK_BUDGET; i++) {
            ASSERT_TRUE(G_EnterActivation(-100 - i, -1, LNK_TRIGGER));
            G_LeaveActivation();
        }
    }
};

TEST_F(TriggerGuardTest, AStraightChainOfRelaysReachesItsEndWithNoReport) {
    LoadChain(32);
    G_ActivateTrigger(0, -1, LNK_TRIGGER);
    EXPECT_EQ(Passes(32), 1);
    EXPECT_EQ(LogLinesWith(kLoopReport), 0) << ReadLog();
}

// A chain of distinct relays through every trigger a level may hold (a
// thousand in the sequel) is no loop, however deep: it reaches its end in
// the tick it starts, with nothing reported.
TEST_F(TriggerGuardTest, AChainThroughEveryTriggerOfALevelReachesItsEnd) {
    const int32_t n = MAP_FILE_TRIGGERS - 1;
    ASSERT_GT(n, 500);
    LoadChain(n);
    ASSERT_EQ(numMapTriggers, n + 1);
    G_ActivateTrigger(0, -1, LNK_TRIGGER);
    EXPECT_EQ(Passes(n), 1);
    EXPECT_EQ(G_KeptActivations(), 0);
    EXPECT_EQ(LogLinesWith(kLoopReport), 0) << ReadLog();
}

// Past the depth the stack holds (a chain that runs on through entities),
// the rest of the chain is kept for the next tick, not cut as a loop.
TEST_F(TriggerGuardTest, AChainDeeperThanTheStackGoesOnNextTick) {
    LoadChain(2);
    for (int32_t i = 0; i < TRIGGER_MAX_DEPTH; i++) {
        ASSERT_TRUE(G_EnterActivation(-100 - i, -1, LNK_TRIGGER));
    }
    G_ActivateTrigger(0, -1, LNK_TRIGGER);
    for (int32_t i = 0; i < TRIGGER_MAX_DEPTH; i++) {
        G_LeaveActivation();
    }
    EXPECT_EQ(Passes(2), 0);
    EXPECT_EQ(G_KeptActivations(), 1);
    Step(10);
    EXPECT_EQ(Passes(2), 1);
    EXPECT_EQ(LogLinesWith(kLoopReport), 0) << ReadLog();
}

TEST_F(TriggerGuardTest, ACutLoopLeavesTheMultitapsOtherLinksToAct) {
    // Multitap 0 first relays into a trigger that leads back into it, then
    // into the counter: the ring is cut where it comes back, the counter
    // still counts every time the multitap runs.
    LoadLines(std::string("MULTITAP\nLINK 1 LNK_TRIGGER\nLINK 2 LNK_TRIGGER\n") + MAP_BLOCK_END_MULTITAP + "\n" +
              Relay(0, 1, "LNK_MTAP") + Relay(1, 1, "LNK_MTAP") + Counter(2));
    for (int k = 0; k < 3; k++) {
        G_ActivateTrigger(0, -1, LNK_TRIGGER);
        Step(20);
    }
    EXPECT_EQ(Passes(2), 3);
    EXPECT_EQ(LogLinesWith(kLoopReport), 1);
}

TEST_F(TriggerGuardTest, ActivationsPastTheTicksBudgetRunOnTheNextTick) {
    LoadChain(2);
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

TEST_F(TriggerGuardTest, ANewLevelStartsWithNothingRunningAndNothingKept) {
    LoadChain(2);
    // An activation kept from a busy tick...
    SpendTheTick();
    G_ActivateTrigger(1, -1, LNK_TRIGGER);
    ASSERT_EQ(G_KeptActivations(), 1);
    // ...and, the tick after, a level loaded from inside an activation,
    // which leaves that activation open.
    gameClocks[CLOCK_REAL] += 10;
    ASSERT_TRUE(G_EnterActivation(0, -1, LNK_TRIGGER));
    Map_Clear(true, false, false);
    LoadChain(2);
    EXPECT_EQ(G_KeptActivations(), 0);
    G_ActivateTrigger(0, -1, LNK_TRIGGER);
    EXPECT_EQ(Passes(2), 1);
    EXPECT_EQ(LogLinesWith(kLoopReport), 0) << ReadLog();
}

TEST_F(TriggerGuardTest, ARotawayCountsFromABoundedNumber) {
    LoadLines("TRIGGER " + Box(0) + " 0 rotaway -2147483648 NONE 0\n" + "TRIGGER " + Box(1) +
              " 0 rotaway 2147483647 NONE 0\n");
    EXPECT_EQ(mapTriggers[0].number, -MAP_LARGEST_NUMBER);
    EXPECT_EQ(mapTriggers[1].number, MAP_LARGEST_NUMBER);
    G_ActivateTrigger(0, -1, LNK_TRIGGER);
    EXPECT_EQ(mapTriggers[0].number, -MAP_LARGEST_NUMBER - 1);
}

}  // namespace
