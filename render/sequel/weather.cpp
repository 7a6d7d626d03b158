// Weather: rain areas of the level, streaming over their box with soft
// fringes, and the full-screen overlays of the theme's environment (rain
// and snow sheets, light-rain bands), which cross-fade when the theme
// changes. The underwater wobble is drawn with the water refraction.
#include <cmath>

#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"
#include "world/theme.h"

// Draws rain and snow as blended, textured strips whose texture coordinates come from the caller's
// scroll values. G_DrawRain works in level coordinates and builds one area from six G_DrawRainQuad
// calls, while the sheet and the bands cover an 800 by 600 screen and add the camera position to
// the scroll. Both overlays multiply their alpha by G_WeatherCrossfade, so the old and the new
// environment can be drawn together during a theme change. G_DrawRainQuad does not touch blending;
// its caller has to switch it on before and off after.
PLIXO_GAME_BEGIN

namespace {

// s and t count whole repeats of the image; the scale from GL_TexCoordScale is applied here, so
// callers must not apply it themselves.
DrawVertex WeatherVertex(const ImageRecord* image, float x, float y, float s, float t, const float* colour,
                         float alpha) {
    float ss = 1.0f, ts = 1.0f;
    GL_TexCoordScale(image, &ss, &ts);
    return Draw_MakeVertex(x, y, s * ss, t * ts, colour, alpha);
}

float Width(const ImageRecord* image) {
    // 1 stands in for a missing width because callers divide by the result.
    return image->width > 0 ? (float)image->width : 1.0f;
}

float Height(const ImageRecord* image) {
    return image->height > 0 ? (float)image->height : 1.0f;
}

// The colour of a tinted weather, else the shade colour.
const float* WeatherColour(int32_t environment) {
    // Static storage, since the caller goes on using the pointer after the return.
    static const float acid[3] = {0.33f, 1.0f, 0.0f};
    static const float blood[3] = {1.0f, 0.0f, 0.0f};
    if (environment == ENV_RAIN_ACID) {
        return acid;
    }
    if (environment == ENV_RAIN_BLOOD || environment == ENV_RAIN_BLOOD_LIGHT) {
        return blood;
    }
    return glShadeColor;
}

}  // namespace

// The alpha digits name the x side, then the y side. The arguments go round the quad (00, 01, 11,
// 10), but the strip needs 10 before 11.
void G_DrawRainQuad(int32_t x0, int32_t y0, int32_t x1, int32_t y1, float texLeft, float texRight, float texBottom,
                    float texTop, float alpha00, float alpha01, float alpha11, float alpha10) {
    const ImageRecord* image = &fxTextures[FX_TEX_RAIN1];
    const DrawVertex strip[4] = {
        WeatherVertex(image, (float)x0, (float)y0, texLeft, texBottom, glShadeColor, alpha00),
        WeatherVertex(image, (float)x0, (float)y1, texLeft, texTop, glShadeColor, alpha01),
        WeatherVertex(image, (float)x1, (float)y0, texRight, texBottom, glShadeColor, alpha10),
        WeatherVertex(image, (float)x1, (float)y1, texRight, texTop, glShadeColor, alpha11),
    };
    drawLayer.strip(image, strip, 4);
}

