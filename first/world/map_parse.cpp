// The first game's level file lines: linedefs, the numbers of a texture
// polygon, and triggers. Each parser fills the next free slot of its
// table; a full table is warned about and the line dropped, a line the
// level cannot use warned about and kept for the writer. A number the
// line lacks keeps 0.
#include <cstdlib>
#include <cstring>

#include "frontend/seq.h"
#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/map_kept.h"
#include "world/map_write.h"

PLIXO_GAME_BEGIN

namespace {

// Numbers from a file are kept within a range that converts safely.
const float kLargestNumber = (float)MAP_LARGEST_NUMBER;

// The value text as a number, by the trigger's type.
void ResolveTriggerValue(Trigger* t) {
    switch (t->type) {
        case TRIGGER_FISHTANK:
        case TRIGGER_GUIDE:
        case TRIGGER_HOLOGRAM:
        case TRIGGER_MONITOR:
        case TRIGGER_SPAWNER:
            t->number = strcmp(t->value, "NULL") == 0 ? -1 : G_EntityIndex(t->value);
            break;
        case TRIGGER_INFOCOMP:
            t->number = Snd_VoiceIndex(t->value);
            break;
        case TRIGGER_SOUND:
            t->number = Snd_LoopIndex(t->value);
            break;
        case TRIGGER_ROTAWAY:
        case TRIGGER_TICKER:
            // Bounded like the corners: a counter at the integer's edge
            // would overflow when it counts.
            Str_ToInt(t->value, &t->number);
            t->number = Map_BoundNumber(t->number);
            break;
        case TRIGGER_LAYER: {
            // A text that is no number (with letters after its number
            // too) leaves the state at 0.
            char* end = nullptr;
            float state = strtof(t->value, &end);
            if (end != t->value && state == state && Str_IsNumberEnd(end)) {
                t->state = G_ClampFloat(state, -kLargestNumber, kLargestNumber);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace

bool Map_LevelPassesOn(const char* name) {
    // A sequence's script sets its stream, its song's switches and whether
    // the next sequence keeps its pictures.
    const char* const sequenceVariables[] = {"snd_stream", "snd_pausesong", "snd_noloop", "noreload"};
    for (const char* variable : sequenceVariables) {
        if (seqActive && strcmp(name, variable) == 0) {
            return true;
        }
    }
    for (int32_t i = cfgProgressFirst; i < numCfgVars; i++) {
        if (strcmp(cfgVars[i].name, name) == 0) {
            return true;
        }
    }
    return false;
}

int32_t Map_PolygonAnchor(const MapPolygon* polygon) {
    int32_t points = G_ClampInt(polygon->numPoints, 0, MAP_MAX_POLYGON_POINTS);
    return polygon->anchor >= 0 && polygon->anchor < points ? polygon->anchor : 0;
}

void Map_ParseLinedef(const char* line) {
    if (numMapLinedefs >= MAP_FILE_LINEDEFS) {
        Sys_WarningIntOncePerLevel("Linedefs full", MAP_FILE_LINEDEFS, "Map_ParseLinedef", "");
        Map_NoteCut(MAP_CUT_LINEDEFS);
        return;
    }
    // Numbers the line lacks are 0.
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
    int32_t kind = 0;
    G_ScanLine(line, "ffffd", &x1, &y1, &x2, &y2, &kind);
    int32_t n = numMapLinedefs;
    Map_MakeLinedef(&mapLinedefs[n], x1, y1, x2, y2, true);
    mapLinedefKinds[n] = kind;
    mapLinedefObjects[n] = -1;
    numMapLinedefs++;
    // A line missing its numbers, or with more, is given back as read.
    char written[MAP_WRITTEN_LINE_SIZE];
    Map_FormatLinedef(written, sizeof(written), n);
    Map_KeepLineAsRead(MAP_KEPT_LINEDEF, n, written, line);
}

void Map_ReadPolygonLine(const char* line, MapPolygon* polygon) {
    char name[MAP_TEXT_LENGTH];
    int32_t anchor = 0, shade = 0;
    G_ScanLine(line, "sdd", name, sizeof(name), &anchor, &shade);
    polygon->anchor = anchor;
    polygon->shade = shade > 0 ? 1 : 0;
}

void Map_ParseTrigger(const char* line) {
    if (numMapTriggers >= MAP_FILE_TRIGGERS) {
        Sys_WarningIntOncePerLevel("Triggers full", MAP_FILE_TRIGGERS, "Map_ParseTrigger", "");
        Map_NoteCut(MAP_CUT_TRIGGERS);
        return;
    }
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, link = 0, extra = 0;
    char typeName[MAP_TEXT_LENGTH] = "";
    // A line that ends before its value has none.
    char value[MAP_TEXT_LENGTH] = "NULL";
    char linkClass[MAP_TEXT_LENGTH] = "";
    G_ScanLine(line, "dddddsssd", &x1, &y1, &x2, &y2, &link, typeName, sizeof(typeName), value, sizeof(value),
               linkClass, sizeof(linkClass), &extra);

    // A line the level cannot use is kept, in its place among the
    // triggers, for the writer.
    int32_t n = numMapTriggers;
    Trigger* t = &mapTriggers[n];
    *t = G_ClearTrigger(*t);
    // A line without a type word would take the unnamed type 0, which no
    // line can name again.
    if (!typeName[0]) {
        Map_RefuseLine("Unknown trigger", "Map_ParseTrigger", MAP_KEPT_TRIGGER, n, line);
        return;
    }
    // A word that names no type is reported by the look-up.
    int32_t type = G_TriggerIndex(typeName);
    if (type < 0) {
        Map_KeepUnusedLine(MAP_KEPT_TRIGGER, n, line);
        return;
    }
    // Corners beyond the bounds meet there: the box is checked as kept.
    x1 = Map_BoundNumber(x1);
    y1 = Map_BoundNumber(y1);
    x2 = Map_BoundNumber(x2);
    y2 = Map_BoundNumber(y2);
    if (x1 == x2 || y1 == y2) {
        Map_RefuseLine("Invalid trigger; Width and height must be defined", "Map_ParseTrigger", MAP_KEPT_TRIGGER, n, line);
        return;
    }
    t->type = type;
    t->xMin = x1 < x2 ? x1 : x2;
    t->xMax = x1 < x2 ? x2 : x1;
    t->yMin = y1 < y2 ? y1 : y2;
    t->yMax = y1 < y2 ? y2 : y1;
    t->linkClass = Map_LinkClassOf(linkClass);
    if (t->linkClass == LNK_NONE && strcmp(linkClass, "NONE") != 0) {
        // The trigger stays, linked to nothing.
        Sys_Warning("Unknown trigger link class", linkClass, "Map_ParseTrigger", "");
    }
    Str_Copy(t->value, value, sizeof(t->value));
    t->link = Map_BoundNumber(link);
    t->extra = Map_BoundNumber(extra);
    ResolveTriggerValue(t);
    numMapTriggers++;
    // A line cut short after its type word, or with a field past the nine,
    // or an unknown class word, is given back as read.
    char written[MAP_WRITTEN_LINE_SIZE];
    Map_FormatTrigger(written, sizeof(written), *t);
    Map_KeepLineAsRead(MAP_KEPT_TRIGGER, n, written, line);
}

PLIXO_GAME_END
