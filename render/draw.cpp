// The OpenGL side of the draw layer: the platform's primitives, and the few
// state calls (strips, blending, matrices, copies) the world drawing makes
// itself.
#include "render/draw.h"

#include <GL/gl.h>

#include "platform/sys/sys.h"

// Carries out the draw layer's primitives in OpenGL. The gate in drawLayer passes its calls to
// drawTarget, which starts as a copy of the drawOpenGL table built here from GL_ functions and
// small local wrappers. Wrappers that change the colour, texture target or blend function for a
// draw put back the resting state, because later draws rely on it; the push calls instead leave a
// matrix for Pop to remove.
PLIXO_GAME_BEGIN

namespace {

void Text(int32_t x, int32_t y, const float* colour, float brightness, float alpha, int32_t style,
          const char* text) {
    // Passing the text through "%s" keeps a percent sign in it from being read as a format.
    GL_PrintAlpha(x, y, colour, brightness, alpha, style, "%s", text);
}

void Strip(const ImageRecord* image, const DrawVertex* vertices, int32_t count) {
    if (image) {
        GL_BindImage(image);
    } else {
        GL_SetTextureTarget(0);
    }
    glBegin(GL_TRIANGLE_STRIP);
    for (int32_t i = 0; i < count; i++) {
        const DrawVertex& v = vertices[i];
        glColor4f(v.r, v.g, v.b, v.a);
        glTexCoord2f(v.s, v.t);
        glVertex2f(v.x, v.y);
    }
    glEnd();
    // The last vertex's colour would otherwise tint the next draw.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    GL_SetTextureTarget(1);
}

void Color(float r, float g, float b, float alpha) {
    glColor4f(r, g, b, alpha);
}

void Blend(bool additive) {
    glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void PushTranslate(float x, float y) {
    glPushMatrix();
    glTranslatef(x, y, 0.0f);
}

void Pop() {
    glPopMatrix();
}

// The texture must already have storage large enough, as only part of its image is replaced. It
// stays bound afterwards.
void CopyToTexture(uint32_t texture, int32_t x, int32_t y, int32_t width, int32_t height) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void Mark(const char*, int32_t, int32_t) {}

void ScissorOff() {
    glDisable(GL_SCISSOR_TEST);
}

// The translation comes first, so the turn is about (x, y) and not about the old origin.
void PushRotate(float x, float y, float angle) {
    glPushMatrix();
    glTranslatef(x, y, 0.0f);
    glRotatef(angle, 0.0f, 0.0f, 1.0f);
}

void Darken(int32_t passes) {
    GL_SetTextureTarget(0);
    glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
    // Black adds nothing and the old colour is multiplied by itself: 0.5 becomes 0.25 after one
    // pass and 0.0625 after two, while full white stays white.
    glBlendFunc(GL_SRC_ALPHA, GL_DST_COLOR);
    for (int32_t i = 0; i < passes; i++) {
        GL_DrawQuad(-100, -100, 900, 700);
    }
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    GL_SetTextureTarget(1);
}

void TextScaled(int32_t x, int32_t y, const float* colour, float brightness, float alpha, float scale,
                int32_t style, const char* text) {
    GL_PrintScaled(x, y, colour, brightness, alpha, scale, style, "%s", text);
}

void PushScale(float x, float y, float scale) {
    glPushMatrix();
    // Translating before scaling leaves x and y in the outer units.
    glTranslatef(x, y, 0.0f);
    glScalef(scale, scale, 1.0f);
}

void CopyScreen() {
    GL_SetTextureTarget(2);
    glBindTexture(glBufferTarget, glScreenCopy);
    glCopyTexSubImage2D(glBufferTarget, 0, 0, 0, vidViewportX, vidViewportY, 800, 600);
    GL_SetTextureTarget(1);
}

void ImageQuad(const ImageRecord* image, float x0, float y0, float x1, float y1, float s0, float t0, float s1,
               float t1, const float* colour, float alpha) {
    glColor4f(colour[0], colour[1], colour[2], alpha);
    GL_BindImage(image);
    GL_DrawTexturedQuad(x0, y0, x1, y1, s0, t0, s1, t1);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    GL_SetTextureTarget(1);
}

}  // namespace

// The entries are matched to DrawLayer's fields by position alone, so a new primitive must take
// the same place here, in the struct and in drawLayer.
const DrawLayer drawOpenGL = {
    GL_SetOrtho,  GL_DrawRect,       GL_DrawLine, GL_DrawQuad,          GL_DrawPolygon,
    GL_DrawSprite, GL_DrawSpriteFrame, GL_DrawImage, GL_DrawImageRegion, Text,
    Strip,        Color,             Blend,       PushTranslate,        Pop,
    CopyToTexture, Mark,
    GL_DrawSpriteEx, GL_DrawTiledImage, GL_Scissor, ScissorOff, PushRotate, Darken,
    TextScaled,
    GL_DrawScrollingSprite,
    GL_DrawNineSlice, PushScale,
    CopyScreen,
    ImageQuad,
#if PLIXO_GAME == 1
    GL_DrawPolygonDirect,
#endif
};

// A copy, so replacing entries in drawTarget leaves drawOpenGL intact for Draw_UseOpenGL to
// restore.
DrawLayer drawTarget = drawOpenGL;

void Draw_UseOpenGL() {
    drawTarget = drawOpenGL;
    // Transforms and counts gathered for the previous target are dropped with it, and the world is
    // closed until Draw_OpenWorld is called again.
    Draw_ResetGate();
}

PLIXO_GAME_END
