// The capabilities both programs read, the texture-target cache and the
// frame-level services: end of frame, screen capture, screenshot.
#include <FreeImage.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "editor/editor.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

// Holds what is known of the OpenGL driver, the choices that follow from it, and the services that
// work on whole frames. The capability flags have to be settled before the limits, the screen copy
// target and the swap interval are chosen, since those steps read them. Drawing code switches
// texture targets through GL_SetTextureTarget, which remembers the enabled one in glTextureState
// and skips needless switches. A target enabled or disabled elsewhere would leave that memory
// wrong. The two captures read the framebuffer, one into the glScreenCopy texture and one into a
// TGA file.
PLIXO_GAME_BEGIN

uint8_t glHasShaders = 0;
uint8_t glHasFramebuffers = 0;
uint8_t glHasRectTextures = 0;
uint8_t glHasSwapControl = 0;
// Interval wanted while vsync is on: 1, or -1 once GL_CheckSwapExtensions finds the tear
// extension.
int32_t glSwapInterval = 1;
// The interval last handed to the system; GL_SetLateSwap compares against it to avoid a call when
// nothing changes.
int32_t glSwapIntervalSet = 0;
uint8_t glHasNpotTextures = 0;
int32_t glMaxTextureSize = IMAGE_MAX_SIZE;
int32_t glMaxRectangleSize = IMAGE_MAX_SIZE;

// Target and size of the screen copy, replaced together by GL_ChooseScreenCopy.
uint32_t glBufferTarget = GL_TEXTURE_2D;
int32_t glBufferWidth = 1024;
int32_t glBufferHeight = 1024;

uint32_t glScreenCopy = 0;
uint8_t glScreenCopyValid = 0;
uint32_t glMonitorTexture = 0;
// The mode last applied by GL_SetTextureTarget: 0 for no target, 1 for GL_TEXTURE_2D, 2 for
// glBufferTarget.
uint8_t glTextureState = 0;

// Copied over image records to reset them, in the sprite and the texture tables alike.
ImageRecord glEmptyImage;

// Whether the driver knows the rectangle target at all. It stays apart from glHasRectTextures,
// which the whitebox setting can clear, because the target may only be named in GL calls when the
// driver knows it.
uint8_t glDriverRectTextures = 0;

