// The first game's entity tables, its one player and the game clocks.
#include "game/entity.h"

PLIXO_GAME_BEGIN

Entity entities[ENTITY_MAX];
int32_t numEntities = 0;
EntityDef entityDefs[ENTITY_MAX_DEFS];
int32_t numEntityDefs = 0;
Entity entityTemplates[ENTITY_MAX_DEFS];
Entity players[ENTITY_MAX_PLAYERS];
int32_t gameBossSerial = 0;
int32_t mapObjectivesLeft = 0;
int32_t entityAcidDef = -1;
// The first game has one player and no co-op.
int32_t numPlayers = 1;

uint32_t gameClocks[3];

PLIXO_GAME_END
