// Launching, items and score: the table limit and the random range, a
// missile's life, reward items from the sky, extra lives from the score,
// and the two power-ups that end each other.
#include <gtest/gtest.h>

#include <set>

#include "game/damage.h"
#include "game/entity.h"
#include "game/player.h"
#include "tests/first/game/combat_fixture.h"

namespace {

class FirstRewardTest : public FirstCombatTest {
protected:
    void SetUp() override {
        FirstCombatTest::SetUp();
        medkit = Define("medkit", "THINK AI_ITEM 0 NONE 0\nMOVETYPE WALK 0\nSTAT S_HEALTH 25\n");
        life = Define("life", "THINK AI_ITEM 0 NONE 0\nMOVETYPE WALK 0\nSTAT S_EXTRALIFE 1\n");
    }

    int32_t Count(int32_t def) {
        int32_t n = 0;
        for (int32_t i = 0; i < numEntities; i++) {
            n += entities[i].defIndex == def;
        }
        return n;
    }

    int32_t medkit = -1, life = -1;
};

TEST_F(FirstRewardTest, TheRandomRangePicksOneOfTheNextDefinitions) {
    int32_t a = Define("shard_a", "THINK NONE 0 NONE 0\n");
    Define("shard_b", "THINK NONE 0 NONE 0\n");
    Define("shard_c", "THINK NONE 0 NONE 0\n");
    std::set<int32_t> seen;
    for (int k = 0; k < 60; k++) {
        G_LaunchEntity(entityTemplates[a], ENTITY_NONE, a, 2, Vec2{0, 0}, 90.0f, 0, 0, 0);
    }
    for (int32_t i = 0; i < numEntities; i++) {
        seen.insert(entities[i].defIndex);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{a, a + 1, a + 2}));
    // From the last definition a range can only run past the table:
    // nothing is launched then.
    int32_t last = numEntityDefs - 1;
    numEntities = 0;
    for (int k = 0; k < 20; k++) {
        G_LaunchEntity(entityTemplates[last], ENTITY_NONE, last, 3, Vec2{0, 0}, 90.0f, 0, 0, 0);
    }
    for (int32_t i = 0; i < numEntities; i++) {
        EXPECT_EQ(entities[i].defIndex, last);
    }
}

TEST_F(FirstRewardTest, AFullTableRefusesTheLaunch) {
    numEntities = ENTITY_MAX - 1;
    G_LaunchEntity(entityTemplates[medkit], ENTITY_NONE, medkit, 0, Vec2{0, 0}, 90.0f, 0, 0, 0);
    G_LaunchEntity(entityTemplates[medkit], ENTITY_NONE, medkit, 0, Vec2{0, 0}, 90.0f, 0, 0, 0);
    EXPECT_EQ(numEntities, ENTITY_MAX);
}

TEST_F(FirstRewardTest, AMissileLivesTemporarilyOrOneSecond) {
    int32_t plain = Define("plain_missile", "THINK AI_MISSILE 6 NONE 0\n");
    int32_t timed = Define("timed_missile", "THINK AI_MISSILE 6 NONE 0\nSTAT TEMPMISSILE 2500\n");
    uint32_t world = gameClocks[CLOCK_WORLD];
    G_LaunchEntity(players[0], ENTITY_PLAYER1, plain, 0, Vec2{0, 0}, 0.0f, 1, 0, 0);
    G_LaunchEntity(players[0], ENTITY_PLAYER1, timed, 0, Vec2{0, 0}, 0.0f, 1, 0, 0);
    EXPECT_EQ(entities[0].timedLife, 1);
    EXPECT_EQ(entities[0].timers[TIMER_LIFE], world + 1000);
    EXPECT_EQ(entities[1].timers[TIMER_LIFE], world + 2500);
    EXPECT_NEAR(entities[1].velX, 6.0f, 0.001f);
    EXPECT_EQ(entities[1].ownerIndex, ENTITY_PLAYER1);
}

