// The sequel's entities name a trigger in their link: a deleted trigger
// takes the links to it along, and the later ones move down one place.
#include "editor/editor.h"

PLIXO_GAME_BEGIN

void Edit_RenumberEntityTriggerLinks(int32_t removed) {
    int32_t named = removed + 1;
    for (int32_t i = 0; i < numEntities && i < ENTITY_MAX; i++) {
        Entity& e = entities[i];
        if (e.link == named) {
            e.link = 0;
        } else if (e.link > named) {
            e.link--;
        }
    }
}

PLIXO_GAME_END
