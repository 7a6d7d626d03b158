// Frame timers and the wait that holds the frame-rate cap.
#include "editor/editor.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"

uint32_t sysRealClock = 0;

int64_t sysNow = 0;
int64_t sysLastFrame = 0;
int64_t sysFrameStart = 0;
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

}  // namespace

void Sys_InitTimer() {
    sysPerfFreq = OS_PerformanceFrequency();
    sysTicksPerMs = (double)sysPerfFreq / 1000.0;
}

void Sys_RestartFrameTimers() {
    sysNow = OS_PerformanceCounter();
    sysLastFrame = sysNow;
    sysFrameStart = sysNow;
}

void Sys_FrameLimit() {
    int cap = sysFrameCap;
    if (editActive && cap > kEditorFrameCap) {
        cap = kEditorFrameCap;
    }
    int64_t last = sysNow;
    if (sysFrameStart != 0 && cap > 0) {
        int64_t period = sysPerfFreq / cap;
        int64_t nearEnd = (int64_t)(2.0 * sysTicksPerMs);
        // Read before deciding: a tick that used the whole period waits for
        // nothing. A counter that went back ends the wait.
        last = OS_PerformanceCounter();
        while (last >= sysFrameStart && last - sysFrameStart < period) {
            if (period - (last - sysFrameStart) <= nearEnd) {
                for (int i = 0; i < 10; i++) {
                    OS_Yield();
                }
            } else {
                OS_Sleep(1);
            }
            last = OS_PerformanceCounter();
        }
    }
    sysFrameStart = last;
    sysLastFrame = sysNow;
}
