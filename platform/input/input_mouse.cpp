// The part of the per-frame mouse update both games share: this frame's
// buttons, wheel and scaled motion, and the pointer moved by it.
#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

namespace {

const float kEditorSpeed = 0.8f;
const uint32_t kMouseShowMs = 5000;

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
    inputPointerAtClick = 0;
}

// In the game a click does nothing here: the player code reads the button.
void UpdateLeftButton() {
    if (!inputMouse[0]) {
        if (editActive && !guiActive && inputMouseLeftHeld) {
            Edit_MouseRelease();
        }
        inputMouseLeftHeld = 0;
        inputMouseUsed[0] = 0;
        return;
    }
    if (inputMouseLeftHeld) {
        return;
    }
    // Marked before the click acts: a sequence it brings up may take the
    // pointer at once.
    inputPointerAtClick = 1;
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

void Input_TakeMouse(bool pointerLive, int32_t* dx, int32_t* dy, uint8_t* rightBefore) {
    *rightBefore = inputMouse[1];
    for (int button = 0; button < INPUT_BUTTONS; button++) {
        uint8_t pressed = inputMousePressed[button].exchange(0);
        inputMouse[button] = (inputMouseRaw[button].load() || pressed) ? 1 : 0;
    }
    // Taken and zeroed in one step, so motion that arrives meanwhile is kept
    // for the next frame.
    *dx = inputMouseDelta[0].exchange(0);
    *dy = inputMouseDelta[1].exchange(0);
    inputWheel = inputMouseDelta[2].exchange(0);

    float speed = ((float)inputMouseSpeed + 50.0f) / 100.0f;
    if (editActive && !guiActive) {
        speed *= kEditorSpeed;
    }
    inputMouseMove[0] = (float)*dx * speed;
    inputMouseMove[1] = (float)*dy * speed;
    if (editActive && inputMouse[0]) {
        inputMouseMove[0] *= 0.5f;
        inputMouseMove[1] *= 0.5f;
    }
    // In floats: a device may report motion far beyond the screen. The sum
    // is cut, not the move, so that a move of less than a unit still
    // carries the pointer over the next whole unit below it.
    if (pointerLive) {
        inputPointerX = G_FloatToInt((float)inputPointerX + inputMouseMove[0]);
        inputPointerY = G_FloatToInt((float)inputPointerY - inputMouseMove[1]);
    }
    inputPointerX = G_ClampInt(inputPointerX, 0, 800);
    inputPointerY = G_ClampInt(inputPointerY, 0, 600);
}

void Input_RouteMouse(int32_t dx, int32_t dy, uint8_t rightBefore) {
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
