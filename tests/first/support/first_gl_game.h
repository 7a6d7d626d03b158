// The first game's demo as the program starts it, for tests that draw with
// OpenGL: its scripts, textures, game graphics, trigger types, menu and
// the first level (map_nextmap) loaded. Call after StartDemoGraphics().
#pragma once

#include <cstdint>

// False when the game data or the level could not be read.
bool StartFirstDemoLevel();

// The first game's demo as the program starts it, without a level: its
// scripts, textures, game graphics, effects, HUD icons, trigger types and
// menu, the rotation table the aim reads built and the skill a new game
// takes set as the menu's skill page sets it (0 Easy, 1 Normal). Call
// after StartDemoGraphics(); false when the game's script or its effects
// cannot be read.
bool StartFirstDemoGame(int32_t skill);

// The demo's game and menu strings for its sequences drawn in a window: the
// mouse idle (a sequence puts the pointer on its first button) and the
// level after the first set for the ways on. Call after
// StartDemoGraphics(); false when the game's script cannot be read.
bool StartFirstDemoSequences();
