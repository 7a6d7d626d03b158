// The entity tables both games keep (game/entity_tables.cpp), each with its
// own records and sizes. Each game's entity header includes this once its
// records are declared, before the inline queries that read the tables.
#pragma once

#include "platform/sys/program.h"

PLIXO_GAME_BEGIN

extern Entity entities[ENTITY_MAX];
extern int32_t numEntities;
extern EntityDef entityDefs[ENTITY_MAX_DEFS];
extern int32_t numEntityDefs;  // also the count of entityTemplates
extern Entity entityTemplates[ENTITY_MAX_DEFS];
// The players: the first game has one.
extern Entity players[ENTITY_MAX_PLAYERS];

// Whether an index names an entry of the entity table in use.
inline bool G_ValidEntity(int32_t index) {
    return index >= 0 && index < numEntities && index < ENTITY_MAX;
}

PLIXO_GAME_END
