// Level file lines: linedefs, texture polygons, layers, multitaps and
// messages. Each parser writes into the next free slot of its table; a bad
// line is warned about and dropped.
#include <cstring>

#include "editor/editor.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "world/map.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

// The first word of a block line, as the block parsers compare it.
#define BLOCK_KEYWORD_LENGTH 16

namespace {

// The variables a level file holds, as the level writer writes them.
const char* const kLevelVariables[] = {
    "map_title",      "map_nextmap",    "map_sequence", "map_cannonfodder", "map_fodderopt1",
    "map_fodderopt2", "map_fodderopt3", "map_fodderrain", "map_fodderspeed", "map_guide",
    "map_interior",   "map_assist",     "map_scheme",   "snd_song",
};

}  // namespace

void Map_ParseLevelCvar(const char* line) {
    const char* cursor = line;
    char word[SCRIPT_KEYWORD_LENGTH];
    char name[CFG_NAME_LENGTH] = "";
    char value[CFG_STRING_LENGTH] = "";
    Str_NextWord(&cursor, word, sizeof(word));
    Str_NextWord(&cursor, name, sizeof(name));
    Str_NextWord(&cursor, value, sizeof(value));
    if (strcmp(name, "map_nextmap") == 0) {
        Map_SetNextLevel(value);
        return;
    }
    bool allowed = Challenge_Index(name) >= 0;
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

void Map_ParseLinedef(const char* line) {
    if (numMapLinedefs >= MAP_FILE_LINEDEFS) {
        Sys_WarningInt("Linedefs full", MAP_FILE_LINEDEFS, "Map_ParseLinedef", "");
        return;
    }
    float x1, y1, x2, y2;
    int32_t flag = 0;
    char name[MAP_TEXT_LENGTH] = "";
    if (G_ScanLine(line, "ffffds", &x1, &y1, &x2, &y2, &flag, name, sizeof(name)) < 4) {
        Sys_Warning("Incomplete linedef", "", "Map_ParseLinedef", "");
        return;
    }
    int32_t n = numMapLinedefs;
    Map_MakeLinedef(&mapLinedefs[n], x1, y1, x2, y2, true);
    mapLinedefKinds[n] = flag == 1 ? 1 : 0;
    mapLinedefObjects[n] = -1;
    mapLinedefFloors[n] = 0;
    G_FloorStyle(name, n);
    numMapLinedefs++;
}

void Map_ParsePolygon(const char* line, FILE* file) {
    if (numMapPolygons >= MAP_FILE_POLYGONS) {
        // Its POLYPOINT and END lines then reach the script reader.
        Sys_WarningInt("Texture polygons full", MAP_FILE_POLYGONS, "Map_ParsePolygon", "");
        return;
    }
    char name[MAP_TEXT_LENGTH] = "";
    int32_t anchor = 0, shade = 0, rotate = 0, tagged = 0;
    if (G_ScanLine(line, "sdddd", name, sizeof(name), &anchor, &shade, &rotate, &tagged) < 1) {
        Sys_Warning("Incomplete polygon", "", "Map_ParsePolygon", "");
        Script_SkipBlock(file);
        return;
    }
    MapPolygon* p = &mapPolygons[numMapPolygons];
    p->numPoints = 0;
    p->texture = GL_GetTexture(name, false, false, false);
    p->anchor = anchor;
    p->shade = shade > 0 ? 1 : 0;
    p->rotate = rotate > 0 ? 1 : 0;
    p->tagged = tagged > 0 ? 1 : 0;

    char text[SCRIPT_LINE_SIZE];
    char keyword[BLOCK_KEYWORD_LENGTH];
    // The end of the file ends the block as END would.
    while (Script_ReadBlockLine(file, text, keyword, sizeof(keyword))) {
        if (strcmp(keyword, "POLYPOINT") != 0) {
            continue;
        }
        if (p->numPoints >= MAP_MAX_POLYGON_POINTS) {
            Sys_Warning("Texture shape already full", name, "Map_ParsePolygon", "");
            continue;
        }
        float x, y;
        if (G_ScanLine(text, "ff", &x, &y) < 2) {
            Sys_Warning("Incomplete polygon point", name, "Map_ParsePolygon", "");
            continue;
        }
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

void Map_ParseLayer(const char* line) {
    if (numMapLayers >= MAP_MAX_LAYERS) {
        Sys_WarningInt("Layers full", MAP_MAX_LAYERS, "Map_ParseLayer", "");
        return;
    }
    int32_t parallax, offset, driftX, driftY, mode;
    char name[MAP_TEXT_LENGTH];
    if (G_ScanLine(line, "ddddsd", &parallax, &offset, &driftX, &driftY, name, sizeof(name), &mode) < 6) {
        Sys_Warning("Incomplete layer", "", "Map_ParseLayer", "");
        return;
    }
    int32_t n = numMapLayers;
    MapLayer* layer = &mapLayers[n];
    layer->parallax = parallax;
    layer->offset = offset;
    layer->driftX = driftX;
    layer->driftY = driftY;
    layer->mode = mode;
    Str_Copy(mapLayerNames[n], name, sizeof(mapLayerNames[n]));
    // Only the first three layers of a level are strips.
    if (n >= 3 && !seqActive) {
        layer->mode = 3;
    }
    mapLayerFlags[n] = 0;
    numMapLayers++;
}

void Map_ParseMultitap(const char*, FILE* file) {
    if (numMapMultitaps >= MAP_MAX_MULTITAPS) {
        Sys_WarningInt("Multitaps full", MAP_MAX_MULTITAPS, "Map_ParseMultitap", "");
        return;
    }
    Multitap* m = &mapMultitaps[numMapMultitaps];
    m->count = 0;
    for (int32_t k = 0; k < MAP_MULTITAP_TARGETS; k++) {
        m->targets[k] = -1;
        m->kinds[k] = -1;
    }
    char text[SCRIPT_LINE_SIZE];
    char keyword[BLOCK_KEYWORD_LENGTH];
    while (Script_ReadBlockLine(file, text, keyword, sizeof(keyword))) {
        if (strcmp(keyword, "LINK") != 0) {
            continue;
        }
        if (m->count >= MAP_MULTITAP_TARGETS) {
            Sys_WarningInt("Multitap links full", MAP_MULTITAP_TARGETS, "Map_ParseMultitap", "");
            continue;
        }
        int32_t target;
        char word[BLOCK_KEYWORD_LENGTH] = "";
        if (G_ScanLine(text, "ds", &target, word, sizeof(word)) < 1) {
            Sys_Warning("Incomplete multitap link", "", "Map_ParseMultitap", "");
            continue;
        }
        int32_t kind = 0;
        if (strcmp(word, "LNK_ENTITY") == 0) {
            kind = LNK_ENTITY;
        } else if (strcmp(word, "LNK_TRIGGER") == 0) {
            kind = LNK_TRIGGER;
        } else {
            Sys_Warning("Invalid multitap link class", word, "Map_ParseMultitap", "");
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
    memset(m, 0, sizeof(*m));
    // Outside the editor the lines are shown, so they become glyph codes;
    // the texts as given stay for writing the level.
    m->converted = editActive ? 0 : 1;
    char text[SCRIPT_LINE_SIZE];
    char keyword[BLOCK_KEYWORD_LENGTH];
    while (Script_ReadBlockLine(file, text, keyword, sizeof(keyword))) {
        if (strcmp(keyword, "MESSAGE_LINE") != 0) {
            Sys_Warning("Invalid message function", keyword, "Map_ParseMessage", "");
            continue;
        }
        if (m->count >= MAP_MESSAGE_LINES) {
            Sys_WarningInt("Message lines full", MAP_MESSAGE_LINES, "Map_ParseMessage", "");
            continue;
        }
        char* lineText = m->lines[m->count];
        G_ScanLine(text, "s", lineText, (size_t)MAP_TEXT_LENGTH);
        Str_Copy(m->texts[m->count], lineText, MAP_TEXT_LENGTH);
        if (m->converted) {
            GL_TextToGlyphs(lineText);
        }
        m->count++;
    }
    numMapMessages++;
}

PLIXO_GAME_END
