// How far the box a shot can hit reaches from a first-game entity's point.
#include <cmath>

#include "game/entity.h"
#include "game/entity_grid.h"

PLIXO_GAME_BEGIN

namespace {

// Room for rounding where a ray meets a box edge.
const float kSlack = 4.0f;

}  // namespace

float G_EntityShotExtent(const Entity& e) {
    // The box spans the width to either side, from one width below the
    // point to the height above it (and one width more when the two
    // differ), lifted by the float offset.
    float w = fabsf(e.width);
    float h = fabsf(e.height);
    float lift = fabsf(e.floatOffset);
    float top = (e.height == e.width ? h : w + h) + lift;
    float extent = top > w + lift ? top : w + lift;
    return extent + kSlack;
}

PLIXO_GAME_END
