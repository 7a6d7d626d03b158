// The first game's full-screen weather layer: rain, or one of the two snow
// layers, scrolling with the camera and fading with a rain theme's change.
#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

void G_DrawWeatherOverlay(int32_t kind, float sx, float sy, bool fade) {
    if (sysPromo == 2) {
        return;
    }
    bool rain = kind == 0;
    bool mirrored = kind < 0;
    const ImageRecord* image = &fxTextures[rain ? FX_TEX_RAIN : FX_TEX_SNOW];
    float W = image->width > 0 ? (float)image->width : 1.0f;
    float H = image->height > 0 ? (float)image->height : 1.0f;
    // A sequence draws this inside its world transform.
    float ox = seqActive ? (float)(cameraX - 400) : 0.0f;
    float oy = seqActive ? (float)(cameraY - 300) : 0.0f;

    float span = (sx + 800.0f) / W;
    float u = mirrored ? sx - (float)cameraX / W : (float)cameraX / W + sx;
    float uLeft = mirrored ? u + span : u;
    float uRight = mirrored ? u : u + span;
    float rows = rain ? (float)cameraY / 600.0f : (float)cameraY / H;
    float bottomRow = sy * G_ThemeWeatherFactor(G_CurrentTheme()) + rows;
    float topRow = rain ? bottomRow + 1.0f : bottomRow + (mirrored ? 300.0f : 600.0f) / H;

    float a = 0.5f;
    uint32_t now = gameClocks[CLOCK_WORLD];
    if (fade && themeRainEnd > now) {
        // Rain fades in as a rain theme begins and out as it ends.
        float d = (float)(themeRainEnd - now) / 2999.0f;
        if (G_CurrentTheme().environment == ENV_RAIN) {
            d = 1.0f - d;
        }
        a = 0.5f * G_ClampFloat(d, 0.0f, 1.0f);
    }
    float ss = 1.0f, ts = 1.0f;
    GL_TexCoordScale(image, &ss, &ts);
    static const float kWhite[3] = {1.0f, 1.0f, 1.0f};
    float bottom = oy + (mirrored ? 300.0f : 0.0f);
    const DrawVertex strip[4] = {
        Draw_MakeVertex(ox, bottom, uLeft * ss, bottomRow * ts, kWhite, 0.0f),
        Draw_MakeVertex(ox, oy + 600.0f, uLeft * ss, topRow * ts, glShadeColor, a),
        Draw_MakeVertex(ox + 800.0f, bottom, uRight * ss, bottomRow * ts, kWhite, 0.0f),
        Draw_MakeVertex(ox + 800.0f, oy + 600.0f, uRight * ss, topRow * ts, glShadeColor, a),
    };
    drawLayer.blend(true);
    drawLayer.strip(image, strip, 4);
    drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);
    drawLayer.blend(false);
}

PLIXO_GAME_END
