// Placeholders for first-game world drawing whose real version is not
// built yet. Each one goes when its real function lands.
#include "render/render.h"

PLIXO_GAME_BEGIN

// Reset by the shared projection set-up; the first game draws no liquids
// of that kind.
uint8_t liquidScreenCopied = 0;
uint8_t liquidWavesAdvanced = 0;

// Screens, fish tanks, holograms and tickers, liquids and gas,
// refraction, weather overlays and the light pass are not drawn yet.
void G_DrawTriggerScreen(int32_t) {}
void G_DrawTriggerFishtank(int32_t) {}
void G_DrawTriggerHologram(int32_t) {}
void G_DrawTriggerTicker(int32_t) {}
void G_DrawLiquid(int32_t) {}
void G_DrawGas(int32_t, float) {}
void G_DrawWaterRefraction(int32_t) {}
void G_EndRefraction() {}
void FX_DrawLights() {}
void G_DrawWeatherOverlay(int32_t, float, float, bool) {}
void G_DrawUnderwater() {}
void FX_AddFlash(int32_t, float, float, float, float, float, float, float, float) {}
void FX_AddLightCone(float, float, float, float, float, float, float, float, float, bool) {}

PLIXO_GAME_END
