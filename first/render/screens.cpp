// Wall displays: counters of things or seconds left, tickers counting up or
// down as digits or on a dial, monitors with static, a live picture or an
// entity, and large screens showing the level's background layers.
#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "effects/effects.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"

// Turns a trigger's settings, its object's state and the world clock into the picture, light and
// looping sound of a wall display. G_DrawTriggerTicker either draws a dial itself or passes on to
// G_DrawTriggerScreen, which resolves the object to its trigger, lays a grid of tiles over the box
// and lets a walker call one lambda per tile near the view. The lambda picks the drawer by type,
// and the flag and sound it leaves behind decide which loop is requested after the walk. Readings
// are worked out afresh from timers on each call, so no display keeps a count of its own here. The
// animation values and layer scrolls must already be set for the frame, and a live monitor picture
// depends on a capture taken earlier.
PLIXO_GAME_BEGIN

namespace {

const float kGrey[3] = {0.5f, 0.5f, 0.5f};
const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// The spacing of the tiles that fill a counter's or ticker's box.
const int32_t kTileStepX = 68;
const int32_t kTileStepY = 58;

// A tile's number and the opening of its flaps.
struct TileReading {
    int32_t number;
    // 0 is shut and 1 fully open.
    float fade;
};

// The number is the link value as it stands; only the flaps depend on time. With timer2 also ahead
// and a number setting of 1, they open while timer1 has 1250 down to 1050 left, so 1150 left gives
// 0.5. They then stay open until 250 is left and close over the rest, 125 giving 0.5 again.
// Without that second condition they begin open.
TileReading CounterReading(const Trigger& t, uint32_t now) {
    TileReading r = {t.link, 0.0f};
    // The unsigned difference is taken only once timer1 is known to lie ahead, so a timer already
    // past cannot turn into a huge remaining time.
    if (G_TimeAhead(t.timer1, now)) {
        float d = (float)(t.timer1 - now);
        if (d > 1050.0f && G_TimeAhead(t.timer2, now) && t.number == 1) {
            r.fade = 1.0f - G_ClampFloat((d - 1050.0f) / 200.0f, 0.0f, 1.0f);
        } else {
            r.fade = G_ClampFloat(d / 250.0f, 0.0f, 1.0f);
        }
    }
    return r;
}

// The sign of the link sets the direction: above 0 the number falls from V to 0, otherwise it
// rises from 0 to V. With link 5 and number 10 a step is 500, so 2750 left gives (2750 - 250) /
// 500 = 5; link -5 gives 10 - 5 = 5 at the same moment. The 250 taken off makes the last step end
// as the flaps begin to close.
TileReading TickerReading(const Trigger& t, int32_t objectState, uint32_t now, int32_t previous) {
    int64_t L = t.link, V = t.number;
    // The time one step takes; a speed of 0 has no steps at all.
    int64_t step = 100 * (L > 0 ? L : -L);
    bool running = G_TimeAhead(t.timer1, now);
    int64_t d = running ? (int64_t)(uint32_t)(t.timer1 - now) : 0;
    float fade = 0.0f;
    if (running) {
        int64_t whole = step * V;
        // The timer starts above the counting time: the flaps open while the time left falls from
        // whole + 200 to whole, and below whole the clamp holds them at 1. With whole 5000, 5100
        // left gives 0.5. From whole - 300 down the second form takes over, which stays at 1 until
        // 250 is left.
        fade = (float)d > (float)whole - 300.0f ? 1.0f - G_ClampFloat((float)(d - whole) / 200.0f, 0.0f, 1.0f)
                                                : G_ClampFloat((float)d / 250.0f, 0.0f, 1.0f);
    }
    int64_t n;
    if (L > 0) {
        // A switched-off countdown shows its starting value, V.
        if (objectState == OBJECT_OFF) {
            n = V;
        } else if (running) {
            // Testing the step before dividing keeps a link of 0 from dividing by zero; the clamp
            // holds the number at V while the flaps are still opening.
            n = d > 250 && step > 0 ? (d - 250) / step : 0;
            n = n < 0 ? 0 : (n > V ? V : n);
        } else {
            n = previous;
        }
    } else if (objectState == OBJECT_OFF) {
        n = previous;
    } else {
        n = V;
        if (running && d > 300 && step > 0) {
            int64_t gone = (d - 250) / step;
            gone = gone < 0 ? 0 : (gone > V ? V : gone);
            n = V - gone;
        }
    }
    return {(int32_t)(n < INT32_MIN ? INT32_MIN : (n > INT32_MAX ? INT32_MAX : n)), fade};
}

// The reading is used only while the tile is on; a dark tile gets just the black panel and its
// casing. The casing is drawn last, over the edges of text and flaps.
void DrawCounterTile(const Trigger& t, int32_t type, float x, float y, bool on, const TileReading* reading) {
    drawLayer.rect((int32_t)x - 28, (int32_t)y - 18, 56, 46, 0.0f, 0.0f, 0.0f, 1.0f);
    bool broken = Map_TriggerBroken(t) != 0;
    if (on) {
        char text[8];
        float k = reading->fade;
        // A counter's link carries its kind in its sign: 3 reads "#3", 0 reads "00", -5 reads "05"
        // and -12 reads "12". The buffer holds seven characters, and snprintf cuts longer text
        // instead of overrunning it.
        if (type == TRIGGER_COUNTER) {
            int64_t shown = -(int64_t)t.link;
            if (t.link > 0) {
                snprintf(text, sizeof text, "#%" PRId32, t.link);
            } else if (t.link >= -9) {
                snprintf(text, sizeof text, "0%" PRId64, shown);
            } else {
                snprintf(text, sizeof text, "%" PRId64, shown);
            }
        } else {
            snprintf(text, sizeof text, reading->number > 9 ? "%" PRId32 : "0%" PRId32, reading->number);
        }
        // The dots and the number work against each other: the dots' factor 1 - k reaches 0 with
        // the flaps open, while the number's factor grows from 0.6 to 1.
        drawLayer.textScaled((int32_t)x - 11, (int32_t)y - 20, kGrey, 1.0f, 1.0f - k, 0.6f, 1, "...");
        drawLayer.textScaled((int32_t)x - 11, (int32_t)y + 6, kGrey, 1.0f, 1.0f - k, 0.6f, 1, "...");
        // One sprite serves as both flaps, the second turned by 180 degrees. Their centres lie 14
        // units apart when shut and 28 when open.
        G_DrawWorldFrame(WORLD_SPRITE_SCREEN, 5, x, y + 12.0f + 7.0f * k, 0.0f, true);
        G_DrawWorldFrame(WORLD_SPRITE_SCREEN, 5, x, y - 2.0f - 7.0f * k, 180.0f, true);
        drawLayer.textScaled((int32_t)x - 21, (int32_t)y - 12, kGrey, 1.0f, 1.0f, 0.4f * k + 0.6f, 1, text);
        FX_AddLight(x, y + 8.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.3f);
    }
    G_DrawWorldFrame(WORLD_SPRITE_TERMINAL, broken ? 11 : 4, x, y + 4.0f, 0.0f, false, Map_TriggerShaded(t) != 0);
}

}  // namespace

