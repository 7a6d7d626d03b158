// The LAYER lines, the next level and the MULTITAP blocks both games'
// level writers write.
#include <cstdio>

#include "platform/cfg/cfg.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/map_write.h"

PLIXO_GAME_BEGIN

void Map_WriteLayers(FILE* file) {
    // Every layer the level read keeps its place, one whose picture was
    // refused included; past them, up to the last slot given a picture.
    int32_t last = G_ClampInt(numMapLayers, 0, MAP_MAX_LAYERS) - 1;
    for (int32_t i = last + 1; i < MAP_MAX_LAYERS; i++) {
        if (mapLayerNames[i][0]) {
            last = i;
        }
    }
    for (int32_t i = 0; i <= last; i++) {
        MapLayer& layer = mapLayers[i];
        if (i >= 3) {
            layer.mode = 3;
        }
        const char* name = mapLayerNames[i][0] ? mapLayerNames[i] : "NULL";
        fprintf(file, "LAYER %d %d %d %d %s %d\n", layer.parallax, layer.offset, layer.driftX, layer.driftY, name,
                layer.mode);
    }
}

void Map_WriteNextLevel(FILE* file) {
    if (mapOwnNextLevel) {
        fprintf(file, "CVAR map_nextmap %s\n", Cfg_GetString("map_nextmap"));
    }
}

void Map_WriteMultitap(FILE* file, const Multitap& multitap) {
    fprintf(file, "MULTITAP\n");
    int32_t count = G_ClampInt(multitap.count, 0, MAP_MULTITAP_TARGETS);
    for (int32_t k = 0; k < count; k++) {
        if (multitap.kinds[k] == LNK_ENTITY) {
            fprintf(file, "LINK %d LNK_ENTITY\n", multitap.targets[k]);
        } else if (multitap.kinds[k] == LNK_TRIGGER) {
            fprintf(file, "LINK %d LNK_TRIGGER\n", multitap.targets[k]);
        }
    }
    fprintf(file, "%s\n", MAP_BLOCK_END_MULTITAP);
}

PLIXO_GAME_END
