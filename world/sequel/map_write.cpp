// Writing a level file: the level's own records in the order the reader
// expects them, into a temporary file that replaces the old one only when
// complete.
#include <cstdio>
#include <cstring>

#include "game/entity.h"
#include "game/fodder.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "world/map.h"
#include "world/map_kept.h"
#include "world/map_write.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

namespace {

// How many records of a table the level holds: the map build's generated
// records behind them are never written.
int32_t LevelCount(int32_t count, int32_t levelCount) {
    return levelCount >= 0 && levelCount < count ? levelCount : count;
}

const char* DefName(int32_t def) {
    return entityDefs[G_ValidDef(def) ? def : 0].name;
}

const char* FloorName(int32_t style) {
    return floorStyles[style >= 0 && style < numFloorStyles ? style : 0].name;
}

const char* TextureName(int32_t slot) {
    return glTextures[slot >= 0 && slot < numGlTextures ? slot : 0].name;
}

const char* TypeName(uint16_t type) {
    return type < TRIGGER_TYPE_COUNT ? triggerTypes[type].name : "";
}

// What a TRIGGER line holds.
struct TriggerLine {
    char value[MAP_TEXT_LENGTH];
    int32_t xMin, yMax, xMax, yMin;
    int32_t link;
    uint16_t type;
    int32_t linkClass;
    int32_t extra;
    int32_t aux;
};

// What an ENTITY_SET line holds.
struct EntityLine {
    int32_t def;
    int32_t x, y;
    int32_t fourth;  // facing, or a fixed gun's angle
    uint8_t hidden;
    int32_t link;
    uint8_t written;  // players: placed by a player definition
};

// The map build changes the level's own records (boxes, links, states,
// entity order and heights); the lines as read are kept for the writer.
TriggerLine keptTriggers[MAP_MAX_TRIGGERS];
EntityLine keptEntities[ENTITY_MAX];
int32_t numKeptEntities = 0;
EntityLine keptPlayers[ENTITY_MAX_PLAYERS];
int32_t keptPolygonTextures[MAP_MAX_POLYGONS];
Multitap keptMultitaps[MAP_MAX_MULTITAPS];

bool Built() {
    return mapLevelTriggers >= 0;
}

// The texture a level polygon was read with: the map build may give it
// another.
int32_t PolygonTexture(int32_t i) {
    if (i < 0 || i >= MAP_MAX_POLYGONS) {
        return -1;
    }
    return Built() ? keptPolygonTextures[i] : mapPolygons[i].texture;
}

TriggerLine TriggerLineOf(const Trigger& t) {
    TriggerLine line;
    Str_Copy(line.value, t.value, sizeof(line.value));
    line.xMin = t.xMin;
    line.yMax = t.yMax;
    line.xMax = t.xMax;
    line.yMin = t.yMin;
    line.link = t.link;
    line.type = t.type;
    line.linkClass = t.linkClass;
    line.extra = t.extra;
    line.aux = t.aux;
    return line;
}

EntityLine EntityLineOf(const Entity& e) {
    EntityLine line;
    line.def = e.def;
    line.x = G_FloatToInt(e.x);
    line.y = G_FloatToInt(e.y);
    line.fourth = e.facing;
    // A fixed gun keeps its aim angle in place of the facing.
    if (G_ValidDef(e.def) && entityDefs[e.def].thinkKind == AI_AIM && e.moveType == MOVE_NONE) {
        line.fourth = G_FloatToInt(e.angle);
    }
    line.hidden = e.hidden;
    line.link = e.link < 0 ? 0 : e.link;
    // A player no definition placed (a game without a second player) would
    // come back as an entity of the reserved definition 0.
    line.written = G_ValidDef(e.def) && entityDefs[e.def].thinkKind == AI_USER;
    return line;
}

void FormatTriggerLine(char* out, size_t size, const TriggerLine& t) {
    char word[16];
    if (t.type == TRIGGER_MANHOLE || t.type == TRIGGER_SQUAD) {
        snprintf(word, sizeof(word), "%d", t.aux);
    } else {
        Str_Copy(word, Map_LinkWord(t.linkClass), sizeof(word));
    }
    snprintf(out, size, "TRIGGER %d %d %d %d %d %s %s %s %d\n", t.xMin, t.yMax, t.xMax, t.yMin, t.link,
             TypeName(t.type), t.value, word, t.extra);
}

void FormatEntityLine(char* out, size_t size, const EntityLine& e) {
    snprintf(out, size, "ENTITY_SET %s %d %d %d %d %d\n", DefName(e.def), e.x, e.y, e.fourth, e.hidden, e.link);
}

void WriteGeometry(FILE* f) {
    int32_t linedefs = LevelCount(numMapLinedefs, mapLevelLinedefs);
    for (int32_t i = 0; i < linedefs; i++) {
        char line[MAP_WRITTEN_LINE_SIZE];
        Map_FormatLinedef(line, sizeof(line), i);
        Map_WriteLevelRecord(f, MAP_KEPT_LINEDEF, i, line);
    }
    Map_WriteKeptLines(f, MAP_KEPT_LINEDEF, linedefs);
    int32_t polygons = LevelCount(numMapPolygons, mapLevelPolygons);
    for (int32_t i = 0; i < polygons; i++) {
        const MapPolygon& p = mapPolygons[i];
        // A layer picture has no texture name: the polygon comes back with
        // another texture.
        if (PolygonTexture(i) < 0 && !p.missingTexture[0]) {
            Sys_WarningInt("Polygon texture is a layer picture", i, "Map_Write", "");
        }
        MapBlockText block;
        Map_FormatPolygon(&block, i);
        Map_WriteLevelRecord(f, MAP_KEPT_POLYGON, i, block.text);
    }
    Map_WriteKeptLines(f, MAP_KEPT_POLYGON, polygons);
}

void WriteMultitaps(FILE* f) {
    int32_t count = G_ClampInt(numMapMultitaps, 0, MAP_MAX_MULTITAPS);
    for (int32_t i = 0; i < count; i++) {
        Map_WriteMultitap(f, i, Built() ? keptMultitaps[i] : mapMultitaps[i]);
    }
    Map_WriteKeptLines(f, MAP_KEPT_MULTITAP, count);
}

void WriteTriggers(FILE* f) {
    int32_t triggers = LevelCount(numMapTriggers, mapLevelTriggers);
    for (int32_t i = 0; i < triggers; i++) {
        const TriggerLine t = Built() ? keptTriggers[i] : TriggerLineOf(mapTriggers[i]);
        // A type without a name (0 and 24) has no line the reader takes.
        if (!TypeName(t.type)[0]) {
            Sys_WarningInt("Trigger of a type without a name not written", i, "Map_Write", "");
            Map_WriteLevelRecord(f, MAP_KEPT_TRIGGER, i, nullptr);
            continue;
        }
        char line[MAP_WRITTEN_LINE_SIZE];
        FormatTriggerLine(line, sizeof(line), t);
        Map_WriteLevelRecord(f, MAP_KEPT_TRIGGER, i, line);
    }
    Map_WriteKeptLines(f, MAP_KEPT_TRIGGER, triggers);
}

void WriteEntities(FILE* f) {
    // The lines kept at a start point's place are written whether or not
    // a player definition placed it.
    for (int32_t p = 0; p < ENTITY_MAX_PLAYERS; p++) {
        char text[MAP_WRITTEN_LINE_SIZE];
        bool written = Map_FormatStartPoint(text, sizeof(text), p);
        Map_WriteLevelRecord(f, MAP_KEPT_ENTITY, -1 - p, written ? text : nullptr);
    }
    int32_t count = Built() ? numKeptEntities : numEntities;
    for (int32_t i = 0; i < count; i++) {
        char text[MAP_WRITTEN_LINE_SIZE];
        FormatEntityLine(text, sizeof(text), Built() ? keptEntities[i] : EntityLineOf(entities[i]));
        Map_WriteLevelRecord(f, MAP_KEPT_ENTITY, i, text);
    }
    Map_WriteKeptLines(f, MAP_KEPT_ENTITY, count);
}

}  // namespace

