// Doors, platforms, elevators, forcewalls and co-op gates: the actions that
// start an object moving or switch it; the movers carry it on.
#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"
#include "world/map.h"

// Starts or reverses movement by writing an object's state and the trigger's timers, and plays the
// sound that belongs to the start. Sounds due later are left as a pending flag with a time: timer2
// goes with the door sound and timer3 with the latch. Doors and platforms share UsedDoorState,
// elevators and forcewalls switch their own states, and co-op gates work on the real clock through
// a push timer. Most functions check their indexes first and do nothing when these are out of
// range.
PLIXO_GAME_BEGIN

namespace {

// Paired doors skip the latch and its delay in G_OperateDoor. The large sound in G_DoorSound is
// narrower: it needs LNK_DOOR_PAIR itself and a link of at least 1.
bool PairedDoor(const Trigger& t) {
    return t.linkClass == LNK_DOOR_PAIR || t.linkClass == -5;
}

// The trigger of an index with its object; null when it has none.
Trigger* TriggerWithObject(int32_t trigger, TriggerObject** o) {
    *o = G_TriggerObjectOf(trigger);
    return *o != nullptr ? &mapTriggers[trigger] : nullptr;
}

// A used door or platform starts opening (11) when off, holding an entity
// or closing, and starts closing (12) when on, open or opening. The new
// object state, 0 when it does not move.
int32_t UsedDoorState(TriggerObject* o) {
    // A door caught in mid-travel turns round at once, because the moving states are grouped with
    // the resting state they come from or go to.
    if (o->state == OBJECT_STATE_OFF || o->state == OBJECT_STATE_CLOSED || o->state == OBJECT_STATE_CLOSING) {
        o->state = OBJECT_STATE_OPENING;
        return 11;
    }
    if (o->state == OBJECT_STATE_ON || o->state == OBJECT_STATE_OPEN || o->state == OBJECT_STATE_OPENING) {
        o->state = OBJECT_STATE_CLOSING;
        return 12;
    }
    return 0;
}

}  // namespace

void G_OperateDoor(int32_t trigger) {
    TriggerObject* o = nullptr;
    Trigger* t = TriggerWithObject(trigger, &o);
    if (t == nullptr) {
        return;
    }
    int32_t next = UsedDoorState(o);
    // A single door that opens plays its latch now and leaves the door sound pending for 100
    // later. Paired doors, and any door that closes, play the door sound straight away.
    if (next == 11 && !PairedDoor(*t)) {
        t->timer2 = gameClocks[CLOCK_WORLD] + 100;
        Map_DoorSoundPending(*t) = 1;
        G_TriggerSound(SND_WORLD_DOOR_LATCH, t->centerX, t->centerY);
    } else if (next != 0) {
        G_DoorSound(trigger);
    }
}

void G_DoorSound(int32_t trigger) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    Trigger* t = &mapTriggers[trigger];
    // Cleared before the silent test, so a silent door does not keep a pending sound.
    Map_DoorSoundPending(*t) = 0;
    if (Map_DoorSilent(*t)) {
        return;
    }
    bool large = t->linkClass == LNK_DOOR_PAIR && t->link >= 1;
    G_TriggerSound(large ? SND_WORLD_DOOR_LARGE : SND_WORLD_DOOR_BASE, t->centerX, t->centerY);
}

// Toggles a platform as a door is toggled, with the wake sound for opening and the sleep sound for
// closing. Both timers are restarted even if the state did not change.
void G_OperatePlatform(int32_t trigger) {
    TriggerObject* o = nullptr;
    Trigger* t = TriggerWithObject(trigger, &o);
    if (t == nullptr) {
        return;
    }
    int32_t next = UsedDoorState(o);
    if (next != 0) {
        G_PlayDefSound(G_DefOf(t->entity), next == 11 ? S_WAKE : S_SLEEP, {t->centerX, t->centerY});
    }
    uint32_t now = gameClocks[CLOCK_WORLD];
    t->entity.timers[TIMER_SWITCH] = now;
    // Without a valid definition the run time is 0, so the run timer ends at the present moment.
    int32_t run = G_ValidDef(t->entity.def) ? entityDefs[t->entity.def].values[DV_TEMPMISSILE] : 0;
    t->entity.timers[TIMER_PLATFORM_RUN] = now + (uint32_t)run;
}

