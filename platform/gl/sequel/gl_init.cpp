// The sequel's OpenGL set-up and shut-down and its capability checks.
#include <FreeImage.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "editor/editor.h"
#include "effects/effects.h"
#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "world/map.h"

// Brings the OpenGL side of the sequel up and takes it down again. GL_Init needs a current
// context, because it queries the driver: it sets the render state and the capability flags first,
// then creates the two copy textures, then empties the image and sprite tables. GL_Shutdown
// releases what those tables hold by then and shuts FreeImage down last. Both ends reset
// glTextureState, the cached texture target.
PLIXO_GAME_BEGIN

namespace {

// Zero is never a name that glGenTextures hands out, and all bits set counts as no texture here
// too, so neither reaches glDeleteTextures.
bool HoldsTexture(uint32_t texture) {
    return texture != 0 && texture != 0xFFFFFFFFu;
}

// Overwrites the frames without deleting their textures, so a record must not own any when it
// comes here.
void ResetSprite(SpriteRecord* sprite) {
    sprite->name[0] = '\0';
    sprite->numFrames = 0;
    for (int f = 0; f < SPRITE_FRAMES; f++) {
        sprite->frames[f] = glEmptyImage;
    }
}

}  // namespace

void GL_Init() {
    Sys_Printf("\t- Initializing FreeImage Project");
    FreeImage_Initialise(FALSE);

    Sys_Printf("\t- Initializing OpenGL");
    GL_InitRenderState();

    GL_CheckExtensions();
    GL_InitSwapControl();
    // A fresh context has no target enabled, whatever the cache held.
    glTextureState = 0;
    GL_SetTextureTarget(1);

    GL_CreateCopyTexture(&glMonitorTexture, GL_TEXTURE_2D, 128, 128, true);
    GL_CreateCopyTexture(&glScreenCopy, glBufferTarget, glBufferWidth, glBufferHeight, false);
    glBindTexture(GL_TEXTURE_2D, 0);

    // Must come before the loops below, which copy glEmptyImage into each layer and sprite frame.
    memset(&glEmptyImage, 0, sizeof(glEmptyImage));

    CPLIXO_Open();

    for (int i = 0; i < MAP_MAX_LAYERS; i++) {
        mapLayerImages[i] = glEmptyImage;
    }
    GL_EmptyTextureTable();
    numGlTexturesUsed = 0;
    for (int i = 0; i <= SPRITE_MAX_STATIC; i++) {
        ResetSprite(&glSprites[i]);
    }
    numGlSprites = 0;
    for (int i = 0; i <= SPRITE_MAX_DYNAMIC; i++) {
        ResetSprite(&glDynamicSprites[i]);
    }
    numGlDynamicSprites = 0;

    for (int i = 0; i < TEX_MAX_SLOTS; i++) {
        glTextureDynamic[i] = 0;
    }

    GL_BuildTables();
}

void GL_Shutdown() {
    CPLIXO_Close();
    Sys_Printf("\t- Cleaning OpenGL");

    Sys_Printf("\t\t- Clearing background data");
    for (int i = 0; i < MAP_MAX_LAYERS; i++) {
        GL_FreeImage(&mapLayerImages[i]);
    }
    numMapLayers = 0;

    Sys_Printf("\t\t- Clearing dynamic textures");
    for (int i = 0; i < numGlTextures; i++) {
        // Only loaded slots marked dynamic are freed in this loop; the other slots keep their
        // image.
        if (glTextureDynamic[i] && glTextures[i].loaded) {
            char name[IMAGE_NAME_LENGTH];
            // The name is saved across GL_FreeImage and put back, so the emptied slot can still be
            // identified by it.
            Str_Copy(name, glTextures[i].name, sizeof(name));
            GL_FreeImage(&glTextures[i]);
            Str_Copy(glTextures[i].name, name, sizeof(glTextures[i].name));
        }
        glTexturesUsed[i] = -1;
    }
    numGlTexturesUsed = 0;

    Sys_Printf("\t\t- Clearing dynamic sprites");
    GL_ClearDynamicSprites();

    FX_ClearEffects();

    Sys_Printf("\t\t- Clearing sprites");
    for (int i = 0; i < numGlSprites; i++) {
        // numFrames is capped by SPRITE_FRAMES, the size of the frames array, so a larger count
        // cannot run past it.
        for (int f = 0; f < glSprites[i].numFrames && f < SPRITE_FRAMES; f++) {
            if (glSprites[i].frames[f].texture) {
                glDeleteTextures(1, &glSprites[i].frames[f].texture);
                glSprites[i].frames[f].texture = 0;
            }
        }
    }

    Sys_Printf("\t\t- Clearing user interface graphics");
    if (HoldsTexture(glMonitorTexture)) {
        glDeleteTextures(1, &glMonitorTexture);
    }
    glMonitorTexture = 0;
    if (HoldsTexture(glScreenCopy)) {
        glDeleteTextures(1, &glScreenCopy);
    }
    glScreenCopy = 0;
    GUI_DeleteInterfaceTextures();
    GL_FreeFont();

    Sys_Printf("\t- Cleaning FreeImage Project");
    FreeImage_DeInitialise();
    glTextureState = 0;
}

void GL_CheckExtensions() {
    const char* extensions = (const char*)glGetString(GL_EXTENSIONS);
    if (!extensions) {
        extensions = "";
    }
    glSwapInterval = 1;
    glHasShaders = 0;
    // Shaders need both extensions: without the shading language the flag stays 0 and the second
    // is not looked up.
    if (GL_HasExtension(extensions, "GL_ARB_shading_language_100")) {
        glHasShaders = GL_HasExtension(extensions, "GL_ARB_shader_objects");
    }
    glHasFramebuffers = GL_HasExtension(extensions, "GL_EXT_framebuffer_object");
    glHasRectTextures = GL_HasExtension(extensions, "GL_ARB_texture_rectangle");
    // Keeps the driver's own answer apart, so it survives a later change to glHasRectTextures.
    glDriverRectTextures = glHasRectTextures;
    glHasNpotTextures = GL_HasExtension(extensions, "GL_ARB_texture_non_power_of_two");
    GL_ReadTextureLimits();

    glHasSwapControl = 0;
    GL_CheckSwapExtensions();
    GL_ChooseScreenCopy();
}

PLIXO_GAME_END
