// The behaviour of the think kinds that pick things up, patrol, follow and
// wander.
#include <cmath>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "game/think.h"
#include "game/weapon.h"
#include "platform/os/os.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

// A random number 0..n-1; 0 when n is below 1.
int32_t RandomBelow(int32_t n) {
    return n >= 1 ? OS_Random() % n : 0;
}

// The last step of a body closing in on a point: it ends there, gap units
// ahead. Left says the point lies to the left.
void StopShort(Entity& e, bool left, float gap, float dt) {
    e.mayMove = e.moveLeft = e.moveRight = 0;
    float last = gap > 0.0f ? gap / (0.1f * dt) : 0.0f;
    e.velocityX = left ? -last : last;
}

// A walker that closes in on its player plants its feet beside the
// player: its last step ends there, and there it stands and fights. Walking
// on, the brute stood on the player, and a rocket fired from inside its
// body flew out past it. A player who walks into a walker shoves it back
// out on its own side, where it turns to face the player; the step goes
// through the walls' collision, so a wall behind it holds it.
void HoldBesideTarget(int32_t i, int32_t target) {
    Entity& e = entities[i];
    const Entity& p = G_TargetPlayer(target);
    if (e.held || e.moveType != MOVE_WALK || !e.onGround || p.health <= 0 || !G_BodiesLevel(e, p)) {
        return;
    }
    float dt = (float)(sysFrameMs > 0 ? sysFrameMs : 1);
    float beside = e.width + p.width - 1.0f;
    float dx = p.x - e.x;
    if (fabsf(dx) < beside - 1.0f) {
        float away = dx > 0.0f ? -1.0f : dx < 0.0f ? 1.0f : (e.facing ? 1.0f : -1.0f);
        e.mayMove = e.moveLeft = e.moveRight = 0;
        e.velocityX = away * (beside - fabsf(dx)) / (0.1f * dt);
        uint8_t facing = away > 0.0f ? 1 : 0;
        if (e.facing != facing) {
            G_SetFacing(i, facing);
        }
        return;
    }
    bool left = dx < 0.0f;
    float gap = fabsf(dx) - beside;
    // Out again after a step out, it goes on at its own pace.
    if (gap < 8.0f && e.velocityX * dx < 0.0f && fabsf(e.velocityX) > e.speed) {
        e.velocityX = left ? e.speed : -e.speed;
    }
    bool closing = left ? (e.moveLeft || (e.mayMove && e.facing)) : (e.moveRight || (e.mayMove && !e.facing));
    if (!closing || gap > fmaxf(fabsf(e.velocityX), e.speed) * 0.1f * dt) {
        return;
    }
    StopShort(e, left, gap, dt);
}

// The vertical gap between two bodies, feet to top; 0 when they overlap.
float VerticalGap(const Entity& a, const Entity& b) {
    float below = (b.y - b.width) - (a.y + a.height);
    float above = (a.y - a.width) - (b.y + b.height);
    return fmaxf(0.0f, fmaxf(below, above));
}

}  // namespace

// Held beside a player getting up, two troopers caged it, one on either
// side, and hurt it on the first tick its protection allowed; walking on,
// a walker passed through it and off along its beat. So it stops out of
// reach, and one that stood nearer when the player fell backs out.
bool G_KeepClearOfGettingUp(int32_t i) {
    if (!G_ValidEntity(i)) {
        return false;
    }
    Entity& e = entities[i];
    if (e.moveType == MOVE_NONE || e.speed <= 0.0f || e.held || G_IsPlayerRef(e.owner)) {
        return false;
    }
    float dt = (float)(sysFrameMs > 0 ? sysFrameMs : 1);
    for (int32_t p = 0; p < ENTITY_MAX_PLAYERS; p++) {
        const Entity& pl = players[p];
        if (!G_PlayerGettingUp(p) || VerticalGap(e, pl) >= PLAYER_BODY_REACH) {
            continue;
        }
        float clear = e.width + pl.width + PLAYER_BODY_REACH;
        float dx = pl.x - e.x;
        bool left = dx < 0.0f;
        if (fabsf(dx) < clear - 1.0f) {
            // Out again at its own pace, facing the player.
            bool awayRight = dx < 0.0f || (dx == 0.0f && !e.facing);
            e.mayMove = 0;
            e.moveRight = awayRight ? 1 : 0;
            e.moveLeft = awayRight ? 0 : 1;
            uint8_t facing = awayRight ? 1 : 0;
            if (G_DefOf(e).thinkKind == AI_ZOMBIE && e.facing != facing) {
                G_SetFacing(i, facing);
            }
            return true;
        }
        float gap = fabsf(dx) - clear;
        bool closing = left ? (e.moveLeft || (e.mayMove && e.facing)) : (e.moveRight || (e.mayMove && !e.facing));
        if (closing && gap <= fmaxf(fabsf(e.velocityX), e.speed) * 0.1f * dt) {
            StopShort(e, left, gap, dt);
            return true;
        }
    }
    return false;
}

