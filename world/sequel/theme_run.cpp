// The running theme: switching with a crossfade, the colour channels that
// pulse or flip, the colours the drawing reads, the wind and the drug-trip
// overlay of the overdose power-up.
#include <cmath>

#include "frontend/seq.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"
#include "world/theme.h"

// Keeps one theme running and turns it into the colours and wind the drawing reads. G_SetTheme
// notes the previous and current theme and when the crossfade ends; G_UpdateThemeColors and
// G_UpdateThemeWind later mix the two by the time left. Colours pass through G_ThemeColor, which
// also advances the flip state in themeShiftOn and themeShiftTime: slot 0 for the running themes,
// slot 1 for the drug trip. G_UpdateDrugTrip blends over whatever the colour globals hold, so
// G_UpdateThemeColors has to refill them first, or the trip colour would build up from call to
// call.
PLIXO_GAME_BEGIN

float themeOutdoor = 1.0f;
float themeLayerColor[3] = {1.0f, 1.0f, 1.0f};
float themeObjectColor[3] = {1.0f, 1.0f, 1.0f};
// One value per shift channel. It stays 0 unless the current theme has flash set and that channel
// is in its second colour.
float themeFlash[2] = {0.0f, 0.0f};
int32_t themeDarkness = 0;
Vec2 themeWindVelocity = {0.0f, 0.0f};
Vec2 themeWindStep = {0.0f, 0.0f};
int32_t drugTripCurrent = 0;
float drugTripLevel = 0.0f;
// Follows drugTripLevel but needs more than 12000 ms of power-up left to rise, so a short one
// leaves it at 0.
float drugTripLateLevel = 0.0f;

namespace {

bool ValidTheme(int32_t index) {
    return index >= 0 && index < numThemes && index < THEME_MAX;
}

// The inputs are computed as arguments before the store, so out may be the same array as a or b;
// G_UpdateDrugTrip relies on that.
void Blend(float* out, const float* a, const float* b, float f) {
    // out = (1 - f) x a + f x b
    G_SetColor(out, (1.0f - f) * a[0] + f * b[0], (1.0f - f) * a[1] + f * b[1], (1.0f - f) * a[2] + f * b[2]);
}

void Copy(float* out, const float* colour) {
    G_SetColor(out, colour[0], colour[1], colour[2]);
}

}  // namespace

void G_SetTheme(int32_t index, bool immediate, int32_t speed) {
    // A name that no theme bears keeps the theme that runs.
    if (!ValidTheme(index)) {
        return;
    }
    // Asking again for the running theme must not restart its crossfade or channel timers. An
    // immediate request goes through, which resets them.
    if (!immediate && index == themeCurrent) {
        return;
    }
    for (int32_t channel = 0; channel < THEME_CHANNELS; channel++) {
        for (int32_t slot = 0; slot < 2; slot++) {
            themeShiftOn[slot][channel] = 0;
            themeShiftTime[slot][channel] = gameClocks[CLOCK_REAL];
        }
    }
    // With both indices equal, the fading tests below fail, so an immediate switch shows no
    // crossfade whatever the speed.
    themePrevious = immediate ? index : themeCurrent;
    themeCurrent = index;
    if (!seqActive) {
        Snd_LoadAmbience(themes[index].stream, true);
    }
    uint32_t w = gameClocks[CLOCK_WORLD];
    speed = G_ClampInt(speed, 0, 2);
    themeTransitionTime = 0;
    // Speed 0 gives a crossfade of 3000 ms and speed 2 one of 1000 ms. Speed 1 leaves the length
    // at 0, which the colour and wind updates take as no crossfade.
    if (speed != 1) {
        themeTransitionTime = (uint32_t)(3 - speed) * 1000u;
        themeTransitionEnd = w + themeTransitionTime;
    }
    uint32_t delay = gameFadeLevel < 0.5f && mapHasTitle ? 1000u : 500u;
    for (int32_t channel = 0; channel < THEME_CHANNELS; channel++) {
        themeShiftTime[0][channel] = w + delay;
    }
}

