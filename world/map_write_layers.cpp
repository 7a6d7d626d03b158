// The LAYER lines, the setting lines and the next level's, the MULTITAP
// blocks and the linedef ends both games' level writers write.
#include <cstdio>

#include "platform/cfg/cfg.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/map_kept.h"
#include "world/map_write.h"

// Turns level tables back into level-file text in two stages: a formatter fills the caller's
// buffer or block from one record, then a writer hands that text to Map_WriteLevelRecord with the
// record's kind and index. Settings are gathered in a MapSettingLines instead, whose count is the
// next free line and must be valid before the first add. Map_WriteLayers also sets the mode of
// strip layers in the table itself.
PLIXO_GAME_BEGIN

void Map_FormatLayer(char* out, size_t size, int32_t i) {
    if (size == 0) {
        return;
    }
    out[0] = 0;
    if (i < 0 || i >= MAP_MAX_LAYERS) {
        return;
    }
    const MapLayer& layer = mapLayers[i];
    // Slots from 3 on are strips whatever the table says.
    int32_t mode = i >= 3 ? 3 : layer.mode;
    // Without the NULL word the line would be one word short and the mode would stand in the
    // name's place.
    const char* name = mapLayerNames[i][0] ? mapLayerNames[i] : "NULL";
    snprintf(out, size, "LAYER %d %d %d %d %s %d\n", layer.parallax, layer.offset, layer.driftX, layer.driftY, name,
             mode);
}

void Map_WriteLayers(FILE* file) {
    // Every layer the level read keeps its place, one whose picture was
    // refused included; past them, up to the last slot given a picture.
    int32_t last = G_ClampInt(numMapLayers, 0, MAP_MAX_LAYERS) - 1;
    // With numMapLayers 4 and a picture in slot 6, last moves from 3 to 6, and empty slots 4 and 5
    // are written too, so slot 6 keeps its position.
    for (int32_t i = last + 1; i < MAP_MAX_LAYERS; i++) {
        if (mapLayerNames[i][0]) {
            last = i;
        }
    }
    for (int32_t i = 0; i <= last; i++) {
        if (i >= 3) {
            mapLayers[i].mode = 3;
        }
        char line[MAP_WRITTEN_LINE_SIZE];
        Map_FormatLayer(line, sizeof(line), i);
        Map_WriteLevelRecord(file, MAP_KEPT_LAYER, i, line);
    }
    Map_WriteKeptLines(file, MAP_KEPT_LAYER, last + 1);
}

void Map_WrittenLinedefEnds(int32_t i, int32_t ends[4]) {
    const Linedef& read = mapLinedefs[G_ClampInt(i, 0, MAP_MAX_LINEDEFS - 1)];
    Linedef l;
    // The line is made again from the truncated ends: x 10.2 and 10.7 both become 10, so it turns
    // vertical only here and needs its ends ordered anew.
    Map_MakeLinedef(&l, (float)G_FloatToInt(read.x1), (float)G_FloatToInt(read.y1), (float)G_FloatToInt(read.x2),
                    (float)G_FloatToInt(read.y2), false);
    ends[0] = G_FloatToInt(l.x1);
    ends[1] = G_FloatToInt(l.y1);
    ends[2] = G_FloatToInt(l.x2);
    ends[3] = G_FloatToInt(l.y2);
}

void Map_AddSetting(MapSettingLines* settings, const char* name, const char* value) {
    // A full list drops further settings without a warning.
    if (settings->count < 0 || settings->count >= MAP_MAX_SETTING_LINES) {
        return;
    }
    char* line = settings->lines[settings->count++];
    snprintf(line, MAP_WRITTEN_LINE_SIZE, "CVAR %s %s\n", name, value);
}

void Map_AddSettingNumber(MapSettingLines* settings, const char* name, int32_t value) {
    char text[16];
    snprintf(text, sizeof(text), "%d", value);
    Map_AddSetting(settings, name, text);
}

void Map_AddNextLevel(MapSettingLines* settings) {
    if (mapOwnNextLevel) {
        Map_AddSetting(settings, "map_nextmap", Cfg_GetString("map_nextmap"));
    }
}

void Map_FormatMultitap(MapBlockText* block, const Multitap& multitap) {
    Map_BeginBlockText(block, "MULTITAP");
    int32_t count = G_ClampInt(multitap.count, 0, MAP_MULTITAP_TARGETS);
    for (int32_t k = 0; k < count; k++) {
        int32_t kind = multitap.kinds[k];
        // Links of other kinds are skipped, so a block may hold fewer LINK lines than count.
        if (kind == LNK_ENTITY || kind == LNK_TRIGGER) {
            char link[64];
            snprintf(link, sizeof(link), "LINK %d %s", multitap.targets[k],
                     kind == LNK_ENTITY ? "LNK_ENTITY" : "LNK_TRIGGER");
            Map_AddBlockLine(block, link);
        }
    }
    Map_AddBlockLine(block, MAP_BLOCK_END_MULTITAP);
}

void Map_WriteMultitap(FILE* file, int32_t index, const Multitap& multitap) {
    MapBlockText block;
    Map_FormatMultitap(&block, multitap);
    Map_WriteLevelRecord(file, MAP_KEPT_MULTITAP, index, block.text);
}

PLIXO_GAME_END
