// The menu screen: the captured game as a dim backdrop, the panel, the
// page's items, the tooltip and the pointer.
#include <GL/gl.h>

#include <algorithm>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

namespace {

void DrawBackdrop() {
    if (!glScreenCopyValid) {
        return;
    }
    // A rectangle texture is addressed in pixels.
    float s1 = 800.0f;
    float t1 = 600.0f;
    if (glBufferTarget == GL_TEXTURE_2D) {
        s1 = glBufferWidth > 0 ? 800.0f / (float)glBufferWidth : 1.0f;
        t1 = glBufferHeight > 0 ? 600.0f / (float)glBufferHeight : 1.0f;
    }
    GL_SetTextureTarget(2);
    glBindTexture(glBufferTarget, glScreenCopy);
    glColor4f(0.5f, 0.5f, 0.5f, 1.0f);
    GL_DrawTexturedQuad(0.0f, 0.0f, 800.0f, 600.0f, 0.0f, 0.0f, s1, t1);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    GL_SetTextureTarget(1);
}

// The panel behind the page: wide for a text page, narrow for the others.
GuiRect MenuPanel() {
    bool textPage = numGuiItems > 1 && guiItems[1].kind == GUI_KIND_TEXT_BOX;
    return textPage ? GuiRect{150, 100, 500, 400} : GuiRect{240, 80, 320, 420};
}

}  // namespace

void GUI_DrawTooltip() {
    GuiTooltipText text;
    if (!GUI_ShownTooltip(&text)) {
        return;
    }
    const GuiItem& item = *text.item;
    int32_t w = text.w;
    // Summed wide: a script may place an item anywhere an int reaches.
    int32_t x = (int32_t)std::clamp<int64_t>((int64_t)item.x + 32 + item.w / 2, 0, std::max(0, 788 - w));
    int32_t lines = text.lines;
    // In the menu and in a sequence level with its item, beside what
    // stands on its row, clear of the other entries' and texts' words, the
    // page's title and the logo; in the editor below its item.
    GuiTooltipBox box;
    box.left = (int64_t)x - 10;
    box.right = (int64_t)x + w + 10;
    box.down = 6 + 18 * (lines - 1);
    box.up = 20;
    box.below = (int64_t)item.y - 30;
    box.above = (int64_t)item.y + item.h + 4 + box.down;
    box.beside = (int64_t)item.y + item.h / 2 - (box.up - box.down) / 2;
    GuiTooltipSpot spot = {0, box.below};
    GuiTooltipScene around;
    if (guiActive) {
        GuiRect panel = MenuPanel();
        GuiRect logo = GUI_LogoRect(panel.x, panel.y, panel.w, panel.h);
        around.entries = guiItems;
        around.entryCount = G_ClampInt(numGuiItems, 0, GUI_MAX_ITEMS);
        around.decorations = &logo;
        around.decorationCount = 1;
        spot = GUI_PlaceTooltip(box, item, around);
    } else if (seqActive) {
        around.entries = seqButtons;
        around.entryCount = G_ClampInt(numSeqButtons, 0, SEQ_MAX_BUTTONS);
        around.texts = seqTexts;
        around.textCount = G_ClampInt(numSeqTexts, 0, SEQ_MAX_TEXTS);
        spot = GUI_PlaceTooltip(box, item, around);
    }
    x = (int32_t)std::clamp<int64_t>((int64_t)x + spot.dx, 0, std::max(0, 788 - w));
    int32_t y = (int32_t)std::clamp<int64_t>(spot.y, text.two ? 34 : 4, 598);
    float alpha = text.alpha;
    GL_DrawRect(x - 10, y - 6 - (lines - 1) * 18, w + 20, lines * 18 + 8, 0.0f, 0.0f, 0.0f, 0.8f * alpha);
    if (text.two) {
        GL_PrintAlpha(x + w / 2 - text.w2 / 2, y - 18, cfgWhiteColor, 0.5f, alpha, 0, "%s", item.tip2);
    }
    GL_PrintAlpha(x + w / 2 - text.w1 / 2, y, cfgWhiteColor, 0.9f, alpha, 0, "%s", item.tip1);
}

void GUI_Draw() {
    DrawBackdrop();
    GuiRect panel = MenuPanel();
    GUI_DrawBox(panel.x, panel.y, panel.w, panel.h, true, true);
    for (int32_t i = 0; i < numGuiItems && i < GUI_MAX_ITEMS; i++) {
        GUI_DrawItem(guiItems[i]);
    }
    GUI_DrawTooltip();
    if (inputMouseShowUntil >= sysRealClock) {
        GUI_DrawPointer(0, inputPointerX, inputPointerY);
    }
}

PLIXO_GAME_END
