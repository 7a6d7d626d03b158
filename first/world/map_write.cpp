// Writing a first-game level file: the level's own records in the order
// the reader expects them, into a temporary file that replaces the old one
// only when complete. After the map build has run, what the level file
// gave is written, not what the build made of it.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/map_kept.h"
#include "world/map_write.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

namespace {

// What an ENTITY_SET line holds.
struct EntityLine {
    int32_t def;
    int32_t x, y;
    int32_t fourth;  // the facing byte, or a fixed aimer's angle
    int32_t hidden;
};

// The level's records as the file gave them, kept when the map build
// starts: it appends walls, polygons and entities behind them and changes
// trigger types, boxes and entity positions.
bool levelKept = false;
int32_t keptLinedefs = 0;
int32_t keptPolygons = 0;
int32_t keptTriggers = 0;
Trigger keptTriggerRecords[MAP_MAX_TRIGGERS];
int32_t keptEntities = 0;
EntityLine keptEntityLines[ENTITY_MAX];
EntityLine keptPlayerLine;

const char* DefName(int32_t def) {
    return entityDefs[def >= 0 && def < numEntityDefs && def < ENTITY_MAX_DEFS ? def : 0].name;
}

const char* TextureName(int32_t slot) {
    return slot >= 0 && slot < numGlTextures ? glTextures[slot].name : "NULL";
}

const char* TypeName(int32_t type) {
    return type >= 0 && type < TRIGGER_TYPE_COUNT ? triggerTypes[type].name : "";
}

// A fixed aimer keeps its angle where others keep their facing.
EntityLine LineOf(const Entity& e) {
    EntityLine line;
    line.def = e.defIndex;
    line.x = G_FloatToInt(e.x);
    line.y = G_FloatToInt(e.y);
    bool valid = e.defIndex >= 0 && e.defIndex < numEntityDefs && e.defIndex < ENTITY_MAX_DEFS;
    bool fixedAimer = valid && entityDefs[e.defIndex].stats[STAT_THINK] == AI_AIM && e.moveType == MOVE_NONE;
    line.fourth = fixedAimer ? G_FloatToInt(e.angle) : e.facingLeft;
    line.hidden = e.hidden;
    return line;
}

void FormatEntityLine(char* out, size_t size, const EntityLine& line) {
    snprintf(out, size, "ENTITY_SET %s %d %d %d %d\n", DefName(line.def), line.x, line.y, line.fourth, line.hidden);
}

void WriteEntityLine(FILE* file, int32_t index, const EntityLine& line) {
    char text[MAP_WRITTEN_LINE_SIZE];
    FormatEntityLine(text, sizeof(text), line);
    Map_WriteLevelRecord(file, MAP_KEPT_ENTITY, index, text);
}

// A trigger's type word as read: a type the build gave a trigger has no
// word of its own.
void WriteTrigger(FILE* file, int32_t index, const Trigger& t) {
    char line[MAP_WRITTEN_LINE_SIZE];
    Map_FormatTrigger(line, sizeof(line), t);
    Map_WriteLevelRecord(file, MAP_KEPT_TRIGGER, index, line);
}

void WriteGeometry(FILE* file) {
    int32_t linedefs = levelKept && keptLinedefs < numMapLinedefs ? keptLinedefs : numMapLinedefs;
    linedefs = G_ClampInt(linedefs, 0, MAP_MAX_LINEDEFS);
    for (int32_t i = 0; i < linedefs; i++) {
        char line[MAP_WRITTEN_LINE_SIZE];
        Map_FormatLinedef(line, sizeof(line), i);
        Map_WriteLevelRecord(file, MAP_KEPT_LINEDEF, i, line);
    }
    Map_WriteKeptLines(file, MAP_KEPT_LINEDEF, linedefs);
    int32_t polygons = levelKept && keptPolygons < numMapPolygons ? keptPolygons : numMapPolygons;
    polygons = G_ClampInt(polygons, 0, MAP_MAX_POLYGONS);
    for (int32_t i = 0; i < polygons; i++) {
        MapBlockText block;
        Map_FormatPolygon(&block, i);
        Map_WriteLevelRecord(file, MAP_KEPT_POLYGON, i, block.text);
    }
    Map_WriteKeptLines(file, MAP_KEPT_POLYGON, polygons);
}

void WriteMultitaps(FILE* file) {
    int32_t count = G_ClampInt(numMapMultitaps, 0, MAP_MAX_MULTITAPS);
    for (int32_t i = 0; i < count; i++) {
        Map_WriteMultitap(file, i, mapMultitaps[i]);
    }
    Map_WriteKeptLines(file, MAP_KEPT_MULTITAP, count);
}

void WriteTriggers(FILE* file) {
    int32_t count = levelKept ? keptTriggers : G_ClampInt(numMapTriggers, 0, MAP_MAX_TRIGGERS);
    for (int32_t i = 0; i < count; i++) {
        WriteTrigger(file, i, levelKept ? keptTriggerRecords[i] : mapTriggers[i]);
    }
    Map_WriteKeptLines(file, MAP_KEPT_TRIGGER, count);
}

// The lines kept at the start point's place are written whether or not
// the level placed a player.
void WriteEntities(FILE* file) {
    char text[MAP_WRITTEN_LINE_SIZE];
    bool written = Map_FormatStartPoint(text, sizeof(text), 0);
    Map_WriteLevelRecord(file, MAP_KEPT_ENTITY, -1, written ? text : nullptr);
    int32_t count = levelKept ? keptEntities : G_ClampInt(numEntities, 0, ENTITY_MAX);
    for (int32_t i = 0; i < count; i++) {
        WriteEntityLine(file, i, levelKept ? keptEntityLines[i] : LineOf(entities[i]));
    }
    Map_WriteKeptLines(file, MAP_KEPT_ENTITY, count);
}

}  // namespace

