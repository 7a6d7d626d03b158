// The trigger steps of the first game's map build: for each trigger its
// shade, its start state and links, the object or machine its type makes
// and its run-time size and position; then the pass over the objects.
#include <cstring>

#include "game/entity.h"
#include "game/fodder.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/theme.h"

// Runs once per level load, after the file's records are in the tables, and turns passive trigger
// records into run-time ones. Map_BuildTriggers offers each trigger to the linking types, then to
// the machine builder, then to BuildOther, and measures it afterwards. Many cases reuse a
// trigger's state, number or extra field for a new meaning, so the level's own value is gone once
// its case has run. Map_BuildTriggerObjects must follow, because it walks the objects the first
// pass appended and asks who drives them.
PLIXO_GAME_BEGIN

namespace {

// A trigger object that owns no lines.
void AddObject(int32_t t, int32_t state) {
    // The -1 stands where a line number would go, and the index that comes back is kept in the
    // trigger so that later code can get from it to its object.
    mapTriggers[t].object = Map_AddTriggerObject(mapTriggerObjects, &numMapTriggerObjects, MAP_MAX_TRIGGER_OBJECTS,
                                                 mapLinedefObjects, MAP_MAX_LINEDEFS, -1, t, state, 0);
}

// The trigger a linking trigger drives learns who drives it.
void NoteLinkedBy(int32_t t) {
    const Trigger& r = mapTriggers[t];
    int32_t target = G_TriggerLinkTarget(r.link);
    // Link 0 means no link, and multitap and entity links are left out by class. When several
    // triggers drive the same target, the one with the highest index is kept, since each write
    // replaces the last.
    if (r.link != 0 && r.linkClass == LNK_TRIGGER && target >= 0 && target < MAP_MAX_TRIGGERS) {
        mapTriggerLinkedBy[target] = t;
    }
}

// Lists liquids in trigger order; the visibility blocks refer to them by position in this list,
// not by trigger index.
void NoteLiquid(int32_t t) {
    if (numMapLiquidTriggers < MAP_MAX_LIQUID_TRIGGERS) {
        mapLiquidTriggers[numMapLiquidTriggers++] = t;
    }
}

// Numbers that name no definition, such as -1 for none, are passed over.
void Preload(int32_t def) {
    if (G_ValidDef(def)) {
        G_PreloadEntity(def);
    }
}

// A negative link starts the trigger spent; the link itself is the
// distance from 0.
void StartSpentWhenNegative(Trigger& r) {
    if (r.link < 0) {
        // Negating INT32_MIN would overflow, so it becomes INT32_MAX. A link of -7 ends as link 7
        // with the state spent; 0 and above keep the link and start on.
        r.link = r.link == INT32_MIN ? INT32_MAX : -r.link;
        r.state = TRIGGER_STATE_SPENT;
    } else {
        r.state = TRIGGER_STATE_ON;
    }
}

// Locks, terminals and trigger switches: what they drive, and a terminal
// that drives nothing is a screen without a word.
void BuildSwitch(int32_t t) {
    Trigger& r = mapTriggers[t];
    // The sign is read before anything changes the link. A terminal or trigger switch with link -5
    // starts off, while a lock with the same link starts on.
    bool startsOff = r.link < 0 && r.type != TRIGGER_LOCK;
    r.state = startsOff ? TRIGGER_STATE_OFF : TRIGGER_STATE_ON;
    if (G_TriggerLinkTarget(r.link) < 0) {
        if (r.type == TRIGGER_TERMINAL) {
            r.type = TRIGGER_UNLINKED_TERMINAL;
            r.number = 0;
        }
    } else {
        NoteLinkedBy(t);
        // This undoes the shade that Map_TriggerInPolygon set just before, so a switch that drives
        // something is not drawn in the shade colour.
        Map_TriggerShaded(r) = 0;
    }
    // A terminal renamed above keeps the box the level gave it.
    if (r.type != TRIGGER_UNLINKED_TERMINAL) {
        Edit_FitTriggerBounds(t);
    }
    int32_t target = G_TriggerLinkTarget(r.link);
    // The target's record is read here, so the index is checked against the triggers in use, not
    // only the table's room.
    if (r.type == TRIGGER_TRIGGER && r.linkClass == LNK_TRIGGER && target >= 0 && target < numMapTriggers &&
        mapTriggers[target].type == TRIGGER_ALWAYS) {
        // A push button is on even if its link was negative, and the link loses its sign. Its
        // object gets state 4 instead of the type number 48.
        r.state = TRIGGER_STATE_ON;
        r.link = Map_Magnitude(r.link);
        AddObject(t, OBJECT_PUSH_BUTTON);
        return;
    }
    // The object's state is the type number, read after the renaming above: 26 for a lock, 44 for
    // a linked terminal, 11 for one that drives nothing.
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
            // The object's state carries the level's setting number here, not one of the OBJECT_
            // values.
            AddObject(t, r.extra);
            StartSpentWhenNegative(r);
            return true;
        case TRIGGER_FIELD:
            StartSpentWhenNegative(r);
            NoteLinkedBy(t);
            return true;
        case TRIGGER_RESTORE:
        case TRIGGER_ROTAWAY:
            // Unlike a delay or field, these keep the sign of their link after the build.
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

// Screens, liquids, carriers of entities and the rest.
void BuildOther(int32_t t) {
    Trigger& r = mapTriggers[t];
    // Taken before the switch because the fan case strips the sign from its link.
    bool off = r.link < 0;
    switch (r.type) {
        case TRIGGER_CLOCK:
        case TRIGGER_COUNTER:
        case TRIGGER_LAYER:
        case TRIGGER_SCREEN:
        case TRIGGER_WATERFALL:
            Edit_FitTriggerBounds(t);
            AddObject(t, OBJECT_DRAWN);
            // A layer keeps the picture number its value gave.
            r.state = r.type == TRIGGER_LAYER ? r.state : 0.0f;
            break;
        case TRIGGER_DOORSTATE:
            Edit_FitTriggerBounds(t);
            AddObject(t, OBJECT_CLOSED);
            // The state holds the index of the linked target as a float, not an on or off value.
            r.state = (float)G_TriggerLinkTarget(r.link);
            break;
        case TRIGGER_ENVDAMAGE:
            AddObject(t, OBJECT_ON);
            r.number = 0;
            // The state becomes the texture slot that the value names, so it must not be compared
            // with the TRIGGER_STATE_ values.
            r.state = (float)Map_TextureOf(r.value);
            break;
        case TRIGGER_EXIT:
            // Only an exit with a link gets a fitted box and a closed object; whether it starts on
            // depends on the setting number instead.
            if (r.link != 0) {
                Edit_FitTriggerBounds(t);
                AddObject(t, OBJECT_CLOSED);
            }
            r.state = r.extra < 0 ? TRIGGER_STATE_OFF : TRIGGER_STATE_ON;
            break;
        case TRIGGER_FAN: {
            int32_t liquid = Map_TriggerAtCorners(t, TRIGGER_WATER);
            // The number becomes the index of the liquid at the fan's corners, water before gas,
            // or -1 when neither is there.
            r.number = liquid >= 0 ? liquid : Map_TriggerAtCorners(t, TRIGGER_GAS);
            r.extra = r.extra == 0 ? 3 : r.extra;
            AddObject(t, off ? OBJECT_OFF : OBJECT_ON);
            r.linkClass = LNK_NONE;
            r.link = Map_Magnitude(r.link);
            r.state = 45.0f;
            break;
        }
        case TRIGGER_FISHTANK:
            Edit_FitTriggerBounds(t);
            AddObject(t, OBJECT_ON);
            // Map_BuildTriggers skips centring for this type, so the zeros set here survive the
            // build.
            r.centerX = r.centerY = 0.0f;
            Preload(r.number);
            break;
        case TRIGGER_FODDER:
            // The list it switches to sends fodder long after the build.
            G_PreloadFodderList(r.link);
            r.state = TRIGGER_STATE_ON;
            break;
        case TRIGGER_SECRET:
        case TRIGGER_TEMPO:
            r.state = TRIGGER_STATE_ON;
            break;
        case TRIGGER_FORBID:
            // Records the box's direction: 40 wide and 100 high gives 1, while a wide or square
            // box gives 0.
            r.state = Map_TriggerWidth(r) < Map_TriggerHeight(r) ? 1.0f : 0.0f;
            break;
        case TRIGGER_GAS:
            AddObject(t, off ? OBJECT_OFF : OBJECT_ON);
            r.state = off ? TRIGGER_STATE_OFF : TRIGGER_STATE_ON;
            NoteLiquid(t);
            break;
        case TRIGGER_GUIDE: {
            AddObject(t, off ? OBJECT_OFF : OBJECT_ON);
            int32_t damage = G_ValidDef(r.number) ? entityTemplates[r.number].takeDamage : TAKEDAMAGE_NONE;
            // The level's setting is replaced by whether the definition can be hurt: 1 if it takes
            // damage and is not unbreakable, 0 otherwise or when the number names no definition.
            r.extra = damage != TAKEDAMAGE_NONE && damage != TAKEDAMAGE_UNBREAKABLE ? 1 : 0;
            Preload(r.number);
            break;
        }
        case TRIGGER_HOLOGRAM:
            Edit_FitTriggerBounds(t);
            AddObject(t, OBJECT_ON);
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
            AddObject(t, OBJECT_ON);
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
            AddObject(t, OBJECT_DRAWN);
            break;
        case TRIGGER_SOUND:
            // The state arrives as the level's number, where 0 means off and anything else on; it
            // is turned into the run-time value before use.
            r.state = r.state == 0.0f ? TRIGGER_STATE_OFF : TRIGGER_STATE_ON;
            AddObject(t, TRIGGER_SOUND);
            break;
        case TRIGGER_SPAWNER:
            Preload(r.number);
            break;
        case TRIGGER_TEXBLOCK:
            // The sign of the setting number chooses on or off, so it must be read before the
            // magnitude replaces it: -3 gives an object that is off and a setting of 3.
            AddObject(t, r.extra < 0 ? OBJECT_OFF : OBJECT_ON);
            r.number = Map_TextureOf(r.value);
            r.extra = Map_Magnitude(r.extra);
            break;
        case TRIGGER_THEME:
            r.state = TRIGGER_STATE_ON;
            r.number = G_ThemeIndex(r.value);
            break;
        case TRIGGER_TICKER:
            Edit_FitTriggerBounds(t);
            AddObject(t, OBJECT_OFF);
            r.number = G_ClampInt(r.number, 0, 99);
            break;
        case TRIGGER_WATER:
            NoteLiquid(t);
            break;
        case TRIGGER_WINDOW:
            AddObject(t, OBJECT_ON);
            Map_WindowFramed(r) = r.extra != 0 ? 1 : 0;
            // Two words are not texture names: NONE gives -2 and NULL gives -1. They are tested
            // first because Map_TextureOf would warn and fall back on slot 0.
            r.number = strcmp(r.value, "NONE") == 0 ? -2 : strcmp(r.value, "NULL") == 0 ? -1 : Map_TextureOf(r.value);
            break;
        default:
            break;
    }
}

}  // namespace

// Probes only the four corners and stops at the first hit, so a trigger of the wanted type lying
// wholly inside the box, clear of its corners, is not found.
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
        // Must come before the builders: the shade shares its flag with a window's frame mark, and
        // a linked switch clears it.
        Map_TriggerInPolygon(t);
        if (!BuildLinking(t) && !Map_BuildMachine(t)) {
            BuildOther(t);
        }
        Trigger& r = mapTriggers[t];
        // Measured only now, since the builders may have fitted the box to its type's size rule.
        r.width = Map_TriggerWidth(r);
        r.height = Map_TriggerHeight(r);
        if (r.type != TRIGGER_FISHTANK && r.type != TRIGGER_FORCEWALL) {
            Map_CentreTrigger(r);
        }
    }
}

// Doors get their own step. An elevator is turned off when a multitap, a delay, field or rotaway,
// or a trigger switch drives it; one that nothing drives keeps the state its machine gave it.
void Map_BuildTriggerObjects() {
    for (int32_t o = 0; o < numMapTriggerObjects && o < MAP_MAX_TRIGGER_OBJECTS; o++) {
        int32_t t = mapTriggerObjects[o].trigger;
        if (t < 0 || t >= numMapTriggers) {
            continue;
        }
        if (mapTriggers[t].type == TRIGGER_DOOR) {
            Map_BuildDoorObject(o);
        } else if (mapTriggers[t].type == TRIGGER_ELEVATOR && Map_IsLinkedTarget(t, true)) {
            // It waits for the switch that drives it.
            mapTriggers[t].state = TRIGGER_STATE_OFF;
        }
    }
}

PLIXO_GAME_END
