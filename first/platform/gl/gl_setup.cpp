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

PLIXO_GAME_BEGIN

ImageRecord guiSelectImage;

namespace {

void EmptySprites(SpriteRecord* table, int32_t count) {
    for (int32_t i = 0; i < count; i++) {
        for (ImageRecord& frame : table[i].frames) {
            frame = glEmptyImage;
        }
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
    GL_CheckSwapExtensions();
    GL_ChooseScreenCopy();
}

void GL_CheckExtensions() {
    const char* extensions = (const char*)glGetString(GL_EXTENSIONS);
    GL_CheckExtensionString(extensions ? extensions : "");
}

void GL_Init() {
    // The image library counts its users; set up here, closed at the end.
    FreeImage_Initialise(FALSE);
    Sys_Printf("\t- Initializing OpenGL");
    GL_InitRenderState();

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

    GL_EmptyTextureTable();
    EmptySprites(glSprites, SPRITE_MAX_STATIC + 1);
    EmptySprites(glDynamicSprites, SPRITE_MAX_DYNAMIC + 1);
    GL_BuildTables();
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

PLIXO_GAME_END
