// Multitap tools of object mode: adding and deleting multitaps with the
// triggers' links renumbered, removing a target, linking the selected
// trigger to one, and the clean-up before a level is saved.
#include <cstdio>
#include <cstring>

#include "editor/editor.h"
#include "platform/text/text.h"
#include "platform/util/util.h"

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
    numMapMultitaps = count - 1;
    editSelMultitap = editSelMultitap < numMapMultitaps - 1 ? editSelMultitap : numMapMultitaps - 1;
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
        G_DeleteEntity(i);
        Edit_ClearEntitySelection(true);
        if (numEntities >= before) {
            i++;
        }
    }
    // A multitap without targets passes nothing on.
    int32_t m = 0;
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

PLIXO_GAME_END
