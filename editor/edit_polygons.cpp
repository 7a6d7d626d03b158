// Polygon tools of polygon mode: drawing vertex by vertex or as a box,
// closing, deleting, mirroring, moving, the drawing order and pasting the
// copied polygon.
#include <cmath>

#include "editor/editor.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/map_kept.h"

// Builds and edits the records of mapPolygons in place, where index 0 is the back of the drawing
// order and the last counted one the front. A polygon being drawn sits uncounted at index
// numMapPolygons while editDrawing is set; closing it raises the count, and dropping it only
// clears the selection and flags. Deleting, reordering and pasting shift whole records so the
// table has no gaps, and report the index through the Map_NoteRecord calls. The other tools work
// on the selected record, counted or still being drawn.
PLIXO_GAME_BEGIN

namespace {

int32_t PolygonCount() {
    return G_ClampInt(numMapPolygons, 0, MAP_MAX_POLYGONS);
}

bool Counted(int32_t polygon) {
    return polygon >= 0 && polygon < PolygonCount();
}

// The polygon being drawn lies just past the counted ones, selected.
bool Drawn() {
    // The flag alone is not enough, since linedefs and triggers being drawn share editDrawing; the
    // selection must also be the slot just past the count.
    return editDrawing && editSelPolygon == numMapPolygons && editSelPolygon >= 0 &&
           editSelPolygon < MAP_MAX_POLYGONS;
}

bool AtPointer(const float* point) {
    // Exact comparison works because vertices are placed from the same whole pointer coordinates.
    return point[0] == (float)editMouseMap[0] && point[1] == (float)editMouseMap[1];
}

// A new polygon at the pointer, its first vertex placed, selected and
// being drawn.
void StartPolygon(bool box) {
    int32_t n = numMapPolygons;
    if (n < 0 || n >= EDIT_MAX_POLYGONS) {
        return;
    }
    MapPolygon& p = mapPolygons[n];
    // The slot may still hold an abandoned drawing or the leftover of a deletion, so it is reset
    // first.
    p = MapPolygon{};
    p.points[0][0] = (float)editMouseMap[0];
    p.points[0][1] = (float)editMouseMap[1];
    p.numPoints = 1;
    p.anchor = 0;
    Map_SetPolygonTexture(&p, Edit_NewPolygonTexture());
    editBoxPolygon = box ? 1 : 0;
    editDrawing = 1;
    Edit_PolygonPanel(n);
    Str_Copy(editStatus, "Starting polygon", sizeof(editStatus));
}

void MoveBy(MapPolygon& p, float dx, float dy) {
    for (int32_t k = 0; k < Map_PolygonPoints(p); k++) {
        p.points[k][0] += dx;
        p.points[k][1] += dy;
    }
}

}  // namespace

// Also abandons a polygon being drawn: its record lies past the count, so clearing the flags is
// enough and the table stays as it is.
void Edit_DeselectPolygon() {
    editSelPolygon = -1;
    // In other modes the buttons past the base ones are not this tool's, so they stay.
    if (editMode == EDIT_MODE_POLYGONS) {
        Edit_CutPanel();
    }
    editGrabPoint[0] = 0;
    editGrabPoint[1] = 0;
    editPanelPreview = 0;
    editBoxPolygon = 0;
    editDrawing = 0;
}

void Edit_AddPolygonVertex() {
    // A half-drawn box is dropped and a free polygon begins at the pointer; the box's first corner
    // is not reused.
    if (editDrawing && editBoxPolygon) {
        Edit_DeselectPolygon();
        StartPolygon(false);
        return;
    }
    if (Drawn()) {
        MapPolygon& p = mapPolygons[editSelPolygon];
        int32_t count = Map_PolygonPoints(p);
        // Back on the first vertex: done (with three vertices or more).
        if (count >= MAP_MAX_POLYGON_POINTS || AtPointer(p.points[0])) {
            // With one or two vertices the close does nothing, so a click on the first vertex
            // neither adds a duplicate nor ends the drawing.
            Edit_ClosePolygon();
            return;
        }
        p.points[count][0] = (float)editMouseMap[0];
        p.points[count][1] = (float)editMouseMap[1];
        p.numPoints = count + 1;
        Edit_PolygonPanel(editSelPolygon);
        // The vertex that fills the record closes the polygon at once, as no further one could be
        // stored.
        if (p.numPoints >= MAP_MAX_POLYGON_POINTS) {
            Edit_ClosePolygon();
        }
        return;
    }
    StartPolygon(false);
}