void GL_CreateCopyTexture(uint32_t* texture, uint32_t target, int32_t width, int32_t height,
                          bool clamp) {
    glGenTextures(1, texture);
    glBindTexture(target, *texture);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (clamp) {
        glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    // The null pointer reserves storage without filling it. glCopyTexSubImage2D needs that
    // storage, as it only replaces texels of an existing image. The new texture stays bound to its
    // target.
    glTexImage2D(target, 0, GL_RGB, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
}

namespace {

// A texture size limit of the driver, kept within what the loader takes.
int32_t DriverLimit(GLenum name) {
    // A failed query writes nothing, so the limit then comes out as 0.
    GLint size = 0;
    glGetIntegerv(name, &size);
    return size < IMAGE_MAX_SIZE ? (int32_t)size : IMAGE_MAX_SIZE;
}

}  // namespace

void GL_ReadTextureLimits() {
    glMaxTextureSize = DriverLimit(GL_MAX_TEXTURE_SIZE);
    glMaxRectangleSize = glDriverRectTextures ? DriverLimit(GL_MAX_RECTANGLE_TEXTURE_SIZE_ARB) : 0;
}

void GL_InitRenderState() {
    glShadeModel(GL_SMOOTH);
    glClearColor(0.0f, 0.0f, 0.0f, 0.5f);
    glColor3f(1.0f, 1.0f, 1.0f);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Colours mix by source alpha: at alpha 0.25 a pixel takes a quarter of the new colour and
    // three quarters of what was there.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glHint(GL_LINE_SMOOTH_HINT, GL_DONT_CARE);
}

void GL_CheckSwapExtensions() {
    const char* swap = OS_GL_SwapExtensions();
    if (!swap) {
        Sys_Printf("\t\t- Extension wglGetExtensionsStringEXT not supported");
        return;
    }
    Sys_Printf("\t\t- Extension wglGetExtensionsStringEXT is supported");
    glHasSwapControl = GL_HasExtension(swap, "WGL_EXT_swap_control");
    // The adaptive interval is chosen only when both extensions are reported; otherwise the
    // default of 1 stands.
    if (glHasSwapControl && GL_HasExtension(swap, "WGL_EXT_swap_control_tear")) {
        glSwapInterval = -1;
    }
}

void GL_ChooseScreenCopy() {
    // The setting is applied before the target is chosen, so that it also forces the power-of-two
    // copy on drivers with rectangle textures.
    if (Cfg_GetInt("whitebox") != 0) {
        glHasRectTextures = 0;
    }
    if (glHasRectTextures) {
        glBufferTarget = GL_TEXTURE_RECTANGLE_ARB;
        glBufferWidth = 800;
        glBufferHeight = 600;
    } else {
        glBufferTarget = GL_TEXTURE_2D;
        // 800 and 600 both round up to 1024, so the picture fills only part of the texture and its
        // coordinates must allow for that.
        glBufferWidth = G_NextPowerOfTwo(800, 256);
        glBufferHeight = G_NextPowerOfTwo(600, 256);
    }
}

void GL_BuildTables() {
    GL_BuildTextureTable();
    GL_BuildRotationTable();
    // The old copy no longer counts until GL_CaptureScreen fills it again.
    glScreenCopyValid = 0;
}

bool GL_HasExtension(const char* extensions, const char* name) {
    // A null list counts as one without the extension.
    bool found = extensions && strstr(extensions, name) != nullptr;
    Sys_Printf("\t\t- Extension %s %s", name, found ? "is supported" : "not supported");
    return found;
}

void GL_InitSwapControl() {
    if (glHasSwapControl) {
        GL_SetSwapInterval();
    }
}

void GL_SetSwapInterval() {
    if (glHasSwapControl) {
        // With vsync off the interval is 0 whatever the driver offers. The value is stored so that
        // GL_SetLateSwap knows where it starts from.
        glSwapIntervalSet = vidVsync ? glSwapInterval : 0;
        OS_GL_SetSwapInterval(glSwapIntervalSet);
    }
}

void GL_SetLateSwap(bool late) {
    // The driver's adaptive interval (-1) lets late frames through itself.
    if (!glHasSwapControl || !vidVsync || glSwapInterval != 1) {
        return;
    }
    // A late frame is swapped at once instead of waiting for the next retrace; the first frame in
    // time brings the interval back to 1.
    int32_t interval = late ? 0 : 1;
    if (interval != glSwapIntervalSet) {
        glSwapIntervalSet = interval;
        OS_GL_SetSwapInterval(interval);
    }
}

void GL_SetTextureTarget(int32_t mode) {
    // The fallback comes before the comparison, so that the cache holds the mode really in force:
    // a request for 2 without rectangle textures ends as 1.
    if (mode == 2 && !glHasRectTextures) {
        mode = 1;
    }
    if (glTextureState == mode) {
        return;
    }
    switch (mode) {
    case 1:
        glEnable(GL_TEXTURE_2D);
        // When both targets are enabled, fixed-function texturing prefers the rectangle one, so it
        // has to go off before 2D textures show.
        if (glDriverRectTextures) {
            glDisable(GL_TEXTURE_RECTANGLE_ARB);
        }
        break;
    case 2:
        glEnable(glBufferTarget);
        if (glBufferTarget != GL_TEXTURE_2D) {
            glDisable(GL_TEXTURE_2D);
        }
        break;
    default:
        glDisable(GL_TEXTURE_2D);
        if (glDriverRectTextures) {
            glDisable(GL_TEXTURE_RECTANGLE_ARB);
        }
        mode = 0;
        break;
    }
    glTextureState = (uint8_t)mode;
}

void GL_BindImage(const ImageRecord* image) {
    // A texture object keeps the target it was first bound to, so the record's flag decides both
    // the enabled target and the bind.
    if (image->rectangle) {
        GL_SetTextureTarget(2);
        glBindTexture(GL_TEXTURE_RECTANGLE_ARB, image->texture);
    } else {
        GL_SetTextureTarget(1);
        glBindTexture(GL_TEXTURE_2D, image->texture);
    }
}

void GL_EndFrame(bool skip) {
    if (!skip) {
        CPLIXO_PresentFrame();
    }
}

void GL_CaptureScreen() {
    Sys_DrawFrame(true);
    // The viewport's lower left 800 x 600 pixels go into the copy, whose storage must already be
    // at least that large. Mode 1 is restored afterwards for the drawing that follows.
    GL_SetTextureTarget(2);
    glBindTexture(glBufferTarget, glScreenCopy);
    glCopyTexSubImage2D(glBufferTarget, 0, 0, 0, vidViewportX, vidViewportY, 800, 600);
    glScreenCopyValid = 1;
    GL_SetTextureTarget(1);
}

void GL_Screenshot() {
    if (OS_CreateFolder("user/screens") == OS_FOLDER_FAILED) {
        Sys_Warning("Cannot create screenshot folder", "", "GL_Screenshot", "user/screens");
        return;
    }
    // The drawable, not the configured size: they differ on high-density
    // displays and while a mode change is pending.
    int width = 0;
    int height = 0;
    OS_GL_DrawableSize(&width, &height);
    if (width <= 0 || height <= 0) {
        width = vidWidth;
        height = vidHeight;
    }
    if (width <= 0 || height <= 0) {
        return;
    }

    OSLocalTime now;
    OS_LocalTime(&now);
    // The clamp keeps the year at four digits in the file name, even with a clock that is set
    // wrongly.
    int year = now.year < 1993 ? 1993 : (now.year > 9999 ? 9999 : now.year);
    char path[256];
    snprintf(path, sizeof(path), "user/screens/%s_%d-%02d-%02d_%02d-%02d-%02d-%03d.tga", sysGameWord,
             year, now.month, now.day, now.hour, now.minute, now.second, now.millisecond);
    Sys_Printf("\t\t- Writing screenshot %s", path);

    // Widened before multiplying, so that the buffer size is not computed in int. A width of 801
    // gives rows of 2403 bytes, not a multiple of 4.
    size_t rowBytes = (size_t)width * 3;
    uint8_t* pixels = (uint8_t*)malloc(rowBytes * (size_t)height);
    if (!pixels) {
        return;
    }
    // Rows come tightly packed: the default alignment of 4 would pad rows
    // of odd widths past the buffer.
    GLint packAlignment = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &packAlignment);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_BGR, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_PACK_ALIGNMENT, packAlignment);

    // OpenGL delivers the bottom row first, which is also FreeImage's order, hence FALSE for
    // top-down. The bitmap gets its own copy of the pixels, so the buffer can be freed straight
    // away.
    FIBITMAP* bitmap = FreeImage_ConvertFromRawBits(pixels, width, height, (int)rowBytes, 24,
                                                    0xFF0000, 0x00FF00, 0x0000FF, FALSE);
    free(pixels);
    if (!bitmap) {
        return;
    }
    FIMEMORY* memory = FreeImage_OpenMemory();
    BYTE* data = nullptr;
    DWORD size = 0;
    // The picture is encoded in memory first, so no file is begun when encoding fails. The
    // acquired data belongs to the memory stream, which therefore stays open until the write is
    // over.
    if (memory && FreeImage_SaveToMemory(FIF_TARGA, bitmap, memory, 0) &&
        FreeImage_AcquireMemory(memory, &data, &size) && size > 0) {
        OSWriteFile write;
        if (OS_BeginWrite(&write, path)) {
            // A short write is cancelled rather than ended.
            if (fwrite(data, 1, size, write.file) == size) {
                OS_EndWrite(&write);
            } else {
                OS_CancelWrite(&write);
            }
        }
    }
    if (memory) {
        FreeImage_CloseMemory(memory);
    }
    FreeImage_Unload(bitmap);
}

void GL_PrintTextureStats() {
    int clones = 0;
    for (int i = 0; i < numGlTextures; i++) {
        // Slots that are not clones hold -1.
        if (glTextureClones[i] >= 0) {
            clones++;
        }
    }
    int frames = 0;
    for (int i = 0; i < numGlSprites; i++) {
        frames += glSprites[i].numFrames;
    }
    Sys_Printf("\t\t\t- %d textures (%d usable, %d clones)\n\t\t\t- %d static sprites (%d total frames)",
               numGlTextures, numEditTextures, clones, numGlSprites, frames);
}

PLIXO_GAME_END
