// What both games' sprite loading and drawing share: the world sprites and
// every registered sprite loaded at game start, and the repeating pictures.
#include <GL/gl.h>

#include "frontend/gui.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"

// Loads the sprites at game start and supplies the helpers for pictures that repeat. World sprites
// are registered before the loading loop, which then covers everything in the static table.
// Repeating depends on coordinates where 1 is a whole picture, so rectangle textures, addressed in
// texels, are ruled out by GL_ImageRepeats.
PLIXO_GAME_BEGIN

int32_t glWorldSprites[NUM_WORLD_SPRITES];

void GL_LoadSprites() {
    for (int32_t i = 0; i < NUM_WORLD_SPRITES; i++) {
        glWorldSprites[i] = GL_RegisterSprite(glWorldSpriteNames[i]);
    }
    Sys_Printf("\t- Loading sprites");
    for (int32_t i = 0; i < numGlSprites; i++) {
        GL_LoadSprite(&glSprites[i], glSprites[i].name);
        GUI_DrawLoading(1, i, numGlSprites);
    }
}

const ImageRecord* GL_SpriteFrame(const SpriteRecord* sprite, int32_t frame) {
    // Only the array bounds are checked: a frame past numFrames still yields its record, not null.
    if (frame < 0 || frame >= SPRITE_FRAMES) {
        return nullptr;
    }
    return &sprite->frames[frame];
}

bool GL_ImageRepeats(const ImageRecord* image) {
    return image && !image->rectangle && image->hasTexture && image->width > 0 && image->height > 0;
}

void GL_TiledTexCoords(float repeatsS, float repeatsT, bool flip, float scroll, bool vertical, float* s0,
                       float* t0, float* s1, float* t1) {
    *s0 = flip ? repeatsS : 0.0f;
    *s1 = flip ? 0.0f : repeatsS;
    *t0 = 0.0f;
    *t1 = repeatsT;
    // Scroll shifts both ends alike, after any flip: 2 repeats flipped with scroll 0.25 run from
    // 2.25 to 0.25.
    if (vertical) {
        *t0 += scroll;
        *t1 += scroll;
    } else {
        *s0 += scroll;
        *s1 += scroll;
    }
}

void GL_DrawScrollingImage(const ImageRecord* image, int32_t x, int32_t y, int32_t width, int32_t height,
                           float scale) {
    int32_t w = width != 0 ? width : (int32_t)image->width;
    int32_t h = height != 0 ? height : (int32_t)image->height;
    // The phase climbs from 0 to 0.99; its return to 0 is a whole repeat and does not show.
    float phase = (float)(gameClocks[CLOCK_WORLD] % 100) * 0.01f;
    glPushMatrix();
    glTranslatef((float)x, (float)y, 0.0f);
    glScalef(scale, scale, 1.0f);
    GL_SetTextureTarget(1);
    glBindTexture(GL_TEXTURE_2D, image->texture);
    // Subtracting the half keeps odd sizes whole: a width of 5 runs from -2 to 3.
    GL_DrawTexturedQuad((float)(-w / 2), (float)(-h / 2), (float)(w - w / 2), (float)(h - h / 2), phase, phase,
                        phase + (float)w / (float)image->width, phase + (float)h / (float)image->height);
    glPopMatrix();
}

PLIXO_GAME_END
