// The first game's menu core: items laid out by kind, the selection moving
// over them, the hover keeping its tooltip times, and text screens read
// into the buffer.
#include <gmock/gmock.h>

#include <string>

#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "tests/frontend/gui_test_support.h"
#include "world/save.h"

using ::testing::HasSubstr;

namespace {

using FirstMenuCoreTest = MenuTest;

// Pages are built by hand from menu items, and the tests then compare positions, selection, hover
// and tooltip times with worked-out numbers. Placed is one row of the layout table: what is added,
// where it should land and where the cursor should stand afterwards. The tests share the menu's
// globals: GUI_AddItem appends to guiItems and moves guiCursorY, while hovering and stepping
// change guiHoverItem and the pointer. A page therefore has to be started and filled before
// anything on it is hovered or stepped to. The text tests at the end write a script file and check
// the lines that land in the two-column buffer.
struct Placed {
    const char* label;
    int32_t kind;
    int32_t param;
    int32_t x, w, h;
    int32_t cursorAfter;
};

TEST_F(FirstMenuCoreTest, ItemsAreLaidOutByKind) {
    // Every glyph is 10 units wide at size 0 and 20 at size 1.
    const Placed page[] = {
        {"Title", GUI_KIND_TITLE, 0, 350, 100, 36, 323},
        {"Eight ch", GUI_KIND_BUTTON, 114, 360, 80, 18, 304},
        {"k", GUI_KIND_KEY, 3, 420, 77, 18, 285},
        {"t", GUI_KIND_TOGGLE, 3, 415, 33, 18, 266},
        {"<", GUI_KIND_ARROW_LEFT, 12, 411, 18, 18, 266},
        {">", GUI_KIND_ARROW_RIGHT, 12, 522, 18, 18, 247},
        {"Yes", GUI_KIND_PAIR_LEFT, 201, 320, 30, 18, 247},
        {"No", GUI_KIND_PAIR_RIGHT, 100, 460, 20, 18, 228},
        {"s", GUI_KIND_SLIDER, 1, 415, 100, 18, 209},
        {"s", GUI_KIND_SLIDER, GUI_SET_TEXT_SCROLL, 210, 100, 18, 209},
        {"odd", 12, 0, 385, 30, 18, 190},
        {"dim", GUI_KIND_TITLE_DIM, 0, 370, 60, 36, 153},
        {"text", GUI_KIND_DIM_TEXT, 0, 380, 40, 18, 134},
    };
    // The cursor runs downwards, so y falls. Centred items sit around x 400: "Title" is 5 glyphs
    // of 20, 100 wide, and starts at 350. A row costs its height plus 1, which takes the title
    // from 360 to 323 and the button from 323 to 304. The left halves of pairs and the text scroll
    // slider leave the cursor alone, so the next item shares their row.
    StartPage(GUI_PAGE_MAIN);
    guiCursorY = 360;
    for (const Placed& p : page) {
        // Read before the item is added, because adding it may move the cursor.
        int32_t y = guiCursorY;
        GUI_AddItem(p.label, p.kind, p.param);
        const GuiItem& item = guiItems[numGuiItems - 1];
        EXPECT_EQ(item.x, p.x) << p.label;
        EXPECT_EQ(item.y, y) << p.label;
        EXPECT_EQ(item.w, p.w) << p.label;
        EXPECT_EQ(item.h, p.h) << p.label;
        EXPECT_EQ(guiCursorY, p.cursorAfter) << p.label;
        // Ids count from 1, so an item's id is its index plus 1; the selection tests below rely on
        // this.
        EXPECT_EQ(item.id, numGuiItems);
        EXPECT_EQ(item.kind, p.kind) << p.label;
    }
    // The label was added as "Title": a title is stored in capitals.
    EXPECT_STREQ(guiItems[0].label, "TITLE");
    // The option pair knows the span between its arrows.
    EXPECT_EQ(guiItems[4].aux, 111);
    // 111 is the distance between the left edges of the two arrows, 522 - 411.
    EXPECT_EQ(guiItems[5].aux, 111);
    EXPECT_EQ(guiItems[3].aux, 0);
}

TEST_F(FirstMenuCoreTest, APageStartsWithItsTitleAndATextBoxTakesItsRows) {
    StartPage(GUI_PAGE_HELP_GAME);
    // Set to 1 first, so that the 0 expected below can only come from GUI_BeginPage.
    guiTextPage = 1;
    GUI_BeginPage("_h_main");
    EXPECT_EQ(guiTextPage, 0);
    EXPECT_EQ(guiItems[0].y, 389);
    EXPECT_STREQ(guiItems[0].label, "MAIN MENU");
    EXPECT_EQ(guiCursorY, 360);
    GUI_AddItem("", GUI_KIND_TEXT_BOX, 0);
    EXPECT_EQ(guiItems[1].y, 360);
    EXPECT_EQ(guiItems[1].h, 216);
    // The box moves the cursor by its height and one more row step: 360 - 216 - 19 = 125.
    EXPECT_EQ(guiCursorY, 125);
    // Half a row moves 9 units down, a whole one 19.
    GUI_CursorStep(0.5f);
    EXPECT_EQ(guiCursorY, 116);
    GUI_CursorStep(1.0f);
    EXPECT_EQ(guiCursorY, 97);
}

TEST_F(FirstMenuCoreTest, AStringKeyGivesTheLabelAndTooltipAndOtherLabelsStandAsTheyAre) {
    StartPage(GUI_PAGE_MAIN);
    GUI_AddItem("_new", GUI_KIND_BUTTON, GUI_PAGE_SKILL);
    // The percent sign matters: if the label were used as a format string, "% s" would ask for an
    // argument that is not there.
    GUI_AddItem("100% sure", GUI_KIND_BUTTON, 0);
    EXPECT_STREQ(guiItems[0].label, "New Game");
    EXPECT_STREQ(guiItems[0].tip1, "Start a new game.");
    EXPECT_STREQ(guiItems[1].label, "100% sure");
    EXPECT_STREQ(guiItems[1].tip1, "");
}

TEST_F(FirstMenuCoreTest, AThirtyThirdItemIsRefusedWithAWarning) {
    StartPage(GUI_PAGE_MAIN);
    // Goes three past the limit, so the refusal has to hold for repeated attempts and not just the
    // first one.
    for (int32_t i = 0; i < GUI_MAX_ITEMS + 3; i++) {
        GUI_AddItem("x", GUI_KIND_BUTTON, 0);
    }
    EXPECT_EQ(numGuiItems, GUI_MAX_ITEMS);
    EXPECT_THAT(ReadLog(), HasSubstr("Too many menu items"));
}

TEST_F(FirstMenuCoreTest, AnEmptyLoadSlotIsDisabledNeverHoveredAndSkipped) {
    StartPage(GUI_PAGE_LOAD);
    // The slot flags must be set before the items are added, as the expected kinds depend on them.
    saveSlotUsed[1] = 1;
    saveSlotUsed[2] = 0;
    GUI_AddItem("one", GUI_KIND_BUTTON, GUI_ACTION_LOAD_FIRST + 1);
    GUI_AddItem("two", GUI_KIND_BUTTON, GUI_ACTION_LOAD_FIRST + 2);
    GUI_AddItem("back", GUI_KIND_BUTTON, GUI_PAGE_MAIN);
    EXPECT_EQ(guiItems[0].kind, GUI_KIND_BUTTON);
    EXPECT_EQ(guiItems[1].kind, GUI_KIND_DISABLED);
    HoverItem(1);
    EXPECT_EQ(guiHovering, 0);
    EXPECT_EQ(guiHoverItem.id, -1);
    HoverItem(0);
    // From index 0 the step passes the disabled index 1 and lands on index 2, whose id is 3.
    GUI_SelectStep(1);
    EXPECT_EQ(guiHoverItem.id, 3);
}

TEST_F(FirstMenuCoreTest, TheSelectionWrapsAndSkipsWhatCannotBeChosen) {
    StartPage(GUI_PAGE_SETUP);
    GUI_BeginPage("Setup");                          // 0, a title
    GUI_AddItem("first", GUI_KIND_BUTTON, 0);        // 1
    GUI_AddItem("<", GUI_KIND_ARROW_LEFT, 12);       // 2, never chosen
    GUI_AddItem(">", GUI_KIND_ARROW_RIGHT, 12);      // 3
    GUI_AddItem("note", GUI_KIND_DIM_TEXT, 0);       // 4
    GUI_AddItem("last", GUI_KIND_BUTTON, 0);         // 5
    GUI_AddItem("more text", GUI_KIND_DIM_TEXT, 0);  // 6
    struct Step {
        int32_t from;  // hovered index, -1 none
        int32_t step;
        int32_t chosen;
    };
    // From 5, a step forward passes the text at 6 and the title at 0 and ends at 1; from 1, a step
    // back takes the same way to 5. From 3, a step back skips the left arrow at 2. A step of 100
    // chooses the first item that can be chosen.
    const Step steps[] = {
        {-1, 1, 1}, {-1, -1, 5}, {1, 1, 3}, {3, 1, 5}, {5, 1, 1}, {1, -1, 5}, {3, -1, 1}, {-1, 100, 1},
    };
    for (const Step& s : steps) {
        if (s.from >= 0) {
            HoverItem(s.from);
        } else {
            // No item lies under the pointer at 0, 0, so the update clears what the previous row
            // of the table left hovered.
            inputPointerX = inputPointerY = 0;
            GUI_UpdateHover();
        }
        GUI_SelectStep(s.step);
        EXPECT_EQ(guiHoverItem.id - 1, s.chosen) << "from " << s.from << " step " << s.step;
        // The pointer sits on the chosen item.
        EXPECT_EQ(inputPointerY, guiItems[s.chosen].y + 1);
    }
}

TEST_F(FirstMenuCoreTest, ASliderPutsThePointerAtTheEndOfItsFill) {
    StartPage(GUI_PAGE_SETUP);
    GUI_AddItem("Volume", GUI_KIND_SLIDER, 1);
    // The setting's index is the slider's param, 1. A full 255 fills the whole width of 100, and
    // 51 fills 51 * 100 / 255 = 20.
    guiSettings[1] = 255;
    GUI_SelectStep(1);
    EXPECT_EQ(inputPointerX, 415 + 100);
    guiSettings[1] = 51;
    GUI_SelectStep(100);
    EXPECT_EQ(inputPointerX, 415 + 20);
}

TEST_F(FirstMenuCoreTest, ReturningToTheMainPageSelectsTheEntryThatLedAway) {
    Cfg_Set("map_nosave", 0, "");
    StartPage(GUI_PAGE_LOAD);
    // GUI_OpenMenu takes the page it leaves from guiPage, so this decides which entry is selected
    // on the main page.
    guiPage = GUI_PAGE_LOAD;
    GUI_OpenMenu(GUI_PAGE_MAIN, 0, 0);
    EXPECT_EQ(guiPrevPage, GUI_PAGE_LOAD);
    EXPECT_EQ(guiHoverItem.param, GUI_PAGE_LOAD);
    // Coming from a page below 100 the first entry is chosen.
    guiPage = -1;
    GUI_OpenMenu(GUI_PAGE_MAIN, 0, 0);
    EXPECT_EQ(guiHoverItem.param, GUI_PAGE_SKILL);
}

TEST_F(FirstMenuCoreTest, ARebuiltItemKeepsItsTooltipTimesAndANewOneWaits) {
    StartPage(GUI_PAGE_MAIN);
    GUI_AddItem("_new", GUI_KIND_BUTTON, GUI_PAGE_SKILL);
    GUI_AddItem("_load", GUI_KIND_BUTTON, GUI_PAGE_LOAD);
    HoverItem(0);
    EXPECT_EQ(guiTooltipShowTime, kNow + 500);
    // The clock is now past the first show time. A hover counted afresh would give kNow + 1200, so
    // the unchanged kNow + 500 below proves that the rebuilt item was recognised.
    sysRealClock = kNow + 700;
    numGuiItems = 0;
    guiCursorY = 412;
    GUI_AddItem("_new", GUI_KIND_BUTTON, GUI_PAGE_SKILL);
    GUI_AddItem("_load", GUI_KIND_BUTTON, GUI_PAGE_LOAD);
    HoverItem(0);
    EXPECT_EQ(guiTooltipShowTime, kNow + 500);
    // The tooltip shown hands over: it stays 100 ms, the next waits 500.
    guiTooltipItem = guiHoverItem;
    HoverItem(1);
    // Both times count from the clock at kNow + 700: 100 more to hide the old tooltip, 500 more to
    // show the next.
    EXPECT_EQ(guiTooltipHideTime, kNow + 800);
    EXPECT_EQ(guiTooltipShowTime, kNow + 1200);
}

class FirstGuiTextTest : public MenuTest {
protected:
    // The file is written under the data folder, but GUI_BufferText gets the path without that
    // folder.
    static void Read(const std::string& text) {
        WriteTextFile(SYS_DATA_FOLDER "script/gui/page.txt", text);
        GUI_BufferText("script/gui/page.txt");
    }
};

TEST_F(FirstGuiTextTest, AColumnSwitchOnItsOwnLineFillsTheSecondColumn) {
    // The three leading bytes are the UTF-8 byte order mark, which must not reach the first line.
    // The bare "<c>" line is not stored itself, and nothing after PLIXO_END is read, so each
    // column ends up with two lines.
    Read("\xEF\xBB\xBF[Keys]\nLeft\n<c>\nA\n<c> not a switch\nPLIXO_END\nafter\n");
    EXPECT_EQ(guiTextPage, 1);
    EXPECT_EQ(guiTextScroll, 0);
    ASSERT_EQ(guiTextLines[0], 2);
    ASSERT_EQ(guiTextLines[1], 2);
    EXPECT_STREQ(guiTextBuffer[0][0], "[Keys]\n");
    EXPECT_STREQ(guiTextBuffer[1][0], "A\n");
    EXPECT_STREQ(guiTextBuffer[1][1], "<c> not a switch\n");
}

TEST_F(FirstGuiTextTest, ALongLineGoesOnInTheNextBufferLine) {
    Read(std::string(300, 'a') + "\nnext\nPLIXO_END\n");
    // The 300 letters split into 254 and 46, the newline stays with the second part, and "next"
    // makes the third line.
    ASSERT_EQ(guiTextLines[0], 3);
    EXPECT_EQ(std::string(guiTextBuffer[0][0]), std::string(254, 'a'));
    EXPECT_EQ(std::string(guiTextBuffer[0][1]), std::string(46, 'a') + "\n");
    EXPECT_STREQ(guiTextBuffer[0][2], "next\n");
}

TEST_F(FirstGuiTextTest, TheEndOfTheFileEndsTheTextAndAColumnStopsAt1024Lines) {
    // Neither an end mark nor a last newline is present, yet "two" still counts as a line.
    Read("one\ntwo");
    EXPECT_EQ(guiTextLines[0], 2);
    std::string many;
    for (int i = 0; i < 1100; i++) {
        many += "line\n";
    }
    Read(many);
    EXPECT_EQ(guiTextLines[0], GUI_TEXT_LINES);
}

TEST_F(FirstGuiTextTest, AMissingFileLeavesAnEmptyTextAndWarns) {
    // Leftovers of an earlier text: a failed read has to clear them too, though it still marks the
    // page as a text page.
    guiTextLines[0] = 5;
    guiTextScroll = 3;
    GUI_BufferText("script/gui/none.txt");
    EXPECT_EQ(guiTextLines[0], 0);
    EXPECT_EQ(guiTextPage, 1);
    EXPECT_EQ(guiTextScroll, 0);
    EXPECT_THAT(ReadLog(), HasSubstr("Unable to buffer text script"));
}

}  // namespace