// The result can be used without a null check: a number out of range, or a slot holding no usable
// sprite, falls back to the entry at SPRITE_MAX_STATIC.
const SpriteRecord* G_DisplaySprite(int32_t which) {
    int32_t s = which >= 0 && which < NUM_WORLD_SPRITES ? glWorldSprites[which] : -1;
    return s >= 0 && s <= SPRITE_MAX_STATIC ? &glSprites[s] : &glSprites[SPRITE_MAX_STATIC];
}

void G_DrawWorldFrame(int32_t which, int32_t frame, float x, float y, float angle, bool lit, bool shaded, float alpha,
                      bool flip) {
    drawLayer.spriteFrame(G_DisplaySprite(which), frame, x, y, angle, alpha, flip, lit, shaded);
}

void G_DrawDisplayFrame(int32_t which, int32_t frame, float x, float y, float angle, float alpha, float scale,
                        bool lit) {
    const SpriteRecord* sprite = G_DisplaySprite(which);
    // The address of the frame is taken below, so the number must lie within both the sprite's own
    // count and the array.
    if (frame < 0 || frame >= sprite->numFrames || frame >= SPRITE_FRAMES) {
        return;
    }
    drawLayer.sprite(&sprite->frames[frame], x, y, angle, alpha, scale, false, lit, false);
}

