// How far beside a use box the player's body still reaches it
// (world/use_reach.cpp).
#pragma once

#include "platform/sys/program.h"

#include <cstdint>

#include "game/entity.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

// A player who lets go of a walk key slides on and stops where the slide
// ends, seldom with its centre in a switch's box. The body reaches a box it
// stands beside: half its width, and a margin of about a body and a half,
// so that a stop a step short of it or a step past it still reaches (the
// first game's walk slides on for hundreds of units, hard to judge to a
// step).
#define USE_REACH_MARGIN 48.0f

// The use box the player's body stands beside, for a player whose point
// lies in no use box: among the triggers of the visibility block that
// usable accepts, the
// nearest whose box, widened each side by the player's half-width and the
// margin, holds the point across while its own height holds it, and that no
// wall parts from the player (the first of equals). -1 none.
// A player held by a wall or a field on one side has walked past a box on
// the other and slid into it: boxes on that other side reach it from as far
// as its body and a full-speed walk's slide.
int32_t G_UseBoxBeside(const Entity& player, const VisBlock& block, bool (*usable)(int32_t trigger));

PLIXO_GAME_END
