// Steps of the map build that both games take alike: the level's extent
// and its layer pictures.
#include <cstdio>

#include "frontend/seq.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

bool Map_TextureSize(int32_t slot, int32_t* width, int32_t* height) {
    *width = 0;
    *height = 0;
    if (slot < 0 || slot >= numGlTextures) {
        return false;
    }
    const ImageRecord& image = glTextures[GL_TextureIndex(slot)];
    *width = (int32_t)image.width;
    *height = (int32_t)image.height;
    return *width > 0 && *height > 0;
}

void Map_MeasureExtent() {
    mapLeft = 0.0f;
    mapRight = 0.0f;
    float bottom = 0.0f;
    for (int32_t i = 0; i < numMapLinedefs && i < MAP_MAX_LINEDEFS; i++) {
        const Linedef& l = mapLinedefs[i];
        float low = l.y1 < l.y2 ? l.y1 : l.y2;
        if (i == 0 || l.x1 < mapLeft) {
            mapLeft = l.x1;
        }
        if (i == 0 || l.x2 > mapRight) {
            mapRight = l.x2;
        }
        if (i == 0 || low < bottom) {
            bottom = low;
        }
    }
    mapBottom = G_FloatToInt(bottom);
}

void Map_WidenExtentToPolygons() {
    for (int32_t p = 0; p < numMapPolygons && p < MAP_MAX_POLYGONS; p++) {
        const MapPolygon& polygon = mapPolygons[p];
        for (int32_t k = 0; k < Map_PolygonPoints(polygon); k++) {
            mapLeft = polygon.points[k][0] < mapLeft ? polygon.points[k][0] : mapLeft;
            mapRight = polygon.points[k][0] > mapRight ? polygon.points[k][0] : mapRight;
        }
    }
    // A sequence is seen from one block whatever its size.
    if (seqActive || mapRight - mapLeft <= (float)MAP_VIS_COLUMNS * MAP_VIS_COLUMN_WIDTH) {
        return;
    }
    char span[64];
    snprintf(span, sizeof(span), "%d to %d, %d wide at most", G_FloatToInt(mapLeft), G_FloatToInt(mapRight),
             MAP_VIS_COLUMNS * MAP_VIS_COLUMN_WIDTH);
    Sys_Warning("Level wider than its visibility blocks", span, "Map_BuildVisData", mapName);
}

int32_t Map_LoadImageLayers() {
    Sys_Printf("\t\t- Loading image layers");
    int32_t count = numMapLayers < MAP_MAX_LAYERS ? numMapLayers : MAP_MAX_LAYERS;
    for (int32_t i = 0; i < count; i++) {
        char path[MAP_TEXT_LENGTH + 16];
        snprintf(path, sizeof(path), "layers/%s", mapLayerNames[i]);
        GL_FreeImage(&mapLayerImages[i]);
        // A slot with no picture keeps the later layers' numbers.
        if (mapLayerNames[i][0] != '\0') {
            GL_LoadImageExact(&mapLayerImages[i], path);
        }
        MapLayer* layer = &mapLayers[i];
        layer->top = G_SaturateInt(600 - (int64_t)layer->offset);
        layer->bottom = G_SaturateInt((int64_t)layer->top - (int64_t)mapLayerImages[i].height);
        if (layer->mode == 1 && !seqActive) {
            layer->top = 600;
            layer->bottom = 0;
        }
    }
    return count;
}

PLIXO_GAME_END
