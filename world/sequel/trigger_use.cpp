// The use key on triggers: buttons, locks, terminals, closets, dispensers,
// lifts, text screens and teleports.
#include <cstdio>
#include <cstring>

#include "effects/effects.h"
#include "frontend/gui.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/challenge/challenge.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/use_reach.h"

// Carries out a player's use of something in the world, from the key press to its effect.
// G_PlayerUse settles what is used, a touched item, a gadget or a trigger, and branches on the
// trigger's type. Closets and dispensers work over time: a use leaves a state and timers on the
// trigger, and later calls compare the world clock with them. So G_OpenGunCloset has to come
// first, and G_TakeGunCloset hands out the contents only once the timer set there has passed.
PLIXO_GAME_BEGIN

namespace {

// The item entity that touches the player is taken.
void TakeItem(int32_t player, int32_t item) {
    // The flags only mark the entity. Its record stays in place, so def and ammoLife can still be
    // read below.
    Entity* e = &entities[item];
    e->dying = 1;
    e->disabled = 1;
    G_ItemPicked(*e) = 1;
    G_ItemPicker(*e) = player;
    if (G_ValidDef(e->def)) {
        int32_t slot = entityDefs[e->def].values[DV_AI_AMMO_PICKUP];
        // An item whose slot is negative or past the table gives no ammo, but it is taken all the
        // same.
        if (slot >= 0 && slot < ENTITY_AMMO_SLOTS) {
            G_PlayerStat(player, PSTAT_AMMO + slot, e->ammoLife, false);
        }
    }
}

// Buttons, locks, terminals and plain use triggers.
void UseSwitch(int32_t player, int32_t trigger) {
    Trigger* t = &mapTriggers[trigger];
    int32_t target = G_TriggerLinkTarget(t->link);
    if (target < 0) {
        return;
    }
    // Keys are counted on players[0] whoever uses the lock, and the key is spent from player 0
    // below, so all players share one supply.
    if (t->type == TRIGGER_LOCK && players[0].keys <= 0) {
        G_ShowMessage(player, numPlayers > 1 ? "We need a key!" : "I need a key!");
        Snd_PlayVoiceover(player == 1 ? gameVoice2 : gameVoice1);
        return;
    }
    // A use the queue or the tick cannot take now is refused before the
    // switch is spent (or a key taken): it can be used again.
    bool queued = t->type == TRIGGER_TERMINAL || t->type == TRIGGER_LOCK || t->type == TRIGGER_TRIGGER;
    // queued must name the same types that call G_QueueTrigger in the switch below. A button
    // activates its target at once, so it asks the other check.
    if (queued ? G_TriggerQueueRefuses(target) : G_ActivationRefused(target)) {
        return;
    }
    // A toggle flips between ON and OFF at each use. The others go one way, OFF to RUNNING or ON
    // to SPENT, and a use in another state leaves the state as it is.
    bool toggles = t->type == TRIGGER_BUTTON || (t->type == TRIGGER_TRIGGER && t->linkClass == LNK_ENTITY);
    if (toggles) {
        t->state = t->state == TRIGGER_STATE_ON ? TRIGGER_STATE_OFF : TRIGGER_STATE_ON;
    } else if (t->state == TRIGGER_STATE_OFF) {
        t->state = TRIGGER_STATE_RUNNING;
    } else if (t->state == TRIGGER_STATE_ON) {
        t->state = TRIGGER_STATE_SPENT;
    }
    uint32_t clock = G_TriggerClock(*t);
    switch (t->type) {
        case TRIGGER_TERMINAL:
            G_TriggerSound(SND_WORLD_TERMINAL, t->centerX, t->centerY);
            Map_TerminalUsed(*t) = 1;
            t->timer1 = t->timer2 = clock + 500;
            // The target is queued at 510, just behind the timers' 500. The plain trigger keeps
            // the same gap of 10 with 210 and 200.
            G_QueueTrigger(target, trigger, 510);
            break;
        case TRIGGER_LOCK:
            t->timer1 = clock + 400;
            G_TriggerSound(SND_WORLD_LOCK, t->centerX, t->centerY);
            G_AddScore(1000);
            G_PlayerStat(0, PSTAT_KEYS, -1, false);
            G_QueueTrigger(target, trigger, 400);
            break;
        case TRIGGER_TRIGGER:
            t->timer1 = t->timer2 = clock + 200;
            if (Map_HidesWhenUsed(*t)) {
                t->entity.hidden = 1;
                t->entity.animateFace = 1;
                t->entity.timers[TIMER_SWITCH] = clock + 400;
                t->entity.timers[TIMER_UNLOCK_SOUND] = clock + 250;
            }
            G_TriggerSound(SND_WORLD_TRIGGER, t->centerX, t->centerY);
            G_QueueTrigger(target, trigger, 210);
            break;
        case TRIGGER_BUTTON:
            t->timer1 = t->timer2 = clock + 1000;
            G_TriggerSound(SND_WORLD_BUTTON, t->centerX, t->centerY);
            G_ActivateTrigger(target, trigger, t->linkClass);
            break;
        default:
            break;
    }
}

// A player on a lift's platform but the line of the floor beneath it (a
// lift at the floor of its shaft), or one beside it at its level that the
// use key reached it from (beside), is put on the lift, which carries what
// stands on it.
void BoardLift(int32_t player, int32_t trigger, bool beside) {
    Entity& e = players[player];
    int32_t line = G_PlatformLine(trigger);
    float x = e.x;
    // x starts as the player's own position, and G_LiftBoardingX may replace it or refuse. A
    // player whose ground is already this line is left untouched.
    if (line < 0 || e.groundLinedef == line || !(beside || G_StandsOnPlatform(e, trigger)) ||
        !G_LiftBoardingX(e, trigger, &x)) {
        return;
    }
    if (x != e.x) {
        // Moved onto the deck, it does not slide on off it.
        e.x = x;
        e.velocityX = 0.0f;
    }
    e = G_SetGround(e, line);
    // The height comes last because it depends on the line at the new x: a line at 100 there and a
    // width of 24 give a y of 123.
    e.y = Map_LineYAt(mapLinedefs[line], e.x) + e.width - 1.0f;
}

}  // namespace

