// Elevator platforms with their pulleys and lamps, railings and sloped
// fences, all built from the one elevator sprite and placed on the
// platform's moving linedef so they follow it without state of their own.
#include <cmath>

#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"

PLIXO_GAME_BEGIN

namespace {

const Linedef* PlatformLine(int32_t object) {
    if (object < 0 || object >= numMapTriggerObjects) {
        return nullptr;
    }
    int32_t l = mapTriggerObjects[object].firstLinedef;
    return l >= 0 && l < numMapLinedefs && l < MAP_MAX_LINEDEFS ? &mapLinedefs[l] : nullptr;
}

bool PlayerOn(int32_t player, int32_t linedef) {
    return players[player].health > 0 && players[player].groundLinedef == linedef;
}

float FrameWidth(int32_t frame) {
    float w = (float)G_WorldFrameImage(WORLD_SPRITE_ELEVATOR, frame)->width;
    return w > 0.0f ? w : 1.0f;
}

// The segments (first and last, in up to two runs in increasing order) of
// a railing of count segments of width seg from x at height y that a view
// window can show; returns how many runs.
int32_t RailingSpans(float x, float y, int32_t seg, int32_t count, int64_t runs[2][2]) {
    ViewWindows windows;
    G_TakeViewWindows(&windows);
    // The rail and its posts stand up to 64 units over y.
    bool rowSeen = windows.everywhere;
    for (int32_t k = 0; k < windows.count && k < 2 && !rowSeen; k++) {
        rowSeen = fabsf(y + 32.0f - windows.cameras[k][1]) < G_VIEW_REACH_Y + 64.0f;
    }
    // A railing of no width still has its one segment.
    float step = seg > 0 ? (float)seg : 1.0f;
    float spans[2][2];
    int32_t parts = rowSeen ? G_VisibleSpansX(windows, x, x + step * (float)count, 0.0f, spans) : 0;
    int32_t found = 0;
    int64_t next = 0;
    for (int32_t p = 0; p < parts; p++) {
        int64_t first, last;
        // A segment shows when any part of it lies in the span.
        if (!G_StepsWithin(x, step, count, spans[p][0] - step, spans[p][1], &first, &last)) {
            continue;
        }
        first = first > next ? first : next;
        if (first <= last) {
            runs[found][0] = first;
            runs[found][1] = last;
            found++;
            next = last + 1;
        }
    }
    return found;
}

}  // namespace

void G_DrawElevator(int32_t trigger, int32_t object) {
    const Linedef* L = PlatformLine(object);
    if (!G_ValidTrigger(trigger) || L == nullptr) {
        return;
    }
    Trigger& t = mapTriggers[trigger];
    uint32_t now = gameClocks[CLOCK_WORLD];
    int32_t W = t.width;
    int32_t sample = SND_WORLD_LOOP_ELEVATOR;
    uint8_t dynamic = 0;
    if (t.type == TRIGGER_ELECYCLE && t.entity.def > 0 && G_ValidDef(t.entity.def)) {
        if (t.drawStamp != sysRealClock) {
            G_UpdateTriggerEntity(trigger);
            t.entity.y = L->y1;
            t.entity.angle = ((float)t.yMax - L->y1) * 1.2f;
            t.entity = G_UpdateEntityEffects(t.entity, true);
            t.drawStamp = sysRealClock;
        }
        t.entity = G_DrawEntity(t.entity, t.entity.x, t.entity.y, 1.0f, 1.0f, true);
        const EntityDef& d = entityDefs[t.entity.def];
        sample = d.sampleIndexes[S_LOOP];
        dynamic = d.sampleDynamic[S_LOOP];
    } else {
        int32_t line = mapTriggerObjects[object].firstLinedef;
        if (t.state == TRIGGER_STATE_ON && (PlayerOn(0, line) || (numPlayers > 1 && PlayerOn(1, line)))) {
            t.timer1 = now + 100;
        }
        // A platform that stands on an elevator base hangs from the base's
        // anchors, whatever state a switch leaves it in.
        bool anchors = !Map_OnBase(t) && t.link < 3;
        G_DrawElevatorPulley(L->x1 + 32.0f, object, trigger, anchors, true);
        if (W > 64) {
            G_DrawElevatorPulley(L->x2 - 32.0f, object, trigger, anchors, true);
        }
        if (t.link < 2) {
            if (Map_LiftHasSwitch(t) > 0) {
                int32_t half = W / 2 - 16;
                G_DrawRailing((float)t.xMin, L->y1, half, false);
                G_DrawRailing((float)(t.xMax - half), L->y1, half, false);
            } else {
                G_DrawRailing((float)t.xMin, L->y1, W, false);
            }
        }
        G_DrawWorldFrame(WORLD_SPRITE_ELEVATOR, 0, L->x1 + 9.0f, L->y1 - 12.0f, 0.0f, 1.0f, false, false, false);
        G_DrawWorldFrame(WORLD_SPRITE_ELEVATOR, 0, L->x2 - 9.0f, L->y1 - 12.0f, 0.0f, 1.0f, true, false, false);
        const ImageRecord* deck = G_WorldFrameImage(WORLD_SPRITE_ELEVATOR, 1);
        G_DrawShadedImageRegion(deck, L->x1 + 18.0f, L->y1 - 28.0f, W - 36, (int32_t)deck->height, 0.0f, 0.0f,
                                (float)(W - 36) / FrameWidth(1), 1.0f, 1.0f, false, false);
        if (W - 96 >= 96) {
            G_DrawElevatorLamp(t.centerX + 64.0f, L->y1, object);
            G_DrawElevatorLamp(t.centerX - 64.0f, L->y1, object);
        } else {
            G_DrawElevatorLamp(t.centerX, L->y1, object);
        }
    }
    int32_t moving = mapTriggerObjects[object].state;
    if ((moving == 2 || moving == 3) && (t.link < 3 || W <= 64) && sample >= 0) {
        Snd_RequestLoop(trigger, 0, sample, dynamic, 0.5f, L->x1, L->y1, (int32_t)L->x2, (int32_t)(L->y1 - 16.0f), 1,
                        1.0f);
    }
}

