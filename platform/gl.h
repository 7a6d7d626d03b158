// Graphics base: OpenGL set-up, images, textures, 2D drawing, fonts and
// sprites.
#pragma once

#include <cstdint>

// ---------------------------------------------------------------------------
// Images
// ---------------------------------------------------------------------------

// A picture loaded from a file, with its OpenGL texture.
struct ImageRecord {
    uint32_t width;       // texture size in pixels, after widening
    uint32_t height;
    char name[128];       // relative to "art/", without ".tga"; empty when not loaded
    uint32_t texture;     // OpenGL texture name, 0 for none
    uint8_t hasTexture;   // 0 only for a 32-bit picture of at most 4 x 4 pixels
    uint8_t rectangle;    // lives on GL_TEXTURE_RECTANGLE_ARB, addressed in pixels
    uint8_t loaded;
    uint32_t fileWidth;   // size of the picture in its file
    uint32_t fileHeight;
};

// ---------------------------------------------------------------------------
// Rotation table
// ---------------------------------------------------------------------------

#define GL_SINCOS_ENTRIES 36001

// Entry k stands for the angle a = k / 100 degrees and holds the x and y of
// the direction a, then those of the direction a + 90.
extern float glSinCosTable[GL_SINCOS_ENTRIES][4];

void GL_BuildRotationTable();

// ---------------------------------------------------------------------------
// Script lines
// ---------------------------------------------------------------------------

// "FONTW ..." rows of glyph widths.
void GL_ParseFontWidths(const char* line);
// Texture table lines.
void GL_ParseTextureClone(const char* line);
void GL_ParseTextureDamage(const char* line);
void GL_ParseTextureDynamic(const char* line);
void GL_ParseTextureFullbright(const char* line);
void GL_ParseTextureLite(const char* line);

// ---------------------------------------------------------------------------
// Set-up and frames
// ---------------------------------------------------------------------------

void GL_Init();
void GL_Shutdown();
// Presents the 800 x 600 picture in the window unless skip is set.
void GL_EndFrame(bool skip);
// Prints a formatted text at (x, y); style 0 normal size, 1 double.
void GL_Print(float x, float y, const float* color, float brightness, int32_t style, const char* format, ...)
    __attribute__((format(printf, 6, 7)));
// Saves the window's picture below "user/screens/".
void GL_Screenshot();
// Draws the notification pop-up and drops notices whose time is over.
void GL_DrawNotification();
// Measures the desktop into the first video-mode row.
void CPLIXO_GetDesktopResolution();
