// The event pump of the main thread: SDL events become the activation,
// close, key and mouse packets the window procedure expects.
#include <signal.h>

#include <atomic>

#include "platform/os/os.h"
#include "platform/os/os_internal.h"

// Each OS_WaitEvent call first deals with waiting signals and main-thread calls, then waits for
// one SDL event and has Translate turn it into at most one OSEvent. OS_InjectEvent pushes made-up
// SDL events into the same queue, so test input takes the same path as real input. Waiting, waking
// and injecting do nothing until SDL's event subsystem is running. OS_KeyboardState stands apart
// from the queue and reads the held keys directly, using the same key mapping as the key packets.
PLIXO_GAME_BEGIN

namespace {

// The value -1 means no event number is registered yet. SDL_RegisterEvents returns the same value
// when it has none left, so OS_WakeEventLoop stays silent in both cases.
Uint32 wakeEventType = (Uint32)-1;
// True while OS_InitEvents holds its count on the SDL subsystem, so that OS_ShutdownEvents gives
// back exactly that one.
bool eventsStarted = false;
// A flag holds one pending signal: several that arrive before the next OS_WaitEvent count as one.
std::atomic<int> signalCtrlX{0};
std::atomic<int> signalClose{0};
void (*keyboardHook)(uint8_t down[256]) = nullptr;

// Windows virtual-key codes by USB key position, so bindings mean the same
// key on every keyboard layout.
struct KeyPosition {
    int32_t scancode;
    int32_t key;
};

// Holds only the keys that the ranges in OS_VirtualKey leave out. Several positions may share a
// key, as 40 and 88 both give 13, but each scancode stands here once because the first match wins.
const KeyPosition kKeyPositions[] = {
    {40, 13},   {41, 27},   {42, 8},    {43, 9},    {44, 32},   {45, 189},  {46, 187},
    {47, 219},  {48, 221},  {49, 220},  {50, 220},  {51, 186},  {52, 222},  {53, 192},
    {54, 188},  {55, 190},  {56, 191},  {57, 20},   {70, 44},   {71, 145},  {72, 19},
    {73, 45},   {74, 36},   {75, 33},   {76, 46},   {77, 35},   {78, 34},   {79, 39},
    {80, 37},   {81, 40},   {82, 38},   {83, 144},  {84, 111},  {85, 106},  {86, 109},
    {87, 107},  {88, 13},   {98, 96},   {99, 110},  {100, 226}, {101, 93},  {127, 173},
    {128, 175}, {129, 174}, {224, 17},  {225, 16},  {226, 18},  {227, 91},  {228, 17},
    {229, 16},  {230, 18},  {231, 92},
};

// Runs in signal context, where SDL calls and memory allocation are not allowed, so it does no
// more than store to an atomic.
void OnTestSignal(int number) {
    if (number == SIGUSR1) {
        signalCtrlX.store(1);
    } else {
        signalClose.store(1);
    }
}

void InstallTestSignals() {
    struct sigaction action = {};
    action.sa_handler = OnTestSignal;
    sigemptyset(&action.sa_mask);
    // System calls that a signal interrupts are resumed where the kernel allows it, instead of
    // failing with EINTR in unrelated code.
    action.sa_flags = SA_RESTART;
    sigaction(SIGUSR1, &action, nullptr);
    sigaction(SIGUSR2, &action, nullptr);
}

Uint32 WindowId() {
    SDL_Window* window = OS_SdlWindow();
    // Zero is SDL's number for no window. Translate never reads the id, so injected events are
    // translated without a window too.
    return window ? SDL_GetWindowID(window) : 0;
}

// Signals only set flags; the pump turns them into events. Every other
// Control and X signal lets go of the keys, so that signals sent again and
// again press them anew (a quit the editor warns of takes a second press).
void TakeSignals() {
    static bool controlXDown = false;
    // The exchange reads and clears in one step, so a signal that lands in between is kept for the
    // next call.
    if (signalCtrlX.exchange(0)) {
        controlXDown = !controlXDown;
        // Control is queued before X, so that it is already down when the press of X is handled.
        OS_InjectEvent(OS_TEST_KEY, SDL_SCANCODE_LCTRL, controlXDown ? 1 : 0);
        OS_InjectEvent(OS_TEST_KEY, SDL_SCANCODE_X, controlXDown ? 1 : 0);
    }
    if (signalClose.exchange(0)) {
        OS_InjectEvent(OS_TEST_CLOSE, 0, 0);
    }
}

bool TranslateMouseButton(const SDL_MouseButtonEvent& button, OSEvent* out) {
    bool down = button.type == SDL_MOUSEBUTTONDOWN;
    switch (button.button) {
        case SDL_BUTTON_LEFT:
            out->buttonFlags = down ? OS_MOUSE_LEFT_DOWN : OS_MOUSE_LEFT_UP;
            break;
        case SDL_BUTTON_RIGHT:
            out->buttonFlags = down ? OS_MOUSE_RIGHT_DOWN : OS_MOUSE_RIGHT_UP;
            break;
        case SDL_BUTTON_MIDDLE:
            out->buttonFlags = down ? OS_MOUSE_MIDDLE_DOWN : OS_MOUSE_MIDDLE_UP;
            break;
        default:
            // Other buttons, such as the side ones, give no packet.
            return false;
    }
    out->type = OS_EVENT_MOUSE;
    return true;
}

// Sets only the fields an event needs and relies on the caller having cleared the rest. False
// means the event has no packet.
bool Translate(const SDL_Event& event, OSEvent* out) {
    switch (event.type) {
        case SDL_QUIT:
            out->type = OS_EVENT_CLOSE;
            return true;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    out->type = OS_EVENT_CLOSE;
                    return true;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    out->type = OS_EVENT_ACTIVATE;
                    out->active = 1;
                    return true;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                // Minimizing can come along with a focus loss, so two packets with active 0 may
                // follow each other.
                case SDL_WINDOWEVENT_MINIMIZED:
                    out->type = OS_EVENT_ACTIVATE;
                    out->active = 0;
                    return true;
                default:
                    return false;
            }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key is down already; its repeats would count as new
            // presses after an input reset.
            if (event.key.repeat) {
                return false;
            }
            int32_t key = OS_VirtualKey(event.key.keysym.scancode);
            if (key == 0) {
                return false;
            }
            out->type = OS_EVENT_KEY;
            out->key = key;
            out->keyFlags = event.type == SDL_KEYUP ? OS_KEY_BREAK : 0;
            return true;
        }
        case SDL_MOUSEMOTION:
            out->type = OS_EVENT_MOUSE;
            out->dx = event.motion.xrel;
            out->dy = event.motion.yrel;
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return TranslateMouseButton(event.button, out);
        case SDL_MOUSEWHEEL: {
            int32_t notches = event.wheel.y;
            // With reversed scrolling SDL flips the sign and says so here. Turning it back makes a
            // flipped y of -1 count as 1 notch.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                notches = -notches;
            }
            // A purely sideways scroll has y 0 and would make an empty wheel packet.
            if (notches == 0) {
                return false;
            }
            out->type = OS_EVENT_MOUSE;
            out->buttonFlags = OS_MOUSE_WHEEL;
            out->wheel = notches * OS_WHEEL_STEP;
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

void OS_StartEventHooks() {
    // SDL hands out a new number on every registration, so the first one is kept for good, even
    // across OS_ShutdownEvents.
    if (wakeEventType == (Uint32)-1) {
        wakeEventType = SDL_RegisterEvents(1);
    }
}

void OS_EnableTestSignals() {
    InstallTestSignals();
}

bool OS_InitEvents() {
    // Stands before the early return, so it runs on every call, even when the events are already
    // started.
    OS_RememberMainThread();
    if (eventsStarted) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        return false;
    }
    eventsStarted = true;
    OS_StartEventHooks();
    return true;
}

