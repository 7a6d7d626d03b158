// Dispensers: a vending machine with a lift shaft and hatch to the left of
// its box, a turning display of the item, its count, a refill bar and a
// row of lamps for the spawns left. The dispenser logic fills the state;
// this only draws it.
#include <cstdio>

#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"

// Paints one machine per call straight from its trigger, the embedded entity and the world clock,
// and keeps no animation state of its own here. Timers are first turned into amounts for the
// hatch, the terminal and the lift; the shaft is then drawn behind the hatch, followed by the
// front, the lit display and the sound request. Later sprites cover earlier ones, so the order of
// the draw calls matters. The trigger object's state and the broken flag decide which parts light
// up.
PLIXO_GAME_BEGIN

namespace {

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

}  // namespace

// An invalid trigger draws nothing. The fade value does not dim the sprites drawn directly here:
// it scales the two display lights, goes on to the small screen and terminal, and below 1 switches
// the loop to white noise.
void G_DrawDispenser(int32_t trigger, float fade) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    const Entity& e = t.entity;
    uint32_t now = gameClocks[CLOCK_WORLD];
    const TriggerObject* o = G_TriggerObjectOf(trigger);
    // Without a trigger object the state is -1, which matches neither ON nor SPENT, so the machine
    // shows its refill bar and lamps.
    int32_t objectState = o != nullptr ? o->state : -1;
    bool loaded = Map_DispenserLoaded(t) != 0;
    bool broken = Map_Broken(t) != 0;
    float xmin = (float)t.xMin;
    float ymin = (float)t.yMin;
    float ymax = (float)t.yMax;
    float cx = t.centerX;
    float cy = t.centerY;

    float a = G_TimeFadeIn(e.timers[TIMER_DISPENSER_RELEASE], now, 0, 300);
    float b = G_TimeFadeOut(t.timer1, now, 0, 500);
    float c = G_TimeFadeOut(e.timers[TIMER_DISPENSER_LIFT], now, 0, 400);
    if (objectState == OBJECT_STATE_ON) {
        b = 1.0f - b;
    }
    // Loading and unloading share the same timers: an unloaded machine runs the hatch and lift
    // amounts backwards, so one set of positions below serves both directions.
    if (!loaded) {
        a = 1.0f - a;
        c = 1.0f - c;
    }

    // The shaft interior is drawn only while the hatch is at least partly open. The scissor box is
    // 64 wide, from xmin - 80 to xmin - 16, so the sliding panels are cut at the shaft's edges.
    if (a > 0.0f) {
        G_DrawWorldFrame(WORLD_SPRITE_DISPENSER, 6, xmin - 49.0f, ymin + 71.0f, 0.0f, 1.0f, false, false, false);
        if (drawLayer.scissor(t.xMin - 80, t.yMin + 8, 64, t.height - 16, false)) {
            const ImageRecord* deck = G_WorldFrameImage(WORLD_SPRITE_ELEVATOR, 1);
            G_DrawShadedImageRegion(deck, xmin - 79.0f, ymin + 4.0f - 50.0f * c, 62, (int32_t)deck->height, 0.0f,
                                    0.0f, 1.0f, 1.0f, 1.0f, false, false);
            // Item and deck share the 50 * c offset, so the item stays 36 above the deck's origin
            // all the way: 40 and 4 over ymin at c = 0, -10 and -46 at c = 1.
            if (loaded) {
                G_DrawEntity(e, xmin - 48.0f, ymin + 40.0f - 50.0f * c, 1.0f, 1.0f, true);
            }
            G_DrawWorldFrame(WORLD_SPRITE_DISPENSER, 5, xmin - 49.0f, ymin + 117.0f, 0.0f, 1.0f, false, false, false);
            G_DrawWorldFrame(WORLD_SPRITE_DISPENSER, 4, xmin - 49.0f, ymin + 22.0f, 0.0f, 1.0f, false, false, false);
            const ImageRecord* hatch = G_WorldFrameImage(WORLD_SPRITE_DISPENSER, 3);
            G_DrawShadedImageRegion(hatch, xmin - 49.0f - 28.0f * a, ymin + 19.0f, (int32_t)((float)hatch->width * a),
                                    (int32_t)hatch->height, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, false, false);
            G_DrawShadedImageRegion(hatch, xmin - 47.0f + 28.0f * a, ymin + 19.0f,
                                    (int32_t)((float)(hatch->width + 1) * -a), (int32_t)hatch->height, 0.0f, 0.0f,
                                    1.0f, 1.0f, 1.0f, false, false);
            // The two panels part by 28 each way: at a = 0 they sit at xmin - 62 and xmin - 34, at
            // a = 1 at xmin - 90 and xmin - 6.
            G_DrawWorldFrame(WORLD_SPRITE_DISPENSER, 2, xmin - 62.0f - 28.0f * a, ymin + 70.0f, 0.0f, 1.0f, false,
                             false, false);
            G_DrawWorldFrame(WORLD_SPRITE_DISPENSER, 2, xmin - 34.0f + 28.0f * a, ymin + 70.0f, 0.0f, 1.0f, true, false,
                             false);
        }
        drawLayer.scissorOff();
    } else {
        G_DrawWorldFrame(WORLD_SPRITE_DISPENSER, 2, xmin - 62.0f - 28.0f * a, ymin + 70.0f, 0.0f, 1.0f, false, false,
                         false);
        G_DrawWorldFrame(WORLD_SPRITE_DISPENSER, 2, xmin - 34.0f + 28.0f * a, ymin + 70.0f, 0.0f, 1.0f, true, false,
                         false);
        drawLayer.scissorOff();
    }

    G_DrawWorldFrame(WORLD_SPRITE_DISPENSER, 0, xmin - 11.0f, ymin + 86.0f, 0.0f, 1.0f, false, false, false);
    bool working = !broken || t.state == TRIGGER_STATE_ON;
    if (working) {
        // The animation step runs from 0 to 7, so the texture window moves by an eighth at a time
        // while always spanning one full height; step 2 shows -0.25 to 0.75.
        float step = 0.125f * (float)gameAnimStep;
        drawLayer.imageRegion(G_WorldFrameImage(WORLD_SPRITE_SCREEN, 0), cx + 13.0f, ymax - 39.0f, 12, 32, 0.140625f,
                              -step, 0.3125f, 1.0f - step, kWhite, 1.0f);
        G_DrawWorldFrame(WORLD_SPRITE_DISPENSER, 7, cx + 19.0f, ymax - 20.0f, 0.0f, 1.0f, false, true, false);
        // 0.07 degrees per millisecond is 70 degrees a second. The remainder is taken on integers
        // before the cast to float, so the angle stays exact however large the clock is.
        float r = (float)((int64_t)((double)now * 0.07) % 360);
        G_DrawWorldFrame(WORLD_SPRITE_DISPENSER, 9, cx - 7.0f, ymax - 19.0f, r, 1.0f, false, true, false);
        G_DrawWorldFrame(WORLD_SPRITE_DISPENSER, 8, cx - 7.0f, ymax - 19.0f, -r, 1.0f, false, true, false);
        G_DrawEntity(e, cx - 7.0f, ymax - 19.0f, 1.0f, 0.75f, false);
        float s = 0.45f;
        if (objectState != OBJECT_STATE_SPENT) {
            // The pause is clamped before 1000 is taken off, so the subtraction cannot overflow.
            // At p = 0.5 the bar is 19 of 38 wide and the light size s is 0.425.
            float p = G_TimeFadeIn(t.timer3, now, 0, G_ClampInt(Map_DispenserPause(t), 0, 1000000000) - 1000);
            drawLayer.rect((int32_t)(cx - 19.0f), t.yMin + 76, 38, 5, cfgTextColor[0] * 0.3f, cfgTextColor[1] * 0.3f,
                           cfgTextColor[2] * 0.3f, 1.0f);
            drawLayer.rect((int32_t)(cx - 19.0f), t.yMin + 76, (int32_t)(38.0f * p), 5, cfgTextColor[0] * 0.8f,
                           cfgTextColor[1] * 0.8f, cfgTextColor[2] * 0.8f, 1.0f);
            s = 0.45f - (1.0f - p) * 0.05f;
        }
        G_DrawWorldFrame(WORLD_SPRITE_DISPENSER, 10, cx, ymin + 86.0f, 0.0f, 1.0f, false, true, false);
        char text[16];
        snprintf(text, sizeof(text), "x%d", Map_DispenserBatch(t));
        if (Map_DispenserBatch(t) >= 10) {
            drawLayer.textScaled((int32_t)(cx - 26.0f), t.yMin + 88, cfgTextColor, 1.0f, 1.0f, 0.75f, 0, text);
        } else {
            drawLayer.textScaled((int32_t)(cx - 20.0f), t.yMin + 87, cfgTextColor, 1.0f, 1.0f, 0.8f, 0, text);
        }
        if (objectState == OBJECT_STATE_SPENT) {
            s -= 0.03f;
            // While timer1 is ahead, the remaining time is cut into 100 ms slots: 250 ms left
            // gives slot 2, even, so the lamp is off and s drops to 0.37; 150 ms gives slot 1 and
            // the lamp shows. Afterwards it stays lit.
            if (G_TimeAhead(t.timer1, now) && ((int64_t)((double)(uint32_t)(t.timer1 - now) * 0.01) % 2) == 0) {
                s -= 0.05f;
            } else {
                G_DrawWorldFrame(WORLD_SPRITE_DISPENSER, 11, cx, ymin + 76.0f, 0.0f, 1.0f, false, true, false);
            }
        } else {
            // The lamp row is bounded by what fits the machine's front.
            int32_t lamps = G_ClampInt(t.link, 0, 64);
            for (int32_t i = 0; i < lamps; i++) {
                float alpha = i < Map_DispenserBatches(t) ? 1.0f : 0.3f;
                // Lamps stand 4 apart around the middle; five of them run from cx - 7 to cx + 9.
                G_DrawWorldFrame(WORLD_SPRITE_SCREEN, 9, cx - 2.0f * (float)lamps + 3.0f + 4.0f * i, ymin + 70.0f, 0.0f,
                                 alpha, false, true, false);
            }
        }
        FX_AddLight(cx, ymax - 19.0f, 0.45f, 0.8f, 1.0f, 1.0f, fade * 0.3f);
        FX_AddLight(cx, ymin + 86.0f, s, 0.33f, 1.0f, 0.0f, fade * 0.3f);
    }
    G_DrawSmallScreen(cx, ymax - 25.0f, false, false, fade, broken, false);
    G_DrawTerminal(-1, cx, ymin + 112.0f, b, fade, working, broken, false);
    G_DrawWorldFrame(WORLD_SPRITE_DISPENSER, 1, cx, ymax - 48.0f, 0.0f, 1.0f, false, false, false);

    // -1 means silence, which is left for a broken machine that is not ON and has full fade.
    int32_t sample = -1;
    if (fade < 1.0f) {
        sample = SND_WORLD_LOOP_WHITENOISE;
    } else if (working) {
        sample = objectState == OBJECT_STATE_SPENT ? SND_WORLD_LOOP_COMPUTER_HUM : SND_WORLD_LOOP_COMPUTER_ACTIVE;
    }
    if (sample >= 0) {
        Snd_RequestLoop(trigger, 0, sample, 0, 0.25f, xmin, ymax, t.xMax, t.yMin + 48, 1, 1.0f);
    }

    // The cast wraps -1800 to its unsigned 32-bit equivalent, so adding it to a 32-bit time moves
    // that time back by 1800. The result dims both the lamp sprite and its glow line.
    float f = objectState == OBJECT_STATE_SPENT
                  ? G_TimeFadeOut(e.timers[TIMER_DISPENSER_EMPTY], now, (uint32_t)-1800, 200)
                  : 1.0f;
    G_DrawWorldFrame(WORLD_SPRITE_GUNCLOSET, 5, cx - 81.0f, cy + 42.0f, 0.0f, f, false, true, false);
    FX_AddGlowLine(cx - 94.0f, cy + 42.0f, 26.0f, 0.34f, 0.0f, 0.33f, 1.0f, 0.0f, 0.3f * f);
    G_FlickerTriggerState(trigger, TRIGGER_STATE_ON, TRIGGER_STATE_OFF, broken);
}

PLIXO_GAME_END
