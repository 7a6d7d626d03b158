// Trigger firing: a trigger's own effect, passing the activation on along
// its link, and the queue of delayed activations that the tick runs.
#include <cstring>

#include "frontend/seq.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/trigger_pass.h"
#include "world/theme.h"

// Carries out what a trigger does when it fires, by its type, and hands the activation on at once
// or through the delayed queue. G_UpdateTriggers drives this for a tick: the queue runs first,
// then the players' touches. G_FireTrigger tests the trigger's state, acts and returns, except for
// portals, which move the player and loop to fire the trigger found at the destination. One-shot
// types record their use by setting the state to spent.
PLIXO_GAME_BEGIN

namespace {

// Nested firings through portals into always triggers.
const int32_t kMaxRelocations = 8;

// A portal puts the player who fired it at its target; the always trigger
// there, if any, fires next. Returns that trigger, -1 when none.
int32_t RelocateThroughPortal(int32_t trigger, int32_t player) {
    const Trigger& t = mapTriggers[trigger];
    int32_t target = G_TriggerLinkTarget(t.link);
    // Returning -1 also ends the loop in G_FireTrigger, because -1 is not a valid trigger.
    if (t.linkClass <= 0 || !G_ValidTrigger(target) || player < 0 || player >= ENTITY_MAX_PLAYERS) {
        return -1;
    }
    const Trigger& to = mapTriggers[target];
    Entity* p = &players[player];
    p->onGround = 0;
    // A magnetize effect still running is cut off at the present moment, so it does not carry over
    // to the destination.
    if (G_TimeAhead(p->timers[TIMER_MAGNETIZE], gameClocks[CLOCK_PLAYER])) {
        p->timers[TIMER_MAGNETIZE] = gameClocks[CLOCK_PLAYER];
    }
    p->x = to.centerX;
    // Stands the player just above the target's lower edge: yMin 100 and width 16 give 116.1. The
    // column on the next line depends on the new x, so it must follow the move.
    p->y = (float)to.yMin + p->width + 0.1f;
    p->visColumn = Map_VisColumn(p->x);
    p->velocityX = p->velocityY = 0.0f;
    *p = G_EnterTriggerObject(*p, target, 250);
    G_MoveFollowersToPlayer(player, trigger, target);
    return G_TriggerOfTypeAt(p->x, p->y, TRIGGER_ALWAYS, -1);
}

}  // namespace

// Every type but the portal returns in its first pass. An activator below 0 means that no other
// trigger caused the firing, which pulses and squads treat differently.
void G_FireTrigger(int32_t trigger, int32_t activator, int32_t player) {
    for (int32_t pass = 0; pass < kMaxRelocations && G_ValidTrigger(trigger); pass++) {
        Trigger* t = &mapTriggers[trigger];
        int32_t type = t->type;
        if (type == 0 || type > 71) {
            return;
        }
        // Pulses and squads must be reachable while off, or they could not be switched on again.
        // Exits pass here too and test for off themselves.
        bool anyState = type == TRIGGER_PULSE || type == TRIGGER_SQUAD || type == TRIGGER_EXIT;
        if (!anyState && t->state != TRIGGER_STATE_ON && t->state != TRIGGER_STATE_RUNNING) {
            return;
        }
        switch (type) {
            case TRIGGER_ALWAYS:
            case TRIGGER_FIELD:
            case TRIGGER_GHOST:
            case TRIGGER_RESTORE:
                // Always triggers keep their state and can fire again; the other three fire once.
                if (type != TRIGGER_ALWAYS) {
                    t->state = TRIGGER_STATE_SPENT;
                }
                G_PassTriggerLink(trigger);
                return;
            case TRIGGER_PULSE:
            case TRIGGER_SQUAD:
                // With no activator the trigger does its work: it sets its next time and passes
                // the link. When another trigger activates it, it is only switched on or off.
                if (activator < 0) {
                    t->timer1 = gameClocks[CLOCK_WORLD] + (uint32_t)t->extra;
                    G_PassTriggerLink(trigger);
                } else {
                    t->state = t->state == TRIGGER_STATE_ON ? TRIGGER_STATE_OFF : TRIGGER_STATE_ON;
                    t->timer1 = gameClocks[CLOCK_WORLD];
                }
                return;
            case TRIGGER_DELAY: {
                t->state = TRIGGER_STATE_SPENT;
                TriggerObject* o = G_TriggerObjectOf(trigger);
                if (t->link != 0) {
                    // The wait comes from the object's state field when there is an object, and
                    // otherwise from the trigger's extra value.
                    G_QueueTrigger(G_TriggerLinkTarget(t->link), trigger, o != nullptr ? o->state : t->extra);
                }
                return;
            }
            case TRIGGER_EXIT:
                if (gameLevelEnding || t->state == TRIGGER_STATE_OFF) {
                    return;
                }
                gameLevelEnding = 1;
                gameLevelEndTime = gameClocks[CLOCK_REAL] + 500;
                // The text NULL leaves the map sequence setting as it was; the level still ends
                // 500 later on the real clock.
                if (strcmp(t->value, "NULL") != 0) {
                    Cfg_Set("map_sequence", 0, t->value);
                }
                return;
            case TRIGGER_FODDER:
                mapFodderList = t->number;
                return;
            case TRIGGER_GUNCLOSET:
                G_TakeGunCloset(trigger, player == 1 ? 1 : 0);
                return;
            case TRIGGER_PLAYER:
                if (player == t->extra) {
                    t->state = TRIGGER_STATE_SPENT;
                    if (t->link != 0) {
                        G_ActivateTrigger(G_TriggerLinkTarget(t->link), trigger, t->linkClass);
                    }
                }
                return;
            case TRIGGER_PORTAL:
                trigger = RelocateThroughPortal(trigger, player);
                activator = -1;
                continue;
            case TRIGGER_ROTAWAY:
                // Counts firings down and passes the link on the last: a number of 3 acts on the
                // third firing and is then spent.
                t->number--;
                if (t->number <= 0) {
                    t->state = TRIGGER_STATE_SPENT;
                    G_PassTriggerLink(trigger);
                }
                return;
            case TRIGGER_TEMPO:
                mapFodderSpeed = t->extra;
                return;
            case TRIGGER_THEME:
                G_SetTheme(t->number, false, t->link);
                return;
            default:
                return;
        }
    }
}

void G_UpdateTriggers() {
    G_RunTriggerQueue();
    G_PlayerTouchTriggers(0);
    // The second player's touches are left out while a sequence is active, but the first player's
    // are still handled.
    if (numPlayers > 1 && !seqActive) {
        G_PlayerTouchTriggers(1);
    }
}

PLIXO_GAME_END
