// Cannon-fodder lists: named lists of entity definitions from which enemies
// are spawned around the camera.
#pragma once

#include "platform/sys/program.h"

#include <cstdint>

// Each game's own records, tables and services.
#if PLIXO_GAME == 1
#include "first/game/fodder.h"
#else
#include "game/sequel/fodder.h"
#endif
