// The panels of the selected polygon and linedef: the buttons both games
// show, with each game's own rows through its hooks; and the nudge arrows
// of every object panel.
#include <cstdio>

#include "editor/editor.h"
#include "platform/gl/gl.h"

PLIXO_GAME_BEGIN

void Edit_AddNudgeButtons(int32_t x, int32_t y) {
    Edit_AddButton(x + 23, y + 40, "*nudge", EDIT_KIND_NUDGE, EDIT_CMD_NUDGE_UP);
    Edit_AddButton(x + 5, y + 20, "*nudge", EDIT_KIND_NUDGE, EDIT_CMD_NUDGE_LEFT);
    Edit_AddButton(x + 41, y + 20, "*nudge", EDIT_KIND_NUDGE, EDIT_CMD_NUDGE_RIGHT);
    Edit_AddButton(x + 23, y, "*nudge", EDIT_KIND_NUDGE, EDIT_CMD_NUDGE_DOWN);
}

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
    bool named = p->texture >= 0 && p->texture < numGlTextures && p->texture < TEX_MAX_SLOTS &&
                 glTextures[p->texture].name[0];
    char missing[GUI_STRING_LENGTH];
    // A texture the game does not know shows as missing, under the name
    // the level gave it (and saves under it), not as its stand-in.
    snprintf(missing, sizeof(missing), "%s (missing)", p->missingTexture);
    const char* header = p->missingTexture[0] ? missing : (named ? glTextures[p->texture].name : "*texbrowse");
    Edit_AddButton(180, 170, header, EDIT_KIND_HEADER, EDIT_CMD_TEXTURES);
    Edit_AddButton(180, 150, "*polyorder", EDIT_KIND_STEP_DOWN, EDIT_CMD_ORDER_BACK);
    Edit_AddButton(60, 150, "*polyorder", EDIT_KIND_STEP_UP, EDIT_CMD_ORDER_FRONT);
    Edit_AddButton(330, 150, "*polyback", EDIT_KIND_PLAIN, EDIT_CMD_ORDER_BACK);
    Edit_AddButton(390, 150, "*polyfront", EDIT_KIND_PLAIN, EDIT_CMD_ORDER_FRONT);
    Edit_AddButton(180, 130, "*polyoffs", EDIT_KIND_STEP_DOWN, EDIT_CMD_POLYGON_OFFSET);
    Edit_AddButton(40, 130, "*polyoffs", EDIT_KIND_STEP_UP, EDIT_CMD_POLYGON_OFFSET);
    Edit_AddButton(180, 110, p->shade ? EDIT_POLYGON_SHADE_ON : EDIT_POLYGON_SHADE_OFF, EDIT_KIND_PLAIN,
                   EDIT_CMD_POLYGON_SHADE);
    Edit_AddPolygonFlagButtons(*p);
    Edit_AddNudgeButtons(180, 20);
}

void Edit_LinedefPanel(int32_t linedef) {
    if (editSelTrigger >= 0) {
        editDrawing = 0;
    }
    Edit_CutPanel();
    editSelTrigger = -1;
    editSelLinedef = linedef;
    editGrabPoint[0] = editMouseMap[0];
    editGrabPoint[1] = editMouseMap[1];
    if (!Edit_LinedefEditable(linedef)) {
        return;
    }
    if (!editDrawing) {
        Edit_AddLinedefKindButtons(linedef);
        Edit_AddNudgeButtons(180, 70);
    }
    // The drawing writes the numbers beside these.
    Edit_AddButton(480, 170, "Start:", EDIT_KIND_LABEL, 0);
    Edit_AddButton(480, 130, "End:", EDIT_KIND_LABEL, 0);
    Edit_AddButton(480, 60, "Length:", EDIT_KIND_LABEL, 0);
    Edit_AddButton(480, 40, "Delta X:", EDIT_KIND_LABEL, 0);
    Edit_AddButton(480, 20, "Delta Y:", EDIT_KIND_LABEL, 0);
}

PLIXO_GAME_END
