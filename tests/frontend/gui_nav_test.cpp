// The menu by keyboard and pad: selection steps, left and right, list
// cycling, text scrolling, key capture, confirm and the co-op join, each
// driven through the open menu's frame as the keys and pads reach it.
#include <gmock/gmock.h>

#include <cstring>
#include <string>

#include "frontend/gui.h"
#include "game/player.h"
#include "platform/input/input.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "tests/frontend/gui_test_support.h"
#include "world/save.h"

using ::testing::ElementsAre;

namespace {

class MenuNavTest : public MenuTest {
protected:
    // One frame of the open menu with the key newly down, then the key up
    // again.
    static void Tap(int32_t key) {
        Press(key);
        GUI_Frame();
        Release(key);
    }

    static int32_t Hovered() {
        return guiHovering ? guiHoverItem.id - 1 : -1;
    }

    // A level list page as the new-game page lays it out: the title, then one
    // item per row, then the page's buttons.
    static void LevelList(int32_t page, const std::vector<int32_t>& rowKinds) {
        StartPage(page);
        GUI_BeginPage(page == GUI_PAGE_NEW_GAME ? "_new" : "_coop");
        GuiList& list = guiLists[page - GUI_PAGE_NEW_GAME];
        list.count = (int32_t)rowKinds.size();
        for (size_t row = 0; row < rowKinds.size(); row++) {
            GUI_AddItem("Chapter", rowKinds[row], (int32_t)row);
        }
        GUI_AddItem("_back", GUI_KIND_BUTTON, 100);
    }
};

TEST_F(MenuNavTest, UpAndDownSkipTextsListOptionsAndEmptyLoadSlots) {
    StartPage(104);
    GUI_BeginPage("_load");                                 // 0
    GUI_AddItem("_new", GUI_KIND_BUTTON, 114);              // 1
    GUI_AddItem("Cannot save", GUI_KIND_DIM, 0);            // 2
    GUI_AddItem("Chapter", GUI_KIND_LIST_OPTION, 0);        // 3
    GUI_AddItem("Empty save slot", GUI_KIND_LOAD_SLOT, 214);  // 4: slot 1
    GUI_AddItem("Saved", GUI_KIND_LOAD_SLOT, 215);          // 5: slot 2
    GUI_AddItem("white", GUI_KIND_MISSING_ROW, 0);          // 6
    GUI_AddItem("_back", GUI_KIND_BUTTON, 100);             // 7
    saveSlotUsed[2] = 1;

    // Nothing hovered: down starts at the top, up at the bottom.
    Tap(KEY_DOWN);
    EXPECT_EQ(Hovered(), 1);
    std::vector<int32_t> down;
    for (int i = 0; i < 3; i++) {
        Tap(KEY_DOWN);
        down.push_back(Hovered());
    }
    EXPECT_THAT(down, ElementsAre(5, 7, 1));
    std::vector<int32_t> up;
    for (int i = 0; i < 3; i++) {
        Tap(KEY_UP);
        up.push_back(Hovered());
    }
    EXPECT_THAT(up, ElementsAre(7, 5, 1));

    guiHovering = 0;
    Tap(KEY_UP);
    EXPECT_EQ(Hovered(), 7);
    // The pointer stands on the item selected.
    EXPECT_EQ(inputPointerX, guiItems[7].x + guiItems[7].w / 2);
    EXPECT_EQ(inputPointerY, guiItems[7].y + 1);
}

TEST_F(MenuNavTest, AHeldKeyStepsOncePerPress) {
    StartPage(101);
    GUI_BeginPage("_setup");
    GUI_AddItem("_new", GUI_KIND_BUTTON, 114);
    GUI_AddItem("_coop", GUI_KIND_BUTTON, 115);
    GUI_AddItem("_back", GUI_KIND_BUTTON, 100);
    Press(KEY_DOWN);
    GUI_Frame();
    GUI_Frame();
    GUI_Frame();
    EXPECT_EQ(Hovered(), 1);
    Release(KEY_DOWN);
    Tap(KEY_DOWN);
    EXPECT_EQ(Hovered(), 2);
}

TEST_F(MenuNavTest, UpAndDownLeaveAnArrowPairInOnePress) {
    StartPage(101);
    GUI_BeginPage("_setup");                              // 0
    GUI_AddItem("_sndvoc", GUI_KIND_TOGGLE, 3);           // 1
    GUI_AddItem("_vidwrp", GUI_KIND_ARROW_LEFT, 12);      // 2
    GUI_AddItem("_vidwrp", GUI_KIND_ARROW_RIGHT, 12);     // 3
    GUI_AddItem("_accept", GUI_KIND_BUTTON, 212);         // 4
    HoverItem(3);
    Tap(KEY_UP);
    EXPECT_EQ(Hovered(), 1);
    HoverItem(2);
    Tap(KEY_DOWN);
    EXPECT_EQ(Hovered(), 4);
    HoverItem(1);
    Tap(KEY_DOWN);
    EXPECT_EQ(Hovered(), 2);
}

TEST_F(MenuNavTest, ColumnListsKeepToTheirColumnAndReachTheButtonsBelow) {
    StartPage(119);
    GUI_BeginPage("_data1");                               // 0
    guiCursorY = 374;
    GUI_AddItem("Top entry", GUI_KIND_DATABASE_ENTRY, 0);  // 1 at y 374
    GUI_AddItem("Next entry", GUI_KIND_DATABASE_ENTRY, 1); // 2 at y 355
    guiCursorY = 374;
    GUI_AddItem("Right top", GUI_KIND_DATABASE_ENTRY, 2);  // 3 at y 374
    guiItems[3].x = 500;
    guiCursorY = 105;
    GUI_AddItem("_back", GUI_KIND_BUTTON, 100);            // 4 at y 105
    GUI_AddItem("_resume", GUI_KIND_BUTTON, 202);          // 5 at y 86
    guiItems[5].x = 480;
    guiItems[5].y = 105;

    // Down never goes up the next column; up from a column's top wraps to
    // the buttons.
    HoverItem(2);
    Tap(KEY_DOWN);
    EXPECT_EQ(Hovered(), 4);
    HoverItem(1);
    Tap(KEY_UP);
    EXPECT_EQ(Hovered(), 5);
    HoverItem(2);
    Tap(KEY_UP);
    EXPECT_EQ(Hovered(), 1);
    // From the bottom buttons up goes only into the left column.
    HoverItem(5);
    Tap(KEY_UP);
    EXPECT_EQ(Hovered(), 4);
    Tap(KEY_UP);
    EXPECT_EQ(Hovered(), 2);
}

TEST_F(MenuNavTest, ThePageDefaultIsTheLinkThePlayerCameBackThrough) {
    const struct {
        int32_t page;
        int32_t prev;
        int32_t hovered;
    } cases[] = {
        {100, 101, 2}, {100, 109, 3}, {101, 118, 2}, {109, 110, 3}, {109, 111, 1},
        {100, -1, 1},   // not coming back: the first selectable item
        {118, 101, 1},  // only the main, setup, controls and help pages
        {102, 125, 1},  // no item links to where it came from: the top
    };
    for (const auto& c : cases) {
        StartPage(c.page);
        guiPrevPage = c.prev;
        GUI_BeginPage("_help");
        GUI_AddItem("_hlpfaq", GUI_KIND_BUTTON, 111);
        GUI_AddItem("_setup", GUI_KIND_BUTTON, c.page == 101 ? 118 : 101);
        GUI_AddItem("_about", GUI_KIND_BUTTON, c.page == 100 ? 109 : 110);
        guiHovering = 0;
        GUI_SelectStep(100);
        EXPECT_EQ(Hovered(), c.hovered) << c.page << " from " << c.prev;
    }
}

TEST_F(MenuNavTest, StepsOnAPageWithoutItemsOrSelectableItemsStayPut) {
    StartPage(-1);
    inputPointerX = 33;
    inputPointerY = 44;
    GUI_SelectStep(1);
    GUI_SelectStep(100);
    GUI_SpatialStep(1);
    EXPECT_EQ(inputPointerX, 33);
    EXPECT_EQ(inputPointerY, 44);
    // Only texts: the last candidate tried gets the pointer, and nothing
    // is hovered there.
    GUI_BeginPage("_exit");
    GUI_AddItem("Are you sure?", GUI_KIND_DIM, 0);
    GUI_SelectStep(1);
    EXPECT_EQ(guiHovering, 0);
}

TEST_F(MenuNavTest, PointingAtASliderGoesToItsValue) {
    StartPage(101);
    GUI_AddItem("_sndvol", GUI_KIND_SLIDER, 1);
    const struct {
        int32_t value;
        int32_t x;
    } cases[] = {{0, 415}, {255, 515}, {128, 465}, {51, 435}};
    for (const auto& c : cases) {
        guiSettings[1] = c.value;
        GUI_PointAt(0);
        EXPECT_EQ(inputPointerX, c.x) << c.value;
        EXPECT_EQ(Hovered(), 0);
    }
    // On a text page a slider is pointed at its middle.
    guiTextPage = 1;
    GUI_PointAt(0);
    EXPECT_EQ(inputPointerX, 465);
}

TEST_F(MenuNavTest, LeftAndRightMoveAlongTheLine) {
    StartPage(116);
    GUI_BeginPage("_extra");                   // 0
    GUI_AddItem("_y", GUI_KIND_PAIR_LEFT, 228);  // 1
    GUI_AddItem("_n", GUI_KIND_PAIR_RIGHT, 100); // 2
    GUI_AddItem("_back", GUI_KIND_BUTTON, 100);  // 3
    HoverItem(1);
    Tap(KEY_RIGHT);
    EXPECT_EQ(Hovered(), 2);
    Tap(KEY_RIGHT);
    EXPECT_EQ(Hovered(), 2);  // nothing further right
    Tap(KEY_LEFT);
    EXPECT_EQ(Hovered(), 1);
    // Nothing hovered: the page's default item.
    guiHovering = 0;
    Tap(KEY_LEFT);
    EXPECT_EQ(Hovered(), 1);
}

TEST_F(MenuNavTest, LeftAndRightAdjustTheHoveredSetting) {
    StartPage(101);
    GUI_AddItem("_sndvol", GUI_KIND_SLIDER, 1);   // 0: x 415..515
    guiSettings[1] = 250;
    GUI_PointAt(0);
    ASSERT_EQ(inputPointerX, 513);
    ForgetSounds();
    Tap(KEY_RIGHT);
    EXPECT_EQ(inputPointerX, 515);  // held at the slider's end
    EXPECT_THAT(SoundsPlayed(), ElementsAre(SND_GUI_ITEM_ADJUST));
    Tap(KEY_RIGHT);
    EXPECT_THAT(SoundsPlayed(), ElementsAre(SND_GUI_ITEM_ADJUST));  // did not move
    Tap(KEY_LEFT);
    EXPECT_EQ(inputPointerX, 505);
    EXPECT_EQ(Hovered(), 0);

    // An arrow pair acts through the arrow of the direction, whichever of
    // the two is hovered.
    StartPage(101);
    GUI_AddItem("_vidwrp", GUI_KIND_ARROW_LEFT, 0);
    GUI_AddItem("_vidwrp", GUI_KIND_ARROW_RIGHT, 201);  // the quit action
    HoverItem(0);
    Tap(KEY_LEFT);
    EXPECT_EQ(sysQuitRequest.load(), 0);
    Tap(KEY_RIGHT);
    EXPECT_EQ(sysQuitRequest.load(), 1);
    sysQuitRequest = 0;
    HoverItem(1);
    Tap(KEY_LEFT);
    EXPECT_EQ(sysQuitRequest.load(), 0);

    // A toggle flips whichever way it is pushed.
    StartPage(101);
    GUI_AddItem("_sndvoc", GUI_KIND_TOGGLE, 201);
    HoverItem(0);
    Tap(KEY_LEFT);
    EXPECT_EQ(sysQuitRequest.load(), 1);
    sysQuitRequest = 0;
}

TEST_F(MenuNavTest, PageDownCyclesTheOpenLevelRowsOnly) {
    LevelList(GUI_PAGE_NEW_GAME, {GUI_KIND_LIST_OPTION, GUI_KIND_DIM, GUI_KIND_MISSING_ROW, GUI_KIND_LIST_OPTION});
    guiListSelection = 0;
    ForgetSounds();
    Tap(KEY_PAGE_DOWN);
    EXPECT_EQ(guiListSelection, 3);
    EXPECT_THAT(SoundsPlayed(), ElementsAre(SND_GUI_ITEM_SELECT));
    EXPECT_EQ(guiPage, GUI_PAGE_NEW_GAME);
    EXPECT_EQ(guiTooltipShowTime, kNow + 650);

    LevelList(GUI_PAGE_NEW_GAME, {GUI_KIND_LIST_OPTION, GUI_KIND_DIM, GUI_KIND_MISSING_ROW, GUI_KIND_LIST_OPTION});
    guiListSelection = 3;
    Tap(KEY_PAGE_DOWN);
    EXPECT_EQ(guiListSelection, 0);  // wraps past the end
    LevelList(GUI_PAGE_NEW_COOP, {GUI_KIND_LIST_OPTION, GUI_KIND_DIM, GUI_KIND_MISSING_ROW, GUI_KIND_LIST_OPTION});
    guiListSelection = 3;
    Tap(KEY_PAGE_UP);
    EXPECT_EQ(guiListSelection, 0);
}

TEST_F(MenuNavTest, AListWithoutAnotherOpenRowKeepsItsSelectionQuietly) {
    const std::vector<int32_t> lists[] = {
        {GUI_KIND_DIM, GUI_KIND_LIST_OPTION, GUI_KIND_DIM},
        {GUI_KIND_MISSING_ROW, GUI_KIND_MISSING_ROW, GUI_KIND_MISSING_ROW},  // every level file missing
        {},
    };
    for (const std::vector<int32_t>& rows : lists) {
        LevelList(GUI_PAGE_NEW_GAME, rows);
        guiListSelection = rows.empty() ? 0 : 1;
        int32_t items = numGuiItems;
        ForgetSounds();
        Tap(KEY_PAGE_DOWN);
        Tap(KEY_PAGE_UP);
        EXPECT_EQ(guiListSelection, rows.empty() ? 0 : 1);
        EXPECT_THAT(SoundsPlayed(), ElementsAre());
        EXPECT_EQ(numGuiItems, items);  // the page was not rebuilt
    }
}

TEST_F(MenuNavTest, FiltersAndCategoriesCycleThroughAllFour) {
    const struct {
        int32_t page;
        int32_t from;
        int32_t key;
        int32_t to;
    } cases[] = {
        {GUI_PAGE_VIDEO, 3, KEY_PAGE_DOWN, 0},
        {GUI_PAGE_VIDEO, 0, KEY_PAGE_UP, 3},
        {GUI_PAGE_DATABASE, 1, KEY_PAGE_DOWN, 2},
        {GUI_PAGE_SETUP, 1, KEY_PAGE_DOWN, 1},  // no list on this page
    };
    for (const auto& c : cases) {
        StartPage(c.page);
        GUI_BeginPage("_vidset");
        guiListSelection = c.from;
        Tap(c.key);
        EXPECT_EQ(guiListSelection, c.to) << c.page;
        EXPECT_EQ(guiPage, c.page);
    }
}

TEST_F(MenuNavTest, TextPagesScrollALineEvery30MsWhileAKeyIsHeld) {
    StartPage(106);
    GUI_BeginPage("_hlpgame");
    guiTextPage = 1;
    guiTextLines[0] = 20;  // four lines to scroll
    guiTextScroll = 0;
    Press(KEY_DOWN);
    std::vector<int32_t> lines;
    for (uint32_t t = 0; t <= 150; t += 10) {
        sysRealClock = kNow + t;
        GUI_Frame();
        lines.push_back(guiTextScroll);
    }
    Release(KEY_DOWN);
    EXPECT_THAT(lines, ElementsAre(1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4));

    // The wheel scrolls a line every 2 ms while it turns.
    sysRealClock = kNow + 1000;
    inputWheel = 120;
    GUI_Frame();
    EXPECT_EQ(guiTextScroll, 3);
    EXPECT_EQ(G_MenuRepeatTime(playerStates[0]), kNow + 1002);
    sysRealClock = kNow + 1001;
    GUI_Frame();
    EXPECT_EQ(guiTextScroll, 3);
    sysRealClock = kNow + 1002;
    GUI_Frame();
    EXPECT_EQ(guiTextScroll, 2);
    inputWheel = 0;
}

TEST_F(MenuNavTest, ATextPageScrollsOverItsLongerColumn) {
    StartPage(106);
    GUI_BeginPage("_hlpgame");
    guiTextPage = 1;
    guiTextLines[0] = 4;
    guiTextLines[1] = 30;  // fourteen lines to scroll, all on the right
    guiTextScroll = 0;
    Press(KEY_DOWN);
    for (uint32_t t = 0; t <= 1000; t += 10) {
        sysRealClock = kNow + t;
        GUI_Frame();
    }
    Release(KEY_DOWN);
    EXPECT_EQ(guiTextScroll, 14);
}

TEST_F(MenuNavTest, AWaitingKeyCaptureTakesTheNextKey) {
    StartPage(122);
    GUI_BeginPage("_keyboard");
    GUI_AddItem("_bind0", GUI_KIND_KEY, 0);
    for (int32_t& key : inputBindings) {
        key = -1;
    }
    const struct {
        int32_t key;
        int32_t bound;
    } cases[] = {
        {'Q', 'Q'},
        {KEY_ENTER, KEY_ENTER},  // Enter is bound too
        {KEY_F5, KEY_ENTER},     // function keys end the wait and bind nothing
        {KEY_PAUSE, KEY_ENTER},
    };
    for (const auto& c : cases) {
        guiKeyCapture = 2;
        ForgetSounds();
        Tap(c.key);
        EXPECT_EQ(guiKeyCapture, -1) << c.key;
        EXPECT_EQ(inputBindings[2], c.bound) << c.key;
        EXPECT_THAT(SoundsPlayed(), ElementsAre(SND_GUI_ITEM_TOGGLE));
    }
    // While nothing is pressed, or Escape is held, the wait goes on.
    guiKeyCapture = 2;
    GUI_Frame();
    Press(KEY_ESCAPE);
    GUI_Frame();
    Release(KEY_ESCAPE);
    EXPECT_EQ(guiKeyCapture, 2);
    // A click ends it without a binding.
    GUI_Click();
    EXPECT_EQ(guiKeyCapture, -1);
    EXPECT_EQ(inputBindings[2], KEY_ENTER);
}

TEST_F(MenuNavTest, EnterActivatesTheHoveredItem) {
    StartPage(109);
    GUI_BeginPage("_help");
    GUI_AddItem("_hlpfaq", GUI_KIND_BUTTON, 111);
    GUI_AddItem("_back", GUI_KIND_BUTTON, 100);
    HoverItem(1);
    Tap(KEY_ENTER);
    EXPECT_EQ(guiPage, 111);
    EXPECT_EQ(guiActive, 1);
    // Nothing under the pointer: nothing happens.
    inputPointerX = 0;
    inputPointerY = 0;
    Tap(KEY_ENTER);
    EXPECT_EQ(guiPage, 111);
    // A click works as Enter.
    StartPage(109);
    GUI_BeginPage("_help");
    GUI_AddItem("_back", GUI_KIND_BUTTON, 100);
    HoverItem(1);
    GUI_Click();
    EXPECT_EQ(guiPage, 100);
}

TEST_F(MenuNavTest, EnterDuringTheCoopJoinJoinsTheKeyboardPlayerOnce) {
    StartPage(GUI_PAGE_COOP_PLAYERS);
    GUI_BeginPage("_coop");
    guiCoopStage = 0;
    ForgetSounds();
    Tap(KEY_ENTER);
    EXPECT_EQ(guiCoopStage, 1);
    EXPECT_EQ(guiCoopDevices[0], -1);
    EXPECT_THAT(SoundsPlayed(), ElementsAre(SND_GUI_ITEM_TOGGLE));
    // The keyboard cannot be both players.
    Tap(KEY_ENTER);
    GUI_Click();
    EXPECT_EQ(guiCoopStage, 1);
    // Beside a pad it joins as the second player.
    guiCoopDevices[0] = 2;
    GUI_Click();
    EXPECT_EQ(guiCoopStage, GUI_COOP_DONE);
    EXPECT_EQ(guiCoopDevices[1], -1);
}

TEST_F(MenuNavTest, APadDrivesTheSameSelection) {
    StartPage(100);
    guiCursorY = 400;
    GUI_AddItem("_new", GUI_KIND_BUTTON, 114);
    GUI_AddItem("_coop", GUI_KIND_BUTTON, 115);
    GUI_AddItem("_resume", GUI_KIND_BUTTON, 202);
    inputGamepadOn = 1;
    inputPadConnected[0] = 1;
    inputPads[0].buttons = PAD_DPAD_DOWN;
    GUI_Frame();
    GUI_Frame();  // held: one step
    EXPECT_EQ(Hovered(), 0);
    inputPads[0].buttons = 0;
    GUI_Frame();
    inputPads[0].thumbLY = -30000;  // the stick pushed down
    GUI_Frame();
    EXPECT_EQ(Hovered(), 1);
    inputPads[0].thumbLY = 0;
    GUI_Frame();
    inputPads[0].buttons = PAD_A;
    GUI_Frame();
    EXPECT_EQ(guiPage, 115);
    inputGamepadOn = 0;
    inputPadConnected[0] = 0;
    inputPads[0].buttons = 0;
}

TEST_F(MenuNavTest, TypingEditsTheFieldOneFrameAtATime) {
    std::string full(47, 'x');
    const struct {
        const char* before;
        std::vector<int32_t> keys;
        const char* after;
        uint8_t typing;
    } cases[] = {
        {"ab", {'C'}, "abc", 1},
        {"ab", {KEY_SHIFT, 'C'}, "abC", 1},
        {"ab", {KEY_SHIFT, '1'}, "ab!", 1},
        {"ab", {'C', 'D'}, "abd", 1},  // one frame, one place: the last key
        {"ab", {KEY_SPACE}, "ab_", 1},
        {"ab", {KEY_RIGHT}, "ab_", 1},
        {"ab", {KEY_F5}, "ab", 1},     // a key without a character
        {"abc", {KEY_BACK}, "ab", 1},
        {"abc", {KEY_LEFT}, "ab", 1},
        {"", {KEY_BACK}, "", 1},       // nothing to take back
        {"abc", {KEY_DELETE}, "", 1},
        {full.c_str(), {'Q'}, full.c_str(), 1},
        {"abc", {KEY_ENTER}, "abc", 0},
        {"abc", {KEY_ESCAPE}, "before", 0},
    };
    for (const auto& c : cases) {
        snprintf(guiTypeBuffer, sizeof(guiTypeBuffer), "%s", c.before);
        guiTyping = 1;
        for (int32_t key : c.keys) {
            Press(key);
        }
        GUI_TypeText("before");
        for (int32_t key : c.keys) {
            Release(key);
        }
        EXPECT_STREQ(guiTypeBuffer, c.after) << c.before << " " << c.keys.back();
        EXPECT_EQ(guiTyping, c.typing) << c.before << " " << c.keys.back();
    }
    // A name of 47 characters still takes a blank.
    snprintf(guiTypeBuffer, sizeof(guiTypeBuffer), "%s", full.c_str());
    Press(KEY_SPACE);
    GUI_TypeText("before");
    Release(KEY_SPACE);
    EXPECT_EQ(std::string(guiTypeBuffer), full + "_");
    Press(KEY_SPACE);
    GUI_TypeText("before");
    EXPECT_EQ(strlen(guiTypeBuffer), 48u);
}

}  // namespace