void G_ThinkItem(int32_t i, bool playersDown) {
    if (playersDown || !G_AnyPlayerActive()) {
        return;
    }
    Entity& e = entities[i];
    const EntityDef& d = G_DefOf(e);
    int32_t p = G_PlayerTwoNearer(e.x, e.y, false) ? 1 : 0;
    if (d.flags[DF_AI_SPINAIM]) {
        float a = e.angle - d.thinkValue * 0.1f * (float)sysFrameMs;
        a = fmodf(a, 360.0f);
        if (a < 0.0f) {
            a += 360.0f;
        }
        G_SetAimAngle(&e, a);
    }
    if (!G_EntitiesTouch(e, players[p], false, false)) {
        return;
    }
    if (!d.flags[DF_AI_GADGET] || G_IsPlayerRef(e.owner)) {
        G_ItemPicked(e) = 1;
        G_ItemPicker(e) = p;
        G_StartDeath(i, true);
        return;
    }
    if (playerGadget.def <= 0) {
        if (gamePickupLockTime > gameClocks[CLOCK_REAL]) {
            return;
        }
        e.pickedUp = 1;
        int32_t def = e.def;
        playerGadget = entityTemplates[def];
        G_ShowPickup(def, 0);
        Entity picked = e;
        G_StartDeath(i, true);
        G_PlayDefSound(d, S_WAKE, {picked.x, picked.y});
        return;
    }
    if (e.def != playerGadget.def) {
        gameUseCandidate = i;
    }
}

void G_ThinkZombie(int32_t i, int32_t target, float d, bool playersDown) {
    G_EntityRange(i, target, d);
    if (!G_KeepClearOfGettingUp(i)) {
        HoldBesideTarget(i, target);
    }
    {
        const EntityDef& def = G_DefOf(entities[i]);
        if (!def.flags[DF_AI_SPINAIM] && !def.flags[DF_AI_KEEPANGLE] && def.values[DV_FX_WADDLE_AIM] == 0 &&
            def.values[DV_AI_AIM_TILT] == 0) {
            G_LevelAim(i);
        } else {
            G_AimAtTarget(i, target);
        }
    }
    Entity& e = entities[i];
    const EntityDef& def = G_DefOf(e);
    if (e.moveType == MOVE_FLY && def.values[DV_AI_RANGE] > 0) {
        int32_t t = G_LeashTrigger(e.link);
        if (t >= 0) {
            if (e.y <= (float)mapTriggers[t].yMin) {
                e.moveUp = 1;
            } else if (e.y >= (float)mapTriggers[t].yMax) {
                e.moveDown = 1;
            }
        } else if (e.y <= (float)(e.spawnYi - 16)) {
            e.moveUp = 1;
        } else if (e.y >= (float)(e.spawnYi + 16)) {
            e.moveDown = 1;
        }
    }
    if (G_EntityMoving(e) && !e.held) {
        G_MarkMoving(i);
    }
    if (!G_EntityAttackReady(i, d, true) || playersDown || !G_ValidEntity(i) || entities[i].held) {
        return;
    }
    const Entity& a = entities[i];
    int32_t reach = def.values[DV_AI_DISTANCE_MAX];
    if (reach < 1) {
        reach = (int32_t)(a.width + 300.0f);
    }
    bool atOnce = def.flags[DF_AI_ASSIST] || def.flags[DF_AI_KEEPFIRING] ||
                  (def.flags[DF_AI_LOCK_ON_FIRING] && G_ShotsLeft(a));
    const Entity& player = G_TargetPlayer(target);
    bool ahead = (a.facing && player.x < a.x - 8.0f) || (!a.facing && player.x > a.x + 8.0f);
    if (atOnce || (d < (float)reach && ahead)) {
        G_EntityAttack(i);
    }
}

void G_ThinkFollow(int32_t i, int32_t target, float d) {
    const Entity& player = G_TargetPlayer(target);
    G_TurnToTarget(i, player.x);
    if (entities[i].timers[TIMER_TURN_DELAY] <= gameClocks[CLOCK_WORLD]) {
        G_AimAtTarget(i, target);
    }
    Entity& e = entities[i];
    if (e.moveType != MOVE_FLY) {
        d = fabsf(player.x - e.x);
    }
    G_EntityRange(i, target, d);
    if (e.moveType == MOVE_FLY && player.moveType == MOVE_WALK && e.y < player.y + 64.0f &&
        (player.onGround || player.velocityY > 0.0f)) {
        e.moveUp = 1;
    }
    G_KeepClearOfGettingUp(i);
    if (G_EntityMoving(e)) {
        G_MarkMoving(i);
    }
    if (G_EntityAttackReady(i, d, false)) {
        G_EntityAttack(i);
    }
}

void G_ThinkWander(int32_t i, int32_t target, float d) {
    Entity& e = entities[i];
    const EntityDef& def = G_DefOf(e);
    if (def.flags[DF_AI_AIM_OWNER]) {
        d = -99999.0f;
    }
    uint32_t world = gameClocks[CLOCK_WORLD];
    if (e.timers[TIMER_REPLAN] <= world) {
        Entity anchor = e.owner == ENTITY_PLAYER2 ? players[1] : G_EntityRecord(e.owner);
        if (e.owner == ENTITY_PLAYER1 || e.owner == ENTITY_NONE || e.owner >= numEntities || e.owner < -3) {
            anchor = players[0];
        }
        // A range below 2 has no room to wander in: the goal is the anchor.
        int32_t r = def.values[DV_AI_RANGE] > 0 ? def.values[DV_AI_RANGE] : 0;
        e.offsetX = (int32_t)anchor.x + RandomBelow(r) - r / 2;
        e.offsetY = (int32_t)anchor.y + e.ownerDistance + RandomBelow(r / 2);
        e.timers[TIMER_REPLAN] = world + 100;
    }
    G_AimAtTarget(i, target);
    Entity& w = entities[i];
    if (w.timers[TIMER_WALK_OUT] <= world) {
        w.moveLeft = (float)w.offsetX < w.x ? 1 : 0;
        w.moveRight = w.x <= (float)w.offsetX ? 1 : 0;
        w.moveUp = w.y < (float)w.offsetY ? 1 : 0;
        w.moveDown = w.moveUp ? 0 : 1;
    }
    G_MarkMoving(i);
    if (G_EntityAttackReady(i, d, false)) {
        G_EntityAttack(i);
    }
}

PLIXO_GAME_END
