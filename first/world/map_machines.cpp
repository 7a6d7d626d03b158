// The machines of the first game's map build: the triggers that own
// collision lines (breakaways, bricks, doors, elevators, force walls,
// platforms and teleports) get their run-time object, their lines and
// their tracks; once every object exists, doors are raised, held and
// paired.
#include <cstdlib>
#include <cstring>

#include "game/entity.h"
#include "platform/gl/gl.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/map.h"

// Turns placed triggers into moving or solid parts of the level by filling the shared trigger,
// trigger-object and linedef tables. Map_BuildMachine picks a builder by trigger type; the builder
// settles the trigger's fields, reserves an object through AddMachine and then appends its lines
// through Line. An object knows its lines only as a first index and a count, so they must be
// appended at once and without a gap. Map_BuildDoorObject is a second pass that takes an object
// index and looks across other triggers, so it needs the first pass finished. Builders rewrite
// link in place, so a trigger is to be built once: a wide elevator's link 1 becomes 2, and a
// second run would make it 20.
PLIXO_GAME_BEGIN

namespace {

// A trigger object whose lines are the next n linedefs. A machine that
// makes no lines (or finds no room for them) owns none: its object names
// no first line, so moving it moves no other machine's lines. True when
// the caller is to append the n lines.
bool AddMachine(int32_t t, int32_t state, int32_t n, bool makesLines) {
    // Room is tested for all n lines together, so a machine gets its whole outline or none of it.
    // The trigger still gets its object request either way, with first line -1 and count 0 when
    // there are no lines.
    bool lines = makesLines && numMapLinedefs + n <= MAP_MAX_LINEDEFS;
    mapTriggers[t].object =
        Map_AddTriggerObject(mapTriggerObjects, &numMapTriggerObjects, MAP_MAX_TRIGGER_OBJECTS, mapLinedefObjects,
                             MAP_MAX_LINEDEFS, lines ? numMapLinedefs : -1, t, state, lines ? n : 0);
    // The caller must now append exactly n lines, before anything else adds a linedef, because the
    // object already holds the current end of the table as its first line.
    return lines && mapTriggers[t].object >= 0;
}

// Appends one line at the end of the table; noFloor sets its open flag, which is how machines that
// start off or open keep their lines in place.
void Line(float x1, float y1, float x2, float y2, int32_t kind, bool noFloor) {
    int32_t n = Map_AddLinedef(x1, y1, x2, y2, kind);
    if (n >= 0 && noFloor) {
        mapLinedefs[n].open = 1;
    }
}

// The teleporter a receiving teleport shows, when the game defines one.
int32_t TeleporterDef() {
    for (int32_t d = 0; d < numEntityDefs && d < ENTITY_MAX_DEFS; d++) {
        if (strcmp(entityDefs[d].name, "teleporter") == 0) {
            return d;
        }
    }
    return -1;
}

void BuildBreakaway(int32_t t) {
    Trigger& r = mapTriggers[t];
    Map_CentreTrigger(r);
    r.state = TRIGGER_STATE_ON;
    // The link of a breakaway is a variant number, not a reference. Left as LNK_ENTITY, it would
    // be renumbered by Map_EntityToFront when entities are reordered.
    r.linkClass = LNK_NONE;
    r.number = Map_TextureOf(r.value);
    // Links 1 and below 0 are no solid block.
    if (!AddMachine(t, OBJECT_ON, 4, r.link >= 0 && r.link != 1)) {
        return;
    }
    float x0 = (float)r.xMin, x1 = (float)r.xMax, y0 = (float)r.yMin, y1 = (float)r.yMax;
    // The outline runs along the top, down the right side, back along the bottom and up the left
    // side. Link 3 alone gets an M-floor top.
    Line(x0, y1, x1, y1, r.link == 3 ? LINEDEF_MFLOOR : LINEDEF_FLOOR, false);
    Line(x1, y1, x1, y0, LINEDEF_CEIL, false);
    Line(x1, y0, x0, y0, LINEDEF_CEIL, false);
    Line(x0, y0, x0, y1, LINEDEF_FLOOR, false);
}

void BuildBrick(int32_t t) {
    Trigger& r = mapTriggers[t];
    // Below 4, value names a texture; from 4 up it is read as a number, with 0 set beforehand as
    // the starting value.
    if (r.extra < 4) {
        r.number = Map_TextureOf(r.value);
    } else {
        r.number = 0;
        Str_ToInt(r.value, &r.number);
    }
    Map_CentreTrigger(r);
    r.state = r.link > 0 ? 1.0f : 0.0f;
    r.linkClass = LNK_NONE;
    bool made = AddMachine(t, r.link > 0 ? 1 : 0, 4, true);
    // Runs before the brick's own lines are appended, and also for a brick that gets none, so it
    // must stay ahead of the early return.
    Map_BrickFloorTest(t);
    if (!made) {
        return;
    }
    // By extra: 0 gives plain kinds marked open, 1 plain kinds, 2 to 4 M-kinds, and 5 or more
    // M-kinds marked open again. The top is an M-floor throughout.
    int32_t sides = r.extra > 1 ? LINEDEF_MCEIL : LINEDEF_CEIL;
    bool noFloor = r.extra < 1 || r.extra > 4;
    float x0 = (float)r.xMin, x1 = (float)r.xMax, y0 = (float)r.yMin, y1 = (float)r.yMax;
    Line(x0, y1, x1, y1, LINEDEF_MFLOOR, noFloor);
    Line(x1, y1, x1, y0, sides, noFloor);
    Line(x1, y0, x0, y0, sides, noFloor);
    Line(x0, y0, x0, y1, r.extra > 1 ? LINEDEF_MFLOOR : LINEDEF_FLOOR, noFloor);
}

void BuildDoor(int32_t t) {
    Trigger& r = mapTriggers[t];
    Edit_FitTriggerBounds(t);
    int32_t state = OBJECT_CLOSED;
    // Link 3 means "starts open" and is folded into link 1 here, so the line choice below and the
    // later raise both see an ordinary upward door.
    if (r.link == 3) {
        state = OBJECT_OPEN;
        r.link = 1;
    }
    // A door with link 2 is a closed decoration without lines.
    if (!AddMachine(t, state, 3, r.link != 2)) {
        return;
    }
    float x0 = (float)r.xMin, y0 = (float)r.yMin, y1 = (float)r.yMax;
    Line(x0, y1, x0, y0, LINEDEF_MFLOOR, false);
    Line(x0 + 16.0f, y1, x0 + 16.0f, y0, LINEDEF_MCEIL, false);
    // The third line closes the door's moving edge: the bottom for a positive link, the top for 0
    // or below.
    if (r.link > 0) {
        Line(x0, y0, x0 + 16.0f, y0, LINEDEF_MCEIL, false);
    } else {
        Line(x0, y1, x0 + 16.0f, y1, LINEDEF_FLOOR, false);
    }
}

void BuildElevator(int32_t t) {
    Trigger& r = mapTriggers[t];
    // Width and tracks are taken from the bounds as placed, before Edit_FitTriggerBounds is called
    // below.
    bool wide = Map_TriggerWidth(r) > 64;
    if (r.link >= -1 && r.link <= 1) {
        int32_t track = Map_TextureOf("(world-track-elevator)");
        float high = (float)Map_TriggerHeight(r) + 32.0f;
        // A track 16 wide at xMin + 24 is centred on an elevator 64 wide. A wider one gets a
        // mirrored second track, 24 in from xMax.
        Map_AddPolygon((float)r.xMin + 24.0f, (float)r.yMin - 24.0f, 16.0f, high, track, 0, 1);
        if (wide) {
            Map_AddPolygon((float)r.xMax - 40.0f, (float)r.yMin - 24.0f, 16.0f, high, track, 0, 1);
            r.link *= 2;
        }
    } else {
        // Multiplied in 64 bits and then saturated, so a huge link cannot wrap. Link -3 on an
        // elevator 96 wide becomes -30, which starts it at yMax and leaves 30 in link.
        r.link = G_SaturateInt((int64_t)r.link * (wide ? 10 : 5));
    }
    r.state = TRIGGER_STATE_ON;
    Edit_FitTriggerBounds(t);
    bool down = r.link < 0;
    if (AddMachine(t, down ? 1 : 0, 1, true)) {
        float y = down ? (float)r.yMax : (float)r.yMin;
        Line((float)r.xMin, y, (float)r.xMax, y, LINEDEF_FLOOR, false);
    }
    // The sign must be read into down before this line drops it; afterwards the starting side
    // survives only in the object's state and the line's height.
    r.link = Map_Magnitude(r.link);
}

void BuildForceWall(int32_t t) {
    Trigger& r = mapTriggers[t];
    // Decided before the bounds are fitted. A square trigger counts as upright.
    bool across = Map_TriggerWidth(r) > Map_TriggerHeight(r);
    Edit_FitTriggerBounds(t);
    Map_CentreTrigger(r);
    bool off = r.link < 0;
    r.state = off ? TRIGGER_STATE_OFF : TRIGGER_STATE_ON;
    if (!AddMachine(t, off ? OBJECT_OFF : OBJECT_ON, 2, true)) {
        return;
    }
    float x = r.centerX, y = r.centerY;
    if (across) {
        Line((float)r.xMin, y + 16.0f, (float)r.xMax, y + 16.0f, LINEDEF_FLOOR, off);
        Line((float)r.xMin, y - 16.0f, (float)r.xMax, y - 16.0f, LINEDEF_CEIL, off);
    } else {
        Line(x - 8.0f, (float)r.yMax, x - 8.0f, (float)r.yMin, LINEDEF_FLOOR, off);
        Line(x + 8.0f, (float)r.yMax, x + 8.0f, (float)r.yMin, LINEDEF_CEIL, off);
    }
}

void BuildPlatform(int32_t t) {
    Trigger& r = mapTriggers[t];
    bool open = r.extra < 1;
    r.state = open ? 8.0f : 9.0f;
    Edit_FitTriggerBounds(t);
    if (!AddMachine(t, open ? OBJECT_OPEN : OBJECT_CLOSED, 3, true)) {
        return;
    }
    // An open platform's lines start shifted by link whole widths: width 128 with link -1 puts
    // them 128 to the left of the trigger. The trigger's own bounds do not move.
    float offset = open ? (float)Map_TriggerWidth(r) * (float)r.link : 0.0f;
    float x0 = (float)r.xMin + offset, x1 = (float)r.xMax + offset, y0 = (float)r.yMin, y1 = (float)r.yMax;
    Line(x0, y1, x1, y1, LINEDEF_MFLOOR, open);
    Line(x0, y0, x1, y0, LINEDEF_MCEIL, open);
    if (r.link >= 0) {
        Line(x0, y1, x0, y0, LINEDEF_MFLOOR, open);
    } else {
        Line(x1, y1, x1, y0, LINEDEF_MCEIL, open);
    }
}

void BuildTeleport(int32_t t) {
    Trigger& r = mapTriggers[t];
    Edit_FitTriggerBounds(t);
    if (AddMachine(t, OBJECT_ON, 1, true)) {
        // The pad is 64 wide whatever the trigger's width, matching the two end points that
        // TriggerClosesEnd tests for a teleport.
        Line((float)r.xMin, (float)r.yMin, (float)r.xMin + 64.0f, (float)r.yMin, LINEDEF_FLOOR, false);
    }
    r.state = TRIGGER_STATE_ON;
    if (r.link != 0) {
        return;
    }
    // A receiver shows the game's teleporter on its pad.
    Map_TriggerBroken(r) = 1;
    int32_t teleporter = TeleporterDef();
    if (teleporter >= 0) {
        G_SpawnEntity(entityDefs[teleporter].name, (float)r.xMin + 38.0f, (float)r.yMin + 52.0f, 0, 0, 1);
    }
}

}  // namespace

