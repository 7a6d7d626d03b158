// Save games and checkpoints: what carries a game from one level to the
// next, kept in memory as two checkpoints and written to six slot files.
#pragma once

#include "platform/sys/program.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "game/entity.h"
#include "world/map.h"

// Each game's own records, tables and services.
#if PLIXO_GAME == 1
#include "first/world/save.h"
#else
#include "world/sequel/save.h"
#endif

PLIXO_GAME_BEGIN

// Copies what a save keeps of a player (its statistics and weapons) from
// one record to another, the game's own counters (Save_CopyOwnStats)
// included.
void Save_CopyStats(Entity* to, const Entity& from);

PLIXO_GAME_END
