// Pools of water, toxic waste, tank fluid and lava with their wavy surface
// line, clouds of gas scrolling through their box, and waterfalls with a
// double sheet and a splash along their top.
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

PLIXO_GAME_BEGIN

namespace {

const float kBodyAlpha = 0.4f;

struct LiquidLook {
    float body[3];
    float surface[3];
    bool glows;
    float glow[3];
};

LiquidLook LookOf(int32_t kind) {
    switch (kind) {
        case 1: return {{0.0f, 0.8f, 0.0f}, {0.0f, 0.9f, 0.0f}, true, {0.0f, 1.0f, 0.0f}};
        case 2: return {{0.8f, 0.0f, 0.8f}, {0.9f, 0.0f, 0.9f}, false, {0.0f, 0.0f, 0.0f}};
        case 3: return {{0.8f, 0.2f, 0.0f}, {0.9f, 0.75f, 0.0f}, true, {1.0f, 0.0f, 0.0f}};
        default: return {{0.0f, 0.0f, 0.8f}, {0.41f, 0.52f, 0.68f}, false, {0.0f, 0.0f, 0.0f}};
    }
}

float WorldClock() {
    return (float)gameClocks[CLOCK_WORLD];
}

// The height of the band above the surface line at x.
float BandHeight(double x) {
    return sinf(WorldClock() * 0.005f + (float)fmod(x * 0.05, 2.0 * M_PI)) * 8.0f + 16.0f;
}

// One 16-unit wave segment: the band from the surface line up to the two
// heights, and a three-unit line along its top.
void DrawLiquidWave(float x0, float x1, float line, float leftHeight, float rightHeight, float leftAlpha,
                    float rightAlpha, const LiquidLook& look) {
    G_DrawColumnQuad(x0, line, line + leftHeight, kBodyAlpha * leftAlpha, kBodyAlpha * leftAlpha, x1, line,
                     line + rightHeight, kBodyAlpha * rightAlpha, kBodyAlpha * rightAlpha, look.body);
    G_DrawColumnQuad(x0, line + leftHeight - 1.5f, line + leftHeight + 1.5f, leftAlpha, leftAlpha, x1,
                     line + rightHeight - 1.5f, line + rightHeight + 1.5f, rightAlpha, rightAlpha, look.surface);
}

}  // namespace

void G_ViewRange(double margin, double* left, double* right, double* bottom, double* top) {
    // The view window: two thirds of a screen-width beyond the camera each
    // way; while a sequence plays everything counts as seen, cut to a reach
    // far beyond any scene.
    double reach = (seqActive ? (double)G_SEQUENCE_REACH_X : 666.6666) + margin;
    *left = (double)cameraX - reach;
    *right = (double)cameraX + reach;
    *bottom = (double)cameraY - reach;
    *top = (double)cameraY + reach;
}

float G_LiquidWaveHeight(float a, float b) {
    return sinf((a + b) * 0.05f + WorldClock() * 0.005f) * 8.0f;
}

void G_DrawLiquid(int32_t trigger) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    LiquidLook look = LookOf(t.link);
    float line = (float)((double)t.yMax - 8.0);
    if (look.glows) {
        FX_AddGlowLine((float)t.xMin, (float)t.yMax + 12.0f, (float)t.width, 2.0f, 0.0f, look.glow[0], look.glow[1],
                       look.glow[2], 0.6f);
    }
    drawLayer.blend(false);

    // The body, and its border fading out over 16 units.
    int32_t top = G_SaturateInt((int64_t)t.yMax - 8);
    int32_t x0 = t.xMin, x1 = t.xMax, y0 = t.yMin;
    int32_t outLeft = G_SaturateInt((int64_t)x0 - 16), outRight = G_SaturateInt((int64_t)x1 + 16);
    int32_t below = G_SaturateInt((int64_t)y0 - 16);
    G_DrawLiquidEdge(x0, y0, x1, top, look.body, kBodyAlpha, 1.0f, 1.0f, 1.0f, 1.0f);
    G_DrawLiquidEdge(x1, y0, outRight, top, look.body, kBodyAlpha, 0.0f, 0.0f, 1.0f, 1.0f);
    G_DrawLiquidEdge(x1, below, outRight, y0, look.body, kBodyAlpha, 0.0f, 0.0f, 1.0f, 0.0f);
    G_DrawLiquidEdge(x0, below, x1, y0, look.body, kBodyAlpha, 0.0f, 1.0f, 1.0f, 0.0f);
    G_DrawLiquidEdge(outLeft, below, x0, y0, look.body, kBodyAlpha, 0.0f, 1.0f, 0.0f, 0.0f);
    G_DrawLiquidEdge(outLeft, y0, x0, top, look.body, kBodyAlpha, 1.0f, 1.0f, 0.0f, 0.0f);

    // The surface: segment k runs from left + 16k - 16 to left + 16k. Only
    // the segments whose left end the view window can hold are walked, so
    // a pool of any width costs the same per frame.
    int64_t last = (int64_t)(t.width > 0 ? t.width : 0) / 16 + 1;
    double viewLeft, viewRight, viewBottom, viewTop;
    G_ViewRange(16.0, &viewLeft, &viewRight, &viewBottom, &viewTop);
    double start = (double)t.xMin - 16.0;
    int64_t from = (int64_t)floor((viewLeft - start) / 16.0);
    int64_t to = (int64_t)ceil((viewRight - start) / 16.0);
    from = from < 0 ? 0 : from;
    to = to > last ? last : to;
    bool previous = false;
    float previousHeight = 0.0f;
    for (int64_t k = from; k <= to && !Draw_WorldFull(); k++) {
        double xa = start + 16.0 * (double)k;
        if (!G_InViewWindow((float)xa, line)) {
            previous = false;
            continue;
        }
        // The first segment starts at the pool's edge height.
        float leftHeight = previous ? previousHeight : BandHeight(k == 0 ? (double)t.xMin : xa);
        float rightHeight = BandHeight(xa + 16.0);
        DrawLiquidWave((float)xa, (float)(xa + 16.0), line, leftHeight, rightHeight, k == 0 ? 0.0f : 1.0f,
                       k == last ? 0.0f : 1.0f, look);
        previousHeight = rightHeight;
        previous = true;
    }
    drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);
    drawLayer.blend(false);
}

