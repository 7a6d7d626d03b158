// The player's aim: the mouse pointer and the pad's right stick.
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>

#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/game/move_test_support.h"
#include "tests/support/test_support.h"
#include "world/map.h"

namespace {

// Player 1 at (400, 300) under a camera that shows the pointer's screen
// point as the same world point.
class PlayerAimTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The table is built before any aiming, and the camera further down sits on the player's
        // own position.
        GL_BuildRotationTable();
        hero = AddMoverDefinition("hero", AI_USER, MOVE_WALK, 14, 36, 2.2f);
        players[0] = entityTemplates[hero];
        players[0].health = 100;
        players[0].x = 400;
        players[0].y = 300;
        players[0].weaponSlot = 0;
        memset(&playerStates[0], 0, sizeof(PlayerState));
        playerStates[0].device = -1;
        numPlayers = 1;
        cameraX = 400;
        cameraY = 300;
        gameClocks[CLOCK_WORLD] = 10000;
        inputGamepadOn = 0;
        inputMouseMove[0] = inputMouseMove[1] = 0.0f;
    }
    void TearDown() override {
        // The pads are globals, so a stick left deflected by one test would steer the next.
        memset(inputPads, 0, sizeof(inputPads));
        EngineTest::TearDown();
    }

    // Runs one unforced aim pass with the pointer at this spot. The nonzero motion makes the pass
    // accept the new position, and clearing it afterwards leaves the mouse idle for whatever the
    // test does next.
    void Point(int32_t x, int32_t y) {
        inputPointerX = x;
        inputPointerY = y;
        inputMouseMove[0] = 1.0f;
        G_PlayerMouseAim(false);
        inputMouseMove[0] = 0.0f;
    }

    int32_t hero = 0;
};

TEST_F(PlayerAimTest, ThePointerTurnsTheBodyAndSetsTheAim) {
    // The pointer is 200 right of and 200 above the player, hence 45 degrees.
    Point(600, 500);
    EXPECT_EQ(players[0].facing, 0);
    EXPECT_NEAR(players[0].angle, 45.0f, 1.0f);
    EXPECT_GT(playerStates[0].aimPoint[1], 0.5f);
    EXPECT_EQ(playerStates[0].aimState[0], 600u);
    // Level with the player but 200 to its left, so the body turns, and prevFacing follows in the
    // same pass.
    Point(200, 300);
    EXPECT_EQ(players[0].facing, 1);
    EXPECT_EQ(players[0].prevFacing, 1);
}

TEST_F(PlayerAimTest, StraightAboveAimsAt89NeverAt90) {
    // With no horizontal distance the true angle is 90, which is cut to 89. The sign is left open
    // by taking the absolute value.
    Point(400, 550);
    EXPECT_FLOAT_EQ(fabsf(players[0].angle), 89.0f);
    EXPECT_LT(fabsf(players[0].angle), 90.0f);
}

TEST_F(PlayerAimTest, TheDefinitionsLimitCapsTheUpwardAim) {
    entityDefs[hero].values[DV_AI_LIMIT_ANGLE] = 45;
    // 50 across and 290 up is about 80 degrees, well beyond the limit. The lower bound of 44 shows
    // that the aim is clamped to the limit and not dropped.
    Point(450, 590);
    EXPECT_LE(players[0].angle, 45.0f);
    EXPECT_GE(players[0].angle, 44.0f);
}

TEST_F(PlayerAimTest, WithoutMotionOrForceNothingChanges) {
    Point(600, 500);
    float angle = players[0].angle;
    // The pointer is now left of the player, but the motion is zero, so it takes the forced pass
    // to turn the body.
    inputPointerX = 100;
    G_PlayerMouseAim(false);
    EXPECT_EQ(players[0].angle, angle);
    EXPECT_EQ(players[0].facing, 0);
    G_PlayerMouseAim(true);
    EXPECT_EQ(players[0].facing, 1);
}

TEST_F(PlayerAimTest, APadPlayerIgnoresAnIdleMouse) {
    inputGamepadOn = 1;
    playerStates[0].device = 0;
    // The mouse's show time ends at the current clock. The pointer at x 100 would turn the facing
    // to 1 if the pass used it.
    inputMouseShowUntil = sysRealClock;
    Point(100, 300);
    EXPECT_EQ(players[0].facing, 0);
}

TEST_F(PlayerAimTest, TheRightStickTurnsTheAimAtMostADegreePerMillisecond) {
    inputGamepadOn = 1;
    playerStates[0].device = 0;
    inputPadConnected[0] = 1;
    // Ten milliseconds allow ten degrees per call. The first call therefore stops at 10 of the 45
    // degrees, and the ten calls after it could cover 100, so ending near 45 also rules out an
    // overshoot.
    gamePlayerFrameMs = 10;
    players[0].angle = 0.0f;
    inputPads[0].thumbRX = 20000;
    inputPads[0].thumbRY = 20000;
    G_PadAim(0, 0, 0, false);
    EXPECT_FLOAT_EQ(players[0].angle, 10.0f);
    for (int k = 0; k < 10; k++) {
        G_PadAim(0, 0, 0, false);
    }
    EXPECT_NEAR(players[0].angle, 45.0f, 1.0f);
    EXPECT_EQ(players[0].facing, 0);
    // The stick to the left turns the body.
    inputPads[0].thumbRX = -20000;
    G_PadAim(0, 0, 0, false);
    EXPECT_EQ(players[0].facing, 1);
    // At rest the stick leaves the aim alone.
    float angle = players[0].angle;
    inputPads[0].thumbRX = inputPads[0].thumbRY = 0;
    G_PadAim(0, 0, 0, false);
    EXPECT_EQ(players[0].angle, angle);
}

TEST_F(PlayerAimTest, AResetAimsStraightAheadOfTheBody) {
    players[0].facing = 1;
    G_PadAim(0, 0, 0, true);
    // The reset writes the direction into the pad's own stick values: -500 across for a body
    // facing left, and nothing upward.
    EXPECT_EQ(inputPads[0].thumbRX, -500);
    EXPECT_EQ(inputPads[0].thumbRY, 0);
    EXPECT_EQ(players[0].facing, 1);
}

}  // namespace
