// The sequel's sprites: its world sprites, the game's graphics loading, and
// the sprite and tiled-image drawing.
#include <GL/gl.h>

#include <cstdio>
#include <cstring>

#include "game/entity.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

// Draws sprites and tiled images as textured quads placed through the matrix stack. The
// transformed draws share one path: reject an image that cannot be shown before touching the
// stack, push and build the transform, bind, set the colour, draw the quad and pop. OpenGL applies
// the transform issued last to the vertices first, so the order of the translate, scale and rotate
// calls decides what turns or grows around what. An early return must stay ahead of the first
// push, or the stack would be left unbalanced.
PLIXO_GAME_BEGIN

const char* const glWorldSpriteNames[NUM_WORLD_SPRITES] = {
    "world/coopswitch", "world/dispenser", "world/door_front", "world/door_side",
    "world/elevator",   "world/emitter",   "world/grass",      "world/guncloset",
    "world/lock",       "world/screen",    "world/teleport",   "world/terminal",
    "world/trigger",    "world/video",     "world/x_icons1",   "world/x_icons2",
    "world/x_icons3",
};

void GL_LoadGameGraphics() {
    GL_LoadSprites();
    GL_LoadStaticTextures();
}

// The offset is part of the quad's corners, so it is scaled and turned with the image: an offset
// of 10 at scale 2 lands 20 units from x, y. Flipping mirrors the horizontal offset and swaps the
// texture's left and right edges, leaving the order of the corners unchanged.
void GL_DrawSprite(const ImageRecord* image, float x, float y, int32_t offsetX, int32_t offsetY,
                   float angle, float alpha, float scale, bool flip, bool fullbright, bool shaded) {
    if (!image->hasTexture || !image->loaded) {
        return;
    }
    float s, t;
    GL_TexCoordScale(image, &s, &t);
    // Integer halves drop the odd texel: a width of 33 gives 16 on each side, a quad 32 wide.
    // GL_DrawSpriteFrame halves in floating point and keeps all 33.
    int64_t halfWidth = image->width / 2;
    int64_t halfHeight = image->height / 2;
    // Offsets come from definition files: 64 bits take any of them mirrored.
    int64_t ox = flip ? -(int64_t)offsetX : offsetX;

    glPushMatrix();
    glTranslatef(x, y, 0.0f);
    if (scale != 1.0f) {
        glScalef(scale, scale, 1.0f);
    }
    if (angle != 0.0f) {
        glRotatef(angle, 0.0f, 0.0f, 1.0f);
    }
    GL_BindImage(image);
    GL_SetWorldColorAlpha(fullbright, shaded, alpha);
    GL_DrawTexturedQuad((float)(ox - halfWidth), (float)(offsetY - halfHeight),
                        (float)(ox + halfWidth), (float)(offsetY + halfHeight), flip ? s : 0.0f,
                        0.0f, flip ? 0.0f : s, t);
    glPopMatrix();
    GL_EndDrawing();
}

void GL_DrawSpriteFrame(const SpriteRecord* sprite, int32_t frame, float x, float y, float angle,
                        float alpha, bool flip, bool fullbright, bool shaded) {
    const ImageRecord* image = GL_SpriteFrame(sprite, frame);
    if (!image || !image->hasTexture || !image->loaded) {
        return;
    }
    float s, t;
    GL_TexCoordScale(image, &s, &t);
    float halfWidth = (float)image->width * 0.5f;
    float halfHeight = (float)image->height * 0.5f;

    glPushMatrix();
    glTranslatef(x, y, 0.0f);
    if (angle != 0.0f) {
        glRotatef(angle, 0.0f, 0.0f, 1.0f);
    }
    GL_BindImage(image);
    GL_SetWorldColorAlpha(fullbright, shaded, alpha);
    GL_DrawTexturedQuad(-halfWidth, -halfHeight, halfWidth, halfHeight, flip ? s : 0.0f, 0.0f,
                        flip ? 0.0f : s, t);
    glPopMatrix();
    GL_EndDrawing();
}

