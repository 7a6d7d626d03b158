// The first game's lights pass: the underwater tint, the frame's flash
// sprites and its lights (round glows, flashlight cones, glow lines); and
// the adders of flashes and cones.
#include <cmath>

#include "effects/effects.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

namespace {

// A rectangle (x0, y0)..(x1, y1) in the frame turned by angle about
// (x, y), the picture over it.
void DrawTurnedRect(const ImageRecord* image, float x, float y, float angle, float x0, float y0, float x1,
                    float y1, const float* colour, float alpha) {
    const float* dir = glSinCosTable[G_AngleIndex(angle)];
    float c = dir[0], s = dir[1];
    float ss = 1.0f, ts = 1.0f;
    GL_TexCoordScale(image, &ss, &ts);
    const float corners[4][4] = {
        {x0, y0, 0.0f, 0.0f}, {x0, y1, 0.0f, ts}, {x1, y0, ss, 0.0f}, {x1, y1, ss, ts},
    };
    DrawVertex strip[4];
    for (int32_t i = 0; i < 4; i++) {
        float px = corners[i][0], py = corners[i][1];
        strip[i] = Draw_MakeVertex(x + px * c - py * s, y + px * s + py * c, corners[i][2], corners[i][3], colour,
                                   alpha);
    }
    drawLayer.strip(image, strip, 4);
}

// A light's strength: lights that follow the darkness vanish without it.
float LightAlpha(const Light& light) {
    if (!light.darknessScaled) {
        return light.intensity;
    }
    return G_ClampFloat((float)themeDarkness * light.intensity, 0.0f, 1.0f);
}

}  // namespace

void FX_AddFlash(float x, float y, float spin, float size, float r, float g, float b, float alpha,
                 int32_t rotating) {
    if (numFxFlashes < 0 || numFxFlashes >= FX_MAX_FLASHES || !(size > 0.0f) || !(alpha > 0.0f)) {
        return;
    }
    Flash& flash = fxFlashes[numFxFlashes++];
    flash = {};
    flash.x = x;
    flash.y = y;
    G_SetColor(flash.color, r, g, b);
    flash.alpha = alpha;
    flash.kind = rotating ? 1 : 0;
    float s = size / 24.0f;
    if (rotating) {
        // Sprites far apart start at different turns; a spin of 0 turns
        // them all alike instead of dividing by nothing.
        float offset = spin != 0.0f ? x / spin : 0.0f;
        flash.scale = s;
        flash.angle = (float)(gameClocks[CLOCK_REAL] % 360) + offset;
    } else {
        flash.scale = flash.color[2] == flash.color[0] ? s + spin / 10.0f : s - spin / 10.0f;
        flash.angle = (float)(gameClocks[CLOCK_WORLD] % 360);
    }
}

void FX_AddLightCone(float x, float y, float glowRadius, float intensity, float angle, float length, float r,
                     float g, float b, bool withGlow) {
    if (!(intensity > 0.0f)) {
        return;
    }
    Light* cone = FX_NewLight(LIGHT_CONE, x, y, length, r, g, b, intensity * 0.25f);
    if (!cone) {
        return;
    }
    cone->angle = angle;
    cone->darknessScaled = 1;
    if (withGlow) {
        Light* glow = FX_NewLight(LIGHT_GLOW, x, y, glowRadius, r, g, b, 0.15f);
        if (glow) {
            glow->darknessScaled = 1;
        }
    }
}

void FX_DrawFlashes() {
    int32_t count = G_ClampInt(numFxFlashes, 0, FX_MAX_FLASHES);
    for (int32_t i = 0; i < count; i++) {
        const Flash& f = fxFlashes[i];
        const ImageRecord* image = &fxTextures[f.kind ? FX_TEX_ELECTRIC : FX_TEX_POWERUP];
        float h = 128.0f * f.scale;
        DrawTurnedRect(image, f.x, f.y, f.angle, -h, -h, h, h, f.color, f.alpha);
    }
}

void FX_DrawGlow(int32_t index, float alpha) {
    if (index < 0 || index >= numFxLights || index >= FX_MAX_LIGHTS) {
        return;
    }
    const Light& light = fxLights[index];
    const ImageRecord* image = &fxTextures[FX_TEX_LIGHT];
    float hw = (float)image->width * light.size * 0.5f;
    float hh = (float)image->height * light.size * 0.5f;
    DrawTurnedRect(image, light.x, light.y, 0.0f, -hw, -hh, hw, hh, light.color, alpha);
    if (sysShowBoxes) {
        int32_t cx = G_FloatToInt(light.x), cy = G_FloatToInt(light.y);
        const float* c = light.color;
        drawLayer.line(G_FloatToInt(light.x - hw), cy, G_FloatToInt(light.x + hw), cy, c[0], c[1], c[2], 1.0f);
        drawLayer.line(cx, G_FloatToInt(light.y - hh), cx, G_FloatToInt(light.y + hh), c[0], c[1], c[2], 1.0f);
    }
}

void FX_DrawLights() {
    if (G_CurrentTheme().environment == ENV_UNDERWATER) {
        drawLayer.rect(cameraX - 400, cameraY - 300, 800, 600, 0.0f, 0.0f, 0.8f, 0.4f);
    }
    drawLayer.blend(true);
    FX_DrawFlashes();
    drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);
    int32_t count = G_ClampInt(numFxLights, 0, FX_MAX_LIGHTS);
    for (int32_t i = 0; i < count; i++) {
        const Light& light = fxLights[i];
        float alpha = LightAlpha(light);
        if (light.kind == LIGHT_CONE) {
            float length = (float)G_FloatToInt(light.size * 500.0f);
            DrawTurnedRect(&fxTextures[FX_TEX_FLASHLIGHT], light.x, light.y, light.angle, 0.0f, -100.0f, length,
                           100.0f, light.color, alpha);
        } else if (light.kind == LIGHT_GLOWLINE) {
            FX_DrawGlowLine(light.x, light.y, light.angle, (float)light.length, light.color, light.intensity,
                            light.intensity, light.size);
        } else {
            FX_DrawGlow(i, alpha);
        }
    }
    drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);
    drawLayer.blend(false);
}

PLIXO_GAME_END
