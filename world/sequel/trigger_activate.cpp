// Trigger activation: the one entry by which triggers, entities, multitaps,
// the queue and the use key pass an activation, and each trigger type's
// reaction to it.
#include <cstring>

#include "effects/effects.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/fodder.h"
#include "game/game.h"
#include "game/move.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/theme.h"

// Routes an activation by its link class and carries out the reaction. G_ActivateTrigger brackets
// the work between G_EnterActivation and G_LeaveActivation, then toggles an entity, walks a
// multitap or hands a trigger to ReactToActivation. Reactions may activate further targets, so
// calls nest, and several mark their trigger spent or off before or after acting so that it does
// not run again. Entities and triggers also mirror each other: switching an entity reports to its
// linked trigger through G_NotifyEntityTrigger, while an entity embedded in a trigger is switched
// with that link masked. G_RestoreTrigger puts used triggers back.
PLIXO_GAME_BEGIN

namespace {

// A state other than on, such as spent or running, also becomes on.
void Toggle(Trigger* t) {
    t->state = t->state == TRIGGER_STATE_ON ? TRIGGER_STATE_OFF : TRIGGER_STATE_ON;
}

// Object states pass through here as well as trigger states, and some reactions copy one into the
// other, so the on and off values of the two sets have to agree.
int32_t ToggleState(int32_t state) {
    return state == TRIGGER_STATE_ON ? TRIGGER_STATE_OFF : TRIGGER_STATE_ON;
}

const EntityDef* DefOrNull(int32_t def) {
    return G_ValidDef(def) ? &entityDefs[def] : nullptr;
}

// The live entity of an index and its definition; null when the index is
// out of the table or the entity has no definition.
Entity* LiveEntityWithDef(int32_t entity, const EntityDef** def) {
    if (entity < 0 || entity >= numEntities) {
        return nullptr;
    }
    *def = DefOrNull(entities[entity].def);
    return *def != nullptr ? &entities[entity] : nullptr;
}

// The switch-time stamp of a switch, which a definition with an active
// modifier keeps.
void StampSwitch(Entity* e) {
    const EntityDef* d = DefOrNull(e->def);
    // An entity without a valid definition is stamped too.
    if (d == nullptr || d->values[DV_AI_ACTIVE_MODIFIER] == 0) {
        e->timers[TIMER_SWITCH] = gameClocks[CLOCK_WORLD];
    }
}

void ActivateMultitap(int32_t index, int32_t activator) {
    if (index < 0 || index >= numMapMultitaps || index >= MAP_MAX_MULTITAPS) {
        return;
    }
    // A copy: a target's reaction must not change the list being walked.
    Multitap tap = mapMultitaps[index];
    // The count comes from map data, so it is clamped to the size of the target arrays before the
    // walk.
    int32_t count = G_ClampInt(tap.count, 0, MAP_MULTITAP_TARGETS);
    for (int32_t k = 0; k < count; k++) {
        // Each target goes through the full entry with its own kind, so a multitap can lead to
        // entities, triggers or further multitaps.
        G_ActivateTrigger(tap.targets[k], activator, tap.kinds[k]);
    }
}

// Background, fan, guide, hologram and screen: the embedded entity goes
// off or on with the object.
void SwitchDisplay(int32_t target) {
    Trigger* t = &mapTriggers[target];
    if (!G_ValidDef(t->entity.def)) {
        return;
    }
    const EntityDef& d = entityDefs[t->entity.def];
    // A guide of this kind breaks instead of switching, and returns before its timers or states
    // are touched.
    if (t->type == TRIGGER_GUIDE && t->entity.attackKind == AI_BLOW && d.flags[DF_AI_FIRE_ON_ACTIVE]) {
        G_BreakTrigger(target, true);
        return;
    }
    t->entity.timers[TIMER_SWITCH] = gameClocks[CLOCK_WORLD];
    t->timer1 = gameClocks[CLOCK_WORLD];
    TriggerObject* o = G_TriggerObjectOf(target);
    // When the trigger has an object, the object's state decides the new one and the trigger is
    // brought into line with it, even if the two had differed.
    int32_t state = o != nullptr ? ToggleState(o->state) : ToggleState(t->state);
    if (o != nullptr) {
        o->state = state;
    }
    t->state = state;
    bool on = state == TRIGGER_STATE_ON;
    t->entity = G_SwitchEmbeddedEntity(t->entity, on);
    // A hologram going off starts no transform timer; the other display types start it in both
    // directions.
    if (t->type == TRIGGER_HOLOGRAM && !on) {
        return;
    }
    t->entity = G_StartTransformTimer(t->entity);
}

void ActivateBrick(int32_t target) {
    Trigger* t = &mapTriggers[target];
    TriggerObject* o = G_TriggerObjectOf(target);
    if (o == nullptr) {
        return;
    }
    int32_t before = o->state;
    // An activation halfway through reverses the move: a rising brick starts closing and a closing
    // one starts rising.
    if (before == OBJECT_STATE_UP || before == OBJECT_STATE_RISING) {
        // The spent test limits the break effect to the first activation, because the state is set
        // to spent further down. Setting it before this test would suppress the effect altogether.
        if (Map_BrickBreaks(*t) && Map_BrickMaterial(*t) == 1 && t->state != TRIGGER_STATE_SPENT) {
            FX_BreakTrigger(target, false, true);
        }
        o->state = OBJECT_STATE_CLOSING;
    } else if (before == OBJECT_STATE_DOWN || before == OBJECT_STATE_CLOSING) {
        o->state = OBJECT_STATE_RISING;
    }
    t->entity.timers[TIMER_SWITCH] = gameClocks[CLOCK_WORLD];
    t->state = TRIGGER_STATE_SPENT;
    if (t->type == TRIGGER_BRICK2) {
        t->entity = G_SwitchEmbeddedEntity(t->entity, true);
    }
    // Reads the object state just set: a breakable brick makes this sound when it starts rising
    // but not when it closes.
    if (t->type == TRIGGER_BRICK && (!Map_BrickBreaks(*t) || o->state == OBJECT_STATE_RISING) && t->extra >= 2) {
        G_TriggerSound(SND_WORLD_ELEVATOR_ON, t->centerX, t->centerY);
    }
}

void ActivateCounter(Trigger* t) {
    int32_t& count = Map_CounterValue(*t);
    // Counts up toward a stop that depends on the sign: -3 becomes -2 and 0 stays 0, while 4
    // becomes 5 and 9 stays 9. count is a reference, so the trigger itself changes.
    count = count < 1 ? G_ClampInt(count + 1, -10, 0) : G_ClampInt(count + 1, 0, 9);
    G_TriggerSound(SND_WORLD_COUNTER, t->centerX, t->centerY);
    // timer1 marks a quiet period of 1250 ms that each activation renews. One at 10000 sets timer2
    // to 10250 and timer1 to 11250; another at 10600 leaves timer2 alone, sets number to 0 and
    // moves timer1 to 11850.
    if (G_TimeAhead(gameClocks[CLOCK_WORLD], t->timer1)) {
        t->timer2 = gameClocks[CLOCK_WORLD] + 250;
        t->state = TRIGGER_STATE_ON;
        t->number = 1;
    } else {
        t->number = 0;
    }
    t->timer1 = gameClocks[CLOCK_WORLD] + 1250;
}

void ActivateDatabase(Trigger* t) {
    if (t->state != TRIGGER_STATE_ON || Map_Unlockable(*t) < 0) {
        return;
    }
    // Set before the challenge switch is tested, so with challenges off the trigger is still used
    // up although nothing is unlocked.
    t->state = TRIGGER_STATE_SPENT;
    if (!sysChallengesOn) {
        return;
    }
    // A link of 1 treats the value as a challenge; otherwise it is an index into cfgUnlockables
    // and needs the bounds test below.
    if (t->link == 1) {
        if (!Challenge_IsUnlocked(Map_Unlockable(*t))) {
            Challenge_Add(Map_Unlockable(*t), 1);
        }
    } else if (Map_Unlockable(*t) < numCfgUnlockables && Map_Unlockable(*t) < CFG_MAX_UNLOCKABLES && !cfgUnlockables[Map_Unlockable(*t)].unlocked) {
        Cfg_UnlockEntry(Map_Unlockable(*t));
    }
}

void ShowDialogue(Trigger* t) {
    if (t->link < 0) {
        return;
    }
    bool shown = G_ShowLevelMessage(t->link, t->centerX, (float)t->yMax, Map_VoiceIcon(*t), t->extra >= 2, t->extra == 1,
                                    Map_VoicePlacement(*t));
    // The voice goes with a message that was really shown; an extra of 2 or more shows the message
    // without it.
    if (shown && t->extra < 2) {
        Snd_PlayVoiceover(t->number);
    }
}

void DisableTarget(int32_t target) {
    Trigger* t = &mapTriggers[target];
    if (t->state != TRIGGER_STATE_ON) {
        return;
    }
    // Both the trigger and its object are turned off, so code that reads either one sees the same
    // state.
    int32_t other = G_TriggerLinkTarget(t->link);
    if (G_ValidTrigger(other)) {
        mapTriggers[other].state = TRIGGER_STATE_OFF;
        TriggerObject* o = G_TriggerObjectOf(other);
        if (o != nullptr) {
            o->state = OBJECT_STATE_OFF;
        }
    }
    // Goes off even when the link led nowhere. G_RestoreTrigger can set it on again.
    t->state = TRIGGER_STATE_OFF;
}

// With extra at 0 the doorway fires its links at once. Otherwise the activation changes its state
// and starts a 200 ms timer.
void ActivateDoorway(int32_t target, int32_t activator) {
    Trigger* t = &mapTriggers[target];
    if (t->extra == 0) {
        G_FireTrigger(target, activator, -1);
        return;
    }
    // Compares by order, so the numeric order of the trigger states matters here.
    if (t->state >= TRIGGER_STATE_RUNNING) {
        return;
    }
    // A locked doorway that is off goes to spent; one that is not locked, or that is in another
    // state below running, goes to running.
    t->state = Map_DoorLocked(*t) && t->state == TRIGGER_STATE_OFF ? TRIGGER_STATE_SPENT : TRIGGER_STATE_RUNNING;
    t->timer1 = gameClocks[CLOCK_WORLD] + 200;
    G_TriggerSound(SND_WORLD_DOOR_UNLOCK, t->centerX, t->centerY);
}

void ActivateLayer(int32_t target) {
    Trigger* t = &mapTriggers[target];
    if (Map_LayerMaterial(*t) > 0) {
        G_BreakTrigger(target, false);
    } else if (t->number > 0) {
        Map_LayerPicture(*t)++;
    }
    // Marked in each case, including a layer with no material and no further picture.
    Map_Broken(*t) = 1;
}

void CycleMonitor(int32_t target) {
    Trigger* t = &mapTriggers[target];
    int32_t& mode = Map_MonitorMode(*t);
    if (mode >= 0 && mode < 4) {
        // Flips the lowest bit, which swaps modes within a pair: 0 with 1 and 2 with 3.
        mode ^= 1;
        return;
    }
    TriggerObject* o = G_TriggerObjectOf(target);
    if (o == nullptr) {
        return;
    }
    // Modes outside 0 to 3 first turn an object that is on off. The next activation finds it off
    // and sets the mode to 0, and from then on the swap above applies.
    if (o->state != OBJECT_STATE_ON) {
        t->state = o->state;
        mode = 0;
    } else {
        o->state = OBJECT_STATE_OFF;
        t->state = TRIGGER_STATE_OFF;
    }
}

void ToggleObject(int32_t target) {
    Trigger* t = &mapTriggers[target];
    TriggerObject* o = G_TriggerObjectOf(target);
    int32_t state = ToggleState(o != nullptr ? o->state : t->state);
    if (o != nullptr) {
        o->state = state;
    }
    t->state = state;
    if (t->extra >= 1) {
        // Holds the end of the fade, not its start: an extra of 500 puts it 500 ahead of the world
        // clock.
        t->entity.timers[TIMER_TOGGLE_FADE] = gameClocks[CLOCK_WORLD] + (uint32_t)t->extra;
    }
}

void Relocate(const Trigger& t) {
    // link is used directly as a player slot, so a value outside the table is ignored.
    if (t.link < 0 || t.link >= ENTITY_MAX_PLAYERS) {
        return;
    }
    players[t.link].x = t.centerX;
    players[t.link].y = t.centerY;
}

void PlaySfx(const Trigger& t) {
    if (t.link == 2) {
        Snd_SetSample(t.number, Map_SampleDynamic(t), 1.0f, 0.0f, 0.0f, 0, 1, 1, 0, 1);
        sndLastVoiceover = -1;
        return;
    }
    Snd_PlaySampleAtPoint({t.centerX, t.centerY}, t.number, Map_SampleDynamic(t) != 0, false, t.link < 0);
}

void StartTicker(int32_t target) {
    Trigger* t = &mapTriggers[target];
    TriggerObject* o = G_TriggerObjectOf(target);
    // A ticker that runs ignores further activations. It can start again once its object is off,
    // which G_RestoreTrigger takes care of.
    if (o == nullptr || o->state != OBJECT_STATE_OFF) {
        return;
    }
    // The length is count x |link| x 100, so a count of 30 with a link of -10 gives 30000. The
    // link is widened before it is negated, and the product is formed in 64 bits, so neither step
    // overflows a 32-bit int.
    int64_t span = (int64_t)Map_TickerCount(*t) * (int64_t)(t->link < 0 ? -(int64_t)t->link : t->link) * 100;
    t->timer1 = gameClocks[CLOCK_WORLD] + (uint32_t)span;
    t->entity.timers[TIMER_TICKER_START] = gameClocks[CLOCK_WORLD] + 150;
    t->timer2 = gameClocks[CLOCK_WORLD] + 150;
    t->state = TRIGGER_STATE_ON;
    o->state = OBJECT_STATE_RUNNING;
}

void TransformPlayer(const Trigger& t) {
    if (t.link < 0 || t.link >= ENTITY_MAX_PLAYERS || !G_ValidDef(t.entity.def)) {
        return;
    }
    players[t.link] = G_TransformEntity(players[t.link], t.entity, true);
    // Works on the entity the transform returned, so the order of these two lines matters.
    players[t.link] = G_UpdateEntityObjects(players[t.link], true, false);
}

void UnlockOrUse(int32_t target) {
    Trigger* t = &mapTriggers[target];
    if (t->state == TRIGGER_STATE_SPENT) {
        return;
    }
    // Set before the link is followed: a chain that leads back here meets the spent test and ends.
    t->state = TRIGGER_STATE_SPENT;
    if (t->link != 0) {
        G_ActivateTrigger(G_TriggerLinkTarget(t->link), target, t->linkClass);
    }
}

void ActivateWater(int32_t target) {
    Trigger* t = &mapTriggers[target];
    TriggerObject* o = G_TriggerObjectOf(target);
    if (o == nullptr) {
        return;
    }
    // The sign of extra picks the direction from the on state, and the running state moves the
    // opposite way. With an extra of 40, water that is on rises and water that is running falls;
    // an extra of 0, or water already moving, changes nothing.
    if ((o->state == OBJECT_STATE_ON && t->extra > 0) || (o->state == OBJECT_STATE_RUNNING && t->extra < 0)) {
        o->state = OBJECT_STATE_RISING;
    } else if ((o->state == OBJECT_STATE_ON && t->extra < 0) || (o->state == OBJECT_STATE_RUNNING && t->extra >= 1)) {
        o->state = OBJECT_STATE_FALLING;
    }
}

void ToggleTaggedPolygons(Trigger* t) {
    if (t->state != TRIGGER_STATE_ON) {
        return;
    }
    // Going off makes this a one-time switch; a second pass would negate the counts back.
    t->state = TRIGGER_STATE_OFF;
    int32_t count = G_ClampInt(t->numTaggedPolygons, 0, TRIGGER_MAX_TAGGED);
    for (int32_t k = 0; k < count; k++) {
        int32_t p = t->taggedPolygons[k];
        if (p >= 0 && p < numMapPolygons && p < MAP_MAX_POLYGONS) {
            // The sign carries the switch while the size is kept: 6 points become -6. A polygon
            // tagged twice in the list would end up unchanged.
            mapPolygons[p].numPoints = -mapPolygons[p].numPoints;
        }
    }
}

// Relies on G_ActivateTrigger having checked the index and the type range. Types without a case
// fall to the default and do nothing.
void ReactToActivation(int32_t target, int32_t activator) {
    Trigger* t = &mapTriggers[target];
    uint32_t now = gameClocks[CLOCK_WORLD];
    switch (t->type) {
        case TRIGGER_ALWAYS:
        case TRIGGER_DELAY:
        case TRIGGER_FIELD:
        case TRIGGER_GHOST:
        case TRIGGER_PULSE:
        case TRIGGER_ROTAWAY:
            G_FireTrigger(target, activator, -1);
            break;
        case TRIGGER_AMBIENT:
            Toggle(t);
            t->timer1 = now + 1000;
            break;
        case TRIGGER_BACKGROUND:
        case TRIGGER_FAN:
        case TRIGGER_GUIDE:
        case TRIGGER_HOLOGRAM:
        case TRIGGER_SCREEN:
            SwitchDisplay(target);
            break;
        case TRIGGER_BREAKAWAY:
            G_ShatterTrigger(target);
            break;
        case TRIGGER_BRICK:
        case TRIGGER_BRICK2:
            ActivateBrick(target);
            break;
        case TRIGGER_COUNTER:
            ActivateCounter(t);
            break;
        case TRIGGER_DATABASE:
            ActivateDatabase(t);
            break;
        case TRIGGER_DIALOGUE:
            ShowDialogue(t);
            break;
        case TRIGGER_DISABLE:
            DisableTarget(target);
            break;
        case TRIGGER_DISPENSER:
            G_Dispense(target);
            break;
        case TRIGGER_DOOR:
            G_OperateDoor(target);
            break;
        case TRIGGER_PLATFORM:
            G_OperatePlatform(target);
            break;
        case TRIGGER_ELECYCLE:
        case TRIGGER_ELEVATOR:
            G_MoveElevator(target, t->object, true);
            break;
        case TRIGGER_ENVDAMAGE:
            G_BreakTrigger(target, false);
            break;
        case TRIGGER_EXIT:
        case TRIGGER_PORTAL:
            ActivateDoorway(target, activator);
            break;
        case TRIGGER_FOCUS:
            G_StartFocus(target);
            break;
        case TRIGGER_FODDER:
            mapFodderList = t->number;
            break;
        case TRIGGER_FODDEROPT:
            // The link picks the option slot, so both it and the definition are checked before the
            // table is written.
            if (G_ValidDef(t->entity.def) && t->link >= 0 && t->link < FODDER_OPTIONS) {
                mapFodderOptions[t->link] = t->entity.def;
            }
            break;
        case TRIGGER_FORBID:
        case TRIGGER_RAIN:
        case TRIGGER_SHADOW:
            Toggle(t);
            // Forbid has no timer to start, while rain gets 300 ms and shadow 250 ms.
            if (t->type != TRIGGER_FORBID) {
                t->timer1 = now + (t->type == TRIGGER_RAIN ? 300 : 250);
            }
            break;
        case TRIGGER_FORCEWALL:
            G_ToggleForcewall(target);
            break;
        case TRIGGER_GAS:
            Toggle(t);
            // Follows the state after the toggle, so the venting flag and the state cannot
            // disagree here. The timer is 1000 ms when gas starts and 2000 ms when it stops.
            Map_GasVenting(*t) = t->state == TRIGGER_STATE_ON ? 1 : 0;
            t->timer1 = now + (t->state == TRIGGER_STATE_ON ? 1000 : 2000);
            break;
        case TRIGGER_GUNCLOSET:
            G_OpenGunCloset(target);
            break;
        case TRIGGER_INFOCOMP:
            G_ShowTextScreen(target);
            break;
        case TRIGGER_LAYER:
            ActivateLayer(target);
            break;
        case TRIGGER_MANHOLE:
            G_ManholeSpawn(target, activator);
            break;
        case TRIGGER_SQUAD:
            G_SquadSpawn(target, activator);
            break;
        case TRIGGER_MONITOR:
            CycleMonitor(target);
            break;
        case TRIGGER_MUSIC:
            // A song outside the music folder neither plays nor becomes the
            // level's song.
            if (Map_NameInFolder(t->value, "G_ActivateTrigger")) {
                Snd_LoadMusic(t->value, t->link);
                Cfg_Set("snd_song", 0, t->value);
            }
            break;
        case TRIGGER_ODOR:
        case TRIGGER_SOUND:
        case TRIGGER_TEXBLOCK:
            ToggleObject(target);
            break;
        case TRIGGER_QUAKE:
            FX_Shake((float)t->link);
            break;
        case TRIGGER_RELOCATE:
            Relocate(*t);
            break;
        case TRIGGER_RESTORE:
            // Restores the linked trigger and leaves this one unchanged, so it can be used
            // repeatedly.
            G_RestoreTrigger(G_TriggerLinkTarget(t->link));
            break;
        case TRIGGER_SFX:
            PlaySfx(*t);
            break;
        case TRIGGER_SPAWNER:
            G_SpawnFromTrigger(target, t->centerX, t->centerY, t->entity.visColumn, t->number, t->link, t->link > 0,
                               false);
            break;
        case TRIGGER_STREAM:
            Snd_LoadAmbience(t->value, false);
            break;
        case TRIGGER_TELEPORT:
            Map_PadOn(*t) = Map_PadOn(*t) == 0 ? 1 : 0;
            t->entity.timers[TIMER_PAD_GLOW] = now + 1000;
            break;
        case TRIGGER_TEMPO:
            mapFodderSpeed = t->extra;
            break;
        case TRIGGER_TEXTAG:
            ToggleTaggedPolygons(t);
            break;
        case TRIGGER_THEME:
            // The link is the crossfade speed. As the switch is not immediate, activating the
            // theme that already runs has no effect.
            G_SetTheme(t->number, false, t->link);
            break;
        case TRIGGER_TICKER:
            StartTicker(target);
            break;
        case TRIGGER_TRANSFORM:
            TransformPlayer(*t);
            break;
        case TRIGGER_UNLOCK:
        case TRIGGER_USED:
            UnlockOrUse(target);
            break;
        case TRIGGER_WATER:
            ActivateWater(target);
            break;
        case TRIGGER_WATERFALL:
            Map_SwitchWaterfall(t, now);
            break;
        default:
            break;
    }
}

}  // namespace

