// The player's rewards: items dropped from the sky, the score with its
// best-score record and extra lives, and the two timed power-ups (drug
// trip and invulnerability), which never run together.
#include "effects/effects.h"
#include "frontend/gui.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/theme.h"

// Hands out the player's rewards and keeps overdose and invulnerability apart. A score gain
// updates the best score and, on passing a step, drops an item through G_GiveItem. The two
// power-ups keep their end times in players[0].timers on the real clock, and the give functions
// copy the capped time to the sound code's own end time last. Neither power-up is given while the
// player is still appearing.
PLIXO_GAME_BEGIN

namespace {

const uint32_t kPowerUpMaxMs = 121000;
const float kItemSpacing = 120.0f;

void Play2D(const char* name) {
    Snd_PlaySample2D(Snd_GetSample(name, false, false));
}

bool Appearing() {
    return gameClocks[CLOCK_WORLD] < players[0].timers[TIMER_APPEAR];
}

// An overdose during invulnerability hurts and cuts the invulnerability
// short; true when the overdose itself goes on (nothing of it was left).
bool OverdoseCutsInvulnerability(int32_t n, uint32_t real) {
    Entity& p = players[0];
    uint32_t old = p.timers[TIMER_INVULNERABLE];
    // The timer is put to the present before the damage call, so no invulnerability time is left
    // while the hit lands; old keeps the former end to work out what survives.
    p.timers[TIMER_INVULNERABLE] = real;
    G_DamageEntity(ENTITY_PLAYER1, ENTITY_NONE, -1, Vec2{p.x, p.y}, n, 0);
    if (players[0].health <= 0 || Appearing()) {
        return false;
    }
    // A negative amount cuts nothing off, and adds nothing either.
    int64_t cut = (int64_t)old - 300 * (int64_t)n;
    // Each unit of n takes off 300 ms. With 5000 ms left, n = 10 leaves 2000 and returns false; n
    // = 20 would leave -1000, so the end becomes now and the overdose goes ahead.
    uint32_t end = cut < (int64_t)real ? real : (cut > (int64_t)old ? old : (uint32_t)cut);
    players[0].timers[TIMER_INVULNERABLE] = end;
    sndInvulnerableEnd = end;
    if (end > real) {
        FX_AddScreenFlash(0.3f);
        return false;
    }
    players[0].invulnerable = 0;
    drugTripLevel = 0.0f;
    FX_AddScreenFlash(2.0f);
    return true;
}

}  // namespace

uint32_t G_PowerUpEnd(uint32_t t, uint32_t real) {
    // At real 10000 an end of 140000 is cut to 131000, and an end already past becomes 10000.
    return t < real ? real : (t > real + kPowerUpMaxMs ? real + kPowerUpMaxMs : t);
}

void G_GiveItem(int32_t itemClass, uint8_t streak, uint8_t feedback) {
    int32_t def = G_HudIconDef(itemClass);
    if (!G_ValidDef(def)) {
        return;
    }
    // A streak of 8 drops 3 items; 5 or less still drops 1.
    int32_t n = streak ? G_ClampInt(fragStreak - 5, 1, 5) : 1;
    bool spread = players[0].moveType != MOVE_NONE;
    // Three spread items start at -120, 0 and 120 from the camera; four start at -240 and so lean
    // to the left. Without the spread they are stacked upwards instead.
    float x = (float)cameraX - (spread ? (float)(n / 2) * kItemSpacing : 0.0f);
    float y = (float)cameraY + 400.0f;
    for (int32_t k = 0; k < n; k++) {
        Vec2 at = {x - 25.0f + (float)(OS_Random() % 50), y};
        G_LaunchEntity(entityTemplates[def], ENTITY_NONE, def, 0, at, -90.0f, 0, 0, 0);
        if (spread) {
            x += kItemSpacing;
        } else {
            y += kItemSpacing;
        }
    }
    if (feedback) {
        Play2D("world/reward");
        challengeState.rew += n;
    }
    if (itemClass > 2) {
        G_PlayerStat(21, 0);
    }
}

