// The menu's start-up: the font, the GUI scripts, the item template, the
// fixed menu pictures and the start times of the timed menu values.
#include "frontend/gui.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "world/save.h"

PLIXO_GAME_BEGIN

namespace {

// The menu strings come from "script/gui/gui_menu.txt", which the
// challenge start-up reads before these.
const char* const kGuiScripts[] = {
    "script/gui/gui_editor.txt",
    "script/gui/gui_sequences.txt",
    "script/gui/gui_levels.txt",
};

}  // namespace

void GUI_Init() {
    Sys_Printf("\t- Initializing GUI");
    GL_LoadFont();
    for (const char* script : kGuiScripts) {
        Script_Load(script, SCRIPT_DATA);
    }
    guiItemTemplate = GuiItem();
    guiItemTemplate.param = -200;
    guiItemTemplate.id = -100;
    guiItemTemplate.kind = -200;

    // The main page once, so that its strings are looked up at start; the
    // menu stays closed.
    GUI_OpenMenu(GUI_PAGE_MAIN, false, false, true);
    guiPage = -1;
    guiPrevPage = -1;

    GUI_LoadPictures();
    Save_ClearCheckpoints();

    uint32_t now = sysRealClock;
    for (GuiNoticeTime& times : guiNoticeTimes) {
        times.start = now;
    }
    inputMouseShowUntil = now;
    guiTooltipHideTime = now;
    guiTooltipShowTime = now;
}

PLIXO_GAME_END