void Edit_AddBoxPolygon() {
    // The first call stores one corner, the second takes the pointer as the opposite corner and
    // closes the box.
    if (editDrawing && editBoxPolygon && Drawn()) {
        MapPolygon& p = mapPolygons[editSelPolygon];
        float x1 = p.points[0][0];
        float y1 = p.points[0][1];
        float x2 = (float)editMouseMap[0];
        float y2 = (float)editMouseMap[1];
        // A box needs a width and a height.
        if (x1 == x2 || y1 == y2) {
            Edit_DeselectPolygon();
            return;
        }
        // Sorting the coordinates gives the same corner order whichever way the box was dragged:
        // from (10, 40) to (30, 0) it becomes (10, 40), (30, 40), (30, 0), (10, 0).
        float left = x1 < x2 ? x1 : x2;
        float right = x1 < x2 ? x2 : x1;
        float bottom = y1 < y2 ? y1 : y2;
        float top = y1 < y2 ? y2 : y1;
        const float corners[4][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        for (int32_t k = 0; k < 4; k++) {
            p.points[k][0] = corners[k][0];
            p.points[k][1] = corners[k][1];
        }
        p.numPoints = 4;
        int32_t n = editSelPolygon;
        Edit_ClosePolygon();
        Edit_PolygonPanel(n);
        return;
    }
    if (editDrawing) {
        Edit_DeselectPolygon();
    }
    StartPolygon(true);
}

// Turns the drawn record into a counted one by raising numMapPolygons over it. With fewer than
// three vertices nothing changes and the drawing goes on.
void Edit_ClosePolygon() {
    int32_t n = numMapPolygons;
    if (!editDrawing || n < 0 || n >= MAP_MAX_POLYGONS || Map_PolygonPoints(mapPolygons[n]) < 3) {
        return;
    }
    Edit_PolygonPanel(n);
    numMapPolygons = n + 1;
    editBoxPolygon = 0;
    editDrawing = 0;
    Str_Copy(editStatus, "Polygon added", sizeof(editStatus));
}

void Edit_RemovePolygonVertex() {
    if (!Drawn()) {
        return;
    }
    MapPolygon& p = mapPolygons[editSelPolygon];
    p.numPoints = Map_PolygonPoints(p) - 1;
    // Taking back the only vertex ends the drawing; editDrawing is still set here, so the delete
    // just deselects and no counted polygon is touched.
    if (p.numPoints <= 0) {
        Edit_DeletePolygon();
    }
}

void Edit_DeletePolygon() {
    if (editDrawing) {
        // The polygon being drawn was never counted: it is simply left.
        Edit_DeselectPolygon();
        return;
    }
    if (!Counted(editSelPolygon)) {
        return;
    }
    Str_Copy(editStatus, "Deleting polygon...", sizeof(editStatus));
    int32_t count = PolygonCount();
    // Later records move down one to keep the order: deleting 1 of 4 copies 2 to 1 and 3 to 2, and
    // the count becomes 3.
    for (int32_t i = editSelPolygon; i < count - 1; i++) {
        mapPolygons[i] = mapPolygons[i + 1];
    }
    // The index must be noted before the deselect below sets it to -1.
    Map_NoteRecordRemoved(MAP_KEPT_POLYGON, editSelPolygon);
    numMapPolygons = count - 1;
    // After the shift the hovered index could mean another polygon or lie past the count.
    editHoverPolygon = -1;
    Edit_DeselectPolygon();
}

// Reflects one coordinate (0 for x, 1 for y) about the mean of the vertices, not the middle of the
// bounds: x values 0, 0, 30 have mean 10 and become 20, 20, -10.
void Edit_MirrorPolygon(int32_t axis) {
    MapPolygon* p = Edit_SelectedPolygonRecord();
    int32_t count = p ? Map_PolygonPoints(*p) : 0;
    if (count == 0 || axis < 0 || axis > 1) {
        return;
    }
    double sum = 0.0;
    for (int32_t k = 0; k < count; k++) {
        sum += p->points[k][axis];
    }
    // Twice the mean in one division, so a whole result stays whole.
    double twiceMean = 2.0 * sum / count;
    // Whole units, cut toward zero, as the level file keeps them.
    for (int32_t k = 0; k < count; k++) {
        p->points[k][axis] = (float)G_FloatToInt((float)std::trunc(twiceMean - p->points[k][axis]));
    }
}

void Edit_MovePolygon() {
    MapPolygon* p = Edit_SelectedPolygonRecord();
    if (!p) {
        return;
    }
    float fromX = (float)editGrabPoint[0];
    float fromY = (float)editGrabPoint[1];
    // With a vertex grabbed, the whole polygon moves so that this vertex lands on the pointer;
    // otherwise it moves by the pointer's way since the grab point.
    if (editGrabbedPart >= 0 && editGrabbedPart < Map_PolygonPoints(*p)) {
        fromX = p->points[editGrabbedPart][0];
        fromY = p->points[editGrabbedPart][1];
    }
    MoveBy(*p, (float)editMouseMap[0] - fromX, (float)editMouseMap[1] - fromY);
    // The panel takes the pointer as the next step's start.
    Edit_PolygonPanel(editSelPolygon);
}

void Edit_ShiftPolygon(int32_t axis, int32_t amount) {
    MapPolygon* p = Edit_SelectedPolygonRecord();
    if (!p || axis < 0 || axis > 1) {
        return;
    }
    MoveBy(*p, axis == 0 ? (float)amount : 0.0f, axis == 1 ? (float)amount : 0.0f);
}

void Edit_MovePolygonOrder(bool toBack, bool allTheWay) {
    int32_t s = editSelPolygon;
    int32_t count = PolygonCount();
    // An unfinished polygon has no place in the order yet, so it can't be moved.
    if (editDrawing || !Counted(s) || count < 2) {
        return;
    }
    if (toBack) {
        if (s == 0) {
            return;
        }
        Str_Copy(editStatus, "Moving polygon to back", sizeof(editStatus));
        MapPolygon moved = mapPolygons[s];
        int32_t to = allTheWay ? 0 : s - 1;
        // Runs downward so no record is overwritten before it is copied: moving 3 all the way back
        // copies 2 to 3, 1 to 2, 0 to 1, then puts the moved one at 0. A single step makes this a
        // swap.
        for (int32_t i = s; i > to; i--) {
            mapPolygons[i] = mapPolygons[i - 1];
        }
        mapPolygons[to] = moved;
        Map_NoteRecordMoved(MAP_KEPT_POLYGON, s, to);
        Edit_PolygonPanel(to);
        return;
    }
    if (s >= count - 1) {
        return;
    }
    MapPolygon moved = mapPolygons[s];
    int32_t to = s + 1;
    if (allTheWay) {
        to = count - 1;
        for (int32_t i = s; i < to; i++) {
            mapPolygons[i] = mapPolygons[i + 1];
        }
        mapPolygons[to] = moved;
        editHoverPolygon = -1;
        Edit_DeselectPolygon();
    } else {
        mapPolygons[s] = mapPolygons[to];
        mapPolygons[to] = moved;
    }
    // Uses the saved s, as the deselect above may have reset editSelPolygon.
    Map_NoteRecordMoved(MAP_KEPT_POLYGON, s, to);
    Edit_PolygonPanel(to);
    Str_Copy(editStatus, "Moving polygon to front", sizeof(editStatus));
}

void Edit_PolygonPaste() {
    if (numMapPolygons >= EDIT_MAX_POLYGONS - 1) {
        Sys_WarningInt("Polygons are full!", EDIT_MAX_POLYGONS, "Edit_PolygonPaste", "");
        return;
    }
    if (!editPolygonClipboardValid) {
        return;
    }
    // An unfinished polygon lies where the copy would go: it is dropped.
    if (editDrawing) {
        Edit_DeselectPolygon();
    }
    int32_t count = PolygonCount();
    int32_t at = count;
    // The sequel pastes just behind the selected polygon, unless it is the
    // front one or a button other than the left is held; the first game
    // always at the front.
    bool otherButton = inputMouse[1] || inputMouse[2];
    // Dropping an unfinished polygon has reset the selection to -1, so the copy then goes to the
    // front.
    if (EDIT_PASTE_BEHIND_SELECTION && Counted(editSelPolygon) && editSelPolygon < count - 1 && !otherButton) {
        at = editSelPolygon;
        // Opens the gap from the end: with 5 polygons and 2 selected, 4, 3 and 2 move to 5, 4 and
        // 3. The copy takes 2, and the selected one is now 3, just in front of it.
        for (int32_t i = count; i > at; i--) {
            mapPolygons[i] = mapPolygons[i - 1];
        }
    }
    Map_NoteRecordAdded(MAP_KEPT_POLYGON, at);
    numMapPolygons = count + 1;
    MapPolygon& p = mapPolygons[at];
    p = editPolygonClipboard;
    Edit_PolygonPanel(at);
    const float* first = editPolygonClipboard.points[0];
    editGrabPoint[0] = G_FloatToInt(first[0]);
    editGrabPoint[1] = G_FloatToInt(first[1]);
    float fromX = p.points[0][0];
    float fromY = p.points[0][1];
    if (editGrabbedPart >= 0 && editGrabbedPart < Map_PolygonPoints(p)) {
        fromX = p.points[editGrabbedPart][0];
        fromY = p.points[editGrabbedPart][1];
    }
    // Puts the grabbed vertex, or the first if none is in range, on the pointer: from (10, 20) to
    // (50, 60) each vertex shifts by (40, 40). Only the record moves; the clipboard keeps its
    // coordinates.
    MoveBy(p, (float)editMouseMap[0] - fromX, (float)editMouseMap[1] - fromY);
    Edit_PolygonPanel(at);
    Str_Copy(editStatus, "Pasting polygon...", sizeof(editStatus));
}

PLIXO_GAME_END
