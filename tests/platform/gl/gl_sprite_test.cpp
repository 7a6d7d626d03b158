// Sprites: registration, frame loading and the drawing edge cases.
#include <GL/gl.h>

#include <cstdint>
#include <string>

#include "game/entity.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "tests/support/gl_fixture.h"

namespace {

// Writes small Targa pictures to disk, loads them through the sprite functions and checks the
// records, the log and pixels read back from the window. Pictures have to exist before the load,
// and the tests that expect visible colour call GL_SetOrtho before drawing, as their coordinates
// are screen positions. Several tests set the global sprite counters directly, either to fake a
// full table or to make a slot valid.
class SpriteGl : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        OpenWindow(800, 600);
        // A texture name belongs to the OpenGL context that made it, so no record from an earlier
        // window is kept.
        glEmptyImage = ImageRecord{};
        glHasRectTextures = 1;
    }

    static void WriteFrames(const std::string& sprite, std::initializer_list<int> frames) {
        for (int frame : frames) {
            char name[32];
            // Two digits at least: frame 4 becomes "_04.tga" and frame 10 "_10.tga".
            snprintf(name, sizeof(name), "_%02d.tga", frame);
            // Red tells the frames apart: frame 4 is 80 and frame 12 is 240. From 13 on the cast
            // would wrap, 260 becoming 4.
            WriteFlatPicture("plixo2/art/sprites/" + sprite + name, 16, 16, 24,
                             {(uint8_t)(frame * 20), 0, 0, 255});
        }
    }
};

TEST_F(SpriteGl, FramesRunUpToTheFirstMissingNumber) {
    // Number 5 is left out, so loading ends with frames 0 to 4 and the file for 6 is not reached.
    WriteFrames("gap", {0, 1, 2, 3, 4, 6});
    // Thirteen files, one more than the twelve frames a record takes.
    WriteFrames("full", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    SpriteRecord gap = {};
    GL_LoadSprite(&gap, "gap");
    EXPECT_EQ(gap.numFrames, 5);
    EXPECT_EQ(gap.frames[4].loaded, 1);
    EXPECT_EQ(gap.frames[5].loaded, 0);
    EXPECT_EQ(gap.frames[6].loaded, 0);
    SpriteRecord full = {};
    GL_LoadSprite(&full, "full");
    EXPECT_EQ(full.numFrames, 12);
    // Frame 10 is "_10", not "_010".
    EXPECT_STREQ(full.frames[10].name, "sprites/full_10");
    EXPECT_STREQ(full.frames[0].name, "sprites/full_00");
    EXPECT_NE(ReadLog().find("\t\t- Loading sprite gap"), std::string::npos);
}

TEST_F(SpriteGl, AMissingSpriteWarnsOnceAndKeepsItsIndex) {
    int index = GL_RegisterSprite("ghost");
    EXPECT_EQ(GL_RegisterSprite("other"), index + 1);
    // A known name gives back its old index instead of a second slot.
    EXPECT_EQ(GL_RegisterSprite("ghost"), index);
    // The name passed in lives inside the record being filled, so this also shows that a failed
    // load leaves it intact.
    GL_LoadSprite(&glSprites[index], glSprites[index].name);
    EXPECT_EQ(glSprites[index].numFrames, 0);
    EXPECT_STREQ(glSprites[index].name, "ghost");
    std::vector<std::string> warnings;
    for (const std::string& line : ReadLogLines()) {
        if (line.rfind("**WARNING", 0) == 0) {
            warnings.push_back(line);
        }
    }
    // Comparing the whole list proves there is exactly one warning, so registering a missing
    // sprite is silent and only the load reports it.
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "**WARNING [GL_LoadSprite]: Sprite not found [value: ghost]"}));
}

