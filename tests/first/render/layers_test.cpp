// The first game's background layers, the views through exits and windows
// with their daylight, the world animation values, trigger textures and
// front polygons.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/first/render/render_fixture.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

class FirstLayersTest : public FirstRenderTest {
protected:
    void SetUp() override {
        FirstRenderTest::SetUp();
        numThemes = 1;
        themeCurrent = 0;
        for (int32_t i = 0; i < 3; i++) {
            Layer(i, 1, 0);
        }
    }
    // Layer i with a 256 x 128 picture, its parallax factor and mode.
    static void Layer(int32_t i, int32_t parallax, int32_t mode) {
        mapLayers[i] = {};
        mapLayers[i].parallax = parallax;
        mapLayers[i].mode = mode;
        mapLayers[i].top = 500;
        mapLayers[i].bottom = 372;
        mapLayerImages[i] = glEmptyImage;
        mapLayerImages[i].width = 256;
        mapLayerImages[i].height = 128;
        mapLayerImages[i].texture = (uint32_t)(50 + i);
        if (numMapLayers <= i) {
            numMapLayers = (int16_t)(i + 1);
        }
    }
    static int32_t Trigger(int32_t type, int32_t x, int32_t y, int32_t w, int32_t h) {
        int32_t t = numMapTriggers++;
        ::Trigger& trigger = mapTriggers[t];
        trigger = {};
        trigger.type = type;
        trigger.xMin = x;
        trigger.yMin = y;
        trigger.xMax = x + w;
        trigger.yMax = y + h;
        trigger.centerX = (float)x + (float)w * 0.5f;
        trigger.centerY = (float)y + (float)h * 0.5f;
        return t;
    }
    static std::vector<DrawCall> Strips() { return DrawRecorder::Find("strip"); }
};

TEST_F(FirstLayersTest, ThreeLayersAreDrawnAsStripsWithTheirParallax) {
    numMapLayers = 4;
    Layer(3, 1, 0);
    cameraX = 512;
    mapLayers[1].parallax = 5;
    G_DrawMapLayers(0.0f, 0, 0, true);
    auto strips = Strips();
    ASSERT_EQ(strips.size(), 3u);
    // Layer 1: s0 = ((512 / 256) x 0.5 x 1000 mod 1000) x 0.001 = 0, the
    // strip 800 wide ends 800 / 256 further; its top row at 500, bottom at
    // 372, colours from the layer colour.
    const DrawCall& strip = strips[1];
    EXPECT_EQ(strip.args[0], 51.0);
    EXPECT_EQ(strip.args[2], 0.0);    // first vertex x
    EXPECT_EQ(strip.args[3], 500.0);  // its y
    EXPECT_NEAR(strip.args[4], 0.0, 1e-6);
    EXPECT_EQ(strip.args[10], 800.0);
    EXPECT_NEAR(strip.args[12], 800.0 / 256.0, 1e-5);
    EXPECT_EQ(strip.args[19], 372.0);
    // Layer 0 with parallax 1: 512 / 256 x 0.1 = 0.2 of a period.
    EXPECT_NEAR(strips[0].args[4], 0.2, 1e-6);
}

TEST_F(FirstLayersTest, LayersThatCannotBeDrawnAreLeftOut) {
    mapLayers[0].mode = 3;
    mapLayerImages[1].width = 0;  // a picture without size
    mapLayerImages[2].rectangle = 1;
    G_DrawMapLayers(0.0f, 0, 0, true);
    EXPECT_TRUE(Strips().empty());
}

TEST_F(FirstLayersTest, TheSkyFillsTheScreenAndFadesDownward) {
    Layer(0, 1, 1);
    numMapLayers = 1;
    G_DrawMapLayers(0.0f, 0, 0, true);
    auto strips = Strips();
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(strips[0].args[3], 600.0);
    EXPECT_EQ(strips[0].args[19], 0.0);
    EXPECT_EQ(strips[0].args[9], 1.0);    // top alpha
    EXPECT_EQ(strips[0].args[25], 0.0);   // bottom alpha
    EXPECT_NEAR(strips[0].args[5], 600 / 128, 1e-6);  // t1: whole pictures up the screen
}

