// A hand-built level for the movement tests and the tick benchmark:
// linedefs with their collision vectors, listed in visibility blocks.
#pragma once

#include <cstdint>

#include "game/entity.h"

// The normal and saved end of linedef l, as the map build computes them.
void SetTestCollisionVectors(int32_t l);
// Appends a linedef with its normal and saved end; kind 0 floor, 1 ceiling
// (for a wall: 0 open on the left, 1 open on the right).
int32_t AddTestLinedef(float x1, float y1, float x2, float y2, uint8_t kind);
// Lists every linedef in every visibility block (non-vertical first).
void ListTestLinedefs();
// Lists in each block the linedefs within reach of its column: those whose
// x range meets the column widened by margin on both sides.
void ListTestLinedefsByColumn(float margin);
// A definition of the given think kind and movetype with a template of that
// radius, height and speed.
int32_t AddMoverDefinition(const char* name, int32_t thinkKind, int32_t moveType, float width, float height,
                           float speed);
// Appends an instance of a definition at a point; returns its index.
int32_t PlaceEntity(int32_t def, float x, float y);
// One world tick of dt milliseconds as the frame loop runs it, entities
// only (no start request, no level start).
void RunWorldTick(uint32_t dt);
