// The font's width table from FONTW rows, text measuring and drawing.
#include <GL/gl.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/test_paths.h"

namespace {

class FontWidths : public EngineTest {};

TEST_F(FontWidths, RowsFillSixteenGlyphsEach) {
    GL_ParseFontWidths("FONTW 2 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\n");
    // Row 2 holds the characters 64 to 79.
    EXPECT_FLOAT_EQ(glFontWidths[64 - 32], 1.0f);
    EXPECT_FLOAT_EQ(glFontWidths[79 - 32], 16.0f);
    EXPECT_FLOAT_EQ(glFontWidths[80 - 32], 0.0f);
    // Row 15's sixteenth width has no place in the table.
    GL_ParseFontWidths("FONTW 15 1 1 1 1 1 1 1 1 1 1 1 1 1 1 7 9\n");
    EXPECT_FLOAT_EQ(glFontWidths[FONT_GLYPHS - 1], 7.0f);
    EXPECT_EQ(ReadLog().find("WARNING"), std::string::npos);
}

#if PLIXO_GAME == 2  // the sequel's font table and picture
TEST_F(FontWidths, RowsOutsideTheTableAreDropped) {
    GL_ParseFontWidths("FONTW 16 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5\n");
    GL_ParseFontWidths("FONTW -1 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5\n");
    GL_ParseFontWidths("FONTW\n");
    for (int i = 0; i < FONT_GLYPHS; i++) {
        ASSERT_FLOAT_EQ(glFontWidths[i], 0.0f) << i;
    }
    std::vector<std::string> warnings;
    for (const std::string& line : ReadLogLines()) {
        if (line.rfind("**WARNING", 0) == 0) {
            warnings.push_back(line);
        }
    }
    EXPECT_EQ(warnings,
              (std::vector<std::string>{
                  "**WARNING [GL_ParseFontWidths]: Font width row out of range [value: 16]",
                  "**WARNING [GL_ParseFontWidths]: Font width row out of range [value: -1]",
                  "**WARNING [GL_ParseFontWidths]: Font width row out of range [value: -1]"}));
}
#endif

// Widths no glyph can have are held to 0..8192, so that measuring a text
// stays an ordinary number.
TEST_F(FontWidths, WidthsOutOfRangeAreHeld) {
    GL_ParseFontWidths("FONTW 0 1e40 -5 nan 7 inf -inf 8192 8193 0 0 0 0 0 0 0 0\n");
    const float expected[8] = {8192.0f, 0.0f, 0.0f, 7.0f, 8192.0f, 0.0f, 8192.0f, 8192.0f};
    for (int i = 0; i < 8; i++) {
        EXPECT_FLOAT_EQ(glFontWidths[i], expected[i]) << i;
    }
    std::string text(255, ' ');
    EXPECT_EQ(GL_TextWidth(text.c_str(), 1), 255 * 8192);
    EXPECT_NE(ReadLog().find("**WARNING [GL_ParseFontWidths]: Font width out of range [value: 0]"),
              std::string::npos);
}

// A row or a width that is a number with letters after it is no number:
// the row is read as far as its numbers go, and the word is named.
TEST_F(FontWidths, AWidthWithLettersAfterItEndsTheRow) {
    GL_ParseFontWidths("FONTW 1 5 7px 9 9 9 9 9 9 9 9 9 9 9 9 9 9\n");
    GL_ParseFontWidths("FONTW 2x 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5\n");
    EXPECT_FLOAT_EQ(glFontWidths[16], 5.0f);
    for (int i = 17; i < 48; i++) {
        EXPECT_FLOAT_EQ(glFontWidths[i], 0.0f) << i;
    }
    EXPECT_EQ(ReadLogLines(),
              (std::vector<std::string>{
                  "**WARNING [GL_ParseFontWidths]: Not a number [value: 7px] [event: FONTW 1 5 7px 9 9 9 9 9 9 9 9 9 9 "
                  "9 9 9 9]",
                  "**WARNING [GL_ParseFontWidths]: Not a number [value: 2x] [event: FONTW 2x 5 5 5 5 5 5 5 5 5 5 5 5 "
                  "5 5 5 5]"}));
}

TEST_F(FontWidths, TextWidthHalvesTheFontPixelsAtTheNormalSize) {
    GL_ParseFontWidths("FONTW 0 12 6 12 18 18 18 18 6 12 12 18 18 9 18 6 18\n");
    GL_ParseFontWidths("FONTW 2 18 18 18 18 18 18 18 18 18 12 18 18 18 18 18 18\n");
    EXPECT_EQ(GL_TextWidth("AB", 1), 36);
    EXPECT_EQ(GL_TextWidth("AB", 0), 18);
    EXPECT_EQ(GL_TextWidth("I!", 0), 9);
    EXPECT_EQ(GL_TextWidth("I!", 1), 18);
    // A control byte counts as the blank (entry 0).
    EXPECT_EQ(GL_TextWidth("A\tB", 1), 48);
    EXPECT_EQ(GL_TextWidth("", 1), 0);
}

std::vector<std::string> FontRows(const std::string& path) {
    std::vector<std::string> rows;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("FONTW", 0) == 0) {
            rows.push_back(line);
        }
    }
    return rows;
}

TEST(DemoFont, TheScriptRowsMatchTheGeneratedPicture) {
    std::vector<std::string> script =
        FontRows(std::string(testSourceDir) + "/content/plixo2/script/game/graphics.txt");
    std::vector<std::string> generated =
        FontRows(std::string(testBinaryDir) + "/generated/font_widths.txt");
    EXPECT_EQ(script.size(), 16u);
    EXPECT_EQ(script, generated);
}

