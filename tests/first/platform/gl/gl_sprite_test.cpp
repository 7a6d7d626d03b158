// The first game's sprites: the frames a sprite loads and where the
// drawing calls put them, checked with pixel probes.
#include <GL/gl.h>

#include <gmock/gmock.h>

#include "game/game.h"
#include "platform/gl/gl.h"
#include "tests/support/gl_fixture.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

const TestColour kRed = {255, 0, 0, 255};
const TestColour kGreen = {0, 255, 0, 255};

class FirstSpriteGl : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // A red and green picture: the left half red, the right half green.
        WriteTestPicture("data/art/sprites/test/halves_00.tga", 64, 64, 32,
                         [](int x, int) { return x < 32 ? kRed : kGreen; });
        WriteFlatPicture("data/art/sprites/test/odd_00.tga", 33, 21, 32, kRed);
        OpenWindow(800, 600);
        StartGraphics();
        GL_BeginFrame();
    }

    int32_t LoadStatic(const char* name) {
        int32_t index = GL_RegisterSprite(name);
        GL_LoadSprite(&glSprites[index], name);
        return index;
    }

    static bool Red(int x, int y) {
        return PixelNear(ReadPixel(x, y), 255, 0, 0);
    }
    static bool Black(int x, int y) {
        return PixelNear(ReadPixel(x, y), 0, 0, 0);
    }
};

TEST_F(FirstSpriteGl, FramesAreTheUnbrokenRunFromTheFirst) {
    for (int k : {0, 1, 2, 4}) {
        WriteFlatPicture("data/art/sprites/test/run_0" + std::to_string(k) + ".tga", 8, 8, 24, kRed);
    }
    WriteFlatPicture("data/art/sprites/test/late_05.tga", 8, 8, 24, kRed);
    WriteFlatPicture("data/art/sprites/test/dots_00.tga", 4, 4, 32, kRed);
    WriteFlatPicture("data/art/sprites/test/dots_01.tga", 8, 8, 32, kRed);

    SpriteRecord run;
    GL_LoadSprite(&run, "test/run");
    EXPECT_STREQ(run.name, "test/run");
    EXPECT_EQ(run.numFrames, 3);
    EXPECT_EQ(run.frames[2].loaded, 1);
    EXPECT_EQ(run.frames[3].loaded, 0);
    EXPECT_EQ(run.frames[4].loaded, 0);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("Sprite not found")));

    SpriteRecord late;
    GL_LoadSprite(&late, "test/late");
    EXPECT_EQ(late.numFrames, 0);
    EXPECT_EQ(LogLineCount("**WARNING [GL_LoadSprite]: Sprite not found [value: test/late]"), 1);
    EXPECT_EQ(LogLineCount("\t\t- Loading sprite test/late"), 1);

    // A tiny 32-bit frame counts, without a texture.
    SpriteRecord dots;
    GL_LoadSprite(&dots, "test/dots");
    EXPECT_EQ(dots.numFrames, 2);
    EXPECT_EQ(dots.frames[0].hasTexture, 0);
    EXPECT_EQ(dots.frames[1].hasTexture, 1);

    // Dynamic sprites load from the index given on.
    GL_RegisterSpriteDynamic("test/run");
    GL_RegisterSpriteDynamic("test/dots");
    GL_LoadDynamicSprites(1);
    EXPECT_EQ(glDynamicSprites[0].numFrames, 0);
    EXPECT_EQ(glDynamicSprites[1].numFrames, 2);
    GL_LoadDynamicSprites(2);
    EXPECT_EQ(glDynamicSprites[0].numFrames, 0);
}

