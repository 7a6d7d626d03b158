// Floor styles and themes: the named looks that the game scripts define
// and levels refer to by name.
#pragma once

#include "platform/sys/program.h"

#include <cstdint>
#include <cstdio>

#include "platform/util/util.h"

// Each game's own records, tables and services.
#if PLIXO_GAME == 1
#include "first/world/theme.h"
#else
#include "world/sequel/theme.h"
#endif

PLIXO_GAME_BEGIN

// ---------------------------------------------------------------------------
// Look-ups both games share (world/theme_lookup.cpp)
// ---------------------------------------------------------------------------

// Index of the first level theme of that exact name; -1 with the warning
// "Unknown theme". The sequel's drug-trip themes are not found.
int32_t G_ThemeIndex(const char* name);
int32_t G_ThemeIndexIn(const Theme* table, int32_t count, const char* name);
// Copies the theme's name (out holds 128 characters); an index outside
// 0..count - 1 warns and gives theme 0's name.
void G_ThemeName(char* out, int32_t index);
void G_ThemeNameIn(char* out, const Theme* table, int32_t count, int32_t index);
// The current theme's record, theme 0's while the current index is none.
const Theme& G_CurrentTheme();

PLIXO_GAME_END
