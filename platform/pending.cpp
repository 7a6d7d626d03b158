// Placeholders for platform functions whose real versions are not built
// yet. Each one goes when its real function lands.
#include "game/game.h"
#include "game/player.h"
#include "platform/gl.h"
#include "platform/input.h"

// The notification pop-up comes with the HUD.
void GL_DrawNotification() {}

// Gamepads and the players' controls.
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

// The level load's device assignment comes with the gamepad controls.
void G_ResetPlayerDevices() {}

// Stands in for the players' aim code: the main aim does not follow the
// pointer yet.
void G_SetPlayerAim(int32_t, float, float) {}
