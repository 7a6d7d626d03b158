// Placeholders for platform functions whose real versions are not built
// yet. Each one goes when its real function lands.
#include <GL/gl.h>

#include "platform/challenge.h"
#include "platform/cfg.h"
#include "platform/gl.h"
#include "platform/input.h"
#include "platform/script.h"
#include "platform/snd.h"
#include "platform/sys.h"

// Until drawing lands every frame shows the cleared screen.
void GL_Init() {}
void GL_Shutdown() {}
void GL_EndFrame(bool) {
    glClear(GL_COLOR_BUFFER_BIT);
}
void GL_Print(float, float, const float*, float, int32_t, const char*, ...) {}
void GL_Screenshot() {}
void GL_DrawNotification() {}
void CPLIXO_GetDesktopResolution() {
    vidModes[0].width = VID_SCREEN_WIDTH;
    vidModes[0].height = VID_SCREEN_HEIGHT;
    vidModes[0].aspect = 0;
}

void GL_ParseFontWidths(const char*) {}
void GL_ParseTextureClone(const char*) {}
void GL_ParseTextureDamage(const char*) {}
void GL_ParseTextureDynamic(const char*) {}
void GL_ParseTextureFullbright(const char*) {}
void GL_ParseTextureLite(const char*) {}

void Snd_Init() {}
void Snd_Shutdown() {}
void Snd_Update() {}
void Snd_MusicTimeStep() {}
void Snd_PlaySample2D(int32_t) {}
void Snd_ParseSoundLoop(const char*) {}
void Snd_ParseVoice(const char*, FILE* file, const char*) {
    Script_SkipBlock(file);
}

void Input_SetGamepadCvars() {}
void Input_PollGamepads() {}
bool Input_EscapeHeld() {
    return inputKeys[KEY_ESCAPE] != 0;
}
bool Input_PadPauseRequested() {
    if (inputEscapeState && !inputEscapeConsumed) {
        inputEscapeConsumed = 1;
        return true;
    }
    return false;
}
bool G_ControlsLive(int32_t) {
    return true;
}
void G_ConsumeControls() {}

// These read the entity definitions' challenge and database references.
void Challenge_CountEntity(int32_t) {}
void Challenge_EntityDone(int32_t) {}
void Challenge_ClearEntityRefs(int32_t, int32_t) {}
