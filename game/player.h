// The players: their controls, the state beside the player entities, and
// the player think and aim.
#pragma once

#include "platform/sys/program.h"

#include "game/entity.h"

// Each game's own records and services.
#if PLIXO_GAME == 1
#include "first/game/player.h"
#else
#include "game/sequel/player.h"
#endif
