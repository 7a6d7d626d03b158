// The progress lines of a level file ("CVAR _x_cp3 1"): reading the level
// awards them; the writer gives them back as the file had them, since the
// variables themselves hold the player's progress, not the level's line.
#include <cstring>

#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/map_write.h"

PLIXO_GAME_BEGIN

namespace {

struct ProgressLine {
    char name[MAP_PROGRESS_NAME_LENGTH];
    char value[MAP_PROGRESS_VALUE_LENGTH];
};

ProgressLine progressLines[MAP_MAX_PROGRESS_LINES];
int32_t numProgressLines = 0;

}  // namespace

void Map_KeepProgressLine(const char* name, const char* value) {
    int32_t count = G_ClampInt(numProgressLines, 0, MAP_MAX_PROGRESS_LINES);
    int32_t slot = count;
    // A variable set twice is written once, with its last value.
    for (int32_t i = 0; i < count; i++) {
        if (strcmp(progressLines[i].name, name) == 0) {
            slot = i;
        }
    }
    if (slot >= MAP_MAX_PROGRESS_LINES) {
        Sys_Warning("Progress lines full", name, "Map_KeepProgressLine", "");
        return;
    }
    Str_Copy(progressLines[slot].name, name, sizeof(progressLines[slot].name));
    Str_Copy(progressLines[slot].value, value, sizeof(progressLines[slot].value));
    numProgressLines = slot == count ? count + 1 : count;
}

void Map_ForgetProgressLines() {
    numProgressLines = 0;
}

void Map_WriteProgressLines(FILE* file) {
    int32_t count = G_ClampInt(numProgressLines, 0, MAP_MAX_PROGRESS_LINES);
    for (int32_t i = 0; i < count; i++) {
        fprintf(file, "CVAR %s %s\n", progressLines[i].name, progressLines[i].value);
    }
}

PLIXO_GAME_END
