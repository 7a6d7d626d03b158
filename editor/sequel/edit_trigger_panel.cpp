// The trigger panel, rebuilt after every change of the selected trigger:
// its type, size, entity, value rows, the type's own controls, messages,
// fodder members and link.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "editor/editor.h"
#include "game/fodder.h"
#include "platform/gl/gl.h"
#include "platform/text/text.h"
#include "platform/util/util.h"

// Rebuilds the whole panel from the trigger's record and its entry in triggerTypes.
// Edit_TriggerPanel adds the header and common buttons, then the entity line, the value rows and
// the type's own controls, and last the link and text fields. The height y runs through these
// steps: ValueRows returns where it stopped and SpecialControls continues there. Helpers that
// place a control beside or move the newest button read the end of editButtons, so the order of
// adding matters.
PLIXO_GAME_BEGIN

namespace {

const int32_t kValueColumn = 250;
const int32_t kRowHeight = 20;
// The fodder members shown, and the length of a member's name.
const int32_t kFodderRows = 6;
const int32_t kFodderNameLength = 12;

// These types get the button that opens the multitap list, provided the map has a multitap.
bool MultitapSource(int32_t type) {
    return Edit_TypeIn(type, {TRIGGER_ALWAYS, TRIGGER_BUTTON, TRIGGER_COOP1, TRIGGER_DELAY, TRIGGER_FIELD, TRIGGER_GHOST,
                         TRIGGER_LOCK, TRIGGER_PLAYER, TRIGGER_PULSE, TRIGGER_RESTORE, TRIGGER_ROTAWAY,
                         TRIGGER_TERMINAL, TRIGGER_TRIGGER, TRIGGER_UNLOCK, TRIGGER_USED});
}

// A wider set than MultitapSource: the three types added here show a link line but no multitap
// button.
bool LinkCapable(int32_t type) {
    return MultitapSource(type) || Edit_TypeIn(type, {TRIGGER_COOP2, TRIGGER_DISABLE, TRIGGER_DOORSTATE});
}

// "[name]" of the entity the trigger carries; its template becomes the
// preview beside the panel.
void EntityLine(const Trigger& t) {
    // The entity number indexes entityDefs below, so nothing more is done unless this call reports
    // success.
    if (!Edit_AddCarriedEntity(t)) {
        return;
    }
    editPanelPreview = entityDefs[t.number].dynamicSprites ? 0 : 1;
    if (t.type == TRIGGER_GUIDE) {
        editEntityClipboard.facing = t.extra > 0 ? 1 : 0;
    }
}

// Makes two passes over the same slots and returns the height below the last row. Slots of other
// kinds are left out. Three rows starting at 60 stand at 60, 40 and 20, and the result is 0.
int32_t ValueRows(const Trigger& t, int32_t y) {
    const TriggerType& type = triggerTypes[t.type];
    // Switches and signs first, then the stepped numbers.
    for (int32_t pass = 0; pass < 2; pass++) {
        for (int32_t row = 0; row < TRIGGER_SLOTS; row++) {
            int32_t kind = type.slots[row].kind;
            bool switched = kind == SLOT_TOGGLE || kind == SLOT_SIGN;
            if ((pass == 0 && !switched) || (pass == 1 && kind != SLOT_RANGE)) {
                continue;
            }
            // A slot may add no button at all; comparing the counts keeps such a slot from leaving
            // an empty row.
            int32_t before = numEditButtons;
            Edit_AddTriggerValueRow(y, row, editSelTrigger);
            if (numEditButtons > before) {
                y -= kRowHeight;
            }
        }
    }
    return y;
}

// The target button is added first and then moved to x, which relies on it being the last in
// editButtons.
void OptionButton(int32_t x, int32_t y) {
    Edit_AddTargetButton(y, EDIT_CMD_VALUE_SPECIAL);
    editButtons[numEditButtons - 1].x = x;
}

// Both arrows send the same command; the button's kind tells the direction.
void Arrows(int32_t x, int32_t y, int32_t x2, int32_t command) {
    Edit_AddButton(x, y, "*trigtarg", EDIT_KIND_STEP_DOWN, command);
    Edit_AddButton(x2, y, "*trigtarg", EDIT_KIND_STEP_UP, command);
}

// The dialogue's message: its number, a new one, trimming, and its lines.
void MessageControls(const Trigger& t, int32_t y) {
    Arrows(kValueColumn, y, 110, EDIT_CMD_VALUE_SPECIAL);
    Edit_AddButton(400, 10, "*triginfo", EDIT_KIND_PLAIN, EDIT_CMD_NEW_MESSAGE);
    // Without messages there is nothing to trim or edit, so just the arrows and the button for a
    // new message remain.
    if (numMapMessages <= 0) {
        return;
    }
    // The trim button starts 32 past the right edge of the button just added, so a longer label
    // moves it along.
    const GuiItem& info = editButtons[numEditButtons - 1];
    Edit_AddButton(info.x + info.w + 32, 10, "*trigtrim", EDIT_KIND_PLAIN, EDIT_CMD_TRIM_MESSAGES);
    // For a dialogue the link is a plain message index, where 0 is the first message, and not
    // index + 1 as in links to triggers.
    bool named = t.link >= 0 && t.link < numMapMessages && t.link < MAP_MAX_MESSAGES;
    for (int32_t k = 0; k < MAP_MESSAGE_LINES; k++) {
        const char* line = named ? mapMessages[t.link].lines[k] : "";
        // Copied even when no message is named: the empty text clears what an earlier message left
        // in the field. The extra 1 is room for the terminator.
        Str_Copy(editTextFields[EDIT_FIELD_MESSAGE0 + k], line, EDIT_FIELD_CHARS + 1);
        Edit_AddButton(400, 170 - 20 * k, "*trigtarg", EDIT_KIND_TEXT_FIELD, EDIT_FIELD_MESSAGE0 + k);
    }
}

// Here y is the first free height below the value rows; cases with fixed heights do not depend on
// how many rows there were.
void SpecialControls(const Trigger& t, int32_t y) {
    switch (t.type) {
        case TRIGGER_BACKGROUND:
        case TRIGGER_FOCUS:
        case TRIGGER_ODOR:
        case TRIGGER_SOUND:
        case TRIGGER_WATER:
            Arrows(kValueColumn, y, 150, EDIT_CMD_VALUE_SPECIAL);
            break;
        case TRIGGER_BRICK:
        case TRIGGER_BRICK2:
            Arrows(kValueColumn, y, 150, EDIT_CMD_VALUE_SPECIAL);
            OptionButton(290, 92);
            break;
        case TRIGGER_DIALOGUE:
            MessageControls(t, y);
            break;
        case TRIGGER_ELECYCLE:
        case TRIGGER_FORBID:
        case TRIGGER_TEXBLOCK:
        case TRIGGER_TELEPORT:
        case TRIGGER_WATERFALL:
            OptionButton(kValueColumn, y);
            break;
        case TRIGGER_EXIT:
            Edit_AddButton(400, 150, "*trigdef", EDIT_KIND_PLAIN, EDIT_CMD_VALUE_SPECIAL);
            break;
        case TRIGGER_LAYER:
            OptionButton(kValueColumn, 80);
            Arrows(kValueColumn, y, 150, EDIT_CMD_MATERIAL);
            break;
        case TRIGGER_MANHOLE:
        case TRIGGER_SQUAD:
            Arrows(421, 20, 150, EDIT_CMD_VALUE_SPECIAL);
            if (t.type == TRIGGER_MANHOLE) {
                OptionButton(kValueColumn, 80);
            }
            break;
        case TRIGGER_PORTAL:
            // Clearing is offered just while a link is set.
            if (t.link != 0) {
                Edit_AddButton(kValueColumn, y, "Clear link", EDIT_KIND_PLAIN, EDIT_CMD_VALUE_SPECIAL);
            }
            break;
        default:
            break;
    }
    // For these three types the trigger's number names a fodder list, so its members are shown
    // beside the controls.
    if (t.type == TRIGGER_FODDER || t.type == TRIGGER_MANHOLE || t.type == TRIGGER_SQUAD) {
        Edit_FodderListPanel(t.number);
    }
}

}  // namespace

