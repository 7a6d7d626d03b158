// Entity definitions, the entity record and the instance table.
//
// One record type, Entity, serves the live entities, the spawn template of
// every definition, the two players, the assist entities and the entity
// that each trigger carries. Definitions (EntityDef) are read once from the
// game scripts; their index is also the index of their template.
#pragma once

#include "platform/sys/program.h"

#include <cstdint>
#include <cstdio>

#include "game/game.h"
#include "platform/util/util.h"

// Each game's own records, tables and services.
#if PLIXO_GAME == 1
#include "first/game/entity.h"
#else
#include "game/sequel/entity.h"
#endif

PLIXO_GAME_BEGIN

// Whether p names a record of players (0, and 1 where two can play).
inline bool G_ValidPlayer(int32_t p) {
    return p >= 0 && p < ENTITY_MAX_PLAYERS;
}

PLIXO_GAME_END
