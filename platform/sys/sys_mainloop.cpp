// One frame of the game thread: time, input, the active mode's tick,
// sound, the wait for the frame cap, drawing and the function keys.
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

// The game tick never advances more than this in one frame: a long stall
// slows the world down instead of making it jump.
const uint32_t kMaxTickMs = 77;
// Menu pages the function keys open.
const int32_t kPageF2 = 105;
const int32_t kPageF3 = 104;
const int32_t kPageF4 = 102;
const int32_t kPageF5 = 101;
const int32_t kPageF8 = 108;

void TickActiveMode() {
    if (guiActive) {
        sysTickMs = 0;
        sysFrameMs = 0;
    } else if (editActive) {
        sysTickMs = 0;
        Edit_Frame();
    } else if (!sysPaused) {
        Snd_MusicTimeStep();
        gameClocks[0] += sysFrameMs;
        sysTickMs = sysFrameMs;
        if (sysFrameMs > kMaxTickMs) {
            sysFrameMs = kMaxTickMs;
        }
        G_RunFrame();
    } else {
        G_RunPausedFrame();
    }
    if (!sysSkipSoundUpdate) {
        Snd_Update();
    }
}

void DrawFrame() {
    Sys_CountFrame();
    Sys_DrawActiveMode(false);
    if (!sysPromo) {
        GL_DrawNotification();
        if (sysDeveloper && sysShowFps) {
            GL_Print(680, 580, cfgGuiColor, 1.0f, 0, "FPS %.02f", sysFps);
        }
    }
    GL_EndFrame(false);
    if (sysScreenshotPending) {
        sysScreenshotPending = 0;
        GL_Screenshot();
    }
    OS_GL_SwapBuffers();
    gameFadeLevel = 1.0f;
}

void FunctionKeys() {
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
    Sys_FrameLimit();
    if (!sysSkipDraw) {
        DrawFrame();
    }
    sysSkipDraw = 0;
    Sys_PadPause();
    FunctionKeys();
    sysSkipSoundUpdate = 0;
}

void Sys_DrawFrame(bool capture) {
    Sys_DrawActiveMode(capture);
    GL_EndFrame(capture);
}
