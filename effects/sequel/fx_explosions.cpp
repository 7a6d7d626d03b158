// Explosion records: the timed core of every blast, muzzle burst, impact
// and teleport flash, with its light, sprite, flash sprite and shockwave
// ring.
#include <cmath>

#include "effects/effects.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/theme.h"

// Draws and ages the timed explosion records. FX_DrawExplosions walks the list once per view and
// adds each record's shockwave, sprite, light and flash as its flags ask. Only the pass for view 0
// then removes dead records and calls FX_UpdateExplosion on the rest, so the sprite and light show
// the fade and scale left by the previous update. The shockwave instead takes its fade straight
// from the world clock.
PLIXO_GAME_BEGIN

namespace {

// The share of the lifetime still left, from 1 at the start to 0 at the end: 100 left of 400 gives
// 0.25. A zero duration returns early to avoid dividing by zero.
float FadeAt(const Explosion& e, uint32_t now) {
    if (e.duration == 0) {
        return 0.0f;
    }
    return G_ClampFloat(G_TimeLeft(e.endTime, now) / (float)e.duration, 0.0f, 1.0f);
}

// A point of the record's frame: (x, y) + the local point turned by the
// angle whose rotation-table entry is given.
void Turn(const float* entry, float cx, float cy, float lx, float ly, float* x, float* y) {
    *x = cx + lx * entry[0] - ly * entry[1];
    *y = cy + lx * entry[1] + ly * entry[0];
}

}  // namespace

void FX_UpdateExplosion(Explosion* e) {
    if (sysPaused) {
        return;
    }
    uint32_t now = gameClocks[CLOCK_WORLD];
    // Expiry only clears the flag. The record stays listed until the next pass for view 0 removes
    // it.
    if (e->endTime <= now) {
        e->active = 0;
        return;
    }
    e->fade = FadeAt(*e, now);
    // A growing record runs from size to twice its size, the others from size down to nothing.
    // With size 3 and fade 0.25 that is 5.25 or 0.75.
    float grown = e->grow ? 2.0f * e->size - e->size * e->fade : e->size * e->fade;
    e->scale = G_ClampFloat(grown, 0.0f, 2.0f * e->size);
    // Turns the sprite by 90 degrees over its life, ending at baseRotation.
    e->rotation = e->baseRotation - (int32_t)(e->fade * 90.0f);
    e->x += themeWindStep.x;
    e->y += themeWindStep.y;
}

void FX_DrawExplosions() {
    uint32_t now = gameClocks[CLOCK_WORLD];
    for (int32_t i = 0; i < numFxExplosions;) {
        Explosion& e = fxExplosions[i];
        if (e.shockwave) {
            float f = FadeAt(e, now);
            uint32_t half = e.duration / 2;
            // The centre is lit only in the first half of the life: with a duration of 400, 300
            // left gives 0.5 and 200 left gives 0. The signed casts keep the later, negative
            // values from wrapping round before the clamp.
            float centre = half > 0 ? (float)((int64_t)e.endTime - (int64_t)now - (int64_t)half) / (float)half : 0.0f;
            FX_DrawShockwave(e.x, e.y, e.size, f, G_ClampFloat(centre, 0.0f, 1.0f), f, (1.0f - f) * 0.4f + 0.4f,
                             e.colour[0], e.colour[1], e.colour[2], e.texture == 1 && !e.glowSprite);
        }
        if (!e.lightOnly && (e.grow || e.texture == 1)) {
            FX_DrawExplosionSprite(e);
        }
        FX_AddLight(e.x, e.y, e.size * 1.4f * e.fade, e.colour[0], e.colour[1], e.colour[2], e.fade);
        if (e.flash && !e.lightOnly) {
            // A non-positive alpha is refused: the flash flickers.
            FX_AddFlash(e.x, e.y, 1.0f, e.size * 24.0f, e.colour[0], e.colour[1], e.colour[2], fxFlicker, 1);
        }
        // Split-screen views only draw; FX_Update ages the records.
        if (glViewIndex == 0) {
            if (!e.active) {
                // The index stays put, because another record may now occupy this slot.
                FX_RemoveExplosion(i);
                continue;
            }
            FX_UpdateExplosion(&e);
        }
        i++;
    }
}