int32_t G_TriggerObjectState(const Trigger& t) {
    if (t.object < 0 || t.object >= numMapTriggerObjects || t.object >= MAP_MAX_TRIGGER_OBJECTS) {
        return -1;
    }
    return mapTriggerObjects[t.object].state;
}

// The static goes down first and the live picture over it. Asking for a capture does not produce
// one at once, so a tracking monitor keeps showing static until fxScreenCopied is set.
void G_DrawMonitorView(int32_t x, int32_t y, float scale, bool tracking) {
    float s = scale;
    drawLayer.scrollingSprite(x, y, 56, 46, glWorldSprites[WORLD_SPRITE_VIDEO], 0, s);
    int32_t w = (int32_t)(56.0f * s), h = (int32_t)(46.0f * s);
    int32_t left = x - w / 2, bottom = y - h / 2;
    if (tracking) {
        glMonitorWanted = 1;
        if (fxScreenCopied && sysPromo < 2) {
            ImageRecord picture = glEmptyImage;
            picture.texture = glMonitorTexture;
            picture.width = MONITOR_CAPTURE_WIDTH;
            picture.height = MONITOR_CAPTURE_HEIGHT;
            picture.hasTexture = 1;
            picture.loaded = 1;
            // 0.8203125 is 105 / 128, the capture's height over 128; changing
            // MONITOR_CAPTURE_HEIGHT means changing this too.
            drawLayer.imageQuad(&picture, (float)left, (float)bottom, (float)(left + w), (float)(bottom + h), 0.0f,
                                0.0f, 1.0f, 0.8203125f, kWhite, 0.9f);
            float fx = (float)left, fy = (float)bottom;
            G_DrawDisplayFrame(WORLD_SPRITE_VIDEO, 3, fx + 18.0f * s, fy + 4.0f * s, 0.0f, 1.0f, s, true);
            if (animPulseSlow > 0.0f) {
                G_DrawDisplayFrame(WORLD_SPRITE_VIDEO, 4, fx + 6.0f * s, fy + 4.0f * s, 0.0f, 1.0f, s, true);
            }
            // The pulse is weighted by 15 - s, so the scale has to stay below 15; this code passes
            // 1 and 4.
            FX_AddLight((float)x, (float)y, animPulseSlow / (15.0f - s) + 0.35f * s, 1.0f, 1.0f, 1.0f, 0.15f);
            return;
        }
    }
    // Static: a dark bar running down the picture.
    drawLayer.rect(left, bottom + (int32_t)((float)animFrame45 * s), w, (int32_t)(3.0f * s), 0.0f, 0.0f, 0.0f, 0.9f);
    FX_AddLight((float)x, (float)y, animPulse / (15.0f - s) + 0.35f * s, 1.0f, 1.0f, 1.0f, 0.5f);
}

// The black panel goes down before the frame, so the frame's edge covers its border. Its centre,
// (x + 116, y - 64), is also where the large monitor picture is placed.
void G_DrawLargeScreenFrame(int32_t x, int32_t y, bool broken, bool blackout, bool shaded) {
    if (blackout) {
        drawLayer.rect(x + 4, y - 157, 224, 186, 0.0f, 0.0f, 0.0f, 1.0f);
    }
    G_DrawWorldFrame(WORLD_SPRITE_VIDEO, broken ? 2 : 1, (float)x + 116.0f, (float)y - 65.0f, 0.0f, false, shaded);
}

int32_t G_ScreenLayerCount() {
    int32_t n = 0;
    for (int32_t i = 0; i < 3 && i < MAP_MAX_LAYERS; i++) {
        if (mapLayers[i].mode != 3) {
            n++;
        }
    }
    // Capping by numMapLayers keeps unused layer slots out of the count: with one layer loaded and
    // three slots not in mode 3 the result is 1. A negative number of layers gives 0.
    return n < numMapLayers ? n : (numMapLayers > 0 ? numMapLayers : 0);
}

