// The menu core: items laid out by kind, pages opened and left, the menu
// shown, toggled and closed, items activated, and the hover with its
// tooltip timing.
#include <gmock/gmock.h>

#include <cstring>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "tests/frontend/gui_test_support.h"
#include "world/save.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

using MenuCoreTest = MenuTest;

// The item stands at (x, y) with that size.
::testing::AssertionResult HasRect(const GuiItem& item, int32_t x, int32_t y, int32_t w, int32_t h) {
    // Edges are compared exactly; on a mismatch the failure message prints the item's label and
    // its actual rectangle, which tells a reader which table row went wrong.
    if (item.x == x && item.y == y && item.w == w && item.h == h) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "\"" << item.label << "\" at (" << item.x << ", " << item.y << ") "
                                         << item.w << " x " << item.h;
}

// One row of the layout table: what goes into GUI_AddItem, then the rectangle and the cursor
// expected from it.
struct Placed {
    const char* label;
    int32_t kind;
    int32_t param;
    int32_t x, y, w, h;
    // guiCursorY once the item is in. The rows run on from one another, so a changed height shifts
    // the expected y of the rows below it.
    int32_t cursorAfter;
};

// Centred texts stand around x 400: "Eight ch" is 8 * 10 = 80 wide, so it starts at 400 - 40 =
// 360. An item normally lowers the cursor by its height plus one, 414 - 19 = 395 for the button.
// The left half of an arrow or yes/no pair leaves the cursor where it is, so its right half lands
// on the same line.
TEST_F(MenuCoreTest, ItemsAreLaidOutByKind) {
    // Every glyph is 10 units wide at size 0 and 20 at size 1.
    const Placed page[] = {
        {"Title", GUI_KIND_TITLE, 0, 350, 451, 100, 36, 414},
        {"Eight ch", GUI_KIND_BUTTON, 114, 360, 414, 80, 18, 395},
        {"k", GUI_KIND_KEY, 3, 420, 395, 77, 18, 376},
        {"t", GUI_KIND_TOGGLE, 3, 415, 376, 33, 18, 357},
        {"<", GUI_KIND_ARROW_LEFT, 12, 411, 357, 18, 18, 357},
        {">", GUI_KIND_ARROW_RIGHT, 12, 535, 357, 18, 18, 338},
        {"Yes", GUI_KIND_PAIR_LEFT, 228, 320, 338, 30, 18, 338},
        {"No", GUI_KIND_PAIR_RIGHT, 100, 460, 338, 20, 18, 319},
        {"s", GUI_KIND_SLIDER, 1, 415, 319, 100, 18, 300},
        {"s", GUI_KIND_SLIDER, 18, 210, 300, 100, 18, 281},
        {"v", GUI_KIND_VALUE_TOGGLE, 8, 420, 281, 100, 18, 262},
        {"1920x1080", GUI_KIND_VIDEO_MODE, 3, 355, 262, 90, 18, 243},
        {"odd", 42, 0, 385, 243, 30, 18, 224},
        {"dim", GUI_KIND_LARGE_DIM, 0, 370, 224, 60, 36, 187},
        {"slot", GUI_KIND_SAVE_SLOT, 219, 290, 151, 264, 48, 138},
        {"panel", GUI_KIND_COOP_PANEL, 0, 274, 138, 248, 208, -71},
    };
    StartPage(120);
    // The first row needs this start: the title stands at 451 and leaves the cursor at 451 - 37 =
    // 414.
    guiCursorY = 451;
    for (const Placed& p : page) {
        GUI_AddItem(p.label, p.kind, p.param);
        const GuiItem& item = guiItems[numGuiItems - 1];
        EXPECT_TRUE(HasRect(item, p.x, p.y, p.w, p.h));
        EXPECT_EQ(guiCursorY, p.cursorAfter) << p.label;
        // Ids count from 1, so an item's id is its index in guiItems plus one.
        EXPECT_EQ(item.id, numGuiItems) << p.label;
        EXPECT_EQ(item.kind, p.kind);
        EXPECT_EQ(item.param, p.param);
    }
    // Titles and large texts are upper case; an arrow pair knows its span.
    EXPECT_STREQ(guiItems[0].label, "TITLE");
    EXPECT_STREQ(guiItems[13].label, "DIM");
    // The span is the distance between the two arrows' left edges: 411 + 124 = 535, the x of the
    // right arrow. Both halves carry it.
    EXPECT_EQ(guiItems[4].aux, 124);
    EXPECT_EQ(guiItems[5].aux, 124);
}

