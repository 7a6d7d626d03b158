// The first game's tick and player: the fade at a level start, the
// overheal decay, the jump and its window, and the controls.
#include <gtest/gtest.h>

#include <cstring>

#include "frontend/seq.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "tests/support/test_support.h"
#include "world/map.h"

namespace {

class FirstTickTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        players[0] = G_DefaultEntity();
        players[0].health = 100;
        players[0].y = 100.0f;
        numEntities = 0;
        seqActive = 0;
        sysStartRequest = 0;
        gameLevelStartPending = 0;
        mapEndRequest = 0;
        gameFocusEndTime = 0;
        gameImmortal = 0;
        memset(gameClocks, 0, sizeof(gameClocks));
        memset(inputKeys, 0, sizeof(inputKeys));
        memset(playerControlsHeld, 0, sizeof(playerControlsHeld));
        for (int32_t i = 0; i < INPUT_ACTIONS; i++) {
            inputBindings[i] = -1;
        }
        inputBindings[CONTROL_DOWN] = 'S';
        inputBindings[CONTROL_JUMP] = 'W';
        inputGamepadOn = 0;
    }
};

TEST_F(FirstTickTest, FadeRisesAfterTheLevelStart) {
    struct Case {
        uint32_t real;
        uint8_t titled;
        float fade;
    };
    const Case cases[] = {
        {1000, 0, 0.6f}, {1000, 1, 0.0f}, {400, 0, 0.0f}, {1500, 1, 0.5f}, {2500, 1, 1.0f}, {9000, 0, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.real);
        gameClocks[CLOCK_REAL] = c.real;
        mapHasTitle = c.titled;
        mapEndTime = 100000;  // the world holds; only the fade is looked at
        G_RunFrame();
        EXPECT_NEAR(gameFadeLevel, c.fade, 0.001f);
    }
}

TEST_F(FirstTickTest, OverhealDecaysInSteps) {
    // 125 loses a point every 250 ms down to 120, then every 500 ms to 110,
    // then every 1000 ms to 100, and stops there.
    players[0].health = 125;
    playerHealthTime = 0;
    uint32_t last = 0;
    int32_t lastHealth = 125;
    for (uint32_t t = 0; t <= 25000; t += 10) {
        gameClocks[CLOCK_REAL] = t;
        G_RunEntities();
        int32_t h = players[0].health;
        if (h != lastHealth) {
            ASSERT_EQ(h, lastHealth - 1) << t;
            uint32_t step = t - last;
            if (lastHealth > 1 && last > 0) {
                uint32_t expected = lastHealth <= 110 ? 1000 : lastHealth <= 120 ? 500 : 250;
                EXPECT_EQ(step, expected) << "to " << h;
            }
            last = t;
            lastHealth = h;
        }
    }
    EXPECT_EQ(players[0].health, 100);
}

TEST_F(FirstTickTest, JumpWindowHoldsTheClimbAndClosesOnRelease) {
    Entity& p = players[0];
    p.moveType = MOVETYPE_WALK;
    p.onGround = 1;
    gameJumpLatch = 0;
    gamePlayerLandTime = 0;
    gameClocks[CLOCK_REAL] = 1000;
    inputKeys['W'] = 1;
    G_PlayerThink();
    EXPECT_FLOAT_EQ(p.velY, 5.0f);
    EXPECT_FLOAT_EQ(p.y, 101.5f);
    EXPECT_EQ(p.onGround, 0);
    EXPECT_EQ(gamePlayerLandTime, 1250u);

    // Held within the window the climb goes on.
    p.velY = 2.0f;
    gameClocks[CLOCK_REAL] = 1200;
    G_PlayerThink();
    EXPECT_FLOAT_EQ(p.velY, 5.0f);

    // Let go in the air: the window closes, and a new press does nothing.
    inputKeys['W'] = 0;
    gameClocks[CLOCK_REAL] = 1210;
    G_PlayerThink();
    EXPECT_EQ(gamePlayerLandTime, 1210u);
    p.velY = 1.0f;
    inputKeys['W'] = 1;
    gameClocks[CLOCK_REAL] = 1220;
    G_PlayerThink();
    EXPECT_FLOAT_EQ(p.velY, 1.0f);

    // A speed-up lets a released jump start again in the air.
    inputKeys['W'] = 0;
    p.speedUp = 1;
    G_PlayerThink();
    inputKeys['W'] = 1;
    gameClocks[CLOCK_REAL] = 1230;
    G_PlayerThink();
    EXPECT_FLOAT_EQ(p.velY, 5.0f);
}

TEST_F(FirstTickTest, DownActsAsUseAndAResetHoldsEveryControl) {
    inputKeys['S'] = 1;
    G_PlayerControls();
    EXPECT_EQ(playerControls[CONTROL_DOWN], 1);
    EXPECT_EQ(playerControls[CONTROL_USE], 1);

    Input_KeyOnce(INPUT_RESET_CODE);
    inputKeys['S'] = 1;  // still held after the reset
    G_PlayerControls();
    EXPECT_EQ(playerControlsHeld[CONTROL_USE], 1);
    inputKeys['S'] = 0;
    G_PlayerControls();
    EXPECT_EQ(playerControlsHeld[CONTROL_USE], 0);
}

TEST_F(FirstTickTest, AFocusHoldsThePlayer) {
    Entity& p = players[0];
    p.moveType = MOVETYPE_WALK;
    p.onGround = 1;
    gameJumpLatch = 0;
    gamePlayerLandTime = 0;
    gameClocks[CLOCK_REAL] = 1000;
    gameFocusEndTime = 2000;
    inputKeys['W'] = 1;
    G_PlayerThink();
    EXPECT_EQ(playerControls[CONTROL_JUMP], 1);  // read, but not acted on
    EXPECT_FLOAT_EQ(p.velY, 0.0f);
    EXPECT_FALSE(G_ControlsLive());
}

// The developer's score key adds while it is held, through the score's own
// rule: from just below the score's end it stops there instead of wrapping.
TEST_F(FirstTickTest, TheScoreKeyStopsAtTheScoresEnd) {
    sysDeveloper = 1;
    sysCheats = 1;
    Cfg_Set("czwjsbrz", 1, "");
    gameScore = SCORE_LIMIT - 1;
    mapEndTime = 0;
    mapEndRequest = 0;
    inputKeys['L'] = 1;
    for (int frame = 0; frame < 20; frame++) {
        gameClocks[CLOCK_REAL] = 5000 + 10 * (uint32_t)frame;
        G_RunFrame();
    }
    EXPECT_GE(gameScore, SCORE_LIMIT);
    sysDeveloper = 0;
    sysCheats = 0;
    Cfg_Set("czwjsbrz", 0, "");
}

}  // namespace
