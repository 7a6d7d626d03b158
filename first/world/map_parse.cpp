// The first game's level file lines: linedefs, texture polygons, triggers,
// layers, multitaps and messages. Each parser fills the next free slot of
// its table; a bad line or a full table is warned about and dropped.
#include <cstdlib>
#include <cstring>

#include "editor/editor.h"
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

PLIXO_GAME_BEGIN

namespace {

// The first word of a block line, and a multitap's class word.
const size_t kBlockWordLength = 16;
// Numbers from a file are kept within a range that converts safely.
const float kLargestNumber = 100000000.0f;

// The next line of a block and its first word; false at the block's end
// line and at the end of the file, which ends a block cut short.
bool ReadBlockLine(FILE* file, char* buffer, char* word, const char* endWord) {
    if (!Script_ReadLine(file, buffer)) {
        return false;
    }
    const char* cursor = buffer;
    word[0] = 0;
    Str_NextWord(&cursor, word, kBlockWordLength);
    return strcmp(word, endWord) != 0;
}

int32_t LinkClassOf(const char* word) {
    if (strcmp(word, "LNK_ENTITY") == 0) {
        return LNK_ENTITY;
    }
    if (strcmp(word, "LNK_MTAP") == 0) {
        return LNK_MTAP;
    }
    if (strcmp(word, "LNK_TRIGGER") == 0) {
        return LNK_TRIGGER;
    }
    return LNK_NONE;
}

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
            Str_ToInt(t->value, &t->number);
            break;
        case TRIGGER_LAYER: {
            // A text that is no number leaves the state at 0.
            char* end = nullptr;
            float state = strtof(t->value, &end);
            if (end != t->value && state == state) {
                t->state = G_ClampFloat(state, -kLargestNumber, kLargestNumber);
            }
            break;
        }
        default:
            break;
    }
}

// The variables a level file holds, as the level writer writes them.
const char* const kLevelVariables[] = {
    "map_title",      "map_nextmap",     "map_sequence", "map_cannonfodder", "map_fodderrain",
    "map_fodderspeed", "map_interior",   "map_scheme",   "snd_song",
};