int32_t Map_TriggerWidth(const Trigger& t) {
    // The difference is taken in 64 bits, since two far-apart 32-bit bounds could overflow; the
    // result is never negative.
    return G_SaturateInt(llabs((int64_t)t.xMax - (int64_t)t.xMin));
}

int32_t Map_TriggerHeight(const Trigger& t) {
    return G_SaturateInt(llabs((int64_t)t.yMax - (int64_t)t.yMin));
}

// Half the size is added to the minimum, so xMin and yMin must be the lower bounds. The centre is
// stored as a whole number.
void Map_CentreTrigger(Trigger& t) {
    t.centerX = (float)G_FloatToInt((float)Map_TriggerWidth(t) * 0.5f + (float)t.xMin);
    t.centerY = (float)G_FloatToInt((float)Map_TriggerHeight(t) * 0.5f + (float)t.yMin);
}

int32_t Map_TextureOf(const char* name) {
    return GL_GetTexture(name, false, false, false);
}

int32_t Map_Magnitude(int32_t value) {
    // abs(INT32_MIN) has no 32-bit result, so that one value maps to INT32_MAX.
    return value == INT32_MIN ? INT32_MAX : abs(value);
}

// True means the type belongs to a machine, not that lines were made: a builder that found no room
// still returns true here.
bool Map_BuildMachine(int32_t t) {
    switch (mapTriggers[t].type) {
        case TRIGGER_BREAKAWAY:
            BuildBreakaway(t);
            return true;
        case TRIGGER_BRICK:
            BuildBrick(t);
            return true;
        case TRIGGER_DOOR:
            BuildDoor(t);
            return true;
        case TRIGGER_ELEVATOR:
            BuildElevator(t);
            return true;
        case TRIGGER_FORCEWALL:
            BuildForceWall(t);
            return true;
        case TRIGGER_PLATFORM:
            BuildPlatform(t);
            return true;
        case TRIGGER_TELEPORT:
            BuildTeleport(t);
            return true;
        default:
            return false;
    }
}

