// The smaller drawers of trigger objects and the parts several share:
// wheels and fans, wall clocks, bricks, signs, terminal stands, lift
// lamps, the flicker of broken machines, gas vent puffs and the ceiling
// above a point.
#include <cmath>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"

// Draws small trigger objects from their trigger records, and along the way requests sound loops
// and adds glows, lights and puffs. Drawing is not free of side effects: the wheel angle, the
// flicker state and the flicker and gas timers live in the triggers and move on as these functions
// run. The clock, brick and sign drawers index mapTriggers directly, so their callers must pass a
// valid trigger, while the others check first. Ceiling lookups read the lines of mapVisCurrent,
// which has to be set for the place in question beforehand.
PLIXO_GAME_BEGIN

namespace {

// The line after the object's first, which moves with a brick; null when
// the object does not own it.
const Linedef* SecondLine(int32_t trigger) {
    TriggerObject* o = G_TriggerObjectOf(trigger);
    if (o == nullptr || o->firstLinedef < 0) {
        return nullptr;
    }
    int32_t line = o->firstLinedef + 1;
    int32_t object = mapTriggers[trigger].object;
    // The next line in the array may belong to another object, so its recorded owner is compared
    // before it is handed out. The index must also lie below both the loaded count and the array's
    // size.
    return line < numMapLinedefs && line < MAP_MAX_LINEDEFS && mapLinedefObjects[line] == object ? &mapLinedefs[line]
                                                                                                  : nullptr;
}

// The nearest ceiling at or above (x, y) among the current column's
// lines; y itself when there is none.
float CeilingAbove(float x, float y) {
    float best = y;
    // Ceilings 10000 units or more above the point are ignored. Because the test below is strict,
    // the first of two equally near ones is kept.
    float distance = 10000.0f;
    int32_t count = G_ClampInt(mapVisCurrent.numLinedefs, 0, VIS_MAX_LINEDEFS);
    for (int32_t k = 0; k < count; k++) {
        int32_t i = mapVisCurrent.linedefs[k];
        if (i < 0 || i >= numMapLinedefs || i >= MAP_MAX_LINEDEFS || !Map_IsCeiling(i)) {
            continue;
        }
        const Linedef& l = mapLinedefs[i];
        // A vertical line has no single height at x, and a line whose span misses x is not
        // overhead.
        if (l.open || l.vertical || x < l.x1 || x > l.x2) {
            continue;
        }
        // Height along a sloped line: from x1 = 0, y1 = 100 with slope 0.5, x = 20 gives 110.
        float h = l.y1 + (x - l.x1) * l.slope;
        if (h >= y && h - y < distance) {
            distance = h - y;
            best = h;
        }
    }
    return best;
}

}  // namespace

// The trigger in style picks the frames, while t supplies the angle, motion and sound. A negative
// t draws a still wheel at 45 degrees.
void G_DrawTriggerWheel(float x, float y, int32_t style, int32_t t) {
    if (!G_ValidTrigger(style)) {
        return;
    }
    // Shading applies only when the wheel is drawn in its own trigger's style.
    bool shaded = style == t && Map_TriggerShaded(mapTriggers[style]) != 0;
    const SpriteRecord* fan = G_DisplaySprite(WORLD_SPRITE_FAN);
    // The pair of frames must both exist.
    int32_t n = G_ClampInt(2 * Map_Magnitude(mapTriggers[style].link) - 2, 0, fan->numFrames - 2);
    if (n < 0) {
        return;
    }
    float angle = t >= 0 && G_ValidTrigger(t) ? mapTriggers[t].state : 45.0f;
    G_DrawWorldFrame(WORLD_SPRITE_FAN, n, x, y, angle, false, shaded);
    // The second frame of the pair stays upright and covers the turned one.
    G_DrawWorldFrame(WORLD_SPRITE_FAN, n + 1, x, y, 0.0f, false, shaded);
    TriggerObject* o = t >= 0 ? G_TriggerObjectOf(t) : nullptr;
    if (o == nullptr || o->state != OBJECT_ON) {
        return;
    }
    Trigger& r = mapTriggers[t];
    // A wheel with no speed stands still rather than dividing by 0.
    if (r.extra != 0) {
        // The field extra works as milliseconds per degree: a 16 ms frame with extra 4 turns the
        // wheel back by 4 degrees, and a negative extra turns it the other way. The new angle
        // shows at the next draw.
        float a = r.state - (float)sysFrameMs / (float)r.extra;
        a = std::fmod(a, 360.0f);
        r.state = a;
    }
    if (r.link == 1) {
        if (r.number >= 0) {
            FX_TriggerPuff(t, r.number);
        }
        Snd_RequestLoop(t, SND_WORLD_LOOP_FAN, 0.5f, r.centerX, r.centerY, 0, 0, 0);
    }
}

