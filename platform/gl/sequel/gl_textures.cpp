// The texture table: the named textures that polygons, floors, triggers
// and entity definitions refer to by slot, its TEX lines and its loading.
#include <cstdio>
#include <cstring>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/sys/program.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "world/map.h"

// Fills the table of texture slots and decides when each slot's picture is read. Slots come from
// gathered folder names, fixed bracketed names and parsed clone and dynamic lines. Static slots
// are read in one pass; dynamic ones are put on the used list by lookups or marking, read by
// GL_LoadUsedTextures and freed again by GL_ClearLevelGraphics. Names are the lookup key, so they
// are put back after every load and free.
PLIXO_GAME_BEGIN

uint8_t glTextureDynamic[TEX_MAX_SLOTS];

int32_t glTexturesUsed[TEX_MAX_SLOTS];
int32_t numGlTexturesUsed = 0;

// These stay 0 until GL_BuildTextureTable has run.
int32_t glFadeTexture = 0;
int32_t glShadeTexture = 0;
int32_t glShade2Texture = 0;
int32_t glBaseTexture = 0;

namespace {

const char kOverlaySuffix[] = "_overlay";

void AddUsed(int32_t slot) {
    for (int32_t i = 0; i < numGlTexturesUsed; i++) {
        if (glTexturesUsed[i] == slot) {
            return;
        }
    }
    // The warning reads the slot's name, so the slot must be checked before it comes here, as
    // GL_MarkTextureUsed does.
    if (numGlTexturesUsed >= TEX_MAX_SLOTS) {
        Sys_Warning("Used textures full", glTextures[slot].name, "GL_MarkTextureUsed", "");
        return;
    }
    glTexturesUsed[numGlTexturesUsed++] = slot;
}

// Loads a slot's picture from "textures/<name>"; the slot keeps its name.
// Level textures repeat across their polygons, whatever their size.
void LoadSlot(int32_t slot) {
    char name[IMAGE_NAME_LENGTH];
    Str_Copy(name, glTextures[slot].name, sizeof(name));
    char path[IMAGE_NAME_LENGTH + 16];
    snprintf(path, sizeof(path), "textures/%s", name);
    GL_LoadRepeatingImage(&glTextures[slot], path);
    Str_Copy(glTextures[slot].name, name, sizeof(glTextures[slot].name));
}

// The blank-separated words after the keyword; missing ones are empty.
void ReadWords(const char* line, char (*words)[IMAGE_NAME_LENGTH], int count) {
    const char* cursor = line;
    char keyword[SCRIPT_KEYWORD_LENGTH];
    Str_NextWord(&cursor, keyword, sizeof(keyword));
    for (int i = 0; i < count; i++) {
        words[i][0] = '\0';
        Str_NextWord(&cursor, words[i], sizeof(words[i]));
    }
}

}  // namespace

// Answers 0 for an unknown name when add is off, and 0 is also a slot, so callers that must tell
// the two apart ask GL_FindTexture first or refuse 0. Looking up a dynamic texture also puts it on
// the used list. hasOverlay and list count only when a slot is added.
int32_t GL_GetTexture(const char* name, bool hasOverlay, bool add, bool list) {
    int32_t found = GL_FindTexture(name);
    if (found >= 0) {
        // A clone shows its source: a dynamic source must be loaded too.
        int32_t shown = GL_TextureIndex(found);
        if (glTextureDynamic[found]) {
            GL_MarkTextureUsed(found);
        }
        if (shown != found && glTextureDynamic[shown]) {
            GL_MarkTextureUsed(shown);
        }
        return found;
    }
    if (!add) {
        Sys_Warning("Unkown texture", name, "GL_GetTexture", "");
        return 0;
    }
    return GL_AddTexture(name, hasOverlay, list);
}

// GL_ParseTextureDynamic puts the overlay right behind its texture, so marking such a slot 40 also
// marks 41. An invalid slot is ignored.
void GL_MarkTextureUsed(int32_t slot) {
    if (!GL_ValidTextureSlot(slot)) {
        return;
    }
    AddUsed(slot);
    if (glTextureOverlay[slot] && GL_ValidTextureSlot(slot + 1)) {
        AddUsed(slot + 1);
    }
}

