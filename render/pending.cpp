// Placeholders for world rendering whose real versions are not built yet.
// Each one goes when its real function lands.
#include <cmath>

#include "render/draw.h"
#include "render/render.h"

uint8_t liquidWavesAdvanced = 0;
uint8_t liquidScreenCopied = 0;

// Liquids, rain and the weather overlays are drawn
// by their own drawers, not built yet: until then the view passes call
// these, which draw nothing and leave the records as they were.
void G_DrawRain(int32_t, float, float, bool) {}
void G_DrawLiquid(int32_t, float, float) {}
void G_DrawWaterRefraction(int32_t) {}
void G_EndWaterRefraction() {}
void G_DrawUnderwater() {}
void G_DrawRainBands(float, float, int32_t) {}
void G_DrawWeatherSheet(int32_t, float, float, int32_t) {}

// Stands in for the entity beams: the trail is as long as the mover is fast.
float FX_TrailLength(const Entity&, const Entity& mover) {
    return (fabsf(mover.velocityX) + fabsf(mover.velocityY)) * 11.0f;
}

// --- Called by entity drawing ----------------------------------------------

// Entity scissor boxes, glows, trails, plasma beams, entity lights and
// flashlights, monitor screens and static come with their own drawers:
// until then an entity is drawn without them.
bool G_EntityScissor(const Entity&) {
    return false;
}
// The glow is only marked, with its alpha and scale in thousandths.
void G_DrawEntityGlow(const Entity&, float, float, float alpha, float scale) {
    drawLayer.mark("G_DrawEntityGlow", (int32_t)(alpha * 1000.0f), (int32_t)(scale * 1000.0f));
}
void FX_DrawPowerupTrail(const Entity&, float, float, float) {}
void FX_DrawPlasmaBeam(const Entity&, const Entity&, float, float, float) {}
void G_EntityLights(const Entity&, const Entity&, float, float, int32_t, float, float, int32_t, int32_t, bool) {}
void G_EntityFlashlights(const Entity&, const Entity&, float, float, int32_t, uint32_t, float, float, float, float,
                         int32_t, bool) {}

// --- Called by the trigger-object drawers ----------------------------------

// Waterfalls come with the liquid drawing.
void G_DrawWaterfall(int32_t) {}
