// Trigger firing and activation over a small level: delays, doors, exits,
// rotaways, multitaps, the delayed queue and the loops a level can wire.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/snd/snd.h"
#include "platform/text/text.h"
#include "tests/world/trigger_test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"

namespace {

// Trigger indexes of fixtures/triggers.map.
enum {
    kDelay = 0,
    kDoor = 1,
    kExit = 2,
    kRotaway = 3,
    kAmbient = 4,
    kRelay = 5,
    kRelayFirst = 6,
    kSelfLinked = 9,
    kLoopThroughMultitap = 10,
    kElevator = 11,
};

class TriggerFireTest : public TriggerWorldTest {
protected:
    void SetUp() override {
        TriggerWorldTest::SetUp();
        LoadLevel("triggers.map");
    }

    int LogLinesWith(const char* text) {
        int n = 0;
        for (const std::string& line : ReadLogLines()) {
            n += line.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }
};

TEST_F(TriggerFireTest, ADelayOpensItsDoorASecondLaterWithLatchAndStopSounds) {
    ASSERT_EQ(ObjectState(kDoor), 10);
    G_FireTrigger(kDelay, -1, -1);
    EXPECT_EQ(mapTriggers[kDelay].state, TRIGGER_STATE_SPENT);
    int32_t opening = StepUntil([&] { return ObjectState(kDoor) == 11; }, 2000);
    EXPECT_EQ(opening, 1000);
    EXPECT_TRUE(Played(SND_WORLD_DOOR_LATCH));
    EXPECT_GT(StepUntil([&] { return ObjectState(kDoor) == 9; }, 2000), 0);
    EXPECT_TRUE(Played(SND_WORLD_ELEVATOR_OFF));
    // Open, the door's lines no longer block.
    const Linedef& side = mapLinedefs[mapTriggerObjects[mapTriggers[kDoor].object].firstLinedef];
    EXPECT_EQ(side.open, 1);
    EXPECT_FLOAT_EQ(side.y1, (float)mapTriggers[kDoor].yMax);

    // A spent delay does not fire again.
    G_FireTrigger(kDelay, -1, -1);
    EXPECT_EQ(numTriggerQueue, 0);
}

TEST_F(TriggerFireTest, ARotawayOfThreePassesOnItsThirdFiringOnly) {
    int32_t ambient = mapTriggers[kAmbient].state;
    struct Firing {
        int32_t rotawayState;
        bool ambientToggled;
    } firings[] = {{TRIGGER_STATE_ON, false}, {TRIGGER_STATE_ON, false}, {TRIGGER_STATE_SPENT, true},
                   {TRIGGER_STATE_SPENT, true}};
    int k = 1;
    for (const Firing& f : firings) {
        G_FireTrigger(kRotaway, -1, -1);
        EXPECT_EQ(mapTriggers[kRotaway].state, f.rotawayState) << "firing " << k;
        EXPECT_EQ(mapTriggers[kAmbient].state != ambient, f.ambientToggled) << "firing " << k;
        k++;
    }
}

TEST_F(TriggerFireTest, AnExitEndsTheLevelOnceAndNamesWhatFollows) {
    Cfg_Set("map_sequence", 0, "none");
    G_FireTrigger(kExit, -1, 0);
    EXPECT_EQ(gameLevelEnding, 1);
    EXPECT_EQ(gameLevelEndTime, gameClocks[CLOCK_REAL] + 500);
    EXPECT_STREQ(Cfg_GetString("map_sequence"), "outro");

    uint32_t end = gameLevelEndTime;
    Cfg_Set("map_sequence", 0, "changed");
    Step(100);
    G_FireTrigger(kExit, -1, 0);
    EXPECT_EQ(gameLevelEndTime, end);
    EXPECT_STREQ(Cfg_GetString("map_sequence"), "changed");

    // An exit without a value leaves the sequence alone.
    gameLevelEnding = 0;
    Str_Copy(mapTriggers[kExit].value, "NULL", sizeof(mapTriggers[kExit].value));
    G_FireTrigger(kExit, -1, 0);
    EXPECT_EQ(gameLevelEnding, 1);
    EXPECT_STREQ(Cfg_GetString("map_sequence"), "changed");
}

TEST_F(TriggerFireTest, AMultitapActivatesItsTargetsInTheOrderOfItsLinks) {
    G_FireTrigger(kRelay, -1, -1);
    ASSERT_EQ(numTriggerQueue, 3);
    // The LINK lines name 7, 6 and 8.
    EXPECT_EQ(triggerQueue[0].source, kRelayFirst + 1);
    EXPECT_EQ(triggerQueue[1].source, kRelayFirst);
    EXPECT_EQ(triggerQueue[2].source, kRelayFirst + 2);
    // An always trigger keeps its state and fires again.
    EXPECT_EQ(mapTriggers[kRelay].state, TRIGGER_STATE_ON);
}

TEST_F(TriggerFireTest, LinksThatLeadBackToTheirTriggerStopWithOneWarning) {
    // Each level reports its loops once, however often they run.
    for (int32_t trigger : {kSelfLinked, kLoopThroughMultitap, kSelfLinked}) {
        G_FireTrigger(trigger, -1, -1);
        EXPECT_EQ(LogLinesWith("[G_ActivateTrigger]: Trigger links loop"), 1) << trigger;
    }
    // The next level reports its own.
    Map_Clear(true, false, false);
    LoadLevel("triggers.map");
    G_FireTrigger(kLoopThroughMultitap, -1, -1);
    EXPECT_EQ(LogLinesWith("[G_ActivateTrigger]: Trigger links loop"), 2);
}

TEST_F(TriggerFireTest, TargetsOutsideTheirTablesDoNothing) {
    Trigger saved = mapTriggers[kDoor];
    G_ActivateTrigger(numMapTriggers, -1, LNK_TRIGGER);
    G_ActivateTrigger(MAP_MAX_TRIGGERS + 5, -1, LNK_TRIGGER);
    G_ActivateTrigger(numMapMultitaps, -1, LNK_MTAP);
    G_ActivateTrigger(numEntities + 3, -1, LNK_ENTITY);
    G_ActivateTrigger(kDoor, -1, 7);
    G_RestoreTrigger(-1);
    // A multitap link past the trigger table is skipped, the others run.
    mapMultitaps[0].targets[1] = 5000;
    G_FireTrigger(kRelay, -1, -1);
    EXPECT_EQ(numTriggerQueue, 2);
    EXPECT_EQ(memcmp(&saved, &mapTriggers[kDoor], sizeof(Trigger)), 0);

    // A relocate naming a third player moves nobody.
    int32_t relocate = numMapTriggers;
    AddTestTrigger(TRIGGER_RELOCATE, 0, 0, 64, 64, 7, 0);
    mapTriggers[relocate].centerX = 32.0f;
    Entity p1 = players[0];
    G_ActivateTrigger(relocate, -1, LNK_TRIGGER);
    EXPECT_EQ(players[0].x, p1.x);
}

TEST_F(TriggerFireTest, QueuedEntriesComeDueOnTheirSourceClock) {
    // One source queued twice moves the due time of both.
    ASSERT_TRUE(G_QueueTrigger(kAmbient, kRelayFirst, 100));
    ASSERT_TRUE(G_QueueTrigger(kAmbient, kRelayFirst, 300));
    int32_t ambient = mapTriggers[kAmbient].state;
    Step(200);
    EXPECT_EQ(numTriggerQueue, 2);
    Step(100);
    EXPECT_EQ(numTriggerQueue, 0);
    EXPECT_EQ(mapTriggers[kAmbient].state, ambient);  // toggled twice

    // A target of -1 leaves the queue without activating anything; a source
    // of -1 never comes due.
    ASSERT_TRUE(G_QueueTrigger(-1, kRelayFirst, 0));
    EXPECT_FALSE(G_QueueTrigger(kAmbient, -1, 0));
    Step(10);
    EXPECT_EQ(numTriggerQueue, 0);
}

TEST_F(TriggerFireTest, AFullQueueRefusesNewEntries) {
    for (int32_t k = 0; k < TRIGGER_QUEUE_MAX; k++) {
        ASSERT_TRUE(G_QueueTrigger(kAmbient, kRelayFirst, 100000));
    }
    EXPECT_FALSE(G_QueueTrigger(kAmbient, kRelayFirst, 0));
    EXPECT_EQ(numTriggerQueue, TRIGGER_QUEUE_MAX);
    EXPECT_EQ(LogLinesWith("[G_QueueTrigger]: Trigger queue full"), 1);
    // Refused again and again in the same level, it is reported once; the
    // next level reports it afresh.
    for (int32_t k = 0; k < 50; k++) {
        EXPECT_FALSE(G_QueueTrigger(kAmbient, kRelayFirst, 0));
    }
    EXPECT_EQ(LogLinesWith("[G_QueueTrigger]: Trigger queue full"), 1);
    G_ResetTriggerLoopReport();
    EXPECT_FALSE(G_QueueTrigger(kAmbient, kRelayFirst, 0));
    EXPECT_EQ(LogLinesWith("[G_QueueTrigger]: Trigger queue full"), 2);
}

TEST_F(TriggerFireTest, DeletingAnEntityDropsItsEntriesAndRenumbersTheLater) {
    numEntities = 10;
    mapTriggers[kRelayFirst].linkClass = LNK_ENTITY;
    G_QueueTrigger(5, kRelayFirst, 100);
    G_QueueTrigger(8, kRelayFirst, 100);
    G_QueueTrigger(3, kRelayFirst, 100);
    G_QueueTrigger(5, kDelay, 100);  // a trigger target keeps its number
    G_UnqueueEntityTriggers(5);
    ASSERT_EQ(numTriggerQueue, 3);
    EXPECT_EQ(triggerQueue[0].target, 7);
    EXPECT_EQ(triggerQueue[1].target, 3);
    EXPECT_EQ(triggerQueue[2].target, 5);
    EXPECT_EQ(triggerQueue[2].source, kDelay);
}

TEST_F(TriggerFireTest, AnElevatorSetsOffAndStopsWithItsSound) {
    LookAt(232.0f, 200.0f);
    int32_t start = ObjectState(kElevator);
    ASSERT_EQ(start, 0);
    G_ActivateTrigger(kElevator, -1, LNK_TRIGGER);
    EXPECT_EQ(ObjectState(kElevator), 2);
    EXPECT_TRUE(Played(SND_WORLD_ELEVATOR_ON));
    // 200 units at 0.2 a millisecond.
    EXPECT_EQ(StepUntil([&] { return ObjectState(kElevator) == 1; }, 3000), 1000);
    EXPECT_TRUE(Played(SND_WORLD_ELEVATOR_OFF));
    const Linedef& floor = mapLinedefs[mapTriggerObjects[mapTriggers[kElevator].object].firstLinedef];
    EXPECT_FLOAT_EQ(floor.y1, (float)mapTriggers[kElevator].yMax);
}

// Loops a level can wire: delays that re-arm themselves at once, and rings
// of relays that multiply their activations.
class TriggerLoopTest : public TriggerFireTest {
protected:
    // Trigger indexes of fixtures/trigger_loops.map.
    enum {
        kDelayNow = 0,       // delay 0 into a multitap that restores it and fires it
        kDelayPast = 2,      // the same with a delay of -50
        kRingEntry = 4,      // always into a multitap of four always triggers that lead back
        kRingCounter = 9,    // a rotaway the ring of four counts its passes on
        kPulse = 10,         // a pulse into a ring of two
        kPulseCounter = 13,  // the rotaway the ring of two counts on
        kFloodDelay = 14,    // delay 0 into a ring of two that restores and fires it at every pass
        kFloodCounter = 18,  // the rotaway that ring counts its passes on
    };
    static constexpr int32_t kCount = MAP_LARGEST_NUMBER;

