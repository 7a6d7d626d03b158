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

namespace {

// Menu pages the function keys open.
const int32_t kPageF2 = 105;
const int32_t kPageF3 = 104;
const int32_t kPageF4 = 102;
const int32_t kPageF5 = 101;
const int32_t kPageF8 = 108;

}  // namespace

void Sys_PausedPass() {
    G_RunPausedFrame();
}

void Sys_MenuKeys() {
    if (!editActive && !guiActive) {
        if (Input_KeyOnce(KEY_F2)) {
            GUI_Show(kPageF2);
        }
        if (Input_KeyOnce(KEY_F3)) {
            GUI_Show(kPageF3);
        }
        if (Input_KeyOnce(KEY_F4)) {
            GUI_Show(kPageF4);
        }
        // With cheats on, the developer's F5 belongs to the game tick.
        if (!(sysDeveloper && sysCheats) && Input_KeyOnce(KEY_F5)) {
            GUI_Show(kPageF5);
        }
    }
    if (sysDeveloper && Input_KeyOnce(KEY_F8)) {
        GUI_Show(kPageF8);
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
