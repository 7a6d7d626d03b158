// What lies under the pointer: entities, linedef ends and lines, trigger
// corners and edges, polygon vertices and areas. A pick that grabs also
// records the end, corner or vertex it found, so a drag moves that part.
#include "editor/editor.h"
#include "platform/input/input.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

namespace {

bool Near(float x, float y) {
    return G_Distance(editPointerMap[0], editPointerMap[1], x, y) <= EDIT_PICK_RADIUS;
}

bool ValidPolygon(int32_t i) {
    return i >= 0 && i < numMapPolygons && i < MAP_MAX_POLYGONS;
}

int32_t EntityCount() {
    return numEntities < ENTITY_MAX ? numEntities : ENTITY_MAX;
}

// The trigger's edges: top, bottom, left, right.
bool NearTriggerEdge(const Trigger& t) {
    const float edges[4][4] = {
        {(float)t.xMin, (float)t.yMax, (float)t.xMax, (float)t.yMax},
        {(float)t.xMin, (float)t.yMin, (float)t.xMax, (float)t.yMin},
        {(float)t.xMin, (float)t.yMin, (float)t.xMin, (float)t.yMax},
        {(float)t.xMax, (float)t.yMin, (float)t.xMax, (float)t.yMax},
    };
    for (const float* e : edges) {
        Linedef edge;
        Map_MakeLinedef(&edge, e[0], e[1], e[2], e[3], false);
        if (G_DistanceToSegment(editPointerMap[0], editPointerMap[1], edge.x1, edge.y1, edge.x2, edge.y2) <
            EDIT_PICK_RADIUS) {
            return true;
        }
    }
    return false;
}

bool PolygonHidden(const MapPolygon& p) {
    return !Edit_PolygonPickable(p);
}

// The selected object stays picked while one of its parts (an end, corner
// or vertex) is under the pointer; a grab takes hold of that part.
bool PartOfSelection(int32_t part, bool grab) {
    if (part < 0) {
        return false;
    }
    if (grab) {
        editGrabbedPart = part;
    }
    return true;
}


}  // namespace

int32_t Edit_PickEntity(bool press) {
    float radius = press ? EDIT_PICK_RADIUS : EDIT_HOVER_RADIUS;
    int32_t found = -1;
    float nearest = radius;
    for (int32_t i = 0; i < EntityCount(); i++) {
        float d = G_Distance(editPointerMap[0], editPointerMap[1], entities[i].x, entities[i].y);
        // On equal distance the later entity wins.
        if (d <= nearest) {
            nearest = d;
            found = i;
        }
    }
    return found;
}

int32_t Edit_LinedefEndAt(const Linedef& line) {
    if (Near(line.x1, line.y1)) {
        return 0;
    }
    if (Near(line.x2, line.y2)) {
        return 1;
    }
    return -1;
}

int32_t Edit_PickLinedef(bool grab) {
    if (Map_ValidLinedef(editSelLinedef) && PartOfSelection(Edit_LinedefEndAt(mapLinedefs[editSelLinedef]), grab)) {
        return editSelLinedef;
    }
    int32_t found = -1;
    int32_t foundEnd = -1;
    for (int32_t i = 0; i < numMapLinedefs && i < MAP_MAX_LINEDEFS; i++) {
        const Linedef& l = mapLinedefs[i];
        int32_t end = Edit_LinedefEndAt(l);
        if (end >= 0 ||
            G_DistanceToSegment(editPointerMap[0], editPointerMap[1], l.x1, l.y1, l.x2, l.y2) < EDIT_PICK_RADIUS) {
            found = i;
            foundEnd = end;
        }
    }
    // The end grabbed is the picked line's own.
    if (grab) {
        editGrabbedPart = foundEnd;
    }
    return found;
}

int32_t Edit_TriggerCornerAt(int32_t trigger) {
    if (trigger < 0 || trigger >= MAP_MAX_TRIGGERS) {
        return -1;
    }
    const Trigger& t = mapTriggers[trigger];
    // Top left, top right, bottom right, bottom left.
    const int32_t order[EDIT_CORNERS][3] = {
        {0, t.xMin, t.yMax}, {2, t.xMax, t.yMax}, {1, t.xMax, t.yMin}, {3, t.xMin, t.yMin}};
    for (const int32_t* c : order) {
        if (Near((float)c[1], (float)c[2])) {
            return c[0];
        }
    }
    return -1;
}

int32_t Edit_PickTrigger(bool grab) {
    if (G_ValidTrigger(editSelTrigger) && PartOfSelection(Edit_TriggerCornerAt(editSelTrigger), grab)) {
        return editSelTrigger;
    }
    int32_t found = -1;
    int32_t foundCorner = -1;
    for (int32_t i = 0; i < numMapTriggers && i < MAP_MAX_TRIGGERS; i++) {
        int32_t corner = Edit_TriggerCornerAt(i);
        if (corner >= 0) {
            found = i;
            foundCorner = corner;
        } else if (found < 0 && NearTriggerEdge(mapTriggers[i])) {
            found = i;
            foundCorner = -1;
        }
    }
    // The corner grabbed is the picked trigger's own.
    if (grab) {
        editGrabbedPart = foundCorner;
    }
    return found;
}

int32_t Edit_PolygonVertexAt(const MapPolygon& polygon) {
    if (PolygonHidden(polygon)) {
        return -1;
    }
    for (int32_t k = 0; k < Map_PolygonPoints(polygon); k++) {
        if (Near(polygon.points[k][0], polygon.points[k][1])) {
            return k;
        }
    }
    return -1;
}

int32_t Edit_PickPolygon(bool grab) {
    if (ValidPolygon(editSelPolygon) && PartOfSelection(Edit_PolygonVertexAt(mapPolygons[editSelPolygon]), grab)) {
        return editSelPolygon;
    }
    int32_t found = -1;
    int32_t foundVertex = -1;
    for (int32_t i = 0; i < numMapPolygons && i < MAP_MAX_POLYGONS; i++) {
        int32_t vertex = Edit_PolygonVertexAt(mapPolygons[i]);
        if (vertex >= 0) {
            found = i;
            foundVertex = vertex;
        }
    }
    if (found < 0) {
        // Inside an area: the front one (drawn last) wins.
        for (int32_t i = 0; i < numMapPolygons && i < MAP_MAX_POLYGONS; i++) {
            if (!PolygonHidden(mapPolygons[i]) && Map_PointInPolygon(editPointerMap[0], editPointerMap[1], i)) {
                found = i;
            }
        }
    }
    if (grab) {
        editGrabbedPart = foundVertex;
    }
    return found;
}

PLIXO_GAME_END