// Returns a copy whose colors[k][0] holds the colour to show now; the theme passed in keeps its
// two source colours. The call is not a pure lookup: it moves the slot's flip timers, and slot 0
// also writes themeDarkness and themeOutdoor and may play the shift sample.
Theme G_ThemeColor(const Theme& theme, int32_t slot) {
    Theme out = theme;
    slot = slot == 1 ? 1 : 0;
    int32_t r0 = OS_Random() & theme.shiftRand[0][0];
    int32_t r1 = OS_Random() & theme.shiftRand[0][1];
    // Equal masks reuse the first channel's random number, so two channels with the same delays
    // flip in step instead of drifting apart.
    int32_t r2 = theme.shiftRand[1][0] != theme.shiftRand[0][0] ? OS_Random() & theme.shiftRand[1][0] : r0;
    int32_t r3 = theme.shiftRand[1][1] != theme.shiftRand[0][1] ? OS_Random() & theme.shiftRand[1][1] : r1;
    int32_t extras[THEME_CHANNELS][2] = {{r0, r1}, {r2, r3}};
    uint32_t now = gameClocks[CLOCK_WORLD];
    bool soundRequest = false;
    for (int32_t k = 0; k < THEME_CHANNELS; k++) {
        uint32_t& t = themeShiftTime[slot][k];
        uint8_t& on = themeShiftOn[slot][k];
        const float* c0 = theme.colors[k][0];
        const float* c1 = theme.colors[k][1];
        float* result = out.colors[k][0];
        if (theme.shiftMode[k] == SHIFT_PULSATE) {
            // The phase grows by shift[k][1] x 0.0001 radians per ms: a value of 10 gives 0.001,
            // so one full pulse lasts about 6283 ms. p then swings between 0 and 1 as the weight
            // of the first colour.
            double phase = ((double)theme.shift[k][0] - (double)t + (double)now) * (double)theme.shift[k][1] * 0.0001;
            float p = (float)((sin(phase) + 1.0) * 0.5);
            G_SetColor(result, p * c0[0] + (1.0f - p) * c1[0], p * c0[1] + (1.0f - p) * c1[1],
                       p * c0[2] + (1.0f - p) * c1[2]);
            on = 0;
        } else if (theme.shiftMode[k] == SHIFT_DELAY) {
            if (G_TimeAhead(now, t)) {
                if (!on) {
                    on = 1;
                    // The time stored is that of the next flip. shift[k][1] sets how long the
                    // second colour stays and shift[k][0] how long the first does, each with its
                    // random extra.
                    t = now + (uint32_t)theme.shift[k][1] + (uint32_t)extras[k][1];
                    // The sample belongs to channel 0 when that channel flips; another channel
                    // asks for it just when channel 0 does not use delays. Two channels flipping
                    // together thus give one sound.
                    if (k == 0 ? theme.shiftSample >= 0 : theme.shiftMode[0] != SHIFT_DELAY) {
                        soundRequest = true;
                    }
                } else {
                    on = 0;
                    t = now + (uint32_t)theme.shift[k][0] + (uint32_t)extras[k][0];
                }
            }
            Copy(result, on ? c1 : c0);
        } else {
            Copy(result, c0);
            on = 0;
        }
    }
    // The third colour has no timer of its own and follows the flip of channel 1. Without one, the
    // unshifted first colour of channel 0 stands in.
    const float* third = theme.thirdColor ? theme.colors[2][themeShiftOn[slot][1] ? 1 : 0] : theme.colors[0][0];
    Copy(out.colors[2][0], third);
    if (slot == 0) {
        themeDarkness = theme.darkness[themeShiftOn[0][0] ? 1 : 0];
        themeOutdoor = theme.interior ? 0.0f : 1.0f;
        if (soundRequest && theme.shiftSample >= 0) {
            Snd_PlaySample(theme.shiftSample, theme.shiftDynamic, 1.0f, 0);
        }
    }
    return out;
}

