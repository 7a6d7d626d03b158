// The texture table both programs keep: the named textures that polygons,
// floors, triggers and entity definitions refer to by slot, the names the
// folder scan gathers, the TEXLITE lines and the texture entities.
#include <cstdio>
#include <cstring>

#include "editor/editor.h"
#include "game/entity.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

// Gives texture names their slots and keeps arrays in step by slot number. The folder scan
// collects bare names in glTextureNames, while TEXLITE lines are stored as text until
// GL_LoadTextureEntities resolves them. GL_EmptyTextureTable has to run before slots are filled,
// because GL_AddTexture sets only the name and the overlay flag and relies on the other defaults.
// Slot 0 doubles as the answer when a texture cannot be had.
PLIXO_GAME_BEGIN

ImageRecord glTextures[TEX_MAX_SLOTS];
int32_t numGlTextures = 0;
// The slot a clone takes its picture from, or -1. Zero would read as a slot number, so the array
// needs GL_EmptyTextureTable before use.
int32_t glTextureClones[TEX_MAX_SLOTS];
int32_t glTextureDamage[TEX_MAX_SLOTS];
uint8_t glTextureFullbright[TEX_MAX_SLOTS];
uint8_t glTextureOverlay[TEX_MAX_SLOTS];
float glTextureModulation[TEX_MAX_SLOTS][2];
TextureEntity glTextureEntities[TEX_MAX_ENTITIES];

char glTextureEntityLines[TEX_MAX_ENTITIES][TEX_LINE_LENGTH];
int32_t numTextureEntityLines = 0;

char glTextureNames[TEX_MAX_SLOTS][IMAGE_NAME_LENGTH];
int32_t numTextureNames = 0;

namespace {

void ListFile(const char* name, void* context) {
    if (name[0] == '.') {
        return;
    }
    // The context is the address of the main flag in GL_TextureDirectory, which lives until the
    // listing returns.
    GL_AddTextureName(name, *(const bool*)context);
}

}  // namespace

int32_t GL_FindTexture(const char* name) {
    for (int32_t i = 0; i < numGlTextures; i++) {
        if (strcmp(glTextures[i].name, name) == 0) {
            return i;
        }
    }
    return -1;
}

bool GL_TextureRoom(int32_t slots, const char* name, const char* reporter) {
    // Asking for both slots at once keeps a texture from being added without room for its overlay.
    if (numGlTextures + slots <= TEX_MAX_SLOTS) {
        return true;
    }
    Sys_Warning("Textures full", name, reporter, "");
    return false;
}

void GL_ListInPalette(int32_t slot, const char* name) {
    // A full palette does not stop the texture: it keeps its slot and is merely not listed.
    if (numEditTextures >= EDIT_MAX_TEXTURES) {
        Sys_Warning("Texture palette full", name, "GL_GetTexture", "");
        return;
    }
    editTextures[numEditTextures++] = slot;
}

// Does not look for an existing slot of that name; GL_FindTexture does that. The overlay takes the
// slot right after its texture: "rock" in slot 12 puts "rock_overlay" in 13 and leaves the count
// at 14.
int32_t GL_AddTexture(const char* name, bool hasOverlay, bool list) {
    if (!GL_TextureRoom(hasOverlay ? 2 : 1, name, "GL_GetTexture")) {
        return 0;
    }
    int32_t slot = numGlTextures;
    if (list) {
        GL_ListInPalette(slot, name);
    }
    Str_Copy(glTextures[slot].name, name, sizeof(glTextures[slot].name));
    numGlTextures++;
    if (hasOverlay) {
        glTextureOverlay[slot] = 1;
        snprintf(glTextures[slot + 1].name, sizeof(glTextures[slot + 1].name), "%s_overlay", name);
        numGlTextures++;
    }
    return slot;
}

int32_t GL_TextureIndex(int32_t slot) {
    if (!GL_ValidTextureSlot(slot)) {
        return 0;
    }
    // Follows a single step: a clone of a clone gives the slot in between, not the first source.
    int32_t source = glTextureClones[slot];
    return GL_ValidTextureSlot(source) ? source : slot;
}

