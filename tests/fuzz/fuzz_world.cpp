/*
 * Runs a loaded level through its drawing and breaking code without playing it. Each round points
 * the camera at one trigger, draws objects and entities one by one and then a whole frame, refills
 * the per-tick pools and breaks the next triggers, so later rounds draw what earlier ones broke.
 * It works on the engine's global tables, so the level has to be loaded beforehand.
 */
#include "tests/fuzz/fuzz_world.h"

#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "tests/render/draw_recorder.h"
#include "world/map.h"

namespace {

const int32_t kBreaksPerFrame = 16;

void LookAtTrigger(int32_t t) {
    if (t < 0 || t >= numMapTriggers) {
        return;
    }
    cameraX = G_FloatToInt(mapTriggers[t].centerX);
    cameraY = G_FloatToInt(mapTriggers[t].centerY);
#if PLIXO_GAME == 2
    cameraX2 = cameraX;
    cameraY2 = cameraY;
#endif
}

// Within one frame's bound of the world's drawing, as a game frame draws.
void DrawEverything() {
    Draw_StartWorldFrame();
    Draw_OpenWorld(1, 1);
    for (int32_t pass = 0; pass < 2; pass++) {
        for (int32_t o = 0; o < numMapTriggerObjects && o < MAP_MAX_TRIGGER_OBJECTS; o++) {
            G_DrawTriggerObject(o, pass);
        }
    }
    for (int32_t i = 0; i < numEntities && i < ENTITY_MAX; i++) {
#if PLIXO_GAME == 2
        entities[i] = G_DrawWorldEntity(entities[i], false);
#else
        G_DrawEntity(entities[i], entities[i].x, entities[i].y, 1.0f, 1.0f, true);
#endif
    }
    Draw_CloseWorld();
    DrawRecorder::Clear();
    // And the whole frame a game draws: polygons, liquids, effects, HUD.
    G_DrawFrame(true);
    DrawRecorder::Clear();
}

void Break(int32_t t, bool forced) {
#if PLIXO_GAME == 2
    G_BreakTrigger(t, forced);
#else
    (void)forced;
    G_BreakTrigger(t);
#endif
    G_ShatterTrigger(t);
}

}  // namespace

void Fuzz_DrawAndBreak(int frames) {
    int32_t next = 0;
    for (int f = 0; f < frames; f++) {
        LookAtTrigger(numMapTriggers > 0 ? f % numMapTriggers : -1);
        DrawEverything();
        G_RefillTickPools();
        // The index carries on across rounds, so a trigger is broken at most once: 40 triggers go
        // as 16, 16 and 8.
        for (int32_t k = 0; k < kBreaksPerFrame && next < numMapTriggers; k++, next++) {
            Break(next, f % 2 == 1);
        }
    }
    // Without this the breaks of the last round would go undrawn.
    DrawEverything();
}
