// Floor styles and themes.
#pragma once

#include <cstdio>

// 1.0, or 0.0 while a theme with interior ambience is current.
extern float themeOutdoor;

// "FLOOR ..." line of the game scripts.
void G_ParseFloor(const char* line);
// "THEME <name>" block of the game scripts.
void G_ParseTheme(const char* line, FILE* file);
