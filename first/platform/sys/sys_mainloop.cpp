// One pass of the first game's frame loop: time, input, the active mode's
// tick, sound, the wait for the frame cap, drawing and the function keys.
#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "render/render.h"

namespace {

// The game tick never advances more than this in one pass: a long stall
// slows the world down instead of making it jump.
const uint32_t kMaxTickMs = 77;
// Menu pages the function keys open.
const int32_t kPageHelp = 111;
const int32_t kPageSave = 107;
const int32_t kPageLoad = 106;
const int32_t kPageControls = 102;
const int32_t kPageSetup = 101;
const int32_t kPageDeveloper = 110;

void TickActiveMode() {
    if (guiActive) {
        sysTickMs = 0;
        sysFrameMs = 0;
    } else if (editActive) {
        sysTickMs = 0;
        Edit_Frame();
    } else if (sysPaused) {
        sysTickMs = 0;
        sysFrameMs = 0;
    } else {
        Snd_MusicTimeStep();
        gameClocks[0] += sysFrameMs;
        sysTickMs = sysFrameMs;
        if (sysFrameMs > kMaxTickMs) {
            sysFrameMs = kMaxTickMs;
        }
        G_RunFrame();
    }
}

void FunctionKeys() {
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
    if (Input_KeyOnce(KEY_F12)) {
        sysScreenshotPending = 1;
    }
    if (!guiActive && !editActive && !seqActive && Input_KeyOnce(KEY_PAUSE)) {
        sysPaused = !sysPaused;
        if (!sysPaused) {
            G_PlayerMouseAim(true);
        }
    }
}

}  // namespace

void Sys_MainLoop() {
    Sys_BeginPass();
    Input_Update();
    if (guiActive) {
        GUI_Frame();
    }
    sysFrameMs = Sys_ElapsedMs();
    TickActiveMode();
    if (!sysSkipSoundUpdate) {
        Snd_Update();
    }
    Sys_FrameLimit();
    if (!sysSkipDraw) {
        Sys_DrawFrame(false);
        // Saved before the swap, while the back buffer still holds the
        // picture.
        if (sysScreenshotPending) {
            sysScreenshotPending = 0;
            GL_Screenshot();
        }
        OS_GL_SwapBuffers();
        gameFadeLevel = 1.0f;
    }
    sysSkipDraw = 0;
    Sys_PadPause();
    FunctionKeys();
    sysSkipSoundUpdate = 0;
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