void G_DrawRain(int32_t trigger, float scrollX, float scrollY, bool switchable) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    uint32_t now = G_TriggerNow(trigger);
    // An area that is off is still drawn until timer1 passes, so that its fade can finish.
    if (switchable && t.state == TRIGGER_STATE_OFF && t.timer1 <= now) {
        return;
    }
    // Rain areas fade in or out over the 300 ms before their switch time.
    float f = 1.0f;
    if (switchable) {
        // With 150 ms left f is 0.5. It falls to 0 for an area going off, and the inversion below
        // makes it rise for one that is on.
        f = G_ClampFloat((float)((int64_t)t.timer1 - (int64_t)now) / 300.0f, 0.0f, 1.0f);
        if (t.state == TRIGGER_STATE_ON) {
            f = 1.0f - f;
        }
    }
    const ImageRecord* image = &fxTextures[FX_TEX_RAIN1];
    float W = Width(image), H = Height(image);
    // Starting from the level position lets the pattern run on between areas that lie side by
    // side.
    float uL = (float)t.xMin / W + scrollX;
    float uR = uL + (float)t.width / W;
    float tB = scrollY * G_CurrentTheme().gravity;
    float tT = tB + (float)t.height / (2.0f * H);
    float a = 0.6f * f, b = 0.5f * f;
    int32_t x0 = t.xMin, x1 = t.xMax, y0 = t.yMin, y1 = t.yMax;
    // Widened to 64 bits first, so a box near the integer limit saturates instead of overflowing.
    int32_t left = G_SaturateInt((int64_t)x0 - 32), right = G_SaturateInt((int64_t)x1 + 32);
    int32_t above = G_SaturateInt((int64_t)y1 + 64);

    drawLayer.blend(true);
    // The body is a little denser at the upper side (0.6) than at the lower (0.5). Each fringe
    // repeats these values along the edge it shares and goes to 0 outside, which hides the seam.
    G_DrawRainQuad(x0, y0, x1, y1, uL, uR, tB, tT, b, a, a, b);
    G_DrawRainQuad(left, y0, x0, y1, uL - 0.2f, uL, tB, tT, 0.0f, 0.0f, a, b);
    G_DrawRainQuad(x1, y0, right, y1, uR, uR + 0.2f, tB, tT, b, a, 0.0f, 0.0f);
    G_DrawRainQuad(x0, y1, x1, above, uL, uR, tT, tT + 0.01f, a, 0.0f, 0.0f, a);
    G_DrawRainQuad(left, y1, x0, above, uL - 0.2f, uL, tT, tT + 0.01f, 0.0f, 0.0f, 0.0f, a);
    G_DrawRainQuad(x1, y1, right, above, uR, uR + 0.2f, tT, tT + 0.01f, a, 0.0f, 0.0f, 0.0f);
    drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);
    drawLayer.blend(false);
}

// With 250 ms left of 1000, the previous environment gets 0.25 and the current one 0.75. An
// environment that is neither gets 1.
float G_WeatherCrossfade(int32_t environment) {
    uint32_t now = gameClocks[CLOCK_WORLD];
    int32_t current = G_CurrentTheme().environment;
    int32_t previous = G_PreviousEnvironment();
    if (themeTransitionEnd <= now || previous == current) {
        return 1.0f;
    }
    // The unsigned subtraction cannot wrap, because the test above has returned unless the end
    // lies ahead of now.
    float f = themeTransitionTime > 0
                  ? G_ClampFloat((float)(themeTransitionEnd - now) / (float)themeTransitionTime, 0.0f, 1.0f)
                  : 0.0f;
    if (environment == current) {
        return 1.0f - f;
    }
    if (environment == previous) {
        return f;
    }
    return 1.0f;
}