int32_t G_ScreenCurrentLayer() {
    int32_t n = G_ScreenLayerCount();
    // Each layer lasts about 667 clock units: at 1000 the product is 1.5, so layer 1 shows. Counts
    // of 0 and 1 skip the remainder, which also avoids dividing by zero.
    return n > 1 ? (int32_t)((int64_t)((double)gameClocks[CLOCK_WORLD] * 0.0015) % n) : 0;
}

void G_DrawScreenPicture(int32_t x, int32_t y, int32_t kind) {
    int32_t n = G_ScreenLayerCount();
    int32_t c = G_ScreenCurrentLayer();
    float cx = (float)x + 116.0f, cy = (float)y - 61.0f;
    FX_AddLight(cx, cy, animPulseSlow / 11.0f + 1.4f, 1.0f, 1.0f, 1.0f, 0.5f);
    // A failed scissor leaves nothing to draw and nothing to switch off. The light is added before
    // this test and so does not depend on it.
    if (!drawLayer.scissor(x + 4, y - 153, 224, 184, false)) {
        return;
    }
    for (int32_t i = 0; i < n; i++) {
        bool chosen = kind == 0 || (kind >= 1 && kind <= 3 && i == kind - 1) || (kind == 4 && i == c);
        if (!chosen || mapLayers[i].mode == 3) {
            continue;
        }
        // From here to the pop, coordinates are relative to the picture's centre, so the layer
        // turns about it and the 224 by 184 box runs from -112 to 112 and -92 to 92.
        drawLayer.pushRotate(cx, cy, mapLayerScroll[i][2]);
        const ImageRecord& image = mapLayerImages[i];
        if (image.rectangle) {
            drawLayer.image(-112, -92, &image, 1.0f, false);
        } else {
            float u = mapLayerScroll[i][0], v = mapLayerScroll[i][1];
            float iw = image.width > 0 ? (float)image.width : 1.0f;
            float ih = image.height > 0 ? (float)image.height : 1.0f;
            drawLayer.imageQuad(&image, -112.0f, -92.0f, 112.0f, 92.0f, u, v, u + 224.0f / iw, v + 184.0f / ih,
                                glWorldColor, 1.0f);
        }
        drawLayer.pop();
    }
    drawLayer.scissorOff();
}

