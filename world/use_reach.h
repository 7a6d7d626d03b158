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

// How far the feet may stand off a floor's height and still stand level
// with it.
#define USE_FEET_LEVEL 2.0f

// The use box the player's body stands beside, for a player whose point
// lies in no use box: among the triggers of the visibility block that
// reaches accepts for the player (it judges the height), the nearest whose
// box, widened each side by the player's half-width and the margin, holds
// the point across, and that no wall parts from the player (the first of
// equals). -1 none.
// A player held by a wall or a field on one side has walked past a box on
// the other and slid into it: boxes on that other side reach it from as far
// as its body and a full-speed walk's slide.
int32_t G_UseBoxBeside(const Entity& player, const VisBlock& block,
                       bool (*reaches)(const Entity& player, int32_t trigger));

// The height a use box is reached at: its box holds the player's point.
bool G_UseBoxHoldsPlayer(const Entity& player, int32_t trigger);

// Whether the player's feet stand level with a floor at height y.
bool G_FeetLevelWith(const Entity& player, float y);

// A lift or a teleport is a platform: the line its object owns, -1 none.
int32_t G_PlatformLine(int32_t trigger);
// Whether the player stands on the trigger's platform: on the ground, over
// the line, its feet level with it. A lift at the floor of its shaft
// stands on that floor: a player on it may stand on the floor's line.
bool G_StandsOnPlatform(const Entity& player, int32_t trigger);
// Whether a lift or teleport is used from beside it, by a player on the
// ground at the floor it stands on: a teleport that leads somewhere
// (teleportLeads) whose pad is level with the feet, or a lift resting where
// a call sets it off (liftCallable) at either end of a shaft whose end is
// level with them: one resting at the other end comes to the player, one
// resting here boards the player (G_LiftBoardingX) and sets off, as it does
// for a player on it. Every other trigger: false.
bool G_PlatformBeside(const Entity& player, int32_t trigger, bool (*teleportLeads)(int32_t trigger),
                      bool (*liftCallable)(int32_t trigger));
// Where a player on the ground whose feet are level with a lift's platform
// stands once it boards the lift: where it stands when over the line, else
// on the platform next to where it stood, its body on the deck when the deck
// is that wide. False (x untouched) when the feet are not level with it.
bool G_LiftBoardingX(const Entity& player, int32_t trigger, float* x);
// The first trigger of the block that isLift accepts and whose platform
// the player stands on; -1 none.
int32_t G_LiftUnderFeet(const Entity& player, const VisBlock& block, bool (*isLift)(int32_t trigger));

PLIXO_GAME_END
