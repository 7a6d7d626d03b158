// Placeholders for first-game editor functions whose real versions are not
// built yet: the tools for each kind of map object, their panels and the
// map-wide operations, and the level properties. Each one goes when its
// real function lands.
#include "editor/editor.h"

PLIXO_GAME_BEGIN

void Edit_TriggerPanel(int32_t trigger) {
    editSelTrigger = trigger;
}
void Edit_MultitapPanel() {
    Edit_DeselectAllButMultitap();
}
void Edit_MultitapListPanel() {}
void Edit_TriggerTypePanel() {}
void Edit_SetTriggerType(GuiItem) {}
void Edit_TriggerValueButton(int32_t, GuiItem, int32_t) {}
void Edit_StepTriggerSmallValue(int32_t, int32_t) {}
void Edit_ButtonValueText(char* text, const GuiItem&) {
    text[0] = 0;
}
void Edit_PropertiesPanel() {}

PLIXO_GAME_END
