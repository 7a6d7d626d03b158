// Trigger activation: the one entry by which links, multitaps, the queue,
// sequences, the use key and deaths set a target going, and each trigger
// type's reaction to it.
#include "effects/effects.h"
#include "effects/hud.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"

// Routes an activation to its target and changes that target's state. G_ActivateTrigger brackets
// the work between G_EnterActivation and G_LeaveActivation and picks the entity, multitap or
// trigger route from the mode. A multitap calls G_ActivateTrigger again for its targets, so
// activations nest. A trigger is offered to ReactSimple first, and the switch in ReactToActivation
// sees what that leaves. Reactions work directly on mapTriggers and on the trigger's object, which
// can be null. G_RestoreTrigger is a separate route that re-arms a trigger without firing it.
PLIXO_GAME_BEGIN

namespace {

bool Spent(const Trigger& t) {
    return t.state == TRIGGER_STATE_SPENT;
}

// Object state 4 and the others toggle between on and off.
void ToggleObject(int32_t trigger) {
    TriggerObject* o = G_TriggerObjectOf(trigger);
    if (o != nullptr) {
        o->state = o->state == OBJECT_ON ? OBJECT_OFF : OBJECT_ON;
    }
}

void ReactCounter(Trigger* t) {
    int32_t link = t->link + 1;
    // The sign selects the range. A count below 1 climbs to 0 and stays there, as in -3 to -2; a
    // positive one climbs to 9 and stays there, as in 5 to 6.
    t->link = t->link < 1 ? G_ClampInt(link, -10, 0) : G_ClampInt(link, 0, 9);
    G_TriggerSample(*t, SND_WORLD_COUNTER);
    uint32_t now = G_WorldTime();
    // A step that arrives while timer1 still runs renews that window but leaves state and timer2
    // alone. After a step at 5000, one at 6000 moves timer1 from 6250 to 7250 while timer2 stays
    // at 5250.
    if (G_TimeAhead(t->timer1, now)) {
        t->number = 0;
        t->timer1 = now + 1250;
        return;
    }
    t->timer2 = now + 250;
    t->state = TRIGGER_STATE_ON;
    t->number = 1;
    t->timer1 = now + 1250;
}

// Doors and platforms: closed or closing ones open, open or opening ones
// close.
void ReactDoor(int32_t trigger) {
    Trigger* t = &mapTriggers[trigger];
    TriggerObject* o = G_TriggerObjectOf(trigger);
    if (o != nullptr) {
        switch (o->state) {
            case OBJECT_OFF:
            case OBJECT_CLOSED:
            case OBJECT_CLOSING:
                o->state = OBJECT_OPENING;
                break;
            case OBJECT_HELD_OPEN:
            case OBJECT_OPEN:
            case OBJECT_OPENING:
                o->state = OBJECT_CLOSING;
                break;
            // An object in a state outside these six is left as it is.
            default:
                break;
        }
    }
    // The sample does not depend on the object: it plays even when there is none to move.
    if (t->linkClass == LNK_DOOR_DOUBLE) {
        G_TriggerSample(*t, t->link > 0 ? SND_WORLD_DOOR_LARGE : SND_WORLD_DOOR_BASE);
    }
}

void ReactGas(Trigger* t) {
    uint32_t now = G_WorldTime();
    // link follows the state as 1 or 0. Switching off sets timer1 2000 ms ahead and is silent;
    // switching on sets it 1000 ms ahead and sounds.
    if (t->state == TRIGGER_STATE_ON) {
        t->state = TRIGGER_STATE_OFF;
        t->link = 0;
        t->timer1 = now + 2000;
        return;
    }
    t->state = TRIGGER_STATE_ON;
    t->link = 1;
    t->timer1 = now + 1000;
    G_TriggerSample(*t, SND_WORLD_GAS);
}

void ReactGuide(int32_t trigger) {
    Trigger* t = &mapTriggers[trigger];
    // number indexes entityDefs, so it is held against both the loaded count and the array size.
    // BreakGuide may leave -1 here, which ends the reaction before the object is toggled.
    if (t->number < 0 || t->number >= numEntityDefs || t->number >= ENTITY_MAX_DEFS) {
        return;
    }
    t->timer1 = G_WorldTime();
    TriggerObject* o = G_TriggerObjectOf(trigger);
    // Read before ToggleObject changes the state, since the sample below depends on the old one: a
    // guide that was on plays S_SLEEP. Without an object it plays S_WAKE.
    bool wasOn = o != nullptr && o->state == OBJECT_ON;
    ToggleObject(trigger);
    const EntityDef& d = entityDefs[t->number];
    Snd_PlaySampleAtPoint({t->centerX, t->centerY}, d.samples[wasOn ? S_SLEEP : S_WAKE], d.flags[DEF_AI_ACID] != 0,
                          d.flags[DEF_FX_GLOBAL_AUDIO] != 0);
}

void ReactMonitor(int32_t trigger) {
    Trigger* t = &mapTriggers[trigger];
    // Links pair up as 0 with 1 and 2 with 3, so two activations bring a monitor back. With
    // another link, say 7, an object that is on is first turned off, and the next activation sets
    // link to 0.
    switch (t->link) {
        case 0: t->link = 1; break;
        case 1: t->link = 0; break;
        case 2: t->link = 3; break;
        case 3: t->link = 2; break;
        default: {
            TriggerObject* o = G_TriggerObjectOf(trigger);
            if (o != nullptr && o->state == OBJECT_ON) {
                o->state = OBJECT_OFF;
            } else {
                t->link = 0;
            }
            break;
        }
    }
}

void ReactTicker(int32_t trigger) {
    Trigger* t = &mapTriggers[trigger];
    TriggerObject* o = G_TriggerObjectOf(trigger);
    uint32_t now = G_WorldTime();
    // Multiplied in 64 bits so that the limits below see the true product before it is narrowed. A
    // magnitude of 3 and a number of 5 give 1500 ms.
    int64_t period = (int64_t)Map_Magnitude(t->link) * t->number * 100;
    uint32_t p = (uint32_t)(period < 0 ? 0 : period > 2000000000 ? 2000000000 : period);
    // A ticker that is not off, or has no object, turns its link's sign round instead of starting.
    // The extra 250 ms goes to opposite cases: with p at 1500 and extra at 1, a turn sets timer1
    // to now + 1750 and a start to now + 1500.
    if (o == nullptr || o->state != OBJECT_OFF) {
        t->link = -t->link;
        t->timer1 = now + p + (t->extra == 1 ? 250 : 0);
        return;
    }
    t->timer1 = now + p + (t->extra != 1 ? 250 : 0);
    t->timer2 = now + 250;
    t->state = TRIGGER_STATE_ON;
    o->state = OBJECT_TICKING;
}

void ReactSfx(const Trigger& t) {
    // A negative link sets the last argument, the one ReactGuide fills from DEF_FX_GLOBAL_AUDIO.
    if (t.number >= 0 && t.number < SND_MAX_SAMPLES) {
        Snd_PlaySampleAtPoint({t.centerX, t.centerY}, t.number, false, t.link < 0);
    }
}

// Reactions of types that simply fire, toggle or hand over.
bool ReactSimple(int32_t trigger, int32_t activator) {
    Trigger* t = &mapTriggers[trigger];
    switch (t->type) {
        case TRIGGER_ALWAYS:
        case TRIGGER_DELAY:
        case TRIGGER_FIELD:
        case TRIGGER_PULSE:
        case TRIGGER_ROTAWAY:
            G_FireTrigger(trigger, activator);
            return true;
        case TRIGGER_BREAKAWAY:
            G_ShatterTrigger(trigger);
            return true;
        case TRIGGER_BRICK:
            G_ActivateBrick(trigger);
            return true;
        case TRIGGER_COUNTER:
            ReactCounter(t);
            return true;
        case TRIGGER_DOOR:
        case TRIGGER_PLATFORM:
            ReactDoor(trigger);
            return true;
        case TRIGGER_ELEVATOR:
            // An elevator trigger without an object still counts as handled, so the second switch
            // is not tried.
            if (t->object >= 0) {
                G_CallElevator(t->object, true);
            }
            return true;
        case TRIGGER_ENVDAMAGE:
            G_BreakTrigger(trigger);
            return true;
        case TRIGGER_EXIT:
            // With a nonzero link the first activation only unlocks the exit, and further ones do
            // nothing while it stays unlocked.
            if (t->link == 0) {
                G_FireTrigger(trigger, activator);
            } else if (t->state != TRIGGER_STATE_UNLOCKED) {
                t->state = TRIGGER_STATE_UNLOCKED;
                G_TriggerSample(*t, SND_WORLD_LOCK);
            }
            return true;
        case TRIGGER_FAN:
        case TRIGGER_TEXBLOCK:
            ToggleObject(trigger);
            return true;
        default:
            return false;
    }
}

void ReactToActivation(int32_t trigger, int32_t activator) {
    if (ReactSimple(trigger, activator)) {
        return;
    }
    Trigger* t = &mapTriggers[trigger];
    switch (t->type) {
        case TRIGGER_FISHTANK: G_BreakFishtank(trigger); break;
        case TRIGGER_FOCUS: G_FocusTrigger(trigger); break;
        case TRIGGER_FODDER:
            // A spent trigger leaves the fodder list in force; the TEMPO and THEME cases keep to
            // the same rule.
            if (!Spent(*t)) {
                mapFodderList = t->link;
            }
            break;
        case TRIGGER_FORBID:
        // The sign is the switch, so a link of 0 stays 0 and cannot be toggled.
        case TRIGGER_SOUND: t->link = -t->link; break;
        case TRIGGER_FORCEWALL: G_ToggleForceWall(trigger); break;
        case TRIGGER_GAS: ReactGas(t); break;
        case TRIGGER_GUIDE: ReactGuide(trigger); break;
        case TRIGGER_INFOCOMP: G_UseInfocomp(trigger); break;
        case TRIGGER_LAYER:
            // The mark is set after the break because BreakNow returns at once for a trigger
            // already marked broken; set first, it would suppress the debris. A layer with state 0
            // or less is marked without debris.
            if (t->state > 0.0f) {
                G_BreakTrigger(trigger);
            }
            Map_TriggerBroken(*t) = 1;
            break;
        case TRIGGER_MONITOR: G_StepMonitor(trigger); break;
        case TRIGGER_MUSIC:
            // A song outside the music folder neither plays nor becomes the
            // level's song.
            if (Map_NameInFolder(t->value, "G_ActivateTrigger")) {
                Snd_LoadMusic(t->value, t->link);
                Cfg_Set("snd_song", 0, t->value);
            }
            break;
        case TRIGGER_QUAKE: FX_ShakeLight((float)t->link); break;
        case TRIGGER_RELOCATE:
            // The player is moved whoever the activator was, and only the position changes.
            players[0].x = t->centerX;
            players[0].y = t->centerY;
            break;
        case TRIGGER_RESTORE: G_RestoreTrigger(G_TriggerLinkTarget(t->link)); break;
        case TRIGGER_SCREEN:
            // From link 1 two activations lead to 3, and the third turns the trigger into a
            // monitor. Later activations then take the TRIGGER_MONITOR case and swap links 3 and
            // 2. Since the type itself changes, Map_ForgetTriggerTypes is called in the same step.
            if (t->link == 1 || t->link == 2) {
                t->link++;
            } else {
                t->type = TRIGGER_MONITOR;
                t->link = 3;
                Map_ForgetTriggerTypes();
            }
            break;
        case TRIGGER_SFX: ReactSfx(*t); break;
        case TRIGGER_SPAWNER: G_SpawnerTrigger(trigger, {t->centerX, t->centerY}, t->link != 1); break;
        case TRIGGER_STREAM: Snd_LoadAmbience(t->value, false); break;
        case TRIGGER_TEMPO:
            if (!Spent(*t)) {
                mapFodderSpeed = G_ClampInt(t->link, 1, 20);
            }
            break;
        case TRIGGER_THEME:
            if (!Spent(*t)) {
                G_ThemeTrigger(trigger);
            }
            break;
        case TRIGGER_TICKER: ReactTicker(trigger); break;
        default: break;
    }
}

}  // namespace

