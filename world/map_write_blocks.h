// Blocks of a level file that both games' level writers write alike
// (world/map_write_layers.cpp; the LAYER lines are declared in world/map.h).
#pragma once

#include "platform/sys/program.h"

#include <cstdio>

#include "world/map.h"

PLIXO_GAME_BEGIN

// One MULTITAP block of a level file: its entity and trigger links up to its
// count (held within the record), then the game's block end word.
void Map_WriteMultitap(FILE* file, const Multitap& multitap);

PLIXO_GAME_END
