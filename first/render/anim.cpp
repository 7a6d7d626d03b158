// The first game's world animation values, advanced once per drawn frame
// from the world clock so that every trigger and effect drawer moves in
// step and all of them freeze with the world.
#include <cmath>

#include "frontend/seq.h"
#include "game/game.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "world/map.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

int32_t animFrame45 = 0;
int32_t animFrame9 = 0;
int32_t animSwing = 0;
float animPulseSlow = 0.0f;
float animPulse = 0.0f;
float weatherScrollX = 0.0f;
float weatherScrollY = 0.0f;
float mapLayerScroll[MAP_MAX_LAYERS][3];

namespace {

// Brings a value back into -limit..limit by whole steps of limit; a step
// larger than the range (an extreme speed in a level) still lands inside.
float WrapSymmetric(float value, float limit) {
    if (!std::isfinite(value)) {
        return 0.0f;
    }
    if (value >= limit || value < -limit) {
        value = fmodf(value, limit);
    }
    return value;
}

// A weather scroll beyond 10 folds back to 10 minus its value; one far
// beyond (a huge frame time) still ends at or below 10.
float FoldWeather(float value) {
    if (!std::isfinite(value)) {
        return 0.0f;
    }
    if (value > 10.0f) {
        value = 10.0f - value;
    }
    return value;
}

}  // namespace

void G_UpdateWorldAnimation() {
    uint32_t clock = gameClocks[CLOCK_WORLD];
    double w = (double)clock;
    animFrame45 = (int32_t)((clock / 10) % 45);
    animFrame9 = (int32_t)((clock / 200) % 9);
    animSwing = (int32_t)(sin(w * 0.03) * 32.0);
    animPulseSlow = (float)sin(w * 0.007);
    animPulse = (float)sin(w * 0.08);

    float ms = (float)sysFrameMs;
    int32_t environment = G_CurrentTheme().environment;
    if (environment == ENV_RAIN || clock < themeRainEnd) {
        weatherScrollX = FoldWeather(weatherScrollX + ms * 0.001f);
        weatherScrollY = FoldWeather(weatherScrollY + ms * 0.005f);
    } else if (environment == ENV_SNOW) {
        weatherScrollX = FoldWeather(weatherScrollX + ms * 0.00005f);
        weatherScrollY = FoldWeather(weatherScrollY + ms * 0.00005f);
    }

    // A sequence scrolls all its layers but turns none of them.
    int32_t count = numMapLayers < 0 ? 0 : numMapLayers;
    int32_t limit = seqActive ? MAP_MAX_LAYERS : 3;
    if (count > limit) {
        count = limit;
    }
    for (int32_t i = 0; i < count; i++) {
        const MapLayer& layer = mapLayers[i];
        float* scroll = mapLayerScroll[i];
        scroll[0] = WrapSymmetric(scroll[0] + (float)layer.driftX * ms * 0.0001f, 10.0f);
        scroll[1] = WrapSymmetric(scroll[1] + (float)layer.driftY * ms * 0.0001f, 10.0f);
        if (!seqActive) {
            scroll[2] = WrapSymmetric(scroll[2] + (float)layer.parallax * ms * 0.1f, 360.0f);
        }
    }
}

PLIXO_GAME_END
