// Placeholders for platform functions whose real versions are not built
// yet. Each one goes when its real function lands.
#include <cstdio>
#include <cstring>

#include "platform/challenge.h"
#include "platform/gl.h"
#include "platform/input.h"
#include "platform/script.h"
#include "platform/sys.h"
#include "platform/text.h"

void Sys_KillWindow() {}
void Input_ClipCursor(bool) {}

void Challenge_SetFromCvar(const char*, int32_t) {}
void Cfg_ParseUnlockable(const char*) {}
void Cfg_ParseUnlocked(const char*) {}

void GL_ParseFontWidths(const char*) {}
void GL_ParseTextureClone(const char*) {}
void GL_ParseTextureDamage(const char*) {}
void GL_ParseTextureDynamic(const char*) {}
void GL_ParseTextureFullbright(const char*) {}
void GL_ParseTextureLite(const char*) {}

// Frame-loop and view state the sound code reads.
uint8_t sysActive = 1;
uint8_t sysPaused = 0;
int32_t glViewIndex = 0;

// Name tables standing in for the sprite and texture tables: a name
// gets the next index and keeps it.
namespace {

#define PENDING_NAMES 512
#define PENDING_NAME_LENGTH 128

struct PendingNames {
    char names[PENDING_NAMES][PENDING_NAME_LENGTH];
    int32_t count;
};

PendingNames pendingSprites;
PendingNames pendingDynamicSprites;
PendingNames pendingTextures;

int32_t FindName(const PendingNames& table, const char* name) {
    for (int32_t i = 0; i < table.count; i++) {
        if (strcmp(table.names[i], name) == 0) {
            return i;
        }
    }
    return -1;
}

int32_t AddName(PendingNames* table, const char* name) {
    int32_t found = FindName(*table, name);
    if (found >= 0) {
        return found;
    }
    if (table->count >= PENDING_NAMES) {
        return 0;
    }
    Str_Copy(table->names[table->count], name, PENDING_NAME_LENGTH);
    return table->count++;
}

}  // namespace

float glTextureModulation[GL_MAX_TEXTURES][2];
int32_t challengeFirstIdol = -1;

int32_t GL_RegisterSprite(const char* name) {
    return AddName(&pendingSprites, name);
}
int32_t GL_RegisterSpriteDynamic(const char* name) {
    return AddName(&pendingDynamicSprites, name);
}
int32_t GL_GetTexture(const char* name, bool hasOverlay, bool add, bool) {
    int32_t found = FindName(pendingTextures, name);
    if (found >= 0) {
        return found;
    }
    if (!add) {
        Sys_Warning("Unkown texture", name, "GL_GetTexture", "");
        return 0;
    }
    int32_t slot = AddName(&pendingTextures, name);
    if (hasOverlay) {
        char overlay[PENDING_NAME_LENGTH];
        snprintf(overlay, sizeof(overlay), "%s_overlay", name);
        AddName(&pendingTextures, overlay);
    }
    return slot;
}

int32_t Challenge_Index(const char*) {
    return -1;
}
bool Challenge_IsUnlocked(int32_t) {
    return false;
}
void Challenge_CountEntity(int32_t) {}
int32_t Cfg_UnlockableIndex(const char*) {
    return -1;
}
