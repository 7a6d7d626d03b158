// Computer screens: video static with its rolling bar, the security monitor
// and the large wall screen, the small screen and terminal stand that
// terminals, info computers and entity bodies share, and the terminal and
// info-computer branches of the trigger objects.
#include <cstdlib>

#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"

// Composes screens in layers: the picture or static goes down first, the frame is drawn over it,
// and the lamp comes last. A level value ties the pieces together: below 1 static mixes in, below
// 0.6 it gains the rolling bar, and the lamp needs more than 0.6. The two trigger drawers paint
// the screen's contents and then call G_DrawTerminal with the trigger's fade as that level. They
// index mapTriggers unchecked, so the caller must pass a valid trigger, and they also drive the
// flicker of broken machines.
PLIXO_GAME_BEGIN

namespace {

// Screen text is the fixed light grey of the game's texts, whatever text
// colour the user picked for the HUD.
const float kScreenTextGrey[3] = {0.95f, 0.95f, 0.95f};

}  // namespace

// Here x and y are the centre, and w and h are sizes before scaling. Without a video sprite the
// noise is left out, but the bar and its light still appear if asked for.
void G_DrawScreenStatic(int32_t x, int32_t y, int32_t w, int32_t h, float scale, float alpha, bool bar) {
    float a = G_ClampFloat(alpha, 0.0f, 1.0f);
    if (glWorldSprites[WORLD_SPRITE_VIDEO] >= 0) {
        drawLayer.scrollingSprite(x, y, w, h, glWorldSprites[WORLD_SPRITE_VIDEO], 0, scale, a);
    }
    if (!bar) {
        return;
    }
    float H = (float)h * scale;
    // The bar climbs from the lower edge as gameAnimFrame goes from 0 towards 45. For a height of
    // 46 at scale 1, frame 15 gives 15 + y - 23, which is 8 below the centre.
    int32_t band = (int32_t)((float)gameAnimFrame / 45.0f * H) + y - (int32_t)H / 2;
    int32_t width = (int32_t)((float)w * scale);
    drawLayer.rect(x - width / 2, band, width, (int32_t)(3.0f * scale), 0.0f, 0.0f, 0.0f, alpha * 0.9f);
    // The fixed part follows the longer side: 56 * 0.00625 is 0.35 per unit of scale, the same
    // base size as the live picture's light in G_DrawMonitorScreen. The flicker part needs a scale
    // below 15.
    float size = fxFlicker / (15.0f - scale) + (float)(w > h ? w : h) * 0.00625f * scale;
    FX_AddLight((float)x, (float)y, size, 1.0f, 1.0f, 1.0f, alpha * 0.5f);
}

void G_DrawSmallScreen(float x, float y, bool mirrorBroken, bool lamp, float level, bool broken, bool shaded) {
    if (level < 1.0f || broken) {
        // Static fills in for the missing level, and damage adds 0.2. Level 0.7 gives 0.3, or 0.5
        // when broken, and a broken screen at full level still shows 0.2.
        G_DrawScreenStatic((int32_t)x, (int32_t)y + 4, 56, 46, 1.0f,
                           G_ClampFloat(0.2f * (broken ? 1.0f : 0.0f) + 1.0f - level, 0.0f, 1.0f), level < 0.6f);
    }
    G_DrawWorldFrame(WORLD_SPRITE_TERMINAL, broken ? 1 : 0, x, y + 4.0f, 0.0f, 1.0f, broken && mirrorBroken, false,
                     shaded);
    if (lamp && level > 0.6f) {
        G_DrawWorldFrame(WORLD_SPRITE_TERMINAL, 7, x, y - 20.0f, 0.0f, 1.0f, false, true, shaded);
    }
}

