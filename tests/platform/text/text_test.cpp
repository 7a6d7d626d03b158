#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/cfg/cfg.h"
#include "platform/text/text.h"
#include "tests/support/test_support.h"

TEST(TextGlyphs, LatinBytesAndUnderscores) {
    char text[] = "caf\xE9_au_lait";
    GL_TextToGlyphs(text);
    EXPECT_STREQ(text, "caf\x82 au lait");  // 130

    const int cases[][2] = {{0xC4, 142}, {0xFC, 129}, {0xDF, 194}, {0xA1, 171}, {0xA7, 32}, {0x85, 32}, {'A', 'A'}};
    for (const auto& c : cases) {
        EXPECT_EQ(GL_GlyphForChar((uint8_t)c[0], 0), c[1]) << c[0];
        EXPECT_EQ(glGlyphLength, 1);
    }
}

TEST(TextGlyphs, CyrillicTakesTwoBytes) {
    EXPECT_EQ(GL_GlyphForChar(0xD0, 0x9F), 229);  // П
    EXPECT_EQ(glGlyphLength, 2);
    EXPECT_EQ(GL_GlyphForChar(0xD1, 0x8F), 255);  // я
    EXPECT_EQ(glGlyphLength, 2);
    EXPECT_EQ(GL_GlyphForChar(0xD0, 0x90), 65);   // А looks like A
    // A lead byte without its partner is the Latin-1 letter.
    EXPECT_EQ(GL_GlyphForChar(0xD0, 0x41), 184);
    EXPECT_EQ(glGlyphLength, 1);
    EXPECT_EQ(GL_GlyphForChar(0xD1, 0x90), 164);

    char text[] = "\xD0\x9F\xD0\x41!\xD0";
    GL_TextToGlyphs(text);
    EXPECT_STREQ(text, "\xE5\xB8\x41!\xB8");
    char empty[] = "";
    GL_TextToGlyphs(empty);
    EXPECT_STREQ(empty, "");
}

TEST(TextGlyphs, UpperCaseInGlyphCodes) {
    char text[] = "abc\x82\x87\xE5\xD2\xFF";
    G_StringToUpper(text);
    EXPECT_STREQ(text, "ABC\x90\x80\xE5\x42\xFE");
}

TEST(TextStrings, TruncateWithDots) {
    std::string long130(130, 'x');
    char text[200];
    snprintf(text, sizeof(text), "%s", long130.c_str());
    G_TruncateString(text, 92);
    EXPECT_EQ(std::string(text), std::string(89, 'x') + "...");

    char shortText[] = "short";
    G_TruncateString(shortText, 5);
    EXPECT_STREQ(shortText, "short");

    // Limits below 3 cut without dots and never write before the text.
    char tiny[] = "abcdef";
    G_TruncateString(tiny, 2);
    EXPECT_STREQ(tiny, "ab");
    char none[] = "abc";
    G_TruncateString(none, -4);
    EXPECT_STREQ(none, "");
}

TEST(TextStrings, UnderscoresAndBoundedCopies) {
    char title[] = "Level_One_";
    G_UnderscoresToSpaces(title);
    EXPECT_STREQ(title, "Level One ");

    char small[4];
    Str_Copy(small, "abcdef", sizeof(small));
    EXPECT_STREQ(small, "abc");
    Str_Copy(small, nullptr, sizeof(small));
    EXPECT_STREQ(small, "");
}

