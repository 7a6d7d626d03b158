// Steps and blocks of a level file that both games' level writers write
// alike (the LAYER lines are declared in world/map.h).
#pragma once

#include "platform/sys/program.h"

#include <cstdio>

#include "world/map.h"

PLIXO_GAME_BEGIN

// Writes the level's messages. Every message slot the level uses is
// written, empty ones included, and every line up to the last one used, a
// line without a word as a bare MESSAGE_LINE: triggers name messages by
// index and lines by position, so nothing may shift when the level is read
// again.
void Map_WriteMessages(FILE* file);

// The progress lines the level file held (the variables it passes on to
// the player's progress, kept by Map_KeepProgressLine), as it held them.
void Map_WriteProgressLines(FILE* file);

// The level's CVAR map_nextmap line; none when the level has no next level
// of its own (its file named none, or one that was refused).
void Map_WriteNextLevel(FILE* file);

// One MULTITAP block of a level file: its entity and trigger links up to its
// count (held within the record), then the game's block end word.
void Map_WriteMultitap(FILE* file, const Multitap& multitap);

PLIXO_GAME_END
