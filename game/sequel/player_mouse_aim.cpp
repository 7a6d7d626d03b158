// The pointer of the mouse player as a point in the world (the aim itself
// is G_PlayerMouseAim, with the weapons).
#include <cmath>

#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

Vec2 G_MouseWorldPoint(int32_t p) {
    Vec2 at;
    if (numPlayers > 1 && p == 0) {
        at.x = (float)(cameraX2 + inputPointerX - 400);
        at.y = (float)(cameraY2 - 600 + inputPointerY);
    } else {
        at.x = (float)(cameraX + inputPointerX - 400);
        at.y = (float)(cameraY - 300 + inputPointerY);
    }
    return at;
}

PLIXO_GAME_END
