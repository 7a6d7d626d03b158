// Map tables, level files and the map build.
#pragma once

#include "platform/sys/program.h"

#include <cstdint>
#include <cstdio>

#include "game/entity.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

// A collision line; the first end is the one with the smaller x (for a
// vertical line the lower end).
struct Linedef {
    float x1, y1;
    float x2, y2;
    float slope;     // 0 for horizontal and vertical lines
    float angle;     // degrees, atan(slope) x 57; 90 for a vertical line
    uint8_t vertical;
    uint8_t open;    // not solid while set
};

PLIXO_GAME_END

// Each game's own records, tables and services.
#if PLIXO_GAME == 1
#include "first/world/map.h"
#else
#include "world/sequel/map.h"
#endif

PLIXO_GAME_BEGIN

// ---------------------------------------------------------------------------
// Level record helpers of both games
// ---------------------------------------------------------------------------

// Height of the line through linedef l at x.
inline float Map_LineYAt(const Linedef& l, float x) {
    return l.y1 + (x - l.x1) * l.slope;
}

// The points a polygon holds (a hidden one keeps its count negated), within
// the table's room.
inline int32_t Map_PolygonPoints(const MapPolygon& p) {
    int32_t n = p.numPoints;
    if (n < 0) {
        n = n < -MAP_MAX_POLYGON_POINTS ? MAP_MAX_POLYGON_POINTS : -n;
    }
    return n > MAP_MAX_POLYGON_POINTS ? MAP_MAX_POLYGON_POINTS : n;
}

PLIXO_GAME_END
