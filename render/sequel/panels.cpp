// Computer displays: flip counters, tickers, monitors, large screens and
// the walls of nine screens, and the scrolling code screens. One drawer lays
// the trigger's box out as a grid of cells and requests one loop sound for
// the whole panel.
#include <cinttypes>
#include <cstdio>

#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"

// G_DrawDisplayPanel turns a trigger into cells and hands each one to the drawer for its type,
// together with the fade level. The cell drawers read the trigger's record, and some write back
// into the panel's shared sound choice or its lit flag, which together decide the loop request
// after the walk. Flip digits are worked out from the time left on the trigger's timers, so
// drawing a panel twice in a frame does not advance them. Entity updates and the broken flicker do
// change state, and drawStamp holds them to one run per real-clock value.
PLIXO_GAME_BEGIN

namespace {

const float kBlack[3] = {0.0f, 0.0f, 0.0f};
const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// The shown number of a ticker, 0..99.
int32_t TickerValue(const Trigger& t, const TriggerObject* o, uint32_t now, float* f) {
    int64_t a = t.extra > 0 ? 99 : t.number;
    int64_t b = t.extra > 0 ? t.number : 0;
    bool reverse = Map_TickerReverse(t) != 0;
    int64_t shown = reverse ? a : b;
    int64_t rest = reverse ? b : a;
    int64_t period = (int64_t)t.link * 100;
    // The sign decides whether the ticker moves: k stays above 0 only for a positive link in
    // reverse and a negative link otherwise. The other pairings clamp k to 0 and show the final
    // number throughout.
    if (!reverse) {
        period = -period;
    }
    *f = 0.0f;
    if (G_TimeAhead(t.timer1, now)) {
        int64_t left = (int64_t)(uint32_t)(t.timer1 - now);
        int64_t k = 0;
        // A speed of 0 has no period: the ticker stands still.
        if (left > 300 && period != 0) {
            int64_t limit = Map_TickerCount(t) > 0 ? Map_TickerCount(t) : 0;
            // The last 250 ms are kept for the closing flap. With reverse set, number 20, extra 0,
            // link 5 and 2750 ms left, k is 2500 / 500 = 5 and the cell shows 15, climbing to 20,
            // provided the ticker's count allows 5 steps.
            k = (left - 250) / period;
            k = k < 0 ? 0 : (k > limit ? limit : k);
        }
        shown = reverse ? shown - k : shown + k;
        *f = G_TimeAhead(t.entity.timers[TIMER_TICKER_START], now)
                 ? G_TimeFadeIn(t.entity.timers[TIMER_TICKER_START], now, 0, 150)
                 : G_TimeFadeOut(t.timer1, now, 0, 250);
    } else if (o != nullptr && o->state == OBJECT_STATE_OFF) {
        shown = rest;
    }
    return (int32_t)(shown < 0 ? 0 : (shown > 99 ? 99 : shown));
}

// The flap position of a counter: 0 closed, 1 open.
float CounterFlap(const Trigger& t, uint32_t now) {
    if (!G_TimeAhead(t.timer1, now)) {
        return 0.0f;
    }
    float left = (float)(uint32_t)(t.timer1 - now);
    if (left > 1050.0f && G_TimeAhead(t.timer2, now) && t.number == 1) {
        return 1.0f - G_ClampFloat((left - 1050.0f) / 200.0f, 0.0f, 1.0f);
    }
    return G_ClampFloat(left / 250.0f, 0.0f, 1.0f);
}

// Painted back to front: black backing, dots that fade as the flap opens, the two flap halves, the
// number, then the casing over them. An unlit cell keeps only the backing and casing.
void DrawFlipCell(int32_t trigger, int32_t type, float x, float y, bool on, float fade) {
    const Trigger& t = mapTriggers[trigger];
    uint32_t now = gameClocks[CLOCK_WORLD];
    drawLayer.rect((int32_t)x - 28, (int32_t)y - 18, 56, 46, 0.0f, 0.0f, 0.0f, 1.0f);
    if (on) {
        float f = 0.0f;
        char text[8];
        if (type == TRIGGER_COUNTER) {
            f = CounterFlap(t, now);
            G_FormatCounter(text, sizeof(text), t.link);
        } else {
            int32_t shown = TickerValue(t, G_TriggerObjectOf(trigger), now, &f);
            snprintf(text, sizeof(text), shown <= 9 ? "0%d" : "%d", shown);
        }
        int32_t ix = (int32_t)x;
        int32_t iy = (int32_t)y;
        drawLayer.textScaled(ix - 11, iy - 20, cfgTextColor, 1.0f, 1.0f - f, 0.6f, 1, "...");
        drawLayer.textScaled(ix - 11, iy + 6, cfgTextColor, 1.0f, 1.0f - f, 0.6f, 1, "...");
        // The halves part by 7 units each as f goes from 0 to 1, and the second is the same frame
        // turned 180 degrees. The number grows with them from 0.6 to full size.
        G_DrawWorldFrame(WORLD_SPRITE_SCREEN, 8, x, y + 12.0f + 7.0f * f, 0.0f, 1.0f, false, true, false);
        G_DrawWorldFrame(WORLD_SPRITE_SCREEN, 8, x, y - 2.0f - 7.0f * f, 180.0f, 1.0f, false, true, false);
        drawLayer.textScaled(ix - 21, iy - 12, cfgTextColor, 1.0f, 1.0f, 0.6f + 0.4f * f, 1, text);
        FX_AddLight(x, y + 8.0f, 0.5f, cfgTextColor[0], cfgTextColor[1], cfgTextColor[2], fade * 0.3f);
    }
    G_DrawSmallScreen(x, y, false, on, fade, Map_Broken(t) != 0, false);
}

// Starts as the computer hum. Cell drawers overwrite it, so the last cell drawn decides, and a
// sample below 0 requests nothing.
struct PanelSound {
    int32_t sample;
    uint8_t dynamic;
};

// The picture goes down before the casing, whose level is 0 in modes 0 and 3. Lit state is passed
// by pointer because extra 1 clears it after drawing: the screen still looks lit, but the panel no
// longer asks for its normal loop.
void DrawMonitorCell(int32_t trigger, float x, float y, bool big, bool* on, float fade, PanelSound* sound) {
    Trigger& t = mapTriggers[trigger];
    bool broken = Map_Broken(t) != 0;
    int32_t mode = Map_MonitorMode(t);
    sound->sample = mode > 3 ? SND_WORLD_LOOP_COMPUTER_ACTIVE : SND_WORLD_LOOP_COMPUTER_HUM;
    sound->dynamic = 0;
    float cellFade = fade;
    if (mode == 0 || mode == 3) {
        cellFade = 0.0f;
    } else if (mode == 1) {
        G_DrawMonitorScreen((int32_t)x, (int32_t)y + 8, 1.0f, 1, !broken, fade);
    } else if (mode == 2) {
        G_DrawMonitorScreen((int32_t)x + 116, (int32_t)y - 64, 4.0f, 1, !broken, fade);
    } else if (t.number >= 0) {
        G_DrawEntity(t.entity, x, y, 1.0f, 1.0f, true);
        sound->sample = SND_WORLD_LOOP_COMPUTER_ACTIVE;
    }
    if (big) {
        G_DrawLargeScreen((int32_t)x, (int32_t)y, cellFade, broken, !*on, t.flag != 0);
    } else {
        G_DrawSmallScreen(x, y, false, *on, cellFade, broken, false);
    }
    if (t.extra == 1) {
        *on = false;
    }
}

void DrawScreenCell(int32_t trigger, float x, float y, bool on, float fade, PanelSound* sound) {
    Trigger& t = mapTriggers[trigger];
    if (on && Map_ScreenMode(t) <= 0) {
        // The drawn entity is stored back so that what drawing changes in it carries over. A wall
        // skips this because G_DrawScreenWall draws and stores the entity itself.
        t.entity = G_DrawEntity(t.entity, t.entity.x, t.entity.y, 1.0f, 1.0f, true);
    }
    if (G_ValidDef(t.entity.def)) {
        const EntityDef& d = entityDefs[t.entity.def];
        if (d.spriteCount > 0 && d.spriteCount <= ENTITY_MAX_SPRITES) {
            // The last sprite's hard light caps the level as a percentage taken off 1: a value of
            // 40 limits fade to 0.6. Only this cell's copy changes, so the caller's 0.7 tests
            // still see the original fade.
            int32_t p = d.sprites[d.spriteCount - 1].vars[SV_HARDLIGHT];
            if (p > 0) {
                float limit = 1.0f - 0.01f * (float)p;
                fade = fade < limit ? fade : limit;
            }
        }
    }
    if (Map_ScreenMode(t) > 0) {
        G_DrawScreenWall((int32_t)x, (int32_t)y, trigger, fade, on);
    } else {
        G_DrawLargeScreen((int32_t)x, (int32_t)y, fade, Map_Broken(t) != 0, !on, t.flag != 0);
    }
    if (t.entity.def > 0 && G_ValidDef(t.entity.def)) {
        const EntityDef& d = entityDefs[t.entity.def];
        if (G_DefHasSound(d, S_LOOP)) {
            sound->sample = d.sampleIndexes[S_LOOP];
            sound->dynamic = d.sampleDynamic[S_LOOP];
        }
    }
}

void DrawCodeCell(int32_t trigger, float x, float y, float fade, PanelSound* sound) {
    const Trigger& t = mapTriggers[trigger];
    drawLayer.rect((int32_t)x - 28, (int32_t)y - 18, 56, 46, 0.0f, 0.0f, 0.0f, 1.0f);
    // The window is 0.625 of the image high and moves an eighth per animation step: step 2 covers
    // -0.25 to 0.375. Eight steps make one whole image, so going from step 7 back to 0 continues
    // the scroll.
    float step = 0.125f * (float)gameAnimStep;
    drawLayer.imageRegion(G_WorldFrameImage(WORLD_SPRITE_SCREEN, 0), x - 28.0f, y - 15.0f, 58, 40, 0.0f, -step, 1.0f,
                          0.625f - step, kWhite, 1.0f);
    G_DrawSmallScreen(x, y, false, true, fade, Map_Broken(t) != 0, false);
    FX_AddLight(x, y + 8.0f, 0.4f + gamePulse / 15.0f, 0.33f, 1.0f, 0.0f, fade * 0.3f);
    sound->sample = SND_WORLD_LOOP_COMPUTER_COMPILE;
    sound->dynamic = 0;
}

}  // namespace

