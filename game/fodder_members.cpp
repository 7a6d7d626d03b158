// The members of a cannon-fodder list as both games keep them: how one is
// added and how a random one is picked.
#include "game/entity.h"
#include "game/fodder.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

void G_AddFodderMember(FodderList* list, int32_t def) {
    list->members[list->count] = def;
    if (def < 0) {
        return;
    }
    if (list->count > 0) {
        int32_t previous = list->members[list->count - 1];
        if (G_ValidDef(previous) && G_ValidDef(def) &&
            entityTemplates[previous].moveType != entityTemplates[def].moveType) {
            list->mixedMoveTypes = 1;
        }
    }
    list->count++;
}

int32_t G_RandomFodderPlace(int32_t count) {
    if (count <= 0) {
        return -1;
    }
    return count == 1 ? 0 : G_ClampInt(G_RandomInt(count - 1), 0, count - 1);
}

PLIXO_GAME_END
