// Entity movement: velocity, gravity, collision with the level's lines,
// landing, and the cosmetic angles the drawing reads.
#pragma once

#include "platform/sys/program.h"

#include "game/entity.h"

// Each game's own movement code.
#if PLIXO_GAME == 1
#include "first/game/move.h"
#else
#include "game/sequel/move.h"
#endif
