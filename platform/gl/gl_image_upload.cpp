// What both programs' image loaders share: the sizes and flags of the
// picture read last, the widening of a picture into a power-of-two texture,
// the upload that notices a texture the driver refused, and freeing.
#include <FreeImage.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdio>

#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

// Turns a decoded FreeImage bitmap into an OpenGL texture and an ImageRecord, passing sizes and
// flags through shared globals. GL_TakeImageSizes fills those globals and GL_TakeImageRecord
// copies them out, so the copy has to happen before another picture's sizes are taken. Bitmap
// ownership differs by step: GL_PadImage consumes its input, GL_TakeImageSizes frees it only when
// returning false, and GL_UploadImage leaves it to the caller.
PLIXO_GAME_BEGIN

uint32_t glLoadWidth = 0;
uint32_t glLoadHeight = 0;
uint32_t glLoadFileWidth = 0;
uint32_t glLoadFileHeight = 0;
uint32_t glLoadBits = 0;
uint8_t glLoadHasTexture = 1;
uint8_t glLoadRectangle = 0;

// Compares against 1, 2, 4 up to 4096, so 0 and larger powers such as 8192 give false.
bool GL_IsPowerOfTwo(uint32_t size) {
    for (uint32_t p = 1; p <= 4096; p <<= 1) {
        if (size == p) {
            return true;
        }
    }
    return false;
}

void GL_WarnPictureSize(const char* message, const char* name, uint32_t width, uint32_t height) {
    char size[48];
    snprintf(size, sizeof(size), "%u x %u", width, height);
    Sys_Warning(message, name, "GL_LoadImageFile", size);
}

// Frees the image on every path, even when returning null, so the caller must continue with the
// result alone. The new size must be at least the old one, as the unsigned margins would wrap: 100
// x 50 in 128 x 64 lands at offset 14, 7.
FIBITMAP* GL_PadImage(FIBITMAP* image, uint32_t width, uint32_t height) {
    // The paste needs both pictures at the same depth.
    FIBITMAP* widened = FreeImage_Allocate((int)width, (int)height, 32, FI_RGBA_RED_MASK,
                                           FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK);
    FIBITMAP* source = FreeImage_GetBPP(image) == 32 ? image : FreeImage_ConvertTo32Bits(image);
    // An alpha above 255 makes FreeImage copy the pixels unblended, keeping the source's own
    // alpha.
    bool pasted = widened && source &&
                  FreeImage_Paste(widened, source, (int)((width - FreeImage_GetWidth(image)) / 2),
                                  (int)((height - FreeImage_GetHeight(image)) / 2), 256);
    // A 32-bit input is its own source; freeing it here too would free it twice.
    if (source && source != image) {
        FreeImage_Unload(source);
    }
    FreeImage_Unload(image);
    if (!pasted && widened) {
        FreeImage_Unload(widened);
        widened = nullptr;
    }
    return widened;
}

bool GL_UploadImage(FIBITMAP* image, bool rectangle, uint32_t* texture) {
    *texture = 0;
    BYTE* pixels = FreeImage_GetBits(image);
    if (!pixels) {
        return false;
    }
    GLenum target = rectangle ? GL_TEXTURE_RECTANGLE_ARB : GL_TEXTURE_2D;
    GLsizei width = (GLsizei)FreeImage_GetWidth(image);
    GLsizei height = (GLsizei)FreeImage_GetHeight(image);
    // Any depth other than 32 is read as three bytes a pixel.
    bool alpha = FreeImage_GetBPP(image) == 32;
    glGenTextures(1, texture);
    glBindTexture(target, *texture);
    // Only level 0 is uploaded, and the default minifying filter of a 2D texture would need
    // mipmaps.
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // FreeImage rows start on 4-byte boundaries.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(target, 0, alpha ? GL_RGBA8 : GL_RGB8, width, height, 0, alpha ? GL_BGRA : GL_BGR,
                 GL_UNSIGNED_BYTE, pixels);
    // A refused upload leaves the level empty (and an error behind, which
    // is ours to take).
    GLint stored = 0;
    glGetTexLevelParameteriv(target, 0, GL_TEXTURE_WIDTH, &stored);
    if (stored == width) {
        return true;
    }
    // Bounded, so an error that keeps being reported cannot hang the loader.
    for (int i = 0; i < 8 && glGetError() != GL_NO_ERROR; i++) {
    }
    glDeleteTextures(1, texture);
    *texture = 0;
    return false;
}

// On true the caller still owns the image and *loaded is untouched.
bool GL_TakeImageSizes(FIBITMAP* image, bool* loaded) {
    glLoadWidth = glLoadFileWidth = FreeImage_GetWidth(image);
    glLoadHeight = glLoadFileHeight = FreeImage_GetHeight(image);
    glLoadBits = FreeImage_GetBPP(image);
    // A 32-bit picture of 4 x 4 or less counts as loaded but gets no texture; at 24 bits it would
    // get one.
    glLoadHasTexture = !(glLoadBits == 32 && glLoadWidth <= 4 && glLoadHeight <= 4);
    glLoadRectangle = !GL_IsPowerOfTwo(glLoadWidth) || !GL_IsPowerOfTwo(glLoadHeight);
    if (glLoadWidth == 0 || glLoadHeight == 0 || !glLoadHasTexture) {
        *loaded = glLoadWidth != 0 && glLoadHeight != 0;
        FreeImage_Unload(image);
        return false;
    }
    return true;
}

void GL_TakeImageRecord(ImageRecord* out, const char* name, bool loaded, uint32_t texture) {
    out->texture = texture;
    out->hasTexture = 0;
    out->rectangle = 0;
    out->loaded = loaded ? 1 : 0;
    out->width = 0;
    out->height = 0;
    out->fileWidth = 0;
    out->fileHeight = 0;
    // Not read: the record stays without sizes or flags, and keeps its name.
    if (!loaded) {
        return;
    }
    Str_Copy(out->name, name, sizeof(out->name));
    out->width = glLoadWidth;
    out->height = glLoadHeight;
    out->fileWidth = glLoadFileWidth;
    out->fileHeight = glLoadFileHeight;
    out->hasTexture = glLoadHasTexture;
    out->rectangle = glLoadRectangle;
}

void GL_FreeImage(ImageRecord* image) {
    if (!image->loaded) {
        return;
    }
    if (image->texture) {
        glDeleteTextures(1, &image->texture);
    }
    *image = glEmptyImage;
}

PLIXO_GAME_END
