// The GUI scripts' level lists and the text files that text pages read.
#include <gmock/gmock.h>

#include <string>

#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "tests/support/test_support.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class GuiTextTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Cfg_RegisterVariables();
        sysBooting = 0;
    }

    // Reads a text file into the buffer as a text page does, after its
    // title.
    static void ReadTextPage(const std::string& text) {
        WriteTextFile(SYS_DATA_FOLDER "script/gui/page.txt", text);
        guiCursorY = 451;
        numGuiItems = 0;
        // The title has to be item 0 before the text is read, because reading the text moves it in
        // line with the box.
        GUI_AddItem("Title", GUI_KIND_TITLE, 0);
        GUI_BufferText("script/gui/page.txt");
    }

    static std::string Line(int32_t column, int32_t line) {
        return guiTextBuffer[column][line];
    }
};

TEST_F(GuiTextTest, ScriptsFillTheStringTableAndTheLevelLists) {
    std::string rows;
    // One row more than a list holds: Coop_0 to Coop_19 fill its 20 rows and Coop_20 is refused.
    for (int i = 0; i < GUI_LIST_ROWS + 1; i++) {
        rows += "Coop_" + std::to_string(i) + " Row gui/row\n";
    }
    // List 0 has four lines between its head and its END, but only two are rows: the comment and
    // the indented line are passed over. List 2 does not exist, and its block comes before list 1
    // to show that reading picks up again after it. The _after row does the same for the string
    // table.
    WriteTextFile(SYS_DATA_FOLDER "script/gui/gui_levels.txt",
                  "//PLIXO_START\n"
                  "GUISTR _dup First_label Tip -\n"
                  "GUISTR _dup Second - -\n"
                  "GUILIST 0\n"
                  "Level_1 Chapter_1:_The_Street gui/image_level1\n"
                  "// a comment between rows\n"
                  " an indented line\n"
                  "ENDX Not_the_end gui/other\n"
                  "END\n"
                  "GUILIST 2\n"
                  "Lost Row gui/lost\n"
                  "END\n"
                  "GUILIST 1\n" +
                      rows +
                      "END\n"
                      "GUISTR _after After - -\n"
                      "PLIXO_END\n");
    // SCRIPT_DATA finds the file below the data folder, so the path is given without it; the tests
    // with SCRIPT_PLAIN give the path as it is.
    ASSERT_TRUE(Script_Load("script/gui/gui_levels.txt", SCRIPT_DATA));

    const GuiList& single = guiLists[0];
    ASSERT_EQ(single.count, 2);
    EXPECT_STREQ(single.maps[0], "Level_1");
    EXPECT_STREQ(single.labels[0], "Chapter 1: The Street");
    EXPECT_STREQ(single.pictures[0], "gui/image_level1");
    EXPECT_STREQ(single.maps[1], "ENDX");  // only "END" itself ends a block
    EXPECT_EQ(guiLists[1].count, GUI_LIST_ROWS);
    EXPECT_STREQ(guiLists[1].maps[GUI_LIST_ROWS - 1], "Coop_19");

    // The first row of a key wins in a script as well, so the label is that of the first _dup row.
    EXPECT_EQ(GUI_FindString("_dup"), 0);
    char label[GUI_STRING_LENGTH] = "";
    EXPECT_STREQ(GUI_GetString(label, "_dup", 1), "First label");
    EXPECT_GE(GUI_FindString("_after"), 0);

    std::string log = ReadLog();
    EXPECT_THAT(log, HasSubstr("**WARNING [GUI_ParseList]: Unknown level list [value: 2]"));
    EXPECT_THAT(log, HasSubstr("**WARNING [GUI_ParseList]: Level list full [value: Coop_20]"));
    // The dropped list's rows are skipped with it, not read as commands.
    EXPECT_THAT(log, Not(HasSubstr("Invalid command")));
}

TEST_F(GuiTextTest, AListRowCutsEachWordToItsField) {
    std::string longName(200, 'L');
    // The name loses 73 of its 200 characters, and they must not turn up as the label. Words after
    // the third are ignored.
    WriteTextFile("levels.txt", "GUILIST 0\n" + longName + " Label gui/picture extra words\nEND\nPLIXO_END\n");
    Script_Load("levels.txt", SCRIPT_PLAIN);
    ASSERT_EQ(guiLists[0].count, 1);
    EXPECT_EQ(std::string(guiLists[0].maps[0]), std::string(127, 'L'));
    EXPECT_STREQ(guiLists[0].labels[0], "Label");
    EXPECT_STREQ(guiLists[0].pictures[0], "gui/picture");
}

// The file has neither END nor PLIXO_END. Rows are stored as they are read, so both are there when
// the file runs out.
TEST_F(GuiTextTest, ABlockCutShortByTheEndOfTheFileKeepsItsRows) {
    WriteTextFile("levels.txt", "GUILIST 1\nLevel_1 One gui/one\nLevel_2 Two gui/two\n");
    Script_Load("levels.txt", SCRIPT_PLAIN);
    EXPECT_EQ(guiLists[1].count, 2);
}

