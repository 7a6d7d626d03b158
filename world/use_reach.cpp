// The use boxes a player's body reaches from beside them. Both games use
// it for the use key and for the prompt that offers it.
#include "world/use_reach.h"

#include <cmath>

#include "game/move.h"
#include "game/weapon.h"

PLIXO_GAME_BEGIN

namespace {

// A wall, or a closed door, between the player's point and the box's near
// side, traced as a shot across at the player's height.
bool WallBetween(const Entity& p, float side) {
    Linedef ray;
    Map_MakeLinedef(&ray, p.x, p.y, side, p.y, false);
    return !G_LineOfFire(p, side < p.x, ray, p.x, p.y, side, p.y);
}

// How far a player walking at full speed slides on once it lets go:
// friction takes the speed off at a steady rate while it moves on.
float FullSpeedSlide(const Entity& p) {
    float speed = fabsf(p.speed);
    return speed * speed * MOVE_STEP_PER_MS / (2.0f * MOVE_FRICTION_PER_MS);
}

}  // namespace

int32_t G_UseBoxBeside(const Entity& player, const VisBlock& block,
                       bool (*reaches)(const Entity& player, int32_t trigger)) {
    float halfWidth = fmaxf(player.width, 0.0f);
    float reach = halfWidth + USE_REACH_MARGIN;
    // A wall or a field within a unit of the body's side holds it there.
    bool heldLeft = WallBetween(player, player.x - halfWidth - 1.0f);
    bool heldRight = WallBetween(player, player.x + halfWidth + 1.0f);
    float slideReach = fmaxf(reach, halfWidth + FullSpeedSlide(player));
    int32_t best = -1;
    float nearest = 0.0f;
    for (int32_t k = 0; k < block.numTriggers && k < VIS_MAX_TRIGGERS; k++) {
        int32_t ti = block.triggers[k];
        if (!G_ValidTrigger(ti)) {
            continue;
        }
        const Trigger& t = mapTriggers[ti];
        float side = player.x <= (float)t.xMin ? (float)t.xMin : (player.x >= (float)t.xMax ? (float)t.xMax : player.x);
        float gap = fabsf(player.x - side);
        bool slidPast = side < player.x ? heldRight : heldLeft;
        float within = slidPast ? slideReach : reach;
        if (gap >= within || (best >= 0 && gap >= nearest) || !reaches(player, ti) ||
            (gap > 0.0f && WallBetween(player, side))) {
            continue;
        }
        best = ti;
        nearest = gap;
    }
    return best;
}

bool G_UseBoxHoldsPlayer(const Entity& player, int32_t trigger) {
    if (!G_ValidTrigger(trigger)) {
        return false;
    }
    const Trigger& t = mapTriggers[trigger];
    return player.y > (float)t.yMin && player.y < (float)t.yMax;
}

bool G_FeetLevelWith(const Entity& player, float y) {
    return fabsf(player.y - player.width - y) <= USE_FEET_LEVEL;
}

int32_t G_PlatformLine(int32_t trigger) {
    TriggerObject* o = G_TriggerObjectOf(trigger);
    return o != nullptr && Map_ValidLinedef(o->firstLinedef) ? o->firstLinedef : -1;
}

bool G_StandsOnPlatform(const Entity& player, int32_t trigger) {
    int32_t l = G_PlatformLine(trigger);
    if (l < 0 || !player.onGround) {
        return false;
    }
    const Linedef& line = mapLinedefs[l];
    return player.x >= line.x1 && player.x <= line.x2 && G_FeetLevelWith(player, Map_LineYAt(line, player.x));
}

bool G_PlatformBeside(const Entity& player, int32_t trigger, bool (*teleportLeads)(int32_t trigger),
                      bool (*liftCallable)(int32_t trigger)) {
    int32_t l = G_PlatformLine(trigger);
    if (!player.onGround || l < 0) {
        return false;
    }
    const Trigger& t = mapTriggers[trigger];
    if (t.type == TRIGGER_TELEPORT) {
        return teleportLeads(trigger) && G_FeetLevelWith(player, mapLinedefs[l].y1);
    }
    return liftCallable(trigger) && (G_FeetLevelWith(player, (float)t.yMin) || G_FeetLevelWith(player, (float)t.yMax));
}

bool G_LiftBoardingX(const Entity& player, int32_t trigger, float* x) {
    int32_t l = G_PlatformLine(trigger);
    if (l < 0 || !player.onGround) {
        return false;
    }
    const Linedef& line = mapLinedefs[l];
    float at = player.x;
    if (at < line.x1 || at > line.x2) {
        float halfWidth = fmaxf(player.width, 0.0f);
        float left = line.x1 + halfWidth;
        float right = line.x2 - halfWidth;
        at = left <= right ? fminf(fmaxf(at, left), right) : (line.x1 + line.x2) * 0.5f;
    }
    if (!G_FeetLevelWith(player, Map_LineYAt(line, at))) {
        return false;
    }
    *x = at;
    return true;
}

int32_t G_LiftUnderFeet(const Entity& player, const VisBlock& block, bool (*isLift)(int32_t trigger)) {
    for (int32_t k = 0; k < block.numTriggers && k < VIS_MAX_TRIGGERS; k++) {
        int32_t ti = block.triggers[k];
        if (G_ValidTrigger(ti) && isLift(ti) && G_StandsOnPlatform(player, ti)) {
            return ti;
        }
    }
    return -1;
}

PLIXO_GAME_END
