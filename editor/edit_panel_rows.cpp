// Rows both games' trigger panels are built from: a value's arrow pair, a trigger's texture field, its option button, the
// line naming what it links to; and the list of trigger types to choose
// from.
#include <cstdio>

#include "editor/editor.h"
#include "platform/text/text.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

namespace {

const int32_t kValueColumn = 250;

}  // namespace

// A trigger panel starts afresh: a drawing left unfinished outside polygon
// mode ends, the grab point is the pointer's, and the trigger alone is
// selected.
void Edit_BeginTriggerPanel(int32_t trigger) {
    if (editMode != EDIT_MODE_POLYGONS && editSelTrigger < 0) {
        editDrawing = 0;
    }
    Edit_CutPanel();
    editGrabPoint[0] = editMouseMap[0];
    editGrabPoint[1] = editMouseMap[1];
    editSelLinedef = -1;
    editSelTrigger = trigger;
    editPanelPreview = 0;
}

void Edit_AddTargetButton(int32_t y, int32_t command) {
    char label[EDIT_VALUE_TEXT_LENGTH] = "";
    Edit_OptionLabel(label, command);
    Edit_AddButton(kValueColumn, y, label[0] ? label : "-", EDIT_KIND_PLAIN, command);
    Edit_CopyButtonTips("*trigtarg");
}

void Edit_TargetStepButtons(int32_t y, int32_t x2, int32_t command) {
    Edit_AddButton(kValueColumn, y, "*trigtarg", EDIT_KIND_STEP_DOWN, command);
    Edit_AddButton(x2, y, "*trigtarg", EDIT_KIND_STEP_UP, command);
}

void Edit_TextureTargetButtons() {
    if (editSelTrigger >= 0 && editSelTrigger < MAP_MAX_TRIGGERS) {
        Str_Copy(editTextFields[EDIT_FIELD_TRIGGER], mapTriggers[editSelTrigger].value, EDIT_FIELD_CHARS + 1);
    }
    Edit_AddButton(400, 170, "*texbrowse", EDIT_KIND_PLAIN, EDIT_CMD_TEXTURES);
    Edit_AddButton(400, 150, "*trigtarg", EDIT_KIND_TEXT_FIELD, EDIT_FIELD_TRIGGER);
}

bool Edit_AddCarriedEntity(const Trigger& t) {
    Edit_AddButton(kValueColumn, 60, "*trigentlist", EDIT_KIND_PLAIN, EDIT_CMD_PALETTE_OPEN);
    if (t.number < 0) {
        return false;
    }
    char label[MAP_TEXT_LENGTH + 2];
    snprintf(label, sizeof(label), "[%s]", t.value);
    Edit_AddButton(380, 60, label, EDIT_KIND_LABEL, 0);
    // A definition number from a file may name none: no preview then.
    if (!G_ValidDef(t.number)) {
        return false;
    }
    editEntityClipboard = entityTemplates[t.number];
    return true;
}

void Edit_AddLinkLine(const Trigger& t) {
    if (t.linkClass <= LNK_NONE) {
        return;
    }
    char label[EDIT_VALUE_TEXT_LENGTH];
    int32_t target = G_TriggerLinkTarget(t.link);
    if (t.linkClass == LNK_ENTITY && target >= 0 && target < numEntities && target < ENTITY_MAX) {
        snprintf(label, sizeof(label), "LNK: #%d [%s]", target, G_DefOf(entities[target]).name);
    } else if (t.linkClass == LNK_MTAP && target >= 0 && target < numMapMultitaps && target < MAP_MAX_MULTITAPS) {
        snprintf(label, sizeof(label), "LNK: #%d (%d LNK Multitap)", target, mapMultitaps[target].count);
    } else if (t.linkClass >= LNK_TRIGGER && t.linkClass != LNK_MTAP && target >= 0 && target < numMapTriggers &&
               target < MAP_MAX_TRIGGERS && (uint32_t)mapTriggers[target].type < TRIGGER_TYPE_COUNT) {
        snprintf(label, sizeof(label), "LNK: #%d (%s)", target, triggerTypes[mapTriggers[target].type].name);
    } else {
        // A link from a file that names nothing reads as none.
        Str_Copy(label, "LNK: No target!", sizeof(label));
    }
    Edit_AddButton(kValueColumn, 40, label, EDIT_KIND_LABEL, 0);
}

void Edit_TriggerTypePanel() {
    Edit_CutPanel();
    editPanelPreview = 0;
    Edit_AddButton(180, 170, "*canc", EDIT_KIND_TRIGGER_TYPE_LIST, EDIT_CMD_LIST_CANCEL);
    int32_t x = 180;
    int32_t y = EDIT_TYPE_LIST_TOP;
    for (int32_t type = 1; type < TRIGGER_TYPE_COUNT; type++) {
        // The unnamed slots cannot be written to a level.
        if (triggerTypes[type].name[0] == 0) {
            continue;
        }
        if (y < EDIT_TYPE_LIST_BOTTOM) {
            x += EDIT_TYPE_LIST_COLUMN;
            y = 170;
        }
        Edit_AddButton(x, y, triggerTypes[type].name, EDIT_KIND_TRIGGER_TYPE_LIST, EDIT_CMD_TRIGGER_TYPE0 + type);
        y -= EDIT_TYPE_LIST_STEP;
    }
}

void Edit_SetTriggerType(GuiItem button) {
    int32_t s = editSelTrigger;
    if (s < 0 || s >= MAP_MAX_TRIGGERS || (s >= numMapTriggers && !(editDrawing && s == numMapTriggers))) {
        return;
    }
    int32_t type = button.param - EDIT_CMD_TRIGGER_TYPE0;
    if (button.param >= EDIT_CMD_TRIGGER_TYPE0 && type < TRIGGER_TYPE_COUNT) {
        snprintf(editStatus, sizeof(editStatus), "Trigger set to %s", button.label);
        Trigger& t = mapTriggers[s];
        Edit_ClearTriggerValues(t);
        t.type = type;
        t.linkClass = LNK_NONE;
        Map_ForgetTriggerTypes();
        // A trigger being drawn takes its defaults once it is complete.
        if (!editDrawing) {
            Edit_ApplyTriggerDefaults(t);
        }
    }
    Edit_TriggerPanel(s);
}

PLIXO_GAME_END
