// The menu's state, its items and pages: laying items out, opening and
// switching pages, showing, toggling and closing the menu, and activating
// an item.
#include "frontend/gui.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"

// Builds the menu's pages as one flat array of items, guiItems, and moves the player between them.
// GUI_OpenMenu resets the state left by the old page, has BuildPage call the new page's builder
// and then lets PlacePointer settle the pointer. Items are added from top to bottom through
// AddItem, which takes each height from guiCursorY and lowers it for the next. GUI_ActivateItem
// closes the circle: an item either opens another page or is handed to GUI_DoItem. GUI_Show and
// GUI_Toggle count on the order of the items, since they treat a page's last item as its way back.
PLIXO_GAME_BEGIN

int32_t guiListSelection = 0;
// Index in guiItems of the scroll bar being dragged, or -1 for none. Indices change with the page,
// so GUI_OpenMenu resets it.
int32_t guiScrollDrag = -1;
// Below GUI_COOP_DONE the join is still under way. A player counts as joined once the stage is
// above their index, so stage 1 means that only player 0 has a device.
int32_t guiCoopStage = GUI_COOP_DONE;
// The device of each player: a pad's number from 0 up, or a negative value for the keyboard and
// mouse.
int32_t guiCoopDevices[2] = {-1, -1};
// Makes the next GUI_Toggle close the menu even if the page does not end in a resume item;
// CloseMenu clears it.
uint8_t guiCloseRequest = 0;
uint8_t guiListPage = 0;
uint8_t guiMessagePage = 0;
uint8_t guiFromNewEntry = 0;
int32_t guiDatabaseEntry = 0;
// The id of the database entry last opened, which is its index plus one, or -1 when there is none
// to return to.
int32_t guiDatabaseItem = -1;
int32_t guiSettings[GUI_SETTINGS];
// Another name for one element of guiSettings, so an item that works on GUI_SET_TEXT_SCROLL and
// the code that draws the text share one value.
int32_t& guiTextScroll = guiSettings[GUI_SET_TEXT_SCROLL];

