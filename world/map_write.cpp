// Writing a level file: the level's own records in the order the reader
// expects them, into a temporary file that replaces the old one only when
// complete.
#include <cstdio>
#include <cstring>

#include "game/entity.h"
#include "game/fodder.h"
#include "platform/cfg.h"
#include "platform/gl.h"
#include "platform/os/os.h"
#include "platform/sys.h"
#include "platform/text.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

// Coordinates are written as whole numbers, truncated toward zero.
int32_t Whole(float value) {
    // Converting a float beyond the int32_t range is undefined. Floats just below 2^31 lie 128
    // apart, so 2147483647 would round up to 2^31 and be out of range itself.
    const float largest = 2147483520.0f;  // the largest float below 2^31
    // Only a NaN differs from itself. It is caught here because a clamp by comparison need not
    // stop it.
    if (value != value) {
        return 0;
    }
    return (int32_t)G_ClampFloat(value, -largest, largest);
}

// How many records of a table the level holds: the map build's generated
// records behind them are never written.
int32_t LevelCount(int32_t count, int32_t levelCount) {
    // A negative levelCount means no limit is set. With 120 records, a levelCount of 100 gives
    // 100, while -1 or 150 gives 120.
    return levelCount >= 0 && levelCount < count ? levelCount : count;
}

const char* DefName(int32_t def) {
    // A bad index falls back on entry 0, here and in the next two helpers, so the line still has a
    // word in this field and the table is never read out of range.
    return entityDefs[G_ValidDef(def) ? def : 0].name;
}

const char* FloorName(int32_t style) {
    return floorStyles[style >= 0 && style < numFloorStyles ? style : 0].name;
}

const char* TextureName(int32_t slot) {
    return glTextures[slot >= 0 && slot < numGlTextures ? slot : 0].name;
}

const char* TypeName(uint16_t type) {
    // The type is unsigned, so the upper bound is the only check needed.
    return type < TRIGGER_TYPE_COUNT ? triggerTypes[type].name : "";
}

void WriteSettings(FILE* f) {
    char text[128];
    fprintf(f, "CVAR map_title %s\n", Cfg_GetString("map_title"));
    fprintf(f, "CVAR map_nextmap %s\n", Cfg_GetString("map_nextmap"));
    fprintf(f, "CVAR map_sequence %s\n", Cfg_GetString("map_sequence"));
    // The fodder list and the theme are held as live values and are turned back into names here,
    // while other settings are printed from their configuration variables. Both names share one
    // buffer, so each must be printed before the next is fetched.
    G_FodderName(text, mapFodderList);
    fprintf(f, "CVAR map_cannonfodder %s\n", text);
    fprintf(f, "CVAR map_fodderopt1 %s\n", Cfg_GetString("map_fodderopt1"));
    fprintf(f, "CVAR map_fodderopt2 %s\n", Cfg_GetString("map_fodderopt2"));
    fprintf(f, "CVAR map_fodderopt3 %s\n", Cfg_GetString("map_fodderopt3"));
    fprintf(f, "CVAR map_fodderrain %d\n", mapFodderRain);
    fprintf(f, "CVAR map_fodderspeed %d\n", mapFodderSpeed);
    fprintf(f, "CVAR map_guide %d\n", mapGuide);
    fprintf(f, "CVAR map_interior %d\n", mapInterior);
    fprintf(f, "CVAR map_assist %d\n", mapAssist);
    G_ThemeName(text, themeCurrent);
    fprintf(f, "CVAR map_scheme %s\n", text);
    fprintf(f, "CVAR snd_song %s\n", Cfg_GetString("snd_song"));
}

void WriteMessages(FILE* f) {
    // Visits every slot whatever numMapMessages says; a slot's own count is what keeps it out of
    // the file.
    for (const MapMessage& m : mapMessages) {
        if (m.count <= 0) {
            continue;
        }
        fprintf(f, "MESSAGE\n");
        for (int32_t k = 0; k < MAP_MESSAGE_LINES; k++) {
            // In a converted message the lines hold glyph codes, which would not read back as
            // text, so the copy kept as given is written. In an unconverted one the lines are
            // still plain text.
            const char* text = m.converted ? m.texts[k] : m.lines[k];
            if (text[0]) {
                fprintf(f, "MESSAGE_LINE %s\n", text);
            }
        }
        fprintf(f, "END\n");
    }
}

void WriteLayers(FILE* f) {
    for (int32_t i = 0; i < MAP_MAX_LAYERS; i++) {
        if (!mapLayerNames[i][0]) {
            continue;
        }
        MapLayer* layer = &mapLayers[i];
        // This changes the layer in memory too, not just the written line. Map_ParseLayer applies
        // the same rule from the fourth layer on, except during a sequence.
        if (i >= 3) {
            layer->mode = 3;
        }
        fprintf(f, "LAYER %d %d %d %d %s %d\n", layer->parallax, layer->offset, layer->driftX, layer->driftY,
                mapLayerNames[i], layer->mode);
    }
}

