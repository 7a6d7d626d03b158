// Placeholders for first-game world drawing whose real version is not
// built yet. Each one goes when its real function lands.
#include "render/render.h"

PLIXO_GAME_BEGIN

uint8_t liquidWavesAdvanced = 0;

// Screens, fish tanks, holograms and tickers, liquids and gas and the
// refraction are not drawn yet.
void G_DrawTriggerScreen(int32_t) {}
void G_DrawTriggerFishtank(int32_t) {}
void G_DrawTriggerHologram(int32_t) {}
void G_DrawTriggerTicker(int32_t) {}
void G_DrawLiquid(int32_t) {}
void G_DrawGas(int32_t, float) {}
void G_DrawWaterRefraction(int32_t) {}
void G_EndRefraction() {}

PLIXO_GAME_END
