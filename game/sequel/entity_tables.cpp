// The entity tables: instances, definitions, templates, players and the
// game clocks.
#include "game/entity.h"
#include "game/player.h"

// Holds the storage that the entity code shares: fixed arrays, several with a count of the entries
// in use beside them. A definition and its template sit at the same index.
PLIXO_GAME_BEGIN

Entity entities[ENTITY_MAX];
int32_t numEntities = 0;
EntityDef entityDefs[ENTITY_MAX_DEFS];
int32_t numEntityDefs = 0;
Entity entityTemplates[ENTITY_MAX_DEFS];
Entity players[ENTITY_MAX_PLAYERS];
int32_t numPlayers = 1;
PlayerState playerStates[ENTITY_MAX_PLAYERS];
Entity entityAssists[ENTITY_MAX_ASSISTS];
int32_t numEntityAssists = 0;
Entity entityDefaultRecord;

uint32_t gameClocks[GAME_CLOCKS];
int32_t gameDroneDef = -1;
int32_t gameBossCounter = 0;
uint8_t gameWeakPointHit = 0;

PLIXO_GAME_END
