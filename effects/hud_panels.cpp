// The boxes every HUD element, pop-up, tooltip and editor label is drawn
// in, the number a counter box shows, and the comparison of a message
// with a message-box slot.
#include <cstdio>
#include <cstring>

#include "effects/hud.h"
#include "frontend/gui.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/util/util.h"
#include "render/draw.h"

PLIXO_GAME_BEGIN

void GL_DrawPanel(int32_t x, int32_t y, int32_t width, float alpha, bool dim) {
    const ImageRecord& box = guiPictures[GUI_PIC_OVERLAY_BASE];
    if (!box.loaded) {
        return;
    }
    int32_t w = (int32_t)box.fileWidth;
    int32_t h = (int32_t)box.fileHeight;
    float grey = dim ? 0.5f : 1.0f;
    const float colour[3] = {grey, grey, grey};
    if (w > 0 && width < w / 2) {
        // Narrower than one half of the picture: each side shows only its
        // own outer part, or the left half would reach past the right
        // border and leave the box open there.
        int32_t left = G_ClampInt(width, 0, w) / 2;
        int32_t right = G_ClampInt(width, 0, w) - left;
        float u = (float)left / (float)w;
        drawLayer.imageRegion(&box, (float)x, (float)y, left, h, 0.0f, 0.0f, u, 1.0f, colour, alpha);
        drawLayer.imageRegion(&box, (float)(x + left), (float)y, right, h, 1.0f - (float)right / (float)w, 0.0f,
                              1.0f, 1.0f, colour, alpha);
        return;
    }
    drawLayer.imageRegion(&box, (float)x, (float)y, w / 2, h, 0.0f, 0.0f, 0.5f, 1.0f, colour, alpha);
    // A box narrower than the picture is its two halves overlapping.
    if (width > w) {
        drawLayer.imageRegion(&box, (float)G_SaturateInt((int64_t)x + w / 2), (float)y, width - w, h, 0.5f, 0.0f, 0.5f, 1.0f,
                              colour, alpha);
    }
    // A sequence's score box may stand anywhere: its right end is held to
    // the integers.
    drawLayer.imageRegion(&box, (float)G_SaturateInt((int64_t)x + width - w / 2), (float)y, w / 2, h, 0.5f, 0.0f, 1.0f,
                          1.0f, colour, alpha);
}

void GL_DrawBoxedText(int32_t x, int32_t y, const char* text, float alpha, bool glow) {
    int32_t w = GL_TextWidth(text, 1);
    if (x == 0) {
        x = 400 - w / 2;
    }
    GL_DrawPanel(x - 10, y, w + 20, alpha, false);
    float colour[3] = {cfgGuiColor[0], cfgGuiColor[1], cfgGuiColor[2]};
    if (glow) {
        // Whitish in the first second of a level.
        float g = G_ClampFloat(1.0f - (float)gameClocks[CLOCK_REAL] * 0.001f, 0.0f, 1.0f);
        for (float& c : colour) {
            c += g;
        }
    }
    drawLayer.text(x, y, colour, 1.0f, alpha, 1, text);
}

void GL_DrawPanelLines(int32_t x, int32_t y, int32_t width, int32_t lines, float alpha) {
    if (lines <= 1) {
        GL_DrawPanel(x, y, width, alpha, false);
        return;
    }
    const ImageRecord& box = guiPictures[GUI_PIC_OVERLAY_BASE];
    if (!box.loaded) {
        return;
    }
    drawLayer.nineSlice(&box, x, y, width, (int32_t)box.fileHeight - 22 + 22 * lines, alpha);
}

void GL_BoxNumberText(char* text, size_t size, int32_t value) {
    snprintf(text, size, "%d", G_ClampInt(value, -99, 999));
}

bool G_SameMessageBox(const MessageBox& record, int32_t slot) {
    if (slot < 0 || slot >= HUD_MESSAGE_SLOTS) {
        return false;
    }
    const MessageBox& box = hudMessageBoxes[slot];
    if (record.lineCount != box.lineCount) {
        return false;
    }
    int32_t count = G_ClampInt(record.lineCount, 0, HUD_MESSAGE_LINES);
    for (int32_t i = 0; i < count; i++) {
        if (strncmp(record.lines[i], box.lines[i], HUD_MESSAGE_LENGTH) != 0) {
            return false;
        }
    }
    return true;
}

PLIXO_GAME_END
