// Steps of the map build that both games take alike: the level's extent
// and its layer pictures.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "frontend/seq.h"
#include "game/entity.h"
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

namespace {

// How wide a level the visibility columns reach.
const double kVisReach = (double)MAP_VIS_COLUMNS * MAP_VIS_COLUMN_WIDTH;

// The x of every linedef end and polygon point, gathered to choose what a
// level wider than the columns is held to.
float levelXs[2 * MAP_MAX_LINEDEFS + MAP_MAX_POLYGONS * MAP_MAX_POLYGON_POINTS];

// The window chosen when the extent was measured, which the visibility
// build of the same level holds its columns to, and the extent it held.
bool windowChosen = false;
double windowLeft = 0.0;
float measuredLeft = 0.0f;
float measuredRight = 0.0f;

int32_t GatherLevelXs() {
    int32_t n = 0;
    for (int32_t i = 0; i < numMapLinedefs && i < MAP_MAX_LINEDEFS; i++) {
        const float ends[2] = {mapLinedefs[i].x1, mapLinedefs[i].x2};
        for (float x : ends) {
            if (std::isfinite(x)) {
                levelXs[n++] = x;
            }
        }
    }
    for (int32_t p = 0; p < numMapPolygons && p < MAP_MAX_POLYGONS; p++) {
        const MapPolygon& polygon = mapPolygons[p];
        for (int32_t k = 0; k < Map_PolygonPoints(polygon); k++) {
            if (std::isfinite(polygon.points[k][0])) {
                levelXs[n++] = polygon.points[k][0];
            }
        }
    }
    std::sort(levelXs, levelXs + n);
    return n;
}

// The points of the sorted xs within left .. left + the reach.
int32_t PointsWithin(int32_t n, double left) {
    const float* from = std::lower_bound(levelXs, levelXs + n, left, [](float x, double v) { return x < v; });
    const float* to = std::upper_bound(levelXs, levelXs + n, left + kVisReach, [](double v, float x) { return v < x; });
    return (int32_t)(to - from);
}

// The left end of the window of the columns' reach that holds the player's
// start and the most of the level's points (the leftmost of equals): a
// stray object far out, or one reaching far, then leaves the rest of the
// level in the columns. With nothing around the start, the window that
// holds the most points anywhere.
double ChooseWindow() {
    int32_t n = GatherLevelXs();
    double start = players[0].x;
    double best = n > 0 ? levelXs[0] : 0.0;
    int32_t most = 0;
    if (std::isfinite(start)) {
        most = PointsWithin(n, start);
        best = start;
        for (int32_t i = 0; i < n; i++) {
            bool holdsStart = levelXs[i] >= start - kVisReach && levelXs[i] <= start;
            int32_t within = holdsStart ? PointsWithin(n, levelXs[i]) : 0;
            if (within > most || (within == most && within > 0 && levelXs[i] < best)) {
                most = within;
                best = levelXs[i];
            }
        }
    }
    if (most > 0) {
        return best;
    }
    for (int32_t i = 0; i < n; i++) {
        int32_t within = PointsWithin(n, levelXs[i]);
        if (within > most) {
            most = within;
            best = levelXs[i];
        }
    }
    return best;
}

// Holds mapLeft and mapRight to the chosen window.
void HoldToWindow(double left) {
    double right = left + kVisReach;
    mapLeft = (float)std::min(std::max((double)mapLeft, left), right);
    mapRight = (float)std::min(std::max((double)mapRight, left), right);
}

void WidenToPolygons(float* left, float* right) {
    for (int32_t p = 0; p < numMapPolygons && p < MAP_MAX_POLYGONS; p++) {
        const MapPolygon& polygon = mapPolygons[p];
        for (int32_t k = 0; k < Map_PolygonPoints(polygon); k++) {
            *left = polygon.points[k][0] < *left ? polygon.points[k][0] : *left;
            *right = polygon.points[k][0] > *right ? polygon.points[k][0] : *right;
        }
    }
}

// A sequence is seen from one block whatever its size.
bool WiderThanColumns(double left, double right) {
    return !seqActive && right - left > kVisReach;
}

}  // namespace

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
    // The level's edges (and the walls the build puts there) stay within
    // what the columns reach.
    float left = mapLeft, right = mapRight;
    WidenToPolygons(&left, &right);
    windowChosen = WiderThanColumns(left, right);
    if (windowChosen) {
        measuredLeft = left;
        measuredRight = right;
        windowLeft = ChooseWindow();
        HoldToWindow(windowLeft);
    }
}

void Map_WidenExtentToPolygons() {
    float left = mapLeft, right = mapRight;
    WidenToPolygons(&left, &right);
    bool chosen = windowChosen;
    windowChosen = false;
    if (chosen) {
        left = measuredLeft < left ? measuredLeft : left;
        right = measuredRight > right ? measuredRight : right;
    }
    mapLeft = left;
    mapRight = right;
    if (!WiderThanColumns(mapLeft, mapRight)) {
        return;
    }
    char span[64];
    snprintf(span, sizeof(span), "%d to %d, %d wide at most", G_FloatToInt(mapLeft), G_FloatToInt(mapRight),
             MAP_VIS_COLUMNS * MAP_VIS_COLUMN_WIDTH);
    Sys_Warning("Level wider than its visibility blocks", span, "Map_BuildVisData", mapName);
    HoldToWindow(chosen ? windowLeft : ChooseWindow());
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
