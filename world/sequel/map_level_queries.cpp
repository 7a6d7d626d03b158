// Read-only questions about the sequel's level: lines near a point, the
// floor under a span or a point, links to a trigger and the shade over a
// trigger.
#include <cmath>

#include "frontend/seq.h"
#include "game/entity.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/theme.h"

// Answers questions about the level by scanning the map tables or the lists of one visibility
// column. Map_FloorIndexAt builds on Map_LinedefNearPoint, and Map_DropToFloor on
// Map_FloorDistance, which filters its lines through FloorCandidate. Height grows with y, so a
// floor below a point has the smaller y. Map_TriggerShade also stores its result in the trigger.
PLIXO_GAME_BEGIN

namespace {

// The line's distance from the point, for a floor line under it.
bool FloorCandidate(int32_t line, float x, float y, float* distance) {
    const Linedef& l = mapLinedefs[line];
    if (mapLinedefKinds[line] != 0 || l.open || l.vertical || Map_LineOfLooseBreakaway(line)) {
        return false;
    }
    // Both ends count, and x1 must not exceed x2. The distance can be negative: from y 100, a line
    // at 60 gives 40 and one at 120 gives -20, which Map_FloorDistance drops.
    if (x < l.x1 || x > l.x2) {
        return false;
    }
    *distance = y - Map_LineYAt(l, x);
    return true;
}

}  // namespace

// Runs from the highest index down, so among overlapping guide triggers the highest index wins.
int32_t Map_TriggerAtPoint(float x, float y) {
    for (int32_t t = G_ClampInt(numMapTriggers, 0, MAP_MAX_TRIGGERS) - 1; t >= 0; t--) {
        const Trigger& r = mapTriggers[t];
        if (r.type == TRIGGER_GUIDE && r.entity.damageMode >= 2 && G_PointInTrigger(x, y, t)) {
            return t;
        }
    }
    return -1;
}

int32_t Map_LinedefNearPoint(float x, float y, int32_t kind, bool includeOwned) {
    for (int32_t i = 0; i < numMapLinedefs && i < MAP_MAX_LINEDEFS; i++) {
        const Linedef& l = mapLinedefs[i];
        if (mapLinedefKinds[i] != kind || l.vertical || (!includeOwned && mapLinedefObjects[i] >= 0)) {
            continue;
        }
        if (G_DistanceToSegment(x, y, l.x1, l.y1, l.x2, l.y2) <= 16.0f) {
            return i;
        }
    }
    return -1;
}

// Returns a floor style, not a line index. Each probe prefers lines without an owner and falls
// back to owned ones.
int32_t Map_FloorIndexAt(float xa, float xb, float y, int32_t kind) {
    int32_t a = Map_LinedefNearPoint(xa, y, kind, false);
    bool aLate = false;
    if (a < 0) {
        a = Map_LinedefNearPoint(xa, y, kind, true);
        aLate = a >= 0;
    }
    int32_t b = Map_LinedefNearPoint(xb, y, kind, false);
    bool bLate = false;
    if (b < 0) {
        b = Map_LinedefNearPoint(xb, y, kind, true);
        bLate = b >= 0;
    }
    if (a >= 0) {
        float dA = G_Distance(mapLinedefs[a].x2, mapLinedefs[a].y2, xa, y);
        float dB = b >= 0 ? G_Distance(mapLinedefs[b].x1, mapLinedefs[b].y1, xb, y) : 999.0f;
        // Line a wins if its end is nearer to its probe than b's start is to the other, as with 10
        // against 40, or if only b needed the fallback.
        if (dB > dA || (!aLate && bLate)) {
            return mapLinedefFloors[a];
        }
    }
    return b >= 0 ? mapLinedefFloors[b] : 0;
}

// The height must match exactly, and the line's ends do not count: on a line from 0 to 100, x 100
// fails. A negative style accepts any.
int32_t Map_FlatFloorAt(float x, float y, int32_t style) {
    for (int32_t i = 0; i < numMapLinedefs && i < MAP_MAX_LINEDEFS; i++) {
        const Linedef& l = mapLinedefs[i];
        if (l.vertical || mapLinedefKinds[i] != 0 || l.slope != 0.0f) {
            continue;
        }
        if (style >= 0 && mapLinedefFloors[i] != style) {
            continue;
        }
        if (l.x1 < x && x < l.x2 && l.y1 == y) {
            return i;
        }
    }
    return -1;
}