// The box takes the cursor from 412 down to 105, a drop of 307. The bar stands 4 units right of
// the box, at 280 + 460 + 4 = 744, and leaves the cursor alone.
TEST_F(MenuCoreTest, TheTextBoxDropsTheCursorAndItsScrollBarStandsBesideIt) {
    StartPage(106);
    GUI_AddItem(" ", GUI_KIND_TEXT_BOX, 0);
    EXPECT_TRUE(HasRect(guiItems[0], 280, 412, 460, 288));
    EXPECT_EQ(guiCursorY, 105);
    GUI_AddItem(" ", GUI_KIND_SCROLL_BAR, 18);
    EXPECT_TRUE(HasRect(guiItems[1], 744, 143, 18, 288));
    EXPECT_EQ(guiCursorY, 105);
    // The achievement list box is laid out as the text box.
    GUI_AddItem("Achievements unlocked: 0/48", GUI_KIND_ACHIEVEMENT_BOX, 0);
    EXPECT_EQ(guiItems[2].y, 105);
    // The same drop of 307 as the text box made, here ending below zero at -202.
    EXPECT_EQ(guiCursorY, 105 - 307);
}

// A label that starts with "_" is a key looked up when the item is added, so the string has to be
// parsed before GUI_AddItem runs. Other labels are taken as they are.
TEST_F(MenuCoreTest, LabelsComeFromTheStringTableAndAMissingKeyWarns) {
    // After the key come the label and the two tooltip lines.
    GUI_ParseString("GUISTR _menu_two Two_words One_line -");
    StartPage(100);
    GUI_AddItem("_menu_two", GUI_KIND_BUTTON, 101);
    GUI_AddItem("_no_such_key", GUI_KIND_BUTTON, 102);
    GUI_AddItem("As it stands_here", GUI_KIND_DIM, 0);
    EXPECT_STREQ(guiItems[0].label, "Two words");  // "_" shows as a blank
    EXPECT_STREQ(guiItems[0].tip1, "One line");
    EXPECT_STREQ(guiItems[0].tip2, "");  // one character: no tooltip line
    // The width is measured on the text found, "Two words" with 9 * 10 units, not on the key.
    EXPECT_EQ(guiItems[0].w, 90);
    // A key without a string still yields an item, with an empty label and no width, so the items
    // after it keep their indices.
    EXPECT_STREQ(guiItems[1].label, "");
    EXPECT_EQ(guiItems[1].w, 0);
    EXPECT_STREQ(guiItems[2].label, "As it stands_here");
    EXPECT_STREQ(guiItems[2].tip1, "");
    EXPECT_THAT(ReadLog(), HasSubstr("**WARNING [GUI_GetStrings]: No corresponding GUI string found "
                                     "[value: _no_such_key]"));
}

// Two more items than fit are offered. The entries already on the page stay untouched, and the
// last one kept is number GUI_MAX_ITEMS - 1.
TEST_F(MenuCoreTest, AFullPageDropsFurtherItemsWithAWarning) {
    StartPage(119);
    for (int32_t i = 0; i < GUI_MAX_ITEMS + 2; i++) {
        GUI_AddItem(i < GUI_MAX_ITEMS ? "entry" : "one too many", GUI_KIND_DATABASE_ENTRY, i);
    }
    EXPECT_EQ(numGuiItems, GUI_MAX_ITEMS);
    EXPECT_EQ(guiItems[GUI_MAX_ITEMS - 1].param, GUI_MAX_ITEMS - 1);
    EXPECT_THAT(ReadLog(), HasSubstr("**WARNING [GUI_AddItem]: Menu page full [value: one too many]"));
}

TEST_F(MenuCoreTest, APageBeginsWithItsTitleAndClearedFlags) {
    // All three flags start at 1, so a sum of zero below shows each of them cleared.
    guiTextPage = guiListPage = guiMessagePage = 1;
    StartPage(101);
    GUI_BeginPage("_setup");
    EXPECT_EQ(guiTextPage + guiListPage + guiMessagePage, 0);
    ASSERT_EQ(numGuiItems, 1);
    EXPECT_EQ(guiItems[0].kind, GUI_KIND_TITLE);
    EXPECT_STREQ(guiItems[0].label, "SETUP");
    EXPECT_EQ(guiItems[0].y, 451);
    // A page's title leaves the cursor at 412, two units lower than the 414 a bare title item
    // leaves.
    EXPECT_EQ(guiCursorY, 412);
}

