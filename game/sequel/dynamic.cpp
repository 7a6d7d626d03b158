// On-demand sprites and samples: a level loads only the art and sound that
// the definitions it places can produce. The flags are worked out once at
// game start; the walk over what a definition references runs per level.
#include "game/entity.h"
#include "game/move.h"
#include "game/weapon.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"

PLIXO_GAME_BEGIN

int32_t entityNeedList[ENTITY_MAX_DEFS];
int32_t numEntityNeeded = 0;
int32_t entityMeasuredList[ENTITY_MAX_DEFS];
int32_t numEntityMeasured = 0;

namespace {

const int32_t kSingleRefs = 10;

// Definitions whose walk has begun and not yet ended. A group member walk
// starts a fresh measured list, so a member whose references lead back to
// its leader would walk the leader again without end.
uint8_t walking[ENTITY_MAX_DEFS];

bool InTable(int32_t d) {
    return d >= 0 && d < numEntityDefs && d < ENTITY_MAX_DEFS;
}

bool Listed(const int32_t* list, int32_t count, int32_t d) {
    for (int32_t k = 0; k < count; k++) {
        if (list[k] == d) {
            return true;
        }
    }
    return false;
}

void AddNeeded(int32_t d) {
    if (numEntityNeeded < ENTITY_MAX_DEFS && !Listed(entityNeedList, numEntityNeeded, d)) {
        entityNeedList[numEntityNeeded++] = d;
    }
}

// The three randomised ranges of a definition: a first definition and how
// many follow it. The count is cut where the table ends.
struct DefRange {
    int32_t first;
    int32_t count;
};

int32_t Ranges(const EntityDef& def, DefRange out[3]) {
    const int32_t firsts[3] = {def.transformDef, def.missileDef, def.itemDefs[0]};
    const int32_t counts[3] = {def.values[DV_AI_TRANSFORM_RANDOMIZER], def.values[DV_MISSILE_RANDOMIZER],
                               def.values[DV_AI_ITEM_RANDOMIZER]};
    for (int32_t k = 0; k < 3; k++) {
        out[k].first = firsts[k];
        int32_t c = counts[k] > 0 ? counts[k] : 0;
        if (InTable(firsts[k]) && c > numEntityDefs - 1 - firsts[k]) {
            c = numEntityDefs - 1 - firsts[k];
        }
        out[k].count = c;
    }
    return 3;
}

void SingleRefs(const EntityDef& def, int32_t out[kSingleRefs]) {
    out[0] = def.itemDefs[1];
    out[1] = def.itemDefs[2];
    out[2] = def.acidDef;
    out[3] = def.corpseDef;
    out[4] = def.gibDef;
    out[5] = def.gunDefs[0];
    out[6] = def.gunDefs[1];
    out[7] = def.gunDefs[2];
    out[8] = def.iconDef;
    out[9] = def.killFxDef;
}

// The fire definitions of the template's weapon slot, and for the slots
// that only entities use the guns of the primary fire. -1 where none.
int32_t WeaponRefs(int32_t d, int32_t out[5]) {
    for (int32_t k = 0; k < 5; k++) {
        out[k] = -1;
    }
    int32_t slot = entityTemplates[d].weaponSlot;
    if (slot < 0 || slot >= WEAPON_MAX_SLOTS) {
        return 0;
    }
    out[0] = weaponSlots[slot].primary;
    out[1] = weaponSlots[slot].alternate;
    if (slot >= WEAPON_PLAYER_SLOTS && InTable(out[0])) {
        for (int32_t k = 0; k < ENTITY_GUN_SLOTS; k++) {
            out[2 + k] = entityDefs[out[0]].gunDefs[k];
        }
    }
    return 5;
}

void TakeFlags(EntityDef* def, int32_t from) {
    if (!InTable(from)) {
        return;
    }
    def->dynamicSprites |= entityDefs[from].dynamicSprites;
    def->dynamicSounds |= entityDefs[from].dynamicSounds;
}

bool Walkable(int32_t d) {
    return InTable(d) && !Listed(entityMeasuredList, numEntityMeasured, d) && !entityDefs[d].measured;
}

}  // namespace

void G_PropagateDynamicFlags(int32_t d) {
    if (!InTable(d)) {
        return;
    }
    EntityDef* def = &entityDefs[d];
    DefRange ranges[3];
    Ranges(*def, ranges);
    for (const DefRange& r : ranges) {
        if (!InTable(r.first)) {
            continue;
        }
        for (int32_t k = 0; k <= r.count; k++) {
            if (r.first + k != d) {
                TakeFlags(def, r.first + k);
            }
        }
    }
    int32_t singles[kSingleRefs];
    SingleRefs(*def, singles);
    for (int32_t ref : singles) {
        TakeFlags(def, ref);
    }
    int32_t weapon[5];
    WeaponRefs(d, weapon);
    for (int32_t ref : weapon) {
        TakeFlags(def, ref);
    }
    for (int32_t list = 0; list < ENTITY_OBJECT_LISTS; list++) {
        int32_t count = G_ClampInt(def->objectCounts[list], 0, ENTITY_MAX_OBJECTS);
        for (int32_t k = 0; k < count; k++) {
            TakeFlags(def, def->objects[list][k].def);
        }
    }
}

