// Exit and portal doors, windows with a view of the background layers, and
// the interior ambience level that ambience sources, windows and open doors
// raise near the camera.
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/theme.h"

// Draws exit doors and windows, and works out how much outside light and ambience they let in.
// G_DrawExitDoor can place a G_DrawWindow view behind its door and then stacks the door's frames
// over it, clipped to the opening. G_DrawWindow in turn can call G_AddWindowLight, which takes its
// strength from G_WindowLightLevel. Doors in interior themes also report to G_RaiseAmbienceLevel,
// which keeps the highest value in the shared themeOutdoor. An invalid trigger index makes each of
// these functions return without effect.
PLIXO_GAME_BEGIN

namespace {

bool RainDrums(int32_t environment) {
    return environment == ENV_RAIN_HEAVY || environment == ENV_RAIN_INT || environment == ENV_RAIN_ACID;
}

}  // namespace

void G_RaiseAmbienceLevel(int32_t trigger, float strength, bool full) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    float d = G_DistanceToBox((float)cameraX, (float)cameraY, (float)t.xMin, (float)t.yMin, (float)t.xMax,
                              (float)t.yMax);
    // A full source reaches twice as far and counts four times as much. At a distance of 175 with
    // strength 1, a full source gives 0.75 and any other 0.5 * 0.25 = 0.125.
    float range = full ? 700.0f : 350.0f;
    float factor = full ? 1.0f : 0.25f;
    float level = G_ClampFloat(1.0f - d / range, 0.0f, 1.0f) * factor * strength;
    // The level is only ever raised here, so the strongest source wins whatever the order of
    // calls.
    if (level > themeOutdoor) {
        themeOutdoor = level;
    }
}

