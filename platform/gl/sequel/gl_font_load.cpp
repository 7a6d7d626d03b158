// The sequel's font loading: the picture on GL_TEXTURE_2D at any size, and
// its display lists.
#include <GL/gl.h>

#include "platform/gl/gl.h"

PLIXO_GAME_BEGIN

void GL_LoadFont() {
    GL_FreeFont();
    glLoadHasTexture = 1;
    uint32_t texture = 0;
    // The lists address the font 0..1 on GL_TEXTURE_2D, whatever its size.
    bool loaded = GL_LoadRepeatingImageFile("gui/font", &texture);
    glFontTexture = loaded ? texture : 0;
    glFontPictureWidth = loaded ? glLoadWidth : 0;
    glFontPictureHeight = loaded ? glLoadHeight : 0;
    glFontBase = glGenLists(FONT_LISTS);
    if (glFontTexture != 0) {
        GL_BuildFontLists(1.0f, 0);
        GL_BuildFontLists(2.0f, FONT_GLYPHS);
    }
}

PLIXO_GAME_END
