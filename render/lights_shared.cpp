// The light records both games share: glows, flashlight cones, glow lines
// and the start of a flash sprite, added while a view is drawn; the turned
// pictures of glows and cones, the glow-line band, and the darkness pass
// that squares the picture once per darkness level after the lights.
#include "effects/effects.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"

PLIXO_GAME_BEGIN

// Both tables live here: every view set-up empties them, in either game.
Light fxLights[FX_MAX_LIGHTS];
int32_t numFxLights = 0;
Flash fxFlashes[FX_MAX_FLASHES];
int32_t numFxFlashes = 0;

Light* FX_NewLight(int32_t kind, float x, float y, float size, float r, float g, float b, float intensity) {
    // A full table drops the light: the view has plenty already.
    if (numFxLights < 0 || numFxLights >= FX_MAX_LIGHTS) {
        return nullptr;
    }
    Light* light = &fxLights[numFxLights++];
    *light = {};
    light->x = x;
    light->y = y;
    light->size = size;
    G_SetColor(light->color, r, g, b);
    light->intensity = intensity;
    light->kind = kind;
    return light;
}

Flash* FX_NewFlash(float x, float y, float size, float r, float g, float b, float alpha, int32_t kind) {
    // A full table drops the flash; one of no size or alpha shows nothing.
    if (numFxFlashes < 0 || numFxFlashes >= FX_MAX_FLASHES || !(size > 0.0f) || !(alpha > 0.0f)) {
        return nullptr;
    }
    Flash* flash = &fxFlashes[numFxFlashes++];
    *flash = {};
    flash->x = x;
    flash->y = y;
    G_SetColor(flash->color, r, g, b);
    flash->alpha = alpha;
    flash->kind = kind;
    return flash;
}

void FX_AddLight(float x, float y, float size, float r, float g, float b, float intensity) {
    if (!(size > 0.0f) || !(intensity > 0.0f)) {
        return;
    }
    FX_NewLight(LIGHT_GLOW, x, y, size, r, g, b, G_ClampFloat(intensity, 0.0f, 1.0f));
}

void FX_AddGlowLine(float x, float y, float length, float width, float angle, float r, float g, float b,
                    float intensity) {
    if (!(width > 0.0f) || !(intensity > 0.0f)) {
        return;
    }
    Light* light = FX_NewLight(LIGHT_GLOWLINE, x, y, width, r, g, b, G_ClampFloat(intensity, 0.0f, 1.0f));
    if (light) {
        light->angle = angle;
        light->length = G_FloatToInt(length);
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
        int32_t before = numFxLights;
        FX_AddLight(x, y, glowRadius, r, g, b, FX_CONE_GLOW_BASE + FX_CONE_GLOW_SCALE * intensity);
        // Only a glow that was added follows the darkness too.
        if (numFxLights > before) {
            fxLights[numFxLights - 1].darknessScaled = 1;
        }
    }
}

void FX_DrawTurnedPicture(const ImageRecord* image, float x, float y, float angle, float x0, float y0, float x1,
                          float y1, const float* colour, float alpha) {
    // A picture that did not load has no texture: its quad would paint a
    // flat block of the light's colour over the world.
    if (image == nullptr || image->texture == 0) {
        return;
    }
    const float* dir = glSinCosTable[G_AngleIndex(angle)];
    float c = dir[0], s = dir[1];
    float s0, s1, t0, t1;
    GL_ImageTexCoords(image, &s0, &s1, &t0, &t1);
    const float corners[4][4] = {
        {x0, y0, s0, t0}, {x0, y1, s0, t1}, {x1, y0, s1, t0}, {x1, y1, s1, t1},
    };
    DrawVertex strip[4];
    for (int32_t i = 0; i < 4; i++) {
        float px = corners[i][0], py = corners[i][1];
        strip[i] = {x + px * c - py * s, y + px * s + py * c, corners[i][2], corners[i][3], colour[0], colour[1],
                    colour[2], alpha};
    }
    drawLayer.strip(image, strip, 4);
}

void FX_DrawConeLight(const Light& light, float alpha) {
    // The picture's own shape makes the beam, 200 units across at its end.
    float length = (float)G_FloatToInt(light.size * 500.0f);
    FX_DrawTurnedPicture(&fxTextures[FX_TEX_FLASHLIGHT], light.x, light.y, light.angle, 0.0f, -100.0f, length,
                         100.0f, light.color, alpha);
}

void FX_DrawGlow(float x, float y, float scale, const float* colour, float alpha) {
    const ImageRecord* image = &fxTextures[FX_TEX_LIGHT];
    float halfWidth = (float)image->width * scale * 0.5f;
    float halfHeight = (float)image->height * scale * 0.5f;
    FX_DrawTurnedPicture(image, x, y, 0.0f, -halfWidth, -halfHeight, halfWidth, halfHeight, colour, alpha);
    if (sysShowBoxes) {
        int32_t cx = G_FloatToInt(x), cy = G_FloatToInt(y);
        drawLayer.line(G_FloatToInt(x - halfWidth), cy, G_FloatToInt(x + halfWidth), cy, colour[0], colour[1],
                       colour[2], 1.0f);
        drawLayer.line(cx, G_FloatToInt(y - halfHeight), cx, G_FloatToInt(y + halfHeight), colour[0], colour[1],
                       colour[2], 1.0f);
    }
}

void FX_DrawGlowLine(float x, float y, float angle, float length, const float* colour, float endAlpha,
                     float startAlpha, float width) {
    const float* dir = glSinCosTable[G_AngleIndex(angle)];
    float c = dir[0];
    float s = dir[1];
    float w = width * 50.0f;
    float ux = w * c, uy = w * s;      // along the line
    float px = -w * s, py = w * c;     // across it
    float ex = x + length * c, ey = y + length * s;
    float r = colour[0], g = colour[1], b = colour[2];
    const ImageRecord* image = &fxTextures[FX_TEX_LIGHT];
    // Without its picture the strip would be a flat bar of the colour.
    if (image->texture == 0) {
        return;
    }
    float ss, ts;
    GL_TexCoordScale(image, &ss, &ts);
    // The texture's left half caps the start, its middle column is
    // stretched along the line and its right half caps the end.
    const DrawVertex strip[8] = {
        {x - ux - px, y - uy - py, 0.0f, 0.0f, r, g, b, startAlpha},
        {x - ux + px, y - uy + py, 0.0f, ts, r, g, b, startAlpha},
        {x - px, y - py, 0.5f * ss, 0.0f, r, g, b, startAlpha},
        {x + px, y + py, 0.5f * ss, ts, r, g, b, startAlpha},
        {ex - px, ey - py, 0.5f * ss, 0.0f, r, g, b, endAlpha},
        {ex + px, ey + py, 0.5f * ss, ts, r, g, b, endAlpha},
        {ex + ux - px, ey + uy - py, ss, 0.0f, r, g, b, endAlpha},
        {ex + ux + px, ey + uy + py, ss, ts, r, g, b, endAlpha},
    };
    drawLayer.strip(image, strip, 8);
}

void G_DrawDarkness(int32_t level) {
    if (level <= 0) {
        return;
    }
    drawLayer.darken(level);
}

PLIXO_GAME_END
