// Placeholders for first-game effect functions whose real versions are not
// built yet. Each one goes when its real function lands.
#include "effects/effects.h"
#include "effects/hud.h"
#include "render/render.h"

PLIXO_GAME_BEGIN

int32_t numFxLights = 0;
int32_t numFxFlashes = 0;

void FX_ClearEffects() {}
// The map clear empties the particles; there are none yet.
void FX_ClearParticles() {}
void FX_VanishFlash(float, float, float) {}
void G_UpdateBossBars(const Entity&) {}
void G_SetHudIcon(int32_t) {}

PLIXO_GAME_END