int32_t G_PreviousEnvironment() {
    if (themeTransitionEnd <= gameClocks[CLOCK_WORLD] || !ValidTheme(themePrevious)) {
        return ENV_NONE;
    }
    return themes[themePrevious].environment;
}

void G_UpdateThemeColors() {
    const Theme& current = G_CurrentTheme();
    Theme e = G_ThemeColor(current, 0);
    const float* es = e.backgroundToDim ? e.colors[1][0] : e.colors[0][0];
    uint32_t now = gameClocks[CLOCK_WORLD];
    themeFlash[0] = themeFlash[1] = 0.0f;
    if (current.flash) {
        for (int32_t k = 0; k < THEME_CHANNELS; k++) {
            if (themeShiftOn[0][k]) {
                // The stored time is when the second colour ends, so the flash is measured against
                // that end. It is read before the previous theme is resolved below, since that
                // call works on the same slot 0 timers.
                themeFlash[k] = G_TimeFadeOut(themeShiftTime[0][k], now, 0, 200);
            }
        }
    }
    bool fading = !G_TimeAhead(now, themeTransitionEnd) && themePrevious != themeCurrent && ValidTheme(themePrevious) &&
                  themeTransitionTime > 0;
    if (fading) {
        Theme p = G_ThemeColor(themes[themePrevious], 0);
        const float* ps = p.backgroundToDim ? p.colors[1][0] : p.colors[0][0];
        // f is the weight of the previous theme and falls to 0 as themeTransitionEnd comes near.
        float f = G_TimeFadeOut(themeTransitionEnd, now, 0, (int32_t)themeTransitionTime);
        Blend(glWorldColor, e.colors[0][0], p.colors[0][0], f);
        Blend(themeLayerColor, e.colors[1][0], p.colors[1][0], f);
        Blend(glShadeColor, es, ps, f);
        if (current.thirdColor) {
            Blend(themeObjectColor, e.colors[2][0], p.colors[2][0], f);
        } else {
            Copy(themeObjectColor, glShadeColor);
        }
        return;
    }
    Copy(glWorldColor, e.colors[0][0]);
    Copy(themeLayerColor, e.colors[1][0]);
    // The shade has to be set before the object colour, which copies it when the theme has no
    // third colour.
    Copy(glShadeColor, es);
    Copy(themeObjectColor, current.thirdColor ? e.colors[2][0] : glShadeColor);
}

void G_UpdateThemeWind() {
    uint32_t now = gameClocks[CLOCK_WORLD];
    themeWindStep.x = themeWindStep.y = 0.0f;
    themeWindVelocity.x = themeWindVelocity.y = 0.0f;
    const Theme& current = G_CurrentTheme();
    bool fading = !G_TimeAhead(now, themeTransitionEnd);
    if (!G_TimeAhead(themeTransitionEnd, now) && current.velocity[0] == 0.0f && current.velocity[1] == 0.0f) {
        return;
    }
    themeWindVelocity.x = current.velocity[0];
    themeWindVelocity.y = current.velocity[1];
    // A crossfade of no length is over at once.
    if (fading && themeTransitionTime > 0 && ValidTheme(themePrevious) && themePrevious != themeCurrent) {
        float f = G_TimeFadeOut(themeTransitionEnd, now, 0, (int32_t)themeTransitionTime);
        themeWindVelocity.x = f * themes[themePrevious].velocity[0] + (1.0f - f) * current.velocity[0];
        themeWindVelocity.y = f * themes[themePrevious].velocity[1] + (1.0f - f) * current.velocity[1];
    }
    if (themeWindVelocity.x != 0.0f) {
        // Distance for this frame: a velocity of 2 over a 16 ms frame gives 2 x 0.1 x 16 = 3.2.
        themeWindStep.x = themeWindVelocity.x * 0.1f * (float)sysFrameMs;
    }
    if (themeWindVelocity.y != 0.0f) {
        themeWindStep.y = themeWindVelocity.y * 0.1f * (float)sysFrameMs;
    }
}

