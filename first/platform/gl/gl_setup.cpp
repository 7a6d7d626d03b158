// The first game's OpenGL set-up and shut-down: the extension checks, the
// render state, the textures of the whole run (screen copy, patch, font,
// menu selection), the emptied image records, the texture table and the
// rotation table.
#include <FreeImage.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstring>

#include "effects/effects.h"
#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/map.h"

ImageRecord guiSelectImage;

namespace {

void EmptySprites(SpriteRecord* table, int32_t count) {
    for (int32_t i = 0; i < count; i++) {
        for (ImageRecord& frame : table[i].frames) {
            frame = glEmptyImage;
        }
    }
}

void EmptyTextureTable() {
    for (int32_t i = 0; i < TEX_MAX_SLOTS; i++) {
        glTextures[i] = glEmptyImage;
        glTextureDamage[i] = i;
        glTextureClones[i] = -1;
        glTextureFullbright[i] = 0;
        glTextureOverlay[i] = 0;
        glTextureModulation[i][0] = 0.0f;
        glTextureModulation[i][1] = 0.0f;
    }
    numGlTextures = 0;
    for (TextureEntity& entity : glTextureEntities) {
        entity = {0, 0, -1};
    }
}

void DeleteTexture(uint32_t* texture) {
    if (*texture != 0) {
        glDeleteTextures(1, texture);
    }
    *texture = 0;
}

}  // namespace

void GL_CheckExtensionString(const char* extensions) {
    glSwapInterval = 1;
    glHasSwapControl = GL_HasExtension(extensions, "WGL_EXT_swap_control");
    glHasRectTextures = GL_HasExtension(extensions, "GL_ARB_texture_rectangle");
    glDriverRectTextures = glHasRectTextures;
    glHasFramebuffers = GL_HasExtension(extensions, "GL_EXT_framebuffer_object");
    glHasShaders = 0;
    if (GL_HasExtension(extensions, "GL_ARB_shading_language_100")) {
        glHasShaders = GL_HasExtension(extensions, "GL_ARB_shader_objects");
    }
    GL_ReadTextureLimits();

    // The window system's answer, when it gives one, decides swap control.
    const char* swap = OS_GL_SwapExtensions();
    if (!swap) {
        Sys_Printf("\t\t- Extension wglGetExtensionsStringEXT not supported");
    } else {
        Sys_Printf("\t\t- Extension wglGetExtensionsStringEXT is supported");
        glHasSwapControl = GL_HasExtension(swap, "WGL_EXT_swap_control");
        if (glHasSwapControl && GL_HasExtension(swap, "WGL_EXT_swap_control_tear")) {
            glSwapInterval = -1;
        }
    }

    if (Cfg_GetInt("whitebox") != 0) {
        glHasRectTextures = 0;
    }
    if (glHasRectTextures) {
        glBufferTarget = GL_TEXTURE_RECTANGLE_ARB;
        glBufferWidth = 800;
        glBufferHeight = 600;
    } else {
        glBufferTarget = GL_TEXTURE_2D;
        glBufferWidth = G_NextPowerOfTwo(800, 256);
        glBufferHeight = G_NextPowerOfTwo(600, 256);
    }
}

void GL_CheckExtensions() {
    const char* extensions = (const char*)glGetString(GL_EXTENSIONS);
    GL_CheckExtensionString(extensions ? extensions : "");
}

void GL_Init() {
    // The image library counts its users; set up here, closed at the end.
    FreeImage_Initialise(FALSE);
    Sys_Printf("\t- Initializing OpenGL");
    glShadeModel(GL_SMOOTH);
    glClearColor(0.0f, 0.0f, 0.0f, 0.5f);
    glColor3f(1.0f, 1.0f, 1.0f);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glHint(GL_LINE_SMOOTH_HINT, GL_DONT_CARE);

    GL_CheckExtensions();
    // A fresh context has no target enabled, whatever the cache held.
    glTextureState = 0;
    GL_SetTextureTarget(1);
    GL_InitSwapControl();

    memset(&glEmptyImage, 0, sizeof(glEmptyImage));
    for (ImageRecord& layer : mapLayerImages) {
        layer = glEmptyImage;
    }
    CPLIXO_Open();
    GL_CreateCopyTexture(&glMonitorTexture, GL_TEXTURE_2D, 128, 128, true);
    GL_CreateCopyTexture(&glScreenCopy, glBufferTarget, glBufferWidth, glBufferHeight, false);
    glBindTexture(GL_TEXTURE_2D, 0);

    GL_LoadFont();
    GL_LoadImageExact(&guiSelectImage, "gui/select");

    EmptyTextureTable();
    EmptySprites(glSprites, SPRITE_MAX_STATIC + 1);
    EmptySprites(glDynamicSprites, SPRITE_MAX_DYNAMIC + 1);
    GL_BuildTextureTable();
    GL_BuildRotationTable();
    glScreenCopyValid = 0;
}

void GL_Shutdown() {
    CPLIXO_Close();
    Sys_Printf("\t- Cleaning OpenGL");
    GL_ClearLevelGraphics();
    for (int32_t i = 0; i < numGlSprites && i <= SPRITE_MAX_STATIC; i++) {
        int32_t frames = G_ClampInt(glSprites[i].numFrames, 0, SPRITE_FRAMES);
        for (int32_t k = 0; k < frames; k++) {
            GL_FreeImage(&glSprites[i].frames[k]);
        }
    }
    DeleteTexture(&glMonitorTexture);
    DeleteTexture(&glScreenCopy);
    GUI_DeleteInterfaceTextures();
    FX_ClearEffects();
    GL_FreeFont();
    GL_FreeImage(&guiSelectImage);
    Sys_Printf("\t- Cleaning FreeImage Project");
    FreeImage_DeInitialise();
    glTextureState = 0;
}
