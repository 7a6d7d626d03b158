// Operations on whole sets of map objects: nudging the selection by whole
// units, deleting everything before or after a coordinate, and moving the
// map so that player 1 starts at the origin.
#include <cstdio>

#include "editor/editor.h"
#include "platform/input/input.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

namespace {

const int32_t kAltNudge = 16;
const int32_t kShiftNudge = 8;

}  // namespace

void Edit_NudgeSelection(int32_t step, bool vertical) {
    int32_t by = step;
    if (inputKeys[KEY_ALT]) {
        by *= kAltNudge;
    } else if (inputKeys[KEY_SHIFT]) {
        by *= kShiftNudge;
    }
    if (editMode == EDIT_MODE_OBJECTS) {
        Edit_NudgeObjects(by, vertical);
        return;
    }
    if (editMode == EDIT_MODE_POLYGONS) {
        Edit_NudgePolygon(by, vertical);
    }
}

void Edit_DeleteBeyondCoord(int32_t side, bool alt, const float* point) {
    bool after = side != 0;
    bool vertical = alt;
    float c = point[vertical ? 1 : 0];
    if (editMode != EDIT_MODE_OBJECTS && editMode != EDIT_MODE_POLYGONS) {
        return;
    }
    // Indexes shift under every deletion: no selection may outlive it, nor
    // anything half drawn.
    Edit_DeselectAll(true);
    if (editMode == EDIT_MODE_POLYGONS) {
        Edit_DeletePolygonsBeyond(c, after, vertical);
        snprintf(editStatus, sizeof(editStatus), "Deleting textures %s coord %d (mouse)...",
                 after ? "after" : "before", (int32_t)c);
    } else {
        Edit_DeleteObjectsBeyond(c, after, vertical);
        snprintf(editStatus, sizeof(editStatus), "Deleting map objects %s coord %d (mouse)...",
                 after ? "after" : "before", (int32_t)c);
    }
    Edit_DeselectAll(true);
}

void Edit_CentreMapData() {
    float dx = players[0].x, dy = players[0].y;
    int32_t ix = (int32_t)dx, iy = (int32_t)dy;
    players[0].x = 0.0f;
    players[0].y = 0.0f;
    players[1].x -= dx;
    players[1].y -= dy;
    Edit_ShiftMapData(dx, dy);
    snprintf(editStatus, sizeof(editStatus), "Centering map data to origin (diff: x%d, y%d)...", ix, iy);
}

PLIXO_GAME_END
