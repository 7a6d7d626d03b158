// The counters of the player record by stat number, and the change of one
// counter that ammunition, health and item code report through.
#include "game/entity.h"
#include "game/player.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

int32_t& G_PlayerStatField(Entity& e, int32_t stat) {
    switch (stat) {
        case 0: return e.health;
        case 1: return e.lives;
        case 2: return e.overdose;
        case 3: return e.invulnerable;
        case 4: return e.speedUp;
        case 5: return e.keys;
        case 6: return e.unlockable;
        case 7: return e.quad;
        case 8: return e.akimbo;
        case 9: return e.weaponSlot;
        default: return e.ammo[G_ClampInt(stat - 10, 0, ENTITY_AMMO_SLOTS - 1)];
    }
}

void G_PlayerStat(int32_t stat, int32_t delta) {
    // 20 and 21 are the HUD's own boxes without a counter; the current
    // slot (9) is never changed through here.
    if (stat < 0 || stat >= PLAYER_STATS || stat == PLAYER_STAT_SLOT || delta == 0) {
        return;
    }
    int32_t& counter = G_PlayerStatField(players[0], stat);
    if (delta < 0 && counter <= 0) {
        return;
    }
    counter = G_ClampInt32((int64_t)counter + delta);
}

PLIXO_GAME_END