// Never returns null: an unknown sprite or an index outside the table ends on the spare record, so
// callers use the result unchecked. glSprites therefore needs SPRITE_MAX_STATIC + 1 records.
const SpriteRecord* G_WorldSprite(int32_t which) {
    int32_t index = which >= 0 && which < NUM_WORLD_SPRITES ? glWorldSprites[which] : -1;
    // The record past the room stays empty and draws nothing.
    if (index < 0 || index > SPRITE_MAX_STATIC) {
        index = SPRITE_MAX_STATIC;
    }
    return &glSprites[index];
}

const ImageRecord* G_WorldFrameImage(int32_t which, int32_t frame) {
    if (frame < 0 || frame >= SPRITE_FRAMES) {
        return &glEmptyImage;
    }
    return &G_WorldSprite(which)->frames[frame];
}

void G_DrawWorldFrame(int32_t which, int32_t frame, float x, float y, float angle, float alpha, bool flip, bool bright,
                      bool shaded) {
    drawLayer.spriteFrame(G_WorldSprite(which), frame, x, y, angle, alpha, flip, bright, shaded && !bright);
}

// The sign picks the form: 5 gives "#5", 0 gives "00", -7 gives "07" and -12 gives "12".
void G_FormatCounter(char* out, size_t size, int32_t number) {
    if (out == nullptr || size == 0) {
        return;
    }
    // Negated in 64 bits so the smallest number does not overflow; a text
    // longer than the buffer is cut.
    int64_t n = number;
    if (n > 0) {
        snprintf(out, size, "#%" PRId64, n);
    } else if (n >= -9) {
        snprintf(out, size, "0%" PRId64, -n);
    } else {
        snprintf(out, size, "%" PRId64, -n);
    }
}

