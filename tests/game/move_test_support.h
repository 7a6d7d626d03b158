// Helpers of the movement tests and the tick benchmark: definitions and
// entities made in place, the visibility lists of a hand-made level, and
// one tick as the frame loop runs it.
#pragma once

#include <cstdint>

#include "game/entity.h"

// Builds the collision vectors of the linedefs and lists every one in every
// visibility block (non-vertical first), for tests that need that exact
// table.
void ListTestLinedefs();
// A definition of the given think kind and movetype with a template of that
// radius, height and speed.
int32_t AddMoverDefinition(const char* name, int32_t thinkKind, int32_t moveType, float width, float height,
                           float speed);
// Appends an instance of a definition at a point; returns its index.
int32_t PlaceEntity(int32_t def, float x, float y);
// One game frame of dt milliseconds as the frame loop runs it: the real
// clock advances by dt and the tick gets dt clamped to 77.
void RunWorldTick(uint32_t dt);
