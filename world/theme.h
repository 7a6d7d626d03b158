// Floor styles and themes.
#pragma once

#include <cstdio>

// "FLOOR ..." line of the game scripts.
void G_ParseFloor(const char* line);
// "THEME <name>" block of the game scripts.
void G_ParseTheme(const char* line, FILE* file);