void G_DrawTriggerScreen(int32_t object, int32_t type) {
    if (object < 0 || object >= numMapTriggerObjects || object >= MAP_MAX_TRIGGER_OBJECTS) {
        return;
    }
    int32_t index = mapTriggerObjects[object].trigger;
    if (!G_ValidTrigger(index)) {
        return;
    }
    Trigger& t = mapTriggers[index];
    uint32_t now = gameClocks[CLOCK_WORLD];
    int32_t objectState = mapTriggerObjects[object].state;
    bool broken = Map_TriggerBroken(t) != 0;
    bool shaded = Map_TriggerShaded(t) != 0;
    bool monitor = type == TRIGGER_MONITOR;
    bool digits = type == TRIGGER_COUNTER || type == TRIGGER_TICKER;

    Entity shown = G_DefaultEntity();
    // Built once ahead of the walk, because building advances the animation phase kept in the
    // trigger; doing it per tile would speed it up with the number of tiles in view.
    if (monitor && t.link == 4 && G_ValidDef(t.number)) {
        shown = G_BuildTriggerEntity(t.number, index);
    }
    int64_t W = t.width, H = t.height;
    if (type == TRIGGER_SCREEN || (monitor && (t.link == 2 || t.link == 3))) {
        W = 65;
        H = 65;
    }
    bool single = type == TRIGGER_SCREEN || (!digits && (t.link == 2 || t.link == 3));
    int32_t sound = SND_WORLD_LOOP_COMPUTER_HUM;
    // Stays false when the walk reaches no tile, so a display out of view requests no sound.
    bool on = false;

    int64_t columns = G_StepCount(W - 34, kTileStepX);
    int64_t rows = G_StepCount(H - 58, kTileStepY);
    // A tile drawn in one place is drawn once, however large the box.
    if (single) {
        columns = columns < 1 ? columns : 1;
        rows = rows < 1 ? rows : 1;
    }
    // Shared by the tiles of this call and starting at 0, which is therefore what a ticker shows
    // when its reading falls back on the previous number.
    TileReading reading = {0, 0.0f};
    // A box of any size, and any number of boxes, draw only the tiles near
    // the view, within the frame's pool of display tiles.
    CellGrid grid = {(double)t.xMin + 34.0, kTileStepX, columns, (double)t.yMax - 32.0, -kTileStepY, rows, false};
    auto tile = [&](const GridCell& c) {
        float x = (float)((double)t.xMin + 34.0 + (double)kTileStepX * (double)c.column);
        float y = (float)((double)t.yMax - (double)kTileStepY * (double)c.row - 32.0);
        if (single) {
            x = (float)t.xMin + 12.0f;
            y = (float)t.yMax - 32.0f;
        }
        on = true;
        if (broken) {
            // These types go dark for good when broken and return early, while the others still
            // show their content whenever the trigger's state is on.
            if (monitor || type == TRIGGER_UNLINKED_TERMINAL) {
                on = false;
                if (t.link == 2 || t.link == 3) {
                    G_DrawLargeScreenFrame((int32_t)x, (int32_t)y, true, true, shaded);
                } else {
                    G_DrawWorldFrame(WORLD_SPRITE_TERMINAL, 9, x, y + 4.0f, 0.0f, false, shaded);
                }
                return;
            }
            on = t.state == TRIGGER_STATE_ON;
        }
        if (digits) {
            if (on) {
                reading = type == TRIGGER_COUNTER ? CounterReading(t, now)
                                                  : TickerReading(t, objectState, now, reading.number);
            }
            DrawCounterTile(t, type, x, y, on, &reading);
        } else if (monitor) {
            int32_t ix = (int32_t)x, iy = (int32_t)y;
            switch (t.link) {
                case 0:
                    G_DrawMonitorView(ix, iy + 8, 1.0f, false);
                    sound = SND_WORLD_LOOP_WHITENOISE;
                    G_DrawWorldFrame(WORLD_SPRITE_TERMINAL, 4, x, y + 4.0f, 0.0f, false, shaded);
                    break;
                case 1:
                    G_DrawMonitorView(ix, iy + 8, 1.0f, true);
                    G_DrawWorldFrame(WORLD_SPRITE_TERMINAL, 4, x, y + 4.0f, 0.0f, false, shaded);
                    sound = SND_WORLD_LOOP_COMPUTER_HUM;
                    break;
                case 2:
                case 3:
                    // Scale 4 makes the 56 by 46 picture 224 by 184, which fits the opening of the
                    // large frame drawn over it.
                    G_DrawMonitorView(ix + 116, iy - 64, 4.0f, t.link == 2);
                    G_DrawWorldFrame(WORLD_SPRITE_VIDEO, 1, x + 116.0f, y - 65.0f, 0.0f, false, shaded);
                    if (t.link == 3) {
                        sound = SND_WORLD_LOOP_WHITENOISE;
                    }
                    break;
                default:
                    sound = t.link > 3 ? SND_WORLD_LOOP_COMPUTER_ACTIVE : SND_WORLD_LOOP_COMPUTER_HUM;
                    if (t.number >= 0) {
                        G_DrawEntity(shown, x, y, 1.0f, 1.0f, true);
                        sound = objectState == OBJECT_OFF ? SND_WORLD_LOOP_COMPUTER_FLATLINE
                                                          : SND_WORLD_LOOP_COMPUTER_ACTIVE;
                    }
                    G_DrawWorldFrame(WORLD_SPRITE_TERMINAL, 4, x, y + 4.0f, 0.0f, false, shaded);
                    break;
            }
            // The picture is already drawn by now; clearing the flag only silences the monitor.
            if (t.extra == 1) {
                on = false;
            }
        } else if (type == TRIGGER_SCREEN) {
            if (on) {
                G_DrawScreenPicture((int32_t)x, (int32_t)y - 3, t.link);
            }
            G_DrawLargeScreenFrame((int32_t)x, (int32_t)y, broken, !on, shaded);
            sound = SND_WORLD_LOOP_COMPUTER_ACTIVE;
        } else {
            const SpriteRecord* screen = G_DisplaySprite(WORLD_SPRITE_SCREEN);
            // Guards the address of frame 3 taken below. The region moves by an eleventh of the
            // image per animation step, so the text scrolls in jumps.
            if (screen->numFrames > 3) {
                float m = (float)animFrame9 * 0.0909091f;
                drawLayer.imageRegion(&screen->frames[3], x - 30.0f, y - 18.0f, 60, 46, 0.0f, 0.0625f - m,
                                      0.9375f, 0.78125f - m, kWhite, 1.0f);
            }
            G_DrawWorldFrame(WORLD_SPRITE_TERMINAL, 4, x, y + 4.0f, 0.0f, false, shaded);
            FX_AddLight(x, y + 8.0f, animPulseSlow / 15.0f + 0.4f, 0.0f, 1.0f, 0.0f, 0.3f);
            sound = SND_WORLD_LOOP_COMPUTER_COMPILE;
        }
    };
    G_WalkPooledCells(WORK_DISPLAY_CELLS, grid, DISPLAY_CELL_MARGIN, tile);
    if (type == TRIGGER_COUNTER || type == TRIGGER_SCREEN || type == TRIGGER_TICKER) {
        // Comes after the walk, so the tiles of this frame were drawn with the state as it stood
        // before, and it runs even when no tile was near the view.
        G_FlickerTrigger(index, 4, 5);
    }
    if (on) {
        Snd_RequestLoop(index, broken ? SND_WORLD_LOOP_COMPUTER_BROKEN : sound, 0.3f, (float)t.xMin, (float)t.yMax,
                        t.xMax, t.yMin, 1);
    }
}

