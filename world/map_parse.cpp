// The level file lines both games read alike: texture polygons, layers,
// multitaps, messages, link words and the level's own configuration
// variables. Each game's
// block end words, link words and level variables come from its map.h.
#include <cstring>

#include "editor/editor.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

// The first word of a block line, and a multitap's class word.
const size_t kBlockWordLength = 16;

struct LinkWord {
    const char* word;
    int32_t linkClass;
};

const LinkWord kLinkWords[] = {MAP_LINK_WORDS};

const char* const kLevelVariables[] = {MAP_LEVEL_VARIABLES};

}  // namespace

int32_t Map_LinkClassOf(const char* word) {
    for (const LinkWord& link : kLinkWords) {
        if (strcmp(link.word, word) == 0) {
            return link.linkClass;
        }
    }
    return LNK_NONE;
}

const char* Map_LinkWord(int32_t linkClass) {
    for (const LinkWord& link : kLinkWords) {
        if (link.linkClass == linkClass) {
            return link.word;
        }
    }
    return "NONE";
}

void Map_ParseLevelCvar(const char* line) {
    char name[CFG_NAME_LENGTH] = "";
    char value[CFG_STRING_LENGTH] = "";
    G_ScanLine(line, "ss", name, sizeof(name), value, sizeof(value));
    if (strcmp(name, "map_nextmap") == 0) {
        Map_SetNextLevel(value);
        return;
    }
    bool levelVariable = false;
    for (const char* variable : kLevelVariables) {
        levelVariable = levelVariable || strcmp(name, variable) == 0;
    }
    // Levels travel between players: one must not reach the user's settings.
    if (!levelVariable && !Map_LevelPassesOn(name)) {
        Sys_Warning("Not a level variable", name, "Map_ParseLevelCvar", "");
        return;
    }
    if (!levelVariable) {
        Map_KeepProgressLine(name, value);
    }
    // A song, stream or sequence is opened by name from its own folder.
    bool named = strcmp(name, "snd_song") == 0 || strcmp(name, "snd_stream") == 0 || strcmp(name, "map_sequence") == 0;
    if (named && !Map_NameInFolder(value, "Map_ParseLevelCvar")) {
        return;
    }
    Cfg_ParseCvar(line, false);
}

