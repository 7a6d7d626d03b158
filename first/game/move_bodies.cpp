// The player's step against the bodies of the creatures that walk.
#include "game/entity.h"
#include "game/move.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

namespace {

// A live creature that walks has a body the player cannot walk into.
bool HasSolidBody(const Entity& e) {
    int32_t kind = G_ThinkKind(e);
    return e.moveType == MOVE_WALK && e.health > 0 && !e.hidden && !e.removeRequest && !e.deathHandled &&
           e.takeDamage != TAKEDAMAGE_NONE && e.width > 0.0f &&
           (kind == AI_ZOMBIE || kind == AI_AIM || kind == AI_FOLLOW);
}

}  // namespace

bool G_BodiesLevel(const Entity& a, const Entity& b) {
    return a.y - a.width < b.y + b.height && b.y - b.width < a.y + a.height;
}

Entity G_StopBesideBodies(float beforeX, Entity p) {
    if (p.x == beforeX || p.width <= 0.0f) {
        return p;
    }
    for (int32_t i = 0; i < numEntities && i < ENTITY_MAX; i++) {
        const Entity& e = entities[i];
        if (!HasSolidBody(e) || !G_BodiesLevel(e, p)) {
            continue;
        }
        if (G_StopAtSpanSide(beforeX, &p.x, e.x, e.width + p.width - 1.0f)) {
            p.velX = 0.0f;
        }
    }
    return p;
}

PLIXO_GAME_END
