// The sequel's declarations of game/fodder.h, which includes this header when
// PLIXO_GAME is 2; the first game's are in first/game/fodder.h.
#pragma once

#include "platform/sys/sequel/sequel_only.h"

#include <cstdint>

PLIXO_GAME_BEGIN

#define FODDER_MAX_LISTS 32
#define FODDER_MAX_MEMBERS 32
#define FODDER_NAME_LENGTH 16
#define FODDER_OPTIONS 3

// Members of -2, -3 and -4 stand for the definitions the level chooses
// (FODDER_OPTION1..3, mapFodderOptions).
struct FodderList {
    char name[FODDER_NAME_LENGTH];
    int32_t count;
    int32_t members[FODDER_MAX_MEMBERS];
    uint8_t mixedMoveTypes;  // two consecutive members differ in move type
};

extern FodderList fodderLists[FODDER_MAX_LISTS];
extern int32_t numFodderLists;
// Definitions the level chose for FODDER_OPTION1..3; -1 none.
extern int32_t mapFodderOptions[FODDER_OPTIONS];

// "CANNONFODDER <list> <member>" line of the game scripts.
void G_ParseCannonFodder(const char* line);
// Index of the list of that name; -1 for "NONE"; numFodderLists (an empty
// list) when none has it, with a warning when asked.
int32_t G_SelectFodder(const char* name, bool warn);
// The list's name, or "NONE" (out holds 128 characters).
void G_FodderName(char* out, int32_t index);
// The definition named by a configuration variable's value; -1 for "NONE".
int32_t G_CvarEntityIndex(const char* variable);
// A random member of the list, placeholders resolved; -1 for none.
int32_t G_PickFodderMember(int32_t list);
// value when member n of the list is a definition; the resolved definition
// when it is a placeholder.
int32_t G_ResolveFodderMember(int32_t list, int32_t n, int32_t value);

// ---------------------------------------------------------------------------
// Spawning
// ---------------------------------------------------------------------------

// Half the width of a view band around a camera.
#define FODDER_BAND_HALF 464

// Per view: next spawn time (world clock) and the side of the next ground
// spawn (1 left, 0 right); the last spawn height of each side.
extern uint32_t fodderNextSpawn[2];
extern uint8_t fodderSide[2];
extern int32_t fodderLastY[2];

// Forgets the spawn times, sides and heights at a level start.
void G_ResetFodderSpawn();
// The x band a view spans around a camera x: band[0] low, band[1] high.
void G_FodderSpawnBand(int32_t x, int32_t band[2]);
// Whether an active forbid trigger with a link above 1 of the column holds
// the point (edges included).
bool G_ForbidZoneAt(int32_t column, float x, float y);
// One spawn attempt for a view. camera: that view's camera x and y; bands:
// both views' bands; separation: 1 view 1 lies wholly left of view 0, 0
// wholly right, -1 they overlap or one view exists.
void AI_CannonFodderSpawn(int32_t view, const int32_t camera[2], int32_t otherY, const int32_t bands[2][2],
                          int32_t separation);

PLIXO_GAME_END
