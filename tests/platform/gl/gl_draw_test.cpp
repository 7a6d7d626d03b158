// 2D drawing, text, sprites and polygons, checked with pixel probes on a
// test scene in an 800 x 600 window (virtual screen = window pixels).
#include <GL/gl.h>

#include <cstdint>

#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/support/gl_fixture.h"
#include "world/map.h"

namespace {

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// A 32 x 32 picture whose left half is red and right half blue.
TestColour Arrow(int x, int) {
    return x < 16 ? TestColour{255, 0, 0, 255} : TestColour{0, 0, 255, 255};
}

// A 32 x 32 panel picture: quarters red (top left), green (top right),
// blue (bottom left), yellow (bottom right).
TestColour Panel(int x, int y) {
    if (y < 16) {
        return x < 16 ? TestColour{255, 0, 0, 255} : TestColour{0, 255, 0, 255};
    }
    return x < 16 ? TestColour{0, 0, 255, 255} : TestColour{255, 255, 0, 255};
}

// 64 x 64, left half red, right half green: shows repeats and scrolling.
TestColour Halves(int x, int) {
    return x < 32 ? TestColour{255, 0, 0, 255} : TestColour{0, 255, 0, 255};
}

class DrawGl : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        InstallDemoData();
        WriteTestPicture("plixo2/art/sprites/test/arrow_00.tga", 32, 32, 32, Arrow);
        WriteTestPicture("plixo2/art/gui/panel.tga", 32, 32, 24, Panel);
        WriteTestPicture("plixo2/art/textures/halves.tga", 64, 64, 24, Halves);
        OpenWindow(800, 600);
        StartGraphics();
        ASSERT_TRUE(Script_Load("script/game/graphics.txt", SCRIPT_DATA));
        GL_LoadFont();
        GL_LoadGameGraphics();
        GL_SetOrtho(0);
    }
};

