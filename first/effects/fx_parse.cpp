// The EFFECT line of the first game's definition blocks: an effect played
// when the entity is gibbed, dies or fires.
#include <cstring>

#include "effects/effects.h"
#include "game/entity.h"
#include "platform/sys/sys.h"

PLIXO_GAME_BEGIN

namespace {

const char* const kEventWords[ENTITY_EFFECT_EVENTS] = {"GIB", "DYING", "WEAPON"};

// The effect names; a name's place is the id a definition stores.
const char* const kEffectNames[] = {
    "EXPLOSION",    "EXPLOSION_PLASMA", "DEBRIS_CONCRETE", "DEBRIS_GLASS", "DEBRIS_METAL",
    "FORCEFIELD",   "GORE_BLOOD",       "GORE_GIBS",       "LIQUID_CLONE", "LIQUID_LAVA",
    "LIQUID_SLIME", "LIQUID_WATER",     "PAPER",           "POWEROUT",     "SMOKE",
    "SPARKS",       "IMPACT",           "TELEIN",          "TELEOUT",
};

template <size_t N>
int32_t WordIndex(const char* const (&words)[N], const char* word) {
    for (size_t k = 0; k < N; k++) {
        if (strcmp(words[k], word) == 0) {
            return (int32_t)k;
        }
    }
    return -1;
}

}  // namespace

void FX_ParseEffect(const char* line, const char* fileName) {
    // Only the definition being read takes effects; a full table has none.
    if (numEntityDefs < 0 || numEntityDefs >= ENTITY_MAX_DEFS) {
        return;
    }
    EntityDef& d = entityDefs[numEntityDefs];
    char eventWord[ENTITY_TEXT_LENGTH] = "";
    char effectWord[ENTITY_TEXT_LENGTH] = "";
    G_ScanLine(line, "ss", eventWord, sizeof(eventWord), effectWord, sizeof(effectWord));
    int32_t event = WordIndex(kEventWords, eventWord);
    if (event < 0) {
        Sys_Warning("Unknown effect event", eventWord, "FX_ParseEffect", fileName);
        return;
    }
    int32_t count = d.effectCounts[event];
    if (count < 0 || count >= ENTITY_EFFECTS_PER_EVENT) {
        Sys_Warning("Effects slot full", eventWord, "FX_ParseEffect", fileName);
        return;
    }
    int32_t effect = WordIndex(kEffectNames, effectWord);
    if (effect < 0) {
        Sys_Warning("Unknown effect", effectWord, "FX_ParseEffect", fileName);
        return;
    }
    d.effects[event][count] = effect;
    d.effectCounts[event] = count + 1;
}

PLIXO_GAME_END
