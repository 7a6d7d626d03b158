// Collision vectors of linedefs, the lines' motion in the tick, the floor a
// walker steps onto past its ground's end, and the trigger objects that own
// lines. Both games use these on their own tables.
#include <cmath>
#include <cstring>

#include "platform/sys/sys.h"
#include "world/map.h"

// A line is shifted in place while its second end is saved apart, so the difference between the
// two tells how far it moved. Map_ShiftLinedefs leaves the saved ends alone;
// Map_SaveMovedLinedefEnds must follow it to add the difference to the motion table and save the
// new ends. Map_LinedefMotion reads those sums until Map_StillLinedefs or a new build of the
// vectors zeroes them.
PLIXO_GAME_BEGIN

namespace {

// The flag and the table are reset together, since Map_StillLinedefs skips the clearing while the
// flag is down.
void ClearMotion() {
    memset(mapLinedefMotion, 0, sizeof(mapLinedefMotion));
    mapLinedefsMoved = false;
}

}  // namespace

void Map_LinedefNormal(const Linedef* lines, float (*normals)[2], float (*ends)[2], int32_t count, int32_t i,
                       bool withNormal) {
    if (i < 0 || i >= count) {
        return;
    }
    const Linedef& l = lines[i];
    ends[i][0] = l.x2;
    ends[i][1] = l.y2;
    // Without the normal only the saved end is refreshed; the entry in normals keeps its last
    // value.
    if (!withNormal) {
        return;
    }
    if (l.vertical) {
        normals[i][0] = 1.0f;
        normals[i][1] = 0.0f;
        return;
    }
    float dx = l.x2 - l.x1;
    float dy = l.y2 - l.y1;
    // A line whose ends coincide also leaves here, before the division by its length.
    if (dy == 0.0f) {
        normals[i][0] = 0.0f;
        normals[i][1] = 1.0f;
        return;
    }
    // The ends are ordered by x, so this normal points below the line.
    float length = sqrtf(dx * dx + dy * dy);
    // From (0, 0) to (3, 4) the length is 5 and the normal (0.8, -0.6).
    normals[i][0] = dy / length;
    normals[i][1] = -dx / length;
}

void Map_BuildCollisionVectors(const Linedef* lines, float (*normals)[2], float (*ends)[2], int32_t count) {
    if (count > 0) {
        Sys_Printf("\t\t- Building collision vectors");
    }
    for (int32_t i = 0; i < count; i++) {
        Map_LinedefNormal(lines, normals, ends, count, i, true);
    }
    // A new level's lines start still, whatever the last level's did.
    ClearMotion();
}

void Map_ShiftLinedefs(Linedef* lines, int32_t count, int32_t first, float delta, int32_t n, bool vertical) {
    // A negative first skips the whole run, not just its start: first -1 with n 3 moves nothing.
    for (int32_t i = first; i >= 0 && i < first + n && i < count; i++) {
        if (vertical) {
            lines[i].y1 += delta;
            lines[i].y2 += delta;
        } else {
            lines[i].x1 += delta;
            lines[i].x2 += delta;
        }
    }
}

void Map_SaveLinedefEnds(Linedef* lines, float (*ends)[2], int32_t count, int32_t first, int32_t n,
                         int32_t openFlag) {
    for (int32_t i = first; i >= 0 && i < first + n && i < count; i++) {
        ends[i][0] = lines[i].x2;
        ends[i][1] = lines[i].y2;
        // A negative openFlag leaves the lines' open state as it is.
        if (openFlag >= 0) {
            lines[i].open = openFlag >= 1 ? 1 : 0;
        }
    }
}

void Map_StillLinedefs() {
    if (mapLinedefsMoved) {
        ClearMotion();
    }
}

void Map_SaveMovedLinedefEnds(int32_t first, int32_t n, int32_t openFlag) {
    for (int32_t i = first; i >= 0 && i < first + n && i < numMapLinedefs && i < MAP_MAX_LINEDEFS; i++) {
        // Measured before the save below overwrites the old ends. The motion adds up: moves of 2
        // and then 3 with no clearing between give 5.
        float dx = mapLinedefs[i].x2 - mapLinedefEnds[i][0];
        float dy = mapLinedefs[i].y2 - mapLinedefEnds[i][1];
        if (dx != 0.0f || dy != 0.0f) {
            mapLinedefMotion[i][0] += dx;
            mapLinedefMotion[i][1] += dy;
            mapLinedefsMoved = true;
        }
    }
    Map_SaveLinedefEnds(mapLinedefs, mapLinedefEnds, numMapLinedefs, first, n, openFlag);
}

Vec2 Map_LinedefMotion(int32_t line) {
    if (!Map_ValidLinedef(line)) {
        return {0.0f, 0.0f};
    }
    return {mapLinedefMotion[line][0], mapLinedefMotion[line][1]};
}

// Past the ground's end, another line takes over only if it meets that end exactly, covers x and
// is higher there than the ground drawn on. With flat ground ending at (100, 50) and x at 104, a
// joined line at height 52 there is taken and one at 48 is not; the highest wins, and with none
// the ground is kept.
int32_t Map_GroundAt(int32_t ground, float x, int32_t column) {
    if (!Map_ValidLinedef(ground)) {
        return ground;
    }
    const Linedef& g = mapLinedefs[ground];
    bool pastLeft = x < g.x1;
    if (!pastLeft && x <= g.x2) {
        return ground;
    }
    float jointX = pastLeft ? g.x1 : g.x2;
    float jointY = pastLeft ? g.y1 : g.y2;
    float drawnOn = Map_LineYAt(g, x);
    const VisBlock& block = mapVisBlocks[G_ClampInt(column, 0, MAP_VIS_COLUMNS - 1)];
    int32_t count = G_ClampInt(block.numLinedefs, 0, VIS_MAX_LINEDEFS);
    int32_t best = ground;
    float bestY = drawnOn;
    for (int32_t k = 0; k < count; k++) {
        int32_t l = block.linedefs[k];
        if (!Map_ValidLinedef(l) || l == ground) {
            continue;
        }
        const Linedef& line = mapLinedefs[l];
        if (line.vertical || line.open || mapLinedefKinds[l] != 0 || x < line.x1 || x > line.x2) {
            continue;
        }
        bool joins = pastLeft ? line.x2 == jointX && line.y2 == jointY : line.x1 == jointX && line.y1 == jointY;
        float y = Map_LineYAt(line, x);
        if (joins && y > bestY) {
            best = l;
            bestY = y;
        }
    }
    return best;
}

int32_t Map_AddTriggerObject(TriggerObject* objects, int32_t* numObjects, int32_t capacity,
                             int32_t* linedefObjects, int32_t linedefCapacity, int32_t firstLinedef,
                             int32_t trigger, int32_t state, int32_t lines) {
    if (*numObjects >= capacity) {
        return -1;
    }
    int32_t index = (*numObjects)++;
    TriggerObject* o = &objects[index];
    o->trigger = trigger;
    o->state = state;
    o->firstLinedef = -1;
    // A run that does not fit still leaves an object, but one owning no lines: three lines from 6
    // need 9 entries, so with room for 8 none is written.
    if (lines > 0 && firstLinedef >= 0 && firstLinedef + lines <= linedefCapacity) {
        o->firstLinedef = firstLinedef;
        for (int32_t k = 0; k < lines; k++) {
            linedefObjects[firstLinedef + k] = index;
        }
    }
    return index;
}

PLIXO_GAME_END
