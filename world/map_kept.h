// The lines of a level file kept as they were read, for the level writer
// of both games: a line the level cannot use (an unknown trigger type or
// entity, a line of too few fields, a word of no kind), the line of a
// record the writer would not give back as read (a field too many, a name
// it does not know), and every line that is no record of the level (a
// comment, a blank line, a line that begins with a blank, a script line
// the level runs that the writer has no record of, a CVAR line read
// before another of its name, the file's first comment and what follows
// its end marker). Saving the level loses none of them; the map clear
// forgets them.
#pragma once

#include "platform/sys/program.h"

#include <cstdint>
#include <cstdio>

PLIXO_GAME_BEGIN

// What a kept line is among: the records of its kind, in the level's
// order. Lines of no kind kept by an older reader are written last.
enum MapKeptKind {
    MAP_KEPT_CVAR,
    MAP_KEPT_MESSAGE,
    MAP_KEPT_LAYER,
    MAP_KEPT_LINEDEF,
    MAP_KEPT_POLYGON,
    MAP_KEPT_MULTITAP,
    MAP_KEPT_TRIGGER,
    MAP_KEPT_ENTITY,
    MAP_KEPT_OTHER,
    // The file's first line when the reader skips it, and its end line
    // with all that follows: written in place of the writer's own.
    MAP_KEPT_HEAD,
    MAP_KEPT_TAIL,
    MAP_KEPT_KINDS
};

// A block of lines as read or as written (a message of eight long lines
// fits); a longer one is not kept.
#define MAP_KEPT_BLOCK_SIZE 4096
#define MAP_MAX_KEPT_LINES 1024
#define MAP_KEPT_TEXT_SIZE (128 * 1024)

struct MapKeptLine {
    int32_t kind;
    // Unused line: the records of its kind read before it, before whose
    // record of that number it is written. Line as read: its record's
    // number when read (players count down from -1).
    int32_t place;
    int32_t text;     // offset in mapKeptText of the lines as read, each ending in a line break
    int32_t written;  // offset of the lines the writer gives the record; -1 for an unused line
    uint8_t used;     // given back by the write under way
    // A CVAR line the level read. The last one of a name the writer
    // writes a line for holds, in written, that line as the level's
    // values were taken (Map_SettleSettingLines).
    uint8_t setting;
    // Lines as read that differ from the writer's only in how their
    // numbers and blanks are spelled: given up for a line that has no
    // other way back.
    uint8_t spelling;
};

extern MapKeptLine mapKeptLines[MAP_MAX_KEPT_LINES];
extern int32_t numMapKeptLines;
extern char mapKeptText[MAP_KEPT_TEXT_SIZE];
extern int32_t mapKeptTextUsed;

// Keeps a line (or a block's lines) the level does not use; the reader has
// warned about it. With no room left it is not kept and the level counts
// as cut (Map_NoteCut): false.
bool Map_KeepUnusedLine(int32_t kind, int32_t place, const char* text);
// After a record was read from `read`: when what the writer would write
// for it (`written`) differs from it by a byte, the lines as read are kept
// for the writer, which gives them back while the record writes as it did.
// Lines that differ only in how their numbers and blanks are spelled take
// what room is free, and give it up, latest first, to any other line kept
// after them: without room they are written the writer's way, which reads
// back the same, and the level is not cut. A record the read cut (a table
// within it full) keeps nothing: the level is cut already. A player's
// line read again makes the one before it an unused line.
void Map_KeepLineAsRead(int32_t kind, int32_t index, const char* written, const char* read);
// The place the record now at `index` of the kind was read at (its index
// then); -1 for one the read did not give. Each record the read gives is
// at its own place; as the editor moves, adds and removes records of a
// kind, each notes it, and every record keeps the place it was read at
// wherever it now stands, so that it finds its own lines as read and no
// other's.
int32_t Map_PlaceAsRead(int32_t kind, int32_t index);
void Map_NoteRecordMoved(int32_t kind, int32_t from, int32_t to);
void Map_NoteRecordAdded(int32_t kind, int32_t at);
void Map_NoteRecordRemoved(int32_t kind, int32_t at);
void Map_ForgetKeptLines();
// The warning of a line the level does not use whose reason names no word
// of it: the line itself is its value. Map_RefuseLine warns so and keeps
// the line (Map_KeepUnusedLine).
void Map_WarnUnusedLine(const char* message, const char* reporter, const char* line);
void Map_RefuseLine(const char* message, const char* reporter, int32_t kind, int32_t place, const char* line);

