// Weapon slots, shot tracing and firing.
#pragma once

#include "platform/sys/program.h"

#include <cstdint>

#include "game/entity.h"

// Each game's own records, tables and services.
#if PLIXO_GAME == 1
#include "first/game/weapon.h"
#else
#include "game/sequel/weapon.h"
#endif
