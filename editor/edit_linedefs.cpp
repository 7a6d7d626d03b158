// Linedef tools of object mode: a new line from two presses, deleting one
// with its kind (and the sequel's floor style), moving it.
#include "editor/editor.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/map_kept.h"

PLIXO_GAME_BEGIN

namespace {

int32_t LinedefCount() {
    return G_ClampInt(numMapLinedefs, 0, MAP_MAX_LINEDEFS);
}

// The line being drawn lies just past the counted ones.
bool BeingDrawn(int32_t linedef) {
    return editDrawing && editSelTrigger < 0 && linedef == numMapLinedefs && linedef >= 0 &&
           linedef < MAP_MAX_LINEDEFS;
}

bool Counted(int32_t linedef) {
    return linedef >= 0 && linedef < LinedefCount();
}

// The panel goes back to the persistent buttons only where the linedef
// tools own it: outside polygon mode and with no trigger selected.
void CutPanelForLinedefs(bool linedefSelected) {
    if (editMode != EDIT_MODE_POLYGONS && editSelTrigger < 0) {
        editDrawing = 0;
        if (linedefSelected) {
            Edit_CutPanel();
        }
    }
}

}  // namespace

bool Edit_LinedefEditable(int32_t linedef) {
    return Counted(linedef) || BeingDrawn(linedef);
}

void Edit_AddLinedef() {
    Edit_ClearEntitySelection(true);
    if (editMode == EDIT_MODE_OBJECTS) {
        Edit_CutPanel();
    }
    // A press while a trigger is drawn drops that trigger's drawing.
    if (editSelTrigger >= 0) {
        editDrawing = 0;
    }
    editSelTrigger = -1;
    int32_t n = numMapLinedefs;
    int32_t x = editMouseMap[0];
    int32_t y = editMouseMap[1];
    if (editDrawing && editSelLinedef == n && n >= 0 && n < MAP_MAX_LINEDEFS) {
        Linedef& l = mapLinedefs[n];
        // A line needs two different ends: the drawing stays open.
        if ((float)x == l.x1 && (float)y == l.y1) {
            return;
        }
        Map_MakeLinedef(&l, l.x1, l.y1, (float)x, (float)y, true);
        editDrawing = 0;
        numMapLinedefs = n + 1;
        Edit_LinedefPanel(n);
        Str_Copy(editStatus, "Linedef added", sizeof(editStatus));
        return;
    }
    if (n < 0 || n >= EDIT_MAX_LINEDEFS) {
        return;
    }
    Linedef& l = mapLinedefs[n];
    l = Linedef{};
    l.x1 = l.x2 = (float)x;
    l.y1 = l.y2 = (float)y;
    Edit_ClearLinedefStyle(n);
    editDrawing = 1;
    Edit_LinedefPanel(n);
    Str_Copy(editStatus, "Linedef started", sizeof(editStatus));
}

void Edit_DeleteLinedef() {
    if (editDrawing) {
        bool selected = editSelLinedef >= 0;
        editDrawing = 0;
        if (editMode != EDIT_MODE_POLYGONS && editSelTrigger < 0 && selected) {
            Edit_CutPanel();
        }
    } else if (Counted(editSelLinedef)) {
        Str_Copy(editStatus, "Deleting linedef...", sizeof(editStatus));
        int32_t count = LinedefCount();
        // The kinds (and floor styles) travel with their lines.
        for (int32_t i = editSelLinedef; i < count - 1; i++) {
            Edit_CopyLinedefStyle(i, i + 1);
            mapLinedefs[i] = mapLinedefs[i + 1];
        }
        Map_NoteRecordRemoved(MAP_KEPT_LINEDEF, editSelLinedef);
        numMapLinedefs = count - 1;
        CutPanelForLinedefs(true);
    }
    editSelLinedef = -1;
    editPanelPreview = 0;
}

void Edit_DeselectLinedef() {
    editPanelPreview = 0;
    CutPanelForLinedefs(editSelLinedef >= 0);
    editSelLinedef = -1;
}

void Edit_MoveLinedef() {
    int32_t s = editSelLinedef;
    if (!Edit_LinedefEditable(s)) {
        return;
    }
    Linedef& l = mapLinedefs[s];
    float fromX = (float)editGrabPoint[0];
    float fromY = (float)editGrabPoint[1];
    if (editGrabbedPart == 0 || editGrabbedPart == 1) {
        fromX = editGrabbedPart == 0 ? l.x1 : l.x2;
        fromY = editGrabbedPart == 0 ? l.y1 : l.y2;
    }
    // A translation keeps the slope, the angle and the order of the ends.
    float dx = (float)editMouseMap[0] - fromX;
    float dy = (float)editMouseMap[1] - fromY;
    l.x1 += dx;
    l.x2 += dx;
    l.y1 += dy;
    l.y2 += dy;
    Edit_LinedefPanel(s);
}

PLIXO_GAME_END