void G_DrawTriggerClock(int32_t t) {
    const Trigger& r = mapTriggers[t];
    bool shaded = Map_TriggerShaded(r) != 0;
    // A broken clock is one frame, with no hands and no ticking loop.
    if (Map_TriggerBroken(r)) {
        G_DrawWorldFrame(WORLD_SPRITE_CLOCK, 5, r.centerX, r.centerY, 0.0f, false, shaded);
        return;
    }
    int32_t hms[3] = {0, 0, 0};
    // Milliseconds become seconds within one day. A sum of 3723000 gives 3723 seconds, or 1:02:03,
    // so the hands below turn by -18, -12 and -30 degrees.
    G_SplitTime(hms, (int32_t)((G_WorldTime() + (uint32_t)gameTimeOfDay) / 1000u % 86400u), false);
    float y = r.centerY + 1.0f;
    G_DrawWorldFrame(WORLD_SPRITE_CLOCK, 0, r.centerX, r.centerY, 0.0f, false, shaded);
    G_DrawWorldFrame(WORLD_SPRITE_CLOCK, 4, r.centerX, y, -6.0f * (float)hms[2], false, shaded);
    G_DrawWorldFrame(WORLD_SPRITE_CLOCK, 3, r.centerX, y, -6.0f * (float)hms[1], false, shaded);
    G_DrawWorldFrame(WORLD_SPRITE_CLOCK, 2, r.centerX, y, -30.0f * (float)hms[0], false, shaded);
    G_DrawWorldFrame(WORLD_SPRITE_CLOCK, 1, r.centerX, y, 0.0f, false, shaded);
    Snd_RequestLoop(t, SND_WORLD_LOOP_CLOCK, 0.3f, r.centerX, r.centerY, 0, 0, 0);
}

void G_DrawTriggerBrick(int32_t t) {
    const Trigger& r = mapTriggers[t];
    // The brick's current height is read from this line, not from the trigger's box; without the
    // line nothing is drawn or heard.
    const Linedef* M = SecondLine(t);
    if (M == nullptr) {
        return;
    }
    int32_t n = r.extra;
    if (n > 3) {
        // The picture comes from the level file: a layer the level loaded.
        if (r.number >= 0 && r.number < numMapLayers && r.number < MAP_MAX_LAYERS) {
            drawLayer.sprite(&mapLayerImages[r.number], r.centerX, M->y1 + (float)(r.height / 2), 0.0f, 1.0f, 1.0f,
                             false, false, false);
        }
    } else {
        int32_t texture = r.number;
        // A spent brick switches to its texture's damaged version, if one is recorded; a negative
        // entry keeps the old picture.
        if (r.state == TRIGGER_STATE_SPENT && texture >= 0 && texture < TEX_MAX_SLOTS &&
            glTextureDamage[texture] >= 0) {
            texture = glTextureDamage[texture];
        }
        // An extra of 3 is passed on as 1, while 2 and below go through unchanged.
        G_DrawTriggerTexture(r.xMin, (int32_t)M->y1, r.width, r.height, texture, n > 2 ? n - 2 : n, false, false);
    }
    int32_t state = mapTriggerObjects[r.object].state;
    // A rising brick always counts as moving, but a falling one does not when its trigger is
    // shaded, so that fall is silent.
    bool moving = state == OBJECT_BRICK_RISING || (state == OBJECT_BRICK_FALLING && !Map_TriggerShaded(r));
    if (n >= 2 && n <= 4 && moving) {
        Snd_RequestLoop(t, SND_WORLD_LOOP_ELEVATOR, 0.5f, (float)r.xMin, M->y1, r.xMax, (int32_t)M->y1, 1);
    }
}

