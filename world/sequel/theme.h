// The sequel's declarations of world/theme.h, which includes this header when
// PLIXO_GAME is 2; the first game's are in first/world/theme.h.
#pragma once

#include "platform/sys/sequel/sequel_only.h"

#include <cstdint>
#include <cstdio>

#include "platform/util/util.h"

PLIXO_GAME_BEGIN

// 1.0, or 0.0 while a theme with interior ambience is current.
extern float themeOutdoor;

// ---------------------------------------------------------------------------
// Floor styles
// ---------------------------------------------------------------------------

#define FLOOR_MAX_STYLES 16
#define FLOOR_NAME_LENGTH 8  // 7 characters

// The strips drawn along a linedef, its material and how it is listed.
struct FloorStyle {
    int32_t floorTexture;         // "(world-<floor word>)", -1 none
    int32_t floorPointTexture;    // "(world-<floor word>-point)", -1 none
    int32_t ceilingTexture;
    int32_t ceilingPointTexture;
    char name[FLOOR_NAME_LENGTH];
    int32_t floorMaterial;        // 0: landings throw concrete debris
    int32_t wallMaterial;
    uint8_t edgeLine;             // listed among the floor edges
    uint8_t passThrough;          // shots and movement pass through
};

extern FloorStyle floorStyles[FLOOR_MAX_STYLES];
extern int32_t numFloorStyles;

// "FLOOR <name> <floor word> <ceiling word> [<floor material> <wall
// material> <edge>]" line of the game scripts.
void G_ParseFloor(const char* line);
// Gives a linedef the first style of that name; warns and leaves it as it
// was when none has it.
void G_FloorStyle(const char* name, int32_t linedef);
// The style of the lines that trigger objects own: the last one defined.
// With none defined it warns (once until the next reset) and gives 0.
int32_t G_LastFloorStyle();
// Empties the table; every slot draws nothing.
void G_ResetFloorStyles();

// ---------------------------------------------------------------------------
// Themes
// ---------------------------------------------------------------------------

#define THEME_MAX 96
#define THEME_MAX_DRUG_TRIPS 8
#define THEME_TEXT_LENGTH 128
#define THEME_COLOR_PAIRS 3   // 0 scenery, 1 background layers, 2 trigger objects
#define THEME_CHANNELS 2

// Theme environments (weather).
enum ThemeEnvironment {
    ENV_NONE = 0,
    ENV_SNOW = 1,
    ENV_RAIN_LIGHT = 2,
    ENV_RAIN_HEAVY = 3,
    ENV_RAIN_INT = 4,
    ENV_RAIN_ACID = 5,
    ENV_RAIN_BLOOD = 6,
    ENV_RAIN_BLOOD_LIGHT = 7,
    ENV_UNDERWATER = 8,
};
// Weather that rains hard on everything: heavy, acid or blood rain.
inline bool G_HeavyRain(int32_t environment) {
    return environment == ENV_RAIN_HEAVY || environment == ENV_RAIN_ACID || environment == ENV_RAIN_BLOOD;
}

// Colour channel modes.
enum ThemeShiftMode {
    SHIFT_NONE = 0,
    SHIFT_PULSATE = 1,
    SHIFT_DELAY = 2,  // also FLASH
};

struct Theme {
    char shiftSoundName[THEME_TEXT_LENGTH];  // a dynamic sound resolved per level
    char name[THEME_TEXT_LENGTH];
    char stream[THEME_TEXT_LENGTH];          // ambience stream
    // Per pair: colour 0 normal, colour 1 shifted; r, g, b in 0..1.
    float colors[THEME_COLOR_PAIRS][2][3];
    uint8_t flash;
    float gravity;
    int32_t darkness[2];                     // 0..3, channel 0 normal and shifted
    int32_t shiftMode[THEME_CHANNELS];       // ThemeShiftMode
    int32_t shift[THEME_CHANNELS][2];
    int32_t shiftRand[THEME_CHANNELS][2];    // masks of random extra durations
    int32_t shiftSample;                     // -1 none
    uint8_t interior;
    uint8_t shiftDynamic;
    int32_t environment;                     // ThemeEnvironment
    uint8_t backgroundToDim;
    uint8_t thirdColor;                      // pair 2 was given
    float timeFlux[2];                       // speed, amount
    float velocity[2];                       // wind
    float wobble[2];                         // amplitude, speed
};

extern Theme themes[THEME_MAX];
extern int32_t numThemes;
// Themes whose names begin with "_": overlays of the overdose power-up.
extern Theme drugTripThemes[THEME_MAX_DRUG_TRIPS];
extern int32_t numDrugTripThemes;

// Run-time state of the current theme.
extern int32_t themeCurrent;
extern int32_t themePrevious;
extern uint32_t themeTransitionEnd;   // world clock
extern uint32_t themeTransitionTime;  // ms, 0 none
// Per evaluation slot (0 level, 1 drug trip) and colour channel.
extern uint8_t themeShiftOn[2][THEME_CHANNELS];
extern uint32_t themeShiftTime[2][THEME_CHANNELS];

// The word that ends a THEME block of the game scripts.
#define THEME_BLOCK_END "END"

// ---------------------------------------------------------------------------
// Theme colours and wind of the running level, kept every frame
// ---------------------------------------------------------------------------

// Darkness level 0..3 of the current theme, kept with the colours.
extern int32_t themeDarkness;
// Colour of the background layers.
extern float themeLayerColor[3];
// Flash brightness of the two colour channels (1: the sky flash).
extern float themeFlash[2];

// Per drawn frame: the world, shade and layer colours of the current theme;
// and the drug-trip overlay of those colours.
void G_UpdateThemeColors();
void G_UpdateDrugTrip();

// The wind of the current theme: its blended velocity and this tick's
// displacement (velocity x 0.1 x the tick's milliseconds).
extern Vec2 themeWindVelocity;
extern Vec2 themeWindStep;
// Recomputes the wind once per tick.
void G_UpdateThemeWind();
// Switches to a theme.
void G_SetTheme(int32_t index, bool immediate, int32_t speed);
// The environment of the theme the current one takes over from while the
// transition runs (world clock); ENV_NONE at any other time.
int32_t G_PreviousEnvironment();

// Shade colour of trigger objects.
extern float themeObjectColor[3];
// Drug trip: the overlay theme and its two intensities 0..1.
extern int32_t drugTripCurrent;
extern float drugTripLevel;
extern float drugTripLateLevel;
// Evaluates the colour channels of a theme in slot 0 (the level) or 1 (the
// drug trip); the result's colour 0 of each pair is the colour to show.
Theme G_ThemeColor(const Theme& theme, int32_t slot);
void G_NextDrugTripTheme();

PLIXO_GAME_END
