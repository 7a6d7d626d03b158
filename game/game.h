// The tick's time scale, fade and game-over state, and the players' death
// fades: values the tick keeps and the rest of the engine reads. The clocks
// (gameClocks) live with the entity tables.
#pragma once

#include <cstdint>

// 1.0 at the start of every tick; slow motion and time flux change it.
extern float gameTimeScale;
// Screen brightness 0 (black) .. 1, set by every tick.
extern float gameFadeLevel;
// Real time at which the fade-in ends, or the level end starts its sequence.
extern uint32_t gameLevelEndTime;
// Every player is dead; the game-over sequence starts at gameOverTime.
extern uint8_t gameOver;
extern uint32_t gameOverTime;

// A player's final death: its view fades out until playerDeathTime.
extern uint8_t playerDying[2];
extern uint32_t playerDeathTime[2];
