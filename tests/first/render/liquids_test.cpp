// The first game's pools, gas and waterfalls: the kinds' glow, the faded
// ends of the surface, gas under water, the screen copy of the refraction,
// and pools and waterfalls of sizes and phases no level should hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "effects/effects.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "render/draw.h"
#include "render/render.h"
#include "tests/first/world/trigger_test_fixture.h"
#include "tests/render/draw_recorder.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

class FirstLiquidsTest : public FirstTriggerTest {
protected:
    void SetUp() override {
        FirstTriggerTest::SetUp();
        DrawRecorder::Install();
        cameraX = 200;
        cameraY = 100;
    }

    // A pool of a kind over (left..right, bottom..top).
    int32_t Pool(int32_t kind, int32_t left, int32_t right, int32_t bottom = 0, int32_t top = 200) {
        Load("TRIGGER " + std::to_string(left) + " " + std::to_string(top) + " " + std::to_string(right) + " " +
             std::to_string(bottom) + " " + std::to_string(kind) + " water NULL NONE 0\n");
        cameraX = 200;
        cameraY = 100;
        return 0;
    }

    // The surface-line strips of the last drawing: untextured, in the
    // surface colour of water.
    static std::vector<DrawCall> SurfaceLines() {
        std::vector<DrawCall> lines;
        for (const DrawCall& c : DrawRecorder::Find("strip")) {
            if (c.args[0] == -1.0 && std::fabs(c.args[6] - 0.41) < 1e-4 && std::fabs(c.args[7] - 0.52) < 1e-4) {
                lines.push_back(c);
            }
        }
        return lines;
    }
    // Vertex v's alpha, x of a strip call.
    static double Alpha(const DrawCall& c, int v) {
        return c.args[2 + 8 * v + 7];
    }
    static double X(const DrawCall& c, int v) {
        return c.args[2 + 8 * v];
    }
    static double Y(const DrawCall& c, int v) {
        return c.args[2 + 8 * v + 1];
    }
    static double S(const DrawCall& c, int v) {
        return c.args[2 + 8 * v + 2];
    }
    static double T(const DrawCall& c, int v) {
        return c.args[2 + 8 * v + 3];
    }
};

TEST_F(FirstLiquidsTest, ToxicAndLavaGlowAlongTheSurfaceAndWaterAndTankDoNot) {
    const struct {
        int32_t kind;
        bool glows;
        float red, green;
    } cases[] = {{0, false, 0, 0}, {1, true, 0, 1}, {2, false, 0, 0}, {3, true, 1, 0}, {7, false, 0, 0}};
    for (const auto& c : cases) {
        Pool(c.kind, 0, 400);
        numFxLights = 0;
        G_DrawLiquid(0);
        G_DrawLiquid(0);
        ASSERT_EQ(numFxLights, c.glows ? 2 : 0) << c.kind;
        if (c.glows) {
            EXPECT_EQ(fxLights[0].kind, LIGHT_GLOWLINE);
            EXPECT_FLOAT_EQ(fxLights[0].color[0], c.red);
            EXPECT_FLOAT_EQ(fxLights[0].color[1], c.green);
            EXPECT_FLOAT_EQ(fxLights[0].intensity, 0.6f);
            EXPECT_EQ(fxLights[0].length, 400);
            EXPECT_FLOAT_EQ(fxLights[0].y, 212.0f);
        }
    }
}

TEST_F(FirstLiquidsTest, TheSurfaceFadesOutOnlyAtItsTwoOuterEnds) {
    Pool(0, 0, 400);
    DrawRecorder::Clear();
    G_DrawLiquid(0);
    auto lines = SurfaceLines();
    // 400 / 16 + 1 = 26: segments 0..26 from x -16 to 416.
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(X(lines.front(), 0), -16.0);
    EXPECT_EQ(X(lines.back(), 2), 416.0);
    EXPECT_EQ(Alpha(lines.front(), 0), 0.0);
    EXPECT_EQ(Alpha(lines.front(), 2), 1.0);
    EXPECT_EQ(Alpha(lines.back(), 0), 1.0);
    EXPECT_EQ(Alpha(lines.back(), 2), 0.0);
    for (size_t k = 1; k + 1 < lines.size(); k++) {
        EXPECT_EQ(Alpha(lines[k], 0), 1.0) << k;
        EXPECT_EQ(Alpha(lines[k], 2), 1.0) << k;
        // Segments join: each starts where the one before ended.
        EXPECT_FLOAT_EQ((float)lines[k].args[2 + 1], (float)lines[k - 1].args[2 + 16 + 1]) << k;
    }
}

