// Gamepad polling with its dead zones and the menu key.
#include <cstdlib>
#include <cstring>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"

// Copies the pad slots into inputPads once per Input_Update, with small stick and trigger values
// zeroed, and answers the menu and pause questions from that copy. Input_SetGamepadCvars must run
// first, as it clears the slots and reads the two switches. Input_Update tests Input_EscapeHeld
// before it polls, so the escape state follows the pad buttons of the previous poll.
PLIXO_GAME_BEGIN

InputPad inputPads[INPUT_MAX_PADS];
uint8_t inputPadConnected[INPUT_MAX_PADS];
uint8_t inputPadExamined[INPUT_MAX_PADS];
// Lowest slot that holds a gamepad, -1 for none. G_AssignPlayerDevice takes a copy, so a change
// here does not by itself move a player to another pad.
int32_t inputFirstPad = -1;
uint8_t inputGamepadOn = 0;
uint8_t inputAnalogue = 0;

namespace {

const int32_t kLeftDeadZone = 15000;
const int32_t kLeftDeadZoneAnalogue = 5000;
const int32_t kRightDeadZone = 12999;
const int32_t kTriggerDeadZone = 30;
// Menu pages on which F1 also counts as the menu key.
const int32_t kHelpPageFirst = 119;
const int32_t kHelpPageLast = 120;

// A stick is zeroed only when both axes are small, so a firm push keeps its slight sideways part:
// with the limit at 15000, (16000, 3000) stays whole while (14000, 3000) becomes (0, 0).
void ApplyDeadZones(InputPad* pad) {
    int32_t left = inputAnalogue ? kLeftDeadZoneAnalogue : kLeftDeadZone;
    if (abs(pad->thumbLX) < left && abs(pad->thumbLY) < left) {
        pad->thumbLX = pad->thumbLY = 0;
    }
    if (abs(pad->thumbRX) <= kRightDeadZone && abs(pad->thumbRY) <= kRightDeadZone) {
        pad->thumbRX = pad->thumbRY = 0;
    }
    if (pad->leftTrigger < kTriggerDeadZone) {
        pad->leftTrigger = 0;
    }
    if (pad->rightTrigger < kTriggerDeadZone) {
        pad->rightTrigger = 0;
    }
}

}  // namespace

bool Input_AnyPadHolds(uint16_t buttons) {
    for (int32_t i = 0; i < INPUT_MAX_PADS; i++) {
        if (inputPadConnected[i] && (inputPads[i].buttons & buttons)) {
            return true;
        }
    }
    return false;
}

void Input_SetGamepadCvars() {
    memset(inputPads, 0, sizeof(inputPads));
    memset(inputPadConnected, 0, sizeof(inputPadConnected));
    // With inputFirstPad back at -1, only a fresh examination can choose a first pad, so the marks
    // must go too.
    memset(inputPadExamined, 0, sizeof(inputPadExamined));
    inputFirstPad = -1;
    inputGamepadOn = Cfg_GetInt("input_gamepad") > 0 ? 1 : 0;
    inputAnalogue = Cfg_GetInt("input_analogue") > 0 ? 1 : 0;
    if (inputGamepadOn) {
        OS_InitGamepads();
    }
}

void Input_PollGamepads() {
    OS_RefreshGamepads();
    for (int32_t i = 0; i < INPUT_MAX_PADS; i++) {
        OSPadState state;
        bool connected = OS_PadState(i, &state);
        InputPad& pad = inputPads[i];
        // An empty slot delivers a zeroed state, so an unplugged pad leaves no button stuck down.
        pad.buttons = state.buttons;
        pad.leftTrigger = state.leftTrigger;
        pad.rightTrigger = state.rightTrigger;
        pad.thumbLX = state.thumbLX;
        pad.thumbLY = state.thumbLY;
        pad.thumbRX = state.thumbRX;
        pad.thumbRY = state.thumbRY;
        if (connected && !inputPadExamined[i]) {
            if (OS_PadIsGamepad(i) && (inputFirstPad < 0 || i < inputFirstPad)) {
                inputFirstPad = i;
            }
            inputPadExamined[i] = 1;
        }
        // A pad plugged into the slot later is examined afresh.
        if (!connected) {
            inputPadExamined[i] = 0;
        }
        inputPadConnected[i] = connected ? 1 : 0;
        ApplyDeadZones(&pad);
    }
    // When the first pad is unplugged, the next pad still plugged in takes
    // its place.
    if (inputFirstPad >= 0 && inputFirstPad < INPUT_MAX_PADS && !inputPadConnected[inputFirstPad]) {
        inputFirstPad = -1;
        for (int32_t i = 0; i < INPUT_MAX_PADS && inputFirstPad < 0; i++) {
            if (inputPadConnected[i] && OS_PadIsGamepad(i)) {
                inputFirstPad = i;
            }
        }
    }
}

// The longer stick axis decides: (20000, 12000) gives right only, and an exact diagonal gives
// nothing. The D-pad bits are added on top, so two ways can be set at once.
PadMenuWay Input_PadMenuWay(const InputPad& pad) {
    int32_t x = pad.thumbLX;
    int32_t y = pad.thumbLY;
    uint16_t b = pad.buttons;
    PadMenuWay way;
    way.up = (y > 0 && abs(y) > abs(x)) || (b & PAD_DPAD_UP);
    way.down = (y < 0 && abs(y) > abs(x)) || (b & PAD_DPAD_DOWN);
    way.left = (x < 0 && abs(x) > abs(y) && y > -21000) || (b & PAD_DPAD_LEFT);
    way.right = (x > 0 && abs(x) > abs(y) && y < 21000) || (b & PAD_DPAD_RIGHT);
    return way;
}

bool Input_EscapeHeld() {
    if (Input_AnyPadHolds(PAD_START | PAD_BACK) || (guiActive && Input_AnyPadHolds(PAD_B))) {
        return true;
    }
    if (inputKeys[KEY_ESCAPE]) {
        return true;
    }
    return inputKeys[KEY_F1] && guiActive && guiPage >= kHelpPageFirst && guiPage <= kHelpPageLast;
}

bool Input_PadPauseRequested() {
    // One hold gives one request. Input_Update clears the consumed mark only when Input_EscapeHeld
    // finds every source let go, so pressing Start while Escape is still down asks for nothing
    // new.
    if (inputEscapeState && !inputEscapeConsumed) {
        inputEscapeConsumed = 1;
        return true;
    }
    return false;
}

PLIXO_GAME_END
