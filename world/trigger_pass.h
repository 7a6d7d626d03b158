// Passing a fired trigger's activation on: both games' trigger firing.
#pragma once

#include "platform/sys/program.h"

#include <cstdint>

PLIXO_GAME_BEGIN

// Passes a fired trigger's activation to what its link names (a restore
// trigger re-arms its target); nothing for link 0.
void G_PassTriggerLink(int32_t trigger);

PLIXO_GAME_END
