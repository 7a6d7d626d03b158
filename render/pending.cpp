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
