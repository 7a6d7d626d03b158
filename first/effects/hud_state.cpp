// The HUD's state: the timers of the player's counters and the counters
// themselves as game code changes them, the weapon display, the use prompt
// and the resets at level start and around a camera focus.
#include "effects/hud.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"

PLIXO_GAME_BEGIN

// The white screen flash the effects raise; drawing it decays it.
float fxScreenFlash = 0.0f;
HudStatBlink hudStatBlink[HUD_STAT_ENTRIES];
HudUsePrompt hudUsePrompt = {0, 0, -1, 0, 0};
uint32_t hudWeaponDisplayTime = 0;
uint8_t hudHeartbeatArmed = 0;
HudBossBar hudBossBars[HUD_BOSS_BARS] = {{0, 0, 0, 0, -1, -1}, {0, 0, 0, 0, -1, -1}, {0, 0, 0, 0, -1, -1}};
Entity hudIcons[HUD_ICONS];
MessageBox hudMessageBoxes[HUD_MESSAGE_SLOTS];

int32_t* G_PlayerCounter(int32_t k) {
    return G_PlayerStatField(&players[0], k);
}

void G_PlayerStat(int32_t stat, int32_t delta) {
    if (stat < 0 || stat >= HUD_STAT_ENTRIES) {
        return;
    }
    uint32_t now = gameClocks[CLOCK_REAL];
    int32_t* counter = G_PlayerCounter(stat);
    HudStatBlink& blink = hudStatBlink[stat];
    if (delta < 0) {
        if (!counter) {
            blink.lossTime = now + 150;
        } else if (*counter > 0 && stat != HUD_STAT_WEAPON) {
            *counter = G_ClampInt32((int64_t)*counter + delta);
            blink.lossTime = now + 150;
        }
        return;
    }
    if (!counter) {
        blink.gainTime = now + (stat == HUD_STAT_OBJECTIVES ? 300 : 150);
        return;
    }
    // An ammunition row stays in the weapon list while its gain time lies
    // ahead; its swell starts 1350 ms late (G_StatPulse).
    bool ammo = stat > HUD_STAT_AMMO && stat < HUD_STAT_AMMO + ENTITY_AMMO_SLOTS;
    if (ammo) {
        blink.gainTime = now + (*counter <= 0 ? 1650 : 1500);
    } else {
        blink.gainTime = now + (*counter <= 0 ? 300 : 150);
    }
    if (stat != HUD_STAT_WEAPON && delta != 0) {
        *counter = G_ClampInt32((int64_t)*counter + delta);
    }
}

float G_StatPulse(uint32_t gainTime, int32_t stat) {
    uint32_t now = gameClocks[CLOCK_REAL];
    float s = 1.0f;
    if (gainTime > now) {
        uint32_t d = gainTime - now;
        if (stat >= HUD_STAT_AMMO && stat < HUD_STAT_AMMO + ENTITY_AMMO_SLOTS) {
            d -= 1350;  // wraps to a huge count for a short gain: no swell
        }
        float x = (float)d / 300.0f;
        float v = d > 75 ? 2.0f - x : 1.0f + x;
        s = G_ClampFloat(v, 1.0f, 1.2f);
    }
    if (stat >= 0 && stat < HUD_STAT_ENTRIES && hudStatBlink[stat].lossTime > now) {
        s -= (float)(hudStatBlink[stat].lossTime - now) * 0.001f;
    }
    return s;
}

void G_ShowWeaponDisplay() {
    hudWeaponDisplayTime = gameClocks[CLOCK_REAL] + 2000;
    hudHeartbeatArmed = 0;
    players[0].weaponSwap = 1;
    G_PlayerMouseAim(true);
}

void G_SetUsePrompt(int32_t x, int32_t y, int32_t target) {
    uint32_t r = sysRealClock;
    uint32_t now = gameClocks[CLOCK_REAL];
    // A level message box over the spot hides the prompt.
    const MessageBox& level = hudMessageBoxes[1];
    if (level.endTime > now && x >= level.x - level.width / 2 && x <= level.x + level.width / 2) {
        return;
    }
    HudUsePrompt& prompt = hudUsePrompt;
    bool visible = prompt.visibleUntil > r;
    if (!visible || target == prompt.target) {
        prompt.y = y;
    }
    if (!visible) {
        prompt.x = x;
        prompt.target = target;
        prompt.appearTime = r + 300;
        prompt.visibleUntil = r + 200;
    } else if (target == prompt.target) {
        prompt.visibleUntil = r + 200;
    }
}

void G_ResetHudTimers() {
    uint32_t now = gameClocks[CLOCK_REAL];
    hudWeaponDisplayTime = now;
    hudUsePrompt.appearTime = hudUsePrompt.visibleUntil = sysRealClock;
    hudUsePrompt.target = -1;
    for (MessageBox& box : hudMessageBoxes) {
        box.endTime = box.showTime = now;
    }
    for (HudStatBlink& blink : hudStatBlink) {
        blink.gainTime = blink.lossTime = now;
    }
    fxShake = 0.0f;
    fxScreenFlash = 0.0f;
}

void G_ResetBossBarTimers(uint32_t stamp) {
    // A boss bar belongs to its level: one left up when the level ended
    // (its boss alive) is not carried into the next, nor into a sequence.
    for (HudBossBar& bar : hudBossBars) {
        bar = {0, stamp, stamp, 0, -1, -1};
    }
}

void G_ExtendHudTimers(int32_t duration) {
    if (duration <= 0) {
        return;
    }
    for (MessageBox& box : hudMessageBoxes) {
        if (box.endTime > (uint32_t)duration) {
            box.endTime += (uint32_t)duration;
        }
    }
}

PLIXO_GAME_END