namespace {

const int32_t kTitleHeight = 36;
const int32_t kTitleY = 451;
const int32_t kFirstItemY = 412;
const int32_t kMainFirstItemY = 400;
const int32_t kBoxHeight = 288;
const int32_t kSlotHeight = 48;

// Kinds whose items have a place and size of their own, whatever their
// label.
const GuiFixedPlace kFixedPlaces[] = {
    {GUI_KIND_KEY, 420, 77, GUI_LINE_HEIGHT},
    {GUI_KIND_TOGGLE, 415, 33, GUI_LINE_HEIGHT},
    {GUI_KIND_ARROW_LEFT, 411, 18, GUI_LINE_HEIGHT},
    {GUI_KIND_ARROW_RIGHT, 535, 18, GUI_LINE_HEIGHT},
    {GUI_KIND_SLIDER, 415, 100, GUI_LINE_HEIGHT},
    {GUI_KIND_SCROLL_BAR, 0, 18, kBoxHeight},
    {GUI_KIND_SAVE_SLOT, 290, 264, kSlotHeight},
    {GUI_KIND_LOAD_SLOT, 290, 264, kSlotHeight},
    {GUI_KIND_VALUE_TOGGLE, 420, 100, GUI_LINE_HEIGHT},
    {GUI_KIND_TEXT_BOX, GUI_TEXT_BOX_X, 460, kBoxHeight},
    {GUI_KIND_ACHIEVEMENT_BOX, GUI_TEXT_BOX_X, 460, kBoxHeight},
    {GUI_KIND_COOP_PANEL, 274, 248, 208},
};

// Null for a kind without an entry, which AddItem takes as the sign to work out the place and
// width from the label.
const GuiFixedPlace* FixedPlaceOf(int32_t kind) {
    return GUI_FixedPlaceOf(kFixedPlaces, (int32_t)(sizeof(kFixedPlaces) / sizeof(kFixedPlaces[0])), kind);
}

// The text pages: their title, file and the way back.
struct TextPage {
    int32_t page;
    // Null means that BuildTextPage puts the title together itself.
    const char* title;
    const char* file;
    const char* backKey;
    int32_t backPage;
};
const TextPage kTextPages[] = {
    {GUI_PAGE_HELP_GAME, "_hlpgame", "script/gui/help_game.txt", "_hlpbk", GUI_PAGE_HELP},
    {GUI_PAGE_ABOUT, nullptr, "script/gui/help_about.txt", "_hlpbk", GUI_PAGE_HELP},
    {GUI_PAGE_FAQ, "_hlpfaq", "script/gui/help_faq.txt", "_hlpbk", GUI_PAGE_HELP},
    {GUI_PAGE_CREDITS, "_credits", "script/gui/help_credits.txt", "_hlpbk", GUI_PAGE_HELP},
    {GUI_PAGE_HELP_EDITOR, "_hlpedit", "script/gui/help_editor.txt", "_hlpbk", GUI_PAGE_HELP},
    {GUI_PAGE_HELP_GAMEPAD, "_padview", "script/gui/help_gamepad.txt", "_backctrl", GUI_PAGE_CONTROLS},
};

// The pointer is moved on the player's behalf only while this holds, so that a mouse in use is not
// pulled away.
bool MouseIdle() {
    return inputMouseShowUntil <= sysRealClock;
}

// Returns false for a page that is not in the table, and BuildPage then goes on to its switch.
bool BuildTextPage(int32_t page) {
    for (const TextPage& text : kTextPages) {
        if (text.page != page) {
            continue;
        }
        char title[GUI_STRING_LENGTH];
        if (text.title) {
            Str_Copy(title, text.title, sizeof(title));
        } else {
            // The about page is titled with the program and its version.
            snprintf(title, sizeof(title), "%s %d.%d", SYS_PROGRAM_WORD, SYS_VERSION_MAJOR, SYS_VERSION_MINOR);
        }
        GUI_PageText(title, text.file, text.backKey, text.backPage);
        return true;
    }
    return false;
}

void BuildPage(int32_t page, bool fromGame, bool navigate) {
    if (BuildTextPage(page)) {
        return;
    }
    switch (page) {
        case GUI_PAGE_MAIN:
            GUI_PageMain(fromGame);
            break;
        case GUI_PAGE_SETUP:
            GUI_PageSetup();
            break;
        case GUI_PAGE_CONTROLS:
            GUI_PageControls();
            break;
        case GUI_PAGE_EXIT:
            GUI_PageExit();
            break;
        case GUI_PAGE_LOAD:
            GUI_PageLoad(fromGame);
            break;
        case GUI_PAGE_SAVE:
            GUI_PageSave(fromGame);
            break;
        case GUI_PAGE_CHEATS:
            GUI_PageCheats();
            break;
        case GUI_PAGE_DEVELOPER:
            GUI_PageDeveloper();
            break;
        case GUI_PAGE_HELP:
            GUI_PageHelp(fromGame);
            break;
        case GUI_PAGE_NEW_GAME:
        case GUI_PAGE_NEW_COOP:
            GUI_PageNewGame(page, navigate);
            break;
        case GUI_PAGE_EXTRAS:
            GUI_PageExtras();
            break;
        case GUI_PAGE_ACHIEVEMENTS:
            GUI_PageAchievements();
            break;
        case GUI_PAGE_VIDEO:
            GUI_PageVideo(navigate);
            break;
        case GUI_PAGE_DATABASE:
            GUI_PageDatabase(navigate);
            break;
        case GUI_PAGE_DATABASE_BACK:
            GUI_PageDatabase(false);
            break;
        case GUI_PAGE_DATABASE_TEXT:
            GUI_PageDatabaseText(fromGame);
            break;
        case GUI_PAGE_KEYS:
            GUI_PageKeys();
            break;
        case GUI_PAGE_COOP_PLAYERS:
        case GUI_PAGE_COOP_REASSIGN:
            GUI_PageCoopPlayers(page);
            break;
        case GUI_PAGE_SKILL:
            GUI_PageSkill(203, GUI_PAGE_NEW_GAME);
            break;
        case GUI_PAGE_SKILL_COOP:
            GUI_PageSkill(207, GUI_PAGE_NEW_COOP);
            break;
        default:
            // The message page fills its empty page itself.
            break;
    }
    GUI_ClampPageSettings();
}

// With the mouse left alone, the pointer moves from the hovered item onto
// the nearest item of the same kind on the rebuilt page.
void KeepPointerOnKind() {
    if (!guiHovering) {
        GUI_SelectStep(100);
        return;
    }
    int32_t nearest = -1;
    float best = 0.0f;
    for (int32_t i = 0; i < numGuiItems; i++) {
        const GuiItem& item = guiItems[i];
        if (item.kind != guiHoverItem.kind) {
            continue;
        }
        // Measured to the spot where the pointer would be put: the middle of the item's width, one
        // unit above its y. An item at x 420, y 300 and 100 wide is measured at 470, 301.
        float d = G_Distance((float)inputPointerX, (float)inputPointerY, (float)(item.x + item.w / 2),
                             (float)(item.y + 1));
        if (nearest < 0 || d < best) {
            nearest = i;
            best = d;
        }
    }
    // If the page has no item of that kind, the pointer stays where it is and only the hover is
    // worked out anew.
    if (nearest >= 0) {
        inputPointerX = guiItems[nearest].x + guiItems[nearest].w / 2;
        inputPointerY = guiItems[nearest].y + 1;
    }
    GUI_UpdateHover();
}

// Without select the pointer is left alone, except on the video page, where it follows the kind of
// item it was on.
void PlacePointer(int32_t page, bool select) {
    if (!select) {
        if (page == GUI_PAGE_VIDEO && MouseIdle()) {
            KeepPointerOnKind();
        }
        return;
    }
    GUI_UpdateHover();
    if (page == GUI_PAGE_DATABASE_BACK) {
        // Back from an entry: the database again, with the pointer on the
        // entry that was read.
        guiPage = GUI_PAGE_DATABASE;
        if (guiDatabaseItem >= 0 && MouseIdle()) {
            // Ids start at 1 and indices at 0: the entry with id 3 is item 2.
            GUI_PointAt(guiDatabaseItem - 1);
        }
        guiDatabaseItem = -1;
        return;
    }
    if (MouseIdle()) {
        GUI_SelectStep(100);
    }
}

void CloseMenu() {
    GUI_ClearImages();
    Snd_PlaySample2D(SND_GUI_MENU_DOWN);
    guiActive = 0;
    guiPage = -1;
    guiPrevPage = -1;
    Input_KeyOnce(INPUT_RESET_CODE);
    guiCloseRequest = 0;
}

void ActivateLastItem() {
    if (numGuiItems > 0) {
        GUI_ActivateItem(guiItems[numGuiItems - 1]);
    }
}

// Adds one item at the cursor and moves the cursor below it. A label starting with an underscore
// is looked up as a string key only if mayBeKey is set. On a full page the item is dropped with a
// warning, and neither the count nor the cursor changes.
void AddItem(const char* label, int32_t kind, int32_t param, bool mayBeKey) {
    if (!label) {
        label = "";
    }
    if (numGuiItems >= GUI_MAX_ITEMS) {
        Sys_Warning("Menu page full", label, "GUI_AddItem", "");
        return;
    }
    int32_t index = numGuiItems;
    GuiItem& item = guiItems[index];
    // The slot may still hold an item of an earlier page, so every field starts from the template.
    item = guiItemTemplate;
    if (mayBeKey && label[0] == '_') {
        GUI_GetStrings(&item, &item, label);
    } else {
        Str_Copy(item.label, label, sizeof(item.label));
    }
    item.kind = kind;
    item.param = param;
    item.id = index + 1;
    item.y = guiCursorY;
    item.h = GUI_LINE_HEIGHT;
    const GuiItem* before = index > 0 ? &guiItems[index - 1] : nullptr;

    const GuiFixedPlace* fixed = FixedPlaceOf(kind);
    if (fixed) {
        item.x = fixed->x;
        item.w = fixed->w;
        item.h = fixed->h;
    }
    switch (kind) {
        case GUI_KIND_TITLE:
        case GUI_KIND_LARGE_DIM:
            // Before measuring, since capitals can differ in width from the letters they replace.
            G_StringToUpper(item.label);
            item.w = GL_TextWidth(item.label, 1);
            item.x = 400 - item.w / 2;
            item.h = kTitleHeight;
            break;
        case GUI_KIND_TEXT_BOX:
        case GUI_KIND_ACHIEVEMENT_BOX:
            // An extra line below the box. The item's own y is already set, so only what follows
            // moves down.
            guiCursorY -= GUI_LINE_HEIGHT;
            break;
        case GUI_KIND_ARROW_RIGHT:
            // Both arrows of a pair know the distance between them.
            if (before) {
                // With the fixed places 411 and 535, both arrows store 124.
                item.aux = item.x - before->x;
                guiItems[index - 1].aux = item.aux;
            }
            break;
        case GUI_KIND_SLIDER:
            if (param == GUI_SET_TEXT_SCROLL) {
                item.x = 210;
            }
            break;
        case GUI_KIND_SCROLL_BAR:
            // Beside the text box before it, reaching down its height.
            item.x = before ? before->x + before->w + 4 : 4;
            // The bar extends upward from its y: beside a box at 412 it starts at 412 - 288 + 19 =
            // 143 and ends at 431.
            item.y = (before ? before->y : guiCursorY) - kBoxHeight + 19;
            break;
        case GUI_KIND_SAVE_SLOT:
        case GUI_KIND_LOAD_SLOT:
            item.y = guiCursorY - 36;
            break;
        default:
            // A kind from the table keeps its place; the code below would replace it with one
            // based on the label.
            if (fixed) {
                break;
            }
            item.w = GL_TextWidth(item.label, 0);
            if (kind == GUI_KIND_PAIR_LEFT) {
                item.x = 320;
            } else if (kind == GUI_KIND_PAIR_RIGHT) {
                // Right-aligned to 480, as far right of the centre at 400 as the left half starts
                // left of it. A label 60 wide goes to 420.
                item.x = 480 - item.w;
            } else {
                item.x = 400 - item.w / 2;
            }
            break;
    }
    // The left half of a pair shares its line with the right half; the
    // text box's scroll bar stands beside the box.
    bool sharesLine = kind == GUI_KIND_ARROW_LEFT || kind == GUI_KIND_PAIR_LEFT ||
                      (kind == GUI_KIND_SCROLL_BAR && param == GUI_SET_TEXT_SCROLL);
    if (!sharesLine) {
        // One unit of space separates items: a save slot 48 high takes the cursor from 412 to 363.
        guiCursorY -= item.h + 1;
    }
    numGuiItems++;
}

}  // namespace

