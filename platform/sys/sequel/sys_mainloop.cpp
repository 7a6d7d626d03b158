// The sequel's own parts of the frame loop: the paused pass, the menu pages
// the function keys open and the frame's drawing.
#include "editor/editor.h"
#include "frontend/gui.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"

PLIXO_GAME_BEGIN

void Sys_PausedPass() {
    G_RunPausedFrame();
}

// The function keys open menu pages: F2 save, F3 load, F4 controls, F5
// setup and, in developer mode, F8 the developer page.
void Sys_MenuKeys() {
    if (!editActive && !guiActive) {
        if (Input_KeyOnce(KEY_F2)) {
            GUI_Show(GUI_PAGE_SAVE);
        }
        if (Input_KeyOnce(KEY_F3)) {
            GUI_Show(GUI_PAGE_LOAD);
        }
        if (Input_KeyOnce(KEY_F4)) {
            GUI_Show(GUI_PAGE_CONTROLS);
        }
        // With cheats on, the developer's F5 belongs to the game tick.
        if (!(sysDeveloper && sysCheats) && Input_KeyOnce(KEY_F5)) {
            GUI_Show(GUI_PAGE_SETUP);
        }
    }
    if (sysDeveloper && Input_KeyOnce(KEY_F8)) {
        GUI_Show(GUI_PAGE_DEVELOPER);
    }
}

void Sys_DrawFrame(bool capture) {
    if (!capture) {
        Sys_CountFrame();
    }
    Sys_DrawActiveMode(capture);
    if (!capture && !sysPromo) {
        GL_DrawNotification();
        if (sysDeveloper && sysShowFps) {
            GL_Print(680, 580, cfgGuiColor, 1.0f, 0, "FPS %.02f", sysFps);
        }
    }
    GL_EndFrame(capture);
}

PLIXO_GAME_END
