// Floor styles: FLOOR lines of the game scripts, and the style of each
// linedef of a level.
#include <cstdio>
#include <cstring>

#include "game/entity.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "world/map.h"
#include "world/theme.h"

// Keeps the table of floor styles and hands out its indexes. G_ParseFloor appends one entry for
// each accepted line, and G_FloorStyle looks a name up and stores the index in mapLinedefFloors.
// Since linedefs hold indexes and not names, a reset or a change of script order makes stored
// values mean other styles.
PLIXO_GAME_BEGIN

FloorStyle floorStyles[FLOOR_MAX_STYLES];
int32_t numFloorStyles = 0;

namespace {

#define FLOOR_WORD_LENGTH 128

// Set once the missing styles have been reported, until the next reset.
bool lastStyleReported = false;

// The strip and end-cap textures of a floor or ceiling word; NONE draws
// nothing. Names missing from the texture table are added to it.
void StripTextures(const char* word, int32_t* strip, int32_t* point) {
    if (strcmp(word, "NONE") == 0) {
        *strip = -1;
        *point = -1;
        return;
    }
    // The 16 extra bytes hold the 14 characters put around the longest word, and the terminator.
    char name[FLOOR_WORD_LENGTH + 16];
    snprintf(name, sizeof(name), "(world-%s)", word);
    *strip = GL_GetTexture(name, false, true, false);
    snprintf(name, sizeof(name), "(world-%s-point)", word);
    *point = GL_GetTexture(name, false, true, false);
}

}  // namespace

void G_ResetFloorStyles() {
    for (FloorStyle& style : floorStyles) {
        memset(&style, 0, sizeof(style));
        // Zeroed bytes would name texture 0; -1 is what StripTextures gives for nothing drawn.
        style.floorTexture = -1;
        style.floorPointTexture = -1;
        style.ceilingTexture = -1;
        style.ceilingPointTexture = -1;
        style.floorMaterial = 1;
    }
    numFloorStyles = 0;
    lastStyleReported = false;
}

void G_ParseFloor(const char* line) {
    char name[32] = "";
    char floorWord[FLOOR_WORD_LENGTH] = "";
    char ceilingWord[FLOOR_WORD_LENGTH] = "";
    // These defaults stand for numbers the line leaves out; only the three words are required.
    int32_t numbers[3] = {1, 0, 0};
    int read = G_ScanLine(line, "sssddd", name, sizeof(name), floorWord, sizeof(floorWord), ceilingWord,
                          sizeof(ceilingWord), &numbers[0], &numbers[1], &numbers[2]);
    if (read < 3) {
        Sys_Warning("Incomplete floor style", name, "G_ParseFloor", "");
        return;
    }
    if (numFloorStyles >= FLOOR_MAX_STYLES) {
        Sys_WarningInt("Floor styles full", FLOOR_MAX_STYLES, "G_ParseFloor", "");
        return;
    }
    FloorStyle* style = &floorStyles[numFloorStyles];
    Str_Copy(style->name, name, sizeof(style->name));
    style->floorMaterial = numbers[0];
    style->wallMaterial = numbers[1];
    // One number carries two exclusive flags by its sign: 1 sets edgeLine, -1 sets passThrough, 0
    // neither.
    style->edgeLine = numbers[2] > 0 ? 1 : 0;
    style->passThrough = numbers[2] < 0 ? 1 : 0;
    StripTextures(floorWord, &style->floorTexture, &style->floorPointTexture);
    StripTextures(ceilingWord, &style->ceilingTexture, &style->ceilingPointTexture);
    numFloorStyles++;
}

void G_FloorStyle(const char* name, int32_t linedef) {
    // The first match wins, so a later style of the same name cannot be reached by name. An
    // unknown name leaves the linedef's style as it was.
    for (int32_t i = 0; i < numFloorStyles; i++) {
        if (strcmp(floorStyles[i].name, name) == 0) {
            if (linedef >= 0 && linedef < MAP_MAX_LINEDEFS) {
                mapLinedefFloors[linedef] = i;
            }
            return;
        }
    }
    Sys_Warning("Unknown floor style", name, "G_FloorStyle", "");
}

int32_t G_LastFloorStyle() {
    if (numFloorStyles > 0) {
        return numFloorStyles - 1;
    }
    if (!lastStyleReported) {
        Sys_Warning("No floor styles defined", "", "G_LastFloorStyle", "");
        lastStyleReported = true;
    }
    // Index 0 stays within the array even when no style is defined; after a reset that entry has
    // no textures.
    return 0;
}

PLIXO_GAME_END
