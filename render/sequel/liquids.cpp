// Pools of water, blood, mud, slime, clone fluid and lava: the body with its
// soft edges, and the surface line whose waves add three slow phases to
// the ripples that splashes leave in the trigger. Under the surface lies an
// additive light band; slime and lava glow along their top.
#include <cmath>

#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"
#include "world/theme.h"

// Draws a liquid pool from its trigger's box. G_DrawLiquid first moves the shared liquidWavePhases
// on if liquidWavesAdvanced is clear, so pools drawn while the flag is set share the same waves.
// It then lays down the body and border and walks the surface in columns from left to right,
// taking the height at each edge from G_LiquidWaveHeight and handing both to G_DrawLiquidColumn.
PLIXO_GAME_BEGIN

float liquidWavePhases[3] = {0.0f, 0.0f, 0.0f};

namespace {

// Ripples reach 148 units either side of where they were made.
const float kRippleReach = 148.0f;

bool SelfLit(int32_t kind) {
    return kind == LIQUID_SLIME || kind == LIQUID_LAVA;
}

// A phase that leaves -1..1 folds back in.
float FoldPhase(float p) {
    // 1.02 becomes -0.02, near the middle and not near the other end. One fold is enough while p
    // stays within -2..2.
    if (p > 1.0f) {
        return 1.0f - p;
    }
    if (p < -1.0f) {
        return -1.0f - p;
    }
    return p;
}

}  // namespace

void G_LiquidColours(int32_t kind, float brightness, float* surface, float* light) {
    float b = brightness;
    switch (kind) {
        case LIQUID_BLOOD:
            G_SetColor(surface, 0.35f * b, 0.0f, 0.0f);
            G_SetColor(light, b, 0.1f * b, 0.0f);
            break;
        case LIQUID_MUD:
            G_SetColor(surface, 0.35f * b, 0.31f * b, 0.17f * b);
            G_SetColor(light, 0.56f * b, 0.5f * b, 0.27f * b);
            break;
        case LIQUID_SLIME:
            G_SetColor(surface, 0.0f, 0.8f * b, 0.0f);
            G_SetColor(light, 0.0f, 0.9f * b, 0.0f);
            break;
        case LIQUID_CLONE:
            G_SetColor(surface, 0.8f * b, 0.0f, 0.8f * b);
            G_SetColor(light, 0.9f * b, 0.0f, 0.9f * b);
            break;
        case LIQUID_LAVA:
            G_SetColor(surface, 0.8f * b, 0.2f * b, 0.0f);
            G_SetColor(light, 0.9f * b, 0.75f * b, 0.0f);
            break;
        default:
            G_SetColor(surface, 0.15f * b, 0.25f * b, 0.7f * b);
            G_SetColor(light, 0.48f * b, 0.63f * b, 0.76f * b);
            break;
    }
    // Only what glows by itself keeps its colour in the dark.
    if (!SelfLit(kind)) {
        for (int32_t k = 0; k < 3; k++) {
            light[k] *= glWorldColor[k];
        }
    }
}

void G_UpdateWavePhases() {
    liquidWavesAdvanced = 1;
    float ms = (float)sysFrameMs;
    // G_LiquidWaveHeight multiplies phases by 100, so this one turns 0.005 radian per millisecond.
    // It rises while the other two fall, so its wave runs towards smaller x and theirs towards
    // greater x.
    liquidWavePhases[0] += ms * 0.00005f;
    liquidWavePhases[1] -= ms * 0.00003f;
    liquidWavePhases[2] -= ms * 0.00008f;
    float wind = themeWindStep.x;
    for (float& p : liquidWavePhases) {
        if (!sysPaused && wind != 0.0f) {
            // Positive wind lowers the phases, which pushes the waves towards greater x. The pause
            // check covers this drift, not the steps above.
            p -= 0.001f * wind;
        }
        p = FoldPhase(p);
    }
}