void G_DrawTerminal(int32_t o, float x, float y, float slide, float level, bool lamp, bool broken, bool shaded) {
    // The object index serves only to name the trigger that owns the noise, so an index out of
    // range draws the same terminal silently.
    if (level < 1.0f && o >= 0 && o < numMapTriggerObjects) {
        Snd_RequestLoop(mapTriggerObjects[o].trigger, 0, SND_WORLD_LOOP_WHITENOISE, 0, 0.35f, x, y - 24.0f, 0, 0, 0,
                        1.0f);
    }
    // Slide runs from 0 to 1 and lowers this part and the next by up to 7 units.
    G_DrawWorldFrame(WORLD_SPRITE_TERMINAL, 3, x, y - 57.0f - 7.0f * slide, 0.0f, 1.0f, false, false, shaded);
    // The exact comparison works because the terminal trigger passes a literal 0 once its timer
    // has ended; the smallest movement already selects frame 5.
    G_DrawWorldFrame(WORLD_SPRITE_TERMINAL, slide == 0.0f ? 6 : 5, x, y - 61.0f - 7.0f * slide, 0.0f, 1.0f, false, true,
                     shaded);
    G_DrawSmallScreen(x, y - 32.0f, false, lamp, level, broken, shaded);
    // Drawn last and without the slide, so the moving parts pass behind it.
    G_DrawWorldFrame(WORLD_SPRITE_TERMINAL, 4, x, y - 58.0f, 0.0f, 1.0f, false, false, shaded);
}

void G_DrawMonitorScreen(int32_t x, int32_t y, float scale, int32_t mode, bool noise, float alpha) {
    int32_t W = (int32_t)(56.0f * scale);
    int32_t H = (int32_t)(46.0f * scale);
    // Strength of the static: 1 while there is no picture, set to 0 once the live one is drawn.
    // The noise below thus gets 1.1 clamped to 1, or a faint 0.1.
    float s = 1.0f;
    // Without a texture to show there is no picture, whatever the flag says.
    if (mode == 1 && gameMonitorLive != 0 && glMonitorTexture != 0 && sysPromo < 2) {
        // The capture is a bare texture, while strip takes an image record, so a temporary one is
        // filled in around it.
        ImageRecord picture = glEmptyImage;
        picture.width = 128;
        picture.height = 128;
        picture.texture = glMonitorTexture;
        picture.hasTexture = 1;
        picture.loaded = 1;
        // Only the lower 105 of the 128 rows hold the capture; the window
        // copy is bottom-up, so t runs up the screen: 0 at the bottom edge.
        float x0 = (float)(x - W / 2);
        float y0 = (float)(y - H / 2);
        float x1 = x0 + (float)W;
        float y1 = y0 + (float)H;
        const float top = 105.0f / 128.0f;
        // Strip order is upper left, lower left, upper right, lower right; listing the corners
        // around the edge instead would fold the two triangles over each other.
        DrawVertex quad[4] = {
            {x0, y1, 0.0f, top, 1.0f, 1.0f, 1.0f, 1.0f},
            {x0, y0, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f},
            {x1, y1, 1.0f, top, 1.0f, 1.0f, 1.0f, 1.0f},
            {x1, y0, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f},
        };
        drawLayer.strip(&picture, quad, 4);
        // Keep the glow finite for any scale the callers pass.
        float divisor = 15.0f - scale;
        float pulse = divisor > 1.0f ? gamePulse / divisor : 0.0f;
        FX_AddLight((float)x, (float)y, pulse + 0.35f * scale, 1.0f, 1.0f, 1.0f, alpha * 0.15f);
        s = 0.0f;
    }
    if (noise) {
        // Over a live picture only a faint veil without the bar.
        G_DrawScreenStatic(x, y, 56, 46, scale, G_ClampFloat(s + 0.1f, 0.0f, 1.0f), s > 0.0f);
    }
}

void G_DrawLargeScreen(int32_t x, int32_t y, float level, bool broken, bool backing, bool shaded) {
    // The screen's centre is at x + 116, y - 65. Static of 56 by 46 at scale 4 covers 224 by 184
    // from x + 4, y - 157, and the backing starts at the same corner and is 2 units taller.
    if (backing) {
        drawLayer.rect(x + 4, y - 157, 224, 186, 0.0f, 0.0f, 0.0f, 1.0f);
    }
    if (level < 1.0f || broken) {
        G_DrawScreenStatic(x + 116, y - 65, 56, 46, 4.0f,
                           G_ClampFloat(0.2f * (broken ? 1.0f : 0.0f) + 1.0f - level, 0.0f, 1.0f), level < 0.6f);
    }
    G_DrawWorldFrame(WORLD_SPRITE_TERMINAL, broken ? 11 : 10, (float)(x + 116), (float)(y - 65), 0.0f, 1.0f, false,
                     false, shaded);
    // The lamp is left out when the backing is drawn.
    if (!backing && level > 0.6f) {
        G_DrawWorldFrame(WORLD_SPRITE_TERMINAL, 7, (float)(x + 115), (float)(y - 159), 0.0f, 1.0f, false, true, shaded);
    }
}

