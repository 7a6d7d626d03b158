// Lines of a level file kept as read for the level writer: those the level
// does not use, at their place among the records of their kind; those the
// writer would not give back as read, while their record is unchanged;
// and those that are no record, where the reading had got to.
#include <cstdlib>
#include <cstring>

#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "world/map.h"
#include "world/map_kept.h"
#include "world/map_write.h"

PLIXO_GAME_BEGIN

MapKeptLine mapKeptLines[MAP_MAX_KEPT_LINES];
int32_t numMapKeptLines = 0;
char mapKeptText[MAP_KEPT_TEXT_SIZE];
int32_t mapKeptTextUsed = 0;

namespace {

// Room for a line as read or as written: the writer's lines may run past
// what the reader takes.
const size_t kLineRoom = 2 * SCRIPT_LINE_SIZE;

// Where the reading has got to: lines that are no record are kept there,
// as unused lines of that kind and place.
int32_t readKind = MAP_KEPT_CVAR;
int32_t readPlace = 0;
// The lines the reader skipped since the last line it gave out.
MapBlockText skippedLines;
// Whether the setting lines of the read have their written lines.
bool settled = false;

// Of each kind, for each record now in the level's table, the place it
// was read at plus one (0: read nowhere).
const int32_t kRecordRoom[MAP_KEPT_KINDS] = {
    0, MAP_MAX_MESSAGES, MAP_MAX_LAYERS, MAP_FILE_LINEDEFS, MAP_FILE_POLYGONS, MAP_MAX_MULTITAPS, MAP_FILE_TRIGGERS,
    MAP_FILE_ENTITIES, 0, 0, 0};

constexpr int32_t RecordRoom() {
    return MAP_MAX_MESSAGES + MAP_MAX_LAYERS + MAP_FILE_LINEDEFS + MAP_FILE_POLYGONS + MAP_MAX_MULTITAPS +
           MAP_FILE_TRIGGERS + MAP_FILE_ENTITIES;
}

int32_t readPlaces[RecordRoom()];

// The first slot of a kind's read places and their count; 0 for a kind of
// no records.
int32_t FirstRecordSlot(int32_t kind, int32_t* room) {
    *room = 0;
    if (kind < 0 || kind >= MAP_KEPT_KINDS) {
        return 0;
    }
    int32_t slot = 0;
    for (int32_t k = 0; k < kind; k++) {
        slot += kRecordRoom[k];
    }
    *room = kRecordRoom[kind];
    return slot;
}

// Record `at` of the kind takes the read place `place` (0 none), those from
// it on moving one up; the last falls off.
void InsertReadPlace(int32_t kind, int32_t at, int32_t place) {
    int32_t room = 0;
    int32_t* places = readPlaces + FirstRecordSlot(kind, &room);
    if (at < 0 || at >= room) {
        return;
    }
    memmove(places + at + 1, places + at, (size_t)(room - at - 1) * sizeof(int32_t));
    places[at] = place;
}

// Takes record `at` of the kind out, those after it moving one down; its
// read place, or 0.
int32_t RemoveReadPlace(int32_t kind, int32_t at) {
    int32_t room = 0;
    int32_t* places = readPlaces + FirstRecordSlot(kind, &room);
    if (at < 0 || at >= room) {
        return 0;
    }
    int32_t place = places[at];
    memmove(places + at, places + at + 1, (size_t)(room - at - 1) * sizeof(int32_t));
    places[room - 1] = 0;
    return place;
}

// The number a word is, when the whole word is one.
bool NumberOf(const char* word, double* value) {
    char* end = nullptr;
    *value = strtod(word, &end);
    return end != word && *end == 0;
}

// Whether two words say the same: a number in one standing for the same
// number in the other. The writer writes numbers its own way ("7" for
// "7.0", "+7" or "07"), which reads back the same; a number the reader held
// in its range, cut to a whole one or set in order is another number.
bool SameWord(const char* a, const char* b) {
    double x = 0.0;
    double y = 0.0;
    return strcmp(a, b) == 0 || (NumberOf(a, &x) && NumberOf(b, &y) && x == y);
}

// Copies the line at *cursor (without its break) into out, cut to its room,
// and moves past it. False when no line is left.
bool NextLine(const char** cursor, char* out, size_t size) {
    const char* c = *cursor;
    if (!*c) {
        return false;
    }
    size_t n = 0;
    while (*c && *c != '\n') {
        if (n + 1 < size) {
            out[n++] = *c;
        }
        c++;
    }
    out[n] = 0;
    *cursor = *c ? c + 1 : c;
    return true;
}

// Whether two lines hold the same words.
bool SameWords(const char* a, const char* b) {
    char wordA[kLineRoom];
    char wordB[kLineRoom];
    for (;;) {
        bool moreA = Str_NextWord(&a, wordA, sizeof(wordA));
        bool moreB = Str_NextWord(&b, wordB, sizeof(wordB));
        if (moreA != moreB) {
            return false;
        }
        if (!moreA) {
            return true;
        }
        if (!SameWord(wordA, wordB)) {
            return false;
        }
    }
}

// Whether two texts hold the same lines: byte for byte (exact), or word
// for word with numbers compared by value.
bool SameLines(const char* a, const char* b, bool exact) {
    char lineA[kLineRoom];
    char lineB[kLineRoom];
    for (;;) {
        bool moreA = NextLine(&a, lineA, sizeof(lineA));
        bool moreB = NextLine(&b, lineB, sizeof(lineB));
        if (moreA != moreB) {
            return false;
        }
        if (!moreA) {
            return true;
        }
        if (exact ? strcmp(lineA, lineB) != 0 : !SameWords(lineA, lineB)) {
            return false;
        }
    }
}

// Appends text to the kept text, ending in a line break; -1 when it does
// not fit.
int32_t StoreText(const char* text) {
    size_t length = strlen(text);
    bool broken = length > 0 && text[length - 1] == '\n';
    size_t need = length + (broken ? 0 : 1) + 1;
    if (mapKeptTextUsed < 0 || (size_t)mapKeptTextUsed + need > sizeof(mapKeptText)) {
        return -1;
    }
    int32_t offset = mapKeptTextUsed;
    char* out = mapKeptText + offset;
    memcpy(out, text, length);
    if (!broken) {
        out[length++] = '\n';
    }
    out[length] = 0;
    mapKeptTextUsed += (int32_t)(length + 1);
    return offset;
}

bool HasRoomForLine() {
    return numMapKeptLines >= 0 && numMapKeptLines < MAP_MAX_KEPT_LINES;
}

// The new line's index; -1 without room.
int32_t AddLine(int32_t kind, int32_t place, int32_t textAt, int32_t writtenAt) {
    if (!HasRoomForLine()) {
        return -1;
    }
    int32_t index = numMapKeptLines++;
    MapKeptLine& kept = mapKeptLines[index];
    kept.kind = kind;
    kept.place = place;
    kept.text = textAt;
    kept.written = writtenAt;
    kept.used = 0;
    kept.setting = 0;
    kept.spelling = 0;
    return index;
}

// Takes the text at offset out of the kept text; the lines after it move
// down.
void RemoveText(int32_t offset) {
    if (offset < 0 || offset >= mapKeptTextUsed) {
        return;
    }
    int32_t length = (int32_t)strlen(mapKeptText + offset) + 1;
    memmove(mapKeptText + offset, mapKeptText + offset + length, (size_t)(mapKeptTextUsed - offset - length));
    mapKeptTextUsed -= length;
    for (int32_t i = 0; i < Map_KeptCount(); i++) {
        MapKeptLine& kept = mapKeptLines[i];
        kept.text -= kept.text > offset ? length : 0;
        kept.written -= kept.written > offset ? length : 0;
    }
}

void RemoveLine(int32_t index) {
    MapKeptLine removed = mapKeptLines[index];
    // The later text first: the earlier offset stays as it is.
    RemoveText(removed.text > removed.written ? removed.text : removed.written);
    RemoveText(removed.text > removed.written ? removed.written : removed.text);
    int32_t count = Map_KeptCount();
    memmove(&mapKeptLines[index], &mapKeptLines[index + 1], (size_t)(count - index - 1) * sizeof(MapKeptLine));
    numMapKeptLines = count - 1;
}

bool HasRoom(int32_t lines, size_t bytes) {
    return numMapKeptLines >= 0 && numMapKeptLines + lines <= MAP_MAX_KEPT_LINES && mapKeptTextUsed >= 0 &&
           (size_t)mapKeptTextUsed + bytes <= sizeof(mapKeptText);
}

// A line of the kinds a save adds to a level that lacks them: a setting's
// line and a start point's (a start point placed again leaves the line
// before as an unused one).
bool AddedBySave(const MapKeptLine& kept) {
    return kept.setting || (kept.kind == MAP_KEPT_ENTITY && kept.place < 0 && kept.written >= 0);
}

// The room kept for such lines, which the lines of records spelled
// otherwise do not take: read again after a save, a level keeps the
// lines it kept before it, and those the save added.
const int32_t kAddedLines = MAP_MAX_SETTING_LINES + ENTITY_MAX_PLAYERS;
const size_t kAddedText = (size_t)kAddedLines * 2 * (SCRIPT_LINE_SIZE + 2);

// Whether the lines of records spelled otherwise, with more lines of
// another kind, stay clear of that room.
bool SpellingsFit(int32_t lines, size_t bytes) {
    int32_t added = 0;
    size_t addedText = 0;
    for (int32_t i = 0; i < Map_KeptCount(); i++) {
        const MapKeptLine& kept = mapKeptLines[i];
        if (AddedBySave(kept)) {
            added++;
            addedText += strlen(Map_KeptText(kept.text)) + 1;
            addedText += kept.written >= 0 ? strlen(Map_KeptText(kept.written)) + 1 : 0;
        }
    }
    size_t used = (size_t)G_ClampInt(mapKeptTextUsed, 0, MAP_KEPT_TEXT_SIZE);
    return Map_KeptCount() - added + lines <= MAP_MAX_KEPT_LINES - kAddedLines &&
           used - (addedText < used ? addedText : used) + bytes <= sizeof(mapKeptText) - kAddedText;
}

// What a line is to the room: a line a save adds, a line of a record
// spelled otherwise, or another.
enum KeptRole { KEPT_ADDED, KEPT_SPELLING, KEPT_OTHER };

// Room for more lines and text, made by giving up the lines of records
// spelled otherwise, latest first: written the writer's way, they read
// back the same, and once the level is saved they are no longer kept.
// Any other line takes their room, and but for a line a save adds, keeps
// them clear of that line's room: read again, a saved level keeps the
// lines it kept, gives up none, and is written the same. False when the
// room is not there even without them.
bool MakeRoom(int32_t lines, size_t bytes, KeptRole role) {
    int32_t last = Map_KeptCount() - 1;
    for (;;) {
        bool room = HasRoom(lines, bytes);
        if (room && (role == KEPT_ADDED || SpellingsFit(lines, bytes))) {
            return true;
        }
        while (last >= 0 && !mapKeptLines[last].spelling) {
            last--;
        }
        if (last < 0) {
            return room;
        }
        RemoveLine(last--);
    }
}

// What storing a text takes at most.
size_t TextNeed(const char* text) {
    return text ? strlen(text) + 2 : 0;
}

// The new line's index, or -1 (the level cut) without room. A setting's
// line is marked as one.
int32_t Keep(int32_t kind, int32_t place, const char* text, const char* written, KeptRole role = KEPT_OTHER,
             bool setting = false) {
    if (!MakeRoom(1, TextNeed(text) + TextNeed(written), role)) {
        Map_NoteCut(MAP_CUT_KEPT_LINES);
        return -1;
    }
    int32_t before = mapKeptTextUsed;
    int32_t textAt = StoreText(text);
    int32_t writtenAt = written ? StoreText(written) : -1;
    if (textAt < 0 || (written && writtenAt < 0)) {
        mapKeptTextUsed = before;
        Map_NoteCut(MAP_CUT_KEPT_LINES);
        return -1;
    }
    int32_t index = AddLine(kind, place, textAt, writtenAt);
    if (index >= 0 && index < MAP_MAX_KEPT_LINES) {
        mapKeptLines[index].spelling = role == KEPT_SPELLING ? 1 : 0;
        mapKeptLines[index].setting = setting ? 1 : 0;
    }
    return index;
}

// Keeps the lines as read of a record that the writer writes otherwise only
// in how their numbers and blanks are spelled, in the room that is free.
// Written the writer's way they lose nothing, so without room they cut
// nothing, and they give their room up to the lines kept after them
// (MakeRoom): the lines the level cannot use have no other way back.
void KeepSpelling(int32_t kind, int32_t place, const char* read, const char* written) {
    size_t need = TextNeed(read) + TextNeed(written);
    if (HasRoom(1, need) && SpellingsFit(1, need)) {
        Keep(kind, place, read, written, KEPT_SPELLING);
    }
}

// The place after record `index` of the kind: start points count down from
// -1, and the entities follow the last of them.
int32_t PlaceAfter(int32_t kind, int32_t index) {
    if (kind == MAP_KEPT_ENTITY && index < 0) {
        return index > -ENTITY_MAX_PLAYERS ? index - 1 : 0;
    }
    return index + 1;
}

void ReadUpTo(int32_t kind, int32_t place) {
    readKind = kind;
    readPlace = place;
}

// A start point placed again: the line that placed it before stays, as an
// unused line at the start point's place, and so do the lines kept after
// it up to the line that places it again.
void KeepPlacedBefore(int32_t place) {
    int32_t after = PlaceAfter(MAP_KEPT_ENTITY, place);
    bool before = false;
    for (int32_t i = 0; i < Map_KeptCount(); i++) {
        MapKeptLine& kept = mapKeptLines[i];
        if (kept.kind != MAP_KEPT_ENTITY) {
            continue;
        }
        if (kept.place == place && kept.written >= 0) {
            kept.written = -1;
            before = true;
        } else if (before && kept.written < 0 && kept.place == after) {
            kept.place = place;
        }
    }
}

// The second word of a CVAR line: the setting's name.
void SettingName(const char* line, char* name, size_t size) {
    const char* cursor = line;
    name[0] = 0;
    if (Str_NextWord(&cursor, name, size)) {
        Str_NextWord(&cursor, name, size);
    }
}

// The link number and class word of an unused TRIGGER line (TRIGGER x1 y1
// x2 y2 link type value word extra): -1 and "" for a field it lacks. False
// for any other line: a comment kept among the triggers names nothing.
bool KeptTriggerLink(const MapKeptLine& kept, int32_t* link, char* word, size_t size) {
    *link = -1;
    word[0] = 0;
    if (kept.kind != MAP_KEPT_TRIGGER || kept.written >= 0) {
        return false;
    }
    const char* cursor = Map_KeptText(kept.text);
    char field[kLineRoom];
    for (int32_t w = 0; w < 9 && Str_NextWord(&cursor, field, sizeof(field)); w++) {
        if (w == 0 && strcmp(field, "TRIGGER") != 0) {
            return false;
        }
        if (w == 5 && !Str_ToInt(field, link)) {
            *link = -1;
        }
        if (w == 8) {
            Str_Copy(word, field, size);
        }
    }
    return true;
}

// The last CVAR line of the name the level read, or -1.
int32_t LastSettingLine(const char* name) {
    int32_t last = -1;
    for (int32_t i = 0; i < Map_KeptCount(); i++) {
        char read[CFG_NAME_LENGTH];
        SettingName(Map_KeptText(mapKeptLines[i].text), read, sizeof(read));
        if (mapKeptLines[i].setting && strcmp(read, name) == 0) {
            last = i;
        }
    }
    return last;
}

// Whether the level has a CVAR line of the name that the writer writes its
// setting's line in place of.
bool HasSettingLine(const char* name) {
    int32_t last = LastSettingLine(name);
    return last >= 0 && mapKeptLines[last].written >= 0;
}

// Whether a line as read places start point `place`.
bool HasStartPointLine(int32_t place) {
    for (int32_t i = 0; i < Map_KeptCount(); i++) {
        const MapKeptLine& kept = mapKeptLines[i];
        if (kept.kind == MAP_KEPT_ENTITY && kept.place == place && kept.written >= 0) {
            return true;
        }
    }
    return false;
}

// Whether the last kept line is the tail, its text the last kept.
bool TailGrows() {
    int32_t last = Map_KeptCount() - 1;
    return last >= 0 && mapKeptLines[last].kind == MAP_KEPT_TAIL &&
           mapKeptLines[last].text + (int32_t)strlen(Map_KeptText(mapKeptLines[last].text)) + 1 == mapKeptTextUsed;
}

void AddSkippedLines(MapBlockText* block) {
    if (skippedLines.length > 0) {
        Map_AddBlockLine(block, skippedLines.text);
        skippedLines.length = 0;
        skippedLines.text[0] = 0;
    }
}

}  // namespace

