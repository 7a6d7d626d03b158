// The sequel's panel of the selected polygon: its texture, drawing order,
// texture offset, shade, rotation and tag.
#include "editor/editor.h"
#include "platform/gl/gl.h"

// Makes the given polygon the selected one, records the pointer as the grab point and rebuilds the
// panel from the polygon's record. The selection is set before the record is fetched, because the
// fetch takes no argument. Without a record the panel stays empty, though the selection has
// already changed.
PLIXO_GAME_BEGIN

void Edit_PolygonPanel(int32_t polygon) {
    Edit_CutPanel();
    editGrabPoint[0] = editMouseMap[0];
    editGrabPoint[1] = editMouseMap[1];
    editSelPolygon = polygon;
    editPanelPreview = 0;
    const MapPolygon* p = Edit_SelectedPolygonRecord();
    if (!p) {
        return;
    }
    // The index is tested against the loaded count and the table size before the name is read; a
    // failed test or an empty name shows the browse text instead.
    bool named = p->texture >= 0 && p->texture < numGlTextures && p->texture < TEX_MAX_SLOTS &&
                 glTextures[p->texture].name[0];
    Edit_AddButton(180, 170, named ? glTextures[p->texture].name : "*texbrowse", EDIT_KIND_HEADER,
                   EDIT_CMD_TEXTURES);
    // Order arrows carry a different command for either direction, while the offset arrows share
    // one and differ just in their kind.
    Edit_AddButton(180, 150, "*polyorder", EDIT_KIND_STEP_DOWN, EDIT_CMD_ORDER_BACK);
    Edit_AddButton(60, 150, "*polyorder", EDIT_KIND_STEP_UP, EDIT_CMD_ORDER_FRONT);
    Edit_AddButton(330, 150, "*polyback", EDIT_KIND_PLAIN, EDIT_CMD_ORDER_BACK);
    Edit_AddButton(390, 150, "*polyfront", EDIT_KIND_PLAIN, EDIT_CMD_ORDER_FRONT);
    Edit_AddButton(180, 130, "*polyoffs", EDIT_KIND_STEP_DOWN, EDIT_CMD_OFFSET_OR_UNLINK);
    Edit_AddButton(40, 130, "*polyoffs", EDIT_KIND_STEP_UP, EDIT_CMD_OFFSET_OR_UNLINK);
    Edit_AddButton(180, 110, p->shade ? "*polyshade1" : "*polyshade0", EDIT_KIND_PLAIN, EDIT_CMD_SHADE);
    Edit_AddButton(330, 110, p->rotate ? "*polyangle1" : "*polyangle0", EDIT_KIND_PLAIN, EDIT_CMD_ANGLE_OR_FIT);
    Edit_AddButton(480, 110, p->tagged ? "*polytag1" : "*polytag0", EDIT_KIND_PLAIN, EDIT_CMD_TAG_OR_FACE);
    Edit_AddNudgeButtons(180, 20);
}

PLIXO_GAME_END
