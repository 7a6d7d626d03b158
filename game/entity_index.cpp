// Definitions by name, as both games' scripts and levels name them.
#include <cstring>

#include "game/entity.h"
#include "platform/sys/sys.h"

PLIXO_GAME_BEGIN

int32_t G_EntityIndex(const char* name) {
    for (int32_t i = 0; i < numEntityDefs; i++) {
        if (strcmp(entityDefs[i].name, name) == 0) {
            return i;
        }
    }
    Sys_Warning("Unknown entity", name, "G_EntityIndex", "");
    return -1;
}

PLIXO_GAME_END
