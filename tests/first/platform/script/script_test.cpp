// The first game's script reader: which lines it takes, the byte-order
// mark, files without an end marker, the keyword table and the include
// list.
#include <gmock/gmock.h>

#include <string>

#include "platform/cfg/cfg.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "tests/support/test_support.h"
#include "world/map.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Checks how a script file is turned into settings, map records and a list of further scripts. The
// tests write small files, pass them to Script_Load and look at the variables, counters and log
// that result. A line's first word picks its parser, and block keywords take the lines up to their
// own end word. INCLUDE only adds a name to scriptIncludes, and Script_LoadGameScripts reads those
// files later, so it has to follow the load that fills the list.
class FirstScriptTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Cfg_RegisterVariables();
    }
};

TEST_F(FirstScriptTest, LinesAreRoutedByTheirFirstWord) {
    // The last line would set vid_frames to 3 if the leading tab were ignored, so a value still at
    // 0 shows that it was skipped.
    const std::string body = "CVAR vid_maxfps 75\n// a comment\n\n a line led by a blank\n\tCVAR vid_frames 3\n";
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"plain", "//PLIXO_START\n" + body + "PLIXO_END\nCVAR vid_warp 7\n"},
        {"byte-order mark", "\xEF\xBB\xBF" + body + "PLIXO_END\n"},
        {"byte-order mark before the start comment", "\xEF\xBB\xBF//PLIXO_START\n" + body + "PLIXO_END\n"},
        {"no end marker", "//PLIXO_START\n" + body},
        {"CR-LF lines", "//PLIXO_START\r\nCVAR vid_maxfps 75\r\n\tCVAR vid_frames 3\r\nPLIXO_END\r\n"},
    };
    // Each case starts from values that differ from what a wrong reading would leave. Without the
    // reset, a 75 from the case before could hide a file that was not read.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cfg_Set("vid_maxfps", 0, "");
        Cfg_Set("vid_frames", 0, "");
        Cfg_Set("vid_warp", 1, "");
        WriteTextFile("script.txt", c.text);
        EXPECT_TRUE(Script_Load("script.txt", SCRIPT_PLAIN));
        EXPECT_EQ(Cfg_GetInt("vid_maxfps"), 75);
        // A line led by a tab is skipped, as one led by a blank.
        EXPECT_EQ(Cfg_GetInt("vid_frames"), 0);
        // Nothing is read after the end marker.
        EXPECT_EQ(Cfg_GetInt("vid_warp"), 1);
    }
    // The log covers all five cases: comments, empty lines and indented lines must be passed over
    // without a warning.
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
}

TEST_F(FirstScriptTest, WordsThatAreNoKeywordAreReported) {
    // The literal is split after the mark because C is a hex digit: unsplit, the last escape would
    // run on into "CVAR" and no longer mean one byte.
    WriteTextFile("script.txt",
                  "CVARX vid_maxfps 75\ncvar vid_maxfps 76\n\xEF\xBB\xBF" "CVAR vid_maxfps 77\n" +
                      std::string(40, 'K') + " 1\nPLIXO_END\n");
    // Unknown words do not make the load fail. The result only tells that the file was found and
    // read.
    EXPECT_TRUE(Script_Load("script.txt", SCRIPT_PLAIN));
    std::string log = ReadLog();
    EXPECT_THAT(log, HasSubstr("**WARNING [Script_Load]: Invalid command [value: CVARX] [event: script.txt]"));
    EXPECT_THAT(log, HasSubstr("Invalid command [value: cvar]"));
    // A mark in front of a later line is part of its first word.
    EXPECT_THAT(log, HasSubstr("Invalid command [value: \xEF\xBB\xBF" "CVAR]"));
    // Only the start of the forty-letter word is compared, so the test does not fix how much of it
    // the log shows.
    EXPECT_THAT(log, HasSubstr("Invalid command [value: KKKK"));
    // Still the registered default: none of the three near misses set 75, 76 or 77. Keywords are
    // matched whole and by case.
    EXPECT_EQ(Cfg_GetInt("vid_maxfps"), 60);
}

// A missing file gives false both for a plain path and for one looked up in the data folder.
TEST_F(FirstScriptTest, MissingFileIsNoScript) {
    EXPECT_FALSE(Script_Load("nothing.txt", SCRIPT_PLAIN));
    EXPECT_FALSE(Script_Load("script/nothing.txt", SCRIPT_DATA));
}

TEST_F(FirstScriptTest, DataFolderModes) {
    WriteTextFile("data/script/a.txt", "CVAR input_mousesens 5\n");
    WriteTextFile("mods/Mine/script/b.txt", "CVAR input_mousesens 6\n");
    // The two files set the same variable to different numbers, so its value tells which of them
    // was read last.
    EXPECT_TRUE(Script_Load("script/a.txt", SCRIPT_DATA_ONLY));
    EXPECT_EQ(Cfg_GetInt("input_mousesens"), 5);

    // A modification reads its own folder, and falls back to data/ only in
    // mode 1.
    snprintf(sysDataDir, sizeof(sysDataDir), "mods/Mine/");
    EXPECT_TRUE(Script_Load("script/b.txt", SCRIPT_DATA_ONLY));
    EXPECT_EQ(Cfg_GetInt("input_mousesens"), 6);
    // a.txt exists only under data/, so this mode must not find it while the modification's folder
    // is set.
    EXPECT_FALSE(Script_Load("script/a.txt", SCRIPT_DATA_ONLY));
    EXPECT_TRUE(Script_Load("script/a.txt", SCRIPT_DATA));
    // Back from 6 to 5, which shows that the fallback really read the file under data/.
    EXPECT_EQ(Cfg_GetInt("input_mousesens"), 5);
}

