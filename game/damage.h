// Damage and death: each game's own hits, kills, area damage and deaths.
#pragma once

#include "platform/sys/program.h"

#if PLIXO_GAME == 1
#include "first/game/damage.h"
#else
#include "game/sequel/damage.h"
#endif