// The hand sweeps 250 degrees, from -125 to 125 for a link above 0 and the other way otherwise;
// switched off, it rests at its start. With link 10 the whole run is 10000, so 2500 left gives q =
// 0.75 and an angle of 62.5, or -62.5 with link -10. A timer no longer ahead gives q = 1, the end
// of the sweep.
float G_TickerHandAngle(int32_t trigger) {
    if (!G_ValidTrigger(trigger)) {
        return 0.0f;
    }
    const Trigger& t = mapTriggers[trigger];
    uint32_t now = gameClocks[CLOCK_WORLD];
    bool stopped = G_TriggerObjectState(t) == OBJECT_OFF;
    // A dial of speed 0 has no time to run through: it stands at its end.
    double whole = fabs((double)t.link) * 1000.0;
    double r = G_TimeAhead(t.timer1, now) && whole > 0.0 ? (double)(uint32_t)(t.timer1 - now) / whole : 0.0;
    float q = 1.0f - G_ClampFloat((float)r, 0.0f, 1.0f);
    if (t.link > 0) {
        return stopped ? -125.0f : q * 250.0f - 125.0f;
    }
    return stopped ? 125.0f : 125.0f - q * 250.0f;
}

void G_DrawTriggerTicker(int32_t trigger) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    if (!Map_TickerHasDial(t)) {
        // The digits are reached through the trigger's object, so without a valid one nothing is
        // drawn; a dial needs no object, and its state then reads as -1.
        G_DrawTriggerScreen(t.object, TRIGGER_TICKER);
        return;
    }
    bool shaded = Map_TriggerShaded(t) != 0;
    float angle = G_TickerHandAngle(trigger);
    G_DrawWorldFrame(WORLD_SPRITE_CLOCK, Map_TriggerBroken(t) ? 7 : 6, t.centerX, t.centerY, 0.0f, false, shaded);
    // The hand goes between the face and frame 1, which shares its centre and lies over it.
    G_DrawWorldFrame(WORLD_SPRITE_CLOCK, 3, t.centerX, t.centerY + 1.0f, angle, false, shaded);
    G_DrawWorldFrame(WORLD_SPRITE_CLOCK, 1, t.centerX, t.centerY + 1.0f, 0.0f, false, shaded);
}

PLIXO_GAME_END
