// Steps of the editor frame that both games take alike: centring the view,
// stepping through a table with wrap-around, dragging the selection or one
// of its handles, and taking a multitap's last target off.
#include "editor/editor.h"
#include "platform/input/input.h"
#include "platform/util/util.h"
#include "render/render.h"

// Carries out centring, stepping and dragging for the editor frame, working on the shared
// selection indices, the map tables and the pointer position in editMouseMap. Dragging and
// centring look for a selected entity first, then a linedef, then a trigger. A grabbed handle
// moves alone; with Shift, or without a handle, the whole object moves. Edit_DragPolygon does not
// check editSelPolygon, so its caller must.
PLIXO_GAME_BEGIN

namespace {

// Index numMapLinedefs is also valid while drawing: the unfinished line lies there, not yet
// counted.
bool ValidLinedef(int32_t i) {
    return i >= 0 && i < MAP_MAX_LINEDEFS && (i < numMapLinedefs || (editDrawing && i == numMapLinedefs));
}

}  // namespace

void Edit_CentreView(float x, float y) {
    // Camera plus point comes to 400 on each axis: x = 150 gives cameraX = 250.
    cameraX = G_FloatToInt(400.0f - (float)G_FloatToInt(x));
    cameraY = G_FloatToInt(400.0f - (float)G_FloatToInt(y));
}

// Overshooting lands on the opposite end, whatever the step size: with count 5, index 4 and step 1
// give 0, index 0 and step -1 give 4. Needs count above 0.
int32_t Edit_WrapIndex(int32_t index, int32_t step, int32_t count) {
    int32_t next = index + step;
    if (next >= count) {
        return 0;
    }
    return next < 0 ? count - 1 : next;
}

void Edit_DragTriggerCorner(Trigger& t, int32_t corner) {
    const int32_t least = EDIT_GRID;
    // An alias, not a copy: the limits below change the shared editMouseMap too. They keep the
    // dragged edges at least EDIT_GRID from the opposite ones, so the box cannot turn inside out.
    int32_t* m = editMouseMap;
    if (corner == 0 || corner == 2) {
        m[1] = m[1] < t.yMin + least ? t.yMin + least : m[1];
    }
    if (corner == 0 || corner == 3) {
        m[0] = m[0] > t.xMax - least ? t.xMax - least : m[0];
    }
    if (corner == 1 || corner == 3) {
        m[1] = m[1] > t.yMax - least ? t.yMax - least : m[1];
    }
    if (corner == 1 || corner == 2) {
        m[0] = m[0] < t.xMin + least ? t.xMin + least : m[0];
    }
    switch (corner) {
        case 0:
            t.xMin = m[0];
            t.yMax = m[1];
            break;
        case 1:
            t.xMax = m[0];
            t.yMin = m[1];
            break;
        case 2:
            t.xMax = m[0];
            t.yMax = m[1];
            break;
        default:
            t.xMin = m[0];
            t.yMin = m[1];
            break;
    }
}

// Returns true when a selection was found to drag; the caller then counts the frame as an edit.
bool Edit_DragObjects() {
    bool shift = inputKeys[KEY_SHIFT] != 0;
    if (editEntitySelected) {
        Edit_MoveEntities();
    } else if (ValidLinedef(editSelLinedef)) {
        if (!shift && (editGrabbedPart == 0 || editGrabbedPart == 1)) {
            Linedef& l = mapLinedefs[editSelLinedef];
            // end[1] reaches y1 or y2 only while each y directly follows its x in Linedef.
            float* end = editGrabbedPart == 0 ? &l.x1 : &l.x2;
            end[0] = (float)editMouseMap[0];
            end[1] = (float)editMouseMap[1];
        } else {
            Edit_MoveLinedef();
        }
    } else if (Edit_SelectedTriggerRecord()) {
        if (!shift && editGrabbedPart >= 0 && editGrabbedPart < EDIT_CORNERS) {
            Edit_DragTriggerCorner(mapTriggers[editSelTrigger], editGrabbedPart);
        } else {
            Edit_MoveTrigger();
        }
    } else {
        return false;
    }
    return true;
}

void Edit_DragPolygon() {
    MapPolygon& p = mapPolygons[editSelPolygon];
    int32_t count = Map_PolygonPoints(p);
    if (editGrabbedPart >= 0 && editGrabbedPart < count && editGrabbedPart < MAP_MAX_POLYGON_POINTS &&
        !inputKeys[KEY_SHIFT]) {
        p.points[editGrabbedPart][0] = (float)editMouseMap[0];
        p.points[editGrabbedPart][1] = (float)editMouseMap[1];
    } else {
        Edit_MovePolygon();
    }
}

bool Edit_MultitapPanelShown() {
    for (int32_t i = editBaseButtons; i < numEditButtons && i < EDIT_MAX_BUTTONS; i++) {
        if (editButtons[i].param == EDIT_CMD_MULTITAP_STEP) {
            return true;
        }
    }
    return false;
}

void Edit_RemoveLastMultitapTarget() {
    if (editSelMultitap < 0 || editSelMultitap >= numMapMultitaps || editSelMultitap >= MAP_MAX_MULTITAPS) {
        return;
    }
    Multitap& m = mapMultitaps[editSelMultitap];
    if (m.count <= 0) {
        Edit_DeleteMultitap();
        return;
    }
    // A count of 3 becomes 2 and slot 2 is cleared. Clamping first keeps an oversized count inside
    // the arrays.
    m.count = G_ClampInt(m.count, 1, MAP_MULTITAP_TARGETS) - 1;
    m.targets[m.count] = 0;
    m.kinds[m.count] = 0;
    Edit_MultitapPanel();
}

void Edit_CentreOnSelection() {
    if (editEntitySelected) {
        if (const Entity* e = Edit_EntityRecord(editSelEntity)) {
            Edit_CentreView(e->x, e->y);
        }
    } else if (ValidLinedef(editSelLinedef)) {
        Edit_CentreView(mapLinedefs[editSelLinedef].x1, mapLinedefs[editSelLinedef].y1);
    } else if (Edit_SelectedTriggerRecord()) {
        Edit_CentreView((float)mapTriggers[editSelTrigger].xMin, (float)mapTriggers[editSelTrigger].yMin);
    }
}

PLIXO_GAME_END
