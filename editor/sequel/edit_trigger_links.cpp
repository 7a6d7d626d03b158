// Links between triggers, entities and multitaps: made with L on what lies
// under the pointer, followed with F, and traced back with O.
#include "editor/editor.h"
#include "platform/text/text.h"
#include "platform/util/util.h"

// Connects a selected entity, trigger or multitap to what lies under the pointer, and walks such
// links in both directions. Entity and trigger links are stored as index + 1, so 0 means no link,
// while multitap targets are plain indexes with a kind beside them. The two public pickers return
// index + 1 or 0 to match the stored form. Opening a panel changes the selection, so the target is
// worked out and checked before the old selection is dropped.
PLIXO_GAME_BEGIN

namespace {

const int32_t kPickClasses = 4;

// Guards the selected trigger and link targets before they index mapTriggers; -1, for no
// selection, fails.
bool Counted(int32_t trigger) {
    return trigger >= 0 && trigger < Edit_TriggerCount();
}

void LinkDefined() {
    Str_Copy(editStatus, "Link defined", sizeof(editStatus));
}

// The first trigger a door state can switch, under the pointer.
int32_t DoorUnderPointer() {
    // Returns a plain index or -1, unlike the public pickers, so the caller adds 1 before storing
    // it.
    for (int32_t i = 0; i < Edit_TriggerCount(); i++) {
        switch (mapTriggers[i].type) {
            case TRIGGER_BRICK:
            case TRIGGER_BRICK2:
            case TRIGGER_DOOR:
            case TRIGGER_EXIT:
            case TRIGGER_PLATFORM:
            case TRIGGER_PORTAL:
                if (Edit_PointerInTrigger(mapTriggers[i])) {
                    return i;
                }
                break;
            default:
                break;
        }
    }
    return -1;
}

// The target must already be in stored form, one above the index. The panel is rebuilt so that it
// shows the new link.
void LinkTrigger(Trigger& t, int32_t target) {
    t.link = target;
    t.linkClass = LNK_TRIGGER;
    Edit_TriggerPanel(editSelTrigger);
}

// Teleports, portals and door states accept just their own kinds of target and return early, so
// they never link to an entity. Other types take an entity near the pointer first and the top
// trigger otherwise. On that general path a link of -2 pointed at index 4 becomes -5, and a link
// of 0 or 3 becomes 5.
void LinkSelectedTrigger() {
    Trigger& t = mapTriggers[editSelTrigger];
    int32_t target;
    switch (t.type) {
        case TRIGGER_TELEPORT:
            target = Edit_TriggerOfTypeAt(TRIGGER_TELEPORT, TRIGGER_EXIT);
            if (target > 0) {
                LinkTrigger(t, target);
            }
            return;
        case TRIGGER_PORTAL:
            target = Edit_TriggerOfTypeAt(TRIGGER_PORTAL, TRIGGER_PORTAL);
            if (target > 0) {
                LinkTrigger(t, target);
                LinkDefined();
            }
            return;
        case TRIGGER_DOORSTATE:
            target = DoorUnderPointer();
            if (target >= 0) {
                LinkTrigger(t, target + 1);
            }
            return;
        default:
            break;
    }
    int32_t index = Edit_EntityNearPointer(nullptr);
    int32_t linkClass = LNK_ENTITY;
    if (index < 0) {
        // Taking 1 off turns the picker's 0 into -1, so one test below covers a miss of both
        // kinds.
        index = Edit_TopTriggerAt() - 1;
        linkClass = LNK_TRIGGER;
    }
    if (index < 0) {
        return;
    }
    // A negative link starts its trigger switched off: the sign stays.
    t.link = t.link < 0 ? -(index + 1) : index + 1;
    t.linkClass = linkClass;
    Edit_TriggerPanel(editSelTrigger);
    LinkDefined();
}

// Passed to Edit_EntityNearPointer as a plain function of the entity, so it has to take the
// multitap from editSelMultitap, which must be a valid index by then.
bool EntityAlreadyTarget(int32_t entity) {
    return Edit_MultitapHasTarget(mapMultitaps[editSelMultitap], LNK_ENTITY, entity);
}

void LinkToSelectedMultitap() {
    Multitap& tap = mapMultitaps[editSelMultitap];
    int32_t kind = LNK_ENTITY;
    int32_t target = Edit_EntityNearPointer(EntityAlreadyTarget);
    if (target < 0) {
        kind = LNK_TRIGGER;
        // Goes from the highest index down and stops at the first match. Triggers this multitap
        // already holds are passed over, so with two overlapping triggers and no entity found, a
        // second press links the other one.
        for (int32_t i = Edit_TriggerCount() - 1; i >= 0 && target < 0; i--) {
            const Trigger& t = mapTriggers[i];
            if (t.type < TRIGGER_TYPE_COUNT && triggerTypes[t.type].targetClass >= 0 && Edit_PointerInTrigger(t) &&
                !Edit_MultitapHasTarget(tap, LNK_TRIGGER, i)) {
                target = i;
            }
        }
    }
    if (target >= 0) {
        Edit_AppendMultitapTarget(tap, target, kind);
        LinkDefined();
    }
    Edit_MultitapPanel();
}

}  // namespace