// The trigger is ignored: all of them are timed by the world clock.
uint32_t G_TriggerClock(const Trigger&) {
    return gameClocks[CLOCK_WORLD];
}

void G_TriggerSample(const Trigger& t, int32_t sample) {
    Snd_PlaySampleAtPoint({t.centerX, t.centerY}, sample, false, false);
}

void G_ActivateTrigger(int32_t target, int32_t activator, int32_t mode) {
    if (target < 0 || mode < LNK_ENTITY || mode > LNK_MTAP) {
        return;
    }
    // A refused entry returns without G_LeaveActivation. Past this point each route must reach
    // that call, so a new early return below would upset the pairing.
    if (!G_EnterActivation(target, activator, mode)) {
        return;
    }
    if (mode == LNK_ENTITY) {
        G_TriggerEntity(target);
    } else if (mode == LNK_MTAP) {
        G_RelayMultitap(target, activator);
    } else if (G_ValidTrigger(target) && mapTriggers[target].type >= 1 && mapTriggers[target].type <= 47) {
        ReactToActivation(target, activator);
    }
    G_LeaveActivation();
}

void G_RelayMultitap(int32_t multitap, int32_t activator) {
    if (multitap < 0 || multitap >= numMapMultitaps || multitap >= MAP_MAX_MULTITAPS) {
        return;
    }
    // A copy: a target's reaction must not change the list being walked.
    Multitap tap = mapMultitaps[multitap];
    int32_t count = G_ClampInt(tap.count, 0, MAP_MULTITAP_TARGETS);
    // The activator is looked up as a trigger index, and its type alone decides whether this relay
    // restores or activates.
    bool byRestore = G_ValidTrigger(activator) && mapTriggers[activator].type == TRIGGER_RESTORE;
    for (int32_t k = 0; k < count; k++) {
        int32_t target = tap.targets[k];
        int32_t kind = tap.kinds[k];
        bool isTrigger = kind == LNK_TRIGGER && G_ValidTrigger(target);
        if (byRestore) {
            // A restore re-arms what the relay drives without setting it off.
            if (isTrigger) {
                G_RestoreTrigger(target);
            }
            continue;
        }
        // A restore trigger among the targets is carried out here directly, on the trigger its
        // link names, without passing through G_ActivateTrigger.
        if (isTrigger && mapTriggers[target].type == TRIGGER_RESTORE) {
            G_RestoreTrigger(G_TriggerLinkTarget(mapTriggers[target].link));
            continue;
        }
        G_ActivateTrigger(target, activator, kind);
    }
}

