// Definitions by name, as both games' scripts and levels name them, and
// the checks of a level's placement line before it places one.
#include <cstring>

#include "game/entity.h"
#include "game/entity_placement.h"
#include "game/entity_tables.h"
#include "platform/sys/sys.h"
#include "world/map.h"
#include "world/map_kept.h"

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

int32_t G_PlacedDefinition(const char* line, bool complete, const char* name) {
    // A line the level cannot use is kept, in its place among the
    // entities, for the level writer.
    if (!complete) {
        Map_RefuseLine("Incomplete entity placement", "G_ParseEntitySet", MAP_KEPT_ENTITY, numEntities, line);
        return -1;
    }
    int32_t d = G_EntityIndex(name);
    if (d < 0) {
        Map_KeepUnusedLine(MAP_KEPT_ENTITY, numEntities, line);
    }
    return d;
}

bool G_PlacementHasRoom(bool player) {
    if (player || numEntities < MAP_FILE_ENTITIES) {
        return true;
    }
    Sys_WarningIntOncePerLevel("Entities full", MAP_FILE_ENTITIES, "G_ParseEntitySet", "");
    Map_NoteCut(MAP_CUT_ENTITIES);
    return false;
}

PLIXO_GAME_END
