// The image loader: a picture file below "art/" into an OpenGL texture.
// Pictures come from artists and from modifications: the header is read
// before anything is decoded, sizes beyond what the table and the driver
// take are refused, every pixel type becomes 3 or 4 bytes a pixel, and the
// stored values are kept (no gamma, the accurate JPEG decoder).
#include <FreeImage.h>
#include <GL/gl.h>
#include <GL/glext.h>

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

bool CanOpen(const char* path) {
    FILE* file = OS_OpenFile(path, "rb");
    if (!file) {
        return false;
    }
    OS_CloseFile(file);
    return true;
}

// "<folder>art/<name>", with ".tga" appended unless exact. The folder scan
// registers "ROCK.TGA" as "ROCK", so the extension may come in any case.
bool FindPicture(const char* folder, const char* name, bool exact, char* path, size_t size) {
    if (!Map_NameInFolder(name, "GL_LoadImage")) {
        return false;
    }
    if (exact) {
        snprintf(path, size, "%sart/%s", folder, name);
        return CanOpen(path);
    }
    for (int variant = 0; variant < 8; variant++) {
        char extension[4] = {(char)(variant & 1 ? 'T' : 't'), (char)(variant & 2 ? 'G' : 'g'),
                             (char)(variant & 4 ? 'A' : 'a'), '\0'};
        snprintf(path, size, "%sart/%s.%s", folder, name, extension);
        if (CanOpen(path)) {
            return true;
        }
    }
    return false;
}

// Pictures keep the values they were stored with: no gamma correction for
// PNG, and the accurate decoder for JPEG.
int LoadFlags(FREE_IMAGE_FORMAT format) {
    if (format == FIF_PNG) {
        return PNG_IGNOREGAMMA;
    }
    if (format == FIF_JPEG) {
        return JPEG_ACCURATE;
    }
    return 0;
}

uint8_t ToByte(float value) {
    float scaled = value * 255.0f + 0.5f;
    return (uint8_t)(scaled >= 255.0f ? 255.0f : (scaled > 0.0f ? scaled : 0.0f));
}

// 16-bit grey as 8-bit grey: the high byte of each value.
FIBITMAP* GreyFrom16(FIBITMAP* image) {
    unsigned width = FreeImage_GetWidth(image);
    unsigned height = FreeImage_GetHeight(image);
    FIBITMAP* grey = FreeImage_Allocate((int)width, (int)height, 8);
    if (!grey) {
        return nullptr;
    }
    RGBQUAD* palette = FreeImage_GetPalette(grey);
    for (int i = 0; i < 256; i++) {
        palette[i].rgbRed = palette[i].rgbGreen = palette[i].rgbBlue = (BYTE)i;
    }
    for (unsigned y = 0; y < height; y++) {
        const uint16_t* in = (const uint16_t*)FreeImage_GetScanLine(image, (int)y);
        BYTE* out = FreeImage_GetScanLine(grey, (int)y);
        for (unsigned x = 0; x < width; x++) {
            out[x] = (BYTE)(in[x] >> 8);
        }
    }
    return grey;
}

// Floating-point pictures (grey, colour, colour with alpha) as 32 bits,
// their 0..1 range spread over the bytes.
FIBITMAP* BytesFromFloats(FIBITMAP* image) {
    FIBITMAP* floats = FreeImage_ConvertToRGBAF(image);
    if (!floats) {
        return nullptr;
    }
    unsigned width = FreeImage_GetWidth(floats);
    unsigned height = FreeImage_GetHeight(floats);
    FIBITMAP* bytes = FreeImage_Allocate((int)width, (int)height, 32, FI_RGBA_RED_MASK,
                                         FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK);
    if (bytes) {
        for (unsigned y = 0; y < height; y++) {
            const FIRGBAF* in = (const FIRGBAF*)FreeImage_GetScanLine(floats, (int)y);
            BYTE* out = FreeImage_GetScanLine(bytes, (int)y);
            for (unsigned x = 0; x < width; x++, out += 4) {
                out[FI_RGBA_RED] = ToByte(in[x].red);
                out[FI_RGBA_GREEN] = ToByte(in[x].green);
                out[FI_RGBA_BLUE] = ToByte(in[x].blue);
                out[FI_RGBA_ALPHA] = ToByte(in[x].alpha);
            }
        }
    }
    FreeImage_Unload(floats);
    return bytes;
}

