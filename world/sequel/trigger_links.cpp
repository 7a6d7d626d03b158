// The links the map build makes between triggers: after the set-up (gate
// partners, door pairs, lifts that wait for a call) and, once the
// visibility blocks exist, the switches, users and shades found around
// each trigger.
#include "frontend/seq.h"
#include "game/entity.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "world/map.h"

// Wires triggers to each other by index, in two passes over the trigger table. Map_LinkTriggers
// runs at the end of Map_BuildMapDataTriggers and resolves links stated in the level, doors that
// touch, and the random pictures of screens. Map_FinishTriggers finds partners by position within
// a trigger's visibility column, so it has to wait for the visibility blocks. Both leave their
// results in the Trigger records, often in the partner's record and not the one being visited, and
// doors and texture tags also change lines or polygons.
PLIXO_GAME_BEGIN

namespace {

// Gives -1 for a link that decodes to no valid trigger, so that callers need to test only the sign
// before they index mapTriggers.
int32_t LinkedTrigger(const Trigger& t) {
    int32_t target = G_TriggerLinkTarget(t.link);
    return G_ValidTrigger(target) ? target : -1;
}

// Trigger types whose activation a lift waits for.
bool CallsLifts(int32_t type) {
    return type == TRIGGER_COOP1 || type == TRIGGER_COOP2 || type == TRIGGER_DELAY || type == TRIGGER_FIELD ||
           type == TRIGGER_GHOST || type == TRIGGER_PLAYER || type == TRIGGER_TRIGGER;
}

// Searches the multitap targets first, then the triggers that link straight to the lift. In both,
// the number counts only together with the class LNK_TRIGGER, because the number alone does not
// say what kind of thing it refers to.
bool CalledBySwitch(int32_t lift) {
    for (int32_t m = 0; m < numMapMultitaps && m < MAP_MAX_MULTITAPS; m++) {
        const Multitap& tap = mapMultitaps[m];
        for (int32_t k = 0; k < tap.count && k < MAP_MULTITAP_TARGETS; k++) {
            if (tap.kinds[k] == LNK_TRIGGER && tap.targets[k] == lift) {
                return true;
            }
        }
    }
    for (int32_t i = 0; i < numMapTriggers; i++) {
        const Trigger& t = mapTriggers[i];
        if (CallsLifts(t.type) && t.linkClass == LNK_TRIGGER && G_TriggerLinkTarget(t.link) == lift) {
            return true;
        }
    }
    return false;
}

// Doors match when their side edges are equal and one's top is the other's bottom. Boxes from y 0
// to 128 and 128 to 256 with links -1 and 1 are stacked; with equal links they are not.
bool Stacked(const Trigger& a, const Trigger& b) {
    return a.link != b.link && a.xMin == b.xMin && a.xMax == b.xMax && (a.yMax == b.yMin || b.yMax == a.yMin);
}

// Needs the object and lines that SetupDoor made. Both doors of a pair come through here, and the
// second visit writes the same pair values again, so their order in the table does not matter.
void LinkDoor(int32_t i) {
    Trigger* t = &mapTriggers[i];
    int32_t first = t->object >= 0 ? mapTriggerObjects[t->object].firstLinedef : -1;
    // A door that starts open has its lines up (or down) out of the way.
    if (first >= 0 && mapTriggerObjects[t->object].state == OBJECT_STATE_OPEN) {
        // SetupDoor gives a door that starts open the link 1, so its three lines move by 128 * 1 =
        // 128.
        Map_ShiftLinedefs(mapLinedefs, numMapLinedefs, first, 128.0f * (float)t->link, 3, true);
    }
    for (int32_t u = 0; u < numMapTriggers; u++) {
        Trigger* other = &mapTriggers[u];
        if (u != i && other->type == TRIGGER_DOOR && Stacked(*t, *other)) {
            t->linkClass = LNK_DOOR_PAIR;
            other->linkClass = LNK_DOOR_PAIR;
            Map_DoorSilent(*t) = t->link < 0 ? 1 : 0;
            Map_DoorSilent(*other) = other->link < 0 ? 1 : 0;
        }
    }
    int32_t track = GL_GetTexture("(world-track-door)", false, false, false);
    // A pair shares one track: the door with the negative link adds it, 256 high from its own
    // bottom edge, and its partner adds none. A door without a partner gets a track of 128, unless
    // it is silent.
    if (t->linkClass == LNK_DOOR_PAIR) {
        if (t->link < 0) {
            Map_AddPolygon((float)(t->xMin - 8), (float)t->yMin, 32.0f, 256.0f, track, 0);
        }
    } else if (!Map_DoorSilent(*t)) {
        Map_AddPolygon((float)(t->xMin - 8), (float)t->yMin, 32.0f, 128.0f, track, 0);
    }
}

// Only a lock that is off counts. Set-up starts a lock off when its link is negative, so a lock
// with a positive link to the portal does not mark it as locked.
bool LockedBy(int32_t portal) {
    for (int32_t i = 0; i < numMapTriggers; i++) {
        const Trigger& t = mapTriggers[i];
        if (t.type == TRIGGER_LOCK && t.linkClass == LNK_TRIGGER && t.state == TRIGGER_STATE_OFF &&
            G_TriggerLinkTarget(t.link) == portal) {
            return true;
        }
    }
    return false;
}

// Some cases write to the target's record as well as to trigger i. That is why this runs after the
// whole set-up loop: a target set up later would overwrite the values, such as the partner index
// that set-up resets to -1 or the state of a button.
void LinkByType(int32_t i) {
    Trigger* t = &mapTriggers[i];
    int32_t target = LinkedTrigger(*t);
    switch (t->type) {
        case TRIGGER_COOP2:
            // The pairing is made from the COOP2 side and written in both directions. A COOP1 gate
            // that no COOP2 links to keeps the -1 from set-up.
            if (target >= 0 && mapTriggers[target].type == TRIGGER_COOP1) {
                Map_PartnerGate(*t) = target;
                Map_PartnerGate(mapTriggers[target]) = i;
            }
            break;
        case TRIGGER_DISPENSER:
            t->entity.x = (float)(t->xMin - 48);
            t->entity.y = (float)(t->yMin + 40);
            Map_DispenserBatch(*t) = t->extra;
            // Set-up has already reduced the link: 3 or -3 in the level arrives here as 2.
            Map_DispenserBatches(*t) = t->link;
            break;
        case TRIGGER_DOOR:
            LinkDoor(i);
            break;
        case TRIGGER_ELECYCLE:
        case TRIGGER_ELEVATOR:
            // The object's state is kept as the one the lift started in, or 0 when the object
            // table was full and the lift has none.
            Map_StartState(*t) = t->object >= 0 ? mapTriggerObjects[t->object].state : 0;
            // Set-up turned the lift on; one that something calls waits in the off state instead.
            if (CalledBySwitch(i)) {
                t->state = TRIGGER_STATE_OFF;
            }
            break;
        case TRIGGER_PORTAL:
            if (t->state == TRIGGER_STATE_OFF && LockedBy(i)) {
                Map_DoorLocked(*t) = 1;
            }
            break;
        case TRIGGER_RESTORE:
            if (target < 0) {
                break;
            }
            if (mapTriggers[target].type == TRIGGER_TRIGGER || mapTriggers[target].type == TRIGGER_COOP1 ||
                mapTriggers[target].type == TRIGGER_COOP2) {
                Map_HidesWhenUsed(mapTriggers[target]) = 1;
                Map_UnlockPending(mapTriggers[target]) = 1;
            } else if (mapTriggers[target].type == TRIGGER_BUTTON) {
                // A button is marked through its state, while the trigger and gate types above
                // keep their state and get two flags.
                mapTriggers[target].state = TRIGGER_STATE_SPENT;
            }
            break;
        case TRIGGER_SCREEN:
            if (Map_ScreenMode(*t) > 0) {
                t->entity.facing = (OS_Random() & 1) ? 1 : 0;
                int32_t& first = Map_ScreenPicture1(*t);
                int32_t& second = Map_ScreenPicture2(*t);
                // The references write straight into the trigger. If both draws give 5, the second
                // becomes 4; if both give 0, it becomes 8, so it cannot fall below 0.
                first = G_RandomInt(8);
                second = G_RandomInt(8);
                // Two different pictures; the second stays a picture.
                if (second == first) {
                    second = second > 0 ? second - 1 : 8;
                }
            }
            break;
        default:
            break;
    }
}

// The switch that calls a lift: a trigger, button or lock at the lift's
// bottom or top edge, or in co-op a gate at its top.
int32_t LiftSwitch(const Trigger& t, int32_t column) {
    // Both probes lie 4 above an edge. For a lift from y 0 to 256 they are at 4 and 260, so the
    // upper one is just outside the lift's own box.
    float x = (float)G_FloatToInt(t.centerX + 1.0f);
    float bottom = (float)(t.yMin + 4);
    float top = (float)(t.yMax + 4);
    const int32_t types[] = {TRIGGER_TRIGGER, TRIGGER_BUTTON, TRIGGER_LOCK};
    for (int32_t type : types) {
        if (G_TriggerOfTypeAt(x, bottom, type, column) >= 0 || G_TriggerOfTypeAt(x, top, type, column) >= 0) {
            return 1;
        }
    }
    if (numPlayers == 2 && !seqActive &&
        (G_TriggerOfTypeAt(x, top, TRIGGER_COOP1, column) >= 0 || G_TriggerOfTypeAt(x, top, TRIGGER_COOP2, column) >= 0)) {
        return 1;
    }
    return 0;
}

// The trigger that uses, or runs on the real clock with, a used or realtime
// trigger at its centre.
int32_t UserAt(const Trigger& t, int32_t column) {
    float x = (float)G_FloatToInt(t.centerX);
    float y = (float)G_FloatToInt(t.centerY);
    // The order is the priority: where several of these overlap the centre, the first type in the
    // list that gives a hit wins.
    const int32_t inColumn[] = {TRIGGER_TRIGGER, TRIGGER_LOCK, TRIGGER_BUTTON, TRIGGER_TERMINAL};
    for (int32_t type : inColumn) {
        int32_t hit = G_TriggerOfTypeAt(x, y, type, column);
        if (hit >= 0) {
            return hit;
        }
    }
    int32_t hit = G_TriggerOfTypeAt(x, y, TRIGGER_DELAY, -1);
    if (hit < 0 && numPlayers == 2 && !seqActive) {
        hit = G_TriggerOfTypeAt(x, y, TRIGGER_COOP1, column);
    }
    // A realtime trigger ends its search here, with or without a hit. A used trigger goes on to
    // dispensers, closets and layers, and at last takes whatever trigger Map_TriggerAtPoint
    // reports.
    if (hit >= 0 || t.type != TRIGGER_USED) {
        return hit;
    }
    const int32_t usedOnly[] = {TRIGGER_DISPENSER, TRIGGER_GUNCLOSET, TRIGGER_LAYER};
    for (int32_t type : usedOnly) {
        hit = G_TriggerOfTypeAt(x, y, type, column);
        if (hit >= 0) {
            return hit;
        }
    }
    return Map_TriggerAtPoint(x, y);
}

// The portal, exit or teleport a spawner's entities come out of.
int32_t SpawnDoor(const Trigger& t, int32_t column) {
    // Tried in order: portal, exit, teleport. A teleport counts only with an extra of 1 or more;
    // otherwise the result is -1, as when nothing is found.
    int32_t door = G_TriggerOfTypeAt(t.centerX, t.centerY, TRIGGER_PORTAL, column);
    if (door < 0) {
        door = G_TriggerOfTypeAt(t.centerX, t.centerY, TRIGGER_EXIT, column);
    }
    if (door < 0) {
        door = G_TriggerOfTypeAt(t.centerX, t.centerY, TRIGGER_TELEPORT, column);
        if (door >= 0 && mapTriggers[door].extra < 1) {
            door = -1;
        }
    }
    return door;
}

// Serves manholes, spawners and squads. A spawner with a link of 0 or less keeps the door at -1,
// while the other two types search for one whatever their link.
void FinishSpawner(int32_t i, int32_t column) {
    Trigger* t = &mapTriggers[i];
    Map_SpawnDoor(*t) = -1;
    if (t->type != TRIGGER_SPAWNER || t->link > 0) {
        Map_SpawnDoor(*t) = SpawnDoor(*t, column);
    }
    if (t->link <= 1) {
        return;
    }
    // Reached with a link of 2 or more. One entity inside the box whose definition has the flag is
    // enough, so the search stops there.
    for (int32_t e = 0; e < numEntities; e++) {
        if (G_ValidDef(entities[e].def) && entityDefs[entities[e].def].flags[DF_AI_SPAWNER_FX] &&
            G_PointInTrigger(entities[e].x, entities[e].y, i)) {
            t->entity.spawnerFx = 1;
            return;
        }
    }
}

// Scenery objects drawn by a definition without a sprite mode of their own
// take the shade of the polygon over them.
bool TakesShade(const Trigger& t) {
    // The first four types take the shade whatever they carry. The others need a valid definition,
    // which is tested before it indexes the template table.
    switch (t.type) {
        case TRIGGER_ELEBASE:
        case TRIGGER_TYPE24:
        case TRIGGER_ROTAWAY:
        case TRIGGER_TRANSFORM:
            return true;
        case TRIGGER_CLOCK:
        case TRIGGER_FAN:
        case TRIGGER_GUIDE:
        case TRIGGER_HOLOGRAM:
            return G_ValidDef(t.entity.def) && entityTemplates[t.entity.def].spriteMode == 0;
        default:
            return false;
    }
}

}  // namespace

