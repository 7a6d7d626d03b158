// Trigger rules both games give the same trigger types
// (world/trigger_rules.cpp).
#pragma once

#include "platform/sys/program.h"

#include <cstdint>

#include "world/map.h"

PLIXO_GAME_BEGIN

// The breaking rule both games give the same types: 1 when the trigger
// breaks (counters, damage areas, information computers, monitors, screens,
// terminals and tickers; a window whose link is below 3; a sign whose link
// is not 1), 0 when it does not, -1 for a type whose rule is the game's own.
int32_t G_CommonTriggerBreaks(const Trigger& t);

PLIXO_GAME_END
