// Trigger tools: drawing a new trigger with two presses, deleting one with
// every reference renumbered, pasting the copied one, moving the box.
#include <cstdio>

#include "editor/editor.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/map_kept.h"

// Keeps the level's triggers in a table without gaps, where multitaps, links and entities refer to
// a trigger by its index. A trigger being drawn sits in the record just past the counted ones and
// joins the level only when the second press raises numMapTriggers. Deleting therefore corrects
// the references first, then closes the gap and lowers the count. The tools share editSelTrigger,
// editDrawing and the snapped pointer, and show their result through Edit_TriggerPanel.
PLIXO_GAME_BEGIN

namespace {

bool Drawn(int32_t trigger) {
    return editDrawing && trigger == numMapTriggers && trigger >= 0 && trigger < MAP_MAX_TRIGGERS;
}

// One step toward zero keeps a link number's sign (its start state) and
// names the target that moved down one place.
int32_t TowardZero(int32_t link) {
    // A link of 5 becomes 4 and -5 becomes -4. A link of 0 would become 1, so call this only for
    // links that name a later target.
    return link > 0 ? link - 1 : link + 1;
}

void CutPanelInObjectMode() {
    if (editMode == EDIT_MODE_OBJECTS) {
        Edit_CutPanel();
    }
}

// Removes every multitap entry that names the deleted trigger and moves
// the entries of later triggers down with them.
void RenumberMultitaps(int32_t removed) {
    for (int32_t m = 0; m < numMapMultitaps && m < MAP_MAX_MULTITAPS; m++) {
        Multitap& tap = mapMultitaps[m];
        int32_t slot = 0;
        // The limit is read anew each round because an unlink shortens the list. With trigger 5
        // removed, targets 2, 5, 7, 5 end as 2, 6.
        while (slot < G_ClampInt(tap.count, 0, MAP_MULTITAP_TARGETS)) {
            if (tap.kinds[slot] == LNK_TRIGGER && tap.targets[slot] == removed) {
                Edit_UnlinkMultitapTarget(m, slot, false);
                // The next entry has moved into this slot, so the slot must be looked at again
                // before stepping on.
                continue;
            }
            if (tap.kinds[slot] == LNK_TRIGGER && tap.targets[slot] > removed) {
                tap.targets[slot]--;
            }
            slot++;
        }
    }
}

}  // namespace

// Takes the top left corner, then the bottom right. The index is checked against the table and not
// the count, so the uncounted record being drawn can be set too.
void Edit_SetTriggerRect(int32_t trigger, int32_t xMin, int32_t yMax, int32_t xMax, int32_t yMin) {
    if (trigger < 0 || trigger >= MAP_MAX_TRIGGERS) {
        return;
    }
    Trigger& t = mapTriggers[trigger];
    t.xMin = xMin;
    t.yMax = yMax;
    t.xMax = xMax;
    t.yMin = yMin;
}

void Edit_AddTrigger() {
    Edit_ClearEntitySelection(true);
    Edit_DeselectLinedef();
    CutPanelInObjectMode();
    int32_t x = editMouseMap[0];
    int32_t y = editMouseMap[1];
    if (editDrawing && Drawn(editSelTrigger)) {
        Trigger& t = mapTriggers[editSelTrigger];
        // A box needs a width and a height.
        if (x == t.xMin || y == t.yMax) {
            return;
        }
        // The first press is kept before the edges are overwritten, so the box comes out ordered
        // whichever way it was drawn: presses at (64, 128) and (32, 160) give x 32 to 64 and y 128
        // to 160.
        int32_t firstX = t.xMin;
        int32_t firstY = t.yMax;
        if (x < firstX) {
            t.xMin = x;
            t.xMax = firstX;
        } else {
            t.xMax = x;
        }
        if (y > firstY) {
            t.yMax = y;
            t.yMin = firstY;
        } else {
            t.yMin = y;
        }
        editDrawing = 0;
        Edit_TriggerPanel(editSelTrigger);
        numMapTriggers++;
        Str_Copy(editStatus, "Trigger defined", sizeof(editStatus));
        return;
    }
    if (numMapTriggers >= EDIT_MAX_TRIGGERS || numMapTriggers < 0) {
        Edit_DeselectTrigger();
        return;
    }
    int32_t n = numMapTriggers;
    Trigger& t = mapTriggers[n];
    Edit_ClearTriggerValues(t);
    Edit_SetTriggerRect(n, x, y, x, y);
    t.width = 0;
    t.height = 0;
    t.type = TRIGGER_WATER;
    Edit_TriggerPanel(n);
    Edit_ApplyTriggerDefaults(t);
    // Built again so that the panel shows the defaults just applied.
    Edit_TriggerPanel(n);
    editDrawing = 1;
    Str_Copy(editStatus, "Trigger started", sizeof(editStatus));
}