TEST_F(MenuCoreTest, EscapeOpensTheMainPageOnItsFirstItemAndClosesItOnResume) {
    GUI_Toggle();
    EXPECT_EQ(guiActive, 1);
    EXPECT_EQ(guiPage, GUI_PAGE_MAIN);
    // -1 stands for no page before this one: the menu was opened from the game.
    EXPECT_EQ(guiPrevPage, -1);
    EXPECT_EQ(G_MenuRepeatTime(playerStates[0]), kNow);
    EXPECT_THAT(SoundsPlayed(), ElementsAre(SND_GUI_MENU_UP));
    // The checks below index the first and the last item, so the test stops here if the page came
    // out empty.
    ASSERT_GT(numGuiItems, 1);
    EXPECT_EQ(guiItems[0].y, 400);  // no title: the first link at 400
    EXPECT_EQ(guiItems[numGuiItems - 1].param, GUI_ACTION_RESUME);
    // The mouse has been left alone: the pointer is on the default item.
    EXPECT_EQ(guiHovering, 1);
    EXPECT_EQ(guiHoverItem.id, 1);
    // Pointing at an item means the middle of its width and one unit above its lower edge; y grows
    // upwards.
    EXPECT_EQ(inputPointerX, guiItems[0].x + guiItems[0].w / 2);
    EXPECT_EQ(inputPointerY, guiItems[0].y + 1);

    ExpectMenuKeyCloses();
}

TEST_F(MenuCoreTest, EscapeOnTheSetupPageGoesBackToTheSetupLink) {
    GUI_Toggle();
    // ItemWithParam gives an index, and a negative one would mean that the main page has no link
    // to Setup.
    int32_t setup = ItemWithParam(GUI_PAGE_SETUP);
    ASSERT_GE(setup, 0);
    HoverItem(setup);
    // The sound of opening the menu is dropped here, so the check below sees just the sound of
    // following the link.
    ForgetSounds();
    GUI_ActivateItem(guiHoverItem);
    EXPECT_EQ(guiPage, GUI_PAGE_SETUP);
    EXPECT_EQ(guiPrevPage, GUI_PAGE_MAIN);
    EXPECT_THAT(SoundsPlayed(), ElementsAre(SND_GUI_MENU_UP));

    ForgetSounds();
    GUI_Toggle();
    EXPECT_EQ(guiActive, 1);
    EXPECT_EQ(guiPage, GUI_PAGE_MAIN);
    // The page just left becomes the previous page, and that is how the main page picks its Setup
    // link as the default.
    EXPECT_EQ(guiPrevPage, GUI_PAGE_SETUP);
    EXPECT_THAT(SoundsPlayed(), ElementsAre(SND_GUI_MENU_DOWN));
    // Not the first item: the link the player came back through.
    EXPECT_EQ(guiHovering, 1);
    EXPECT_EQ(guiHoverItem.param, GUI_PAGE_SETUP);
    EXPECT_STREQ(guiHoverItem.label, "Setup");
}

TEST_F(MenuCoreTest, WithTheMouseInUseOpeningAPageLeavesThePointerAlone) {
    // A show time still ahead of the clock marks the mouse as in use. The pointer then stays at
    // (10, 10), where no item lies, and nothing is hovered.
    inputMouseShowUntil = kNow + 5000;
    inputPointerX = 10;
    inputPointerY = 10;
    GUI_Toggle();
    EXPECT_EQ(guiPage, GUI_PAGE_MAIN);
    EXPECT_EQ(inputPointerX, 10);
    EXPECT_EQ(inputPointerY, 10);
    EXPECT_EQ(guiHovering, 0);
}

TEST_F(MenuCoreTest, EscapeWhileAKeyWaitsOnlyCancelsTheCapture) {
    StartPage(122);
    GUI_BeginPage("_keyboard");
    GUI_AddItem("_bind0", GUI_KIND_KEY, 0);
    GUI_AddItem("_back", GUI_KIND_BUTTON, 100);
    // 0 is a real capture, for the first binding; -1 means that no key is awaited.
    guiKeyCapture = 0;
    GUI_Toggle();
    EXPECT_EQ(guiKeyCapture, -1);
    EXPECT_EQ(guiPage, 122);
    // Title, key box and back button are still there: the press ended the wait and did not follow
    // the back link.
    EXPECT_EQ(numGuiItems, 3);
    EXPECT_EQ(guiActive, 1);
}