    void SetUp() override {
        TriggerWorldTest::SetUp();
        LoadLevel("trigger_loops.map");
    }
};

TEST_F(TriggerLoopTest, ADelayThatReArmsItselfAtOnceRunsOncePerTick) {
    for (int32_t delay : {kDelayNow, kDelayPast}) {
        G_FireTrigger(delay, -1, -1);
        ASSERT_EQ(numTriggerQueue, 1) << delay;
        // Each pass runs the entries it found: the delay is restored, fires
        // and queues itself again for the next tick.
        for (int tick = 0; tick < 3; tick++) {
            Step(10);
            ASSERT_EQ(numTriggerQueue, 1) << delay << " tick " << tick;
            EXPECT_EQ(triggerQueue[0].source, delay);
            EXPECT_EQ(mapTriggers[delay].state, TRIGGER_STATE_SPENT);
        }
        numTriggerQueue = 0;
    }
    EXPECT_EQ(LogLinesWith("WARNING"), 0) << ReadLog();
}

TEST_F(TriggerLoopTest, RingsOfRelaysStopAfterABoundedNumberOfActivations) {
    // Four relays that each lead back to their multitap: left alone the
    // chain would make 4^16 activations.
    G_FireTrigger(kRingEntry, -1, -1);
    int32_t passes = kCount - mapTriggers[kRingCounter].number;
    EXPECT_GT(passes, 0);
    EXPECT_LE(passes, TRIGGER_CHAIN_BUDGET);
    EXPECT_EQ(LogLinesWith("[G_ActivateTrigger]: Trigger links loop"), 1);

    // A ring of two fed by a pulse every 100 ms: each pulse is one bounded
    // chain, and the level's one report stands.
    for (int pulse = 0; pulse < 10; pulse++) {
        G_FireTrigger(kPulse, -1, -1);
        Step(100);
    }
    passes = kCount - mapTriggers[kPulseCounter].number;
    EXPECT_GE(passes, 10);
    EXPECT_LE(passes, 10 * TRIGGER_CHAIN_BUDGET);
    EXPECT_EQ(LogLinesWith("[G_ActivateTrigger]: Trigger links loop"), 1);
}

TEST_F(TriggerLoopTest, DelaysThatARingFiresAgainAndAgainKeepEachTickBounded) {
    // Every chain of the ring queues the delay again at each of its passes,
    // and each of those entries sets off another such chain the next tick:
    // the queue fills, and a tick must not run a whole chain for every
    // entry.
    G_FireTrigger(kFloodDelay, -1, -1);
    int32_t before = mapTriggers[kFloodCounter].number;
    int32_t mostInATick = 0;
    for (int tick = 0; tick < 4; tick++) {
        Step(10);
        int32_t now = mapTriggers[kFloodCounter].number;
        mostInATick = std::max(mostInATick, before - now);
        before = now;
        // What the tick could not run waits in the queue.
        EXPECT_GT(numTriggerQueue, 0) << "tick " << tick;
    }
    EXPECT_GT(mostInATick, 0);
    EXPECT_LE(mostInATick, TRIGGER_TICK_BUDGET);
    EXPECT_EQ(LogLinesWith("[G_ActivateTrigger]: Trigger links loop"), 1);
}

}  // namespace