void G_DrawFadeQuad(float x, float y, float width, float height, float u0, float u1, float v0, float v1,
                    float alphaBottomLeft, float alphaBottomRight, float alphaTopRight, float alphaTopLeft,
                    const ImageRecord* image) {
    const DrawVertex strip[4] = {
        Draw_MakeVertex(x, y, u0, v0, glWorldColor, alphaBottomLeft),
        Draw_MakeVertex(x, y + height, u0, v1, glWorldColor, alphaTopLeft),
        Draw_MakeVertex(x + width, y, u1, v0, glWorldColor, alphaBottomRight),
        Draw_MakeVertex(x + width, y + height, u1, v1, glWorldColor, alphaTopRight),
    };
    drawLayer.strip(image, strip, 4);
}

void G_DrawGas(int32_t trigger, float alpha) {
    if (!G_ValidTrigger(trigger) || !(alpha > 0.0f) || G_CurrentTheme().environment == ENV_UNDERWATER) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    const ImageRecord* image = &fxTextures[FX_TEX_GAS];
    float tw = image->width > 0 ? (float)image->width : 1.0f;
    float th = image->height > 0 ? (float)image->height : 1.0f;
    float a = G_ClampFloat(alpha * 0.6f, 0.0f, 1.0f);
    float scroll = (float)((int64_t)((double)gameClocks[CLOCK_WORLD] * 0.33) % 1000) * 0.001f;
    float x = (float)t.xMin, y = (float)t.yMin;
    float w = (float)((double)t.xMax - t.xMin), h = (float)((double)t.yMax - t.yMin);
    // Columns and rows follow the world; far out they are taken modulo one
    // texture so that they keep their precision.
    float u0 = (float)fmod((double)x / tw, 1024.0);
    float u1 = u0 + w / tw;
    float v0 = (float)fmod((double)y / th, 1024.0) + scroll;
    float v1 = v0 + h / th;
    float above = 160.0f / th, below = 64.0f / th, side = 16.9f / tw;
    // The box, the band above fading upward, the band below fading in.
    G_DrawFadeQuad(x, y, w, h, u0, u1, v0, v1, a, a, a, a, image);
    G_DrawFadeQuad(x, y + h, w, 160.0f, u0, u1, v1, v1 + above, a, a, 0.0f, 0.0f, image);
    G_DrawFadeQuad(x, y - 64.0f, w, 64.0f, u0, u1, v0 - below, v0, 0.0f, 0.0f, a, a, image);
    // The sides, fading outward, with their corner pieces.
    G_DrawFadeQuad(x - 16.0f, y, 16.0f, h, u0 - side, u0, v0, v1, 0.0f, a, a, 0.0f, image);
    G_DrawFadeQuad(x - 16.0f, y + h, 16.0f, 160.0f, u0 - side, u0, v1, v1 + above, 0.0f, a, 0.0f, 0.0f, image);
    G_DrawFadeQuad(x - 16.0f, y - 64.0f, 16.0f, 64.0f, u0 - side, u0, v0 - below, v0, 0.0f, 0.0f, a, 0.0f, image);
    G_DrawFadeQuad(x + w, y, 16.0f, h, u1, u1 + side, v0, v1, a, 0.0f, 0.0f, a, image);
    G_DrawFadeQuad(x + w, y + h, 16.0f, 160.0f, u1, u1 + side, v1, v1 + above, a, 0.0f, 0.0f, 0.0f, image);
    G_DrawFadeQuad(x + w, y - 64.0f, 16.0f, 64.0f, u1, u1 + side, v0 - below, v0, 0.0f, 0.0f, 0.0f, a, image);
    drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);
}

