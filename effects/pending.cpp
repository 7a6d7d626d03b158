// Placeholders for effect functions whose real versions are not built yet.
// Each one goes when its real function lands.
#include "effects/effects.h"

void FX_ClearEffects() {}