// Every word of the table reaches a parser: none is reported.
TEST_F(FirstScriptTest, TheTwentyEightKeywordsAreAllKnown) {
    // Six of the keywords open a block. If a block's parser stopped too early, inner words such as
    // THINK or POLYPOINT would reach the main reader and be reported as invalid commands.
    WriteTextFile("script.txt",
                  "CANNONFODDER 1 crate\n"
                  "CVAR vid_warp 2\n"
                  "LINEDEF 0 0 100 0 0\n"
                  "ENTITY_SET crate 0 0 0 0\n"
                  "ENTITY_START crate\nTHINK NONE 0 NONE 0\nENTITY_END\n"
                  "FONTW 0 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12\n"
                  "GUISTR _new New_Game . .\n"
                  "INCLUDE more\n"
                  "LAYER 0 0 0 0 sky 1\n"
                  "MESSAGE\nMESSAGE_LINE Hello\nMESSAGE_END\n"
                  "MULTITAP\nLINK 0 LNK_TRIGGER\nMULTITAP_END\n"
                  "POLYGON NULL 0 0\nPOLYPOINT 0 0\nPOLYPOINT 10 0\nPOLYPOINT 10 10\nPOLYGON_END\n"
                  "REZ 0 800 600\n"
                  "SAVE Level_1 1\n"
                  "SEQFLAG 0 0\n"
                  "SEQSOUND 0 0\n"
                  "SEQUENCE 0 0\n"
                  "SEQTIMER 0 0\n"
                  "SOUNDLOOP STATIC hum world/hum\n"
                  "TEXBRIGHT NULL\n"
                  "TEXCLONE copy NULL 0\n"
                  "TEXDAMAGE NULL NULL\n"
                  "TEXLITE NULL 0 0 crate\n"
                  "TEXMODULATE NULL 100 1\n"
                  "THEME dark\nGRAVITY 100\nTHEME_END\n"
                  "TRIGGER 0 0 10 10 0 always NULL NONE 0\n"
                  "VOICEOVER hello 0\nVOICE hi\nVOICEOVER_END\n"
                  "WEAPON 1 crate crate Gun\n"
                  "PLIXO_END\n");
    EXPECT_TRUE(Script_Load("script.txt", SCRIPT_PLAIN));
    // Only this message is ruled out, so other warnings about the made-up names do not fail the
    // test.
    EXPECT_THAT(ReadLog(), Not(HasSubstr("Invalid command")));
    EXPECT_EQ(Cfg_GetInt("vid_warp"), 2);
    // These counts show that the lines were stored as well as recognised.
    EXPECT_EQ(numMapLinedefs, 1);
    EXPECT_EQ(numMapMessages, 1);
    EXPECT_EQ(numMapMultitaps, 1);
    EXPECT_EQ(numMapLayers, 1);
}

TEST_F(FirstScriptTest, IncludedScriptsAreReadInOrderAndTheirIncludesLast) {
    // The list starts as first, second. Reading first appends nested, which is therefore read
    // after second. If includes were followed on the spot, second would set the title last.
    WriteTextFile("data/script/game/game.txt", "INCLUDE first\nINCLUDE second\nPLIXO_END\n");
    WriteTextFile("data/script/game/first.txt", "INCLUDE nested\nCVAR map_title first\nPLIXO_END\n");
    WriteTextFile("data/script/game/second.txt", "CVAR map_title second\nPLIXO_END\n");
    WriteTextFile("data/script/game/nested.txt", "CVAR map_title nested\nPLIXO_END\n");
    ASSERT_TRUE(Script_Load("script/game/game.txt", SCRIPT_DATA_ONLY));
    Script_LoadGameScripts();
    // The nested name was added while the list was being worked through, so the walk has to look
    // at the current count and not the one it began with.
    ASSERT_EQ(numScriptIncludes, 3);
    EXPECT_STREQ(scriptIncludes[2], "script/game/nested.txt");
    EXPECT_STREQ(Cfg_GetString("map_title"), "nested");
    EXPECT_THAT(ReadLog(), HasSubstr("\t- Loading game scripts"));
}

TEST_F(FirstScriptTest, IncludeListHoldsSixtyFourNamesOfSixtyThreeCharacters) {
    std::string text;
    // part0 to part63 fill the 64 places, and part64 is the first name refused.
    for (int i = 0; i < 65; i++) {
        text += "INCLUDE part" + std::to_string(i) + "\n";
    }
    text += "INCLUDE " + std::string(63, 'n') + "\n";
    text += "INCLUDE " + std::string(64, 'm') + "\n";
    WriteTextFile("script.txt", text);
    Script_Load("script.txt", SCRIPT_PLAIN);
    ASSERT_EQ(numScriptIncludes, 64);
    EXPECT_STREQ(scriptIncludes[63], "script/game/part63.txt");
    std::string log = ReadLog();
    // A refused name is reported by its own text, so the author of a script can find the line.
    EXPECT_THAT(log, HasSubstr("[value: part64]"));
    EXPECT_THAT(log, HasSubstr("[value: " + std::string(64, 'm') + "]"));

    // With room, a name of 63 characters is taken whole.
    numScriptIncludes = 0;
    // Setting the count to 0 is enough to empty the list: the next name is written to entry 0
    // again.
    WriteTextFile("script.txt", "INCLUDE " + std::string(63, 'n') + "\n");
    Script_Load("script.txt", SCRIPT_PLAIN);
    ASSERT_EQ(numScriptIncludes, 1);
    // The stored path is 12 + 63 + 4 = 79 characters, so an entry needs 80 bytes with its
    // terminator. A longer folder prefix or name limit must enlarge the entries too.
    EXPECT_EQ(std::string(scriptIncludes[0]), "script/game/" + std::string(63, 'n') + ".txt");
}

}  // namespace
