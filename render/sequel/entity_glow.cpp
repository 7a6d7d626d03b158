// The glow of a cloaked entity: the entity drawn once more over itself,
// white and additive, a little larger than it is.
#include "game/entity.h"
#include "platform/gl/gl.h"
#include "render/draw.h"
#include "render/render.h"

PLIXO_GAME_BEGIN

void G_DrawEntityGlow(const Entity& e, float x, float y, float alpha, float scale) {
    drawLayer.mark("G_DrawEntityGlow", (int32_t)(alpha * 1000.0f), (int32_t)(scale * 1000.0f));
    float world[3] = {glWorldColor[0], glWorldColor[1], glWorldColor[2]};
    glWorldColor[0] = glWorldColor[1] = glWorldColor[2] = 1.0f;
    drawLayer.blend(true);
    G_DrawEntity(e, x, y, alpha, scale, false);
    drawLayer.blend(false);
    for (int32_t k = 0; k < 3; k++) {
        glWorldColor[k] = world[k];
    }
}

PLIXO_GAME_END
