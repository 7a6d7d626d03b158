// The sequel's declarations of platform/challenge/challenge.h, which includes this header when
// PLIXO_GAME is 2; the first game's are in first/platform/challenge/challenge.h.
#pragma once

#include "platform/sys/sequel/sequel_only.h"

#include <cstdint>

PLIXO_GAME_BEGIN

#define CHALLENGE_COUNT 48
#define CHALLENGE_TEXT_LENGTH 128
#define CHALLENGE_RECENT 5
#define CHALLENGE_IDOLS 14
#define CHALLENGE_COOP_CHAPTERS 19
#define CHALLENGE_COUNTERS 2

// Challenges with a meaning of their own to the code.
#define CHALLENGE_LAST_CHAPTER 17   // 0..17 are the chapters
#define CHALLENGE_LAST_COOP 18      // chapters that count in co-op
#define CHALLENGE_FRAG2 21
#define CHALLENGE_FRAG1 22
#define CHALLENGE_ARCHIVE 41        // every database entry unlocked
#define CHALLENGE_IDOL 42           // every idol found
#define CHALLENGE_DUO 43            // two chapters finished in co-op
#define CHALLENGE_OVERDOSE 45
#define CHALLENGE_PLAYTIME 46
#define CHALLENGE_COLLECTOR 47      // every other challenge unlocked

struct Challenge {
    char title[CHALLENGE_TEXT_LENGTH];
    char text[CHALLENGE_TEXT_LENGTH];
    char thirdLine[CHALLENGE_TEXT_LENGTH];   // shown in the announcement
    char variable[CHALLENGE_TEXT_LENGTH];    // empty while undefined
    uint8_t kind;                            // icon; the notice kind is kind + 2
    int32_t progress;
    int32_t target;
    int32_t counterSlot;                     // per-level counter, -1 none
    uint8_t unlocked;
};

extern Challenge challenges[CHALLENGE_COUNT];
extern int32_t challengeCounters[CHALLENGE_COUNTERS];
extern int32_t challengeRecent[CHALLENGE_RECENT];
extern uint8_t challengeIdolFlags[CHALLENGE_IDOLS];
extern uint8_t challengeCoopFlags[CHALLENGE_COOP_CHAPTERS];
// First entity definition that refers to the idol challenge, -1 none.
extern int32_t challengeFirstIdol;
// Lifetime counters, kept in _x_gun, _x_kil and _x_rew.
extern int32_t challengeShotsFired;
extern int32_t challengeKills;
extern int32_t challengeRewards;
// Milliseconds of overdose and of play, started from their challenges.
extern uint32_t challengeOveTime;
extern uint32_t challengePlayTime;

// Defines the challenges from the GUI strings of "script/gui/gui_menu.txt"
// and registers every progress variable.
void Challenge_Init();
void Challenge_Define(const char* title, const char* text, const char* thirdLine, const char* variable,
                      int32_t index, int32_t target, uint8_t kind);
// Index of the challenge with that variable, -1 when none.
int32_t Challenge_Index(const char* variable);
// Whether challenge index is unlocked; false outside the table.
bool Challenge_IsUnlocked(int32_t index);
// Adds progress; unlocks at the target.
void Challenge_Add(int32_t index, int32_t amount);
// The unlock with its bookkeeping, progress file and announcement.
void Challenge_Unlock(const char* variable, int32_t value);
// A progress variable ("_x...") met in a file read during play: counts
// toward its challenge instead of being stored directly.
void Challenge_SetFromCvar(const char* name, int32_t value);
// Challenges 0 to 46 are all unlocked.
bool Challenge_AllUnlocked();
void Challenge_ResetCounters();
// An entity that refers to a challenge was placed, and one was destroyed,
// collected or broken.
void Challenge_CountEntity(int32_t definition);
void Challenge_EntityDone(int32_t definition);
// The same, for the challenge an entity definition refers to.
void Challenge_CountReference(int32_t challenge);
void Challenge_ReferenceDone(int32_t challenge, int32_t definition);
// Clears the challenge (field 0) or database entry (field 1) reference of
// every entity definition that names the value.
void Challenge_ClearEntityRefs(int32_t field, int32_t value);

// ---------------------------------------------------------------------------
// Database entries and the progress file
// ---------------------------------------------------------------------------

#define CFG_MAX_UNLOCKABLES 128
#define CFG_UNLOCKABLE_NAME 16

struct Unlockable {
    char name[CFG_UNLOCKABLE_NAME];
    char text[128];      // glyph codes
    uint8_t unlocked;
    uint8_t category;
};

extern Unlockable cfgUnlockables[CFG_MAX_UNLOCKABLES];
extern int32_t numCfgUnlockables;
extern int32_t cfgLastUnlocked;

// "UNLOCKABLE <name> <text> <unlocked> <category>" of the database script.
void Cfg_ParseUnlockable(const char* line);
void Cfg_AddUnlockable(const char* name, const char* text, int32_t unlocked, int32_t category);
// "UNLOCKED <name>" of the progress file.
void Cfg_ParseUnlocked(const char* line);
int32_t Cfg_UnlockableIndex(const char* name);
// Number of unlocked entries; the total goes to *total when given.
int32_t Cfg_UnlockableCount(int32_t* total);
// Unlocks a database entry during play.
void Cfg_UnlockEntry(int32_t index);

// Writes "user/<user>.<game word>" with the progress variables and the
// unlocked entries.
void Cfg_Progress();
// Reads it at start-up (writes a fresh one when missing).
void Cfg_LoadProgress();

PLIXO_GAME_END
