// The first game's own actions, player controls and input calls, beside
// the shared ones; platform/input/input.h includes this header when
// PLIXO_GAME is 1.
#pragma once

#include "first/platform/sys/first_only.h"

#include <cstdint>

PLIXO_GAME_BEGIN

// Actions with a key binding: left, right, down, jump, next weapon,
// previous weapon, load, peek.
#define INPUT_ACTIONS 8
// Key of each action, -1 none.
extern int32_t inputBindings[INPUT_ACTIONS];

// The one player's controls, in this order; the first eight follow the
// bindings.
enum PlayerControl {
    CONTROL_LEFT = 0,
    CONTROL_RIGHT,
    CONTROL_DOWN,
    CONTROL_JUMP,
    CONTROL_NEXT_WEAPON,
    CONTROL_PREV_WEAPON,
    CONTROL_LOAD,
    CONTROL_PEEK,
    CONTROL_FIRE,
    CONTROL_ALT_FIRE,
    CONTROL_USE,
    CONTROL_COUNT
};
// This tick's controls, and per control whether its press has been acted
// on (it acts again only after a release).
extern uint8_t playerControls[CONTROL_COUNT];
extern uint8_t playerControlsHeld[CONTROL_COUNT];
// Analogue strength of the horizontal and vertical movement, 1.0 for keys.
extern float inputMoveFactorX;
extern float inputMoveFactorY;
// The pad that drives the player, -1 keyboard and mouse.
extern int32_t playerPad;
// The aim point on the virtual screen that the pad's stick gives.
extern int32_t inputPadAimX;
extern int32_t inputPadAimY;

// The controls are live: always in the menu, the editor or a sequence,
// otherwise once a camera focus has ended.
bool G_ControlsLive();
// The controls of this tick from the pad, the keyboard and the mouse.
void G_PlayerControls();
// Aims the player's weapon with the pad's right stick; reset points it
// straight ahead.
void G_PadAim(int32_t pad, bool reset);
// The pad that drives the player: the first gamepad when input_gamepad is
// on, else none.
void Input_AssignPad();
// At a level load: the pad chosen again, and its aim reset.
void Input_ResetPadAim();

PLIXO_GAME_END
