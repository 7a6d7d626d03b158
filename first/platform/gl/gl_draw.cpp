// The first game's frame start, scissor box, level polygons with their
// overlays, and the font set-up. One view only: the virtual screen is
// 800 x 600 with its origin at the bottom left.
#include <GL/gl.h>

#include <cmath>

#include "editor/editor.h"
#include "effects/effects.h"
#include "game/entity.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

// One pass over the polygon's points in the texture bound: the stored
// texture coordinates, or (direct) those from the anchor point and the size
// of the picture given. With a wave the alpha runs along x, along y or
// across both.
void Pass(const MapPolygon* polygon, const ImageRecord* bound, const ImageRecord* sized,
          bool direct, const float* wave) {
    float su, sv;
    GL_TexCoordScale(bound, &su, &sv);
    int32_t count = Map_PolygonPoints(*polygon);
    int32_t anchor = polygon->anchor >= 0 && polygon->anchor < count ? polygon->anchor : 0;
    float width = (float)sized->width;
    float height = (float)sized->height;
    float clock = wave ? (float)gameClocks[CLOCK_WORLD] * wave[0] : 0.0f;
    glBegin(GL_POLYGON);
    for (int32_t k = 0; k < count; k++) {
        float x = polygon->points[k][0];
        float y = polygon->points[k][1];
        if (wave) {
            float along = wave[1] == 0.0f ? x : (wave[1] == 1.0f ? y : x + y);
            glColor4f(1.0f, 1.0f, 1.0f, sinf(clock + along));
        }
        float u = polygon->texCoords[k][0];
        float v = polygon->texCoords[k][1];
        if (direct) {
            u = width > 0.0f ? (x - polygon->points[anchor][0]) / width : 0.0f;
            v = height > 0.0f ? (y - polygon->points[anchor][1]) / height : 0.0f;
        }
        glTexCoord2f(u * su, v * sv);
        glVertex2i(G_FloatToInt(x), G_FloatToInt(y));
    }
    glEnd();
}

void DrawPolygon(const MapPolygon* polygon, bool direct) {
    int32_t own = polygon->texture;
    // A clone draws the texture it shows; a slot outside the table draws
    // slot 0.
    int32_t shown = GL_TextureIndex(own);
    // A texture the game does not know has no picture, as a missing one.
    if (polygon->numPoints < 3 || numGlTextures <= 0 || polygon->missingTexture[0]) {
        return;
    }
    if (shown == glTextureFade) {
        GL_DrawShadePolygon(polygon);
        return;
    }
    const ImageRecord* image = &glTextures[shown];
    if (!image->hasTexture) {
        return;
    }
    GL_BindImage(image);
    GL_SetWorldColor(glTextureFullbright[shown], polygon->shade);
    Pass(polygon, image, image, direct, nullptr);

    bool overlay = own >= 0 && own < numGlTextures && glTextureOverlay[own];
    // The overlay is the record after the shown texture; one without a
    // picture would cover the polygon in white.
    const ImageRecord* twin = shown + 1 < numGlTextures ? &glTextures[shown + 1] : nullptr;
    if (overlay && twin && twin->hasTexture && twin->texture != 0) {
        GL_BindImage(twin);
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        bool pulse = !editActive && glTextureModulation[own][0] != 0.0f;
        Pass(polygon, twin, image, direct, pulse ? glTextureModulation[own] : nullptr);
    }
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    GL_SetTextureTarget(1);
}

}  // namespace

void GL_BeginFrame() {
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glOrtho(0.0, 800.0, 0.0, 600.0, -1.0, 1.0);
    GL_SetTextureTarget(1);
    numFxFlashes = 0;
    numFxLights = 0;
    liquidScreenCopied = 0;
}

bool GL_Scissor(int32_t x, int32_t y, int32_t width, int32_t height, bool screen) {
    return GL_ScissorBox(x, y, width, height, screen, 0);
}

void GL_DrawPolygon(const MapPolygon* polygon) {
    DrawPolygon(polygon, false);
}

void GL_DrawPolygonDirect(const MapPolygon* polygon) {
    DrawPolygon(polygon, true);
}

void GL_LoadFont() {
    GL_FreeFont();
    uint32_t texture = 0;
    GL_LoadImageFile("gui/font", &texture);
    glFontTexture = texture;
    // The lists take the size of the picture loaded last.
    glFontPictureWidth = glLoadWidth;
    glFontPictureHeight = glLoadHeight;
    if (glFontTexture != 0) {
        glFontBase = glGenLists(FONT_LISTS);
        GL_BuildFontLists(1.0f, 0);
        GL_BuildFontLists(2.0f, FONT_GLYPHS);
    }
}

PLIXO_GAME_END