void OS_ShutdownEvents() {
    if (eventsStarted) {
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        eventsStarted = false;
    }
}

// Returns 0 for a position without a virtual key. Letters, digits, function keys and keypad digits
// are computed from their distance to the start of a range; the rest comes from the table. For
// example, the keypad 3 is two past SDL_SCANCODE_KP_1 and gives 97 + 2 = 99.
int32_t OS_VirtualKey(int32_t scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        return 'A' + (scancode - SDL_SCANCODE_A);
    }
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return '1' + (scancode - SDL_SCANCODE_1);
    }
    // The USB order puts 0 after 9, while in ASCII it comes before 1, so it cannot share the range
    // above.
    if (scancode == SDL_SCANCODE_0) {
        return '0';
    }
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
        return 112 + (scancode - SDL_SCANCODE_F1);
    }
    if (scancode >= SDL_SCANCODE_F13 && scancode <= SDL_SCANCODE_F24) {
        return 124 + (scancode - SDL_SCANCODE_F13);
    }
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) {
        return 97 + (scancode - SDL_SCANCODE_KP_1);
    }
    for (const KeyPosition& position : kKeyPositions) {
        if (position.scancode == scancode) {
            return position.key;
        }
    }
    return 0;
}

void OS_KeyboardState(uint8_t down[256]) {
    for (int key = 0; key < 256; key++) {
        down[key] = 0;
    }
    // The hook gets a cleared array and replaces SDL's state completely. Keys from OS_InjectEvent
    // are queued events only and do not show up in SDL_GetKeyboardState.
    if (keyboardHook) {
        keyboardHook(down);
        return;
    }
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    for (int scancode = 0; scancode < count; scancode++) {
        int32_t key = state[scancode] ? OS_VirtualKey(scancode) : 0;
        // Left and right Control both map to 17, so the entry is set if either is held. The range
        // check keeps the write inside the array.
        if (key > 0 && key < 256) {
            down[key] = 1;
        }
    }
}

