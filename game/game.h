// Game start, level start and the game tick.
#pragma once

#include <cstdint>

// [0] real game time, [1] world time, [2] player time, in milliseconds.
extern uint32_t gameClocks[3];
// Screen brightness of the frame, 0 black.
extern float gameFadeLevel;
// Players in the game: 1, or 2 in co-op.
extern int32_t numPlayers;
// Two favourite weapon slots of each player.
extern int32_t playerFavourites[2][2];

// Prepares the game once at start-up.
void G_Init();
// The game tick, and its place while the game is paused.
void G_RunFrame();
void G_RunPausedFrame();
// Aims the mouse player at the pointer; force aims even without motion.
void G_PlayerMouseAim(bool force);
