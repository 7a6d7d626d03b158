// Floor edges: the textured strips that hang along floor and ceiling lines,
// with end caps where a line ends in the open.
#include <cmath>
#include <cstring>

#include "game/entity.h"
#include "world/map.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

namespace {

// The lean of a strip of depth h hanging from a line at the angle, for a
// floor (a = 90) or a ceiling (a = -90).
float Wave(float angle, float a, float h) {
    const double pi = 3.14159265358979323846;
    double turn = (450.0 - ((double)angle - (double)a)) * pi / 180.0;
    return (float)(sin(turn) * ((double)h - 1.0));
}

int32_t LineStyle(int32_t line) {
    int32_t style = mapLinedefFloors[line];
    return style >= 0 && style < numFloorStyles ? style : -1;
}

bool LastStyle(int32_t style) {
    return style == numFloorStyles - 1;
}

// How far an open end of a line's strip is moved in: up to where its cap
// ends, so strip and cap meet whatever their pictures' widths. Without a
// cap picture the strip's own half width counts.
float StripInset(int32_t line, int32_t stripWidth) {
    int32_t style = LineStyle(line);
    int32_t w = stripWidth, h;
    if (style >= 0) {
        const FloorStyle& s = floorStyles[style];
        int32_t point = mapLinedefKinds[line] == 0 ? s.floorPointTexture : s.ceilingPointTexture;
        if (!Map_TextureSize(point, &w, &h)) {
            w = stripWidth;
        }
    }
    return (float)w * 0.5f - 5.0f;
}

bool SamePoint(float ax, float ay, float bx, float by) {
    return ax == bx && ay == by;
}

// An end that rests inside a flat floor line of the last style's own
// height needs no cap.
bool RestsOnFlatFloor(float x, float y) {
    return Map_FlatFloorAt((float)G_FloatToInt(x), (float)G_FloatToInt(y), -1) >= 0;
}

void BuildStripAndCaps(int32_t line, int32_t texture, int32_t pointTexture) {
    const Linedef& l = mapLinedefs[line];
    int32_t startNeighbour, startTrigger, endNeighbour, endTrigger;
    bool openStart = Map_EdgeEndOpen(line, l.x1, l.y1, &startNeighbour, &startTrigger);
    bool openEnd = Map_EdgeEndOpen(line, l.x2, l.y2, &endNeighbour, &endTrigger);
    Map_BuildEdgePolygons(line, 0, openStart, openEnd, texture, startNeighbour, endNeighbour);
    if (LastStyle(LineStyle(line)) && mapLinedefKinds[line] == 0) {
        openStart = openStart && !RestsOnFlatFloor(l.x1, l.y1);
        openEnd = openEnd && !RestsOnFlatFloor(l.x2, l.y2);
    }
    if (openStart) {
        Map_BuildEdgePolygons(line, 1, false, false, pointTexture, -1, -1);
    }
    if (openEnd) {
        Map_BuildEdgePolygons(line, 2, false, false, pointTexture, -1, -1);
    }
}

}  // namespace

float Map_EdgeWave(int32_t line, float a, float h) {
    if (line < 0 || line >= numMapLinedefs) {
        return 0.0f;
    }
    return Wave(mapLinedefs[line].angle, a, h);
}

void Map_InitEdgePolygon(MapPolygon* polygon, int32_t texture) {
    memset(polygon, 0, sizeof(*polygon));
    polygon->numPoints = 4;
    polygon->anchor = -16;
    polygon->texture = texture;
}

bool Map_EdgeEndOpen(int32_t line, float x, float y, int32_t* neighbour, int32_t* trigger) {
    *neighbour = -1;
    *trigger = -1;
    int32_t kind = mapLinedefKinds[line];
    int32_t style = mapLinedefFloors[line];
    for (int32_t i = 0; i < numMapLinedefs; i++) {
        const Linedef& o = mapLinedefs[i];
        if (i == line || o.vertical || mapLinedefKinds[i] != kind || mapLinedefFloors[i] != style) {
            continue;
        }
        if (SamePoint(o.x1, o.y1, x, y) || SamePoint(o.x2, o.y2, x, y)) {
            *neighbour = i;
            break;
        }
    }
    for (int32_t i = 0; i < numMapTriggers; i++) {
        const Trigger& t = mapTriggers[i];
        float xMin = (float)t.xMin, xMax = (float)t.xMax, yMin = (float)t.yMin, yMax = (float)t.yMax;
        bool closes = false;
        if (t.type == TRIGGER_TELEPORT) {
            closes = SamePoint(xMin, yMin, x, y) || SamePoint(xMin + 64.0f, yMin, x, y);
        } else if (t.type == TRIGGER_BRICK || (t.type == TRIGGER_BREAKAWAY && t.link == 3)) {
            closes = yMax == y && (xMin == x || xMax == x);
        }
        if (closes) {
            *trigger = i;
            break;
        }
    }
    return *neighbour < 0 && *trigger < 0;
}

