// The use boxes a player's body reaches from beside them. Both games use
// it for the use key and for the prompt that offers it.
#include "world/use_reach.h"

#include <cmath>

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

}  // namespace

int32_t G_UseBoxBeside(const Entity& player, const VisBlock& block, bool (*usable)(int32_t trigger)) {
    float reach = fmaxf(player.width, 0.0f) + USE_REACH_MARGIN;
    int32_t best = -1;
    float nearest = reach;
    for (int32_t k = 0; k < block.numTriggers && k < VIS_MAX_TRIGGERS; k++) {
        int32_t ti = block.triggers[k];
        if (!G_ValidTrigger(ti)) {
            continue;
        }
        const Trigger& t = mapTriggers[ti];
        if (!(player.y > (float)t.yMin && player.y < (float)t.yMax)) {
            continue;
        }
        float side = player.x <= (float)t.xMin ? (float)t.xMin : (player.x >= (float)t.xMax ? (float)t.xMax : player.x);
        float gap = fabsf(player.x - side);
        if (gap >= nearest || !usable(ti) || (gap > 0.0f && WallBetween(player, side))) {
            continue;
        }
        best = ti;
        nearest = gap;
    }
    return best;
}

PLIXO_GAME_END