const char* Map_KeptText(int32_t offset) {
    return offset >= 0 && offset < MAP_KEPT_TEXT_SIZE ? mapKeptText + offset : "";
}

int32_t Map_KeptCount() {
    return G_ClampInt(numMapKeptLines, 0, MAP_MAX_KEPT_LINES);
}

bool Map_KeepUnusedLine(int32_t kind, int32_t place, const char* text) {
    ReadUpTo(kind, place);
    return Keep(kind, place, text, nullptr) >= 0;
}

void Map_KeepLineAsRead(int32_t kind, int32_t index, const char* written, const char* read) {
    int32_t room = 0;
    int32_t first = FirstRecordSlot(kind, &room);
    if (index >= 0 && index < room) {
        readPlaces[first + index] = index + 1;
    }
    bool same = SameLines(read, written, true);
    // A start point's line is always kept: placed again, it is the line
    // written before the one that placed it last.
    if (kind == MAP_KEPT_ENTITY && index < 0) {
        KeepPlacedBefore(index);
        Keep(kind, index, read, written, KEPT_ADDED);
    } else if (!same && SameLines(read, written, false)) {
        KeepSpelling(kind, index, read, written);
    } else if (!same) {
        Keep(kind, index, read, written);
    }
    ReadUpTo(kind, PlaceAfter(kind, index));
}

