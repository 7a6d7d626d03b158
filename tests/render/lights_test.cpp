// The light and flash records of a view, read back through the recording
// draw layer: table limits and refusals, the flash spread and turn rules,
// cone alpha under darkness, power-up ring radii and the darkness pass.
#include <cmath>
#include <vector>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/gl/gl.h"
#include "render/draw.h"
#include "render/render.h"
#include "tests/render/render_test_support.h"
#include "world/theme.h"

namespace {

class LightsTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        GL_BuildRotationTable();
        // Setting the view empties the light and flash tables. The recorder is cleared after it,
        // so a test finds only the calls it causes itself.
        drawLayer.setOrtho(0);
        DrawRecorder::Clear();
        themeDarkness = 0;
        numPlayers = 1;
        // The light pictures loaded, as in play.
        fxTextures[FX_TEX_LIGHT].texture = 12;
        fxTextures[FX_TEX_FLASHLIGHT].texture = 13;
    }
    void TearDown() override {
        fxTextures[FX_TEX_LIGHT].texture = 0;
        fxTextures[FX_TEX_FLASHLIGHT].texture = 0;
        themeDarkness = 0;
        // The player states are shared by the tests; an end time left behind would put rings into
        // the light pass of a later one.
        for (PlayerState& state : playerStates) {
            state.quadEnd = state.freeLoadEnd = 0;
        }
        RenderTest::TearDown();
    }

    // The alpha of the first vertex of each strip.
    static std::vector<double> StripAlphas() {
        std::vector<double> alphas;
        for (const DrawCall& call : DrawRecorder::Find("strip")) {
            // The texture and the vertex count come first, then x, y, s, t, r, g, b and a, which
            // makes alpha the eighth number of the vertex.
            alphas.push_back(call.args[2 + 7]);
        }
        return alphas;
    }
};