void Map_FormatSettings(MapSettingLines* s) {
    s->count = 0;
    Map_AddSetting(s, "map_title", Cfg_GetString("map_title"));
    Map_AddNextLevel(s);
    Map_AddSetting(s, "map_sequence", Cfg_GetString("map_sequence"));
    Map_AddSettingNumber(s, "map_cannonfodder", mapFodderList);
    Map_AddSettingNumber(s, "map_fodderrain", mapFodderRain);
    Map_AddSettingNumber(s, "map_fodderspeed", mapFodderSpeed);
    Map_AddSettingNumber(s, "map_interior", mapInterior ? 1 : 0);
    // A level without a theme names none.
    char scheme[THEME_TEXT_LENGTH] = "NULL";
    if (themeCurrent >= 0) {
        G_ThemeName(scheme, themeCurrent);
    }
    Map_AddSetting(s, "map_scheme", scheme);
    Map_AddSetting(s, "snd_song", Cfg_GetString("snd_song"));
    // The level's further switches, each only when the level sets it (the
    // map clear leaves them off): a level that sets none is written as
    // before.
    for (const char* name : {"map_nosave", "user_extras", "snd_noloop", "snd_pausesong", "noreload"}) {
        if (Cfg_GetInt(name) != 0) {
            Map_AddSettingNumber(s, name, Cfg_GetInt(name));
        }
    }
    const char* stream = Cfg_GetString("snd_stream");
    if (stream[0] && strcmp(stream, "off") != 0) {
        Map_AddSetting(s, "snd_stream", stream);
    }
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
    snprintf(out, size, "LINEDEF %d %d %d %d %d\n", e[0], e[1], e[2], e[3], mapLinedefKinds[i]);
}

void Map_FormatPolygon(MapBlockText* block, int32_t i) {
    const MapPolygon& p = mapPolygons[G_ClampInt(i, 0, MAP_MAX_POLYGONS - 1)];
    char line[MAP_WRITTEN_LINE_SIZE];
    snprintf(line, sizeof(line), "POLYGON %s %d %d", Map_PolygonTextureWord(p, TextureName(p.texture)), p.anchor,
             p.shade);
    Map_BeginBlockText(block, line);
    for (int32_t k = 0; k < p.numPoints && k < MAP_MAX_POLYGON_POINTS; k++) {
        snprintf(line, sizeof(line), "POLYPOINT %d %d", G_FloatToInt(p.points[k][0]), G_FloatToInt(p.points[k][1]));
        Map_AddBlockLine(block, line);
    }
    Map_AddBlockLine(block, MAP_BLOCK_END_POLYGON);
}

void Map_FormatTrigger(char* out, size_t size, const Trigger& t) {
    snprintf(out, size, "TRIGGER %d %d %d %d %d %s %s %s %d\n", t.xMin, t.yMax, t.xMax, t.yMin, t.link,
             TypeName(t.type), t.value, Map_LinkWord(t.linkClass), t.extra);
}

void Map_FormatEntity(char* out, size_t size, const Entity& entity, bool) {
    FormatEntityLine(out, size, LineOf(entity));
}

bool Map_FormatStartPoint(char* out, size_t size, int32_t p) {
    if (size > 0) {
        out[0] = 0;
    }
    if (!G_ValidPlayer(p)) {
        return false;
    }
    // A level that placed no player has the undefined definition 0 there:
    // written, it would come back as an entity of that definition.
    const EntityLine line = levelKept ? keptPlayerLine : LineOf(players[0]);
    FormatEntityLine(out, size, line);
    return line.def >= 1;
}

void Map_MarkLevelRecords() {
    levelKept = true;
    keptLinedefs = numMapLinedefs;
    keptPolygons = numMapPolygons;
    keptTriggers = G_ClampInt(numMapTriggers, 0, MAP_MAX_TRIGGERS);
    memcpy(keptTriggerRecords, mapTriggers, sizeof(Trigger) * (size_t)keptTriggers);
    keptPlayerLine = LineOf(players[0]);
    keptEntities = G_ClampInt(numEntities, 0, ENTITY_MAX);
    for (int32_t i = 0; i < keptEntities; i++) {
        keptEntityLines[i] = LineOf(entities[i]);
    }
}

void Map_ForgetLevelRecords() {
    levelKept = false;
    keptLinedefs = keptPolygons = keptTriggers = keptEntities = 0;
}

bool Map_Write(const char* name) {
    char path[512];
    snprintf(path, sizeof(path), "%s%s.map", Cfg_GetString("user_mapdir"), name);
    Sys_Printf("\t- Writing level %s", name);
    OSWriteFile out;
    if (!OS_BeginWrite(&out, path)) {
        Sys_Warning("Unable to write map", path, "Map_Write", "");
        return false;
    }
    FILE* file = out.file;
    Map_BeginKeptWrite();
    Map_WriteLevelHead(file);
    Map_WriteSettingLines(file);
    Map_WriteMessages(file);
    Map_WriteLayers(file);
    WriteGeometry(file);
    WriteMultitaps(file);
    WriteTriggers(file);
    WriteEntities(file);
    Map_WriteKeptLines(file, MAP_KEPT_OTHER, 0);
    Map_WriteLevelTail(file);
    if (!OS_EndWrite(&out)) {
        Sys_Warning("Unable to write map", path, "Map_Write", "");
        return false;
    }
    return true;
}

PLIXO_GAME_END
