// The sequel's own actions and player controls; platform/input/input.h
// includes this header when PLIXO_GAME is 2.
#pragma once

#include "platform/sys/sequel/sequel_only.h"

#include <cstdint>

PLIXO_GAME_BEGIN

// Actions with a key binding: left, right, down, jump, next weapon,
// previous weapon, load, peek, grenade, item, first and second shortcut.
#define INPUT_ACTIONS 12
// Key of each action, -1 none.
extern int32_t inputBindings[INPUT_ACTIONS];

// The player's controls are live this frame.
bool G_ControlsLive(int32_t player);
// At a level load: every player's input device, and a pad's aim reset.
void G_ResetPlayerDevices();
// The device of a player: a pad index, or -1 for keyboard and mouse.
void G_AssignPlayerDevice(int32_t player);
// The player's control bytes for this frame from its device.
void G_PlayerControls(int32_t player);
// Aims the player's weapon with the pad's right stick; reset points it
// straight ahead.
void G_PadAim(int32_t player, int32_t pad, int32_t slot, bool reset);

PLIXO_GAME_END
