// The bitmap font: its width table from FONTW lines, its display lists and
// the print functions.
#include <GL/gl.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

float glFontWidths[FONT_GLYPHS];
uint32_t glFontTexture = 0;
uint32_t glFontBase = 0;
uint32_t glFontPictureWidth = 0;
uint32_t glFontPictureHeight = 0;

namespace {

void PrintText(int32_t x, int32_t y, const float* colour, float brightness, float alpha,
               float scale, int32_t style, const char* text) {
    if (glFontBase == 0) {
        return;
    }
    style = G_ClampInt(style, 0, 1);
    brightness = G_ClampFloat(brightness, 0.0f, 1.0f);
    alpha = G_ClampFloat(alpha, 0.0f, 1.0f);

    // Glyph numbers from 0; a control byte draws the blank that
    // GL_TextWidth counts for it.
    uint8_t glyphs[PRINT_LENGTH];
    int count = 0;
    for (const uint8_t* at = (const uint8_t*)text; *at && count < PRINT_LENGTH - 1; at++) {
        glyphs[count++] = (uint8_t)(*at < 32 ? 0 : *at - 32);
    }

    GL_SetTextureTarget(1);
    glBindTexture(GL_TEXTURE_2D, glFontTexture);
    glPushMatrix();
    glColor4f(colour[0] * brightness, colour[1] * brightness, colour[2] * brightness, alpha);
    if (scale != 1.0f) {
        float width = (float)GL_TextWidth(text, 0);
        float grow = (float)(style + 1) * (scale - 1.0f) * 0.5f;
        glTranslatef((float)x - width * grow, (float)y - 16.0f * grow, 0.0f);
        glScalef(scale, scale, 1.0f);
    } else {
        glTranslatef((float)x, (float)y, 0.0f);
    }
    glListBase(glFontBase + (uint32_t)style * FONT_GLYPHS);
    glCallLists(count, GL_UNSIGNED_BYTE, glyphs);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glPopMatrix();
}

// The body of the print calls: formats the text, then prints it; a missing
// format prints nothing.
void PrintFormatted(int32_t x, int32_t y, const float* colour, float brightness, float alpha, float scale,
                    int32_t style, const char* format, va_list args) {
    if (!format) {
        return;
    }
    char text[PRINT_LENGTH];
    vsnprintf(text, sizeof(text), format, args);
    PrintText(x, y, colour, brightness, alpha, scale, style, text);
}

}  // namespace

void GL_Print(int32_t x, int32_t y, const float* colour, float brightness, int32_t style,
              const char* format, ...) {
    va_list args;
    va_start(args, format);
    PrintFormatted(x, y, colour, brightness, 1.0f, 1.0f, style, format, args);
    va_end(args);
}

void GL_PrintAlpha(int32_t x, int32_t y, const float* colour, float brightness, float alpha,
                   int32_t style, const char* format, ...) {
    va_list args;
    va_start(args, format);
    PrintFormatted(x, y, colour, brightness, alpha, 1.0f, style, format, args);
    va_end(args);
}

void GL_PrintScaled(int32_t x, int32_t y, const float* colour, float brightness, float alpha,
                    float scale, int32_t style, const char* format, ...) {
    va_list args;
    va_start(args, format);
    PrintFormatted(x, y, colour, brightness, alpha, scale, style, format, args);
    va_end(args);
}

int32_t GL_TextWidth(const char* text, int32_t style) {
    float factor = (float)G_ClampInt(style, 0, 1) * 0.5f + 0.5f;
    float width = 0.0f;
    for (const uint8_t* at = (const uint8_t*)text; *at; at++) {
        width += glFontWidths[*at < 32 ? 0 : *at - 32] * factor;
    }
    return (int32_t)width;
}