void G_DrawTriggerSign(int32_t t) {
    Trigger& r = mapTriggers[t];
    float left = (float)r.xMin, bottom = (float)r.yMin;
    // Link 1 is plain lettering at half the world colour: no box, glow, sound or flicker.
    if (r.link == 1) {
        const float half[3] = {glWorldColor[0] * 0.5f, glWorldColor[1] * 0.5f, glWorldColor[2] * 0.5f};
        drawLayer.text(r.xMin, r.yMin + 10, half, 1.0f, 0.8f, 0, r.value);
        return;
    }
    drawLayer.rect(r.xMin + 6, r.yMin + 9, 116, 20, 0.0f, 0.0f, 0.0f, 1.0f);
    // A broken sign shows its text only while its state is TRIGGER_STATE_ON.
    bool broken = Map_TriggerBroken(r) && r.state != TRIGGER_STATE_ON;
    if (!broken) {
        int32_t tw = GL_TextWidth(r.value, 0);
        float glow = (float)tw;
        if (drawLayer.scissor(r.xMin + 6, r.yMin + 9, 116, 20, false)) {
            float x;
            if (tw >= 118) {
                // Text too wide for the box starts with its right end at the box's right edge.
                // With a box from 0 to 128 and text 200 wide, x is -78. The positive half of the
                // sine slides it right until the clamp stops it at 6, where its beginning shows;
                // during the negative half it rests at -78.
                x = (float)(r.xMax - tw - 6);
                int32_t swing = (int32_t)(std::sin((double)G_WorldTime() * 0.0015) * (double)tw);
                if (swing > 0) {
                    x += (float)swing;
                }
                x = G_ClampFloat(x, left - (float)tw + 6.0f, left + 6.0f);
                // The glow is cut to the box, since the text reaches past it.
                glow = 116.0f;
            } else {
                x = (float)((int32_t)r.centerX - tw / 2);
            }
            const float grey[3] = {0.5f, 0.5f, 0.5f};
            drawLayer.text((int32_t)x, r.yMin + 10, grey, 1.0f, 1.0f, 0, r.value);
            drawLayer.scissorOff();
        }
        FX_AddGlowLine(r.centerX - glow / 2.0f, bottom + 18.0f, glow, 1.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.2f);
        Snd_RequestLoop(t, r.number > 0 ? SND_WORLD_LOOP_COMPUTER_BROKEN : SND_WORLD_LOOP_COMPUTER_HUM, 0.35f,
                        r.centerX, r.centerY, 0, 0, 0);
    }
    G_DrawWorldFrame(WORLD_SPRITE_TERMINAL, Map_TriggerBroken(r) ? 10 : 8, left + 64.0f, (float)r.yMax - 16.0f, 0.0f, false,
          Map_TriggerShaded(r) != 0);
    // Runs after the text test above, so a changed state affects the text from the next draw on.
    G_FlickerTrigger(t, 4, 5);
}

void G_DrawTerminalStand(int32_t object, float lift) {
    if (object < 0 || object >= numMapTriggerObjects || !G_ValidTrigger(mapTriggerObjects[object].trigger)) {
        return;
    }
    const Trigger& t = mapTriggers[mapTriggerObjects[object].trigger];
    float x = t.centerX, top = (float)t.yMax;
    // Lift moves this frame and the next one down together, 7 units for each 1.0; a lift of 0.5
    // puts this one at top - 60.5. The other two frames stay put.
    G_DrawWorldFrame(WORLD_SPRITE_TERMINAL, 0, x, top - 57.0f - 7.0f * lift, 0.0f, false, false);
    // The comparison is exact, so frame 7 appears only at a lift of precisely 0.
    G_DrawWorldFrame(WORLD_SPRITE_TERMINAL, lift == 0.0f ? 7 : 6, x, top - 61.0f - 7.0f * lift, 0.0f, true, false);
    G_DrawWorldFrame(WORLD_SPRITE_TERMINAL, 5, x, top - 58.0f, 0.0f, false, false);
    G_DrawWorldFrame(WORLD_SPRITE_TERMINAL, Map_TriggerBroken(t) ? 11 : 4, x, top - 28.0f, 0.0f, false, false);
}

