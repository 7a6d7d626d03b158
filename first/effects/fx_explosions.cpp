// The first game's explosions: rotating, growing or shrinking fire,
// teleport or glow sprites that light their surroundings while they last.
#include <cmath>

#include "effects/effects.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"

// Ages, draws and lights the records in fxExplosions. Each frame FX_DrawExplosions shows a record
// with the values it already holds and only then lets FX_UpdateExplosion compute the next ones
// from the world clock. A new record is therefore first drawn with the scale and fade it was added
// with.
PLIXO_GAME_BEGIN

void FX_UpdateExplosion(Explosion* e) {
    uint32_t now = gameClocks[CLOCK_WORLD];
    // Must come before the subtraction below, which is unsigned and would wrap for a record past
    // its end.
    if (e->endTime <= now) {
        e->active = 0;
        return;
    }
    float left = (float)(e->endTime - now);
    // The added 0.2 holds full strength for the first fifth and ends near 0.2 instead of 0: with
    // 150 of 300 ms left, fade is 0.7.
    e->fade = G_ClampFloat(left / (float)(e->duration > 0 ? e->duration : 1) + 0.2f, 0.0f, 1.0f);
    // A growing sprite starts at 0 and reaches about 0.8 of its size; a shrinking one goes from
    // full size to about 0.2.
    float scale = e->grow ? e->size * (1.0f - e->fade) : e->size * e->fade;
    e->scale = scale < e->size ? scale : e->size;
    e->rotation = e->baseRotation - (int32_t)floorf(e->fade * 90.0f);
}

void FX_DrawExplosionSprite(const Explosion& e) {
    // Every sprite takes the fire picture's size.
    const ImageRecord& fire = fxTextures[FX_TEX_EXPLOSION];
    int32_t width = (int32_t)floorf((float)fire.width * e.scale);
    int32_t height = (int32_t)floorf((float)fire.height * e.scale);
    // Halves round down, so the far edges use width - hw: a width of 65 spans -32 to 33 and loses
    // nothing.
    int32_t hw = width / 2, hh = height / 2;
    const ImageRecord* image = &fire;
    float colour[3] = {1.0f, 1.0f, 1.0f};
    float alpha = e.fade * e.fade;
    if (e.tinted) {
        // Stays switched on after the sprite; FX_DrawExplosions turns it off again before it
        // handles light and flash.
        drawLayer.blend(true);
        image = &fxTextures[FX_TEX_LIGHT];
        G_SetColor(colour, e.colour[0], e.colour[1], e.colour[2]);
        alpha = e.fade;
    } else if (e.texture) {
        image = &fxTextures[FX_TEX_TELEPORT];
        alpha = e.fade;
    }
    float s = 1.0f, t = 1.0f;
    GL_TexCoordScale(image, &s, &t);
    drawLayer.pushRotate(e.x, e.y, (float)e.rotation);
    const DrawVertex strip[4] = {
        Draw_MakeVertex((float)-hw, (float)-hh, 0.0f, 0.0f, colour, alpha),
        Draw_MakeVertex((float)-hw, (float)(height - hh), 0.0f, t, colour, alpha),
        Draw_MakeVertex((float)(width - hw), (float)-hh, s, 0.0f, colour, alpha),
        Draw_MakeVertex((float)(width - hw), (float)(height - hh), s, t, colour, alpha),
    };
    drawLayer.strip(image, strip, 4);
    drawLayer.pop();
}

// A record that ran out in the last frame is drawn and lit once more with
// its last values, then removed.
void FX_DrawExplosions() {
    for (int32_t i = 0; i < numFxExplosions;) {
        Explosion& e = fxExplosions[i];
        if (!e.lightOnly) {
            FX_DrawExplosionSprite(e);
        }
        drawLayer.blend(false);
        FX_AddLight(e.x, e.y, e.scale * 1.4f * e.fade, e.colour[0], e.colour[1], e.colour[2], e.fade);
        if (e.flash && !e.lightOnly) {
            FX_AddFlash(e.x, e.y, 1.0f, e.scale * 24.0f, e.colour[0], e.colour[1], e.colour[2], animPulse, 1);
        }
        if (!e.active) {
            // The index stays put after a removal, so the record that moves into this slot is not
            // skipped.
            FX_RemoveExplosion(i);
            continue;
        }
        FX_UpdateExplosion(&e);
        i++;
    }
}

PLIXO_GAME_END