TEST_F(MenuCoreTest, EscapeDuringTheCoopJoinAsksTheFrameToBackOut) {
    StartPage(GUI_PAGE_COOP_PLAYERS);
    GUI_BeginPage("_coop");
    guiCoopStage = 1;
    GUI_Toggle();
    // The toggle leaves just this mark and keeps the page; the next GUI_Frame reads the mark and
    // changes the page.
    EXPECT_EQ(guiCoopStage, GUI_COOP_BACK_OUT);
    EXPECT_EQ(guiPage, GUI_PAGE_COOP_PLAYERS);
    GUI_Frame();
    EXPECT_EQ(guiCoopStage, GUI_COOP_DONE);
    EXPECT_EQ(guiPage, GUI_PAGE_NEW_COOP);

    StartPage(GUI_PAGE_COOP_REASSIGN);
    guiCoopStage = 0;
    GUI_Toggle();
    GUI_Frame();
    // Backing out of the reassign page leads to the main page, where the join page above led back
    // to the new co-op page.
    EXPECT_EQ(guiPage, GUI_PAGE_MAIN);
}

TEST_F(MenuCoreTest, ACloseRequestClosesWhateverThePage) {
    StartPage(108);
    GUI_BeginPage("_devset");
    GUI_AddItem("_back", GUI_KIND_BUTTON, 100);
    // The page has a back link that Escape would otherwise follow. The request takes precedence
    // and is used up by the one toggle, so it cannot close a menu opened later.
    guiCloseRequest = 1;
    GUI_Toggle();
    EXPECT_EQ(guiActive, 0);
    EXPECT_EQ(guiCloseRequest, 0);
    // A page without items stays open on Escape.
    StartPage(-1);
    // With no item there is no way back to follow, so the page number stays -1 and the menu stays
    // open.
    GUI_Toggle();
    EXPECT_EQ(guiActive, 1);
    EXPECT_EQ(guiPage, -1);
}

TEST_F(MenuCoreTest, ShowOpensAPageFromTheGameButNeverTheSavePageWhileSavingIsOff) {
    // The refusal leaves no trace: the menu stays closed and no sound is played. Loading is not
    // affected by this setting.
    Cfg_Set("map_nosave", 1, "");
    GUI_Show(GUI_PAGE_SAVE);
    EXPECT_EQ(guiActive, 0);
    EXPECT_THAT(SoundsPlayed(), ElementsAre());

    GUI_Show(GUI_PAGE_LOAD);
    EXPECT_EQ(guiActive, 1);
    EXPECT_EQ(guiPage, GUI_PAGE_LOAD);
    EXPECT_EQ(guiPrevPage, -1);
    int32_t pageItems = numGuiItems;
    // Open already: the save key changes nothing either.
    GUI_Show(GUI_PAGE_SAVE);
    EXPECT_EQ(guiPage, GUI_PAGE_LOAD);
    EXPECT_EQ(numGuiItems, pageItems);

    // Any other page key on an open menu takes the page's way back.
    Cfg_Set("map_nosave", 0, "");
    StartPage(GUI_PAGE_KEYS);
    GUI_BeginPage("_keyboard");
    GUI_AddItem("_backctrl", GUI_KIND_BUTTON, GUI_PAGE_CONTROLS);
    // The page asked for is not the one that opens: the key acts as "back", and this page's button
    // leads to Controls.
    GUI_Show(GUI_PAGE_SETUP);
    EXPECT_EQ(guiPage, GUI_PAGE_CONTROLS);
}

