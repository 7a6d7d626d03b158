// The first game's frame: the camera, then the background layers, the
// level's polygons and trigger objects, particles, entities and the
// player, liquids, effects, debug boxes, darkness, weather, distortion,
// the monitor capture and the HUD, in that order.
#include <cmath>

#include "editor/editor.h"
#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"
#include "world/theme.h"

// Draws one frame from the visibility block mapVisCurrent, whose lists name the objects, polygons,
// liquids and lines to show. G_DrawFrame opens the world, shifts the drawing by the camera, runs
// the passes back to front, then undoes the shift for darkness, weather and HUD. While a sequence
// is active the camera, map layers, darkness and HUD are left out, so the shift and its undoing
// depend on the same flag. The monitor capture keeps its own timing between frames.
PLIXO_GAME_BEGIN

uint8_t glMonitorWanted = 0;
// Tells whether a capture has been taken for a wanted monitor; fxScreenCopyTime is the real-clock
// time from which the next one is due.
uint8_t fxScreenCopied = 0;
uint32_t fxScreenCopyTime = 0;

namespace {

// Every list of the block holds indices of its own table; one beyond the
// table (a stale block) is skipped.
void DrawObjectList(const int32_t* list, int32_t count, int32_t pass) {
    for (int32_t i = 0; i < count && i < VIS_MAX_OBJECTS; i++) {
        G_DrawTriggerObject(list[i], pass);
    }
}

void DrawPolygons() {
    // Stops as soon as the world's drawing bound is reached, so the polygons at the end of the
    // list are the ones left out.
    for (int32_t i = 0; i < mapVisCurrent.numPolygons && i < VIS_MAX_POLYGONS && !Draw_WorldFull(); i++) {
        int32_t p = mapVisCurrent.polygons[i];
        if (p >= 0 && p < numMapPolygons && p < MAP_MAX_POLYGONS) {
            // The drawing call receives a pointer to a local copy, so the map's own polygon stays
            // as it is whatever the call does with it.
            MapPolygon copy = mapPolygons[p];
            drawLayer.polygon(&copy);
        }
    }
}

// Through its respite after getting up the player blinks, so that the one
// who plays sees that nothing touches it yet, and when that ends.
float PlayerAlpha() {
    uint32_t world = gameClocks[CLOCK_WORLD];
    if (!G_PlayerSpared() || world < players[0].timers[TIMER_APPEAR]) {
        return 1.0f;
    }
    // Changes every 125 ms, counted back from the end: 300 ms left gives 2 and full alpha, 200 ms
    // gives 1 and 0.3. The last 125 ms give 0, so the blinking ends at full alpha without a jump.
    return ((playerRespiteEnd - world) / 125) % 2 == 0 ? 1.0f : 0.3f;
}

void DrawEntities() {
    for (int32_t i = 0; i < numEntities && i < ENTITY_MAX; i++) {
        const Entity& e = entities[i];
        if (G_EntityOnScreen(e)) {
            G_DrawEntity(e, e.x, e.y, 1.0f, 1.0f, true);
        }
    }
    const Entity& player = players[0];
    if (!seqActive && sysPromo < 2 && player.health > 0) {
        G_DrawEntity(player, player.x, player.y, PlayerAlpha(), 1.0f, true);
    }
}

// The visible list names entries of mapLiquidTriggers, which in turn name triggers. Both steps are
// checked, and -1 stands for a bad index in either.
int32_t LiquidTrigger(int32_t entry) {
    if (entry < 0 || entry >= numMapLiquidTriggers || entry >= MAP_MAX_LIQUID_TRIGGERS) {
        return -1;
    }
    int32_t t = mapLiquidTriggers[entry];
    return t >= 0 && t < numMapTriggers ? t : -1;
}

void DrawLiquids() {
    for (int32_t i = 0; i < mapVisCurrent.numLiquids && i < VIS_MAX_LIQUIDS; i++) {
        int32_t t = LiquidTrigger(mapVisCurrent.liquids[i]);
        if (t < 0) {
            continue;
        }
        if (mapTriggers[t].type == TRIGGER_GAS) {
            G_DrawGas(t, G_GasAlpha(t));
        } else {
            G_DrawLiquid(t);
        }
    }
}

void DrawRefraction() {
    // Returns before G_EndRefraction too. Once the frame has liquids, that call is made a single
    // time after the loop, even if none of them is water.
    if (mapVisCurrent.numLiquids <= 0) {
        return;
    }
    for (int32_t i = 0; i < mapVisCurrent.numLiquids && i < VIS_MAX_LIQUIDS; i++) {
        int32_t t = LiquidTrigger(mapVisCurrent.liquids[i]);
        if (t >= 0 && mapTriggers[t].type == TRIGGER_WATER) {
            const Trigger& pool = mapTriggers[t];
            G_DrawWaterRefraction(t);
            // A pool is heard along its surface: lava by its link, else water.
            Snd_RequestLoop(t, pool.link == 3 ? SND_WORLD_LOOP_LAVA : SND_WORLD_LOOP_WATER, 0.5f, (float)pool.xMin,
                            (float)pool.yMax, pool.xMax, pool.yMax, 1);
        }
    }
    G_EndRefraction();
}

void DrawDebugBoxes() {
    for (int32_t i = 0; i < mapVisCurrent.numLinedefs && i < VIS_MAX_LINEDEFS; i++) {
        int32_t l = mapVisCurrent.linedefs[i];
        if (l < 0 || l >= numMapLinedefs || l >= MAP_MAX_LINEDEFS) {
            continue;
        }
        const Linedef& line = mapLinedefs[l];
        // Solid lines white, open ones cyan.
        float r = line.open ? 0.0f : 1.0f;
        drawLayer.line((int32_t)line.x1, (int32_t)line.y1, (int32_t)line.x2, (int32_t)line.y2, r, 1.0f, 1.0f, 3.0f);
    }
    for (int32_t i = 0; i < mapVisCurrent.numTriggers && i < VIS_MAX_TRIGGERS; i++) {
        int32_t t = mapVisCurrent.triggers[i];
        if (t >= 0 && t < numMapTriggers && mapTriggers[t].type == TRIGGER_FORBID &&
            (mapTriggers[t].link == 1 || mapTriggers[t].link == 3)) {
            Edit_DrawTrigger(t, true);
        }
    }
}

void DrawWeather() {
    uint32_t now = gameClocks[CLOCK_WORLD];
    int32_t environment = G_CurrentTheme().environment;
    // Rain also falls under another theme until themeRainEnd, and then takes the place of snow or
    // the underwater view.
    if (environment == ENV_RAIN || now < themeRainEnd) {
        G_DrawWeatherOverlay(0, weatherScrollX, weatherScrollY, true);
    } else if (environment == ENV_SNOW) {
        // Snow is two overlays: the second scrolls twice as fast and sways to the other side at
        // half the pace, which gives depth.
        G_DrawWeatherOverlay(1, weatherScrollX - (float)sin(now * 0.0002), weatherScrollY, false);
        G_DrawWeatherOverlay(-1, 2.0f * weatherScrollX + (float)sin(now * 0.0001), 2.0f * weatherScrollY, false);
    } else if (environment == ENV_UNDERWATER) {
        G_DrawUnderwater();
    }
}

}  // namespace

