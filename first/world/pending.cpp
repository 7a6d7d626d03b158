// Placeholders for first-game world functions whose real versions are not
// built yet. Each one goes when its real function lands.
#include "game/player.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

PLIXO_GAME_END
