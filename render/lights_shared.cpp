// The light records both games share: glows and glow lines added while a
// view is drawn, the glow-line band, and the darkness pass that squares the
// picture once per darkness level after the lights have been drawn.
#include "effects/effects.h"
#include "platform/gl/gl.h"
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
