// The camera: placement per view, look-ahead, the assist pan, the shake
// and wobble, and the view tests.
#include <cmath>
#include <cstdlib>

#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/render/render_test_support.h"
#include "world/theme.h"

namespace {

// Puts the players where every case below counts from: the expected numbers take players[0] at
// (1100, 500) and players[1] at (3000, 200), with a camera offset of 40.
class CameraTest : public RenderTest {
protected:
    // One theme with default values. The wobble test changes only its two wobble values.
    void SetUp() override {
        RenderTest::SetUp();
        numThemes = 1;
        G_ThemeDefaults(&themes[0]);
    }
};

TEST_F(CameraTest, EachViewCentresItsPlayerAboveTheCameraOffset) {
    // The expected height is the player's y plus the offset of 40, and 125 more in a half-height
    // view: 500 + 40 + 125 = 665 in view 1, but 540 in the full view 0.
    struct Case {
        int32_t view;
        int32_t player;
        int32_t x, y;
    } cases[] = {
        {0, 0, 1100, 500 + 40},
        {1, 0, 1100, 500 + 40 + 125},
        {2, 1, 3000, 200 + 40 + 125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        glViewIndex = c.view;
        // Reset for each case. Otherwise view 2 would find what view 1 stored, and the check that
        // it leaves the second camera alone could not tell.
        cameraX2 = cameraY2 = -1;
        G_PlaceViewCamera(players[c.player], c.view);
        EXPECT_EQ(cameraX, c.x);
        EXPECT_EQ(cameraY, c.y);
        // Only player 1's views are remembered as the second camera.
        EXPECT_EQ(cameraX2, c.view == 2 ? -1 : c.x);
        EXPECT_EQ(cameraY2, c.view == 2 ? -1 : c.y);
    }
}

TEST_F(CameraTest, AfterASplitFrameTheSecondCameraIsPlayerOneWithoutShake) {
    numPlayers = 2;
    fxShakeSlow = 1.5f;
    fxShakeFast = 0.5f;
    sysFrameMs = 10;
    G_DrawFrame(false);
    // Checked first, since with an offset of 0 the next lines could not tell a shaken camera from
    // a still one. The camera left at the end is that of the lower view, drawn last.
    EXPECT_NE(fxShakeOffset[0], 0);
    EXPECT_EQ(cameraX, 3000 + fxShakeOffset[0]);
    EXPECT_EQ(cameraY, 200 + 40 + 125 + fxShakeOffset[1]);
    EXPECT_EQ(cameraX2, 1100);
    EXPECT_EQ(cameraY2, 500 + 40 + 125);
    // The shake step runs in each view.
    EXPECT_FLOAT_EQ(fxShakeSlow, 1.5f - 2 * 10 * 0.001f);
    // The fast part falls five times as quickly: two views of 10 ms take 0.1 and leave 0.4, while
    // the slow part loses 0.02 and stands at 1.48.
    EXPECT_FLOAT_EQ(fxShakeFast, 0.5f - 2 * 10 * 0.005f);
}

TEST_F(CameraTest, TheLookAheadReachesAHundredAfterAHundredMilliseconds) {
    PlayerState& state = playerStates[0];
    state.peek = 1;
    state.aimPoint[0] = 1.0f;
    state.aimPoint[1] = 0.0f;
    sysTickMs = 10;
    // The value grows by 1 a millisecond, and an aim of (1, 0) puts all of it into x: after frame
    // 3 the camera is at 1130.
    for (int frame = 1; frame <= 10; frame++) {
        G_PlaceViewCamera(players[0], 0);
        EXPECT_EQ(cameraX, 1100 + 10 * frame);
    }
    // An eleventh step must not go past 100.
    G_PlaceViewCamera(players[0], 0);
    EXPECT_EQ(state.cameraValue, 100);
    EXPECT_EQ(cameraX, 1200);
    // The column follows the camera at 1200, not the player at 1100, so the blocks looked at are
    // the ones drawn.
    EXPECT_EQ(players[0].visColumn, Map_VisColumn(1200.0f));
    // Facing left looks the other way.
    players[0].facing = 1;
    G_PlaceViewCamera(players[0], 0);
    EXPECT_EQ(cameraX, 1000);
    EXPECT_FLOAT_EQ(cameraLookAhead[0], -100.0f);
    // Released, it falls back at the same rate; a rest of 1 or less is 0.
    state.peek = 0;
    sysTickMs = 33;
    G_PlaceViewCamera(players[0], 0);
    EXPECT_EQ(state.cameraValue, 67);
    // 67 - 66 leaves 1, which already counts as released.
    sysTickMs = 66;
    G_PlaceViewCamera(players[0], 0);
    EXPECT_EQ(state.cameraValue, 0);
    EXPECT_EQ(cameraX, 1100);
}

TEST_F(CameraTest, ADeadPlayerLosesItsLookAheadWhilePeeking) {
    PlayerState& state = playerStates[0];
    state.peek = 1;
    state.cameraValue = 50;
    state.aimPoint[0] = 1.0f;
    players[0].health = 0;
    // Health 0 outweighs the peek still set: 20 ms take the value from 50 to 30, where a living
    // player would rise to 70.
    sysTickMs = 20;
    G_PlaceViewCamera(players[0], 0);
    EXPECT_EQ(state.cameraValue, 30);
    EXPECT_EQ(cameraX, 1130);
}

TEST_F(CameraTest, SplitViewsLookFurtherDownThanUpButKeepTheirPlayer) {
    // A player's body as the demo's: 14 below its point, 50 above.
    players[0].width = 14.0f;
    players[0].height = 36.0f;
    // The offset of the camera a look gives; 0 where the half-height view
    // would carry the player out of its picture.
    struct Case {
        uint8_t facing;
        float aimY;
        int32_t view;
        int32_t offset;
    } cases[] = {
        {0, -1.0f, 0, -100}, {0, 1.0f, 0, 100}, {0, -0.3f, 1, -60}, {0, 0.3f, 1, 45}, {1, 0.3f, 1, -60},
        {1, -0.3f, 1, 45},   {0, -1.0f, 1, 0},  {0, 1.0f, 1, 0},    {1, 1.0f, 1, 0},  {1, -1.0f, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (int)c.facing << " " << c.aimY << " " << c.view);
        playerStates[0].peek = 1;
        // Starts each case at the full look-ahead, whatever the case before it did.
        playerStates[0].cameraValue = 100;
        playerStates[0].aimPoint[0] = 0.0f;
        playerStates[0].aimPoint[1] = c.aimY;
        players[0].facing = c.facing;
        glViewIndex = c.view;
        G_PlaceViewCamera(players[0], c.view);
        // Takes away the resting height, 540 in the full view and 665 in a half, so only the look
        // is left. In a half a small look counts double downward and one and a half times upward:
        // 0.3 of 100 gives -60 or 45.
        int32_t offset = cameraY - (500 + 40 + (c.view > 0 ? 125 : 0));
        if (c.offset != 0) {
            EXPECT_EQ(offset, c.offset);
            continue;
        }
        // Facing left mirrors the aim, up and down included.
        bool looksDown = (c.aimY < 0.0f) != (c.facing != 0);
        // The limited look must still move the camera by more than 30 the right way; a camera that
        // merely stayed at rest would also keep the player in its picture.
        EXPECT_EQ(offset < -30, looksDown) << offset;
        EXPECT_EQ(offset > 30, !looksDown) << offset;
        // The half shows 300 units below its camera, and the whole body
        // stays in it: looking down 200, the player stood above its own
        // picture, and looking up 150 below it.
        EXPECT_LT(cameraY - 300, 500 - 14 - 8);
        // Together the two limits hold the camera between 558 and 778, so around the rest of 665
        // the offset stays between -107 and 113.
        EXPECT_GT(cameraY, 500 + 50 + 8);
    }
}

TEST_F(CameraTest, TheViewSeesTheBlockUnderTheCameraBeforeTheShake) {
    // Stamps each block with its own column number, so that the block chosen later tells which
    // column was asked for.
    for (int32_t column = 0; column < MAP_VIS_COLUMNS; column++) {
        mapVisBlocks[column].numPolygons = (uint16_t)column;
    }
    // Learn the shake at this moment, then stand at the column edge it
    // crosses.
    fxShakeSlow = 1.5f;
    G_ScreenShake();
    int32_t shake = fxShakeOffset[0];
    ASSERT_NE(shake, 0);
    // The step above has worn the shake down. Setting it again, with the world clock unmoved,
    // gives the same offset in the next call.
    fxShakeSlow = 1.5f;
    players[0].x = shake > 0 ? 1199.0f : 1200.0f;
    G_PlaceViewCamera(players[0], 0);
    EXPECT_EQ(cameraX, (int32_t)players[0].x + shake);
    // Makes sure the shaken camera really stands in another column; otherwise the last check would
    // hold for either order of steps.
    EXPECT_NE(Map_VisColumn((float)cameraX), Map_VisColumn(players[0].x));
    EXPECT_EQ(mapVisCurrent.numPolygons, Map_VisColumn(players[0].x));
}

TEST_F(CameraTest, TheAssistPanGoesToItsTargetAndBack) {
    // Halfway to this target from the player at (1100, 540) is (1250, 670). The way there takes
    // the first 300 ms of the 3000, the way back the last 500.
    cameraPanTarget[0] = 1400.0f;
    cameraPanTarget[1] = 800.0f;
    struct Case {
        uint32_t left;
        int32_t x, y;
    } cases[] = {
        {3000, 1100, 540}, {2850, 1250, 670}, {2700, 1400, 800}, {1000, 1400, 800},
        {500, 1400, 800},  {250, 1250, 670},  {0, 1100, 540},
    };
    uint32_t now = gameClocks[CLOCK_REAL];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        // The clock stands still; each case moves the end time to have that much left.
        cameraFocusStart = gameFocusEndTime = now + c.left;
        G_PlaceViewCamera(players[0], 0);
        EXPECT_EQ(cameraX, c.x);
        EXPECT_EQ(cameraY, c.y);
        // The second camera stays with the player throughout the pan.
        EXPECT_EQ(cameraX2, 1100);
        EXPECT_EQ(cameraY2, 540);
    }
    // In a split view the camera jumps to the target at once.
    glViewIndex = 1;
    // With 3000 ms left the full view above was still at the player, so reaching the target here
    // shows that no glide took place.
    cameraFocusStart = gameFocusEndTime = now + 3000;
    G_PlaceViewCamera(players[0], 1);
    EXPECT_EQ(cameraX, 1400);
    EXPECT_EQ(cameraY, 800);
}

TEST_F(CameraTest, ASmallShakeIsInvisibleButDecays) {
    fxShakeSlow = 0.2f;
    fxShakeFast = 0.1f;
    sysFrameMs = 20;
    for (int frame = 0; frame < 10; frame++) {
        // Moves the clock with each frame, so that ten different moments of the shake are seen to
        // be invisible.
        gameClocks[CLOCK_WORLD] += 20;
        G_ScreenShake();
        EXPECT_EQ(fxShakeOffset[0], 0);
        EXPECT_EQ(fxShakeOffset[1], 0);
    }
    // Ten frames of 20 ms take exactly 0.2 from the slow part. The fast part is used up after the
    // first frame and must then stay at 0, not go below.
    EXPECT_FLOAT_EQ(fxShakeSlow, 0.0f);
    EXPECT_FLOAT_EQ(fxShakeFast, 0.0f);
}

TEST_F(CameraTest, TheThemeWobblesOnlyWithBothValues) {
    struct Case {
        float amplitude, rate;
        bool wobbles;
    } cases[] = {{5.0f, 0.0f, false}, {0.0f, 2.0f, false}, {5.0f, 2.0f, true}};
    for (const Case& c : cases) {
        themes[0].wobble[0] = c.amplitude;
        themes[0].wobble[1] = c.rate;
        G_ScreenShake();
        // The wobble is a sine over the world clock, cut toward zero to whole units, and moves the
        // picture up and down only.
        int32_t expected = c.wobbles ? (int32_t)(sin(gameClocks[CLOCK_WORLD] * 0.005 * c.rate) * c.amplitude) : 0;
        EXPECT_EQ(fxShakeOffset[1], expected);
        EXPECT_EQ(fxShakeOffset[0], 0);
    }
}

TEST_F(CameraTest, FollowingKeepsPlayerOnesCameraOutOfTheLowerView) {
    playerStates[1].cameraValue = 100;
    playerStates[1].peek = 1;
    playerStates[1].aimPoint[0] = 1.0f;
    // 7 is a marker no camera here would reach, so finding it afterwards proves the second camera
    // was not written.
    cameraX2 = cameraY2 = 7;
    glViewIndex = 2;
    G_CameraFollow(players[1], false);
    EXPECT_EQ(cameraX, 3100);
    EXPECT_EQ(cameraY, 200 + 40 + 125);
    EXPECT_EQ(cameraX2, 7);
    // Without look-ahead (the level start) both cameras are the same.
    G_CameraFollow(players[1], true);
    // The value of 100 and the peek are still set, as is view 2, yet the flag drops the look-ahead
    // and writes the second camera too.
    EXPECT_EQ(cameraX, 3000);
    EXPECT_EQ(cameraX2, 3000);
    EXPECT_EQ(cameraY2, 365);
}

TEST_F(CameraTest, ViewTestsUseTheSecondCameraOnlyInSplitScreen) {
    cameraX = 1000;
    cameraY = 500;
    cameraX2 = 4000;
    cameraY2 = 100;
    glViewIndex = 0;
    EXPECT_TRUE(G_InViewX(1099.0f, 100));
    // The range is exclusive: 99 units from the camera is in view, 100 is not.
    EXPECT_FALSE(G_InViewX(1100.0f, 100));
    EXPECT_FALSE(G_InViewX(4000.0f, 100));
    EXPECT_FALSE(G_InViewY(100.0f, 50));
    glViewIndex = 2;
    EXPECT_TRUE(G_InViewX(4000.0f, 100));
    EXPECT_TRUE(G_InViewY(100.0f, 50));
    EXPECT_FALSE(G_InViewY(300.0f, 50));
    // While a sequence runs everything counts as in view, even with a range of 0.
    seqActive = 1;
    EXPECT_TRUE(G_InViewX(-99999.0f, 0));
}

TEST_F(CameraTest, PositionsFarOutsideTheLevelKeepTheCameraInRange) {
    players[0].x = 3e38f;
    players[0].y = -3e38f;
    // Positions and offset lie at or beyond the ends of a 32-bit integer. Converted unchecked they
    // could come out with any sign, so the checks below look at the sign.
    entityDefs[player1Def].values[DV_FX_CAMERA] = INT32_MIN;
    playerStates[0].cameraValue = 100;
    playerStates[0].peek = 1;
    playerStates[0].aimPoint[0] = 1.0f;
    G_PlaceViewCamera(players[0], 1);
    EXPECT_GT(cameraX, 0);
    EXPECT_LT(cameraY, 0);
    EXPECT_EQ(mapVisCurrent.numPolygons, mapVisBlocks[MAP_VIS_COLUMNS - 1].numPolygons);
}

}  // namespace