int32_t Map_PlaceAsRead(int32_t kind, int32_t index) {
    int32_t room = 0;
    int32_t first = FirstRecordSlot(kind, &room);
    return index >= 0 && index < room ? readPlaces[first + index] - 1 : -1;
}

void Map_NoteRecordMoved(int32_t kind, int32_t from, int32_t to) {
    InsertReadPlace(kind, to, RemoveReadPlace(kind, from));
}

void Map_NoteRecordAdded(int32_t kind, int32_t at) {
    InsertReadPlace(kind, at, 0);
}

void Map_NoteRecordRemoved(int32_t kind, int32_t at) {
    RemoveReadPlace(kind, at);
}

void Map_WarnUnusedLine(const char* message, const char* reporter, const char* line) {
    char shown[SCRIPT_LINE_SIZE];
    Str_Copy(shown, line, sizeof(shown));
    shown[strcspn(shown, "\n")] = 0;
    Sys_Warning(message, shown, reporter, "");
}

void Map_RefuseLine(const char* message, const char* reporter, int32_t kind, int32_t place, const char* line) {
    Map_WarnUnusedLine(message, reporter, line);
    Map_KeepUnusedLine(kind, place, line);
}

void Map_ForgetKeptLines() {
    numMapKeptLines = 0;
    mapKeptTextUsed = 0;
    memset(readPlaces, 0, sizeof(readPlaces));
    Map_BeginLevelRead();
}

