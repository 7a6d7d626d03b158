// The first game's demo as the program starts it, for tests that draw with
// OpenGL: its scripts, textures, game graphics, trigger types, menu and
// the first level (map_nextmap) loaded. Call after StartDemoGraphics().
#pragma once

// False when the game data or the level could not be read.
bool StartFirstDemoLevel();