// Pictures of other pixel types than plain bitmaps (16 bits a channel,
// floats, plain numbers) become plain bitmaps first; the picture given is
// released.
FIBITMAP* ToStandardBitmap(FIBITMAP* image) {
    FREE_IMAGE_TYPE type = FreeImage_GetImageType(image);
    FIBITMAP* converted;
    switch (type) {
    case FIT_BITMAP:
        return image;
    case FIT_UINT16:
        converted = GreyFrom16(image);
        break;
    case FIT_RGB16:
        converted = FreeImage_ConvertTo24Bits(image);
        break;
    case FIT_RGBA16:
        converted = FreeImage_ConvertTo32Bits(image);
        break;
    case FIT_FLOAT:
    case FIT_RGBF:
    case FIT_RGBAF:
        converted = BytesFromFloats(image);
        break;
    default:
        // Numbers without a natural range: spread from their least to their
        // greatest value.
        converted = FreeImage_ConvertToStandardType(image, TRUE);
        break;
    }
    FreeImage_Unload(image);
    return converted;
}

// OpenGL takes 3 or 4 bytes a pixel: palette, grey and 16-bit bitmaps are
// converted (to 32 bits when they carry transparency).
FIBITMAP* ToUploadDepth(FIBITMAP* image) {
    image = ToStandardBitmap(image);
    if (!image) {
        return nullptr;
    }
    unsigned bits = FreeImage_GetBPP(image);
    if (bits == 24 || bits == 32) {
        return image;
    }
    FIBITMAP* converted = FreeImage_IsTransparent(image) ? FreeImage_ConvertTo32Bits(image)
                                                         : FreeImage_ConvertTo24Bits(image);
    FreeImage_Unload(image);
    return converted;
}

// How a picture becomes a texture.
struct TexturePlan {
    uint32_t width;    // size of the texture
    uint32_t height;
    bool rectangle;    // on GL_TEXTURE_RECTANGLE_ARB
    bool pad;          // pasted into the middle of a power-of-two texture
    bool scale;        // stretched to a power-of-two texture
};

// Pictures that repeat (level textures, layers, the font) are addressed
// 0..1 on GL_TEXTURE_2D at any size where the driver allows it, else
// stretched to the next power of two; padding would repeat its margins.
// Other pictures of other sizes go on the rectangle target or are padded.
TexturePlan PlanTexture(uint32_t width, uint32_t height, bool repeat) {
    TexturePlan plan = {width, height, false, false, false};
    if (GL_IsPowerOfTwo(width) && GL_IsPowerOfTwo(height)) {
        return plan;
    }
    if (repeat ? !glHasNpotTextures : !glHasRectTextures) {
        plan.width = (uint32_t)G_NextPowerOfTwo((int32_t)width, 4);
        plan.height = (uint32_t)G_NextPowerOfTwo((int32_t)height, 4);
        plan.pad = !repeat;
        plan.scale = repeat;
    } else {
        plan.rectangle = !repeat;
    }
    return plan;
}

// Whether a texture for a picture of that size stays within the limit of
// its target (the driver's, at most IMAGE_MAX_SIZE).
bool SizeAllowed(uint32_t width, uint32_t height, bool repeat) {
    // Far beyond any limit; the power-of-two sizes below stay in range.
    if (width > (1u << 24) || height > (1u << 24)) {
        return false;
    }
    TexturePlan plan = PlanTexture(width, height, repeat);
    uint32_t limit = (uint32_t)(plan.rectangle ? glMaxRectangleSize : glMaxTextureSize);
    return plan.width <= limit && plan.height <= limit;
}

// The picture pasted into the middle of a 32-bit picture of the plan's
// size or stretched over it; the picture is released.
FIBITMAP* Widen(FIBITMAP* image, const TexturePlan& plan) {
    if (plan.scale) {
        FIBITMAP* scaled =
            FreeImage_Rescale(image, (int)plan.width, (int)plan.height, FILTER_BILINEAR);
        FreeImage_Unload(image);
        return scaled;
    }
    return GL_PadImage(image, plan.width, plan.height);
}