void Map_BeginLevelRead() {
    ReadUpTo(MAP_KEPT_CVAR, 0);
    skippedLines.length = 0;
    skippedLines.text[0] = 0;
    skippedLines.overflowed = false;
    settled = false;
}

bool Map_KeepLineInPlace(const char* text) {
    return Keep(readKind, readPlace, text, nullptr) >= 0;
}

void Map_NoteSkippedLine(const char* line) {
    Map_AddBlockLine(&skippedLines, line);
    if (!skippedLines.overflowed) {
        return;
    }
    // A run of them longer than a block is kept in pieces.
    skippedLines.overflowed = false;
    Map_KeepSkippedLines();
    Map_AddBlockLine(&skippedLines, line);
    if (skippedLines.overflowed) {
        skippedLines.overflowed = false;
        Map_NoteCut(MAP_CUT_KEPT_LINES);
    }
}

void Map_KeepSkippedLines() {
    if (skippedLines.length > 0) {
        Map_KeepLineInPlace(skippedLines.text);
    }
    skippedLines.length = 0;
    skippedLines.text[0] = 0;
}

void Map_KeepLevelHead(const char* line) {
    for (int32_t i = 0; i < Map_KeptCount(); i++) {
        if (mapKeptLines[i].kind == MAP_KEPT_HEAD) {
            return;
        }
    }
    Keep(MAP_KEPT_HEAD, 0, line, nullptr);
}

