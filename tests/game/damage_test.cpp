// Damage to entities: shields, heals, one-ups, EMP kills, knockback,
// group deaths and the kill credit with its streaks and frag rewards.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "tests/game/damage_test_support.h"
#include "world/map.h"

namespace {

// Most blocks set up one rule, so a result shows which rule acted: nocombo is frag plus
// AI_NOCOMBO, and bigfrag is frag with a score near the int32_t limit. PLIXO_END is left out
// because LoadDefs appends it.
const char* kDefs =
    "ENTITY corpse\nTHINK NONE 0 NONE 0\nMOVETYPE WALK 1\nEND\n"
    "ENTITY grunt\nTHINK AI_ZOMBIE 0 NONE 0\nMOVETYPE WALK 1\nOFFSET SIZE 10 10\nSTAT S_HEALTH 100\n"
    "STAT TAKEDAMAGE_SURFACE 1\nCORPSE corpse 0\nEND\n"
    "ENTITY shielded\nTHINK AI_ZOMBIE 0 NONE 0\nSTAT S_HEALTH 100\nSTAT TAKEDAMAGE_SURFACE 1\n"
    "STAT DAMAGE_SHIELD 25\nEND\n"
    "ENTITY tough\nTHINK AI_ZOMBIE 0 NONE 0\nMOVETYPE WALK 1\nSTAT S_HEALTH 10\nSTAT TAKEDAMAGE_SURFACE 1\n"
    "STAT S_EXTRALIFE 1\nCORPSE corpse 0\nEND\n"
    "ENTITY boss\nTHINK AI_ZOMBIE 0 NONE 0\nMOVETYPE WALK 1\nOFFSET SIZE 10 10\nSTAT S_HEALTH 100\n"
    "STAT TAKEDAMAGE_SURFACE 1\nSTAT AI_BOSS 1\nEND\n"
    "ENTITY droid\nTHINK AI_ZOMBIE 0 NONE 0\nSTAT S_HEALTH 100\nSTAT TAKEDAMAGE_SURFACE 1\n"
    "STAT TAKEDAMAGE_EMP_FRAG 1\nEND\n"
    "ENTITY zapper\nTHINK AI_MISSILE 0 NONE 0\nSTAT DAMAGE_EMP 500\nEND\n"
    "ENTITY slayer\nTHINK AI_MISSILE 0 NONE 0\nSTAT AI_IGNORE_ONEUPS 1\nEND\n"
    "ENTITY rider\nTHINK AI_ZOMBIE 0 NONE 0\nSTAT S_HEALTH 10\nSTAT TAKEDAMAGE_SURFACE 1\nEND\n"
    "ENTITY mount\nTHINK AI_ZOMBIE 0 NONE 0\nSTAT S_HEALTH 500\nSTAT TAKEDAMAGE_SURFACE 1\nSTAT FRAG 1\n"
    "STAT S_SCORE 100\nEND\n"
    "ENTITY frag\nTHINK AI_ZOMBIE 0 NONE 0\nSTAT S_HEALTH 1\nSTAT TAKEDAMAGE_SURFACE 1\nSTAT FRAG 1\n"
    "STAT S_SCORE 100\nEND\n"
    "ENTITY nocombo\nTHINK AI_ZOMBIE 0 NONE 0\nSTAT S_HEALTH 1\nSTAT TAKEDAMAGE_SURFACE 1\nSTAT FRAG 1\n"
    "STAT S_SCORE 100\nSTAT AI_NOCOMBO 1\nEND\n"
    "ENTITY bigfrag\nTHINK AI_ZOMBIE 0 NONE 0\nSTAT S_HEALTH 1\nSTAT TAKEDAMAGE_SURFACE 1\nSTAT FRAG 1\n"
    "STAT S_SCORE 1500000000\nEND\n"
    "ENTITY loader\nTHINK AI_ITEM 0 NONE 0\nOFFSET SIZE 8 8\nSTAT S_FREELOAD 10\nEND\n"
    "ENTITY quadder\nTHINK AI_ITEM 0 NONE 0\nOFFSET SIZE 8 8\nSTAT S_QUAD 10\nEND\n";

class DamageTest : public DamageFixture {
protected:
    // The fixture's SetUp goes first: it registers the variables and sets the clocks before any
    // definition is read.
    void SetUp() override {
        DamageFixture::SetUp();
        LoadDefs(kDefs);
    }
    static Vec2 At(float x, float y) { return Vec2{x, y}; }
};

TEST_F(DamageTest, ShieldsCutHitsAndHealsStopAtFullHealth) {
    // DAMAGE_SHIELD is the percentage that gets through, not the part held back: with 25, a hit of
    // 40 takes 10 and leaves 90. A negative amount heals.
    struct Case {
        const char* def;
        int32_t health;
        int32_t amount;
        int32_t after;
    } cases[] = {
        {"shielded", 100, 40, 90},  // 25 percent of 40
        {"grunt", 100, 40, 60},     // no shield
        {"grunt", 80, -50, 100},    // the heal stops at S_HEALTH
        {"shielded", 5, 3, 5},      // 0.75 truncates to nothing
        {"grunt", 80, INT32_MIN, 100},  // the largest heal does not overflow
    };
    for (const Case& c : cases) {
        // Starting again from an empty table puts the new entity in slot 0, with no neighbour from
        // the case before.
        numEntities = 0;
        int32_t i = Place(c.def, 0, 0);
        entities[i].health = c.health;
        // The arguments begin with the target, the attacker, the definition that deals the damage,
        // the point of the hit and the amount. ENTITY_NONE with -1 is a hit that nobody dealt.
        G_DamageEntity(i, ENTITY_NONE, -1, At(0, 0), c.amount, false, false, false, false);
        EXPECT_EQ(entities[i].health, c.after) << c.def << " " << c.amount;
    }
}

TEST_F(DamageTest, AOneUpRevivesWithoutACorpseUntilTheSecondDeath) {
    int32_t i = Place("tough", 0, 0);
    // 25 is more than the 10 health, so this hit would kill; the one S_EXTRALIFE is spent instead,
    // which takes lives from 1 to 0 and puts health back to 10.
    G_DamageEntity(i, ENTITY_NONE, -1, At(50, 0), 25, false, false, false, false);
    ASSERT_EQ(numEntities, 1) << "a one-up leaves no corpse";
    EXPECT_EQ(entities[i].health, 10);
    EXPECT_EQ(entities[i].lives, 0);
    EXPECT_FALSE(entities[i].dying);
    // The hold is a stamp on the world clock, not a countdown: 20000 + 1500 = 21500 here.
    EXPECT_EQ(entities[i].timers[TIMER_APPEAR], gameClocks[CLOCK_WORLD] + 1500);

    // While the hold runs nothing hurts it.
    G_DamageEntity(i, ENTITY_NONE, -1, At(50, 0), 25, false, false, false, false);
    EXPECT_EQ(entities[i].health, 10);
    // This moves the clock to 21600, 100 ms past the end of the hold, so the next hit counts and
    // finds no life left.
    gameClocks[CLOCK_WORLD] += 1600;
    G_DamageEntity(i, ENTITY_NONE, -1, At(50, 0), 25, false, false, false, false);
    EXPECT_TRUE(entities[i].dying);
    // Damage to a dying entity is ignored.
    G_DamageEntity(i, ENTITY_NONE, -1, At(50, 0), -100, false, false, false, false);
    // The call before is a heal of 100; had it been applied, health would be above 0.
    EXPECT_LE(entities[i].health, 0);
}

TEST_F(DamageTest, SourcesThatIgnoreOneUpsOrFragByEmpKillAtOnce) {
    int32_t tough = Place("tough", 0, 0);
    // No slayer is placed: its definition index alone carries AI_IGNORE_ONEUPS into the damage
    // path.
    G_DamageEntity(tough, ENTITY_NONE, G_EntityIndex("slayer"), At(50, 0), 25, false, false, false, false);
    EXPECT_TRUE(entities[tough].dying);
    // The spare life is gone as well, although it did not revive the entity.
    EXPECT_EQ(entities[tough].lives, 0);

    int32_t droid = Place("droid", 0, 0);
    G_DamageEntity(droid, ENTITY_NONE, G_EntityIndex("zapper"), At(50, 0), 1, false, true, false, false);
    // The amount is 1 against 100 health: a plain hit would leave 99, and taking off the zapper's
    // DAMAGE_EMP of 500 would leave -400. Exactly -1 shows that the health is set, not subtracted
    // from.
    EXPECT_EQ(entities[droid].health, -1);
    EXPECT_TRUE(entities[droid].dying);
}

TEST_F(DamageTest, AHitPushesAwayFromItsPointAndABossLess) {
    // The expected speeds are for 5 points of damage, with positive y upwards. The grunt gets 1
    // each way, or 0.2 a point; the boss loses 0.3 of the sideways push but only 0.1 of the lift.
    struct Case {
        const char* def;
        float kx;
        float ky;
    } cases[] = {{"grunt", -1.0f, 1.0f}, {"boss", -0.7f, 0.9f}};
    for (const Case& c : cases) {
        numEntities = 0;
        int32_t i = Place(c.def, 0, 0);
        // From the right, below the top of the body.
        G_DamageEntity(i, ENTITY_NONE, -1, At(40, 5), 5, false, false, false, false);
        EXPECT_NEAR(entities[i].velocityX, c.kx, 1e-4f) << c.def;
        EXPECT_NEAR(entities[i].velocityY, c.ky, 1e-4f) << c.def;
    }
    // From the left and above the body: right and down.
    numEntities = 0;
    int32_t i = Place("grunt", 0, 0);
    // Both signs turn round with the point: it now lies left of the body and above it, while the
    // amount, and so the size of the push, stays the same.
    G_DamageEntity(i, ENTITY_NONE, -1, At(-40, 30), 5, false, false, false, false);
    EXPECT_NEAR(entities[i].velocityX, 1.0f, 1e-4f);
    EXPECT_NEAR(entities[i].velocityY, -1.0f, 1e-4f);
}

TEST_F(DamageTest, TheDeathOfAUserMemberKillsAndCreditsItsParent) {
    int32_t mount = Place("mount", 0, 0);
    int32_t rider = Place("rider", 0, 20);
    // The tie is made by hand from both ends: the parent counts its child, and the rider names the
    // mount as parent and owner with the MEMBER_USER role.
    entities[mount].childCount = 1;
    entities[rider].parent = mount;
    entities[rider].owner = mount;
    entities[rider].membership = MEMBER_USER;
    // 50 kills the rider with its 10 health; the mount has 500 and is not hit itself, so its death
    // can come only through the tie.
    G_DamageEntity(rider, ENTITY_PLAYER1, -1, At(30, 20), 50, false, false, false, false);
    EXPECT_TRUE(entities[rider].dying);
    EXPECT_TRUE(entities[mount].dying);
    EXPECT_TRUE(entities[mount].killCredited);
    // The rider has neither FRAG nor S_SCORE, so the 100 points and the single kill are the
    // mount's.
    EXPECT_EQ(gameScore, 100);
    EXPECT_EQ(gameKills, 1);
}

TEST_F(DamageTest, TargetsAndTriggerLinksOutsideTheirTablesAreNone) {
    int32_t i = Place("grunt", 0, 0);
    // A record beyond the count is not an entity.
    entities[1] = entities[0];
    G_DamageEntity(1, ENTITY_NONE, -1, At(0, 0), 500, false, false, false, false);
    G_DamageEntity(ENTITY_MAX + 10, ENTITY_NONE, -1, At(0, 0), 500, false, false, false, false);
    EXPECT_EQ(entities[1].health, 100);
    EXPECT_EQ(numEntities, 1);

    // A linked object past the level's triggers is no link: the record
    // there is not touched.
    numMapTriggers = 2;
    // Link numbers start at 1, so linkedObject 5 would mean index 4, past the two triggers in use.
    // The 77 is a marker that shows any write to that record.
    mapTriggers[4].entity.health = 77;
    entities[i].link = 5;
    entities[i].linkedObject = 5;
    G_DamageEntity(i, ENTITY_NONE, -1, At(0, 0), 500, false, false, false, false);
    EXPECT_TRUE(entities[i].dying);
    EXPECT_EQ(mapTriggers[4].entity.health, 77);
    EXPECT_EQ(mapTriggers[4].entity.spawnedCount, 0);
}

TEST_F(DamageTest, FragKillsScoreByStreakOnce) {
    // With this kill counted, streaks of 1, 2 and 7 pay 1, 2 and 5 times the score, so the factor
    // stops growing. AI_NOCOMBO keeps it at 1. Twice 1500000000 does not fit in an int32_t, and
    // the total ends at GAME_SCORE_MAX.
    struct Case {
        const char* def;
        int32_t streakBefore;
        int32_t score;
    } cases[] = {{"frag", 6, 500},    {"frag", 1, 200},          {"frag", 0, 100},
                 {"nocombo", 6, 100}, {"bigfrag", 0, 1500000000}, {"bigfrag", 1, GAME_SCORE_MAX}};
    for (const Case& c : cases) {
        numEntities = 0;
        gameScore = 0;
        // Set afresh for each case, as the kills before it have changed the streak.
        playerStates[0].streakCount = c.streakBefore;
        int32_t i = Place(c.def, 0, 0);
        G_DamageEntity(i, ENTITY_PLAYER1, -1, At(10, 0), 5, false, false, false, false);
        EXPECT_EQ(gameScore, c.score) << c.def << " after " << c.streakBefore;
        // The credit is given once, however often it is asked for.
        G_KillCredit(0, i, false);
        EXPECT_EQ(gameScore, c.score) << c.def;
    }
}

TEST_F(DamageTest, The100thAnd200thFragsGiveRewardItems) {
    // The rewards fall as items from above the view; the player takes them
    // by touch, so the test looks for the items, not the stats.
    gameKillStreak = 98;
    // Each credit needs a newly placed frag, because one entity is credited only once.
    G_KillCredit(0, Place("frag", 0, 0), false);
    EXPECT_EQ(CountOf("loader") + CountOf("quadder"), 0);
    G_KillCredit(0, Place("frag", 0, 0), false);
    EXPECT_EQ(gameKillStreak, 100);
    EXPECT_EQ(CountOf("loader"), 1);
    EXPECT_EQ(CountOf("quadder"), 0);
    gameKillStreak = 199;
    // This kill goes to the second player, yet it moves the same gameKillStreak from 199 to 200:
    // the count is shared by both players.
    G_KillCredit(1, Place("frag", 0, 0), false);
    EXPECT_EQ(CountOf("quadder"), 1);
    // Still the one from the 100th kill; the 200th adds no second loader.
    EXPECT_EQ(CountOf("loader"), 1);
    EXPECT_EQ(gameKillStreak, 0) << "the count starts again";
}

TEST_F(DamageTest, OneUpsWhoseBlastsReachEachOtherEachSpendOneLife) {
    // Each revival sets off a blast that kills the other: the revived one
    // holds before its blast goes off, so the pair ends instead of running
    // the stack out.
    LoadDefs("ENTITY bomb\nTHINK AI_ZOMBIE 0 NONE 0\nMOVETYPE WALK 1\nOFFSET SIZE 10 10\nSTAT S_HEALTH 10\n"
             "STAT TAKEDAMAGE_SURFACE 1\nSTAT S_EXTRALIFE 3\nSTAT DAMAGE 100\nSTAT DAMAGE_SPLASH 200\nEND\n");
    int32_t a = Place("bomb", 0, 0);
    // At 20 units apart each bomb stands well inside the other's splash of 200, and a blast of 100
    // is far above 10 health.
    int32_t b = Place("bomb", 20, 0);
    // One hit starts the chain: a drops to 2 lives and blasts b, b drops to 2 lives and blasts
    // back, and that blast finds a in its hold and does nothing.
    G_DamageEntity(a, ENTITY_NONE, -1, At(0, 0), 25, false, false, false, false);
    ASSERT_EQ(CountOf("bomb"), 2);
    for (int32_t i : {a, b}) {
        EXPECT_EQ(entities[i].lives, 2) << i;
        EXPECT_EQ(entities[i].health, 10) << i;
        EXPECT_FALSE(entities[i].dying) << i;
        EXPECT_EQ(entities[i].timers[TIMER_APPEAR], gameClocks[CLOCK_WORLD] + 1500) << i;
    }
}

}  // namespace
