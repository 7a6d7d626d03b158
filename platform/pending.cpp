// Placeholders for platform functions whose real versions are not built
// yet. Each one goes when its real function lands.
#include "platform/challenge.h"
#include "platform/gl.h"
#include "platform/input.h"
#include "platform/script.h"
#include "platform/sys.h"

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
uint32_t sysFrameMs = 0;
uint8_t sysActive = 1;
uint8_t sysPaused = 0;
int32_t glViewIndex = 0;
