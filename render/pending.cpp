// Placeholders for world rendering functions whose real versions are not
// built yet. Each one goes when its real function lands.
#include "render/render.h"

void G_DrawFrame(bool) {}
