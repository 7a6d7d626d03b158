// Level polygons: texture coordinates, the special slots, overlays and
// layer pictures.
#include <GL/gl.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "editor/editor.h"
#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/util/util.h"
#include "tests/support/gl_fixture.h"
#include "world/map.h"

namespace {

class PolygonCoords : public ::testing::Test {
protected:
    static void SetUpTestSuite() { GL_BuildRotationTable(); }
};

TEST_F(PolygonCoords, TheTextureRepeatsEveryTextureWidth) {
    MapPolygon square = SquarePolygon(64.0f, 0.0f, 256.0f, 1, -1);
    GL_PolygonTexCoords(&square, 128, 128, -1, false);
    EXPECT_FLOAT_EQ(square.texCoords[0][0], 0.5f);
    EXPECT_FLOAT_EQ(square.texCoords[1][0], 2.5f);
    EXPECT_FLOAT_EQ(square.texCoords[2][1], 2.0f);
}

TEST_F(PolygonCoords, TheAnchorPointStartsTheTexture) {
    MapPolygon square = SquarePolygon(10.0f, 20.0f, 64.0f, 1, 2);
    GL_PolygonTexCoords(&square, 64, 32, 2, false);
    EXPECT_FLOAT_EQ(square.texCoords[2][0], 0.0f);
    EXPECT_FLOAT_EQ(square.texCoords[2][1], 0.0f);
    EXPECT_FLOAT_EQ(square.texCoords[0][0], -1.0f);
    EXPECT_FLOAT_EQ(square.texCoords[0][1], -2.0f);
    // An anchor beyond the points reads as the first point.
    GL_PolygonTexCoords(&square, 64, 32, 9, false);
    EXPECT_FLOAT_EQ(square.texCoords[0][0], 0.0f);
    EXPECT_FLOAT_EQ(square.texCoords[2][0], 1.0f);
}

TEST_F(PolygonCoords, SomeCoordinatesAreKept) {
    MapPolygon square = SquarePolygon(0.0f, 0.0f, 64.0f, 1, -16);
    square.texCoords[1][0] = 7.0f;
    // The map build leaves anchors of -16 and below alone.
    GL_PolygonTexCoords(&square, 64, 64, -16, false);
    EXPECT_FLOAT_EQ(square.texCoords[1][0], 7.0f);
    // A texture without size has nothing to divide by.
    GL_PolygonTexCoords(&square, 0, 64, -1, false);
    GL_PolygonTexCoords(&square, 64, 0, -1, false);
    EXPECT_FLOAT_EQ(square.texCoords[1][0], 7.0f);
}

TEST_F(PolygonCoords, TurnedTexturesFollowTheFirstEdge) {
    // The first edge runs straight up: angle 90, the texture turns by -90.
    MapPolygon strip = {};
    strip.numPoints = 3;
    const float points[3][2] = {{0.0f, 0.0f}, {0.0f, 128.0f}, {64.0f, 0.0f}};
    memcpy(strip.points, points, sizeof(points));
    GL_PolygonTexCoords(&strip, 64, 64, 0, true);
    EXPECT_NEAR(strip.texCoords[1][0], 2.0f, 1e-4);
    EXPECT_NEAR(strip.texCoords[1][1], 0.0f, 1e-4);
    EXPECT_NEAR(strip.texCoords[2][0], 0.0f, 1e-4);
    EXPECT_NEAR(strip.texCoords[2][1], -1.0f, 1e-4);
}

// 96 x 80, neither side a power of two: red on the left, blue on the right,
// both darker in the upper half.
TestColour Stripes(int x, int y) {
    uint8_t value = y < 40 ? 100 : 255;
    return x < 48 ? TestColour{value, 0, 0, 255} : TestColour{0, 0, value, 255};
}

class PolygonGl : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        const char* folder = "plixo2/art/textures/";
        std::string path = folder;
        WriteFlatPicture(path + "(fade).tga", 8, 8, 24, {255, 255, 0, 255});
        WriteFlatPicture(path + "(shade).tga", 8, 8, 32, {0, 0, 0, 255});
        WriteFlatPicture(path + "(shade2).tga", 8, 8, 32, {0, 0, 0, 255});
        WriteFlatPicture(path + "base.tga", 64, 64, 24, {255, 0, 0, 255});
        WriteFlatPicture(path + "base_overlay.tga", 64, 64, 32, {0, 255, 0, 255});
        WriteFlatPicture(path + "plain.tga", 64, 64, 24, {0, 0, 255, 255});
        WriteTestPicture(path + "grid96.tga", 96, 80, 24, Stripes);
        WriteFlatPicture("plixo2/art/layers/sky.tga", 100, 60, 24, {255, 0, 255, 255});
        Cfg_Set("user_tex_base", 0, "plain");
        OpenWindow(800, 600);
        StartGraphics();
        GL_LoadStaticTextures();
        base = GL_GetTexture("base", false, false, false);
        plain = GL_GetTexture("plain", false, false, false);
        GL_SetOrtho(0);
    }

    int base = 0;
    int plain = 0;
};

