// The game thread's loop: a frame while the window has the focus, a slow
// idle pass while it has not, until a quit is requested.
#include "platform/os/os.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"

PLIXO_GAME_BEGIN

namespace {

const uint32_t kInactiveSleepMs = 1000;

}  // namespace

bool Sys_GameLoopPass() {
    Sys_ApplyActivation();
    if (sysActive) {
        if (Sys_QuitKeysHeld()) {
            sysQuitRequest = 1;
        } else {
            Sys_MainLoop();
        }
    } else {
        if (sysFocusSoundPending.exchange(0)) {
            Snd_Update();
        }
        OS_Sleep(kInactiveSleepMs);
        sysResume = 1;
    }
    return sysQuitRequest == 0;
}

void Sys_RunGameLoop() {
    sysReady = 1;
    Sys_Printf("\t- Starting game loop");
    // A close request that came while loading is honoured now.
    if (sysClosePending) {
        sysQuitRequest = 1;
    }
    while (sysQuitRequest == 0 && Sys_GameLoopPass()) {
    }
}

PLIXO_GAME_END
