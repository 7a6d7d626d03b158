// The entity grid: every entity of the table filed by its position, so
// that a traced shot tests only the entities near its ray.
#pragma once

#include "platform/sys/program.h"

#include <cstdint>

#include "game/entity.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

// The entity grid: the table's entities filed by position, so that a
// traced shot tests only those near its ray. G_UpdateEntityCell is where
// the grid learns that an entity's position or size was written (the tick
// calls it for each entity it moves, spawning for each entity it adds);
// whatever reorders or empties the table, and every tick's start, calls
// G_InvalidateEntityGrid, and the next query files the whole table again.
extern SpatialGrid entityGrid;
// How far the shapes a shot can hit reach from the entity's point, with a
// little room for nudges (each game's own shapes).
float G_EntityShotExtent(const Entity& e);
void G_RebuildEntityGrid();
void G_InvalidateEntityGrid();
void G_UpdateEntityCell(int32_t index);
// The entities that may touch the segment, in table order; out takes
// ENTITY_MAX. Returns their count.
int32_t G_EntitiesNearSegment(float x1, float y1, float x2, float y2, int32_t* out);
// Of those, the entities whose shape reaches the segment from where they
// stand, ascending; every entity for a segment without finite ends. out
// takes ENTITY_MAX. Returns their count.
int32_t G_EntitiesNearShot(Vec2 from, Vec2 to, int32_t* out);

PLIXO_GAME_END
