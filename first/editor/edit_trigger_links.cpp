// The first game's links: L links the selected trigger (or the multitap on
// show) to what lies under the pointer, F selects what a trigger links to,
// and O selects the trigger that links to the selection.
#include <cstdio>

#include "editor/editor.h"
#include "platform/text/text.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

namespace {

bool Counted(int32_t trigger) {
    return trigger >= 0 && trigger < Edit_TriggerCount();
}

bool ValidMultitap(int32_t m) {
    return m >= 0 && m < numMapMultitaps && m < MAP_MAX_MULTITAPS;
}

bool IsLinkSource(int32_t type) {
    switch (type) {
        case TRIGGER_ALWAYS:
        case TRIGGER_DELAY:
        case TRIGGER_FIELD:
        case TRIGGER_LOCK:
        case TRIGGER_PULSE:
        case TRIGGER_RESTORE:
        case TRIGGER_ROTAWAY:
        case TRIGGER_TERMINAL:
        case TRIGGER_TRIGGER:
            return true;
        default:
            return false;
    }
}

bool DoorStateTarget(int32_t type) {
    return type == TRIGGER_BRICK || type == TRIGGER_DOOR || type == TRIGGER_EXIT || type == TRIGGER_PLATFORM;
}

// The first trigger other than the selected one under the pointer whose
// type passes, -1 none.
int32_t FirstTriggerAt(bool (*passes)(int32_t type)) {
    for (int32_t i = 0; i < Edit_TriggerCount(); i++) {
        if (i != editSelTrigger && passes(mapTriggers[i].type) && Edit_PointerInTrigger(mapTriggers[i])) {
            return i;
        }
    }
    return -1;
}

bool IsTeleport(int32_t type) {
    return type == TRIGGER_TELEPORT;
}

void SetLink(Trigger& t, int32_t link, int32_t linkClass) {
    t.link = link;
    t.linkClass = linkClass;
    Edit_TriggerPanel(editSelTrigger);
}

void LinkSelectedTrigger() {
    Trigger& t = mapTriggers[editSelTrigger];
    if (IsLinkSource(t.type)) {
        // A negative link starts its trigger switched off: the sign stays.
        int32_t entity = Edit_EntityNearPointer(nullptr);
        if (entity >= 0) {
            SetLink(t, G_FlipInt(entity + 1, t.link < 0), LNK_ENTITY);
            Str_Copy(editStatus, "Link defined", sizeof(editStatus));
            return;
        }
        int32_t target = -1;
        for (int32_t i = 0; i < Edit_TriggerCount(); i++) {
            if (i != editSelTrigger && Edit_PointerInTrigger(mapTriggers[i]) && Edit_IsLinkTarget(i)) {
                target = i;
            }
        }
        if (target >= 0) {
            SetLink(t, G_FlipInt(target + 1, t.link < 0), LNK_TRIGGER);
            Str_Copy(editStatus, "Link defined", sizeof(editStatus));
        }
        return;
    }
    int32_t target = -1;
    if (t.type == TRIGGER_DOORSTATE) {
        target = FirstTriggerAt(DoorStateTarget);
    } else if (t.type == TRIGGER_TELEPORT) {
        target = FirstTriggerAt(IsTeleport);
    }
    if (target >= 0) {
        SetLink(t, target + 1, LNK_TRIGGER);
    }
}

// Only the first entity near the pointer counts: once the multitap holds
// it, L goes on to the trigger under the pointer, never to an entity
// further along the table.
void LinkToSelectedMultitap() {
    Multitap& tap = mapMultitaps[editSelMultitap];
    int32_t kind = LNK_ENTITY;
    int32_t target = Edit_EntityNearPointer(nullptr);
    if (target >= 0 && Edit_MultitapHasTarget(tap, LNK_ENTITY, target)) {
        target = -1;
    }
    if (target < 0) {
        kind = LNK_TRIGGER;
        for (int32_t i = 0; i < Edit_TriggerCount(); i++) {
            if (Edit_PointerInTrigger(mapTriggers[i]) && Edit_IsLinkTarget(i) &&
                !Edit_MultitapHasTarget(tap, LNK_TRIGGER, i)) {
                target = i;
            }
        }
    }
    if (target >= 0) {
        Edit_AppendMultitapTarget(tap, target, kind);
    }
    Edit_MultitapPanel();
}

// Whether the trigger links, directly or through a multitap, to the target
// of that class.
bool Owns(const Trigger& t, int32_t linkClass, int32_t target) {
    int32_t linked = G_TriggerLinkTarget(t.link);
    if (t.linkClass == linkClass && linked == target) {
        return true;
    }
    bool relayed = linkClass == LNK_ENTITY || linkClass == LNK_TRIGGER;
    return relayed && t.linkClass == LNK_MTAP && ValidMultitap(linked) &&
           Edit_MultitapHasTarget(mapMultitaps[linked], linkClass, target);
}

}  // namespace