void FX_DrawExplosionSprite(const Explosion& e) {
    // Every sprite takes the size of the fire picture.
    const ImageRecord& fire = fxTextures[FX_TEX_EXPLOSION];
    int32_t w = G_FloatToInt((float)fire.width * e.scale);
    int32_t h = G_FloatToInt((float)fire.height * e.scale);
    const ImageRecord* image;
    float colour[4];
    if (e.glowSprite) {
        drawLayer.blend(true);
        image = &fxTextures[FX_TEX_LIGHT];
        colour[0] = e.colour[0];
        colour[1] = e.colour[1];
        colour[2] = e.colour[2];
        colour[3] = e.fade;
    } else {
        image = &fxTextures[e.texture == 1 ? FX_TEX_TELEPORT : FX_TEX_EXPLOSION];
        colour[0] = colour[1] = colour[2] = 1.0f;
        // Squaring makes the fire picture fade faster: a fade of 0.5 draws at 0.25.
        colour[3] = e.texture == 0 ? e.fade * e.fade : e.fade;
    }
    if (image->loaded) {
        float s = 1.0f, t = 1.0f;
        GL_TexCoordScale(image, &s, &t);
        const float* entry = glSinCosTable[G_AngleIndex((float)e.rotation)];
        float x0 = (float)-(w / 2), y0 = (float)-(h / 2);
        // Subtracting the halved size keeps odd sizes whole: a width of 5 spans -2 to 3.
        float x1 = (float)(w - w / 2), y1 = (float)(h - h / 2);
        const float corners[4][4] = {{x0, y0, 0.0f, 0.0f}, {x1, y0, s, 0.0f}, {x0, y1, 0.0f, t}, {x1, y1, s, t}};
        DrawVertex quad[4];
        for (int32_t k = 0; k < 4; k++) {
            Turn(entry, e.x, e.y, corners[k][0], corners[k][1], &quad[k].x, &quad[k].y);
            quad[k].s = corners[k][2];
            quad[k].t = corners[k][3];
            quad[k].r = colour[0];
            quad[k].g = colour[1];
            quad[k].b = colour[2];
            quad[k].a = colour[3];
        }
        drawLayer.strip(image, quad, 4);
    }
    drawLayer.blend(false);
}

void FX_DrawShockwave(float x, float y, float size, float ringAlpha, float centreAlpha, float shift,
                      float ringPosition, float r, float g, float b, bool mirrored) {
    const ImageRecord* image = &fxTextures[FX_TEX_SHOCKWAVE];
    // Larger rings get more segments, between 16 and 64: size 2 gives 32 segments of 11.25
    // degrees.
    int32_t n = G_ClampInt(G_FloatToInt(size * 16.0f), 16, 64);
    float radius = (float)G_FloatToInt((float)fxTextures[FX_TEX_EXPLOSION].width * size * 1.33f);
    float step = 360.0f / (float)n;
    float s = 1.0f, t = 1.0f;
    GL_TexCoordScale(image, &s, &t);
    // The texture runs from the centre to the rim. As the caller's shift falls from 1 to 0 the
    // pattern travels outwards, or inwards when mirrored.
    float u = mirrored ? -shift : shift;
    drawLayer.blend(true);
    for (int32_t i = 0; i < n && image->loaded; i++) {
        const float* a0 = glSinCosTable[G_AngleIndex((float)i * step - step / 2.0f)];
        const float* a1 = glSinCosTable[G_AngleIndex((float)i * step + step / 2.0f)];
        float inner = radius * ringPosition;
        // Three pairs of points: centre, inner ring and rim. The rim's alpha is zero, so the wave
        // has no hard edge.
        DrawVertex strip[6] = {
            {x, y, u * s, 0.0f, r, g, b, centreAlpha},
            {x, y, u * s, t, r, g, b, centreAlpha},
            {x + inner * a1[0], y + inner * a1[1], (u + ringPosition) * s, 0.0f, r, g, b, ringAlpha},
            {x + inner * a0[0], y + inner * a0[1], (u + ringPosition) * s, t, r, g, b, ringAlpha},
            {x + radius * a1[0], y + radius * a1[1], (u + 1.0f) * s, 0.0f, r, g, b, 0.0f},
            {x + radius * a0[0], y + radius * a0[1], (u + 1.0f) * s, t, r, g, b, 0.0f},
        };
        drawLayer.strip(image, strip, 6);
    }
    drawLayer.blend(false);
}

PLIXO_GAME_END
