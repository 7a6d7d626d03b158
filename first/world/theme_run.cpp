// The first game's running theme: the switch, the colour slots that pulse
// or blink with their sound, the colours the drawing reads each frame and
// the drug-trip blend of the overdose.
#include <cmath>
#include <cstring>

#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

uint8_t themeDarkness = 0;
uint32_t themeRainEnd = 0;
int32_t drugTripTheme = 0;
float drugTripLevel = 0.0f;
float glLayerColor[3] = {1.0f, 1.0f, 1.0f};

namespace {

void RestartShifts() {
    for (int32_t set = 0; set < THEME_SETS; set++) {
        for (int32_t slot = 0; slot < THEME_SLOTS; slot++) {
            themeShiftTime[set][slot] = gameClocks[CLOCK_REAL];
            themeShiftOn[set][slot] = 0;
        }
    }
}

void CopyColor(float* out, const float* colour) {
    G_SetColor(out, colour[0], colour[1], colour[2]);
}

// out = (1 - f) x out + f x colour
void BlendColor(float* out, const float* colour, float f) {
    G_SetColor(out, (1.0f - f) * out[0] + f * colour[0], (1.0f - f) * out[1] + f * colour[1],
               (1.0f - f) * out[2] + f * colour[2]);
}

// The end of the drug-trip strength's rise: the overdose while it runs,
// else the invulnerability; 0 when neither runs.
uint32_t TripEnd(const Entity& player, uint32_t now) {
    if (G_TimeAhead(player.timers[TIMER_OVERDOSE], now)) {
        return player.timers[TIMER_OVERDOSE];
    }
    if (G_TimeAhead(player.timers[TIMER_INVULNERABLE], now)) {
        return player.timers[TIMER_INVULNERABLE];
    }
    return 0;
}

}  // namespace

void G_SetTheme(int32_t index, bool forced) {
    if (index == themeCurrent && !forced) {
        return;
    }
    RestartShifts();
    int32_t previous = G_CurrentTheme().environment;
    // A level without a theme (-1) keeps none: it shows the first theme,
    // and written again it still names none.
    themeCurrent = index == -1 ? -1 : G_ClampInt(index, 0, numThemes);
    const Theme& now = themes[themeCurrent >= 0 ? themeCurrent : 0];
    if (!seqActive) {
        Snd_LoadAmbience(now.stream, true);
    }
    // Rain goes on for a while after a switch into or out of it. A forced
    // switch (a level or sequence start, whose clocks begin again at 0)
    // ends the tail of the last one: it was measured on the old clock.
    if (forced) {
        themeRainEnd = 0;
    } else if (previous != now.environment && (previous == ENV_RAIN || now.environment == ENV_RAIN)) {
        themeRainEnd = gameClocks[CLOCK_WORLD] + 3000;
    }
    // Behind a title screen the first change waits longer.
    uint32_t delay = gameFadeLevel < 0.5f && mapHasTitle ? 900 : 400;
    themeShiftTime[0][0] = themeShiftTime[0][1] = gameClocks[CLOCK_WORLD] + delay;
}

int32_t G_LevelThemeIndex(const char* name) {
    return strcmp(name, "NULL") == 0 ? -1 : G_ThemeIndex(name);
}