void Edit_FodderListPanel(int32_t list) {
    const int32_t x = 360;
    // The number comes from map data and may be negative or too high; one label tells of a missing
    // list, another of an empty one.
    if (list < 0 || list >= numFodderLists || list >= FODDER_MAX_LISTS) {
        Edit_AddLabel(x, 170, "*fodder0");
        return;
    }
    const FodderList& fodder = fodderLists[list];
    int32_t count = G_ClampInt(fodder.count, 0, FODDER_MAX_MEMBERS);
    if (count == 0) {
        Edit_AddLabel(x, 170, "*fodder1");
        return;
    }
    for (int32_t n = 0; n < count && n < kFodderRows; n++) {
        int32_t member = fodder.members[n];
        int32_t y = 170 - kRowHeight * n;
        // A member names a template and the template names a definition. The member is tested
        // first because the second test already reads entityTemplates with it. A bad member keeps
        // its row, so later ones stay in place.
        if (!G_ValidDef(member) || !G_ValidDef(entityTemplates[member].def)) {
            Edit_AddLabel(x, y, "*fodder2");
            continue;
        }
        // The stored name stays whole; the label is cut.
        char name[ENTITY_NAME_LENGTH];
        Str_Copy(name, entityDefs[entityTemplates[member].def].name, sizeof(name));
        G_TruncateString(name, kFodderNameLength);
        Edit_AddLabel(x, y, name);
    }
}

