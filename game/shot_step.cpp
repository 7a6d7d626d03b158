// The ray-test step both games' traced shots share.
#include "game/weapon.h"

PLIXO_GAME_BEGIN

bool G_RayHitNearer(float distance, float nearest) {
    // A ray test gives exactly SHOT_MISS for no hit: whatever else it gives
    // is where the ray met the line, however far.
    return distance < nearest && distance != SHOT_MISS;
}

PLIXO_GAME_END
