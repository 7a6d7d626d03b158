// The counters of a player record by stat number.
#include "game/entity.h"
#include "game/player.h"

// Turns a stat number into the address of the matching player counter, so a caller can read or
// write it in place.
PLIXO_GAME_BEGIN

int32_t* G_PlayerStatField(Entity* e, int32_t k) {
    Entity& p = *e;
    switch (k) {
        case 0: return &p.health;
        case 1: return &p.lives;
        case 2: return &p.overdose;
        case 3: return &p.invulnerable;
        case 4: return &p.speedUp;
        case 5: return &p.keys;
        case 6: return &p.unlockable;
        case 7: return &p.quad;
        case 8: return &p.akimbo;
        case 9: return &p.weaponSlot;
        default: break;
    }
    // Ammo numbers run on from PLAYER_STAT_AMMO: PLAYER_STAT_AMMO + 2 gives ammo[2]. Unknown
    // numbers give null.
    if (k >= PLAYER_STAT_AMMO && k < PLAYER_STAT_AMMO + ENTITY_AMMO_SLOTS) {
        return &p.ammo[k - PLAYER_STAT_AMMO];
    }
    return nullptr;
}

PLIXO_GAME_END