void G_ClearDynamicData() {
    numEntityNeeded = 0;
    numEntityMeasured = 0;
    for (int32_t k = 0; k < ENTITY_MAX_DEFS; k++) {
        entityNeedList[k] = -1;
        entityMeasuredList[k] = -1;
        entityDefs[k].measured = 0;
        walking[k] = 0;
    }
}

void G_MeasureEntity(int32_t d) {
    if (!InTable(d)) {
        return;
    }
    if (entityDefs[d].dynamicSprites || entityDefs[d].dynamicSounds) {
        numEntityMeasured = 0;
        G_MeasureDynamicData(d);
    }
}

void G_MeasureDynamicData(int32_t d) {
    if (!InTable(d)) {
        return;
    }
    EntityDef* def = &entityDefs[d];
    if (Listed(entityMeasuredList, numEntityMeasured, d) || (!def->dynamicSprites && !def->dynamicSounds) ||
        def->measured || walking[d]) {
        return;
    }
    walking[d] = 1;
    Sys_Printf("\t\t\t- Measuring dynamic data for: %s", def->name);
    AddNeeded(d);
    if (numEntityMeasured < ENTITY_MAX_DEFS) {
        entityMeasuredList[numEntityMeasured++] = d;
    }

    DefRange ranges[3];
    Ranges(*def, ranges);
    for (const DefRange& r : ranges) {
        if (!InTable(r.first)) {
            continue;
        }
        // A range whose first definition is measured already still needs
        // the rest: each one is checked on its own.
        if (Walkable(r.first)) {
            G_MeasureDynamicData(r.first);
        }
        for (int32_t k = 1; k <= r.count; k++) {
            if (r.first + k != d) {
                G_MeasureDynamicData(r.first + k);
            }
        }
    }
    int32_t singles[kSingleRefs];
    SingleRefs(*def, singles);
    for (int32_t ref : singles) {
        if (Walkable(ref)) {
            G_MeasureDynamicData(ref);
        }
    }
    int32_t weapon[5];
    WeaponRefs(d, weapon);
    for (int32_t ref : weapon) {
        if (Walkable(ref)) {
            G_MeasureDynamicData(ref);
        }
    }
    // An attachment is drawn with its own sprites, but nothing it
    // references is ever produced through it.
    for (int32_t list = 0; list < ENTITY_OBJECT_LISTS; list++) {
        int32_t count = G_ClampInt(def->objectCounts[list], 0, ENTITY_MAX_OBJECTS);
        for (int32_t k = 0; k < count; k++) {
            if (InTable(def->objects[list][k].def)) {
                AddNeeded(def->objects[list][k].def);
            }
        }
    }
    int32_t members = G_ClampInt(entityTemplates[d].groupCount, 0, ENTITY_MAX_GROUP);
    for (int32_t k = 0; k < members; k++) {
        numEntityMeasured = 0;
        int32_t member = def->groupMemberDefs[k];
        if (InTable(member) && !entityDefs[member].measured) {
            G_MeasureDynamicData(member);
        }
    }
    def->measured = 1;
    walking[d] = 0;
}

void G_LoadDynamicData() {
    for (int32_t n = 0; n < numEntityNeeded && n < ENTITY_MAX_DEFS; n++) {
        int32_t d = entityNeedList[n];
        if (!InTable(d)) {
            continue;
        }
        EntityDef* def = &entityDefs[d];
        if (def->dynamicSprites) {
            for (int32_t k = 0; k < ENTITY_MAX_SPRITES; k++) {
                if (def->sprites[k].dynamic && def->dynamicSpriteNames[k][0] != '\0') {
                    def->spriteIndexes[k] = GL_RegisterSpriteDynamic(def->dynamicSpriteNames[k]);
                }
            }
        }
        if (def->dynamicSounds) {
            for (int32_t k = 0; k < ENTITY_SOUND_SLOTS; k++) {
                if (def->sampleDynamic[k] && def->sampleNames[k][0] != '\0') {
                    def->sampleIndexes[k] = Snd_GetSampleDynamic(def->sampleNames[k], k == S_LOOP || k == S_LOOP_ALT);
                }
            }
        }
    }
}

PLIXO_GAME_END
