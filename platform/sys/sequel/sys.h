// The sequel's declarations of platform/sys/sys.h, which includes this header when
// PLIXO_GAME is 2; the first game's are in first/platform/sys/sys.h.
#pragma once

#include "platform/sys/sequel/sequel_only.h"

PLIXO_GAME_BEGIN

// The function keys open no menu page while a menu is open.
#define SYS_MENU_KEYS_OVER_MENU 0
// The frame rate is printed in the GUI colour.
#define SYS_FPS_COLOR cfgGuiColor
// Each mode's drawing prepares its own frame.
inline void Sys_BeginFrameDraw() {}

PLIXO_GAME_END