void Map_LinkTriggers() {
    for (int32_t i = 0; i < numMapTriggers && i < MAP_MAX_TRIGGERS; i++) {
        LinkByType(i);
    }
}

void Map_FinishTriggers() {
    for (int32_t i = 0; i < numMapTriggers && i < MAP_MAX_TRIGGERS; i++) {
        Trigger* t = &mapTriggers[i];
        // A column outside the grid is moved to the nearest valid one, so -1 searches column 0.
        int32_t column = G_ClampInt(t->entity.visColumn, 0, MAP_VIS_COLUMNS - 1);
        switch (t->type) {
            case TRIGGER_ELECYCLE:
            case TRIGGER_ELEVATOR:
                Map_LiftHasSwitch(*t) = LiftSwitch(*t, column);
                break;
            case TRIGGER_REALTIME:
            case TRIGGER_USED: {
                int32_t hit = UserAt(*t, column);
                if (hit >= 0 && t->type == TRIGGER_USED) {
                    // The index is stored in the user's record, not in the used trigger's. If two
                    // used triggers find the same user, the later one in the table stays.
                    Map_UsedTrigger(mapTriggers[hit]) = i;
                } else if (hit >= 0) {
                    mapTriggers[hit].clock = 0;
                }
                break;
            }
            case TRIGGER_TEXTAG:
                if (t->link < 0) {
                    for (int32_t k = 0; k < t->numTaggedPolygons && k < TRIGGER_MAX_TAGGED; k++) {
                        int32_t p = t->taggedPolygons[k];
                        // A negative point count marks the polygon and still holds its size. The
                        // test for a positive count keeps a second tag from undoing the mark: 4
                        // becomes -4 and stays -4.
                        if (p >= 0 && p < numMapPolygons && mapPolygons[p].numPoints > 0) {
                            mapPolygons[p].numPoints = -mapPolygons[p].numPoints;
                        }
                    }
                }
                break;
            case TRIGGER_MANHOLE:
            case TRIGGER_SPAWNER:
            case TRIGGER_SQUAD:
                FinishSpawner(i, column);
                break;
            default:
                break;
        }
        if (TakesShade(*t)) {
            Map_TriggerShade(i);
        }
    }
}

PLIXO_GAME_END