void G_DrawWaterfallSheet(float width, float height, float repeat, float rowBottom, float rowTop,
                          const float* colour, float alpha, float tail, int32_t texture) {
    if (texture < 0 || texture >= FX_NUM_TEXTURES) {
        return;
    }
    const ImageRecord* image = &fxTextures[texture];
    float th = image->height > 0 ? (float)image->height : 1.0f;
    float tailRow = rowBottom - tail / th;
    const DrawVertex strip[6] = {
        Draw_MakeVertex(0.0f, -tail, 0.0f, tailRow, colour, 0.0f),
        Draw_MakeVertex(width, -tail, repeat, tailRow, colour, 0.0f),
        Draw_MakeVertex(0.0f, 0.0f, 0.0f, rowBottom, colour, alpha),
        Draw_MakeVertex(width, 0.0f, repeat, rowBottom, colour, alpha),
        Draw_MakeVertex(0.0f, height, 0.0f, rowTop, colour, alpha),
        Draw_MakeVertex(width, height, repeat, rowTop, colour, alpha),
    };
    drawLayer.strip(image, strip, 6);
}

void G_WaterfallColour(int32_t kind, float* colour) {
    switch (kind) {
        case 1: G_SetColor(colour, 0.0f, 0.6f, 0.0f); break;
        case 2: G_SetColor(colour, 0.9f, 0.0f, 0.9f); break;
        case 3: G_SetColor(colour, 0.9f, 0.75f, 0.0f); break;
        default: G_SetColor(colour, 0.6f, 0.7f, 1.0f); break;
    }
}

void G_DrawWaterfall(int32_t trigger) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    Trigger& t = mapTriggers[trigger];
    const ImageRecord& sheet = fxTextures[FX_TEX_WATERFALL];
    float tw = sheet.width > 0 ? (float)sheet.width : 1.0f;
    float th = sheet.height > 0 ? (float)sheet.height : 1.0f;
    float colour[3];
    G_WaterfallColour(t.link, colour);
    drawLayer.pushTranslate((float)t.xMin, (float)t.yMin);

    // The scroll phase runs on in the trigger; a level's odd value starts
    // it over.
    float s = t.state + (float)sysFrameMs * 0.0015f;
    if (!std::isfinite(s) || s < 0.0f) {
        s = 0.0f;
    }
    if (s > 1.0f) {
        s -= 1.0f;
        if (s > 1.0f) {
            s = fmodf(s, 1.0f);
        }
    }
    t.state = s;

    float w = (float)((double)t.xMax - t.xMin), h = (float)((double)t.yMax - t.yMin);
    G_DrawWaterfallSheet(w, h, w / tw, 2.0f * s, h / th + 2.0f * s, colour, 1.0f, 16.0f, FX_TEX_WATERFALL);
    drawLayer.blend(true);
    G_DrawWaterfallSheet(w, h, -w / tw, s, h / th + s, colour, 0.5f, 32.0f, FX_TEX_WATERFALL);
    drawLayer.blend(false);

    // The splash along the top: the picture's halves at the ends, its middle
    // column stretched between them.
    const ImageRecord* top = &fxTextures[FX_TEX_WATERFALL_TOP];
    float W = (float)top->width, H = (float)top->height;
    float y = h - 0.75f * H;
    int32_t splashHeight = (int32_t)(H - animPulse);
    drawLayer.imageRegion(top, 0.0f, y, (int32_t)(W / 2.0f), splashHeight, 0.0f, 0.0f, 0.5f, 1.0f, colour, 1.0f);
    if (w - W > 0.0f) {
        drawLayer.imageRegion(top, W / 2.0f, y, (int32_t)G_ClampFloat(w - W, 0.0f, 2.0e9f), splashHeight, 0.5f, 0.0f,
                              0.5f, 1.0f, colour, 1.0f);
    }
    drawLayer.imageRegion(top, w - W / 2.0f, y, (int32_t)(W / 2.0f), splashHeight, 0.5f, 0.0f, 1.0f, 1.0f, colour,
                          1.0f);
    drawLayer.pop();
    drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);
}

void G_EndRefraction() {
    if (G_WarpsThisView()) {
        G_EndWaterRefraction();
    }
}

PLIXO_GAME_END
