// The first game's drug-trip warp as the draw layer sees it: nothing
// without a trip, during a camera focus or a sequence; the squeeze while
// invulnerability outlasts the overdose; ten swirling wedges otherwise.
#include <gtest/gtest.h>

#include "frontend/seq.h"
#include "game/player.h"
#include "tests/first/effects/fx_fixture.h"

namespace {

class FirstDistortionTest : public FirstEmitterTest {
protected:
    void SetUp() override {
        FirstEmitterTest::SetUp();
        DrawRecorder::Install();
        // A rectangle copy: texture coordinates are screen units.
        glBufferTarget = 0x84F5;
        seqActive = 0;
        gameFocusEndTime = 0;
        drugTripLevel = 1.0f;
        players[0].x = 400.0f;
        players[0].y = 300.0f;
        playerOverdoseEnd() = gameClocks[CLOCK_REAL] + 5000;
        playerInvulnerableEnd() = 0;
        DrawRecorder::Clear();
    }

    // Vertex k's (x, y, s, t, r, g, b, a) of a strip call.
    static double V(const DrawCall& c, int32_t k, int32_t field) {
        return c.args[2 + 8 * k + field];
    }
};

TEST_F(FirstDistortionTest, NothingIsDrawnWithoutATripDuringAFocusOrInASequence) {
    drugTripLevel = 0.0f;
    FX_ScreenDistortion();
    EXPECT_TRUE(DrawRecorder::Calls().empty());

    drugTripLevel = 1.0f;
    gameFocusEndTime = gameClocks[CLOCK_REAL] + 1000;
    FX_ScreenDistortion();
    EXPECT_TRUE(DrawRecorder::Calls().empty());

    gameFocusEndTime = 0;
    seqActive = 1;
    FX_ScreenDistortion();
    EXPECT_TRUE(DrawRecorder::Calls().empty());
    // A sequence ends the trip at once.
    EXPECT_EQ(drugTripLevel, 0.0f);
    seqActive = 0;
}

TEST_F(FirstDistortionTest, TheOverdoseSwirlsTenWedgesFadingOutAtRadius800) {
    FX_ScreenDistortion();
    ASSERT_EQ(DrawRecorder::Find("copyScreen").size(), 1u);
    std::vector<DrawCall> strips = DrawRecorder::Find("strip");
    ASSERT_EQ(strips.size(), 10u);
    for (const DrawCall& c : strips) {
        ASSERT_EQ(c.args[1], 4.0);
        // The inner pair shows the picture where it lies, fully opaque.
        EXPECT_DOUBLE_EQ(V(c, 0, 0), V(c, 0, 2));
        EXPECT_DOUBLE_EQ(V(c, 0, 7), 1.0);
        EXPECT_DOUBLE_EQ(V(c, 3, 7), 0.0);
    }
    // The centre is the player's screen point raised by 150: (400, 150)
    // here; at level 1 the outer pair shows radius 600 of the picture.
    const DrawCall& c = strips[0];
    double cx = 400.0, cy = 150.0;
    double dx = V(c, 2, 0) - cx, dy = V(c, 2, 1) - cy;
    EXPECT_NEAR(dx * dx + dy * dy, 800.0 * 800.0, 1.0);
    double sx = V(c, 2, 2) - cx, sy = V(c, 2, 3) - cy;
    EXPECT_NEAR(sx * sx + sy * sy, 600.0 * 600.0, 1.0);
}

TEST_F(FirstDistortionTest, InvulnerabilityOutlastingTheOverdoseSqueezesTheMiddle400UnitsOverTheScreen) {
    playerInvulnerableEnd() = gameClocks[CLOCK_REAL] + 9000;
    for (float level : {1.0f, 0.001f}) {
        DrawRecorder::Clear();
        drugTripLevel = level;
        FX_ScreenDistortion();
        std::vector<DrawCall> strips = DrawRecorder::Find("strip");
        ASSERT_EQ(strips.size(), 1u);
        const DrawCall& c = strips[0];
        ASSERT_EQ(c.args[1], 6.0);
        // Screen x 0, 400, 800 show copy x 200 L, 400, 800 - 200 L.
        EXPECT_DOUBLE_EQ(V(c, 0, 0), 0.0);
        EXPECT_NEAR(V(c, 0, 2), 200.0 * level, 1e-3);
        EXPECT_NEAR(V(c, 2, 2), 400.0, 1e-3);
        EXPECT_NEAR(V(c, 4, 2), 800.0 - 200.0 * level, 1e-3);
        EXPECT_DOUBLE_EQ(V(c, 4, 0), 800.0);
        // Cyan toward the sides, 0.8 L strong; clear in the middle.
        EXPECT_DOUBLE_EQ(V(c, 0, 4), 0.0);
        EXPECT_DOUBLE_EQ(V(c, 0, 5), 1.0);
        EXPECT_NEAR(V(c, 0, 7), 0.8 * level, 1e-5);
        EXPECT_DOUBLE_EQ(V(c, 2, 7), 0.0);
    }
    // The squeeze alone draws the same strip.
    DrawRecorder::Clear();
    drugTripLevel = 1.0f;
    FX_DrawInvulnerableWarp();
    EXPECT_EQ(DrawRecorder::Find("strip").size(), 1u);
}

}  // namespace