// An elevator trigger toggles between up and down; other types start one move to a computed
// height. Forcing lets a switched-off trigger act and lets a travelling elevator turn round.
void G_MoveElevator(int32_t trigger, int32_t object, bool forced) {
    if (!G_ValidTrigger(trigger) || object < 0 || object >= numMapTriggerObjects ||
        object >= MAP_MAX_TRIGGER_OBJECTS) {
        return;
    }
    Trigger* t = &mapTriggers[trigger];
    TriggerObject* o = &mapTriggerObjects[object];
    if (!forced && t->state == TRIGGER_STATE_OFF) {
        return;
    }
    int32_t before = o->state;
    int32_t first = o->firstLinedef;
    bool hasLine = first >= 0 && first < numMapLinedefs && first < MAP_MAX_LINEDEFS;
    // The first line gives the present height of the object, and the trigger's lower edge stands
    // in when there is no such line.
    float lineY = hasLine ? mapLinedefs[first].y1 : (float)t->yMin;
    int32_t sample = SND_WORLD_ELEVATOR_ON;
    bool dynamic = false;
    if (t->type == TRIGGER_ELEVATOR) {
        // Unforced calls leave a rising or falling elevator alone, as neither branch matches and
        // the state stays as it was.
        if (o->state == OBJECT_STATE_UP || (forced && o->state == OBJECT_STATE_RISING)) {
            o->state = OBJECT_STATE_FALLING;
        } else if (o->state == OBJECT_STATE_DOWN || (forced && o->state == OBJECT_STATE_FALLING)) {
            o->state = OBJECT_STATE_RISING;
        }
    } else if (o->state < OBJECT_STATE_RISING) {
        bool down = Map_StartState(*t) == OBJECT_STATE_UP;
        o->state = down ? OBJECT_STATE_FALLING : OBJECT_STATE_RISING;
        // The move covers the trigger's height. With the line at 256 and a height of 128, a start
        // state above 0 gives a target of 128, and otherwise 384.
        float target = Map_StartState(*t) > 0 ? lineY - (float)t->height : lineY + (float)t->height;
        Map_TargetHeight(*t) = G_FloatToInt(target);
        t->entity.timers[TIMER_MOVED] = gameClocks[CLOCK_WORLD];
        if (t->entity.def > 0 && G_ValidDef(t->entity.def)) {
            sample = entityDefs[t->entity.def].sampleIndexes[S_WAKE];
            dynamic = entityDefs[t->entity.def].sampleDynamic[S_WAKE] != 0;
        }
    }
    // Sound needs a real change into a moving state, so a refused call is silent. Moves begun
    // while the world clock is at 500 or less are silent too, as are those of wide triggers with a
    // link of 4 or more.
    bool started = o->state != before && (o->state == OBJECT_STATE_RISING || o->state == OBJECT_STATE_FALLING);
    bool quiet = t->link >= 4 && t->xMax - t->xMin > 64;
    if (started && gameClocks[CLOCK_WORLD] > 500 && !quiet) {
        Snd_PlaySampleAt(t->centerX, lineY, sample, dynamic ? 1 : 0, 1.2f);
    }
}

// Switches a forcewall between off and on; any state other than off counts as on. The state, sound
// and timers change even if the wall has no usable lines, and only the opening of lines and the
// sparks are skipped.
void G_ToggleForcewall(int32_t trigger) {
    TriggerObject* o = nullptr;
    Trigger* t = TriggerWithObject(trigger, &o);
    if (t == nullptr) {
        return;
    }
    int32_t first = o->firstLinedef;
    // Both lines of the wall must exist, since they are opened and shut as a pair.
    bool lines = first >= 0 && first + 1 < numMapLinedefs && first + 1 < MAP_MAX_LINEDEFS;
    if (o->state != OBJECT_STATE_OFF) {
        if (lines) {
            mapLinedefs[first].open = mapLinedefs[first + 1].open = 1;
        }
        G_TriggerSound(SND_WORLD_FORCEWALL_OFF, t->centerX, t->centerY);
        o->state = OBJECT_STATE_OFF;
    } else {
        if (lines) {
            mapLinedefs[first].open = mapLinedefs[first + 1].open = 0;
        }
        G_TriggerSound(SND_WORLD_FORCEWALL_ON, t->centerX, t->centerY);
        o->state = OBJECT_STATE_ON;
    }
    uint32_t now = gameClocks[CLOCK_WORLD];
    Map_WallDownUntil(*t) = now;
    t->entity.timers[TIMER_WALL_SWITCH] = now + 150;
    if (!lines) {
        return;
    }
    const Linedef& wall = mapLinedefs[first];
    int32_t column = t->entity.visColumn;
    // Two beams run from the ends towards the middle, starting 24 in and stopping 4 short of it. A
    // wall from y 0 to 128 gives 24 to 60 and 104 to 68. The ends are sorted first because y1 may
    // be the higher one.
    if (wall.vertical) {
        float low = wall.y1 < wall.y2 ? wall.y1 : wall.y2;
        float high = wall.y1 < wall.y2 ? wall.y2 : wall.y1;
        float middle = (low + high) * 0.5f;
        FX_BeamSparks(column, wall.x1, low + 24.0f, wall.x1, middle - 4.0f, 0.4f, 0.8f, 1.0f, 0.5f, 0, 2);
        FX_BeamSparks(column, wall.x1, high - 24.0f, wall.x1, middle + 4.0f, 0.4f, 0.8f, 1.0f, 0.5f, 0, 2);
    } else {
        float middle = (wall.x1 + wall.x2) * 0.5f;
        FX_BeamSparks(column, wall.x1 + 24.0f, wall.y1, middle - 4.0f, wall.y1, 0.4f, 0.8f, 1.0f, 0.5f, 0, 2);
        FX_BeamSparks(column, wall.x2 - 24.0f, wall.y2, middle + 4.0f, wall.y2, 0.4f, 0.8f, 1.0f, 0.5f, 0, 2);
    }
}

