// What was typed into the selected trigger's text field: a line of its
// message for the game's message trigger, else its value text.
#include "editor/editor.h"
#include "platform/text/text.h"

PLIXO_GAME_BEGIN

void Edit_StoreTriggerText(Trigger& t) {
    // A trigger without a value keeps the word the level file uses for none.
    const char* value = guiTypeBuffer[0] ? guiTypeBuffer : "NULL";
    Str_Copy(t.value, value, EDIT_FIELD_CHARS + 1);
    if (t.type == TRIGGER_DELAY || t.type == TRIGGER_FOCUS || t.type == TRIGGER_PULSE) {
        int32_t number = 0;
        Str_ToInt(guiTypeBuffer, &number);
        Edit_TypedNumber(t) = number;
    }
}

void Edit_CommitTriggerText() {
    if (!Edit_SelectedTriggerRecord()) {
        return;
    }
    Trigger& t = mapTriggers[editSelTrigger];
    if (!Edit_StoreMessageLine(t)) {
        Edit_StoreTriggerText(t);
    }
    Edit_TriggerPanel(editSelTrigger);
}

PLIXO_GAME_END
