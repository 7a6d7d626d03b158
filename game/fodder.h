// Cannon-fodder lists and their spawning.
#pragma once

// "CANNONFODDER ..." line of the game scripts.
void G_ParseCannonFodder(const char* line);
