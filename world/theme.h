// Floor styles and themes: the named looks that the game scripts define
// and levels refer to by name.
#pragma once

#include "platform/sys/program.h"

#include <cstdint>
#include <cstdio>

#include "platform/util/util.h"

// Each game's own records, tables and services.
#if PLIXO_GAME == 1
#include "first/world/theme.h"
#else
#include "world/sequel/theme.h"
#endif
