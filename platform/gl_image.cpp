// The image loader: a picture file below "art/" into an OpenGL texture.
#include <FreeImage.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdio>

#include "platform/gl.h"
#include "platform/os/os.h"
#include "platform/program.h"
#include "platform/sys.h"
#include "platform/text.h"
#include "platform/util.h"

// Turns a picture file into a texture in one pass: find the file, read it, bring it to 24 or 32
// bits, pad it where rectangle textures are missing, upload it. GL_LoadImageFile leaves the sizes
// and flags of the latest load in the glLoad globals, and LoadRecord copies them into the caller's
// record straight afterwards, before another load overwrites them. Width and height are the
// texture's; the file pair keeps the picture's own size.
uint32_t glLoadWidth = 0;
uint32_t glLoadHeight = 0;
uint32_t glLoadFileWidth = 0;
uint32_t glLoadFileHeight = 0;
uint32_t glLoadBits = 0;
uint8_t glLoadHasTexture = 1;
uint8_t glLoadRectangle = 0;

namespace {

bool IsPowerOfTwo(uint32_t size) {
    for (uint32_t p = 1; p <= 4096; p <<= 1) {
        if (size == p) {
            return true;
        }
    }
    return false;
}

bool CanOpen(const char* path) {
    FILE* file = OS_OpenFile(path, "rb");
    if (!file) {
        return false;
    }
    OS_CloseFile(file);
    return true;
}

// OpenGL takes 3 or 4 bytes a pixel: palette, grey, 16-bit and high-range
// pictures are converted first (to 32 bits when they carry transparency).
FIBITMAP* ToUploadDepth(FIBITMAP* image) {
    FREE_IMAGE_TYPE type = FreeImage_GetImageType(image);
    unsigned bits = FreeImage_GetBPP(image);
    // The type is tested as well as the depth, because a single-channel float picture also has 32
    // bits a pixel. The image passed in is either returned or unloaded, so callers keep only the
    // result, which may be null.
    if (type == FIT_BITMAP && (bits == 24 || bits == 32)) {
        return image;
    }
    bool alpha = FreeImage_IsTransparent(image) || type == FIT_RGBA16 || type == FIT_RGBAF;
    FIBITMAP* converted = alpha ? FreeImage_ConvertTo32Bits(image) : FreeImage_ConvertTo24Bits(image);
    FreeImage_Unload(image);
    return converted;
}

// Overwrites the texture number without deleting the texture, so a loaded record goes through
// GL_FreeImage first.
void LoadRecord(ImageRecord* out, const char* name, bool exact) {
    out->texture = 0;
    out->hasTexture = 0;
    out->rectangle = 0;
    out->loaded = 0;
    out->width = 0;
    out->height = 0;
    out->fileWidth = 0;
    out->fileHeight = 0;
    // GL_LoadImageFile does not reset these two before its early returns. A 0 left by an earlier
    // tiny picture would carry a missing file past the check below.
    glLoadHasTexture = 1;
    glLoadRectangle = 0;

    uint32_t texture = 0;
    out->loaded = GL_LoadImageFile(name, &texture, exact);
    out->texture = texture;
    if (out->loaded) {
        Str_Copy(out->name, name, sizeof(out->name));
    }
    // Not read: the record stays without texture, sizes or flags.
    if (out->texture == 0 && glLoadHasTexture) {
        return;
    }
    out->width = glLoadWidth;
    out->height = glLoadHeight;
    out->fileWidth = glLoadFileWidth;
    out->fileHeight = glLoadFileHeight;
    out->hasTexture = glLoadHasTexture;
    out->rectangle = glLoadRectangle;
}

}  // namespace

