// Questions about the first game's level: the shade over a trigger, the
// floor below a point, settling an entity on it, ceilings and the triggers
// that other triggers or multitaps drive.
#include "game/entity.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"
#include "world/map.h"

// Scans the level's tables for lines, polygons and triggers, and answers from what it meets. Floor
// questions share two tests: which lines can carry something, and how far below the point a line
// runs. Map_BrickFloorTest asks Map_FloorDistance for its answer, while Map_DropToFloor asks it
// only about players and then searches again for the line itself. Scans stop at both the live
// count and the table size, so a count beyond its table reads nothing outside it.
PLIXO_GAME_BEGIN

namespace {

// A line that can carry something: no ceiling, not vertical, not switched
// off.
bool FloorLine(int32_t line) {
    const Linedef& l = mapLinedefs[line];
    return !Map_IsCeiling(line) && !l.vertical && !l.open;
}

// The height of a floor line over the point, when the point lies within its
// span; false otherwise.
bool Below(const Linedef& l, float x, float y, float* distance) {
    // Both ends count as on the line. The test needs x1 no greater than x2; the other way round no
    // point would match.
    if (x < l.x1 || x > l.x2) {
        return false;
    }
    *distance = y - Map_LineYAt(l, x);
    // The distance is written even when the line lies above the point, so callers may use it only
    // after true. A point at y 50 over a line at y 42 gives 8.
    return *distance >= 0.0f;
}

}  // namespace

bool Map_IsCeiling(int32_t line) {
    if (line < 0 || line >= MAP_MAX_LINEDEFS) {
        return false;
    }
    return mapLinedefKinds[line] == LINEDEF_CEIL || mapLinedefKinds[line] == LINEDEF_MCEIL;
}

void Map_TriggerInPolygon(int32_t t) {
    if (t < 0 || t >= numMapTriggers || t >= MAP_MAX_TRIGGERS) {
        return;
    }
    Trigger& r = mapTriggers[t];
    // A trigger that no polygon covers keeps 1.
    Map_TriggerShaded(r) = 1;
    const float corners[4][2] = {{(float)r.xMin, (float)r.yMax},
                                 {(float)r.xMax, (float)r.yMax},
                                 {(float)r.xMax, (float)r.yMin},
                                 {(float)r.xMin, (float)r.yMin}};
    for (int32_t p = 0; p < numMapPolygons && p < MAP_MAX_POLYGONS; p++) {
        if (mapPolygons[p].texture == glTextureFade) {
            continue;
        }
        for (const float* corner : corners) {
            if (Map_PointInPolygon(corner[0], corner[1], p)) {
                Map_TriggerShaded(r) = mapPolygons[p].shade;
                // This leaves only the corner loop. Later polygons are still tried, so the last
                // one holding a corner decides: shade 1 from polygon 2 gives way to shade 0 from
                // polygon 5.
                break;
            }
        }
    }
}

float Map_FloorDistance(Vec2 point) {
    float best = 999999.0f;
    for (int32_t i = 0; i < numMapLinedefs && i < MAP_MAX_LINEDEFS; i++) {
        float d;
        if (FloorLine(i) && !Map_LineOfLooseBreakaway(i) && Below(mapLinedefs[i], point.x, point.y, &d) && d < best) {
            best = d;
        }
    }
    // With no floor below, the starting 999999 comes back, which callers' limits read as very far.
    return best;
}

void Map_BrickFloorTest(int32_t t) {
    if (t < 0 || t >= numMapTriggers || t >= MAP_MAX_TRIGGERS) {
        return;
    }
    Trigger& r = mapTriggers[t];
    Map_BrickGrounded(r) = 0;
    if (r.extra > 0) {
        // A positive link lowers the point tested. With yMin 100 and link 20 the search starts at
        // y 80: a floor at 75 is 5 away and grounds the brick, one at 70 is 10 away and does not.
        float lift = r.link > 0 ? (float)r.link : 0.0f;
        Vec2 below = {r.centerX, (float)r.yMin - lift};
        Map_BrickGrounded(r) = Map_FloorDistance(below) < 8.0f ? 1 : 0;
    }
}

Entity Map_DropToFloor(Entity e, bool allLines) {
    if (!(e.width > 0.0f)) {
        return e;
    }
    // A player placed high above the floor starts in the air.
    bool user = e.defIndex >= 0 && e.defIndex < numEntityDefs && entityDefs[e.defIndex].stats[STAT_THINK] == AI_USER;
    if (user && Map_FloorDistance({e.x, e.y}) > 2.0f * e.width) {
        return e;
    }
    // Without allLines only the lines listed in mapVisCurrent are tried, so that block must be
    // filled beforehand.
    int32_t count = allLines ? numMapLinedefs : mapVisCurrent.numLinedefs;
    int32_t found = -1;
    float best = 10001.0f;
    for (int32_t k = 0; k < count && k < MAP_MAX_LINEDEFS; k++) {
        int32_t i = allLines ? k : mapVisCurrent.linedefs[k];
        if (i < 0 || i >= numMapLinedefs || !FloorLine(i)) {
            continue;
        }
        if (!allLines && (mapLinedefObjects[i] < -1 || Map_LineOfLooseBreakaway(i))) {
            continue;
        }
        float d;
        if (!Below(mapLinedefs[i], e.x, e.y, &d)) {
            continue;
        }
        // Set for a floor at any distance, whereas only one nearer than 10001 settles the entity.
        e.floorBelow = 1;
        if (d < best) {
            best = d;
            found = i;
        }
    }
    if (found >= 0) {
        e.groundLinedef = found;
        e.onGround = 1;
        // The entity's y ends one width above the line, less one unit: a line at 100 and a width
        // of 16 give 115.
        e.y = Map_LineYAt(mapLinedefs[found], e.x) + e.width - 1.0f;
        e.liftOffY = e.y;
    }
    return e;
}

bool Map_IsLinkedTarget(int32_t t, bool withTriggers) {
    if (Map_MultitapDrivesTrigger(t)) {
        return true;
    }
    for (int32_t i = 0; i < numMapTriggers && i < MAP_MAX_TRIGGERS; i++) {
        const Trigger& r = mapTriggers[i];
        bool linking = r.type == TRIGGER_DELAY || r.type == TRIGGER_FIELD || r.type == TRIGGER_ROTAWAY ||
                       (withTriggers && r.type == TRIGGER_TRIGGER);
        // The link is resolved to a trigger index before comparing, since the raw number need not
        // be one.
        if (linking && r.linkClass == LNK_TRIGGER && G_TriggerLinkTarget(r.link) == t) {
            return true;
        }
    }
    return false;
}

PLIXO_GAME_END
