// The first game's graphics of the whole run, loaded once at game start
// (world sprites, every registered sprite, every texture), and the
// graphics of one level, emptied at each level change.
#include <cstdio>
#include <cstring>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

const char* const glWorldSpriteNames[NUM_WORLD_SPRITES] = {
    "world/clock",   "world/door",     "world/elevator", "world/emitter",  "world/fan",
    "world/fishtank", "world/lock",    "world/pointer",  "world/screen",   "world/teleport",
    "world/terminal", "world/trigger", "world/video",
};

namespace {

// The name of a palette entry; entries outside the table sort first.
const char* PaletteName(int32_t entry) {
    int32_t slot = editTextures[entry];
    return slot >= 0 && slot < numGlTextures ? glTextures[slot].name : "";
}

// The editor's texture palette in byte order of the names: capitals before
// small letters, "(" names before both.
void SortPalette() {
    for (int32_t i = 0; i < numEditTextures - 1; i++) {
        for (int32_t j = i + 1; j < numEditTextures; j++) {
            if (strcmp(PaletteName(i), PaletteName(j)) > 0) {
                int32_t swap = editTextures[i];
                editTextures[i] = editTextures[j];
                editTextures[j] = swap;
            }
        }
    }
}

void LoadTextures() {
    for (int32_t slot = 0; slot < numGlTextures; slot++) {
        int32_t shown = glTextureClones[slot];
        if (shown != -1) {
            Sys_Printf("\t\t- Skipping %s (clone of %s)", glTextures[slot].name,
                       shown >= 0 && shown < numGlTextures ? glTextures[shown].name : "");
        } else {
            char name[IMAGE_NAME_LENGTH];
            Str_Copy(name, glTextures[slot].name, sizeof(name));
            Sys_Printf("\t\t- Loading texture %s", name);
            char path[IMAGE_NAME_LENGTH + 16];
            snprintf(path, sizeof(path), "textures/%s", name);
            ImageRecord record = glEmptyImage;
            GL_LoadImageExact(&record, path);
            glTextures[slot] = record;
            Str_Copy(glTextures[slot].name, name, sizeof(glTextures[slot].name));
        }
        GUI_DrawLoading(2, slot, numGlTextures);
    }
}

}  // namespace

void GL_LoadGameGraphics() {
    GL_LoadSprites();
    Sys_Printf("\t- Loading textures");
    GL_LoadTextureEntities();
    SortPalette();
    LoadTextures();
}

void GL_ClearLevelGraphics() {
    Sys_Printf("\t\t- Clearing background data");
    int32_t layers = numMapLayers < MAP_MAX_LAYERS ? numMapLayers : MAP_MAX_LAYERS;
    for (int32_t i = 0; i < layers; i++) {
        GL_FreeImage(&mapLayerImages[i]);
    }
    numMapLayers = 0;
    Sys_Printf("\t\t- Clearing dynamic sprites");
    GL_ClearDynamicSprites();
}

PLIXO_GAME_END
