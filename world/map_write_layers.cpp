// The LAYER lines both games' level writers write.
#include <cstdio>

#include "world/map.h"

PLIXO_GAME_BEGIN

void Map_WriteLayers(FILE* file) {
    int32_t last = -1;
    for (int32_t i = 0; i < MAP_MAX_LAYERS; i++) {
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

PLIXO_GAME_END
