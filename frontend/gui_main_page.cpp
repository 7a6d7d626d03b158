// The runs of entries both games' main pages hold.
#include "editor/editor.h"
#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"

PLIXO_GAME_BEGIN

void GUI_AddMainGameItems() {
    // A level may forbid saving, and the editor saves its own way.
    if (Cfg_GetInt("map_nosave") == 0 && !editActive) {
        GUI_AddItem("_save", GUI_KIND_BUTTON, GUI_PAGE_SAVE);
    }
    GUI_AddItem("_load", GUI_KIND_BUTTON, GUI_PAGE_LOAD);
    GUI_AddItem("_ctrl", GUI_KIND_BUTTON, GUI_PAGE_CONTROLS);
    GUI_AddItem("_setup", GUI_KIND_BUTTON, GUI_PAGE_SETUP);
    GUI_AddItem("_help", GUI_KIND_BUTTON, GUI_PAGE_HELP);
    GUI_AddItem("_exit", GUI_KIND_BUTTON, GUI_PAGE_EXIT);
}

void GUI_AddMainDeveloperItems() {
    if (sysDeveloper) {
        GUI_AddItem("_edit", GUI_KIND_BUTTON, GUI_ACTION_DEVELOPER);
    }
    if (sysCheats) {
        GUI_AddItem("_cheat", GUI_KIND_BUTTON, GUI_PAGE_CHEATS);
    }
}

PLIXO_GAME_END
