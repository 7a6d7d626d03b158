// Entity movement: velocity, gravity, collision with the level's lines,
// landing, and the cosmetic angles the drawing reads.
#pragma once

#include "platform/sys/program.h"

#include "game/entity.h"

// Both games move a body a tenth of its speed each millisecond, and friction
// takes this much off the speed of a body it brakes each millisecond (a
// walker on the ground, a flyer that lets go). Together they set how far a
// walk slides on once its key is let go.
#define MOVE_STEP_PER_MS 0.1f
#define MOVE_FRICTION_PER_MS 0.002f

// Each game's own movement code.
#if PLIXO_GAME == 1
#include "first/game/move.h"
#else
#include "game/sequel/move.h"
#endif