TEST_F(PolygonGl, OverlaysPulseWithTheWorldClock) {
    MapPolygon square = SquarePolygon(300.0f, 300.0f, 64.0f, base, 0);
    GL_DrawPolygon(&square, true);
    EXPECT_TRUE(PixelNear(ReadPixel(332, 332), 0, 255, 0));

    const float speed = 0.01f;
    glTextureModulation[base][0] = speed;
    glTextureModulation[base][1] = 0.0f;
    gameClocks[CLOCK_WORLD] = 260;
    GL_SetOrtho(0);
    GL_DrawPolygon(&square, false);
    float phase = (float)gameClocks[CLOCK_WORLD] * speed;
    float alpha = (sinf(phase + 300.0f) + sinf(phase + 364.0f)) * 0.5f;
    EXPECT_TRUE(PixelNear(ReadPixel(332, 332), (int)(255 * (1 - alpha)), (int)(255 * alpha), 0, 16));

    // The editor shows overlays steady.
    editActive = 1;
    GL_SetOrtho(0);
    GL_DrawPolygon(&square, false);
    EXPECT_TRUE(PixelNear(ReadPixel(332, 332), 0, 255, 0));
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST_F(PolygonGl, AnOverlayCloneDrawsItsSourcesTwin) {
    GL_ParseTextureClone("TEXCLONE copy base 1\n");
    int copy = numGlTextures - 1;
    MapPolygon square = SquarePolygon(300.0f, 300.0f, 64.0f, copy, 0);
    GL_DrawPolygon(&square, true);
    EXPECT_TRUE(PixelNear(ReadPixel(332, 332), 0, 255, 0));
    // A twin that is no picture is not drawn over the polygon.
    GL_ParseTextureClone("TEXCLONE odd plain 1\n");
    int odd = numGlTextures - 1;
    GL_SetOrtho(0);
    square.texture = odd;
    GL_DrawPolygon(&square, true);
    EXPECT_TRUE(PixelNear(ReadPixel(332, 332), 0, 0, 255));
}

TEST_F(PolygonGl, LayerPicturesShowOnlyOnTaggedPolygons) {
    GL_LoadImageExact(&mapLayerImages[0], "layers/sky.tga");
    numMapLayers = 1;
    MapPolygon square = SquarePolygon(300.0f, 300.0f, 64.0f, -1, 0);
    square.tagged = 1;
    GL_PolygonTexCoords(&square, (int)mapLayerImages[0].width, (int)mapLayerImages[0].height, 0,
                        false);
    GL_DrawPolygon(&square, false);
    EXPECT_TRUE(PixelNear(ReadPixel(320, 320), 255, 0, 255));

    // Untagged, in the editor, or naming a layer past the table: slot 0's
    // picture stands in (here yellow), not its fade gradient.
    struct Case {
        int32_t texture;
        uint8_t tagged;
        uint8_t editor;
    };
    for (const Case& c : {Case{-1, 0, 0}, Case{-1, 1, 1}, Case{-40, 1, 0}}) {
        GL_SetOrtho(0);
        square.texture = c.texture;
        square.tagged = c.tagged;
        editActive = c.editor;
        GL_DrawPolygon(&square, true);
        EXPECT_TRUE(PixelNear(ReadPixel(320, 320), 255, 255, 0)) << c.texture;
    }
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

// A texture the game does not know has no picture: its polygon is drawn as
// one whose picture is missing (not at all), in play and in the editor,
// not as the slot it falls back on.
TEST_F(PolygonGl, APolygonOfAnUnknownTextureDrawsNoPicture) {
    WriteTextFile("odd.map", "POLYGON no_such_texture 0 0 0 0\nPOLYPOINT 300 300\nPOLYPOINT 364 300\n"
                             "POLYPOINT 364 364\nPOLYPOINT 300 364\nEND\n");
    ASSERT_TRUE(Script_Load("odd.map", SCRIPT_LEVEL));
    ASSERT_EQ(numMapPolygons, 1);
    for (uint8_t editor : {0, 1}) {
        editActive = editor;
        GL_SetOrtho(0);
        MapPolygon under = SquarePolygon(300.0f, 300.0f, 64.0f, plain, 0);
        GL_DrawPolygon(&under, true);
        GL_DrawPolygon(&mapPolygons[0], true);
        EXPECT_TRUE(PixelNear(ReadPixel(332, 332), 0, 0, 255)) << (int)editor;
        EXPECT_TRUE(PixelNear(ReadPixel(302, 302), 0, 0, 255)) << (int)editor;
    }
    editActive = 0;
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST_F(PolygonGl, GradientsWithOddAnchorsStayInsideThePolygon) {
    // (shade) with the anchor -1 starts its fan at the first point.
    MapPolygon shade = SquarePolygon(300.0f, 300.0f, 64.0f, glShadeTexture, -1);
    GL_DrawPolygon(&shade, false);
    MapPolygon fade = SquarePolygon(400.0f, 300.0f, 64.0f, glFadeTexture, 7);
    GL_DrawPolygon(&fade, false);
    // A slot past the table reads as slot 0.
    MapPolygon stray = SquarePolygon(600.0f, 300.0f, 64.0f, 9999, 0);
    GL_DrawPolygon(&stray, true);
    MapPolygon tooFew = SquarePolygon(500.0f, 300.0f, 64.0f, base, 0);
    tooFew.numPoints = 2;
    GL_DrawPolygon(&tooFew, true);
    EXPECT_TRUE(PixelNear(ReadPixel(532, 332), 0, 0, 0));
    // Anchors come from level files as they are: one at either end of the
    // integers clears no point, and the fade covers the blue in black.
    for (int32_t anchor : {INT32_MIN, INT32_MAX}) {
        MapPolygon under = SquarePolygon(100.0f, 100.0f, 64.0f, plain, 0);
        GL_DrawPolygon(&under, true);
        MapPolygon far = SquarePolygon(100.0f, 100.0f, 64.0f, glFadeTexture, anchor);
        GL_DrawPolygon(&far, false);
        EXPECT_TRUE(PixelNear(ReadPixel(132, 132), 0, 0, 0)) << anchor;
    }
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST_F(PolygonGl, UpdateFollowsClonesAndLayers) {
    GL_ParseTextureClone("TEXCLONE copy base 0\n");
    GL_LoadImageExact(&mapLayerImages[1], "layers/sky.tga");
    numMapPolygons = 4;
    mapPolygons[0] = SquarePolygon(0.0f, 0.0f, 128.0f, numGlTextures - 1, -1);
    mapPolygons[1] = SquarePolygon(0.0f, 0.0f, 100.0f, -2, -1);
    mapPolygons[1].tagged = 1;
    mapPolygons[2] = SquarePolygon(0.0f, 0.0f, 100.0f, -2, -1);
    mapPolygons[2].texCoords[1][0] = 5.0f;
    mapPolygons[3] = SquarePolygon(0.0f, 0.0f, 100.0f, -40, -1);
    mapPolygons[3].tagged = 1;
    mapPolygons[3].texCoords[1][0] = 6.0f;
    GL_UpdatePolygonTexCoords();
    // The clone takes the size of its source (64).
    EXPECT_FLOAT_EQ(mapPolygons[0].texCoords[1][0], 2.0f);
    // The layer picture is 100 units wide.
    EXPECT_FLOAT_EQ(mapPolygons[1].texCoords[1][0], 1.0f);
    // Untagged layer polygons and layers past the table are left alone.
    EXPECT_FLOAT_EQ(mapPolygons[2].texCoords[1][0], 5.0f);
    EXPECT_FLOAT_EQ(mapPolygons[3].texCoords[1][0], 6.0f);
}

TEST_F(PolygonGl, WorldAndShadeColoursTintScenery) {
    G_SetColor(glWorldColor, 0.5f, 0.5f, 0.5f);
    G_SetColor(glShadeColor, 1.0f, 0.0f, 0.0f);
    MapPolygon square = SquarePolygon(300.0f, 300.0f, 64.0f, plain, 0);
    GL_DrawPolygon(&square, true);
    EXPECT_TRUE(PixelNear(ReadPixel(320, 320), 0, 0, 128));
    // Shaded polygons take the shade colour at 70 %.
    G_SetColor(glShadeColor, 0.0f, 0.0f, 1.0f);
    square.shade = 1;
    GL_SetOrtho(0);
    GL_DrawPolygon(&square, true);
    EXPECT_TRUE(PixelNear(ReadPixel(320, 320), 0, 0, 179));
    // Fullbright slots ignore both.
    glTextureFullbright[plain] = 1;
    GL_SetOrtho(0);
    GL_DrawPolygon(&square, true);
    EXPECT_TRUE(PixelNear(ReadPixel(320, 320), 0, 0, 255));
}

// A level texture whose sides are no powers of two repeats across a
// polygon every picture width and height, on its own size where the driver
// takes it and stretched to a power of two where not.
TEST_F(PolygonGl, TexturesOfAnySizeRepeat) {
    int32_t slot = GL_GetTexture("grid96", false, false, false);
    for (uint8_t npot : {1, 0}) {
        SCOPED_TRACE(npot ? "any size" : "stretched");
        glHasNpotTextures = npot;
        GL_FreeImage(&glTextures[slot]);
        GL_LoadRepeatingImage(&glTextures[slot], "textures/grid96");
        ASSERT_EQ(glTextures[slot].loaded, 1);
        EXPECT_EQ(glTextures[slot].rectangle, 0);
        EXPECT_EQ(glTextures[slot].width, 96u);
        EXPECT_EQ(glTextures[slot].height, 80u);
        GL_SetOrtho(0);
        MapPolygon square = SquarePolygon(0.0f, 0.0f, 300.0f, slot, -1);
        GL_DrawPolygon(&square, true);
        // Columns 10 and 58 of the picture, at every repeat across; rows in
        // its lower and upper half, at every repeat upward.
        for (int x : {10, 106, 202}) {
            for (int y : {10, 90, 170}) {
                EXPECT_TRUE(PixelNear(ReadPixel(x, y), 255, 0, 0, 16)) << x << ", " << y;
                EXPECT_TRUE(PixelNear(ReadPixel(x + 48, y + 40), 0, 0, 100, 16))
                    << x + 48 << ", " << y + 40;
            }
        }
    }
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

// Points a level file may hold: beyond the integers, endless, not a number.
// Every kind of polygon draws without an undefined conversion.
TEST_F(PolygonGl, PointsBeyondTheIntegersDraw) {
    MapPolygon wild = SquarePolygon(10.0f, 10.0f, 50.0f, plain, -1);
    wild.points[1][0] = 1.0e30f;
    wild.points[2][0] = -INFINITY;
    wild.points[3][1] = NAN;
    for (int32_t texture : {plain, base, glFadeTexture, glShadeTexture}) {
        wild.texture = texture;
        GL_DrawPolygon(&wild, true);
    }
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

}  // namespace