// Draws a part attached to a body: the body's place and turn form the outer transform, the part's
// pivot, turn and scale the inner one. With turnFirst the part's turn also swings the pivot. For a
// pivot of (10, 0), a part angle of 90, no body turn and scale 1, the pivot ends at (0, 10);
// otherwise it stays at (10, 0) and the image turns around it.
void GL_DrawSpriteEx(const SpriteRecord* sprite, int32_t frame, float x, float y, float offsetX,
                     float offsetY, float partAngle, float scale, float alpha, bool flip,
                     bool fullbright, float bodyAngle, float pivotX, float pivotY, bool shaded,
                     bool turnFirst) {
    const ImageRecord* image = GL_SpriteFrame(sprite, frame);
    if (!image || !image->hasTexture) {
        return;
    }
    float s, t;
    GL_TexCoordScale(image, &s, &t);
    float halfWidth = (float)image->width * 0.5f;
    float halfHeight = (float)image->height * 0.5f;
    // Only the offset is mirrored by flip; pivotX is used as given, so a caller that wants the
    // pivot mirrored must pass it that way.
    float ox = flip ? -offsetX : offsetX;

    glPushMatrix();
    glTranslatef(x, y, 0.0f);
    glRotatef(bodyAngle, 0.0f, 0.0f, 1.0f);
    if (partAngle != 0.0f && turnFirst) {
        glRotatef(partAngle, 0.0f, 0.0f, 1.0f);
    }
    glPushMatrix();
    // Issued before the pivot's translation, so the scale stretches the pivot distance as well: 10
    // becomes 20 at scale 2.
    if (scale != 1.0f) {
        glScalef(scale, scale, 1.0f);
    }
    glTranslatef(pivotX, pivotY, 0.0f);
    if (partAngle != 0.0f && !turnFirst) {
        glRotatef(partAngle, 0.0f, 0.0f, 1.0f);
    }
    GL_BindImage(image);
    GL_SetWorldColorAlpha(fullbright, shaded, alpha);
    GL_DrawTexturedQuad(ox - halfWidth, offsetY - halfHeight, ox + halfWidth, offsetY + halfHeight,
                        flip ? s : 0.0f, 0.0f, flip ? 0.0f : s, t);
    glPopMatrix();
    glPopMatrix();
    GL_EndDrawing();
}

void GL_DrawTiledImage(float x, float y, int32_t offsetX, int32_t offsetY, float pivotX,
                       float pivotY, int32_t width, int32_t height, float angle,
                       const ImageRecord* image, float scroll, bool vertical, float scale,
                       float alpha, bool flip, bool nested, bool fullbright, bool shaded) {
    if (!GL_ImageRepeats(image)) {
        return;
    }
    // A size below 1 stands for the image's own size, which gives one repeat along that axis.
    int32_t quadWidth = width >= 1 ? width : (int32_t)image->width;
    int32_t quadHeight = height >= 1 ? height : (int32_t)image->height;
    // A quad 256 wide with an image 64 wide gives 4 repeats.
    float repeatsS = (float)quadWidth / (float)image->width;
    float repeatsT = (float)quadHeight / (float)image->height;

    glPushMatrix();
    // When nested, the pivot turns with the angle: x, y of (100, 50), pivot (10, 0) and angle 90
    // put the centre at (100, 60). Otherwise the pivot is a plain shift to (110, 50), and the
    // image turns there.
    if (nested) {
        glTranslatef(x, y, 0.0f);
        glRotatef(angle, 0.0f, 0.0f, 1.0f);
        glPushMatrix();
        glTranslatef(pivotX, pivotY, 0.0f);
    } else {
        glTranslatef(x + pivotX, y + pivotY, 0.0f);
        glRotatef(angle, 0.0f, 0.0f, 1.0f);
        // Pushed only to match the other branch, since two pops follow for both.
        glPushMatrix();
    }
    if (scale != 1.0f) {
        // Comes after the pivot in both branches, so the scale leaves the pivot distance alone,
        // unlike in GL_DrawSpriteEx.
        glScalef(scale, scale, 1.0f);
    }
    float s0, t0, s1, t1;
    GL_TiledTexCoords(repeatsS, repeatsT, flip, scroll, vertical, &s0, &t0, &s1, &t1);
    // Offsets and sizes come from definition files: 64 bits take any of
    // them mirrored and added.
    int64_t ox = flip ? -(int64_t)offsetX : offsetX;
    // Only the left edge uses the halved width and the right edge adds the full one, so an odd
    // size survives: 33 runs from -16 to 17.
    int64_t left = ox - quadWidth / 2;
    int64_t bottom = (int64_t)offsetY - quadHeight / 2;
    GL_SetTextureTarget(1);
    glBindTexture(GL_TEXTURE_2D, image->texture);
    GL_SetWorldColorAlpha(fullbright, shaded, alpha);
    GL_DrawTexturedQuad((float)left, (float)bottom, (float)(left + quadWidth),
                        (float)(bottom + quadHeight), s0, t0, s1, t1);
    glPopMatrix();
    glPopMatrix();
    GL_EndDrawing();
}

// Takes an index into the static sprites, and one outside the loaded range draws nothing. The
// colour is plain white with the given alpha, so no world or shade colour is set here.
void GL_DrawScrollingSprite(int32_t x, int32_t y, int32_t width, int32_t height, int32_t sprite,
                            int32_t frame, float scale, float alpha) {
    if (sprite < 0 || sprite >= numGlSprites) {
        return;
    }
    const ImageRecord* image = GL_SpriteFrame(&glSprites[sprite], frame);
    if (!GL_ImageRepeats(image)) {
        return;
    }
    glColor4f(1.0f, 1.0f, 1.0f, alpha);
    GL_DrawScrollingImage(image, x, y, width, height, scale);
    GL_EndDrawing();
}

PLIXO_GAME_END
