// The steps that open both games' frame and level start
// (game/game_frame.cpp).
#pragma once

#include "platform/sys/program.h"

#include <cstdint>

PLIXO_GAME_BEGIN

// A start request (sysStartRequest: 1 a new game, through startNewGame; 2
// the map_sequence; else the user_seq_start sequence) is taken once, even
// when what it starts cannot load; true when there was one and the frame
// ends with it.
bool G_TakeStartRequest(void (*startNewGame)());
// A pending level start, or the running sequence's update, takes the whole
// frame: true then.
bool G_RunLevelStartOrSequence();
// The local time of day in milliseconds since midnight.
int32_t G_LocalTimeOfDay();

PLIXO_GAME_END
