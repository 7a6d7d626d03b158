// The first game's image loader: Targa pictures below "art/" of the data
// folder, or of "data/" when a modification lacks one, into OpenGL
// textures; and the image records built from it.
#include <FreeImage.h>
#include <GL/gl.h>

#include <cstdio>

#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/sys/program.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

// Whether the texture a picture of that size becomes stays within the
// driver's limit for its target: a side that is no power of two goes on
// the rectangle target, or is widened to the next power of two.
bool SizeAllowed(uint32_t width, uint32_t height) {
    if (width > IMAGE_MAX_SIZE || height > IMAGE_MAX_SIZE) {
        return false;
    }
    uint32_t limit = (uint32_t)glMaxTextureSize;
    if (!GL_IsPowerOfTwo(width) || !GL_IsPowerOfTwo(height)) {
        if (glHasRectTextures) {
            limit = (uint32_t)glMaxRectangleSize;
        } else {
            width = (uint32_t)G_NextPowerOfTwo((int32_t)width, 4);
            height = (uint32_t)G_NextPowerOfTwo((int32_t)height, 4);
        }
    }
    return width <= limit && height <= limit;
}

// A file that claims a size no texture can take is refused before its
// pixels are read.
bool HeaderAllowed(const char* path, const char* name) {
    if (!FreeImage_FIFSupportsNoPixels(FIF_TARGA)) {
        return true;
    }
    FIBITMAP* header = FreeImage_Load(FIF_TARGA, path, FIF_LOAD_NOPIXELS);
    if (!header) {
        return false;
    }
    uint32_t width = FreeImage_GetWidth(header);
    uint32_t height = FreeImage_GetHeight(header);
    FreeImage_Unload(header);
    if (!SizeAllowed(width, height)) {
        GL_WarnPictureSize("Picture too large", name, width, height);
        return false;
    }
    return true;
}

// The picture as a texture: palette and 16-bit pictures become 32 bits,
// OpenGL takes 3 or 4 bytes a pixel; without rectangle textures a side
// that is no power of two is widened, the picture in the middle. The
// picture is released.
bool MakeTexture(FIBITMAP* image, const char* name, uint32_t* texture) {
    if (glLoadBits != 24 && glLoadBits != 32) {
        FIBITMAP* converted = FreeImage_ConvertTo32Bits(image);
        FreeImage_Unload(image);
        image = converted;
        if (!image) {
            return false;
        }
        glLoadBits = 32;
    }
    if (glLoadRectangle && !glHasRectTextures) {
        glLoadWidth = (uint32_t)G_NextPowerOfTwo((int32_t)glLoadFileWidth, 4);
        glLoadHeight = (uint32_t)G_NextPowerOfTwo((int32_t)glLoadFileHeight, 4);
        glLoadRectangle = 0;
        glLoadBits = 32;
        image = GL_PadImage(image, glLoadWidth, glLoadHeight);
        if (!image) {
            return false;
        }
    }
    bool uploaded = GL_UploadImage(image, glLoadRectangle, texture);
    FreeImage_Unload(image);
    if (!uploaded) {
        GL_WarnPictureSize("Unable to create texture", name, glLoadWidth, glLoadHeight);
    }
    return uploaded;
}

void BuildRecord(ImageRecord* out, const char* name) {
    glLoadRectangle = 0;
    glLoadHasTexture = 1;
    uint32_t texture = 0;
    bool loaded = GL_LoadImageFile(name, &texture);
    GL_TakeImageRecord(out, name, loaded, texture);
}

}  // namespace

bool GL_LoadImageFile(const char* name, uint32_t* texture) {
    glLoadWidth = 0;
    glLoadHeight = 0;
    glLoadFileWidth = 0;
    glLoadFileHeight = 0;
    *texture = 0;
    if (!Map_NameInFolder(name, "GL_LoadImage")) {
        return false;
    }

    char relative[IMAGE_NAME_LENGTH + 16];
    snprintf(relative, sizeof(relative), "art/%s.tga", name);
    char path[sizeof(sysDataDir) + sizeof(relative)];
    snprintf(path, sizeof(path), "%s%s", sysDataDir, relative);
    if (!OS_FileExists(path)) {
        snprintf(path, sizeof(path), "%s%s", SYS_FALLBACK_FOLDER, relative);
    }
    if (!HeaderAllowed(path, name)) {
        return false;
    }
    FIBITMAP* image = FreeImage_Load(FIF_TARGA, path, 0);
    if (!image) {
        return false;
    }
    bool read = false;
    if (!GL_TakeImageSizes(image, &read)) {
        return read;
    }
    return MakeTexture(image, name, texture);
}

void GL_LoadImage(ImageRecord* out, const char* name) {
    BuildRecord(out, name);
}

void GL_LoadImageExact(ImageRecord* out, const char* name) {
    BuildRecord(out, name);
}

PLIXO_GAME_END
