// The first game's flashes, lights pass, weather layer and the effect
// start-up: what is stored, what is drawn and what stays away.
#include <gtest/gtest.h>

#include "effects/effects.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/first/render/render_fixture.h"
#include "tests/render/draw_recorder.h"
#include "world/theme.h"

namespace {

// Checks the lights, weather, shake and effect start-up code by filling the effect tables through
// the FX calls and reading back either the stored entries or the calls caught by DrawRecorder.
// SetUp gives the tests one plain theme and empty light and flash tables, and the tests change
// these globals directly. A recorded strip holds its texture, a count and then eight numbers per
// vertex, so args[2 + 8 * v + n] is number n of vertex v. The recorder has to be cleared before a
// pass whose calls are counted, because calls pile up in it.
class FirstLightTest : public FirstRenderTest {
protected:
    void SetUp() override {
        FirstRenderTest::SetUp();
        GL_BuildRotationTable();
        // The two clocks differ so that a result shows which one was read: modulo 360 the world
        // clock gives 280 and the real clock 200.
        gameClocks[CLOCK_WORLD] = 10000;
        gameClocks[CLOCK_REAL] = 20000;
        numFxLights = 0;
        numFxFlashes = 0;
        numThemes = 1;
        themeCurrent = 0;
        themes[0].environment = ENV_NONE;
        themes[0].gravity = 1.0f;
        themeDarkness = 0;
        themeRainEnd = 0;
        for (int32_t i = 0; i < FX_NUM_TEXTURES; i++) {
            fxTextures[i].width = 64;
            fxTextures[i].height = 64;
            // Distinct ids from 500 up let a test tell from a strip's first argument which picture
            // was drawn.
            fxTextures[i].texture = (uint32_t)(500 + i);
        }
    }
};

TEST_F(FirstLightTest, AFlashWithoutSizeOrAlphaTakesNoSlot) {
    FX_AddFlash(0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0);
    FX_AddFlash(0.0f, 0.0f, 1.0f, 24.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0);
    // A negative size has to be refused like a zero one, here for the rotating kind as well.
    FX_AddFlash(0.0f, 0.0f, 1.0f, -5.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1);
    EXPECT_EQ(numFxFlashes, 0);
    // Four calls more than the table holds: the surplus flashes are dropped and the count stops at
    // the limit instead of running past the array.
    for (int32_t i = 0; i < FX_MAX_FLASHES + 4; i++) {
        FX_AddFlash(0.0f, 0.0f, 1.0f, 24.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0);
    }
    EXPECT_EQ(numFxFlashes, FX_MAX_FLASHES);
}

TEST_F(FirstLightTest, ASpinWidensGreyFlashesAndNarrowsColouredOnes) {
    // Red and blue are equal here, and that passes for grey even though green is stronger; the
    // next flash has red 1 and blue 0 and counts as coloured. Size 48 gives a base scale of 48 /
    // 24 = 2.
    FX_AddFlash(0.0f, 0.0f, 2.0f, 48.0f, 0.5f, 1.0f, 0.5f, 1.0f, 0);
    FX_AddFlash(0.0f, 0.0f, 2.0f, 48.0f, 1.0f, 1.0f, 0.0f, 1.0f, 0);
    ASSERT_EQ(numFxFlashes, 2);
    EXPECT_FLOAT_EQ(fxFlashes[0].scale, 2.0f + 0.2f);
    EXPECT_FLOAT_EQ(fxFlashes[1].scale, 2.0f - 0.2f);
    EXPECT_FLOAT_EQ(fxFlashes[0].scale - fxFlashes[1].scale, 2.0f * 2.0f / 10.0f);
    EXPECT_FLOAT_EQ(fxFlashes[0].angle, 10000.0f - 360.0f * 27.0f);  // world clock mod 360
    // A rotating flash turns with the real clock, offset by its place.
    FX_AddFlash(360.0f, 0.0f, 180.0f, 48.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1);
    // The rotating kind keeps its plain scale of 2, since its third argument goes into the angle
    // instead: 360 / 180 adds 2 degrees to the clock's 200.
    EXPECT_FLOAT_EQ(fxFlashes[2].scale, 2.0f);
    EXPECT_FLOAT_EQ(fxFlashes[2].angle, (float)(20000 % 360) + 2.0f);
    // A spin of 0 cannot divide.
    FX_AddFlash(360.0f, 0.0f, 0.0f, 48.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1);
    EXPECT_FLOAT_EQ(fxFlashes[3].angle, (float)(20000 % 360));
}

TEST_F(FirstLightTest, ConesShowOnlyInTheDark) {
    // The last argument asks for a glow beside the cone, so one call fills two entries. At
    // intensity 1 the cone is stored with 0.25 and the glow with 0.15.
    FX_AddLightCone(100.0f, 100.0f, 2.0f, 1.0f, 30.0f, 1.0f, 1.0f, 1.0f, 0.9f, true);
    ASSERT_EQ(numFxLights, 2);
    EXPECT_EQ(fxLights[0].kind, LIGHT_CONE);
    EXPECT_FLOAT_EQ(fxLights[0].intensity, 0.25f);
    EXPECT_FLOAT_EQ(fxLights[1].intensity, 0.15f);
    const struct {
        uint8_t darkness;
        double coneAlpha, glowAlpha;
    } cases[] = {{0, 0.0, 0.0}, {1, 0.25, 0.15}, {3, 0.75, 0.45}};
    for (const auto& c : cases) {
        themeDarkness = c.darkness;
        DrawRecorder::Clear();
        // Drawing leaves the light table filled, which is why one FX_AddLightCone serves all three
        // cases and the count is reset by hand afterwards.
        FX_DrawLights();
        std::vector<DrawCall> strips = DrawRecorder::Find("strip");
        ASSERT_EQ(strips.size(), 2u);
        EXPECT_EQ(strips[0].args[0], (double)fxTextures[FX_TEX_FLASHLIGHT].texture);
        EXPECT_NEAR(strips[0].args[2 + 7], c.coneAlpha, 1e-6) << (int)c.darkness;
        EXPECT_EQ(strips[1].args[0], (double)fxTextures[FX_TEX_LIGHT].texture);
        EXPECT_NEAR(strips[1].args[2 + 7], c.glowAlpha, 1e-6) << (int)c.darkness;
    }
    // The cone's far end lies radius x 500 units along its angle.
    themeDarkness = 1;
    numFxLights = 0;
    FX_AddLightCone(0.0f, 0.0f, 2.0f, 1.0f, 0.0f, 0.8f, 1.0f, 1.0f, 1.0f, false);
    DrawRecorder::Clear();
    FX_DrawLights();
    std::vector<DrawCall> strips = DrawRecorder::Find("strip");
    ASSERT_EQ(strips.size(), 1u);
    // Vertex 3 is a far corner of the cone: 0.8 x 500 = 400 along the angle of 0, and 100 to the
    // side of the axis.
    EXPECT_NEAR(strips[0].args[2 + 3 * 8], 400.0, 1e-3);
    EXPECT_NEAR(strips[0].args[2 + 3 * 8 + 1], 100.0, 1e-3);
    // No intensity, no light.
    numFxLights = 0;
    FX_AddLightCone(0.0f, 0.0f, 2.0f, 0.0f, 0.0f, 0.8f, 1.0f, 1.0f, 1.0f, true);
    EXPECT_EQ(numFxLights, 0);
}

TEST_F(FirstLightTest, TheLightsPassDrawsFlashesThenLightsAdditively) {
    themes[0].environment = ENV_UNDERWATER;
    // The tint must follow the camera: an 800 x 600 view centred on (1000, 500) starts at (1000 -
    // 400, 500 - 300) = (600, 200).
    cameraX = 1000;
    cameraY = 500;
    FX_AddFlash(0.0f, 0.0f, 1.0f, 24.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0);
    FX_AddFlash(0.0f, 0.0f, 1.0f, 24.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1);
    FX_AddLight(5.0f, 5.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.5f);
    DrawRecorder::Clear();
    FX_DrawLights();
    std::vector<DrawCall> rects = DrawRecorder::Find("rect");
    ASSERT_EQ(rects.size(), 1u);
    // The recorder keeps doubles, so the expected colours are widened from float; a plain 0.8
    // would differ from 0.8f in this exact comparison.
    EXPECT_EQ(rects[0].args, (std::vector<double>{600, 200, 800, 600, 0.0, 0.0, (double)0.8f, (double)0.4f}));
    std::vector<DrawCall> strips = DrawRecorder::Find("strip");
    ASSERT_EQ(strips.size(), 3u);
    // Strip order is drawing order: the kind 0 flash, the kind 1 flash, then the light.
    EXPECT_EQ(strips[0].args[0], (double)fxTextures[FX_TEX_POWERUP].texture);
    EXPECT_EQ(strips[1].args[0], (double)fxTextures[FX_TEX_ELECTRIC].texture);
    EXPECT_EQ(strips[2].args[0], (double)fxTextures[FX_TEX_LIGHT].texture);
    std::vector<DrawCall> blends = DrawRecorder::Find("blend");
    ASSERT_GE(blends.size(), 2u);
    EXPECT_EQ(blends.front().args[0], 1.0);
    // The pass has to switch additive blending off again, or whatever is drawn next would be added
    // to the screen too.
    EXPECT_EQ(blends.back().args[0], 0.0);
}

TEST_F(FirstLightTest, NoWeatherInAPromoCapture) {
    sysPromo = 2;
    DrawRecorder::Clear();
    G_DrawWeatherOverlay(0, 0.0f, 0.0f, true);
    G_DrawWeatherOverlay(1, 0.0f, 0.0f, false);
    EXPECT_TRUE(DrawRecorder::Find("strip").empty());
    // Promo mode 1 keeps the weather; only mode 2 hides it. The variable is global, so it is set
    // back to 0 at the end.
    sysPromo = 1;
    G_DrawWeatherOverlay(0, 0.0f, 0.0f, true);
    EXPECT_EQ(DrawRecorder::Find("strip").size(), 1u);
    sysPromo = 0;
}

TEST_F(FirstLightTest, TheSecondSnowLayerCoversTheUpperHalf) {
    const struct {
        int32_t kind;
        double bottom;
        double texture;
    } cases[] = {
        {0, 0.0, 500 + FX_TEX_RAIN},
        {1, 0.0, 500 + FX_TEX_SNOW},
        {-1, 300.0, 500 + FX_TEX_SNOW},
    };
    for (const auto& c : cases) {
        DrawRecorder::Clear();
        G_DrawWeatherOverlay(c.kind, 0.0f, 0.0f, false);
        std::vector<DrawCall> strips = DrawRecorder::Find("strip");
        ASSERT_EQ(strips.size(), 1u);
        const std::vector<double>& a = strips[0].args;
        EXPECT_EQ(a[0], c.texture);
        // Vertices: (x, y, s, t, r, g, b, a) from index 2; the bottom ones
        // are clear, the top ones half strong.
        EXPECT_EQ(a[2 + 1], c.bottom) << c.kind;
        EXPECT_EQ(a[2 + 8 + 1], 600.0) << c.kind;
        EXPECT_EQ(a[2 + 7], 0.0);
        EXPECT_FLOAT_EQ((float)a[2 + 8 + 7], 0.5f);
    }
}

TEST_F(FirstLightTest, RainFadesInWhenARainThemeBegins) {
    themes[0].environment = ENV_RAIN;
    // The fade runs 2999 ms from the start clock. Rain themes grow with the time gone, other
    // themes shrink with the time left: at 11500 there are 1499 ms left, so alpha is 0.5 x 1499 /
    // 2999, about 0.25.
    themeRainEnd = 10000 + 2999;
    const struct {
        int32_t environment;
        uint32_t clock;
        float alpha;
    } cases[] = {
        {ENV_RAIN, 10000, 0.0f},
        {ENV_RAIN, 10000 + 2999, 0.5f},
        {ENV_NONE, 10000, 0.5f},
        {ENV_NONE, 10000 + 1500, 0.5f * 1499.0f / 2999.0f},
    };
    for (const auto& c : cases) {
        themes[0].environment = c.environment;
        gameClocks[CLOCK_WORLD] = c.clock;
        DrawRecorder::Clear();
        G_DrawWeatherOverlay(0, 0.0f, 0.0f, true);
        std::vector<DrawCall> strips = DrawRecorder::Find("strip");
        ASSERT_EQ(strips.size(), 1u);
        // Read from the second vertex, a top one, because the bottom vertices are clear whatever
        // the fade.
        EXPECT_NEAR(strips[0].args[2 + 8 + 7], c.alpha, 1e-5) << c.environment << " " << c.clock;
    }
}

TEST_F(FirstLightTest, TheEffectStartUpClampsTheFrameCapAndEmptiesTheTables) {
    const struct {
        int32_t maxFps;
        uint8_t cap;
    } cases[] = {{200, 120}, {10, 30}, {60, 60}, {-5, 30}};
    Cfg_RegisterVariables();
    for (const auto& c : cases) {
        // Filled anew for each case, so that the zeros below prove the load emptied the tables.
        numFxParticles[2] = 7;
        numFxBeams = 3;
        numFxExplosions = 4;
        fxShake = 1.5f;
        Cfg_Set("vid_maxfps", c.maxFps, nullptr);
        FX_LoadEffects();
        EXPECT_EQ(sysFrameCap, c.cap) << c.maxFps;
        EXPECT_EQ(numFxParticles[2], 0);
        EXPECT_EQ(numFxBeams, 0);
        EXPECT_EQ(numFxExplosions, 0);
        EXPECT_EQ(fxShake, 0.0f);
    }
}

TEST_F(FirstLightTest, ALightShakeRaisesTheShakeByATenth) {
    fxShake = 0.0f;
    FX_ShakeLight(3.0f);
    EXPECT_FLOAT_EQ(fxShake, 0.3f);
    FX_ShakeLight(100.0f);
    // 0.3 + 100 / 10 would be 10.3, but the shake is held at 2.
    EXPECT_FLOAT_EQ(fxShake, 2.0f);
    fxShake = 0.0f;
    sysPromo = 2;
    FX_ShakeLight(3.0f);
    EXPECT_FLOAT_EQ(fxShake, 0.0f);
    sysPromo = 0;
}

}  // namespace