void G_NextDrugTripTheme() {
    drugTripCurrent++;
    if (drugTripCurrent >= numDrugTripThemes) {
        drugTripCurrent = 0;
    }
    // Slot 1 restarts its delays from now, so the new trip theme does not inherit the flip times
    // of the last one.
    themeShiftTime[1][0] = themeShiftTime[1][1] = gameClocks[CLOCK_WORLD];
}

void G_UpdateDrugTrip() {
    uint32_t now = gameClocks[CLOCK_REAL];
    float ms = (float)sysTickMs;
    const PlayerState& p1 = playerStates[0];
    float remaining = 0.0f;
    if (G_TimeAhead(p1.overdoseEnd, now)) {
        remaining = (float)(p1.overdoseEnd - now);
    } else if (G_TimeAhead(p1.invulnerableEnd, now)) {
        remaining = (float)(p1.invulnerableEnd - now);
    }
    float q = 1.0f;
    if (G_TimeAhead(cameraFocusStart, now)) {
        float d = (float)(cameraFocusStart - now);
        q = 0.0f;
        // Damps the overlay around a camera focus. With 2850 ms to go q is 0.5, from 2700 down to
        // just above 500 ms it is 0, and at 250 ms it is back to 0.5.
        if (d > 2700.0f) {
            q = G_ClampFloat((d - 2700.0f) / 300.0f, 0.0f, 1.0f);
        } else if (d <= 500.0f) {
            q = 1.0f - G_ClampFloat(d / 500.0f, 0.0f, 1.0f);
        }
    }
    // The level climbs from 0 to 1 in 250 ms and, once 3000 ms or less remain, falls back in 2500
    // ms, so it is gone before the power-up ends. The value stored includes q, so the next tick
    // starts from the damped level.
    float level = drugTripLevel + (remaining <= 3000.0f ? -ms * 0.0004f : ms * 0.004f);
    drugTripLevel = G_ClampFloat(level, 0.0f, 1.0f) * q;
    if (remaining < 12000.0f && drugTripLateLevel > 0.0f) {
        drugTripLateLevel = G_ClampFloat(drugTripLateLevel - ms * 0.0008f, 0.0f, 1.0f) * q;
    } else if (remaining > 12000.0f) {
        drugTripLateLevel = G_ClampFloat(drugTripLateLevel + ms * 0.003f, 0.0f, 1.0f) * q;
    }
    bool focusQuiet = !G_TimeAhead(gameFocusEndTime, now) || G_TimeAhead(cameraFocusStart, now);
    // Without a drug-trip theme there is nothing to blend toward.
    if (!focusQuiet || drugTripLevel <= 0.0f || !G_TimeAhead(p1.overdoseEnd, now) || numDrugTripThemes <= 0) {
        return;
    }
    int32_t index = G_ClampInt(drugTripCurrent, 0, numDrugTripThemes - 1);
    Theme d = G_ThemeColor(drugTripThemes[index], 1);
    float l = drugTripLevel;
    Blend(glWorldColor, glWorldColor, d.colors[0][0], l);
    Blend(glShadeColor, glShadeColor, d.colors[1][0], l);
    Blend(themeLayerColor, themeLayerColor, d.colors[1][0], l);
    // The object colour moves toward the shade already blended above, so it lags behind. If both
    // start at S and the trip colour is D, a level of 0.5 gives a shade of half S and half D, but
    // an object colour of 0.75 S + 0.25 D.
    float shade[3] = {glShadeColor[0], glShadeColor[1], glShadeColor[2]};
    Blend(themeObjectColor, themeObjectColor, shade, l);
}

PLIXO_GAME_END
