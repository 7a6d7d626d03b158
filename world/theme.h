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

PLIXO_GAME_END
