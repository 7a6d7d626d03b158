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

PLIXO_GAME_END
