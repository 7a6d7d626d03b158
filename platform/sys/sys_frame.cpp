// Frame timers, the wait that holds the frame-rate cap, the frame rate,
// the pad's menu press and the frame's drawing: what each game's frame loop
// starts and ends a pass with.
#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "render/render.h"

PLIXO_GAME_BEGIN

uint32_t sysRealClock = 0;

int64_t sysNow = 0;
int64_t sysLastFrame = 0;
int64_t sysFrameStart = 0;
int64_t sysLastSwap = 0;
int64_t sysPerfFreq = 1000;
double sysTicksPerMs = 1.0;
uint8_t sysPriorityRaised = 0;
uint32_t sysFrameMs = 0;
uint32_t sysTickMs = 0;
uint8_t sysFrameCap = 120;
float sysFps = 0.0f;
int32_t sysFpsCount = 0;
uint32_t sysFpsTime = 0;
uint8_t sysSkipDraw = 0;
uint8_t sysSkipSoundUpdate = 0;
uint8_t sysScreenshotPending = 0;
uint8_t sysPaused = 0;

namespace {

const int kEditorFrameCap = 40;
const int kFpsFrames = 100;

}  // namespace

void Sys_InitTimer() {
    sysPerfFreq = OS_PerformanceFrequency();
    sysTicksPerMs = (double)sysPerfFreq / 1000.0;
}

void Sys_RestartFrameTimers() {
    sysNow = OS_PerformanceCounter();
    sysLastFrame = sysNow;
    sysFrameStart = sysNow;
    sysLastSwap = 0;
}

int64_t Sys_FramePeriod() {
    int cap = sysFrameCap;
    if (editActive && cap > kEditorFrameCap) {
        cap = kEditorFrameCap;
    }
    return cap > 0 ? sysPerfFreq / cap : 0;
}

void Sys_FrameLimit() {
    int64_t period = Sys_FramePeriod();
    int64_t last = sysNow;
    if (sysFrameStart != 0 && period > 0) {
        int64_t nearEnd = (int64_t)(2.0 * sysTicksPerMs);
        int64_t due = sysFrameStart + period;
        // Read before deciding: a tick that used the whole period waits for
        // nothing. A counter that went back ends the wait.
        last = OS_PerformanceCounter();
        while (last >= sysFrameStart && last < due) {
            if (due - last <= nearEnd) {
                for (int i = 0; i < 10; i++) {
                    OS_Yield();
                }
            } else {
                OS_Sleep(1);
            }
            last = OS_PerformanceCounter();
        }
        // Frames fall due a period after the last one fell due, so a wait
        // that woke late or a frame that ran a little long is made up by
        // the frames after it instead of costing the rate. A frame later
        // than a whole period (a stall, a machine too slow for the cap)
        // starts the count afresh rather than hurrying the next ones.
        if (last >= due && last - due < period) {
            last = due;
        }
    }
    sysFrameStart = last;
    sysLastFrame = sysNow;
}

bool Sys_SwapLate() {
    int64_t period = Sys_FramePeriod();
    return sysLastSwap != 0 && period > 0 && OS_PerformanceCounter() - sysLastSwap > period;
}

void Sys_SwapDone() {
    sysLastSwap = OS_PerformanceCounter();
}

void Sys_BeginPass() {
    if (sysResume) {
        sysTickMs = 0;
        sysFrameMs = 0;
        sysNow = OS_PerformanceCounter();
        sysFrameStart = sysNow;
        sysLastFrame = sysNow;
        sysLastSwap = 0;
        sysResume = 0;
        if (sysPriorityRaised) {
            OS_SetThreadPriority(OS_PRIORITY_BELOW_NORMAL);
            sysPriorityRaised = 0;
        }
        return;
    }
    if (!sysPriorityRaised) {
        sysPriorityRaised = OS_SetThreadPriority(OS_PRIORITY_HIGHEST);
    }
    sysNow = OS_PerformanceCounter();
    // The first frame of the program measures from itself.
    if (sysLastFrame == 0) {
        sysLastFrame = sysNow;
    }
}

uint32_t Sys_ElapsedMs() {
    int64_t ticks = sysNow - sysLastFrame;
    if (ticks <= 0 || sysTicksPerMs <= 0.0) {
        return 0;
    }
    double ms = (double)ticks / sysTicksPerMs;
    return ms >= 4294967295.0 ? 4294967295u : (uint32_t)ms;
}

void Sys_CountFrame() {
    sysRealClock = OS_Milliseconds();
    if (sysFpsCount == 0) {
        sysFpsTime = sysRealClock;
    }
    if (sysFpsCount >= kFpsFrames) {
        int64_t elapsed = (int64_t)sysRealClock - (int64_t)sysFpsTime;
        if (elapsed > 0) {
            sysFps = (float)((double)sysFpsCount / (double)elapsed * 1000.0);
        }
        sysFpsTime = sysRealClock;
        sysFpsCount = 1;
    } else {
        sysFpsCount++;
    }
}

void Sys_PadPause() {
    if (!Input_PadPauseRequested()) {
        return;
    }
    GUI_Toggle();
    if (guiActive) {
        GUI_UpdateHover();
    } else if (editActive) {
        Edit_UpdateMouse();
    } else if (seqActive) {
        Seq_SetButtonCursor(true);
    } else if (!sysPaused) {
        G_PlayerMouseAim(true);
    }
}

void Sys_DrawFrame(bool capture) {
    Sys_BeginFrameDraw();
    if (!capture) {
        Sys_CountFrame();
    }
    Sys_DrawActiveMode(capture);
    if (!capture && !sysPromo) {
        GL_DrawNotification();
        if (sysDeveloper && sysShowFps) {
            GL_Print(680, 580, SYS_FPS_COLOR, 1.0f, 0, "FPS %.02f", sysFps);
        }
    }
    GL_EndFrame(capture);
}

void Sys_DrawActiveMode(bool capture) {
    if (guiActive) {
        GUI_Draw();
    } else if (editActive) {
        Edit_Draw(capture);
    } else if (seqActive) {
        Seq_Draw(capture);
    } else {
        G_DrawFrame(capture);
    }
}

PLIXO_GAME_END
