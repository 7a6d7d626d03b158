// What a level file held past the room of a table (or of the lines kept
// as read, or a line past what the reader takes): dropped as it is read,
// and counted, so that the editor can say what is missing before the cut
// level is written over its file.
#include <cstdio>
#include <cstring>

#include "platform/script/script.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/map_kept.h"

PLIXO_GAME_BEGIN

namespace {

// What was dropped, from its count and the room it was dropped past.
struct CutKind {
    const char* format;
    int32_t room;
};

// In MapCutKind's order.
const CutKind kCutKinds[MAP_CUT_KINDS] = {
    {"%d linedefs past %d", MAP_FILE_LINEDEFS},
    {"%d polygons past %d", MAP_FILE_POLYGONS},
    {"%d polygon points past %d", MAP_MAX_POLYGON_POINTS},
    {"%d triggers past %d", MAP_FILE_TRIGGERS},
    {"%d layers past %d", MAP_MAX_LAYERS},
    {"%d multitaps past %d", MAP_MAX_MULTITAPS},
    {"%d multitap links past %d", MAP_MULTITAP_TARGETS},
    {"%d messages past %d", MAP_MAX_MESSAGES},
    {"%d message lines past %d", MAP_MESSAGE_LINES},
    {"%d entities past %d", MAP_FILE_ENTITIES},
    {"%d lines kept as read past %d", MAP_MAX_KEPT_LINES},
    {"%d lines longer than %d characters", SCRIPT_LINE_SIZE - 2},
    {"%d lines holding a NUL byte", 0},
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
            char one[96];
            snprintf(one, sizeof(one), kCutKinds[k].format, cutCounts[k], kCutKinds[k].room);
            int written = snprintf(text + used, size - used, "%s%s", used > 0 ? ", " : "", one);
            used += written > 0 ? (size_t)written : 0;
        }
    }
    return cut && strcmp(level, cutLevel) == 0;
}

PLIXO_GAME_END
