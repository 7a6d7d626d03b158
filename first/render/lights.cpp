// The first game's lights pass: the underwater tint, the frame's flash
// sprites and its lights (round glows, flashlight cones, glow lines); and
// the adder of flashes.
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
    Flash* added = FX_NewFlash(x, y, size, r, g, b, alpha, rotating ? 1 : 0);
    if (!added) {
        return;
    }
    Flash& flash = *added;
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

void FX_DrawFlashes() {
    int32_t count = G_ClampInt(numFxFlashes, 0, FX_MAX_FLASHES);
    for (int32_t i = 0; i < count; i++) {
        const Flash& f = fxFlashes[i];
        const ImageRecord* image = &fxTextures[f.kind ? FX_TEX_ELECTRIC : FX_TEX_POWERUP];
        float h = 128.0f * f.scale;
        FX_DrawTurnedPicture(image, f.x, f.y, f.angle, -h, -h, h, h, f.color, f.alpha);
    }
}

void FX_DrawGlow(int32_t index, float alpha) {
    if (index < 0 || index >= numFxLights || index >= FX_MAX_LIGHTS) {
        return;
    }
    const Light& light = fxLights[index];
    FX_DrawGlow(light.x, light.y, light.size, light.color, alpha);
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
            FX_DrawConeLight(light, alpha);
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
