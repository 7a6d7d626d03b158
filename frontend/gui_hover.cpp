// Which item the pointer is over, with the timing of its tooltip: the
// menus, the editor panel and the sequence buttons all hover this way.
#include <cstring>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"

PLIXO_GAME_BEGIN

namespace {

// Both ends included, signed comparisons; the edges in 64 bits, as a
// sequence places its buttons anywhere. With its reach the item's look
// counts: its band past the words.
bool PointerOver(const GuiItem& item, bool withReach) {
    GuiReach reach = withReach ? GUI_HoverReach(item) : GuiReach{0, 0};
    return (int64_t)item.x - reach.side <= inputPointerX &&
           inputPointerX <= (int64_t)item.x + item.w + reach.side && item.y <= inputPointerY &&
           inputPointerY <= (int64_t)item.y + item.h + reach.top;
}

}  // namespace

void GUI_HoverItems(const GuiItem* items, int32_t count) {
    uint32_t now = sysRealClock;
    bool wasHovering = guiHovering != 0;
    guiHovering = 0;
    // An item's own box first: a neighbour's band never takes the pointer
    // from the words it is on.
    const GuiItem* found = nullptr;
    for (int32_t pass = 0; pass < 2 && !found; pass++) {
        for (int32_t i = 0; i < count && !found; i++) {
            if (PointerOver(items[i], pass == 1) && GUI_IsHoverable(items[i])) {
                found = &items[i];
            }
        }
    }
    if (!found) {
        guiHoverItem.id = -1;
        // A tooltip that was showing fades out.
        if (wasHovering && guiTooltipHideTime < now && guiTooltipShowTime <= now) {
            guiTooltipHideTime = now + GUI_TOOLTIP_FADE_MS;
        }
        return;
    }
    // The same item (a rebuilt page keeps ids and labels) keeps its timing.
    bool same = wasHovering && found->id == guiHoverItem.id && strcmp(found->label, guiHoverItem.label) == 0;
    if (!same) {
        if (guiTooltipHideTime < now && guiTooltipItem.id >= 0 && guiTooltipShowTime < now) {
            guiTooltipHideTime = now + GUI_TOOLTIP_FADE_MS;
        }
        guiTooltipShowTime = now + (editActive && !guiActive ? GUI_EDITOR_TOOLTIP_DELAY_MS : GUI_TOOLTIP_DELAY_MS);
    }
    guiHoverItem = *found;
    guiHovering = 1;
}

PLIXO_GAME_END
