// What a burst shows and what its blast deals, as the players see and
// feel it: where a blast or a spill of blood of the tick just run showed,
// and what the falloff of a blast deals a body it reaches.
#pragma once

#include <cstdint>

#include "game/entity.h"

// What a blast of that damage and radius centred at (x, y) deals a body:
// it reaches a body whose nearer end (its feet or, taller than wide, its
// top) lies within the radius beyond its width, and falls off from the
// full damage at its width to 1 at the rim.
int32_t BlastDeals(const Entity& body, float x, float y, int32_t damage, float radius);
// Where a blast (not a light alone) put up in the tick just run shows;
// false when there is none.
bool BlastOfThisTick(float* x, float* y);
// Where blood spilled in the tick just run, as a shot spent in flesh
// spills it where it burst; false when none did.
bool BloodOfThisTick(float* x, float* y);