void Map_BuildEdgePolygons(int32_t line, int32_t part, bool openStart, bool openEnd, int32_t texture,
                           int32_t startNeighbour, int32_t endNeighbour) {
    int32_t w, h;
    // A missing picture has no size to repeat.
    if (line < 0 || line >= numMapLinedefs || !Map_TextureSize(texture, &w, &h)) {
        return;
    }
    const Linedef& l = mapLinedefs[line];
    bool floor = mapLinedefKinds[line] == 0;
    float a = floor ? 90.0f : -90.0f;
    float half = (float)w * 0.5f;
    float lift = floor ? 1.0f : -1.0f;
    float depth = floor ? -(float)(h - 1) : (float)(h - 1);
    float xs = l.x1, xe = l.x2;
    float repeats = 1.0f;
    if (part == 1) {
        xs = l.x1 - 5.0f;
        xe = xs + half;
    } else if (part == 2) {
        xe = l.x2 + 5.0f;
        xs = xe - half;
        repeats = -1.0f;
    } else {
        float inset = StripInset(line, w);
        xs += openStart ? inset : 0.0f;
        xe -= openEnd ? inset : 0.0f;
    }
    float ys = Map_LineYAt(l, xs) + lift;
    float ye = Map_LineYAt(l, xe) + lift;
    // Where two lines meet, both take the lean of their mean angle so that
    // their strips share the corner.
    float leanStart = Wave(l.angle, a, (float)h);
    float leanEnd = leanStart;
    if (part == 0 && startNeighbour >= 0) {
        leanStart = Wave((l.angle + mapLinedefs[startNeighbour].angle) * 0.5f, a, (float)h);
    }
    if (part == 0 && endNeighbour >= 0) {
        leanEnd = Wave((l.angle + mapLinedefs[endNeighbour].angle) * 0.5f, a, (float)h);
    }
    if (part == 0) {
        float length = sqrtf((xe - xs) * (xe - xs) + (ye - ys) * (ye - ys));
        repeats = G_ClampFloat(length / (float)w, 1.0f, 1024.0f);
    }
    MapPolygon p;
    Map_InitEdgePolygon(&p, texture);
    const float points[4][2] = {{xs, ys}, {xe, ye}, {xe + leanEnd, ye + depth}, {xs + leanStart, ys + depth}};
    const float coords[4][2] = {{0.0f, 1.0f}, {repeats, 1.0f}, {repeats, 0.0f}, {0.0f, 0.0f}};
    for (int32_t k = 0; k < 4; k++) {
        p.points[k][0] = (float)G_FloatToInt(points[k][0]);
        p.points[k][1] = (float)G_FloatToInt(points[k][1]);
        p.texCoords[k][0] = coords[k][0];
        p.texCoords[k][1] = coords[k][1];
    }
    bool front = part == 0 && floor && !LastStyle(LineStyle(line));
    Map_AppendPolygon(p, front);
}

void Map_BuildLinedefEdges(int32_t line) {
    if (line < 0 || line >= numMapLinedefs) {
        return;
    }
    int32_t style = LineStyle(line);
    if (style < 0) {
        return;
    }
    const FloorStyle& s = floorStyles[style];
    bool floor = mapLinedefKinds[line] == 0;
    int32_t texture = floor ? s.floorTexture : s.ceilingTexture;
    if (texture < 0) {
        return;
    }
    BuildStripAndCaps(line, texture, floor ? s.floorPointTexture : s.ceilingPointTexture);
}

void Map_BuildFloorEdges() {
    int32_t count = numMapLinedefs;
    for (int32_t i = 0; i < count; i++) {
        if (!mapLinedefs[i].vertical && mapLinedefKinds[i] == 1) {
            Map_BuildLinedefEdges(i);
        }
    }
    // The last style's floors first, so the others are drawn over them.
    for (int32_t style = numFloorStyles - 1; style >= 0; style--) {
        if (floorStyles[style].floorTexture < 0) {
            continue;
        }
        for (int32_t i = 0; i < count; i++) {
            if (mapLinedefFloors[i] == style && !mapLinedefs[i].vertical && mapLinedefKinds[i] == 0) {
                Map_BuildLinedefEdges(i);
            }
        }
    }
}

PLIXO_GAME_END
