// Placeholders for first-game menu and sequence functions whose real
// versions are not built yet. Each one goes when its real function lands.
#include "frontend/gui.h"

PLIXO_GAME_BEGIN

PLIXO_GAME_END
