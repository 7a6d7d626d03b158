// The movers: once per tick every trigger object whose lines or panel move
// (bricks, co-op gates, doors, lifts, exit doors, gas vents, platforms and
// water) is carried one step toward where its activation sent it.
#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/theme.h"

// Bricks, doors, lifts and platforms keep their position in the map's linedefs, and the next tick
// reads it back from there; co-op gates, doorways and water keep theirs in a value of the trigger.
// G_UpdateMovers turns the frame time into one Step and hands it, with the trigger's index and its
// object, to the function for the trigger's type. A step that reaches or passes its end is set to
// exact rest coordinates, so overshoot never adds up. Functions that move linedefs pass the new
// ends to SaveEnds after placing them.
PLIXO_GAME_BEGIN

namespace {

// Distances for this tick in map units, already scaled by the frame time, and the world clock that
// the timers are compared with. A 10 ms frame gives slow 2, fast 3 and water 0.5.
struct Step {
    float slow, fast, water;
    uint32_t now;
};

// Whether the object owns n lines from its first one.
bool OwnsLines(const TriggerObject& o, int32_t n) {
    // The range must fit both the linedefs in use and the array itself; an object without lines
    // has a negative first index and fails here, before anything is indexed.
    return o.firstLinedef >= 0 && o.firstLinedef + n <= numMapLinedefs && o.firstLinedef + n <= MAP_MAX_LINEDEFS;
}

// Bricks and lifts pass -1 as the flag; doors and platforms pass 1 once they rest open and 0
// otherwise.
void SaveEnds(int32_t first, int32_t n, int32_t openFlag) {
    Map_SaveMovedLinedefEnds(first, n, openFlag);
}

// The ends of a side line may be stored in either order, so the lower one has to be picked.
float Lower(const Linedef& l) {
    return l.y1 < l.y2 ? l.y1 : l.y2;
}

void SetVertical(Linedef* l, float low, float high) {
    l->y1 = low;
    l->y2 = high;
}

void SetHorizontal(Linedef* l, float y) {
    l->y1 = l->y2 = y;
}

void SetSpan(Linedef* l, float x1, float x2) {
    l->x1 = x1;
    l->x2 = x2;
}

// A brick's four lines (top, right, bottom, left) for a bottom height.
void PlaceBrick(int32_t first, float bottom, float height) {
    SetHorizontal(&mapLinedefs[first], bottom + height);
    SetVertical(&mapLinedefs[first + 1], bottom, bottom + height);
    SetHorizontal(&mapLinedefs[first + 2], bottom);
    SetVertical(&mapLinedefs[first + 3], bottom, bottom + height);
}

// Shared end of a fall and a rise. The timer is set before the embedded entity of a TRIGGER_BRICK2
// is switched, because the switch assigns the whole entity anew.
void BrickLanded(int32_t index, Trigger* t, int32_t state, const Step& s) {
    mapTriggerObjects[t->object].state = state;
    t->entity.timers[TIMER_MOVED] = s.now;
    if (t->type == TRIGGER_BRICK2) {
        t->entity = G_SwitchEmbeddedEntity(t->entity, false);
        G_PlayDefSound(G_DefOf(t->entity), S_PHYSICS, {t->centerX, t->centerY});
    }
    (void)index;
}

// The trigger's box stays at the home position while the lines travel, so the box gives the height
// and the stops and the lines give the current place.
void MoveBrick(int32_t index, TriggerObject* o, const Step& s) {
    Trigger* t = &mapTriggers[index];
    if ((o->state != OBJECT_STATE_CLOSING && o->state != OBJECT_STATE_RISING) || !OwnsLines(*o, 4)) {
        return;
    }
    int32_t first = o->firstLinedef;
    float height = (float)(t->yMax - t->yMin);
    float old = Lower(mapLinedefs[first + 1]);
    bool brick = t->type == TRIGGER_BRICK;
    if (o->state == OBJECT_STATE_CLOSING) {
        float bottom = old - (Map_BrickBreaks(*t) == 1 ? s.fast : s.slow);
        // Only a positive link lowers the stop: yMin 100 with link 64 falls to 36, while a link of
        // zero or below brings a raised brick back down to 100.
        float target = (float)t->yMin - (float)(t->link >= 0 ? t->link : 0);
        if (t->extra > 0) {
            int32_t column = t->entity.visColumn;
            int32_t before = G_TriggerOfTypeAt(t->centerX, old, TRIGGER_WATER, column);
            int32_t after = G_TriggerOfTypeAt(t->centerX, bottom, TRIGGER_WATER, column);
            // True only on the step that crosses into water: no water at the old bottom, some at
            // the new one. A brick already under water makes no further splash.
            if (before < 0 && after >= 0) {
                FX_LiquidSplash((float)t->xMin, after, true);
                FX_LiquidSplash((float)t->xMax, after, true);
                G_TriggerSound(SND_WORLD_WATER_SPLASH_3, t->centerX, (float)mapTriggers[after].yMax);
            }
        }
        if (bottom > target) {
            PlaceBrick(first, bottom, height);
        } else {
            PlaceBrick(first, target, height);
            BrickLanded(index, t, OBJECT_STATE_DOWN, s);
            t = &mapTriggers[index];
            if (Map_BrickBreaks(*t) == 0) {
                if (t->extra > 1 && brick) {
                    G_TriggerSound(SND_WORLD_ELEVATOR_OFF, t->centerX, t->centerY);
                }
            } else if (Map_BrickBreaks(*t) == 1) {
                FX_BreakTrigger(index, true, brick);
            }
        }
    } else {
        float bottom = old + s.slow;
        // The mirror of the fall: yMin 100 with link -64 rises to 164, and a positive link returns
        // a lowered brick to 100.
        float target = (float)t->yMin + (float)(t->link <= 0 ? -t->link : 0);
        if (bottom < target) {
            PlaceBrick(first, bottom, height);
        } else {
            PlaceBrick(first, target, height);
            BrickLanded(index, t, OBJECT_STATE_UP, s);
            t = &mapTriggers[index];
            if (brick && t->extra > 1) {
                G_TriggerSound(SND_WORLD_ELEVATOR_OFF, t->centerX, t->centerY);
            }
        }
    }
    SaveEnds(first, 4, -1);
    // The entity of this type follows the lines, so its centre is taken from them after the move:
    // x from the top line, y from the left side.
    if (t->type == TRIGGER_BRICK2) {
        const Linedef& top = mapLinedefs[first];
        const Linedef& left = mapLinedefs[first + 3];
        t->entity.x = (top.x1 + top.x2) * 0.5f;
        t->entity.y = (left.y1 + left.y2) * 0.5f;
    }
}

// The opening runs from 0 to 180 and grows while the push timer lies ahead of the real clock, not
// the world clock the other movers use. At 0.2 per millisecond a full opening takes 900 ms; when
// the pushing stops it sinks back, unless the object is already running.
void MoveCoopGate(int32_t index, TriggerObject* o, const Step& s) {
    Trigger* t = &mapTriggers[index];
    float& a = Map_GateOpening(*t);
    uint32_t real = gameClocks[CLOCK_REAL];
    if (G_TimeAhead(t->entity.timers[TIMER_GATE_PUSH], real)) {
        if (a < 180.0f) {
            if (a <= 0.0f) {
                G_TriggerSound(SND_WORLD_TELEPORT_OPEN, t->centerX, t->centerY);
            }
            a += s.slow;
            if (a >= 180.0f) {
                // The clamp to exactly 180 matters, since the checks below compare for equality.
                a = 180.0f;
                G_TriggerSound(SND_WORLD_COOPSWITCH_END, t->centerX, t->centerY);
            }
        }
    } else if (o->state < OBJECT_STATE_RUNNING && a > 0.0f) {
        a -= s.slow;
        if (a <= 0.0f) {
            a = 0.0f;
            G_TriggerSound(SND_WORLD_COOPSWITCH_END, t->centerX, t->centerY);
        }
    }
    // Only the TRIGGER_COOP1 gate reports completion, so a pair is not reported from both sides.
    // It needs its partner fully open too, or no valid partner at all.
    if (t->type != TRIGGER_COOP1 || t->state >= TRIGGER_STATE_RUNNING || a != 180.0f) {
        return;
    }
    int32_t partner = Map_PartnerGate(*t);
    if (!G_ValidTrigger(partner)) {
        G_CoopGateDone(index, -1);
    } else if (Map_GateOpening(mapTriggers[partner]) == 180.0f) {
        G_CoopGateDone(index, partner);
    }
}

// Moves two sides and a cap together, up for a link of zero or more and down for a negative one.
// The box keeps the closed position.
void MoveDoor(int32_t index, TriggerObject* o, const Step& s) {
    Trigger* t = &mapTriggers[index];
    if ((o->state != OBJECT_STATE_OPENING && o->state != OBJECT_STATE_CLOSING) || !OwnsLines(*o, 3)) {
        return;
    }
    int32_t first = o->firstLinedef;
    Linedef* side0 = &mapLinedefs[first];
    Linedef* side1 = &mapLinedefs[first + 1];
    Linedef* cap = &mapLinedefs[first + 2];
    bool up = t->link >= 0;
    float v = up ? s.fast : -s.fast;
    bool silent = Map_DoorSilent(*t) != 0;
    float yMin = (float)t->yMin, yMax = (float)t->yMax;
    if (o->state == OBJECT_STATE_OPENING) {
        // Until timer2 has passed, the door stays where it is and its pending sound waits too.
        if (G_TimeAhead(t->timer2, s.now)) {
            return;
        }
        if (Map_DoorSoundPending(*t) == 1) {
            G_DoorSound(index);
        }
        Map_ShiftLinedefs(mapLinedefs, numMapLinedefs, first, v, 3, true);
        float upper = side0->y1 > side0->y2 ? side0->y1 : side0->y2;
        // With yMin 0 and yMax 128, an upward door travels until its upper end is beyond 256 and
        // then rests from 128 to 256 with the cap at 0. A downward one stops once its upper end is
        // at 0 or below, and rests from -128 to 0 with the cap at 128.
        bool through = up ? upper > yMax + 128.0f : upper <= yMax - 128.0f;
        if (through) {
            float low = up ? yMax : yMin - 128.0f;
            SetVertical(side0, low, low + 128.0f);
            SetVertical(side1, low, low + 128.0f);
            SetHorizontal(cap, up ? yMin : yMax);
            o->state = OBJECT_STATE_OPEN;
            if (!silent) {
                G_TriggerSound(SND_WORLD_ELEVATOR_OFF, t->centerX, Lower(*side0));
            }
        }
        SaveEnds(first, 3, o->state == OBJECT_STATE_OPEN ? 1 : 0);
        return;
    }
    // A closing door blocks at once, wherever it is on its way.
    Map_ShiftLinedefs(mapLinedefs, numMapLinedefs, first, -v, 3, true);
    float lower = Lower(*side0);
    bool back = up ? lower <= yMin : lower >= yMin;
    if (!back) {
        SaveEnds(first, 3, 0);
        return;
    }
    bool paired = t->linkClass == LNK_DOOR_PAIR;
    o->state = OBJECT_STATE_CLOSED;
    SetHorizontal(cap, t->link > 0 ? yMax : yMin);
    SetVertical(side0, yMin, yMax);
    SetVertical(side1, yMin, yMax);
    // The opening branch waits on timer2, so an unpaired door gets a pause of 100 after closing; a
    // paired one gets neither the pause nor the latch sound.
    t->timer2 = s.now + (paired ? 0 : 100);
    if (!silent) {
        G_TriggerSound(SND_WORLD_ELEVATOR_OFF, t->centerX, yMin);
    }
    if (!paired) {
        G_TriggerSound(SND_WORLD_DOOR_LATCH, t->centerX, yMin);
    }
    SaveEnds(first, 3, 0);
    // Set after SaveEnds, which was given 0 for all three lines; the cap alone ends up open on a
    // closed door.
    cap->open = 1;
}

// A lift that comes to rest in a standing player (one that called it down
// into its pit, or waits on a floor flush with its stop) takes the player
// on. Left with the lift's line through its legs, the player could neither
// use the lift, which it does not stand on, nor walk out of the pit.
void TakeOnPlayers(int32_t line) {
    const Linedef& l = mapLinedefs[line];
    for (int32_t p = 0; p < numPlayers && p < ENTITY_MAX_PLAYERS; p++) {
        Entity& e = players[p];
        if (e.health <= 0 || !e.onGround || e.groundLinedef == line || e.x < l.x1 || e.x > l.x2) {
            continue;
        }
        float feet = e.y - e.width;
        // The line has to cut through the body: feet no more than one unit above it and the top of
        // the player higher than it.
        if (feet > l.y1 + 1.0f || G_EntityTop(e) <= l.y1) {
            continue;
        }
        e = G_SetGround(e, line);
        // Puts the feet one unit below the line: a line at 100 and a width of 24 give y 123 and
        // feet at 99.
        e.y = l.y1 + e.width - 1.0f;
    }
}

// Moves a single horizontal line. An ordinary lift stops at the top or bottom of its box, a
// TRIGGER_ELECYCLE at its own target height in both directions.
void MoveLift(int32_t index, TriggerObject* o, const Step& s) {
    Trigger* t = &mapTriggers[index];
    if ((o->state != OBJECT_STATE_RISING && o->state != OBJECT_STATE_FALLING) || !OwnsLines(*o, 1)) {
        return;
    }
    Linedef* line = &mapLinedefs[o->firstLinedef];
    bool cycle = t->type == TRIGGER_ELECYCLE;
    bool rising = o->state == OBJECT_STATE_RISING;
    float stop = cycle ? (float)Map_TargetHeight(*t) : (float)(rising ? t->yMax : t->yMin);
    float y = line->y1 + (rising ? s.slow : -s.slow);
    bool arrived = rising ? y >= stop : y <= stop;
    SetHorizontal(line, arrived ? stop : y);
    if (arrived) {
        o->state = rising ? OBJECT_STATE_UP : OBJECT_STATE_DOWN;
        if (cycle && G_ValidDef(t->entity.def) && t->entity.def > 0) {
            G_PlayDefSound(G_DefOf(t->entity), S_SLEEP, {t->centerX, stop});
        } else {
            G_TriggerSound(SND_WORLD_ELEVATOR_OFF, t->centerX, stop);
        }
        t->entity.timers[TIMER_MOVED] = s.now;
        // Players are taken on only by an ordinary lift, and not while a sequence is running.
        if (!cycle && !seqActive) {
            TakeOnPlayers(o->firstLinedef);
        }
    }
    SaveEnds(o->firstLinedef, 1, -1);
    // Renewed on every moving step, the arriving one included, so the timer runs out 110 after the
    // last movement.
    t->timer1 = s.now + 110;
}

// The panel owns no lines here: its height is the trigger's centerY, which runs from yMin + 64
// when shut to yMax + 64 when open. With yMin 0 and yMax 128 that is 64 to 192.
void MoveDoorway(int32_t index, TriggerObject* o, const Step& s) {
    Trigger* t = &mapTriggers[index];
    if (t->extra == 0 || !G_TimeAhead(s.now, t->timer1)) {
        return;
    }
    bool closed = t->state == TRIGGER_STATE_OFF || t->state == TRIGGER_STATE_SPENT ||
                  (t->type == TRIGGER_PORTAL && t->linkClass <= 0);
    // A doorway that is off, spent, or a portal without a positive linkClass gets a distance
    // beyond either reach, so no player can set it off and an open one is not held open by
    // nearness.
    float d = closed ? 9999.0f : G_NearestPlayerDistance(t->centerX, (float)(t->yMin - 64), false);
    float reach = seqActive ? 180.0f : 100.0f;
    float yMin = (float)t->yMin, yMax = (float)t->yMax;
    if (Map_LatchPending(*t) > 0 && !G_TimeAhead(t->timer3, s.now)) {
        G_TriggerSound(SND_WORLD_DOOR_LATCH, t->centerX, t->centerY);
        Map_LatchPending(*t) = 0;
    }
    switch (o->state) {
        case 10:
            if (d < reach && !G_TimeAhead(t->timer2, s.now)) {
                G_CloseTriggerObject(index, t->object, 0);
            }
            break;
        case 11:
            if (G_TimeAhead(t->timer2, s.now)) {
                break;
            }
            if (Map_DoorSoundPending(*t) == 1) {
                G_DoorSound(index);
            }
            t->centerY += s.fast;
            if (t->centerY >= yMax + 64.0f) {
                o->state = OBJECT_STATE_OPEN;
                t->centerY = yMax + 64.0f;
                G_TriggerSound(SND_WORLD_ELEVATOR_OFF, t->centerX, t->centerY);
            }
            break;
        case 12:
            t->centerY -= s.fast;
            if (t->centerY <= yMin + 64.0f) {
                o->state = OBJECT_STATE_CLOSED;
                t->timer2 = s.now + 100;
                t->centerY = yMin + 64.0f;
                G_TriggerSound(SND_WORLD_ELEVATOR_OFF, t->centerX, yMin);
                G_TriggerSound(SND_WORLD_DOOR_LATCH, t->centerX, yMin);
            }
            break;
        case 9:
            if (d <= reach || G_TimeAhead(t->entity.timers[TIMER_DOOR_OPEN], s.now)) {
                // The check at the top skips the doorway until timer1 has passed, so one held open
                // looks for players again only after 1000.
                t->timer1 = s.now + 1000;
            } else {
                o->state = OBJECT_STATE_CLOSING;
                G_TriggerSound(SND_WORLD_DOOR_BASE, t->centerX, t->centerY);
            }
            break;
        default:
            break;
    }
}

// Slides two lines sideways by one full width, to the left for a negative link. A box from 100 to
// 164 rests at 164 to 228 with link 1 and at 36 to 100 with link -1.
void MovePlatform(int32_t index, TriggerObject* o, const Step& s) {
    Trigger* t = &mapTriggers[index];
    if ((o->state != OBJECT_STATE_OPENING && o->state != OBJECT_STATE_CLOSING) || !OwnsLines(*o, 2)) {
        return;
    }
    int32_t first = o->firstLinedef;
    float v = t->link < 0 ? -s.fast : s.fast;
    float xMin = (float)t->xMin, xMax = (float)t->xMax;
    float width = xMax - xMin;
    Linedef* a = &mapLinedefs[first];
    Linedef* b = &mapLinedefs[first + 1];
    if (o->state == OBJECT_STATE_CLOSING) {
        // Solid on every step of the way back, as the door is.
        Map_ShiftLinedefs(mapLinedefs, numMapLinedefs, first, -v, 2, false);
        bool back = v > 0.0f ? a->x1 <= xMin : a->x1 >= xMin;
        if (back) {
            o->state = OBJECT_STATE_CLOSED;
            SetSpan(a, xMin, xMax);
            SetSpan(b, xMin, xMax);
        }
        SaveEnds(first, 2, 0);
        return;
    }
    Map_ShiftLinedefs(mapLinedefs, numMapLinedefs, first, v, 2, false);
    bool out = v > 0.0f ? a->x1 >= xMax : a->x2 <= xMin;
    if (out) {
        o->state = OBJECT_STATE_OPEN;
        float x0 = t->link > 0 ? xMax : xMin - width;
        SetSpan(a, x0, x0 + width);
        SetSpan(b, x0, x0 + width);
    }
    // The lines are saved as open only once the platform is fully out; during the slide the flag
    // is still 0.
    SaveEnds(first, 2, o->state == OBJECT_STATE_OPEN ? 1 : 0);
}

// The positive or negative extra is the distance between the home level and the other one. Home
// 200 with extra 50 rises to 250 as RUNNING and falls back to 200 as ON; with extra -50 it falls
// to 150 as RUNNING and rises to 200 as ON.
void MoveWater(int32_t index, TriggerObject* o, const Step& s) {
    Trigger* t = &mapTriggers[index];
    if (o->state != OBJECT_STATE_RISING && o->state != OBJECT_STATE_FALLING) {
        return;
    }
    float home = (float)Map_WaterHome(*t);
    float& h = Map_WaterLevel(*t);
    if (o->state == OBJECT_STATE_RISING) {
        float target = t->extra < 0 ? home : home + (float)t->extra;
        h += s.water;
        if (h >= target) {
            h = target;
            o->state = t->extra < 0 ? OBJECT_STATE_ON : OBJECT_STATE_RUNNING;
        }
    } else {
        float target = t->extra > 0 ? home : home + (float)t->extra;
        h -= s.water;
        if (h <= target) {
            h = target;
            o->state = t->extra <= 0 ? OBJECT_STATE_RUNNING : OBJECT_STATE_ON;
        }
    }
    // The level itself stays a float, because a tick may move it by less than one unit, which the
    // integer yMax could not add up.
    t->yMax = G_FloatToInt(h);
}

}  // namespace