bool Map_Write(const char* name) {
    Sys_Printf("\t- Writing level %s", name);
    char path[512];
    snprintf(path, sizeof(path), "%s%s.map", Cfg_GetString("user_mapdir"), name);
    OSWriteFile out;
    if (!OS_BeginWrite(&out, path)) {
        Sys_Warning("Unable to write map", path, "Map_Write", "");
        return false;
    }
    FILE* f = out.file;
    Map_BeginKeptWrite();
    Map_WriteLevelHead(f);
    Map_WriteSettingLines(f);
    Map_WriteMessages(f);
    Map_WriteLayers(f);
    WriteGeometry(f);
    WriteMultitaps(f);
    WriteTriggers(f);
    WriteEntities(f);
    Map_WriteKeptLines(f, MAP_KEPT_OTHER, 0);
    Map_WriteLevelTail(f);
    if (!OS_EndWrite(&out)) {
        Sys_Warning("Unable to write map", path, "Map_Write", "");
        return false;
    }
    return true;
}

void Map_FormatSettings(MapSettingLines* s) {
    s->count = 0;
    char text[128];
    Map_AddSetting(s, "map_title", Cfg_GetString("map_title"));
    Map_AddNextLevel(s);
    Map_AddSetting(s, "map_sequence", Cfg_GetString("map_sequence"));
    G_FodderName(text, mapFodderList);
    Map_AddSetting(s, "map_cannonfodder", text);
    Map_AddSetting(s, "map_fodderopt1", Cfg_GetString("map_fodderopt1"));
    Map_AddSetting(s, "map_fodderopt2", Cfg_GetString("map_fodderopt2"));
    Map_AddSetting(s, "map_fodderopt3", Cfg_GetString("map_fodderopt3"));
    Map_AddSettingNumber(s, "map_fodderrain", mapFodderRain);
    Map_AddSettingNumber(s, "map_fodderspeed", mapFodderSpeed);
    Map_AddSettingNumber(s, "map_guide", mapGuide);
    Map_AddSettingNumber(s, "map_interior", mapInterior);
    Map_AddSettingNumber(s, "map_assist", mapAssist);
    G_ThemeName(text, themeCurrent);
    Map_AddSetting(s, "map_scheme", text);
    Map_AddSetting(s, "snd_song", Cfg_GetString("snd_song"));
}

