// The light pass of a view: flash sprites, the players' power-up rings,
// glows, cones and glow lines, all added over the picture; and the adder
// of flashes.
#include <cmath>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/theme.h"

// Draws the light of a view. FX_DrawLights turns additive blending on, draws the flashes, the
// rings and then the entries of fxLights, and restores colour and blending at the end. A flash
// gets its scale and angle once, in FX_AddFlash, and FX_DrawFlashes just reads them. Rings pass
// from FX_DrawPowerupRings, which works out radius and fades, through FX_DrawRing, which sets the
// transform, to FX_DrawRingArcs, which builds strips around the origin and so relies on that
// transform.
PLIXO_GAME_BEGIN

namespace {

// The corner (u, v) of a picture inside its texture, for strips.
void PictureCoord(const ImageRecord* image, float u, float v, float* s, float* t) {
    float s0, s1, t0, t1;
    GL_ImageTexCoords(image, &s0, &s1, &t0, &t1);
    *s = s0 + (s1 - s0) * u;
    *t = t0 + (t1 - t0) * v;
}

// A point (px, py) of a shape turned by the direction (c, s) and moved to
// (x, y).
DrawVertex Turned(float x, float y, float c, float s, float px, float py) {
    DrawVertex v = {};
    v.x = x + px * c - py * s;
    v.y = y + px * s + py * c;
    return v;
}

void Paint(DrawVertex* v, const float* colour, float alpha) {
    v->r = colour[0];
    v->g = colour[1];
    v->b = colour[2];
    v->a = alpha;
}

}  // namespace

void FX_AddFlash(float x, float y, float spread, float size, float r, float g, float b, float alpha,
                 int32_t kind) {
    Flash* added = FX_NewFlash(x, y, size, r, g, b, alpha, kind);
    if (!added) {
        return;
    }
    Flash& flash = *added;
    uint32_t w = gameClocks[CLOCK_WORLD];
    // Size 24 gives scale 1, which FX_DrawFlashes draws 256 units wide.
    float s = size / 24.0f;
    if (kind == 1) {
        // Electric bursts turn in 12-degree steps, one every 13.3 ms;
        // bursts 10000 units apart start a step apart.
        flash.scale = s * 0.7f;
        // The product is taken in double because a float can't hold each millisecond past
        // 16777216. At w = 1000 and x = 0 this is 75 % 30 = 15 steps, or 180 degrees.
        int64_t steps = (int64_t)((double)w * 0.075) % 30 + (int64_t)G_FloatToInt(x * 0.0001f) % 30;
        flash.angle = (float)(steps * 12);
    } else {
        // Flashes with equal red and blue, such as white ones, grow with spread and the others
        // shrink: size 24 and spread 5 give 1.5 or 0.5.
        flash.scale = flash.color[2] == flash.color[0] ? s + spread / 10.0f : s - spread / 10.0f;
        flash.angle = (float)(w % 360);
        if (kind == 3) {
            flash.angle = -flash.angle;
        }
    }
}

void FX_DrawFlashes() {
    int32_t count = G_ClampInt(numFxFlashes, 0, FX_MAX_FLASHES);
    for (int32_t i = 0; i < count; i++) {
        const Flash& flash = fxFlashes[i];
        const ImageRecord* image = &fxTextures[flash.kind == 1 ? FX_TEX_ELECTRIC : FX_TEX_FOCUS];
        float half = 128.0f * flash.scale;
        FX_DrawTurnedPicture(image, flash.x, flash.y, flash.angle, -half, -half, half, half, flash.color, flash.alpha);
        if (flash.kind == 2) {
            // The teleport picture shrinks as the flash grows: flash scale 0.5 gives 0.75, and 2
            // or more gives 0.
            float scale = 1.0f - G_ClampFloat(flash.scale * 0.5f, 0.0f, 1.0f);
            drawLayer.sprite(&fxTextures[FX_TEX_TELEPORT], flash.x, flash.y, 0, 0, -flash.angle, 1.0f, scale,
                             false, true, false);
        }
    }
}

