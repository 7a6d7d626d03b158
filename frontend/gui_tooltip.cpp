// The tooltip hand-over and the slider under the pointer, which the menu,
// the editor panel and the sequences share.
#include "frontend/gui.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

void GUI_UpdateTooltip() {
    // The next tooltip takes over once the last one has faded out.
    if (guiTooltipHideTime <= sysRealClock) {
        guiTooltipItem = guiHoverItem;
    }
}

namespace {

// Items placed by a script may stand anywhere an int reaches, so their
// edges are summed wide.
bool Overlaps(int64_t left, int64_t bottom, int64_t right, int64_t top, const GuiItem& b) {
    return left < (int64_t)b.x + b.w && b.x < right && bottom < (int64_t)b.y + b.h && b.y < top;
}

// What a tooltip keeps clear of: the entries that may be hovered and the
// page's title, which the first entry's tooltip would otherwise cover.
bool KeptClear(const GuiItem& b) {
    return b.kind < GUI_KIND_PASSIVE || b.kind == GUI_KIND_TITLE;
}

// The box on the screen and over no item of the others that it keeps
// clear of, but the tooltip's own.
bool BoxFits(int64_t left, int64_t bottom, int64_t right, int64_t top, const GuiItem& item, const GuiItem* others,
             int32_t count) {
    if (bottom < 0 || top > 600) {
        return false;
    }
    for (int32_t i = 0; i < count; i++) {
        const GuiItem& b = others[i];
        if (b.id != item.id && KeptClear(b) && Overlaps(left, bottom, right, top, b)) {
            return false;
        }
    }
    return true;
}

}  // namespace

int64_t GUI_PlaceTooltip(const GuiTooltipBox& box, const GuiItem& item, const GuiItem* others, int32_t count) {
    bool belowFits = BoxFits(box.left, box.below - box.down, box.right, box.below + box.up, item, others, count);
    bool aboveFits = BoxFits(box.left, box.above - box.down, box.right, box.above + box.up, item, others, count);
    return !belowFits && aboveFits ? box.above : box.below;
}

bool GUI_ShownTooltip(GuiTooltipText* text) {
    uint32_t now = sysRealClock;
    bool shown = (guiHovering && guiTooltipShowTime <= now) || guiTooltipHideTime > now;
    const GuiItem& item = guiTooltipItem;
    if (!shown || item.id < 1 || !item.tip1[0] || guiTyping || guiKeyCapture >= 0) {
        return false;
    }
    text->item = &item;
    text->two = item.tip2[0] != 0;
    text->w1 = GL_TextWidth(item.tip1, 0);
    text->w2 = text->two ? GL_TextWidth(item.tip2, 0) : 0;
    text->w = text->w1 > text->w2 ? text->w1 : text->w2;
    text->lines = text->two ? 2 : 1;
    // Fading in from its show time; once the pointer has left, out to its
    // hide time.
    float fade = (float)GUI_TOOLTIP_FADE_MS;
    text->alpha = G_ClampFloat((float)((int64_t)now - (int64_t)guiTooltipShowTime) / fade, 0.0f, 1.0f);
    if (guiTooltipHideTime > now) {
        text->alpha = G_ClampFloat((float)(guiTooltipHideTime - now) / fade, 0.0f, 1.0f);
    }
    return true;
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
