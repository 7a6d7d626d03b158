// The boxes of a player's HUD: health with the heartbeat, the carried
// gadget, and lives, grenades and keys.
#include "effects/hud.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

void G_DrawHealthBox(int32_t player, int32_t x, int32_t y, float alpha) {
    if (player < 0 || player >= ENTITY_MAX_PLAYERS) {
        return;
    }
    Entity& e = players[player];
    PlayerState& ps = playerStates[player];
    uint32_t now = gameClocks[CLOCK_REAL];
    uint32_t world = gameClocks[CLOCK_WORLD];
    // While the player appears, the health counts up to 100.
    if (e.timers[TIMER_APPEAR] > world && !e.teleportInPending) {
        int32_t value = 100 - (int32_t)((e.timers[TIMER_APPEAR] - world) / 15);
        G_DrawStatBox(x, y, 1.0f, 1.0f, alpha, value, false, true, false, false);
        G_DrawHudIcon(x, y, hudIcons[PSTAT_HEALTH], alpha, 1.0f, 21, 18);
        return;
    }
    const uint32_t(&blinks)[PSTAT_COUNT][2] = playerStatBlinks[player];
    float f = G_HudPulse(player, blinks[PSTAT_HEALTH][0], PSTAT_HEALTH);
    if (e.health >= 1 && e.health <= 44) {
        float weight = G_ClampFloat((float)(45 - e.health) / 45.0f, 0.0f, 1.0f);
        uint32_t& heartbeat = ps.hudTimer;
        if (heartbeat <= now) {
            heartbeat = now + (e.health < 15 ? 400 : 500);
            Snd_PlaySample(SND_GUI_HEARTBEAT, 0, G_ClampFloat((float)(40 - e.health) / 40.0f, 0.0f, 1.0f), 0);
            // A player left alone regains a point with every beat.
            int32_t most = gameSkill > 1 ? 20 : 25;
            if (blinks[PSTAT_HEALTH][1] <= now && G_HealthRegainTime(ps) <= now && e.health < most) {
                e.health++;
            }
        }
        f += (G_HudPulse(player, heartbeat - 250, HUD_NO_ENTRY) - 1.0f) * weight;
    }
    G_DrawStatBox(x, y, f, f, alpha, e.health, false, true, false, false);
    G_DrawHudIcon(x, y, hudIcons[PSTAT_HEALTH], alpha, f, 21, 18);
}

void G_DrawPickupBox(int32_t x, int32_t y, float alpha) {
    uint32_t now = gameClocks[CLOCK_REAL];
    uint32_t dip = playerStatBlinks[0][PSTAT_GADGET][1];
    bool carried = playerGadget.def > 0;
    if (!carried && dip <= now) {
        return;
    }
    float k = carried ? 1.0f : G_TimeFadeOut(dip, now, 0, 150);
    GL_DrawPanel(x + 116, y, 40, alpha * k, false);
    float scale = G_HudPulse(0, playerStatBlinks[0][PSTAT_GADGET][0], PSTAT_GADGET);
    G_DrawHudIcon(x + 115, y + 1, hudIconEntity, alpha * k, scale, 21, 18);
}

void G_DrawStatBoxes(int32_t player, int32_t x, int32_t y, float alpha) {
    if (player < 0 || player >= ENTITY_MAX_PLAYERS) {
        return;
    }
    uint32_t now = gameClocks[CLOCK_REAL];
    // Lives and keys are kept on player 1 for both players.
    struct Row {
        int32_t owner;
        int32_t stat;
        int32_t value;
        bool wanted;
    };
    const Row rows[3] = {
        {0, PSTAT_LIVES, players[0].lives, true},
        {player, PSTAT_GRENADES, players[player].grenades, G_DefOf(players[player]).missileDef >= 0},
        {0, PSTAT_KEYS, players[0].keys, true},
    };
    // Each box stands left of the one before it by as much as that one has
    // faded in.
    float previous = 1.0f;
    for (const Row& row : rows) {
        if (!row.wanted) {
            continue;
        }
        const uint32_t* blink = playerStatBlinks[row.owner][row.stat];
        // Shown while the stat is above 0, fading out over 150 ms once it
        // has dropped to 0.
        float k = row.value > 0 ? 1.0f : G_TimeFadeOut(blink[1], now, 0, 150);
        if (k <= 0.0f) {
            continue;
        }
        x -= (int32_t)(70.0f * previous);
        G_DrawSmallStat(x, y, row.stat, row.value, G_HudPulse(row.owner, blink[0], row.stat), alpha * k, true);
        previous = k;
    }
}

PLIXO_GAME_END