void G_PlayerUse(int32_t player, int32_t trigger) {
    if (!G_ValidPlayer(player)) {
        return;
    }
    PlayerState* state = &playerStates[player];
    // Raised first and cleared once the use finds an item, a gadget or a valid trigger, so a press
    // that finds nothing leaves it at 1.
    state->useReloads = 1;
    // What the prompt offers is within the player's reach.
    bool reached = trigger == -1;
    // With -1 the choice has a fixed order: touched item, then gadget, then the prompt's trigger.
    // A gadget still under the pickup lock is passed over, not waited for.
    if (trigger == -1) {
        int32_t item = state->touchedPickup;
        if (item >= 0 && item < numEntities) {
            TakeItem(player, item);
            state->useReloads = 0;
            return;
        }
        if (gameUseCandidate >= 0 && G_TimeAhead(gameClocks[CLOCK_REAL], gamePickupLockTime)) {
            G_SwapGadget(gameUseCandidate);
            state->useReloads = 0;
            return;
        }
        // reached was set before this overwrite, so a trigger taken from the prompt counts as
        // within reach for BoardLift, while one passed in by index does not.
        trigger = state->promptTrigger;
    }
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    state->useReloads = 0;
    G_UseLinkedTrigger(trigger);
    Trigger* t = &mapTriggers[trigger];
    switch (t->type) {
        case TRIGGER_BUTTON:
        case TRIGGER_LOCK:
        case TRIGGER_TERMINAL:
        case TRIGGER_TRIGGER:
            UseSwitch(player, trigger);
            break;
        case TRIGGER_COOP1:
        case TRIGGER_COOP2:
            state->pushedGate = trigger;
            break;
        case TRIGGER_DISPENSER:
            G_Dispense(trigger);
            break;
        case TRIGGER_ELECYCLE:
        case TRIGGER_ELEVATOR: {
            TriggerObject* o = G_TriggerObjectOf(trigger);
            // A lift already in motion gives the key back its 1, though boarding and the move call
            // below still run.
            if (o != nullptr && (o->state == OBJECT_STATE_RISING || o->state == OBJECT_STATE_FALLING)) {
                state->useReloads = 1;
            }
            // Boarding comes before the move, so that a lift set going by this use already has the
            // player on its line.
            BoardLift(player, trigger, reached);
            G_MoveElevator(trigger, t->object, false);
            break;
        }
        case TRIGGER_EXIT:
        case TRIGGER_PORTAL:
            G_FireTrigger(trigger, -1, player);
            break;
        case TRIGGER_GUNCLOSET:
            G_OpenGunCloset(trigger);
            break;
        case TRIGGER_INFOCOMP:
            G_ShowTextScreen(trigger);
            break;
        case TRIGGER_TELEPORT:
            G_TeleportPlayer(player, t->object, G_TriggerLinkTarget(t->link));
            break;
        default:
            break;
    }
}