TEST_F(FirstLiquidsTest, APoolFarWiderThanAnyViewDrawsOnlyTheSegmentsInView) {
    Pool(0, 0, 400);
    Trigger& t = mapTriggers[0];
    t.xMin = -100000000;
    t.xMax = 100000000;
    t.width = 200000000;
    cameraX = 12345;
    DrawRecorder::Clear();
    G_DrawLiquid(0);
    auto lines = SurfaceLines();
    // The view window reaches 667 units either side of the camera.
    EXPECT_GT(lines.size(), 60u);
    EXPECT_LT(lines.size(), 100u);
    for (const DrawCall& c : lines) {
        EXPECT_LT(std::fabs(X(c, 0) - 12345.0), 700.0);
    }
    // The same with the camera far beyond the pool's right end.
    cameraX = 2000000000;
    DrawRecorder::Clear();
    G_DrawLiquid(0);
    EXPECT_TRUE(SurfaceLines().empty());
}

TEST_F(FirstLiquidsTest, GasShowsOutsideWaterOnlyAndNotAtAlphaZero) {
    Load("TRIGGER 0 200 300 0 0 gas NULL NONE 0\n");
    cameraX = 200;
    cameraY = 100;
    fxTextures[FX_TEX_GAS].width = fxTextures[FX_TEX_GAS].height = 64;
    DrawRecorder::Clear();
    G_DrawGas(0, 1.0f);
    auto strips = DrawRecorder::Find("strip");
    // The box, the bands above and below, and both sides with their corners.
    ASSERT_EQ(strips.size(), 9u);
    EXPECT_FLOAT_EQ((float)strips[0].args[2 + 7], 0.6f);

    DrawRecorder::Clear();
    G_DrawGas(0, 0.0f);
    G_DrawGas(0, -1.0f);
    G_DrawGas(0, std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(DrawRecorder::Find("strip").empty());

    Theme& theme = const_cast<Theme&>(G_CurrentTheme());
    int32_t environment = theme.environment;
    theme.environment = ENV_UNDERWATER;
    DrawRecorder::Clear();
    G_DrawGas(0, 1.0f);
    EXPECT_TRUE(DrawRecorder::Find("strip").empty());
    theme.environment = environment;
}

TEST_F(FirstLiquidsTest, TheScreenIsCopiedOncePerFrameAndNeverWithoutWarp) {
    Load("TRIGGER 0 200 100 0 0 water NULL NONE 0\n"
         "TRIGGER 150 200 250 0 0 water NULL NONE 0\n"
         "TRIGGER 300 200 400 0 0 water NULL NONE 0\n");
    cameraX = 200;
    cameraY = 100;
    fxWarpLevel = 0;
    liquidScreenCopied = 0;
    DrawRecorder::Clear();
    for (int32_t t = 0; t < 3; t++) {
        G_DrawWaterRefraction(t);
    }
    G_EndRefraction();
    EXPECT_TRUE(DrawRecorder::Find("copyScreen").empty());
    EXPECT_TRUE(DrawRecorder::Find("strip").empty());

    fxWarpLevel = 2;
    for (int frame = 0; frame < 2; frame++) {
        liquidScreenCopied = 0;
        DrawRecorder::Clear();
        for (int32_t t = 0; t < 3; t++) {
            G_DrawWaterRefraction(t);
        }
        G_EndRefraction();
        EXPECT_EQ(DrawRecorder::Find("copyScreen").size(), 1u) << frame;
        EXPECT_FALSE(DrawRecorder::Find("strip").empty());
    }
}

// The refraction of a pool seen from a camera at (200, 100): the world lies
// 200 units further right and up on the screen, and the copy is read in
// pixels (a rectangle texture).
TEST_F(FirstLiquidsTest, TheRefractionWobblesThirtyTwoUnitBandsInsideFixedEdges) {
    Pool(0, 0, 400, 0, 100);
    fxWarpLevel = 2;
    glBufferTarget = 0x84F5;  // the rectangle target: the copy is read in pixels
    gameClocks[CLOCK_WORLD] = 12345;
    DrawRecorder::Clear();
    G_DrawWaterRefraction(0);
    std::vector<DrawCall> bands = DrawRecorder::Find("strip");
    ASSERT_EQ(bands.size(), 4u);  // 100 units: three whole bands and a cut one
    const double w = 12345.0;
    // Row k's sideways shift; the last one below the top eases into it.
    auto shift = [w](int k) {
        double y = 32.0 * k;
        if (k == 0 || y >= 100.0) {
            return 0.0;
        }
        double ease = 1.0 - std::min(std::max((y + 32.0 - 100.0) / 32.0, 0.0), 1.0);
        return (double)(sinf((float)(w * 0.008 + y * 0.05)) * 3.0f) * ease;
    };
    for (int k = 0; k < 4; k++) {
        const DrawCall& band = bands[(size_t)k];
        ASSERT_EQ((band.args.size() - 2) / 8, 8u) << k;
        double bottom = 32.0 * k, top = std::min(32.0 * (k + 1), 100.0);
        // Outer columns stay on the box's edges.
        EXPECT_EQ(X(band, 0), 0.0);
        EXPECT_EQ(X(band, 1), 0.0);
        EXPECT_EQ(X(band, 6), 400.0);
        EXPECT_EQ(X(band, 7), 400.0);
        EXPECT_EQ(Y(band, 0), bottom);
        EXPECT_EQ(Y(band, 1), top);
        // Inner columns 16 units in move by the shift of their row edge.
        EXPECT_NEAR(X(band, 2), 16.0 + shift(k), 1e-3) << k;
        EXPECT_NEAR(X(band, 3), 16.0 + shift(k + 1), 1e-3) << k;
        EXPECT_NEAR(X(band, 4), 384.0 + shift(k), 1e-3) << k;
        EXPECT_NEAR(X(band, 5), 384.0 + shift(k + 1), 1e-3) << k;
        // The copy is read where the unshifted point lies on the screen.
        EXPECT_EQ(S(band, 2), 216.0);
        EXPECT_EQ(T(band, 2), 200.0 + bottom);
        EXPECT_EQ(T(band, 3), 200.0 + top);
    }
    EXPECT_NE(shift(1), 0.0);
}

TEST_F(FirstLiquidsTest, LowNarrowAndHalfHiddenPoolsAreRefractedToo) {
    fxWarpLevel = 2;
    glBufferTarget = 0x84F5;  // the rectangle target: the copy is read in pixels
    const struct {
        int32_t left, right, top;
        size_t bands, columns;
    } cases[] = {
        {0, 400, 10, 1, 4},     // ten units high: still refracted
        {0, 400, 16, 1, 4},
        {0, 30, 100, 4, 3},     // too narrow for the right inner column
        {500, 900, 100, 4, 3},  // its right edge lies off the screen
        {700, 900, 100, 0, 0},  // wholly off the screen
    };
    for (const auto& c : cases) {
        Pool(0, c.left, c.right, 0, c.top);
        liquidScreenCopied = 0;
        DrawRecorder::Clear();
        G_DrawWaterRefraction(0);
        std::vector<DrawCall> bands = DrawRecorder::Find("strip");
        ASSERT_EQ(bands.size(), c.bands) << c.left << " " << c.top;
        EXPECT_EQ(DrawRecorder::Find("copyScreen").size(), c.bands > 0 ? 1u : 0u);
        for (const DrawCall& band : bands) {
            EXPECT_EQ((band.args.size() - 2) / 8, 2 * c.columns) << c.left << " " << c.top;
        }
    }
}

TEST_F(FirstLiquidsTest, AWaterfallScrollRunsOnWrapsAndStartsOverFromNonsense) {
    Load("TRIGGER 0 300 64 0 0 waterfall NULL NONE 0\n");
    cameraX = 32;
    cameraY = 100;
    Trigger& t = mapTriggers[0];
    sysFrameMs = 100;
    const struct {
        float before, after;
    } cases[] = {{0.0f, 0.15f},
                 {0.9f, 0.05f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                 {std::numeric_limits<float>::infinity(), 0.0f},
                 {-3.0f, 0.0f}};
    for (const auto& c : cases) {
        t.state = c.before;
        DrawRecorder::Clear();
        G_DrawWaterfall(0);
        EXPECT_NEAR(t.state, c.after, 1e-5) << c.before;
        // Two sheets; the matrix pushed and popped once.
        EXPECT_EQ(DrawRecorder::Find("strip").size(), 2u);
        EXPECT_EQ(DrawRecorder::Find("pushTranslate").size(), DrawRecorder::Find("pop").size());
    }
    t.state = 1.0e9f;
    G_DrawWaterfall(0);
    EXPECT_GE(t.state, 0.0f);
    EXPECT_LE(t.state, 1.0f);
}

}  // namespace
