// Placeholders for platform functions and state whose real versions are
// not built yet. Each one goes when its real function lands.
#include <cstdio>
#include <cstring>

#include "platform/cfg.h"
#include "platform/challenge.h"
#include "platform/gl.h"
#include "platform/input.h"
#include "platform/script.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "platform/text.h"

void Sys_KillWindow() {}
void Sys_DrawFrame(bool) {}

int32_t vidWidth = 800;
int32_t vidHeight = 600;
int32_t vidViewportX = 0;
int32_t vidViewportY = 0;
int32_t vidUpscale = 1;
uint8_t vidVsync = 1;
uint8_t sysReady = 0;
float cfgGuiColor[3] = {0.0f, 1.0f, 0.0f};

void Input_ClipCursor(bool) {}

void Challenge_SetFromCvar(const char*, int32_t) {}
void Cfg_ParseUnlockable(const char*) {}
void Cfg_ParseUnlocked(const char*) {}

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

int32_t challengeFirstIdol = -1;

int32_t Snd_GetSample(const char* name, bool, bool add) {
    return add ? AddName(&pendingSamples, name) : FindName(pendingSamples, name);
}
int32_t Snd_GetSampleDynamic(const char* name, bool) {
    return AddName(&pendingDynamicSamples, name);
}
int32_t Snd_VoiceIndex(const char*) {
    return 0;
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
