// Keyword tables of the definition blocks: the look-up both games' STAT
// and sprite-variable parsers use.
#include <cstring>

#include "game/entity.h"

PLIXO_GAME_BEGIN

const DefKeyword* G_FindDefKeyword(const DefKeyword* table, int32_t count, const char* name) {
    for (int32_t k = 0; k < count; k++) {
        if (strcmp(table[k].name, name) == 0) {
            return &table[k];
        }
    }
    return nullptr;
}

PLIXO_GAME_END
