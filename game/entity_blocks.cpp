// The definition record a block of the entity scripts fills while it is
// read.
#include "game/entity_blocks.h"

PLIXO_GAME_BEGIN

EntityDef* G_DefinitionBeingRead() {
    if (numEntityDefs < 0 || numEntityDefs >= ENTITY_MAX_DEFS) {
        return nullptr;
    }
    return &entityDefs[numEntityDefs];
}

PLIXO_GAME_END
