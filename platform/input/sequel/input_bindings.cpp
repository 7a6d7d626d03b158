// The twelve action bindings and their configuration variables.
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"

// Moves the action keys between the configuration and inputBindings, which the keyboard controls
// read.
PLIXO_GAME_BEGIN

int32_t inputBindings[INPUT_ACTIONS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

namespace {

// The order must match the CONTROL_ numbers, since KeyboardControls uses one index for both.
const char* const kBindingVars[INPUT_ACTIONS] = {
    "input_keyleft", "input_keyright", "input_keydown", "input_keyjump", "input_keynext", "input_keyprev",
    "input_keyload", "input_keypeek",  "input_keygren", "input_keyitem", "input_keyshort1", "input_keyshort2",
};

}  // namespace

void Input_LoadBindings() {
    for (int i = 0; i < INPUT_ACTIONS; i++) {
        int32_t key = Cfg_GetInt(kBindingVars[i]);
        // A key outside the table becomes -1, which KeyDown reports as never held.
        inputBindings[i] = key >= 0 && key < INPUT_KEYS ? key : -1;
    }
}

void Input_SaveBindings() {
    for (int i = 0; i < INPUT_ACTIONS; i++) {
        Cfg_Set(kBindingVars[i], inputBindings[i], "");
    }
}

PLIXO_GAME_END