void OS_SetKeyboardHook(void (*state)(uint8_t down[256])) {
    keyboardHook = state;
}

// True means that out holds a packet. False may come before the timeout is over, after a wake-up
// or an event without a packet, so callers must not take it as elapsed time.
bool OS_WaitEvent(OSEvent* out, uint32_t timeoutMs) {
    *out = OSEvent{};
    if (!SDL_WasInit(SDL_INIT_EVENTS)) {
        return false;
    }
    // Done before the wait, so that events made from signals are already queued and end it at
    // once.
    TakeSignals();
    OS_RunPendingMainCall();
    if (OS_TakeGoneWindow()) {
        out->type = OS_EVENT_GONE;
        return true;
    }
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, (int)timeoutMs)) {
        // A call may have been handed over during the wait, so it is run now and not one round
        // later.
        OS_RunPendingMainCall();
        return false;
    }
    // The wake event carries no data; its only work is to end the wait.
    if (event.type == wakeEventType) {
        OS_RunPendingMainCall();
        return false;
    }
    OS_NoteWindowSystemEvent(event);
    // Asked again because the state may have changed since the check before the wait. The gone
    // packet then takes the place of the event just read.
    if (OS_TakeGoneWindow()) {
        out->type = OS_EVENT_GONE;
        return true;
    }
    return Translate(event, out);
}

void OS_WakeEventLoop() {
    if (!SDL_WasInit(SDL_INIT_EVENTS) || wakeEventType == (Uint32)-1) {
        return;
    }
    SDL_Event event = {};
    event.type = wakeEventType;
    SDL_PushEvent(&event);
}

// The meaning of a and b depends on the kind: scancode and down for a key, x and y for motion,
// index and down for a button. A wheel uses only a, as notches, and focus only a, as gained or
// lost.
void OS_InjectEvent(OSTestEvent kind, int32_t a, int32_t b) {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) {
        return;
    }
    // Clearing the event also leaves key.repeat at 0; Translate would drop the key otherwise.
    SDL_Event event = {};
    switch (kind) {
        case OS_TEST_CLOSE:
            event.type = SDL_WINDOWEVENT;
            event.window.event = SDL_WINDOWEVENT_CLOSE;
            event.window.windowID = WindowId();
            break;
        case OS_TEST_FOCUS:
            event.type = SDL_WINDOWEVENT;
            event.window.event = a ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
            event.window.windowID = WindowId();
            break;
        case OS_TEST_KEY:
            event.type = b ? SDL_KEYDOWN : SDL_KEYUP;
            event.key.state = b ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym.scancode = (SDL_Scancode)a;
            event.key.windowID = WindowId();
            break;
        case OS_TEST_MOTION:
            event.type = SDL_MOUSEMOTION;
            event.motion.xrel = a;
            event.motion.yrel = b;
            event.motion.windowID = WindowId();
            break;
        case OS_TEST_BUTTON: {
            // Indexes run left, right, middle, unlike SDL's own numbers, so a = 1 is the right
            // button.
            static const Uint8 kButtons[3] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
            if (a < 0 || a > 2) {
                return;
            }
            event.type = b ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            event.button.button = kButtons[a];
            event.button.state = b ? SDL_PRESSED : SDL_RELEASED;
            event.button.windowID = WindowId();
            break;
        }
        case OS_TEST_WHEEL:
            event.type = SDL_MOUSEWHEEL;
            event.wheel.y = a;
            event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
            event.wheel.windowID = WindowId();
            break;
    }
    SDL_PushEvent(&event);
}

PLIXO_GAME_END
