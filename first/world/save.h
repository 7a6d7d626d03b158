// The first game's save games. world/save.h includes this header in place
// of the sequel's declarations when PLIXO_GAME is 1.
#pragma once

#include <cstdint>

// "SAVE ..." line of a save file: the game it holds.
void Save_ParseSave(const char* line);
