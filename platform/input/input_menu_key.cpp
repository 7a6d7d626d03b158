// The menus' and sequences' test of player 1's control or its key: each
// game says where player 1's controls and their handled marks live and
// whether a held control may repeat yet. The controls are numbered as
// player.h numbers them.
#include "game/player.h"
#include "platform/input/input.h"

PLIXO_GAME_BEGIN

bool G_MenuKeyPressed(int32_t control, int32_t key, bool once) {
    if (control < 0 || control >= CONTROL_COUNT) {
        return false;
    }
    uint8_t* controls = G_MenuControls();
    uint8_t* handled = G_MenuControlsHandled();
    if (once) {
        bool pressed = (controls[control] && !handled[control]) || Input_KeyOnce(key);
        if (pressed) {
            handled[control] = 1;
        }
        return pressed;
    }
    if (!G_MenuRepeatDue()) {
        return false;
    }
    bool keyDown = key >= 0 && key < INPUT_KEYS && inputKeys[key];
    return controls[control] || keyDown;
}

PLIXO_GAME_END