TEST_F(MenuCoreTest, ActivatingFollowsLinksAndOpensDatabaseEntries) {
    StartPage(119);
    GUI_AddItem("Entry", GUI_KIND_DATABASE_ENTRY, 7);
    GUI_AddItem("Entry", GUI_KIND_DATABASE_ENTRY, 3);
    GUI_ActivateItem(guiItems[1]);
    EXPECT_EQ(guiPage, GUI_PAGE_DATABASE_TEXT);
    // The entry shown comes from the item's param, 3. The item's id, 2, is kept beside it so that
    // coming back can point at the same line.
    EXPECT_EQ(guiDatabaseEntry, 3);
    EXPECT_EQ(guiDatabaseItem, 2);

    // Each case starts on page 122, so 122 in the last column means that nothing was opened. The
    // params 199 and 200 mark the border: 199 is still followed as a page, 200 is not.
    const struct {
        int32_t kind;
        int32_t param;
        int32_t page;
    } cases[] = {
        {GUI_KIND_BUTTON, 118, 118},
        {GUI_KIND_PAIR_RIGHT, 199, 199},
        {GUI_KIND_KEY, 105, 122},   // a key box waits for a key instead
        {GUI_KIND_DIM, 104, 122},   // texts are never activated
        {GUI_KIND_BUTTON, 200, 122},
    };
    for (const auto& c : cases) {
        StartPage(122);
        // The item is not on the page: activation goes by the kind and param it is given, and the
        // template fills the other fields.
        GuiItem item = guiItemTemplate;
        item.kind = c.kind;
        item.param = c.param;
        GUI_ActivateItem(item);
        EXPECT_EQ(guiPage, c.page) << c.kind << " " << c.param;
    }
}

// Every state is set to a busy value first, then one page change has to bring them all back to
// idle. Idle is 0 for typing and -1 for the key capture, the scroll drag and the tooltip item.
TEST_F(MenuCoreTest, OpeningAPageEndsWhatThePageBeforeWasDoing) {
    StartPage(119);
    guiTyping = 1;
    guiCoopStage = 0;
    guiKeyCapture = 4;
    guiScrollDrag = 2;
    guiTooltipItem.id = 5;
    guiFromNewEntry = 1;
    GUI_OpenMenu(120, false, false, true);
    EXPECT_EQ(guiTyping, 0);
    EXPECT_EQ(guiCoopStage, GUI_COOP_DONE);
    EXPECT_EQ(guiKeyCapture, -1);
    EXPECT_EQ(guiScrollDrag, -1);
    EXPECT_EQ(guiTooltipItem.id, -1);
    // The database pages keep the new-entry mark; coming back from an
    // entry is the database page itself.
    EXPECT_EQ(guiFromNewEntry, 1);
    EXPECT_EQ(guiPage, GUI_PAGE_DATABASE);
    GUI_OpenMenu(GUI_PAGE_MAIN, false, false, true);
    // Leaving the database pages for another page drops the mark.
    EXPECT_EQ(guiFromNewEntry, 0);
    EXPECT_EQ(guiPrevPage, GUI_PAGE_DATABASE);
    EXPECT_THAT(SoundsPlayed(), ElementsAre());
}

TEST_F(MenuCoreTest, BackFromAnEntryThePointerIsOnTheEntryThatWasRead) {
    StartPage(121);
    // This is an item id, so the pointer belongs on guiItems[1]. The id is reset to -1 once used,
    // so a later visit does not jump there again.
    guiDatabaseItem = 2;
    GUI_OpenMenu(GUI_PAGE_DATABASE_BACK, false, true, true);
    EXPECT_EQ(guiPage, GUI_PAGE_DATABASE);
    EXPECT_EQ(guiDatabaseItem, -1);
    ASSERT_GE(numGuiItems, 2);
    EXPECT_EQ(inputPointerX, guiItems[1].x + guiItems[1].w / 2);
    EXPECT_EQ(inputPointerY, guiItems[1].y + 1);
}

// ---------------------------------------------------------------------------
// Hover and tooltips
// ---------------------------------------------------------------------------

GuiItem Box(int32_t id, int32_t kind, int32_t x, int32_t y, int32_t w, int32_t h, const char* label) {
    // Starting from the template gives the fields not set here their defaults. Such an item can be
    // hovered without being on a page.
    GuiItem item = guiItemTemplate;
    item.id = id;
    item.kind = kind;
    item.x = x;
    item.y = y;
    item.w = w;
    item.h = h;
    snprintf(item.label, sizeof(item.label), "%s", label);
    return item;
}

