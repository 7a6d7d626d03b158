// Steps of the level writer that both games take alike.
#pragma once

#include "platform/sys/program.h"

#include <cstdio>

PLIXO_GAME_BEGIN

// Writes the level's messages. Every message slot the level uses is
// written, empty ones included, and every line up to the last one used, a
// line without a word as a bare MESSAGE_LINE: triggers name messages by
// index and lines by position, so nothing may shift when the level is read
// again.
void Map_WriteMessages(FILE* file);

PLIXO_GAME_END
