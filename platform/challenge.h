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

// Definition index of the first entity definition that refers to challenge
// 42; -1 none.
extern int32_t challengeFirstIdol;

// Index of the challenge with that variable, -1 none.
int32_t Challenge_Index(const char* variable);
// Whether challenge index is unlocked.
bool Challenge_IsUnlocked(int32_t index);
// An entity referring to a challenge was placed.
void Challenge_CountEntity(int32_t def);
// Index of the database entry of that name, -1 none.
int32_t Cfg_UnlockableIndex(const char* name);
