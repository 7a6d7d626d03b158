// Placeholders for first-game world drawing whose real version is not
// built yet. Each one goes when its real function lands.
#include "render/render.h"

PLIXO_GAME_BEGIN

PLIXO_GAME_END
