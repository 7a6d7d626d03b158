// The tooltip hand-over and the slider under the pointer, which the menu,
// the editor panel and the sequences share.
#include "frontend/gui.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"

PLIXO_GAME_BEGIN

void GUI_UpdateTooltip() {
    // The next tooltip takes over once the last one has faded out.
    if (guiTooltipHideTime <= sysRealClock) {
        guiTooltipItem = guiHoverItem;
    }
}

int32_t GUI_SliderFromPointer(int32_t x, int32_t maximum) {
    // 100 units wide with 4-unit dead ends.
    int32_t d = inputPointerX - x;
    int32_t v = (int32_t)((double)d * (double)maximum * 0.01);
    if (d > 96 || v > maximum) {
        return maximum;
    }
    if (d >= 4 && v >= 0) {
        return v;
    }
    return 0;
}

PLIXO_GAME_END
