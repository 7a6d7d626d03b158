// The sequel's panel of the selected linedef: its ceiling flag, floor
// style and nudge arrows, and the texts the drawing writes numbers beside.
#include "editor/editor.h"

PLIXO_GAME_BEGIN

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
        Edit_AddButton(180, 150, mapLinedefKinds[linedef] == 1 ? "*ceil" : "*floor", EDIT_KIND_PLAIN,
                       EDIT_CMD_CEILING);
        Edit_AddButton(240, 150, "*floorstyle", EDIT_KIND_STEP_DOWN, EDIT_CMD_FLOOR_STYLE);
        Edit_AddButton(100, 150, "*floorstyle", EDIT_KIND_STEP_UP, EDIT_CMD_FLOOR_STYLE);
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
