// Clearing a definition record: the names and the idle distance both games
// start from, then each game's own values (G_ClearEntityDefValues).
#include <cstring>

#include "game/entity.h"
#include "platform/text/text.h"

PLIXO_GAME_BEGIN

void G_ClearEntityDef(int32_t index) {
    if (index < 0 || index >= ENTITY_MAX_DEFS) {
        return;
    }
    EntityDef* d = &entityDefs[index];
    memset(d, 0, sizeof(*d));
    Str_Copy(d->tag, "_", sizeof(d->tag));
    Str_Copy(d->name, "undefined", sizeof(d->name));
    Str_Copy(d->description, " ", sizeof(d->description));
    d->idleDistance = 0.4f;
    G_ClearEntityDefValues(d);
}

PLIXO_GAME_END