void Edit_DeleteTrigger() {
    if (editDrawing && Drawn(editSelTrigger)) {
        // The record being drawn was never counted: it is simply left.
        CutPanelInObjectMode();
        editDrawing = 0;
        editSelTrigger = -1;
        return;
    }
    int32_t s = editSelTrigger;
    if (s < 0 || s >= Edit_TriggerCount()) {
        return;
    }
    Str_Copy(editStatus, "Deleting trigger...", sizeof(editStatus));
    // References are corrected while the count still covers the last trigger; lowering it first
    // would leave that trigger's own link unchanged.
    RenumberMultitaps(s);
    Edit_RenumberTriggerLinks(LNK_TRIGGER, s);
    Edit_RenumberEntityTriggerLinks(s);
    int32_t count = Edit_TriggerCount();
    // Deleting 3 of 6 moves records 4 and 5 to 3 and 4; deleting the last one moves nothing.
    for (int32_t i = s; i < count - 1; i++) {
        mapTriggers[i] = mapTriggers[i + 1];
    }
    Map_NoteRecordRemoved(MAP_KEPT_TRIGGER, s);
    numMapTriggers = count - 1;
    CutPanelInObjectMode();
    editDrawing = 0;
    editSelTrigger = -1;
}

void Edit_DeselectTrigger() {
    CutPanelInObjectMode();
    // Linedefs and polygons share this flag, so it is cleared only when a trigger was selected.
    if (editSelTrigger >= 0) {
        editDrawing = 0;
    }
    editSelTrigger = -1;
}

void Edit_TriggerPaste() {
    if (numMapTriggers >= EDIT_MAX_TRIGGERS - 1) {
        Sys_WarningInt("Triggers are full!", EDIT_MAX_TRIGGERS, "Edit_TriggerPaste", "");
        return;
    }
    // Nothing was copied yet: a trigger without a type has no level line.
    const Trigger& copied = editTriggerClipboard;
    int32_t type = copied.type;
    if (type < 0 || type >= TRIGGER_TYPE_COUNT || !triggerTypes[type].name[0]) {
        return;
    }
    Edit_DeselectAll(true);
    int32_t n = G_ClampInt(numMapTriggers, 0, EDIT_MAX_TRIGGERS - 1);
    Trigger& t = mapTriggers[n];
    t = copied;
    // Taken in 64 bits, since the difference of two 32-bit coordinates can overflow.
    int64_t width = (int64_t)copied.xMax - copied.xMin;
    int64_t height = (int64_t)copied.yMax - copied.yMin;
    int32_t x = editMouseMap[0];
    int32_t y = editMouseMap[1];
    // A copied box far out keeps what of it fits.
    Edit_SetTriggerRect(n, x, y, G_SaturateInt(x + width), G_SaturateInt(y - height));
    t.object = -1;
    numMapTriggers = n + 1;
    Edit_TriggerPanel(n);
}

void Edit_MoveTrigger() {
    int32_t s = editSelTrigger;
    if (s < 0 || s >= MAP_MAX_TRIGGERS || (s >= numMapTriggers && !Drawn(s))) {
        return;
    }
    Trigger& t = mapTriggers[s];
    int32_t fromX = editGrabPoint[0];
    int32_t fromY = editGrabPoint[1];
    // A grabbed corner is measured from its own place, so it lands on the pointer and the whole
    // box follows; otherwise the distance runs from the grab point.
    if (editGrabbedPart >= 0 && editGrabbedPart < EDIT_CORNERS) {
        fromX = editGrabbedPart == 0 || editGrabbedPart == 3 ? t.xMin : t.xMax;
        fromY = editGrabbedPart == 0 || editGrabbedPart == 2 ? t.yMax : t.yMin;
    }
    int32_t dx = editMouseMap[0] - fromX;
    int32_t dy = editMouseMap[1] - fromY;
    Edit_SetTriggerRect(s, t.xMin + dx, t.yMax + dy, t.xMax + dx, t.yMin + dy);
    // Building the panel also sets the grab point to the pointer, so the next call of a drag adds
    // only the further distance.
    Edit_TriggerPanel(s);
}

int32_t Edit_FindExitTrigger() {
    for (int32_t i = 0; i < Edit_TriggerCount(); i++) {
        if (mapTriggers[i].type == TRIGGER_EXIT && i != editSelTrigger) {
            return i;
        }
    }
    return -1;
}

void Edit_RenumberTriggerLinks(int32_t linkClass, int32_t removed) {
    for (int32_t i = 0; i < Edit_TriggerCount(); i++) {
        Trigger& t = mapTriggers[i];
        // The same number means a different record in each link class, so other classes stay
        // untouched.
        if (t.linkClass != linkClass) {
            continue;
        }
        int32_t target = G_TriggerLinkTarget(t.link);
        if (target == removed) {
            t.link = 0;
            t.linkClass = LNK_NONE;
        } else if (target > removed) {
            t.link = TowardZero(t.link);
        }
    }
}

void Edit_UnlinkMultitapTarget(int32_t multitap, int32_t slot, bool rebuild) {
    if (multitap < 0 || multitap >= numMapMultitaps || multitap >= MAP_MAX_MULTITAPS) {
        return;
    }
    Multitap& tap = mapMultitaps[multitap];
    int32_t count = G_ClampInt(tap.count, 0, MAP_MULTITAP_TARGETS);
    if (slot < 0 || slot >= count) {
        return;
    }
    // Targets and kinds are parallel arrays and must move down together to keep their order and
    // pairing.
    for (int32_t k = slot; k < count - 1; k++) {
        tap.targets[k] = tap.targets[k + 1];
        tap.kinds[k] = tap.kinds[k + 1];
    }
    tap.targets[count - 1] = -1;
    tap.kinds[count - 1] = LNK_MTAP;
    tap.count = count - 1;
    if (rebuild) {
        Edit_MultitapPanel();
    }
}

PLIXO_GAME_END