void G_DrawTerminalTrigger(int32_t t, int32_t o, float fade) {
    Trigger& r = mapTriggers[t];
    uint32_t now = G_TriggerNow(t);
    float q;
    float p;
    // While timer1 runs, q falls from 1 to 0 over the last 500 ms, so 250 ms left gives 0.5, and
    // the blink flips every 100 ms. Afterwards the blink follows the world clock at 500 ms, and q
    // stays at 1 only for a linked terminal in a state before RUNNING.
    if (r.timer1 > now) {
        float d = (float)(r.timer1 - now);
        q = G_ClampFloat(d / 500.0f, 0.0f, 1.0f);
        p = d * 0.01f;
    } else {
        p = (float)gameClocks[CLOCK_WORLD] * 0.002f;
        q = r.state < TRIGGER_STATE_RUNNING && r.link != 0 ? 1.0f : 0.0f;
    }
    int32_t blink = (int32_t)p & 1;
    bool broken = Map_Broken(r) != 0;
    float top = (float)r.yMax;
    // On a broken terminal Map_TerminalUsed doubles as the flicker flag: 1 shows the contents,
    // anything else a black screen.
    if (broken && Map_TerminalUsed(r) != 1) {
        drawLayer.rect(r.xMin + 4, r.yMax - 48, 56, 46, 0.0f, 0.0f, 0.0f, 1.0f);
    } else {
        const ImageRecord* text = G_WorldFrameImage(WORLD_SPRITE_SCREEN, 0);
        // Each step moves the text by an eighth of the image. Both ends shift together, so the
        // visible strip stays a quarter high and is fully replaced after two steps.
        float scroll = -0.125f * (float)gameAnimStep;
        drawLayer.imageRegion(text, (float)(r.xMin + 11), top - 26.0f, 46, 16, 0.0f, scroll, 0.71875f, 0.25f + scroll,
                              kScreenTextGrey, 1.0f);
        G_DrawWorldFrame(WORLD_SPRITE_SCREEN, 4, r.centerX, top - 26.0f, 0.0f, 1.0f, false, true, false);
        bool dim = r.state == TRIGGER_STATE_OFF || r.state == TRIGGER_STATE_SPENT;
        G_DrawWorldFrame(WORLD_SPRITE_SCREEN, 5, (float)(r.xMin + 18), top - 34.0f, 0.0f, dim ? 0.4f : 1.0f, false,
                         true, false);
        if (q > 0.0f && r.link != 0) {
            G_DrawWorldFrame(WORLD_SPRITE_SCREEN, blink == 1 ? 6 : 7, (float)(r.xMin + 41), top - 35.0f, 0.0f, 1.0f,
                             false, true, false);
        }
        // While q is above 0, every other blink phase shrinks the light from 0.4 to 0.32.
        float e = blink == 0 && q > 0.0f ? 1.0f : 0.0f;
        FX_AddLight(r.centerX, top - 24.0f, 0.4f - 0.08f * e, 0.33f, 1.0f, 0.0f, fade * 0.3f);
        // Below full fade G_DrawTerminal requests white noise for this object's trigger, so the
        // test for exactly 1 keeps the computer sound and the noise from playing together.
        if (fade == 1.0f) {
            int32_t sample =
                r.state < TRIGGER_STATE_RUNNING ? SND_WORLD_LOOP_COMPUTER_ACTIVE : SND_WORLD_LOOP_COMPUTER_HUM;
            Snd_RequestLoop(t, 0, sample, 0, 0.35f, (float)(r.xMin + 32), top - 24.0f, 0, 0, 0, 1.0f);
        }
    }
    // Flips the flicker flag at uneven intervals: 50 ms plus a random part below 200.
    if (broken && r.timer2 < now) {
        Map_TerminalUsed(r) = Map_TerminalUsed(r) == 1 ? 0 : 1;
        r.timer2 = now + 50 + (uint32_t)(OS_Random() % 200);
    }
    G_DrawTerminal(o, r.centerX, top, q, fade, !(broken && Map_TerminalUsed(r) != 1), broken, false);
}

