// The first game's game thread: the OpenGL context, the start-up chain
// under the loading screen, the game loop and the orderly shut-down.
#include "frontend/gui.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"

PLIXO_GAME_BEGIN

namespace {

const int32_t kStartSteps = 6;

// What the start-up got to, so the shut-down only stops what was started.
bool glStarted = false;
bool soundStarted = false;

}  // namespace

bool Sys_InitSubsystems() {
    GL_Init();
    glStarted = true;
    GUI_DrawLoading(0, 0, kStartSteps);
    if (!Input_Init()) {
        return false;
    }
    GUI_DrawLoading(0, 1, kStartSteps);
    GUI_Init();
    GUI_DrawLoading(0, 2, kStartSteps);
    Snd_Init();
    soundStarted = true;
    GUI_DrawLoading(0, 3, kStartSteps);
    // The game's start-up reports its own failures and never stops the start.
    G_Init();
    GUI_DrawLoading(3, 1, 1);
    return true;
}

bool Sys_InitContext() {
    OS_ShowWindow();
    sysPriorityRaised = OS_SetThreadPriority(OS_PRIORITY_ABOVE_NORMAL);
    if (!OS_GL_CreateContext()) {
        // A window another program destroyed has none: that start ends as
        // a close ends it.
        if (!OS_WindowGone()) {
            Sys_Error("Unable to create rendering context", "Sys_InitThread", true);
        }
        return false;
    }
    if (!OS_GL_MakeCurrent()) {
        if (!OS_WindowGone()) {
            Sys_KillWindow();
        }
        return false;
    }
    Sys_ResetViewport();
    if (!Sys_InitSubsystems()) {
        Sys_Error("Initialization failed", "Sys_InitThread", true);
        return false;
    }
    return true;
}

void Sys_InitThread() {
    Sys_Printf("\t- Starting game thread");
    if (Sys_InitContext()) {
        // The window takes the keyboard and the pointer.
        OS_ShowWindow();
        Input_ClipCursor(true, true);
        Sys_RunGameLoop();
    } else if (!OS_WindowGone()) {
        sysStartFailed = 1;
    }
    Sys_ShutdownThread(glStarted, soundStarted);
    glStarted = false;
    soundStarted = false;
}

PLIXO_GAME_END