bool Map_KeepLevelTail(const char* line) {
    // Kept as the bytes were read, line break or none: the tail grows at
    // the end of the kept text, a line at a time.
    size_t length = strlen(line);
    bool grows = TailGrows();
    // Giving up lines before it leaves the tail the last text.
    if (!MakeRoom(grows ? 0 : 1, length + 1, KEPT_OTHER)) {
        Map_NoteCut(MAP_CUT_KEPT_LINES);
        return false;
    }
    int32_t at = grows ? mapKeptTextUsed - 1 : mapKeptTextUsed;
    if (at < 0 || (size_t)at + length + 1 > sizeof(mapKeptText)) {
        Map_NoteCut(MAP_CUT_KEPT_LINES);
        return false;
    }
    memcpy(mapKeptText + at, line, length + 1);
    mapKeptTextUsed = at + (int32_t)length + 1;
    if (!grows) {
        AddLine(MAP_KEPT_TAIL, 0, at, -1);
    }
    return true;
}

void Map_KeepSettingLine(const char* line) {
    // Where it stood: among the settings at the top, or among the records.
    Keep(readKind, readPlace, line, nullptr, KEPT_ADDED, true);
}

void Map_SettleSettingLines() {
    if (settled) {
        return;
    }
    settled = true;
    MapSettingLines settings;
    Map_FormatSettings(&settings);
    for (int32_t k = 0; k < settings.count && k < MAP_MAX_SETTING_LINES; k++) {
        char name[CFG_NAME_LENGTH];
        SettingName(settings.lines[k], name, sizeof(name));
        if (LastSettingLine(name) < 0) {
            continue;
        }
        // Giving up lines moves the others.
        bool room = MakeRoom(0, TextNeed(settings.lines[k]), KEPT_ADDED);
        int32_t last = LastSettingLine(name);
        int32_t written = room ? StoreText(settings.lines[k]) : -1;
        if (written < 0 || last < 0) {
            // Without it the writer writes its own line after the level's.
            Map_NoteCut(MAP_CUT_KEPT_LINES);
            continue;
        }
        mapKeptLines[last].written = written;
    }
}

