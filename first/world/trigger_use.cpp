// The player's use key on the machines around the player, and the
// per-tick trigger pass: due delayed activations, pulses, forbid zones,
// contacts, use prompts and water effects.
#include "effects/effects.h"
#include "effects/hud.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/theme.h"
#include "world/use_reach.h"

PLIXO_GAME_BEGIN

uint32_t triggerEffectTime = 0;

namespace {

bool StrictlyInside(const Trigger& t, float x, float y) {
    return x > (float)t.xMin && x < (float)t.xMax && y > (float)t.yMin && y < (float)t.yMax;
}

int32_t ObjectState(int32_t trigger) {
    TriggerObject* o = G_TriggerObjectOf(trigger);
    return o != nullptr ? o->state : -1;
}

// The teleport's way out: the trigger its link names, -1 when it leads
// nowhere.
int32_t TeleportTarget(const Trigger& t) {
    int32_t target = G_TriggerLinkTarget(t.link);
    return t.type == TRIGGER_TELEPORT && t.linkClass != LNK_NONE && G_ValidTrigger(target) ? target : -1;
}

void Teleport(const Trigger& d) {
    Entity& p = players[0];
    p.velX = p.velY;
    p.onGround = 0;
    FX_Teleport(p.x, p.y, false, 1.0f, 1.0f);
    p.x = d.centerX;
    p.y = (float)d.yMin + 1.25f * p.width;
    Snd_PlaySample(SND_WORLD_TELEPORT_FOCUS, 1.0f, 0);
    p.appearing = 1;
    p.timers[TIMER_APPEAR] = G_WorldTime() + 200;
}

bool IsLift(int32_t ti) {
    return mapTriggers[ti].type == TRIGGER_ELEVATOR;
}

// The lift or teleport the player stands on: the object of its ground
// line, or a lift resting on the floor the player stands on (its shaft's
// floor runs under it). -1 none.
int32_t PlatformUnderPlayer(int32_t object) {
    if (object >= 0 && object < numMapTriggerObjects && object < MAP_MAX_TRIGGER_OBJECTS) {
        int32_t ti = mapTriggerObjects[object].trigger;
        if (G_ValidTrigger(ti) && (IsLift(ti) || mapTriggers[ti].type == TRIGGER_TELEPORT)) {
            return ti;
        }
    }
    return players[0].onGround ? G_LiftUnderFeet(players[0], mapVisCurrent, IsLift) : -1;
}

// A player on a lift's platform but another floor's line, or beside it at
// its level, is put on the lift, which carries what stands on it.
void BoardLift(int32_t ti) {
    Entity& p = players[0];
    int32_t line = G_PlatformLine(ti);
    float x = p.x;
    if (line < 0 || p.groundLinedef == line || !G_LiftBoardingX(p, ti, &x)) {
        return;
    }
    if (x != p.x) {
        // Moved onto the deck, it does not slide on off it.
        p.x = x;
        p.velX = 0.0f;
    }
    p.groundLinedef = line;
    p.velY = 0.0f;
    p.y = Map_LineYAt(mapLinedefs[line], p.x) + p.width - 1.0f;
}

// The lift or teleport the use key works on from the ground, given the
// object of the line the player stands on: one the key calls or that leads
// somewhere. -1 none.
int32_t PlatformUsed(int32_t object) {
    if (seqActive || !players[0].onGround) {
        return -1;
    }
    int32_t ti = PlatformUnderPlayer(object);
    if (ti < 0) {
        return -1;
    }
    if (IsLift(ti)) {
        return mapTriggers[ti].state != TRIGGER_STATE_OFF ? ti : -1;
    }
    return TeleportTarget(mapTriggers[ti]) >= 0 ? ti : -1;
}

// Step 1 of the use key: the lift or teleport under the player.
bool UseObjectUnderPlayer(int32_t object) {
    int32_t ti = PlatformUsed(object);
    if (ti < 0) {
        return false;
    }
    const Trigger& t = mapTriggers[ti];
    if (IsLift(ti)) {
        BoardLift(ti);
        G_CallElevator(t.object, false);
        return false;
    }
    Teleport(mapTriggers[TeleportTarget(t)]);
    return true;
}

// Whether a lock, terminal or button may be used now; its target in
// *target.
bool SwitchReady(int32_t ti, int32_t* target) {
    const Trigger& t = mapTriggers[ti];
    int32_t objectState = ObjectState(ti);
    *target = G_TriggerLinkTarget(t.link);
    if (objectState == OBJECT_PUSH_BUTTON) {
        if (G_TimeAhead(t.timer1, G_WorldTime())) {
            return false;
        }
        // An elevator the button calls through its target is on its way.
        if (G_ValidTrigger(*target)) {
            int32_t lift = G_TriggerLinkTarget(mapTriggers[*target].link);
            int32_t liftState = G_ValidTrigger(lift) ? ObjectState(lift) : -1;
            if (liftState == OBJECT_LIFT_UP || liftState == OBJECT_LIFT_DOWN) {
                return false;
            }
        }
    }
    if (t.state >= TRIGGER_STATE_UNLOCKED || t.linkClass == LNK_NONE || !G_ButtonUsable(ti) || *target < 0) {
        return false;
    }
    if (t.linkClass == LNK_TRIGGER) {
        if (!G_ValidTrigger(*target)) {
            return false;
        }
        int32_t s = ObjectState(*target);
        return s != OBJECT_TICKING && s != 7 && s != OBJECT_OPENING && s != OBJECT_CLOSING;
    }
    return t.linkClass == LNK_ENTITY || t.linkClass == LNK_MTAP;
}

void UseSwitch(int32_t ti) {
    int32_t target = -1;
    if (!SwitchReady(ti, &target)) {
        return;
    }
    Trigger* t = &mapTriggers[ti];
    if (t->type == TRIGGER_LOCK && players[0].keys < 1) {
        G_ShowMessage("I need a key!");
        Snd_PlayVoiceover(gameVoNegative);
        return;
    }
    bool push = ObjectState(ti) == OBJECT_PUSH_BUTTON;
    // A use the queue or the tick cannot take now is refused before the
    // switch is spent: it can be used again.
    bool queued = (t->type == TRIGGER_TRIGGER && !push) || t->type == TRIGGER_TERMINAL;
    if (queued ? G_TriggerQueueRefuses(target) : G_ActivationRefused(target)) {
        return;
    }
    bool wasOff = t->state == TRIGGER_STATE_OFF;
    if (t->linkClass != LNK_ENTITY && !push) {
        t->state = wasOff ? TRIGGER_STATE_UNLOCKED : TRIGGER_STATE_SPENT;
    } else {
        t->state = wasOff ? TRIGGER_STATE_ON : TRIGGER_STATE_OFF;
    }
    uint32_t now = G_WorldTime();
    if (t->type == TRIGGER_TERMINAL) {
        G_TriggerSample(*t, SND_WORLD_TERMINAL);
        t->timer1 = t->timer2 = now + 500;
        t->extra = 1;
    } else if (t->type == TRIGGER_LOCK) {
        G_TriggerSample(*t, SND_WORLD_LOCK);
        G_AddScore(1000);
        G_PlayerStat(5, -1);
    } else {
        t->timer1 = now + 200 + (push ? 800 : 0);
        G_TriggerSample(*t, push ? SND_WORLD_BUTTON : SND_WORLD_TRIGGER);
    }
    if (t->type == TRIGGER_TRIGGER && !push) {
        G_QueueTrigger(target, ti, 210);
    } else if (t->type == TRIGGER_TERMINAL) {
        G_QueueTrigger(target, ti, 510);
    } else {
        G_ActivateTrigger(target, ti, t->linkClass);
    }
}

void PickUpAmmo() {
    Entity& p = players[0];
    for (int32_t i = 0; i < numEntities && i < ENTITY_MAX; i++) {
        Entity& e = entities[i];
        int32_t slot = G_DefOf(e).stats[STAT_AI_AMMO_PICKUP];
        // The slot comes from a script: only the player's slots count.
        if (slot <= 0 || slot >= ENTITY_AMMO_SLOTS || e.ammoLife <= 0 || !G_EntitiesOverlap(e, p)) {
            continue;
        }
        e.removeRequest = 1;
        e.fxDisable = 1;
        e.pickedUp = 1;
        p.ammo[slot] = G_SaturateInt((int64_t)p.ammo[slot] + e.ammoLife);
        G_PlayerStat(slot + 10, 0);
    }
}

// Keeps the player out of a forbid zone.
void Forbid(const Trigger& t) {
    Entity& p = players[0];
    if (p.x < (float)t.xMin || p.x > (float)t.xMax || p.y < (float)t.yMin || p.y > (float)t.yMax) {
        return;
    }
    if (t.state == 1.0f) {
        if (p.velX < -0.1f && p.x > t.centerX) {
            p.x = (float)t.xMax;
            p.velX = 0.0f;
        } else if (p.velX > 0.1f && p.x < t.centerX) {
            p.x = (float)t.xMin;
            p.velX = 0.0f;
        }
        return;
    }
    if (p.velY < -0.1f && p.y > t.centerY) {
        p.y = (float)t.yMax;
        p.velY = 0.0f;
    } else if (p.velY > 0.1f && p.y < t.centerY) {
        p.y = (float)t.yMin;
        p.velY = 0.0f;
    }
}

// An exit with a link that is not off asks for the use key.
bool ExitAsksForUse(const Trigger& t) {
    return t.type == TRIGGER_EXIT && t.link != 0 && t.state != TRIGGER_STATE_OFF;
}

// A switch, terminal or lock that is linked and not yet used up.
bool SwitchOffersUse(int32_t ti) {
    const Trigger& t = mapTriggers[ti];
    bool usable = t.type == TRIGGER_TERMINAL || t.type == TRIGGER_LOCK ||
                  (t.type == TRIGGER_TRIGGER && G_ButtonUsable(ti));
    return usable && t.link != 0 && t.state != TRIGGER_STATE_UNLOCKED && t.state != TRIGGER_STATE_SPENT;
}

// What the use prompt offers: a ready switch, an information computer or
// an exit that asks for the key.
bool OffersUse(int32_t ti) {
    const Trigger& t = mapTriggers[ti];
    return SwitchOffersUse(ti) || t.type == TRIGGER_INFOCOMP || ExitAsksForUse(t);
}

bool TeleportLeads(int32_t ti) {
    return TeleportTarget(mapTriggers[ti]) >= 0;
}

// A lift at rest that the key would call.
bool LiftCallable(int32_t ti) {
    int32_t state = ObjectState(ti);
    return IsLift(ti) && mapTriggers[ti].state != TRIGGER_STATE_OFF &&
           (state == OBJECT_LIFT_BOTTOM || state == OBJECT_LIFT_TOP);
}

// What the body reaches beside it: a use box at its height, or a lift or
// teleport from the floor beside it.
bool ReachesBeside(const Entity& p, int32_t ti) {
    return (OffersUse(ti) && G_UseBoxHoldsPlayer(p, ti)) || G_PlatformBeside(p, ti, TeleportLeads, LiftCallable);
}

// The use prompt over a trigger that offers use; whether it did.
bool PromptUse(int32_t ti) {
    const Trigger& t = mapTriggers[ti];
    if (SwitchOffersUse(ti)) {
        G_SetUsePrompt((int32_t)t.centerX, t.yMin, ti);
    } else if (OffersUse(ti)) {
        G_SetUsePrompt((int32_t)t.centerX, (int32_t)players[0].y, ti);
    } else {
        return false;
    }
    return true;
}

// The use prompt of what the body reaches beside it: a teleport's over its
// pad, as when standing on it, a lift's over its shaft.
void PromptBeside(int32_t ti) {
    const Trigger& t = mapTriggers[ti];
    int32_t line = G_PlatformLine(ti);
    if (t.type == TRIGGER_TELEPORT && line >= 0) {
        G_SetUsePrompt((int32_t)mapLinedefs[line].x1 + 32, (int32_t)mapLinedefs[line].y1, ti);
    } else if (IsLift(ti)) {
        G_SetUsePrompt((int32_t)t.centerX, (int32_t)players[0].y, ti);
    } else {
        PromptUse(ti);
    }
}

// The player touches triggers while alive, not appearing, and while no
// camera focus runs.
bool CanTouch(uint32_t now) {
    const Entity& p = players[0];
    return p.health >= 1 && !G_TimeAhead(p.timers[TIMER_APPEAR], now) &&
           !G_TimeAhead(gameFocusEndTime, gameClocks[CLOCK_REAL]);
}

// A player on a lift uses the lift, not a call switch beside it; one on a
// teleport that leads somewhere is taken away by the key.
bool StandsOnPlatform(int32_t object) {
    int32_t ti = PlatformUnderPlayer(object);
    return players[0].onGround && ti >= 0 && (IsLift(ti) || TeleportLeads(ti));
}

int32_t ObjectUnderPlayer() {
    int32_t l = players[0].groundLinedef;
    return l >= 0 && l < numMapLinedefs ? mapLinedefObjects[l] : -1;
}

// Contact and the use prompt of one trigger in the camera's column; whether
// it offered use.
bool Touch(int32_t ti, uint32_t now) {
    const Trigger& t = mapTriggers[ti];
    const Entity& p = players[0];
    if (!CanTouch(now) || !StrictlyInside(t, p.x, p.y)) {
        return false;
    }
    if (!ExitAsksForUse(t)) {
        G_FireTrigger(ti, -1);
    }
    return PromptUse(ti);
}

bool UpdateOne(int32_t ti, uint32_t now, bool effectsDue) {
    Trigger* t = &mapTriggers[ti];
    // A held spawner lets its creatures out one a frame once the player is
    // clear of it.
    if (t->type == TRIGGER_SPAWNER && Map_SpawnsHeld(*t) > 0 && G_ValidDef(t->number) &&
        !G_WithinPlayerReach({t->centerX, t->centerY}, entityTemplates[t->number])) {
        Map_SpawnsHeld(*t)--;
        G_SpawnerTrigger(ti, {t->centerX, t->centerY}, t->link != 1);
    }
    if (t->type == TRIGGER_PULSE) {
        if (t->state == TRIGGER_STATE_ON && !G_TimeAhead(t->timer1, now)) {
            G_ActivateTrigger(ti, -1, LNK_TRIGGER);
            mapTriggers[ti].timer1 = now + (uint32_t)(t->extra > 0 ? t->extra : 0);
        }
        return false;
    }
    if (t->type == TRIGGER_FORBID && (t->link == 1 || t->link == 3)) {
        Forbid(*t);
        return false;
    }
    bool offered = Touch(ti, now);
    if (!effectsDue) {
        return offered;
    }
    if (t->type == TRIGGER_WATERFALL) {
        FX_WaterfallSpray(ti);
    } else if (t->type == TRIGGER_WINDOW && t->link >= 1 && Map_TriggerBroken(*t) &&
               G_CurrentTheme().environment == ENV_RAININT) {
        FX_EdgeDrips(ti);
    }
    return offered;
}

// What the use key does to one trigger the player reaches.
void UseTrigger(int32_t ti) {
    const Trigger& t = mapTriggers[ti];
    if (t.type == TRIGGER_TELEPORT) {
        int32_t target = TeleportTarget(t);
        if (target >= 0) {
            Teleport(mapTriggers[target]);
        }
    } else if (IsLift(ti)) {
        G_CallElevator(t.object, false);
    } else if (t.type == TRIGGER_INFOCOMP) {
        G_UseInfocomp(ti);
    } else if (t.type == TRIGGER_EXIT && t.link != 0) {
        G_FireTrigger(ti, -1);
    } else if (t.type == TRIGGER_LOCK || t.type == TRIGGER_TERMINAL || t.type == TRIGGER_TRIGGER) {
        UseSwitch(ti);
    }
}

}  // namespace

