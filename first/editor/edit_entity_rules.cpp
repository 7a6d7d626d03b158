// The first game's own entity-tool rules: which definitions show a turn
// button in the entity panel.
#include <cstring>

#include "editor/editor.h"

PLIXO_GAME_BEGIN

const char* Edit_EntityTurnButton(const EntityDef& def, const Entity& record) {
    int32_t think = Edit_DefThink(def);
    int32_t allowed = Edit_FacingAllowed(def);
    bool named = def.name[0] && strcmp(def.name, "undefined") != 0;
    // A definition that may face either way: named, not locked, no item,
    // and drawn with sprites or thinking; the lock can be lifted all the same.
    bool turns = named && !Edit_FaceLock(def) && think != AI_ITEM && (allowed > 0 || (allowed == 0 && think != AI_NONE));
    if (!turns && Edit_FaceLockOverride(def) == 0) {
        return nullptr;
    }
    return Edit_IsFreeAimer(record) ? "*entaim" : "*entface";
}

PLIXO_GAME_END
