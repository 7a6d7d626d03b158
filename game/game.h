// The tick's time scale, fade and game-over state, and the players' death
// fades: values the tick keeps and the rest of the engine reads.
#pragma once

#include <cstdint>

// Game clocks in milliseconds: [0] real game time, [1] world, [2] player.
extern uint32_t gameClocks[3];
// Players in the game: 1, or 2 in co-op.
extern int32_t numPlayers;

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

// Two favourite weapon slots of each player.
extern int32_t playerFavourites[2][2];

// Prepares the game once at start-up.
void G_Init();
// The game tick, and its place while the game is paused.
void G_RunFrame();
void G_RunPausedFrame();
// Aims the mouse player at the pointer; force aims even without motion.
void G_PlayerMouseAim(bool force);

// A monitor trigger is in view: the frame captures a monitor picture. Set
// by the tick, cleared at the end of every drawn frame.
extern uint8_t gameMonitorVisible;
// Entities drawn before the others (behind timers, FX_RENDERFIRST),
// gathered by the tick and emptied by the world drawing.
extern int32_t entityBehindList[];
extern int32_t numEntityBehind;

// ---------------------------------------------------------------------------
// What a game carries from level to level (reset and carried by the level
// load and the save games)
// ---------------------------------------------------------------------------

// Skill of the running game, taken from user_skill at each level load.
extern int32_t gameSkill;
extern int32_t gameScore;
extern int32_t gameKills;
// Kills announced at 100 and 200.
extern int32_t gameKillStreak;
// Player-clock time at which the timer some weapons start ends, and what
// was left of it when the last level ended.
extern uint32_t gameTimerEnd;
extern uint32_t gameTimerLeft;
// The player character of a new game, -1 when user_player names none.
extern int32_t gamePlayerDef;
// The next tick runs the level start.
extern uint8_t gameLevelStartPending;

// Resets the clocks and the per-level state when a level begins.
void G_StartLevel();
