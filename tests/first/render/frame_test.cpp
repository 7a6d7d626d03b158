// The first game's frame: the camera on the player with its look-ahead,
// focus and shake, the visibility block copied on a column change, the
// passes in order, and what a sequence leaves out.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/first/render/render_fixture.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

class FirstFrameTest : public FirstRenderTest {
protected:
    void SetUp() override {
        FirstRenderTest::SetUp();
        mapLeft = 0.0f;
        int32_t hero = Define("hero", AI_USER, Sprite("hero", 1));
        players[0] = Make(hero, 450.0f, 100.0f);
        players[0].health = 100;
        players[0].moveType = MOVE_WALK;
        gameClocks[CLOCK_REAL] = 10000;
        gameClocks[CLOCK_WORLD] = 10000;
    }
};

TEST_F(FirstFrameTest, TheCameraStandsOverTheWalkingPlayer) {
    const struct {
        float x, y;
        int32_t moveType;
        int32_t cameraX, cameraY;
    } cases[] = {
        {450.9f, 100.7f, MOVE_WALK, 450, 200},
        {-20.9f, -5.5f, MOVE_WALK, -20, 95},
        {450.9f, 100.7f, MOVE_FLY, 450, 100},
    };
    for (const auto& c : cases) {
        players[0].x = c.x;
        players[0].y = c.y;
        players[0].moveType = c.moveType;
        G_CameraFollow();
        EXPECT_EQ(cameraX, c.cameraX);
        EXPECT_EQ(cameraY, c.cameraY);
        G_DrawFrame(false);
        EXPECT_EQ(cameraX, c.cameraX);
        EXPECT_EQ(cameraY, c.cameraY);
    }
}

TEST_F(FirstFrameTest, TheBlockIsCopiedOnlyWhenTheCameraChangesColumn) {
    mapVisBlocks[2].numPolygons = 1;
    G_DrawFrame(false);
    EXPECT_EQ(mapVisCurrentColumn, 2);
    EXPECT_EQ(players[0].visColumn, 2);
    EXPECT_EQ(mapVisCurrent.numPolygons, 1);

    // The same column copies nothing, even when the block changed.
    mapVisBlocks[2].numPolygons = 2;
    players[0].x = 560.0f;
    G_DrawFrame(false);
    EXPECT_EQ(mapVisCurrent.numPolygons, 1);

    // Leaving a map resets the column: the next frame copies.
    mapVisCurrentColumn = -200;
    G_DrawFrame(false);
    EXPECT_EQ(mapVisCurrent.numPolygons, 2);

    players[0].x = 650.0f;
    G_DrawFrame(false);
    EXPECT_EQ(mapVisCurrentColumn, 3);
    EXPECT_EQ(mapVisCurrent.numPolygons, 0);
}

// One pass as the game runs it: the mouse, the aim, the player's controls,
// then the frame.
class FirstCameraControlTest : public FirstFrameTest {
protected:
    void SetUp() override {
        FirstFrameTest::SetUp();
        GL_BuildRotationTable();
        inputMouseSpeed = 50;  // one pointer unit per count
        inputBindings[CONTROL_PEEK] = 32;  // the default peek key, space
        inputPointerX = 400;
        inputPointerY = 300;
        G_CameraFollow();
    }
    // The pointer moved by (dx, dy) screen units (y up), then one pass of
    // ms real milliseconds.
    static void Pass(uint32_t ms, int32_t dx = 0, int32_t dy = 0) {
        inputMouseDelta[0] += dx;
        inputMouseDelta[1] -= dy;
        Input_UpdateMouse();
        sysTickMs = ms;
        G_PlayerMouseAim(false);
        G_PlayerThink();
        G_DrawFrame(false);
    }
    static void Peek(bool down) {
        inputKeys[inputBindings[CONTROL_PEEK]] = down ? 1 : 0;
    }
};

