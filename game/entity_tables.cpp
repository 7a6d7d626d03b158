// The entity tables both games keep, each with its own records and sizes:
// instances, definitions, their spawn templates and the players.
#include "game/entity.h"

PLIXO_GAME_BEGIN

Entity entities[ENTITY_MAX];
int32_t numEntities = 0;
EntityDef entityDefs[ENTITY_MAX_DEFS];
int32_t numEntityDefs = 0;
Entity entityTemplates[ENTITY_MAX_DEFS];
Entity players[ENTITY_MAX_PLAYERS];

PLIXO_GAME_END
