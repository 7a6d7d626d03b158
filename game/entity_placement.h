// The checks of a level's ENTITY_SET line before it places an entity, both
// games alike (game/entity_index.cpp).
#pragma once

#include "platform/sys/program.h"

#include <cstdint>

PLIXO_GAME_BEGIN

// The definition the line places, its fields read (complete: all of
// them): -1 when it cannot be placed, warned about and kept for the level
// writer (world/map_kept.h).
int32_t G_PlacedDefinition(const char* line, bool complete, const char* name);
// Whether the entity table takes another placement (a player's always);
// past its room the line is dropped, warned about once, and the level is
// cut.
bool G_PlacementHasRoom(bool player);

PLIXO_GAME_END
