// Placeholders for platform functions whose real versions are not built
// yet. Each one goes when its real function lands.
#include "platform/gl/gl.h"

PLIXO_GAME_BEGIN

PLIXO_GAME_END
