// A player's meeting with the triggers of its column, once per tick: it
// fires what the player stands in, finds the trigger the use key would
// work on, keeps the player out of forbid boxes, runs the timed and
// nearness triggers and drives the per-frame visuals of a few types.
//
// Run-time values this pass keeps in a trigger (the roles of its fields
// are named in world/sequel/map.h):
//   every type        timer2: next effect time (world clock)
//   pulse, manhole,   timer1: next activation (world clock)
//     squad
//   water             Map_FrameStamp of the ripples
//   teleport pad      Map_FrameStamp; embedded entity:
//                       glow, Map_PadSpin, Map_PadRing, Map_PadCharge,
//                       TIMER_PAD_GLOW the glow ramp, TIMER_GLOW_START and
//                       TIMER_GLOW_END the opening window that a teleport's
//                       flash sets, Map_PadFalling
//   dispenser         Map_DispenserLoaded, timer1 the release time,
//                       timer2 the dispense sound, timer3 the refill time;
//                       embedded entity: TIMER_DISPENSER_RELEASE and
//                       Map_RestorePending the restore sound,
//                       TIMER_DISPENSER_REFILL and Map_DispenserRefill the
//                       batch reset, Map_DispenserBatch and
//                       Map_DispenserBatches the counters
//   co-op gates,      embedded entity: Map_HidesWhenUsed, and
//     trigger           Map_UnlockPending until TIMER_UNLOCK_SOUND
#include <cmath>

#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"
#include "world/theme.h"
#include "world/use_reach.h"

PLIXO_GAME_BEGIN

