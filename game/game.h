// The tick's time scale, fade and game-over state, and the players' death
// fades: values the tick keeps and the rest of the engine reads.
#pragma once

#include "platform/sys/program.h"

#include <cstdint>

PLIXO_GAME_BEGIN

// The game clocks in milliseconds, read and written by role. Definitions
// and triggers name theirs by number (clockIndex, clock).
enum GameClock {
    CLOCK_REAL = 0,    // real game time: the frame loop advances it by the full elapsed time
    CLOCK_WORLD = 1,   // world: follows the time scale, stops while the AI is frozen
    CLOCK_PLAYER = 2,  // player
    GAME_CLOCKS
};
extern uint32_t gameClocks[GAME_CLOCKS];
// The clock a definition or a trigger names by number; a number out of
// range names the world clock.
inline uint32_t G_GameClock(int32_t clock) {
    return gameClocks[clock >= 0 && clock < GAME_CLOCKS ? clock : CLOCK_WORLD];
}
// End of a camera focus on a trigger (gameClocks[CLOCK_REAL]): while it lies
// ahead the camera stays on the trigger, the player's controls are off and
// the world's pitch holds.
extern uint32_t gameFocusEndTime;
// A camera focus runs: its end lies ahead of the real clock.
inline bool G_FocusRuns() {
    return gameFocusEndTime > gameClocks[CLOCK_REAL];
}
// Now on the world clock, which timers and effects count against.
inline uint32_t G_WorldTime() {
    return gameClocks[CLOCK_WORLD];
}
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

// ---------------------------------------------------------------------------
// Game start, level start and the tick
// ---------------------------------------------------------------------------

// World delta of the last tick that changed the time scale; a player's
// movement step restores the world's frame time from it.
extern uint32_t gameWorldFrameMs;
// The tick's frame time as clamped by the frame loop, before any time scale:
// players move and turn by it while the world runs slow or fast, so a stall
// never moves them further than a clamped frame.
extern uint32_t gamePlayerFrameMs;
// The level end has been reached; its sequence starts at gameLevelEndTime.
extern uint8_t gameLevelEnding;
// A finale white-out runs until gameFadeOutEnd (world clock).
extern uint8_t gameFadeOut;
extern uint32_t gameFadeOutEnd;
// The next tick starts the level (set by the level load).
extern uint8_t gameLevelStartPending;
// Local time of day at level start, milliseconds since midnight.
extern int32_t gameTimeOfDay;
// Definitions named by user_fx_spark and user_player, -1 when unknown.
extern int32_t gameSparkDef;
extern int32_t gamePlayerDef;
// Voiceovers named by user_vo1 and user_vo2.
extern int32_t gameVoice1;
extern int32_t gameVoice2;
// A monitor trigger is in view while the game is paused.
extern uint8_t gameMonitorVisible;
// Developer invulnerability.
extern uint8_t cheatGodMode;
// The item a player may pick up with the use key this tick, -1 none.
extern int32_t gameUseCandidate;

// Entities drawn before the level's polygons, filled by the tick and
// emptied by the level start and the world drawing.
#define ENTITY_BEHIND_MAX 4608
extern int32_t entityBehindList[ENTITY_BEHIND_MAX];
extern int32_t numEntityBehind;

// Resets the clocks and the per-level state when a level or a sequence
// scene begins.
void G_StartLevel();
// The title sequence (user_seq_start), and what follows a level that an
// exit, a sequence's end or a new game could not read: the title, once (a
// title whose own level is missing does not ask again).
void G_StartTitle();
void G_LevelMissing();
// The level's own sequence (map_sequence) after its exit or its finale; one
// that cannot be read (reported by its load) gives way to what a sequence
// of none does: the next level (map_nextmap), else the title.
void G_PlayLevelSequence();
// Advances every entity and the players by one tick.
void G_RunEntities();
// Lists entity index for drawing behind the polygons when it asks for it.
void G_AddToBehindList(int32_t index);
// f divided by the truncated factor; a factor that truncates below 1 would
// not divide, so f is kept then.
uint32_t G_ScaleFrameTime(uint32_t f, float factor);

PLIXO_GAME_END
