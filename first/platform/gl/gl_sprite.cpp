// The five ways the first game draws a sprite frame.
#include <GL/gl.h>

#include <cstdio>

#include "game/entity.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

// Draws sprite frames as textured quads through OpenGL's matrix stack. Each drawing function first
// returns early when its picture cannot be used, then pushes a matrix, moves the origin to the
// sprite's place and draws a quad around it. Plain frames go through DrawStrip, which takes its
// texture range from the image record. The tiled and scrolling forms bind GL_TEXTURE_2D
// themselves, because their coordinates run past 1 and need a repeating texture.
PLIXO_GAME_BEGIN

namespace {

// The frame of a sprite, or null for a frame number outside the 12.
const ImageRecord* Frame(const SpriteRecord* sprite, int32_t frame) {
    if (frame < 0 || frame >= SPRITE_FRAMES) {
        return nullptr;
    }
    return &sprite->frames[frame];
}

// Binds the picture and draws the strip from (x0, y0) to (x1, y1), its
// texture running 0..su across and 0..sv up, mirrored with flip.
void DrawStrip(const ImageRecord* image, float x0, float y0, float x1, float y1, bool flip) {
    float su, sv;
    GL_TexCoordScale(image, &su, &sv);
    GL_BindImage(image);
    // Mirroring swaps only the horizontal texture coordinates; the corners stay put, so a flipped
    // frame covers the same area.
    float left = flip ? su : 0.0f;
    float right = flip ? 0.0f : su;
    GL_DrawTexturedQuad(x0, y0, x1, y1, left, 0.0f, right, sv);
}

// Pops exactly one matrix, so a caller that pushed a second must pop that one first. White is
// restored so that the sprite's tint and alpha do not carry over into later drawing.
void EndDrawing() {
    glPopMatrix();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    GL_SetTextureTarget(1);
}

// A frame drawn at its integer half sizes around the current origin.
void DrawCentred(const ImageRecord* image, bool flip) {
    // The division drops the remainder: a picture 33 wide is drawn from -16 to 16.
    float halfWidth = (float)(image->width / 2);
    float halfHeight = (float)(image->height / 2);
    DrawStrip(image, -halfWidth, -halfHeight, halfWidth, halfHeight, flip);
}

// Frames that repeat are drawn from GL_TEXTURE_2D; a missing frame has no
// picture to repeat.
bool Repeats(const ImageRecord* image) {
    // Rectangle textures cannot repeat. The size test also protects GL_DrawScrollingSprite, which
    // divides by both sides, and the null test lets callers pass Frame's result straight in.
    return image && !image->rectangle && image->hasTexture && image->width > 0 &&
           image->height > 0;
}

}  // namespace

void GL_DrawSpriteFrame(const SpriteRecord* sprite, int32_t frame, float x, float y, float rotation,
                        float alpha, bool flip, bool fullbright, bool shaded) {
    const ImageRecord* image = Frame(sprite, frame);
    if (!image || !image->hasTexture || !image->loaded) {
        return;
    }
    glPushMatrix();
    // OpenGL applies the last transform to the corners first, so the frame turns about its own
    // centre and is then moved to (x, y).
    glTranslatef(x, y, 0.0f);
    if (rotation != 0.0f) {
        glRotatef(rotation, 0.0f, 0.0f, 1.0f);
    }
    GL_SetWorldColorAlpha(fullbright, shaded, alpha);
    DrawCentred(image, flip);
    EndDrawing();
}

void GL_DrawSprite(const ImageRecord* image, float x, float y, float rotation, float alpha,
                   float scale, bool flip, bool fullbright, bool shaded) {
    if (!image->hasTexture || !image->loaded) {
        return;
    }
    glPushMatrix();
    glTranslatef(x, y, 0.0f);
    if (scale != 1.0f) {
        glScalef(scale, scale, 1.0f);
    }
    if (rotation != 0.0f) {
        glRotatef(rotation, 0.0f, 0.0f, 1.0f);
    }
    GL_SetWorldColorAlpha(fullbright, shaded, alpha);
    DrawCentred(image, flip);
    EndDrawing();
}

