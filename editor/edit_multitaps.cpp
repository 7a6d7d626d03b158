// Multitap tools of object mode: adding and deleting multitaps with the
// triggers' links renumbered, removing a target, linking the selected
// trigger to one, the clean-up before a level is saved, and the panels: the
// selected multitap with its targets, and the list a trigger is linked from.
#include <cstdio>
#include <cstring>

#include "editor/editor.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/map_kept.h"

PLIXO_GAME_BEGIN

namespace {

int32_t MultitapCount() {
    return G_ClampInt(numMapMultitaps, 0, MAP_MAX_MULTITAPS);
}

bool ValidMultitap(int32_t m) {
    return m >= 0 && m < MultitapCount();
}

// Deletes multitap m; the selection stays on a multitap while any is left.
void RemoveMultitap(int32_t m) {
    Str_Copy(editStatus, "Deleting multitap...", sizeof(editStatus));
    Edit_RenumberTriggerLinks(LNK_MTAP, m);
    int32_t count = MultitapCount();
    for (int32_t k = m; k < count - 1; k++) {
        mapMultitaps[k] = mapMultitaps[k + 1];
    }
    Map_NoteRecordRemoved(MAP_KEPT_MULTITAP, m);
    numMapMultitaps = count - 1;
    editSelMultitap = editSelMultitap < numMapMultitaps - 1 ? editSelMultitap : numMapMultitaps - 1;
}

// A target row's text is cut to this many characters.
const int32_t kRowTextLength = 17;

void AddLabel(int32_t x, int32_t y, const char* text, int32_t kind) {
    Edit_AddButton(x, y, text, kind, 0);
}

// "#index: [name]" of a target: an entity by its definition, a trigger by
// its type.
void TargetText(char* text, size_t size, int32_t kind, int32_t target) {
    const char* name = "";
    if (kind == LNK_ENTITY) {
        name = target < numEntities && target < ENTITY_MAX ? G_DefOf(entities[target]).name : "undefined";
    } else if (kind == LNK_TRIGGER && target < numMapTriggers && target < MAP_MAX_TRIGGERS &&
               mapTriggers[target].type < TRIGGER_TYPE_COUNT) {
        name = triggerTypes[mapTriggers[target].type].name;
    }
    snprintf(text, size, "#%d: [%s]", target, name);
    G_TruncateString(text, kRowTextLength);
}

}  // namespace

void Edit_DeselectAllButMultitap() {
    editSelLinedef = -1;
    editSelPolygon = -1;
    editSelTrigger = -1;
    editSelEntity = ENTITY_NONE;
    editDrawing = 0;
    editEntitySelected = 0;
    editPanelPreview = 0;
}

void Edit_AddMultitap() {
    int32_t n = numMapMultitaps;
    if (n < 0 || n >= MAP_MAX_MULTITAPS) {
        return;
    }
    Multitap& tap = mapMultitaps[n];
    tap.count = 0;
    for (int32_t k = 0; k < MAP_MULTITAP_TARGETS; k++) {
        tap.targets[k] = -1;
        tap.kinds[k] = 0;
    }
    numMapMultitaps = n + 1;
    editSelMultitap = n;
    Edit_DeselectAllButMultitap();
    Edit_MultitapPanel();
    Str_Copy(editStatus, "Multitap added", sizeof(editStatus));
}

void Edit_DeleteMultitap() {
    if (MultitapCount() <= 0) {
        editSelMultitap = -1;
        numMapMultitaps = 0;
        return;
    }
    // Without a selection there is nothing to delete.
    if (!ValidMultitap(editSelMultitap)) {
        return;
    }
    RemoveMultitap(editSelMultitap);
    Edit_MultitapPanel();
}

void Edit_LinkTriggerToMultitap(GuiItem button) {
    editSelMultitap = button.param;
    Edit_LinkTriggerToSelectedMultitap();
}

void Edit_LinkTriggerToSelectedMultitap() {
    if (!Edit_SelectedTriggerRecord()) {
        return;
    }
    if (ValidMultitap(editSelMultitap)) {
        // Linked from the list, a trigger always starts active.
        Trigger& t = mapTriggers[editSelTrigger];
        t.link = editSelMultitap + 1;
        t.linkClass = LNK_MTAP;
        Str_Copy(editStatus, "Linked to multitap", sizeof(editStatus));
    }
    Edit_TriggerPanel(editSelTrigger);
}

