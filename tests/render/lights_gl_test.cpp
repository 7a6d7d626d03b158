// The darkness pass and the light pass on a real OpenGL picture: darkness
// squares the colour once per level, so grey sinks and white stays; a glow
// drawn before the darkness keeps its spot bright.
#include <cmath>

#include "effects/effects.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "render/draw.h"
#include "render/render.h"
#include "tests/support/gl_fixture.h"
#include "world/theme.h"

namespace {

class LightsGl : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        OpenWindow(800, 600);
        StartGraphics();
        GL_SetOrtho(0);
        themeDarkness = 0;
    }
    void TearDown() override {
        themeDarkness = 0;
        GlTest::TearDown();
    }
};

TEST_F(LightsGl, DarknessSinksGreyAndKeepsWhite) {
    GL_DrawRect(0, 0, 400, 600, 0.5f, 0.5f, 0.5f, 1.0f);
    GL_DrawRect(400, 0, 400, 600, 1.0f, 1.0f, 1.0f, 1.0f);
    G_DrawDarkness(3);
    SaveArtifact("render_darkness");
    // 0.5 to the power 8 is below one step of 255.
    TestPixel grey = ReadPixel(200, 300);
    EXPECT_LE(grey.r, 2);
    EXPECT_LE(grey.g, 2);
    EXPECT_LE(grey.b, 2);
    EXPECT_TRUE(PixelNear(ReadPixel(600, 300), 255, 255, 255, 0));
}

TEST_F(LightsGl, OneLevelSquaresOnce) {
    GL_DrawRect(0, 0, 800, 600, 0.5f, 0.5f, 0.5f, 1.0f);
    G_DrawDarkness(1);
    EXPECT_TRUE(PixelNear(ReadPixel(400, 300), 64, 64, 64, 3));
    // The resting state is back: a later rectangle draws as it should.
    GL_DrawRect(0, 0, 100, 100, 0.0f, 1.0f, 0.0f, 1.0f);
    EXPECT_TRUE(PixelNear(ReadPixel(50, 50), 0, 255, 0, 2));
}

TEST_F(LightsGl, GlowAddsLightAroundItsPoint) {
    // White, opaque in the middle and clear towards the edges.
    WriteTestPicture("plixo2/art/effects/fx_light.tga", 64, 64, 32, [](int x, int y) {
        double d = std::hypot(x - 31.5, y - 31.5) / 32.0;
        return TestColour{255, 255, 255, (uint8_t)(d < 1.0 ? (1.0 - d) * 255.0 : 0.0)};
    });
    GL_LoadImage(&fxTextures[FX_TEX_LIGHT], "effects/fx_light");
    ASSERT_TRUE(fxTextures[FX_TEX_LIGHT].loaded);
    GL_DrawRect(0, 0, 800, 600, 0.1f, 0.1f, 0.1f, 1.0f);
    FX_AddLight(400.0f, 300.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f);
    FX_DrawLights();
    SaveArtifact("render_glow");
    TestPixel centre = ReadPixel(400, 300);
    EXPECT_GT(centre.r, 150);
    EXPECT_LT(centre.g, 40);
    EXPECT_TRUE(PixelNear(ReadPixel(20, 20), 26, 26, 26, 3));
    GL_FreeImage(&fxTextures[FX_TEX_LIGHT]);
}

}  // namespace