void G_DrawExitDoor(int32_t trigger, int32_t object) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    uint32_t now = gameClocks[CLOCK_WORLD];
    int32_t objectState = object >= 0 && object < numMapTriggerObjects ? mapTriggerObjects[object].state : -1;
    bool idle = t.state != TRIGGER_STATE_OFF && !G_TimeAhead(t.timer1, now);
    bool locked = Map_DoorLocked(t) != 0;
    bool shut = t.state == TRIGGER_STATE_OFF || t.state == TRIGGER_STATE_SPENT;
    float cy = t.centerY;
    // The view goes first so that the door's frames cover it. Values of extra above 1 ask for a
    // view, and 3 also draws the map layers through it.
    if (t.extra > 1) {
        G_DrawWindow(trigger, t.xMin + 7, t.yMin, 114, 120, t.extra == 3, Map_LightFalls(t) != 0);
    }
    // The lift is how far the door's centre has moved from its closed place, 64 units from yMax.
    // It also sets how much of the panel is clipped away.
    float lift = cy - (float)(t.yMax - 64);
    // This runs from 0 for released to 1 for closed, with each change taking 100 ms. With 40 ms
    // left, an opening door has 0.4 and a closing one 0.6. It shifts the two bolt frames by up to
    // 4 units.
    float e = objectState == OBJECT_STATE_CLOSED ? 1.0f : 0.0f;
    if (objectState == OBJECT_STATE_OPENING) {
        e = G_TimeAhead(t.timer2, now) ? G_ClampFloat((float)(uint32_t)(t.timer2 - now) / 100.0f, 0.0f, 1.0f) : 0.0f;
    } else if (objectState == OBJECT_STATE_CLOSED && G_TimeAhead(t.timer2, now)) {
        e = 1.0f - G_ClampFloat((float)(uint32_t)(t.timer2 - now) / 100.0f, 0.0f, 1.0f);
    }
    float dial = (locked != idle) ? -90.0f : 0.0f;
    if (G_TimeAhead(t.timer1, now)) {
        bool k = locked || t.state == TRIGGER_STATE_OFF;
        float f = G_ClampFloat((float)(uint32_t)(t.timer1 - now) / 200.0f, 0.0f, 1.0f);
        // The dial turns for 200 ms. A locked or switched-off door goes from -90 to 0, any other
        // from 0 to -90, so at 100 ms left both stand at -45. An unlocked door that is on ends at
        // -90, which is its resting angle above, and does not jump.
        dial = (k ? -90.0f : 90.0f) * f - (k ? 0.0f : 90.0f);
    }
    float left = (float)t.xMin;
    if (drawLayer.scissor(t.xMin + 7, t.yMin, 114, 120, false)) {
        G_DrawWorldFrame(WORLD_SPRITE_DOOR_FRONT, 2, left + 63.0f, cy + 3.0f, 0.0f, 1.0f, false, false, false);
        // This frame's angle follows the lift, so it turns as the door moves.
        G_DrawWorldFrame(WORLD_SPRITE_DOOR_FRONT, 3, left + 64.0f, cy + 3.0f, lift * 0.7f, 1.0f, false, false, false);
        G_DrawWorldFrame(WORLD_SPRITE_DOOR_FRONT, 1, left + 64.0f, cy - 4.0f, 0.0f, 1.0f, false, false, false);
        G_DrawWorldFrame(WORLD_SPRITE_DOOR_FRONT, idle && !shut ? 6 : 7, left + 64.0f, cy + 3.0f, dial, 1.0f, false,
                         true, false);
        G_DrawWorldFrame(WORLD_SPRITE_DOOR_FRONT, 5, left + 30.0f, (float)t.yMin - 2.0f + 4.0f * e, 0.0f, 1.0f, false,
                         false, false);
        G_DrawWorldFrame(WORLD_SPRITE_DOOR_FRONT, 5, (float)t.xMax - 30.0f, (float)t.yMin - 2.0f + 4.0f * e, 0.0f, 1.0f,
                         false, false, false);
        // The clip shrinks by the lift, so the panel vanishes as the door opens. From a lift of
        // 120 no height is left and the panel is skipped.
        if (lift < 120.0f && drawLayer.scissor(t.xMin + 7, t.yMin + (int32_t)lift, 114, 120 - (int32_t)lift, false)) {
            G_DrawWorldFrame(WORLD_SPRITE_DOOR_FRONT, 4, left + 64.0f, (float)t.yMax - 69.0f, 0.0f, 1.0f, false, false,
                             false);
        }
    }
    // One call ends whichever clip was set last, so that the outer frame and the lamps are drawn
    // whole.
    drawLayer.scissorOff();
    G_DrawWorldFrame(WORLD_SPRITE_DOOR_FRONT, 0, left + 64.0f, (float)t.yMax - 66.0f, 0.0f, 1.0f, false, false, false);
    float r = shut ? 1.0f : 0.33f;
    float g = shut ? 0.0f : 1.0f;
    const float lampX[2] = {left + 12.0f, (float)t.xMax - 12.0f};
    for (int32_t i = 0; i < 2; i++) {
        float lampY = (float)t.yMax - 14.0f;
        G_DrawWorldFrame(WORLD_SPRITE_DOOR_FRONT, shut ? 9 : 8, lampX[i], lampY, 0.0f, 1.0f, i == 1, true, false);
        FX_AddLight(lampX[i], lampY, 0.15f, r, g, 0.0f, 0.5f);
    }
    if (t.extra > 1 && G_CurrentTheme().interior) {
        // The ambience grows with the opening: a centre 64 units past yMin + 64 gives 0.5, and 128
        // or more gives 1.
        float level = G_ClampFloat(cy - (float)(t.yMin + 64), 0.0f, 128.0f) / 128.0f;
        if (level > 0.0f) {
            G_RaiseAmbienceLevel(trigger, level, true);
        }
    }
}

