// The sequel's own parts of the frame loop: the paused pass and the menu
// pages the function keys open.
#include "frontend/gui.h"
#include "game/game.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"

PLIXO_GAME_BEGIN

const SysMenuKey sysMenuKeys[] = {
    {KEY_F2, GUI_PAGE_SAVE, 0, 0},
    {KEY_F3, GUI_PAGE_LOAD, 0, 0},
    {KEY_F4, GUI_PAGE_CONTROLS, 0, 0},
    {KEY_F5, GUI_PAGE_SETUP, 0, 1},
    {KEY_F8, GUI_PAGE_DEVELOPER, 1, 0},
};
const int32_t numSysMenuKeys = sizeof(sysMenuKeys) / sizeof(sysMenuKeys[0]);

void Sys_PausedPass() {
    G_RunPausedFrame();
}

PLIXO_GAME_END
