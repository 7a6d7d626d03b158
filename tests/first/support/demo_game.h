// The first game's demo as a game starts it, without a window: the run
// folder assembled, the variables, the game's scripts, the texture table
// and the trigger types.
#pragma once

#include <cstdint>

// False when the game's script cannot be read.
bool LoadDemoGame();
// The demo loaded as LoadDemoGame does, the rotation table the aim reads
// built, and the skill a new game takes set as the menu's skill page sets
// it (0 Easy, 1 Normal).
bool LoadDemoGameOnSkill(int32_t skill);