bool GL_TextureNamePending(const char* name) {
    for (int32_t i = 0; i < numTextureNames; i++) {
        if (strcmp(glTextureNames[i], name) == 0) {
            return true;
        }
    }
    return false;
}

void GL_ParseTextureLite(const char* line) {
    if (numTextureEntityLines >= TEX_MAX_ENTITIES) {
        Sys_Warning("Texture entities full", line, "GL_ParseTextureLite", "");
        return;
    }
    // Skips the keyword and the character after it: "TEXLITE rock lamp 4 8" leaves "rock lamp 4
    // 8". A line of 8 characters or fewer is stored as empty text, and still uses up an entry.
    const char* text = strlen(line) > 8 ? line + 8 : "";
    char* stored = glTextureEntityLines[numTextureEntityLines++];
    Str_Copy(stored, text, TEX_LINE_LENGTH);
    // Without a line ending strcspn returns the length, and the write lands on the existing
    // terminator.
    stored[strcspn(stored, "\r\n")] = '\0';
}

void GL_TextureDirectory(const char* folder, bool main) {
    int found = OS_ListFolder(folder, "*.tga", ListFile, &main);
    // Other folders may be empty or absent; only the main one is required.
    if (found <= 0 && main) {
        Sys_Error("No files were found in main texture directory!", "GL_TextureDirectory", false);
    }
}

void GL_AddTextureName(const char* fileName, bool main) {
    char name[IMAGE_NAME_LENGTH];
    Str_Copy(name, fileName, sizeof(name));
    size_t length = strlen(name);
    // Drops the extension, so "ROCK.TGA" becomes "ROCK"; a name shorter than 4 characters becomes
    // empty.
    name[length >= 4 ? length - 4 : 0] = '\0';
    // A picture in another folder may share its name with one already listed, and the name is then
    // kept once. Names from the main folder are added without this search.
    if (!main && GL_TextureNamePending(name)) {
        return;
    }
    if (numTextureNames >= TEX_MAX_SLOTS) {
        Sys_Warning("Textures full", name, "GL_AddTextureName", "");
        return;
    }
    Str_Copy(glTextureNames[numTextureNames++], name, IMAGE_NAME_LENGTH);
}

bool GL_EndsWith(const char* text, const char* suffix) {
    size_t suffixLength = strlen(suffix);
    if (suffixLength == 0) {
        return true;
    }
    size_t textLength = strlen(text);
    // The text must be longer than the suffix: "rock_overlay" ends with "_overlay", but "_overlay"
    // alone does not.
    return suffixLength < textLength && strcmp(text + textLength - suffixLength, suffix) == 0;
}

void GL_EmptyTextureTable() {
    for (int32_t i = 0; i < TEX_MAX_SLOTS; i++) {
        glTextures[i] = glEmptyImage;
        // Each slot starts as its own damage texture.
        glTextureDamage[i] = i;
        glTextureClones[i] = -1;
        glTextureFullbright[i] = 0;
        glTextureOverlay[i] = 0;
        glTextureModulation[i][0] = 0.0f;
        glTextureModulation[i][1] = 0.0f;
    }
    numGlTextures = 0;
    for (TextureEntity& entity : glTextureEntities) {
        // An entity of -1 marks an entry without one.
        entity = {0, 0, -1};
    }
}

void GL_LoadTextureEntities() {
    for (int32_t i = 0; i < numTextureEntityLines; i++) {
        char texture[IMAGE_NAME_LENGTH] = "";
        char entity[IMAGE_NAME_LENGTH] = "";
        int32_t x = 0;
        int32_t y = 0;
        G_ScanWords(glTextureEntityLines[i], "ssdd", texture, sizeof(texture), entity, sizeof(entity), &x, &y);
        int32_t slot = GL_GetTexture(texture, false, false, false);
        int32_t definition = G_EntityIndex(entity);
        if (definition < 0) {
            Sys_Warning("Unknown entity", entity, "GL_LoadTextureEntities", "");
        }
        // Slot 0 and definition 0 are passed over without a warning. When two lines name the same
        // texture, the later one replaces the earlier.
        if (slot > 0 && definition > 0) {
            glTextureEntities[slot].x = x;
            glTextureEntities[slot].y = y;
            glTextureEntities[slot].entity = definition;
        }
    }
}

PLIXO_GAME_END