TEST_F(FirstCameraControlTest, StandingCentresThePlayerAndTheHeldPeekKeyLooksAlongTheAim) {
    inputPeek = 0;  // hold to peek
    ASSERT_GE(inputBindings[CONTROL_PEEK], 0);
    // The pointer up and to the right of the player, at 45 degrees.
    Pass(30, 300, 200);
    EXPECT_EQ(cameraX, 450);
    EXPECT_EQ(cameraY, 200);
    EXPECT_FLOAT_EQ(cameraLookAhead, 0.0f);

    Peek(true);
    const float expected[] = {30.0f, 60.0f, 90.0f, 100.0f};
    for (float ahead : expected) {
        Pass(30);
        EXPECT_FLOAT_EQ(cameraLookAhead, ahead);
    }
    // The aim's angle: the game measures 57 degrees to the radian.
    const float angle = atanf(1.0f) * 57.0f;
    EXPECT_NEAR(cameraLookDir[0], cosf(angle * 3.14159265f / 180.0f), 1e-3f);
    EXPECT_NEAR(cameraLookDir[1], sinf(angle * 3.14159265f / 180.0f), 1e-3f);
    EXPECT_EQ(cameraX, 450 + (int32_t)(100.0f * cameraLookDir[0]));
    EXPECT_EQ(cameraY, 200 + (int32_t)(100.0f * cameraLookDir[1]));
    EXPECT_GT(cameraX, 450 + 60);
    EXPECT_GT(cameraY, 200 + 60);

    // Aimed down to the left (100 units left of and below the player) the
    // player turns round and the view follows.
    Pass(30, -471, -470);
    EXPECT_EQ(players[0].facingLeft, 1);
    EXPECT_LT(cameraX, 450 - 60);
    EXPECT_LT(cameraY, 200 - 60);

    // Let go: one unit a millisecond back to the player.
    Peek(false);
    Pass(98);
    EXPECT_FLOAT_EQ(cameraLookAhead, 2.0f);
    Pass(1);
    EXPECT_FLOAT_EQ(cameraLookAhead, 0.0f);
    EXPECT_EQ(cameraX, 450);
    EXPECT_EQ(cameraY, 200);
}

TEST_F(FirstCameraControlTest, WithTheToggleSettingTheViewStaysOnThePlayerUntilThePeekKeyIsPressed) {
    inputPeek = 1;  // the default: each press turns peeking on or off
    Pass(30, 300, -100);  // level with the player's middle
    for (int k = 0; k < 10; k++) {
        Pass(30);
    }
    EXPECT_FLOAT_EQ(cameraLookAhead, 0.0f);
    EXPECT_EQ(cameraX, 450);

    Peek(true);
    Pass(30);
    Peek(false);
    for (int k = 0; k < 5; k++) {
        Pass(30);
    }
    EXPECT_EQ(gamePeek, 1);
    EXPECT_FLOAT_EQ(cameraLookAhead, 100.0f);
    EXPECT_EQ(cameraX, 550);
    EXPECT_EQ(cameraY, 200);

    // A second press turns it off.
    Peek(true);
    Pass(30);
    Peek(false);
    for (int k = 0; k < 5; k++) {
        Pass(30);
    }
    EXPECT_EQ(gamePeek, 0);
    EXPECT_FLOAT_EQ(cameraLookAhead, 0.0f);
    EXPECT_EQ(cameraX, 450);
}

TEST_F(FirstCameraControlTest, ADeadPlayerLosesTheLookAhead) {
    inputPeek = 0;
    Pass(30, 300, 0);
    Peek(true);
    for (int k = 0; k < 4; k++) {
        Pass(30);
    }
    ASSERT_FLOAT_EQ(cameraLookAhead, 100.0f);
    players[0].health = 0;
    Pass(60);
    EXPECT_FLOAT_EQ(cameraLookAhead, 40.0f);
}

TEST_F(FirstCameraControlTest, AFocusHoldsTheCameraAndTheLookAhead) {
    inputPeek = 0;
    cameraX = 3000;
    cameraY = 400;
    cameraLookAhead = 50.0f;
    gameFocusEndTime = gameClocks[CLOCK_REAL] + 1000;
    Peek(true);
    Pass(30, 300, 0);
    EXPECT_EQ(cameraX, 3000);
    EXPECT_EQ(cameraY, 400);
    EXPECT_FLOAT_EQ(cameraLookAhead, 50.0f);
    EXPECT_EQ(mapVisCurrentColumn, 15);
}

