// The open menu's input of one frame: key capture, selection, text
// scrolling, left and right on settings, confirming and clicking.
#include "frontend/gui.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

// Applies one frame of input to the open menu. GUI_Frame goes on only when GUI_MenuFrameStart
// returns true; it then moves the selection or, on a text page, the text, and after that handles
// left, right and confirm. Left and right reach GUI_Adjust, which works on guiHoverItem. The
// confirm key and GUI_Click share ActivateHovered.
PLIXO_GAME_BEGIN

namespace {

// Player one's menu controls.
const int32_t kControlLeft = 0;
const int32_t kControlRight = 1;
const int32_t kControlDown = 2;
const int32_t kControlUp = 3;
const int32_t kControlConfirm = 10;

// A wheel notch is 120; a step of 30 or more counts.
const int32_t kWheelStep = 30;

bool AdjustableKind(int32_t kind) {
    return kind == GUI_KIND_TOGGLE || kind == GUI_KIND_ARROW_LEFT || kind == GUI_KIND_ARROW_RIGHT ||
           kind == GUI_KIND_SLIDER;
}

void ScrollText() {
    uint32_t now = sysRealClock;
    bool ready = inputRepeatTime <= now;
    int32_t step = 0;
    if ((inputWheel >= kWheelStep || G_MenuKeyPressed(kControlUp, KEY_UP, false)) && ready) {
        step = -1;
    } else if ((inputWheel < -kWheelStep || G_MenuKeyPressed(kControlDown, KEY_DOWN, false)) && ready) {
        step = 1;
    }
    if (step == 0) {
        return;
    }
    int32_t last = guiTextLines[0] - GUI_TEXT_BOX_LINES;
    // Text shorter than the box makes last negative; the range then shrinks to 0 alone and the
    // text stays put.
    guiTextScroll = G_ClampInt(guiTextScroll + step, 0, last > 0 ? last : 0);
    bool wheel = inputWheel > kWheelStep || inputWheel < -kWheelStep;
    // The wheel may step again after 2 clock units, a key after 30.
    inputRepeatTime = now + (wheel ? 2 : 30);
}

void ActivateHovered() {
    GUI_UpdateHover();
    // While a key capture is pending, confirming or clicking just cancels it and activates
    // nothing.
    if (guiKeyCapture >= 0) {
        guiKeyCapture = -1;
        return;
    }
    if (guiHovering) {
        GUI_ActivateItem(guiHoverItem);
    }
    GUI_AfterActivation();
}

}  // namespace

void GUI_Frame() {
    if (!GUI_MenuFrameStart(inputKeys[KEY_ESCAPE] != 0)) {
        return;
    }
    if (!guiTextPage) {
        if (G_MenuKeyPressed(kControlUp, KEY_UP, true)) {
            GUI_SelectStep(-1);
        }
        if (G_MenuKeyPressed(kControlDown, KEY_DOWN, true)) {
            GUI_SelectStep(1);
        }
    } else {
        ScrollText();
    }
    bool adjustable = guiHovering && AdjustableKind(guiHoverItem.kind);
    // The key is tested before adjustable, so G_MenuKeyPressed runs even when there is no setting
    // to change.
    if (G_MenuKeyPressed(kControlLeft, KEY_LEFT, true) && adjustable) {
        GUI_Adjust(-1);
    }
    if (G_MenuKeyPressed(kControlRight, KEY_RIGHT, true) && adjustable) {
        GUI_Adjust(1);
    }
    if (G_MenuKeyPressed(kControlConfirm, KEY_ENTER, true)) {
        ActivateHovered();
    }
}

void GUI_Click() {
    ActivateHovered();
}

void GUI_Adjust(int32_t direction) {
    GuiItem item = guiHoverItem;
    switch (item.kind) {
    case GUI_KIND_TOGGLE:
        GUI_DoItem(item);
        return;
    case GUI_KIND_ARROW_LEFT:
        if (direction < 0) {
            GUI_DoItem(item);
        } else if (item.id >= 1 && item.id < numGuiItems) {
            GUI_DoItem(guiItems[item.id]);
        }
        return;
    case GUI_KIND_ARROW_RIGHT:
        if (direction > 0) {
            GUI_DoItem(item);
        } else if (item.id >= 2 && item.id - 2 < numGuiItems) {
            GUI_DoItem(guiItems[item.id - 2]);
        }
        return;
    case GUI_KIND_SLIDER: {
        if (guiTextPage) {
            return;
        }
        // Moves the pointer 10 units but keeps it on the slider: with x 200 and w 100, a pointer
        // at 295 goes to 300, and a further step right does nothing.
        int32_t x = G_ClampInt(inputPointerX + 10 * direction, item.x, item.x + item.w);
        if (x != inputPointerX) {
            inputPointerX = x;
            GUI_DoItem(item);
            GUI_UpdateHover();
        }
        return;
    }
    default:
        return;
    }
}

PLIXO_GAME_END
