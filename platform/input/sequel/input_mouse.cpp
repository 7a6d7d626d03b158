// The game thread's mouse update: pointer, hover, clicks and the wheel,
// and the input start-up.
#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

namespace {

const uint32_t kMouseShowMs = 5000;
const float kEditorSpeed = 0.8f;

void UpdateHover(int32_t dx, int32_t dy) {
    if (dx == 0 && dy == 0) {
        return;
    }
    if (guiActive) {
        GUI_UpdateHover();
    } else if (editActive) {
        Edit_UpdateMouse();
    } else if (seqActive) {
        Seq_SetButtonCursor(false);
    }
    inputMouseShowUntil = sysRealClock + kMouseShowMs;
}

void UpdateLeftButton() {
    if (!inputMouse[0]) {
        if (editActive && !guiActive && inputMouseLeftHeld) {
            Edit_MouseRelease();
        }
        if (guiActive && guiScrollDrag != -1) {
            guiScrollDrag = -1;
            GUI_UpdateHover();
        }
        inputMouseLeftHeld = 0;
        inputMouseUsed[0] = 0;
        return;
    }
    if (inputMouseLeftHeld) {
        return;
    }
    if (guiActive) {
        GUI_Click();
    } else if (editActive) {
        Edit_MousePress();
    } else if (seqActive) {
        Seq_ActivateButton();
    }
    inputMouseShowUntil = sysRealClock + kMouseShowMs;
    inputMouseLeftHeld = 1;
}

}  // namespace

bool Input_Init() {
    Sys_Printf("\t- Initializing input devices");
    if (!Input_RawInputInit()) {
        return false;
    }
    Input_SetGamepadCvars();
    Input_LoadBindings();
    return true;
}

void Input_UpdateMouse() {
    uint8_t rightBefore = inputMouse[1];
    int32_t dx = 0;
    int32_t dy = 0;
    Input_TakeMouse(&dx, &dy);

    float speed = ((float)inputMouseSpeed + 50.0f) / 100.0f;
    if (editActive && !guiActive) {
        speed *= kEditorSpeed;
    }
    inputMouseMove[0] = (float)dx * speed;
    inputMouseMove[1] = (float)dy * speed;
    if (editActive && inputMouse[0]) {
        inputMouseMove[0] *= 0.5f;
        inputMouseMove[1] *= 0.5f;
    }
    // In floats: a device may report motion far beyond the screen.
    if (G_ControlsLive(0) || (numPlayers == 2 && G_ControlsLive(1))) {
        inputPointerX = G_FloatToInt((float)inputPointerX + (float)G_FloatToInt(inputMouseMove[0]));
        inputPointerY = G_FloatToInt((float)inputPointerY - (float)G_FloatToInt(inputMouseMove[1]));
    }
    inputPointerX = G_ClampInt(inputPointerX, 0, 800);
    inputPointerY = G_ClampInt(inputPointerY, 0, 600);

    UpdateHover(dx, dy);
    UpdateLeftButton();
    if (!inputMouse[1]) {
        inputMouseUsed[1] = 0;
        inputMouseRightReleased = rightBefore;
    }
    if (!inputMouse[2]) {
        inputMouseUsed[2] = 0;
    }
}

PLIXO_GAME_END
