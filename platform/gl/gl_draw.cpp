// Views of the 800 x 600 virtual screen, the scissor and the drawing
// primitives every other part uses: rectangles, lines, images, image
// regions and nine-slice panels.
#include <GL/gl.h>

#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "render/render.h"

// Draws two-dimensional shapes in immediate mode, with y growing upward from the bottom left.
// GL_SetOrtho sets up the projection that the other calls draw through and leaves the modelview
// matrix selected. Rectangles, lines, images, regions and panels then set their colour and texture
// state, send their vertices, and finish in GL_EndDrawing, so that the next caller starts from
// white and texture target 1. Texture coordinates take one of two paths: rectangle textures are
// scaled to texels, while other textures are shifted onto the picture inside its padding.
PLIXO_GAME_BEGIN

int32_t glViewIndex = 0;

namespace {

// Where a padded picture sits in its texture, as fractions of the texture.
// The loader pasted it at whole-pixel offsets from the top left (halves
// truncated), so an odd margin leaves the extra column on the right and the
// extra row at the bottom; texture rows count from the bottom. Taking the
// exact half instead would sample every pixel half from its neighbour.
void PictureBox(const ImageRecord* image, float* s0, float* s1, float* t0, float* t1) {
    *s0 = 0.0f;
    *s1 = 1.0f;
    *t0 = 0.0f;
    *t1 = 1.0f;
    // The size test comes first because the margin is held unsigned and a negative difference
    // would wrap. A picture 61 wide in a texture 64 wide gives left = 3 / 2 = 1, so s runs from
    // 1/64 to 62/64.
    if (image->width > image->fileWidth) {
        uint32_t left = (image->width - image->fileWidth) / 2;
        *s0 = (float)left / (float)image->width;
        *s1 = (float)(left + image->fileWidth) / (float)image->width;
    }
    if (image->height > image->fileHeight) {
        uint32_t top = (image->height - image->fileHeight) / 2;
        // The bottom margin takes the remainder, not another half: 61 rows in 64 give top 1 and
        // bottom 2, so t runs from 2/64 to 63/64.
        uint32_t bottom = image->height - image->fileHeight - top;
        *t0 = (float)bottom / (float)image->height;
        *t1 = (float)(bottom + image->fileHeight) / (float)image->height;
    }
}

// Region coordinates of a padded texture are shifted onto its picture; a
// rectangle texture is addressed in texels.
void RegionCoords(const ImageRecord* image, float* s0, float* t0, float* s1, float* t1) {
    if (image->rectangle) {
        *s0 *= (float)image->width;
        *s1 *= (float)image->width;
        *t0 *= (float)image->height;
        *t1 *= (float)image->height;
        return;
    }
    // The region is moved but not rescaled, so callers give fractions of the padded texture, not
    // of the picture. For a picture 32 wide in a texture 64 wide, left is 0.25, and a region from
    // 0 to 0.5 becomes 0.25 to 0.75, the whole picture.
    float left, right, bottom, top;
    PictureBox(image, &left, &right, &bottom, &top);
    *s0 += left;
    *s1 += left;
    *t0 += bottom;
    *t1 += bottom;
}

void DrawRegion(const ImageRecord* image, float x, float y, int32_t width, int32_t height,
                float s0, float t0, float s1, float t1, float r, float g, float b, float alpha) {
    // Leaving before the first GL call keeps the colour and texture state as the caller had it.
    if (!image->hasTexture) {
        return;
    }
    RegionCoords(image, &s0, &t0, &s1, &t1);
    GL_BindImage(image);
    glColor4f(r, g, b, alpha);
    GL_DrawTexturedQuad(x, y, x + (float)width, y + (float)height, s0, t0, s1, t1);
    GL_EndDrawing();
}

}  // namespace

// The current colour outlives each primitive, so without this reset a later drawing that sets no
// colour would be tinted by the last one.
void GL_EndDrawing() {
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    GL_SetTextureTarget(1);
}

