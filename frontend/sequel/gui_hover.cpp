// Which items the pointer may hover, the page's hover, and the scroll bar
// that follows the pointer while it is dragged.
#include <cstring>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/save.h"

PLIXO_GAME_BEGIN

// A load slot can be hovered only while its save file exists.
bool GUI_IsHoverable(const GuiItem& item) {
    if (item.kind >= GUI_KIND_PASSIVE) {
        return false;
    }
    if (item.kind == GUI_KIND_LOAD_SLOT) {
        int32_t slot = item.param - GUI_ACTION_LOAD;
        return slot >= 0 && slot < SAVE_SLOTS && saveSlotUsed[slot];
    }
    return true;
}

void GUI_UpdateHover() {
    if (guiScrollDrag >= 0 && guiScrollDrag < numGuiItems) {
        const GuiItem& bar = guiItems[guiScrollDrag];
        if (bar.kind == GUI_KIND_SCROLL_BAR) {
            guiTextScroll = GUI_ScrollFromPointer(bar.y, bar.h, GUI_TextPageLines() - GUI_TEXT_BOX_LINES);
        } else {
            guiScrollDrag = -1;
        }
        return;
    }
    // A drag of an item the page no longer has is over.
    guiScrollDrag = -1;
    GUI_HoverItems(guiItems, numGuiItems);
}

int32_t GUI_ScrollFromPointer(int32_t y, int32_t height, int32_t maximum) {
    // A text shorter than the box has nothing to scroll.
    if (maximum < 0) {
        maximum = 0;
    }
    if (height <= 0) {
        return 0;
    }
    int32_t d = height - G_ClampInt(inputPointerY - y, 0, height);
    int32_t v = (int32_t)((double)d / (double)height * (double)maximum);
    if (d > height - 8 || v > maximum) {
        return maximum;
    }
    if (d >= 8 && v > 0) {
        return v;
    }
    return 0;
}

PLIXO_GAME_END