void G_DrawElevatorPulley(float x, int32_t object, int32_t trigger, bool anchors, bool wheels) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    if (anchors) {
        G_DrawWorldFrame(WORLD_SPRITE_ELEVATOR, 10, x, (float)t.yMax + 7.0f, 0.0f, 1.0f, false, false, true);
        G_DrawWorldFrame(WORLD_SPRITE_ELEVATOR, 11, x, (float)t.yMin - 22.0f, 0.0f, 1.0f, false, false, t.flag == 0);
    }
    const Linedef* L = PlatformLine(object);
    if (wheels && L != nullptr) {
        float a = ((float)t.yMax - L->y1) * 1.2f;
        G_DrawWorldFrame(WORLD_SPRITE_ELEVATOR, 9, x - 11.0f, L->y1, a, 1.0f, false, false, true);
        G_DrawWorldFrame(WORLD_SPRITE_ELEVATOR, 9, x + 11.0f, L->y1, -a, 1.0f, true, false, true);
        G_DrawWorldFrame(WORLD_SPRITE_ELEVATOR, 8, x, L->y1, 0.0f, 1.0f, false, false, true);
    }
}

void G_DrawElevatorLamp(float x, float y, int32_t object) {
    if (object < 0 || object >= numMapTriggerObjects || !G_ValidTrigger(mapTriggerObjects[object].trigger)) {
        return;
    }
    uint32_t t = mapTriggers[mapTriggerObjects[object].trigger].timer1;
    uint32_t now = gameClocks[CLOCK_WORLD];
    G_DrawWorldFrame(WORLD_SPRITE_ELEVATOR, 2, x, y - 15.0f, 0.0f, 1.0f, false, false, false);
    if (G_TimeAhead(t, now)) {
        float a = G_ClampFloat((float)(uint32_t)(t - now) / 100.0f, 0.0f, 1.0f);
        G_DrawWorldFrame(WORLD_SPRITE_ELEVATOR, 3, x, y - 12.0f, 0.0f, a, false, true, false);
        FX_AddLight(x, y - 12.0f, 0.3f, 1.0f, 1.0f, 0.0f, 0.3f * a);
    }
}