// A 33 x 21 frame is drawn at its integer half sizes around the point by
// GL_DrawSpriteFrame, and at its exact half sizes by GL_DrawSpriteEx.
TEST_F(FirstSpriteGl, FramesAreCentredOnTheirPoint) {
    int32_t odd = LoadStatic("test/odd");
    GL_DrawSpriteFrame(&glSprites[odd], 0, 400.0f, 300.0f, 0.0f, 1.0f, false, true, false);
    EXPECT_TRUE(Red(384, 300));
    EXPECT_TRUE(Black(383, 300));
    EXPECT_TRUE(Red(415, 300));
    EXPECT_TRUE(Black(416, 300));
    EXPECT_TRUE(Red(400, 290));
    EXPECT_TRUE(Black(400, 289));
    EXPECT_TRUE(Red(400, 309));
    EXPECT_TRUE(Black(400, 310));
    SaveArtifact("first_sprite_frame");

    GL_BeginFrame();
    GL_DrawSpriteEx(&glSprites[odd], 0, 400.5f, 300.5f, 0.0f, 1.0f, 1.0f, false, true, 0.0f, 0.0f,
                    0.0f, false, false);
    EXPECT_TRUE(Black(383, 300));
    EXPECT_TRUE(Red(384, 300));
    EXPECT_TRUE(Red(416, 300));
    EXPECT_TRUE(Black(417, 300));
    EXPECT_TRUE(Black(400, 289));
    EXPECT_TRUE(Red(400, 290));
    EXPECT_TRUE(Red(400, 310));
    EXPECT_TRUE(Black(400, 311));

    // Frame numbers outside the twelve draw nothing.
    GL_BeginFrame();
    for (int32_t frame : {-1, 12, 1000}) {
        GL_DrawSpriteFrame(&glSprites[odd], frame, 400.0f, 300.0f, 0.0f, 1.0f, false, true, false);
        GL_DrawSpriteEx(&glSprites[odd], frame, 400.0f, 300.0f, 0.0f, 1.0f, 1.0f, false, true, 0.0f,
                        0.0f, 0.0f, false, false);
        GL_DrawTiledImage(400.0f, 300.0f, 0.0f, 0.0f, 0.0f, &glSprites[odd], frame, 0.0f, false,
                          1.0f, false, false, true);
        GL_DrawScrollingSprite(400, 300, 0, 0, odd, frame, 1.0f);
    }
    EXPECT_TRUE(Black(400, 300));
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST_F(FirstSpriteGl, FlipMirrorsAndTheEntityPartTurnsAboutItsPivot) {
    int32_t halves = LoadStatic("test/halves");
    const ImageRecord* image = &glSprites[halves].frames[0];
    GL_DrawSprite(image, 200.0f, 300.0f, 0.0f, 1.0f, 1.0f, false, true, false);
    GL_DrawSprite(image, 400.0f, 300.0f, 0.0f, 1.0f, 1.0f, true, true, false);
    // Scaled by 2 and turned a half turn: the red half lands on the right.
    GL_DrawSprite(image, 600.0f, 300.0f, 180.0f, 1.0f, 2.0f, false, true, false);
    EXPECT_TRUE(Red(190, 300));
    EXPECT_TRUE(PixelNear(ReadPixel(390, 300), 0, 255, 0));
    EXPECT_TRUE(Red(410, 300));
    EXPECT_TRUE(Red(660, 300));
    EXPECT_TRUE(PixelNear(ReadPixel(540, 300), 0, 255, 0));

    // Offset (40, 0) and a quarter turn: about the frame's own pivot it
    // stays 40 to the right; about the position it goes 40 up.
    GL_BeginFrame();
    GL_DrawSpriteEx(&glSprites[halves], 0, 200.0f, 200.0f, 90.0f, 1.0f, 1.0f, false, true, 0.0f,
                    40.0f, 0.0f, false, false);
    GL_DrawSpriteEx(&glSprites[halves], 0, 500.0f, 200.0f, 90.0f, 1.0f, 1.0f, false, true, 0.0f,
                    40.0f, 0.0f, false, true);
    EXPECT_TRUE(Red(240, 190));
    EXPECT_TRUE(PixelNear(ReadPixel(240, 210), 0, 255, 0));
    EXPECT_TRUE(Red(500, 230));
    EXPECT_TRUE(Black(540, 200));
}

// The scrolling frame slides one whole picture every 100 ms of world time:
// at 1250 ms it is half a picture on.
TEST_F(FirstSpriteGl, AScrollingFrameSlidesWithTheWorldClock) {
    int32_t halves = LoadStatic("test/halves");
    gameClocks[CLOCK_WORLD] = 1250;
    GL_DrawScrollingSprite(400, 300, 0, 0, halves, 0, 1.0f);
    EXPECT_TRUE(PixelNear(ReadPixel(376, 300), 0, 255, 0));
    EXPECT_TRUE(Red(424, 300));
    EXPECT_TRUE(Black(367, 300));
    EXPECT_TRUE(Black(432, 300));
    SaveArtifact("first_scrolling_sprite");

    // A frame of no width has nothing to repeat.
    GL_BeginFrame();
    glSprites[halves].frames[1] = glSprites[halves].frames[0];
    glSprites[halves].frames[1].width = 0;
    GL_DrawScrollingSprite(400, 300, 0, 0, halves, 1, 1.0f);
    GL_DrawScrollingSprite(400, 300, 64, 64, halves, 1, 1.0f);
    GL_DrawTiledImage(400.0f, 300.0f, 0.0f, 0.0f, 0.0f, &glSprites[halves], 1, 0.0f, false, 1.0f,
                      false, false, true);
    GL_DrawScrollingSprite(400, 300, 0, 0, -1, 0, 1.0f);
    GL_DrawScrollingSprite(400, 300, 0, 0, numGlSprites, 0, 1.0f);
    EXPECT_TRUE(Black(400, 300));
}

TEST_F(FirstSpriteGl, ATiledFrameScrollsAlongItsAxis) {
    int32_t halves = LoadStatic("test/halves");
    // Half a picture on across: green left, red right.
    GL_DrawTiledImage(200.0f, 300.0f, 0.0f, 0.0f, 0.0f, &glSprites[halves], 0, 0.5f, false, 1.0f,
                      false, false, true);
    EXPECT_TRUE(PixelNear(ReadPixel(180, 300), 0, 255, 0));
    EXPECT_TRUE(Red(220, 300));
    // Scrolled upward the halves stay where they are.
    GL_DrawTiledImage(500.0f, 300.0f, 0.0f, 0.0f, 0.0f, &glSprites[halves], 0, 0.5f, true, 1.0f,
                      false, false, true);
    EXPECT_TRUE(Red(480, 300));
    EXPECT_TRUE(PixelNear(ReadPixel(520, 300), 0, 255, 0));
    // With the pivot flag the offset is turned with the frame.
    GL_BeginFrame();
    GL_DrawTiledImage(200.0f, 200.0f, 40.0f, 0.0f, 90.0f, &glSprites[halves], 0, 0.0f, false, 1.0f,
                      false, true, true);
    GL_DrawTiledImage(500.0f, 200.0f, 40.0f, 0.0f, 90.0f, &glSprites[halves], 0, 0.0f, false, 1.0f,
                      false, false, true);
    EXPECT_TRUE(Red(200, 230));
    EXPECT_TRUE(Red(540, 190));
}

}  // namespace