// A gas that is off fades out over the last 2000 ms of its timer, 500 ms left giving 0.25, and is
// then gone. One that is on with a positive link fades in over the last 1000 ms, 250 ms left
// giving 0.75. Otherwise it has full strength, as has an invalid trigger.
float G_GasAlpha(int32_t trigger) {
    if (trigger < 0 || trigger >= numMapTriggers) {
        return 1.0f;
    }
    const Trigger& t = mapTriggers[trigger];
    uint32_t now = gameClocks[CLOCK_WORLD];
    bool ahead = t.timer1 > now;
    float left = ahead ? (float)(t.timer1 - now) : 0.0f;
    if (t.state == TRIGGER_STATE_OFF) {
        return ahead ? G_ClampFloat(left / 2000.0f, 0.0f, 1.0f) : 0.0f;
    }
    if (t.state == TRIGGER_STATE_ON && ahead && t.link > 0) {
        return G_ClampFloat(1.0f - left / 1000.0f, 0.0f, 1.0f);
    }
    return 1.0f;
}

// Copies the screen at most once in 20 ms while a monitor is wanted. Each frame without one clears
// the flag and moves the due time 550 ms ahead, so a monitor that comes into view waits up to that
// long for its first picture.
void G_CaptureMonitor() {
    uint32_t now = gameClocks[CLOCK_REAL];
    if (now >= fxScreenCopyTime) {
        if (glMonitorWanted) {
            int32_t x = vidViewportX - (int32_t)cameraLookOffset[0] + 345;
            int32_t y = vidViewportY - (int32_t)cameraLookOffset[1] + 180;
            drawLayer.copyToTexture(glMonitorTexture, x, y, MONITOR_CAPTURE_WIDTH, MONITOR_CAPTURE_HEIGHT);
            fxScreenCopied = 1;
            fxScreenCopyTime = now + 20;
        } else {
            fxScreenCopied = 0;
            fxScreenCopyTime = now + 550;
        }
    } else if (!glMonitorWanted) {
        fxScreenCopied = 0;
        fxScreenCopyTime = now + 550;
    }
}

