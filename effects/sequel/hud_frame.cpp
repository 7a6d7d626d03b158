// The HUD over the drawn views: the white flash, the aiming pointers, the
// fades, one player's HUD or two smaller ones, the pause and game-over
// boxes, the level title and the letterbox of a camera focus.
#include <cmath>

#include "effects/hud.h"
#include "frontend/gui.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

// "PAUSED" or "GAME OVER" in a box across the middle.
void DrawNoticeBox(const char* text, int32_t y) {
    int32_t w = GL_TextWidth(text, 1);
    GL_DrawPanel(390 - w / 2, y, w + 20, 1.0f, false);
    drawLayer.text(400 - w / 2, y, cfgGuiColor, 1.0f, 1.0f, 1, text);
}

// The two bars that close in over a camera focus as the HUD fades out;
// their pattern scrolls.
void DrawLetterbox(float hudAlpha) {
    const ImageRecord& cell = guiPictures[GUI_PIC_OVERLAY_CELL];
    if (!cell.loaded) {
        return;
    }
    int32_t b = (int32_t)(64.0f - 64.0f * hudAlpha);
    float u = (float)(gameClocks[CLOCK_REAL] % 2000) / 200.0f;
    const float grey[3] = {1.0f, 1.0f, 1.0f};
    drawLayer.imageRegion(&cell, 0.0f, (float)(b - 64), 800, 64, u, 0.0f, u + 9.375f, 1.0f, grey, 1.0f);
    drawLayer.imageRegion(&cell, 0.0f, (float)(600 - b), 800, 64, u, 1.0f, u + 9.375f, 0.0f, grey, 1.0f);
}

void DrawTitle() {
    uint32_t real = gameClocks[CLOCK_REAL];
    if (!mapHasTitle || real >= 3000) {
        return;
    }
    float a = real < 300 ? (float)real / 300.0f : (float)(3000 - real) * 0.001f;
    GL_DrawBoxedText(0, 78, mapTitle, G_ClampFloat(a, 0.0f, 1.0f), true);
}

}  // namespace

void G_DrawHud(bool skipPointers) {
    G_DrawScreenFlash();
    if (!skipPointers && !G_FocusRuns() && !guiActive && sysPromo < 2) {
        G_DrawPlayerPointer(0);
        if (numPlayers == 2) {
            G_DrawPlayerPointer(1);
        }
    }
    if (sysPromo > 0) {
        return;
    }
    float hudAlpha = 1.0f;
    if (numPlayers == 2) {
        if (!G_FocusRuns()) {
            hudAlpha = G_DrawCoopHud();
        }
    } else {
        hudAlpha = G_DrawSingleHud();
    }
    if (sysPaused) {
        DrawNoticeBox("PAUSED", 40);
    }
    if (players[0].health > 0 || (numPlayers == 2 && players[1].health > 0)) {
        DrawTitle();
        if (G_FocusRuns()) {
            DrawLetterbox(hudAlpha);
        }
    }
}

void G_DrawScreenFlash() {
    if (gameFadeOut || fxScreenFlash > 0.0f) {
        float v = G_ClampFloat(fxScreenFlash, 0.0f, 0.5f);
        if (gameFadeOut) {
            // The white-out turns the screen fully white over its last 2500 ms.
            float r = G_TimeFadeOut(gameFadeOutEnd, gameClocks[CLOCK_WORLD], 0, 2500);
            v = v * r + (1.0f - r);
        }
        drawLayer.blend(true);
        drawLayer.rect(0, 0, 800, 600, 1.0f, 1.0f, 1.0f, G_ClampFloat(v, 0.0f, 1.0f));
        drawLayer.blend(false);
    }
    fxScreenFlash = fmaxf(fxScreenFlash - (float)sysFrameMs * 0.002f, 0.0f);
}

void G_DrawPlayerPointer(int32_t player) {
    // Promotion mode 1 keeps the pointers; 2 hides them too.
    if (sysPromo >= 2 || player < 0 || player >= ENTITY_MAX_PLAYERS) {
        return;
    }
    // In split screen a pointer stays in its player's half.
    bool confined = glViewIndex == 2;
    if (confined) {
        drawLayer.scissor(0, player == 0 ? 300 : 0, 800, 300, true);
    }
    const PlayerState& ps = playerStates[player];
    GUI_DrawPointer(5, (int32_t)ps.aimState[0], (int32_t)ps.aimState[1]);
    if (confined) {
        drawLayer.scissorOff();
    }
}

void G_DrawViewFade(int32_t view, float level) {
    if (level >= 1.0f) {
        return;
    }
    float a = 1.0f - level;
    if (view == 1) {
        drawLayer.rect(0, 300, 800, 300, 0.0f, 0.0f, 0.0f, a);
    } else {
        drawLayer.rect(0, 0, 800, view > 0 ? 300 : 600, 0.0f, 0.0f, 0.0f, a);
    }
}

float G_DrawSingleHud() {
    float s = G_ScreenFade(0);
    float a = G_HudFade(s);
    G_DrawViewFade(0, s);
    if (players[0].health < 1) {
        DrawNoticeBox("GAME OVER", 300);
    } else if (a > 0.0f) {
        G_DrawHealthBox(0, 30, 536, a);
        G_DrawPickupBox(30, 536, a);
        G_DrawWeaponList(0, 30, 496, a);
        G_DrawScore(760, 536, gameScore, a);
        G_DrawStatBoxes(0, 774, 496, a);
        G_DrawBossBars(a);
    }
    return a;
}

float G_DrawCoopHud() {
    float s[2] = {G_ScreenFade(0), G_ScreenFade(1)};
    float a[2] = {G_HudFade(s[0]), G_HudFade(s[1])};
    // Player 1 plays the upper view.
    G_DrawViewFade(1, s[0]);
    G_DrawViewFade(2, s[1]);
    if (players[0].health < 1 && players[1].health < 1) {
        DrawNoticeBox("GAME OVER", 300);
    } else {
        for (int32_t p = 0; p < 2; p++) {
            if (players[p].health > 0 && a[p] > 0.0f) {
                G_DrawPlayerHud(p, 0.6f, a[p]);
            }
        }
    }
    return fmaxf(a[0], a[1]);
}

void G_DrawPlayerHud(int32_t player, float scale, float alpha) {
    float y = (float)(600 / (player + 1) - 34);
    drawLayer.pushScale(14.0f, y, scale);
    G_DrawHealthBox(player, 0, 0, alpha);
    G_DrawWeaponList(player, 0, -40, alpha);
    G_DrawPickupBox(12, 0, alpha);
    drawLayer.pop();
    drawLayer.pushScale(788.0f, y, scale);
    G_DrawScore(-14, 0, gameScore, alpha);
    G_DrawStatBoxes(player, 0, -40, alpha);
    drawLayer.pop();
    drawLayer.pushScale(160.0f, player == 0 ? 300.0f : 0.0f, scale);
    G_DrawBossBars(alpha);
    drawLayer.pop();
}

PLIXO_GAME_END
