// The button cursor of a sequence: the walk over the buttons that wraps at
// the ends and skips what cannot be selected, the pointer put on a button,
// the hovered button, and the press of one with its sound.
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "platform/input/input.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

int32_t Seq_CursorWalk(int32_t start, int32_t direction) {
    int32_t n = G_ClampInt(numSeqButtons, 0, SEQ_MAX_BUTTONS);
    if (n == 0) {
        return -1;
    }
    int32_t s = start;
    for (int32_t k = 0; k <= n; k++) {
        if (s < 0) {
            s = n - 1;
        } else if (s > n - 1) {
            s = 0;
        }
        if (k == n || Seq_ButtonSelectable(seqButtons[s])) {
            break;
        }
        s += direction;
    }
    return s;
}

void Seq_PointAtButton(int32_t index) {
    if (index < 0 || index >= numSeqButtons || index >= SEQ_MAX_BUTTONS) {
        return;
    }
    const GuiItem& button = seqButtons[index];
    // Positions come from the script: work in 64 bits so a huge one cannot
    // overflow on its way to the screen's edge.
    inputPointerX = G_ClampInt(G_SaturateInt((int64_t)button.x + button.w / 2), 0, 800);
    inputPointerY = G_ClampInt(G_SaturateInt((int64_t)button.y + 1), 0, 600);
}

int32_t Seq_HoveredButton() {
    if (!guiHovering) {
        return -1;
    }
    int32_t index = guiHoverItem.id - 1;
    return index >= 0 && index < numSeqButtons && index < SEQ_MAX_BUTTONS ? index : -1;
}

void Seq_SelectButton(int32_t step) {
    int32_t hovered = Seq_HoveredButton();
    int32_t target;
    if (step >= 100) {
        target = Seq_CursorWalk(Seq_DefaultButton(), 1);
    } else if (step < 0) {
        target = Seq_CursorWalk(hovered >= 0 ? hovered - 1 : numSeqButtons - 1, -1);
    } else {
        target = Seq_CursorWalk(hovered >= 0 ? hovered + 1 : 0, 1);
    }
    // With nothing to select the pointer stays where it is.
    if (target >= 0 && Seq_ButtonSelectable(seqButtons[target])) {
        Seq_PointAtButton(target);
    }
    GUI_HoverItems(seqButtons, numSeqButtons);
}

void Seq_SetButtonCursor(bool place) {
    GUI_HoverItems(seqButtons, numSeqButtons);
    // A mouse player keeps the pointer where the mouse put it. Not where a
    // click left it: what it clicked (a menu entry, another sequence's
    // button) is gone, and the first button here takes the pointer, as
    // after a key, so that a click without a move acts on it.
    bool mouseInUse = inputMouseShowUntil > sysRealClock && !inputPointerAtClick;
    if (!place || mouseInUse || guiHovering) {
        return;
    }
    Seq_SelectButton(100);
}

bool Seq_ButtonDrawn(const GuiItem& button, bool capture) {
    return !capture || !Seq_ButtonSelectable(button);
}

int32_t Seq_PressedButton() {
    GUI_HoverItems(seqButtons, numSeqButtons);
    if (!guiHovering || guiHoverItem.kind >= SEQ_KIND_TEXT || guiHoverItem.id < 0) {
        return -1;
    }
    int32_t index = guiHoverItem.id - 1;
    if (index < 0 || index >= numSeqButtons || index >= SEQ_MAX_BUTTONS) {
        return -1;
    }
    if (seqSounds[index] >= 0) {
        Snd_PlaySample2D(seqSounds[index]);
    }
    return index;
}

PLIXO_GAME_END