bool LoadFile(const char* name, uint32_t* texture, bool exact, bool repeat) {
    glLoadWidth = 0;
    glLoadHeight = 0;
    glLoadFileWidth = 0;
    glLoadFileHeight = 0;

    char path[600];
    if (!FindPicture(sysDataDir, name, exact, path, sizeof(path)) &&
        !(sysModActive && FindPicture(SYS_DATA_FOLDER, name, exact, path, sizeof(path)))) {
        return false;
    }

    FREE_IMAGE_FORMAT format = FIF_TARGA;
    if (exact) {
        format = FreeImage_GetFileType(path, 0);
        if (format == FIF_UNKNOWN) {
            format = FreeImage_GetFIFFromFilename(path);
        }
        if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format)) {
            return false;
        }
    }
    int flags = LoadFlags(format);

    // The header alone first: a file that claims a size no texture can
    // take is refused before anything is decoded.
    if (FreeImage_FIFSupportsNoPixels(format)) {
        FIBITMAP* header = FreeImage_Load(format, path, flags | FIF_LOAD_NOPIXELS);
        if (!header) {
            return false;
        }
        uint32_t width = FreeImage_GetWidth(header);
        uint32_t height = FreeImage_GetHeight(header);
        FreeImage_Unload(header);
        if (!SizeAllowed(width, height, repeat)) {
            GL_WarnPictureSize("Picture too large", name, width, height);
            return false;
        }
    }

    FIBITMAP* image = FreeImage_Load(format, path, flags);
    if (!image) {
        return false;
    }
    image = ToUploadDepth(image);
    if (!image) {
        return false;
    }
    bool read = false;
    if (!GL_TakeImageSizes(image, &read)) {
        *texture = 0;
        return read;
    }
    // Formats that cannot be read without their pixels are measured now.
    if (!SizeAllowed(glLoadWidth, glLoadHeight, repeat)) {
        GL_WarnPictureSize("Picture too large", name, glLoadWidth, glLoadHeight);
        FreeImage_Unload(image);
        return false;
    }

    TexturePlan plan = PlanTexture(glLoadWidth, glLoadHeight, repeat);
    glLoadRectangle = plan.rectangle;
    if (plan.pad || plan.scale) {
        image = Widen(image, plan);
        if (!image) {
            return false;
        }
        glLoadBits = FreeImage_GetBPP(image);
        // A stretched picture is still addressed 0..1 and keeps its own
        // size: level textures repeat every picture width.
        if (plan.pad) {
            glLoadWidth = plan.width;
            glLoadHeight = plan.height;
        }
    }

    bool uploaded = GL_UploadImage(image, plan.rectangle, texture);
    FreeImage_Unload(image);
    if (!uploaded) {
        GL_WarnPictureSize("Unable to create texture", name, plan.width, plan.height);
    }
    return uploaded;
}

void LoadRecord(ImageRecord* out, const char* name, bool exact, bool repeat) {
    glLoadHasTexture = 1;
    glLoadRectangle = 0;
    uint32_t texture = 0;
    bool loaded = LoadFile(name, &texture, exact, repeat);
    GL_TakeImageRecord(out, name, loaded, texture);
}

}  // namespace

bool GL_LoadImageFile(const char* name, uint32_t* texture, bool exact) {
    // Exact names are the layer pictures, which repeat as they scroll.
    return LoadFile(name, texture, exact, exact);
}

bool GL_LoadRepeatingImageFile(const char* name, uint32_t* texture) {
    return LoadFile(name, texture, false, true);
}

void GL_LoadImage(ImageRecord* out, const char* name) {
    LoadRecord(out, name, false, false);
}

void GL_LoadImageExact(ImageRecord* out, const char* fileName) {
    LoadRecord(out, fileName, true, true);
}

void GL_LoadRepeatingImage(ImageRecord* out, const char* name) {
    LoadRecord(out, name, false, true);
}

bool GL_PictureExists(const char* name) {
    char path[600];
    return FindPicture(sysDataDir, name, false, path, sizeof(path)) ||
           FindPicture(SYS_DATA_FOLDER, name, false, path, sizeof(path));
}

bool GL_PictureFileExists(const char* fileName) {
    char path[600];
    return FindPicture(sysDataDir, fileName, true, path, sizeof(path)) ||
           FindPicture(SYS_DATA_FOLDER, fileName, true, path, sizeof(path));
}

PLIXO_GAME_END
