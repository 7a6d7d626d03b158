// Placeholders for platform functions whose real versions are not built
// yet. Each one goes when its real function lands.
#include <cstdio>
#include <cstring>

#include "platform/challenge.h"
#include "platform/gl.h"
#include "platform/input.h"
#include "platform/script.h"
#include "platform/snd.h"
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

void Snd_PlaySample2D(int32_t) {}
void Snd_ParseSoundLoop(const char*) {}
void Snd_ParseVoice(const char*, FILE* file, const char*) {
    Script_SkipBlock(file);
}

// Name tables standing in for the sprite, texture and sample tables: a name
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
PendingNames pendingSamples;
PendingNames pendingDynamicSamples;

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
ImageRecord glTextures[GL_MAX_TEXTURES];
int32_t numGlTextures = 0;
int32_t challengeFirstIdol = -1;

int32_t GL_RegisterSprite(const char* name) {
    return AddName(&pendingSprites, name);
}
int32_t GL_RegisterSpriteDynamic(const char* name) {
    return AddName(&pendingDynamicSprites, name);
}
// Names only: the slot's name is registered, nothing is loaded.
int32_t GL_GetTexture(const char* name, bool hasOverlay, bool add, bool) {
    for (int32_t i = 0; i < numGlTextures; i++) {
        if (strcmp(glTextures[i].name, name) == 0) {
            return i;
        }
    }
    if (!add) {
        Sys_Warning("Unkown texture", name, "GL_GetTexture", "");
        return 0;
    }
    if (numGlTextures + (hasOverlay ? 2 : 1) > GL_MAX_TEXTURES) {
        return 0;
    }
    int32_t slot = numGlTextures++;
    Str_Copy(glTextures[slot].name, name, sizeof(glTextures[slot].name));
    if (hasOverlay) {
        snprintf(glTextures[numGlTextures].name, sizeof(glTextures[numGlTextures].name), "%s_overlay", name);
        numGlTextures++;
    }
    return slot;
}

int32_t Snd_GetSample(const char* name, bool, bool add) {
    return add ? AddName(&pendingSamples, name) : FindName(pendingSamples, name);
}
int32_t Snd_GetSampleDynamic(const char* name, bool) {
    return AddName(&pendingDynamicSamples, name);
}
int32_t Snd_VoiceIndex(const char*) {
    return 0;
}
int32_t numSndVoiceovers = 0;
bool Snd_VoiceNegative(int32_t) {
    return false;
}
int32_t numSndLoops = 0;
int32_t Snd_LoopIndex(const char*) {
    return -1;
}
void Snd_LoopName(char* buffer, size_t size, int32_t index) {
    Str_Copy(buffer, index == -1 ? "NULL" : "", size);
}
void Snd_PlaySampleAtPoint(Vec2, int32_t, bool, bool, bool) {}
void Snd_StopLoop(int32_t) {}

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