// The class outranks the index: all triggers are searched for class 0 before class 1 is tried, and
// within a class the highest index wins. With trigger 9 of class 1 and trigger 2 of class 0 under
// the pointer, the result is 3.
int32_t Edit_TopTriggerAt() {
    for (int32_t pickClass = 0; pickClass < kPickClasses; pickClass++) {
        for (int32_t i = Edit_TriggerCount() - 1; i >= 0; i--) {
            const Trigger& t = mapTriggers[i];
            if (t.type < TRIGGER_TYPE_COUNT && triggerTypes[t.type].targetClass == pickClass &&
                Edit_PointerInTrigger(t)) {
                return i + 1;
            }
        }
    }
    return 0;
}

// The selected trigger is skipped, as it often lies under the pointer itself and would be linked
// to itself. The lowest matching index wins.
int32_t Edit_TriggerOfTypeAt(int32_t typeA, int32_t typeB) {
    for (int32_t i = 0; i < Edit_TriggerCount(); i++) {
        const Trigger& t = mapTriggers[i];
        if (i != editSelTrigger && (t.type == typeA || t.type == typeB) && Edit_PointerInTrigger(t)) {
            return i + 1;
        }
    }
    return 0;
}

void Edit_DefineLink() {
    // A single selected entity claims the key even when no trigger is under the pointer; the later
    // cases are then not tried. A group of two or more does not count here.
    if (editEntitySelected && editSelEntity >= 0 && editSelEntity < numEntities && editSelEntity < ENTITY_MAX &&
        numEditGroup < 2) {
        int32_t top = Edit_TopTriggerAt();
        if (top > 0) {
            entities[editSelEntity].link = top;
            Edit_EntityPanel(entities[editSelEntity], editSelEntity);
            LinkDefined();
        }
        return;
    }
    if (Counted(editSelTrigger) && !editDrawing) {
        LinkSelectedTrigger();
        return;
    }
    // The multitap's index outlives its panel, so it alone does not show that the multitap is
    // being edited; Edit_MultitapAddShown is asked as well. The count must leave a free slot
    // before a target is appended.
    if (editSelTrigger < 0 && Edit_MultitapAddShown() && editSelMultitap >= 0 && editSelMultitap < numMapMultitaps &&
        editSelMultitap < MAP_MAX_MULTITAPS && mapMultitaps[editSelMultitap].count < MAP_MULTITAP_TARGETS) {
        LinkToSelectedMultitap();
    }
}

void Edit_FollowLink() {
    if (Counted(editSelTrigger)) {
        const Trigger& t = mapTriggers[editSelTrigger];
        int32_t target = G_TriggerLinkTarget(t.link);
        // A link that leads nowhere returns before anything is deselected, so the current panel
        // stays open.
        if (t.linkClass <= LNK_NONE || target < 0) {
            return;
        }
        // A link number from a file may name nothing that exists.
        if (t.linkClass == LNK_ENTITY && target < numEntities && target < ENTITY_MAX) {
            Edit_DeselectAll(true);
            Edit_EntityPanel(entities[target], target);
        } else if (t.linkClass == LNK_TRIGGER && Counted(target)) {
            Edit_DeselectAll(true);
            Edit_TriggerPanel(target);
        } else if (t.linkClass == LNK_MTAP && target < numMapMultitaps && target < MAP_MAX_MULTITAPS) {
            Edit_DeselectAll(true);
            editSelMultitap = target;
            Edit_MultitapPanel();
        }
        return;
    }
    if (editEntitySelected && editSelEntity >= 0 && editSelEntity < numEntities && editSelEntity < ENTITY_MAX) {
        // An entity's link leads to a trigger: 5 opens trigger 4, and 0 becomes -1, which fails
        // the test below.
        int32_t target = entities[editSelEntity].link - 1;
        if (target >= 0 && Counted(target)) {
            Edit_ClearEntitySelection(true);
            Edit_TriggerPanel(target);
        }
    }
}

void Edit_SelectLinkSource() {
    int32_t target;
    int32_t linkClass;
    // The selected trigger first: the multitap last used stays remembered
    // after its panel has closed.
    if (Counted(editSelTrigger)) {
        target = editSelTrigger;
        linkClass = LNK_TRIGGER;
    } else if (editSelMultitap >= 0) {
        target = editSelMultitap;
        linkClass = LNK_MTAP;
    } else {
        return;
    }
    // Stops at the lowest index that links here; if several triggers do, the others are not shown.
    // When none does, the selection is left as it was.
    for (int32_t i = 0; i < Edit_TriggerCount(); i++) {
        const Trigger& t = mapTriggers[i];
        if (t.linkClass == linkClass && G_TriggerLinkTarget(t.link) == target) {
            Edit_DeselectAll(true);
            Edit_TriggerPanel(i);
            return;
        }
    }
}

PLIXO_GAME_END
