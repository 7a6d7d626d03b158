// The screen distortion: the strength of a ring along its life, the rings
// bending a striped picture around the player while the centre stays, no
// copy and no drawing without a trip, and the overdose's pinch with its
// swirl only in the full-screen view.
#include <gmock/gmock.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/render/draw_recorder.h"
#include "tests/support/gl_fixture.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

class FxDistortionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GL_BuildRotationTable();
        saved[0] = glBufferTarget;
        saved[1] = (uint32_t)glBufferWidth;
        saved[2] = (uint32_t)glBufferHeight;
        glBufferTarget = GL_TEXTURE_2D;
        glBufferWidth = 1024;
        glBufferHeight = 1024;
    }
    void TearDown() override {
        glBufferTarget = saved[0];
        glBufferWidth = (int32_t)saved[1];
        glBufferHeight = (int32_t)saved[2];
        EngineTest::TearDown();
    }
    uint32_t saved[3] = {0, 0, 0};
};

// The radius a spoke's point is drawn from, against where it lies.
float FromRadius(const float* spoke, int32_t k) {
    // Angle index 0 points along +x from (0, 0); texture positions are in
    // 1024ths.
    return spoke[k * 4 + 2] * 1024.0f;
}

TEST_F(FxDistortionTest, ARingEasesInAfterItsStartAndOutAtItsEnd) {
    drugTripLevel = 1.0f;
    struct Case {
        float phase;
        float strength;  // of the acid level that acts
    };
    const Case cases[] = {{0.1f, 0.0f}, {0.2f, 0.0f}, {0.35f, 0.501f}, {0.5f, 1.0f},
                          {0.8f, 1.0f}, {0.9f, 0.5f}, {1.0f, 0.0f}};
    for (const Case& c : cases) {
        float spoke[16];
        FX_DistortionSpoke(0.0f, 0.0f, spoke, 0, c.phase);
        float r = 560.0f * c.phase;
        // Where the four points lie: r, r - 10, r - 30, r - 100 (kept to
        // 0..560) ...
        EXPECT_NEAR(spoke[0], r, 1e-3) << c.phase;
        EXPECT_NEAR(spoke[8], std::max(r - 30.0f, 0.0f), 1e-3) << c.phase;
        EXPECT_NEAR(spoke[13], 0.0f, 1e-3) << c.phase;
        // ... and where they are drawn from: the middle two further in by
        // 10 and 40 times the strength.
        EXPECT_NEAR(FromRadius(spoke, 0), r, 1e-2) << c.phase;
        EXPECT_NEAR(FromRadius(spoke, 1), std::max(r - 10.0f - 10.0f * c.strength, 0.0f), 1e-2) << c.phase;
        EXPECT_NEAR(FromRadius(spoke, 2), std::max(r - 30.0f - 40.0f * c.strength, 0.0f), 1e-2) << c.phase;
        EXPECT_NEAR(FromRadius(spoke, 3), std::max(r - 100.0f, 0.0f), 1e-2) << c.phase;
    }
}

class FxDistortionGl : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        OpenWindow(800, 600);
        StartGraphics();
        cameraX = 400;
        cameraY = 300;
        cameraLookAhead[0] = cameraLookAhead[1] = 0.0f;
        gameClocks[CLOCK_REAL] = 20000;
        // A player without a definition rises 100: it centres the
        // distortion at (400, 300).
        viewer = G_DefaultEntity();
        viewer.def = -1;
        viewer.x = 400.0f;
        viewer.y = 150.0f;
    }

    // Vertical stripes 10 units wide over the whole screen.
    static void DrawStripes() {
        GL_SetOrtho(0);
        for (int32_t x = 0; x < 800; x += 20) {
            GL_DrawRect(x, 0, 10, 600, 1.0f, 1.0f, 1.0f, 1.0f);
        }
    }

    // Pixels of the screen within radius lo..hi of the centre that differ
    // from the plain stripes.
    static int ChangedWithin(float lo, float hi) {
        int changed = 0;
        for (int y = 0; y < 600; y += 3) {
            for (int x = 0; x < 800; x += 3) {
                float d = sqrtf((float)((x - 400) * (x - 400) + (y - 300) * (y - 300)));
                if (d < lo || d > hi) {
                    continue;
                }
                bool stripe = (x % 20) < 10;
                TestPixel p = ReadPixel(x, y);
                bool white = p.r > 128;
                changed += white != stripe ? 1 : 0;
            }
        }
        return changed;
    }

    Entity viewer;
};

