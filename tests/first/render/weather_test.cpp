// The first game's weather layers: the rows of rain and snow scroll by the
// theme's weather factor (its "COLOR 2 0" red), the columns with the
// camera, the mirrored snow layer covers the upper half, and rain fades in
// and out with a change of theme.
#include <gtest/gtest.h>

#include "effects/effects.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/first/render/render_fixture.h"
#include "tests/render/draw_recorder.h"
#include "world/theme.h"

namespace {

class FirstWeatherTest : public FirstRenderTest {
protected:
    void SetUp() override {
        FirstRenderTest::SetUp();
        Picture(FX_TEX_RAIN, 256, 512);
        Picture(FX_TEX_SNOW, 128, 128);
        numThemes = 1;
        themeCurrent = 0;
        G_ThemeDefaults(&themes[0]);
        // Gravity is the world's, not the weather's.
        themes[0].gravity = 3.0f;
        ASSERT_TRUE(G_ApplyThemeLine(&themes[0], "COLOR", "COLOR 2 0 102 0 0"));
        cameraX = 1000;
        cameraY = 600;
        gameClocks[CLOCK_WORLD] = 50000;
        themeRainEnd = 0;
    }
    static void Picture(int32_t slot, int32_t w, int32_t h) {
        ImageRecord& image = fxTextures[slot];
        image.width = image.fileWidth = (uint32_t)w;
        image.height = image.fileHeight = (uint32_t)h;
        image.texture = (uint32_t)(900 + slot);
        image.loaded = image.hasTexture = 1;
    }
    struct Corner {
        double x, y, s, t, a;
    };
    // Corner k of the one strip drawn: 0 bottom left, 1 top left, 2 bottom
    // right, 3 top right.
    static Corner At(int k) {
        std::vector<DrawCall> strips = DrawRecorder::Find("strip");
        EXPECT_EQ(strips.size(), 1u);
        if (strips.empty()) {
            return {};
        }
        const double* v = &strips[0].args[2 + 8 * k];
        return {v[0], v[1], v[2], v[3], v[7]};
    }
};

TEST_F(FirstWeatherTest, RowsScrollByTheWeatherFactorAndColumnsWithTheCamera) {
    const double f = 102.0 / 255.0;
    const double sx = 0.3, sy = 0.7;
    struct Case {
        int32_t kind;
        double W, H;
        double bottomRow, topRow;
        double bottomY;
        double uLeft, uRight;
    };
    const double span = (sx + 800.0) / 256.0, snowSpan = (sx + 800.0) / 128.0;
    const Case cases[] = {
        // Rain: one picture height over the screen, a row per 600 units of camera.
        {0, 256, 512, sy * f + 1.0, sy * f + 2.0, 0.0, 1000.0 / 256 + sx, 1000.0 / 256 + sx + span},
        // Snow: as many pictures as fit the screen.
        {1, 128, 128, sy * f + 600.0 / 128, sy * f + 1200.0 / 128, 0.0, 1000.0 / 128 + sx,
         1000.0 / 128 + sx + snowSpan},
        // The mirrored snow: the upper half only, its columns the other way.
        {-1, 128, 128, sy * f + 600.0 / 128, sy * f + 900.0 / 128, 300.0, sx - 1000.0 / 128 + snowSpan,
         sx - 1000.0 / 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        DrawRecorder::Clear();
        G_DrawWeatherOverlay(c.kind, (float)sx, (float)sy, false);
        Corner bl = At(0), tl = At(1), br = At(2), tr = At(3);
        EXPECT_NEAR(bl.t, c.bottomRow, 1e-4);
        EXPECT_NEAR(tl.t, c.topRow, 1e-4);
        EXPECT_NEAR(br.t, c.bottomRow, 1e-4);
        EXPECT_NEAR(tr.t, c.topRow, 1e-4);
        EXPECT_NEAR(bl.s, c.uLeft, 1e-4);
        EXPECT_NEAR(br.s, c.uRight, 1e-4);
        EXPECT_EQ(bl.x, 0.0);
        EXPECT_EQ(br.x, 800.0);
        EXPECT_EQ(bl.y, c.bottomY);
        EXPECT_EQ(tl.y, 600.0);
        // It fades out downward.
        EXPECT_FLOAT_EQ((float)tl.a, 0.5f);
        EXPECT_FLOAT_EQ((float)bl.a, 0.0f);
    }
}

TEST_F(FirstWeatherTest, AThemeWithoutAWeatherColourScrollsAtFullSpeed) {
    G_ThemeDefaults(&themes[0]);
    G_DrawWeatherOverlay(0, 0.0f, 0.5f, false);
    EXPECT_NEAR(At(0).t, 0.5 + 1.0, 1e-5);
}

TEST_F(FirstWeatherTest, RainFadesInWithARainThemeAndOutAfterOne) {
    const struct {
        int32_t environment;
        uint32_t left;
        float alpha;
    } cases[] = {
        {ENV_RAIN, 2999, 0.0f},        // just begun
        {ENV_RAIN, 1000, 0.5f * (1.0f - 1000.0f / 2999.0f)},
        {ENV_NONE, 1000, 0.5f * 1000.0f / 2999.0f},  // dying away
        {ENV_RAIN, 0, 0.5f},
    };
    for (const auto& c : cases) {
        themes[0].environment = c.environment;
        themeRainEnd = gameClocks[CLOCK_WORLD] + c.left;
        DrawRecorder::Clear();
        G_DrawWeatherOverlay(0, 0.0f, 0.0f, true);
        EXPECT_NEAR(At(1).a, c.alpha, 1e-5) << c.environment << " " << c.left;
    }
    // A promotional capture shows no weather at all.
    sysPromo = 2;
    DrawRecorder::Clear();
    G_DrawWeatherOverlay(0, 0.0f, 0.0f, false);
    EXPECT_TRUE(DrawRecorder::Find("strip").empty());
}

}  // namespace