void G_StepMonitor(int32_t trigger) {
    ReactMonitor(trigger);
}

// The index is used unchecked, so the caller must pass a valid trigger.
void G_ActivateBrick(int32_t trigger) {
    Trigger* t = &mapTriggers[trigger];
    TriggerObject* o = G_TriggerObjectOf(trigger);
    bool grounded = Map_BrickGrounded(*t) != 0;
    if (o != nullptr) {
        // A brick caught in motion reverses: rising turns to falling and falling to rising.
        if (o->state == OBJECT_BRICK_RAISED || o->state == OBJECT_BRICK_RISING) {
            o->state = OBJECT_BRICK_FALLING;
            // The spent test must come before the state is set below. It limits the crumbling of a
            // grounded brick with extra 1 to its first activation.
            if (grounded && t->extra == 1 && !Spent(*t)) {
                FX_BreakTrigger(trigger, false, true);
            }
        } else if (o->state == OBJECT_BRICK_LOWERED || o->state == OBJECT_BRICK_FALLING) {
            o->state = OBJECT_BRICK_RISING;
        }
    }
    t->state = TRIGGER_STATE_SPENT;
    // Looks at the state after the change above. A grounded brick therefore sounds when it starts
    // to rise and is silent when it falls.
    bool rising = o != nullptr && o->state == OBJECT_BRICK_RISING;
    if ((!grounded || rising) && t->extra > 1) {
        G_TriggerSample(*t, SND_WORLD_ELEVATOR_ON);
    }
}

