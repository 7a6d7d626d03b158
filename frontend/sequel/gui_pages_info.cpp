// The pages that show content or ask for a confirmation: help and its text
// pages, achievements, the database and its entries, extras, cheats, quit,
// and the in-game message page.
#include <cstdio>
#include <cstring>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"

PLIXO_GAME_BEGIN

namespace {

const int32_t kBottomY = 105;
// The achievement list scrolls over this many lines.
const int32_t kAchievementLines = 95;
// The database: categories 25 units apart, entry columns 220 apart that
// end below y 146, and room on a page for this many entries.
const int32_t kCategorySpacing = 25;
const int32_t kEntryColumnWidth = 220;
const int32_t kEntryColumnBottom = 146;
const int32_t kMaxEntries = 25;
// A button right of the back button stands this far past its label.
const int32_t kBesideBack = 310;
// The message page's box stands higher and further left.
const int32_t kMessageTop = 460;
const int32_t kMessageBoxX = 130;
const int32_t kMessageResumeY = 102;

// The second line of a two-line explanation leaves an empty line below
// it.
void AddExplanation(const char* first, const char* second) {
    GUI_AddItem(first, GUI_KIND_DIM, 0);
    GUI_AddItem(second, GUI_KIND_DIM, 0);
    GUI_SkipLine();
}

// The text box with the text buffer, and its scroll bar when either column
// holds more lines than the box shows.
void AddTextBox() {
    GUI_AddItem(" ", GUI_KIND_TEXT_BOX, 0);
    if (guiTextLines[0] > GUI_TEXT_BOX_LINES || guiTextLines[1] > GUI_TEXT_BOX_LINES) {
        GUI_AddItem(" ", GUI_KIND_SCROLL_BAR, GUI_SET_TEXT_SCROLL);
    }
}

// The back item at x 280 and, from the game, resuming to its right.
void AddBackAndResume(const char* backKey, int32_t backPage, bool resume) {
    GUI_AddItem(backKey, GUI_KIND_BUTTON, backPage);
    GuiItem& back = GUI_LastItem();
    back.x = GUI_TEXT_BOX_X;
    int32_t y = back.y;
    int32_t x = GL_TextWidth(back.label, 0) + kBesideBack;
    if (resume) {
        GUI_AddItem("_resume", GUI_KIND_BUTTON, GUI_ACTION_RESUME);
        GUI_LastItem().x = x;
        GUI_LastItem().y = y;
    }
}

bool SameGroup(const char* a, const char* b) {
    return strncmp(a, b, 2) == 0;
}

// Opens the entry page from the game: the menu at an empty page that the
// entry's text then fills.
void ShowEntryFromGame(int32_t entry) {
    GUI_Show(-1);
    if (!guiActive || guiPage != -1) {
        return;
    }
    // The way back through the database keeps offering to resume.
    guiFromNewEntry = 1;
    guiDatabaseEntry = entry;
    guiListSelection = cfgUnlockables[entry].category;
    guiPrevPage = GUI_PAGE_DATABASE_TEXT;
    guiPage = GUI_PAGE_DATABASE_TEXT;
    GUI_PageDatabaseText(true);
    GUI_UpdateHover();
    if (inputMouseShowUntil <= sysRealClock) {
        GUI_SelectStep(100);
    }
}

}  // namespace

void GUI_PageHelp(bool fromGame) {
    GUI_BeginPage("_help");
    GUI_AddItem("_hlpgame", GUI_KIND_BUTTON, GUI_PAGE_HELP_GAME);
    GUI_AddItem("_hlpedit", GUI_KIND_BUTTON, GUI_PAGE_HELP_EDITOR);
    GUI_AddItem("_hlpfaq", GUI_KIND_BUTTON, GUI_PAGE_FAQ);
    GUI_SkipLine();
    GUI_AddItem("_credits", GUI_KIND_BUTTON, GUI_PAGE_CREDITS);
    GUI_AddItem("_about", GUI_KIND_BUTTON, GUI_PAGE_ABOUT);
    GUI_SkipLine();
    GUI_AddItem("_back", GUI_KIND_BUTTON, GUI_PAGE_MAIN);
    if (fromGame) {
        GUI_AddItem("_resume", GUI_KIND_BUTTON, GUI_ACTION_RESUME);
    }
}

