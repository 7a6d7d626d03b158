// The default entity record and the cleared definition.
#include <cstring>

#include "game/entity.h"
#include "platform/text/text.h"

// Supplies the starting values of a new entity and a new definition, with -1 in index fields where
// 0 would name a real entry.
PLIXO_GAME_BEGIN

Entity G_DefaultEntity() {
    Entity e;
    // Has to come before the assignments below, as it would wipe them.
    memset(&e, 0, sizeof(e));
    e.weaponSlot = -1;
    e.ownerIndex = -1;
    e.parentIndex = -1;
    e.triggerContact = -1;
    e.attackerIndex = -1;
    e.removalSample = -1;
    e.ammoSpend = 1;
    return e;
}

// Sets only values whose empty state is not zero. The other fields keep what they held, so the
// definition has to be zeroed beforehand.
void G_ClearEntityDefValues(EntityDef* d) {
    // Stats from 67 on name definitions, voiceovers and textures: none.
    for (int32_t k = STAT_MISSILE; k < ENTITY_STATS; k++) {
        d->stats[k] = -1;
    }
    for (int32_t& response : d->weaponResponse) {
        response = -1;
    }
    for (int32_t& def : d->groupDefs) {
        def = -1;
    }
    d->collectiveDef = -1;
    for (EntitySprite& sprite : d->sprites) {
        sprite.angleFactor = 100;
    }
    for (int32_t event = 0; event < ENTITY_EFFECT_EVENTS; event++) {
        for (int32_t k = 0; k < ENTITY_EFFECTS_PER_EVENT; k++) {
            d->effects[event][k] = -1;
        }
    }
    Str_Copy(d->wakeSong, "untitled", sizeof(d->wakeSong));
    Str_Copy(d->deathSong, "untitled", sizeof(d->deathSong));
    for (int32_t& sample : d->samples) {
        sample = -1;
    }
}

PLIXO_GAME_END
