// Items, the overdose and invulnerability power-ups, the score with its
// extra lives and the item rain.
#include <gmock/gmock.h>

#include <cmath>

#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/snd/snd.h"
#include "render/render.h"
#include "tests/game/game_test_support.h"
#include "tests/support/test_support.h"

namespace {

class ItemTest : public EngineTest {
protected:
    // All three clocks start at the same 10000, so end times can be compared with Now() whichever
    // clock set them, and there is room below for times in the past.
    void SetUp() override {
        EngineTest::SetUp();
        players[0].health = 100;
        players[1].health = 100;
        gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = 10000;
    }

    // The real clock. A test that moves only the world clock leaves this value, and the time left
    // on a power-up measured by it, unchanged.
    uint32_t Now() const {
        return gameClocks[CLOCK_REAL];
    }

    // An item record giving one stat.
    Entity Item(int32_t stat, int32_t value) {
        Entity e = G_DefaultEntity();
        // Cleared before the stat is written: the record then gives nothing but that stat, and for
        // stat 0, which is health itself, the value is not wiped again.
        e.health = 0;
        *G_PlayerStatField(&e, stat) = value;
        return e;
    }
};

TEST_F(ItemTest, InvulnerabilityLastsOneToThirtySecondsAndStacksTo121) {
    // The seconds are held to 1..30 before they become milliseconds: 50 gives 30000, 0 and -7 give
    // 1000. 2000000000 s times 1000 would not fit in 32 bits, so limiting the product would come
    // too late.
    struct Case {
        int32_t seconds;
        uint32_t ms;
    } cases[] = {{5, 5000}, {50, 30000}, {0, 1000}, {-7, 1000}, {2000000000, 30000}};
    for (const Case& c : cases) {
        // Time still running would be added to, so each case starts from none.
        playerStates[0].invulnerableEnd = 0;
        G_StartInvulnerability(c.seconds);
        EXPECT_EQ(playerStates[0].invulnerableEnd, Now() + c.ms) << c.seconds;
        EXPECT_EQ(sndInvulnerableEnd, playerStates[0].invulnerableEnd);
        EXPECT_EQ(players[0].invulnerable, 1);
    }
    // The last case left 30 s running. Six more calls of 30 s would make 210 s, but the end stops
    // at the maximum.
    for (int k = 0; k < 6; k++) {
        G_StartInvulnerability(30);
    }
    EXPECT_EQ(playerStates[0].invulnerableEnd, Now() + GAME_POWERUP_MAX_MS);
}

TEST_F(ItemTest, AnOverdoseEatsIntoARunningInvulnerability) {
    // 5 s left: 10 points take 3 s off, hurt player 1 by 10 and start no
    // overdose. (Skill 1: the easiest skill would soften the hit.)
    gameSkill = 1;
    playerStates[0].invulnerableEnd = Now() + 5000;
    players[0].invulnerable = 1;
    G_StartOverdose(10);
    EXPECT_EQ(playerStates[0].invulnerableEnd, Now() + 2000);
    EXPECT_EQ(players[0].health, 90);
    // An end at or before now means not running, so any past value will do here.
    EXPECT_LE(playerStates[0].overdoseEnd, Now());
    EXPECT_EQ(players[0].overdose, 0);

    // 2 s left: the invulnerability ends and a 10 s overdose starts.
    gameClocks[CLOCK_WORLD] += 1000;  // past the damage throttle
    // Only the world clock moved, so by the real clock 2 s are still left. Taking 3 s off would
    // put the end before now; it is set to now instead.
    G_StartOverdose(10);
    EXPECT_EQ(playerStates[0].invulnerableEnd, Now());
    EXPECT_EQ(players[0].invulnerable, 0);
    EXPECT_EQ(playerStates[0].overdoseEnd, Now() + 10000);
    EXPECT_EQ(players[0].overdose, 1);

    // And an invulnerability ends the overdose.
    G_StartInvulnerability(5);
    EXPECT_EQ(playerStates[0].overdoseEnd, Now());
    EXPECT_EQ(players[0].overdose, 0);
}

// The time is paid as it is alone, 3 s off the 5 s, but the 10 points of damage fall away with a
// second player.
TEST_F(ItemTest, InCoOpAnOverdoseDuringInvulnerabilityHurtsNobody) {
    numPlayers = 2;
    playerStates[0].invulnerableEnd = Now() + 5000;
    G_StartOverdose(10);
    EXPECT_EQ(players[0].health, 100);
    EXPECT_EQ(playerStates[0].invulnerableEnd, Now() + 2000);
}

TEST_F(ItemTest, PickedStatsAreCappedAndKeysAndLivesGoToPlayerOne) {
    struct Case {
        int32_t stat;
        int32_t before;
        int32_t value;
        int32_t after;
    } cases[] = {
        {9, 97, 5, 99},       // grenades
        {12, 10, 1500, 999},  // ammunition of slot 1
        {4, 0, 2000, 999},    // speed-up
        // A pick-up only gives: a script's negative count takes nothing,
        // not health outside the damage path, nor lives or keys.
        {9, 5, -10, 5},
        {0, 60, INT32_MIN, 60},
        {1, 3, -2, 3},
        {5, 2, -1, 2},
        {12, 10, 0, 10},
    };
    // The count before is written straight into the player, so each row stands alone. The sums 97
    // + 5 and 10 + 1500 pass their caps and are cut to 99 and 999.
    for (const Case& c : cases) {
        *G_PlayerStatField(&players[0], c.stat) = c.before;
        G_PickUpItem(Item(c.stat, c.value), 0);
        EXPECT_EQ(*G_PlayerStatField(&players[0], c.stat), c.after) << "stat " << c.stat;
    }

    numPlayers = 2;
    // The table above left 2 keys with player 1, so both start again from zero.
    players[0].keys = players[1].keys = 0;
    players[0].lives = 98;
    Entity both = Item(5, 2);
    both.lives = 3;
    // Player 2 does the picking up, yet the 2 keys and the 3 lives go to player 1, whose 98 + 3
    // lives are cut to 99.
    G_PickUpItem(both, 1);
    EXPECT_EQ(players[0].keys, 2);
    EXPECT_EQ(players[1].keys, 0);
    EXPECT_EQ(players[0].lives, 99);
    EXPECT_EQ(players[1].lives, 0);
}

TEST_F(ItemTest, HealthAbove100StartsAnOverdoseAndIsCappedAt125) {
    players[0].health = 90;
    G_PickUpItem(Item(0, 40), 0);
    // 90 + 40 is 130, cut to 125. The overdose follows from the 40 points of the item, not from
    // the 35 that were gained.
    EXPECT_EQ(players[0].health, 125);
    // 0.7 x 40 = 28 points, cut to 15 seconds.
    EXPECT_EQ(playerStates[0].overdoseEnd, Now() + 15000);
    EXPECT_EQ(playerStates[0].healthTick, Now() + 2000);

    // Up to 100 nothing starts.
    playerStates[0].overdoseEnd = 0;
    players[0].health = 50;
    G_PickUpItem(Item(0, 40), 0);
    EXPECT_EQ(players[0].health, 90);
    // Still the zero written above: 50 + 40 stays within 100, so the end time was not touched.
    EXPECT_EQ(playerStates[0].overdoseEnd, 0u);
}

TEST_F(ItemTest, AStackedSpeedUpTurnsTheRestIntoAnOverdose) {
    G_PickUpItem(Item(4, 10), 0);
    EXPECT_EQ(playerStates[0].speedUpEnd, Now() + 10000);
    EXPECT_EQ(playerStates[0].overdoseEnd, 0u);
    // Together the two ask for 210 s, more than the maximum. The end stops there, and a 10 s
    // overdose starts that the first pick-up did not cause.
    G_PickUpItem(Item(4, 200), 0);
    EXPECT_EQ(playerStates[0].speedUpEnd, Now() + GAME_POWERUP_MAX_MS);
    EXPECT_EQ(playerStates[0].overdoseEnd, Now() + 10000);
}

// Item definitions for the rain: an extra life and a health pack.
class ItemRainTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        Entity life = G_DefaultEntity();
        life.lives = 1;
        lifeDef = AddTestDefinition("life", AI_ITEM, life);
        Entity pack = G_DefaultEntity();
        pack.health = 25;
        packDef = AddTestDefinition("pack", AI_ITEM, pack);
        // The rain is placed relative to the camera; the expected positions below are worked out
        // from x 1000 and y 500.
        cameraX = cameraX2 = 1000;
        cameraY = cameraY2 = 500;
    }
    int32_t lifeDef = -1;
    int32_t packDef = -1;
};