// Splits the circle into arcs of step degrees and draws the first fraction of each, so a falling
// fraction opens gaps between them. A step of 0 must be refused because edge divides by it.
void FX_DrawRingArcs(int32_t texture, int32_t step, int32_t arcs, float radius, float band, float fraction,
                     const float* colour, float baseAlpha, float alphaFactor, bool pulse) {
    if (texture < 0 || texture >= FX_NUM_TEXTURES || step <= 0) {
        return;
    }
    const ImageRecord* image = &fxTextures[texture];
    float phase0 = (float)gameClocks[CLOCK_REAL] * 0.005f;
    auto alphaAt = [&](float offset) {
        if (!pulse) {
            return baseAlpha * alphaFactor;
        }
        // The pulse shifts by 0.1 radian per degree, so it travels along the arc. The clamp comes
        // before alphaFactor, which lets that factor fade the pulse out completely.
        float phase = phase0 + offset * 0.1f;
        return G_ClampFloat(baseAlpha + 0.2f * sinf(phase), 0.0f, 1.0f) * alphaFactor;
    };
    auto edge = [&](DrawVertex* out, float start, float offset, float alpha) {
        const float* dir = glSinCosTable[G_AngleIndex(start + offset)];
        // u is measured over the full step, so a shortened arc crops the picture instead of
        // squeezing it: 45 of 90 degrees ends at u = 0.5.
        float u = offset / (float)step;
        for (int32_t side = 0; side < 2; side++) {
            float r = radius + (side ? band : 0.0f);
            DrawVertex& v = out[side];
            v = Turned(0.0f, 0.0f, dir[0], dir[1], r, 0.0f);
            PictureCoord(image, u, side ? 1.0f : 0.0f, &v.s, &v.t);
            Paint(&v, colour, alpha);
        }
    };
    bool partial = fraction > 0.0f && fraction < 1.0f;
    for (int32_t k = 0; k < arcs; k++) {
        float start = (float)(k * step);
        int32_t span = G_FloatToInt((float)step * fraction);
        if (span < 1) {
            continue;
        }
        // Step 90 at fraction 0.5 gives span 45: five strips, the last from 40 to 45 with its tail
        // to 47.
        for (int32_t from = 0; from < span; from += 10) {
            int32_t to = from + 10 < span ? from + 10 : span;
            DrawVertex strip[6];
            edge(&strip[0], start, (float)from, alphaAt((float)from));
            edge(&strip[2], start, (float)to, alphaAt((float)to));
            int32_t count = 4;
            // A shortened arc fades out over two more degrees.
            if (partial && to == span) {
                edge(&strip[4], start, (float)(to + 2), 0.0f);
                count = 6;
            }
            drawLayer.strip(image, strip, count);
        }
    }
}

void FX_DrawRing(int32_t texture, float x, float y, float radius, int32_t arcs, float redBase, float g,
                 float b, float alpha, float countdown, float rotation) {
    if (!(countdown > 0.0f) || arcs < 1) {
        return;
    }
    // Four arcs take 90 degrees each and two take 180; a count that doesn't divide 360 would leave
    // a gap in the circle.
    int32_t step = 360 / arcs;
    drawLayer.pushRotate(x, y, rotation);
    // The ring turns red over its last 15 seconds.
    float red = G_ClampFloat(1.0f - countdown + redBase, 0.0f, 1.0f);
    const float colour[3] = {red, g, b};
    const float base[3] = {redBase, g, b};
    // Three passes share the radius: a faint full ring, the arcs that shorten with countdown, and
    // the following texture in a colour that doesn't redden.
    FX_DrawRingArcs(texture, step, arcs, radius, 32.0f, 1.0f, colour, 0.1f, alpha, false);
    FX_DrawRingArcs(texture, step, arcs, radius, 32.0f, countdown, colour, 0.3f, alpha, true);
    FX_DrawRingArcs(texture + 1, step, arcs, radius, 32.0f, 1.0f, base, 0.25f, alpha, true);
    drawLayer.pop();
}