void G_DrawInfoComputer(int32_t t, int32_t o, float fade) {
    const Trigger& r = mapTriggers[t];
    uint32_t now = G_TriggerNow(t);
    bool broken = Map_Broken(r) != 0;
    float top = (float)r.yMax;
    // A dead screen is just three frames without light, sound or lamp, and returning here also
    // skips the flicker call at the end.
    if (broken && r.deadScreen) {
        G_DrawWorldFrame(WORLD_SPRITE_TERMINAL, 3, r.centerX, top - 64.0f, 0.0f, 1.0f, false, false, false);
        G_DrawWorldFrame(WORLD_SPRITE_TERMINAL, 2, r.centerX, top - 28.0f, 0.0f, 1.0f, false, false, false);
        G_DrawWorldFrame(WORLD_SPRITE_TERMINAL, 4, r.centerX, top - 58.0f, 0.0f, 1.0f, false, false, false);
        return;
    }
    // Here the trigger's own state is the flicker flag: a broken computer shows its contents only
    // while ON.
    if (broken && r.state != TRIGGER_STATE_ON) {
        drawLayer.rect(r.xMin + 4, r.yMax - 48, 56, 46, 0.0f, 0.0f, 0.0f, 1.0f);
    } else {
        // Blends between two layouts. At 0, which holds once timer1 has passed, the text is small
        // (12 by 13) at 0.7 opacity and the round sprites are at full size. At 1 the text is about
        // 36 by 26 and opaque, and the sprites shrink to 0.4 and move by 16 and 8.
        float f = r.timer1 > now ? G_TimeFadeOut(r.timer1, now, 0, 500) : 0.0f;
        float ox = 16.0f * f;
        float oy = 8.0f * f;
        float sc = 1.0f - 0.6f * f;
        G_DrawWorldFrame(WORLD_SPRITE_SCREEN, 1, (float)(r.xMin + 32), top - 26.0f, 0.0f, 1.0f, false, true, false);
        const ImageRecord* text = G_WorldFrameImage(WORLD_SPRITE_SCREEN, 0);
        float scroll = -0.125f * (float)gameAnimStep;
        drawLayer.imageRegion(text, (float)(r.xMin + 6), top - 20.0f - 14.0f * f,
                              (int32_t)((0.35f + 0.65f * f) * 36.0f), (int32_t)((0.5f + 0.5f * f) * 26.0f), 0.0f,
                              scroll, 0.9375f, 1.0f + scroll, kScreenTextGrey, 0.7f + 0.3f * f);
        float sx = (float)(r.xMin + 32) + ox;
        float sy = top - 26.0f + oy;
        // The clock turns frame 2 by 70 degrees a second, a full turn in about 5 seconds, while
        // frame 3 is drawn upright over it. The remainder keeps the angle within one turn.
        float spin = -(float)(((int64_t)((float)gameClocks[CLOCK_WORLD] * 0.07f)) % 360);
        drawLayer.sprite(G_WorldFrameImage(WORLD_SPRITE_SCREEN, 2), sx, sy, 0, 0, spin, 1.0f, sc, false, true, false);
        drawLayer.sprite(G_WorldFrameImage(WORLD_SPRITE_SCREEN, 3), sx, sy, 0, 0, 0.0f, 1.0f, sc, false, true, false);
        FX_AddLight(r.centerX, top - 24.0f, 0.5f - 0.05f * f, 0.33f, 1.0f, 0.0f, (gamePulse / 30.0f + 0.35f) * fade);
        if (fade == 1.0f) {
            Snd_RequestLoop(t, 0, SND_WORLD_LOOP_COMPUTER_HUM, 0, 0.35f, (float)(r.xMin + 32), top - 24.0f, 0, 0, 0,
                            1.0f);
        }
    }
    // The slide is fixed at 1, so the upper parts stay lowered, and the lamp goes out together
    // with the flickering screen.
    G_DrawTerminal(o, r.centerX, top, 1.0f, fade, !broken || r.state == TRIGGER_STATE_ON, broken, false);
    // Runs last so that the screen and the lamp above are drawn from the same state within one
    // frame.
    G_FlickerTriggerState(t, TRIGGER_STATE_ON, TRIGGER_STATE_OFF, broken);
}

PLIXO_GAME_END
