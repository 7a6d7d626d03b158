// HUD timers and the factors every HUD element is drawn with: the pulse
// of a box, the fade of the HUD during a camera focus and the white-out,
// and the brightness of a player's view.
#include "effects/hud.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/util/util.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

uint32_t hudWeaponTime[ENTITY_MAX_PLAYERS];

float G_HudPulse(int32_t player, uint32_t pulseTime, int32_t entry) {
    uint32_t now = gameClocks[CLOCK_REAL];
    float f = 1.0f;
    if (now < pulseTime) {
        // Weapon boxes swell at the start of their longer pulse.
        uint32_t k = entry >= 11 && entry <= 20 ? 1350 : 0;
        uint32_t d = pulseTime - (now + k);
        f = d <= 75 ? 1.0f + (float)d / 300.0f : 2.0f - (float)d / 300.0f;
        f = G_ClampFloat(f, 1.0f, 1.2f);
    }
    if (player >= 0 && player < ENTITY_MAX_PLAYERS && entry >= 0 && entry <= 21) {
        uint32_t dip = playerStatBlinks[player][entry][1];
        if (now < dip) {
            f -= (float)(dip - now) * 0.001f;
        }
    }
    return f;
}

float G_HudFade(float v) {
    uint32_t now = gameClocks[CLOCK_REAL];
    float f = 1.0f;
    if (gameFocusEndTime > now) {
        uint32_t left = gameFocusEndTime - now;
        f = left > 200 ? 0.0f : 1.0f - (float)left / 200.0f;
    }
    if (gameFadeOut) {
        uint32_t world = gameClocks[CLOCK_WORLD];
        f = world < gameFadeOutEnd ? G_ClampFloat((float)(gameFadeOutEnd - world) / 3900.0f * f, 0.0f, 1.0f)
                                     : 0.0f;
    }
    return v * f;
}

float G_ScreenFade(int32_t player) {
    if (player < 0 || player >= ENTITY_MAX_PLAYERS) {
        return 1.0f;
    }
    uint32_t now = gameClocks[CLOCK_REAL];
    float x = 0.0f;
    if (players[player].health < 1) {
        x = G_TimeFadeIn(playerStates[player].deathFadeEnd, now, 0, 2000);
    } else if (gameLevelEnding) {
        x = G_TimeFadeIn(gameLevelEndTime, now, (uint32_t)-10, 500);
    } else {
        // Up from black after the level start, later under a title.
        uint32_t t = mapHasTitle ? 2500 : 1500;
        if (now < t) {
            x = G_ClampFloat((float)t / 1000.0f - (float)now / 799.0f, 0.0f, 1.0f);
        }
    }
    return 1.0f - x;
}

void G_ShowWeaponDisplay(int32_t player) {
    if (player < 0 || player >= ENTITY_MAX_PLAYERS) {
        return;
    }
    hudWeaponTime[player] = gameClocks[CLOCK_REAL] + 2000;
    if (player == 0) {
        G_PlayerMouseAim(true);
    }
}

void G_ResetHudTimers() {
    uint32_t now = gameClocks[CLOCK_REAL];
    for (int32_t p = 0; p < ENTITY_MAX_PLAYERS; p++) {
        for (int32_t k = 0; k < PSTAT_COUNT; k++) {
            playerStatBlinks[p][k][0] = playerStatBlinks[p][k][1] = now;
        }
        hudWeaponTime[p] = now;
        playerStates[p].hudTimer = now;
        playerStates[p].promptFade[0] = playerStates[p].promptFade[1] = now;
    }
    for (MessageBox& box : hudMessageBoxes) {
        box.startTime = box.endTime = now;
    }
    // A boss of the last level leaves no box behind.
    for (HudBossBar& bar : hudBossBars) {
        bar = HudBossBar();
        bar.owner = -1;
        bar.iconDef = -1;
    }
    fxScreenFlash = 0.0f;
    fxShakeSlow = 0.0f;
    fxShakeFast = 0.0f;
}

PLIXO_GAME_END
