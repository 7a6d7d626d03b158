// Waterfalls: a curtain of scrolling texture drawn three times (a wide
// shimmer, the body, a mirrored sheen), with shoulders at the top or a
// spout that bends the stream down, and a foot that fades into the pool.
#include <cmath>

#include "effects/effects.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

const ImageRecord* WaterfallImage() {
    return &fxTextures[FX_TEX_WATERFALL];
}

void WaterfallColour(int32_t kind, float* colour) {
    switch (kind) {
        case LIQUID_MUD:
            G_SetColor(colour, 0.56f, 0.5f, 0.27f);
            break;
        case LIQUID_SLIME:
            G_SetColor(colour, 0.0f, 0.6f, 0.0f);
            return;
        case LIQUID_CLONE:
            G_SetColor(colour, 0.9f, 0.0f, 0.9f);
            break;
        case LIQUID_LAVA:
            G_SetColor(colour, 0.9f, 0.75f, 0.0f);
            return;
        default:
            G_SetColor(colour, 0.6f, 0.7f, 1.0f);
            break;
    }
    for (int32_t k = 0; k < 3; k++) {
        colour[k] *= glWorldColor[k];
    }
}

// One vertex of the curtain's local frame; u follows x across the width so
// that shoulders, spout and curtain share one texture.
DrawVertex CurtainVertex(float x, float y, float width, float uRepeat, float v, const float* colour, float alpha) {
    const ImageRecord* image = WaterfallImage();
    float ss = 1.0f, ts = 1.0f;
    GL_TexCoordScale(image, &ss, &ts);
    float u = (width != 0.0f ? x / width : 0.0f) * uRepeat;
    return Draw_MakeVertex(x, y, u * ss, v * ts, colour, alpha);
}

// The curtain fades in over its last 8 units above the bottom.
float HeightAlpha(float y, float bottom, float alpha) {
    return G_ClampFloat((y - bottom) / 8.0f, 0.0f, 1.0f) * alpha;
}

}  // namespace

void G_DrawWaterfallBand(int32_t yOffset, int32_t width, int32_t topWidth, int32_t bottomWidth, int32_t height,
                         float uRepeat, float vTop, float vBottom, int32_t baseY, const float* colour, float alpha) {
    float w = (float)width;
    float top = (float)yOffset, bottom = (float)yOffset - (float)height;
    float base = (float)baseY;
    float aTop = HeightAlpha(top, base, alpha), aBottom = HeightAlpha(bottom, base, alpha);
    const DrawVertex strip[4] = {
        CurtainVertex((w - (float)bottomWidth) * 0.5f, bottom, w, uRepeat, vBottom, colour, aBottom),
        CurtainVertex((w - (float)topWidth) * 0.5f, top, w, uRepeat, vTop, colour, aTop),
        CurtainVertex((w + (float)bottomWidth) * 0.5f, bottom, w, uRepeat, vBottom, colour, aBottom),
        CurtainVertex((w + (float)topWidth) * 0.5f, top, w, uRepeat, vTop, colour, aTop),
    };
    drawLayer.strip(WaterfallImage(), strip, 4);
}