// Whether a variable is one of the progress file's, which levels may pass
// on.
bool IsProgressVariable(const char* name) {
    for (int32_t i = cfgProgressFirst; i < numCfgVars; i++) {
        if (strcmp(cfgVars[i].name, name) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

void Map_ParseLevelCvar(const char* line) {
    char name[CFG_NAME_LENGTH] = "";
    G_ScanLine(line, "s", name, sizeof(name));
    bool allowed = IsProgressVariable(name);
    for (const char* variable : kLevelVariables) {
        allowed = allowed || strcmp(name, variable) == 0;
    }
    // Levels travel between players: one must not reach the user's settings.
    if (!allowed) {
        Sys_Warning("Not a level variable", name, "Map_ParseLevelCvar", "");
        return;
    }
    Cfg_ParseCvar(line, false);
}

int32_t Map_PolygonAnchor(const MapPolygon* polygon) {
    int32_t points = G_ClampInt(polygon->numPoints, 0, MAP_MAX_POLYGON_POINTS);
    return polygon->anchor >= 0 && polygon->anchor < points ? polygon->anchor : 0;
}

void Map_ParseLinedef(const char* line) {
    if (numMapLinedefs >= MAP_FILE_LINEDEFS) {
        Sys_WarningInt("Linedefs full", MAP_FILE_LINEDEFS, "Map_ParseLinedef", "");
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
}

void Map_ParsePolygon(const char* line, FILE* file) {
    if (numMapPolygons >= MAP_FILE_POLYGONS) {
        // Its POLYPOINT and end lines then reach the script reader.
        Sys_WarningInt("Texture polygons full", MAP_FILE_POLYGONS, "Map_ParsePolygon", "");
        return;
    }
    char name[MAP_TEXT_LENGTH] = "";
    int32_t anchor = 0, shade = 0;
    G_ScanLine(line, "sdd", name, sizeof(name), &anchor, &shade);
    MapPolygon* p = &mapPolygons[numMapPolygons];
    p->numPoints = 0;
    p->texture = GL_GetTexture(name, false, false, false);
    p->anchor = anchor;
    p->shade = shade > 0 ? 1 : 0;

    char text[SCRIPT_LINE_SIZE];
    char word[kBlockWordLength];
    while (ReadBlockLine(file, text, word, "POLYGON_END")) {
        if (strcmp(word, "POLYPOINT") != 0) {
            continue;
        }
        if (p->numPoints >= MAP_MAX_POLYGON_POINTS) {
            Sys_Warning("Texture shape already full", name, "Map_ParsePolygon", "");
            continue;
        }
        float x = 0.0f, y = 0.0f;
        G_ScanLine(text, "ff", &x, &y);
        p->points[p->numPoints][0] = x;
        p->points[p->numPoints][1] = y;
        p->numPoints++;
    }
    if (p->numPoints < 3) {
        // The slot is left for the next polygon.
        Sys_Warning("Polygon requires minimum of 3 polypoints", name, "Map_ParsePolygon", "");
        return;
    }
    numMapPolygons++;
}

void Map_ParseTrigger(const char* line) {
    if (numMapTriggers >= MAP_FILE_TRIGGERS) {
        Sys_WarningInt("Triggers full", MAP_FILE_TRIGGERS, "Map_ParseTrigger", "");
        return;
    }
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, link = 0, extra = 0;
    char typeName[MAP_TEXT_LENGTH] = "";
    // A line that ends before its value has none.
    char value[MAP_TEXT_LENGTH] = "NULL";
    char linkClass[MAP_TEXT_LENGTH] = "";
    G_ScanLine(line, "dddddsssd", &x1, &y1, &x2, &y2, &link, typeName, sizeof(typeName), value, sizeof(value),
               linkClass, sizeof(linkClass), &extra);

    Trigger* t = &mapTriggers[numMapTriggers];
    *t = G_ClearTrigger(*t);
    // A line without a type word would take the unnamed type 0, which no
    // line can name again: the written level would lose it.
    if (!typeName[0]) {
        Sys_Warning("Unknown trigger", "", "Map_ParseTrigger", "");
        return;
    }
    // A word that names no type is reported by the look-up.
    int32_t type = G_TriggerIndex(typeName);
    if (type < 0) {
        return;
    }
    if (x1 == x2 || y1 == y2) {
        Sys_Warning("Invalid trigger; Width and height must be defined", "", "Map_ParseTrigger", "");
        return;
    }
    t->type = type;
    t->xMin = x1 < x2 ? x1 : x2;
    t->xMax = x1 < x2 ? x2 : x1;
    t->yMin = y1 < y2 ? y1 : y2;
    t->yMax = y1 < y2 ? y2 : y1;
    t->linkClass = LinkClassOf(linkClass);
    if (t->linkClass == LNK_NONE && strcmp(linkClass, "NONE") != 0) {
        // The trigger stays, linked to nothing.
        Sys_Warning("Unknown trigger link class", linkClass, "Map_ParseTrigger", "");
    }
    Str_Copy(t->value, value, sizeof(t->value));
    t->link = link;
    t->extra = extra;
    ResolveTriggerValue(t);
    numMapTriggers++;
}

void Map_ParseLayer(const char* line) {
    if (numMapLayers >= MAP_MAX_LAYERS) {
        Sys_WarningInt("Layers full", MAP_MAX_LAYERS, "Map_ParseLayer", "");
        return;
    }
    int32_t first = 0, second = 0, third = 0, fourth = 0, mode = 0;
    char name[MAP_TEXT_LENGTH] = "";
    G_ScanLine(line, "ddddsd", &first, &second, &third, &fourth, name, sizeof(name), &mode);
    int32_t n = numMapLayers;
    MapLayer* layer = &mapLayers[n];
    layer->driftX = third;
    layer->driftY = fourth;
    layer->parallax = first;
    layer->offset = second;
    layer->mode = mode;
    Str_Copy(mapLayerNames[n], name, sizeof(mapLayerNames[n]));
    // Only the first three layers of a level are strips.
    if (n >= 3 && !seqActive) {
        layer->mode = 3;
    }
    numMapLayers++;
}

void Map_ParseMultitap(const char*, FILE* file) {
    if (numMapMultitaps >= MAP_MAX_MULTITAPS) {
        Sys_WarningInt("Multitaps full", MAP_MAX_MULTITAPS, "Map_ParseMultitap", "");
        return;
    }
    Multitap* m = &mapMultitaps[numMapMultitaps];
    m->count = 0;
    char text[SCRIPT_LINE_SIZE];
    char word[kBlockWordLength];
    while (ReadBlockLine(file, text, word, "MULTITAP_END")) {
        // A relay has room for eight targets; further links are dropped.
        if (strcmp(word, "LINK") != 0 || m->count >= MAP_MULTITAP_TARGETS) {
            continue;
        }
        int32_t target = 0;
        char classWord[kBlockWordLength] = "";
        G_ScanLine(text, "ds", &target, classWord, sizeof(classWord));
        int32_t kind = 0;
        if (strcmp(classWord, "LNK_ENTITY") == 0) {
            kind = LNK_ENTITY;
        } else if (strcmp(classWord, "LNK_TRIGGER") == 0) {
            kind = LNK_TRIGGER;
        } else {
            Sys_Warning("Invalid multitap link class", classWord, "Map_ParseMultitap", "");
        }
        m->targets[m->count] = target;
        m->kinds[m->count] = kind;
        m->count++;
    }
    numMapMultitaps++;
}

void Map_ParseMessage(const char*, FILE* file) {
    if (numMapMessages >= MAP_MAX_MESSAGES) {
        Sys_WarningInt("Messages full", MAP_MAX_MESSAGES, "Map_ParseMessage", "");
        return;
    }
    MapMessage* m = &mapMessages[numMapMessages];
    char text[SCRIPT_LINE_SIZE];
    char word[kBlockWordLength];
    while (ReadBlockLine(file, text, word, "MESSAGE_END")) {
        if (strcmp(word, "MESSAGE_LINE") != 0) {
            Sys_Warning("Invalid message function", word, "Map_ParseMessage", "");
            continue;
        }
        // Eight lines fit; further lines are dropped.
        if (m->count < 0 || m->count >= MAP_MESSAGE_LINES) {
            continue;
        }
        char* lineText = m->lines[m->count];
        lineText[0] = 0;
        G_ScanLine(text, "s", lineText, (size_t)MAP_TEXT_LENGTH);
        // The text as given stays for the writer; outside the editor the
        // shown line becomes glyph codes.
        Str_Copy(m->texts[m->count], lineText, MAP_TEXT_LENGTH);
        if (!editActive) {
            GL_TextToGlyphs(lineText);
        }
        m->count++;
    }
    numMapMessages++;
}

PLIXO_GAME_END