TEST_F(FirstFrameTest, AShakeDuringAFocusDoesNotWalkTheCameraAway) {
    cameraX = 3000;
    cameraY = 400;
    gameFocusEndTime = gameClocks[CLOCK_REAL] + 100000;
    for (int32_t i = 0; i < 50; i++) {
        fxShake = 2.0f;
        gameClocks[CLOCK_WORLD] += 37;
        G_DrawFrame(false);
        EXPECT_LE(abs(cameraX - 3000), 6) << i;
        EXPECT_LE(abs(cameraY - 400), 2) << i;
    }
}

// The camera placed on the player at a level's start is no shaken camera
// of the level before: a focus there holds it where it was placed, even
// where the last level's shake happened to leave it.
TEST_F(FirstFrameTest, ALevelStartTakesBackNoShakeOfTheLevelBefore) {
    fxShake = 2.0f;
    gameClocks[CLOCK_WORLD] += 37;
    G_DrawFrame(false);
    int32_t shakenX = cameraX;
    int32_t shakenY = cameraY;
    G_CameraFollow();
    ASSERT_TRUE(shakenX != cameraX || shakenY != cameraY) << "no shake to take back";
    // The next level puts its player where the camera stands over it at the
    // shaken place, and starts with a focus.
    fxShake = 0.0f;
    fxShakeOffset[0] = fxShakeOffset[1] = 0;
    players[0].x = (float)shakenX + 0.5f;
    players[0].y = (float)(shakenY - 100) + 0.5f;
    G_CameraFollow();
    ASSERT_EQ(cameraX, shakenX);
    ASSERT_EQ(cameraY, shakenY);
    gameFocusEndTime = gameClocks[CLOCK_REAL] + 1000;
    G_DrawFrame(false);
    EXPECT_EQ(cameraX, shakenX);
    EXPECT_EQ(cameraY, shakenY);
}

TEST_F(FirstFrameTest, TheShakeDisplacesAndDecays) {
    fxShake = 1.35f;  // s = 1
    sysFrameMs = 100;
    gameClocks[CLOCK_WORLD] = 20;  // t = 1
    G_ScreenShake();
    EXPECT_EQ(fxShakeOffset[0], (int32_t)(sin(1.0) * 4.6));
    EXPECT_EQ(fxShakeOffset[1], (int32_t)(cos(1.0) * 1.8));
    EXPECT_FLOAT_EQ(fxShake, 1.25f);
    // Below 0.35 the offsets are zeroed; at 0 they are kept.
    fxShake = 0.05f;
    G_ScreenShake();
    EXPECT_EQ(fxShakeOffset[0], 0);
    EXPECT_EQ(fxShake, 0.0f);
    fxShakeOffset[0] = 3;
    G_ScreenShake();
    EXPECT_EQ(fxShakeOffset[0], 3);
}

TEST_F(FirstFrameTest, TheWorldIsDrawnTranslatedAndDarkened) {
    int32_t slot = numGlTextures++;
    mapPolygons[0].numPoints = 3;
    mapPolygons[0].texture = slot;
    numMapPolygons = 1;
    mapVisBlocks[2].polygons[0] = 0;
    mapVisBlocks[2].polygons[1] = 7;  // beyond the table: skipped
    mapVisBlocks[2].numPolygons = 2;
    // The theme colours set the frame's darkness from the current theme.
    numThemes = 1;
    themeCurrent = 0;
    themes[0].darkness[0] = themes[0].darkness[1] = 2;
    G_DrawFrame(false);
    auto names = DrawRecorder::Names({"color", "strip", "blend"});
    std::vector<std::string> expected = {"pushTranslate", "polygon", "spriteFrame", "pop", "darken"};
    // The HUD follows the world.
    ASSERT_GE(names.size(), expected.size());
    names.resize(expected.size());
    EXPECT_EQ(names, expected);
    auto push = DrawRecorder::Find("pushTranslate");
    EXPECT_EQ(push[0].args[0], 400.0 - 450.0);
    EXPECT_EQ(push[0].args[1], 300.0 - 200.0);
    EXPECT_EQ(DrawRecorder::Find("darken")[0].args[0], 2.0);
}