TEST_F(LightsTest, FullTablesIgnoreTheNextRecordAndTheNextViewStartsEmpty) {
    // Each record carries its index as x. The refused ones below use 5000 and other kinds, so a
    // last slot that had been overwritten would show in both x and kind.
    for (int32_t i = 0; i < FX_MAX_LIGHTS; i++) {
        FX_AddLight((float)i, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    }
    FX_AddLight(5000.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    FX_AddGlowLine(5000.0f, 0.0f, 10.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    FX_AddLightCone(5000.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f, true);
    EXPECT_EQ(numFxLights, FX_MAX_LIGHTS);
    EXPECT_EQ(fxLights[FX_MAX_LIGHTS - 1].x, (float)(FX_MAX_LIGHTS - 1));
    EXPECT_EQ(fxLights[FX_MAX_LIGHTS - 1].kind, LIGHT_GLOW);

    // One flash more than the table holds: the last is dropped and the slot before it keeps its
    // own x.
    for (int32_t i = 0; i < FX_MAX_FLASHES + 1; i++) {
        FX_AddFlash((float)i, 0.0f, 0.0f, 24.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0);
    }
    EXPECT_EQ(numFxFlashes, FX_MAX_FLASHES);
    EXPECT_EQ(fxFlashes[FX_MAX_FLASHES - 1].x, (float)(FX_MAX_FLASHES - 1));

    drawLayer.setOrtho(0);
    EXPECT_EQ(numFxLights, 0);
    EXPECT_EQ(numFxFlashes, 0);
}

TEST_F(LightsTest, AddOperationsRefuseNonPositiveSizesAndIntensities) {
    FX_AddLight(0, 0, 0.0f, 1, 1, 1, 1.0f);
    FX_AddLight(0, 0, 1.0f, 1, 1, 1, 0.0f);
    // Comparisons with NaN are false, so a check written as size <= 0 would let it in; the size
    // has to be tested for being above 0.
    FX_AddLight(0, 0, NAN, 1, 1, 1, 1.0f);
    FX_AddGlowLine(0, 0, 5000.0f, 0.0f, 0, 1, 1, 1, 1.0f);
    FX_AddGlowLine(0, 0, 10.0f, 1.0f, 0, 1, 1, 1, -1.0f);
    // The fourth argument is the cone's intensity and the sixth its length, so it is the intensity
    // that is refused here.
    FX_AddLightCone(0, 0, 1.0f, 0.0f, 0, 1.0f, 1, 1, 1, false);
    FX_AddFlash(0, 0, 0, 0.0f, 1, 1, 1, 1.0f, 0);
    FX_AddFlash(0, 0, 0, 24.0f, 1, 1, 1, 0.0f, 0);
    EXPECT_EQ(numFxLights, 0);
    EXPECT_EQ(numFxFlashes, 0);

    // A cone of length 0 is a record, though it lights nothing.
    FX_AddLightCone(0, 0, 1.0f, 1.0f, 0, 0.0f, 1, 1, 1, false);
    ASSERT_EQ(numFxLights, 1);
    EXPECT_EQ(fxLights[0].kind, LIGHT_CONE);
}

TEST_F(LightsTest, AddedRecordsClampTheirColourAndIntensity) {
    FX_AddLight(1, 2, 3.0f, 2.0f, -1.0f, 0.5f, 7.0f);
    FX_AddGlowLine(1, 2, 99.9f, 0.5f, 30.0f, 1, 1, 1, 3.0f);
    FX_AddLightCone(1, 2, 1.0f, 3.0f, 45.0f, 2.0f, 1, 1, 1, true);
    // Three calls make four records, because a cone added with true stores a glow right after
    // itself.
    ASSERT_EQ(numFxLights, 4);
    EXPECT_EQ(fxLights[0].color[0], 1.0f);
    EXPECT_EQ(fxLights[0].color[1], 0.0f);
    EXPECT_EQ(fxLights[0].intensity, 1.0f);
    EXPECT_EQ(fxLights[0].darknessScaled, 0);
    EXPECT_EQ(fxLights[1].kind, LIGHT_GLOWLINE);
    // The length is kept as a whole number with the fraction cut off: 99.9 becomes 99.
    EXPECT_EQ(fxLights[1].length, 99);
    EXPECT_EQ(fxLights[1].intensity, 1.0f);
    // The cone keeps a quarter of its intensity unclamped; its glow gets
    // 0.15 of it, clamped, and both only show in the dark.
    EXPECT_EQ(fxLights[2].kind, LIGHT_CONE);
    EXPECT_FLOAT_EQ(fxLights[2].intensity, 0.75f);
    EXPECT_EQ(fxLights[2].darknessScaled, 1);
    EXPECT_EQ(fxLights[3].kind, LIGHT_GLOW);
    EXPECT_FLOAT_EQ(fxLights[3].intensity, 0.45f);
    EXPECT_EQ(fxLights[3].darknessScaled, 1);
}

TEST_F(LightsTest, FlashScaleGrowsWhenBlueEqualsRedAndShrinksOtherwise) {
    gameClocks[CLOCK_WORLD] = 1000;
    // All three flashes have the same size and spread, so colour alone separates a scale of 4 from
    // one of 0. A flash that ends up at scale 0 is still stored: the refusal looks at the size
    // passed in, not at the resulting scale.
    FX_AddFlash(0, 0, 20.0f, 48.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0);
    FX_AddFlash(0, 0, 20.0f, 48.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0);
    FX_AddFlash(0, 0, 20.0f, 48.0f, 1.0f, 0.0f, 0.0f, 1.0f, 3);
    ASSERT_EQ(numFxFlashes, 3);
    EXPECT_FLOAT_EQ(fxFlashes[0].scale, 4.0f);
    EXPECT_FLOAT_EQ(fxFlashes[1].scale, 0.0f);
    // One degree per millisecond, backwards for kind 3.
    EXPECT_EQ(fxFlashes[1].angle, 280.0f);
    EXPECT_EQ(fxFlashes[2].angle, -280.0f);
}

TEST_F(LightsTest, ElectricFlashesTurnInTwelveDegreeSteps) {
    // A step lasts 400 / 30 = 13.33 ms and only whole steps count. 133 ms are 9.975 steps, so 9 x
    // 12 = 108 degrees. In the last case x adds 2.5 steps to the 1.05 from the clock, which gives
    // 3 whole steps, or 36 degrees.
    struct Case {
        uint32_t world;
        float x;
        float angle;
    };
    const Case cases[] = {
        {0, 0.0f, 0.0f},
        {13, 0.0f, 0.0f},       // 0.975 of a step
        {14, 0.0f, 12.0f},
        {400, 0.0f, 0.0f},      // 30 steps make a turn
        {133, 0.0f, 108.0f},
        {0, 10000.0f, 12.0f},   // 10000 units further on starts a step on
        {14, 25000.0f, 36.0f},
    };
    for (const Case& test : cases) {
        // Emptying the table by hand puts the flash of each case into slot 0, where it is read
        // back.
        numFxFlashes = 0;
        gameClocks[CLOCK_WORLD] = test.world;
        FX_AddFlash(test.x, 0, 500.0f, 24.0f, 1, 1, 1, 1.0f, 1);
        ASSERT_EQ(numFxFlashes, 1);
        EXPECT_EQ(fxFlashes[0].angle, test.angle) << test.world << " " << test.x;
        // Spread does not change an electric burst.
        EXPECT_FLOAT_EQ(fxFlashes[0].scale, 0.7f);
    }
}

TEST_F(LightsTest, ConeAlphaIsDarknessTimesIntensityAtMostAHalf) {
    struct Case {
        int32_t darkness;
        float intensity;  // as stored (the caller's x 0.25)
        double alpha;
    };
    // The product is capped, not the factors: 1 x 0.75 and 3 x 0.25 both give 0.75 and end at 0.5,
    // while 3 x 0.1 stays at 0.3. Without darkness the cone still draws its strip, with alpha 0.
    const Case cases[] = {
        {0, 0.25f, 0.0}, {1, 0.25f, 0.25}, {1, 0.75f, 0.5}, {3, 0.1f, 0.3}, {3, 0.25f, 0.5},
    };
    for (const Case& test : cases) {
        numFxLights = 0;
        DrawRecorder::Clear();
        themeDarkness = test.darkness;
        // Adding a cone keeps a quarter of the intensity, so the factor of 4 makes the stored
        // value equal the one in the table.
        FX_AddLightCone(100, 100, 1.0f, test.intensity * 4.0f, 0.0f, 1.0f, 1, 1, 1, false);
        FX_DrawLights();
        std::vector<double> alphas = StripAlphas();
        ASSERT_EQ(alphas.size(), 1u);
        EXPECT_NEAR(alphas[0], test.alpha, 1e-6) << test.darkness << " " << test.intensity;
    }
}

TEST_F(LightsTest, ConeRunsAlongItsAngleFiveHundredUnitsPerSize) {
    FX_AddLightCone(100, 50, 1.0f, 1.0f, 90.0f, 0.5f, 1, 1, 1, false);
    FX_DrawLights();
    std::vector<DrawCall> strips = DrawRecorder::Find("strip");
    ASSERT_EQ(strips.size(), 1u);
    const std::vector<double>& v = strips[0].args;
    // Vertices (0, -100), (0, 100), (L, -100), (L, 100) turned by 90.
    EXPECT_NEAR(v[2], 200.0, 1e-3);
    EXPECT_NEAR(v[3], 50.0, 1e-3);
    EXPECT_NEAR(v[2 + 3 * 8], 0.0, 1e-3);
    EXPECT_NEAR(v[3 + 3 * 8], 300.0, 1e-3);
}

TEST_F(LightsTest, LightPassAddsAndRestoresTheRestingBlend) {
    FX_AddLight(10, 10, 1.0f, 1, 0, 0, 0.5f);
    FX_AddGlowLine(10, 10, 100.0f, 1.0f, 0.0f, 0, 1, 0, 0.8f);
    FX_DrawLights();
    std::vector<std::string> names = DrawRecorder::Names();
    // One pair of blend calls encloses the whole pass, however many lights it draws, and the
    // colour is reset before the blend goes back.
    const std::vector<std::string> expected = {"blend", "strip", "strip", "color", "blend"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(DrawRecorder::Find("blend")[0].args[0], 1.0);
    EXPECT_EQ(DrawRecorder::Find("blend")[1].args[0], 0.0);
}

TEST_F(LightsTest, GlowLineCapsTheStartAndTheEndAcrossItsWidth) {
    const float colour[3] = {0.2f, 0.4f, 0.6f};
    // The first of the two alphas belongs to the far end and the second to the start: 0.25 shows
    // up at x = 110 and 115, 0.75 at 5 and 10.
    FX_DrawGlowLine(10.0f, 20.0f, 0.0f, 100.0f, colour, 0.25f, 0.75f, 0.1f);
    std::vector<DrawCall> strips = DrawRecorder::Find("strip");
    ASSERT_EQ(strips.size(), 1u);
    ASSERT_EQ(strips[0].args[1], 8.0);
    struct Vertex {
        double x, y, s, t, a;
    };
    // Half-width and cap length 5 units.
    const Vertex expected[8] = {
        {5, 15, 0, 0, 0.75},    {5, 25, 0, 1, 0.75},    {10, 15, 0.5, 0, 0.75}, {10, 25, 0.5, 1, 0.75},
        {110, 15, 0.5, 0, 0.25}, {110, 25, 0.5, 1, 0.25}, {115, 15, 1, 0, 0.25},  {115, 25, 1, 1, 0.25},
    };
    for (int i = 0; i < 8; i++) {
        const double* v = &strips[0].args[2 + i * 8];
        EXPECT_NEAR(v[0], expected[i].x, 1e-4) << i;
        EXPECT_NEAR(v[1], expected[i].y, 1e-4) << i;
        EXPECT_NEAR(v[2], expected[i].s, 1e-6) << i;
        EXPECT_NEAR(v[3], expected[i].t, 1e-6) << i;
        EXPECT_NEAR(v[7], expected[i].a, 1e-6) << i;
    }
}

// The radius of each ring pass: the distance of the first vertex of the
// first strip drawn after its push.
std::vector<double> RingRadii() {
    std::vector<double> radii;
    const std::vector<DrawCall>& calls = DrawRecorder::Calls();
    // Writing the bound as i + 1 keeps the look at the next call inside the list and also holds
    // for an empty list, where size() - 1 would wrap round.
    for (size_t i = 0; i + 1 < calls.size(); i++) {
        if (calls[i].name == "pushRotate" && calls[i + 1].name == "strip") {
            // The vertex is relative to the centre given to pushRotate, so its distance from the
            // origin is the radius.
            radii.push_back(std::hypot(calls[i + 1].args[2], calls[i + 1].args[3]));
        }
    }
    return radii;
}

TEST_F(LightsTest, PowerUpRingsLieOutsideEachOther) {
    gameClocks[CLOCK_REAL] = 100000;
    players[0].width = 20.0f;
    // The end time lies 10 s ahead of the real clock, so the power-up is still running.
    playerStates[0].freeLoadEnd = 110000;
    FX_DrawPowerupRings(0);
    std::vector<double> alone = RingRadii();
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_NEAR(alone[0], 2 * 20 + 2 + 32, 1e-3);

    DrawRecorder::Clear();
    // freeLoadEnd is still set, so two power-ups run now. The first ring drawn keeps the radius 42
    // + 32 = 74 and the second goes 32 further out, to 106.
    playerStates[0].quadEnd = 110000;
    FX_DrawPowerupRings(0);
    std::vector<double> both = RingRadii();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_NEAR(both[0], 2 * 20 + 2 + 32, 1e-3);
    EXPECT_NEAR(both[1], 2 * 20 + 2 + 64, 1e-3);
}

TEST_F(LightsTest, OnePlayerRingsAreDrawnTwiceAndEachSplitViewShowsItsOwn) {
    gameClocks[CLOCK_REAL] = 100000;
    playerStates[0].quadEnd = 110000;
    // The distant x tells the second player's ring from the first's. That player's power-up runs
    // from the start, yet it adds no ring while numPlayers is 1.
    players[1].x = 7000.0f;
    playerStates[1].quadEnd = 110000;
    auto ringCentres = [] {
        std::vector<double> xs;
        for (const DrawCall& call : DrawRecorder::Find("pushRotate")) {
            xs.push_back(call.args[0]);
        }
        return xs;
    };
    FX_DrawLights();
    EXPECT_EQ(ringCentres(), (std::vector<double>{players[0].x, players[0].x}));

    numPlayers = 2;
    for (int32_t view = 1; view <= 2; view++) {
        // The view has to be chosen before drawing, as it decides whose ring is shown: view 1
        // belongs to player 0 and view 2 to player 1.
        drawLayer.setOrtho(view);
        DrawRecorder::Clear();
        FX_DrawLights();
        EXPECT_EQ(ringCentres(), (std::vector<double>{players[view - 1].x})) << view;
    }
}

TEST_F(LightsTest, DarknessSquaresOncePerLevelAndNotAtAllWithoutDarkness) {
    G_DrawDarkness(0);
    G_DrawDarkness(-2);
    EXPECT_TRUE(DrawRecorder::Calls().empty());
    G_DrawDarkness(3);
    std::vector<DrawCall> passes = DrawRecorder::Find("darken");
    // The three levels reach the draw layer as one call carrying the count, not as three calls.
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(passes[0].args[0], 3.0);
}

TEST_F(LightsTest, FlashesDrawTheirTextureAndTeleportFlashesTheirSprite) {
    fxTextures[FX_TEX_FOCUS].texture = 66;
    fxTextures[FX_TEX_ELECTRIC].texture = 55;
    fxTextures[FX_TEX_TELEPORT].texture = 44;
    // At 90 ms a flash of kind 2 stands at 90 degrees. The electric one is at 6 whole steps, or 72
    // degrees, so the two angles cannot be confused below.
    gameClocks[CLOCK_WORLD] = 90;
    FX_AddFlash(10, 20, 0.0f, 24.0f, 1, 1, 1, 1.0f, 2);
    FX_AddFlash(10, 20, 0.0f, 24.0f, 1, 1, 1, 1.0f, 1);
    FX_DrawFlashes();
    std::vector<DrawCall> strips = DrawRecorder::Find("strip");
    ASSERT_EQ(strips.size(), 2u);
    EXPECT_EQ(strips[0].args[0], 66.0);
    EXPECT_EQ(strips[1].args[0], 55.0);
    // A quad 256 units across turned by the flash's angle (90): its first
    // corner (-128, -128) lands at (+128, -128) from the centre.
    EXPECT_NEAR(strips[0].args[2], 10.0 + 128.0, 1e-3);
    EXPECT_NEAR(strips[0].args[3], 20.0 - 128.0, 1e-3);
    std::vector<DrawCall> sprites = DrawRecorder::Find("sprite");
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].args[0], 44.0);
    // The sprite carries the angle of the kind 2 flash with its sign turned round.
    EXPECT_EQ(sprites[0].args[5], -90.0);
    EXPECT_EQ(sprites[0].args[7], 0.5);
    EXPECT_EQ(sprites[0].args[9], 1.0);
    // TearDown resets only the two light pictures, so these three have to be put back here.
    for (int32_t slot : {FX_TEX_FOCUS, FX_TEX_ELECTRIC, FX_TEX_TELEPORT}) {
        fxTextures[slot].texture = 0;
    }
}

// A flash, a glow or a glow line whose picture did not load draws nothing:
// its quad would paint a flat block of its colour over the world.
TEST_F(LightsTest, LightsWhosePictureDidNotLoadDrawNothing) {
    for (int32_t slot : {FX_TEX_FOCUS, FX_TEX_ELECTRIC, FX_TEX_LIGHT, FX_TEX_FLASHLIGHT}) {
        fxTextures[slot].texture = 0;
    }
    const float colour[3] = {0.6f, 0.0f, 0.6f};
    FX_AddFlash(10, 20, 0.0f, 24.0f, 0.6f, 0.0f, 0.6f, 1.0f, 2);
    FX_AddFlash(10, 20, 0.0f, 24.0f, 0.6f, 0.0f, 0.6f, 1.0f, 1);
    FX_DrawFlashes();
    // These two are called directly, past the tables, so it is the drawing itself that must check
    // for the picture.
    FX_DrawGlow(10.0f, 20.0f, 1.0f, colour, 1.0f);
    FX_DrawGlowLine(10.0f, 20.0f, 0.0f, 100.0f, colour, 1.0f, 1.0f, 0.1f);
    EXPECT_TRUE(DrawRecorder::Find("strip").empty());

    // The same glow with its picture loaded is drawn.
    fxTextures[FX_TEX_LIGHT].texture = 33;
    FX_DrawGlow(10.0f, 20.0f, 1.0f, colour, 1.0f);
    std::vector<DrawCall> strips = DrawRecorder::Find("strip");
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(strips[0].args[0], 33.0);
    fxTextures[FX_TEX_LIGHT].texture = 0;
}

TEST_F(LightsTest, UnderwaterTintsTheViewBeforeTheLights) {
    // The theme table is shared, so the old environment is kept and put back at the end.
    int32_t environment = themes[0].environment;
    themes[0].environment = ENV_UNDERWATER;
    cameraX = 1000;
    cameraY = 500;
    FX_DrawLights();
    ASSERT_FALSE(DrawRecorder::Calls().empty());
    // No light was added, so the tint does not depend on there being one. As the very first call
    // it also comes before the switch to additive blending.
    const DrawCall& tint = DrawRecorder::Calls()[0];
    EXPECT_EQ(tint.name, "rect");
    // The rectangle is the 800 x 600 view centred on the camera: 1000 - 400 = 600 and 500 - 300 =
    // 200. The colour and alpha are written as floats because the vector is compared exactly, and
    // 0.8f widened to double is not the same number as 0.8.
    EXPECT_EQ(tint.args, (std::vector<double>{600, 200, 800, 600, 0, 0, 0.8f, 0.4f}));
    themes[0].environment = environment;
}

}  // namespace