void G_DrawWindow(int32_t trigger, int32_t x, int32_t y, int32_t w, int32_t h, bool seeThrough, bool light) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    int32_t environment = G_CurrentTheme().environment;
    if (seeThrough) {
        // The black backing hides what was drawn there before, in case the layers do not cover the
        // whole opening.
        drawLayer.rect(x, y, w, h, 0.0f, 0.0f, 0.0f, 1.0f);
        if (drawLayer.scissor(x, y, w, h, false)) {
            // The extra 300 for view 1 matches that view's world origin, which lies 300 units
            // further than in the other views.
            G_DrawMapLayers(cameraX - 400, cameraY - 300 - (glViewIndex == 1 ? 300 : 0), false);
            if (environment == ENV_RAIN_INT) {
                G_DrawRain(trigger, gameWeatherScroll[0], gameWeatherScroll[1], false);
            }
        }
        drawLayer.scissorOff();
    }
    float a[3] = {themeLayerColor[0], themeLayerColor[1], themeLayerColor[2]};
    // In rain three corners turn white while the fourth keeps the theme colour, which shades the
    // pane towards that corner.
    if (RainDrums(environment)) {
        a[0] = a[1] = a[2] = 1.0f;
    }
    const float* b = themeLayerColor;
    for (int32_t i = 0; i < 3 && i < numMapLayers && i < MAP_MAX_LAYERS; i++) {
        if (mapLayers[i].mode == 3) {
            continue;
        }
        const ImageRecord* image = &mapLayerImages[i];
        bool additive = mapLayers[i].mode == 1;
        float alpha = additive ? 0.5f : 1.0f;
        // An image without a size counts as 1 unit, which avoids a division by zero below.
        float iw = image->width > 0 ? (float)image->width : 1.0f;
        float ih = image->height > 0 ? (float)image->height : 1.0f;
        float sL = mapLayerScroll[i][0];
        float tB = mapLayerScroll[i][1];
        // The texture span comes from the trigger's size, not from w and h. A trigger 128 wide
        // over an image 256 wide shows half of it.
        float sR = sL + (float)t.width / iw;
        float tT = tB + (float)t.height / ih;
        DrawVertex quad[4] = {
            {(float)x, (float)y, sL, tB, a[0], a[1], a[2], alpha},
            {(float)x, (float)(y + h), sL, tT, a[0], a[1], a[2], alpha},
            {(float)(x + w), (float)y, sR, tB, a[0], a[1], a[2], alpha},
            {(float)(x + w), (float)(y + h), sR, tT, b[0], b[1], b[2], alpha},
        };
        if (additive) {
            drawLayer.blend(true);
        }
        drawLayer.strip(image, quad, 4);
        if (additive) {
            drawLayer.blend(false);
        }
    }
    drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);
    if (light) {
        G_AddWindowLight(trigger, (float)w, (float)h);
    }
}

float G_WindowLightLevel(int32_t trigger) {
    if (!G_ValidTrigger(trigger)) {
        return 0.0f;
    }
    const Trigger& t = mapTriggers[trigger];
    // The level is the mean layer colour, scaled by darkness. A mean of 0.6 gives 0.12, or 0.3
    // once the darkness is above 1. A broken window doubles that; doors never do.
    float k = (themeDarkness > 1 ? 0.5f : 0.2f) * (themeLayerColor[0] + themeLayerColor[1] + themeLayerColor[2]) / 3.0f;
    bool door = t.type == TRIGGER_EXIT || t.type == TRIGGER_PORTAL;
    return !door && Map_Broken(t) ? 2.0f * k : k;
}

void G_AddWindowLight(int32_t trigger, float w, float h) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    float k = G_WindowLightLevel(trigger);
    if (t.type == TRIGGER_EXIT || t.type == TRIGGER_PORTAL) {
        float o = G_ClampFloat(t.centerY - (float)(t.yMin + 64), 0.1f, 128.0f);
        float length = G_ClampFloat((float)(t.xMax - t.xMin) - o, 0.0f, 128.0f);
        FX_AddGlowLine(t.centerX - length / 2.0f, (float)t.yMin + o / 2.0f, length, o / 32.0f, 0.0f, 1.0f, 1.0f,
                       1.0f, k);
        return;
    }
    FX_AddGlowLine((float)t.xMin, (float)t.yMin + h / 2.0f, w, h / 36.0f, 0.0f, 1.0f, 1.0f, 1.0f, k);
    // The rain loop is requested only for unbroken panes in the indoor rain environment, and not
    // while a sequence plays.
    if (G_CurrentTheme().environment == ENV_RAIN_INT && !seqActive && !Map_Broken(t)) {
        Snd_RequestLoop(trigger, 0, SND_WORLD_LOOP_RAIN_INT, 0, 0.4f, (float)t.xMin, (float)t.yMax, t.xMax, t.yMax, 1,
                        1.0f);
    }
}

PLIXO_GAME_END
