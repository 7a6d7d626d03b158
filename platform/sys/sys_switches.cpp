// Developer and display switches, read once after the configuration.
#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

// Turns configuration variables into byte switches; a later switch may depend on an earlier one.
PLIXO_GAME_BEGIN

uint8_t sysShowBoxes = 0;
uint8_t sysCheats = 0;
uint8_t sysDeveloper = 0;
uint8_t sysPromo = 0;
uint8_t sysLobotomy = 0;
uint8_t sysShowFps = 0;
uint8_t sysChallengesOn = 1;

void Sys_ReadSwitches() {
    sysShowBoxes = Cfg_GetInt("user_bbox") == 1;
    sysCheats = Cfg_GetInt("user_cheats") == 1;
    sysDeveloper = Cfg_GetInt("user_developer") == 1;
    // Clamped to three levels: 5 becomes 2, -1 becomes 0. Level 2 also forces sysLobotomy on.
    sysPromo = (uint8_t)G_ClampInt(Cfg_GetInt("user_promo"), 0, 2);
    sysLobotomy = sysPromo > 1 || Cfg_GetInt("user_lobotomy") == 1;
    sysShowFps = Cfg_GetInt("user_fps") == 1;
    // Needs the developer and cheat switches already read.
    sysChallengesOn = (!sysDeveloper && !sysCheats) || sysUglyHack;
}

PLIXO_GAME_END