void G_DrawFrame(bool hudFlag) {
    Draw_StartWorldFrame();
    Draw_OpenWorld(1, 1);
    if (!seqActive) {
        G_PlaceCamera();
    }
    G_UpdateWorldAnimation();
    if (!seqActive) {
        G_UpdateThemeColors();
        G_UpdateDrugTrip();
        G_DrawMapLayers(drugTripLevel, 0, 0, true);
        // Places the camera position at 400, 300. The pop after the debug boxes belongs to this
        // push and must stay under the same condition.
        drawLayer.pushTranslate((float)(400 - (int64_t)cameraX), (float)(300 - (int64_t)cameraY));
    }
    DrawObjectList(mapVisCurrent.backObjects, mapVisCurrent.numBackObjects, 0);
    DrawPolygons();
    DrawObjectList(mapVisCurrent.frontObjects, mapVisCurrent.numFrontObjects, 0);
    for (int32_t i = 0; i < mapVisCurrent.numFrontPolygons && i < VIS_MAX_FRONT_POLYGONS && !Draw_WorldFull(); i++) {
        GL_DrawFrontPolygon(mapVisCurrent.frontPolygons[i]);
    }
    // The front objects are drawn twice, with pass 0 below the front polygons and pass 1 above
    // them.
    DrawObjectList(mapVisCurrent.frontObjects, mapVisCurrent.numFrontObjects, 1);
    FX_DrawParticles(0);
    // The actors (entities, the player, the shots' beams): whatever the
    // scenery took of the bound, they draw.
    Draw_BeginActors();
    DrawEntities();
    Draw_EndActors();
    FX_DrawParticles(2);
    DrawLiquids();
    // Beams get their own actor bracket because they are drawn over the liquids, after the
    // entities' bracket has closed.
    Draw_BeginActors();
    FX_DrawBeams();
    Draw_EndActors();
    FX_DrawParticles(1);
    FX_DrawExplosions();
    FX_DrawLights();
    DrawRefraction();
    if (sysShowBoxes) {
        DrawDebugBoxes();
    }
    if (!seqActive) {
        // Darkness, weather and distortion follow in screen coordinates, so the camera shift has
        // to be gone by now.
        drawLayer.pop();
        G_DrawDarkness(themeDarkness);
    }
    DrawWeather();
    FX_ScreenDistortion();
    // Taken after the distortion and before the HUD, so the picture holds the finished world
    // without the HUD.
    G_CaptureMonitor();
    Draw_CloseWorld();
    if (!seqActive) {
        G_DrawHud(hudFlag);
    }
}

PLIXO_GAME_END
