// Lines of a level file kept as read for the level writer: those the level
// does not use, at their place among the records of their kind, and those
// the writer would not give back as read, while their record is unchanged.
#include <cstdlib>
#include <cstring>

#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "world/map.h"
#include "world/map_kept.h"

PLIXO_GAME_BEGIN

MapKeptLine mapKeptLines[MAP_MAX_KEPT_LINES];
int32_t numMapKeptLines = 0;
char mapKeptText[MAP_KEPT_TEXT_SIZE];
int32_t mapKeptTextUsed = 0;

namespace {

// Room for a line as read or as written: the writer's lines may run past
// what the reader takes.
const size_t kLineRoom = 2 * SCRIPT_LINE_SIZE;

bool IsNumber(const char* word) {
    char* end = nullptr;
    strtod(word, &end);
    return end != word && *end == 0;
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

// Whether two lines hold the same words, a number in one standing for a
// number in the other: the writer writes numbers its own way (whole, in
// their range), which reads back the same.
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
        if (strcmp(wordA, wordB) != 0 && !(IsNumber(wordA) && IsNumber(wordB))) {
            return false;
        }
    }
}

bool SameLines(const char* a, const char* b) {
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
        if (!SameWords(lineA, lineB)) {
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

bool Keep(int32_t kind, int32_t place, const char* text, const char* written) {
    if (numMapKeptLines < 0 || numMapKeptLines >= MAP_MAX_KEPT_LINES) {
        Map_NoteCut(MAP_CUT_KEPT_LINES);
        return false;
    }
    int32_t before = mapKeptTextUsed;
    int32_t textAt = StoreText(text);
    int32_t writtenAt = written ? StoreText(written) : -1;
    if (textAt < 0 || (written && writtenAt < 0)) {
        mapKeptTextUsed = before;
        Map_NoteCut(MAP_CUT_KEPT_LINES);
        return false;
    }
    MapKeptLine& kept = mapKeptLines[numMapKeptLines++];
    kept.kind = kind;
    kept.place = place;
    kept.text = textAt;
    kept.written = writtenAt;
    kept.used = 0;
    return true;
}

bool Unused(const MapKeptLine& kept) {
    return kept.written < 0;
}

int32_t KeptCount() {
    return G_ClampInt(numMapKeptLines, 0, MAP_MAX_KEPT_LINES);
}

const char* TextAt(int32_t offset) {
    return offset >= 0 && offset < MAP_KEPT_TEXT_SIZE ? mapKeptText + offset : "";
}

}  // namespace

bool Map_KeepUnusedLine(int32_t kind, int32_t place, const char* text) {
    return Keep(kind, place, text, nullptr);
}

void Map_KeepLineAsRead(int32_t kind, int32_t index, const char* written, const char* read) {
    if (!SameLines(read, written)) {
        Keep(kind, index, read, written);
    }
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
}

void Map_BeginKeptWrite() {
    int32_t count = KeptCount();
    for (int32_t i = 0; i < count; i++) {
        mapKeptLines[i].used = 0;
    }
}

void Map_WriteLevelRecord(FILE* file, int32_t kind, int32_t index, const char* written) {
    int32_t count = KeptCount();
    for (int32_t i = 0; i < count; i++) {
        const MapKeptLine& kept = mapKeptLines[i];
        if (kept.kind == kind && Unused(kept) && kept.place == index) {
            fputs(TextAt(kept.text), file);
        }
    }
    if (!written) {
        return;
    }
    // The record's own line first; one that moved (the editor deleted a
    // record before it) is found by what it writes.
    int32_t match = -1;
    for (int32_t i = 0; i < count; i++) {
        const MapKeptLine& kept = mapKeptLines[i];
        if (kept.kind != kind || Unused(kept) || kept.used || strcmp(TextAt(kept.written), written) != 0) {
            continue;
        }
        if (kept.place == index) {
            match = i;
            break;
        }
        if (match < 0) {
            match = i;
        }
    }
    if (match < 0) {
        fputs(written, file);
        return;
    }
    mapKeptLines[match].used = 1;
    fputs(TextAt(mapKeptLines[match].text), file);
}

void Map_WriteKeptLines(FILE* file, int32_t kind, int32_t from) {
    int32_t count = KeptCount();
    for (int32_t i = 0; i < count; i++) {
        const MapKeptLine& kept = mapKeptLines[i];
        if (kept.kind == kind && Unused(kept) && kept.place >= from) {
            fputs(TextAt(kept.text), file);
        }
    }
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
    if (lastLine[0]) {
        Map_AddBlockLine(block, lastLine);
    } else {
        Map_AddBlockLine(block, endWord);
    }
}

PLIXO_GAME_END
