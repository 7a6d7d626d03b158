// One pass of the game thread's frame loop: time, input, the active mode's
// tick, sound, the wait for the frame cap, drawing and the function keys.
// What a game does its own way (the paused pass, the menu pages its keys
// open, the start of its frame's drawing) lives in its sys_mainloop.cpp.
#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"

PLIXO_GAME_BEGIN

namespace {

void TickActiveMode() {
    if (guiActive) {
        sysTickMs = 0;
        sysFrameMs = 0;
    } else if (editActive) {
        sysTickMs = 0;
        Edit_Frame();
    } else if (sysPaused) {
        Sys_PausedPass();
    } else {
        Snd_MusicTimeStep();
        gameClocks[CLOCK_REAL] += sysFrameMs;
        sysTickMs = sysFrameMs;
        if (sysFrameMs > SYS_MAX_TICK_MS) {
            sysFrameMs = SYS_MAX_TICK_MS;
        }
        sysPlayMs += sysFrameMs;
        G_RunFrame();
    }
}

void PresentFrame() {
    Sys_DrawFrame(false);
    // Saved before the swap, while the back buffer still holds the picture.
    if (sysScreenshotPending) {
        sysScreenshotPending = 0;
        GL_Screenshot();
    }
    // A late frame with vsync on swaps at once instead of waiting a whole
    // refresh more and halving the rate.
    GL_SetLateSwap(Sys_SwapLate());
    OS_GL_SwapBuffers();
    Sys_SwapDone();
    gameFadeLevel = 1.0f;
}

void FunctionKeys() {
    Sys_MenuKeys();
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

void Sys_MenuKeys() {
    bool gameKeys = !editActive && (SYS_MENU_KEYS_OVER_MENU || !guiActive);
    for (int32_t i = 0; i < numSysMenuKeys; i++) {
        const SysMenuKey& key = sysMenuKeys[i];
        bool allowed = key.developer ? sysDeveloper != 0 : gameKeys;
        // With cheats on, the developer's keys of the tick win.
        if (key.notWithCheats && sysDeveloper && sysCheats) {
            allowed = false;
        }
        if (allowed && Input_KeyOnce(key.key)) {
            GUI_Show(key.page);
        }
    }
}

void Sys_MainLoop() {
    sysPassCount++;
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
        PresentFrame();
    }
    sysSkipDraw = 0;
    Sys_PadPause();
    FunctionKeys();
    sysSkipSoundUpdate = 0;
}

PLIXO_GAME_END
