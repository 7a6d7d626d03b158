// The game thread: OpenGL context, the start-up chain under the loading
// screen, the game loop and the orderly shutdown.

#include "frontend/gui.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"

PLIXO_GAME_BEGIN

namespace {

// What the start-up got to, so the shutdown only stops what was started.
bool glStarted = false;
bool soundStarted = false;

// The start-up chain; false when it failed (the failure is reported).
bool StartUp() {
    if (!OS_GL_CreateContext()) {
        // A window another program destroyed has none: that start ends as
        // a close ends it.
        if (!OS_WindowGone()) {
            Sys_Error("Unable to create rendering context", "Sys_InitThread", true);
        }
        return false;
    }
    if (!OS_GL_MakeCurrent()) {
        return false;
    }
    Sys_ResetViewport();

    int32_t steps = numScriptIncludes + 6;
    GL_Init();
    glStarted = true;
    GUI_PickLoadingImage();
    GUI_DrawLoading(0, 0, steps);
    if (!Input_Init()) {
        Sys_Error("Initialization failed", "Sys_InitThread", true);
        return false;
    }
    GUI_DrawLoading(0, 1, steps);
    GUI_Init();
    GUI_DrawLoading(0, 2, steps);
    Snd_Init();
    soundStarted = true;
    GUI_DrawLoading(0, 3, steps);
    G_Init();
    return true;
}

}  // namespace

void Sys_InitThread() {
    Sys_Printf("\t- Starting game thread");
    OS_ShowWindow();
    sysPriorityRaised = OS_SetThreadPriority(OS_PRIORITY_ABOVE_NORMAL);

    if (StartUp()) {
        OS_ShowWindow();
        Sys_RunGameLoop();
    } else if (!OS_WindowGone()) {
        sysStartFailed = 1;
        Sys_KillWindow();
    }
    Sys_ShutdownThread(glStarted, soundStarted);
    glStarted = false;
    soundStarted = false;
}

PLIXO_GAME_END
