// The think of computer-driven entities: each game's own wake and sleep,
// turning, think kinds, aiming, attacks and movement intents.
#pragma once

#include "platform/sys/program.h"

#if PLIXO_GAME == 1
#include "first/game/think.h"
#else
#include "game/sequel/think.h"
#endif
