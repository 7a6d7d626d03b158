// The trigger steps of the first game's map build: the machine each
// trigger type makes (its run-time object, the collision lines it owns,
// track polygons, its start state), then the pass over the objects that
// raises, pairs and holds doors and holds elevators that wait for a switch.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "game/entity.h"
#include "game/fodder.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

namespace {

// Run-time object states the build gives.
const int32_t kObjectPlain = 4;
const int32_t kObjectOff = 5;
const int32_t kObjectOpen = 8;
const int32_t kObjectClosed = 9;
const int32_t kObjectDrawn = 14;
// Link classes of doors: held by a switch, and one of a double door.
const int32_t kDoorHeld = -5;
const int32_t kDoorDouble = -6;

int32_t Width(const Trigger& t) {
    return G_SaturateInt(llabs((int64_t)t.xMax - (int64_t)t.xMin));
}

int32_t Height(const Trigger& t) {
    return G_SaturateInt(llabs((int64_t)t.yMax - (int64_t)t.yMin));
}

void SetCentre(Trigger& t) {
    t.centerX = (float)G_FloatToInt((float)Width(t) * 0.5f + (float)t.xMin);
    t.centerY = (float)G_FloatToInt((float)Height(t) * 0.5f + (float)t.yMin);
}

int32_t TextureOf(const char* name) {
    return GL_GetTexture(name, false, false, false);
}

// A trigger object that owns no lines.
void AddObject(int32_t t, int32_t state) {
    mapTriggers[t].object = Map_AddTriggerObject(mapTriggerObjects, &numMapTriggerObjects, MAP_MAX_TRIGGER_OBJECTS,
                                                 mapLinedefObjects, MAP_MAX_LINEDEFS, -1, t, state, 0);
}

// A trigger object whose lines are the next n linedefs. A machine that
// makes no lines (or finds no room for them) owns none: its object names
// no first line, so moving it moves no other machine's lines. True when
// the caller is to append the n lines.
bool AddMachine(int32_t t, int32_t state, int32_t n, bool makesLines) {
    bool lines = makesLines && numMapLinedefs + n <= MAP_MAX_LINEDEFS;
    mapTriggers[t].object =
        Map_AddTriggerObject(mapTriggerObjects, &numMapTriggerObjects, MAP_MAX_TRIGGER_OBJECTS, mapLinedefObjects,
                             MAP_MAX_LINEDEFS, lines ? numMapLinedefs : -1, t, state, lines ? n : 0);
    return lines && mapTriggers[t].object >= 0;
}

void Line(float x1, float y1, float x2, float y2, int32_t kind, bool noFloor) {
    int32_t n = Map_AddLinedef(x1, y1, x2, y2, kind);
    if (n >= 0 && noFloor) {
        mapLinedefs[n].open = 1;
    }
}

// The trigger a linking trigger drives learns who drives it.
void NoteLinkedBy(int32_t t) {
    const Trigger& r = mapTriggers[t];
    int32_t target = G_TriggerLinkTarget(r.link);
    if (r.link != 0 && r.linkClass == LNK_TRIGGER && target >= 0 && target < MAP_MAX_TRIGGERS) {
        mapTriggerLinkedBy[target] = t;
    }
}

void NoteLiquid(int32_t t) {
    if (numMapLiquidTriggers < MAP_MAX_LIQUID_TRIGGERS) {
        mapLiquidTriggers[numMapLiquidTriggers++] = t;
    }
}

void Preload(int32_t def) {
    if (G_ValidDef(def)) {
        G_PreloadEntity(def);
    }
}

// A negative link starts the trigger spent; the link itself is the
// distance from 0.
void StartSpentWhenNegative(Trigger& r) {
    if (r.link < 0) {
        r.link = r.link == INT32_MIN ? INT32_MAX : -r.link;
        r.state = TRIGGER_STATE_SPENT;
    } else {
        r.state = TRIGGER_STATE_ON;
    }
}

int32_t Magnitude(int32_t value) {
    return value == INT32_MIN ? INT32_MAX : abs(value);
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
    SetCentre(r);
    r.state = TRIGGER_STATE_ON;
    r.linkClass = LNK_NONE;
    r.number = TextureOf(r.value);
    // Links 1 and below 0 are no solid block.
    if (!AddMachine(t, kObjectPlain, 4, r.link >= 0 && r.link != 1)) {
        return;
    }
    float x0 = (float)r.xMin, x1 = (float)r.xMax, y0 = (float)r.yMin, y1 = (float)r.yMax;
    Line(x0, y1, x1, y1, r.link == 3 ? LINEDEF_MFLOOR : LINEDEF_FLOOR, false);
    Line(x1, y1, x1, y0, LINEDEF_CEIL, false);
    Line(x1, y0, x0, y0, LINEDEF_CEIL, false);
    Line(x0, y0, x0, y1, LINEDEF_FLOOR, false);
}

void BuildBrick(int32_t t) {
    Trigger& r = mapTriggers[t];
    if (r.extra < 4) {
        r.number = TextureOf(r.value);
    } else {
        r.number = 0;
        Str_ToInt(r.value, &r.number);
    }
    SetCentre(r);
    r.state = r.link > 0 ? 1.0f : 0.0f;
    r.linkClass = LNK_NONE;
    bool made = AddMachine(t, r.link > 0 ? 1 : 0, 4, true);
    Map_BrickFloorTest(t);
    if (!made) {
        return;
    }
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
    int32_t state = kObjectClosed;
    if (r.link == 3) {
        state = kObjectOpen;
        r.link = 1;
    }
    // A door with link 2 is a closed decoration without lines.
    if (!AddMachine(t, state, 3, r.link != 2)) {
        return;
    }
    float x0 = (float)r.xMin, y0 = (float)r.yMin, y1 = (float)r.yMax;
    Line(x0, y1, x0, y0, LINEDEF_MFLOOR, false);
    Line(x0 + 16.0f, y1, x0 + 16.0f, y0, LINEDEF_MCEIL, false);
    if (r.link > 0) {
        Line(x0, y0, x0 + 16.0f, y0, LINEDEF_MCEIL, false);
    } else {
        Line(x0, y1, x0 + 16.0f, y1, LINEDEF_FLOOR, false);
    }
}

void BuildElevator(int32_t t) {
    Trigger& r = mapTriggers[t];
    bool wide = Width(r) > 64;
    if (r.link >= -1 && r.link <= 1) {
        int32_t track = TextureOf("(world-track-elevator)");
        float high = (float)Height(r) + 32.0f;
        Map_AddPolygon((float)r.xMin + 24.0f, (float)r.yMin - 24.0f, 16.0f, high, track, 0, 1);
        if (wide) {
            Map_AddPolygon((float)r.xMax - 40.0f, (float)r.yMin - 24.0f, 16.0f, high, track, 0, 1);
            r.link *= 2;
        }
    } else {
        r.link = G_SaturateInt((int64_t)r.link * (wide ? 10 : 5));
    }
    r.state = TRIGGER_STATE_ON;
    Edit_FitTriggerBounds(t);
    bool down = r.link < 0;
    if (AddMachine(t, down ? 1 : 0, 1, true)) {
        float y = down ? (float)r.yMax : (float)r.yMin;
        Line((float)r.xMin, y, (float)r.xMax, y, LINEDEF_FLOOR, false);
    }
    r.link = Magnitude(r.link);
}

void BuildForceWall(int32_t t) {
    Trigger& r = mapTriggers[t];
    bool across = Width(r) > Height(r);
    Edit_FitTriggerBounds(t);
    SetCentre(r);
    bool off = r.link < 0;
    r.state = off ? TRIGGER_STATE_OFF : TRIGGER_STATE_ON;
    if (!AddMachine(t, off ? kObjectOff : kObjectPlain, 2, true)) {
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
    if (!AddMachine(t, open ? kObjectOpen : kObjectClosed, 3, true)) {
        return;
    }
    float offset = open ? (float)Width(r) * (float)r.link : 0.0f;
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
    if (AddMachine(t, kObjectPlain, 1, true)) {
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

// Locks, terminals and trigger switches: what they drive, and a terminal
// that drives nothing is a screen without a word.
void BuildSwitch(int32_t t) {
    Trigger& r = mapTriggers[t];
    bool startsOff = r.link < 0 && r.type != TRIGGER_LOCK;
    r.state = startsOff ? TRIGGER_STATE_OFF : TRIGGER_STATE_ON;
    if (G_TriggerLinkTarget(r.link) < 0) {
        if (r.type == TRIGGER_TERMINAL) {
            r.type = TRIGGER_TYPE11;
            r.number = 0;
        }
    } else {
        NoteLinkedBy(t);
        Map_TriggerShaded(r) = 0;
    }
    if (r.type != TRIGGER_TYPE11) {
        Edit_FitTriggerBounds(t);
    }
    int32_t target = G_TriggerLinkTarget(r.link);
    if (r.type == TRIGGER_TRIGGER && r.linkClass == LNK_TRIGGER && target >= 0 && target < numMapTriggers &&
        mapTriggers[target].type == TRIGGER_ALWAYS) {
        r.state = TRIGGER_STATE_ON;
        r.link = Magnitude(r.link);
        AddObject(t, kObjectPlain);
        return;
    }
    AddObject(t, r.type);
}

// Triggers that start on or off by the sign of their link, and the
// linking types.
bool BuildLinking(int32_t t) {
    Trigger& r = mapTriggers[t];
    switch (r.type) {
        case TRIGGER_ALWAYS:
            r.state = TRIGGER_STATE_ON;
            NoteLinkedBy(t);
            return true;
        case TRIGGER_DELAY:
        case TRIGGER_PULSE:
            NoteLinkedBy(t);
            AddObject(t, r.extra);
            StartSpentWhenNegative(r);
            return true;
        case TRIGGER_FIELD:
            StartSpentWhenNegative(r);
            NoteLinkedBy(t);
            return true;
        case TRIGGER_RESTORE:
        case TRIGGER_ROTAWAY:
            r.state = r.link < 0 ? TRIGGER_STATE_OFF : TRIGGER_STATE_ON;
            NoteLinkedBy(t);
            return true;
        case TRIGGER_LOCK:
        case TRIGGER_TERMINAL:
        case TRIGGER_TRIGGER:
            BuildSwitch(t);
            return true;
        default:
            return false;
    }
}

// Machines that own lines.
bool BuildMachine(int32_t t) {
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

// Screens, liquids, carriers of entities and the rest.
void BuildOther(int32_t t) {
    Trigger& r = mapTriggers[t];
    bool off = r.link < 0;
    switch (r.type) {
        case TRIGGER_CLOCK:
        case TRIGGER_COUNTER:
        case TRIGGER_LAYER:
        case TRIGGER_SCREEN:
        case TRIGGER_WATERFALL:
            Edit_FitTriggerBounds(t);
            AddObject(t, kObjectDrawn);
            // A layer keeps the picture number its value gave.
            r.state = r.type == TRIGGER_LAYER ? r.state : 0.0f;
            break;
        case TRIGGER_DOORSTATE:
            Edit_FitTriggerBounds(t);
            AddObject(t, kObjectClosed);
            r.state = (float)G_TriggerLinkTarget(r.link);
            break;
        case TRIGGER_ENVDAMAGE:
            AddObject(t, kObjectPlain);
            r.number = 0;
            r.state = (float)TextureOf(r.value);
            break;
        case TRIGGER_EXIT:
            if (r.link != 0) {
                Edit_FitTriggerBounds(t);
                AddObject(t, kObjectClosed);
            }
            r.state = r.extra < 0 ? TRIGGER_STATE_OFF : TRIGGER_STATE_ON;
            break;
        case TRIGGER_FAN: {
            int32_t liquid = Map_TriggerAtCorners(t, TRIGGER_WATER);
            r.number = liquid >= 0 ? liquid : Map_TriggerAtCorners(t, TRIGGER_GAS);
            r.extra = r.extra == 0 ? 3 : r.extra;
            AddObject(t, off ? kObjectOff : kObjectPlain);
            r.linkClass = LNK_NONE;
            r.link = Magnitude(r.link);
            r.state = 45.0f;
            break;
        }
        case TRIGGER_FISHTANK:
            Edit_FitTriggerBounds(t);
            AddObject(t, kObjectPlain);
            r.centerX = r.centerY = 0.0f;
            Preload(r.number);
            break;
        case TRIGGER_FODDER:
        case TRIGGER_SECRET:
        case TRIGGER_TEMPO:
            r.state = TRIGGER_STATE_ON;
            break;
        case TRIGGER_FORBID:
            r.state = Width(r) < Height(r) ? 1.0f : 0.0f;
            break;
        case TRIGGER_GAS:
            AddObject(t, off ? kObjectOff : kObjectPlain);
            r.state = off ? TRIGGER_STATE_OFF : TRIGGER_STATE_ON;
            NoteLiquid(t);
            break;
        case TRIGGER_GUIDE: {
            AddObject(t, off ? kObjectOff : kObjectPlain);
            int32_t damage = G_ValidDef(r.number) ? entityTemplates[r.number].takeDamage : TAKEDAMAGE_NONE;
            r.extra = damage != TAKEDAMAGE_NONE && damage != TAKEDAMAGE_UNBREAKABLE ? 1 : 0;
            Preload(r.number);
            break;
        }
        case TRIGGER_HOLOGRAM:
            Edit_FitTriggerBounds(t);
            AddObject(t, kObjectPlain);
            Preload(r.number);
            break;
        case TRIGGER_INFOCOMP:
            // One that a switch drives has no machine of its own.
            if (!Map_IsLinkedTarget(t, false)) {
                Edit_FitTriggerBounds(t);
                AddObject(t, TRIGGER_INFOCOMP);
            }
            break;
        case TRIGGER_MONITOR:
            Edit_FitTriggerBounds(t);
            AddObject(t, kObjectPlain);
            if (r.link == 4) {
                Preload(r.number);
            }
            break;
        case TRIGGER_SFX:
            r.state = TRIGGER_STATE_ON;
            r.number = Snd_GetSample(r.value, false, false);
            break;
        case TRIGGER_SIGN:
            GL_TextToGlyphs(r.value);
            Edit_FitTriggerBounds(t);
            AddObject(t, kObjectDrawn);
            break;
        case TRIGGER_SOUND:
            r.state = r.state == 0.0f ? TRIGGER_STATE_OFF : TRIGGER_STATE_ON;
            AddObject(t, TRIGGER_SOUND);
            break;
        case TRIGGER_SPAWNER:
            Preload(r.number);
            break;
        case TRIGGER_TEXBLOCK:
            AddObject(t, r.extra < 0 ? kObjectOff : kObjectPlain);
            r.number = TextureOf(r.value);
            r.extra = Magnitude(r.extra);
            break;
        case TRIGGER_THEME:
            r.state = TRIGGER_STATE_ON;
            r.number = G_ThemeIndex(r.value);
            break;
        case TRIGGER_TICKER:
            Edit_FitTriggerBounds(t);
            AddObject(t, kObjectOff);
            r.number = G_ClampInt(r.number, 0, 99);
            break;
        case TRIGGER_WATER:
            NoteLiquid(t);
            break;
        case TRIGGER_WINDOW:
            AddObject(t, kObjectPlain);
            Map_WindowFramed(r) = r.extra != 0 ? 1 : 0;
            r.number = strcmp(r.value, "NONE") == 0 ? -2 : strcmp(r.value, "NULL") == 0 ? -1 : TextureOf(r.value);
            break;
        default:
            break;
    }
}

// Doors: raised when they start open, held when a switch drives them,
// paired with the door of the same frame, and given their track.
void BuildDoorObject(int32_t o) {
    const TriggerObject& object = mapTriggerObjects[o];
    int32_t d = object.trigger;
    Trigger& door = mapTriggers[d];
    if (object.state == kObjectOpen) {
        Map_ShiftLinedefs(mapLinedefs, numMapLinedefs, object.firstLinedef, (float)door.link * 128.0f, 3, true);
    }
    int32_t driver = mapTriggerLinkedBy[d];
    if (driver < 0) {
        if (Map_IsLinkedTarget(d, false)) {
            mapTriggerObjects[o].state = kObjectOff;
            if (door.linkClass != kDoorDouble) {
                door.linkClass = kDoorHeld;
            }
        }
    } else if (driver < numMapTriggers) {
        mapTriggers[driver].object = o;
    }
    if (door.link < 0) {
        for (int32_t i = 0; i < numMapTriggers && i < MAP_MAX_TRIGGERS; i++) {
            Trigger& other = mapTriggers[i];
            if (other.type == TRIGGER_DOOR && other.link > 0 && other.xMin == door.xMin && other.xMax == door.xMax &&
                other.yMax == door.yMax) {
                other.linkClass = kDoorDouble;
                door.linkClass = kDoorDouble;
            }
        }
    }
    if (door.linkClass == kDoorDouble && door.link >= 0) {
        return;
    }
    if (door.linkClass == kDoorDouble) {
        Map_AddPolygon((float)door.xMin - 24.0f, (float)door.yMin, 64.0f, 256.0f, TextureOf("(world-track-door2)"), 0,
                       1);
    } else {
        Map_AddPolygon((float)door.xMin - 8.0f, (float)door.yMin, 32.0f, 128.0f, TextureOf("(world-track-door1)"), 0,
                       1);
    }
}

}  // namespace

int32_t Map_TriggerAtCorners(int32_t t, int32_t type) {
    if (t < 0 || t >= numMapTriggers || t >= MAP_MAX_TRIGGERS) {
        return -1;
    }
    const Trigger& r = mapTriggers[t];
    const float corners[4][2] = {{(float)r.xMin, (float)r.yMax},
                                 {(float)r.xMin, (float)r.yMin},
                                 {(float)r.xMax, (float)r.yMax},
                                 {(float)r.xMax, (float)r.yMin}};
    for (const float* corner : corners) {
        int32_t found = G_TriggerOfTypeAt(corner[0], corner[1], type, -1);
        if (found >= 0) {
            return found;
        }
    }
    return -1;
}

void Map_BuildTriggers() {
    for (int32_t t = 0; t < numMapTriggers && t < MAP_MAX_TRIGGERS; t++) {
        Map_TriggerInPolygon(t);
        if (!BuildLinking(t) && !BuildMachine(t)) {
            BuildOther(t);
        }
        Trigger& r = mapTriggers[t];
        r.width = Width(r);
        r.height = Height(r);
        if (r.type != TRIGGER_FISHTANK && r.type != TRIGGER_FORCEWALL) {
            SetCentre(r);
        }
    }
}

void Map_BuildTriggerObjects() {
    for (int32_t o = 0; o < numMapTriggerObjects && o < MAP_MAX_TRIGGER_OBJECTS; o++) {
        int32_t t = mapTriggerObjects[o].trigger;
        if (t < 0 || t >= numMapTriggers) {
            continue;
        }
        if (mapTriggers[t].type == TRIGGER_DOOR) {
            BuildDoorObject(o);
        } else if (mapTriggers[t].type == TRIGGER_ELEVATOR && Map_IsLinkedTarget(t, true)) {
            // It waits for the switch that drives it.
            mapTriggers[t].state = TRIGGER_STATE_OFF;
        }
    }
}

PLIXO_GAME_END
