// The first game's demo as a game starts it, without a window: the run
// folder assembled, the variables, the game's scripts, the texture table
// and the trigger types.
#pragma once

// False when the game's script cannot be read.
bool LoadDemoGame();
