// The definition record a block of the entity scripts fills while it is
// read, and the readers of the block lines both games read alike.
#include "game/entity_blocks.h"

#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

// Reads single lines of an entity definition block, each through G_ScanLine, and reports bad ones
// with Sys_Warning. The flashlight and scissors readers scan into local arrays and write the
// caller's output only once the line is accepted, so a refused line leaves it untouched. The
// description and move type readers write straight into the definition or template they are given.
PLIXO_GAME_BEGIN

namespace {

const char* const kReporter = "G_LoadEntity";

}  // namespace

EntityDef* G_DefinitionBeingRead() {
    // The count itself is the index here, so a count equal to ENTITY_MAX_DEFS would point just
    // past the array.
    if (numEntityDefs < 0 || numEntityDefs >= ENTITY_MAX_DEFS) {
        return nullptr;
    }
    return &entityDefs[numEntityDefs];
}

void G_WarnIncompleteLine(const char* keyword, const char* path) {
    Sys_Warning("Incomplete entity command", keyword, kReporter, path);
}

bool G_ReadFlashlightLine(const char* line, const char* path, FlashlightLine* out) {
    int32_t v[7] = {};
    int read = G_ScanLine(line, "ddddddd", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]);
    if (read < 7 || v[2] <= 0 || v[3] <= 0) {
        Sys_Warning("Invalid flashlight syntax", "FLASHLIGHT", kReporter, path);
        return false;
    }
    out->offsetX = v[0];
    out->offsetY = v[1];
    out->glow = (float)v[2] / 100.0f;
    out->length = (float)v[3] / 100.0f;
    out->red = (float)v[4] / 255.0f;
    out->green = (float)v[5] / 255.0f;
    out->blue = (float)v[6] / 255.0f;
    return true;
}

bool G_ReadScissorsLine(const char* line, const char* path, int32_t box[4]) {
    int32_t v[4] = {};
    if (G_ScanLine(line, "dddd", &v[0], &v[1], &v[2], &v[3]) < 4) {
        G_WarnIncompleteLine("SCISSORS", path);
        return false;
    }
    for (int k = 0; k < 4; k++) {
        box[k] = v[k];
    }
    return true;
}

void G_ParseDescribeLine(const char* line, const char* path, EntityDef* def) {
    char text[ENTITY_TEXT_LENGTH];
    if (G_ScanLine(line, "s", text, sizeof(text)) < 1) {
        G_WarnIncompleteLine("DESCRIBE", path);
        return;
    }
    Str_Copy(def->description, text, sizeof(def->description));
    GL_TextToGlyphs(def->description);
}

void G_ParseMoveTypeLine(const char* line, const char* path, Entity* tmpl) {
    char word[ENTITY_KEYWORD_LENGTH];
    // Starts from the template's speed: when the scan stops after the word, the store at the end
    // writes back the same value.
    float speed = tmpl->speed;
    int read = G_ScanLine(line, "sf", word, sizeof(word), &speed);
    if (read < 1) {
        G_WarnIncompleteLine("MOVETYPE", path);
        return;
    }
    if (read < 2) {
        G_WarnIncompleteLine("MOVETYPE", path);
    }
    if (strcmp(word, "FLY") == 0) {
        tmpl->moveType = MOVE_FLY;
    } else if (strcmp(word, "WALK") == 0) {
        tmpl->moveType = MOVE_WALK;
    } else {
        tmpl->moveType = MOVE_NONE;
        if (strcmp(word, "NONE") != 0) {
            Sys_Warning("Unknown movetype", word, kReporter, path);
        }
    }
    tmpl->speed = speed;
}

int32_t G_NextItemPlace(const int32_t itemDefs[ENTITY_ITEM_SLOTS]) {
    // Counts the filled places among the first two instead of searching for a gap: {4, -1, -1}
    // gives 1, while {4, 7, -1} and {4, 7, 9} both give 2.
    return (itemDefs[0] >= 0 ? 1 : 0) + (itemDefs[1] >= 0 ? 1 : 0);
}

PLIXO_GAME_END