Theme G_ThemeColor(const Theme& theme, bool drugTrip) {
    Theme r = theme;
    int32_t set = drugTrip ? 1 : 0;
    // Random lengthenings of the blink times; slot 1 shares slot 0's draw
    // when their masks are equal.
    int32_t r0a = OS_Random() & theme.shiftRand[0][0];
    int32_t r0b = OS_Random() & theme.shiftRand[0][1];
    int32_t r1a = theme.shiftRand[1][0] == theme.shiftRand[0][0] ? r0a : OS_Random() & theme.shiftRand[1][0];
    int32_t r1b = theme.shiftRand[1][1] == theme.shiftRand[0][1] ? r0b : OS_Random() & theme.shiftRand[1][1];
    const int32_t lengthen[THEME_SLOTS][2] = {{r0a, r0b}, {r1a, r1b}};
    uint32_t now = gameClocks[CLOCK_WORLD];
    bool playSound = false;
    for (int32_t k = 0; k < THEME_SLOTS; k++) {
        uint8_t& on = themeShiftOn[set][k];
        uint32_t& t = themeShiftTime[set][k];
        const float* c0 = theme.colors[k][0];
        const float* c1 = theme.colors[k][1];
        float* shown = r.colors[k][0];
        if (theme.shiftMode[k] == SHIFT_PULSATE) {
            uint32_t phase = (uint32_t)theme.shift[k][0] - t + now;
            float p = (float)((sin((double)phase * (double)theme.shift[k][1] * 0.0001) + 1.0) * 0.5);
            G_SetColor(shown, p * c0[0] + (1.0f - p) * c1[0], p * c0[1] + (1.0f - p) * c1[1],
                       p * c0[2] + (1.0f - p) * c1[2]);
            on = 0;
        } else if (theme.shiftMode[k] == SHIFT_DELAY) {
            if (t < now) {
                on = on ? 0 : 1;
                int64_t stay = on ? (int64_t)theme.shift[k][1] + lengthen[k][1]
                                  : (int64_t)theme.shift[k][0] + lengthen[k][0];
                t = now + (uint32_t)stay;
                // Two blinking slots sound once, with slot 0.
                if (on && theme.shiftSound >= 0 && (k == 0 || theme.shiftMode[0] != SHIFT_DELAY)) {
                    playSound = true;
                }
            }
            CopyColor(shown, on ? c1 : c0);
        } else {
            CopyColor(shown, c0);
            on = 0;
        }
    }
    if (drugTrip) {
        return r;
    }
    themeDarkness = (uint8_t)G_ClampInt(theme.darkness[themeShiftOn[0][0] ? 1 : 0], 0, 3);
    sndThemeVolume = theme.shiftSoundMute ? 0.0f : 1.0f;
    // The views to the outside drawn later in the frame raise it again.
    sndOutdoorLevel = sndThemeVolume;
    if (playSound) {
        Snd_PlaySample(theme.shiftSound, 1.0f, 1);
    }
    return r;
}

void G_UpdateThemeColors() {
    const Theme& current = G_CurrentTheme();
    Theme r = G_ThemeColor(current, false);
    CopyColor(glWorldColor, r.colors[0][0]);
    CopyColor(glLayerColor, r.colors[1][0]);
    CopyColor(glShadeColor, current.backgroundToDim ? glLayerColor : glWorldColor);
}

void G_UpdateDrugTrip() {
    uint32_t now = gameClocks[CLOCK_REAL];
    float ms = (float)sysTickMs;
    const Entity& player = players[0];
    uint32_t end = TripEnd(player, now);
    // Full strength within 250 ms; it fades over 2.5 s from 3 s before the
    // end.
    if (end != 0 && end - now > 3000) {
        drugTripLevel += ms * 0.004f;
    } else {
        drugTripLevel -= ms * 0.0004f;
    }
    drugTripLevel = G_ClampFloat(drugTripLevel, 0.0f, 1.0f);
    // Invulnerability alone raises the level but tints nothing; without a
    // drug-trip theme there is nothing to tint toward.
    if (G_TimeAhead(gameFocusEndTime, now) || drugTripLevel <= 0.0f ||
        !G_TimeAhead(player.timers[TIMER_OVERDOSE], now) || drugTripTheme < 0 ||
        drugTripTheme >= numDrugTripThemes) {
        return;
    }
    Theme r = G_ThemeColor(drugTripThemes[drugTripTheme], true);
    float level = drugTripLevel;
    BlendColor(glWorldColor, r.colors[0][0], level);
    BlendColor(glShadeColor, r.colors[1][0], level);
    BlendColor(glLayerColor, r.colors[1][0], level);
}

void G_NextDrugTripTheme() {
    themeShiftTime[1][0] = themeShiftTime[1][1] = gameClocks[CLOCK_WORLD];
    drugTripTheme++;
    if (drugTripTheme >= numDrugTripThemes) {
        drugTripTheme = 0;
    }
}

PLIXO_GAME_END
