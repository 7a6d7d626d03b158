// The sequel's own steps of Cfg_Init: the challenge list and the database.
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/script/script.h"

PLIXO_GAME_BEGIN

void Cfg_ReadChallenges() {
    Challenge_Init();
}

void Cfg_ReadDatabase() {
    Script_Load("script/gui/database.txt", SCRIPT_DATA_ONLY);
}

PLIXO_GAME_END
