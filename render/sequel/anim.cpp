// World animation: the frame counters, waves, sway phase and scrolls that
// every drawer reads, advanced once per drawn frame from the world clock so
// that they freeze with the world; and the fade level of a switching
// trigger.
#include <cmath>

#include "frontend/seq.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

int32_t gameAnimFrame = 0;
int32_t gameAnimStep = 0;
float gamePulse = 0.0f;
float fxFlicker = 0.0f;
float gameSwayPhase = 0.0f;
float gameWeatherScroll[2] = {0.0f, 0.0f};
float mapLayerScroll[MAP_MAX_LAYERS][2];

namespace {

// Brings a value back into [low, low + span); a step larger than the span
// (extreme scroll speeds in a level) still lands in range.
float Wrap(float value, float low, float span) {
    if (value >= low && value < low + span) {
        return value;
    }
    if (!std::isfinite(value)) {
        return low;
    }
    float wrapped = fmodf(value - low, span);
    if (wrapped < 0.0f) {
        wrapped += span;
    }
    return low + wrapped;
}

// A phase beyond +-1 steps back by 1 toward zero (a step of a level's
// extreme parallax is cut to the fraction).
float StepSway(float phase) {
    if (!std::isfinite(phase)) {
        return 0.0f;
    }
    if (phase > 1.0f) {
        phase = phase - 1.0f > 1.0f ? fmodf(phase, 1.0f) : phase - 1.0f;
    } else if (phase < -1.0f) {
        phase = phase + 1.0f < -1.0f ? fmodf(phase, 1.0f) : phase + 1.0f;
    }
    return phase;
}

bool IsLightRain(int32_t environment) {
    return environment == ENV_RAIN_LIGHT || environment == ENV_RAIN_BLOOD_LIGHT;
}

// The weather scroll rates of the current environment, or of the previous
// one while the theme transition runs.
void ScrollWeather(float ms) {
    int32_t current = G_CurrentTheme().environment;
    int32_t previous = G_PreviousEnvironment();
    if (IsLightRain(current) || IsLightRain(previous)) {
        gameWeatherScroll[0] += ms * 0.0001f;
        gameWeatherScroll[1] += ms * 0.015f;
    } else if (G_HeavyRain(current) || G_HeavyRain(previous) || current == ENV_RAIN_INT) {
        gameWeatherScroll[0] += ms * 0.001f;
        gameWeatherScroll[1] += ms * 0.005f;
    } else if (current == ENV_SNOW) {
        gameWeatherScroll[0] += ms * 0.00005f;
        gameWeatherScroll[1] += ms * 0.00005f;
    }
    for (float& scroll : gameWeatherScroll) {
        if (scroll > 10.0f) {
            scroll = Wrap(scroll, 0.0f, 10.0f);
        }
    }
}

}  // namespace

void G_UpdateWorldAnimation() {
    if (sysPaused) {
        return;
    }
    uint32_t w = gameClocks[CLOCK_WORLD];
    float ms = (float)sysFrameMs;
    gameAnimFrame = (int32_t)((w / 10) % 45);
    gameAnimStep = (int32_t)((w / 200) % 8);
    gamePulse = (float)sin((double)w * 0.007);
    fxFlicker = (float)sin((double)w * 0.08);

    if (themeWindStep.x == 0.0f) {
        float parallax = numMapLayers > 0 ? (float)mapLayers[0].parallax : 0.0f;
        gameSwayPhase += -(parallax * ms) * 0.00002f;
    } else {
        gameSwayPhase += themeWindStep.x * 0.001f;
    }
    gameSwayPhase = StepSway(gameSwayPhase);

    ScrollWeather(ms);

    int32_t count = G_ClampInt(numMapLayers, 0, seqActive ? MAP_MAX_LAYERS : 3);
    for (int32_t i = 0; i < count; i++) {
        float* scroll = mapLayerScroll[i];
        scroll[0] += (float)mapLayers[i].driftX * ms * 0.0001f - themeWindStep.x * 0.005f;
        scroll[1] += (float)mapLayers[i].driftY * ms * 0.0001f - themeWindStep.y * 0.005f;
        scroll[0] = Wrap(scroll[0], 0.0f, 10.0f);
        scroll[1] = Wrap(scroll[1], 0.0f, 10.0f);
    }
}

PLIXO_GAME_END
