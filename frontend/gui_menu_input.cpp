// The open menu's input both games share: the opening steps of a frame
// (tooltip, key capture for a binding, typing, the pads) and what follows
// an activation.
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "platform/input/input.h"
#include "platform/snd/snd.h"

PLIXO_GAME_BEGIN

namespace {

// The first key pressed is bound to the waiting slot; where Enter cancels
// the wait it binds nothing.
void CaptureKey(bool escapeHeld) {
    if (escapeHeld) {
        return;
    }
    for (int32_t key = 0; key < INPUT_KEYS; key++) {
        if (Input_KeyOnce(key)) {
            if (GUI_CAPTURE_ENTER_CANCELS && key == KEY_ENTER) {
                guiKeyCapture = -1;
                return;
            }
            Input_BindKey(key, guiKeyCapture);
            guiKeyCapture = -1;
            Snd_PlaySample2D(SND_GUI_ITEM_TOGGLE);
            return;
        }
    }
}

}  // namespace

bool GUI_MenuFrameStart(bool escapeHeld) {
    GUI_UpdateTooltip();
    if (guiKeyCapture >= 0) {
        CaptureKey(escapeHeld);
        return false;
    }
    // The editor feeds the text field being typed.
    if (guiTyping) {
        return false;
    }
    Input_GamepadMenuControls();
    return true;
}

void GUI_AfterActivation() {
    if (guiActive) {
        GUI_UpdateHover();
    } else if (seqActive) {
        Seq_SetButtonCursor(true);
    } else {
        guiHovering = 0;
    }
}

PLIXO_GAME_END
