// The first game's achievements and progress file. The achievement state
// is one record; the progress variables (_x_cp1 .. _x_pha) hold its stored
// form. platform/challenge/challenge.h includes this header in place of
// the sequel's declarations when PLIXO_GAME is 1.
#pragma once

#include "first/platform/sys/first_only.h"

#include <cstddef>
#include <cstdint>

PLIXO_GAME_BEGIN

#define CHALLENGE_CHAPTERS 10
// The best score must pass this for its achievement; a fresh progress file
// starts there.
#define CHALLENGE_SCORE_TARGET 150000
// The time under the drug trip and the total play time their achievements
// ask for, in milliseconds.
#define CHALLENGE_TRIP_TIME 1800000u
#define CHALLENGE_LONG_PLAY_TIME 18000000u
// Achievements besides the collector's, which all of them earn.
#define CHALLENGE_OTHERS 19

struct ChallengeState {
    int32_t chapterReached[CHALLENGE_CHAPTERS];  // _x_cp1 .. _x_cp10
    int32_t phaReached;            // _x_pha above 0
    int32_t scoreReached;          // best score above the target
    int32_t spi;                   // _x_spi as stored
    int32_t frg;                   // _x_frg
    int32_t tripTimeReached;       // _x_ove
    int32_t longPlayTimeReached;   // _x_add
    int32_t col;                   // _x_col: every other achievement
    int32_t kam;                   // _x_kam
    int32_t dis;                   // _x_dis
    int32_t bestScore;             // _x_sco
    uint32_t tripTime;             // ms under the drug trip towards _x_ove (stored in seconds)
    uint32_t longPlayTime;         // ms towards _x_add (stored in seconds)
    int32_t gun, kil, rew, ite, dea;  // statistics counters
};

extern ChallengeState challengeState;

// "user/<user>.<game word>".
void Cfg_ProgressPath(char* out, size_t size);
// Reads the progress file at start-up into challengeState (writes a fresh
// one when there is none).
void Cfg_LoadProgress();
// Writes the progress file from the variables and the running counters;
// nothing while achievements are off.
void Cfg_Progress();
// A progress variable named by a CVAR line read after start-up: a chapter,
// _x_dmc or _x_spi, earned when new.
void Challenge_SetFromCvar(const char* name, int32_t value);
// Whether every achievement but the collector's is earned.
bool Challenge_AllUnlocked();

PLIXO_GAME_END
