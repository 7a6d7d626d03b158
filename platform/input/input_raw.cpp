// Raw keyboard and mouse packets from the main thread, the game thread's
// per-frame copy of them, and the pointer's confinement.
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

std::atomic<uint8_t> inputMouseRaw[INPUT_BUTTONS];
std::atomic<uint8_t> inputMousePressed[INPUT_BUTTONS];
uint8_t inputMouse[INPUT_BUTTONS];
uint8_t inputMouseUsed[INPUT_BUTTONS];
uint8_t inputMouseLeftHeld = 0;
uint8_t inputPointerAtClick = 0;
uint8_t inputMouseRightReleased = 0;
std::atomic<int32_t> inputMouseDelta[3];
int32_t inputWheel = 0;
float inputMouseMove[2];
int32_t inputPointerX = 400;
int32_t inputPointerY = 300;
uint32_t inputMouseShowUntil = 0;
int32_t inputClipRect[4];
uint8_t inputMouseSpeed = 255;
int32_t inputMouseSens = 210;
int32_t inputPeek = 1;
std::atomic<uint8_t> inputReady{0};
std::atomic<uint32_t> inputPacketsArrived{0};
uint32_t inputPacketsTaken = 0;

namespace {

// Button flags of a mouse packet: down and up flag of each button.
const int32_t kButtonFlags[INPUT_BUTTONS][2] = {
    {OS_MOUSE_LEFT_DOWN, OS_MOUSE_LEFT_UP},
    {OS_MOUSE_RIGHT_DOWN, OS_MOUSE_RIGHT_UP},
    {OS_MOUSE_MIDDLE_DOWN, OS_MOUSE_MIDDLE_UP},
};

void MousePacket(const OSEvent* packet) {
    if (sysReady) {
        inputMouseDelta[0] += packet->dx;
        inputMouseDelta[1] += packet->dy;
    }
    for (int button = 0; button < INPUT_BUTTONS; button++) {
        // Up wins when both come in one packet; the press still counts for
        // the next frame.
        if (packet->buttonFlags & kButtonFlags[button][0]) {
            inputMousePressed[button] = 1;
        }
        if (packet->buttonFlags & kButtonFlags[button][1]) {
            inputMouseRaw[button] = 0;
        } else if (packet->buttonFlags & kButtonFlags[button][0]) {
            inputMouseRaw[button] = 1;
        }
    }
    if (packet->buttonFlags & OS_MOUSE_WHEEL) {
        inputMouseDelta[2] += packet->wheel;
    }
}

void KeyPacket(const OSEvent* packet) {
    if (packet->key < 0 || packet->key >= INPUT_KEYS) {
        return;
    }
    switch (packet->keyFlags) {
        case 0:
        case 2:
            inputKeysRaw[packet->key] = 1;
            inputKeysPressed[packet->key] = 1;
            break;
        case 1:
        case 3:
            inputKeysRaw[packet->key] = 0;
            break;
        default:
            break;
    }
}

}  // namespace

bool Input_RawInputInit() {
    // SDL hands the window's keyboard and mouse to the event pump without
    // a registration that could fail.
    inputPointerX = 400;
    inputPointerY = 300;
    inputMouseLeftHeld = 0;
    inputPointerAtClick = 0;
    inputMouseRaw[0] = 0;
    inputMousePressed[0] = 0;
    inputMouseSpeed = (uint8_t)G_ClampInt(Cfg_GetInt("input_mousespeed"), 0, 255);
    inputMouseSens = Cfg_GetInt("input_mousesens");
    inputPeek = Cfg_GetInt("input_peek");
    for (int key = 0; key < INPUT_KEYS; key++) {
        inputKeys[key] = 0;
        inputKeysRaw[key] = 0;
        inputKeysPressed[key] = 0;
        inputKeysUsed[key] = 1;
    }
    inputEscapeState = 0;
    inputEscapeConsumed = 1;
    inputReady = 1;
    return true;
}

void Input_RawInput(const OSEvent* packet) {
    if (inputReady) {
        if (sysActive) {
            OS_ConfineCursor(true);
        }
        if (packet->type == OS_EVENT_MOUSE) {
            MousePacket(packet);
        } else if (packet->type == OS_EVENT_KEY) {
            KeyPacket(packet);
        }
    }
    // Counted once applied (or dropped), so a frame that sees the count sees
    // the packet too. Motion alone is not counted.
    if (packet->type == OS_EVENT_KEY || (packet->type == OS_EVENT_MOUSE && packet->buttonFlags != 0)) {
        inputPacketsArrived.fetch_add(1);
    }
}

void Input_Update() {
    if (!inputReady) {
        return;
    }
    inputPacketsTaken = inputPacketsArrived.load();
    Input_UpdateKeys();
    if (!Input_EscapeHeld()) {
        inputEscapeState = 0;
        inputEscapeConsumed = 0;
    } else {
        inputEscapeState = 1;
    }
    Input_UpdateMouse();
    Input_PollGamepads();
}

void Input_ClipCursor(bool on, bool refresh) {
    if (refresh) {
        OS_WindowClientRect(inputClipRect);
    }
    if (on) {
        OS_ConfineCursor(true);
        return;
    }
    for (int button = 0; button < INPUT_BUTTONS; button++) {
        inputMouseRaw[button] = 0;
        inputMousePressed[button] = 0;
    }
    OS_ConfineCursor(false);
}

PLIXO_GAME_END