TEST_F(ItemRainTest, AScorePassingAStepGivesOneExtraLifePerCall) {
    struct Case {
        int32_t skill;
        int32_t before;
        int32_t points;
        int32_t lives;
    } cases[] = {
        {0, 99990, 10, 1},     // reaches 100000
        {0, 99990, 9, 0},
        {0, 99000, 150000, 1}, // passes 100000 and 200000: one
        {1, 99990, 10, 0},     // 150000 per life above skill 0
        {2, 149999, 1, 1},
    };
    // The life arrives as an item in the entity table, not as a count on the player, so the table
    // is emptied for each case and its size is the result. 99990 + 9 stops one point short and
    // gives none.
    for (const Case& c : cases) {
        numEntities = 0;
        gameSkill = c.skill;
        gameScore = c.before;
        G_AddScore(c.points);
        EXPECT_EQ(gameScore, c.before + c.points);
        EXPECT_EQ(numEntities, c.lives) << c.skill << " " << c.before << "+" << c.points;
        if (numEntities > 0) {
            EXPECT_EQ(entities[0].def, lifeDef);
        }
    }
}

TEST_F(ItemRainTest, TheScoreStopsAtItsMaximum) {
    gameScore = GAME_SCORE_MAX - 5;
    G_AddScore(100);
    EXPECT_EQ(gameScore, GAME_SCORE_MAX);
    // Starting from the maximum itself, a further call must neither pass it nor wrap.
    G_AddScore(100);
    EXPECT_EQ(gameScore, GAME_SCORE_MAX);
}

