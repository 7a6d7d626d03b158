// Placeholders for first-game editor functions whose real versions are not
// built yet. Each one goes when its real function lands.
#include "editor/editor.h"

PLIXO_GAME_BEGIN

uint8_t editActive = 0;
int32_t editTextures[EDIT_MAX_TEXTURES];
int32_t numEditTextures = 0;
int32_t editPaletteLists[EDIT_PALETTE_LISTS][EDIT_PALETTE_SIZE];
int32_t editPaletteCounts[EDIT_PALETTE_LISTS];

void Edit_Frame() {}
void Edit_Draw(bool) {}
void Edit_UpdateMouse() {}
void Edit_MousePress() {}
void Edit_MouseRelease() {}
void Edit_Init() {}
// The world frame's debug boxes and entity markers come with the editor
// drawing.
void Edit_DrawTrigger(int32_t, bool) {}
void Edit_DrawEntityMarker(const Entity&, float, float, bool) {}
void Edit_Activate() {}

// The panel state the menu's item drawing reads: no panel buttons, no
// text field and no mode until the editor's panels come.
int32_t editMode = 0;
GuiItem editButtons[EDIT_MAX_BUTTONS];
GuiItem editActiveField = {0, 0, 0, 0, "", -200, -1, -200, 0, "", ""};
void Edit_DrawTextField(const GuiItem&, bool) {}
void Edit_ButtonValueText(char* text, const GuiItem&) {
    text[0] = 0;
}

// The editor state and the selection steps the shared data-editing tools
// read and write, until the first game's editor state and panels come.
int32_t editPrevMode = 0;
char editStatus[EDIT_STATUS_LENGTH];
int32_t numEditButtons = 0;
int32_t editBaseButtons = 0;
int32_t editSelEntity = ENTITY_NONE;
uint8_t editEntitySelected = 0;
int32_t editGroup[EDIT_MAX_GROUP];
int32_t numEditGroup = 0;
uint8_t editKeepGroup = 0;
int32_t editSelLinedef = -1;
int32_t editSelPolygon = -1;
int32_t editSelTrigger = -1;
int32_t editSelMultitap = -1;
uint8_t editDrawing = 0;
uint8_t editBoxPolygon = 0;
int32_t editGrabPoint[2];
int32_t editGrabbedPart = -1;
int32_t editMouseMap[2];
float editPointerMap[2];
int32_t editHoverPolygon = -1;
int32_t editPanelPreview = 0;
uint8_t editPolygonClipboardValid = 0;
MapPolygon editPolygonClipboard;
Trigger editTriggerClipboard;
void Edit_CutPanel() {
    numEditButtons = editBaseButtons;
}
void Edit_ClearEntitySelection(bool clearGroup) {
    editSelEntity = ENTITY_NONE;
    editEntitySelected = 0;
    if (clearGroup) {
        numEditGroup = 0;
    }
}
void Edit_DeselectAll(bool clearGroup) {
    Edit_ClearEntitySelection(clearGroup);
    editSelLinedef = -1;
    editSelPolygon = -1;
    editSelTrigger = -1;
    editDrawing = 0;
    editBoxPolygon = 0;
}
Entity* Edit_EntityRecord(int32_t index) {
    if (index == ENTITY_PLAYER1) {
        return &players[0];
    }
    return index >= 0 && index < numEntities && index < ENTITY_MAX ? &entities[index] : nullptr;
}
Trigger* Edit_SelectedTriggerRecord() {
    int32_t s = editSelTrigger;
    bool drawn = editDrawing && s == numMapTriggers;
    return s >= 0 && s < MAP_MAX_TRIGGERS && (s < numMapTriggers || drawn) ? &mapTriggers[s] : nullptr;
}
MapPolygon* Edit_SelectedPolygonRecord() {
    int32_t s = editSelPolygon;
    bool drawn = editDrawing && s == numMapPolygons;
    return s >= 0 && s < MAP_MAX_POLYGONS && (s < numMapPolygons || drawn) ? &mapPolygons[s] : nullptr;
}
void Edit_LinedefPanel(int32_t linedef) {
    editSelTrigger = -1;
    editSelLinedef = linedef;
}
void Edit_PolygonPanel(int32_t polygon) {
    editSelPolygon = polygon;
}
void Edit_TriggerPanel(int32_t trigger) {
    editSelTrigger = trigger;
}
void Edit_EntityPanel(Entity, int32_t index) {
    editSelEntity = index;
    editEntitySelected = 1;
}
void Edit_MultitapPanel() {
    Edit_DeselectAllButMultitap();
}

PLIXO_GAME_END
