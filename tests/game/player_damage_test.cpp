// The players' damage: skill, throttled sources, respawn, the final death
// and teleport pads with their drones.
#include <gtest/gtest.h>

#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "tests/game/damage_test_support.h"
#include "world/map.h"

namespace {

// Both players use this definition. Its 100 health is the base of the expected losses, and the
// song name is the one searched for in the log.
const char* kDefs =
    "ENTITY hero\nTHINK AI_USER 0 NONE 0\nMOVETYPE WALK 1\nOFFSET SIZE 16 16\nSTAT S_HEALTH 100\n"
    "STAT TAKEDAMAGE_SURFACE 1\nSOUND STATIC S_SONG_DIE lament\nEND\n";

class PlayerDamageTest : public DamageFixture {
protected:
    void SetUp() override {
        DamageFixture::SetUp();
        LoadDefs(kDefs);
        MakePlayer(0, "hero", 0, 0);
        MakePlayer(1, "hero", 50, 0);
        // Without lives a fatal hit on player 1 is final, and a test that wants a respawn grants
        // lives itself.
        players[0].lives = 0;
    }
    void Hit(int32_t player, int32_t amount, bool throttled = false) {
        G_DamageEntity(player == 0 ? ENTITY_PLAYER1 : ENTITY_PLAYER2, ENTITY_NONE, -1, Vec2{0, 0}, amount,
                       throttled, false, false, false);
    }
    // A trigger with its box centred on (x, y).
    int32_t AddTrigger(int32_t type, int32_t x, int32_t y) {
        // The trigger and its object point at each other by index. The trigger's index is
        // returned, while G_TeleportPlayer takes the source pad as an object index and the target
        // as a trigger index.
        int32_t t = numMapTriggers++;
        mapTriggers[t].type = (uint16_t)type;
        mapTriggers[t].xMin = x - 20;
        mapTriggers[t].xMax = x + 20;
        mapTriggers[t].yMin = y - 20;
        mapTriggers[t].yMax = y + 20;
        int32_t o = numMapTriggerObjects++;
        mapTriggerObjects[o].trigger = t;
        mapTriggerObjects[o].firstLinedef = -1;
        mapTriggers[t].object = o;
        return t;
    }
};

TEST_F(PlayerDamageTest, TheEasiestSkillTakesOffAFourthOfEveryHitAboveOne) {
    struct Case {
        int32_t skill;
        // At skill 0 the losses fit six tenths rounded down: 10 costs 6 and 2 costs 1. A hit of 1
        // still costs 1, where the same rounding would give 0.
        int32_t amount;
        int32_t loss;
    } cases[] = {{0, 1, 1}, {0, 10, 6}, {0, 2, 1}, {1, 10, 10}, {3, 10, 10}};
    for (const Case& c : cases) {
        gameSkill = c.skill;
        players[0].health = 100;
        Hit(0, c.amount);
        EXPECT_EQ(100 - players[0].health, c.loss) << "skill " << c.skill << " hit " << c.amount;
    }
}

TEST_F(PlayerDamageTest, AThrottledSourceCountsOncePer250Ms) {
    gameSkill = 1;
    Hit(0, 5, true);
    gameClocks[CLOCK_WORLD] += 100;
    Hit(0, 5, true);
    EXPECT_EQ(players[0].health, 95);
    // The clock is now 251 ms past the first hit, just beyond the window, and the hit dropped at
    // 100 ms has not restarted it.
    gameClocks[CLOCK_WORLD] += 151;
    Hit(0, 5, true);
    EXPECT_EQ(players[0].health, 90);
    // Unthrottled hits are not held back.
    Hit(0, 5);
    EXPECT_EQ(players[0].health, 85);
}

TEST_F(PlayerDamageTest, HitsAreDroppedWhileTheLevelFadesInOrAFocusRuns) {
    gameSkill = 1;
    // Both windows run on the real clock. The first is closed before the second opens, so either
    // one has to stop its hit alone.
    gameLevelEndTime = gameClocks[CLOCK_REAL] + 100;
    Hit(0, 10);
    gameLevelEndTime = 0;
    gameFocusEndTime = gameClocks[CLOCK_REAL] + 100;
    Hit(0, 10);
    gameFocusEndTime = 0;
    EXPECT_EQ(players[0].health, 100);
    cheatGodMode = 1;
    Hit(0, 10);
    EXPECT_EQ(players[0].health, 100);
}

TEST_F(PlayerDamageTest, ADeathWithLivesLeftRespawnsAtTheCostOfALife) {
    gameSkill = 1;
    players[0].lives = 2;
    // 150 is more than the full health of 100. The respawn happens inside this call, without a
    // tick, and no game over is scheduled.
    Hit(0, 150);
    EXPECT_EQ(players[0].lives, 1);
    EXPECT_EQ(players[0].health, 100);
    EXPECT_EQ(playerDying[0], 0);
    EXPECT_EQ(gameOverTime, 0u);
}

TEST_F(PlayerDamageTest, TheFinalDeathStartsGameOverAndTheDeathSong) {
    gameSkill = 1;
    Hit(0, 150);
    EXPECT_EQ(playerDying[0], 1);
    EXPECT_EQ(playerDeathTime[0], gameClocks[CLOCK_REAL] + 2000);
    EXPECT_EQ(gameOverTime, gameClocks[CLOCK_REAL] + 2000);
    EXPECT_EQ(LogCount("Player #1 died..."), 1);
    EXPECT_EQ(LogCount("\t\t- Attempting to stream lament"), 1);
}

TEST_F(PlayerDamageTest, InCoopTheFirstFinalDeathWaitsForTheOtherPlayer) {
    gameSkill = 1;
    numPlayers = 2;
    players[0].health = players[1].health = 100;
    Hit(0, 150);
    EXPECT_EQ(playerDying[0], 1);
    EXPECT_EQ(gameOverTime, 0u);
    EXPECT_EQ(LogCount("\t\t- Attempting to stream lament"), 0);
    gameClocks[CLOCK_REAL] += 500;
    Hit(1, 150);
    EXPECT_EQ(LogCount("Player #2 died..."), 1);
    // The two seconds count from the second death, which makes it 2500 ms after the first.
    EXPECT_EQ(gameOverTime, gameClocks[CLOCK_REAL] + 2000);
}

TEST_F(PlayerDamageTest, AnExitPadEndsTheLevelWithoutMovingThePlayer) {
    int32_t pad = AddTrigger(TRIGGER_TELEPORT, 0, 0);
    int32_t exit = AddTrigger(TRIGGER_EXIT, 1000, 0);
    // At 3 the player is off the centre of both pads, so being moved to either would show.
    players[0].x = 3;
    // True reports that the level ends, and the player is still put on hold for a second.
    EXPECT_TRUE(G_TeleportPlayer(0, mapTriggers[pad].object, exit));
    EXPECT_FLOAT_EQ(players[0].x, 3.0f);
    EXPECT_EQ(players[0].timers[TIMER_APPEAR], gameClocks[CLOCK_WORLD] + 1000);
}

TEST_F(PlayerDamageTest, DronesComeAlongOnlyOverLongTeleports) {
    int32_t drone = LoadDefs("ENTITY helper\nTHINK AI_FOLLOW 0 NONE 0\nMOVETYPE FLY 1\nEND\n");
    entityDefs[drone].flags[DF_AI_DRONE] = 1;
    playerStates[0].droneCount = 1;
    AddTrigger(TRIGGER_TELEPORT, 0, 0);
    // The two targets bracket the limit: a distance of exactly 300 leaves the drone behind, and
    // 350 brings it.
    int32_t nearPad = AddTrigger(TRIGGER_TELEPORT, 300, 0);
    int32_t farPad = AddTrigger(TRIGGER_TELEPORT, 350, 0);
    int32_t d = Place("helper", -30, 40);
    entities[d].owner = ENTITY_PLAYER1;

    // The second argument is the object of the pad at 0, the first one added.
    EXPECT_FALSE(G_TeleportPlayer(0, 0, nearPad));
    EXPECT_FLOAT_EQ(players[0].x, 300.0f);
    // The pad's lower edge is at -20, and 1.25 times the width of 16 adds 20, so the player
    // arrives at y 0.
    EXPECT_FLOAT_EQ(players[0].y, -20.0f + 1.25f * 16.0f);
    EXPECT_FLOAT_EQ(entities[d].x, -30.0f) << "300 units: it stays";

    // The player already stands at 300, only 50 from the target. It is the 350 between the pads
    // that brings the drone.
    EXPECT_FALSE(G_TeleportPlayer(0, 0, farPad));
    EXPECT_FLOAT_EQ(entities[d].x, 350.0f);
    EXPECT_TRUE(entities[d].teleportInPending);
    EXPECT_EQ(entities[d].timers[TIMER_FIRST], gameClocks[CLOCK_WORLD] + 1500);
}

}  // namespace