void GUI_AddItem(const char* label, int32_t kind, int32_t param) {
    AddItem(label, kind, param, true);
}

// Shows the text as it is, even with a leading underscore. The result is null if the page was
// full; otherwise it points into guiItems and holds only until the next page is built over it.
GuiItem* GUI_AddItemText(const char* text, int32_t kind, int32_t param) {
    int32_t before = numGuiItems;
    AddItem(text, kind, param, false);
    return numGuiItems > before ? &guiItems[before] : nullptr;
}

// On an empty page this is the first slot, whose contents the next added item replaces.
GuiItem& GUI_LastItem() {
    return guiItems[numGuiItems > 0 ? numGuiItems - 1 : 0];
}

void GUI_SkipLine() {
    guiCursorY -= GUI_LINE_HEIGHT + 1;
}

void GUI_BeginPage(const char* title) {
    guiListPage = 0;
    guiMessagePage = 0;
    guiTextPage = 0;
    guiCursorY = kTitleY;
    GUI_AddItem(title, GUI_KIND_TITLE, 0);
    // The title alone would leave the cursor at 451 - 37 = 414; setting it gives titled pages the
    // same first line.
    guiCursorY = kFirstItemY;
}

void GUI_OpenMenu(int32_t page, bool fromGame, bool navigate, bool select) {
    // While the game data loads, the slots hold the loading pictures.
    if (!sysBooting) {
        GUI_ClearImages();
    }
    guiTyping = 0;
    guiCoopStage = GUI_COOP_DONE;
    guiKeyCapture = -1;
    guiScrollDrag = -1;
    guiTooltipItem.id = -1;
    numGuiItems = 0;
    if (navigate) {
        // Page numbers decide the sound: from an open menu, going to a lower number counts as
        // going back.
        bool back = guiActive && page < guiPage;
        Snd_PlaySample2D(back ? SND_GUI_MENU_DOWN : SND_GUI_MENU_UP);
    }
    // Has to be saved before guiPage changes, and guiPage is set before the page is built.
    guiPrevPage = guiPage;
    if (page < GUI_PAGE_DATABASE || page > GUI_PAGE_DATABASE_TEXT) {
        guiFromNewEntry = 0;
    }
    guiPage = page;
    // The key that opened the page must not act on it again.
    Input_KeyOnce(INPUT_RESET_CODE);
    if (page == GUI_PAGE_MAIN) {
        guiListPage = guiMessagePage = guiTextPage = 0;
        guiCursorY = kMainFirstItemY;
    }
    BuildPage(page, fromGame, navigate);
    PlacePointer(page, select);
}

