// What a save keeps of a player in both games: health, lives, the power-up
// times, keys, weapons and ammunition; then each game's own counters.
#include "world/save.h"

PLIXO_GAME_BEGIN

void Save_CopyStats(Entity* to, const Entity& from) {
    to->health = from.health;
    to->lives = from.lives;
    to->overdose = from.overdose;
    to->invulnerable = from.invulnerable;
    to->speedUp = from.speedUp;
    to->keys = from.keys;
    to->quad = from.quad;
    to->akimbo = from.akimbo;
    to->weaponSlot = from.weaponSlot;
    for (int32_t slot = 0; slot < ENTITY_AMMO_SLOTS; slot++) {
        to->ammo[slot] = from.ammo[slot];
    }
    Save_CopyOwnStats(to, from);
}

PLIXO_GAME_END
