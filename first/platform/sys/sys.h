// The first game's declarations of platform/sys/sys.h, which includes this
// header in place of the sequel's when PLIXO_GAME is 1.
#pragma once

#include "first/platform/sys/first_only.h"

PLIXO_GAME_BEGIN

// The function keys open their menu pages over an open menu too.
#define SYS_MENU_KEYS_OVER_MENU 1
// The frame rate is printed in the text colour.
#define SYS_FPS_COLOR cfgTextColor
// Every frame starts cleared, with the screen's projection and no lights.
void Sys_BeginFrameDraw();

PLIXO_GAME_END