// Gives the height at x + step, not at x. G_DrawLiquid therefore passes x - 16 for a column's left
// edge and x for its right, and neighbouring columns agree on the edge they share.
float G_LiquidWaveHeight(int32_t trigger, int32_t x, int32_t step, bool mirrored) {
    float X = (float)x + (float)step;
    float k = ((float)x + 2.0f * (float)step) * 0.05f;
    const float* p = liquidWavePhases;
    // Where the first cosine is negative the product is cut to zero and just the sine, at most 0.6
    // high, is left. The sum stays within 3.6 either way.
    float base = 3.0f * (G_ClampFloat(cosf(100.0f * p[1] + k), 0.0f, 1.0f) * cosf(100.0f * p[2] + k) +
                         0.2f * sinf(100.0f * p[0] + k));
    if (mirrored) {
        return -base;
    }
    if (!G_ValidTrigger(trigger)) {
        return base;
    }
    const RippleList& ripples = mapTriggers[trigger].ripples;
    uint32_t now = gameClocks[CLOCK_WORLD];
    float drift = G_CurrentTheme().velocity[0];
    int32_t count = G_ClampInt(ripples.count, 0, TRIGGER_MAX_RIPPLES);
    float sum = 0.0f;
    for (int32_t i = 0; i < count; i++) {
        float strength = ripples.strength[i];
        if (!(strength > 0.0f)) {
            continue;
        }
        // The signed 64-bit difference makes the age negative for a start later than now, instead
        // of wrapping to a huge value.
        float age = (float)((int64_t)now - (int64_t)ripples.start[i]);
        float rx = (float)ripples.x[i];
        if (drift != 0.0f) {
            rx += age * 0.1f * drift;
        }
        float d = fabsf(X - rx);
        if (!(d <= kRippleReach)) {
            continue;
        }
        float s = rx > X ? -1.0f : 1.0f;
        // s turns X - rx into a distance, so the ripple is the same on both sides and runs outward
        // at 0.01 / 0.05 = 0.2 units per millisecond. Its height falls linearly with distance: at
        // 74 units half is left.
        sum += G_ClampFloat(strength, 0.0f, 1.5f) * 16.0f * sinf(s * 0.05f * (X - rx) - age * 0.01f) *
               (1.0f - d / kRippleReach) * G_TimeFadeIn(ripples.start[i], now, 100, 100);
    }
    // With the base wave no lower than -3.6 this floor keeps the result above -16, so the 16 units
    // G_DrawLiquid adds leave a column of positive height.
    return base + G_ClampFloat(sum, -12.0f, 24.0f);
}

void G_DrawLiquidColumn(bool water, float gradientDepth, float gradientEnd, int32_t x, int32_t top, int32_t width,
                        float leftHeight, float rightHeight, float leftFactor, float rightFactor, float alpha,
                        float brightness, const float* surface, const float* light) {
    float x0 = (float)x, x1 = (float)x + (float)width;
    float y = (float)top;
    // The liquid between the body's top and the wave.
    G_DrawColumnQuad(x0, y, y + leftHeight, leftFactor * alpha, leftFactor * alpha, x1, y, y + rightHeight,
                   rightFactor * alpha, rightFactor * alpha, surface);

    // Crests glow in water, troughs in the thicker liquids.
    float D = gradientDepth != 0.0f ? gradientDepth : 1.0f;
    // A resting surface has height 16: water with D = 32 gives 28 / 32 = 0.875, while D = 64 gives
    // 0.4375 and so a factor of 0.5625 in the thicker liquids.
    float tL = (leftHeight + 12.0f) / D;
    float tR = (rightHeight + 12.0f) / D;
    float gL, gR;
    if (water) {
        gL = leftFactor * brightness * G_ClampFloat(tL, 0.0f, 1.0f);
        gR = rightFactor * brightness * G_ClampFloat(tR, 0.0f, 1.0f);
    } else {
        gL = leftFactor * brightness * (1.0f - G_ClampFloat(tL, 0.0f, 0.8f));
        gR = rightFactor * brightness * (1.0f - G_ClampFloat(tR, 0.0f, 0.8f));
    }
    drawLayer.blend(true);
    G_DrawColumnQuad(x0, gradientEnd, y + leftHeight - 0.1f, 0.0f, gL, x1, gradientEnd, y + rightHeight - 0.1f, 0.0f,
                   gR, light);
    drawLayer.blend(false);

    // The surface line, three units thick.
    G_DrawColumnQuad(x0 - 0.1f, y + leftHeight - 1.5f, y + leftHeight + 1.5f, leftFactor, leftFactor, x1 + 0.1f,
                   y + rightHeight - 1.5f, y + rightHeight + 1.5f, rightFactor, rightFactor, light);
}