void Edit_TriggerPanel(int32_t trigger) {
    Edit_BeginTriggerPanel(trigger);
    // Cleared before the early returns, so an entity from the trigger shown before does not linger
    // when this one carries none.
    editEntityClipboard.def = -1;
    if (trigger < 0 || trigger >= MAP_MAX_TRIGGERS) {
        editSelTrigger = -1;
        return;
    }
    Trigger& t = mapTriggers[trigger];
    if (t.type >= TRIGGER_TYPE_COUNT) {
        return;
    }
    const TriggerType& type = triggerTypes[t.type];
    char header[EDIT_VALUE_TEXT_LENGTH];
    snprintf(header, sizeof(header), "%s [#%d]", type.name, trigger);
    Edit_AddButton(180, 170, header, EDIT_KIND_HEADER, EDIT_CMD_TRIGGER_TYPES);
    Edit_CopyButtonTips("*triglist");
    Edit_AddNudgeButtons(180, 20);
    // The fitting button needs a type with a default size; an exit whose extra is 0 goes without
    // it.
    bool sized = type.defaults.width > 0 || type.defaults.height != 0;
    if (sized && !(t.type == TRIGGER_EXIT && t.extra == 0)) {
        Edit_AddButton(180, 92, "*normalize", EDIT_KIND_PLAIN, EDIT_CMD_ANGLE_OR_FIT);
    }
    // A monitor shows its entity just when its link is 4.
    bool entityLine = type.entityValue && !(t.type == TRIGGER_MONITOR && t.link != 4);
    if (entityLine) {
        EntityLine(t);
    }
    // Rows begin at 40 instead of 60 when an entity line is due. A monitor begins at 40 either
    // way, so its rows do not jump when its link changes.
    int32_t y = entityLine || t.type == TRIGGER_MONITOR ? 40 : 60;
    y = ValueRows(t, y);
    if (Edit_TypeIn(t.type, {TRIGGER_BREAKAWAY, TRIGGER_BRICK, TRIGGER_ENVDAMAGE, TRIGGER_WINDOW})) {
        Edit_TextureTargetButtons();
    }
    SpecialControls(t, y);
    if (numMapMultitaps > 0 && MultitapSource(t.type)) {
        Edit_AddButton(kValueColumn, 20, "*trigmulti", EDIT_KIND_PLAIN, EDIT_CMD_MULTITAP_LIST);
    }
    if (LinkCapable(t.type)) {
        Edit_AddLinkLine(t);
    }
    if (type.textValue) {
        // The field is filled from the trigger on each rebuild, so it shows the stored value and
        // not text typed for another trigger.
        Str_Copy(editTextFields[EDIT_FIELD_TRIGGER], t.value, EDIT_FIELD_CHARS + 1);
        Edit_AddButton(400, 170, "*trigtarg", EDIT_KIND_TEXT_FIELD, EDIT_FIELD_TRIGGER);
    }
}

PLIXO_GAME_END