void G_AddScore(int32_t points) {
    if (gameScore >= SCORE_LIMIT) {
        return;
    }
    int64_t old = gameScore;
    // The sum is taken in 64 bits, so a large gain is clamped instead of overflowing.
    gameScore = G_ClampInt32(old + points);
    if (sysChallengesOn && gameScore > challengeState.bestScore) {
        if (challengeState.scoreReached == 0) {
            challengeState.scoreReached = 1;
            GUI_NotifyCheckpoint("_x_sco", gameScore);
        } else {
            Cfg_Set("_x_sco", gameScore, "");
        }
        challengeState.bestScore = gameScore;
    }
    // One extra life for the first step the score passes.
    int64_t step = gameSkill <= 0 ? 100000 : 150000;
    // Going from 50000 to 350000 at skill 0 passes three steps, yet the break leaves one item, for
    // k = 1. A loss of points passes no step.
    for (int64_t k = 1; k <= 998; k++) {
        if (old < k * step && gameScore >= k * step) {
            G_GiveItem(1, 0, 1);
            break;
        }
    }
}

void G_GiveOverdose(int32_t n) {
    if (Appearing()) {
        return;
    }
    uint32_t real = gameClocks[CLOCK_REAL];
    if (players[0].timers[TIMER_INVULNERABLE] > real && !OverdoseCutsInvulnerability(n, real)) {
        return;
    }
    Entity& p = players[0];
    uint32_t d = (uint32_t)G_ClampInt(n, 1, 15) * 1000;
    if (p.timers[TIMER_OVERDOSE] > real) {
        p.timers[TIMER_OVERDOSE] += d;
    } else {
        p.timers[TIMER_OVERDOSE] = real + d;
        Play2D("world/overdose");
        G_NextDrugTripTheme();
    }
    // Also catches an invulnerable flag still set with no time left, a case the check above does
    // not enter.
    if (p.timers[TIMER_INVULNERABLE] > real || p.invulnerable) {
        p.timers[TIMER_INVULNERABLE] = real;
        p.invulnerable = 0;
    }
    G_PlayerStat(2, 0);
    // Capped after the extension, so repeated doses cannot pile up: 115 s left plus 15 s becomes
    // 121 s.
    p.timers[TIMER_OVERDOSE] = G_PowerUpEnd(p.timers[TIMER_OVERDOSE], real);
    p.overdose = 1;
    sndOverdoseEnd = p.timers[TIMER_OVERDOSE];
}

void G_GiveInvulnerability(int32_t n) {
    if (Appearing()) {
        return;
    }
    Entity& p = players[0];
    uint32_t real = gameClocks[CLOCK_REAL];
    // An overdose only shortens invulnerability, but invulnerability ends an overdose outright,
    // whatever time it had left.
    if (p.timers[TIMER_OVERDOSE] > real || p.overdose) {
        sndOverdoseEnd = p.timers[TIMER_OVERDOSE] = real;
        p.overdose = 0;
        drugTripLevel = 0.0f;
        FX_AddScreenFlash(2.0f);
    }
    uint32_t d = (uint32_t)G_ClampInt(n, 1, 30) * 1000;
    if (p.timers[TIMER_INVULNERABLE] > real) {
        p.timers[TIMER_INVULNERABLE] += d;
    } else {
        p.timers[TIMER_INVULNERABLE] = real + d;
        Play2D("world/overrun");
    }
    G_PlayerStat(3, 0);
    p.timers[TIMER_INVULNERABLE] = G_PowerUpEnd(p.timers[TIMER_INVULNERABLE], real);
    p.invulnerable = 1;
    sndInvulnerableEnd = p.timers[TIMER_INVULNERABLE];
}

PLIXO_GAME_END