void G_DrawDisplayPanel(int32_t trigger, int32_t object, int32_t type, float fade, bool liveEntity) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    (void)object;
    Trigger& t = mapTriggers[trigger];
    bool broken = Map_Broken(t) != 0;
    bool big = type == TRIGGER_SCREEN || (type == TRIGGER_MONITOR && (t.link == 2 || t.link == 3));
    PanelSound sound = {SND_WORLD_LOOP_COMPUTER_HUM, 0};
    bool soundAllowed = true;
    bool on = false;
    if (liveEntity) {
        // Split views may draw the same panel twice in one frame; the stamp lets only the first
        // call advance the entity. It is written after the flicker below, which relies on the same
        // test.
        if (t.drawStamp != sysRealClock) {
            G_UpdateTriggerEntity(trigger);
            t.entity = G_UpdateEntityEffects(t.entity, true);
        }
        G_TriggerEntitySound(trigger);
    }

    // A box of any size, and any number of boxes, draw only the cells near
    // the views, within the frame's pool of display cells.
    int64_t columns = big ? 1 : G_StepCount((int64_t)t.width - 34, 68);
    int64_t rows = big ? 1 : G_StepCount((int64_t)t.height - 58, 58);
    // These origins and spacings must match the formulas in the cell function, or the walk would
    // pick cells by positions other than those drawn. With xMin 100 and yMax 400, column 2 of row
    // 1 is centred on x 270, y 310.
    CellGrid grid = {(double)t.xMin + (big ? 12.0 : 34.0), 68.0, columns, (double)t.yMax - 32.0, -58.0, rows, false};
    auto cell = [&](const GridCell& c) {
        float x = big ? (float)t.xMin + 12.0f : (float)t.xMin + 34.0f + 68.0f * (float)c.column;
        float y = (float)t.yMax - 32.0f - (big ? 0.0f : 58.0f * (float)c.row);
        // A broken small monitor or code panel shows a dead terminal in each cell and stays
        // silent, even at a low fade where static would otherwise play.
        if (broken && ((type == TRIGGER_MONITOR && !big) || type == TRIGGER_TYPE24)) {
            G_DrawWorldFrame(WORLD_SPRITE_TERMINAL, 2, x, y + 4.0f, 0.0f, 1.0f, false, false, t.flag != 0);
            on = false;
            soundAllowed = false;
            return;
        }
        // A working panel is always lit; a broken one follows the state that the flicker toggles.
        // Below a fade of 0.7 a big screen counts as lit regardless, the same threshold that
        // switches the sound to white noise.
        on = !(broken && t.state != TRIGGER_STATE_ON);
        if (big && fade < 0.7f) {
            on = true;
        }
        switch (type) {
            case TRIGGER_COUNTER:
            case TRIGGER_TICKER:
                DrawFlipCell(trigger, type, x, y, on, fade);
                break;
            case TRIGGER_MONITOR:
                DrawMonitorCell(trigger, x, y, big, &on, fade, &sound);
                break;
            case TRIGGER_SCREEN:
                DrawScreenCell(trigger, x, y, on, fade, &sound);
                break;
            case TRIGGER_TYPE24:
                DrawCodeCell(trigger, x, y, fade, &sound);
                break;
            default:
                break;
        }
    };
    G_WalkPooledCells(WORK_DISPLAY_CELLS, grid, DISPLAY_CELL_MARGIN, cell);

    if (t.drawStamp != sysRealClock) {
        // Runs after the cells, so a changed state shows from the next draw on.
        if (big || type == TRIGGER_COUNTER || type == TRIGGER_TICKER) {
            G_FlickerTriggerState(trigger, TRIGGER_STATE_ON, TRIGGER_STATE_OFF, broken);
        }
        t.drawStamp = sysRealClock;
    }

    // The lit flag is what the last visited cell left, or false when none was visited. White noise
    // outranks the broken hum, which outranks the sample chosen by the cells.
    if (on || (fade < 0.7f && soundAllowed)) {
        int32_t sample = sound.sample;
        uint8_t dynamic = sound.dynamic;
        if (fade < 0.7f) {
            sample = SND_WORLD_LOOP_WHITENOISE;
            dynamic = 0;
        } else if (broken) {
            sample = SND_WORLD_LOOP_COMPUTER_HUM;
            dynamic = 0;
        }
        if (sample >= 0) {
            Snd_RequestLoop(trigger, 0, sample, dynamic, 0.3f, (float)t.xMin, (float)t.yMax, t.xMax, t.yMin, 1,
                            1.0f);
        }
    }
}

