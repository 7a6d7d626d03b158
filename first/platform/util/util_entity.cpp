// The first game's entity shapes: where an entity's top is and whether two
// entities touch.
#include <cmath>

#include "game/entity.h"
#include "platform/util/util.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

float G_EntityTop(const Entity& e) {
    if (!e.tumbling) {
        // A body taller than wide stands on its lower circle.
        return e.y + e.height + (e.width != e.height ? e.width : 0.0f);
    }
    float t = G_ClampFloat(fabsf(e.tilt) / 90.0f, 0.0f, 1.0f);
    return e.y + (1.0f - t) * e.height + t * e.width;
}

bool G_EntitiesOverlap(const Entity& a, const Entity& b) {
    float reach = a.width + b.width;
    float by = b.y + b.floatOffset;
    if (G_Distance(a.x, a.y, b.x, by) < reach) {
        return true;
    }
    return reach > fabsf(a.x - b.x) && a.y > by && a.width + b.height > fabsf(a.y - by);
}

PLIXO_GAME_END
