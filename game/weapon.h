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

PLIXO_GAME_END
