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

// A weather word of THEME blocks and the environment it names; each game
// has its own words.
struct ThemeEnvironmentWord {
    const char* word;
    int32_t environment;
};
extern const ThemeEnvironmentWord themeEnvironmentWords[];
extern const int32_t numThemeEnvironmentWords;

enum ThemeLineResult {
    THEME_LINE_OTHER,    // not one of the shared keywords
    THEME_LINE_APPLIED,
    THEME_LINE_BAD,      // its numbers are missing or name no slot: the record is left
};
// The lines of a THEME block whose rules both games share:
// BACKGROUND_TO_DIM, DARKNESS (two levels held within 0..3), ENVIRONMENT
// (a word no weather has is none), GRAVITY (percent), SHIFTRAND and STREAM.
ThemeLineResult G_ApplySharedThemeLine(Theme* theme, const char* keyword, const char* line);
// Applies one line of a THEME block, the shared keywords and the game's
// own; false when the keyword is unknown or the line has no valid form.
bool G_ApplyThemeLine(Theme* theme, const char* keyword, const char* line);
// Fills a record with the game's defaults; its name is left alone.
void G_ThemeDefaults(Theme* theme);

// ---------------------------------------------------------------------------
// Theme blocks and the tables' reset (world/theme_blocks.cpp)
// ---------------------------------------------------------------------------

// "THEME <name>" block of the game scripts, up to its THEME_BLOCK_END line.
// A block without a name is warned about and skipped; a full table refuses
// the block and leaves its lines to the script reader.
void G_ParseTheme(const char* line, FILE* file);
// With full, every theme record gets the defaults and an empty name; in any
// case the colour shifts restart.
void G_ResetThemes(bool full);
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
