// The weapon list under the health box and the score and kill boxes.
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "effects/hud.h"
#include "frontend/gui.h"
#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/util/util.h"
#include "render/draw.h"

// Draws from the players, weapon slots, score and kill count, with times taken from hudWeaponTime
// and playerStatBlinks. G_DrawWeaponList decides which slots are visible and where each row
// stands, then leaves every box to G_DrawWeaponSlot. While hudWeaponTime is ahead of the real
// clock the whole list is open; after that only the current weapon and slots with a running pulse
// remain. Rows run downward from y, 40 apart, and close up as entries fade. G_DrawScore stands
// apart and lays out its two boxes leftward from x.
PLIXO_GAME_BEGIN

namespace {

// Tells whether a weapon's template carries ammunition of its own. G_DrawWeaponSlot gives a weapon
// without it the small box, which has no number.
bool OwnsAmmunition(const Entity& tmpl) {
    for (int32_t k = 0; k < ENTITY_AMMO_SLOTS; k++) {
        if (tmpl.ammo[k] > 0) {
            return true;
        }
    }
    return false;
}

// The current weapon's name, centred over the HUD and moved left of a
// long score.
void DrawWeaponName(int32_t slot, float alpha) {
    int32_t d = weaponSlots[slot].primary;
    if (!G_ValidDef(d) || !entityDefs[d].description[0]) {
        return;
    }
    const char* name = entityDefs[d].description;
    int32_t x = (800 - GL_TextWidth(name, 1)) / 2;
    // The score picks one shift while the kill steps add up: a score of 20000000 with 150 kills
    // moves the name 31 + 16 = 47 left.
    if (gameScore > 100000000) {
        x -= 42;
    } else if (gameScore > 10000000) {
        x -= 31;
    } else if (gameScore > 1000000) {
        x -= 20;
    }
    for (int32_t kills : {10, 100, 1000}) {
        if (gameKills > kills) {
            x -= 8;
        }
    }
    GL_DrawBoxedText(x, 536, name, alpha, false);
}

}  // namespace

void G_DrawWeaponSlot(int32_t player, int32_t x, int32_t y, int32_t slot, float alpha) {
    if (player < 0 || player >= ENTITY_MAX_PLAYERS || slot < 0 || slot >= WEAPON_PLAYER_SLOTS) {
        return;
    }
    const Entity& e = players[player];
    bool dim = slot != e.weaponSlot;
    const uint32_t(&blinks)[PSTAT_COUNT][2] = playerStatBlinks[player];
    if (slot == 0) {
        float scale = G_HudPulse(player, blinks[PSTAT_AMMO][0], PSTAT_AMMO);
        // The number disappears from slot 0's box until the refire timer has run out on the player
        // clock; the box and its picture stay.
        bool ready = e.timers[TIMER_REFIRE] <= gameClocks[CLOCK_PLAYER];
        G_DrawStatBox(x, y, scale, 1.0f, alpha, e.ammo[0], false, ready, false, dim);
        drawLayer.image(x + 7, y, &guiPictures[GUI_PIC_OVERLAY_AMMO], alpha, false);
        return;
    }
    int32_t d = weaponSlots[slot].primary;
    if (!G_ValidDef(d)) {
        return;
    }
    float pulse = G_HudPulse(player, blinks[PSTAT_AMMO + slot][0], PSTAT_AMMO + slot);
    if (entityDefs[d].values[DV_AI_WEAPON_COUNTER] < 1) {
        G_DrawIconBox(x, y, pulse, alpha, PSTAT_AMMO + slot, G_ClampInt(e.ammo[slot], 0, 999), false, true,
                      !OwnsAmmunition(entityTemplates[d]), dim);
        return;
    }
    // A counter weapon shows the time left on the game's weapon counter.
    GL_DrawPanel(x, y, 112, alpha, dim);
    uint32_t clock = gameClocks[CLOCK_PLAYER];
    // Comparing first keeps the unsigned difference from wrapping once the time is up. The added
    // second makes a started second count: 59500 ms left reads as 60 seconds, shown as "1." and
    // "00".
    int32_t seconds = gameTimerEnd > clock ? (int32_t)((gameTimerEnd - clock) / 1000) + 1 : 0;
    float colour[3];
    float k = G_ClampFloat((pulse - 1.0f) * 3.0f, 0.0f, 1.0f);
    for (int32_t c = 0; c < 3; c++) {
        colour[c] = cfgGuiColor[c] + k;
    }
    char text[16];
    snprintf(text, sizeof(text), "%d.", seconds / 60);
    drawLayer.textScaled(x + 47, y, colour, 1.0f, alpha, pulse, 1, text);
    // Splitting the digits keeps the leading zero: 65 seconds gives "1." and "05".
    snprintf(text, sizeof(text), "%d%d", seconds % 60 / 10, seconds % 10);
    drawLayer.textScaled(x + 70, y - 2, colour, 1.0f, alpha, 0.75f * pulse, 1, text);
    G_DrawHudIcon(x, y, hudIcons[PSTAT_AMMO + slot], alpha, 1.0f, 21, 18);
}