void Map_ParseLayer(const char* line) {
    if (numMapLayers >= MAP_MAX_LAYERS) {
        Sys_WarningIntOncePerLevel("Layers full", MAP_MAX_LAYERS, "Map_ParseLayer", "");
        Map_NoteCut(MAP_CUT_LAYERS);
        return;
    }
    int32_t parallax, offset, driftX, driftY, mode;
    char name[MAP_TEXT_LENGTH];
    if (G_ScanLine(line, "ddddsd", &parallax, &offset, &driftX, &driftY, name, sizeof(name), &mode) < 6) {
        Sys_Warning("Incomplete layer", "", "Map_ParseLayer", "");
        return;
    }
    // A picture is looked up in the layer folder; a name that leaves it
    // keeps the layer's place, with no picture.
    if (!Map_NameInFolder(name, "Map_ParseLayer")) {
        name[0] = 0;
    }
    // "NULL" is what the writer writes for a slot without a picture.
    if (strcmp(name, "NULL") == 0) {
        name[0] = 0;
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
    Map_LayerRead(n);
    numMapLayers++;
}

void Map_ParsePolygon(const char* line, FILE* file) {
    if (numMapPolygons >= MAP_FILE_POLYGONS) {
        // Its POLYPOINT and end lines then reach the script reader.
        Sys_WarningIntOncePerLevel("Texture polygons full", MAP_FILE_POLYGONS, "Map_ParsePolygon", "");
        Map_NoteCut(MAP_CUT_POLYGONS);
        return;
    }
    char name[MAP_TEXT_LENGTH] = "";
    char text[SCRIPT_LINE_SIZE];
    char keyword[kBlockWordLength];
    if (G_ScanLine(line, "s", name, sizeof(name)) < 1) {
        Sys_Warning("Incomplete polygon", "", "Map_ParsePolygon", "");
        while (Script_ReadBlockLineUntil(file, text, keyword, sizeof(keyword), MAP_BLOCK_END_POLYGON)) {
        }
        return;
    }
    MapPolygon* p = &mapPolygons[numMapPolygons];
    p->numPoints = 0;
    // A texture the game does not know (a typo, a picture not made yet, a
    // modification's) keeps its name for the writer; the slot it falls
    // back on only stands in for it.
    bool known = GL_FindTexture(name) >= 0;
    Map_SetPolygonTexture(p, GL_GetTexture(name, false, false, false));
    if (!known) {
        Str_Copy(p->missingTexture, name, sizeof(p->missingTexture));
    }
    Map_ReadPolygonLine(line, p);
    bool pointsDropped = false;
    // The end of the file ends the block as its end line would.
    while (Script_ReadBlockLineUntil(file, text, keyword, sizeof(keyword), MAP_BLOCK_END_POLYGON)) {
        if (strcmp(keyword, "POLYPOINT") != 0) {
            continue;
        }
        if (p->numPoints >= MAP_MAX_POLYGON_POINTS) {
            // Once for the polygon, however many points it drops.
            if (!pointsDropped) {
                Sys_Warning("Texture shape already full", name, "Map_ParsePolygon", "");
            }
            pointsDropped = true;
            Map_NoteCut(MAP_CUT_POLYGON_POINTS);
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

void Map_ParseMultitap(const char*, FILE* file) {
    if (numMapMultitaps >= MAP_MAX_MULTITAPS) {
        Sys_WarningIntOncePerLevel("Multitaps full", MAP_MAX_MULTITAPS, "Map_ParseMultitap", "");
        Map_NoteCut(MAP_CUT_MULTITAPS);
        return;
    }
    Multitap* m = &mapMultitaps[numMapMultitaps];
    m->count = 0;
    for (int32_t k = 0; k < MAP_MULTITAP_TARGETS; k++) {
        m->targets[k] = -1;
        m->kinds[k] = -1;
    }
    char text[SCRIPT_LINE_SIZE];
    char keyword[kBlockWordLength];
    // The end of the file ends the block as its end line would.
    while (Script_ReadBlockLineUntil(file, text, keyword, sizeof(keyword), MAP_BLOCK_END_MULTITAP)) {
        if (strcmp(keyword, "LINK") != 0) {
            continue;
        }
        if (m->count >= MAP_MULTITAP_TARGETS) {
            Sys_WarningIntOncePerLevel("Multitap links full", MAP_MULTITAP_TARGETS, "Map_ParseMultitap", "");
            Map_NoteCut(MAP_CUT_MULTITAP_LINKS);
            continue;
        }
        int32_t target;
        char word[kBlockWordLength] = "";
        if (G_ScanLine(text, "ds", &target, word, sizeof(word)) < 1) {
            Sys_Warning("Incomplete multitap link", "", "Map_ParseMultitap", "");
            continue;
        }
        // A relay passes activations to entities and triggers only.
        int32_t kind = Map_LinkClassOf(word);
        if (kind != LNK_ENTITY && kind != LNK_TRIGGER) {
            Sys_Warning("Invalid multitap link class", word, "Map_ParseMultitap", "");
            kind = 0;
        }
        m->targets[m->count] = target;
        m->kinds[m->count] = kind;
        m->count++;
    }
    numMapMultitaps++;
}

void Map_ParseMessage(const char*, FILE* file) {
    if (numMapMessages >= MAP_MAX_MESSAGES) {
        Sys_WarningIntOncePerLevel("Messages full", MAP_MAX_MESSAGES, "Map_ParseMessage", "");
        Map_NoteCut(MAP_CUT_MESSAGES);
        return;
    }
    MapMessage* m = &mapMessages[numMapMessages];
    memset(m, 0, sizeof(*m));
    // Outside the editor the lines are shown, so they become glyph codes;
    // the texts as given stay for writing the level.
    m->converted = editActive ? 0 : 1;
    char text[SCRIPT_LINE_SIZE];
    char keyword[kBlockWordLength];
    while (Script_ReadBlockLineUntil(file, text, keyword, sizeof(keyword), MAP_BLOCK_END_MESSAGE)) {
        if (strcmp(keyword, "MESSAGE_LINE") != 0) {
            Sys_Warning("Invalid message function", keyword, "Map_ParseMessage", "");
            continue;
        }
        if (m->count >= MAP_MESSAGE_LINES) {
            Sys_WarningIntOncePerLevel("Message lines full", MAP_MESSAGE_LINES, "Map_ParseMessage", "");
            Map_NoteCut(MAP_CUT_MESSAGE_LINES);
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