void G_DrawLiquid(int32_t trigger, float alpha, float brightness) {
    if (!liquidWavesAdvanced) {
        G_UpdateWavePhases();
    }
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    int64_t height = (int64_t)t.yMax - t.yMin;
    if (height <= 16) {
        return;
    }
    // Pools fade in between 16 and 32 units of height, so a filling pool doesn't pop up: 24 gives
    // 0.5.
    float depthFade = G_ClampFloat((float)(height - 16) / 16.0f, 0.0f, 1.0f);
    bool water = t.type == TRIGGER_WATER;
    // The light band reaches down 100 units in water and 300 otherwise, but stops at the pool's
    // floor.
    float gradientEnd = (float)G_ClampInt(G_SaturateInt((int64_t)t.yMax - (water ? 100 : 300)), t.yMin, t.yMax);

    int32_t kind = Map_LiquidKind(t);
    float surface[3], light[3];
    G_LiquidColours(kind, brightness, surface, light);
    // The stronger alpha for blood goes to the surface columns; body and border use the plain one.
    float a = kind == LIQUID_BLOOD ? G_ClampFloat(alpha + 0.6f, 0.0f, 1.0f) : alpha;
    if (SelfLit(kind)) {
        float g = kind == LIQUID_SLIME ? 1.0f : 0.0f;
        FX_AddGlowLine((float)t.xMin, (float)t.yMax + 12.0f, (float)t.width, 2.0f, 0.0f, 1.0f - g, g, 0.0f,
                       0.6f * depthFade * brightness);
    }
    if (kind >= 0) {
        drawLayer.blend(false);
    }

    // The body and its soft border, fading out over 16 units.
    float A = alpha * depthFade;
    int32_t x0 = t.xMin, x1 = t.xMax, y0 = t.yMin;
    int32_t top = G_SaturateInt((int64_t)t.yMax - 8);
    int32_t left = G_SaturateInt((int64_t)x0 - 16), right = G_SaturateInt((int64_t)x1 + 16);
    int32_t below = G_SaturateInt((int64_t)y0 - 16);
    // The last four arguments are corner factors in the order lower right, upper right, upper
    // left, lower left; border corners away from the body are 0. No strip runs along the top,
    // where the columns take over.
    G_DrawLiquidEdge(x0, y0, x1, top, surface, A, 1.0f, 1.0f, 1.0f, 1.0f);
    G_DrawLiquidEdge(x1, y0, right, top, surface, A, 0.0f, 0.0f, 1.0f, 1.0f);
    G_DrawLiquidEdge(x1, below, right, y0, surface, A, 0.0f, 0.0f, 1.0f, 0.0f);
    G_DrawLiquidEdge(x0, below, x1, y0, surface, A, 0.0f, 1.0f, 1.0f, 0.0f);
    G_DrawLiquidEdge(left, below, x0, y0, surface, A, 0.0f, 1.0f, 0.0f, 0.0f);
    G_DrawLiquidEdge(left, y0, x0, top, surface, A, 1.0f, 1.0f, 0.0f, 0.0f);

    // The surface, one 16-unit column at a time, only where it shows.
    bool mirrored = brightness < 1.0f;
    // Columns start 16 units left of the pool and run past its right side: width 160 gives last =
    // 11, twelve columns covering x0 - 16 to x0 + 176.
    int32_t last = G_ClampInt(t.width, 0, INT32_MAX - 16) / 16 + 1;
    float gradientDepth = water ? 32.0f : 64.0f;
    float previousRight = 0.0f;
    bool previousDrawn = false;
    // Outside sequences only the columns within 448 units of the camera
    // can show: start at the first of them, however wide the liquid.
    int32_t first = 0;
    if (!seqActive) {
        int64_t from = ((int64_t)cameraX - 448 - ((int64_t)x0 - 16)) / 16;
        first = from < 0 ? 0 : (from > last ? last : (int32_t)from);
    }
    for (int32_t i = first; i <= last && !Draw_WorldFull(); i++) {
        int64_t wide = (int64_t)x0 - 16 + 16 * (int64_t)i;
        if (!seqActive && wide >= (int64_t)cameraX + 448) {
            break;
        }
        // A skipped column leaves no right height to reuse, so the next one must compute its own
        // left edge.
        if (wide < INT32_MIN || wide > INT32_MAX - 32) {
            previousDrawn = false;
            continue;
        }
        int32_t x = (int32_t)wide;
        if (!G_PointOnScreen((float)x, (float)t.yMax, (float)cameraX, (float)cameraY, 16.0f)) {
            previousDrawn = false;
            continue;
        }
        float leftHeight = previousDrawn ? previousRight : G_LiquidWaveHeight(trigger, x - 16, 16, mirrored) + 16.0f;
        float rightHeight = G_LiquidWaveHeight(trigger, x, 16, mirrored) + 16.0f;
        // The outermost edges get factor 0, so the surface fades out over the border as the body
        // does.
        G_DrawLiquidColumn(water, gradientDepth, gradientEnd, x, top, 16, leftHeight, rightHeight,
                           i > 0 ? depthFade : 0.0f, i < last ? depthFade : 0.0f, a, alpha, surface, light);
        previousRight = rightHeight;
        previousDrawn = true;
    }
    drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);
    drawLayer.blend(false);
}

PLIXO_GAME_END