// Direction 0 is rain, a positive one snow over the full height, a negative one snow over the
// upper half only.
void G_DrawWeatherSheet(int32_t direction, float scrollX, float scrollY, int32_t environment) {
    if (sysPromo >= 2) {
        return;
    }
    float k = G_WeatherCrossfade(environment);
    float zoom = G_ClampFloat(glViewScale, 0.01f, 1.5f);
    bool snow = direction != 0;
    const ImageRecord* image = &fxTextures[snow ? FX_TEX_SNOW : FX_TEX_RAIN1];
    float W = Width(image), H = Height(image);
    if (snow) {
        W *= 2.0f;
        H *= 2.0f;
    }
    // A negative direction swaps u below, so the camera term changes sign with it.
    float u0 = direction < 0 ? scrollX - (float)cameraX / W : scrollX + (float)cameraX / W;
    float du = (scrollX + 800.0f) / W * zoom;
    float gravity = G_CurrentTheme().gravity;
    float vBottom, vTop;
    if (snow) {
        vBottom = scrollY * gravity + (float)cameraY / (2.0f * H);
        // Half the height takes half the texture range, which keeps the flakes of both snow sheets
        // the same size.
        vTop = vBottom + (direction < 0 ? 300.0f : 600.0f) / (2.0f * H) * zoom;
    } else {
        vBottom = scrollY * gravity + (float)cameraY / 600.0f;
        vTop = vBottom + zoom;
    }
    const float* colour = WeatherColour(environment);
    static const float white[3] = {1.0f, 1.0f, 1.0f};
    const float* lower = environment < ENV_RAIN_ACID ? white : colour;
    float bottom = direction < 0 ? 300.0f : 0.0f;
    // The second snow sheet runs the other way.
    float uLeft = direction < 0 ? u0 + du : u0;
    float uRight = direction < 0 ? u0 : u0 + du;
    // Clear at the lower edge, rising to half opacity, times the cross-fade, at the top of the
    // screen.
    const DrawVertex strip[4] = {
        WeatherVertex(image, 0.0f, bottom, uLeft, vBottom, lower, 0.0f),
        WeatherVertex(image, 0.0f, 600.0f, uLeft, vTop, colour, 0.5f * k),
        WeatherVertex(image, 800.0f, bottom, uRight, vBottom, lower, 0.0f),
        WeatherVertex(image, 800.0f, 600.0f, uRight, vTop, colour, 0.5f * k),
    };
    drawLayer.blend(true);
    drawLayer.strip(image, strip, 4);
    drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);
    drawLayer.blend(false);
}

void G_DrawRainBands(float scrollX, float scrollY, int32_t environment) {
    if (sysPromo >= 2) {
        return;
    }
    float k = G_WeatherCrossfade(environment);
    float zoom = G_ClampFloat(glViewScale, 0.4f, 1.5f);
    // Band height: 256 units at zoom 1, and from about 171 to 640 over the clamped zoom range.
    int32_t B = G_FloatToInt(256.0f / zoom);
    if (B < 1) {
        return;
    }
    double y0 = -(double)scrollY * 128.0 - (double)cameraY;
    int64_t n = (int64_t)((600.0 - y0) / (double)B) + 1;
    // Rounding the band count down to a multiple of five ties each shift to a fixed band while the
    // view moves. For B 256 and y0 -1000, n is 7, the multiple 5 and firstTop 280.
    double firstTop = (double)((n / 5) * 5 * (int64_t)B) + y0;

    const ImageRecord* image = &fxTextures[FX_TEX_RAIN2];
    float W = Width(image);
    float u0 = (float)cameraX / (3.0f * W) * zoom + scrollX;
    float u1 = u0 + (scrollX + 800.0f) / (3.0f * W) * zoom;
    const float* colour = environment == ENV_RAIN_BLOOD_LIGHT ? WeatherColour(environment) : glShadeColor;
    // Bands fade out toward the lower part of the screen.
    auto alphaAt = [k](float y) { return 0.6f * k * G_ClampFloat((y - 150.0f) / 300.0f, 0.0f, 1.0f); };

    drawLayer.blend(true);
    double top = firstTop;
    for (int32_t i = 0; i < 5; i++) {
        float yTop = (float)top, yBottom = (float)(top - B);
        float shift = 0.28f * (float)i;
        const DrawVertex strip[4] = {
            WeatherVertex(image, 0.0f, yBottom, u0 + shift, 0.0f, colour, alphaAt(yBottom)),
            WeatherVertex(image, 0.0f, yTop, u0 + shift, 1.0f, colour, alphaAt(yTop)),
            WeatherVertex(image, 800.0f, yBottom, u1 + shift, 0.0f, colour, alphaAt(yBottom)),
            WeatherVertex(image, 800.0f, yTop, u1 + shift, 1.0f, colour, alphaAt(yTop)),
        };
        drawLayer.strip(image, strip, 4);
        top -= B;
        if (top < 0.0) {
            // A band whose top is below the screen moves up five places. With firstTop 280 and B
            // 256 the tops run 280, 24, then 1048 in place of -232, then 792 and 536.
            top = firstTop + (double)((4 - i) * B);
        }
    }
    drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);
    drawLayer.blend(false);
}

PLIXO_GAME_END