TEST_F(SpriteGl, FullTablesGiveAnIndexThatDrawsNothing) {
    // Raising the counter fakes a full table without registering anything.
    numGlSprites = SPRITE_MAX_STATIC;
    // The refusal is an index one past the last regular slot. It must stay readable, because
    // callers index the table with it unchecked, as the next lines do.
    EXPECT_EQ(GL_RegisterSprite("late"), SPRITE_MAX_STATIC);
    EXPECT_EQ(numGlSprites, SPRITE_MAX_STATIC);
    EXPECT_EQ(glSprites[SPRITE_MAX_STATIC].numFrames, 0);
    numGlDynamicSprites = SPRITE_MAX_DYNAMIC;
    EXPECT_EQ(GL_RegisterSpriteDynamic("late"), SPRITE_MAX_DYNAMIC);
    EXPECT_NE(ReadLog().find("**WARNING [GL_RegisterSprite]: Sprites full [value: late]"),
              std::string::npos);
    EXPECT_NE(ReadLog().find("**WARNING [GL_RegisterSpriteDynamic]: Sprites full [value: late]"),
              std::string::npos);
    GL_DrawSpriteFrame(&glSprites[SPRITE_MAX_STATIC], 0, 100.0f, 100.0f, 0.0f, 1.0f, false, true,
                       false);
    EXPECT_TRUE(PixelNear(ReadPixel(100, 100), 0, 0, 0));
}

TEST_F(SpriteGl, DynamicSpritesLoadPerLevelAndClear) {
    WriteFrames("crate", {0, 1});
    GL_RegisterSpriteDynamic("before");
    int crate = GL_RegisterSpriteDynamic("crate");
    // "before" has no files, so a load that started at 0 would log the warning searched for below.
    GL_LoadDynamicSprites(crate);
    EXPECT_EQ(glDynamicSprites[crate].numFrames, 2);
    // The sprite before the first index is not looked at.
    EXPECT_EQ(ReadLog().find("Sprite not found"), std::string::npos);
    GL_ClearDynamicSprites();
    EXPECT_EQ(numGlDynamicSprites, 0);
    // The count is already zero; reading the old index shows that the record itself was wiped, not
    // just forgotten.
    EXPECT_STREQ(glDynamicSprites[crate].name, "");
    EXPECT_EQ(glDynamicSprites[crate].frames[0].loaded, 0);
    EXPECT_EQ(glDynamicSprites[crate].frames[0].texture, 0u);
}

