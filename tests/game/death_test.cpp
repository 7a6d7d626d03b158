// The death finish as the tick runs it: pick-ups, drops of a killed enemy,
// endings, death jumps and corpses that take an entity's place.
#include <gtest/gtest.h>

#include <string>

#include "frontend/seq.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"
#include "tests/game/damage_test_support.h"
#include "tests/game/move_test_support.h"
#include "world/map.h"

namespace {

// The lamp and its wreck are both AI_CONSTANT but differ in health, 5 against 7, so a test can
// tell which one stands there.
const char* kDefs =
    "ENTITY hero\nTHINK AI_USER 0 NONE 0\nOFFSET SIZE 16 16\nSTAT S_HEALTH 100\nSTAT TAKEDAMAGE_SURFACE 1\nEND\n"
    "ENTITY medkit\nTHINK AI_ITEM 0 NONE 0\nOFFSET SIZE 8 8\nSTAT S_HEALTH 25\nEND\n"
    "ENTITY body\nTHINK NONE 0 NONE 0\nEND\n"
    "ENTITY grunt\nTHINK AI_ZOMBIE 0 NONE 0\nOFFSET SIZE 10 10\nSTAT S_HEALTH 20\nSTAT TAKEDAMAGE_SURFACE 1\n"
    "STAT FRAG 1\nSTAT S_SCORE 10\nITEM medkit 0 0\nCORPSE body 0\nEND\n"
    "ENTITY finale\nTHINK AI_ZOMBIE 0 NONE 0\nSTAT S_HEALTH 1\nSTAT TAKEDAMAGE_SURFACE 1\nSTAT AI_ENDING 1\nEND\n"
    "ENTITY jumper\nTHINK AI_ZOMBIE 0 NONE 0\nOFFSET SIZE 10 10\nSTAT S_HEALTH 1\nSTAT TAKEDAMAGE_SURFACE 1\n"
    "STAT AI_DEATHJUMP 1\nEND\n"
    "ENTITY lampwreck\nTHINK AI_CONSTANT 0 NONE 0\nSTAT S_HEALTH 7\nSTAT TAKEDAMAGE_SURFACE 1\nEND\n"
    "ENTITY lamp\nTHINK AI_CONSTANT 0 NONE 0\nSTAT S_HEALTH 5\nSTAT TAKEDAMAGE_SURFACE 1\nCORPSE lampwreck 0\nEND\n";

class DeathTest : public DamageFixture {
protected:
    void SetUp() override {
        DamageFixture::SetUp();
        LoadDefs(kDefs);
        sysStartRequest = 0;
        MakePlayer(0, "hero", 0, 0);
    }
    // 100 is above the health of every enemy here, and the kill is credited to player 1. The call
    // only marks the entity as dying; the next world tick finishes the death, so tests run one
    // before they look at the results.
    void Kill(int32_t i) {
        G_DamageEntity(i, ENTITY_PLAYER1, -1, Vec2{entities[i].x + 20, entities[i].y}, 100, false, false, false,
                       false);
    }
};

TEST_F(DeathTest, APlayerTakingAMedkitGainsItsHealthAndTheItemGoes) {
    players[0].health = 50;
    int32_t kit = Place("medkit", 0, 0);
    // What the item's think does when the player walks into it.
    G_ItemPicked(entities[kit]) = 1;
    G_ItemPicker(entities[kit]) = 0;
    // Being taken is treated as a death: this flag is what makes the tick finish the item and hand
    // over its 25 health, 50 to 75.
    entities[kit].dying = 1;
    RunWorldTick(20);
    EXPECT_EQ(players[0].health, 75);
    EXPECT_EQ(numEntities, 0);
}

TEST_F(DeathTest, AGruntKilledByThePlayerLeavesItsCorpseAndDropsItsItem) {
    int32_t grunt = Place("grunt", 200, 0);
    Kill(grunt);
    ASSERT_TRUE(entities[grunt].dying);
    RunWorldTick(20);
    // Counted by definition, since the finish removes and adds entities and the old index no
    // longer tells which is which.
    EXPECT_EQ(CountOf("grunt"), 0);
    EXPECT_EQ(CountOf("body"), 1);
    EXPECT_EQ(CountOf("medkit"), 1);
    EXPECT_EQ(gameKills, 1);
    EXPECT_EQ(gameScore, 10);
}

TEST_F(DeathTest, AFinishThatKeepsItsEntityRunsOncePerTick) {
    Cfg_Set("map_sequence", 0, "finale_seq");
    int32_t finale = Place("finale", 0, 0);
    Place("body", 50, 0);
    gameFadeOut = 1;
    entities[finale].dying = 1;
    entities[finale].health = 0;
    RunWorldTick(20);
    // The finale stays in the table after its finish, so a second pass in the same tick would log
    // this line twice.
    EXPECT_EQ(LogCount("\t-  Loading sequence finale_seq"), 1);
    EXPECT_EQ(seqActive, 1);

    // Without the fade-out the level ends after half a second.
    seqActive = 0;
    numEntities = 0;
    gameLevelStartPending = 0;
    gameFadeOut = 0;
    gameFadeOutEnd = 0;
    finale = Place("finale", 0, 0);
    Kill(finale);
    RunWorldTick(20);
    EXPECT_EQ(gameLevelEnding, 1);
    // The end is timed on the real clock, unlike the world clock stamps of entities.
    EXPECT_EQ(gameLevelEndTime, gameClocks[CLOCK_REAL] + 500);
}

TEST_F(DeathTest, ADeathJumpFliesOffAndExpiresLater) {
    int32_t jumper = Place("jumper", 300, 0);
    Kill(jumper);
    RunWorldTick(20);
    ASSERT_EQ(CountOf("jumper"), 1) << "it is flung, not removed";
    const Entity& e = entities[0];
    EXPECT_TRUE(e.disabled);
    EXPECT_TRUE(e.pickedUp);
    // The flung body is out of play: it takes no damage and has no width, and only its timer still
    // matters.
    EXPECT_EQ(e.damageMode, TAKEDAMAGE_NONE);
    EXPECT_EQ(e.width, 0.0f);
    EXPECT_EQ(e.timers[TIMER_TEMPMISSILE], gameClocks[CLOCK_WORLD] + 2500);
    // 10 ticks of 50 ms make 500, well short of the 2500; the 45 further down bring the total to
    // 2750, just past it.
    for (int k = 0; k < 10; k++) {
        RunWorldTick(50);
    }
    EXPECT_EQ(CountOf("jumper"), 1);
    for (int k = 0; k < 45; k++) {
        RunWorldTick(50);
    }
    EXPECT_EQ(CountOf("jumper"), 0);
}

TEST_F(DeathTest, AConstantWithAConstantCorpseBecomesItInPlace) {
    int32_t lamp = Place("lamp", 100, 50);
    Kill(lamp);
    RunWorldTick(20);
    // One entity, not two: the wreck takes over the lamp's slot and its place, with its own 7
    // health and the dying mark cleared.
    ASSERT_EQ(numEntities, 1);
    EXPECT_EQ(entities[0].def, G_EntityIndex("lampwreck"));
    EXPECT_EQ(entities[0].health, 7);
    EXPECT_FALSE(entities[0].dying);
    EXPECT_FLOAT_EQ(entities[0].x, 100.0f);
}

}  // namespace
