// The HUD's counter boxes, shared by the HUD and the score screens of the
// sequences: a number box, a number box with a counter's icon, a time box
// and the score box with the kill count.
#include <cstdio>
#include <cstring>

#include "effects/hud.h"
#include "game/game.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"

PLIXO_GAME_BEGIN

namespace {

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// Text in white at size 1; a scale other than 1 grows it about its middle.
void DrawText(int32_t x, int32_t y, float alpha, float scale, const char* text) {
    if (scale == 1.0f) {
        drawLayer.text(x, y, kWhite, 1.0f, alpha, 1, text);
    } else {
        drawLayer.textScaled(x, y, kWhite, 1.0f, alpha, scale, 1, text);
    }
}

}  // namespace

void GL_DrawNumberBox(int32_t x, int32_t y, float scale, float tint, float alpha, int32_t value, bool numberLeft,
                      bool showNumber, bool small, bool dim) {
    // The tint would whiten the number, which is white already.
    (void)tint;
    GL_DrawPanel(x, y, small ? 44 : 112, alpha, dim);
    if (!showNumber || small) {
        return;
    }
    char text[16];
    GL_BoxNumberText(text, sizeof(text), value);
    int32_t tx = numberLeft ? x + 5 : x + 108 - GL_TextWidth(text, 1);
    DrawText(tx, y, alpha, scale, text);
}

void GL_DrawStatBox(int32_t x, int32_t y, float scale, float alpha, int32_t icon, int32_t value, bool numberLeft,
                    bool showNumber, bool small, bool dim) {
    if (icon < -1 || icon > 20) {
        return;
    }
    GL_DrawNumberBox(x, y, scale, scale, alpha, value, numberLeft, showNumber, small, dim);
    if (icon == 20) {
        return;
    }
    const Entity& record = hudIcons[icon + 1];
    if (record.defIndex <= 0 || record.defIndex >= numEntityDefs) {
        return;  // no item gives this counter
    }
    const EntityDef& d = G_DefOf(record);
    float px = (float)(x + (numberLeft ? 104 : 10));
    float py = (float)(y + 18);
    // Items stand on their point; anything else is centred on it.
    if (d.stats[STAT_THINK] != AI_ITEM) {
        py -= record.height * 0.5f;
    }
    float size = d.itemScale > 0.0f ? d.itemScale : 1.0f;
    G_DrawEntityPart(record, record, px, py, alpha, size, true, false);
}

void GL_DrawTimeBox(int32_t x, int32_t y, int32_t seconds, float alpha) {
    int32_t hms[3];
    G_SplitTime(hms, seconds, false);
    char t[40];
    snprintf(t, sizeof(t), "%d:%d%d.", hms[0], hms[1] / 10, hms[1] % 10);
    int32_t w = GL_TextWidth(t, 1) + 32;
    // A sequence puts its time boxes anywhere: the places are held to the
    // integers.
    GL_DrawPanel(G_SaturateInt((int64_t)x - 10), y, w + 20, alpha, false);
    DrawText(x, y, alpha, 1.0f, t);
    char s[16];
    snprintf(s, sizeof(s), "%d%d", hms[2] / 10, hms[2] % 10);
    int32_t sx = G_SaturateInt((int64_t)x + w - 38);
    drawLayer.textScaled(sx, G_SaturateInt((int64_t)y - 2), kWhite, 1.0f, alpha, 0.75f, 1, s);
}

void GL_DrawCounterBox(int32_t x, int32_t y, int32_t value, float alpha, bool withKills, bool timeMode) {
    if (timeMode) {
        GL_DrawTimeBox(x, y, value, alpha);
        return;
    }
    char s[16];
    int32_t n = snprintf(s, sizeof(s), "%d", value);
    // 21 units a character and 11 more between groups of three.
    int32_t w = 21 * n + 11 * ((n > 3) + (n > 6) + (n > 9));
    int32_t x0 = x;
    char k[16];
    int32_t kw = 0;
    if (withKills) {
        snprintf(k, sizeof(k), "%d", gameKills);
        kw = (int32_t)((float)GL_TextWidth(k, 1) * 0.75f);
        x0 = G_SaturateInt((int64_t)x + (800 - w) / 2 - (kw + 24) / 2);
    }
    GL_DrawPanel(G_SaturateInt((int64_t)x0 - 10), y, w + 20, alpha, false);
    int32_t xr = G_SaturateInt((int64_t)x0 + w);
    if (withKills) {
        float p = G_StatPulse(hudStatBlink[HUD_STAT_KILLS].gainTime, -1);
        GL_DrawPanel(G_SaturateInt((int64_t)xr + 14), y, kw + 20, alpha, false);
        drawLayer.textScaled(G_SaturateInt((int64_t)xr - kw / 4 + 26), y, kWhite, 1.0f, alpha, p * 0.75f, 1, k);
    }
    // The last digit ends inside the box, one place left of its right end
    // (starting at the end, it would run into the kill count's box). A
    // sequence puts its score boxes anywhere: the places are held to the
    // integers.
    int64_t cx = (int64_t)xr - 21;
    for (int32_t i = n - 1, drawn = 0; i >= 0; i--) {
        char c[2] = {s[i], 0};
        DrawText(G_SaturateInt(cx), y, alpha, 1.0f, c);
        drawn++;
        cx -= 21;
        if (drawn % 3 == 0) {
            cx -= 11;
        }
    }
}

PLIXO_GAME_END
