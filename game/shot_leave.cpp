// Where a shot or a throw leaves: a weapon's muzzle or a thrower's hand
// stands out from the body, and against a wall, at the floor underfoot or
// on a steep slope it can stand beyond the surface. Both games' shots
// leave from that surface then.
#include <cmath>

#include "game/weapon.h"
#include "platform/util/util.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

// How far on the body's side of a surface a shot that meets it stands:
// on the surface itself a step could judge it on either side.
const float kShortOfSurface = 0.5f;

// Twice the signed area of (a, b, p): positive with p above a floor line or
// left of a wall, whose first end is the one with the smaller x (the lower
// one for a wall).
float Side(const Linedef& l, Vec2 p) {
    return (l.x2 - l.x1) * (p.y - l.y1) - (l.y2 - l.y1) * (p.x - l.x1);
}

}  // namespace

namespace {

// The leave point moved onto the first surface the way from the body
// crosses; with movedLines, each line is crossed as seen from where it stood
// before the movers carried it in this tick.
int32_t LeaveSurface(int32_t column, Vec2 body, Vec2* leave, bool movedLines) {
    const VisBlock& block = mapVisBlocks[G_ClampInt(column, 0, MAP_VIS_COLUMNS - 1)];
    int32_t count = G_ClampInt(block.numLinedefs, 0, VIS_MAX_LINEDEFS);
    Vec2 to = *leave;
    int32_t nearest = -1;
    float best = 1.0f;
    Vec2 bestFrom = body;
    // Most ticks no mover carries a line: then no line's motion is read.
    movedLines = movedLines && Map_AnyLinedefMoved();
    for (int32_t k = 0; k < count; k++) {
        int32_t l = block.linedefs[k];
        int32_t open = G_ShotLinedefSide(l);
        if (open < 0) {
            continue;
        }
        const Linedef& line = mapLinedefs[l];
        Vec2 from = body;
        if (movedLines) {
            Vec2 moved = Map_LinedefMotion(l);
            from = {body.x + moved.x, body.y + moved.y};
        }
        // Met only from the side it is open to: a floor from above, a
        // ceiling from below, a wall from the side it faces.
        float sign = open == 0 ? 1.0f : -1.0f;
        float before = sign * Side(line, from);
        float past = sign * Side(line, to);
        if (before <= 0.0f || past > 0.0f) {
            continue;
        }
        // Where the way out crosses the line, and whether that lies on it.
        float t = before / (before - past);
        Vec2 at = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        float ex = line.x2 - line.x1;
        float ey = line.y2 - line.y1;
        float length2 = ex * ex + ey * ey;
        float u = length2 > 0.0f ? ((at.x - line.x1) * ex + (at.y - line.y1) * ey) / length2 : -1.0f;
        if (u < 0.0f || u > 1.0f || t >= best) {
            continue;
        }
        best = t;
        nearest = l;
        bestFrom = from;
    }
    if (nearest < 0) {
        return -1;
    }
    float dx = to.x - bestFrom.x;
    float dy = to.y - bestFrom.y;
    float length = sqrtf(dx * dx + dy * dy);
    float back = length > 0.0f ? kShortOfSurface / length : 0.0f;
    float t = best > back ? best - back : 0.0f;
    leave->x = bestFrom.x + dx * t;
    leave->y = bestFrom.y + dy * t;
    return nearest;
}

}  // namespace

int32_t G_ShotLeaveSurface(int32_t column, Vec2 body, Vec2* leave) {
    return LeaveSurface(column, body, leave, false);
}

int32_t G_ShotStepSurface(int32_t column, Vec2 from, Vec2* to) {
    return LeaveSurface(column, from, to, true);
}

PLIXO_GAME_END
