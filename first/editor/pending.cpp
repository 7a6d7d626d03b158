// Placeholders for first-game editor functions whose real versions are not
// built yet: the entity tools and palette, the linedef and polygon panels
// and the texture list. Each one goes when its real function lands.
#include "editor/editor.h"

PLIXO_GAME_BEGIN

int32_t editTextures[EDIT_MAX_TEXTURES];
int32_t numEditTextures = 0;
int32_t editPaletteLists[EDIT_PALETTE_LISTS][EDIT_PALETTE_SIZE];
int32_t editPaletteCounts[EDIT_PALETTE_LISTS];

void Edit_BuildEntityPalette() {}
int32_t Edit_EntityCategory(const Entity&) {
    return 1;
}
void Edit_EntityPanel(Entity, int32_t index) {
    Edit_DeselectAll(false);
    editSelEntity = index;
    editEntitySelected = 1;
}
void Edit_ClearEntitySelection(bool clearGroup) {
    editSelEntity = ENTITY_NONE;
    editEntitySelected = 0;
    if (clearGroup) {
        numEditGroup = 0;
    }
}
void Edit_LinedefPanel(int32_t linedef) {
    editSelTrigger = -1;
    editSelLinedef = linedef;
}
void Edit_PolygonPanel(int32_t polygon) {
    editSelPolygon = polygon;
}
void Edit_MoveEntities() {}
void Edit_AddEntity(int32_t) {}
void Edit_DeleteEntity() {}
void Edit_ToggleEntityFlag() {}
void Edit_FlipEntities(bool) {}
void Edit_SetEntityType(int32_t, bool) {}
void Edit_EntityPalettePanel(int32_t, int32_t) {}
void Edit_TexturePanel(int32_t) {}
void Edit_SwitchTexture(GuiItem) {}

PLIXO_GAME_END