void GL_ParseFontWidths(const char* line) {
    // The row, then its widths as far as they are numbers. A width that is
    // a number with more after it ("7px") ends the row there, told of by
    // its word; "nan" and the endless ones are numbers, held below.
    const char* cursor = line;
    char word[SCRIPT_LINE_SIZE];
    Str_NextWord(&cursor, word, sizeof(word));  // FONTW
    int32_t row = -1;
    float widths[16];
    int count = 0;
    if (Str_NextWord(&cursor, word, sizeof(word))) {
        if (Str_ToInt(word, &row)) {
            count = 1;
        } else if (Str_IsCutNumber(word)) {
            Sys_Warning("Not a number", word, "GL_ParseFontWidths", line);
            return;
        } else {
            row = -1;
        }
    }
    while (count >= 1 && count <= 16 && Str_NextWord(&cursor, word, sizeof(word))) {
        char* end = nullptr;
        float width = strtof(word, &end);
        if (end == word) {
            break;
        }
        if (!Str_IsNumberEnd(end)) {
            Sys_Warning("Not a number", word, "GL_ParseFontWidths", line);
            break;
        }
        widths[count - 1] = width;
        count++;
    }
    if (count < 1 || row < 0 || row > 15) {
        Sys_WarningInt("Font width row out of range", row, "GL_ParseFontWidths", "");
        return;
    }
    bool outOfRange = false;
    for (int k = 0; k < count - 1; k++) {
        int glyph = row * 16 + k;
        // A glyph is no wider than a picture can be; a negative, endless or
        // not-a-number width would break the measuring of every text.
        float width = widths[k];
        if (!(width >= 0.0f && width <= (float)IMAGE_MAX_SIZE)) {
            width = width > 0.0f ? (float)IMAGE_MAX_SIZE : 0.0f;
            outOfRange = true;
        }
        // The sixteenth width of row 15 has no place in the table.
        if (glyph < FONT_GLYPHS) {
            glFontWidths[glyph] = width;
        }
    }
    if (outOfRange) {
        Sys_WarningInt("Font width out of range", row, "GL_ParseFontWidths", "");
    }
    // Rows read after the lists were built must reach them too, or text
    // would be drawn with other widths than it is measured with.
    if (glFontBase != 0 && glFontTexture != 0) {
        GL_BuildFontLists(1.0f, 0);
        GL_BuildFontLists(2.0f, FONT_GLYPHS);
    }
}

void GL_BuildFontLists(float scale, int32_t firstList) {
    if (glFontBase == 0 || glFontPictureWidth == 0 || glFontPictureHeight == 0) {
        return;
    }
    float pictureWidth = (float)glFontPictureWidth;
    float cell = 32.0f / (float)glFontPictureHeight;
    // The glyphs lie side by side in the picture: sampled from half a pixel
    // inside their own cell, a glyph drawn larger than its pixels never
    // blends in a column or row of its neighbour.
    float insetS = 0.5f / pictureWidth;
    float insetT = 0.5f / (float)glFontPictureHeight;
    float s = 0.0f;
    int row = 0;
    for (int i = 0; i < FONT_GLYPHS; i++) {
        float w = glFontWidths[i];
        float q = w * 0.5f * scale;
        float top = 1.0f - (float)row * cell;
        float bottom = top - cell;
        float right = s + w / pictureWidth;
        float left = w >= 1.0f ? s + insetS : s;
        float inner = w >= 1.0f ? right - insetS : right;
        glNewList(glFontBase + (uint32_t)(i + firstList), GL_COMPILE);
        glBegin(GL_TRIANGLE_STRIP);
        glTexCoord2f(left, bottom + insetT);
        glVertex2f(0.0f, 0.0f);
        glTexCoord2f(left, top - insetT);
        glVertex2f(0.0f, 16.0f * scale);
        glTexCoord2f(inner, bottom + insetT);
        glVertex2f(q, 0.0f);
        glTexCoord2f(inner, top - insetT);
        glVertex2f(q, 16.0f * scale);
        glEnd();
        glTranslatef(q, 0.0f, 0.0f);
        glEndList();
        s = right;
        if ((i + 1) % 16 == 0) {
            s = 0.0f;
            row++;
        }
    }
}

void GL_FreeFont() {
    if (glFontTexture != 0) {
        glDeleteTextures(1, &glFontTexture);
        glFontTexture = 0;
    }
    if (glFontBase != 0) {
        glDeleteLists(glFontBase, FONT_LISTS);
        glFontBase = 0;
    }
    glFontPictureWidth = 0;
    glFontPictureHeight = 0;
}

PLIXO_GAME_END