// Switches a trigger's own entity. Its linkedObject names the trigger's
// used trigger, not an owner to tell, so the switch tells no one.
Entity G_SwitchEmbeddedEntity(Entity e, bool on) {
    int32_t linked = e.linkedObject;
    // G_SwitchTriggerEntity ends by notifying trigger linkedObject - 1, so 0 turns that into index
    // -1, which names no trigger. Without the mask, the used trigger would be switched as if it
    // owned this entity.
    e.linkedObject = 0;
    e = G_SwitchTriggerEntity(e, on);
    e.linkedObject = linked;
    return e;
}

uint32_t G_TriggerClock(const Trigger& t) {
    return G_GameClock(t.clock);
}

void G_TriggerSound(int32_t sample, float x, float y) {
    Snd_PlaySampleAtPoint({x, y}, sample, false, false, false);
}

void G_ActivateTrigger(int32_t target, int32_t activator, int32_t linkClass) {
    if (target < 0) {
        return;
    }
    // A refused entry returns without G_LeaveActivation. Once admitted, each path below reaches
    // the leave call, even when the class or target fits no branch, so the pair stays balanced.
    if (!G_EnterActivation(target, activator, linkClass)) {
        return;
    }
    if (linkClass == LNK_ENTITY) {
        G_ToggleLinkedEntity(target);
    } else if (linkClass == LNK_MTAP) {
        ActivateMultitap(target, activator);
    } else if (linkClass == LNK_TRIGGER && G_ValidTrigger(target) && mapTriggers[target].type >= 1 &&
               mapTriggers[target].type <= 79) {
        ReactToActivation(target, activator);
    }
    G_LeaveActivation();
}

