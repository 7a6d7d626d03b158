// The window procedure on the main thread: focus changes, close requests
// and raw input. What a focus change means for the game thread's own state
// (input, full-screen mode, frame timers) is left to the game thread.
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"

PLIXO_GAME_BEGIN

std::atomic<uint8_t> sysReady{0};
std::atomic<uint8_t> sysQuitRequest{0};
std::atomic<uint8_t> sysActive{1};
std::atomic<uint8_t> sysResume{0};
std::atomic<uint8_t> sysFocusSoundPending{0};
std::atomic<uint8_t> sysTerminate{0};
std::atomic<uint8_t> sysActivationPending{0};
std::atomic<uint8_t> sysClosePending{0};
std::atomic<uint8_t> sysWindowGone{0};
std::atomic<uint8_t> sysQuitKeysPressed{0};
std::atomic<uint8_t> sysStartFailed{0};

namespace {

// Long enough to idle, short enough that the end of the game thread and
// signals are seen at once.
const uint32_t kEventWaitMs = 100;

// The game thread takes the request at its next pass (or, still loading,
// once ready): it decides, as the editor may hold unsaved edits.
void RequestClose() {
    sysClosePending = 1;
}

// The game thread reads the keys held at each pass; the press is kept
// until then, so that it is not missed while a frame takes long.
void NoteQuitKeys(const OSEvent* event) {
    bool down = (event->keyFlags & OS_KEY_BREAK) == 0;
    if (down && (event->key == KEY_CONTROL || event->key == (int32_t)'X') && inputKeysRaw[KEY_CONTROL] &&
        inputKeysRaw[(int)'X']) {
        sysQuitKeysPressed = 1;
    }
}

// A window system that went away takes the window with it; the log says
// which.
void NoteLostDisplay() {
    char display[128];
    if (OS_LostDisplay(display, sizeof(display))) {
        Sys_Printf("Lost the connection to display %s", display);
    }
}

}  // namespace

void Sys_Activate(bool active) {
    // The raw tables are the main thread's: cleared here, so packets after
    // the focus change still count. The game thread's own copies follow at
    // its next pass.
    if (sysReady) {
        Input_ResetRaw();
        // A focus gain may be reported after keys that are already down;
        // their presses came before the reset and will not come again.
        if (active) {
            Input_ReadKeyboardState();
        }
    }
    if (!active) {
        sysActive = 0;
        OS_ShowCursor(true);
        if (sysReady) {
            Input_ClipCursor(false);
        }
        if (vidWindowMode == OS_FULLSCREEN) {
            OS_RestoreDesktopMode();
            OS_MinimizeWindow();
        }
    } else {
        OS_ShowWindow();
        OS_ShowCursor(false);
        sysFocusSoundPending = 1;
        sysActive = 1;
        if (sysReady) {
            Input_ClipCursor(true);
        }
    }
    sysActivationPending = 1;
}

void Sys_ApplyActivation() {
    if (!sysActivationPending.exchange(0)) {
        return;
    }
    Sys_RestartFrameTimers();
    if (!sysReady) {
        return;
    }
    Input_ResetFrame();
    if (sysActive && vidWindowMode == OS_FULLSCREEN) {
        Sys_Resize();
    }
}

void Sys_WindowProc(const OSEvent* event) {
    switch (event->type) {
        case OS_EVENT_ACTIVATE:
            Sys_Activate(event->active != 0);
            break;
        case OS_EVENT_CLOSE:
            RequestClose();
            break;
        case OS_EVENT_GONE:
            NoteLostDisplay();
            sysWindowGone = 1;
            RequestClose();
            break;
        case OS_EVENT_KEY:
            Input_RawInput(event);
            NoteQuitKeys(event);
            break;
        case OS_EVENT_MOUSE:
            Input_RawInput(event);
            break;
        default:
            break;
    }
}

void Sys_MessageLoop() {
    while (!sysTerminate) {
        OSEvent event;
        if (OS_WaitEvent(&event, kEventWaitMs)) {
            Sys_WindowProc(&event);
        }
    }
}

PLIXO_GAME_END
