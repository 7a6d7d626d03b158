// Placeholders for effect and HUD functions whose real versions are not
// built yet. Each one goes when its real function lands.
#include "effects/effects.h"

void FX_ParseEffect(const char*, const char*) {}
void FX_EntityEvent(const Entity&, int32_t, int32_t, float, float, int32_t, uint8_t) {}
void G_BossHealthChanged(const Entity&) {}
