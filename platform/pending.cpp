// Placeholders for platform functions and state whose real versions are
// not built yet. Each one goes when its real function lands.
#include <cstdio>
#include <cstring>

#include "platform/cfg.h"
#include "platform/challenge.h"
#include "platform/gl.h"
#include "platform/input.h"
#include "platform/script.h"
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

// Frame-loop state the sound code reads.
uint8_t sysActive = 1;
uint8_t sysPaused = 0;

int32_t challengeFirstIdol = -1;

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