void GUI_PageText(const char* title, const char* file, const char* backKey, int32_t backPage) {
    GUI_BeginPage(title);
    GUI_BufferText(file);
    AddTextBox();
    GUI_AddItem(backKey, GUI_KIND_BUTTON, backPage);
    GUI_LastItem().x = GUI_TEXT_BOX_X;
}

void GUI_PageAchievements() {
    int32_t done = 0;
    for (const Challenge& challenge : challenges) {
        done += challenge.unlocked ? 1 : 0;
    }
    GUI_LoadImage("gui/menu_lock");
    GUI_BeginPage("_ach");
    guiTextPage = 1;
    guiTextLines[0] = kAchievementLines;
    guiTextLines[1] = 0;
    guiTextScroll = 0;
    guiItems[0].x = GUI_TEXT_BOX_X;
    char label[GUI_STRING_LENGTH];
    snprintf(label, sizeof(label), "Achievements unlocked: %d/%d", done, CHALLENGE_COUNT);
    GUI_AddItem(label, GUI_KIND_ACHIEVEMENT_BOX, 0);
    GUI_AddItem(" ", GUI_KIND_SCROLL_BAR, GUI_SET_TEXT_SCROLL);
    GUI_AddItem("_back", GUI_KIND_BUTTON, GUI_PAGE_MAIN);
    GUI_LastItem().x = GUI_TEXT_BOX_X;
}

void GUI_PageDatabase(bool reset) {
    if (reset) {
        guiListSelection = 0;
    }
    GUI_BeginPage("_data1");
    guiListPage = 1;
    guiItems[0].x = GUI_TEXT_BOX_X;
    int32_t first = numGuiItems;
    for (int32_t category = 0; category < 4; category++) {
        char key[16];
        snprintf(key, sizeof(key), "_data%d", category + 2);
        GUI_AddItem(key, GUI_KIND_LIST_OPTION, category);
    }
    int32_t x = GUI_TEXT_BOX_X;
    int32_t y = guiItems[first].y;
    for (int32_t i = first; i < numGuiItems; i++) {
        guiItems[i].x = x;
        guiItems[i].y = y;
        x += guiItems[i].w + kCategorySpacing;
    }
    const GuiItem& last = GUI_LastItem();
    int32_t top = last.y - last.h - 20;
    guiCursorY = top;
    GUI_AddDatabaseEntries(guiListSelection, top);
    guiCursorY = kBottomY;
    AddBackAndResume("_back", GUI_PAGE_MAIN, guiFromNewEntry != 0);
}

void GUI_AddDatabaseEntries(int32_t category, int32_t top) {
    int32_t column = 0;
    int32_t added = 0;
    const char* group = nullptr;
    guiCursorY = top;
    for (int32_t i = 0; i < numCfgUnlockables && i < CFG_MAX_UNLOCKABLES && added < kMaxEntries; i++) {
        const Unlockable& entry = cfgUnlockables[i];
        if (!entry.unlocked || entry.category != category) {
            continue;
        }
        // Entries whose names begin alike stand together; a new group
        // begins with an empty line unless it starts a column.
        if (group && !SameGroup(group, entry.name) && guiCursorY != top) {
            GUI_SkipLine();
            if (guiCursorY < kEntryColumnBottom) {
                column++;
                guiCursorY = top;
            }
        }
        group = entry.name;
        // An entry's label is shown as it stands, even when it begins with "_".
        GuiItem* item = GUI_AddItemText(entry.text, GUI_KIND_DATABASE_ENTRY, i);
        if (!item) {
            break;
        }
        added++;
        item->x = GUI_TEXT_BOX_X + kEntryColumnWidth * column;
        if (guiCursorY < kEntryColumnBottom) {
            column++;
            guiCursorY = top;
        }
    }
}