TEST(TextStrings, WordsAndNumbers) {
    const char* cursor = "  CVAR  name_is_long\tvalue\n";
    char word[8];
    ASSERT_TRUE(Str_NextWord(&cursor, word, sizeof(word)));
    EXPECT_STREQ(word, "CVAR");
    ASSERT_TRUE(Str_NextWord(&cursor, word, sizeof(word)));
    EXPECT_STREQ(word, "name_is");
    ASSERT_TRUE(Str_NextWord(&cursor, word, sizeof(word)));
    EXPECT_STREQ(word, "value");
    EXPECT_FALSE(Str_NextWord(&cursor, word, sizeof(word)));
    EXPECT_STREQ(word, "");

    int32_t value = 5;
    EXPECT_FALSE(Str_ToInt("abc", &value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(Str_ToInt("-", &value));
    EXPECT_TRUE(Str_ToInt("-99999999999", &value));
    EXPECT_EQ(value, INT32_MIN);

    // A fraction or an exponent is part of the number, not the end of it;
    // blanks may follow it. Anything else after the number makes the word
    // no number, and none is given: a caller that goes on has 0.
    const struct {
        const char* word;
        int32_t value;
        bool whole;
    } numbers[] = {{"1e30", INT32_MAX, true},  {"-1e30", INT32_MIN, true}, {"1e999", INT32_MAX, true},
                   {"2.5e3", 2500, true},      {"1E3", 1000, true},        {"2.9", 2, true},
                   {"-2.9", -2, true},         {"2147483647.5", INT32_MAX, true},
                   {"12", 12, true},           {"+12", 12, true},          {"  -12", -12, true},
                   {"12 ", 12, true},          {"12\n", 12, true},         {"12\r\n", 12, true},
                   {"12\t \n", 12, true},      {"3.", 3, true},
                   // Hexadecimal, as a float field reads it.
                   {"0x7fffffff", INT32_MAX, true}, {"0x10", 16, true},   {"-0X1f", -31, true},
                   {"0x1.8p1", 3, true},       {"0x123456789", INT32_MAX, true},
                   // A number with more after it.
                   {"12abc", 0, false},        {"-12abc", 0, false},      {"7e", 0, false},
                   {"3.x", 0, false},          {"2.5.1", 0, false},       {"0x", 0, false},
                   {"0x1g", 0, false},         {"12 abc", 0, false},      {"1,000", 0, false}};
    for (const auto& n : numbers) {
        SCOPED_TRACE(n.word);
        value = 5;
        EXPECT_EQ(Str_ToInt(n.word, &value), n.whole);
        EXPECT_EQ(value, n.value);
        EXPECT_EQ(Str_IsCutNumber(n.word), !n.whole);
    }
    // A word that is no number at all is not one cut short.
    for (const char* word : {"abc", "", "-", ".", "nan", "inf", "x12", "-.e"}) {
        EXPECT_FALSE(Str_IsCutNumber(word)) << word;
    }
}

// Text from a file on its way to the log or the screen: characters pass,
// bytes that are none are escaped, and a cut never splits either.
TEST(TextStrings, PrintableCopiesEscapeWhatIsNoCharacter) {
    struct Case {
        const char* text;
        size_t size;
        const char* shown;
    };
    const Case cases[] = {
        {"Level_2 (b)~", 64, "Level_2 (b)~"},
        {"a\x01" "b\x1B[2Jc\x7F", 64, "a\\x01b\\x1B[2Jc\\x7F"},
        {"tab\there", 64, "tab\\x09here"},
        // Latin-1 letters, UTF-8 Cyrillic and other UTF-8 characters stay.
        {"caf\xE9 \xD0\x9F\xD1\x80\xD0\xB8 \xE2\x80\x94", 64, "caf\xE9 \xD0\x9F\xD1\x80\xD0\xB8 \xE2\x80\x94"},
        // C1 controls and stray continuation bytes. A byte that starts a
        // UTF-8 character it does not finish is a Latin-1 letter.
        {"\x9B" "1m \xC2\x9B \x80", 64, "\\x9B" "1m \xC2\\x9B \\x80"},
        {"\xE2\x80", 64, "\xE2\\x80"},
        {"ab\x01", 6, "ab"},
        {"ab\x01", 7, "ab\\x01"},
        {"a\xD0\x9F", 3, "a"},
        {nullptr, 8, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        char out[64];
        memset(out, 'z', sizeof(out));
        EXPECT_STREQ(Str_Printable(out, c.size, c.text), c.shown);
    }
}

class VideoModes : public EngineTest {};

TEST_F(VideoModes, RezRowsFollowTheDesktopRow) {
    vidModes[0] = {1920, 1080, 1};
    Cfg_ParseRez("REZ 1 1920 1080\n");
    Cfg_ParseRez("REZ 0 1024 768\n");
    ASSERT_EQ(numVidModes, 3);
    EXPECT_EQ(vidModes[2].width, 1024);
    EXPECT_EQ(vidModes[2].height, 768);
    EXPECT_EQ(vidModes[2].aspect, 0);
    EXPECT_EQ(Cfg_FindVideoMode(1920, 1080), 0);
    EXPECT_EQ(Cfg_FindVideoMode(1024, 768), 2);
    EXPECT_EQ(Cfg_FindVideoMode(640, 480), -1);
    EXPECT_EQ(Cfg_VideoModeValue(1024, 768), 0);
    EXPECT_EQ(Cfg_VideoModeValue(1920, 1080), 1);
    EXPECT_EQ(Cfg_VideoModeValue(640, 480), 0);
}

// A size with letters after it is no size: 1920x is not 1920.
TEST_F(VideoModes, ASizeWithLettersAfterItIsNoMode) {
    const char* lines[] = {"REZ 1 1920x 1080", "REZ 1 1920 1080px", "REZ 1e 1920 1080"};
    for (const char* line : lines) {
        Cfg_ParseRez((std::string(line) + "\n").c_str());
    }
    EXPECT_EQ(numVidModes, 1);
    EXPECT_EQ(ReadLogLines(),
              (std::vector<std::string>{
                  "**WARNING [G_ScanLine]: Not a number [value: 1920x] [event: REZ 1 1920x 1080]",
                  "**WARNING [Cfg_ParseRez]: Invalid video mode [value: REZ 1 1920x 1080]",
                  "**WARNING [G_ScanLine]: Not a number [value: 1080px] [event: REZ 1 1920 1080px]",
                  "**WARNING [Cfg_ParseRez]: Invalid video mode [value: REZ 1 1920 1080px]",
                  "**WARNING [G_ScanLine]: Not a number [value: 1e] [event: REZ 1e 1920 1080]",
                  "**WARNING [Cfg_ParseRez]: Invalid video mode [value: REZ 1e 1920 1080]"}));
}

TEST_F(VideoModes, AspectsOutsideTheFourAndEmptySizesAreRefused) {
    const char* lines[] = {"REZ 4 1920 1080", "REZ -1 1920 1080", "REZ 1 0 1080", "REZ 1 1920 -5"};
    for (const char* line : lines) {
        Cfg_ParseRez((std::string(line) + "\n").c_str());
        EXPECT_NE(ReadLog().find(std::string("**WARNING [Cfg_ParseRez]: Invalid video mode [value: ") + line + "]"),
                  std::string::npos)
            << line;
    }
    Cfg_ParseRez("REZ 3 2560 1080\n");
    ASSERT_EQ(numVidModes, 2);
    EXPECT_EQ(vidModes[1].aspect, 3);
}

TEST_F(VideoModes, FullListAndBrokenLinesWarn) {
    for (int i = 0; i < 40; i++) {
        Cfg_ParseRez(("REZ 1 " + std::to_string(100 + i) + " 100\n").c_str());
    }
    EXPECT_EQ(numVidModes, VID_MAX_MODES);
    Cfg_ParseRez("REZ 1 wide\n");
    std::string log = ReadLog();
    EXPECT_NE(log.find("**WARNING [Cfg_ParseRez]: Video modes full [value: 32]"), std::string::npos);
    EXPECT_NE(log.find("**WARNING [Cfg_ParseRez]: Invalid video mode [value: REZ 1 wide]"), std::string::npos);
}