// At skill 0 every 100000 points give a life, once per gain however many
// steps it passes; the score stops just short of the largest integer.
TEST_F(FirstRewardTest, TheScoreGivesExtraLivesAndStopsAtItsLimit) {
    struct Case {
        int32_t from, gain, lives;
    };
    const Case cases[] = {{99990, 20, 1}, {199990, 100020, 1}, {100010, 50000, 0}, {0, 99999, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        numEntities = 0;
        gameScore = c.from;
        G_AddScore(c.gain);
        EXPECT_EQ(gameScore, c.from + c.gain);
        EXPECT_EQ(Count(life), c.lives);
    }
    gameSkill = 1;
    numEntities = 0;
    gameScore = 99990;
    G_AddScore(20);
    EXPECT_EQ(Count(life), 0) << "above skill 0 the step is 150000";
    gameScore = SCORE_LIMIT;
    G_AddScore(5);
    EXPECT_EQ(gameScore, SCORE_LIMIT);
}

TEST_F(FirstRewardTest, AStreakPaysOutMoreItems) {
    struct Case {
        int32_t streak, items;
    };
    const Case cases[] = {{4, 1}, {6, 1}, {8, 3}, {10, 5}, {14, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.streak);
        numEntities = 0;
        fragStreak = c.streak;
        G_GiveItem(0, 1, 1);
        EXPECT_EQ(Count(medkit), c.items);
        // They fall from above the view, straight down.
        EXPECT_EQ(entities[0].y, 400.0f);
        EXPECT_EQ(entities[0].angle, -90.0f);
    }
    numEntities = 0;
    G_GiveItem(5, 0, 0);
    EXPECT_EQ(numEntities, 0) << "no item gives keys";
}

// An overdose of 5 during 10 s of invulnerability hurts by 5 and leaves
// 8.5 s; one of 40 ends it and starts a drug trip of 15 s.
TEST_F(FirstRewardTest, AnOverdoseCutsInvulnerabilityShort) {
    uint32_t real = gameClocks[CLOCK_REAL];
    G_GiveInvulnerability(10);
    EXPECT_EQ(players[0].timers[TIMER_INVULNERABLE], real + 10000);
    G_GiveOverdose(5);
    EXPECT_EQ(players[0].health, 95);
    EXPECT_EQ(players[0].timers[TIMER_INVULNERABLE], real + 8500);
    EXPECT_EQ(players[0].timers[TIMER_OVERDOSE], 0u);
    EXPECT_EQ(players[0].invulnerable, 1);

    G_GiveInvulnerability(1);
    EXPECT_EQ(players[0].timers[TIMER_INVULNERABLE], real + 9500);
    G_GiveOverdose(40);
    EXPECT_EQ(players[0].health, 55);
    EXPECT_EQ(players[0].invulnerable, 0);
    EXPECT_EQ(players[0].timers[TIMER_INVULNERABLE], real);
    EXPECT_EQ(players[0].timers[TIMER_OVERDOSE], real + 15000);
    EXPECT_EQ(players[0].overdose, 1);

    // Invulnerability ends the trip in turn; both stop 121 s ahead.
    G_GiveInvulnerability(500);
    EXPECT_EQ(players[0].overdose, 0);
    EXPECT_EQ(players[0].timers[TIMER_INVULNERABLE], real + 30000);
    for (int k = 0; k < 5; k++) {
        G_GiveInvulnerability(30);
    }
    EXPECT_EQ(players[0].timers[TIMER_INVULNERABLE], real + 121000);
}

// An item whose counts a script set near the i32 limit: each counter it
// raises is filled to its cap (health to the overheal cap, the rest to
// 999) instead of wrapping below zero, which for health killed a player
// with lives left; its power-ups run from now, not from a wrapped stamp.
TEST_F(FirstRewardTest, AnItemNearTheLimitFillsEachCounterToItsCap) {
    int32_t item = Define("hoard", "THINK AI_ITEM 0 NONE 0\nMOVETYPE WALK 0\nSTAT S_HEALTH 2147483647\n"
                                   "STAT S_EXTRALIFE 2147483647\nSTAT KEY 2147483647\nAMMO 3 2147483647\n"
                                   "STAT S_QUAD 2147483647\nSTAT S_SPEEDUP 2147483647\n");
    Entity& p = players[0];
    p.health = 100;
    p.lives = 2;
    p.keys = 5;
    p.ammo[3] = 10;
    int32_t i = Place(item, 0, 0);
    entities[i].pickedUp = 1;
    G_FinishEntity(i);
    EXPECT_EQ(p.health, PLAYER_OVERHEAL_MAX);
    EXPECT_EQ(p.lives, PLAYER_STAT_MAX);
    EXPECT_EQ(p.keys, PLAYER_STAT_MAX);
    EXPECT_EQ(p.ammo[3], PLAYER_STAT_MAX);
    uint32_t real = gameClocks[CLOCK_REAL];
    EXPECT_GT(p.timers[TIMER_QUAD], real + 1000000u);
    EXPECT_GT(p.timers[TIMER_SPEEDUP], real);
}

}  // namespace
