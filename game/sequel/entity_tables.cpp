// The sequel's own entity tables beside the shared ones: the players'
// states, the assists, the default record and the game's counters.
#include "game/entity.h"
#include "game/player.h"

PLIXO_GAME_BEGIN

PlayerState playerStates[ENTITY_MAX_PLAYERS];
Entity entityAssists[ENTITY_MAX_ASSISTS];
int32_t numEntityAssists = 0;
Entity entityDefaultRecord;

int32_t gameDroneDef = -1;
int32_t gameBossCounter = 0;
uint8_t gameWeakPointHit = 0;

PLIXO_GAME_END
