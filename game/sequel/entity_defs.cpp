// The definition table: clearing and lookup by name.
#include <cstring>

#include "game/entity.h"
#include "game/fodder.h"
#include "game/weapon.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

// Puts the definition table into its starting state and answers sound requests for a definition.
// G_ResetDefinitions gives each slot the default template, clears it and leaves index 0 as the one
// counted definition. G_ClearEntityDefValues writes starting values that are not zero, with -1 for
// a reference that names nothing. The sound functions rely on that -1 to tell an unset slot from
// sample 0.
PLIXO_GAME_BEGIN

void G_ClearEntityDefValues(EntityDef* d) {
    d->values[DV_FX_CAMERA] = 100;
    d->values[DV_FX_WADDLE_SPEED] = 100;
    d->values[DV_FX_SMOKE_SPEED] = 100;
    d->values[DV_FX_SMOKE_ALPHA] = 100;
    d->values[DV_FX_FULLANGLE_FACTOR] = 100;
    d->values[DV_AI_HIDE_ANIM] = 250;
    d->values[DV_AI_VIS_RANGE] = 32;
    // Only a definition that names a darkness level shows and hides with
    // the theme's darkness; at 0 every entity would be forced visible.
    d->values[DV_AI_DARKNESS_ACTIVE] = -1;
    d->offsets[DO_FX_CONSTANT_FLOAT][1] = 8;
    // References name nothing until a line sets them: index 0 is the
    // reserved "undefined" definition, not an absent one.
    d->missileDef = -1;
    d->transformDef = -1;
    d->acidDef = -1;
    d->corpseDef = -1;
    d->gibDef = -1;
    d->iconDef = -1;
    d->killFxDef = -1;
    d->collectiveDef = -1;
    // The UNLOCK line of a block also stores -1 for a challenge that is already unlocked, so both
    // cases look the same afterwards.
    d->unlockable = -1;
    d->challenge = -1;
    for (int k = 0; k < ENTITY_ITEM_SLOTS; k++) {
        d->itemDefs[k] = -1;
    }
    for (int k = 0; k < ENTITY_GUN_SLOTS; k++) {
        d->gunDefs[k] = -1;
    }
    for (int k = 0; k < ENTITY_WEAPON_RESPONSES; k++) {
        d->weaponResponse[k] = -1;
    }
    for (int list = 0; list < ENTITY_OBJECT_LISTS; list++) {
        for (int k = 0; k < ENTITY_MAX_OBJECTS; k++) {
            d->objects[list][k].def = -1;
        }
    }
    for (int k = 0; k < ENTITY_MAX_GROUP; k++) {
        d->groupMemberDefs[k] = -1;
    }
    Str_Copy(d->autoTrigger[0], "_", ENTITY_AUTOTRIGGER_LENGTH);
    Str_Copy(d->autoTrigger[1], "NULL", ENTITY_AUTOTRIGGER_LENGTH);
    for (int k = 0; k < ENTITY_MAX_SPRITES; k++) {
        EntitySprite* s = &d->sprites[k];
        s->vars[SV_ALPHA] = 100;
        s->vars[SV_ANGLEFACTOR] = 100;
        s->vars[SV_BIAS_NEG] = 100;
        s->vars[SV_HIDE_TIME] = 200;
    }
    for (int event = 0; event < ENTITY_EFFECT_EVENTS; event++) {
        for (int k = 0; k < ENTITY_EFFECTS_PER_EVENT; k++) {
            d->effects[event][k].type = -1;
        }
    }
    Str_Copy(d->songs[0], "untitled", ENTITY_TEXT_LENGTH);
    Str_Copy(d->songs[1], "untitled", ENTITY_TEXT_LENGTH);
    for (int k = 0; k < ENTITY_SOUND_SLOTS; k++) {
        d->sampleIndexes[k] = -1;
    }
}

void G_ResetDefinitions() {
    G_InitWeapons();
    entityDefaultRecord = G_DefaultEntity();
    for (int32_t i = 0; i < ENTITY_MAX_DEFS; i++) {
        entityTemplates[i] = entityDefaultRecord;
        G_ClearEntityDef(i);
    }
    // G_LoadEntity takes this count as the index of the next definition, so the first one read
    // lands at 1 and leaves the reserved 0 alone.
    numEntityDefs = 1;
    entityTemplates[0].def = 0;
    numEntityAssists = 0;
    gameDroneDef = -1;
    for (int32_t i = 0; i < FODDER_MAX_LISTS; i++) {
        fodderLists[i].count = 0;
        fodderLists[i].mixedMoveTypes = 0;
    }
    numFodderLists = 0;
}

// The range test comes first and shields both array reads. A dynamic slot counts as having a sound
// even while its sample index is -1.
bool G_DefHasSound(const EntityDef& d, int32_t slot) {
    return slot >= 0 && slot < ENTITY_SOUND_SLOTS && (d.sampleIndexes[slot] >= 0 || d.sampleDynamic[slot]);
}

// A slot that is out of range or has no sound is skipped silently, so callers need not ask
// G_DefHasSound first.
void G_PlayDefSound(const EntityDef& d, int32_t slot, Vec2 at, bool acid, bool forced) {
    if (G_DefHasSound(d, slot)) {
        Snd_PlaySampleAtPoint(at, d.sampleIndexes[slot], d.sampleDynamic[slot] != 0, acid, forced);
    }
}

PLIXO_GAME_END