// A sequence that scaled the whole view (to a quarter here) leaves the
// next level's strips the screen's width: the map clear puts the scale
// back. A view scaled to almost nothing widens the strip to the largest
// width, no further.
TEST_F(FirstLayersTest, TheStripsWidthFollowsTheViewScaleOnlyUntilTheMapClear) {
    viewInvScale = 0.25f;
    Map_Clear(true, false, false);
    for (int32_t i = 0; i < 3; i++) {
        Layer(i, 1, 0);
    }
    G_DrawMapLayers(0.0f, 0, 0, true);
    ASSERT_EQ(Strips().size(), 3u);
    EXPECT_EQ(Strips()[0].args[10] - Strips()[0].args[2], 800.0);
    DrawRecorder::Clear();
    viewInvScale = 1.0e12f;
    G_DrawMapLayers(0.0f, 0, 0, true);
    ASSERT_EQ(Strips().size(), 3u);
    // The far end at the largest width, as near as a float holds it.
    EXPECT_NEAR(Strips()[0].args[10] - Strips()[0].args[2], (double)INT32_MAX, 256.0);
    viewInvScale = 1.0f;
}

TEST_F(FirstLayersTest, InteriorLevelsShowTheSkyOnlyThroughOpenings) {
    mapInterior = 1;
    G_DrawMapLayers(0.0f, 0, 0, true);
    EXPECT_TRUE(Strips().empty());
    int32_t exit = Trigger(TRIGGER_EXIT, 100, 100, 64, 128);
    cameraX = 150;
    cameraY = 200;
    G_DrawTriggerView(exit, 0.0f, true);
    EXPECT_EQ(DrawRecorder::Find("rect").size(), 1u);
    EXPECT_EQ(Strips().size(), 3u);
    EXPECT_EQ(Strips()[0].args[2], 150.0 - 400.0);
    EXPECT_EQ(DrawRecorder::Find("scissorOff").size(), 1u);
}

TEST_F(FirstLayersTest, DaylightComesThroughExitsAndWindowsOfDaylightLevels) {
    G_SetColor(glLayerColor, 0.6f, 0.6f, 0.6f);
    int32_t exit = Trigger(TRIGGER_EXIT, 0, 0, 100, 200);
    int32_t window = Trigger(TRIGGER_WINDOW, 300, 0, 72, 72);
    // No layer of mode 2: no daylight.
    G_DrawViewLight(exit, 100.0f, 200.0f);
    EXPECT_EQ(numFxLights, 0);

    mapLayers[1].mode = 2;
    sndOutdoorLevel = 0.0f;  // a theme that keeps the outside out
    G_DrawViewLight(exit, 100.0f, 200.0f);
    ASSERT_EQ(numFxLights, 1);
    // Opening 100 - 64 = 36 units, lit width 64.
    EXPECT_EQ(fxLights[0].kind, LIGHT_GLOWLINE);
    EXPECT_EQ(fxLights[0].length, 64);
    EXPECT_NEAR(fxLights[0].intensity, 0.6 * 0.2, 1e-6);
    EXPECT_NEAR(sndOutdoorLevel, 36.0 * 0.0078125, 1e-6);

    G_DrawViewLight(window, 72.0f, 72.0f);
    Map_TriggerBroken(mapTriggers[window]) = 1;
    G_DrawViewLight(window, 72.0f, 72.0f);
    ASSERT_EQ(numFxLights, 3);
    EXPECT_NEAR(fxLights[2].intensity, 2.0f * fxLights[1].intensity, 1e-6);

    // A layer of mode 3 does not count as daylight.
    mapLayers[1].mode = 3;
    G_DrawViewLight(exit, 100.0f, 200.0f);
    EXPECT_EQ(numFxLights, 3);
}

TEST_F(FirstLayersTest, ScrollsStayInRangeAndSequencesScrollWithoutTurning) {
    for (int32_t i = 0; i < MAP_MAX_LAYERS; i++) {
        Layer(i, 7, 0);
        mapLayers[i].driftX = 3000;
        mapLayers[i].driftY = -2500;
    }
    themes[0].environment = ENV_RAIN;
    sysFrameMs = 77;
    for (int32_t frame = 0; frame < 2000; frame++) {
        gameClocks[CLOCK_WORLD] += 77;
        G_UpdateWorldAnimation();
        ASSERT_LE(weatherScrollX, 10.0f);
        ASSERT_LE(weatherScrollY, 10.0f);
        ASSERT_GE(mapLayerScroll[0][0], -10.0f);
        ASSERT_LE(mapLayerScroll[0][0], 10.0f);
        ASSERT_GE(mapLayerScroll[2][1], -10.0f);
        ASSERT_LE(mapLayerScroll[2][1], 10.0f);
    }
    EXPECT_EQ(mapLayerScroll[3][0], 0.0f);  // only three outside a sequence
    EXPECT_NE(mapLayerScroll[0][2], 0.0f);

    memset(mapLayerScroll, 0, sizeof(mapLayerScroll));
    seqActive = 1;
    G_UpdateWorldAnimation();
    EXPECT_NE(mapLayerScroll[23][0], 0.0f);
    EXPECT_EQ(mapLayerScroll[0][2], 0.0f);
}