void GUI_Show(int32_t page) {
    // Tested before anything is touched, so a refused save page leaves an open menu as it was.
    if (page == GUI_PAGE_SAVE && Cfg_GetInt("map_nosave") != 0) {
        return;
    }
    guiTooltipItem.id = -1;
    guiHoverItem.id = -1;
    // With the menu already open, the requested page is ignored and the call acts as a step back.
    if (guiActive) {
        ActivateLastItem();
        return;
    }
    GL_CaptureScreen();
    if (!guiActive) {
        guiActive = 1;
        GUI_OpenMenu(page, true, true, true);
        GUI_UpdateHover();
    }
}

// Each call undoes one thing, innermost first: a key capture, then a co-op join, and only then the
// page or the whole menu.
void GUI_Toggle() {
    guiTooltipItem.id = -1;
    guiHoverItem.id = -1;
    if (!guiActive) {
        GL_CaptureScreen();
        GUI_OpenMenu(GUI_PAGE_MAIN, false, true, true);
        G_MenuRepeatTime(playerStates[0]) = sysRealClock;
        guiActive = 1;
        return;
    }
    if (guiKeyCapture >= 0) {
        guiKeyCapture = -1;
        return;
    }
    if (guiCoopStage < GUI_COOP_DONE) {
        // GUI_Frame leaves the join page.
        guiCoopStage = GUI_COOP_BACK_OUT;
        return;
    }
    bool resumes = numGuiItems > 0 && guiItems[numGuiItems - 1].param == GUI_ACTION_RESUME;
    if (resumes || guiCloseRequest) {
        CloseMenu();
        return;
    }
    // The last item of a page is its way back.
    ActivateLastItem();
}

// The item is a copy, because opening a page overwrites guiItems, where ActivateLastItem takes it
// from.
void GUI_ActivateItem(GuiItem item) {
    if (item.kind >= GUI_KIND_PASSIVE) {
        return;
    }
    // Comes before the range test below, since an entry's param is its database number and could
    // fall between 100 and 199.
    if (item.kind == GUI_KIND_DATABASE_ENTRY) {
        guiDatabaseEntry = item.param;
        guiDatabaseItem = item.id;
        GUI_OpenMenu(GUI_PAGE_DATABASE_TEXT, false, true, true);
        return;
    }
    // Params from 100 to 199 are page numbers, except on key items, which go to GUI_DoItem
    // whatever their param.
    if (item.param >= 100 && item.param <= 199 && item.kind != GUI_KIND_KEY) {
        GUI_OpenMenu(item.param, false, true, true);
        return;
    }
    GUI_DoItem(item);
}

PLIXO_GAME_END