void G_DrawWeaponList(int32_t player, int32_t x, int32_t y, float alpha) {
    if (player < 0 || player >= ENTITY_MAX_PLAYERS) {
        return;
    }
    const Entity& e = players[player];
    // A player in another form carries none of the weapons.
    if (e.forcedSlot >= 10) {
        return;
    }
    uint32_t now = gameClocks[CLOCK_REAL];
    bool expired = hudWeaponTime[player] <= now;
    int32_t current = e.weaponSlot;
    int32_t row = y;
    int32_t currentRow = y;
    bool firstShown = true;
    bool afterCurrent = false;
    for (int32_t i = 0; i < WEAPON_PLAYER_SLOTS; i++) {
        if (!G_ValidDef(weaponSlots[i].primary)) {
            continue;
        }
        uint32_t pulseTime = playerStatBlinks[player][PSTAT_AMMO + i][0];
        // An open list takes every slot, a closed one only pulsing slots other than the current.
        // Slots without ammunition are then dropped, except slot 0.
        bool listed = !expired || (pulseTime > now && i != current);
        if (!listed || (e.ammo[i] <= 0 && i != 0)) {
            continue;
        }
        // Each is 1 until its last 200 ms.
        float f2 = G_TimeFadeOut(hudWeaponTime[player], now, 0, 200);
        float f = fmaxf(G_TimeFadeOut(pulseTime, now, 0, 200), f2);
        int32_t offset = 0;
        if (expired && firstShown) {
            // Once the list has closed, a slot whose ammunition rose shows
            // under the current one and slides up behind it as it goes.
            row -= 40;
            // At full strength the row stands at y - 40; at f = 0.5 the offset is 20, which puts
            // it at y - 20.
            offset = 40 - (int32_t)(40.0f * f);
        }
        firstShown = false;
        if (afterCurrent) {
            // The current weapon always moves the row down by a full 40, so the entry after it
            // takes back its faded share here: at f = 0.5 it stands 20 below.
            row += (int32_t)((1.0f - f) * 40.0f);
            afterCurrent = false;
        }
        if (i == current) {
            f = 1.0f;
            if (numPlayers == 1) {
                DrawWeaponName(i, f2 * alpha);
            }
            currentRow = row;
            afterCurrent = true;
        } else {
            G_DrawWeaponSlot(player, x, row + offset, i, f * 0.4f * alpha);
        }
        row -= (int32_t)(40.0f * f);
    }
    // Drawn last so that rows sliding in pass behind it. If the loop skipped the current slot,
    // currentRow is still y.
    G_DrawWeaponSlot(player, x, currentRow, current, alpha);
}

void G_DrawScore(int32_t x, int32_t y, int32_t score, float alpha) {
    float f = G_HudPulse(0, playerStatBlinks[0][PSTAT_SCORE][0], HUD_NO_ENTRY);
    char digits[16];
    int32_t n = snprintf(digits, sizeof(digits), "%d", score);
    // Each digit takes 20 and each group gap 11: 1234567 needs 140 + 22 = 162. The drawing loop
    // below must use the same steps, or the digits leave their box.
    int32_t sw = 20 * n;
    for (int32_t length : {3, 6, 9, 12}) {
        if (n > length) {
            sw += 11;
        }
    }
    char kills[16];
    snprintf(kills, sizeof(kills), "%d", gameKills);
    int32_t kw = (int32_t)((float)GL_TextWidth(kills, 1) * 0.75f);
    GL_DrawPanel(x - sw - kw - 34, y, sw + 20, alpha, false);
    GL_DrawPanel(x - kw - 10, y, kw + 20, alpha, false);
    float colour[3];
    for (int32_t c = 0; c < 3; c++) {
        colour[c] = cfgGuiColor[c] + (f - 1.0f);
    }
    drawLayer.textScaled(x - kw - kw / 4 + 2, y, colour, 1.0f, alpha, 0.75f * f, 1, kills);
    // Digit by digit from the right, a gap after every third.
    int32_t dx = x - kw - 44;
    for (int32_t i = n - 1, counted = 0; i >= 0; i--, counted++) {
        if (counted > 0 && counted % 3 == 0) {
            dx -= 11;
        }
        char digit[2] = {digits[i], 0};
        drawLayer.text(dx, y, cfgGuiColor, 1.0f, alpha, 1, digit);
        dx -= 20;
    }
}

PLIXO_GAME_END
