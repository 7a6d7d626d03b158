// Placeholders for game functions whose real versions are not built yet.
// Each one goes when its real function lands.
#include "game/entity.h"

void G_MeasureEntity(int32_t) {}
void G_AttachToParent(int32_t) {}