// Takes the entity by value, so the caller has to store the result. Switching on clears hidden,
// but switching off does not set it; a caller that wants the entity hidden does that afterwards.
Entity G_SwitchTriggerEntity(Entity e, bool on) {
    if (on) {
        e.hidden = 0;
        e.spawnY = e.y;
        if (e.animateFace) {
            e.timers[TIMER_BLINK] = gameClocks[CLOCK_WORLD] + 200;
            e.blinkState = 0;
        }
    } else {
        e.firstActivation = 0;
    }
    const EntityDef* d = DefOrNull(e.def);
    if (d != nullptr && d->values[DV_AI_ACTIVE_MODIFIER] == 0) {
        int32_t slot = on ? S_WAKE : S_SLEEP;
        G_PlayDefSound(*d, slot, {e.x, e.y}, d->flags[DF_AI_ACID] != 0, d->flags[DF_FX_GLOBAL_AUDIO] != 0);
        float ox = (float)d->offsets[DO_FX_OFFSET][0];
        // The effect offset is mirrored for an entity with facing set, so 12 becomes -12, unless
        // its definition opts out.
        if (e.facing && !d->flags[DF_FX_NOFACE]) {
            ox = -ox;
        }
        FX_EntityEvent(e, e.def, e.visColumn, e.x + ox, e.y + (float)d->offsets[DO_FX_OFFSET][1], 2, 0);
    }
    // Reports the hidden value as it stands at this point. When switching off, hidden may still be
    // 0, which is why G_ToggleLinkedEntity sets it and then notifies again.
    G_NotifyEntityTrigger(e, e.hidden != 0);
    return e;
}