// Takes the new name, the source's name and an overlay flag. The source must already be in the
// table, and slot 0 is refused because 0 is also the lookup's answer for an unknown name. The
// lookup marks a dynamic source as used.
void GL_ParseTextureClone(const char* line) {
    char words[3][IMAGE_NAME_LENGTH];
    ReadWords(line, words, 3);
    int32_t flag = 0;
    Str_ToInt(words[2], &flag);
    int32_t source = GL_GetTexture(words[1], false, false, false);
    if (source <= 0) {
        Sys_Warning("Unable to clone texture", words[1], "GL_ParseTextureClone", "");
        return;
    }
    // A clone of a clone shows the original: drawing follows one step only.
    if (GL_ValidTextureSlot(glTextureClones[source])) {
        source = glTextureClones[source];
    }
    if (!GL_TextureRoom(1, words[0], "GL_ParseTextureClone")) {
        return;
    }
    int32_t slot = numGlTextures;
    Str_Copy(glTextures[slot].name, words[0], sizeof(glTextures[slot].name));
    glTextureClones[slot] = source;
    // The static pass skips clones, so the flag is set here by hand.
    glTextures[slot].hasTexture = 1;
    glTextureOverlay[slot] = flag != 0;
    GL_ListInPalette(slot, words[0]);
    numGlTextures++;
}

void GL_ParseTextureFullbright(const char* line) {
    char words[1][IMAGE_NAME_LENGTH];
    ReadWords(line, words, 1);
    // Without this test an unknown name would come back as 0 and slot 0 would turn fullbright.
    bool known = GL_FindTexture(words[0]) >= 0;
    int32_t slot = GL_GetTexture(words[0], false, false, false);
    if (!known) {
        Sys_Warning("Unable to assing fullbright", words[0], "GL_ParseTextureFullbright", "");
        return;
    }
    glTextureFullbright[slot] = 1;
}

void GL_ParseTextureDamage(const char* line) {
    char words[2][IMAGE_NAME_LENGTH];
    ReadWords(line, words, 2);
    // Both names are looked up before either is judged, so each unknown one gets its own warning.
    // The stored value is the slot number of the damage picture.
    bool known = GL_FindTexture(words[0]) >= 0;
    int32_t slot = GL_GetTexture(words[0], false, false, false);
    bool damageKnown = GL_FindTexture(words[1]) >= 0;
    int32_t damage = GL_GetTexture(words[1], false, false, false);
    if (!known || !damageKnown) {
        Sys_Warning("Unable to assign damage texture", words[0], "GL_ParseTextureDamage", "");
        return;
    }
    glTextureDamage[slot] = damage;
}

void GL_ParseTextureDynamic(const char* line) {
    char words[1][IMAGE_NAME_LENGTH];
    ReadWords(line, words, 1);
    const char* name = words[0];

    char overlay[IMAGE_NAME_LENGTH + 32];
    snprintf(overlay, sizeof(overlay), "textures/%s%s", name, kOverlaySuffix);
    bool hasOverlay = GL_PictureExists(overlay);
    // Room for both slots is asked for at once, so the texture does not go in without the overlay
    // that must follow it.
    if (!GL_TextureRoom(hasOverlay ? 2 : 1, name, "GL_ParseTextureDynamic")) {
        return;
    }
    int32_t slot = numGlTextures;
    Str_Copy(glTextures[slot].name, name, sizeof(glTextures[slot].name));
    glTextureDynamic[slot] = 1;
    GL_ListInPalette(slot, name);
    numGlTextures++;
    if (hasOverlay) {
        snprintf(glTextures[slot + 1].name, sizeof(glTextures[slot + 1].name), "%s%s", name,
                 kOverlaySuffix);
        // The overlay is dynamic too, so the static pass skips it and the level's clearing frees
        // it.
        glTextureDynamic[slot + 1] = 1;
        glTextureOverlay[slot] = 1;
        numGlTextures++;
    }
}

void GL_BuildTextureTable() {
    numTextureNames = 0;
    GL_TextureDirectory(SYS_DATA_FOLDER "art/textures/", true);
    if (strcmp(sysGameWord, SYS_PROGRAM_WORD) != 0) {
        char folder[200];
        snprintf(folder, sizeof(folder), "mods/%s/art/textures/", sysGameWord);
        GL_TextureDirectory(folder, false);
    }

    // The specials take the first slots; the gathered names keep their own
    // list, so none of them gives way.
    glFadeTexture = GL_GetTexture("(fade)", false, true, true);
    glShadeTexture = GL_GetTexture("(shade)", false, true, true);
    glShade2Texture = GL_GetTexture("(shade2)", false, true, false);

    for (int32_t k = 0; k < numTextureNames; k++) {
        const char* name = glTextureNames[k];
        // The suffix has 8 characters, so a texture named just "_overlay" still counts as a
        // picture of its own.
        if (strlen(name) > 8 && GL_EndsWith(name, kOverlaySuffix)) {
            continue;
        }
        // The twin is the gathered "<name>_overlay", wherever the listing
        // order put it.
        char twin[IMAGE_NAME_LENGTH + 8];
        snprintf(twin, sizeof(twin), "%s%s", name, kOverlaySuffix);
        bool hasOverlay = GL_TextureNamePending(twin);
        GL_GetTexture(name, hasOverlay, true, name[0] != '(');
    }
    numTextureNames = 0;

    // Looked up only after the names have their slots; a configured name that is not among them
    // gives 0.
    glBaseTexture = GL_GetTexture(Cfg_GetString("user_tex_base"), false, false, false);
    GL_GetTexture("(world-track-door)", false, true, false);
    GL_GetTexture("(world-track-elevator)", false, true, false);
}