TEST_F(FirstLayersTest, TheAnimationValuesFollowTheWorldClock) {
    gameClocks[CLOCK_WORLD] = 12345;
    G_UpdateWorldAnimation();
    EXPECT_EQ(animFrame45, (12345 / 10) % 45);
    EXPECT_EQ(animFrame9, (12345 / 200) % 9);
    EXPECT_EQ(animSwing, (int32_t)(sin(12345 * 0.03) * 32));
    EXPECT_FLOAT_EQ(animPulse, (float)sin(12345 * 0.08));
    EXPECT_FLOAT_EQ(animPulseSlow, (float)sin(12345 * 0.007));
}

class FirstTriggerTextureTest : public FirstRenderTest {
protected:
    void SetUp() override {
        FirstRenderTest::SetUp();
        brick = Texture(64, 32);
        glTextureWorldFloor = Texture(128, 16);
        glTextureWorldPlate = Texture(64, 8);
        int32_t sprite = Sprite("lamp", 1);
        lamp = Define("lamp", AI_NONE, sprite);
        glTextureEntities[brick] = {50, 50, lamp};
    }
    static int32_t Texture(int32_t w, int32_t h) {
        int32_t slot = numGlTextures++;
        glTextures[slot].width = (uint32_t)w;
        glTextures[slot].height = (uint32_t)h;
        glTextures[slot].texture = (uint32_t)(10 + slot);
        glTextures[slot].loaded = 1;
        return slot;
    }
    int32_t brick = 0;
    int32_t lamp = 0;
};

TEST_F(FirstTriggerTextureTest, TheBoxTheStripAndTheEntitiesPerTile) {
    const struct {
        int32_t w, h, mode;
        const char* strip;  // texture name of the top strip, or none
        size_t lamps;
        size_t strips;
    } cases[] = {
        {128, 32, 0, nullptr, 2, 0},   // two tiles wide, one high
        {128, 64, 1, "floor", 4, 2},   // the band and the floor strip
        {64, 32, 2, "plate", 1, 1},
        {64, 32, 3, "plate", 1, 1},    // mode 3 like mode 2
        {20, 32, 0, nullptr, 0, 0},    // narrower than the lamp's place
    };
    for (const auto& c : cases) {
        DrawRecorder::Clear();
        G_DrawTriggerTexture(100, 200, c.w, c.h, brick, c.mode, false, false);
        auto box = DrawRecorder::Find("polygonDirect");
        ASSERT_EQ(box.size(), 1u);
        EXPECT_EQ(box[0].args[2], 100.0);           // (x, y + h) first
        EXPECT_EQ(box[0].args[3], 200.0 + c.h);
        EXPECT_EQ(Frames("lamp").size(), c.lamps) << c.w << "x" << c.h;
        auto strips = DrawRecorder::Find("strip");
        ASSERT_EQ(strips.size(), c.strips) << c.mode;
        if (c.strip) {
            const DrawCall& top = strips.back();
            int32_t slot = std::string(c.strip) == "floor" ? glTextureWorldFloor : glTextureWorldPlate;
            EXPECT_EQ(top.args[0], (double)glTextures[slot].texture);
            EXPECT_EQ(top.args[11], 200.0 + c.h + 1.0);  // the top one unit above the box
            EXPECT_NEAR(top.args[20], (double)c.w / glTextures[slot].width, 1e-6);
        }
    }
    // The lamps sit at half a tile in, counted down from the top.
    DrawRecorder::Clear();
    G_DrawTriggerTexture(100, 200, 64, 32, brick, 0, false, false);
    auto lamps = DrawRecorder::Find("spriteFrame");
    ASSERT_EQ(lamps.size(), 1u);
    EXPECT_EQ(lamps[0].args[1], 132.0);
    EXPECT_EQ(lamps[0].args[2], 216.0);
}