float Map_FloorDistance(float x, float y, int32_t column) {
    float best = 999999.0f;
    float distance;
    if (column < 0) {
        for (int32_t i = 0; i < numMapLinedefs && i < MAP_MAX_LINEDEFS; i++) {
            if (FloorCandidate(i, x, y, &distance) && distance >= 0.0f && distance < best) {
                best = distance;
            }
        }
        return best;
    }
    if (column >= MAP_VIS_COLUMNS) {
        return best;
    }
    const VisBlock& block = mapVisBlocks[column];
    for (int32_t k = 0; k < block.numLinedefs && k < VIS_MAX_LINEDEFS; k++) {
        int32_t i = block.linedefs[k];
        if (Map_ValidLinedef(i) && FloorCandidate(i, x, y, &distance) && distance >= 0.0f && distance < best) {
            best = distance;
        }
    }
    return best;
}

Entity Map_DropToFloor(Entity e, bool flag) {
    // A user entity is returned unchanged when the nearest floor is more than twice its width
    // below, so at width 32 the limit is 64.
    if (G_ValidDef(e.def) && entityDefs[e.def].thinkKind == AI_USER && e.width > 0.0f &&
        Map_FloorDistance(e.x, e.y, -1) > 2.0f * e.width) {
        return e;
    }
    e = G_FindFloor(e, flag);
    if (e.onGround && Map_ValidLinedef(e.groundLinedef)) {
        e.slopeTilt = mapLinedefs[e.groundLinedef].angle;
    }
    return e;
}

bool Map_IsLinkedTarget(int32_t t, bool includeGates) {
    if (Map_MultitapDrivesTrigger(t)) {
        return true;
    }
    for (int32_t i = 0; i < numMapTriggers && i < MAP_MAX_TRIGGERS; i++) {
        const Trigger& r = mapTriggers[i];
        bool linking = r.type == TRIGGER_DELAY || r.type == TRIGGER_FIELD || r.type == TRIGGER_GHOST ||
                       r.type == TRIGGER_PLAYER || r.type == TRIGGER_ROTAWAY;
        if (includeGates) {
            linking = linking || r.type == TRIGGER_COOP1 || r.type == TRIGGER_COOP2 || r.type == TRIGGER_TRIGGER;
        }
        // Stored links are one above the index and may be negative: 3 and -3 both lead to trigger
        // 2. The class matters because a link can also name an entity.
        if (linking && r.linkClass == LNK_TRIGGER && G_TriggerLinkTarget(r.link) == t) {
            return true;
        }
    }
    return false;
}

// Sets flag to the shade of the polygon covering a corner, or to 1 if there is none. The trigger's
// visColumn and that column's polygon list must be filled beforehand.
uint8_t Map_TriggerShade(int32_t t) {
    if (!G_ValidTrigger(t)) {
        return 0;
    }
    Trigger* r = &mapTriggers[t];
    r->flag = 1;
    int32_t column = G_ClampInt(r->entity.visColumn, 0, MAP_VIS_COLUMNS - 1);
    const VisBlock& block = mapVisBlocks[column];
    const float corners[4][2] = {{(float)r->xMin, (float)r->yMax},
                                 {(float)r->xMax, (float)r->yMax},
                                 {(float)r->xMax, (float)r->yMin},
                                 {(float)r->xMin, (float)r->yMin}};
    int32_t count = G_ClampInt(block.numPolygons, 0, VIS_MAX_POLYGONS);
    // The last listed polygon decides: if 4 and 9 are listed in that order and both cover a
    // corner, 4 is not looked at.
    for (int32_t k = count - 1; k >= 0; k--) {
        int32_t p = block.polygons[k];
        if (p >= numMapPolygons) {
            continue;
        }
        int32_t texture = mapPolygons[p].texture;
        if (texture == glFadeTexture || texture == glShadeTexture || texture == glShade2Texture) {
            continue;
        }
        bool covers = false;
        for (const float* corner : corners) {
            covers = covers || Map_PointInPolygon(corner[0], corner[1], p);
        }
        if (covers) {
            r->flag = mapPolygons[p].shade;
            break;
        }
    }
    if (r->entity.spriteMode != 1 && r->flag == 1) {
        r->entity.spriteMode = 2;
    }
    return r->flag;
}

PLIXO_GAME_END