void Map_MakeRoomForSaveLines() {
    MapSettingLines settings;
    Map_FormatSettings(&settings);
    int32_t lines = 0;
    size_t bytes = 0;
    // Read again, each is kept as read with the line it writes then.
    for (int32_t k = 0; k < settings.count && k < MAP_MAX_SETTING_LINES; k++) {
        char name[CFG_NAME_LENGTH];
        SettingName(settings.lines[k], name, sizeof(name));
        if (!HasSettingLine(name)) {
            lines++;
            bytes += 2 * TextNeed(settings.lines[k]);
        }
    }
    for (int32_t p = 0; p < ENTITY_MAX_PLAYERS; p++) {
        char line[MAP_WRITTEN_LINE_SIZE];
        if (Map_FormatStartPoint(line, sizeof(line), p) && !HasStartPointLine(-1 - p)) {
            lines++;
            bytes += 2 * TextNeed(line);
        }
    }
    if (MakeRoom(lines, bytes, KEPT_ADDED)) {
        return;
    }
    // The lines kept last go, as the lines past the room go from a read.
    for (int32_t last = Map_KeptCount() - 1; last >= 0 && !HasRoom(lines, bytes); last--) {
        if (!AddedBySave(mapKeptLines[last])) {
            RemoveLine(last);
            Map_NoteCut(MAP_CUT_KEPT_LINES);
        }
    }
}