TEST_F(FirstFrameTest, ThePlayerIsLeftOutWhenDeadOrInPromoTwo) {
    const struct {
        int32_t health;
        uint8_t promo;
        bool drawn;
    } cases[] = {{100, 0, true}, {100, 1, true}, {100, 2, false}, {0, 0, false}};
    for (const auto& c : cases) {
        players[0].health = c.health;
        sysPromo = c.promo;
        DrawRecorder::Clear();
        G_DrawFrame(false);
        EXPECT_EQ(Frames("hero").size(), c.drawn ? 1u : 0u) << c.health << " " << (int)c.promo;
    }
}

TEST_F(FirstFrameTest, ASequenceKeepsItsCameraAndDrawsNoLayersOrDarkness) {
    seqActive = 1;
    themeDarkness = 2;
    cameraX = 77;
    cameraY = 88;
    mapVisCurrentColumn = -200;
    G_DrawFrame(false);
    EXPECT_EQ(cameraX, 77);
    EXPECT_EQ(cameraY, 88);
    EXPECT_EQ(mapVisCurrentColumn, -200);
    EXPECT_TRUE(DrawRecorder::Find("pushTranslate").empty());
    EXPECT_TRUE(DrawRecorder::Find("pop").empty());
    EXPECT_TRUE(DrawRecorder::Find("darken").empty());
    // The player is not drawn by the frame in a sequence.
    EXPECT_TRUE(Frames("hero").empty());
}

TEST_F(FirstFrameTest, GasFadesInAndOutByItsTimer) {
    Trigger& gas = mapTriggers[0];
    numMapTriggers = 1;
    gas.type = TRIGGER_GAS;
    const struct {
        float state;
        uint32_t timer;
        int32_t link;
        float alpha;
    } cases[] = {
        {TRIGGER_STATE_OFF, 11000, 0, 0.5f},   // fades out over its last 2000 ms
        {TRIGGER_STATE_OFF, 9000, 0, 0.0f},    // passed: gone
        {TRIGGER_STATE_ON, 10250, 1, 0.75f},   // fades in during the last 1000 ms
        {TRIGGER_STATE_ON, 10250, 0, 1.0f},
        {TRIGGER_STATE_ON, 9000, 1, 1.0f},
        {0.0f, 11000, 1, 1.0f},
    };
    for (const auto& c : cases) {
        gas.state = c.state;
        gas.timer1 = c.timer;
        gas.link = c.link;
        EXPECT_FLOAT_EQ(G_GasAlpha(0), c.alpha) << c.state << " " << c.timer;
    }
}

TEST_F(FirstFrameTest, TheMonitorIsCapturedEveryTwentyMillisecondsWhileWanted) {
    glMonitorTexture = 42;
    fxScreenCopyTime = 10000;
    glMonitorWanted = 1;
    G_CaptureMonitor();
    auto copies = DrawRecorder::Find("copyToTexture");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].args[0], 42.0);
    EXPECT_EQ(copies[0].args[3], 128.0);
    EXPECT_EQ(copies[0].args[4], 105.0);
    EXPECT_EQ(fxScreenCopied, 1);
    EXPECT_EQ(fxScreenCopyTime, 10020u);
    // Before the time, nothing happens while wanted.
    G_CaptureMonitor();
    EXPECT_EQ(DrawRecorder::Find("copyToTexture").size(), 1u);
    // Not wanted: the picture is dropped and the next try waits 550 ms.
    glMonitorWanted = 0;
    G_CaptureMonitor();
    EXPECT_EQ(fxScreenCopied, 0);
    EXPECT_EQ(fxScreenCopyTime, 10550u);
}

}  // namespace
