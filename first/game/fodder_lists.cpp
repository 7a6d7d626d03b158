// The first game's sixteen numbered cannon-fodder lists, the random pick
// of a member, and the registration of the dynamic sprites a definition
// and what it refers to need in a level.
#include "game/entity.h"
#include "game/fodder.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

FodderList fodderLists[FODDER_MAX_LISTS];

void G_ParseCannonFodder(const char* line) {
    int32_t number = 0;
    char name[ENTITY_NAME_LENGTH] = "";
    G_ScanLine(line, "ds", &number, name, sizeof(name));
    if (number < 1 || number > FODDER_MAX_LISTS) {
        Sys_WarningInt("Invalid cannon fodder index", number, "G_ParseCannonFodder", "");
        return;
    }
    FodderList* list = &fodderLists[number - 1];
    if (list->count >= FODDER_MAX_MEMBERS) {
        Sys_WarningInt("Too many entities in fodder list", number, "G_ParseCannonFodder", "");
        return;
    }
    G_AddFodderMember(list, G_EntityIndex(name));
}

int32_t G_PickFodderMember() {
    if (mapFodderList < 1 || mapFodderList > FODDER_MAX_LISTS) {
        return -1;
    }
    const FodderList& list = fodderLists[mapFodderList - 1];
    int32_t place = G_RandomFodderPlace(G_ClampInt(list.count, 0, FODDER_MAX_MEMBERS));
    return place < 0 ? -1 : list.members[place];
}

void G_RegisterEntitySprites(int32_t d) {
    if (!G_ValidDef(d) || d >= ENTITY_MAX_DEFS) {
        return;
    }
    EntityDef* def = &entityDefs[d];
    for (int32_t k = 0; k < ENTITY_MAX_SPRITES; k++) {
        if (def->sprites[k].dynamic > 0 && def->spriteNames[k][0]) {
            def->spriteIndexes[k] = GL_RegisterSpriteDynamic(def->spriteNames[k]);
        }
    }
}

namespace {

// The reference stats that name definitions; the texture, darkness,
// trigger and voiceover among them name none.
const int32_t kDefinitionStats[] = {
    STAT_MISSILE, STAT_ITEM, STAT_ITEM + 1, STAT_ITEM + 2, STAT_GIB,
    STAT_GUNENTITY, STAT_ICON, STAT_CORPSE, STAT_KILLFX,
};

}  // namespace

void G_PreloadEntity(int32_t d) {
    if (!G_ValidDef(d) || d >= ENTITY_MAX_DEFS || entityDefs[d].flags[DEF_PRELOADED]) {
        return;
    }
    const EntityDef& def = entityDefs[d];
    G_RegisterEntitySprites(d);
    for (int32_t stat : kDefinitionStats) {
        G_RegisterEntitySprites(def.stats[stat]);
    }
    // The random missile variants follow the missile in the script.
    int32_t missile = def.stats[STAT_MISSILE];
    if (missile >= 0) {
        int32_t variants = G_ClampInt(def.stats[STAT_MISSILE_RANDOMIZER], 0, numEntityDefs);
        for (int32_t k = 1; k <= variants && missile + k < numEntityDefs; k++) {
            G_RegisterEntitySprites(missile + k);
        }
    }
    int32_t members = G_ClampInt(entityTemplates[d].groupCount, 0, ENTITY_MAX_GROUP);
    for (int32_t k = 0; k < members; k++) {
        G_RegisterEntitySprites(def.groupDefs[k]);
    }
    entityDefs[d].flags[DEF_PRELOADED] = 1;
}

void G_PreloadFodderList(int32_t list) {
    if (list < 1 || list > FODDER_MAX_LISTS) {
        return;
    }
    const FodderList& f = fodderLists[list - 1];
    for (int32_t k = 0; k < f.count && k < FODDER_MAX_MEMBERS; k++) {
        G_PreloadEntity(f.members[k]);
    }
}

PLIXO_GAME_END
