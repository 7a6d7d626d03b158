// Placeholders for platform functions and state whose real versions are
// not built yet. Each one goes when its real function lands.
#include "platform/cfg.h"
#include "platform/challenge.h"
#include "platform/gl.h"
#include "platform/input.h"
#include "platform/script.h"
#include "platform/snd.h"
#include "platform/sys.h"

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