void GL_SetOrtho(int32_t views) {
    // glClear ignores the viewport, so clearing for view 2 as well would erase what view 1 had
    // drawn.
    if (views == 0 || views == 1) {
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // View 1 gets 600 rows, view 2 gets 300; zero and negative values must not reach the division.
    // The projection uses the same height as the viewport, so one unit stays one pixel.
    int32_t height = views > 0 ? 600 / views : 600;
    glViewport(vidViewportX, vidViewportY, 800, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, 800.0, 0.0, (double)height, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    // A negative value resets the projection in the middle of a view: the view index, the light
    // and flash counts and the screen copy mark must survive it.
    if (views < 0) {
        liquidWavesAdvanced = 0;
        return;
    }
    glViewIndex = views;
    GL_SetTextureTarget(1);
    numFxLights = 0;
    numFxFlashes = 0;
    liquidScreenCopied = 0;
    // The lower split-screen view reuses the upper view's wave phases.
    if (views < 2) {
        liquidWavesAdvanced = 0;
    }
}

// On true the scissor test stays enabled, and the caller has to end it. On false the scissor state
// is untouched and nothing of the box is on the screen.
bool GL_ScissorBox(int32_t x, int32_t y, int32_t width, int32_t height, bool screen,
                   int32_t raise) {
    // Boxes come from world positions anywhere in the integer range: move
    // and measure them in 64 bits so that nothing overflows.
    int64_t left = x;
    int64_t bottom = y;
    // World boxes are placed so that the camera position lands on the screen's centre: with
    // cameraX at 1000, x = 700 becomes 100.
    if (!screen) {
        left += 400 - (int64_t)cameraX;
        bottom += 300 - (int64_t)cameraY;
    }
    // A box of negative size is no box; OpenGL would refuse it anyway.
    if (width < 0 || height < 0) {
        return false;
    }
    // The far edges are taken before the near ones are clamped. A box at -50 with width 200 ends
    // at 150 and is clipped to 0..150; measured after clamping, it would wrongly end at 200.
    int64_t right = left + width;
    int64_t top = bottom + height;
    if (bottom >= 600 || top <= 0 || left >= 800 || right <= 0) {
        return false;
    }
    // Drawing never leaves the view, so only the box's part on the screen
    // counts; the clipped box fits the window's integers.
    left = left < 0 ? 0 : left;
    bottom = bottom < 0 ? 0 : bottom;
    right = right > 800 ? 800 : right;
    top = top > 600 ? 600 : top;
    glEnable(GL_SCISSOR_TEST);
    // The raise is added after clipping, so it moves the finished box in the window without
    // changing its size.
    glScissor(vidViewportX + (int32_t)left, vidViewportY + (int32_t)bottom + raise,
              (int32_t)(right - left), (int32_t)(top - bottom));
    return true;
}

// The corners go left bottom, left top, right bottom, right top, the order in which a strip's two
// triangles fill the rectangle.
void GL_DrawQuad(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    glBegin(GL_TRIANGLE_STRIP);
    glVertex2i(x1, y1);
    glVertex2i(x1, y2);
    glVertex2i(x2, y1);
    glVertex2i(x2, y2);
    glEnd();
}

void GL_DrawTexturedQuad(float x0, float y0, float x1, float y1, float s0, float t0, float s1,
                         float t1) {
    glBegin(GL_TRIANGLE_STRIP);
    glTexCoord2f(s0, t0);
    glVertex2f(x0, y0);
    glTexCoord2f(s0, t1);
    glVertex2f(x0, y1);
    glTexCoord2f(s1, t0);
    glVertex2f(x1, y0);
    glTexCoord2f(s1, t1);
    glVertex2f(x1, y1);
    glEnd();
}

void GL_DrawRect(int32_t x, int32_t y, int32_t width, int32_t height, float r, float g, float b,
                 float alpha) {
    GL_SetTextureTarget(0);
    // An opaque rectangle needs no blending. It is enabled again below in either case, since the
    // other drawing here relies on finding it on.
    if (alpha >= 1.0f) {
        glDisable(GL_BLEND);
    }
    glColor4f(r, g, b, alpha);
    GL_DrawQuad(x, y, x + width, y + height);
    glEnable(GL_BLEND);
    GL_EndDrawing();
}

void GL_DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, float r, float g, float b,
                 float width) {
    GL_SetTextureTarget(0);
    glDisable(GL_BLEND);
    // OpenGL refuses a width change between glBegin and glEnd, so it is set beforehand.
    glLineWidth(width);
    glColor3f(r, g, b);
    glBegin(GL_LINES);
    glVertex2i(x1, y1);
    glVertex2i(x2, y2);
    glEnd();
    glEnable(GL_BLEND);
    GL_EndDrawing();
}

void GL_TexCoordScale(const ImageRecord* image, float* s, float* t) {
    if (image->rectangle) {
        *s = (float)image->width;
        *t = (float)image->height;
    } else {
        *s = 1.0f;
        *t = 1.0f;
    }
}

void GL_ImageTexCoords(const ImageRecord* image, float* s0, float* s1, float* t0, float* t1) {
    if (image->rectangle) {
        *s0 = 0.0f;
        *s1 = (float)image->width;
        *t0 = 0.0f;
        *t1 = (float)image->height;
        return;
    }
    PictureBox(image, s0, s1, t0, t1);
}

void GL_ImageTexCoord(const ImageRecord* image, float u, float v) {
    if (image->rectangle) {
        glTexCoord2f(u * (float)image->width, v * (float)image->height);
        return;
    }
    float s0, s1, t0, t1;
    PictureBox(image, &s0, &s1, &t0, &t1);
    // Here u and v run over the picture itself, not the padded texture: with s0 = 0.25 and s1 =
    // 0.75, u = 0.5 gives 0.5.
    glTexCoord2f(s0 + (s1 - s0) * u, t0 + (t1 - t0) * v);
}

void GL_DrawImage(int32_t x, int32_t y, const ImageRecord* image, float value, bool bright) {
    if (!image->hasTexture) {
        return;
    }
    float s0, s1, t0, t1;
    GL_ImageTexCoords(image, &s0, &s1, &t0, &t1);
    GL_BindImage(image);
    // The value either darkens an opaque image or, with bright unset, serves as the opacity of an
    // image in its own colours.
    if (bright) {
        glColor4f(value, value, value, 1.0f);
    } else {
        glColor4f(1.0f, 1.0f, 1.0f, value);
    }
    // The quad has the picture's unpadded size, matching the box from GL_ImageTexCoords, so one
    // texel covers one unit.
    GL_DrawTexturedQuad((float)x, (float)y, (float)x + (float)image->fileWidth,
                        (float)y + (float)image->fileHeight, s0, t0, s1, t1);
    GL_EndDrawing();
}

void GL_DrawImageRegion(const ImageRecord* image, float x, float y, int32_t width, int32_t height,
                        float s0, float t0, float s1, float t1, const float* colour, float alpha) {
    DrawRegion(image, x, y, width, height, s0, t0, s1, t1, colour[0], colour[1], colour[2], alpha);
}

void GL_DrawImageRegionBright(const ImageRecord* image, int32_t x, int32_t y, int32_t width,
                              int32_t height, float s0, float t0, float s1, float t1, float grey,
                              float alpha) {
    DrawRegion(image, (float)x, (float)y, width, height, s0, t0, s1, t1, grey, grey, grey, alpha);
}

void GL_DrawImageRegionGui(const ImageRecord* image, int32_t x, int32_t y, int32_t width,
                           int32_t height, float s0, float t0, float s1, float t1,
                           float brightness, float alpha) {
    DrawRegion(image, (float)x, (float)y, width, height, s0, t0, s1, t1,
               cfgGuiColor[0] * brightness, cfgGuiColor[1] * brightness,
               cfgGuiColor[2] * brightness, alpha);
}

void GL_DrawImageRegionFade(const ImageRecord* image, float x, float y, int32_t width,
                            int32_t height, float s0, float t0, float s1, float t1,
                            const float* colour, float leftAlpha, float rightAlpha,
                            float brightness) {
    if (!image->hasTexture) {
        return;
    }
    RegionCoords(image, &s0, &t0, &s1, &t1);
    GL_BindImage(image);
    float r = colour[0] * brightness;
    float g = colour[1] * brightness;
    float b = colour[2] * brightness;
    float right = x + (float)width;
    float top = y + (float)height;
    glBegin(GL_TRIANGLE_STRIP);
    // A colour holds for the vertices after it, so it is set once per side; OpenGL's smooth
    // shading blends the two opacities across the width.
    glColor4f(r, g, b, leftAlpha);
    glTexCoord2f(s0, t0);
    glVertex2f(x, y);
    glTexCoord2f(s0, t1);
    glVertex2f(x, top);
    glColor4f(r, g, b, rightAlpha);
    glTexCoord2f(s1, t0);
    glVertex2f(right, y);
    glTexCoord2f(s1, t1);
    glVertex2f(right, top);
    glEnd();
    GL_EndDrawing();
}

void GL_DrawNineSlice(const ImageRecord* image, int32_t x, int32_t y, int32_t width, int32_t height,
                      float alpha) {
    if (!image->hasTexture) {
        return;
    }
    int32_t cornerWidth = (int32_t)((float)image->fileWidth * 0.5f);
    int32_t cornerHeight = (int32_t)((float)image->fileHeight * 0.5f);
    // A picture 32 wide on a panel 100 wide gives columns at 0, 16, 84 and 100. The panel must be
    // at least two corners wide and high, or the inner columns or rows would cross.
    const int32_t xs[4] = {0, cornerWidth, width - cornerWidth, width};
    const int32_t ys[4] = {0, cornerHeight, height - cornerHeight, height};
    // The repeated 0.5 gives the middle column and row no extent in the picture, so its centre
    // lines are stretched across them while the corners keep their size.
    const float picture[4] = {0.0f, 0.5f, 0.5f, 1.0f};

    glPushMatrix();
    glTranslatef((float)x, (float)y, 0.0f);
    GL_BindImage(image);
    glColor4f(1.0f, 1.0f, 1.0f, alpha);
    // One strip: the left column upward, the middle column downward and the
    // right column upward; the turns add only empty triangles.
    glBegin(GL_TRIANGLE_STRIP);
    for (int row = 0; row < 4; row++) {
        GL_ImageTexCoord(image, picture[0], picture[row]);
        glVertex2i(xs[0], ys[row]);
        GL_ImageTexCoord(image, picture[1], picture[row]);
        glVertex2i(xs[1], ys[row]);
    }
    for (int row = 3; row >= 0; row--) {
        // The first loop already ended on this corner, so it is not sent again. The strip has 8 +
        // 7 + 7 = 22 vertices, or 20 triangles: 18 for the nine cells and one empty one at each
        // turn.
        if (row < 3) {
            GL_ImageTexCoord(image, picture[1], picture[row]);
            glVertex2i(xs[1], ys[row]);
        }
        GL_ImageTexCoord(image, picture[2], picture[row]);
        glVertex2i(xs[2], ys[row]);
    }
    for (int row = 0; row < 4; row++) {
        if (row > 0) {
            GL_ImageTexCoord(image, picture[2], picture[row]);
            glVertex2i(xs[2], ys[row]);
        }
        GL_ImageTexCoord(image, picture[3], picture[row]);
        glVertex2i(xs[3], ys[row]);
    }
    glEnd();
    glPopMatrix();
    GL_EndDrawing();
}

PLIXO_GAME_END
