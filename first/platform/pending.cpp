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

PLIXO_GAME_BEGIN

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
    int32_t dx = 0;
    int32_t dy = 0;
    Input_TakeMouse(&dx, &dy);
    inputPointerX = G_ClampInt(inputPointerX + dx, 0, 800);
    inputPointerY = G_ClampInt(inputPointerY - dy, 0, 600);
}

void G_ConsumeControls() {
    inputEscapeConsumed = 1;
}

// The first game has no gamepad controls yet: nothing to aim.
void Input_ResetPadAim() {}

// The notification pop-up comes with the HUD.
void GL_DrawNotification() {}

PLIXO_GAME_END