void G_NotifyEntityTrigger(const Entity& e, bool off) {
    // linkedObject counts from 1, so trigger 4 is stored as 5 and 0 means no link.
    int32_t index = e.linkedObject - 1;
    TriggerObject* o = G_TriggerObjectOf(index);
    if (o == nullptr) {
        return;
    }
    Trigger* t = &mapTriggers[index];
    o->state = off ? OBJECT_STATE_OFF : OBJECT_STATE_ON;
    // For types marked entityValue the embedded entity takes on the hidden state too, along with
    // the trigger and object states.
    if (t->type < TRIGGER_TYPE_COUNT && triggerTypes[t->type].entityValue) {
        t->entity.hidden = off ? 1 : 0;
        const EntityDef* d = DefOrNull(e.def);
        if (d == nullptr || d->values[DV_AI_ACTIVE_MODIFIER] == 0) {
            t->entity.timers[TIMER_SWITCH] = gameClocks[CLOCK_WORLD];
        }
        t->entity = G_StartTransformTimer(G_SwitchEmbeddedEntity(t->entity, t->state == TRIGGER_STATE_ON));
    }
    t->state = o->state;
}

void G_EntityTriggerAttack(int32_t entity) {
    const EntityDef* d = nullptr;
    Entity* e = LiveEntityWithDef(entity, &d);
    if (e == nullptr) {
        return;
    }
    if (d->flags[DF_AI_FIRE_ON_ACTIVE]) {
        G_EntityAttack(entity);
        // The entity is looked up again after the attack, and its index is tested against
        // numEntities below, in case the attack changed the table.
        e = &entities[entity];
    } else {
        // An entity that does not fire on activation has its first action put off by 500 ms
        // instead.
        e->timers[TIMER_FIRST] += 500;
    }
    // The expiring test keeps a limit already running from being extended by a later activation.
    if (entity < numEntities && d->flags[DF_AI_TEMP_ON_ACTIVE] && !e->expiring) {
        e->expiring = 1;
        e->timers[TIMER_TEMPMISSILE] = gameClocks[CLOCK_WORLD] + (uint32_t)d->values[DV_TEMPMISSILE];
    }
}

