// Placeholders for first-game platform functions whose real versions are
// not built yet. Each one goes when its real function lands.
#include <cstring>

#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

// Input: the keyboard and the raw mouse through the shared layer; no
// bindings or gamepad controls of the first game yet.
bool Input_Init() {
    Sys_Printf("\t- Initializing input devices");
    if (!Input_RawInputInit()) {
        return false;
    }
    Input_SetGamepadCvars();
    return true;
}

void Input_UpdateMouse() {
    for (int button = 0; button < INPUT_BUTTONS; button++) {
        uint8_t pressed = inputMousePressed[button].exchange(0);
        inputMouse[button] = (inputMouseRaw[button].load() || pressed) ? 1 : 0;
    }
    int32_t dx = inputMouseDelta[0].exchange(0);
    int32_t dy = inputMouseDelta[1].exchange(0);
    inputWheel = inputMouseDelta[2].exchange(0);
    inputPointerX = G_ClampInt(inputPointerX + dx, 0, 800);
    inputPointerY = G_ClampInt(inputPointerY - dy, 0, 600);
    // The open menu follows the pointer and takes the left button's press.
    if (dx != 0 || dy != 0) {
        if (guiActive) {
            GUI_UpdateHover();
        }
        inputMouseShowUntil = sysRealClock + 5000;
    }
    if (!inputMouse[0]) {
        inputMouseLeftHeld = 0;
    } else if (!inputMouseLeftHeld) {
        if (guiActive) {
            GUI_Click();
        }
        inputMouseShowUntil = sysRealClock + 5000;
        inputMouseLeftHeld = 1;
    }
}

void G_ConsumeControls() {
    inputEscapeConsumed = 1;
}

// The menus read the keys only until the first game's pad controls come.
void Input_GamepadMenuControls() {}
bool G_MenuKeyPressed(int32_t, int32_t key, bool once) {
    if (once) {
        return Input_KeyOnce(key);
    }
    return inputRepeatTime <= sysRealClock && key >= 0 && key < INPUT_KEYS && inputKeys[key];
}

// The first game has no gamepad controls yet: nothing to aim.
void Input_ResetPadAim() {}

// The notification pop-up comes with the HUD.
void GL_DrawNotification() {}

PLIXO_GAME_END
