// The tooltip hand-over and the slider under the pointer, which the menu,
// the editor panel and the sequences share.
#include <algorithm>
#include <cstdlib>

#include "frontend/gui.h"
#include "frontend/seq.h"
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
// The lines a box beside its item is tried on, at most.
const int32_t kMaxBesideLines = 16;
// The large font's letters stand this tall over their line.
const int64_t kLargeHeight = 36;
// A sequence button's band reaches this far past its ends.
const int64_t kButtonBand = 20;
// A page's text box reaches this far past its record at the sides (its
// shaded frame); its scroll markers stand inside the record.
const int64_t kTextMargin = 20;

// A box of the screen; items placed by a script may stand anywhere an int
// reaches, so edges are summed wide.
struct Area {
    int64_t left;
    int64_t bottom;
    int64_t right;
    int64_t top;
};

bool Overlaps(const Area& a, const Area& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// Where an item's words and widget stand: its box, widened left over a
// label that stands before it, and as tall as the large font's letters. A
// page's text hangs down from its line to the record's foot, a margin
// wide on each side: the row below it (Back, Resume) has room beside.
Area Words(const GuiItem& b) {
    if (b.kind == GUI_KIND_TEXT_BOX || b.kind == GUI_KIND_ACHIEVEMENT_BOX) {
        return {(int64_t)b.x - kTextMargin, (int64_t)b.y - b.h, (int64_t)b.x + b.w + kTextMargin,
                (int64_t)b.y + kLargeHeight};
    }
    Area a = {(int64_t)b.x - GUI_LabelReach(b), b.y, (int64_t)b.x + b.w, (int64_t)b.y + b.h};
    // A running sequence's button stands on a band that fades out past
    // its ends.
    if (b.kind == GUI_KIND_BUTTON && seqActive && !guiActive) {
        a.left -= kButtonBand;
        a.right += kButtonBand;
    }
    if (b.kind == SEQ_KIND_TEXT_LARGE || b.kind == SEQ_KIND_TEXT_LARGE_DIM) {
        a.top = std::max(a.top, (int64_t)b.y + kLargeHeight);
    }
    return a;
}

Area Picture(const GuiRect& p) {
    return {p.x, p.y, (int64_t)p.x + p.w, (int64_t)p.y + p.h};
}

// What a tooltip keeps clear of: every other entry's and text's words and
// a page's text or achievement list; the co-op join panel fills the page's
// middle, where no entry stands beside it.
bool KeptClear(const GuiItem& b) {
    return b.kind <= GUI_KIND_ACHIEVEMENT_BOX;
}

struct Scene {
    const GuiItem& item;
    const GuiTooltipScene& around;

    // Decorations are kept clear of unless the box must cover one to stand
    // beside its item.
    bool decorations;

    // The words of the entries (the tooltip's own among them unless own is
    // false) and of the texts, one at a time. Stops when visit says so;
    // false then.
    template <typename Visit>
    bool EachWords(bool own, Visit visit) const {
        for (int32_t i = 0; i < around.entryCount; i++) {
            const GuiItem& b = around.entries[i];
            if ((own || b.id != item.id) && KeptClear(b) && !visit(Words(b))) {
                return false;
            }
        }
        for (int32_t i = 0; i < around.textCount; i++) {
            if (KeptClear(around.texts[i]) && !visit(Words(around.texts[i]))) {
                return false;
            }
        }
        return true;
    }

    // Everything the box keeps clear of, one at a time: the words, the
    // pictures and the decorations. Stops when visit says so; false then.
    template <typename Visit>
    bool Each(bool own, Visit visit) const {
        if (!EachWords(own, visit)) {
            return false;
        }
        for (int32_t i = 0; i < around.pictureCount; i++) {
            if (!visit(Picture(around.pictures[i]))) {
                return false;
            }
        }
        for (int32_t i = 0; decorations && i < around.decorationCount; i++) {
            if (!visit(Picture(around.decorations[i]))) {
                return false;
            }
        }
        return true;
    }
};

// The box on the screen and over nothing it keeps clear of. Its own item
// counts once the box leaves its places below and above it; the screen's
// sides only beside it (elsewhere the caller keeps the box across).
bool Fits(const Area& a, const Scene& s, bool moved, bool sides) {
    if (a.bottom < 0 || a.top > kScreenHeight || (sides && (a.left < 0 || a.right > kScreenWidth))) {
        return false;
    }
    if (moved && Overlaps(a, Words(s.item))) {
        return false;
    }
    return s.Each(false, [&](const Area& b) { return !Overlaps(a, b); });
}

// Whether another entry's or text's words stand on the item's row between
// the item (own, its middle line at middle) and a box whose near edge is
// edge, right of the item when right is set: there the box reads as that
// one's tooltip.
bool PastOtherWords(const Scene& s, const Area& own, int64_t middle, int64_t edge, bool right) {
    return !s.EachWords(false, [&](const Area& b) {
        bool onRow = b.bottom <= middle && middle <= b.top;
        bool between = right ? b.left >= own.right && b.right <= edge : b.right <= own.left && b.left >= edge;
        return !(onRow && between);
    });
}

// A place beside the item: moved across by dx, its first line at line.
struct Place {
    bool found = false;
    int64_t dx = 0;
    int64_t line = 0;
};

// Level with its item: the nearest clear place right of what stands on
// its row, else left of it; the box may slide up or down so long as it
// stays over its item's middle line, just past what is in its way. next
// gets the first such place with no other words of the row between it
// and the item; past, unless it has one, the first place past them.
void Beside(const GuiTooltipBox& box, const Scene& s, Place* next, Place* past) {
    const int64_t width = box.right - box.left;
    const Area own = Words(s.item);
    const int64_t middle = (int64_t)s.item.y + s.item.h / 2;
    // The lines the box is tried on: level, and just under or over each
    // thing that reaches into its row.
    int64_t lines[kMaxBesideLines];
    int32_t numLines = 0;
    lines[numLines++] = box.beside;
    // All the box may reach while it stays over the middle line.
    const Area row = {0, middle - box.up - box.down, kScreenWidth, middle + box.up + box.down};
    s.Each(true, [&](const Area& b) {
        if (Overlaps(row, b)) {
            for (int64_t l : {b.bottom - kBesideGap - box.up, b.top + kBesideGap + box.down}) {
                if (l - box.down <= middle && middle <= l + box.up && numLines < kMaxBesideLines) {
                    lines[numLines++] = l;
                }
            }
        }
        return numLines < kMaxBesideLines;
    });
    // The level line first, then the nearest others (a few: sorted in place).
    for (int32_t k = 2; k < numLines; k++) {
        for (int32_t j = k; j > 1 && std::llabs(lines[j] - box.beside) < std::llabs(lines[j - 1] - box.beside); j--) {
            std::swap(lines[j], lines[j - 1]);
        }
    }
    for (int32_t k = 0; k < numLines; k++) {
        const int64_t bottom = lines[k] - box.down;
        const int64_t top = lines[k] + box.up;
        const Area band = {0, bottom, kScreenWidth, top};
        // Each edge of what stands on the row (the item, the entries, the
        // texts, the pictures) is tried; the nearest clear one wins, the
        // right side before the left.
        int64_t bestLeft = -1;
        int64_t bestRight = -1;
        auto tryEdges = [&](const Area& b) {
            int64_t left = b.right + kBesideGap;
            if (left >= own.right + kBesideGap && (bestLeft < 0 || left < bestLeft) &&
                Fits({left, bottom, left + width, top}, s, true, true)) {
                bestLeft = left;
            }
            int64_t right = b.left - kBesideGap;
            if (right <= own.left - kBesideGap && (bestRight < 0 || right > bestRight) &&
                Fits({right - width, bottom, right, top}, s, true, true)) {
                bestRight = right;
            }
            return true;
        };
        tryEdges(own);
        s.Each(true, [&](const Area& b) { return !Overlaps(band, b) || tryEdges(b); });
        // The nearest place on a side is past other words only when every
        // place on that side is.
        bool rightNext = bestLeft >= 0 && !PastOtherWords(s, own, middle, bestLeft, true);
        bool leftNext = bestRight >= 0 && !PastOtherWords(s, own, middle, bestRight, false);
        if (rightNext || leftNext) {
            next->found = true;
            next->dx = (rightNext ? bestLeft : bestRight - width) - box.left;
            next->line = lines[k];
            return;
        }
        if (!past->found && (bestLeft >= 0 || bestRight >= 0)) {
            past->found = true;
            past->dx = (bestLeft >= 0 ? bestLeft : bestRight - width) - box.left;
            past->line = lines[k];
        }
    }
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
    auto tryAround = [&](const Area& b) {
        // The box just under it, and just over it.
        tryLine(b.bottom - kBesideGap - box.up);
        tryLine(b.top + kBesideGap + box.down);
        return true;
    };
    tryAround(Words(s.item));
    s.Each(true, tryAround);
    return found;
}

}  // namespace

GuiTooltipSpot GUI_PlaceTooltip(const GuiTooltipBox& box, const GuiItem& item, const GuiTooltipScene& around) {
    GuiTooltipScene kept = around;
    kept.entryCount = around.entries ? around.entryCount : 0;
    kept.textCount = around.texts ? around.textCount : 0;
    kept.pictureCount = around.pictures ? around.pictureCount : 0;
    kept.decorationCount = around.decorations ? around.decorationCount : 0;
    const Scene scene = {item, kept, true};
    // Beside it with no other words of its row between, clear of
    // everything, else over a decoration; only then past those words
    // rather than away from its row.
    const Scene plain = {item, kept, false};
    Place next;
    Place past;
    Place pastPlain;
    Beside(box, scene, &next, &past);
    if (!next.found) {
        Beside(box, plain, &next, &pastPlain);
    }
    for (const Place& p : {next, past, pastPlain}) {
        if (p.found) {
            return {p.dx, p.line};
        }
    }
    if (Fits({box.left, box.below - box.down, box.right, box.below + box.up}, scene, false, false)) {
        return {0, box.below};
    }
    if (Fits({box.left, box.above - box.down, box.right, box.above + box.up}, scene, false, false)) {
        return {0, box.above};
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