class FontGl : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        InstallDemoData();
        OpenWindow(800, 600);
        StartGraphics();
        GL_SetOrtho(0);
    }
};

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

TEST_F(FontGl, RowsReadAfterLoadingStillShapeTheText) {
    // The font is built before the included game scripts are read.
    GL_LoadFont();
    ASSERT_NE(glFontBase, 0u);
    ASSERT_TRUE(Script_Load("script/game/graphics.txt", SCRIPT_DATA));
    GL_Print(20, 500, kWhite, 1.0f, 1, "HH");
    // The second "H" begins 18 units after the first: its left stem.
    EXPECT_TRUE(PixelNear(ReadPixel(39, 512), 255, 255, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(33, 512), 255, 255, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(36, 512), 0, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(30, 512), 0, 0, 0));
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

#if PLIXO_GAME == 2  // the sequel's font table and picture
TEST_F(FontGl, WithoutAFontPictureTextDrawsNothing) {
    std::filesystem::remove("plixo2/art/gui/font.tga");
    ASSERT_TRUE(Script_Load("script/game/graphics.txt", SCRIPT_DATA));
    GL_LoadFont();
    EXPECT_NE(glFontBase, 0u);
    EXPECT_EQ(glFontTexture, 0u);
    GL_Print(20, 500, kWhite, 1.0f, 1, "HH");
    GL_Print(20, 500, kWhite, 1.0f, 1, nullptr);
    EXPECT_TRUE(PixelNear(ReadPixel(21, 512), 0, 0, 0));
    EXPECT_EQ(GL_TextWidth("HH", 1), 36);
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}
#endif

TEST_F(FontGl, LongTextsAreCut) {
    ASSERT_TRUE(Script_Load("script/game/graphics.txt", SCRIPT_DATA));
    GL_LoadFont();
    std::string text(400, 'W');
    GL_Print(0, 0, kWhite, 1.0f, 0, "%s", text.c_str());
    GL_PrintScaled(0, 100, kWhite, 2.0f, 2.0f, 1.5f, 3, "%s", text.c_str());
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

#if PLIXO_GAME == 2  // the sequel's font table and picture
// A font picture whose sides are no powers of two: 60 x 40 with the glyph
// of "!" (20 pixels wide after the 10 of the blank) in its one row.
TEST_F(FontGl, AFontOfAnySizeDraws) {
    WriteTestPicture("plixo2/art/gui/font.tga", 60, 40, 32, [](int x, int y) {
        bool ink = y < 32 && x >= 10 && x < 30;
        return ink ? TestColour{255, 255, 255, 255} : TestColour{0, 0, 0, 0};
    });
    GL_ParseFontWidths("FONTW 0 10 20 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
    for (uint8_t npot : {1, 0}) {
        SCOPED_TRACE(npot ? "any size" : "stretched");
        glHasNpotTextures = npot;
        GL_LoadFont();
        ASSERT_NE(glFontTexture, 0u);
        GL_SetOrtho(0);
        GL_Print(100, 100, kWhite, 1.0f, 0, "! !");
        GL_Print(200, 200, kWhite, 1.0f, 1, "!");
        SaveArtifact(npot ? "font_any_size" : "font_stretched");
        // Style 0: each "!" 10 units wide, the blank 5; style 1 twice that.
        EXPECT_TRUE(PixelNear(ReadPixel(105, 108), 255, 255, 255, 16));
        EXPECT_TRUE(PixelNear(ReadPixel(112, 108), 0, 0, 0, 16));
        EXPECT_TRUE(PixelNear(ReadPixel(120, 108), 255, 255, 255, 16));
        EXPECT_TRUE(PixelNear(ReadPixel(210, 216), 255, 255, 255, 16));
        EXPECT_TRUE(PixelNear(ReadPixel(210, 236), 0, 0, 0, 16));
    }
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}
#endif

#if PLIXO_GAME == 2  // the sequel's font table and picture
// Drawn eight times its size, a glyph shows its own pixels only: the next
// glyph in the picture ("!", solid) leaves no column at the blank's edge,
// nor does the blank before it at the "!"'s.
TEST_F(FontGl, ZoomedTextKeepsToItsOwnGlyph) {
    WriteTestPicture("plixo2/art/gui/font.tga", 64, 32, 32, [](int x, int) {
        bool ink = x >= 10 && x < 30;
        return ink ? TestColour{255, 255, 255, 255} : TestColour{0, 0, 0, 0};
    });
    GL_ParseFontWidths("FONTW 0 10 20 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
    GL_LoadFont();
    ASSERT_NE(glFontTexture, 0u);
    GL_SetOrtho(0);
    // Scaled about their middles: the blank (5 units) spans 82.5..122.5,
    // the "!" (10 units) 265..345.
    GL_PrintScaled(100, 100, kWhite, 1.0f, 1.0f, 8.0f, 0, " ");
    GL_PrintScaled(300, 100, kWhite, 1.0f, 1.0f, 8.0f, 0, "!");
    SaveArtifact("font_zoomed");
    for (int x : {84, 100, 121}) {
        EXPECT_TRUE(PixelNear(ReadPixel(x, 160), 0, 0, 0, 16)) << x;
    }
    for (int x : {266, 305, 344}) {
        EXPECT_TRUE(PixelNear(ReadPixel(x, 160), 255, 255, 255, 16)) << x;
    }
    EXPECT_TRUE(PixelNear(ReadPixel(347, 160), 0, 0, 0, 16));
}
#endif

}  // namespace
