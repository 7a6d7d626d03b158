// The tooltip hand-over and the slider under the pointer, which the menu,
// the editor panel and the sequences share.
#include <cstdlib>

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

const int64_t kScreenWidth = 800;
const int64_t kScreenHeight = 600;
// Between a tooltip set level with its item and what stands on that row.
const int64_t kBesideGap = 8;

// A box of the screen; items placed by a script may stand anywhere an int
// reaches, so edges are summed wide.
struct Area {
    int64_t left;
    int64_t bottom;
    int64_t right;
    int64_t top;
};

bool Overlaps(const Area& a, int64_t x, int64_t y, int64_t w, int64_t h) {
    return a.left < x + w && x < a.right && a.bottom < y + h && y < a.top;
}

// What a tooltip keeps clear of: the entries that may be hovered and the
// page's title, which the first entry's tooltip would otherwise cover.
bool KeptClear(const GuiItem& b) {
    return b.kind < GUI_KIND_PASSIVE || b.kind == GUI_KIND_TITLE;
}

struct Scene {
    const GuiItem& item;
    const GuiItem* others;
    int32_t count;
    const GuiRect* pictures;
    int32_t pictureCount;
};

// The box on the screen and over nothing it keeps clear of. Its own item
// counts once the box leaves its places below and above it; the screen's
// sides only beside it (elsewhere the caller keeps the box across).
bool Fits(const Area& a, const Scene& s, bool moved, bool sides) {
    if (a.bottom < 0 || a.top > kScreenHeight || (sides && (a.left < 0 || a.right > kScreenWidth))) {
        return false;
    }
    for (int32_t i = 0; i < s.count; i++) {
        const GuiItem& b = s.others[i];
        if ((moved || b.id != s.item.id) && KeptClear(b) && Overlaps(a, b.x, b.y, b.w, b.h)) {
            return false;
        }
    }
    for (int32_t i = 0; i < s.pictureCount; i++) {
        const GuiRect& p = s.pictures[i];
        if (Overlaps(a, p.x, p.y, p.w, p.h)) {
            return false;
        }
    }
    return true;
}

// Level with its item: the nearest clear place right of what stands on
// its row, else left of it. False when neither side has room.
bool Beside(const GuiTooltipBox& box, const Scene& s, int64_t* dx) {
    const int64_t width = box.right - box.left;
    const int64_t bottom = box.beside - box.down;
    const int64_t top = box.beside + box.up;
    const GuiItem& item = s.item;
    // Each edge of what stands on the row (the item, the entries, the
    // pictures) is tried; the nearest clear one wins.
    int64_t bestLeft = -1;
    auto tryRightOf = [&](int64_t edge) {
        int64_t left = edge + kBesideGap;
        bool nearer = bestLeft < 0 || left < bestLeft;
        if (left >= (int64_t)item.x + item.w + kBesideGap && nearer && Fits({left, bottom, left + width, top}, s, true, true)) {
            bestLeft = left;
        }
    };
    int64_t bestRight = -1;
    auto tryLeftOf = [&](int64_t edge) {
        int64_t right = edge - kBesideGap;
        bool nearer = bestRight < 0 || right > bestRight;
        if (right <= (int64_t)item.x - kBesideGap && nearer && Fits({right - width, bottom, right, top}, s, true, true)) {
            bestRight = right;
        }
    };
    const Area row = {0, bottom, kScreenWidth, top};
    for (int32_t i = -1; i < s.count + s.pictureCount; i++) {
        int64_t x = item.x, y = item.y, w = item.w, h = item.h;
        if (i >= 0 && i < s.count) {
            const GuiItem& b = s.others[i];
            if (!KeptClear(b)) {
                continue;
            }
            x = b.x, y = b.y, w = b.w, h = b.h;
        } else if (i >= s.count) {
            const GuiRect& p = s.pictures[i - s.count];
            x = p.x, y = p.y, w = p.w, h = p.h;
        }
        if (i < 0 || Overlaps(row, x, y, w, h)) {
            tryRightOf(x + w);
            tryLeftOf(x);
        }
    }
    if (bestLeft >= 0) {
        *dx = bestLeft - box.left;
        return true;
    }
    if (bestRight >= 0) {
        *dx = bestRight - width - box.left;
        return true;
    }
    return false;
}

// In its own column, the nearest line below or above its item where the
// box stands clear: just past the edge of something in the way. False when
// none is.
bool InColumn(const GuiTooltipBox& box, const Scene& s, int64_t* y) {
    bool found = false;
    auto tryLine = [&](int64_t line) {
        bool nearer = !found || std::llabs(line - box.beside) < std::llabs(*y - box.beside);
        if (nearer && Fits({box.left, line - box.down, box.right, line + box.up}, s, true, false)) {
            *y = line;
            found = true;
        }
    };
    for (int32_t i = -1; i < s.count + s.pictureCount; i++) {
        int64_t bottom = s.item.y, top = (int64_t)s.item.y + s.item.h;
        if (i >= 0 && i < s.count) {
            const GuiItem& b = s.others[i];
            if (!KeptClear(b)) {
                continue;
            }
            bottom = b.y, top = (int64_t)b.y + b.h;
        } else if (i >= s.count) {
            const GuiRect& p = s.pictures[i - s.count];
            bottom = p.y, top = (int64_t)p.y + p.h;
        }
        // The box just under it, and just over it.
        tryLine(bottom - kBesideGap - box.up);
        tryLine(top + kBesideGap + box.down);
    }
    return found;
}

}  // namespace

GuiTooltipSpot GUI_PlaceTooltip(const GuiTooltipBox& box, const GuiItem& item, const GuiItem* others, int32_t count,
                                const GuiRect* pictures, int32_t pictureCount) {
    const Scene scene = {item, others, others ? count : 0, pictures, pictures ? pictureCount : 0};
    if (Fits({box.left, box.below - box.down, box.right, box.below + box.up}, scene, false, false)) {
        return {0, box.below};
    }
    if (Fits({box.left, box.above - box.down, box.right, box.above + box.up}, scene, false, false)) {
        return {0, box.above};
    }
    int64_t dx = 0;
    if (Beside(box, scene, &dx)) {
        return {dx, box.beside};
    }
    int64_t y = box.below;
    InColumn(box, scene, &y);
    return {0, y};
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
