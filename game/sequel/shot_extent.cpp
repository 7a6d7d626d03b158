// How far the shapes a shot can hit reach from a sequel entity's point:
// its body box, the segment of a line entity and its weak point.
#include <cmath>

#include "game/entity.h"
#include "game/entity_grid.h"

PLIXO_GAME_BEGIN

namespace {

// Room for the small nudges that damage and blasts give an entity that
// is not the one being updated, and for rounding.
const float kSlack = 4.0f;

}  // namespace

float G_EntityShotExtent(const Entity& e) {
    const EntityDef& d = G_DefOf(e);
    // A player's body widens up to twice while it slides.
    float w = fabsf(e.width) * (d.thinkKind == AI_USER ? 2.0f : 1.0f);
    float h = fabsf(e.height);
    float lift = fabsf(e.floatOffset);
    // The body box (its top one width higher when height and width
    // differ), the body segment of a line entity and the weak point.
    float top = (e.height == e.width ? h : w + h) + lift;
    float extent = top > w + lift ? top : w + lift;
    if (d.flags[DF_AI_LINE]) {
        float half = (h + 2.0f * w) * 0.5f;
        extent = half > extent ? half : extent;
    }
    if (d.weakPoint[2] >= 1) {
        float weak = fabsf((float)d.weakPoint[0]) + fabsf((float)d.weakPoint[1]) + (float)d.weakPoint[2] + lift;
        extent = weak > extent ? weak : extent;
    }
    return extent + kSlack;
}

PLIXO_GAME_END