int32_t Map_HighestKeptTriggerLink() {
    int32_t highest = -1;
    for (int32_t i = 0; i < Map_KeptCount(); i++) {
        int32_t link = -1;
        char word[kLineRoom];
        if (KeptTriggerLink(mapKeptLines[i], &link, word, sizeof(word))) {
            highest = link > highest ? link : highest;
        }
    }
    return highest;
}

int32_t Map_HighestKeptMultitapLink() {
    int32_t highest = -1;
    for (int32_t i = 0; i < Map_KeptCount(); i++) {
        int32_t link = -1;
        char word[kLineRoom];
        if (KeptTriggerLink(mapKeptLines[i], &link, word, sizeof(word)) && Map_LinkClassOf(word) == LNK_MTAP) {
            int32_t target = G_TriggerLinkTarget(link);
            highest = target > highest ? target : highest;
        }
    }
    return highest;
}

void Map_AddReadBlockLine(MapBlockText* block, const char* line) {
    AddSkippedLines(block);
    Map_AddBlockLine(block, line);
}

void Map_BeginBlockText(MapBlockText* block, const char* line) {
    block->length = 0;
    block->text[0] = 0;
    block->overflowed = false;
    Map_AddBlockLine(block, line);
}

void Map_AddBlockLine(MapBlockText* block, const char* line) {
    size_t length = strlen(line);
    bool broken = length > 0 && line[length - 1] == '\n';
    size_t used = (size_t)G_ClampInt(block->length, 0, MAP_KEPT_BLOCK_SIZE - 1);
    if (used + length + (broken ? 0 : 1) + 1 > sizeof(block->text)) {
        block->overflowed = true;
        return;
    }
    memcpy(block->text + used, line, length);
    used += length;
    if (!broken) {
        block->text[used++] = '\n';
    }
    block->text[used] = 0;
    block->length = (int32_t)used;
}

void Map_EndBlockText(MapBlockText* block, const char* lastLine, const char* endWord) {
    AddSkippedLines(block);
    if (lastLine[0]) {
        Map_AddBlockLine(block, lastLine);
    } else {
        Map_AddBlockLine(block, endWord);
    }
}

PLIXO_GAME_END
