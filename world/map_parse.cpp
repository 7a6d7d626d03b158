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
#include "world/map_kept.h"
#include "world/map_write.h"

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

// A block the level does not use, kept whole up to its end line. One too
// long to keep is cut.
void KeepUnusedBlock(int32_t kind, int32_t place, MapBlockText* block, const char* lastLine, const char* endWord) {
    Map_EndBlockText(block, lastLine, endWord);
    if (block->overflowed) {
        Map_NoteCut(MAP_CUT_KEPT_LINES);
        return;
    }
    Map_KeepUnusedLine(kind, place, block->text);
}

// The block of record n as read, kept when the writer would write it
// otherwise.
void KeepBlockAsRead(int32_t kind, int32_t n, MapBlockText* block, const char* lastLine, const char* endWord) {
    Map_EndBlockText(block, lastLine, endWord);
    MapBlockText written;
    if (kind == MAP_KEPT_POLYGON) {
        Map_FormatPolygon(&written, n);
    } else if (kind == MAP_KEPT_MULTITAP) {
        Map_FormatMultitap(&written, mapMultitaps[n]);
    } else {
        Map_FormatMessage(&written, mapMessages[n]);
    }
    if (block->overflowed) {
        // Too long to keep: what the writer writes is all there is.
        Map_NoteCut(MAP_CUT_KEPT_LINES);
        return;
    }
    Map_KeepLineAsRead(kind, n, written.text, block->text);
}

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
    // Every line is given back as read, one of a name read again and one
    // whose value is refused too.
    Map_KeepSettingLine(line);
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
        Sys_WarningNamed("Not a level variable", name, "Map_ParseLevelCvar", "");
        return;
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
        Map_RefuseLine("Incomplete layer", "Map_ParseLayer", MAP_KEPT_LAYER, numMapLayers, line);
        return;
    }
    // A picture is looked up in the layer folder; a name that leaves it
    // keeps the layer's place, with no picture, and is given back as read.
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
    char written[MAP_WRITTEN_LINE_SIZE];
    Map_FormatLayer(written, sizeof(written), n);
    Map_KeepLineAsRead(MAP_KEPT_LAYER, n, written, line);
}

void Map_ParsePolygon(const char* line, FILE* file) {
    if (numMapPolygons >= MAP_FILE_POLYGONS) {
        // Its POLYPOINT and end lines then reach the script reader.
        Sys_WarningIntOncePerLevel("Texture polygons full", MAP_FILE_POLYGONS, "Map_ParsePolygon", "");
        Map_NoteCut(MAP_CUT_POLYGONS);
        return;
    }
    // Read whole: a texture name longer than a name's room is refused, not
    // cut into another name.
    char name[SCRIPT_LINE_SIZE] = "";
    char text[SCRIPT_LINE_SIZE];
    char keyword[kBlockWordLength];
    MapBlockText block;
    Map_BeginBlockText(&block, line);
    bool named = G_ScanLine(line, "s", name, sizeof(name)) >= 1;
    if (!named || strlen(name) >= MAP_TEXT_LENGTH) {
        if (named) {
            Sys_Warning("Texture name too long", name, "Map_ParsePolygon", "");
        } else {
            Map_WarnUnusedLine("Incomplete polygon", "Map_ParsePolygon", line);
        }
        while (Script_ReadBlockLineUntil(file, text, keyword, sizeof(keyword), MAP_BLOCK_END_POLYGON)) {
            Map_AddReadBlockLine(&block, text);
        }
        KeepUnusedBlock(MAP_KEPT_POLYGON, numMapPolygons, &block, text, MAP_BLOCK_END_POLYGON);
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
        Map_AddReadBlockLine(&block, text);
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
        KeepUnusedBlock(MAP_KEPT_POLYGON, numMapPolygons, &block, text, MAP_BLOCK_END_POLYGON);
        return;
    }
    int32_t n = numMapPolygons++;
    if (!pointsDropped) {
        KeepBlockAsRead(MAP_KEPT_POLYGON, n, &block, text, MAP_BLOCK_END_POLYGON);
    }
}

void Map_ParseMultitap(const char* line, FILE* file) {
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
    MapBlockText block;
    Map_BeginBlockText(&block, line);
    bool linksDropped = false;
    // The end of the file ends the block as its end line would.
    while (Script_ReadBlockLineUntil(file, text, keyword, sizeof(keyword), MAP_BLOCK_END_MULTITAP)) {
        Map_AddReadBlockLine(&block, text);
        if (strcmp(keyword, "LINK") != 0) {
            continue;
        }
        if (m->count >= MAP_MULTITAP_TARGETS) {
            Sys_WarningIntOncePerLevel("Multitap links full", MAP_MULTITAP_TARGETS, "Map_ParseMultitap", "");
            Map_NoteCut(MAP_CUT_MULTITAP_LINKS);
            linksDropped = true;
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
    int32_t n = numMapMultitaps++;
    if (!linksDropped) {
        KeepBlockAsRead(MAP_KEPT_MULTITAP, n, &block, text, MAP_BLOCK_END_MULTITAP);
    }
}

void Map_ParseMessage(const char* line, FILE* file) {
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
    MapBlockText block;
    Map_BeginBlockText(&block, line);
    bool linesDropped = false;
    while (Script_ReadBlockLineUntil(file, text, keyword, sizeof(keyword), MAP_BLOCK_END_MESSAGE)) {
        Map_AddReadBlockLine(&block, text);
        if (strcmp(keyword, "MESSAGE_LINE") != 0) {
            Sys_Warning("Invalid message function", keyword, "Map_ParseMessage", "");
            continue;
        }
        if (m->count >= MAP_MESSAGE_LINES) {
            Sys_WarningIntOncePerLevel("Message lines full", MAP_MESSAGE_LINES, "Map_ParseMessage", "");
            Map_NoteCut(MAP_CUT_MESSAGE_LINES);
            linesDropped = true;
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
    int32_t n = numMapMessages++;
    if (!linesDropped) {
        KeepBlockAsRead(MAP_KEPT_MESSAGE, n, &block, text, MAP_BLOCK_END_MESSAGE);
    }
}

PLIXO_GAME_END
