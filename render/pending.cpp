// Placeholders for world rendering whose real versions are not built yet.
// Each one goes when its real function lands.
#include <cmath>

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

// Lights, flashes and glows: nothing is added or drawn until the light pass
// is built.
void FX_AddLight(float, float, float, float, float, float, float) {}
void FX_AddFlash(float, float, float, float, float, float, float, float, int32_t) {}
void FX_DrawGlow(float, float, float, const float*, float) {}
void FX_DrawGlowLine(float, float, float, float, const float*, float, float, float) {}
// Stands in for the entity beams: the trail is as long as the mover is fast.
float FX_TrailLength(const Entity&, const Entity& mover) {
    return (fabsf(mover.velocityX) + fabsf(mover.velocityY)) * 11.0f;
}