// The first match in array order wins, and texts are passed over: the text box lies exactly under
// "first" and is not taken.
TEST_F(MenuCoreTest, HoverTakesTheFirstItemUnderThePointerWithItsEdges) {
    GuiItem items[] = {
        Box(1, GUI_KIND_DIM, 100, 100, 100, 20, "text"),
        Box(2, GUI_KIND_BUTTON, 100, 100, 100, 20, "first"),
        Box(3, GUI_KIND_BUTTON, 150, 100, 100, 20, "second"),
        Box(4, GUI_KIND_LOAD_SLOT, 100, 300, 100, 48, "slot"),
    };
    items[3].param = 215;  // save slot 2
    // Edges count as inside: (200, 120) is the far corner of "first", while 201 falls to "second"
    // alone. At (170, 110) both buttons match and the earlier one is taken. An id of -1 means
    // nothing is hovered.
    const struct {
        int32_t x, y;
        int32_t id;
    } cases[] = {
        {100, 100, 2}, {200, 120, 2}, {170, 110, 2}, {201, 110, 3}, {99, 110, -1},
        {120, 121, -1}, {250, 99, -1}, {150, 320, -1},
    };
    for (const auto& c : cases) {
        inputPointerX = c.x;
        inputPointerY = c.y;
        GUI_HoverItems(items, 4);
        EXPECT_EQ(guiHoverItem.id, c.id) << c.x << "," << c.y;
        EXPECT_EQ(guiHovering, c.id > 0 ? 1 : 0);
    }
    // A load slot is hovered once its file exists.
    saveSlotUsed[2] = 1;
    // The pointer still stands at (150, 320) from the last case, on the slot's upper edge, so the
    // used slot is all that changed.
    GUI_HoverItems(items, 4);
    EXPECT_EQ(guiHoverItem.id, 4);
}

TEST_F(MenuCoreTest, ATooltipShowsAfter800MsAndFadesOutOver100Ms) {
    GuiItem items[] = {
        Box(1, GUI_KIND_BUTTON, 100, 100, 100, 18, "first"),
        Box(2, GUI_KIND_BUTTON, 100, 200, 100, 18, "second"),
    };
    inputPointerX = 150;
    inputPointerY = 110;
    // The hover sets the times and GUI_UpdateTooltip then takes over the item, so the two run in
    // this order each time.
    GUI_HoverItems(items, 2);
    GUI_UpdateTooltip();
    EXPECT_EQ(guiTooltipShowTime, kNow + 800);
    EXPECT_EQ(guiTooltipItem.id, 1);

    // Staying on it keeps the time; the tooltip shows from then on.
    sysRealClock = kNow + 900;
    GUI_HoverItems(items, 2);
    GUI_UpdateTooltip();
    EXPECT_EQ(guiTooltipShowTime, kNow + 800);

    // Straight onto the next item: the old tooltip fades out for 100 ms,
    // the new one comes 800 ms after the move.
    inputPointerY = 210;
    GUI_HoverItems(items, 2);
    // The move happens at kNow + 900: 900 + 100 = 1000 for the fade, 900 + 800 = 1700 for the next
    // tooltip.
    EXPECT_EQ(guiTooltipHideTime, kNow + 1000);
    EXPECT_EQ(guiTooltipShowTime, kNow + 1700);
    sysRealClock = kNow + 999;
    GUI_UpdateTooltip();
    EXPECT_EQ(guiTooltipItem.id, 1);  // still fading
    sysRealClock = kNow + 1000;
    GUI_UpdateTooltip();
    // The new item is taken over as soon as the fade ends, 700 ms before its own tooltip is due.
    EXPECT_EQ(guiTooltipItem.id, 2);

    // Off every item once shown: it fades out over 100 ms.
    sysRealClock = kNow + 2000;
    inputPointerY = 400;
    GUI_HoverItems(items, 2);
    EXPECT_EQ(guiHoverItem.id, -1);
    EXPECT_EQ(guiTooltipHideTime, kNow + 2100);
}

TEST_F(MenuCoreTest, ARebuiltPageKeepsTheTimingOfTheSameItem) {
    GuiItem item = Box(3, GUI_KIND_BUTTON, 100, 100, 100, 18, "same");
    inputPointerX = 150;
    inputPointerY = 110;
    GUI_HoverItems(&item, 1);
    sysRealClock = kNow + 300;
    // The copy has another address but the same contents, as after a page rebuild, so the 300 ms
    // already waited still count.
    GuiItem rebuilt = item;
    GUI_HoverItems(&rebuilt, 1);
    EXPECT_EQ(guiTooltipShowTime, kNow + 800);
    // Another label at the same place is another item.
    snprintf(rebuilt.label, sizeof(rebuilt.label), "other");
    GUI_HoverItems(&rebuilt, 1);
    // Counted anew from the current clock: 300 + 800 = 1100.
    EXPECT_EQ(guiTooltipShowTime, kNow + 1100);
}