// Each push sets the timer 100 ahead on the real clock, which G_ReleaseCoopGate compares with the
// present time to tell a fresh push from an old one.
void G_PushCoopGate(int32_t gate) {
    if (G_ValidTrigger(gate)) {
        mapTriggers[gate].entity.timers[TIMER_GATE_PUSH] = gameClocks[CLOCK_REAL] + 100;
    }
}

void G_ReleaseCoopGate(int32_t player) {
    if (player < 0 || player >= ENTITY_MAX_PLAYERS) {
        return;
    }
    PlayerState* state = &playerStates[player];
    int32_t gate = state->pushedGate;
    // The gate slips back only if it is also the trigger the player is being prompted for. The
    // player's pushedGate is cleared below in either case.
    if (G_ValidTrigger(gate) && gate == state->promptTrigger) {
        Trigger* t = &mapTriggers[gate];
        uint32_t real = gameClocks[CLOCK_REAL];
        if (Map_GateOpening(*t) > 0.0f) {
            Map_GateOpening(*t) -= 0.1f;
            if (G_TimeAhead(t->entity.timers[TIMER_GATE_PUSH], real)) {
                G_TriggerSound(SND_WORLD_DOOR_LATCH, t->centerX, t->centerY);
            }
        }
        // Ends the push. This has to follow the test for the latch sound, which needs the old
        // time.
        t->entity.timers[TIMER_GATE_PUSH] = real;
    }
    state->pushedGate = -1;
}

// Spends a finished gate together with its partner, then queues what the gate links to. The
// partner may be missing, and its own link is not queued here.
void G_CoopGateDone(int32_t gate, int32_t other) {
    if (!G_ValidTrigger(gate)) {
        return;
    }
    Trigger* t = &mapTriggers[gate];
    bool partner = G_ValidTrigger(other);
    Snd_PlaySampleAtPoint({t->centerX, t->centerY}, SND_WORLD_COOPSWITCH_LOCK, false, false, partner);
    int32_t gates[2] = {gate, partner ? other : -1};
    for (int32_t g : gates) {
        if (!G_ValidTrigger(g)) {
            continue;
        }
        mapTriggers[g].state = TRIGGER_STATE_SPENT;
        TriggerObject* o = G_TriggerObjectOf(g);
        if (o != nullptr) {
            o->state = OBJECT_STATE_SPENT;
        }
    }
    G_QueueTrigger(G_TriggerLinkTarget(t->link), gate, 150);
}