// Shows one entity through nine windows: it is drawn at the same place each time and the scissor
// cuts out one screen's part. Screens are numbered 0 to 8 from the top left, so number 5 is the
// right one of the middle row.
void G_DrawScreenWall(int32_t x, int32_t y, int32_t trigger, float fade, bool on) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    Trigger& t = mapTriggers[trigger];
    bool broken = Map_Broken(t) != 0;
    bool mirror = t.entity.facing != 0;
    bool stored = false;
    Entity picture = t.entity;
    for (int32_t r = 0; r < 3; r++) {
        for (int32_t i = 0; i < 3; i++) {
            int32_t n = 3 * r + i;
            int32_t xi = x + 19 + 68 * i;
            int32_t yr = y - 8 - 59 * r;
            if (broken && (n == Map_ScreenPicture1(t) || n == Map_ScreenPicture2(t))) {
                G_DrawWorldFrame(WORLD_SPRITE_TERMINAL, 2, (float)xi + 28.0f, (float)yr + 4.0f, 0.0f, 1.0f, mirror,
                                 false, t.flag != 0);
                continue;
            }
            if (on) {
                if (drawLayer.scissor(xi, yr - 18, 56, 46, false)) {
                    // Only the first draw is stored in the trigger; the rest repeat that copy and
                    // drop the result, so the entity does not advance up to nine times in one
                    // pass.
                    if (!stored) {
                        t.entity = G_DrawEntity(t.entity, t.entity.x, t.entity.y, 1.0f, 1.0f, false);
                        picture = t.entity;
                        stored = true;
                    } else {
                        G_DrawEntity(picture, picture.x, picture.y, 1.0f, 1.0f, false);
                    }
                }
                drawLayer.scissorOff();
            } else {
                drawLayer.rect(xi, yr - 18, 56, 46, kBlack[0], kBlack[1], kBlack[2], 1.0f);
            }
            // Flipped before use, so the first intact screen gets the opposite of the entity's
            // facing. Dead screens leave the loop earlier and do not flip it.
            mirror = !mirror;
            G_DrawSmallScreen((float)xi + 28.0f, (float)yr, mirror, on, fade, broken, t.flag != 0);
        }
    }
    // The lights are added once after the loop, since adding them per window would multiply their
    // strength. An invalid definition falls back to clock 1.
    if (on) {
        const Entity& e = t.entity;
        int32_t clock = G_ValidDef(e.def) ? entityDefs[e.def].clockIndex : 1;
        G_EntityLights(e, e, e.x, e.y, clock, 1.0f, fade, 0, 0, e.hidden != 0);
    }
}

PLIXO_GAME_END
