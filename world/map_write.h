// Steps and blocks of a level file that both games' level writers write
// alike (the LAYER lines are declared in world/map.h).
#pragma once

#include "platform/sys/program.h"

#include <cstdio>

#include "world/map.h"
#include "world/map_kept.h"

PLIXO_GAME_BEGIN

// Room for one line the writer writes.
#define MAP_WRITTEN_LINE_SIZE 512

// Writes the level's messages. Every message slot the level uses is
// written, empty ones included, and every line up to the last one used, a
// line without a word as a bare MESSAGE_LINE: triggers name messages by
// index and lines by position, so nothing may shift when the level is read
// again.
void Map_WriteMessages(FILE* file);

// The CVAR lines each game's writer writes for the level's settings, each
// ending in a line break, in the order it writes them (the next level's
// only when the level has one of its own).
#define MAP_MAX_SETTING_LINES 32
struct MapSettingLines {
    char lines[MAP_MAX_SETTING_LINES][MAP_WRITTEN_LINE_SIZE];
    int32_t count;
};
void Map_FormatSettings(MapSettingLines* settings);
// Appends "CVAR <name> <value>", and the level's map_nextmap line when it
// has a next level of its own.
void Map_AddSetting(MapSettingLines* settings, const char* name, const char* value);
void Map_AddSettingNumber(MapSettingLines* settings, const char* name, int32_t value);
void Map_AddNextLevel(MapSettingLines* settings);

// One MULTITAP block of a level file: its entity and trigger links up to its
// count (held within the record), then the game's block end word. Written
// as multitap `index` of the level (world/map_kept.h).
void Map_FormatMultitap(MapBlockText* block, const Multitap& multitap);
void Map_WriteMultitap(FILE* file, int32_t index, const Multitap& multitap);

// What the writer writes for each record of a level file, one line or one
// block, each line ending in a break: the readers keep a line as read when
// it differs (world/map_kept.h). A message block and a LAYER line alike in
// both games; a POLYGON block (polygon `i` of the table), a LINEDEF line,
// a TRIGGER line and an ENTITY_SET line in each game's own form. A
// player's line links nothing.
void Map_FormatMessage(MapBlockText* block, const MapMessage& message);
void Map_FormatLayer(char* out, size_t size, int32_t i);
void Map_FormatPolygon(MapBlockText* block, int32_t i);
void Map_FormatLinedef(char* out, size_t size, int32_t i);
void Map_FormatTrigger(char* out, size_t size, const Trigger& trigger);
void Map_FormatEntity(char* out, size_t size, const Entity& entity, bool player);
// Start point p's line (p 0, or 1 where two can play); false when the
// writer writes none for it (no player definition placed it).
bool Map_FormatStartPoint(char* out, size_t size, int32_t p);
// The ends of linedef i (valid) as the writer writes them, x1 y1 x2 y2:
// whole numbers, and ends that truncate to one x make a vertical line,
// which the reader orders by y, written in that order so that the next
// save matches.
void Map_WrittenLinedefEnds(int32_t i, int32_t ends[4]);

PLIXO_GAME_END
