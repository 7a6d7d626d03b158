// Placeholders for world rendering whose real versions are not built yet.
// Each one goes when its real function lands.
#include "render/draw.h"
#include "render/render.h"

PLIXO_GAME_BEGIN

PLIXO_GAME_END