// A box as large as a level draws its texture's entity near the view only,
// never more than the budget a frame.
TEST_F(FirstTriggerTextureTest, TheEntitiesOfAHugeBoxAreDrawnOnlyNearTheView) {
    cameraX = 2000;
    cameraY = -1000;
    G_DrawTriggerTexture(-20000, -20000, 40000, 40000, brick, 0, false, false);
    std::vector<DrawCall> lamps = DrawRecorder::Find("spriteFrame");
    EXPECT_GT(lamps.size(), 100u);
    EXPECT_LE(lamps.size(), (size_t)TEXTURE_ENTITY_BUDGET);
    for (const DrawCall& lamp : lamps) {
        EXPECT_LE(std::fabs(lamp.args[1] - 2000.0), G_VIEW_REACH_X + TEXTURE_ENTITY_MARGIN);
        EXPECT_LE(std::fabs(lamp.args[2] + 1000.0), G_VIEW_REACH_Y + TEXTURE_ENTITY_MARGIN);
        // Still half a tile in: 32 across and 16 down from each tile's corner.
        EXPECT_EQ(std::fmod(lamp.args[1] + 20000.0 - 32.0, 64.0), 0.0);
        EXPECT_EQ(std::fmod(20000.0 - lamp.args[2] - 16.0, 32.0), 0.0);
    }
    DrawRecorder::Clear();
    cameraX = 900000;
    G_DrawTriggerTexture(-20000, -20000, 40000, 40000, brick, 0, false, false);
    EXPECT_TRUE(DrawRecorder::Find("spriteFrame").empty());
}

// Any number of such boxes draw one frame's entities between them; the
// next frame draws them again.
TEST_F(FirstTriggerTextureTest, TheEntitiesOfManyHugeBoxesShareOneFrame) {
    cameraX = 2000;
    cameraY = -1000;
    for (int32_t frame = 0; frame < 2; frame++) {
        sysRealClock += 1000;
        DrawRecorder::Clear();
        for (int32_t k = 0; k < 40; k++) {
            G_DrawTriggerTexture(-20000, -20000, 40000, 40000, brick, 0, false, false);
        }
        size_t lamps = DrawRecorder::Find("spriteFrame").size();
        EXPECT_LE(lamps, (size_t)TEXTURE_ENTITY_BUDGET) << frame;
        EXPECT_GE(lamps, (size_t)TEXTURE_ENTITY_BUDGET / 2) << frame;
    }
}

TEST_F(FirstTriggerTextureTest, AnUnloadedOrSizelessTextureDrawsSafely) {
    glTextures[brick].loaded = 0;
    G_DrawTriggerTexture(0, 0, 128, 64, brick, 1, false, false);
    G_DrawTriggerTexture(0, 0, 128, 64, -3, 1, false, false);
    G_DrawTriggerTexture(0, 0, 128, 64, TEX_MAX_SLOTS + 5, 1, false, false);
    EXPECT_TRUE(DrawRecorder::Calls().empty());
    // A texture of size 0 draws its box but never repeats its entity.
    glTextures[brick].loaded = 1;
    glTextures[brick].width = 0;
    G_DrawTriggerTexture(0, 0, 128, 64, brick, 0, false, false);
    EXPECT_EQ(DrawRecorder::Find("polygonDirect").size(), 1u);
    EXPECT_TRUE(Frames("lamp").empty());
}

TEST_F(FirstTriggerTextureTest, FrontPolygonsAreStripsOverTheirRepeat) {
    MapPolygon& p = mapFrontPolygons[0];
    p = {};
    const float corners[4][2] = {{0, 10}, {90, 10}, {90, 0}, {0, 0}};
    memcpy(p.points, corners, sizeof(corners));
    p.numPoints = 4;
    p.texture = brick;
    Map_SetFrontPolygonRepeat(&p, 3);
    numMapFrontPolygons = 1;
    GL_DrawFrontPolygon(0);
    GL_DrawFrontPolygon(1);   // beyond the table
    GL_DrawFrontPolygon(-1);
    auto strips = DrawRecorder::Find("strip");
    ASSERT_EQ(strips.size(), 1u);
    // Fourth, first, third, second corner; s runs to the repeat count.
    const double expected[4][4] = {{0, 0, 0, 0}, {0, 10, 0, 1}, {90, 0, 3, 0}, {90, 10, 3, 1}};
    for (int32_t k = 0; k < 4; k++) {
        for (int32_t j = 0; j < 4; j++) {
            EXPECT_EQ(strips[0].args[2 + k * 8 + j], expected[k][j]) << k << " " << j;
        }
    }
}

}  // namespace