namespace {

// Manholes and squads run while a player is this close to their box.
const float kSpawnerReach = 550.0f;

int32_t ObjectStateOf(const Trigger& t) {
    if (t.object < 0 || t.object >= numMapTriggerObjects) {
        return -1;
    }
    return mapTriggerObjects[t.object].state;
}

bool IsLift(int32_t t) {
    return mapTriggers[t].type == TRIGGER_ELECYCLE || mapTriggers[t].type == TRIGGER_ELEVATOR;
}

// The trigger a player stands on through its ground linedef, or a lift
// resting on the floor it stands on (its shaft's floor runs under it); -1
// none.
int32_t RiddenTrigger(const Entity& e) {
    if (!e.onGround || seqActive || e.groundLinedef < 0 || e.groundLinedef >= numMapLinedefs) {
        return -1;
    }
    int32_t object = mapLinedefObjects[e.groundLinedef];
    if (object >= 0 && object < numMapTriggerObjects && G_ValidTrigger(mapTriggerObjects[object].trigger)) {
        return mapTriggerObjects[object].trigger;
    }
    return G_LiftUnderFeet(e, mapVisBlocks[G_ClampInt(e.visColumn, 0, MAP_VIS_COLUMNS - 1)], IsLift);
}

// A teleport pad that is on and leads somewhere.
bool PadLeads(int32_t t) {
    const Trigger& u = mapTriggers[t];
    return u.type == TRIGGER_TELEPORT && u.linkClass > 0 && Map_PadOn(u) > 0 &&
           G_ValidTrigger(G_TriggerLinkTarget(u.link));
}

int32_t RidePrompt(const Entity& e) {
    int32_t t = RiddenTrigger(e);
    if (t < 0) {
        return -1;
    }
    const Trigger& u = mapTriggers[t];
    if (IsLift(t) && u.state != TRIGGER_STATE_OFF) {
        return t;
    }
    return PadLeads(t) ? t : -1;
}

// A lift at rest that the key would call (an elecycle is only ridden).
bool LiftCallable(int32_t t) {
    const Trigger& u = mapTriggers[t];
    int32_t state = ObjectStateOf(u);
    return u.type == TRIGGER_ELEVATOR && u.state != TRIGGER_STATE_OFF &&
           (state == OBJECT_STATE_DOWN || state == OBJECT_STATE_UP);
}

// Keeps the player out of an active forbid box.
void ForbidBox(int32_t p, int32_t t, float motionX) {
    Entity& e = players[p];
    const Trigger& u = mapTriggers[t];
    float r = G_EntityWidth(e);
    float top = G_EntityTop(e);
    if (!G_PlayerInTriggerBox(p, r, top, t)) {
        return;
    }
    if (u.extra > 1) {
        if (e.x >= u.centerX) {
            e.moveRight = 1;
        } else {
            e.moveLeft = 1;
        }
        if (G_FocusRuns()) {
            playerStates[p].slideEnd = gameClocks[CLOCK_REAL];
        }
        return;
    }
    float width = e.width;
    float above = e.y - (float)u.yMax;
    bool floating = e.moveType == MOVE_FLY || e.inWater;
    if (e.velocityY < 0.0f && floating && above >= width * 0.5f && above <= width) {
        e.y = (float)u.yMax + width;
        e.velocityY = 0.0f;
    } else if (e.velocityY > 0.0f && top >= (float)u.yMin && top - (float)u.yMin <= width) {
        float body = top - e.y;
        e.y = (float)u.yMin - body;
        e.velocityY = 0.0f;
        playerStates[p].jumpEnd = gameClocks[CLOCK_REAL];
    }
    top = G_EntityTop(e);
    bool upper = e.y >= u.centerY;
    bool overlaps = upper ? e.y - width < (float)u.yMax : top > (float)u.yMin;
    if (!overlaps) {
        return;
    }
    if (motionX > 0.0f && std::fabs(e.x - (float)u.xMin) <= r) {
        e.x = (float)u.xMin - r;
        e.velocityX = 0.0f;
    } else if (motionX < 0.0f && std::fabs(e.x - (float)u.xMax) <= r) {
        e.x = (float)u.xMax + r;
        e.velocityX = 0.0f;
    }
}

// Pulses fire by time; manholes and squads also need a player nearby.
void TimedActivation(int32_t p, int32_t t) {
    Trigger& u = mapTriggers[t];
    uint32_t now = gameClocks[CLOCK_WORLD];
    if (u.state != TRIGGER_STATE_ON || u.timer1 > now) {
        return;
    }
    if (u.type != TRIGGER_PULSE && !seqActive) {
        const Entity& e = players[p];
        float d = G_DistanceToBox(e.x, e.y, (float)u.xMin, (float)u.yMin, (float)u.xMax, (float)u.yMax);
        if (d > kSpawnerReach) {
            return;
        }
    }
    u.timer1 = now + (uint32_t)u.extra;
    G_ActivateTrigger(t, -1, LNK_TRIGGER);
}

// A living player, not appearing, while no camera focus runs.
bool CanTouch(const Entity& e) {
    return e.health > 0 && e.timers[TIMER_APPEAR] <= gameClocks[CLOCK_WORLD] && !G_FocusRuns();
}

// A use box that offers itself to a player beside it at its height, or a
// lift or pad beside the floor it stands on.
bool OffersUse(const Entity& e, int32_t t) {
    bool box = mapTriggers[t].type != TRIGGER_GHOST && G_UsePromptCandidate(t, -1) >= 0 && G_UseBoxHoldsPlayer(e, t);
    return box || G_PlatformBeside(e, t, PadLeads, LiftCallable);
}

void Contact(int32_t p, int32_t t) {
    const Entity& e = players[p];
    const Trigger& u = mapTriggers[t];
    if (!CanTouch(e) || u.type == TRIGGER_GHOST || !G_PointInTrigger(e.x, e.y, t)) {
        return;
    }
    PlayerState& s = playerStates[p];
    bool offerOnly = ((u.type == TRIGGER_EXIT && u.extra != 0) || u.type == TRIGGER_PORTAL) &&
                     u.state != TRIGGER_STATE_OFF;
    s.promptTrigger = G_UsePromptCandidate(t, s.promptTrigger);
    if (!offerOnly) {
        G_FireTrigger(t, -1, p);
    }
}

void TeleportPad(int32_t t) {
    Trigger& u = mapTriggers[t];
    uint32_t real = gameClocks[CLOCK_REAL];
    if (Map_FrameStamp(u) == real) {
        return;
    }
    Map_FrameStamp(u) = real;
    Entity& pad = u.entity;
    float& charge = Map_PadCharge(u);
    float dt = (float)sysFrameMs;
    float g = Map_PadOn(u) > 0 ? G_TimeFadeIn(pad.timers[TIMER_PAD_GLOW], gameClocks[CLOCK_WORLD], 0, 1000)
                          : G_TimeFadeOut(pad.timers[TIMER_PAD_GLOW], gameClocks[CLOCK_WORLD], 0, 1000);
    pad.glow = g;
    if (u.link == 0) {
        float wave = std::sin((float)gameClocks[CLOCK_WORLD] * 0.005f) * g * 20.0f;
        Map_PadSpin(u) = wave < 0.0f ? wave : 0.0f;
    } else {
        Map_PadSpin(u) = std::fmod(Map_PadSpin(u) + dt * 0.05f * g, 360.0f);
    }
    Map_PadRing(u) = std::fmod(Map_PadRing(u) + dt * 0.5f * g, 360.0f);
    uint32_t world = gameClocks[CLOCK_WORLD];
    Vec2 at = {u.centerX, (float)u.yMin};
    if (pad.timers[TIMER_GLOW_START] <= world && pad.timers[TIMER_GLOW_END] > world) {
        if (charge == 0.0f) {
            Snd_SetSample(SND_WORLD_TELEPORT_OPEN, 0, 0.7f, at.x, at.y, 1, 0, 0, 0, 1);
        }
        charge += dt * 0.07f;
        Map_PadFalling(u) = 0;
    } else if (charge != 0.0f) {
        if (!Map_PadFalling(u)) {
            Map_PadFalling(u) = 1;
            Snd_SetSample(SND_WORLD_TELEPORT_OPEN, 0, 0.7f, at.x, at.y, 1, 0, 0, 0, 1);
        }
        charge -= dt * 0.06f;
    }
    charge = G_ClampFloat(charge, 0.0f, 6.0f);
}

void CoopGate(int32_t p, int32_t t) {
    Trigger& u = mapTriggers[t];
    Entity& gate = u.entity;
    if (u.type != TRIGGER_TRIGGER && !(Map_HidesWhenUsed(u) && gate.hidden)) {
        int32_t other = 1 - p;
        const Entity& e = players[p];
        if (u.state < TRIGGER_STATE_RUNNING && numPlayers > 1 && players[other].health <= 0 &&
            players[0].lives < 1 && G_PointInTrigger(e.x, e.y, t)) {
            G_RespawnPlayer(other, true);
        }
    }
    if (Map_HidesWhenUsed(u) && Map_UnlockPending(u) && gate.timers[TIMER_UNLOCK_SOUND] <= gameClocks[CLOCK_WORLD]) {
        Map_UnlockPending(u) = 0;
        Vec2 at = {u.centerX, u.centerY};
        Snd_PlaySampleAtPoint(at, SND_WORLD_DOOR_UNLOCK, false, false, false);
    }
}

void Dispenser(int32_t t) {
    Trigger& u = mapTriggers[t];
    Entity& box = u.entity;
    uint32_t now = gameClocks[CLOCK_WORLD];
    bool spent = ObjectStateOf(u) == OBJECT_STATE_SPENT;
    if (Map_DispenserLoaded(u) && u.timer1 <= now) {
        Map_DispenserLoaded(u) = 0;
        u.timer1 = now + 800;
        float angle = 90.0f + (float)(G_RandomInt(34) - G_RandomInt(34));
        Vec2 from = {box.x, box.y};
        G_LaunchEntity(box, -1, box.def, 0, from, angle, 0, 0, 0);
        if (!spent) {
            if (u.object >= 0 && u.object < numMapTriggerObjects) {
                mapTriggerObjects[u.object].state = OBJECT_STATE_ON;
            }
            Map_RestorePending(u) = 1;
        }
    } else if (u.timer2 != 0 && u.timer2 <= now) {
        u.timer2 = 0;
        Vec2 at = {u.centerX - 48.0f, u.centerY + 48.0f};
        Snd_SetSample(SND_WORLD_DISPENSER, 0, 1.0f, at.x, at.y, 1, 0, 0, 0, 1);
    } else if (Map_RestorePending(u) && box.timers[TIMER_DISPENSER_RELEASE] <= now) {
        Map_RestorePending(u) = 0;
        Vec2 at = {u.centerX, u.centerY};
        Snd_PlaySampleAtPoint(at, SND_WORLD_TERMINAL_RESTORE, false, false, false);
    }
    if (!spent && Map_DispenserRefill(u) && box.timers[TIMER_DISPENSER_REFILL] <= now) {
        Map_DispenserRefill(u) = 0;
        if (Map_DispenserBatch(u) <= 0 && u.extra > 0) {
            Map_DispenserBatch(u) = u.extra;
        } else {
            Map_DispenserBatches(u) = u.link;
        }
    }
}

void TimedEffects(int32_t t) {
    Trigger& u = mapTriggers[t];
    uint32_t now = gameClocks[CLOCK_WORLD];
    if (u.timer2 > now) {
        return;
    }
    uint32_t next = 50;
    switch (u.type) {
        case TRIGGER_GAS:
            FX_GasTrigger(t);
            next = 300;
            break;
        case TRIGGER_ODOR:
            FX_OdorTrigger(t, u.number);
            break;
        case TRIGGER_RAIN:
            if (u.extra == 0 && u.state == TRIGGER_STATE_ON) {
                FX_EdgeDrips(t);
            }
            break;
        case TRIGGER_TELEPORT:
            if (Map_PadCharge(u) > 3.0f) {
                int32_t column = u.entity.visColumn;
                float y = (float)u.yMin - 13.0f;
                FX_SmokeTrail(column, u.centerX - 15.0f, y, 110.0f, 100, 1.0f, 1.0f, 2, 1);
                FX_SmokeTrail(column, u.centerX + 15.0f, y, 70.0f, 100, 1.0f, 1.0f, 2, 1);
            }
            break;
        case TRIGGER_WATERFALL:
            FX_WaterfallSpray(t);
            break;
        case TRIGGER_WINDOW:
            if (G_CurrentTheme().environment == ENV_RAIN_INT && u.link > 0 && Map_Broken(u)) {
                FX_EdgeDrips(t);
            }
            break;
        default:
            // Other types keep their own use of timer2.
            return;
    }
    u.timer2 = now + next;
}

void TypeUpdates(int32_t p, int32_t t) {
    switch (mapTriggers[t].type) {
        case TRIGGER_TELEPORT:
            TeleportPad(t);
            break;
        case TRIGGER_COOP1:
        case TRIGGER_COOP2:
        case TRIGGER_TRIGGER:
            CoopGate(p, t);
            break;
        case TRIGGER_DISPENSER:
            Dispenser(t);
            break;
        default:
            break;
    }
}

}  // namespace