TEST_F(DrawGl, TestSceneMatchesTheProbes) {
    // Rectangles: an opaque one and a half-transparent one across it.
    GL_DrawRect(10, 10, 100, 50, 1.0f, 0.0f, 0.0f, 1.0f);
    GL_DrawRect(60, 10, 100, 50, 0.0f, 0.0f, 1.0f, 0.5f);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    // A line.
    GL_DrawLine(200, 20, 300, 20, 0.0f, 1.0f, 0.0f, 3.0f);
    // A nine-slice panel of 200 x 100 from a 32 x 32 picture.
    ImageRecord panel = {};
    GL_LoadImage(&panel, "gui/panel");
    GL_DrawNineSlice(&panel, 350, 10, 200, 100, 1.0f);
    // Text in the generated font, double size: one font pixel per unit.
    GL_Print(20, 500, kWhite, 1.0f, 1, "HELLO");
    // A control byte is a blank of the space's width.
    GL_Print(200, 500, kWhite, 1.0f, 1, "A\x01%s", "B");
    // Sprites: plain, mirrored, turned, and offset while mirrored.
    SpriteRecord arrow = {};
    GL_LoadSprite(&arrow, "test/arrow");
    GL_DrawSpriteFrame(&arrow, 0, 600.0f, 100.0f, 0.0f, 1.0f, false, true, false);
    GL_DrawSpriteFrame(&arrow, 0, 700.0f, 100.0f, 0.0f, 1.0f, true, true, false);
    GL_DrawSpriteFrame(&arrow, 0, 600.0f, 200.0f, 90.0f, 1.0f, false, true, false);
    GL_DrawSprite(&arrow.frames[0], 700.0f, 200.0f, 10, 0, 0.0f, 1.0f, 1.0f, true, true, false);
    // A tiled picture, twice across, scrolled by half a texture.
    int halves = GL_GetTexture("halves", false, false, false);
    GL_DrawTiledImage(200.0f, 300.0f, 0, 0, 0.0f, 0.0f, 128, 64, 0.0f, &glTextures[halves], 0.5f,
                      false, 1.0f, 1.0f, false, false, true, false);
    // Polygons over a white ground: the fade gradient, the shade gradient
    // and a textured square.
    GL_DrawRect(390, 390, 260, 120, 1.0f, 1.0f, 1.0f, 1.0f);
    MapPolygon fade = SquarePolygon(400.0f, 400.0f, 100.0f, glFadeTexture, 1);
    GL_DrawPolygon(&fade, false);
    MapPolygon shade = SquarePolygon(540.0f, 400.0f, 100.0f, glShadeTexture, 0);
    GL_DrawPolygon(&shade, false);
    MapPolygon tiled = SquarePolygon(660.0f, 400.0f, 128.0f, halves, 0);
    GL_DrawPolygon(&tiled, true);
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    SaveArtifact("draw_scene");

    // Rectangles: opaque red, blue blended half over red and over black.
    EXPECT_TRUE(PixelNear(ReadPixel(30, 35), 255, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(85, 35), 128, 0, 128));
    EXPECT_TRUE(PixelNear(ReadPixel(140, 35), 0, 0, 128));
    // The line, and nothing beside it.
    EXPECT_TRUE(PixelNear(ReadPixel(250, 20), 0, 255, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(250, 30), 0, 0, 0));
    // Panel corners keep their quarter; the middle mixes all four.
    EXPECT_TRUE(PixelNear(ReadPixel(355, 15), 0, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(545, 15), 255, 255, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(355, 105), 255, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(545, 105), 0, 255, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(450, 60), 128, 128, 64, 16));
    EXPECT_TRUE(PixelNear(ReadPixel(349, 60), 0, 0, 0));
    // "H": the left stem, the gap between the stems, the crossbar.
    EXPECT_TRUE(PixelNear(ReadPixel(21, 512), 255, 255, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(27, 512), 0, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(27, 519), 255, 255, 255));
    EXPECT_EQ(GL_TextWidth("HELLO", 1), 90);
    // "A", a blank of 12 units, then the stem of "B" at 200 + 18 + 12.
    EXPECT_TRUE(PixelNear(ReadPixel(201, 512), 255, 255, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(224, 512), 0, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(231, 512), 255, 255, 255));
    // Sprites.
    EXPECT_TRUE(PixelNear(ReadPixel(592, 100), 255, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(608, 100), 0, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(692, 100), 0, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(708, 100), 255, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(600, 192), 255, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(600, 208), 0, 0, 255));
    // Offset 10 while mirrored: centred at 690, blue half on the left.
    EXPECT_TRUE(PixelNear(ReadPixel(682, 200), 0, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(698, 200), 255, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(710, 200), 0, 0, 0));
    // The tiled picture starts in its green half.
    EXPECT_TRUE(PixelNear(ReadPixel(150, 300), 0, 255, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(184, 300), 255, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(216, 300), 0, 255, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(248, 300), 255, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(268, 300), 0, 0, 0));
    // Fade: clear at point 1 (bottom right), black at the others.
    EXPECT_TRUE(PixelNear(ReadPixel(497, 403), 255, 255, 255, 40));
    EXPECT_TRUE(PixelNear(ReadPixel(403, 497), 0, 0, 0, 12));
    EXPECT_TRUE(PixelNear(ReadPixel(403, 403), 0, 0, 0, 40));
    // Shade: dark along the edge from point 3 to point 0, clear along the
    // edge from point 1 to point 2.
    EXPECT_TRUE(PixelNear(ReadPixel(542, 450), 0, 0, 0, 16));
    EXPECT_TRUE(PixelNear(ReadPixel(638, 450), 255, 255, 255, 16));
    // The textured square repeats the 64-unit picture from its anchor.
    EXPECT_TRUE(PixelNear(ReadPixel(670, 450), 255, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(705, 450), 0, 255, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(735, 450), 255, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(770, 450), 0, 255, 0));
}