// Doors: raised when they start open, held when a switch drives them,
// paired with the door of the same frame, and given their track.
void Map_BuildDoorObject(int32_t o) {
    const TriggerObject& object = mapTriggerObjects[o];
    int32_t d = object.trigger;
    Trigger& door = mapTriggers[d];
    if (object.state == OBJECT_OPEN) {
        // BuildDoor leaves an open door with link 1, so its three lines shift by 128.
        Map_ShiftLinedefs(mapLinedefs, numMapLinedefs, object.firstLinedef, (float)door.link * 128.0f, 3, true);
    }
    int32_t driver = mapTriggerLinkedBy[d];
    if (driver < 0) {
        // Without a recorded driver, a door that is still some link's target is switched off until
        // driven. A double mark set earlier by its partner is kept, since the track choice below
        // depends on it.
        if (Map_IsLinkedTarget(d, false)) {
            mapTriggerObjects[o].state = OBJECT_OFF;
            if (door.linkClass != LNK_DOOR_DOUBLE) {
                door.linkClass = LNK_DOOR_HELD;
            }
        }
    } else if (driver < numMapTriggers) {
        mapTriggers[driver].object = o;
    }
    // The half with the negative link does the search and marks both halves. Only xMin, xMax and
    // yMax are compared, so yMin may differ.
    if (door.link < 0) {
        for (int32_t i = 0; i < numMapTriggers && i < MAP_MAX_TRIGGERS; i++) {
            Trigger& other = mapTriggers[i];
            if (other.type == TRIGGER_DOOR && other.link > 0 && other.xMin == door.xMin && other.xMax == door.xMax &&
                other.yMax == door.yMax) {
                other.linkClass = LNK_DOOR_DOUBLE;
                door.linkClass = LNK_DOOR_DOUBLE;
            }
        }
    }
    // A pair shares one track, added by the negative half; a positive half already marked double
    // adds none.
    if (door.linkClass == LNK_DOOR_DOUBLE && door.link >= 0) {
        return;
    }
    if (door.linkClass == LNK_DOOR_DOUBLE) {
        // Both tracks centre on xMin + 8, the middle of a door 16 wide: -24 + 32 for the double
        // one, -8 + 16 for the single.
        Map_AddPolygon((float)door.xMin - 24.0f, (float)door.yMin, 64.0f, 256.0f, Map_TextureOf("(world-track-door2)"), 0,
                       1);
    } else {
        Map_AddPolygon((float)door.xMin - 8.0f, (float)door.yMin, 32.0f, 128.0f, Map_TextureOf("(world-track-door1)"), 0,
                       1);
    }
}

PLIXO_GAME_END
