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

// One tick of 40 ms (60 unclamped): a drug trip slows the world to a
// quarter and the player to a half while a second or more is left, less in
// its last second; invulnerability runs the world at double speed until
// its last second and the player at the unclamped time; neither scales
// while a focus holds the camera.
TEST_F(FirstTickTest, ThePowerUpsScaleTheClocksUnlessAFocusRuns) {
    struct Case {
        const char* what;
        uint32_t tripLeft, invulnerableLeft, focusLeft;
        uint32_t world, player;
    };
    const Case cases[] = {
        {"nothing runs", 0, 0, 0, 40, 40},
        {"trip, 2 s left", 2000, 0, 0, 10, 20},
        {"trip, 0.5 s left", 500, 0, 0, 20, 40},
        {"trip and invulnerability", 2000, 3000, 0, 10, 20},
        {"invulnerability, 3 s left", 0, 3000, 0, 80, 60},
        {"invulnerability, 0.5 s left", 0, 500, 0, 40, 60},
        {"trip under a focus", 2000, 0, 500, 40, 40},
        {"invulnerability under a focus", 0, 3000, 500, 40, 40},
    };
    const uint32_t real = 10000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gameClocks[CLOCK_REAL] = real;
        gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = 5000;
        mapEndTime = 0;
        players[0].timers[TIMER_OVERDOSE] = real + c.tripLeft;
        players[0].timers[TIMER_INVULNERABLE] = real + c.invulnerableLeft;
        gameFocusEndTime = real + c.focusLeft;
        sysFrameMs = 40;
        sysFrameMsFull = 60;
        G_RunFrame();
        EXPECT_EQ(gameClocks[CLOCK_WORLD], 5000u + c.world);
        EXPECT_EQ(gameClocks[CLOCK_PLAYER], 5000u + c.player);
        EXPECT_EQ(gameScaledFrameMs, c.world);
    }
}

// The world holds while the level-start or level-end time lies ahead and
// an asked-for level end comes when it passes, for a living player only:
// a dead player's world runs on to the game over.
TEST_F(FirstTickTest, ADeadPlayerNeverHoldsTheTick) {
    const uint32_t real = 10000;
    gameOverTime = real + 5000;
    for (int32_t health : {100, 0}) {
        SCOPED_TRACE(health);
        players[0].health = health;
        gameClocks[CLOCK_REAL] = real;
        gameClocks[CLOCK_WORLD] = 5000;
        mapEndRequest = 1;
        mapEndTime = real + 1000;
        sysFrameMs = sysFrameMsFull = 40;
        G_RunFrame();
        EXPECT_EQ(gameClocks[CLOCK_WORLD], health > 0 ? 5000u : 5040u);
    }
    // Past the end time no end sequence comes for the dead player either:
    // the tick runs on.
    players[0].health = 0;
    mapEndTime = real - 1;
    G_RunFrame();
    EXPECT_EQ(seqActive, 0);
    EXPECT_EQ(gameClocks[CLOCK_WORLD], 5080u);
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
    p.moveType = MOVE_WALK;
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
    p.moveType = MOVE_WALK;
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