void G_UpdateMovers() {
    G_UpdateThemeWind();
    Map_StillLinedefs();
    float ms = (float)sysFrameMs;
    // Computed once before the loop, so every object of this tick moves by the same time.
    Step s = {0.2f * ms, 0.3f * ms, 0.05f * ms, gameClocks[CLOCK_WORLD]};
    for (int32_t k = 0; k < numMapTriggerObjects && k < MAP_MAX_TRIGGER_OBJECTS; k++) {
        TriggerObject* o = &mapTriggerObjects[k];
        int32_t index = o->trigger;
        // Trigger and object must point at each other; an entry whose trigger now names another
        // object is skipped, which keeps a trigger from being moved twice.
        if (!G_ValidTrigger(index) || mapTriggers[index].object != k) {
            continue;
        }
        switch (mapTriggers[index].type) {
            case TRIGGER_BRICK:
            case TRIGGER_BRICK2:
                MoveBrick(index, o, s);
                break;
            case TRIGGER_COOP1:
            case TRIGGER_COOP2:
                MoveCoopGate(index, o, s);
                break;
            case TRIGGER_DOOR:
                MoveDoor(index, o, s);
                break;
            case TRIGGER_ELECYCLE:
            case TRIGGER_ELEVATOR:
                MoveLift(index, o, s);
                break;
            case TRIGGER_EXIT:
            case TRIGGER_PORTAL:
                MoveDoorway(index, o, s);
                break;
            case TRIGGER_GAS: {
                Trigger* t = &mapTriggers[index];
                // A vent has nothing to move; its venting value is just cleared when timer1 has
                // run out.
                if (Map_GasVenting(*t) > 0 && !G_TimeAhead(t->timer1, s.now)) {
                    Map_GasVenting(*t) = 0;
                }
                break;
            }
            case TRIGGER_PLATFORM:
                MovePlatform(index, o, s);
                break;
            case TRIGGER_WATER:
                MoveWater(index, o, s);
                break;
            default:
                break;
        }
    }
}

PLIXO_GAME_END