TEST_F(DrawGl, SplitViewsShareTheScreen) {
    GL_SetOrtho(1);
    EXPECT_EQ(glViewIndex, 1);
    GL_DrawRect(0, 0, 800, 600, 1.0f, 0.0f, 0.0f, 1.0f);
    GL_SetOrtho(2);
    EXPECT_EQ(glViewIndex, 2);
    // View 2 is 300 units high and covers the lower half.
    GL_DrawRect(0, 0, 800, 300, 0.0f, 1.0f, 0.0f, 1.0f);
    EXPECT_TRUE(PixelNear(ReadPixel(400, 450), 255, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(400, 150), 0, 255, 0));
    // A negative view restores the whole screen without clearing it.
    GL_SetOrtho(-1);
    EXPECT_EQ(glViewIndex, 2);
    GL_DrawRect(0, 590, 10, 10, 0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_TRUE(PixelNear(ReadPixel(5, 595), 0, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(400, 450), 255, 0, 0));
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST_F(DrawGl, ScissorRefusesBoxesOffTheScreen) {
    glDisable(GL_SCISSOR_TEST);
    EXPECT_FALSE(GL_Scissor(800, 10, 20, 20, true));
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_FALSE(GL_Scissor(10, 10, -5, 20, true));
    EXPECT_TRUE(GL_Scissor(790, 10, 20, 20, true));
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    GL_DrawRect(0, 0, 800, 600, 1.0f, 1.0f, 1.0f, 1.0f);
    glDisable(GL_SCISSOR_TEST);
    EXPECT_TRUE(PixelNear(ReadPixel(795, 15), 255, 255, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(785, 15), 0, 0, 0));
    // World units move with the camera.
    cameraX = 1000;
    cameraY = 300;
    EXPECT_TRUE(GL_Scissor(1000, 300, 10, 10, false));
    GLint box[4];
    glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_EQ(box[0], 400);
    EXPECT_EQ(box[1], 300);
    glDisable(GL_SCISSOR_TEST);
}

// Boxes and cameras anywhere in the integer range: no overflow on the way,
// and an accepted box is clipped to the screen.
TEST_F(DrawGl, ScissorTakesBoxesNearTheIntegerLimits) {
    const int32_t kMax = INT32_MAX;
    const int32_t kMin = INT32_MIN;
    struct Case {
        int32_t x, y, width, height;
        bool screen;
        int32_t cameraX, cameraY;
        bool accepted;
        GLint box[4];
    };
    const Case cases[] = {
        {kMax, 10, kMax, 10, true, 0, 0, false, {}},
        {10, kMax, 10, kMax, true, 0, 0, false, {}},
        {kMin, kMin, kMax, kMax, true, 0, 0, false, {}},
        {-100, -100, kMax, kMax, true, 0, 0, true, {0, 0, 800, 600}},
        {790, 590, kMax, kMax, true, 0, 0, true, {790, 590, 10, 10}},
        {kMax - 5, 300, 10, 10, false, kMax, 300, true, {395, 300, 10, 10}},
        {kMin, 300, 10, 10, false, kMin, 300, true, {400, 300, 10, 10}},
        {kMax, 300, 10, 10, false, kMin, 300, false, {}},
        {0, 0, 10, 10, false, kMax, kMin, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << ", " << c.width << ", "
                                        << c.height << " camera " << c.cameraX << ", "
                                        << c.cameraY);
        glDisable(GL_SCISSOR_TEST);
        cameraX = c.cameraX;
        cameraY = c.cameraY;
        EXPECT_EQ(GL_Scissor(c.x, c.y, c.width, c.height, c.screen), c.accepted);
        EXPECT_EQ(glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE, c.accepted);
        if (c.accepted) {
            GLint box[4];
            glGetIntegerv(GL_SCISSOR_BOX, box);
            for (int i = 0; i < 4; i++) {
                EXPECT_EQ(box[i], c.box[i]) << i;
            }
        }
    }
    glDisable(GL_SCISSOR_TEST);
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST_F(DrawGl, ScaledTextGrowsAboutItsMiddle) {
    GL_PrintAlpha(100, 100, kWhite, 1.0f, 1.0f, 1, "I");
    TestPixel plain = ReadPixel(105, 110);
    GL_SetOrtho(0);
    GL_PrintScaled(100, 100, kWhite, 1.0f, 1.0f, 1.0f, 1, "I");
    EXPECT_TRUE(PixelNear(ReadPixel(105, 110), plain.r, plain.g, plain.b, 0));
    GL_SetOrtho(0);
    // Twice the size about the middle of the 12 x 32 box at (100, 100):
    // the glyph now spans 94..118 and 84..148, its foot bar 102..108 high.
    GL_PrintScaled(100, 100, kWhite, 1.0f, 1.0f, 2.0f, 1, "I");
    EXPECT_TRUE(PixelNear(ReadPixel(97, 104), 255, 255, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(97, 128), 0, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(103, 128), 255, 255, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(97, 80), 0, 0, 0));
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST_F(DrawGl, ImagesWithoutTextureDrawNothing) {
    ImageRecord empty = glEmptyImage;
    float coloured[3] = {1.0f, 0.0f, 0.0f};
    GL_DrawImage(10, 10, &empty, 1.0f, false);
    GL_DrawImageRegion(&empty, 10.0f, 10.0f, 50, 50, 0.0f, 0.0f, 1.0f, 1.0f, coloured, 1.0f);
    GL_DrawNineSlice(&empty, 10, 10, 50, 50, 1.0f);
    GL_DrawTiledImage(30.0f, 30.0f, 0, 0, 0.0f, 0.0f, 50, 50, 0.0f, &empty, 0.0f, false, 1.0f, 1.0f,
                      false, false, true, false);
    SpriteRecord none = {};
    GL_DrawSpriteFrame(&none, 0, 30.0f, 30.0f, 0.0f, 1.0f, false, true, false);
    EXPECT_TRUE(PixelNear(ReadPixel(30, 30), 0, 0, 0));
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST_F(DrawGl, ImageTexCoordsFindThePictureInItsTexture) {
    ImageRecord padded = {};
    padded.width = 128;
    padded.height = 64;
    padded.fileWidth = 100;
    padded.fileHeight = 60;
    float s0, s1, t0, t1;
    GL_ImageTexCoords(&padded, &s0, &s1, &t0, &t1);
    EXPECT_FLOAT_EQ(s0, 0.109375f);
    EXPECT_FLOAT_EQ(s1, 0.890625f);
    EXPECT_FLOAT_EQ(t0, 0.03125f);
    EXPECT_FLOAT_EQ(t1, 0.96875f);
    // An odd margin: the paste put the extra column right and the extra
    // row at the bottom, which is the texture's first row.
    padded.width = 32;
    padded.height = 32;
    padded.fileWidth = 31;
    padded.fileHeight = 29;
    GL_ImageTexCoords(&padded, &s0, &s1, &t0, &t1);
    EXPECT_FLOAT_EQ(s0, 0.0f);
    EXPECT_FLOAT_EQ(s1, 31.0f / 32.0f);
    EXPECT_FLOAT_EQ(t0, 2.0f / 32.0f);
    EXPECT_FLOAT_EQ(t1, 31.0f / 32.0f);
    padded.width = 128;
    padded.height = 64;
    padded.rectangle = 1;
    GL_ImageTexCoords(&padded, &s0, &s1, &t0, &t1);
    EXPECT_FLOAT_EQ(s1, 128.0f);
    EXPECT_FLOAT_EQ(t1, 64.0f);
    float s, t;
    GL_TexCoordScale(&padded, &s, &t);
    EXPECT_FLOAT_EQ(s, 128.0f);
    EXPECT_FLOAT_EQ(t, 64.0f);
}

// Without rectangle textures a 31 x 31 picture sits in a 32 x 32 texture
// with one transparent column and row. Drawn at its own size it must show
// every pixel as it is: the right column and the bottom row opaque, no
// pixel mixed with its neighbour.
TEST_F(DrawGl, OddPaddingDrawsEveryPixelSharp) {
    glHasRectTextures = 0;
    auto checker = [](int x, int y) {
        return (x + y) % 2 == 0 ? TestColour{255, 0, 0, 255} : TestColour{0, 255, 0, 255};
    };
    WriteTestPicture("plixo2/art/gui/odd31.tga", 31, 31, 24, checker);
    ImageRecord image = {};
    GL_LoadImage(&image, "gui/odd31");
    ASSERT_EQ(image.loaded, 1);
    ASSERT_EQ(image.rectangle, 0);
    ASSERT_EQ(image.width, 32u);
    GL_DrawImage(100, 100, &image, 1.0f, false);
    GL_DrawImageRegion(&image, 200.0f, 100.0f, 31, 31, 0.0f, 0.0f, 31.0f / 32.0f, 31.0f / 32.0f,
                       kWhite, 1.0f);
    SaveArtifact("odd_padding");
    int wrong = 0;
    for (int left : {100, 200}) {
        for (int y = 0; y < 31; y++) {
            for (int x = 0; x < 31; x++) {
                // Picture row y counts from the top.
                TestColour c = checker(x, y);
                if (!PixelNear(ReadPixel(left + x, 130 - y), c.r, c.g, c.b, 12)) {
                    wrong++;
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

}  // namespace
