// The sequel's declarations of platform/cfg/cfg.h, which includes this header when
// PLIXO_GAME is 2; the first game's are in first/platform/cfg/cfg.h.
#pragma once

#include "platform/sys/sequel/sequel_only.h"

PLIXO_GAME_BEGIN

// The default mouse speed, and the first variable of the progress file.
#define CFG_MOUSE_SPEED 255
#define CFG_FIRST_PROGRESS "user_p1f1"

// The lowest skill (the first game has one below its easy) and the last
// of the ways cannon fodder comes in, for their settings' ranges.
#define CFG_LOWEST_SKILL 0
#define CFG_LAST_FODDER_RAIN 3

// The sequel's steps of Cfg_Init: the challenge list after the command
// line, and the database script before the progress file.
void Cfg_ReadChallenges();
void Cfg_ReadDatabase();
inline void Cfg_TakeGameScriptValues() {}

PLIXO_GAME_END
