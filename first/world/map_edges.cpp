// Floor edges of the first game's map build: the strip that hangs below
// every floor and M-floor line, the caps on the free ends of floors, and
// the fade above ceilings. Where two lines meet, the lower corners of
// their strips lean so that the strips close up.
#include <cmath>
#include <cstring>

#include "game/entity.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

const int32_t kStrip = 0;
const int32_t kStartCap = 1;
const int32_t kEndCap = 2;

// How far the lower corners of a strip of height h lean on a line at the
// angle.
float Lean(float angle, int32_t h) {
    return (float)(h - 1) * sinf((450.0f - (angle - 90.0f)) * 0.017453292f);
}

bool SamePoint(float ax, float ay, float x, float y) {
    return ax == x && ay == y;
}

// A trigger whose top or pad closes a floor's end: a teleport's pad, a
// brick's top, the top of a solid breakaway.
bool TriggerClosesEnd(const Trigger& t, float x, float y) {
    float xMin = (float)t.xMin, xMax = (float)t.xMax, yMin = (float)t.yMin, yMax = (float)t.yMax;
    if (t.type == TRIGGER_TELEPORT) {
        return SamePoint(xMin, yMin, x, y) || SamePoint(xMin + 64.0f, yMin, x, y);
    }
    if (t.type == TRIGGER_BRICK || (t.type == TRIGGER_BREAKAWAY && t.link == 3)) {
        return SamePoint(xMin, yMax, x, y) || SamePoint(xMax, yMax, x, y);
    }
    return false;
}

// The lean of a strip's corner at a joined end, by the start rule or the
// end rule: the joining line's lean, none, or the line's own.
float JoinLean(const Linedef& l, int32_t joinLine, int32_t h, float own, bool start) {
    float j = 0.0f, angle = 0.0f;
    if (joinLine >= 0 && joinLine < numMapLinedefs) {
        j = mapLinedefs[joinLine].slope;
        angle = mapLinedefs[joinLine].angle;
    }
    float joined = Lean(angle, h);
    float slope = l.slope;
    if (start) {
        if (j < 0.0f && slope > 0.0f) {
            return 0.0f;
        }
        if ((j < 0.0f && slope > j && slope <= 0.0f) || (j > 0.0f && slope < j)) {
            return joined;
        }
        return own;
    }
    if (j > 0.0f && slope < 0.0f) {
        return 0.0f;
    }
    if ((j > 0.0f && slope >= 0.0f && slope < j) || (j < 0.0f && slope > j)) {
        return joined;
    }
    return own;
}

// Appends a four-corner record to the edge table; a full table takes no
// more.
void AppendFront(const float corners[4][2], int32_t texture, int32_t repeat) {
    if (numMapFrontPolygons >= MAP_MAX_FRONT_POLYGONS) {
        return;
    }
    MapPolygon& p = mapFrontPolygons[numMapFrontPolygons++];
    memset(&p, 0, sizeof(p));
    for (int32_t k = 0; k < 4; k++) {
        p.points[k][0] = (float)G_FloatToInt(corners[k][0]);
        p.points[k][1] = (float)G_FloatToInt(corners[k][1]);
    }
    p.numPoints = 4;
    p.texture = texture;
    Map_SetFrontPolygonRepeat(&p, repeat);
}

// The fade above a ceiling.
void AddCeilingFade(const Linedef& l, int32_t fade) {
    if (numMapPolygons >= MAP_MAX_POLYGONS) {
        return;
    }
    MapPolygon& p = mapPolygons[numMapPolygons++];
    memset(&p, 0, sizeof(p));
    const float corners[4][2] = {{l.x1, l.y1}, {l.x2, l.y2}, {l.x2, l.y2 + 16.0f}, {l.x1, l.y1 + 16.0f}};
    memcpy(p.points, corners, sizeof(corners));
    p.numPoints = 4;
    p.anchor = 3;
    p.texture = fade;
}

// The examination of both ends of a line: whether each is free and what
// joins there.
void ExamineEnds(int32_t line, bool* startFree, bool* endFree, EdgeJoins* joins) {
    const Linedef& l = mapLinedefs[line];
    *startFree = Map_LinedefEndFree(line, l.x1, l.y1, &joins->linedef[0], &joins->trigger[0]);
    *endFree = Map_LinedefEndFree(line, l.x2, l.y2, &joins->linedef[1], &joins->trigger[1]);
}

}  // namespace

