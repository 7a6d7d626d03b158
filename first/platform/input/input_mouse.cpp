// The first game's input start-up, its eight key bindings and the
// per-frame mouse update.
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"

PLIXO_GAME_BEGIN

int32_t inputBindings[INPUT_ACTIONS] = {-1, -1, -1, -1, -1, -1, -1, -1};

namespace {

// The variables of the bindings by action, and the order the controls menu
// writes and reads them in.
const char* const kBindingVars[INPUT_ACTIONS] = {
    "input_keyleft", "input_keyright", "input_keydown", "input_keyjump",
    "input_keynext", "input_keyprev",  "input_keyload", "input_keypeek",
};
const int32_t kBindingOrder[INPUT_ACTIONS] = {0, 1, 2, 6, 7, 3, 4, 5};

}  // namespace

bool Input_Init() {
    Sys_Printf("\t- Initializing input devices");
    if (!Input_RawInputInit()) {
        return false;
    }
    Input_SetGamepadCvars();
    for (int32_t& binding : inputBindings) {
        binding = -1;
    }
    Input_LoadBindings();
    return true;
}

void Input_LoadBindings() {
    for (int32_t action : kBindingOrder) {
        int32_t key = Cfg_GetInt(kBindingVars[action]);
        inputBindings[action] = key >= 0 && key < INPUT_KEYS ? key : -1;
    }
}

void Input_SaveBindings() {
    for (int32_t action : kBindingOrder) {
        Cfg_Set(kBindingVars[action], inputBindings[action], "");
    }
}

void Input_UpdateMouse() {
    int32_t dx, dy;
    uint8_t rightBefore;
    Input_TakeMouse(G_ControlsLive(), &dx, &dy, &rightBefore);
    Input_RouteMouse(dx, dy, rightBefore);
}

PLIXO_GAME_END
