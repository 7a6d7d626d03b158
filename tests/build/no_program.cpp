// Compiled without PLIXO_GAME: an engine header must refuse to say which
// program's records it means.
#include "game/entity.h"
