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

// ---------------------------------------------------------------------------
// Level names of both games
// ---------------------------------------------------------------------------

// A level name from a file: false, with a warning, when it holds a path
// separator or "..", which would reach outside the level folder.
bool Map_CheckLevelName(const char* name);
// The one way a level name from a save, a level or a sequence becomes
// map_nextmap: a name Map_CheckLevelName refuses changes nothing.
bool Map_SetNextLevel(const char* name);
// The level variables of a new level: the name "new" (kept for a
// sequence), no title, the intermission after it, no song or stream.
void Map_ResetLevelVariables(bool forSequence);

// ---------------------------------------------------------------------------
// Map queries of both games
// ---------------------------------------------------------------------------

// Whether a point lies inside a polygon of the table: never for an index
// outside it, a hidden polygon, one of fewer than three points or a point
// at or below its lowest point; else when an odd number of its edges that
// are not vertical and hold x strictly between their ends pass above the
// point (the sequel counts those below it).
bool Map_PointInPolygon(float x, float y, int32_t polygon);
// Span of a polygon along x (axis 0) or y (axis 1) from its anchor point
// (point 0 for a world-aligned polygon) to its farthest point; negative
// when that point lies left of (below) the anchor.
int32_t Map_PolygonSpan(int32_t polygon, int32_t axis);
// Map queries of triggers. The candidates are the run-time triggers of the
// visibility column, or every trigger for a negative column; the first of
// the type whose box holds the point (edges included) wins, -1 when none.
int32_t G_TriggerOfTypeAt(float x, float y, int32_t type, int32_t column);
// The water trigger at a point (whole units), -2 when the current theme
// puts the whole level under water.
int32_t G_WaterAt(Vec2 point, int32_t column);
// Whether a multitap relays to the trigger.
bool Map_MultitapDrivesTrigger(int32_t trigger);

// ---------------------------------------------------------------------------
// Collision lines and trigger objects of both games
// ---------------------------------------------------------------------------

// Collision vectors. These take the linedef table they work on, so that
// any game's tables can use them.
void Map_LinedefNormal(const Linedef* lines, float (*normals)[2], float (*ends)[2], int32_t count, int32_t i,
                       bool withNormal);
void Map_BuildCollisionVectors(const Linedef* lines, float (*normals)[2], float (*ends)[2], int32_t count);
void Map_ShiftLinedefs(Linedef* lines, int32_t count, int32_t first, float delta, int32_t n, bool vertical);
// Saves the ends of n lines from first; with openFlag 0 or more each line's
// open = (openFlag >= 1).
void Map_SaveLinedefEnds(Linedef* lines, float (*ends)[2], int32_t count, int32_t first, int32_t n,
                         int32_t openFlag);
// Appends a trigger object; with lines above 0 its first linedef is
// firstLinedef and that many slots of linedefObjects are marked as its own.
// The new index, or -1 when the object table is full; the caller stores
// it in its trigger.
int32_t Map_AddTriggerObject(TriggerObject* objects, int32_t* numObjects, int32_t capacity,
                             int32_t* linedefObjects, int32_t linedefCapacity, int32_t firstLinedef,
                             int32_t trigger, int32_t state, int32_t lines);

// ---------------------------------------------------------------------------
// Steps of the map build both games take
// ---------------------------------------------------------------------------

// mapLeft and mapRight from the linedefs' ends (0 and 0 without linedefs),
// mapBottom the lowest end truncated.
void Map_MeasureExtent();
// Loads the picture "layers/<name>" of every layer and sets its top and
// bottom; a full-height layer (mode 1) outside a sequence covers the
// screen. Returns the layer count.
int32_t Map_LoadImageLayers();

PLIXO_GAME_END