void G_FocusTrigger(int32_t trigger) {
    const Trigger& t = mapTriggers[trigger];
    uint32_t real = gameClocks[CLOCK_REAL];
    const Entity& p = players[0];
    // Tested before gameFocusEndTime is moved, so the flash comes when a focus begins during an
    // overdose and not when a running one is renewed. G_UpdateDrugTrip stops its tint while the
    // focus lasts.
    if (G_TimeAhead(p.timers[TIMER_OVERDOSE], real) && !G_TimeAhead(gameFocusEndTime, real)) {
        FX_AddScreenFlash(1.6f);
    }
    // Held between 1 and 20 seconds, so an extra of 0 still gives 1000 ms.
    int32_t d = G_ClampInt(t.extra, 1000, 20000);
    gameFocusEndTime = real + (uint32_t)d;
    G_ExtendHudTimers(d);
    cameraX = (int32_t)t.centerX;
    cameraY = (int32_t)t.centerY;
}

// Types not listed are left untouched, and an index that names no trigger is ignored, so callers
// can pass a link target unchecked.
void G_RestoreTrigger(int32_t trigger) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    Trigger* t = &mapTriggers[trigger];
    switch (t->type) {
        case TRIGGER_DELAY:
        case TRIGGER_EXIT:
        case TRIGGER_FIELD:
        case TRIGGER_ROTAWAY:
            t->state = TRIGGER_STATE_ON;
            break;
        case TRIGGER_TICKER: {
            TriggerObject* o = G_TriggerObjectOf(trigger);
            if (o != nullptr) {
                // With the object off, the next activation takes the starting branch of
                // ReactTicker instead of turning its link round.
                o->state = OBJECT_OFF;
            }
            G_TriggerSample(*t, SND_WORLD_COUNTER);
            break;
        }
        default:
            break;
    }
}

PLIXO_GAME_END