// On failure *texture is left as it was. Without exact, "textures/wall" means
// "art/textures/wall.tga"; exact names bring their own extension.
bool GL_LoadImageFile(const char* name, uint32_t* texture, bool exact) {
    glLoadWidth = 0;
    glLoadHeight = 0;
    glLoadFileWidth = 0;
    glLoadFileHeight = 0;

    char relative[300];
    snprintf(relative, sizeof(relative), "art/%s%s", name, exact ? "" : ".tga");
    char path[600];
    snprintf(path, sizeof(path), "%s%s", sysDataDir, relative);
    if (!CanOpen(path)) {
        if (!sysModActive) {
            return false;
        }
        // This path is not opened for a test: a missing file shows up when FreeImage fails to read
        // it.
        snprintf(path, sizeof(path), SYS_DATA_FOLDER "%s", relative);
    }

    FREE_IMAGE_FORMAT format = FIF_TARGA;
    if (exact) {
        format = FreeImage_GetFileType(path, 0);
        // Some formats carry no signature in the file, so the extension decides then.
        if (format == FIF_UNKNOWN) {
            format = FreeImage_GetFIFFromFilename(path);
        }
        if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format)) {
            return false;
        }
    }

    FIBITMAP* image = FreeImage_Load(format, path, 0);
    if (!image) {
        return false;
    }
    image = ToUploadDepth(image);
    if (!image) {
        return false;
    }
    glLoadWidth = glLoadFileWidth = FreeImage_GetWidth(image);
    glLoadHeight = glLoadFileHeight = FreeImage_GetHeight(image);
    glLoadBits = FreeImage_GetBPP(image);

    // A 32-bit picture of at most 4 x 4 counts as read but gets no texture; the same size at 24
    // bits is uploaded.
    glLoadHasTexture = !(glLoadBits == 32 && glLoadWidth <= 4 && glLoadHeight <= 4);
    glLoadRectangle = !IsPowerOfTwo(glLoadWidth) || !IsPowerOfTwo(glLoadHeight);
    if (glLoadWidth == 0 || glLoadHeight == 0) {
        FreeImage_Unload(image);
        return false;
    }
    if (!glLoadHasTexture) {
        *texture = 0;
        FreeImage_Unload(image);
        return true;
    }

    if (glLoadRectangle && !glHasRectTextures) {
        // Without rectangle textures the picture sits in the middle of the
        // next power-of-two texture, the border transparent. The paste needs
        // both pictures at the same depth.
        uint32_t width = (uint32_t)G_NextPowerOfTwo((int32_t)glLoadWidth, 4);
        uint32_t height = (uint32_t)G_NextPowerOfTwo((int32_t)glLoadHeight, 4);
        FIBITMAP* widened = FreeImage_Allocate((int)width, (int)height, 32, FI_RGBA_RED_MASK,
                                               FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK);
        FIBITMAP* source = glLoadBits == 32 ? image : FreeImage_ConvertTo32Bits(image);
        // 256 lies above the blending range, so the paste copies the pixels instead of mixing
        // them.
        bool pasted = widened && source &&
                      FreeImage_Paste(widened, source, (int)((width - glLoadWidth) / 2),
                                      (int)((height - glLoadHeight) / 2), 256);
        // source can be image itself, which must be unloaded only once.
        if (source && source != image) {
            FreeImage_Unload(source);
        }
        FreeImage_Unload(image);
        if (!pasted) {
            if (widened) {
                FreeImage_Unload(widened);
            }
            return false;
        }
        image = widened;
        glLoadRectangle = 0;
        glLoadWidth = width;
        glLoadHeight = height;
        glLoadBits = 32;
    }

    BYTE* pixels = FreeImage_GetBits(image);
    if (!pixels) {
        FreeImage_Unload(image);
        return false;
    }
    GLenum target = glLoadRectangle ? GL_TEXTURE_RECTANGLE_ARB : GL_TEXTURE_2D;
    glGenTextures(1, texture);
    glBindTexture(target, *texture);
    // No mipmaps are uploaded, and the default minifying filter would need them.
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // FreeImage rows start on 4-byte boundaries.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    bool alpha = glLoadBits == 32;
    // FreeImage and OpenGL both begin with the bottom row, so nothing is flipped. The call copies
    // the pixels, which lets the image go right after.
    glTexImage2D(target, 0, alpha ? GL_RGBA8 : GL_RGB8, (GLsizei)glLoadWidth, (GLsizei)glLoadHeight,
                 0, alpha ? GL_BGRA : GL_BGR, GL_UNSIGNED_BYTE, pixels);
    FreeImage_Unload(image);
    return true;
}

void GL_LoadImage(ImageRecord* out, const char* name) {
    LoadRecord(out, name, false);
}

void GL_LoadImageExact(ImageRecord* out, const char* fileName) {
    LoadRecord(out, fileName, true);
}

// A tiny picture can be loaded without having a texture, so the number is tested separately. The
// whole record is emptied: a caller who needs the name copies it first.
void GL_FreeImage(ImageRecord* image) {
    if (!image->loaded) {
        return;
    }
    if (image->texture) {
        glDeleteTextures(1, &image->texture);
    }
    *image = glEmptyImage;
}
