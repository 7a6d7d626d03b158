// Challenges, unlockables and the progress file.
#pragma once

#include <cstdint>

// A progress variable ("_x...") met in a file read during play: counts
// toward its challenge instead of being stored directly.
void Challenge_SetFromCvar(const char* name, int32_t value);

// "UNLOCKABLE ..." line of the database script.
void Cfg_ParseUnlockable(const char* line);
// "UNLOCKED ..." line of the progress file.
void Cfg_ParseUnlocked(const char* line);
