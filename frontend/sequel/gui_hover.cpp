// Which item the pointer is over, with the timing of its tooltip; and the
// scroll bar that follows the pointer while it is dragged.
#include <cstring>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/save.h"

PLIXO_GAME_BEGIN

namespace {

// A tooltip waits this long on a newly hovered item (longer on the editor
// panel), and fades out over kTooltipFadeMs.
const uint32_t kTooltipDelayMs = 800;
const uint32_t kEditorTooltipDelayMs = 1000;
const uint32_t kTooltipFadeMs = 100;
// The load actions 213..218 stand for save slots 0..5.
const int32_t kFirstLoadAction = 213;
// The text box shows this many lines at once.
const int32_t kBoxLines = 16;

bool PointerOver(const GuiItem& item) {
    return item.x <= inputPointerX && inputPointerX <= item.x + item.w && item.y <= inputPointerY &&
           inputPointerY <= item.y + item.h;
}

// A load slot can be hovered only while its save file exists.
bool Hoverable(const GuiItem& item) {
    if (item.kind >= GUI_KIND_PASSIVE) {
        return false;
    }
    if (item.kind == GUI_KIND_LOAD_SLOT) {
        int32_t slot = item.param - kFirstLoadAction;
        return slot >= 0 && slot < SAVE_SLOTS && saveSlotUsed[slot];
    }
    return true;
}

}  // namespace

void GUI_HoverItems(const GuiItem* items, int32_t count) {
    uint32_t now = sysRealClock;
    bool wasHovering = guiHovering != 0;
    guiHovering = 0;
    const GuiItem* found = nullptr;
    for (int32_t i = 0; i < count && !found; i++) {
        if (PointerOver(items[i]) && Hoverable(items[i])) {
            found = &items[i];
        }
    }
    if (!found) {
        guiHoverItem.id = -1;
        // A tooltip that was showing fades out.
        if (wasHovering && guiTooltipHideTime < now && guiTooltipShowTime <= now) {
            guiTooltipHideTime = now + kTooltipFadeMs;
        }
        return;
    }
    // The same item (a rebuilt page keeps ids and labels) keeps its timing.
    bool same = wasHovering && found->id == guiHoverItem.id && strcmp(found->label, guiHoverItem.label) == 0;
    if (!same) {
        if (guiTooltipHideTime < now && guiTooltipItem.id >= 0 && guiTooltipShowTime < now) {
            guiTooltipHideTime = now + kTooltipFadeMs;
        }
        guiTooltipShowTime = now + (editActive && !guiActive ? kEditorTooltipDelayMs : kTooltipDelayMs);
    }
    guiHoverItem = *found;
    guiHovering = 1;
}

void GUI_UpdateHover() {
    if (guiScrollDrag >= 0 && guiScrollDrag < numGuiItems) {
        const GuiItem& bar = guiItems[guiScrollDrag];
        if (bar.kind == GUI_KIND_SCROLL_BAR) {
            guiTextScroll = GUI_ScrollFromPointer(bar.y, bar.h, GUI_TextPageLines() - kBoxLines);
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