// The reader's side of the lines that are no record. Map_BeginLevelRead
// starts the reading of a level file. Map_KeepLineInPlace keeps lines where
// the reading has got to: after the record or kept line read last, of
// whatever kind (false, the level cut, without room). A line the reader
// skips (Map_NoteSkippedLine) goes with what follows it: into the block
// being read (Map_AddReadBlockLine, Map_EndBlockText), or in place before
// the next command (Map_KeepSkippedLines).
void Map_BeginLevelRead();
bool Map_KeepLineInPlace(const char* text);
void Map_NoteSkippedLine(const char* line);
void Map_KeepSkippedLines();
// The file's first line, when the reader skips it. The end marker's line
// and each line after it, in turn: false, the level cut, once they no
// longer fit.
void Map_KeepLevelHead(const char* line);
bool Map_KeepLevelTail(const char* line);
// Every CVAR line of a level is kept as read, where it stood: among the
// settings at the top or among the records. Once the level's values are
// taken, Map_SettleSettingLines notes, for each setting the writer writes,
// its line then; the writer gives back the level's last line of that name
// while the setting writes so, and its own line once it was changed.
// Settled once a read; a write settles a read that was not.
void Map_KeepSettingLine(const char* line);
void Map_SettleSettingLines();
// The lines a save of the level adds that it has no line of: a CVAR line
// for each setting the writer writes that the level does not set, and the
// line of each start point the writer writes that it did not place.
// Read again, the saved level keeps them among its lines as read; so that
// it reads back whole, room is made for them: the lines of records spelled
// otherwise are given up first, then the lines kept last, each counted as
// cut (Map_NoteCut), so that the save says so before it writes. Once a
// level is read into the editor, and before each save.
void Map_MakeRoomForSaveLines();
// The highest link number an unused TRIGGER line holds, -1 for none: it
// may name a message, which the editor's clean-up then leaves in place.
int32_t Map_HighestKeptTriggerLink();
// The highest multitap an unused TRIGGER line links to by its class word,
// -1 for none: the clean-up leaves it, and those before it, in place.
int32_t Map_HighestKeptMultitapLink();

// The writer's side. Map_BeginKeptWrite starts a write. Map_WriteLevelHead
// and Map_WriteLevelTail write the file's first line and its end as read,
// or the writer's own. Map_WriteSettingLines writes the CVAR lines at the
// top: the level's that stood there, and each setting's line the writer
// writes (world/map_write.h) that the level has nowhere. Map_WriteLevelRecord
// writes the unused lines and CVAR lines kept before record `index` of the
// kind, then the record's lines (none when `written` is null): as read,
// when a line as read was kept for what it writes now. Map_WriteKeptLines
// writes those kept lines of the kind from place `from` on, after its last
// record. A setting's own line kept among them is written as its setting
// writes now, as at the top.
void Map_BeginKeptWrite();
void Map_WriteLevelHead(FILE* file);
void Map_WriteSettingLines(FILE* file);
void Map_WriteLevelRecord(FILE* file, int32_t kind, int32_t index, const char* written);
void Map_WriteKeptLines(FILE* file, int32_t kind, int32_t from);
void Map_WriteLevelTail(FILE* file);

// The lines of a block as a block reader reads them, each ending in a line
// break; past MAP_KEPT_BLOCK_SIZE it is marked too long to keep.
struct MapBlockText {
    char text[MAP_KEPT_BLOCK_SIZE];
    int32_t length;
    bool overflowed;
};
void Map_BeginBlockText(MapBlockText* block, const char* line);
void Map_AddBlockLine(MapBlockText* block, const char* line);
// A line a block reader read, after the lines the reader skipped before
// it within the block.
void Map_AddReadBlockLine(MapBlockText* block, const char* line);
// Ends a block whose reading ended: the end word's line is added when the
// file ended it instead (an empty last line read), so that the block
// written back ends where it ended when read.
void Map_EndBlockText(MapBlockText* block, const char* lastLine, const char* endWord);

// The text of a kept line's offset ("" for none), and how many are kept.
const char* Map_KeptText(int32_t offset);
int32_t Map_KeptCount();

PLIXO_GAME_END
