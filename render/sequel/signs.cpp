// Signs: a text painted on a wall, or an electronic board that scrolls a
// text too long for it, glows, hums and flickers with static when damaged.
#include <cmath>

#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"

// Painted text is drawn in one call and returns early. A board is built in layers instead: black
// face, clipped text, video overlay, glow, static, then the terminal frames over everything.
// Damage and fade act separately, and a broken board shows its text only while the trigger's state
// is on, a state the closing flicker call is given to work on.
PLIXO_GAME_BEGIN

namespace {

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

}  // namespace

void G_DrawSign(int32_t trigger, float fade) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    // The level's text is shown as it is: the draw layer prints it, never
    // formats it.
    const char* text = t.value;
    float cx = t.centerX;
    float cy = t.centerY;
    bool broken = Map_Broken(t) != 0;
    bool shaded = t.flag != 0;
    if (t.link == 1) {
        const float paint[3] = {glWorldColor[0] * 0.2f, glWorldColor[1] * 0.2f, glWorldColor[2] * 0.2f};
        int32_t width = GL_TextWidth(text, 0);
        drawLayer.textScaled((int32_t)(cx - (float)width / 2.0f), t.yMin + 10, paint, 1.0f, 0.55f, 0.7f, 0, text);
        return;
    }

    int32_t faceX = t.xMin + 6;
    int32_t faceY = t.yMin + 9;
    drawLayer.rect(faceX, faceY, 116, 20, 0.0f, 0.0f, 0.0f, 1.0f);
    bool working = !broken || t.state == TRIGGER_STATE_ON;
    if (working) {
        float tw = (float)GL_TextWidth(text, 0);
        // The 0.8 width decides between scrolling and centring: a text 148 wide gives 118.4 and
        // scrolls, one 147 wide gives 117.6 and stays put.
        float ws = tw * 0.8f;
        if (drawLayer.scissor(faceX, faceY, 116, 20, false)) {
            int32_t x;
            if (ws >= 118.0f) {
                // The negative half of the sine counts as 0, so the text rests with its end at the
                // right edge for half of each cycle. With xMin 0, xMax 128 and tw 200 it rests at
                // -78, and the clamp stops it at 6, where its start meets the left edge.
                float swing = (float)sin((double)gameClocks[CLOCK_WORLD] * 0.0015) * tw;
                float left = (float)t.xMax - tw - 6.0f + (swing > 0.0f ? (float)(int32_t)swing : 0.0f);
                x = (int32_t)G_ClampFloat(left, (float)t.xMin - tw + 6.0f, (float)t.xMin + 6.0f);
                ws = 116.0f;
            } else {
                x = (int32_t)(cx - tw / 2.0f);
            }
            drawLayer.textScaled(x, t.yMin + 10, cfgTextColor, 1.0f, 1.0f, 0.8f, 0, text);
            drawLayer.imageRegion(G_WorldFrameImage(WORLD_SPRITE_VIDEO, 1), (float)faceX, (float)faceY, 116, 20, 0.0f,
                                  0.0f, 1.0f, 2.5f, kWhite, 1.0f);
        }
        drawLayer.scissorOff();
        FX_AddGlowLine(cx - ws / 2.0f, (float)t.yMin + 18.0f, ws, 1.0f, 0.0f, cfgTextColor[0], cfgTextColor[1],
                       cfgTextColor[2], fade * 0.2f);
        // The hum needs full fade and the white noise below needs less, so one call never requests
        // both loops.
        if (fade >= 1.0f) {
            Snd_RequestLoop(trigger, 0, SND_WORLD_LOOP_LIGHT, 0, 0.35f, cx, cy, 0, 0, 0, 1.0f);
        }
    }
    if (broken || fade < 1.0f) {
        // A broken board at full fade gets 0.2, an intact one at fade 0.4 gets 0.6.
        float e = G_ClampFloat(0.2f * (broken ? 1.0f : 0.0f) + (1.0f - fade), 0.0f, 1.0f);
        G_DrawScreenStatic(t.xMin + 64, t.yMax - 16, 116, 20, 1.0f, e, false);
        if (fade < 1.0f) {
            FX_AddGlowLine((float)t.xMin + 8.0f, (float)t.yMin + 18.0f, 112.0f, 0.4f - fxFlicker / 15.0f, 0.0f, 1.0f,
                           1.0f, 1.0f, (1.0f - fade) * 0.3f);
            Snd_RequestLoop(trigger, 0, SND_WORLD_LOOP_WHITENOISE, 0, 0.35f, cx, cy, 0, 0, 0, 1.0f);
        }
    }
    if (broken) {
        G_DrawWorldFrame(WORLD_SPRITE_TERMINAL, 9, (float)(t.xMin + 64), (float)(t.yMax - 16), 0.0f, 1.0f, false, false,
                         shaded);
    }
    G_DrawWorldFrame(WORLD_SPRITE_TERMINAL, 8, (float)(t.xMin + 64), (float)(t.yMax - 15), 0.0f, 1.0f, false, false,
                     shaded);
    G_FlickerTriggerState(trigger, TRIGGER_STATE_ON, TRIGGER_STATE_OFF, broken);
}

PLIXO_GAME_END