void G_DrawElevatorLamp(float x, float y, int32_t object) {
    if (object < 0 || object >= numMapTriggerObjects || !G_ValidTrigger(mapTriggerObjects[object].trigger)) {
        return;
    }
    const Trigger& t = mapTriggers[mapTriggerObjects[object].trigger];
    G_DrawWorldFrame(WORLD_SPRITE_ELEVATOR, 0, x, y - 12.0f, 0.0f, false, false);
    uint32_t now = G_WorldTime();
    // This test has to come before the subtraction: the times are unsigned, and an expired timer
    // would wrap to a huge remainder.
    if (G_TimeAhead(t.timer1, now)) {
        // The lamp stays at full strength until the last 100 ms, then fades: 40 ms left gives 0.4,
        // and the light it casts dims with it.
        float a = G_ClampFloat((float)(t.timer1 - now) / 100.0f, 0.0f, 1.0f);
        G_DrawWorldFrame(WORLD_SPRITE_ELEVATOR, 1, x, y - 12.0f, 0.0f, true, false, a);
        FX_AddLight(x, y - 12.0f, 0.3f, 1.0f, 1.0f, 0.0f, 0.3f * a);
    }
}

void G_FlickerTrigger(int32_t t, int32_t a, int32_t b) {
    if (!G_ValidTrigger(t)) {
        return;
    }
    Trigger& r = mapTriggers[t];
    uint32_t now = G_WorldTime();
    if (!Map_TriggerBroken(r) || G_TimeAhead(r.timer2, now)) {
        return;
    }
    // Any state other than b turns into b, so the first flicker always lands on b and later ones
    // alternate.
    r.state = r.state == (float)b ? (float)a : (float)b;
    // A random part of 30 puts the next change 80 ms away, so neighbouring machines do not flicker
    // in step.
    r.timer2 = now + 50 + (uint32_t)(OS_Random() % 200);
}

void FX_GasTrigger(int32_t t) {
    if (!G_ValidTrigger(t)) {
        return;
    }
    Trigger& r = mapTriggers[t];
    uint32_t now = G_WorldTime();
    // The size test also protects the remainders below, which divide by width and height.
    if (G_TimeAhead(r.timer1, now) || r.state != TRIGGER_STATE_ON || r.width <= 0 || r.height <= 0) {
        return;
    }
    int32_t column = Map_VisColumn(r.centerX);
    float cx = (float)cameraX, cy = (float)cameraY;
    // A vent wider than any view still puffs a bounded number of times.
    for (int32_t x = 0; x < r.width && x < 8192; x += 48) {
        float px = (float)(r.xMin + x + ((OS_Random() & 32) ? 32 : 0));
        // The random shift can leave the box: step 96 plus 32 is 128 in a vent 100 wide, and is
        // pulled back to 99.9.
        px = G_ClampFloat(px, (float)r.xMin + 0.1f, (float)r.xMax - 0.1f);
        if (std::fabs(px - cx) < 400.0f) {
            float y = CeilingAbove(px, (float)r.yMin);
            // CeilingAbove returns the height it was given when it finds nothing, so the strict
            // comparison with yMin also drops that case.
            if (y > (float)r.yMin && y <= (float)r.yMax && std::fabs(y - cy) < 300.0f) {
                FX_Puff(column, px, y - 16.0f, 2.0f, 1.0f, -800, false);
            }
        }
        // Each step also tries one random point anywhere in the box, whatever its step position.
        float rx = (float)(r.xMin + OS_Random() % r.width);
        float ry = (float)(r.yMin + OS_Random() % r.height);
        if (std::fabs(rx - cx) < 400.0f && std::fabs(ry - cy) < 300.0f) {
            FX_Puff(column, rx, ry, 4.0f, 1.0f, -1300, (OS_Random() & 1) != 0);
        }
    }
    // The wait of 300 ms is set even when no puff was near enough to the camera to be made.
    r.timer1 = now + 300;
}

// Opens the local search to other code; the answer holds only for the column now in mapVisCurrent,
// and equals y when no ceiling is found.
float G_CeilingAbove(float x, float y) {
    return CeilingAbove(x, y);
}

PLIXO_GAME_END