void G_ToggleLinkedEntity(int32_t entity) {
    const EntityDef* d = nullptr;
    Entity* e = LiveEntityWithDef(entity, &d);
    if (e == nullptr) {
        return;
    }
    uint32_t now = gameClocks[CLOCK_WORLD];
    // A kill switch flips visibility and sets the expiry to now, skipping the sounds, children and
    // trigger notice of a normal toggle.
    if (d->flags[DF_AI_KILLSWITCH]) {
        e->hidden = e->hidden ? 0 : 1;
        e->expiring = 1;
        e->timers[TIMER_TEMPMISSILE] = now;
        return;
    }
    // An entity that stops on firing counts as stopped when it is hidden or its pause time has
    // passed; its old switch time is then kept.
    bool stopped =
        d->values[DV_AI_STOP_ON_FIRING] > 0 && (e->hidden || G_TimeAhead(now, e->timers[TIMER_FIRING_PAUSE]));
    if (d->values[DV_AI_ACTIVE_MODIFIER] == 0 && !stopped) {
        e->timers[TIMER_SWITCH] = now;
    }
    if (!e->hidden) {
        *e = G_SwitchTriggerEntity(*e, false);
        // Has to follow the switch call, which leaves hidden alone, and come before the notice at
        // the end of this branch, which reads it.
        e->hidden = 1;
        if (d->flags[DF_FX_KEEP_EFFECTS]) {
            G_EntityTriggerAttack(entity);
            e = &entities[entity];
        }
        if (d->values[DV_AI_STOP_ON_FIRING] > 0) {
            e->timers[TIMER_FIRING_PAUSE] = now;
            e->wakeSoundPending = 0;
        }
        if (e->ammo[0] > 0 || e->attackOnTimer) {
            e->ammo[0] = 0;
            e->attackOnTimer = 0;
        }
        for (int32_t k = 0; k < numEntities; k++) {
            // Direct children are switched off along with the parent. This loop does not itself go
            // on to their children.
            if (k != entity && entities[k].parent == entity) {
                StampSwitch(&entities[k]);
                entities[k] = G_SwitchTriggerEntity(entities[k], false);
            }
        }
        G_NotifyEntityTrigger(entities[entity], entities[entity].hidden != 0);
        return;
    }
    *e = G_SwitchTriggerEntity(*e, true);
    // The base for the first action: with now at 8000, G_EntityTriggerAttack later adds 500 to it
    // for an entity that does not fire on activation.
    e->timers[TIMER_FIRST] = now;
    int32_t numb = d->values[DV_AI_NUMB];
    if (numb > 0) {
        e->timers[TIMER_NUMB] = now + (uint32_t)numb;
    }
    G_ActivateEntity(entity);
    for (int32_t k = 0; k < numEntities; k++) {
        if (k == entity || entities[k].parent != entity) {
            continue;
        }
        Entity* child = &entities[k];
        const EntityDef* cd = DefOrNull(child->def);
        StampSwitch(child);
        // Gives a child the same 500 ms wait, written out here because G_EntityTriggerAttack is
        // called just for the parent.
        if (cd == nullptr || !cd->flags[DF_AI_FIRE_ON_ACTIVE]) {
            child->timers[TIMER_FIRST] = now + 500;
        }
        if (numb > 0) {
            child->timers[TIMER_NUMB] = now + (uint32_t)numb;
        }
        // A child whose definition has a hide value or hide time of 1 or more stays hidden, as
        // hiding is part of its own behaviour.
        if (child->hidden && cd != nullptr && cd->values[DV_AI_HIDE_TIME] < 1 && cd->values[DV_AI_HIDE] < 1) {
            *child = G_SwitchTriggerEntity(*child, true);
        }
        G_ActivateEntity(k);
    }
    // Tested again because the activations above may have changed the number of entities.
    if (entity < numEntities) {
        G_EntityTriggerAttack(entity);
        G_NotifyEntityTrigger(entities[entity], entities[entity].hidden != 0);
    }
}