void GUI_PageDatabaseText(bool fromGame) {
    GUI_BeginPage("_data1");
    char path[CFG_UNLOCKABLE_NAME + 32];
    if (guiDatabaseEntry >= 0 && guiDatabaseEntry < numCfgUnlockables && guiDatabaseEntry < CFG_MAX_UNLOCKABLES) {
        snprintf(path, sizeof(path), "script/gui/txt_%s.txt", cfgUnlockables[guiDatabaseEntry].name);
        GUI_BufferText(path);
    } else {
        GUI_BufferText("");
    }
    AddTextBox();
    AddBackAndResume("_databk", GUI_PAGE_DATABASE_BACK, fromGame);
}

void GUI_ShowNewDatabaseEntry() {
    guiFromNewEntry = 1;
    int32_t entry = cfgLastUnlocked;
    if (entry >= 0 && entry < numCfgUnlockables && entry < CFG_MAX_UNLOCKABLES) {
        ShowEntryFromGame(entry);
        cfgLastUnlocked = -1;
        return;
    }
    GUI_Show(GUI_PAGE_DATABASE);
}

void GUI_OpenDatabaseEntry(int32_t entry) {
    if (entry < 0 || entry >= numCfgUnlockables || entry >= CFG_MAX_UNLOCKABLES) {
        return;
    }
    ShowEntryFromGame(entry);
}

void GUI_PageExtras() {
    GUI_BeginPage("_extra");
    AddExplanation("You must end your current", "game to view the extras.");
    GUI_AddItem("Are you sure?", GUI_KIND_DIM, 0);
    GUI_SkipLine();
    GUI_AddItem("_y", GUI_KIND_PAIR_LEFT, GUI_ACTION_EXTRAS);
    GUI_AddItem("_n", GUI_KIND_PAIR_RIGHT, GUI_PAGE_MAIN);
}

void GUI_PageCheats() {
    GUI_BeginPage("_cheat");
    AddExplanation("You know that cheating", "is lame, don't you?");
    if (editActive || seqActive) {
        GUI_AddItem("(Cheats un-available)", GUI_KIND_DIM, 0);
        GUI_SkipLine();
        GUI_AddItem("_back", GUI_KIND_BUTTON, GUI_PAGE_MAIN);
        return;
    }
    for (const GuiCheat& cheat : guiCheats) {
        GUI_AddItem(cheat.key, GUI_KIND_BUTTON, cheat.action);
    }
    GUI_SkipLine();
    GUI_AddItem("_back", GUI_KIND_BUTTON, GUI_PAGE_MAIN);
}

void GUI_PageExit() {
    GUI_BeginPage("_exit");
    AddExplanation("Are you sure you want", "to quit?");
    GUI_AddItem("_y", GUI_KIND_PAIR_LEFT, GUI_ACTION_QUIT);
    GUI_AddItem("_n", GUI_KIND_PAIR_RIGHT, GUI_PAGE_MAIN);
}

void GUI_PageMessage(const char* path) {
    GUI_Show(-1);
    if (!guiActive || guiPage != -1) {
        return;
    }
    guiCursorY = kMessageTop;
    guiMessagePage = 1;
    GUI_BufferText(path);
    GUI_AddItem(" ", GUI_KIND_TEXT_BOX, 0);
    guiItems[0].x = kMessageBoxX;
    if (guiTextLines[0] > GUI_TEXT_BOX_LINES || guiTextLines[1] > GUI_TEXT_BOX_LINES) {
        GUI_AddItem(" ", GUI_KIND_SCROLL_BAR, GUI_SET_TEXT_SCROLL);
    }
    guiCursorY = kMessageResumeY;
    GUI_AddItem("_resume", GUI_KIND_BUTTON, GUI_ACTION_RESUME);
}

PLIXO_GAME_END
