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

PLIXO_GAME_END
