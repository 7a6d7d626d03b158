// Graphics base: OpenGL set-up, images, textures, 2D drawing, fonts and
// sprites.
#pragma once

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