TEST_F(GuiTextTest, ATextFileWithoutAnEndMarkerEndsAtTheEndOfTheFile) {
    std::string text = "\xEF\xBB\xBFLine_0\n";
    for (int i = 1; i < 10; i++) {
        text += "Line " + std::to_string(i) + "\n";
    }
    text += "<c>\nRight 0\nRight 1\n<c>\nLeft again\n";
    // Any value but 0 will do: it shows that reading a page sets the scroll back to the top.
    guiTextScroll = 7;
    ReadTextPage(text);
    EXPECT_EQ(guiTextLines[0], 11);
    EXPECT_EQ(guiTextLines[1], 2);
    EXPECT_EQ(Line(0, 0), "Line 0\n");  // without its byte-order mark
    EXPECT_EQ(Line(0, 9), "Line 9\n");
    EXPECT_EQ(Line(0, 10), "Left again\n");  // column 0 goes on where it stopped
    EXPECT_EQ(Line(1, 1), "Right 1\n");
    EXPECT_EQ(guiTextPage, 1);
    EXPECT_EQ(guiTextScroll, 0);
    EXPECT_EQ(guiItems[0].x, 280);  // the title stands in line with the box
    EXPECT_EQ(ReadLog(), "");
}

TEST_F(GuiTextTest, APictureOffsetFarOutsideTheBoxIsHeldAtItsReach) {
    // Read as the page reads it even when the picture itself is missing.
    ReadTextPage("One\nTwo\n<i gui/nothing 2147483647 2147483647\n");
    EXPECT_EQ(guiImages[0].x, 4096);
    // The offset is held to 4096 first and the height of the two lines above the picture, 36
    // units, is added after that. The second page has no line above its picture, so its y is the
    // bare limit.
    EXPECT_EQ(guiImages[0].y, 4096 + 36);
    // The picture is number 0 again: each page starts the list of pictures anew.
    ReadTextPage("<i gui/nothing -2147483648 -99999\n");
    EXPECT_EQ(guiImages[0].x, -4096);
    EXPECT_EQ(guiImages[0].y, -4096);
}

TEST_F(GuiTextTest, TheEndMarkerEndsTheText) {
    // The marker is not counted as a line of the text.
    ReadTextPage("One\nPLIXO_END\nNever read\n");
    EXPECT_EQ(guiTextLines[0], 1);
    // A marker with more behind it still ends the text.
    ReadTextPage("One\nTwo\nPLIXO_ENDING\nNever read\n");
    EXPECT_EQ(guiTextLines[0], 2);
}

// The cut line has no line end, since that stood behind the cut. The rest of the 300 characters is
// thrown away; if it were read on as a line of its own, the count would be 3 and "Next" would move
// down.
TEST_F(GuiTextTest, ALongLineIsCutAndTheLineAfterItReadWhole) {
    std::string longLine(300, 'x');
    ReadTextPage(longLine + "\nNext\n");
    ASSERT_EQ(guiTextLines[0], 2);
    EXPECT_EQ(Line(0, 0), std::string(GUI_TEXT_READ_LENGTH, 'x'));
    EXPECT_EQ(Line(0, 1), "Next\n");
}

TEST_F(GuiTextTest, AColumnEndsTheReadingAt1024Lines) {
    std::string text;
    for (int i = 0; i < GUI_TEXT_LINES + 50; i++) {
        text += "Line " + std::to_string(i) + "\n";
    }
    text += "<c>\nNever read\n";
    ReadTextPage(text);
    EXPECT_EQ(guiTextLines[0], GUI_TEXT_LINES);
    EXPECT_EQ(Line(0, GUI_TEXT_LINES - 1), "Line 1023\n");
    EXPECT_EQ(guiTextLines[1], 0);
}

TEST_F(GuiTextTest, AMissingTextFileLeavesAnEmptyBoxAndWarns) {
    // Counts as an earlier page would leave them; without a reset the box would show that page's
    // lines.
    guiTextLines[0] = 5;
    guiTextLines[1] = 3;
    numGuiItems = 0;
    GUI_BufferText("script/gui/txt_nothing.txt");
    EXPECT_EQ(guiTextLines[0], 0);
    EXPECT_EQ(guiTextLines[1], 0);
    // The end marker is put in the first line, though the count is 0, and the page still counts as
    // a text page.
    EXPECT_EQ(Line(0, 0), "PLIXO_END\n");
    EXPECT_EQ(guiTextPage, 1);
    EXPECT_THAT(ReadLog(), HasSubstr("**WARNING [GUI_BufferText]: Unable to buffer text script "
                                     "[value: script/gui/txt_nothing.txt]"));
}

// GUI_DataFileExists takes a path without its folder and also accepts a file that is only in the
// fallback folder. GUI_FileExists takes the path as it stands, so the same name without the data
// folder is not found.
TEST_F(GuiTextTest, FilesAreFoundBelowTheDataFolderOrAtTheirPath) {
    WriteTextFile(SYS_DATA_FOLDER "script/sequences/intro_Level_1.txt", "PLIXO_END\n");
    WriteTextFile(SYS_FALLBACK_FOLDER "script/sequences/intro_Old.txt", "PLIXO_END\n");
    EXPECT_TRUE(GUI_DataFileExists("script/sequences/intro_Level_1.txt"));
    EXPECT_TRUE(GUI_DataFileExists("script/sequences/intro_Old.txt"));
    EXPECT_FALSE(GUI_DataFileExists("script/sequences/intro_None.txt"));
    EXPECT_TRUE(GUI_FileExists(SYS_DATA_FOLDER "script/sequences/intro_Level_1.txt"));
    EXPECT_FALSE(GUI_FileExists("script/sequences/intro_Level_1.txt"));
}

}  // namespace
