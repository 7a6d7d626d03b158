// The weapon list down the left of the HUD with the current weapon's name,
// one weapon slot's box, and the boss boxes along the bottom.
#include <cmath>

#include "effects/hud.h"
#include "frontend/gui.h"
#include "game/game.h"
#include "game/weapon.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"

PLIXO_GAME_BEGIN

namespace {

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// How much of a row a listed slot shows: by its ammunition gain or by the
// weapon display, whichever shows more.
float RowVisibility(int32_t slot, uint32_t now) {
    uint32_t gain = hudStatBlink[HUD_STAT_AMMO + slot].gainTime;
    float a = gain > now ? G_ClampFloat((float)(gain - now) * 0.005f, 0.0f, 1.0f) : 0.0f;
    float b = hudWeaponDisplayTime > now ? G_ClampFloat((float)(hudWeaponDisplayTime - now) * 0.005f, 0.0f, 1.0f)
                                          : 0.0f;
    return fmaxf(a, b);
}

// The current weapon's name over the middle of the screen.
void DrawWeaponName(int32_t slot, float alpha) {
    const char* name = slot == 0 && players[0].akimbo > 0 ? weaponTwinName : weaponNames[slot];
    int32_t w = GL_TextWidth(name, 1);
    int32_t x = 400 - w / 2;
    float a = G_ClampFloat(alpha, 0.0f, 1.0f);
    GL_DrawPanel(x - 10, 496, w + 20, a, false);
    drawLayer.text(x, 496, kWhite, 1.0f, a, 1, name);
}

}  // namespace

void G_DrawWeaponSlotBox(int32_t x, int32_t y, int32_t slot, float alpha) {
    if (slot < 0 || slot >= WEAPON_PLAYER_SLOTS) {
        return;
    }
    const Entity& p = players[0];
    bool dim = slot != p.weaponSlot;
    if (slot == 0) {
        float pulse = G_StatPulse(hudStatBlink[HUD_STAT_AMMO].gainTime, HUD_STAT_AMMO);
        // The number goes while the pistol reloads, not with every shot's
        // refire hold.
        bool ready = p.timers[TIMER_RELOAD] <= gameClocks[CLOCK_PLAYER];
        GL_DrawNumberBox(x, y, pulse, 1.0f, alpha, p.ammo[0], false, ready, false, dim);
        const ImageRecord& mark = guiPictures[p.akimbo > 0 ? GUI_PIC_OVERLAY_AKIMBO : GUI_PIC_OVERLAY_AMMO];
        drawLayer.image(x - 4, y + 3, &mark, alpha, false);
        return;
    }
    int32_t stat = HUD_STAT_AMMO + slot;
    int32_t weapon = weaponSlots[slot].primary;
    // A weapon that spends nothing has no number to show.
    bool small = G_ValidDef(weapon) && entityTemplates[weapon].ammoSpend <= 0;
    GL_DrawStatBox(x, y, G_StatPulse(hudStatBlink[stat].gainTime, stat), alpha, stat,
                   G_ClampInt(p.ammo[slot], 0, 999), false, true, small, dim);
}

void G_DrawWeaponList(float alpha) {
    const Entity& p = players[0];
    if (p.forcedWeaponSlot >= WEAPON_PLAYER_SLOTS) {
        return;
    }
    uint32_t now = gameClocks[CLOCK_REAL];
    int32_t current = p.weaponSlot;
    int32_t y = 496;
    int32_t currentRow = 496;
    bool firstRow = hudWeaponDisplayTime < now;
    bool nameRow = false;
    for (int32_t k = 0; k < WEAPON_PLAYER_SLOTS; k++) {
        if (weaponSlots[k].primary < 0) {
            continue;
        }
        if (hudWeaponDisplayTime <= now && !(hudStatBlink[HUD_STAT_AMMO + k].gainTime > now && k != current)) {
            continue;
        }
        if (k != 0 && p.ammo[k] <= 0 && !G_WeaponIsTwin(k)) {
            continue;
        }
        float v = RowVisibility(k, now);
        int32_t d = 0;
        if (firstRow) {
            // A lone row slides in below the current weapon's box.
            firstRow = false;
            y -= 40;
            d = 40 - (int32_t)(v * 40.0f);
        }
        if (nameRow) {
            y += (int32_t)((1.0f - v) * 40.0f);
            nameRow = false;
        }
        if (k == current) {
            currentRow = y;
            v = 1.0f;
            DrawWeaponName(k, alpha);
            nameRow = true;
        } else {
            G_DrawWeaponSlotBox(30, y + d, k, v * 0.4f * alpha);
        }
        y += (int32_t)(v * -40.0f);
    }
    // The current weapon's box last, at full alpha.
    G_DrawWeaponSlotBox(30, currentRow, current, alpha);
}

void G_DrawBossBars(float alpha) {
    static const int32_t kX[HUD_BOSS_BARS] = {344, 224, 464};
    uint32_t now = gameClocks[CLOCK_REAL];
    for (int32_t b = 0; b < HUD_BOSS_BARS; b++) {
        const HudBossBar& bar = hudBossBars[b];
        if (bar.value <= 0 && bar.slideTime <= now) {
            continue;
        }
        int32_t y = 20;
        if (bar.slideTime >= now) {
            // Up into place for a new boss, down out for a dead one.
            float d = (float)(bar.slideTime - now) / 200.0f;
            if (bar.value <= 0) {
                d = 1.0f - d;
            }
            y = 20 - (int32_t)(d * 40.0f);
        }
        float tint = bar.pulsing ? (sinf((float)now * 0.01f) + 1.0f) * 0.5f + 1.0f : 1.0f;
        float scale = bar.hitTime > now ? 1.0f - (float)(bar.hitTime - now) * 0.001f : 1.0f;
        GL_DrawNumberBox(kX[b], y, scale, tint, alpha, G_ClampInt(bar.value, 0, 999), false, true, false, false);
        if (G_ValidDef(bar.iconDef)) {
            Entity icon = entityTemplates[bar.iconDef];
            icon.realTime = 1;
            icon.fxFloat = 0;
            G_DrawEntityPart(icon, icon, (float)kX[b], (float)y, alpha, 1.0f, true, false);
        }
    }
}

PLIXO_GAME_END
