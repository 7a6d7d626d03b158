// The first game's cannon-fodder lists: sixteen numbered lists of entity
// definitions from which enemies are spawned around the player.
// game/fodder.h includes this header in place of the sequel's declarations
// when PLIXO_GAME is 1.
#pragma once

#include "platform/sys/program.h"

#include <cstdint>

PLIXO_GAME_BEGIN

#define FODDER_MAX_LISTS 16
#define FODDER_MAX_MEMBERS 32

// Lists are numbered 1..16 in scripts and levels and stored at number - 1.
struct FodderList {
    int32_t count;
    int32_t members[FODDER_MAX_MEMBERS];  // entity definitions
    uint8_t mixed;                        // the members' move types differ
};

extern FodderList fodderLists[FODDER_MAX_LISTS];

// "CANNONFODDER <list> <member>" line of the game scripts.
void G_ParseCannonFodder(const char* line);
// Registers the dynamic sprites of a definition and of those it names,
// once per level.
void G_PreloadEntity(int32_t def);

PLIXO_GAME_END
