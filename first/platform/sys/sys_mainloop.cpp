// The first game's own parts of the frame loop: the paused pass, the menu
// pages the function keys open and the frame's drawing.
#include "editor/editor.h"
#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"

PLIXO_GAME_BEGIN

namespace {

// Menu pages the function keys open.
const int32_t kPageHelp = 111;
const int32_t kPageSave = 107;
const int32_t kPageLoad = 106;
const int32_t kPageControls = 102;
const int32_t kPageSetup = 101;
const int32_t kPageDeveloper = 110;

}  // namespace

void Sys_PausedPass() {
    sysTickMs = 0;
    sysFrameMs = 0;
}

void Sys_MenuKeys() {
    if (!editActive) {
        if (Input_KeyOnce(KEY_F1)) {
            GUI_Show(kPageHelp);
        }
        if (Input_KeyOnce(KEY_F2)) {
            GUI_Show(kPageSave);
        }
        if (Input_KeyOnce(KEY_F3)) {
            GUI_Show(kPageLoad);
        }
        if (Input_KeyOnce(KEY_F4)) {
            GUI_Show(kPageControls);
        }
        // With cheats on, the developer's F5 belongs to the game tick.
        if (!(sysDeveloper && sysCheats) && Input_KeyOnce(KEY_F5)) {
            GUI_Show(kPageSetup);
        }
    }
    if (sysDeveloper && Input_KeyOnce(KEY_F8)) {
        GUI_Show(kPageDeveloper);
    }
}

void Sys_DrawFrame(bool capture) {
    GL_BeginFrame();
    if (!capture) {
        Sys_CountFrame();
    }
    Sys_DrawActiveMode(capture);
    if (!capture && !sysPromo) {
        GL_DrawNotification();
        if (sysDeveloper && sysShowFps) {
            GL_Print(680, 580, cfgTextColor, 1.0f, 0, "FPS %.02f", sysFps);
        }
    }
    GL_EndFrame(capture);
}

PLIXO_GAME_END
