// The first game's texture table: names registered from the texture
// folders and the scripts' TEXCLONE, TEXBRIGHT and TEXDAMAGE lines, the
// special slots, and the texture coordinates of the level's polygons.
#include <cstdio>
#include <cstring>

#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/sys/program.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

int32_t glTextureFade = 0;
int32_t glTextureBase = 0;
int32_t glTextureCrack = 0;
int32_t glTextureWorldFloor = 0;
int32_t glTextureWorldPlate = 0;

namespace {

const char kOverlaySuffix[] = "_overlay";

// Built-in names the map build and the trigger drawers look up; each is
// added once, behind the folders' textures.
const char* const kBuiltInTextures[] = {
    "window-e",
    "window-m",
    "window-xe",
    "window-xm",
    "(world-floor-point)",
    "(world-telepad-empty)",
    "(world-track-door1)",
    "(world-track-door2)",
    "(world-track-elevator)",
};

// A lookup that never adds: an unknown name warns and gives slot 0.
int32_t Lookup(const char* name) {
    return GL_GetTexture(name, false, false, false);
}

// Adds the name behind the others unless it is there; its slot.
int32_t Ensure(const char* name, bool list) {
    return GL_GetTexture(name, false, true, list);
}

}  // namespace

int32_t GL_GetTexture(const char* name, bool hasOverlay, bool add, bool list) {
    int32_t found = GL_FindTexture(name);
    if (found >= 0) {
        return found;
    }
    if (!add) {
        Sys_Warning("Unkown texture", name, "GL_GetTexture", "");
        return 0;
    }
    return GL_AddTexture(name, hasOverlay, list);
}

void GL_ParseTextureClone(const char* line) {
    char name[IMAGE_NAME_LENGTH] = "";
    char shownName[IMAGE_NAME_LENGTH] = "";
    int32_t overlay = 0;
    G_ScanLine(line, "ssd", name, sizeof(name), shownName, sizeof(shownName), &overlay);
    int32_t shown = Lookup(shownName);
    if (shown == 0) {
        Sys_Warning("Unable to clone texture", shownName, "GL_ParseTextureClone", "");
        return;
    }
    // Drawing follows a clone one step: a clone of a clone shows the
    // original.
    if (GL_ValidTextureSlot(glTextureClones[shown])) {
        shown = glTextureClones[shown];
    }
    if (!GL_TextureRoom(1, name, "GL_ParseTextureClone")) {
        return;
    }
    int32_t slot = numGlTextures;
    glTextureClones[slot] = shown;
    Str_Copy(glTextures[slot].name, name, sizeof(glTextures[slot].name));
    GL_ListInPalette(slot, name);
    glTextures[slot].hasTexture = 1;
    glTextureOverlay[slot] = overlay != 0 ? 1 : 0;
    numGlTextures++;
}

void GL_ParseTextureFullbright(const char* line) {
    char name[IMAGE_NAME_LENGTH] = "";
    G_ScanLine(line, "s", name, sizeof(name));
    glTextureFullbright[Lookup(name)] = 1;
}

void GL_ParseTextureDamage(const char* line) {
    char name[IMAGE_NAME_LENGTH] = "";
    char damageName[IMAGE_NAME_LENGTH] = "";
    G_ScanLine(line, "ss", name, sizeof(name), damageName, sizeof(damageName));
    int32_t slot = Lookup(name);
    glTextureDamage[slot] = Lookup(damageName);
}

void GL_BuildTextureTable() {
    numTextureNames = 0;
    GL_TextureDirectory(SYS_DATA_FOLDER "art/textures/", true);
    if (strcmp(Cfg_GetString("user_game"), SYS_PROGRAM_WORD) != 0) {
        char folder[200];
        snprintf(folder, sizeof(folder), "mods/%s/art/textures/", Cfg_GetString("user_game"));
        GL_TextureDirectory(folder, false);
    }

    Ensure("(black)", true);
    glTextureFade = Ensure("(fade)", true);

    for (int32_t k = 0; k < numTextureNames; k++) {
        const char* name = glTextureNames[k];
        if (GL_EndsWith(name, kOverlaySuffix)) {
            continue;
        }
        // The twin is the listed "<name>_overlay", wherever the listing put
        // it.
        char twin[IMAGE_NAME_LENGTH + 8];
        snprintf(twin, sizeof(twin), "%s%s", name, kOverlaySuffix);
        GL_GetTexture(name, GL_TextureNamePending(twin), true, name[0] != '(');
    }
    numTextureNames = 0;

    glTextureBase = Lookup(Cfg_GetString("user_tex_base"));
    glTextureCrack = Lookup(Cfg_GetString("user_tex_crack"));
    glTextureWorldFloor = Ensure("(world-floor)", false);
    glTextureWorldPlate = Ensure("(world-plate)", false);
    for (const char* name : kBuiltInTextures) {
        Ensure(name, false);
    }
}

void GL_UpdatePolygonTexCoords() {
    for (int32_t i = 0; i < numMapPolygons; i++) {
        MapPolygon* polygon = &mapPolygons[i];
        int32_t count = Map_PolygonPoints(*polygon);
        if (count < 1) {
            continue;
        }
        const ImageRecord* image = &glTextures[GL_TextureIndex(polygon->texture)];
        // Without a size there is nothing to divide by.
        float width = (float)image->width;
        float height = (float)image->height;
        int32_t anchor = polygon->anchor >= 0 && polygon->anchor < count ? polygon->anchor : 0;
        float ax = polygon->points[anchor][0];
        float ay = polygon->points[anchor][1];
        for (int32_t k = 0; k < count; k++) {
            polygon->texCoords[k][0] = width > 0.0f ? (polygon->points[k][0] - ax) / width : 0.0f;
            polygon->texCoords[k][1] = height > 0.0f ? (polygon->points[k][1] - ay) / height : 0.0f;
        }
    }
}

PLIXO_GAME_END