bool G_PlayerInTriggerBox(int32_t p, float margin, float top, int32_t t) {
    if (p < 0 || p >= ENTITY_MAX_PLAYERS || !G_ValidTrigger(t)) {
        return false;
    }
    const Entity& e = players[p];
    const Trigger& u = mapTriggers[t];
    return e.x + margin >= (float)u.xMin && e.x - margin <= (float)u.xMax && e.y - e.width <= (float)u.yMax &&
           top >= (float)u.yMin;
}

int32_t G_UsePromptCandidate(int32_t t, int32_t candidate) {
    if (candidate >= 0) {
        return candidate;
    }
    if (!G_ValidTrigger(t)) {
        return -1;
    }
    const Trigger& u = mapTriggers[t];
    int32_t objectState = ObjectStateOf(u);
    switch (u.type) {
        case TRIGGER_INFOCOMP:
            return u.link >= 0 && u.extra < 2 ? t : -1;
        case TRIGGER_GUNCLOSET:
            return u.state < TRIGGER_STATE_RUNNING ? t : -1;
        case TRIGGER_DISPENSER:
            return u.timer3 <= gameClocks[CLOCK_WORLD] && objectState == OBJECT_STATE_ON ? t : -1;
        case TRIGGER_EXIT:
        case TRIGGER_PORTAL: {
            if (u.type == TRIGGER_PORTAL &&
                (u.linkClass <= 0 || u.state == TRIGGER_STATE_OFF || u.state == TRIGGER_STATE_SPENT)) {
                return -1;
            }
            bool open = objectState == OBJECT_STATE_OPEN || (objectState == OBJECT_STATE_OPENING && u.timer1 <= gameClocks[CLOCK_WORLD]);
            return u.extra != 0 && open ? t : -1;
        }
        case TRIGGER_COOP1:
        case TRIGGER_COOP2:
        case TRIGGER_TRIGGER:
            if (u.entity.hidden) {
                return -1;
            }
            break;
        case TRIGGER_BUTTON:
        case TRIGGER_LOCK:
        case TRIGGER_TERMINAL:
            break;
        default:
            return -1;
    }
    if (u.state >= TRIGGER_STATE_RUNNING || u.linkClass <= 0 || !G_ButtonUsable(t)) {
        return -1;
    }
    int32_t target = G_TriggerLinkTarget(u.link);
    switch (u.linkClass) {
        case LNK_ENTITY:
            return target >= 0 && target < numEntities ? t : -1;
        case LNK_MTAP:
            return target >= 0 && target < numMapMultitaps ? t : -1;
        case LNK_TRIGGER: {
            if (!G_ValidTrigger(target)) {
                return -1;
            }
            int32_t s = ObjectStateOf(mapTriggers[target]);
            return s == 7 || s == 8 || s == 11 || s == 12 ? -1 : t;
        }
        default:
            return -1;
    }
}

