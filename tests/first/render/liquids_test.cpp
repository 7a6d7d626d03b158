// The first game's pools, gas and waterfalls: the kinds' glow, the faded
// ends of the surface, gas under water, the screen copy of the refraction,
// and pools and waterfalls of sizes and phases no level should hold.
#include <gtest/gtest.h>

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
