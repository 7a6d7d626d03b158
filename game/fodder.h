// Cannon-fodder lists: named lists of entity definitions from which enemies
// are spawned around the camera.
#pragma once

#include <cstdint>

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