// Makes a trigger usable again without firing it. What that takes depends on the type; types
// without a case are left as they are.
void G_RestoreTrigger(int32_t trigger) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    Trigger* t = &mapTriggers[trigger];
    TriggerObject* o = G_TriggerObjectOf(trigger);
    switch (t->type) {
        case TRIGGER_ALWAYS:
        case TRIGGER_BUTTON:
        case TRIGGER_DELAY:
        case TRIGGER_DISABLE:
        case TRIGGER_EXIT:
        case TRIGGER_FIELD:
        case TRIGGER_GHOST:
        case TRIGGER_PLAYER:
        case TRIGGER_ROTAWAY:
        case TRIGGER_UNLOCK:
        case TRIGGER_USED:
            t->state = TRIGGER_STATE_ON;
            break;
        case TRIGGER_COOP1:
        case TRIGGER_COOP2:
        case TRIGGER_TRIGGER:
            // A hidden trigger is revealed in the branch below. One already visible needs work
            // just for the two coop types, so a plain trigger leaves here.
            if (!t->entity.hidden) {
                if (t->type == TRIGGER_TRIGGER) {
                    break;
                }
                t->state = TRIGGER_STATE_ON;
                if (o != nullptr) {
                    o->state = OBJECT_STATE_ON;
                }
                if (Map_GateOpening(*t) > 0.0f) {
                    G_TriggerSound(Map_GateOpening(*t) >= 180.0f ? SND_WORLD_TELEPORT_OPEN : SND_WORLD_DOOR_LATCH,
                                   t->centerX, t->centerY);
                    // The opening is lowered slightly after the sound is chosen: 180 plays the
                    // teleport sound and becomes 179.9.
                    Map_GateOpening(*t) -= 0.1f;
                }
                t->entity.timers[TIMER_GATE_PUSH] = gameClocks[CLOCK_REAL];
            } else {
                t->entity.hidden = 0;
                // Uses the clock this trigger runs on, not always the world clock, so the 400 ms
                // are counted on the trigger's own time.
                t->entity.timers[TIMER_SWITCH] = G_TriggerClock(*t) + 400;
                t->state = TRIGGER_STATE_ON + Map_OnBase(*t);
                G_TriggerSound(SND_WORLD_DOOR_UNLOCK, t->centerX, t->centerY);
            }
            break;
        case TRIGGER_PORTAL:
            // Reverses ActivateDoorway with the same sound and 200 ms timer. A portal already off
            // stays silent.
            if (t->state != TRIGGER_STATE_OFF) {
                t->state = TRIGGER_STATE_OFF;
                t->timer1 = gameClocks[CLOCK_WORLD] + 200;
                G_TriggerSound(SND_WORLD_DOOR_UNLOCK, t->centerX, t->centerY);
            }
            break;
        case TRIGGER_TICKER:
            if (o != nullptr) {
                // StartTicker accepts just an object that is off, so this is what allows another
                // run.
                o->state = OBJECT_STATE_OFF;
            }
            G_TriggerSound(SND_WORLD_COUNTER, t->centerX, t->centerY);
            break;
        default:
            break;
    }
}

PLIXO_GAME_END