void FX_DrawPowerupRings(int32_t player) {
    if (player < 0 || player >= ENTITY_MAX_PLAYERS) {
        return;
    }
    uint32_t now = gameClocks[CLOCK_REAL];
    const Entity& p = players[player];
    const PlayerState& state = playerStates[player];
    float cx = p.x;
    float cy = p.y + G_DefOf(p).verticalOffset + p.drawOffsetY;
    float radius = 2.0f * p.width + 2.0f;
    // One turn takes 36 seconds. Taking the remainder before the conversion keeps the float
    // precise however long the clock has run.
    float rotation = (float)(now % 36000) * 0.01f;
    if (state.quadEnd > now) {
        radius += 32.0f * G_TimeFadeOut(state.quadEnd, now, 0, 250);
        // Wider rings are dimmer: radius 40 gives 1, 72 gives 0.5, and from 84.8 the floor of 0.3
        // holds.
        float k = G_ClampFloat(1.0f - (radius - 40.0f) / 64.0f, 0.3f, 1.0f);
        FX_DrawRing(FX_TEX_QUAD1, cx, cy, radius, 4, 0.0f, 0.4f, 1.0f, G_TimeFadeOut(state.quadEnd, now, 0, 250) * k,
                    G_TimeFadeOut(state.quadEnd, now, 0, 15000), rotation);
    }
    // With both running the FREELOAD ring lies outside the QUAD ring.
    if (state.freeLoadEnd > now) {
        radius += 32.0f * G_TimeFadeOut(state.freeLoadEnd, now, 0, 500);
        float k = G_ClampFloat(1.0f - (radius - 40.0f) / 64.0f, 0.3f, 1.0f);
        FX_DrawRing(FX_TEX_FREELOAD1, cx, cy, radius, 2, 0.0f, 0.4f, 1.0f,
                    G_TimeFadeOut(state.freeLoadEnd, now, 0, 250) * k,
                    G_TimeFadeOut(state.freeLoadEnd, now, 0, 15000), -rotation);
    }
}

void FX_DrawLights() {
    if (G_CurrentTheme().environment == ENV_UNDERWATER) {
        // The tint is drawn before additive blending goes on, so it covers the picture with blue
        // instead of brightening it.
        drawLayer.rect(cameraX - 400, cameraY - 300, 800, 600, 0.0f, 0.0f, 0.8f, 0.4f);
    }
    drawLayer.blend(true);
    FX_DrawFlashes();
    // One player's rings are drawn twice: the additive pass doubles them.
    if (numPlayers < 2) {
        FX_DrawPowerupRings(0);
        FX_DrawPowerupRings(0);
    } else {
        FX_DrawPowerupRings(glViewIndex == 2 ? 1 : 0);
    }
    int32_t count = G_ClampInt(numFxLights, 0, FX_MAX_LIGHTS);
    for (int32_t i = 0; i < count; i++) {
        const Light& light = fxLights[i];
        float alpha = light.intensity;
        if (light.darknessScaled) {
            // Such lights strengthen with themeDarkness up to 0.5: darkness 2 turns intensity 0.1
            // into 0.2, but 0.4 into 0.5.
            alpha = (float)themeDarkness * light.intensity;
            alpha = alpha < 0.5f ? alpha : 0.5f;
        }
        switch (light.kind) {
        case LIGHT_CONE:
            FX_DrawConeLight(light, alpha);
            break;
        case LIGHT_GLOWLINE:
            // Glow lines take the raw intensity, so darknessScaled has no effect on them.
            FX_DrawGlowLine(light.x, light.y, light.angle, (float)light.length, light.color, light.intensity,
                            light.intensity, light.size);
            break;
        default:
            FX_DrawGlow(light.x, light.y, light.size, light.color, alpha);
            break;
        }
    }
    drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);
    drawLayer.blend(false);
}

PLIXO_GAME_END
