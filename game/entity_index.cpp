// Definitions by name, as both games' scripts and levels name them.
#include <cstring>

#include "game/entity.h"
#include "platform/sys/sys.h"

PLIXO_GAME_BEGIN

int32_t G_FindEntity(const char* name) {
    for (int32_t i = 0; i < numEntityDefs && i < ENTITY_MAX_DEFS; i++) {
        if (strcmp(entityDefs[i].name, name) == 0) {
            return i;
        }
    }
    return -1;
}

int32_t G_EntityIndex(const char* name) {
    int32_t d = G_FindEntity(name);
    if (d < 0) {
        Sys_Warning("Unknown entity", name, "G_EntityIndex", "");
    }
    return d;
}

PLIXO_GAME_END
