// Weapon slots, shot tracing and firing.
#pragma once

#include "platform/sys/program.h"

#include <cstdint>

#include "game/entity.h"

// What a ray test of a traced shot gives when it misses.
#define SHOT_MISS 10000.0f

// Each game's own records, tables and services.
#if PLIXO_GAME == 1
#include "first/game/weapon.h"
#else
#include "game/sequel/weapon.h"
#endif

PLIXO_GAME_BEGIN

// The step of every ray test of a traced shot: whether the distance a ray
// test gave is a hit nearer than the nearest so far. A miss (SHOT_MISS)
// never is, not even on a shot whose range reaches past it; a hit further
// off than SHOT_MISS is a hit like any other.
bool G_RayHitNearer(float distance, float nearest);

// Each game's rule for a linedef that a shot or a throw leaving the body
// meets: -1 it lets shots through, 0 met from above (a floor) or from the
// left (a wall open there), 1 from below (a ceiling) or from the right.
int32_t G_ShotLinedefSide(int32_t linedef);
// The surface (a linedef of the visibility column) that the way from a
// shooter's body to where its shot would leave crosses first, from its
// open side; -1 none. The leave point then moves onto that surface, a
// hair short of it on the body's side.
int32_t G_ShotLeaveSurface(int32_t column, Vec2 body, Vec2* leave);
// The same for a step of a shot in flight from one tick's place to the
// next: a line a mover carried in the tick is crossed as seen from where
// it stood before it moved.
int32_t G_ShotStepSurface(int32_t column, Vec2 from, Vec2* to);

PLIXO_GAME_END