// The offset is scaled and swings with firstRotation. With aboutPosition, secondRotation swings it
// too; otherwise the picture turns about its own centre. For example, offset (10, 0), scale 2 and
// both rotations 90 put the centre at (x - 20, y) with aboutPosition, and at (x, y + 20) without.
void GL_DrawSpriteEx(const SpriteRecord* sprite, int32_t frame, float x, float y,
                     float secondRotation, float scale, float alpha, bool flip, bool fullbright,
                     float firstRotation, float offsetX, float offsetY, bool shaded,
                     bool aboutPosition) {
    const ImageRecord* image = Frame(sprite, frame);
    if (!image || !image->hasTexture) {
        return;
    }
    glPushMatrix();
    glTranslatef(x, y, 0.0f);
    glRotatef(firstRotation, 0.0f, 0.0f, 1.0f);
    if (secondRotation != 0.0f && aboutPosition) {
        glRotatef(secondRotation, 0.0f, 0.0f, 1.0f);
    }
    glPushMatrix();
    if (scale != 1.0f) {
        glScalef(scale, scale, 1.0f);
    }
    glTranslatef(offsetX, offsetY, 0.0f);
    if (secondRotation != 0.0f && !aboutPosition) {
        glRotatef(secondRotation, 0.0f, 0.0f, 1.0f);
    }
    GL_SetWorldColorAlpha(fullbright, shaded, alpha);
    float halfWidth = (float)image->width * 0.5f;
    float halfHeight = (float)image->height * 0.5f;
    DrawStrip(image, -halfWidth, -halfHeight, halfWidth, halfHeight, flip);
    glPopMatrix();
    EndDrawing();
}

void GL_DrawTiledImage(float x, float y, float offsetX, float offsetY, float rotation,
                       const SpriteRecord* sprite, int32_t frame, float scroll, bool vertical,
                       float alpha, bool flip, bool pivot, bool fullbright) {
    const ImageRecord* image = Frame(sprite, frame);
    if (!Repeats(image)) {
        return;
    }
    glPushMatrix();
    // With pivot the offset turns around (x, y): offset (10, 0) at 90 degrees lands at (x, y +
    // 10). Without it the centre stays at (x + 10, y) and only the picture turns.
    if (pivot) {
        glTranslatef(x, y, 0.0f);
        glRotatef(rotation, 0.0f, 0.0f, 1.0f);
        glPushMatrix();
        glTranslatef(offsetX, offsetY, 0.0f);
    } else {
        glTranslatef(x + offsetX, y + offsetY, 0.0f);
        glRotatef(rotation, 0.0f, 0.0f, 1.0f);
    }
    float s0 = flip ? 1.0f : 0.0f;
    float s1 = flip ? 0.0f : 1.0f;
    float t0 = 0.0f;
    float t1 = 1.0f;
    // Both ends shift together, so exactly one picture's length stays visible: scroll 0.25 runs
    // from 0.25 to 1.25, and the part beyond 1 wraps around.
    if (vertical) {
        t0 += scroll;
        t1 += scroll;
    } else {
        s0 += scroll;
        s1 += scroll;
    }
    int32_t width = (int32_t)image->width;
    int32_t height = (int32_t)image->height;
    GL_SetTextureTarget(1);
    glBindTexture(GL_TEXTURE_2D, image->texture);
    if (fullbright) {
        glColor4f(1.0f, 1.0f, 1.0f, alpha);
    } else {
        glColor4f(glWorldColor[0], glWorldColor[1], glWorldColor[2], alpha);
    }
    // The far corner takes the remainder, so an odd size keeps its full extent: 33 runs from -16
    // to 17.
    GL_DrawTexturedQuad((float)(-width / 2), (float)(-height / 2), (float)(width - width / 2),
                        (float)(height - height / 2), s0, t0, s1, t1);
    if (pivot) {
        glPopMatrix();
    }
    EndDrawing();
}

void GL_DrawScrollingSprite(int32_t x, int32_t y, int32_t width, int32_t height, int32_t sprite,
                            int32_t frame, float scale) {
    if (sprite < 0 || sprite >= numGlSprites) {
        return;
    }
    const ImageRecord* image = Frame(&glSprites[sprite], frame);
    if (!Repeats(image)) {
        return;
    }
    // A width or height of 0 means the picture's own.
    int32_t w = width != 0 ? width : (int32_t)image->width;
    int32_t h = height != 0 ? height : (int32_t)image->height;
    // Runs from 0 to 0.99 and starts over every 100 counts of the world clock, so 250 gives 0.5.
    // The restart does not show, since a shift by a whole picture looks the same.
    float phase = (float)(gameClocks[CLOCK_WORLD] % 100) * 0.01f;
    glPushMatrix();
    glTranslatef((float)x, (float)y, 0.0f);
    glScalef(scale, scale, 1.0f);
    GL_SetTextureTarget(1);
    glBindTexture(GL_TEXTURE_2D, image->texture);
    // The picture repeats to fill the area instead of stretching: 128 across a picture 64 wide
    // shows it twice. Scale enlarges the result without changing that count. No colour is set
    // here, so the caller's current one tints the sprite.
    GL_DrawTexturedQuad((float)(-w / 2), (float)(-h / 2), (float)(w - w / 2), (float)(h - h / 2),
                        phase, phase, phase + (float)w / (float)image->width,
                        phase + (float)h / (float)image->height);
    glPopMatrix();
    GL_SetTextureTarget(1);
}

PLIXO_GAME_END