// Only buttons linked to an elevator can be refused. With the elevator's yMax at 200, a button
// with yMax 120 works while the lift is UP and one with 260 while it is DOWN; an equal 200 goes
// with UP. In other states, such as rising or falling, the answer is false.
bool G_ButtonUsable(int32_t trigger) {
    if (!G_ValidTrigger(trigger) || mapTriggers[trigger].type != TRIGGER_BUTTON) {
        return true;
    }
    const Trigger& b = mapTriggers[trigger];
    int32_t target = G_TriggerLinkTarget(b.link);
    if (!G_ValidTrigger(target) || mapTriggers[target].type != TRIGGER_ELEVATOR) {
        return true;
    }
    const TriggerObject* o = G_TriggerObjectOf(target);
    int32_t state = o != nullptr ? o->state : -1;
    if (state == OBJECT_STATE_UP) {
        return b.yMax <= mapTriggers[target].yMax;
    }
    if (state == OBJECT_STATE_DOWN) {
        return b.yMax > mapTriggers[target].yMax;
    }
    return false;
}

void G_UseLinkedTrigger(int32_t trigger) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    Trigger* t = &mapTriggers[trigger];
    int32_t used = Map_UsedTrigger(*t);
    if (!G_ValidTrigger(used) || used == trigger || mapTriggers[used].type != TRIGGER_USED) {
        return;
    }
    // Cleared before the activation, so the link fires once and a chain that leads back to this
    // trigger finds nothing left to fire.
    Map_UsedTrigger(*t) = -1;
    G_ActivateTrigger(used, trigger, LNK_TRIGGER);
}

void G_ShowTextScreen(int32_t trigger) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    Trigger* t = &mapTriggers[trigger];
    char path[MAP_TEXT_LENGTH + 32];
    // A value of "intro" gives script/gui/txt_intro.txt. The fixed text and the terminator need 20
    // characters of the 32 added to the buffer.
    snprintf(path, sizeof(path), "script/gui/txt_%s.txt", t->value);
    if (Map_NameInFolder(t->value, "G_ShowTextScreen")) {
        GUI_PageMessage(path);
    }
    // The state, the timers and the unlock below follow even when the name check kept the page
    // from being shown.
    t->state = TRIGGER_STATE_ON;
    t->timer1 = gameClocks[CLOCK_WORLD] + 1000;
    t->timer2 = gameClocks[CLOCK_WORLD] + 500;
    int32_t entry = Cfg_UnlockableIndex(t->value);
    if (entry >= 0 && entry < numCfgUnlockables && !cfgUnlockables[entry].unlocked) {
        Cfg_UnlockEntry(entry);
    }
}

void G_OpenGunCloset(int32_t trigger) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    Trigger* t = &mapTriggers[trigger];
    // Compared by order, so the position of RUNNING in the enum decides which closets can still be
    // opened.
    if (t->state >= TRIGGER_STATE_RUNNING) {
        return;
    }
    G_TriggerSound(SND_WORLD_CLOSET, t->centerX, t->centerY);
    t->timer1 = gameClocks[CLOCK_WORLD] + 500;
    t->state = TRIGGER_STATE_RUNNING;
}

