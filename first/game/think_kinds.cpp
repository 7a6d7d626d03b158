// The first game's think kinds: items picked up, weaving missiles, walkers
// that patrol and strike, aimers, followers, constants on their parents
// and wanderers; with the patrol, readiness and move-sound rules they use.
#include <cmath>

#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "game/think.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

// The room a walker leaves a player getting up: a step of the player's.
const float kRespiteRoom = 48.0f;

// The player is there to be touched: alive and not arriving.
bool PlayerPresent() {
    const Entity& p = players[0];
    return p.health > 0 && G_WorldTime() >= p.timers[TIMER_APPEAR];
}

bool CarriesGun(const Entity& e) {
    return G_DefOf(e).stats[STAT_MISSILE] >= 0 || e.weaponSlot >= 0;
}

void MoveSoundIfMoving(int32_t i) {
    const Entity& e = entities[i];
    bool moving = std::fabs(e.velX) >= 0.2f || (e.moveType != MOVE_WALK && std::fabs(e.velY) >= 0.2f);
    if (moving) {
        G_EntityMoveSound(i);
    }
}

void ThinkItem(int32_t i, bool frozen) {
    Entity& e = entities[i];
    if (!frozen && PlayerPresent() && G_EntitiesOverlap(e, players[0])) {
        e.removeRequest = 1;
        e.pickedUp = 1;
    }
}

void ThinkMissile(int32_t i) {
    Entity& e = entities[i];
    if (G_DefOf(e).stats[STAT_FX_WADDLE_AIM] == 0) {
        return;
    }
    e = G_MissileWeave(e);
    e.velX = e.speed * e.angleCos;
    e.velY = e.speed * e.angleSin;
}

// Whether the walker faces the player with more than a margin between them.
bool FacesPlayerAhead(const Entity& e) {
    const Entity& p = players[0];
    return (e.facingLeft && e.x - 8.0f > p.x) || (!e.facingLeft && e.x + 8.0f < p.x);
}

// A walker that closes in plants its feet beside the player: its last step
// ends just within reach, and there it stands (and claws). Walking on, it
// stood inside the player's body, drawn over it and out of reach of the
// player's shots; a whole step in a slow frame would carry it halfway in.
// A player who walks into it shoves it back out on its own side, where it
// turns to face the player: the step goes through the walls' collision,
// so a wall behind it holds it. A player getting up after a death, and
// through its respite, is given room instead: the walker stops a step
// short of its reach, and one that stood closer backs off, still facing
// it. Standing within reach it clawed the player on the first tick it
// could move; walking on, it passed through the player's body and off out
// of the view, where it fell asleep, a live enemy gone from the screen
// without a shot.
void HoldBesidePlayer(int32_t i) {
    Entity& e = entities[i];
    const Entity& p = players[0];
    if (p.health <= 0 || !G_EntityCanMove(i) || e.moveType != MOVE_WALK || !G_BodiesLevel(e, players[0])) {
        return;
    }
    float ms = (float)(sysFrameMs > 0 ? sysFrameMs : 1);
    float beside = e.width + p.width - 1.0f;
    float dx = p.x - e.x;
    float away = dx > 0.0f ? -1.0f : dx < 0.0f ? 1.0f : (e.facingLeft ? 1.0f : -1.0f);
    if (std::fabs(dx) < beside - 1.0f) {
        e.moveForward = e.moveLeft = e.moveRight = 0;
        e.velX = away * (beside - std::fabs(dx)) / (0.1f * ms);
        e.facingLeft = away > 0.0f ? 1 : 0;
        return;
    }
    float hold = beside;
    if (G_PlayerSpared()) {
        hold = beside + kRespiteRoom;
        if (std::fabs(dx) < hold - 1.0f) {
            e.moveForward = e.moveLeft = e.moveRight = 0;
            e.velX = away * std::fmin(std::fabs(e.speed), (hold - std::fabs(dx)) / (0.1f * ms));
            e.facingLeft = away > 0.0f ? 1 : 0;
            return;
        }
    }
    if (!FacesPlayerAhead(e)) {
        return;
    }
    // Both may close the gap this frame: its step and the player's.
    float gap = std::fabs(dx) - hold;
    float toward = dx > 0.0f ? -p.velX : p.velX;
    if (gap > (std::fabs(e.velX) + std::fmax(toward, 0.0f)) * 0.1f * ms) {
        return;
    }
    // Its step leaves the player's own step toward it to the player.
    e.moveForward = e.moveLeft = e.moveRight = 0;
    float rest = gap - std::fmax(toward, 0.0f) * 0.1f * ms;
    float last = rest > 0.0f ? rest / (0.1f * ms) : 0.0f;
    e.velX = e.facingLeft ? -last : last;
}

