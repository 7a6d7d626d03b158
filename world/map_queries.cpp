// Questions both games ask of their level: which trigger of a type lies at
// a point, the water there, points in polygons and the spans of a polygon.
#include <cmath>

#include "platform/util/util.h"
#include "world/map.h"
#include "world/theme.h"

// Answers point and shape questions from the level's tables. A water query goes through the
// trigger search, which walks either the whole trigger table or one column's list. The polygon
// queries work on a polygon's own points. The multitap and breakaway queries follow indices from
// one table into another. Bad indices and misses come back as -1, false or 0.
PLIXO_GAME_BEGIN

namespace {

bool BoxHolds(const Trigger& t, float x, float y) {
    // All four edges belong to the box: one from 0 to 64 holds x = 64, and so does a neighbour
    // starting there.
    return (float)t.xMin <= x && x <= (float)t.xMax && (float)t.yMin <= y && y <= (float)t.yMax;
}

}  // namespace

// A negative column searches the table in index order. Otherwise only that column's list is
// searched, in list order. Where boxes overlap, the first match wins.
int32_t G_TriggerOfTypeAt(float x, float y, int32_t type, int32_t column) {
    if (column < 0) {
        for (int32_t i = 0; i < numMapTriggers && i < MAP_MAX_TRIGGERS; i++) {
            if (mapTriggers[i].type == type && BoxHolds(mapTriggers[i], x, y)) {
                return i;
            }
        }
        return -1;
    }
    int32_t count = 0;
    const uint16_t* listed = Map_ColumnTriggersOfType(column, type, &count);
    for (int32_t k = 0; k < count; k++) {
        int32_t i = listed[k];
        if (mapTriggers[i].type == type && BoxHolds(mapTriggers[i], x, y)) {
            return i;
        }
    }
    return -1;
}

bool Map_MultitapDrivesTrigger(int32_t t) {
    for (int32_t m = 0; m < numMapMultitaps && m < MAP_MAX_MULTITAPS; m++) {
        const Multitap& tap = mapMultitaps[m];
        // A slot past the count is not a link, whatever it held before.
        for (int32_t k = 0; k < tap.count && k < MAP_MULTITAP_TARGETS; k++) {
            // Entity and trigger targets share one array, so entity 5 and trigger 5 differ only in
            // their kind.
            if (tap.kinds[k] == LNK_TRIGGER && tap.targets[k] == t) {
                return true;
            }
        }
    }
    return false;
}

bool Map_LineOfLooseBreakaway(int32_t line) {
    if (!Map_ValidLinedef(line)) {
        return false;
    }
    int32_t object = mapLinedefObjects[line];
    if (object < 0 || object >= numMapTriggerObjects) {
        return false;
    }
    int32_t t = mapTriggerObjects[object].trigger;
    // The chain runs from line to trigger object to trigger, and each index is checked before the
    // next table is read.
    return G_ValidTrigger(t) && mapTriggers[t].type == TRIGGER_BREAKAWAY && mapTriggers[t].link < 3;
}

bool Map_PointInPolygon(float x, float y, int32_t polygon) {
    if (polygon < 0 || polygon >= numMapPolygons || polygon >= MAP_MAX_POLYGONS) {
        return false;
    }
    const MapPolygon& p = mapPolygons[polygon];
    // A hidden polygon is neither drawn nor hit.
    if (p.numPoints < 3) {
        return false;
    }
    int32_t count = Map_PolygonPoints(p);
    bool below = false;
    for (int32_t k = 0; k < count; k++) {
        if (p.points[k][1] < y) {
            below = true;
        }
    }
    if (!below) {
        return false;
    }
    // Even-odd rule. For the square from 0,0 to 10,10 and the point 4,5 the vertical edges are
    // skipped and one of the two others lies on the counted side: odd, so inside. At 4,20 the
    // count is 0 or 2: outside.
    int32_t crossings = 0;
    for (int32_t k = 0; k < count; k++) {
        const float* a = p.points[k];
        const float* b = p.points[(k + 1) % count];
        Linedef edge;
        Map_MakeLinedef(&edge, a[0], a[1], b[0], b[1], false);
        if (edge.vertical || !(edge.x1 < x && x < edge.x2)) {
            continue;
        }
        float height = Map_LineYAt(edge, x);
        if (MAP_POLYGON_COUNTS_ABOVE ? height > y : height < y) {
            crossings++;
        }
    }
    return crossings % 2 == 1;
}

// Gives the signed distance from the anchor to the farthest point along axis 0 (x) or 1 (y), not
// the full width. With the anchor at 100 and points at 40 and 130 it is -60.
int32_t Map_PolygonSpan(int32_t polygon, int32_t axis) {
    if (polygon < 0 || polygon >= numMapPolygons || polygon >= MAP_MAX_POLYGONS || axis < 0 || axis > 1) {
        return 0;
    }
    const MapPolygon& p = mapPolygons[polygon];
    int32_t count = Map_PolygonPoints(p);
    if (count == 0) {
        return 0;
    }
    // A world-aligned texture has no anchor point: measure from point 0.
    int32_t anchor = p.anchor >= 0 && p.anchor < count ? p.anchor : 0;
    float origin = p.points[anchor][axis];
    float span = 0.0f;
    for (int32_t k = 0; k < count; k++) {
        float d = p.points[k][axis] - origin;
        if (fabsf(d) > fabsf(span)) {
            span = d;
        }
    }
    return (int32_t)G_ClampFloat(span, -2e9f, 2e9f);
}

int32_t G_WaterAt(Vec2 point, int32_t column) {
    // Here the whole level is water and no trigger stands for it. The -2 differs from the -1 for
    // no water, and neither may be used as an index.
    if (G_CurrentTheme().environment == ENV_UNDERWATER) {
        return -2;
    }
    float x = (float)G_FloatToInt(point.x);
    float y = (float)G_FloatToInt(point.y);
    return G_TriggerOfTypeAt(x, y, TRIGGER_WATER, column);
}

PLIXO_GAME_END