void Map_FormatLinedef(char* out, size_t size, int32_t i) {
    if (size > 0) {
        out[0] = 0;
    }
    if (!Map_ValidLinedef(i)) {
        return;
    }
    int32_t e[4];
    Map_WrittenLinedefEnds(i, e);
    snprintf(out, size, "LINEDEF %d %d %d %d %d %s\n", e[0], e[1], e[2], e[3], mapLinedefKinds[i] == 1 ? 1 : 0,
             FloorName(mapLinedefFloors[i]));
}

void Map_FormatPolygon(MapBlockText* block, int32_t i) {
    const MapPolygon& p = mapPolygons[G_ClampInt(i, 0, MAP_MAX_POLYGONS - 1)];
    char line[MAP_WRITTEN_LINE_SIZE];
    snprintf(line, sizeof(line), "POLYGON %s %d %d %d %d", Map_PolygonTextureWord(p, TextureName(PolygonTexture(i))),
             p.anchor, p.shade, p.rotate, p.tagged);
    Map_BeginBlockText(block, line);
    // A hidden polygon keeps its points.
    int32_t points = Map_PolygonPoints(p);
    for (int32_t k = 0; k < points; k++) {
        snprintf(line, sizeof(line), "POLYPOINT %d %d", G_FloatToInt(p.points[k][0]), G_FloatToInt(p.points[k][1]));
        Map_AddBlockLine(block, line);
    }
    Map_AddBlockLine(block, MAP_BLOCK_END_POLYGON);
}

void Map_FormatTrigger(char* out, size_t size, const Trigger& trigger) {
    FormatTriggerLine(out, size, TriggerLineOf(trigger));
}

void Map_FormatEntity(char* out, size_t size, const Entity& entity, bool player) {
    EntityLine line = EntityLineOf(entity);
    if (player) {
        line.link = 0;
    }
    FormatEntityLine(out, size, line);
}

bool Map_FormatStartPoint(char* out, size_t size, int32_t p) {
    if (size > 0) {
        out[0] = 0;
    }
    if (!G_ValidPlayer(p)) {
        return false;
    }
    EntityLine line = Built() ? keptPlayers[p] : EntityLineOf(players[p]);
    line.link = 0;
    FormatEntityLine(out, size, line);
    return line.written;
}

void Map_KeepLevelLines() {
    for (int32_t i = 0; i < numMapTriggers && i < MAP_MAX_TRIGGERS; i++) {
        keptTriggers[i] = TriggerLineOf(mapTriggers[i]);
    }
    for (int32_t i = 0; i < numMapPolygons && i < MAP_MAX_POLYGONS; i++) {
        keptPolygonTextures[i] = mapPolygons[i].texture;
    }
    for (int32_t i = 0; i < MAP_MAX_MULTITAPS; i++) {
        keptMultitaps[i] = mapMultitaps[i];
    }
    for (int32_t p = 0; p < ENTITY_MAX_PLAYERS; p++) {
        keptPlayers[p] = EntityLineOf(players[p]);
    }
    // Kept again after an edit of a built level, the table also holds what
    // the build placed (texture fills and group members), which the next
    // build places again: those are no lines of the level.
    numKeptEntities = 0;
    for (int32_t i = 0; i < numEntities && i < ENTITY_MAX; i++) {
        const Entity& e = entities[i];
        bool groupMember = e.parent >= 0 && e.membership != MEMBER_COLLECTIVE;
        if (!e.textureSpawned && !groupMember) {
            keptEntities[numKeptEntities++] = EntityLineOf(e);
        }
    }
}

PLIXO_GAME_END