bool ThinkZombie(int32_t i, bool frozen, float d) {
    const EntityDef& def = G_DefOf(entities[i]);
    if (!entities[i].childShown && G_EntityCanMove(i) && def.stats[STAT_AI_RANGE] <= 0) {
        entities[i].moveForward = 1;
    }
    G_EntityPatrol(i, true, false);
    HoldBesidePlayer(i);
    if (def.flags[DEF_AI_SPINAIM] || def.flags[DEF_AI_KEEPANGLE] || def.stats[STAT_FX_WADDLE_AIM] != 0) {
        G_EntityAim(i);
    } else {
        G_ResetAim(i);
    }
    MoveSoundIfMoving(i);
    const Entity& e = entities[i];
    if (G_WorldTime() <= e.timers[TIMER_REFIRE] || frozen || e.childShown) {
        return true;
    }
    return !(e.keepActive || (d < e.width + 300.0f && FacesPlayerAhead(e))) || G_EntityAttack(i);
}

bool ThinkAim(int32_t i, float d) {
    const EntityDef& def = G_DefOf(entities[i]);
    if (def.flags[DEF_AI_AIM_OWNER]) {
        int32_t o = entities[i].ownerIndex;
        d = o >= 0 && o < numEntities ? G_Distance(entities[i].x, entities[i].y, entities[o].x, entities[o].y)
                                      : -99999.0f;
    }
    if (!G_AimAndAttack(i, d)) {
        return false;
    }
    G_EntityPatrol(i, true, false);
    Entity& e = entities[i];
    const Entity& p = players[0];
    if (!e.childShown && G_EntityCanMove(i)) {
        bool keepAway = CarriesGun(e) && e.moveType == MOVE_FLY && p.moveType == MOVE_WALK;
        e.moveForward = keepAway ? (d > 200.0f ? 1 : 0) : 1;
    }
    if (e.weaponSlot == -1 && def.stats[STAT_AI_RANGE] <= 0 && e.moveType != MOVE_NONE) {
        e.facingLeft = e.x > p.x ? 1 : 0;
    }
    return true;
}

// How close a follower comes before it stops.
float FollowRange(const Entity& e) {
    const Entity& p = players[0];
    if (CarriesGun(e)) {
        if (p.moveType == MOVE_WALK) {
            return e.moveType == MOVE_FLY ? 300.0f : 200.0f;
        }
        return std::trunc(p.width * 1.5f + 184.0f);
    }
    if (e.attackKind == AI_NONE) {
        return std::trunc(e.width + p.width + 30.0f + (seqActive ? 10.0f : 0.0f));
    }
    return std::trunc(e.width + p.width - 10.0f);
}

bool ThinkFollow(int32_t i, bool frozen, float d) {
    float r = FollowRange(entities[i]);
    G_EntityAim(i);
    Entity& e = entities[i];
    const Entity& p = players[0];
    if (G_WorldTime() >= e.timers[TIMER_TURN]) {
        e.turning = 0;
        if (G_DefOf(e).stats[STAT_AI_RANGE] <= 0) {
            e.facingLeft = e.x > p.x ? 1 : 0;
        }
    }
    bool flies = e.moveType == MOVE_FLY;
    float distance = flies ? d : std::fabs(e.x - p.x);
    bool want = distance >= r && !frozen;
    if (G_EntityPatrol(i, flies, want) && G_EntityCanMove(i)) {
        entities[i].moveForward = 1;
    }
    MoveSoundIfMoving(i);
    return !G_EntityReadyToAttack(i, distance) || G_EntityAttack(i);
}

