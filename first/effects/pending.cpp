// Placeholders for first-game effect functions whose real versions are not
// built yet. Each one goes when its real function lands.
#include "effects/effects.h"
#include "render/render.h"

PLIXO_GAME_BEGIN

int32_t numFxLights = 0;
int32_t numFxFlashes = 0;

void FX_ClearEffects() {}
// The map clear empties the particles; there are none yet.
void FX_ClearParticles() {}

PLIXO_GAME_END
