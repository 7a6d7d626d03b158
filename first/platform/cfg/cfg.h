// The first game's declarations of platform/cfg/cfg.h, which includes this
// header in place of the sequel's when PLIXO_GAME is 1.
#pragma once

#include "first/platform/sys/first_only.h"

PLIXO_GAME_BEGIN

// The default mouse speed, and the first variable of the progress file.
#define CFG_MOUSE_SPEED 170
#define CFG_FIRST_PROGRESS "_x_cp1"

// The lowest skill (the first game has one below its easy) and the last
// of the ways cannon fodder comes in, for their settings' ranges.
#define CFG_LOWEST_SKILL -1
#define CFG_LAST_FODDER_RAIN 2

// The first game's steps of Cfg_Init: its achievements are fixed and it has
// no database, and the game script may set the loading screen's text
// (user_info), which is then shown in the font's glyph codes.
inline void Cfg_ReadChallenges() {}
inline void Cfg_ReadDatabase() {}
void Cfg_TakeGameScriptValues();

PLIXO_GAME_END