void G_PlayerTouchTriggers(int32_t p) {
    if (p < 0 || p >= ENTITY_MAX_PLAYERS) {
        return;
    }
    float motionX = players[p].velocityX;
    if (!G_DefOf(players[p]).flags[DF_AI_IGNORE_VELOCITY]) {
        motionX += themeWindVelocity.x;
    }
    FX_RainSplashes();
    PlayerState& s = playerStates[p];
    s.touchedPickup = -1;
    s.promptTrigger = RidePrompt(players[p]);

    int32_t column = players[p].visColumn;
    if (G_FocusRuns() || seqActive) {
        column = Map_VisColumn((float)cameraX);
    }
    column = G_ClampInt(column, 0, MAP_VIS_COLUMNS - 1);
    const VisBlock& block = mapVisBlocks[column];
    for (int32_t k = 0; k < block.numTriggers && k < VIS_MAX_TRIGGERS; k++) {
        int32_t t = block.triggers[k];
        if (!G_ValidTrigger(t)) {
            continue;
        }
        Trigger& u = mapTriggers[t];
        switch (u.type) {
            case TRIGGER_PULSE:
                TimedActivation(p, t);
                continue;
            case TRIGGER_MANHOLE:
            case TRIGGER_SQUAD:
                TimedActivation(p, t);
                continue;
            case TRIGGER_WATER:
                // The surface ripples age once a frame, however many
                // players see them.
                if (Map_FrameStamp(u) != gameClocks[CLOCK_REAL]) {
                    Map_FrameStamp(u) = gameClocks[CLOCK_REAL];
                    FX_AgeRipples(t, sysFrameMs);
                }
                continue;
            case TRIGGER_FORBID:
                if ((u.link == 1 || u.link == 3) && u.state == TRIGGER_STATE_ON) {
                    ForbidBox(p, t, motionX);
                    continue;
                }
                break;
            case TRIGGER_MONITOR:
                if (!Map_Broken(u) && (Map_MonitorMode(u) == 1 || Map_MonitorMode(u) == 2)) {
                    if (!G_FocusRuns()) {
                        gameMonitorVisible = 1;
                    }
                    continue;
                }
                break;
            default:
                break;
        }
        Contact(p, t);
        TypeUpdates(p, t);
        TimedEffects(t);
    }
    // A player whose point lies in no use box uses the one its body stands
    // beside: where a walk's slide ends is seldom inside the box.
    if (s.promptTrigger < 0 && !seqActive && CanTouch(players[p])) {
        s.promptTrigger = G_UseBoxBeside(players[p], block, OffersUse);
    }
}

PLIXO_GAME_END