bool Map_LinedefEndFree(int32_t line, float x, float y, int32_t* joinLinedef, int32_t* joinTrigger) {
    *joinLinedef = -1;
    *joinTrigger = -1;
    for (int32_t i = 0; i < numMapLinedefs && i < MAP_MAX_LINEDEFS; i++) {
        const Linedef& o = mapLinedefs[i];
        if (i == line || o.vertical || Map_IsCeiling(i)) {
            continue;
        }
        if (SamePoint(o.x1, o.y1, x, y) || SamePoint(o.x2, o.y2, x, y)) {
            *joinLinedef = i;
            break;
        }
    }
    for (int32_t t = 0; t < numMapTriggers && t < MAP_MAX_TRIGGERS; t++) {
        if (TriggerClosesEnd(mapTriggers[t], x, y)) {
            *joinTrigger = t;
            break;
        }
    }
    return *joinLinedef < 0 && *joinTrigger < 0;
}

void Map_BuildEdgePolygons(int32_t line, int32_t piece, bool startCapped, bool endCapped, int32_t texture,
                           const EdgeJoins& joins) {
    if (line < 0 || line >= numMapLinedefs) {
        return;
    }
    const Linedef& l = mapLinedefs[line];
    int32_t w, h;
    Map_TextureSize(texture, &w, &h);
    float width = (float)w;
    float own = l.y1 != l.y2 ? Lean(l.angle, h) : 0.0f;
    float xL, yL, xR, yR, sL = own, sR = own;
    int32_t repeat;
    if (piece == kStartCap) {
        xL = l.x1 - 5.0f;
        yL = l.y1 - 5.0f * l.slope;
        xR = xL + width;
        yR = yL + l.slope * width;
        repeat = 1;
    } else if (piece == kEndCap) {
        xR = l.x2 + 5.0f;
        xL = l.x2 + 5.0f - width;
        yL = l.y2 - (width - 5.0f) * l.slope;
        yR = yL + l.slope * width;
        repeat = -1;
    } else {
        // Capped ends stop halfway into their caps.
        float inset = width * 0.5f - 5.0f;
        xL = startCapped ? l.x1 + inset : l.x1;
        yL = startCapped ? l.y1 + inset * l.slope : l.y1;
        xR = endCapped ? l.x2 - inset : l.x2;
        yR = endCapped ? l.y2 - inset * l.slope : l.y2;
        sL = startCapped ? own : JoinLean(l, joins.linedef[0], h, own, true);
        sR = endCapped ? own : JoinLean(l, joins.linedef[1], h, own, false);
        // A texture without width repeats nothing.
        repeat = w > 0 ? G_FloatToInt(G_Distance(l.x1, l.y1, l.x2, l.y2)) / w : 0;
    }
    if (mapLinedefKinds[line] == LINEDEF_MFLOOR) {
        sL = sR = 0.0f;
    }
    float depth = (float)(h - 1);
    const float corners[4][2] = {{xL, yL + 1.0f}, {xR, yR + 1.0f}, {xR + sR, yR - depth}, {xL + sL, yL - depth}};
    AppendFront(corners, texture, repeat);
}

void Map_AddEdgePolygons() {
    int32_t fade = glTextureFade;
    int32_t plate = glTextureWorldPlate;
    int32_t floor = glTextureWorldFloor;
    int32_t point = GL_GetTexture("(world-floor-point)", false, false, false);
    int32_t count = numMapLinedefs;
    for (int32_t i = 0; i < count; i++) {
        if (!mapLinedefs[i].vertical && Map_IsCeiling(i)) {
            AddCeilingFade(mapLinedefs[i], fade);
        }
    }
    for (int32_t pass = 0; pass < 2; pass++) {
        int32_t kind = pass == 0 ? LINEDEF_MFLOOR : LINEDEF_FLOOR;
        for (int32_t i = 0; i < count; i++) {
            const Linedef& l = mapLinedefs[i];
            if (l.vertical || mapLinedefKinds[i] != kind) {
                continue;
            }
            bool startFree, endFree;
            EdgeJoins joins;
            ExamineEnds(i, &startFree, &endFree, &joins);
            // M-floors are plates without caps.
            bool caps = kind == LINEDEF_FLOOR;
            if (caps && startFree) {
                Map_BuildEdgePolygons(i, kStartCap, false, false, point, joins);
            }
            if (caps && endFree) {
                Map_BuildEdgePolygons(i, kEndCap, false, false, point, joins);
            }
            int32_t texture = caps ? floor : plate;
            bool startCapped = caps && startFree;
            // A rising line whose start rests on a trigger gets a filler
            // under the joint.
            if (!startCapped && joins.trigger[0] >= 0 && l.slope > 0.0f) {
                int32_t w, h;
                Map_TextureSize(texture, &w, &h);
                float s = l.y1 != l.y2 ? Lean(l.angle, h) : 0.0f;
                float depth = (float)(h - 1);
                const float corners[4][2] = {
                    {l.x1, l.y1 + 1.0f}, {l.x1, l.y1 + 1.0f}, {l.x1 + s, l.y1 - depth}, {l.x1, l.y1 - depth}};
                AppendFront(corners, texture, 0);
            }
            Map_BuildEdgePolygons(i, kStrip, startCapped, caps && endFree, texture, joins);
        }
    }
}

PLIXO_GAME_END
