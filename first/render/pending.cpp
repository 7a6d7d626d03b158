// Placeholders for first-game world drawing whose real version is not
// built yet. Each one goes when its real function lands.
#include "render/render.h"

PLIXO_GAME_BEGIN

uint8_t liquidWavesAdvanced = 0;

// Trigger transitions come with the trigger drawing; until then no
// trigger's contact hurts.
float G_TriggerFade(int32_t) {
    return 0.0f;
}
// Trigger objects, liquids and gas and the refraction are not drawn yet.
void G_DrawTriggerObject(int32_t, int32_t) {}
void G_DrawLiquid(int32_t) {}
void G_DrawGas(int32_t, float) {}
void G_DrawWaterRefraction(int32_t) {}
void G_EndRefraction() {}

PLIXO_GAME_END