bool Edit_IsLinkTarget(int32_t trigger) {
    if (!Counted(trigger)) {
        return false;
    }
    switch (mapTriggers[trigger].type) {
        case TRIGGER_LOCK:
        case TRIGGER_TERMINAL:
        case TRIGGER_TRIGGER:
        case TRIGGER_WATER:
        case TRIGGER_WATERFALL:
            return false;
        default:
            return true;
    }
}

void Edit_DefineLink() {
    if (Counted(editSelTrigger) && !editDrawing) {
        LinkSelectedTrigger();
        return;
    }
    if (editSelTrigger < 0 && Edit_MultitapAddShown() && ValidMultitap(editSelMultitap) &&
        mapMultitaps[editSelMultitap].count < MAP_MULTITAP_TARGETS) {
        LinkToSelectedMultitap();
    }
}

void Edit_FollowLink() {
    if (!Counted(editSelTrigger)) {
        return;
    }
    const Trigger& t = mapTriggers[editSelTrigger];
    int32_t target = G_TriggerLinkTarget(t.link);
    // A link number from a file may name nothing that exists: then F stays.
    if (t.linkClass == LNK_ENTITY && target >= 0 && target < numEntities && target < ENTITY_MAX) {
        Edit_DeselectAll(true);
        Edit_EntityPanel(entities[target], target);
    } else if (t.linkClass == LNK_TRIGGER && Counted(target)) {
        Edit_DeselectAll(true);
        Edit_TriggerPanel(target);
    } else if (t.linkClass == LNK_MTAP && ValidMultitap(target)) {
        Edit_DeselectAll(true);
        editSelMultitap = target;
        Edit_MultitapPanel();
    }
}

void Edit_SelectLinkSource() {
    int32_t target;
    int32_t linkClass;
    bool entitySelected = false;
    if (Counted(editSelTrigger)) {
        target = editSelTrigger;
        linkClass = LNK_TRIGGER;
    } else if (ValidMultitap(editSelMultitap)) {
        target = editSelMultitap;
        linkClass = LNK_MTAP;
    } else if (editEntitySelected && editSelEntity >= 0 && editSelEntity < numEntities) {
        target = editSelEntity;
        linkClass = LNK_ENTITY;
        entitySelected = true;
    } else {
        return;
    }
    for (int32_t i = 0; i < Edit_TriggerCount(); i++) {
        const Trigger& t = mapTriggers[i];
        if (!Owns(t, linkClass, target)) {
            continue;
        }
        if (entitySelected) {
            Edit_ClearEntitySelection(true);
        }
        Edit_TriggerPanel(i);
        const char* name = t.type >= 0 && t.type < TRIGGER_TYPE_COUNT ? triggerTypes[t.type].name : "";
        snprintf(editStatus, sizeof(editStatus), "Trigger owner: (%d) %s", i, name);
        return;
    }
    Str_Copy(editStatus, "No owner found", sizeof(editStatus));
}

PLIXO_GAME_END
