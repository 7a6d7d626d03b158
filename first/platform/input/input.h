// The first game's own input calls, beside the shared ones;
// platform/input/input.h includes this header when PLIXO_GAME is 1.
#pragma once

#include "platform/sys/program.h"

PLIXO_GAME_BEGIN

// At a level load: the pad that drives the player chosen again, and its
// aim reset.
void Input_ResetPadAim();

PLIXO_GAME_END
