// The use key on triggers, portals, restores and dispensers.
#include <gtest/gtest.h>

#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/snd/snd.h"
#include "tests/world/trigger_test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"

namespace {

class TriggerUseTest : public TriggerWorldTest {
protected:
    void SetUp() override {
        TriggerWorldTest::SetUp();
        AddTestLinedef(-400, 0, 1600, 0, 0, 0);
        target = AddTestTrigger(TRIGGER_AMBIENT, 600, 0, 664, 64, 0, 0);
    }
    int32_t target = -1;
};

TEST_F(TriggerUseTest, SwitchesByType) {
    struct Case {
        int32_t type;
        int32_t keys;
        int32_t state;       // after the use
        int32_t queued;      // the delay of the queued target, -1 none
        bool activatedNow;   // the target reacted at once
        int32_t sample;
    } cases[] = {
        {TRIGGER_BUTTON, 0, TRIGGER_STATE_OFF, -1, true, SND_WORLD_BUTTON},
        {TRIGGER_TERMINAL, 0, TRIGGER_STATE_SPENT, 510, false, SND_WORLD_TERMINAL},
        {TRIGGER_LOCK, 1, TRIGGER_STATE_SPENT, 400, false, SND_WORLD_LOCK},
        {TRIGGER_TRIGGER, 0, TRIGGER_STATE_SPENT, 210, false, SND_WORLD_TRIGGER},
        // Without a key a lock stays locked and nothing is taken.
        {TRIGGER_LOCK, 0, TRIGGER_STATE_ON, -1, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        numMapTriggers = 1;
        numMapTriggerObjects = 0;
        numMapLinedefs = 1;
        numTriggerQueue = 0;
        int32_t user = AddTestTrigger(c.type, 100, 0, 164, 64, target + 1, 0);
        mapTriggers[user].linkClass = LNK_TRIGGER;
        Build();
        mapTriggers[user].state = TRIGGER_STATE_ON;
        players[0].keys = c.keys;
        int32_t ambient = mapTriggers[target].state;
        int32_t score = gameScore;
        TakeSounds();
        playerStates[0].promptTrigger = user;
        playerStates[0].touchedPickup = -1;
        G_PlayerUse(0, -1);
        EXPECT_EQ(playerStates[0].useReloads, 0);
        EXPECT_EQ(mapTriggers[user].state, c.state);
        EXPECT_EQ(mapTriggers[target].state != ambient, c.activatedNow);
        if (c.queued >= 0) {
            ASSERT_EQ(numTriggerQueue, 1);
            EXPECT_EQ(triggerQueue[0].target, target);
            EXPECT_EQ(mapTriggers[user].timer1, gameClocks[CLOCK_WORLD] + (uint32_t)c.queued);
        } else {
            EXPECT_EQ(numTriggerQueue, 0);
        }
        std::vector<int32_t> sounds = TakeSounds();
        EXPECT_EQ(sounds.empty(), c.sample < 0);
        if (c.sample >= 0 && !sounds.empty()) {
            EXPECT_EQ(sounds[0], c.sample);
        }
        if (c.type == TRIGGER_LOCK) {
            EXPECT_EQ(players[0].keys, c.keys > 0 ? c.keys - 1 : 0);
            EXPECT_EQ(gameScore, score + (c.keys > 0 ? 1000 : 0));
        }
    }
    // Standing in nothing, the use key is left to reload.
    playerStates[0].promptTrigger = -1;
    G_PlayerUse(0, -1);
    EXPECT_EQ(playerStates[0].useReloads, 1);
}

// A use that the full queue (or a tick past its budget with nothing more
// to be kept) cannot take is refused before anything is spent: the switch
// stays as it was, a lock keeps its key, and once there is room the same
// use works.
TEST_F(TriggerUseTest, ARefusedUseLeavesTheSwitchToBeUsedAgain) {
    for (int32_t type : {TRIGGER_TERMINAL, TRIGGER_LOCK, TRIGGER_TRIGGER, TRIGGER_BUTTON}) {
        SCOPED_TRACE(type);
        numMapTriggers = 1;
        numMapTriggerObjects = 0;
        numMapLinedefs = 1;
        numTriggerQueue = 0;
        int32_t user = AddTestTrigger(type, 100, 0, 164, 64, target + 1, 0);
        mapTriggers[user].linkClass = LNK_TRIGGER;
        Build();
        mapTriggers[user].state = TRIGGER_STATE_ON;
        players[0].keys = 1;
        int32_t ambient = mapTriggers[target].state;
        playerStates[0].promptTrigger = user;
        playerStates[0].touchedPickup = -1;
        if (type == TRIGGER_BUTTON) {
            // The button acts at once: a tick whose budget and keeping are
            // spent refuses it.
            for (int32_t i = 0; i < TRIGGER_TICK_BUDGET; i++) {
                ASSERT_TRUE(G_EnterActivation(-100 - i, -1, LNK_TRIGGER));
                G_LeaveActivation();
            }
            for (int32_t i = 0; i < TRIGGER_KEPT_MAX; i++) {
                ASSERT_FALSE(G_EnterActivation(-1000 - i, -1, LNK_TRIGGER));
            }
            ASSERT_EQ(G_KeptActivations(), TRIGGER_KEPT_MAX);
        } else {
            for (int32_t i = 0; i < TRIGGER_QUEUE_MAX; i++) {
                ASSERT_TRUE(G_QueueTrigger(-1, target, 0));
            }
        }
        G_PlayerUse(0, -1);
        EXPECT_EQ(mapTriggers[user].state, TRIGGER_STATE_ON);
        EXPECT_EQ(players[0].keys, 1);
        EXPECT_EQ(mapTriggers[target].state, ambient);
        // Room again: the next tick.
        gameClocks[CLOCK_REAL] += 10;
        G_ResetTriggerLoopReport();
        numTriggerQueue = 0;
        G_PlayerUse(0, -1);
        EXPECT_NE(mapTriggers[user].state, TRIGGER_STATE_ON);
    }
}

TEST_F(TriggerUseTest, AButtonForALiftIsUsableOnlyWhereTheLiftIsNot) {
    int32_t lift = AddTestTrigger(TRIGGER_ELEVATOR, 0, 0, 64, 200, 1, 0);
    int32_t low = AddTestTrigger(TRIGGER_BUTTON, 100, 0, 132, 64, lift + 1, 0);
    int32_t high = AddTestTrigger(TRIGGER_BUTTON, 100, 250, 132, 314, lift + 1, 0);
    for (int32_t b : {low, high}) {
        mapTriggers[b].linkClass = LNK_TRIGGER;
    }
    Build();
    TriggerObject& o = mapTriggerObjects[mapTriggers[lift].object];
    struct Case {
        int32_t liftState;
        bool low, high;
    } cases[] = {{0, false, true}, {1, true, false}, {2, false, false}, {3, false, false}};
    for (const Case& c : cases) {
        o.state = c.liftState;
        EXPECT_EQ(G_ButtonUsable(low), c.low) << c.liftState;
        EXPECT_EQ(G_ButtonUsable(high), c.high) << c.liftState;
    }
    EXPECT_TRUE(G_ButtonUsable(target));
}

TEST_F(TriggerUseTest, APortalIntoAnAlwaysTriggerFiresItAfterTheMove) {
    int32_t landing = AddTestTrigger(TRIGGER_PORTAL, 1000, 0, 1064, 128, 0, 0);
    int32_t always = AddTestTrigger(TRIGGER_ALWAYS, 980, 0, 1100, 100, target + 1, 0);
    int32_t portal = AddTestTrigger(TRIGGER_PORTAL, 100, 0, 164, 128, landing + 1, 0);
    mapTriggers[always].linkClass = LNK_TRIGGER;
    mapTriggers[portal].linkClass = LNK_TRIGGER;
    Build();
    mapTriggers[portal].state = TRIGGER_STATE_ON;
    players[0].width = 14.0f;
    players[0].velocityX = 3.0f;
    int32_t ambient = mapTriggers[target].state;
    G_PlayerUse(0, portal);
    EXPECT_FLOAT_EQ(players[0].x, mapTriggers[landing].centerX);
    EXPECT_FLOAT_EQ(players[0].y, 14.1f);
    EXPECT_FLOAT_EQ(players[0].velocityX, 0.0f);
    EXPECT_EQ(players[0].spawnTrigger, landing);
    EXPECT_NE(mapTriggers[target].state, ambient);
}

TEST_F(TriggerUseTest, ARestoreReArmsSpentTriggers) {
    int32_t delay = AddTestTrigger(TRIGGER_DELAY, 100, 0, 164, 64, target + 1, 100);
    int32_t restore = AddTestTrigger(TRIGGER_RESTORE, 200, 0, 264, 64, delay + 1, 0);
    mapTriggers[delay].linkClass = LNK_TRIGGER;
    mapTriggers[restore].linkClass = LNK_TRIGGER;
    Build();
    G_FireTrigger(delay, -1, -1);
    ASSERT_EQ(mapTriggers[delay].state, TRIGGER_STATE_SPENT);
    mapTriggers[restore].state = TRIGGER_STATE_ON;
    G_FireTrigger(restore, -1, -1);
    EXPECT_EQ(mapTriggers[delay].state, TRIGGER_STATE_ON);
    EXPECT_EQ(mapTriggers[restore].state, TRIGGER_STATE_SPENT);
}

TEST_F(TriggerUseTest, ADispenserCountsItsBatchesAndRestsBetweenUses) {
    // A link of 3 gives two batches, an extra of 2 two uses a batch.
    int32_t dispenser = AddTestTrigger(TRIGGER_DISPENSER, 100, 0, 164, 200, 3, 2);
    Build();
    TriggerObject& o = mapTriggerObjects[mapTriggers[dispenser].object];
    Trigger& t = mapTriggers[dispenser];
    ASSERT_EQ(Map_DispenserBatch(t), 2);
    ASSERT_EQ(Map_DispenserBatches(t), 2);
    o.state = TRIGGER_STATE_ON;
    G_Dispense(dispenser);
    EXPECT_EQ(Map_DispenserBatch(t), 1);
    EXPECT_EQ(o.state, TRIGGER_STATE_OFF);
    EXPECT_EQ(t.timer3, gameClocks[CLOCK_WORLD] + 1800);
    // Resting: a use before timer3 does nothing.
    o.state = TRIGGER_STATE_ON;
    G_Dispense(dispenser);
    EXPECT_EQ(Map_DispenserBatch(t), 1);
    // The batch runs out: a batch is used and the refill pause starts.
    Step(1810);
    o.state = TRIGGER_STATE_ON;
    G_Dispense(dispenser);
    EXPECT_EQ(Map_DispenserBatch(t), 0);
    EXPECT_EQ(Map_DispenserBatches(t), 1);
    EXPECT_EQ(t.timer3, gameClocks[CLOCK_WORLD] + 30000);
    EXPECT_EQ(o.state, TRIGGER_STATE_OFF);
}

TEST_F(TriggerUseTest, ADispenserRefillsItsBatchAfterTheRefillPause) {
    // Two batches of two; the player stands beside the machine, so the
    // contact pass of its column runs the machine.
    int32_t dispenser = AddTestTrigger(TRIGGER_DISPENSER, 100, 0, 164, 200, 3, 2);
    Build();
    players[0].x = 180.0f;
    players[0].visColumn = Map_VisColumn(players[0].x);
    Trigger& t = mapTriggers[dispenser];
    TriggerObject& o = mapTriggerObjects[t.object];
    o.state = TRIGGER_STATE_ON;
    // Uses as fast as the machine takes them.
    auto use = [&] {
        ASSERT_GE(StepUntil([&] { return o.state == TRIGGER_STATE_ON && t.timer3 <= gameClocks[CLOCK_WORLD]; }, 40000), 0);
        G_Dispense(dispenser);
    };
    use();
    use();
    ASSERT_EQ(Map_DispenserBatch(t), 0);
    ASSERT_EQ(Map_DispenserBatches(t), 1);
    // After the pause the batch is full again, and the next use takes from it.
    ASSERT_GE(StepUntil([&] { return Map_DispenserBatch(t) == 2; }, 31000), 0) << "the batch never refilled";
    EXPECT_EQ(Map_DispenserBatches(t), 1);
    use();
    EXPECT_EQ(Map_DispenserBatch(t), 1);
    EXPECT_EQ(Map_DispenserRefill(t), 0);
}

TEST_F(TriggerUseTest, AGunClosetGivesOneTakeToEachPlayer) {
    struct Case {
        int32_t players;
        int32_t usesAfterFirst;
        int32_t stateAfterFirst;
    } cases[] = {{2, 1, TRIGGER_STATE_RUNNING}, {1, 0, TRIGGER_STATE_SPENT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players);
        numMapTriggers = 1;
        numMapTriggerObjects = 0;
        numMapLinedefs = 1;
        int32_t closet = AddTestTrigger(TRIGGER_GUNCLOSET, 100, 0, 164, 128, 0, 0);
        Build();
        Trigger& t = mapTriggers[closet];
        ASSERT_EQ(Map_ClosetUses(t), 2) << "a built closet is full";
        t.entity.ammo[2] = 8;
        numPlayers = c.players;
        for (int32_t p = 0; p < 2; p++) {
            players[p].health = 100;
            players[p].ammo[2] = 0;
            players[p].weaponSlot = 0;
            weaponSeenFlags[p][2] = 0;
        }
        G_OpenGunCloset(closet);
        Step(510);
        G_TakeGunCloset(closet, 0);
        EXPECT_EQ(players[0].ammo[2], 8);
        EXPECT_EQ(Map_ClosetUses(t), c.usesAfterFirst);
        EXPECT_EQ(t.state, c.stateAfterFirst);
        // The same player cannot take twice; the other one can, once.
        G_TakeGunCloset(closet, 0);
        EXPECT_EQ(players[0].ammo[2], 8);
        G_TakeGunCloset(closet, 1);
        EXPECT_EQ(players[1].ammo[2], c.players > 1 ? 8 : 0);
        EXPECT_EQ(t.state, TRIGGER_STATE_SPENT);

        // The taken gun is owned: picking it up later is no new weapon to
        // switch to.
        weaponAutoSwitch = 1;
        weaponSlots[2].primary = 0;
        G_AutoSwitchWeapon(0, 2);
        EXPECT_EQ(players[0].weaponSlot, 0);
    }
    numPlayers = 1;
}

}  // namespace
