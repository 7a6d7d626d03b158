/*
 * Checks how the script reader turns text files into dispatched commands: which lines it skips,
 * where a script ends, how includes are queued and what is logged. The tests write small scripts,
 * load them and compare the video modes and the log with what they expect. The mode list is global
 * and grows with every marker, so loads within a test add up unless numVidModes is set back to 1.
 * Script_Load only lists the included scripts; Script_LoadGameScripts must follow to read them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "tests/support/test_support.h"

namespace {

// REZ lines are the markers of these tests: each dispatched "REZ 0 n n"
// appends a video mode of width n, so the modes show which lines reached
// their parser, in order.
std::vector<int> DispatchedMarkers() {
    // Slot 0 is passed over because no marker fills it, so numVidModes = 1 is the empty state that
    // tests return to between loads.
    std::vector<int> markers;
    for (int i = 1; i < numVidModes; i++) {
        markers.push_back(vidModes[i].width);
    }
    return markers;
}

// The newline is part of the result, so markers can be joined straight to other text. Marker(7) is
// "REZ 0 7 7" and a line end, ten characters.
std::string Marker(int n) {
    return "REZ 0 " + std::to_string(n) + " " + std::to_string(n) + "\n";
}

int CountLogLinesWith(const std::string& text) {
    int count = 0;
    for (const std::string& line : ReadLogLines()) {
        // Adds 0 or 1 per line, so a line that holds the text twice still counts once.
        count += line.find(text) != std::string::npos;
    }
    return count;
}

}  // namespace

class ScriptReader : public EngineTest {};

// A tab is a blank: a line indented with either is not read, a comment
// among them included.
TEST_F(ScriptReader, SkipsCommentsBlanksAndIndentedLines) {
    // The lines to be skipped have numbers of their own, so a wrong list tells which rule broke:
    // 99 sits behind a space, 97 behind a tab, 96 behind both and 98 behind the end marker.
    WriteTextFile("a.txt",
                  "//PLIXO_START\n" + Marker(1) + "// a comment\n" + "/also a comment\n" + "\n" + " " + Marker(99) +
                      "\t" + Marker(97) + "\t// a comment indented with a tab\n" + " \t" + Marker(96) + "\t \n" +
                      Marker(2) + Marker(3) + "PLIXO_END\n" + Marker(98));
    EXPECT_TRUE(Script_Load("a.txt", SCRIPT_PLAIN));
    EXPECT_EQ(DispatchedMarkers(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ReadLog(), "");
}

TEST_F(ScriptReader, ByteOrderMarkIsRemovedFromTheFirstLineOnly) {
    const std::string bom = "\xEF\xBB\xBF";
    WriteTextFile("comment.txt", bom + "//PLIXO_START\n" + Marker(1) + "PLIXO_END\n");
    // The second mark opens line two, where it is part of the word: the command read is the mark
    // plus REZ, which matches no keyword, so 3 is missing from the modes.
    WriteTextFile("keyword.txt", bom + Marker(2) + bom + Marker(3) + "PLIXO_END\n");
    WriteTextFile("blank.txt", "\n" + bom + Marker(4) + "PLIXO_END\n");
    EXPECT_TRUE(Script_Load("comment.txt", SCRIPT_PLAIN));
    EXPECT_TRUE(Script_Load("keyword.txt", SCRIPT_PLAIN));
    EXPECT_TRUE(Script_Load("blank.txt", SCRIPT_PLAIN));
    // The start comment behind the mark stays a comment; behind blank lines
    // the first line read still loses its mark.
    EXPECT_EQ(DispatchedMarkers(), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(ReadLogLines(),
              (std::vector<std::string>{
                  "**WARNING [Script_Load]: Invalid command [value: " + bom + "REZ] [event: keyword.txt]",
              }));
}

// The mark has to be gone before the line is compared with the end marker. Left on, it would make
// the line an unknown command, and reading would go on to marker 1.
TEST_F(ScriptReader, AnEndMarkerBehindAByteOrderMarkEndsTheScript) {
    WriteTextFile("end.txt", "\xEF\xBB\xBFPLIXO_END\n" + Marker(1) + "PLIXO_END\n");
    EXPECT_TRUE(Script_Load("end.txt", SCRIPT_PLAIN));
    EXPECT_TRUE(DispatchedMarkers().empty());
    EXPECT_EQ(ReadLog(), "");
}

TEST_F(ScriptReader, CutFilesEndAtTheEndOfTheFile) {
    // No end marker, and a block whose END never comes.
    WriteTextFile("cut.txt", Marker(1) + "THEME Unfinished\nDARKNESS 0.5\n" + Marker(2));
    WriteTextFile("cut2.txt", Marker(3));
    EXPECT_TRUE(Script_Load("cut.txt", SCRIPT_PLAIN));
    // Loading another script afterwards shows that a block left open in one does not swallow lines
    // of the next.
    EXPECT_TRUE(Script_Load("cut2.txt", SCRIPT_PLAIN));
    EXPECT_EQ(DispatchedMarkers(), (std::vector<int>{1, 3}));
}

TEST_F(ScriptReader, BlockCutOffWithoutEndEndsAtTheEndMarker) {
    // Whatever follows the end marker is never read: neither the END that
    // would close the block nor the lines after it.
    for (const char* block : {"THEME Unfinished\nDARKNESS 0.5\n", "VOICEOVER hello 1\n", "ENTITY cut\n"}) {
        SCOPED_TRACE(block);
        // The mode list outlives a load; without this reset the second block would find marker 1
        // twice.
        numVidModes = 1;
        WriteTextFile("cut.txt", Marker(1) + block + "PLIXO_END\nEND\n" + Marker(2));
        EXPECT_TRUE(Script_Load("cut.txt", SCRIPT_PLAIN));
        EXPECT_EQ(DispatchedMarkers(), (std::vector<int>{1}));
    }
    EXPECT_EQ(CountLogLinesWith("PLIXO_END"), 0) << ReadLog();
}

TEST_F(ScriptReader, CrLfAndCrFilesReadLikeTheirLfTwins) {
    // The empty line puts two line ends in a row, so the CR twin holds CR CR there and must still
    // read as two lines.
    std::string text = "//PLIXO_START\n" + Marker(1) + "\n" + Marker(2) + "PLIXO_END\n";
    std::string crlf;
    std::string cr;
    for (char c : text) {
        // Both arms have to be strings, since one line end becomes two characters here. The CR
        // twin swaps one character for one.
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        cr += c == '\n' ? '\r' : c;
    }
    WriteTextFile("lf.txt", text);
    WriteTextFile("crlf.txt", crlf);
    WriteTextFile("cr.txt", cr);
    for (const char* name : {"lf.txt", "crlf.txt", "cr.txt"}) {
        numVidModes = 1;
        EXPECT_TRUE(Script_Load(name, SCRIPT_PLAIN));
        EXPECT_EQ(DispatchedMarkers(), (std::vector<int>{1, 2})) << name;
    }
    EXPECT_EQ(ReadLog(), "");
}

TEST_F(ScriptReader, UnknownKeywordsWarnWithThePath) {
    // TEXLIT is only the start of TEXLITE, and rez is REZ in lower case: keywords match whole and
    // by case. Marker 5 shows that a refused command costs just its own line.
    WriteTextFile("bad.txt", "TEXLIT a b\nrez 0 1 1\n" + Marker(5) + "PLIXO_END\n");
    EXPECT_TRUE(Script_Load("bad.txt", SCRIPT_PLAIN));
    EXPECT_EQ(DispatchedMarkers(), (std::vector<int>{5}));
    EXPECT_EQ(CountLogLinesWith("Invalid command [value: TEXLIT] [event: bad.txt]"), 1);
    EXPECT_EQ(CountLogLinesWith("Invalid command [value: rez] [event: bad.txt]"), 1);
}

TEST_F(ScriptReader, AnIncludeOfAScriptAlreadyReadOrListedIsRefusedOnce) {
    // The main script includes itself, and two included scripts include
    // each other: each script is read once, each refusal warned once.
    const std::string folder = std::string(SYS_DATA_FOLDER) + "script/game/";
    WriteTextFile(folder + "game.txt", "INCLUDE game\nINCLUDE first\nPLIXO_END\n");
    WriteTextFile(folder + "first.txt", Marker(1) + "INCLUDE second\nPLIXO_END\n");
    WriteTextFile(folder + "second.txt", Marker(2) + "INCLUDE first\nINCLUDE second\nPLIXO_END\n");
    EXPECT_TRUE(Script_Load("script/game/game.txt", SCRIPT_DATA_ONLY));
    // The list grows while it is worked through: reading first adds second, which is read in the
    // same call. Second then names first and itself, both already listed, so the count stays at 2.
    Script_LoadGameScripts();
    ASSERT_EQ(numScriptIncludes, 2);
    EXPECT_STREQ(scriptIncludes[0], "script/game/first.txt");
    EXPECT_STREQ(scriptIncludes[1], "script/game/second.txt");
    EXPECT_EQ(DispatchedMarkers(), (std::vector<int>{1, 2}));
    for (const char* name : {"game", "first", "second"}) {
        EXPECT_EQ(CountLogLinesWith("**WARNING [Script_ParseInclude]: Script already included [value: " +
                                    std::string(name) + "]"),
                  1)
            << name;
    }
    EXPECT_EQ(CountLogLinesWith("WARNING"), 3) << ReadLog();
}

TEST_F(ScriptReader, AnIncludedScriptThatIncludesTheMainScriptDoesNotReadItAgain) {
    // Read again, the main script would run its commands twice and warn
    // about each of its includes.
    const std::string folder = std::string(SYS_DATA_FOLDER) + "script/game/";
    WriteTextFile(folder + "game.txt", Marker(1) + "INCLUDE first\nINCLUDE second\nPLIXO_END\n");
    WriteTextFile(folder + "first.txt", Marker(2) + "INCLUDE game\nPLIXO_END\n");
    WriteTextFile(folder + "second.txt", Marker(3) + "PLIXO_END\n");
    EXPECT_TRUE(Script_Load(SCRIPT_MAIN_GAME, SCRIPT_DATA_ONLY));
    Script_LoadGameScripts();
    EXPECT_EQ(DispatchedMarkers(), (std::vector<int>{1, 2, 3}));
    // The main script holds no place in the list, so refusing it takes more than a search of
    // scriptIncludes.
    EXPECT_EQ(numScriptIncludes, 2);
    EXPECT_EQ(CountLogLinesWith("**WARNING [Script_ParseInclude]: Script already included [value: game]"), 1);
    EXPECT_EQ(CountLogLinesWith("WARNING"), 1) << ReadLog();
}

TEST_F(ScriptReader, ALineLongerThanTheBufferIsDroppedWholeWithOneWarning) {
    // Its second piece would start with a command of its own; a line that
    // fills the buffer exactly, and long comments, are read as ever.
    const size_t piece = SCRIPT_LINE_SIZE - 1;
    // "CVAR user_name " has 15 characters, so the n's fill the first piece to its end and marker 7
    // starts exactly where a second piece would. Taken for a line of its own, it would add a mode
    // of width 7.
    std::string longLine = "CVAR user_name " + std::string(piece - 15, 'n');
    // The size on the right is still that of the first piece: piece + 9 + 1 + (5000 - piece - 10)
    // makes 5000 characters before the newline.
    longLine += Marker(7).substr(0, Marker(7).size() - 1) + " " + std::string(5000 - longLine.size() - 10, 'y') + "\n";
    std::string exact = Marker(3).substr(0, Marker(3).size() - 1);
    // Padding with spaces makes the line end the first character that no longer fits, which must
    // not count as too long.
    exact += std::string(piece - exact.size(), ' ') + "\n";
    ASSERT_EQ(exact.size(), piece + 1);
    const std::string comment = "// " + std::string(600, 'c') + "\n";
    for (const char* end : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(end[1] ? "CR-LF" : end[0] == '\r' ? "CR" : "LF");
        numVidModes = 1;
        std::string text = Marker(1) + longLine + exact + comment + Marker(2);
        // The search resumes behind the inserted end. With CR-LF the new text holds a newline
        // itself, and starting any earlier would find it again without end.
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + strlen(end))) {
            text.replace(at, 1, end);
        }
        WriteTextFile("long.txt", text);
        sysLogStarted = 0;  // the next line starts the log anew
        EXPECT_TRUE(Script_Load("long.txt", SCRIPT_PLAIN));
        EXPECT_EQ(DispatchedMarkers(), (std::vector<int>{1, 3, 2}));
        std::vector<std::string> log = ReadLogLines();
        ASSERT_EQ(log.size(), 1u) << ReadLog();
        // Searching backwards from position 0 can only match at the start, so a result of 0 means
        // the line begins with this text.
        EXPECT_EQ(log[0].rfind("**WARNING [Script_ReadLine]: Line too long [value: CVAR user_name nnn", 0), 0u)
            << log[0];
    }
}

#if PLIXO_GAME == 2  // the sequel's folders, keywords and include limit
TEST_F(ScriptReader, KnownKeywordsOfLaterPartsAreAccepted) {
    // Block keywords skip to the end of their block; their inner lines never
    // reach the dispatch.
    WriteTextFile("game.txt",
                  "ENTITY soldier\nHEALTH 10\nEND\n"
                  "THEME night\nDARKNESS 0.5\nEND\n"
                  "VOICEOVER hello 1\nVOICE hi\nEND\n"
                  "POLYGON concrete 0 0 0 0\nPOLYPOINT 0 0\nEND\n"
                  "MULTITAP\nLINK 1 LNK_ENTITY\nEND\n"
                  "MESSAGE\nMESSAGE_LINE Hello\nEND\n"
                  "GUILIST 0\nLevel_1 One none\nEND\n"
                  "CANNONFODDER a b\nENTITY_SET a 0 0\nFLOOR a b\nFONTW 1 2\nGUISTR _a b c d\n"
                  "LAYER a 0 0 0 0 0\nLINEDEF 0 0 1 1 0\nPICTURE a\nSEQCOOP 1\nSEQCUT 1\nSEQCVAR a 1\n"
                  "SEQDELAY 1\nSEQFLAG 1\nSEQSELECT 1\nSEQSOUND 1 1\nSEQTIMER 1\nSEQUENCE a\nSOUNDLOOP a\n"
                  "TEXBRIGHT a\nTEXCLONE a b\nTEXDAMAGE a b\nTEXDYNAMIC a\nTEXLITE a b\nTEXMODULATE a 1\n"
                  "TRIGGER a 0 0 1 1\nUNLOCKABLE a\nUNLOCKED a\nWEAPON 0 a b\n" +
                      Marker(7) + "PLIXO_END\n");
    EXPECT_TRUE(Script_Load("game.txt", SCRIPT_PLAIN));
    // Only the dispatch's own warning is counted; other complaints about arguments do not fail the
    // test.
    EXPECT_EQ(CountLogLinesWith("Invalid command"), 0);
    // A block that missed its END would swallow the lines behind it, marker 7 included.
    EXPECT_EQ(DispatchedMarkers(), (std::vector<int>{7}));
}

TEST_F(ScriptReader, ModesChooseTheFolders) {
    WriteTextFile("plixo2/script/game/own.txt", Marker(1));
    WriteTextFile("data/script/game/own.txt", Marker(2));
    WriteTextFile("data/script/game/shared.txt", Marker(3));
    // SCRIPT_DATA prefers the copy in plixo2 and falls back on data, SCRIPT_DATA_ONLY does not
    // fall back, and SCRIPT_PLAIN takes the path as given. Marker 2 therefore never shows up.
    EXPECT_TRUE(Script_Load("script/game/own.txt", SCRIPT_DATA));
    EXPECT_TRUE(Script_Load("script/game/shared.txt", SCRIPT_DATA));
    EXPECT_FALSE(Script_Load("script/game/shared.txt", SCRIPT_DATA_ONLY));
    EXPECT_FALSE(Script_Load("script/game/own.txt", SCRIPT_PLAIN));
    EXPECT_TRUE(Script_Load("plixo2/script/game/own.txt", SCRIPT_PLAIN));
    EXPECT_FALSE(Script_Load("script/game/none.txt", SCRIPT_DATA));
    EXPECT_EQ(DispatchedMarkers(), (std::vector<int>{1, 3, 1}));
    EXPECT_EQ(ReadLog(), "");
}

TEST_F(ScriptReader, AFolderNamedLikeAScriptIsNotFound) {
    // A directory passes a mere existence check, and some systems even let fopen open one, so the
    // reader must tell it from a file or the copy in data would stay hidden.
    std::filesystem::create_directories("plixo2/script/game/own.txt");
    WriteTextFile("data/script/game/own.txt", Marker(4));
    EXPECT_FALSE(Script_Load("script/game/own.txt", SCRIPT_DATA_ONLY));
    EXPECT_TRUE(Script_Load("script/game/own.txt", SCRIPT_DATA));
    EXPECT_EQ(DispatchedMarkers(), (std::vector<int>{4}));
}

TEST_F(ScriptReader, IncludesLoadInOrderWithNestedOnesLast) {
    WriteTextFile("plixo2/script/game/game.txt", "INCLUDE first\nINCLUDE second\nPLIXO_END\n");
    WriteTextFile("plixo2/script/game/first.txt", Marker(1) + "INCLUDE nested\nPLIXO_END\n");
    WriteTextFile("plixo2/script/game/second.txt", Marker(2) + "PLIXO_END\n");
    WriteTextFile("data/script/game/nested.txt", Marker(3) + "PLIXO_END\n");
    EXPECT_TRUE(Script_Load("script/game/game.txt", SCRIPT_DATA_ONLY));
    ASSERT_EQ(numScriptIncludes, 2);
    EXPECT_STREQ(scriptIncludes[0], "script/game/first.txt");
    // The list holds first and second by now. Reading first appends nested behind second, hence
    // the order 1, 2, 3. Nested exists only in data, so includes use the fallback even when the
    // main script did not.
    Script_LoadGameScripts();
    EXPECT_EQ(numScriptIncludes, 3);
    EXPECT_EQ(DispatchedMarkers(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ReadLogLines(), std::vector<std::string>{"\t- Loading game scripts"});
}

TEST_F(ScriptReader, IncludeListRefusesOverflowAndLongNames) {
    std::string script;
    // The list has room for 32 names: s0 to s31 fill it and s32 is the first one refused.
    for (int i = 0; i < 33; i++) {
        script += "INCLUDE s" + std::to_string(i) + "\n";
    }
    script += "INCLUDE " + std::string(60, 'n') + "\n";
    WriteTextFile("many.txt", script);
    EXPECT_TRUE(Script_Load("many.txt", SCRIPT_PLAIN));
    EXPECT_EQ(numScriptIncludes, SCRIPT_MAX_INCLUDES);
    EXPECT_STREQ(scriptIncludes[31], "script/game/s31.txt");
    EXPECT_EQ(CountLogLinesWith("Too many includes [value: s32]"), 1);

    // 63 characters are the longest name; the script they name loads.
    numScriptIncludes = 0;
    std::string longest(63, 'n');
    // The name that is too long comes first, so the good one behind it also shows that a refusal
    // does not stop the reading.
    WriteTextFile("long.txt", "INCLUDE " + std::string(64, 'n') + "\nINCLUDE " + longest + "\n");
    WriteTextFile("plixo2/script/game/" + longest + ".txt", Marker(6));
    EXPECT_TRUE(Script_Load("long.txt", SCRIPT_PLAIN));
    ASSERT_EQ(numScriptIncludes, 1);
    // The path has 12 + 63 + 4 = 79 characters, so an entry needs at least 80 bytes with its
    // terminator.
    EXPECT_EQ(std::string(scriptIncludes[0]), "script/game/" + longest + ".txt");
    EXPECT_EQ(CountLogLinesWith("Include name too long [value: " + std::string(64, 'n') + "]"), 1);
    Script_LoadGameScripts();
    EXPECT_EQ(DispatchedMarkers(), (std::vector<int>{6}));
}
#endif

TEST_F(ScriptReader, ReadLineSkipsToTheNextSignificantLine) {
    WriteTextFile("block.txt", "// c\n\n  indented\n\tindented by a tab\nFIRST\r\nSECOND");
    FILE* file = fopen("block.txt", "r");
    ASSERT_NE(file, nullptr);
    // The reader is given no size, so the caller's buffer must have SCRIPT_LINE_SIZE bytes.
    char line[SCRIPT_LINE_SIZE];
    ASSERT_TRUE(Script_ReadLine(file, line));
    // CR-LF comes back as one newline, but a last line without an end gets none added, so callers
    // cannot count on a newline.
    EXPECT_STREQ(line, "FIRST\n");
    ASSERT_TRUE(Script_ReadLine(file, line));
    EXPECT_STREQ(line, "SECOND");
    EXPECT_FALSE(Script_ReadLine(file, line));
    fclose(file);
}

TEST(ScriptText, StripBomOnlyStripsALeadingMark) {
    char text[] = "\xEF\xBB\xBFHello";
    Script_StripBOM(text);
    EXPECT_STREQ(text, "Hello");
    char plain[] = "He\xEF\xBB\xBF";
    Script_StripBOM(plain);
    EXPECT_STREQ(plain, "He\xEF\xBB\xBF");
    // Two bytes of the mark are not the mark, and the comparison has to stop at the terminator
    // behind them.
    char shortText[] = "\xEF\xBB";
    Script_StripBOM(shortText);
    EXPECT_STREQ(shortText, "\xEF\xBB");
}

TEST_F(ScriptReader, DemoGameScriptReadsCleanly) {
    AssembleRunFolder();
    Cfg_RegisterVariables();
    GL_BuildTextureTable();
    ASSERT_TRUE(Script_Load("script/game/game.txt", SCRIPT_DATA_ONLY));
    // With no include listed, the next call would read nothing and a log without warnings would
    // prove little.
    ASSERT_GT(numScriptIncludes, 0);
    Script_LoadGameScripts();
    EXPECT_EQ(CountLogLinesWith("WARNING"), 0) << ReadLog();
    EXPECT_GT(numVidModes, 1);
}
