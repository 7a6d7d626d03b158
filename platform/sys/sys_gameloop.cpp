// The game thread's loop: a frame while the window has the focus, a slow
// idle pass while it has not, until a quit is requested.
#include "editor/editor.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"

PLIXO_GAME_BEGIN

namespace {

const uint32_t kInactiveSleepMs = 1000;

// Control and X were held at the last pass: holding them asks once.
bool quitKeysDown = false;

// A close of the window, or Control and X: the game ends unless the editor
// holds unsaved edits, which the first request only warns of. A press seen
// between passes counts once, whether or not the keys are still held. A
// window another program destroyed ends it at once: no warning could be
// seen, and no second close could come.
bool QuitAsked() {
    bool latched = sysQuitKeysPressed.exchange(0) != 0;
    bool held = sysActive && Sys_QuitKeysHeld();
    bool pressed = (held && !quitKeysDown) || (latched && sysActive);
    quitKeysDown = held;
    bool closed = sysClosePending.exchange(0) != 0;
    if (!(pressed || closed) ||
        (!sysWindowGone && !Edit_MayDiscard(closed ? EDIT_DISCARD_CLOSE : EDIT_DISCARD_QUIT_KEYS))) {
        return false;
    }
    // The loop ends: a loop run again starts with nothing held.
    quitKeysDown = false;
    return true;
}

}  // namespace

bool Sys_QuitKeysHeld() {
    return inputKeysRaw[KEY_CONTROL] && inputKeysRaw[(int)'X'];
}

void (*sysPassHook)() = nullptr;
uint32_t sysPassCount = 0;
uint64_t sysPlayMs = 0;

bool Sys_GameLoopPass() {
    Sys_ApplyActivation();
    if (QuitAsked()) {
        sysQuitRequest = 1;
    } else if (sysActive) {
        Sys_MainLoop();
        if (sysPassHook) {
            sysPassHook();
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
