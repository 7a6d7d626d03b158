// Placeholders for first-game platform functions whose real versions are
// not built yet. Each one goes when its real function lands.
#include <cstring>

#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

// Progress file and achievements: nothing is kept yet.
void Cfg_LoadProgress() {}
void Cfg_Progress() {}
void Challenge_SetFromCvar(const char*, int32_t) {}

// Input: the keyboard and the raw mouse through the shared layer; no
// bindings or gamepad controls of the first game yet.
bool Input_Init() {
    Sys_Printf("\t- Initializing input devices");
    if (!Input_RawInputInit()) {
        return false;
    }
    Input_SetGamepadCvars();
    return true;
}

void Input_UpdateMouse() {
    for (int button = 0; button < INPUT_BUTTONS; button++) {
        uint8_t pressed = inputMousePressed[button].exchange(0);
        inputMouse[button] = (inputMouseRaw[button].load() || pressed) ? 1 : 0;
    }
    int32_t dx = inputMouseDelta[0].exchange(0);
    int32_t dy = inputMouseDelta[1].exchange(0);
    inputWheel = inputMouseDelta[2].exchange(0);
    inputPointerX = G_ClampInt(inputPointerX + dx, 0, 800);
    inputPointerY = G_ClampInt(inputPointerY - dy, 0, 600);
}

void G_ConsumeControls() {
    inputEscapeConsumed = 1;
}

// The notification pop-up comes with the HUD.
void GL_DrawNotification() {}

// Sound: the sound system and its groups, without the first game's samples,
// music or loops yet.
SoundLoop sndLoops[SND_MAX_LOOPS];
int32_t numSndLoops = 0;
Voiceover sndVoiceovers[SND_MAX_VOICEOVERS];
int32_t numSndVoiceovers = 0;
int32_t sndLastVoiceover = -1;

void Snd_Init() {
    sndDisabled = Cfg_GetInt("nosound") != 0 ? 1 : 0;
    if (!Snd_Initialize()) {
        sndDisabled = 1;
    }
}
void Snd_Update() {
    if (!sndDisabled) {
        OS_SoundUpdate();
    }
}
void Snd_StopAll(bool) {}
void Snd_StopReinforcements() {}
void Snd_PlaySample2D(int32_t) {}
void Snd_ParseSoundLoop(const char*) {}
void Snd_LoopName(char* buffer, size_t size, int32_t) {
    snprintf(buffer, size, "NULL");
}
// The block is read to its end, so that its lines reach no other parser.
void Snd_ParseVoice(const char*, FILE* file, const char*) {
    char line[SCRIPT_LINE_SIZE];
    while (Script_ReadLine(file, line)) {
        if (strncmp(line, "VOICEOVER_END", 13) == 0) {
            return;
        }
    }
}
