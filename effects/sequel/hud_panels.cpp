// The boxes every HUD element, pop-up, tooltip and editor label is drawn
// in, and the counter boxes of the HUD.
#include <cstdio>

#include "effects/hud.h"
#include "frontend/gui.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"

PLIXO_GAME_BEGIN

namespace {

// The GUI colour moved toward white as a box swells past 1.
void PulseColour(float pulse, float* out) {
    float k = G_ClampFloat((pulse - 1.0f) * 3.0f, 0.0f, 1.0f);
    for (int32_t c = 0; c < 3; c++) {
        out[c] = cfgGuiColor[c] + (1.0f - cfgGuiColor[c]) * k;
    }
}

// A number at its unscaled place; a scale other than 1 grows it about its
// middle.
void DrawNumber(int32_t x, int32_t y, const float* colour, float alpha, float scale, int32_t style,
                const char* text) {
    if (scale == 1.0f) {
        drawLayer.text(x, y, colour, 1.0f, alpha, style, text);
    } else {
        drawLayer.textScaled(x, y, colour, 1.0f, alpha, scale, style, text);
    }
}

}  // namespace

void GL_DrawPanelTall(int32_t x, int32_t y, int32_t width, int32_t extra, float alpha) {
    const ImageRecord& box = guiPictures[GUI_PIC_OVERLAY_BASE];
    if (!box.loaded) {
        return;
    }
    drawLayer.nineSlice(&box, x, y, width, (int32_t)box.fileHeight + extra, alpha);
}

void G_DrawStatBox(int32_t x, int32_t y, float scale, float pulse, float alpha, int32_t value, bool leftAligned,
                   bool showNumber, bool small, bool dim) {
    GL_DrawPanel(x, y, small ? 44 : 112, alpha, dim);
    if (!showNumber || small) {
        return;
    }
    char text[16];
    GL_BoxNumberText(text, sizeof(text), value);
    float colour[3];
    PulseColour(pulse, colour);
    int32_t tx = leftAligned ? x + 5 : x + 108 - GL_TextWidth(text, 1);
    DrawNumber(tx, y, colour, alpha, scale, 1, text);
}

void G_DrawHudIcon(int32_t x, int32_t y, const Entity& icon, float alpha, float scale, int32_t dx, int32_t dy) {
    // An empty icon is the default record: nothing to draw.
    if (icon.def <= 0 || !G_ValidDef(icon.def)) {
        return;
    }
    Entity copy = icon;
    float px = (float)(x + dx);
    float py = (float)(y + dy);
    // Items stand on their point; anything else is centred on it.
    if (entityDefs[copy.def].thinkKind != AI_ITEM) {
        py -= copy.height * 0.5f;
    }
    G_DrawEntityPart(copy, copy, px, py, alpha, scale, 1, false);
}

void G_DrawIconBox(int32_t x, int32_t y, float pulse, float alpha, int32_t icon, int32_t value, bool leftAligned,
                   bool showNumber, bool small, bool dim) {
    if (icon < 0 || icon >= HUD_ICONS) {
        return;
    }
    G_DrawStatBox(x, y, pulse, pulse, alpha, value, leftAligned, showNumber, small, dim);
    G_DrawHudIcon(x, y, hudIcons[icon], alpha, 1.0f, leftAligned ? 93 : 21, 18);
}

void G_DrawSmallStat(int32_t x, int32_t y, int32_t icon, int32_t value, float pulse, float alpha, bool rightIcon) {
    if (icon < 0 || icon >= HUD_ICONS) {
        return;
    }
    GL_DrawPanel(x, y, 66, alpha, false);
    char text[16];
    int32_t digits = snprintf(text, sizeof(text), "%d", value);
    float colour[3];
    PulseColour(pulse, colour);
    int32_t tx = rightIcon ? x + 7 - 3 * digits : x + 54 - GL_TextWidth(text, 1);
    drawLayer.textScaled(tx, y, colour, 1.0f, alpha, 0.7f * pulse, 1, text);
    G_DrawHudIcon(x, y, hudIcons[icon], alpha, 0.7f, rightIcon ? 53 : 16, 16);
}

PLIXO_GAME_END
