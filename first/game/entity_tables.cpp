// The first game's own entity tables beside the shared ones: the boss
// serial, the objectives left and the acid definition.
#include "game/entity.h"

PLIXO_GAME_BEGIN

int32_t gameBossSerial = 0;
int32_t mapObjectivesLeft = 0;
int32_t entityAcidDef = -1;

PLIXO_GAME_END
