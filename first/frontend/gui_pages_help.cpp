// The help page, the three text pages it leads to (game help, editor help,
// about) and the cheats page.
#include <cstdio>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"

// Builds the help menu, its three text pages and the cheats page. The text pages share TextPage,
// which buffers a script file and shows it in a box with a scroll slider. They return to the help
// page, which itself leads back to the main page.
PLIXO_GAME_BEGIN

namespace {

// The line the text box starts on; the box is 216 high and its line 19.
const int32_t kTextBoxTop = 350;

void TextPage(const char* title, const char* file) {
    GUI_BeginPage(title);
    GUI_BufferText(file);
    // Sets the cursor outright, so the box starts at the same height whatever GUI_BeginPage left
    // there.
    guiCursorY = kTextBoxTop;
    GUI_AddItem(" ", GUI_KIND_TEXT_BOX, 0);
    GUI_AddItem("_hlproll", GUI_KIND_SLIDER, GUI_SET_TEXT_SCROLL);
    // Being last, this is also the entry GUI_Toggle activates, so stepping back from a text goes
    // to the help page.
    GUI_AddItem("_hlpbk", GUI_KIND_BUTTON, GUI_PAGE_HELP);
}

}  // namespace

void GUI_PageHelp(bool fromGame) {
    GUI_BeginPage("_help");
    GUI_AddItem("_hlpgame", GUI_KIND_BUTTON, GUI_PAGE_HELP_GAME);
    GUI_AddItem("_hlpedit", GUI_KIND_BUTTON, GUI_PAGE_HELP_EDITOR);
    GUI_CursorStep(1.0f);
    GUI_AddItem("_about", GUI_KIND_BUTTON, GUI_PAGE_ABOUT);
    GUI_CursorStep(1.0f);
    GUI_AddItem("_back", GUI_KIND_BUTTON, GUI_PAGE_MAIN);
    if (fromGame) {
        GUI_AddItem("_resume", GUI_KIND_BUTTON, GUI_ACTION_RESUME);
    }
}

void GUI_PageHelpGame() {
    TextPage("_hlpgame", "script/gui/help_game.txt");
}

void GUI_PageHelpEditor() {
    TextPage("_hlpedit", "script/gui/help_editor.txt");
}

void GUI_PageAbout() {
    char title[GUI_STRING_LENGTH];
    // The two numbers make the title end in v4.1.
    snprintf(title, sizeof(title), "%s v%d.%d", "PLIXO", 4, 1);
    TextPage(title, "script/gui/help_about.txt");
}

void GUI_PageCheats() {
    GUI_BeginPage("_cheat");
    GUI_AddItem("You know that cheating", GUI_KIND_DIM_TEXT, 0);
    GUI_AddItem("is lame, don't you?", GUI_KIND_DIM_TEXT, 0);
    GUI_CursorStep(1.0f);
    // The editor and running sequences get a notice in place of the cheat buttons.
    if (editActive || seqActive) {
        GUI_AddItem("(Cheats un-available)", GUI_KIND_DIM_TEXT, 0);
    } else {
        // The numbered actions are not in page order, so a button's parameter can't be worked out
        // from its position.
        GUI_AddItem("_idfa", GUI_KIND_BUTTON, 231);
        GUI_AddItem("_iddqd", GUI_KIND_BUTTON, GUI_ACTION_CHEAT_GOD);
        GUI_AddItem("_givekey", GUI_KIND_BUTTON, 229);
        GUI_AddItem("_idbeholdt", GUI_KIND_BUTTON, 225);
        GUI_AddItem("_idbeholdb", GUI_KIND_BUTTON, 227);
        GUI_AddItem("_impulse255", GUI_KIND_BUTTON, 226);
        GUI_AddItem("_fullb", GUI_KIND_BUTTON, 228);
    }
    GUI_CursorStep(1.0f);
    GUI_AddItem("_back", GUI_KIND_BUTTON, GUI_PAGE_MAIN);
}

PLIXO_GAME_END