// Works on a copy of the entity, so the caller must store the result. With the clock at 1000 and a
// delay of 250, a player entering gets a walk-out time of 1500 and a door hold until 1750; the
// latch is due at 1250 and the door sound at 1350.
Entity G_EnterTriggerObject(Entity e, int32_t trigger, int32_t delay) {
    TriggerObject* o = G_TriggerObjectOf(trigger);
    if (!G_ValidTrigger(trigger)) {
        return e;
    }
    Trigger* t = &mapTriggers[trigger];
    uint32_t now = gameClocks[CLOCK_WORLD];
    uint32_t at = now + (uint32_t)delay;
    e.spawnTrigger = trigger;
    e.timers[TIMER_WALK_OUT] = at + 250;
    e.timers[TIMER_DOOR_HOLD] = at + 500;
    bool player = G_ValidDef(e.def) && entityDefs[e.def].thinkKind == AI_USER;
    // A player's arrival resets the door to closed and drops pending sounds, so the steps below
    // run a full opening whatever the door was doing. Other entities leave the door as it is and
    // walk out 250 later.
    if (player) {
        Map_DoorSoundPending(*t) = 0;
        if (o != nullptr) {
            o->state = OBJECT_STATE_CLOSED;
        }
        t->timer1 = t->timer2 = now;
        Map_LatchPending(*t) = 0;
        t->centerY = (float)(t->yMin + 64);
    } else {
        e.timers[TIMER_WALK_OUT] = at + 500;
    }
    if (o == nullptr) {
        return e;
    }
    if (o->state == OBJECT_STATE_CLOSED) {
        t->timer2 = at + 100;
        Map_DoorSoundPending(*t) = 1;
        if (delay <= 0) {
            G_TriggerSound(SND_WORLD_DOOR_LATCH, t->centerX, t->centerY);
        }
    } else if (o->state == OBJECT_STATE_OPEN) {
        t->timer1 = at + 1000;
    }
    // A closing door is turned round as well, but only a closed one was given a pending door sound
    // above.
    if (o->state == OBJECT_STATE_CLOSED || o->state == OBJECT_STATE_CLOSING) {
        if (delay > 0) {
            Map_LatchPending(*t) = 1;
            t->timer3 = at;
        }
        o->state = OBJECT_STATE_OPENING;
    }
    return e;
}

// Despite its name, each path past the checks leaves the object opening. The delay decides whether
// the latch sounds now or is left pending on timer3, and a closed object also gets a door sound
// 100 after the delay.
void G_CloseTriggerObject(int32_t trigger, int32_t object, int32_t delay) {
    if (!G_ValidTrigger(trigger) || object < 0 || object >= numMapTriggerObjects ||
        object >= MAP_MAX_TRIGGER_OBJECTS) {
        return;
    }
    Trigger* t = &mapTriggers[trigger];
    TriggerObject* o = &mapTriggerObjects[object];
    uint32_t now = gameClocks[CLOCK_WORLD];
    if (o->state == OBJECT_STATE_CLOSED) {
        t->timer2 = now + (uint32_t)delay + 100;
        Map_DoorSoundPending(*t) = 1;
        if (delay < 1) {
            G_TriggerSound(SND_WORLD_DOOR_LATCH, t->centerX, t->centerY);
            o->state = OBJECT_STATE_OPENING;
            return;
        }
    } else if (delay < 1) {
        o->state = OBJECT_STATE_OPENING;
        return;
    }
    t->timer3 = now + (uint32_t)delay;
    Map_LatchPending(*t) = 1;
    o->state = OBJECT_STATE_OPENING;
}

// Lights a trigger's glow when calls keep coming and puts it out on a call made long after the
// last. A first call at 5000 with no extra sets the start to 5700 and the end to 6800; a second at
// 6000 is past 5850, so the glow goes to 6 and the end moves to 7800.
void G_FlashTrigger(int32_t trigger, int32_t extra) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    Trigger* t = &mapTriggers[trigger];
    Entity* e = &t->entity;
    uint32_t now = gameClocks[CLOCK_WORLD];
    t->timer1 = now + (uint32_t)extra + 1800;
    if (now <= 1000) {
        return;
    }
    // Between the end and 150 after it neither branch applies, and the glow keeps its value.
    bool glowOver = G_TimeAhead(now, e->timers[TIMER_GLOW_END] + 150);
    if (glowOver) {
        e->glow = 0.0f;
        Map_PadLit(*t) = 0;
    } else if (G_TimeAhead(e->timers[TIMER_GLOW_END], now) && G_TimeAhead(now, e->timers[TIMER_GLOW_START] + 150)) {
        e->glow = 6.0f;
        Map_PadLit(*t) = 1;
    }
    // Taken before the end is overwritten. The start moves only when the old glow had run out, so
    // repeated calls extend one glow and do not restart it.
    bool passed = G_TimeAhead(now, e->timers[TIMER_GLOW_END]);
    e->timers[TIMER_GLOW_END] = now + (uint32_t)extra + 1800;
    if (passed) {
        e->timers[TIMER_GLOW_START] = now + (uint32_t)extra + 700;
    }
}

PLIXO_GAME_END
