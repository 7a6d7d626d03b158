// The first game's cannon-fodder lists: sixteen numbered lists of entity
// definitions from which enemies are spawned around the player.
// game/fodder.h includes this header in place of the sequel's declarations
// when PLIXO_GAME is 1.
#pragma once

#include "first/platform/sys/first_only.h"

#include <cstdint>

PLIXO_GAME_BEGIN

#define FODDER_MAX_LISTS 16
#define FODDER_MAX_MEMBERS 32

// Lists are numbered 1..16 in scripts and levels and stored at number - 1.
struct FodderList {
    int32_t count;
    int32_t members[FODDER_MAX_MEMBERS];  // entity definitions
    uint8_t mixedMoveTypes;               // two consecutive members differ in move type
};

extern FodderList fodderLists[FODDER_MAX_LISTS];

// "CANNONFODDER <list> <member>" line of the game scripts: list 1..16.
void G_ParseCannonFodder(const char* line);
// A random member of the level's list (mapFodderList), -1 for none.
int32_t G_PickFodderMember();
// Registers the dynamic sprites of definition d and keeps their indexes.
void G_RegisterEntitySprites(int32_t d);
// Registers, once per level, the dynamic sprites of definition d and of
// the definitions it refers to; the level then loads them.
void G_PreloadEntity(int32_t d);
// Preloads every member of fodder list 1..16 (none for another number):
// fodder comes later, when nothing would load its sprites any more.
void G_PreloadFodderList(int32_t list);

PLIXO_GAME_END