int32_t G_PlatformUsedFromGround() {
    return PlatformUsed(ObjectUnderPlayer());
}

void G_PlayerUse(int32_t index) {
    const Entity& p = players[0];
    if (UseObjectUnderPlayer(index)) {
        return;
    }
    int32_t count = G_ClampInt(mapVisCurrent.numTriggers, 0, VIS_MAX_TRIGGERS);
    bool inUseBox = false;
    for (int32_t k = 0; k < count; k++) {
        int32_t ti = mapVisCurrent.triggers[k];
        if (!G_ValidTrigger(ti)) {
            continue;
        }
        if (seqActive ? ti != index : !StrictlyInside(mapTriggers[ti], p.x, p.y)) {
            continue;
        }
        inUseBox = inUseBox || OffersUse(ti);
        UseTrigger(ti);
    }
    // A player whose point lies in no use box uses the one its body stands
    // beside, as the prompt offered it.
    if (!seqActive && !inUseBox && !StandsOnPlatform(index)) {
        int32_t beside = G_UseBoxBeside(p, mapVisCurrent, ReachesBeside);
        if (beside >= 0 && IsLift(beside)) {
            BoardLift(beside);
        }
        if (beside >= 0) {
            UseTrigger(beside);
        }
    }
    PickUpAmmo();
}

void G_UpdateTriggers() {
    G_RunTriggerQueue();
    uint32_t now = G_WorldTime();
    bool effectsDue = !G_TimeAhead(triggerEffectTime, now);
    int32_t count = G_ClampInt(mapVisCurrent.numTriggers, 0, VIS_MAX_TRIGGERS);
    bool offered = false;
    for (int32_t k = 0; k < count; k++) {
        int32_t ti = mapVisCurrent.triggers[k];
        if (G_ValidTrigger(ti)) {
            offered = UpdateOne(ti, now, effectsDue) || offered;
        }
    }
    if (!offered && !seqActive && CanTouch(now) && !StandsOnPlatform(ObjectUnderPlayer())) {
        int32_t beside = G_UseBoxBeside(players[0], mapVisCurrent, ReachesBeside);
        if (beside >= 0) {
            PromptBeside(beside);
        }
    }
    if (effectsDue) {
        triggerEffectTime = now + 100;
    }
}

PLIXO_GAME_END
