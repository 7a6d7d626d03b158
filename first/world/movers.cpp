// The movers: once per tick the lines of bricks, doors, elevators and
// platforms follow their object's state (so collision follows), exit doors
// open for a near player and gas bursts end.
#include <cmath>

#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/map.h"

// Each tick G_UpdateMovers walks the trigger objects and hands each one to the handler for its
// trigger's type. A handler acts on the object's state: it shifts the object's linedefs by a step
// scaled to sysFrameMs, snaps them to the exact end position once they reach or pass it, and only
// then sets the resting state and plays the arrival effect. Exits are the exception, as they move
// the trigger's own centerY and no lines. Handlers that move lines finish with
// Map_SaveMovedLinedefEnds, after the final positions are in place.
PLIXO_GAME_BEGIN

namespace {

// Distance for one tick, proportional to the frame time so that speed does not depend on the tick
// rate: a sysFrameMs of 10 gives 2 units here and 3 in FastStep.
float SlowStep() {
    return 0.2f * (float)sysFrameMs;
}

float FastStep() {
    return 0.3f * (float)sysFrameMs;
}

void Arrive(float x, float y) {
    Snd_PlaySampleAtPoint({x, y}, SND_WORLD_ELEVATOR_OFF, false, false);
}

// Whether object o owns the n lines from its first linedef; a level may
// give a machine fewer lines than its type moves.
bool OwnsLines(int32_t o, int32_t n) {
    int32_t first = mapTriggerObjects[o].firstLinedef;
    // The range is checked before the loop reads it, against both the live count and the array's
    // capacity. A negative first line counts as owning nothing, and callers then leave the
    // object's lines and state alone.
    if (first < 0 || first + n > numMapLinedefs || first + n > MAP_MAX_LINEDEFS) {
        return false;
    }
    for (int32_t k = 0; k < n; k++) {
        if (mapLinedefObjects[first + k] != o) {
            return false;
        }
    }
    return true;
}

void SetLine(Linedef* l, float x1, float y1, float x2, float y2) {
    l->x1 = x1;
    l->y1 = y1;
    l->x2 = x2;
    l->y2 = y2;
}

// The brick's four lines with their bottom at b.
void PlaceBrick(const Trigger& t, int32_t first, float b) {
    float h = (float)(t.yMax - t.yMin);
    float x0 = (float)t.xMin, x1 = (float)t.xMax;
    // The order is top, right, bottom, left. The right side's y1 is the brick's bottom, which is
    // where BrickFalls and MoveBrick read the current height from.
    SetLine(&mapLinedefs[first], x0, b + h, x1, b + h);
    SetLine(&mapLinedefs[first + 1], x1, b, x1, b + h);
    SetLine(&mapLinedefs[first + 2], x0, b, x1, b);
    SetLine(&mapLinedefs[first + 3], x0, b, x0, b + h);
}

int32_t WaterAt(float x, float y, int32_t column) {
    return G_TriggerOfTypeAt(x, y, TRIGGER_WATER, column);
}

void BrickFalls(int32_t o, Trigger* t, int32_t first) {
    TriggerObject* object = &mapTriggerObjects[o];
    int32_t ti = object->trigger;
    bool grounded = Map_BrickGrounded(*t) != 0;
    // A link of 0 or more makes yMin the upper position, with the lowered one Map_Magnitude below
    // it; a negative link makes yMin the lowered position. With yMin 100 and a magnitude of 32 the
    // brick stops at 68.
    float target = t->link >= 0 ? (float)t->yMin - (float)Map_Magnitude(t->link) : (float)t->yMin;
    float bottom = mapLinedefs[first + 1].y1;
    float next = bottom - (grounded ? FastStep() : SlowStep());
    if (t->extra > 0) {
        int32_t column = Map_VisColumn(t->centerX);
        int32_t water = WaterAt(t->centerX, next, column);
        // True only on the tick the bottom crosses into water: the next position is inside and the
        // present one is not, so a brick already under water does not splash again.
        if (water >= 0 && WaterAt(t->centerX, bottom, column) < 0) {
            float surface = (float)mapTriggers[water].yMax;
            FX_LiquidSplash((float)t->xMin, water, false);
            FX_LiquidSplash((float)t->xMax, water, false);
            Snd_PlaySampleAtPoint({t->centerX, surface}, SND_WORLD_WATER_SPLASH_3, false, false);
        }
    }
    // Still above the target after this step. Reaching it exactly counts as arrival and falls
    // through to the snap below.
    if (target < next) {
        PlaceBrick(*t, first, next);
        return;
    }
    PlaceBrick(*t, first, target);
    object->state = OBJECT_BRICK_LOWERED;
    if (grounded) {
        FX_BreakTrigger(ti, true, true);
    } else if (t->extra > 1) {
        Arrive(t->centerX, t->centerY);
    }
}

void MoveBrick(int32_t o) {
    TriggerObject* object = &mapTriggerObjects[o];
    Trigger* t = &mapTriggers[object->trigger];
    if (!OwnsLines(o, 4)) {
        return;
    }
    int32_t first = object->firstLinedef;
    if (object->state == OBJECT_BRICK_FALLING) {
        BrickFalls(o, t, first);
    } else if (object->state == OBJECT_BRICK_RISING) {
        // Mirror of the choice in BrickFalls: a positive link returns the brick to yMin, a
        // negative one lifts it by the magnitude above yMin.
        float target = t->link < 1 ? (float)t->yMin + (float)Map_Magnitude(t->link) : (float)t->yMin;
        float next = mapLinedefs[first + 1].y1 + SlowStep();
        if (target <= next) {
            PlaceBrick(*t, first, target);
            object->state = OBJECT_BRICK_RAISED;
            if (t->extra > 1) {
                Arrive(t->centerX, t->centerY);
            }
        } else {
            PlaceBrick(*t, first, next);
        }
    } else {
        return;
    }
    Map_SaveMovedLinedefEnds(first, 4, -1);
}

bool HeldDoor(const Trigger& t) {
    return t.linkClass == LNK_DOOR_DOUBLE || t.linkClass == LNK_DOOR_HELD;
}

// Moves the three door lines so that the first one's lower end is at y.
void SnapDoor(int32_t first, float y) {
    // The shift is relative, so the wanted height becomes a difference: with the lower end at 103
    // and y at 100, all three lines move by -3 and keep their shape.
    Map_ShiftLinedefs(mapLinedefs, numMapLinedefs, first, y - mapLinedefs[first].y1, 3, true);
}

// The sign of s is the opening direction, positive for up, and closing applies -s. Any state other
// than OBJECT_OPENING is treated as closing, so MoveDoor calls this for those two states only.
void DoorMoves(TriggerObject* object, Trigger* t, int32_t first, float s) {
    // A reference, not a copy: the end tests and the arrival sound below must see the line as it
    // is after the shift.
    const Linedef& line = mapLinedefs[first];
    if (object->state == OBJECT_OPENING) {
        Map_ShiftLinedefs(mapLinedefs, numMapLinedefs, first, s, 3, true);
        if ((s > 0.0f && line.y2 >= (float)t->yMax + 128.0f) || (s < 0.0f && line.y2 <= (float)t->yMax - 128.0f)) {
            SnapDoor(first, s > 0.0f ? (float)t->yMax : (float)t->yMin - 128.0f);
            // A held door gets its own resting state, because MoveDoor closes by itself only a
            // door in OBJECT_OPEN.
            object->state = HeldDoor(*t) ? OBJECT_HELD_OPEN : OBJECT_OPEN;
            Arrive(t->centerX, line.y1);
        }
    } else {
        Map_ShiftLinedefs(mapLinedefs, numMapLinedefs, first, -s, 3, true);
        if ((s > 0.0f && line.y1 <= (float)t->yMin) || (s < 0.0f && line.y1 >= (float)t->yMin)) {
            SnapDoor(first, (float)t->yMin);
            object->state = HeldDoor(*t) ? OBJECT_OFF : OBJECT_CLOSED;
            Arrive(t->centerX, line.y1);
        }
    }
    Map_SaveMovedLinedefEnds(first, 3, 0);
}

void MoveDoor(int32_t o) {
    TriggerObject* object = &mapTriggerObjects[o];
    int32_t ti = object->trigger;
    Trigger* t = &mapTriggers[ti];
    if (!OwnsLines(o, 3)) {
        return;
    }
    int32_t first = object->firstLinedef;
    float s = t->link < 0 ? -FastStep() : FastStep();
    if (object->state == OBJECT_OPENING || object->state == OBJECT_CLOSING) {
        DoorMoves(object, t, first, s);
        return;
    }
    uint32_t now = G_WorldTime();
    // An open door stays open while its timer runs, and for as long as another trigger is linked
    // to it.
    if (object->state != OBJECT_OPEN || G_TimeAhead(t->timer1, now) || mapTriggerLinkedBy[ti] >= 0) {
        return;
    }
    // Only the horizontal distance counts. A player within 64 units puts the next check off by
    // 1000 on the world clock, so the door does not start closing on them.
    if (std::fabs(players[0].x - mapLinedefs[first].x1) <= 64.0f) {
        t->timer1 = now + 1000;
        return;
    }
    object->state = OBJECT_CLOSING;
    bool large = t->linkClass == LNK_DOOR_DOUBLE && t->link > 0;
    G_TriggerSample(*t, large ? SND_WORLD_DOOR_LARGE : SND_WORLD_DOOR_BASE);
}

void MoveElevator(int32_t o) {
    TriggerObject* object = &mapTriggerObjects[o];
    Trigger* t = &mapTriggers[object->trigger];
    if (!OwnsLines(o, 1) || (object->state != OBJECT_LIFT_UP && object->state != OBJECT_LIFT_DOWN)) {
        return;
    }
    int32_t first = object->firstLinedef;
    Linedef* line = &mapLinedefs[first];
    bool up = object->state == OBJECT_LIFT_UP;
    float y = line->y1 + (up ? SlowStep() : -SlowStep());
    float end = up ? (float)t->yMax : (float)t->yMin;
    // Overshoot is cut to the end: going up with yMax 200, a step from 198 to 201 lands on 200.
    if ((up && y >= end) || (!up && y <= end)) {
        y = end;
        object->state = up ? OBJECT_LIFT_TOP : OBJECT_LIFT_BOTTOM;
        Arrive(t->centerX, end);
    }
    line->y1 = line->y2 = y;
    Map_SaveMovedLinedefEnds(first, 1, -1);
    // Renewed on every moving tick, including the arriving one, so the timer runs out 110 after
    // the last movement.
    t->timer1 = G_WorldTime() + 110;
}

void MoveExit(int32_t o) {
    TriggerObject* object = &mapTriggerObjects[o];
    Trigger* t = &mapTriggers[object->trigger];
    if (t->link == 0 || t->state == TRIGGER_STATE_OFF) {
        return;
    }
    const Entity& p = players[0];
    // Measured from a point fixed by yMin, since centerY travels with the door and would change
    // the distance as it opens.
    float d = G_Distance(t->centerX, (float)t->yMin - 64.0f, p.x, p.y);
    float r = seqActive ? 180.0f : 100.0f;
    uint32_t now = G_WorldTime();
    switch (object->state) {
        case OBJECT_CLOSED:
            if (d < r) {
                object->state = OBJECT_OPENING;
                G_TriggerSample(*t, SND_WORLD_DOOR_BASE);
            }
            break;
        case OBJECT_OPENING:
            t->centerY += FastStep();
            // The centre rests at yMin + 64 when closed and yMax + 64 when open: with yMin 0 and
            // yMax 128 it travels from 64 to 192.
            if (t->centerY >= (float)t->yMax + 64.0f) {
                t->centerY = (float)t->yMax + 64.0f;
                object->state = OBJECT_OPEN;
                Arrive(t->centerX, t->centerY);
            }
            break;
        case OBJECT_OPEN:
            if (!G_TimeAhead(t->timer1, now)) {
                if (d > r) {
                    object->state = OBJECT_CLOSING;
                    G_TriggerSample(*t, SND_WORLD_DOOR_BASE);
                } else {
                    t->timer1 = now + 1000;
                }
            }
            break;
        // Distance is not looked at while closing; a player who comes back waits until the door is
        // closed, and it then opens again.
        case OBJECT_CLOSING:
            t->centerY -= FastStep();
            if (t->centerY <= (float)t->yMin + 64.0f) {
                t->centerY = (float)t->yMin + 64.0f;
                object->state = OBJECT_CLOSED;
                Arrive(t->centerX, t->centerY);
            }
            break;
        default:
            break;
    }
}

// The platform's long lines from x to x + w, its end line at e.
void PlacePlatform(int32_t first, float x, float w, float e) {
    for (int32_t k = 0; k < 2; k++) {
        mapLinedefs[first + k].x1 = x;
        mapLinedefs[first + k].x2 = x + w;
    }
    mapLinedefs[first + 2].x1 = mapLinedefs[first + 2].x2 = e;
}

void MovePlatform(int32_t o) {
    TriggerObject* object = &mapTriggerObjects[o];
    Trigger* t = &mapTriggers[object->trigger];
    if (!OwnsLines(o, 3)) {
        return;
    }
    int32_t first = object->firstLinedef;
    int32_t link = t->link;
    // The sign of link picks the side the platform slides out to, left for negative. Opening moves
    // by s and closing by -s.
    float s = link < 0 ? -FastStep() : FastStep();
    float xMin = (float)t->xMin, xMax = (float)t->xMax, w = (float)(t->xMax - t->xMin);
    const Linedef& line = mapLinedefs[first];
    if (object->state == OBJECT_CLOSING) {
        Map_ShiftLinedefs(mapLinedefs, numMapLinedefs, first, -s, 3, false);
        if ((s < 0.0f && line.x1 >= xMin) || (s > 0.0f && line.x1 <= xMin)) {
            PlacePlatform(first, xMin, w, link < 0 ? xMax : xMin);
            object->state = OBJECT_CLOSED;
            Arrive(t->centerX, t->centerY);
        }
        Map_SaveMovedLinedefEnds(first, 3, 0);
    } else if (object->state == OBJECT_OPENING) {
        Map_ShiftLinedefs(mapLinedefs, numMapLinedefs, first, s, 3, false);
        if ((s < 0.0f && line.x2 <= xMin) || (s > 0.0f && line.x1 >= xMax)) {
            float base = link > 0 ? xMax : link < 0 ? xMin - w : xMin;
            // With xMin 100, xMax 164 and link 1, the long lines end at 164 to 228 and the end
            // line at 164; with link -1 they end at 36 to 100 and the end line at 100.
            PlacePlatform(first, base, w, (link < 0 ? xMax : xMin) + w * (float)link);
            object->state = OBJECT_OPEN;
            Arrive(t->centerX, t->centerY);
        }
        // The state is read after the arrival test, so the tick that completes the opening passes
        // 1 and the earlier ones 0.
        Map_SaveMovedLinedefEnds(first, 3, object->state == OBJECT_OPEN ? 1 : 0);
    }
}

}  // namespace

void G_UpdateMovers() {
    uint32_t now = G_WorldTime();
    Map_StillLinedefs();
    for (int32_t o = 0; o < numMapTriggerObjects && o < MAP_MAX_TRIGGER_OBJECTS; o++) {
        int32_t ti = mapTriggerObjects[o].trigger;
        // The handlers index mapTriggers with this value unchecked, so an object without a valid
        // trigger must be skipped here.
        if (!G_ValidTrigger(ti)) {
            continue;
        }
        Trigger* t = &mapTriggers[ti];
        switch (t->type) {
            case TRIGGER_BRICK: MoveBrick(o); break;
            case TRIGGER_DOOR: MoveDoor(o); break;
            case TRIGGER_ELEVATOR: MoveElevator(o); break;
            case TRIGGER_EXIT: MoveExit(o); break;
            case TRIGGER_GAS:
                // A positive link marks a burst still running; it drops to 0 once timer1 is no
                // longer ahead of the clock.
                if (t->link > 0 && !G_TimeAhead(t->timer1, now)) {
                    t->link = 0;
                }
                break;
            case TRIGGER_PLATFORM: MovePlatform(o); break;
            default: break;
        }
    }
}

PLIXO_GAME_END
