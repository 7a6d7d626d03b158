// What a level file held past the room of a table: dropped as it is read,
// and counted, so that the editor can say what is missing before the cut
// level is written over its file.
#include <cstdio>
#include <cstring>

#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

struct CutKind {
    const char* words;
    int32_t room;
};

// In MapCutKind's order.
const CutKind kCutKinds[MAP_CUT_KINDS] = {
    {"linedefs", MAP_FILE_LINEDEFS},
    {"polygons", MAP_FILE_POLYGONS},
    {"polygon points", MAP_MAX_POLYGON_POINTS},
    {"triggers", MAP_FILE_TRIGGERS},
    {"layers", MAP_MAX_LAYERS},
    {"multitaps", MAP_MAX_MULTITAPS},
    {"multitap links", MAP_MULTITAP_TARGETS},
    {"messages", MAP_MAX_MESSAGES},
    {"message lines", MAP_MESSAGE_LINES},
    {"entities", MAP_FILE_ENTITIES},
};

int32_t cutCounts[MAP_CUT_KINDS];
// The level whose file held what was dropped.
char cutLevel[MAP_TEXT_LENGTH];

}  // namespace

void Map_NoteCut(int32_t kind) {
    if (kind < 0 || kind >= MAP_CUT_KINDS) {
        return;
    }
    bool first = true;
    for (int32_t count : cutCounts) {
        first = first && count == 0;
    }
    if (first) {
        Str_Copy(cutLevel, mapName, sizeof(cutLevel));
    }
    if (cutCounts[kind] < MAP_LARGEST_NUMBER) {
        cutCounts[kind]++;
    }
}

void Map_ForgetCuts() {
    memset(cutCounts, 0, sizeof(cutCounts));
    cutLevel[0] = 0;
}

bool Map_CutFrom(const char* level, char* text, size_t size) {
    if (size > 0) {
        text[0] = 0;
    }
    bool cut = false;
    size_t used = 0;
    for (int32_t k = 0; k < MAP_CUT_KINDS; k++) {
        if (cutCounts[k] == 0) {
            continue;
        }
        cut = true;
        if (used < size) {
            int written = snprintf(text + used, size - used, "%s%d %s past %d", used > 0 ? ", " : "",
                                   cutCounts[k], kCutKinds[k].words, kCutKinds[k].room);
            used += written > 0 ? (size_t)written : 0;
        }
    }
    return cut && strcmp(level, cutLevel) == 0;
}

PLIXO_GAME_END
