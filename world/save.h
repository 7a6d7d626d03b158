// Save games and checkpoints: what carries a game from one level to the
// next, kept in memory as two checkpoints and written to six slot files.
#pragma once

#include "platform/sys/program.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "game/entity.h"
#include "world/map.h"

// Each game's own records, tables and services.
#if PLIXO_GAME == 1
#include "first/world/save.h"
#else
#include "world/sequel/save.h"
#endif