void G_DrawWaterfallCurtain(int32_t width, int32_t height, float uRepeat, float vOffset, const float* colour,
                            float alpha, float spread, float foot, int32_t mode) {
    const ImageRecord* image = WaterfallImage();
    float texHeight = image->height > 0 ? (float)image->height : 1.0f;
    float w = (float)width, h = (float)height;
    float v = vOffset;
    float start;
    if (mode == 1 || mode == 2) {
        // The spout: nine 10-degree segments bend the stream from
        // sideways to straight down, the outer edge on a circle of the
        // curtain's width, the inner one on a circle of 16 units.
        DrawVertex strip[20];
        for (int32_t k = 0; k <= 9; k++) {
            const float* dir = glSinCosTable[G_AngleIndex((float)(90 - 10 * k))];
            float outerX = w * dir[0], outerY = -w + w * dir[1];
            float innerX = -16.0f + 16.0f * dir[0], innerY = -w + 16.0f * dir[1];
            if (mode == 2) {
                outerX = w - outerX;
                innerX = w - innerX;
            }
            float vk = v + 0.1f * (float)(9 - k);
            strip[2 * k] = CurtainVertex(innerX, innerY, w, uRepeat, vk, colour, HeightAlpha(innerY, -h, alpha));
            strip[2 * k + 1] = CurtainVertex(outerX, outerY, w, uRepeat, vk, colour, HeightAlpha(outerY, -h, alpha));
        }
        drawLayer.strip(image, strip, 20);
        start = -w;
    } else {
        // Shoulders: the water leaves its ledge narrower than it falls.
        G_DrawWaterfallBand(2, width, width - 32, width - 16, 2, uRepeat, v + 0.3f, v + 0.2f, -height, colour,
                            alpha);
        G_DrawWaterfallBand(0, width, width - 16, width - 4, 6, uRepeat, v + 0.2f, v + 0.1f, -height, colour, alpha);
        G_DrawWaterfallBand(-6, width, width - 4, width, 8, uRepeat, v + 0.1f, v, -height, colour, alpha);
        start = -14.0f;
    }

    float curtain = h + start;
    float vBottom = v;
    float footAlpha = alpha;
    if (curtain > 0.0f) {
        vBottom = v - curtain / (2.0f * texHeight);
        float a = G_ClampFloat(curtain / 8.0f, 0.0f, 1.0f) * alpha;
        footAlpha = a;
        DrawVertex strip[4] = {
            CurtainVertex(-spread, -h, w, uRepeat, vBottom, colour, a),
            CurtainVertex(0.0f, start, w, uRepeat, v, colour, a),
            CurtainVertex(w + spread, -h, w, uRepeat, vBottom, colour, a),
            CurtainVertex(w, start, w, uRepeat, v, colour, a),
        };
        // The spread corners keep the texture's edges: the water fans out.
        strip[0].s = 0.0f;
        strip[2].s = strip[3].s;
        drawLayer.strip(image, strip, 4);
    }
    if (foot > 0.0f) {
        float vFoot = vBottom - foot / texHeight;
        DrawVertex strip[4] = {
            CurtainVertex(-spread, -h - foot, w, uRepeat, vFoot, colour, 0.0f),
            CurtainVertex(-spread, -h, w, uRepeat, vBottom, colour, footAlpha),
            CurtainVertex(w + spread, -h - foot, w, uRepeat, vFoot, colour, 0.0f),
            CurtainVertex(w + spread, -h, w, uRepeat, vBottom, colour, footAlpha),
        };
        float right = CurtainVertex(w, 0.0f, w, uRepeat, 0.0f, colour, 0.0f).s;
        strip[0].s = strip[1].s = 0.0f;
        strip[2].s = strip[3].s = right;
        drawLayer.strip(image, strip, 4);
    }
}

void G_DrawWaterfall(int32_t trigger) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    Trigger& t = mapTriggers[trigger];
    uint32_t now = gameClocks[CLOCK_WORLD];
    bool off = Map_WaterfallOff(t);
    uint32_t switchTime = Map_WaterfallSwitchTime(t);
    if (off && switchTime <= now) {
        return;
    }
    // Switching fades it over 500 ms: out when switched off, in when on.
    float f = G_ClampFloat((float)((int64_t)switchTime - (int64_t)now) / 500.0f, 0.0f, 1.0f);
    float fade = off ? f : 1.0f - f;

    int32_t pool = Map_WaterBelow(t);
    bool hasPool = pool != trigger && G_ValidTrigger(pool);
    float foot = hasPool ? 16.0f : 8.0f;
    float shimmer = sinf((float)now * 0.01f + t.centerX);
    if (hasPool) {
        // The curtain ends on the pool's surface, wherever that lies now.
        int32_t surface = mapTriggers[pool].yMax;
        if (surface < t.yMax && surface != t.yMin) {
            t.yMin = surface;
            t.height = t.yMax - t.yMin;
        }
    }

    float colour[3];
    WaterfallColour(Map_LiquidKind(t), colour);
    float scroll = Map_WaterfallScroll(t) + (float)sysFrameMs * 0.0015f;
    if (!std::isfinite(scroll) || scroll < 0.0f) {
        scroll = 0.0f;
    }
    if (scroll > 1.0f) {
        scroll -= floorf(scroll);
    }
    Map_WaterfallScroll(t) = scroll;

    const ImageRecord* image = WaterfallImage();
    if (image->width == 0) {
        return;
    }
    int32_t spout = Map_SpoutMode(t);
    int32_t mode = spout == 1 || spout == 2 ? spout : 0;
    float u = (float)t.width / (float)image->width;
    drawLayer.pushTranslate((float)t.xMin, (float)t.yMax);
    drawLayer.blend(true);
    G_DrawWaterfallCurtain(t.width, t.height, u, 2.0f * scroll, colour, fade * 0.3f, (shimmer + 1.0f) * 4.0f, foot,
                           mode);
    drawLayer.blend(false);
    G_DrawWaterfallCurtain(t.width, t.height, u, 2.0f * scroll, colour, fade, 0.0f, foot, mode);
    drawLayer.blend(true);
    G_DrawWaterfallCurtain(t.width, t.height, -u, scroll, colour, fade * 0.5f, 0.0f, 2.0f * foot, mode);
    drawLayer.pop();
    drawLayer.blend(false);
    drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);
}

PLIXO_GAME_END