TEST_F(FxDistortionGl, TheRingsBendThePictureAroundThePlayerAndLeaveItsMiddle) {
    seqActive = 1;
    drugTripLevel = 1.0f;
    DrawStripes();
    EXPECT_EQ(ChangedWithin(0.0f, 800.0f), 0);
    // At 1500 ms the rings stand at phases 0.75 (radius 420) and 0.5 (280).
    FX_ScreenDistortion(viewer, 0, true, false, 1500);
    SaveArtifact("fx_distortion_rings");
    EXPECT_EQ(ChangedWithin(0.0f, 175.0f), 0);
    EXPECT_GT(ChangedWithin(250.0f, 280.0f), 100);
    EXPECT_GT(ChangedWithin(390.0f, 420.0f), 100);
    EXPECT_EQ(glScreenCopyValid, 1);

    // The swirl brightens the picture far from the player, not near it.
    DrawStripes();
    FX_ScreenDistortion(viewer, 0, false, true, 1500);
    SaveArtifact("fx_distortion_swirl");
    TestPixel dark = ReadPixel(15, 300);
    EXPECT_GT(dark.r, 20);
    EXPECT_TRUE(PixelNear(ReadPixel(415, 300), 0, 0, 0));
}

TEST_F(FxDistortionGl, WithoutATripOrWhileTheCameraFocusRunsNothingIsCopiedOrDrawn) {
    seqActive = 0;
    struct Case {
        float level;
        uint32_t focusEnd;
    };
    const Case cases[] = {{0.0f, 0}, {1.0f, 21000}};
    for (const Case& c : cases) {
        drugTripLevel = c.level;
        gameFocusEndTime = c.focusEnd;
        glScreenCopyValid = 0;
        DrawStripes();
        FX_ScreenDistortion(viewer, 0, true, true, 1500);
        EXPECT_EQ(glScreenCopyValid, 0) << c.level;
        EXPECT_EQ(ChangedWithin(0.0f, 800.0f), 0) << c.level;
    }
    // Neither rings nor swirl asked for: nothing even in a sequence.
    seqActive = 1;
    FX_ScreenDistortion(viewer, 0, false, false, 1500);
    EXPECT_EQ(glScreenCopyValid, 0);
}

TEST_F(FxDistortionGl, AnOverdosePinchesTheSidesAndSwirlsOnlyInTheFullScreenView) {
    seqActive = 0;
    drugTripLevel = 0.5f;
    gameFocusEndTime = 0;
    playerStates[0].overdoseEnd = gameClocks[CLOCK_REAL] + 5000;
    playerStates[0].invulnerableEnd = 0;
    DrawRecorder::Install();
    for (int32_t view = 0; view < 3; view++) {
        DrawRecorder::Clear();
        FX_ScreenDistortion(viewer, view, true, true, 1500);
        std::vector<DrawCall> strips = DrawRecorder::Find("strip");
        ASSERT_FALSE(strips.empty());
        EXPECT_EQ(DrawRecorder::Find("FX_CopyScreen").size(), 1u);
        EXPECT_EQ(strips.size(), view == 0 ? 37u : 1u) << view;
        // The pinch: six points, the picture pulled in by 100 at the sides
        // and tinted cyan there at 0.4.
        const DrawCall& pinch = strips[0];
        ASSERT_EQ(pinch.args[1], 6.0);
        float scale = glBufferTarget == GL_TEXTURE_2D ? 1.0f / (float)glBufferWidth : 1.0f;
        EXPECT_NEAR(pinch.args[2 + 2], 100.0f * scale, 1e-4);
        EXPECT_NEAR(pinch.args[2 + 8 * 4 + 2], 700.0f * scale, 1e-4);
        EXPECT_NEAR(pinch.args[2 + 4], 0.0, 1e-6);
        EXPECT_NEAR(pinch.args[2 + 7], 0.4, 1e-6);
        EXPECT_NEAR(pinch.args[2 + 8 * 2 + 7], 0.0, 1e-6);
    }
    // Slow motion that outlasts the overdose brings the rings and swirl.
    playerStates[0].invulnerableEnd = gameClocks[CLOCK_REAL] + 9000;
    DrawRecorder::Clear();
    FX_ScreenDistortion(viewer, 1, true, true, 1500);
    EXPECT_EQ(DrawRecorder::Find("strip").size(), 2u * 36u * 3u + 36u);

    // The developer's switch: Ctrl shows no distortion; without it the
    // overdose variant is never used.
    playerStates[0].invulnerableEnd = 0;
    sysCheats = sysDeveloper = sysUglyHack = 1;
    inputKeys[KEY_CONTROL] = 1;
    DrawRecorder::Clear();
    FX_ScreenDistortion(viewer, 0, true, true, 1500);
    EXPECT_TRUE(DrawRecorder::Calls().empty());
    inputKeys[KEY_CONTROL] = 0;
    DrawRecorder::Clear();
    FX_ScreenDistortion(viewer, 0, true, true, 1500);
    EXPECT_EQ(DrawRecorder::Find("strip").size(), 2u * 36u * 3u + 36u);
}

}  // namespace
