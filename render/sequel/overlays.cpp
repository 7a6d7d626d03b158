// The screen-space overlays of a view: darkness, and the weather sheets and
// rain bands of the current theme (and of the previous one while a theme
// transition fades between them).
#include <cmath>

#include "game/game.h"
#include "platform/gl/gl.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

namespace {

void DrawWeather(int32_t environment, uint32_t w) {
    float sx = gameWeatherScroll[0];
    float sy = gameWeatherScroll[1];
    switch (environment) {
    case ENV_RAIN_LIGHT:
    case ENV_RAIN_BLOOD_LIGHT:
        drawLayer.mark("G_DrawRainBands", environment, 0);
        G_DrawRainBands(sx, sy, environment);
        break;
    case ENV_RAIN_HEAVY:
    case ENV_RAIN_ACID:
    case ENV_RAIN_BLOOD:
        drawLayer.mark("G_DrawWeatherSheet", environment, 0);
        G_DrawWeatherSheet(0, sx, sy, environment);
        break;
    case ENV_SNOW:
        drawLayer.mark("G_DrawWeatherSheet", environment, 2);
        G_DrawWeatherSheet(2, sx - 0.25f * (float)sin((double)w * 0.0002), sy, environment);
        drawLayer.mark("G_DrawWeatherSheet", environment, -2);
        G_DrawWeatherSheet(-2, sx + (float)cos((double)w * 0.0001), 2.0f * sy, environment);
        break;
    default:
        break;
    }
}

}  // namespace

void G_DrawOverlays() {
    drawLayer.pop();
    drawLayer.mark("G_DrawDarkness", themeDarkness, 0);
    G_DrawDarkness(themeDarkness);
    int32_t current = G_CurrentTheme().environment;
    if (current == ENV_UNDERWATER) {
        drawLayer.mark("G_DrawUnderwater", 0, 0);
        G_DrawUnderwater();
        return;
    }
    // Screen-space overlays centre on the upper half in the upper view.
    if (glViewIndex == 1) {
        drawLayer.pushTranslate(0.0f, 150.0f);
    }
    uint32_t w = gameClocks[CLOCK_WORLD];
    int32_t previous = G_PreviousEnvironment();
    const int32_t order[] = {ENV_RAIN_LIGHT, ENV_RAIN_HEAVY, ENV_RAIN_ACID,
                             ENV_RAIN_BLOOD, ENV_RAIN_BLOOD_LIGHT, ENV_SNOW};
    for (int32_t environment : order) {
        if (environment == current || environment == previous) {
            DrawWeather(environment, w);
        }
    }
    if (glViewIndex == 1) {
        drawLayer.pop();
    }
}

PLIXO_GAME_END