void G_DrawRailing(float x, float y, int32_t width, bool shaded) {
    int32_t n = width / 112;
    if (n < 1) {
        n = 1;
    }
    // A railing wider than the world still draws a bounded number of posts.
    if (n > 1024) {
        n = 1024;
    }
    int32_t seg = width / n + (width % n != 0 ? 1 : 0);
    const ImageRecord* lower = G_WorldFrameImage(WORLD_SPRITE_ELEVATOR, 6);
    const ImageRecord* upper = G_WorldFrameImage(WORLD_SPRITE_ELEVATOR, 5);
    float u = (float)seg / FrameWidth(6);
    // Only the segments a view can show are walked, so a railing of any
    // width costs at most a screenful of them.
    int64_t spans[2][2];
    int32_t parts = RailingSpans(x, y, seg, n, spans);
    for (int32_t p = 0; p < parts; p++) {
        for (int64_t i = spans[p][0]; i <= spans[p][1] && !Draw_WorldFull(); i++) {
            float xi = x + (float)seg * (float)i;
            // Rails take the full shade colour, as the posts do.
            G_DrawShadedImageRegion(lower, xi + 3.0f, y + 1.0f, seg - 6, (int32_t)lower->height, 0.0f, 0.0f, u,
                                    1.0f, 1.0f, shaded, true);
            G_DrawShadedImageRegion(upper, xi + 25.0f, y + 41.0f, seg - 49, (int32_t)upper->height, 1.0f, 0.0f, 1.0f,
                                    1.0f, 1.0f, shaded, true);
            if (i > 0) {
                G_DrawWorldFrame(WORLD_SPRITE_ELEVATOR, 7, xi, y + 27.0f, 0.0f, 1.0f, false, false, shaded);
            }
        }
    }
    G_DrawWorldFrame(WORLD_SPRITE_ELEVATOR, 4, x + 13.0f, y + 27.0f, 0.0f, 1.0f, false, false, shaded);
    G_DrawWorldFrame(WORLD_SPRITE_ELEVATOR, 4, x + (float)width - 13.0f, y + 27.0f, 0.0f, 1.0f, true, false, shaded);
}

void G_DrawSlopedFence(int32_t trigger, bool shaded) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    // The map build keeps the end heights, the shear and the length.
    float yl = (float)Map_FenceLeftY(t);
    float yr = (float)Map_FenceRightY(t);
    float s = (float)(int32_t)Map_FenceSlope(t);
    float u = Map_FenceLength(t) / FrameWidth(6);
    float xl = (float)t.xMin + 32.0f;
    float xr = (float)t.xMax - 32.0f;
    const float* c = shaded ? glShadeColor : glWorldColor;
    const ImageRecord* lower = G_WorldFrameImage(WORLD_SPRITE_ELEVATOR, 6);
    const ImageRecord* upper = G_WorldFrameImage(WORLD_SPRITE_ELEVATOR, 5);
    // The rail ends in the same full colour as the rail body between them.
    G_DrawShadedImageRegion(lower, (float)t.xMin + 3.0f, yl + 1.0f, 29, (int32_t)lower->height, -0.90625f, 0.0f,
                            0.0f, 1.0f, 1.0f, shaded, true);
    G_DrawShadedImageRegion(lower, (float)t.xMax - 32.0f, yr + 1.0f, 29, (int32_t)lower->height, u, 0.0f,
                            u + 0.90625f, 1.0f, 1.0f, shaded, true);
    DrawVertex body[4] = {
        {xl, yl, 0.0f, 0.0f, c[0], c[1], c[2], 1.0f},
        {xl, yl + 64.0f, 0.0f, 1.0f, c[0], c[1], c[2], 1.0f},
        {xr, yr, u, 0.0f, c[0], c[1], c[2], 1.0f},
        {xr, yr + 64.0f, u, 1.0f, c[0], c[1], c[2], 1.0f},
    };
    drawLayer.strip(lower, body, 4);
    DrawVertex rail[8] = {
        {xl - 7.0f, yl + 41.0f, 0.0f, 0.0f, c[0], c[1], c[2], 1.0f},
        {xl - 7.0f, yl + 57.0f, 0.0f, 1.0f, c[0], c[1], c[2], 1.0f},
        {xl + s, yl + 41.0f, 0.0f, 0.0f, c[0], c[1], c[2], 1.0f},
        {xl, yl + 57.0f, 0.0f, 1.0f, c[0], c[1], c[2], 1.0f},
        {xr + s, yr + 41.0f, 1.0f, 0.0f, c[0], c[1], c[2], 1.0f},
        {xr, yr + 57.0f, 1.0f, 1.0f, c[0], c[1], c[2], 1.0f},
        {(float)t.xMax - 25.0f, yr + 41.0f, 1.0f, 0.0f, c[0], c[1], c[2], 1.0f},
        {(float)t.xMax - 25.0f, yr + 57.0f, 1.0f, 1.0f, c[0], c[1], c[2], 1.0f},
    };
    drawLayer.strip(upper, rail, 8);
    G_DrawWorldFrame(WORLD_SPRITE_ELEVATOR, 4, (float)t.xMin + 13.0f, yl + 27.0f, 0.0f, 1.0f, false, false, shaded);
    G_DrawWorldFrame(WORLD_SPRITE_ELEVATOR, 4, (float)t.xMax - 13.0f, yr + 27.0f, 0.0f, 1.0f, true, false, shaded);
}

PLIXO_GAME_END