void GL_LoadStaticTextures() {
    Sys_Printf("\t- Loading textures");
    GL_LoadTextureEntities();

    // Bracketed names move behind the names that sort before "[" and stay
    // ahead of those in small letters.
    for (int32_t i = 0; i < numEditTextures - 1; i++) {
        for (int32_t j = i + 1; j < numEditTextures; j++) {
            if (!GL_ValidTextureSlot(editTextures[i]) || !GL_ValidTextureSlot(editTextures[j])) {
                continue;
            }
            const char* a = glTextures[editTextures[i]].name;
            const char* b = glTextures[editTextures[j]].name;
            // '[' is 91: "[x]" gives way to "Wall", whose W is 87, but not to "wall", whose w is
            // 119.
            if (a[0] == '[' && b[0] != '[' && strcmp(a, b) > 0) {
                int32_t swap = editTextures[i];
                editTextures[i] = editTextures[j];
                editTextures[j] = swap;
            }
        }
    }

    for (int32_t slot = 0; slot < numGlTextures; slot++) {
        if (glTextureClones[slot] >= 0) {
            int32_t source = glTextureClones[slot];
            Sys_Printf("\t\t- Skipping %s (clone of %s)", glTextures[slot].name,
                       GL_ValidTextureSlot(source) ? glTextures[source].name : "");
        } else if (glTextureDynamic[slot]) {
            Sys_Printf("\t\t- Skipping %s (dynamic texture)", glTextures[slot].name);
        } else {
            Sys_Printf("\t\t- Loading texture %s", glTextures[slot].name);
            LoadSlot(slot);
        }
        GUI_DrawLoading(2, slot, numGlTextures);
    }
}

// Only queues the slots; the pictures are read when GL_LoadUsedTextures runs afterwards. An
// overlay is met twice, through its texture and by itself, and AddUsed drops the second.
void GL_MarkDynamicTextures() {
    for (int32_t slot = 0; slot < numGlTextures; slot++) {
        if (glTextureDynamic[slot]) {
            GL_MarkTextureUsed(slot);
        }
    }
}

void GL_LoadUsedTextures() {
    for (int32_t i = 0; i < numGlTexturesUsed; i++) {
        int32_t slot = glTexturesUsed[i];
        // A size other than 0 marks a picture already read, so a repeated call passes over it; a
        // slot whose sizes are still 0 is tried again.
        if (!GL_ValidTextureSlot(slot) || glTextures[slot].width != 0 || glTextures[slot].height != 0) {
            continue;
        }
        Sys_Printf("\t\t- Loading dynamic texture %s", glTextures[slot].name);
        LoadSlot(slot);
    }
}

void GL_ClearLevelGraphics() {
    Sys_Printf("\t\t- Clearing background data");
    for (int i = 0; i < MAP_MAX_LAYERS; i++) {
        GL_FreeImage(&mapLayerImages[i]);
    }
    numMapLayers = 0;

    Sys_Printf("\t\t- Clearing dynamic textures");
    for (int32_t slot = 0; slot < numGlTextures; slot++) {
        if (glTextureDynamic[slot] && glTextures[slot].loaded) {
            char name[IMAGE_NAME_LENGTH];
            // GL_FreeImage replaces the whole record, name included. The dynamic flag lives in its
            // own array and survives, so the slot can be found and read again for the next level.
            Str_Copy(name, glTextures[slot].name, sizeof(name));
            GL_FreeImage(&glTextures[slot]);
            Str_Copy(glTextures[slot].name, name, sizeof(glTextures[slot].name));
        }
    }
    numGlTexturesUsed = 0;

    Sys_Printf("\t\t- Clearing dynamic sprites");
    GL_ClearDynamicSprites();
}

PLIXO_GAME_END