void G_TakeGunCloset(int32_t trigger, int32_t player) {
    if (!G_ValidTrigger(trigger) || !G_ValidPlayer(player)) {
        return;
    }
    Trigger* t = &mapTriggers[trigger];
    uint32_t now = gameClocks[CLOCK_WORLD];
    // Only the last taker is remembered: the same player cannot take twice in a row.
    if (t->state != TRIGGER_STATE_RUNNING || Map_ClosetTaker(*t) == player || !G_TimeAhead(now, t->timer1)) {
        return;
    }
    if (G_ValidDef(t->entity.def)) {
        const EntityDef& d = entityDefs[t->entity.def];
        G_PlayDefSound(d, S_WAKE, {t->centerX, t->centerY});
    }
    Map_ClosetTaker(*t) = player;
    // One player alone pays 2 uses, several pay 1 each. A count of 2 is thus spent by one take
    // alone, or by two players in turn.
    Map_ClosetUses(*t) -= numPlayers > 1 ? 1 : 2;
    if (Map_ClosetUses(*t) <= 0) {
        t->state = TRIGGER_STATE_SPENT;
        t->timer2 = now + 500;
    }
    for (int32_t k = PSTAT_GRENADES; k <= PSTAT_LAST_AMMO; k++) {
        if (k == PSTAT_WEAPON_SLOT) {
            continue;
        }
        // The counts are read from the closet's own entity and not lowered, so the next taker is
        // offered the same amounts.
        int32_t count = *G_PlayerStatField(&t->entity, k);
        if (count <= 0) {
            continue;
        }
        int32_t icon = G_HudIconDef(k);
        if (G_ValidDef(icon) && entityDefs[icon].unlockable >= 0) {
            Cfg_UnlockEntry(entityDefs[icon].unlockable);
        }
        int32_t* stat = G_PlayerStatField(&players[player], k);
        // The gift is cut to the room left: with 980 of 999 and 50 offered, 19 are added. A player
        // at or over the limit gets 0.
        int32_t room = (k == PSTAT_GRENADES ? 99 : 999) - *stat;
        G_PlayerStat(player, k, G_ClampInt(count, 0, room > 0 ? room : 0), false);
        // The weapon is the player's now: a later pick-up of it is no news
        // to switch to.
        if (k > PSTAT_AMMO) {
            weaponSeenFlags[player][k - PSTAT_AMMO] = 1;
        }
    }
}

void G_Dispense(int32_t trigger) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    Trigger* t = &mapTriggers[trigger];
    TriggerObject* o = G_TriggerObjectOf(trigger);
    uint32_t now = gameClocks[CLOCK_WORLD];
    // Each accepted use leaves the object OFF or SPENT, so it must be set ON again elsewhere
    // before the next one, even after timer3 has passed.
    if (G_TimeAhead(t->timer3, now) || o == nullptr || o->state != OBJECT_STATE_ON) {
        return;
    }
    Entity* e = &t->entity;
    Snd_PlaySampleAt(t->centerX, t->centerY + 48.0f, SND_WORLD_TERMINAL, 0, 1.0f);
    Map_DispenserPause(*t) = 1800;
    e->sparks = 1;
    t->timer1 = t->timer2 = now + 500;
    e->timers[TIMER_DISPENSER_LIFT] = now + 500;
    e->timers[TIMER_DISPENSER_RELEASE] = now + 800;
    e->timers[TIMER_DAMAGE_THROTTLE] = e->timers[TIMER_DOOR_HOLD] = now + 1000;
    Map_DispenserLoaded(*t) = 1;
    t->state = TRIGGER_STATE_ON;
    Map_DispenserRefill(*t) = 0;
    e->held = 0;
    int32_t& batch = Map_DispenserBatch(*t);
    int32_t& batches = Map_DispenserBatches(*t);
    bool limited = t->extra > 0;
    if (limited && batch > 0) {
        batch--;
    }
    bool refill = false;
    if (t->link > 0 && batches > 0) {
        // With extra at 3, batch 1 and batches 2, this use brings batch to 0 and batches to 1 and
        // starts the long pause. With extra at 0 each use costs one of batches, and the long pause
        // starts when they reach 0.
        if ((limited && batch <= 0) || t->extra == 0) {
            batches--;
            bool empty = limited ? batch <= 0 : batches <= 0;
            if (empty) {
                Map_DispenserPause(*t) = 30000;
                e->timers[TIMER_DISPENSER_REFILL] = now + 30000;
                Map_DispenserRefill(*t) = 1;
                refill = true;
            }
        }
    }
    // refill keeps the use that draws the last of batches from ending the dispenser: it is SPENT
    // only when a later use runs batch out with batches already at 0.
    if (limited && batch <= 0 && batches <= 0 && !refill) {
        o->state = OBJECT_STATE_SPENT;
        e->timers[TIMER_DISPENSER_EMPTY] = now;
    } else {
        o->state = OBJECT_STATE_OFF;
    }
    // Set last, because the refill branch may have raised the pause from 1800 to 30000.
    t->timer3 = now + (uint32_t)Map_DispenserPause(*t);
}

PLIXO_GAME_END
