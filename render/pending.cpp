// Placeholders for world rendering whose real versions are not built yet.
// Each one goes when its real function lands.
#include "render/render.h"

int32_t numFxLights = 0;
int32_t numFxFlashes = 0;
uint8_t liquidWavesAdvanced = 0;
uint8_t liquidScreenCopied = 0;

// Trigger objects, grass, entities, players, liquids, rain, lights and the
// weather overlays are drawn by their own drawers, not built yet: until
// then the view passes call these, which draw nothing and leave the
// records as they were.
void G_DrawTriggerObject(int32_t, int32_t) {}
void G_DrawGrass(int32_t) {}
Entity G_DrawWorldEntity(Entity e, bool) {
    return e;
}
void G_DrawPlayer(Entity, int32_t) {}
void G_DrawRain(int32_t, float, float, bool) {}
void G_DrawLiquid(int32_t, float, float) {}
void G_DrawWaterRefraction(int32_t) {}
void G_EndWaterRefraction() {}
void FX_DrawLights() {}
void G_DrawDarkness() {}
void G_DrawUnderwater() {}
void G_DrawRainBands(float, float, int32_t) {}
void G_DrawWeatherSheet(int32_t, float, float, int32_t) {}

// --- Called by the display, sign, elevator, exit, teleport, dispenser and
// background-row drawers ------------------------------------------------------

// Lights and entity drawing come with the entity and light drawers: until
// then nothing is lit and an embedded entity is returned as it was.
void FX_AddLight(float, float, float, float, float, float, float) {}
void FX_AddGlowLine(float, float, float, float, float, float, float, float, float) {}
Entity G_DrawEntity(Entity e, float, float, float, float, bool) {
    return e;
}
void G_DrawEntityPart(Entity, Entity, float, float, float, float, int32_t, bool) {}
void G_EntityLights(const Entity&, const Entity&, float, float, int32_t, float, float, int32_t, int32_t, bool) {}
// Screens, terminals and static come with the terminal drawers.
void G_DrawSmallScreen(float, float, bool, bool, float, bool, bool) {}
void G_DrawTerminal(int32_t, float, float, int32_t, float, bool, bool, bool) {}
void G_DrawScreenStatic(int32_t, int32_t, int32_t, int32_t, float, float, bool) {}
void G_DrawLargeScreen(int32_t, int32_t, float, bool, bool, bool) {}
void G_DrawMonitorScreen(int32_t, int32_t, float, int32_t, bool, float) {}
// Stretched trigger pieces, embedded-entity refreshes and the broken flicker come
// with the trigger-object dispatcher's helpers: until then they draw and
// change nothing.
void G_DrawShadedImageRegion(const ImageRecord*, float, float, int32_t, int32_t, float, float, float, float, float,
                             bool, bool) {}
void G_UpdateTriggerEntity(int32_t) {}
void G_TriggerEntitySound(int32_t) {}
void G_FlickerTriggerState(int32_t, int32_t, int32_t, bool) {}