TEST_F(SpriteGl, FramesBeyondTheTwelveDrawNothing) {
    WriteFrames("one", {0});
    SpriteRecord sprite = {};
    GL_LoadSprite(&sprite, "one");
    GL_SetOrtho(0);
    // One below the range, the first index past 0 to 11, and one far outside.
    for (int frame : {-1, 12, 40}) {
        GL_DrawSpriteFrame(&sprite, frame, 100.0f, 100.0f, 0.0f, 1.0f, false, true, false);
        GL_DrawSpriteEx(&sprite, frame, 100.0f, 100.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, false, true,
                        0.0f, 0.0f, 0.0f, false, false);
    }
    // The scrolling call takes a table index, not a record, so the sprite is copied to slot 0 and
    // the count makes that slot valid.
    numGlSprites = 1;
    glSprites[0] = sprite;
    // Valid sprite with frame 12, then sprite 5 in a table of one.
    GL_DrawScrollingSprite(100, 100, 0, 0, 0, 12, 1.0f, 1.0f);
    GL_DrawScrollingSprite(100, 100, 0, 0, 5, 0, 1.0f, 1.0f);
    EXPECT_TRUE(PixelNear(ReadPixel(100, 100), 0, 0, 0));
    // Frame 0 is valid but painted black by WriteFrames (0 * 20 = 0), so black is the right pixel
    // here too.
    GL_DrawSpriteEx(&sprite, 0, 100.0f, 100.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, false, true, 0.0f,
                    0.0f, 0.0f, false, false);
    EXPECT_TRUE(PixelNear(ReadPixel(100, 100), 0, 0, 0));
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST_F(SpriteGl, SpriteExTurnsAboutThePivot) {
    // Red left half, blue right half, 32 x 32.
    WriteTestPicture("plixo2/art/sprites/arm_00.tga", 32, 32, 24, [](int x, int) {
        return x < 16 ? TestColour{255, 0, 0, 255} : TestColour{0, 0, 255, 255};
    });
    SpriteRecord arm = {};
    GL_LoadSprite(&arm, "arm");
    GL_SetOrtho(0);
    // Offset (16, 0) puts the picture's left edge on the pivot at (300,
    // 300); a part angle of 90 then points it upward.
    GL_DrawSpriteEx(&arm, 0, 300.0f, 300.0f, 16.0f, 0.0f, 90.0f, 1.0f, 1.0f, false, true, 0.0f,
                    0.0f, 0.0f, false, false);
    // 8 units along the turned picture is in the red half (0 to 16), 24 units in the blue half (16
    // to 32).
    EXPECT_TRUE(PixelNear(ReadPixel(300, 308), 255, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(300, 324), 0, 0, 255));
    // Unturned, the picture would cover x 300 to 332 here. Turned, it spans x 284 to 316, which
    // leaves this pixel out.
    EXPECT_TRUE(PixelNear(ReadPixel(316, 300), 0, 0, 0));
}

// Offsets and sizes at the integer limits, mirrored: drawn without an
// overflow (far off the screen).
TEST_F(SpriteGl, OffsetsAtTheIntegerLimitsDraw) {
    WriteFlatPicture("plixo2/art/sprites/dot_00.tga", 16, 16, 24, {255, 255, 255, 255});
    SpriteRecord dot = {};
    GL_LoadSprite(&dot, "dot");
    ASSERT_EQ(dot.numFrames, 1);
    GL_SetOrtho(0);
    // Mirroring is the risky case: negating -2147483648 gives 2147483648, one more than an int32_t
    // holds.
    for (bool flip : {false, true}) {
        for (int32_t offset : {INT32_MIN, INT32_MAX}) {
            GL_DrawSprite(&dot.frames[0], 100.0f, 100.0f, offset, offset, 0.0f, 1.0f, 1.0f, flip,
                          true, false);
            GL_DrawTiledImage(100.0f, 100.0f, offset, offset, 0.0f, 0.0f, INT32_MAX, INT32_MAX,
                              0.0f, &dot.frames[0], 0.0f, false, 1.0f, 1.0f, flip, false, true,
                              false);
        }
    }
    EXPECT_TRUE(PixelNear(ReadPixel(100, 100), 0, 0, 0));
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST_F(SpriteGl, ScrollingSpritePhaseFollowsTheWorldClock) {
    // 64 x 64: left half red, right half green.
    WriteTestPicture("plixo2/art/sprites/belt_00.tga", 64, 64, 24, [](int x, int) {
        return x < 32 ? TestColour{255, 0, 0, 255} : TestColour{0, 255, 0, 255};
    });
    numGlSprites = 0;
    int belt = GL_RegisterSprite("belt");
    GL_LoadSprite(&glSprites[belt], "belt");
    GL_SetOrtho(0);
    // Clock 1234: phase 0.34, so the quad's left edge shows s = 0.34 (red)
    // and s = 0.5 + 0.34 lies at 16 units in (green).
    gameClocks[CLOCK_WORLD] = 1234;
    GL_DrawScrollingSprite(200, 200, 0, 0, belt, 0, 1.0f, 1.0f);
    EXPECT_TRUE(PixelNear(ReadPixel(170, 200), 255, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(180, 200), 0, 255, 0));
    // A whole hundred brings the phase back to 0. The pixel at x 180 was green after the first
    // draw, so red has to come from the second.
    gameClocks[CLOCK_WORLD] = 1200;
    GL_SetOrtho(0);
    GL_DrawScrollingSprite(200, 200, 0, 0, belt, 0, 1.0f, 1.0f);
    EXPECT_TRUE(PixelNear(ReadPixel(180, 200), 255, 0, 0));
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

}  // namespace