void Edit_CleanUp() {
    // Entities whose definition was never read would come back as nothing.
    int32_t i = 0;
    while (i < numEntities && i < ENTITY_MAX) {
        if (strcmp(G_DefOf(entities[i]).name, "undefined") != 0) {
            i++;
            continue;
        }
        int32_t before = numEntities;
        Edit_RemoveEntity(i);
        Edit_ClearEntitySelection(true);
        if (numEntities >= before) {
            i++;
        }
    }
    // A multitap without targets passes nothing on. A trigger line kept as
    // read (its type unknown) may link to a multitap by its number: that
    // multitap, and every one before it, stays where it is.
    int32_t m = G_ClampInt(Map_HighestKeptMultitapLink(), -1, MAP_MAX_MULTITAPS) + 1;
    while (m < MultitapCount()) {
        if (mapMultitaps[m].count > 0) {
            m++;
            continue;
        }
        editSelMultitap = m;
        RemoveMultitap(m);
        Edit_MultitapPanel();
        Edit_CutPanel();
        editSelMultitap = -1;
    }
    Edit_TrimMessages();
}

void Edit_MultitapPanel() {
    Edit_DeselectAllButMultitap();
    Edit_CutPanel();
    if (!ValidMultitap(editSelMultitap)) {
        AddLabel(180, 170, "*multiempty", EDIT_KIND_LABEL);
        Edit_AddButton(180, 130, "*multiadd", EDIT_KIND_PLAIN, EDIT_CMD_MULTITAP_ADD);
        return;
    }
    const Multitap& tap = mapMultitaps[editSelMultitap];
    int32_t count = G_ClampInt(tap.count, 0, MAP_MULTITAP_TARGETS);
    char text[EDIT_VALUE_TEXT_LENGTH];
    snprintf(text, sizeof(text), "%d LNK Multitap", count);
    AddLabel(180, 170, text, EDIT_KIND_VALUE_LABEL);
    Edit_AddButton(230, 130, "*multidel", EDIT_KIND_PLAIN, EDIT_CMD_MULTITAP_DELETE);
    Edit_AddButton(180, 150, "*multisel", EDIT_KIND_STEP_DOWN, EDIT_CMD_MULTITAP_STEP);
    Edit_AddButton(50, 150, "*multisel", EDIT_KIND_STEP_UP, EDIT_CMD_MULTITAP_STEP);
    // Four rows to a column.
    int32_t x = 180;
    int32_t y = 90;
    for (int32_t slot = 0; slot < count; slot++) {
        if (y < 30) {
            x += 260;
            y = 90;
        }
        int32_t target = tap.targets[slot];
        if (target >= 0) {
            TargetText(text, sizeof(text), tap.kinds[slot], target);
            AddLabel(x, y, text, EDIT_KIND_LABEL);
        }
        Edit_AddButton(x + 180, y, "*multiunlink", EDIT_KIND_PLAIN, EDIT_CMD_UNLINK_FIRST + slot);
        y -= 20;
    }
    Edit_AddButton(180, 130, "*multiadd", EDIT_KIND_PLAIN, EDIT_CMD_MULTITAP_ADD);
}

void Edit_MultitapListPanel() {
    Edit_CutPanel();
    editPanelPreview = 0;
    Edit_AddButton(180, 170, "*canc", EDIT_KIND_TRIGGER_TYPE_LIST, EDIT_CMD_LIST_CANCEL);
    int32_t x = 180;
    int32_t y = 132;
    char text[32];
    for (int32_t m = 0; m < MultitapCount(); m++) {
        if (y < 1) {
            x += 74;
            y = 170;
        }
        snprintf(text, sizeof(text), "%d [%d]", m, mapMultitaps[m].count);
        Edit_AddButton(x, y, text, EDIT_KIND_MULTITAP_LIST, m);
        y -= 19;
    }
}

PLIXO_GAME_END
