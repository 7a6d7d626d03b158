// The first game's themes: the looks a level or a trigger switches to.
// world/theme.h includes this header in place of the sequel's declarations
// when PLIXO_GAME is 1.
#pragma once

#include "first/platform/sys/first_only.h"

#include <cstdint>
#include <cstdio>

#include "platform/util/util.h"

PLIXO_GAME_BEGIN

#define THEME_MAX 64
#define THEME_MAX_DRUG_TRIPS 8
#define THEME_TEXT_LENGTH 128
#define THEME_SLOTS 2
// Colour slots: the two that blink or pulse, and a third whose state 0 red
// is the weather factor.
#define THEME_COLOR_SLOTS 3
#define THEME_WEATHER_SLOT 2

enum ThemeEnvironment {
    ENV_NONE = 0,
    ENV_RAIN = 1,
    ENV_RAININT = 2,
    ENV_SNOW = 3,
    ENV_UNDERWATER = 4,
};

enum ThemeShiftMode {
    SHIFT_NONE = 0,
    SHIFT_PULSATE = 1,
    SHIFT_DELAY = 2,
};

struct Theme {
    char name[THEME_TEXT_LENGTH];    // a first "_" marks a drug-trip theme
    char stream[THEME_TEXT_LENGTH];  // ambience stream, "off" none
    // Slot-major: per slot its state 0 and state 1 colour, r, g, b in 0..1.
    float colors[THEME_COLOR_SLOTS][2][3];
    float gravity;
    int32_t darkness[2];             // 0..3 while slot 0 shows state 0, and state 1
    int32_t shiftMode[THEME_SLOTS];  // ThemeShiftMode
    int32_t shift[THEME_SLOTS][2];
    int32_t shiftRand[THEME_SLOTS][2];
    int32_t shiftSound;              // -1 none
    uint8_t shiftSoundMute;
    int32_t environment;             // ThemeEnvironment
    uint8_t backgroundToDim;
};

// The ordinary themes in script order, with one spare record behind the
// last that holds the defaults; the drug-trip themes apart.
extern Theme themes[THEME_MAX + 1];
extern int32_t numThemes;
extern Theme drugTripThemes[THEME_MAX_DRUG_TRIPS];
extern int32_t numDrugTripThemes;
// The current theme: 0..numThemes, or -1 while a level names none (readers
// go through G_CurrentTheme).
extern int32_t themeCurrent;

// Colour shift state per set (0 the current theme, 1 the drug-trip theme)
// and slot: the blinking slot shows its state 1 colour, and the world-clock
// time of its next change (for pulsing, the phase origin).
#define THEME_SETS 2
extern uint8_t themeShiftOn[THEME_SETS][THEME_SLOTS];
extern uint32_t themeShiftTime[THEME_SETS][THEME_SLOTS];
// Darkness level 0..3 of the frame.
extern uint8_t themeDarkness;
// World-clock time until which rain effects go on after a switch into or
// out of a rain theme.
extern uint32_t themeRainEnd;
// The drug-trip theme in use and its strength 0..1.
extern int32_t drugTripTheme;
extern float drugTripLevel;
// Colour of the parallax layers and of some trigger visuals.
extern float glLayerColor[3];

// How fast the rows of rain and snow scroll: "COLOR 2 0 <r> ..." of the
// theme, 1 by default.
inline float G_ThemeWeatherFactor(const Theme& t) {
    return t.colors[THEME_WEATHER_SLOT][0][0];
}

// The word that ends a THEME block of the game scripts.
#define THEME_BLOCK_END "THEME_END"
// Makes a theme current; the index is held within 0..numThemes, but -1, a
// level without a theme, stays -1 (shown as theme 0). Without forced, the
// current theme is not switched again.
void G_SetTheme(int32_t index, bool forced);
// The index of a level's scheme name: -1 for "NULL" (no theme), without a
// warning, else as G_ThemeIndex.
int32_t G_LevelThemeIndex(const char* name);
// The theme with the state 0 colour of each slot replaced by the colour to
// show now; for the level's theme (drugTrip false) also the frame's
// darkness, the theme sound factor and the blink sound.
Theme G_ThemeColor(const Theme& theme, bool drugTrip);
// Per drawn frame: the world, shade and layer colours of the current theme,
// and the drug-trip blend over them.
void G_UpdateThemeColors();
void G_UpdateDrugTrip();
// The next drug-trip theme, for a new overdose.
void G_NextDrugTripTheme();

PLIXO_GAME_END
