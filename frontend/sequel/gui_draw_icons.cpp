// Notice icons: the pictures of messages, database entries, warnings and
// challenge kinds, twelve to a sprite.
#include "frontend/gui.h"
#include "render/draw.h"

PLIXO_GAME_BEGIN

void GUI_DrawNoticeIcon(int32_t kind, int32_t x, int32_t y, float alpha, float scale) {
    if (kind < 0) {
        return;
    }
    int32_t set = kind < 12 ? WORLD_SPRITE_X_ICONS1 : (kind < 24 ? WORLD_SPRITE_X_ICONS2 : WORLD_SPRITE_X_ICONS3);
    int32_t frame = kind < 24 ? kind % 12 : kind - 24;
    int32_t sprite = glWorldSprites[set];
    // Kinds beyond the third sprite's frames have no picture.
    if (sprite < 0 || sprite >= numGlSprites || frame >= SPRITE_FRAMES || frame >= glSprites[sprite].numFrames) {
        return;
    }
    drawLayer.sprite(&glSprites[sprite].frames[frame], (float)x, (float)y, 0, 0, 0.0f, alpha, scale, false, true,
                     false);
}

PLIXO_GAME_END
