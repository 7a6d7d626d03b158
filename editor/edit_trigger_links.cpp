// What the link tools of both editors ask of the pointer and the panel:
// the trigger box or entity under it, whether a multitap already holds a
// target, and whether the panel on show is the multitap's.
#include "editor/editor.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

bool Edit_PointerInTrigger(const Trigger& t) {
    float x = editPointerMap[0];
    float y = editPointerMap[1];
    return (float)t.xMin <= x && x <= (float)t.xMax && (float)t.yMin <= y && y <= (float)t.yMax;
}

int32_t Edit_EntityNearPointer(bool (*skip)(int32_t)) {
    for (int32_t i = 0; i < numEntities && i < ENTITY_MAX; i++) {
        float d = G_Distance((float)editMouseMap[0], (float)editMouseMap[1], entities[i].x, entities[i].y);
        if (d <= EDIT_PICK_RADIUS && !(skip && skip(i))) {
            return i;
        }
    }
    return -1;
}

bool Edit_MultitapHasTarget(const Multitap& tap, int32_t kind, int32_t target) {
    for (int32_t k = 0; k < tap.count && k < MAP_MULTITAP_TARGETS; k++) {
        if (tap.kinds[k] == kind && tap.targets[k] == target) {
            return true;
        }
    }
    return false;
}

void Edit_AppendMultitapTarget(Multitap& tap, int32_t target, int32_t kind) {
    // A full multitap's last target gives way.
    int32_t slot = G_ClampInt(tap.count, 0, MAP_MULTITAP_TARGETS - 1);
    tap.targets[slot] = target;
    tap.kinds[slot] = kind;
    tap.count = slot + 1;
}

bool Edit_MultitapAddShown() {
    return numEditButtons > editBaseButtons + 1 && numEditButtons <= EDIT_MAX_BUTTONS &&
           editButtons[numEditButtons - 1].param == EDIT_CMD_MULTITAP_ADD;
}

PLIXO_GAME_END