bool ThinkConstant(int32_t i, float d) {
    int32_t parent = entities[i].parentIndex;
    bool onParent = parent >= 0 && parent < numEntities;
    return (onParent && (entities[parent].hidden || entities[parent].removeRequest)) || G_AimAndAttack(i, d);
}

void ThinkWander(int32_t i) {
    Entity& e = entities[i];
    const Entity& owner = e.ownerIndex >= 0 && e.ownerIndex < numEntities ? entities[e.ownerIndex] : players[0];
    e.moveForward = 1;
    e.parentOffsetX = (int32_t)owner.x;
    e.parentOffsetY = (int32_t)owner.y + e.childOffsetY;
    G_EntityAim(i);
    G_EntityMoveSound(i);
}

}  // namespace

bool G_RunThinkKind(int32_t i, bool frozen, float d) {
    switch (G_ThinkKind(entities[i])) {
        case AI_ITEM:
            ThinkItem(i, frozen);
            return true;
        case AI_MISSILE:
            ThinkMissile(i);
            return true;
        case AI_ZOMBIE:
            return ThinkZombie(i, frozen, d);
        case AI_AIM:
            return ThinkAim(i, d);
        case AI_FOLLOW:
            return ThinkFollow(i, frozen, d);
        case AI_CONSTANT:
            return ThinkConstant(i, d);
        case AI_WANDER:
            ThinkWander(i);
            return true;
        default:
            // None, the player's kind and the attack values have no
            // behaviour of their own.
            return true;
    }
}

bool G_EntityPatrol(int32_t i, bool patrol, bool want) {
    Entity& e = entities[i];
    float r = (float)G_DefOf(e).stats[STAT_AI_RANGE];
    if (r <= 0.0f) {
        return want;
    }
    const Entity& p = players[0];
    if (!patrol) {
        bool facesPlayer = (e.facingLeft && p.x < e.x) || (!e.facingLeft && p.x > e.x);
        return !(std::fabs(e.x - (float)e.spawnX) > r && facesPlayer) && want;
    }
    uint8_t a = (e.moveType == MOVE_WALK && !e.onGround) ? 0 : 1;
    float o = (float)e.spawnX - e.x;
    if (e.facingLeft) {
        if (o < r) {
            e.moveLeft = a;
        } else {
            e.facingLeft = 0;
            e.moveRight = a;
        }
    } else if (o > -r) {
        e.moveRight = a;
    } else {
        e.facingLeft = 1;
        e.moveLeft = a;
    }
    return false;
}

bool G_EntityReadyToAttack(int32_t i, float d) {
    const Entity& e = entities[i];
    if (e.timers[TIMER_REFIRE] >= G_EntityClock(e)) {
        return false;
    }
    return G_BurstUnderWay(e) || ((d < e.width + 430.0f || (e.keepActive && seqActive)) && e.aimSettled);
}

bool G_EntityCanMove(int32_t i) {
    const Entity& e = entities[i];
    return e.moveType == MOVE_FLY || (e.moveType == MOVE_WALK && e.onGround);
}

void G_EntityMoveSound(int32_t i) {
    Entity& e = entities[i];
    const EntityDef& d = G_DefOf(e);
    uint32_t world = G_WorldTime();
    if (d.samples[S_MOVE] < 0 || world < e.timers[TIMER_APPEAR] || world < e.timers[TIMER_MOVE_SOUND] ||
        (e.moveType == MOVE_WALK && !e.onGround)) {
        return;
    }
    Snd_PlaySampleAtPoint(Vec2{e.x, e.y}, d.samples[S_MOVE], d.flags[DEF_AI_ACID] != 0, false);
    int32_t shake = d.stats[STAT_FX_WALK_SHAKE];
    if (shake > 0 && G_InViewWindow(e.x, e.y)) {
        FX_ShakeLight((float)shake * 0.01f);
    }
    e.timers[TIMER_MOVE_SOUND] = world + (d.slowMove > 0.0f ? 400 : 500);
}

PLIXO_GAME_END