TEST_F(ItemRainTest, AStreakRainsOneItemPerKillAbove5UpTo5) {
    struct Case {
        int32_t streak;
        int32_t items;
    } cases[] = {{9, 4}, {3, 1}, {20, 5}};
    // The count is the streak less 5, held to 1..5: 9 gives 4, 3 would give -2 and becomes 1, 20
    // would give 15 and becomes 5.
    for (const Case& c : cases) {
        numEntities = 0;
        playerStates[0].streakCount = c.streak;
        // With -1 the call chooses the definition itself. It has to be the pack; the extra life
        // must not come out of a streak.
        G_GiveItem(0, 0, -1, true, true);
        EXPECT_EQ(numEntities, c.items) << c.streak;
        for (int32_t i = 0; i < numEntities; i++) {
            EXPECT_EQ(entities[i].def, packDef);
        }
    }
}

TEST_F(ItemRainTest, ItemsFallFromAboveTheViewAndNeverLeadByAnInfiniteAmount) {
    // The items start at y 900, so they have 500 to fall to the player. At velocity 1 and time
    // scale 1 the lead is half of that, 250, with a spread of 25 to either side: x 1225 to 1275.
    players[0].y = 400.0f;
    players[0].constVelocityX = 1.0f;
    glViewIndex = 0;
    struct Case {
        float timeScale;
        float minX, maxX;
    } cases[] = {
        {1.0f, 1000.0f - 25.0f + 250.0f, 1000.0f + 25.0f + 250.0f},  // h 500, lead h / 2
        {0.0f, 1000.0f - 25.0f, 1000.0f + 25.0f},                    // no lead without time
        {-1.0f, 1000.0f - 25.0f, 1000.0f + 25.0f},
    };
    for (const Case& c : cases) {
        numEntities = 0;
        gameTimeScale = c.timeScale;
        G_GiveItem(0, 0, packDef, false, false);
        ASSERT_EQ(numEntities, 1);
        EXPECT_TRUE(std::isfinite(entities[0].x));
        EXPECT_GE(entities[0].x, c.minX) << c.timeScale;
        EXPECT_LE(entities[0].x, c.maxX) << c.timeScale;
        EXPECT_EQ(entities[0].y, 900.0f);
        EXPECT_EQ(entities[0].owner, ENTITY_PLAYER1);
    }
    // A definition outside the table gives nothing.
    numEntities = 0;
    // The count is the first index past the end of the table.
    G_GiveItem(0, 0, numEntityDefs, false, false);
    EXPECT_EQ(numEntities, 0);
}

TEST_F(ItemTest, AGadgetSwapsWithTheOneOnTheFloorAndIsUsedUpByTheItemKey) {
    Entity medGadget = G_DefaultEntity();
    medGadget.health = 30;
    int32_t med = AddTestDefinition("med_gadget", AI_ITEM, medGadget);
    entityDefs[med].flags[DF_AI_GADGET] = 1;
    entityDefs[med].flags[DF_REVIVE] = 1;
    // The 30 points stand both in the template above and in the definition's values.
    entityDefs[med].values[DV_S_HEALTH] = 30;
    Entity bombGadget = G_DefaultEntity();
    bombGadget.grenades = 2;
    int32_t bomb = AddTestDefinition("bomb_gadget", AI_ITEM, bombGadget);
    entityDefs[bomb].flags[DF_AI_GADGET] = 1;

    // Player 1 carries the healing gadget while the bomb lies on the floor as entity 0.
    playerGadget = entityTemplates[med];
    numEntities = 1;
    entities[0] = entityTemplates[bomb];
    entities[0].x = 64.0f;
    // The two change places: the one put down takes over the position of the one picked up, x 64,
    // and further pick-ups are locked for 800 ms.
    G_SwapGadget(0);
    EXPECT_EQ(entities[0].def, med);
    EXPECT_EQ(entities[0].x, 64.0f);
    EXPECT_EQ(playerGadget.def, bomb);
    EXPECT_EQ(gamePickupLockTime, Now() + 800);

    // The bomb has no next form: used once, nothing is carried.
    players[0].grenades = 1;
    G_UseCarriedItem(0);
    EXPECT_EQ(players[0].grenades, 3);
    // A def of zero or below stands for empty hands, so the exact value is left open.
    EXPECT_LE(playerGadget.def, 0);
    EXPECT_EQ(playerStates[0].handled[CONTROL_ITEM], 1);

    // A healing gadget with nobody hurt stays carried.
    playerGadget = entityTemplates[med];
    players[0].health = 100;
    G_UseCarriedItem(0);
    EXPECT_EQ(playerGadget.def, med);
    EXPECT_EQ(players[0].health, 100);
    // Now there is something to heal: 40 + 30 = 70, and this time the gadget is spent.
    players[0].health = 40;
    G_UseCarriedItem(0);
    EXPECT_LE(playerGadget.def, 0);
    EXPECT_EQ(players[0].health, 70);
}

}  // namespace
