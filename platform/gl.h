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
// Textures and sprites
// ---------------------------------------------------------------------------

#define GL_MAX_TEXTURES 512

// The texture of each slot; its name is the texture's name.
extern ImageRecord glTextures[GL_MAX_TEXTURES];
extern int32_t numGlTextures;

// Speed (TEXMODULATE value x 0.01) and mode of each texture slot's overlay
// pulse.
extern float glTextureModulation[GL_MAX_TEXTURES][2];

// Finds a texture by name; with the add flag a new name is registered (and
// its "_overlay" twin when it has one), else an unknown name gives slot 0.
int32_t GL_GetTexture(const char* name, bool hasOverlay, bool add, bool list);
// Index of the static (or dynamic) sprite of that name; a new name is
// registered.
int32_t GL_RegisterSprite(const char* name);
int32_t GL_RegisterSpriteDynamic(const char* name);