void WriteGeometry(FILE* f) {
    // The generated records must stay out: written once, they would come back as the level's own.
    int32_t linedefs = LevelCount(numMapLinedefs, mapLevelLinedefs);
    for (int32_t i = 0; i < linedefs; i++) {
        const Linedef& l = mapLinedefs[i];
        // The kind is reduced to a flag: 1 stays 1 and all others become 0.
        fprintf(f, "LINEDEF %d %d %d %d %d %s\n", Whole(l.x1), Whole(l.y1), Whole(l.x2), Whole(l.y2),
                mapLinedefKinds[i] == 1 ? 1 : 0, FloorName(mapLinedefFloors[i]));
    }
    int32_t polygons = LevelCount(numMapPolygons, mapLevelPolygons);
    for (int32_t i = 0; i < polygons; i++) {
        const MapPolygon& p = mapPolygons[i];
        fprintf(f, "POLYGON %s %d %d %d %d\n", TextureName(p.texture), p.anchor, p.shade, p.rotate, p.tagged);
        // A hidden polygon keeps its points.
        int32_t points = G_ClampInt(p.numPoints < 0 ? -p.numPoints : p.numPoints, 0, MAP_MAX_POLYGON_POINTS);
        for (int32_t k = 0; k < points; k++) {
            fprintf(f, "POLYPOINT %d %d\n", Whole(p.points[k][0]), Whole(p.points[k][1]));
        }
        fprintf(f, "END\n");
    }
}

void WriteMultitaps(FILE* f) {
    for (int32_t i = 0; i < numMapMultitaps && i < MAP_MAX_MULTITAPS; i++) {
        const Multitap& m = mapMultitaps[i];
        // The block is written even when no link follows. The reader numbers multitaps in file
        // order, so leaving out an empty one would shift the number of each one after it.
        fprintf(f, "MULTITAP\n");
        int32_t count = G_ClampInt(m.count, 0, MAP_MULTITAP_TARGETS);
        for (int32_t k = 0; k < count; k++) {
            if (m.kinds[k] == LNK_ENTITY) {
                fprintf(f, "LINK %d LNK_ENTITY\n", m.targets[k]);
            } else if (m.kinds[k] == LNK_TRIGGER) {
                fprintf(f, "LINK %d LNK_TRIGGER\n", m.targets[k]);
            }
        }
        fprintf(f, "END\n");
    }
}

void WriteTriggers(FILE* f) {
    int32_t triggers = LevelCount(numMapTriggers, mapLevelTriggers);
    for (int32_t i = 0; i < triggers; i++) {
        const Trigger& t = mapTriggers[i];
        char word[16];
        // For these two types the field after the value carries the number in aux instead of a
        // link class word.
        if (t.type == TRIGGER_MANHOLE || t.type == TRIGGER_SQUAD) {
            snprintf(word, sizeof(word), "%d", t.aux);
        } else {
            switch (t.linkClass) {
                case LNK_CUSTOM:
                    Str_Copy(word, "LNK_CUSTOM", sizeof(word));
                    break;
                case LNK_ENTITY:
                    Str_Copy(word, "LNK_ENTITY", sizeof(word));
                    break;
                case LNK_TRIGGER:
                    Str_Copy(word, "LNK_TRIGGER", sizeof(word));
                    break;
                case LNK_MTAP:
                    Str_Copy(word, "LNK_MTAP", sizeof(word));
                    break;
                default:
                    Str_Copy(word, "NONE", sizeof(word));
                    break;
            }
        }
        // The corners go out as left, yMax, right, yMin: a box with x from 0 to 64 and y from 10
        // to 20 starts the line with "0 20 64 10".
        fprintf(f, "TRIGGER %d %d %d %d %d %s %s %s %d\n", t.xMin, t.yMax, t.xMax, t.yMin, t.link, TypeName(t.type),
                t.value, word, t.extra);
    }
}

void WriteEntities(FILE* f) {
    // Players are kept outside the entities table, so they need their own pass. Their lines come
    // first and end in a fixed 0 where an entity has its link.
    for (const Entity& p : players) {
        // A player no definition placed (a game without a second player)
        // would come back as an entity of the reserved definition 0.
        if (!G_ValidDef(p.def) || entityDefs[p.def].thinkKind != AI_USER) {
            continue;
        }
        fprintf(f, "ENTITY_SET %s %d %d %d %d 0\n", DefName(p.def), Whole(p.x), Whole(p.y), p.facing, p.hidden);
    }
    for (int32_t i = 0; i < numEntities; i++) {
        const Entity& e = entities[i];
        int32_t fourth = e.facing;
        // A fixed gun keeps its aim angle in place of the facing.
        if (G_ValidDef(e.def) && entityDefs[e.def].thinkKind == AI_AIM && e.moveType == MOVE_NONE) {
            fourth = Whole(e.angle);
        }
        // A negative link is written as 0, so in the file it looks the same as a link of 0.
        fprintf(f, "ENTITY_SET %s %d %d %d %d %d\n", DefName(e.def), Whole(e.x), Whole(e.y), fourth, e.hidden,
                e.link < 0 ? 0 : e.link);
    }
}

}  // namespace

bool Map_Write(const char* name) {
    Sys_Printf("\t- Writing level %s", name);
    char path[512];
    // No separator is added, so the folder setting must end in one: "maps/" and "new" give
    // "maps/new.map".
    snprintf(path, sizeof(path), "%s%s.map", Cfg_GetString("user_mapdir"), name);
    OSWriteFile out;
    if (!OS_BeginWrite(&out, path)) {
        Sys_Warning("Unable to write map", path, "Map_Write", "");
        return false;
    }
    FILE* f = out.file;
    fprintf(f, "//PLIXO_START\n");
    // The helpers append to the same open file, so the order of these calls is the order of the
    // sections in it. Moving a call changes the file format the reader meets.
    WriteSettings(f);
    WriteMessages(f);
    WriteLayers(f);
    WriteGeometry(f);
    WriteMultitaps(f);
    WriteTriggers(f);
    WriteEntities(f);
    fprintf(f, "PLIXO_END\n");
    // The printing calls report nothing back, so success is decided here. Until this call returns
    // true the level must not be taken as saved.
    if (!OS_EndWrite(&out)) {
        Sys_Warning("Unable to write map", path, "Map_Write", "");
        return false;
    }
    return true;
}