TEST_F(MenuCoreTest, TheEditorPanelWaitsASecondForItsTooltips) {
    editActive = 1;
    GuiItem item = Box(1, GUI_KIND_BUTTON, 0, 0, 50, 18, "*grid");
    inputPointerX = 10;
    inputPointerY = 10;
    GUI_HoverItems(&item, 1);
    EXPECT_EQ(guiTooltipShowTime, kNow + 1000);
    guiActive = 1;
    // Without this the item would count as still hovered and keep its old time. Now it is taken
    // afresh, and the open menu's 800 ms apply although the editor is active.
    guiHovering = 0;
    GUI_HoverItems(&item, 1);
    EXPECT_EQ(guiTooltipShowTime, kNow + 800);
}

TEST_F(MenuCoreTest, ADraggedScrollBarFollowsThePointerInsteadOfTheHover) {
    StartPage(106);
    GUI_AddItem(" ", GUI_KIND_TEXT_BOX, 0);
    GUI_AddItem(" ", GUI_KIND_SCROLL_BAR, 18);
    // 16 lines fit the box, so 116 - 16 = 100 remain to scroll.
    guiTextLines[0] = 116;  // 100 lines to scroll
    // The drag holds the index of the scroll bar in guiItems. Index 0, used further down, is the
    // text box, which ends the drag and leaves the scroll position as it was.
    guiScrollDrag = 1;
    // The pointer is far left of the bar, and the drag still follows its height.
    inputPointerX = 0;
    inputPointerY = 143 + 144;  // the bar's middle
    GUI_UpdateHover();
    EXPECT_EQ(guiTextScroll, 50);
    EXPECT_EQ(guiScrollDrag, 1);
    // A drag that names another kind of item is over.
    guiScrollDrag = 0;
    GUI_UpdateHover();
    EXPECT_EQ(guiScrollDrag, -1);
    EXPECT_EQ(guiTextScroll, 50);
}

// The line is the distance below the bar's top, scaled: with the bar from 100 to 388, 376 is 12
// units down, and 12 * 100 / 288 gives 4. Near the ends it snaps: 382 would give 2 but counts as
// the top, and 107 would give 97 but counts as the bottom.
TEST(MenuPointerValues, ScrollPositionFromThePointer) {
    const struct {
        int32_t pointerY;
        int32_t maximum;
        int32_t line;
    } cases[] = {
        {400, 100, 0},  // above the bar: the top
        {382, 100, 0},  // within 8 units of the top
        {376, 100, 4},  // 12 units down
        {244, 100, 50}, {100, 100, 100}, {107, 100, 100},  // within 8 of the bottom
        {244, 0, 0},
        // A text shorter than the box has nothing to scroll.
        {100, -5, 0}, {244, -5, 0},
    };
    for (const auto& c : cases) {
        inputPointerY = c.pointerY;
        EXPECT_EQ(GUI_ScrollFromPointer(100, 288, c.maximum), c.line) << c.pointerY << " " << c.maximum;
    }
    EXPECT_EQ(GUI_ScrollFromPointer(100, 0, 10), 0);
}

// The slider is 100 units wide, so 450 gives 50 * 255 / 100 = 127, rounded down. Within 3 units of
// either end the value snaps: 403 would be 7 and becomes 0, 497 would be 247 and becomes 255.
TEST(MenuPointerValues, SliderValueFromThePointer) {
    const struct {
        int32_t pointerX;
        int32_t value;
    } cases[] = {
        {400, 0}, {403, 0}, {404, 10}, {450, 127}, {420, 51}, {496, 244}, {497, 255}, {600, 255},
    };
    for (const auto& c : cases) {
        inputPointerX = c.pointerX;
        EXPECT_EQ(GUI_SliderFromPointer(400, 255), c.value) << c.pointerX;
    }
    inputPointerX = 420;
    // The second argument is the value at the right end: with 100, each unit of the slider is
    // worth one.
    EXPECT_EQ(GUI_SliderFromPointer(400, 100), 20);
}

}  // namespace
