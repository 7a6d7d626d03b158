// Gamepad polling with its dead zones, the menu key, and the pads' menu
// controls.
#include <cstdlib>
#include <cstring>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"

InputPad inputPads[INPUT_MAX_PADS];
uint8_t inputPadConnected[INPUT_MAX_PADS];
uint8_t inputPadExamined[INPUT_MAX_PADS];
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

bool AnyPadHolds(uint16_t buttons) {
    for (int32_t i = 0; i < INPUT_MAX_PADS; i++) {
        if (inputPadConnected[i] && (inputPads[i].buttons & buttons)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void Input_SetGamepadCvars() {
    memset(inputPads, 0, sizeof(inputPads));
    memset(inputPadConnected, 0, sizeof(inputPadConnected));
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

bool Input_EscapeHeld() {
    if (AnyPadHolds(PAD_START | PAD_BACK) || (guiActive && AnyPadHolds(PAD_B))) {
        return true;
    }
    if (inputKeys[KEY_ESCAPE]) {
        return true;
    }
    return inputKeys[KEY_F1] && guiActive && guiPage >= kHelpPageFirst && guiPage <= kHelpPageLast;
}

bool Input_PadPauseRequested() {
    if (inputEscapeState && !inputEscapeConsumed) {
        inputEscapeConsumed = 1;
        return true;
    }
    return false;
}

void G_ReleaseControls() {
    for (PlayerState& ps : playerStates) {
        for (int32_t c = 0; c < CONTROL_COUNT; c++) {
            if (!ps.controls[c]) {
                ps.handled[c] = 0;
            }
        }
    }
}

void G_ConsumeControls() {
    inputEscapeConsumed = 1;
    for (PlayerState& ps : playerStates) {
        memset(ps.handled, 1, sizeof(ps.handled));
        ps.doubleJumpUsed = 1;
        ps.jumpLatch = 1;
        ps.useReloads = 0;
    }
}

void Input_GamepadMenuControls() {
    if (!inputGamepadOn) {
        return;
    }
    PlayerState& ps = playerStates[0];
    memset(ps.controls, 0, sizeof(ps.controls));
    for (int32_t i = 0; i < INPUT_MAX_PADS; i++) {
        if (!inputPadConnected[i]) {
            continue;
        }
        const InputPad& pad = inputPads[i];
        int32_t x = pad.thumbLX;
        int32_t y = pad.thumbLY;
        uint16_t b = pad.buttons;
        if ((y >= 1 && y > abs(x)) || (b & PAD_DPAD_UP)) {
            ps.controls[CONTROL_JUMP] = 1;
        }
        if ((y < 0 && abs(y) > abs(x)) || (b & PAD_DPAD_DOWN)) {
            ps.controls[CONTROL_DOWN] = 1;
        }
        if ((x < 0 && abs(x) > abs(y) && y > -21000) || (b & PAD_DPAD_LEFT)) {
            ps.controls[CONTROL_LEFT] = 1;
        }
        if ((x >= 1 && abs(x) > abs(y) && y < 21000) || (b & PAD_DPAD_RIGHT)) {
            ps.controls[CONTROL_RIGHT] = 1;
        }
        if (b & (PAD_A | PAD_X)) {
            ps.controls[CONTROL_SLIDE] = 1;
        }
        if (b & PAD_RIGHT_SHOULDER) {
            ps.controls[CONTROL_NEXT_WEAPON] = 1;
        }
        if (b & PAD_LEFT_SHOULDER) {
            ps.controls[CONTROL_PREV_WEAPON] = 1;
        }
    }
    G_ReleaseControls();
}

bool G_MenuKeyPressed(int32_t control, int32_t key, bool once) {
    if (control < 0 || control >= CONTROL_COUNT) {
        return false;
    }
    PlayerState& ps = playerStates[0];
    if (once) {
        bool pressed = (ps.controls[control] && !ps.handled[control]) || Input_KeyOnce(key);
        if (pressed) {
            ps.handled[control] = 1;
        }
        return pressed;
    }
    if (G_MenuRepeatTime(ps) > sysRealClock) {
        return false;
    }
    bool keyDown = key >= 0 && key < INPUT_KEYS && inputKeys[key];
    return ps.controls[control] || keyDown;
}
