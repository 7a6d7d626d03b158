// The first game's map-wide operations: the nudge (eight units with Shift;
// Alt is what the arrow keys hold to nudge at all), deleting everything
// left or right of the pointer, and moving the level so that it begins at
// x 0.
#include <cstdio>

#include "editor/editor.h"
#include "platform/input/input.h"

PLIXO_GAME_BEGIN

namespace {

const int32_t kShiftNudge = 8;

}  // namespace

void Edit_NudgeSelection(int32_t step, bool vertical) {
    int32_t by = inputKeys[KEY_SHIFT] ? step * kShiftNudge : step;
    if (editMode == EDIT_MODE_OBJECTS) {
        Edit_NudgeObjects(by, vertical);
    } else if (editMode == EDIT_MODE_POLYGONS) {
        Edit_NudgePolygon(by, vertical);
    }
}

// Left or right of the pointer only: the first game's levels run along x.
void Edit_DeleteBeyondCoord(int32_t side, bool, const float* point) {
    if (!point || (editMode != EDIT_MODE_OBJECTS && editMode != EDIT_MODE_POLYGONS)) {
        return;
    }
    bool after = side != 0;
    float c = point[0];
    // Indexes shift under every deletion: no selection may outlive it, nor
    // anything half drawn.
    Edit_DeselectAll(true);
    if (editMode == EDIT_MODE_POLYGONS) {
        Edit_DeletePolygonsBeyond(c, after, false);
        snprintf(editStatus, sizeof(editStatus), "Deleting textures %s x-coord %d (mouse)...",
                 after ? "after" : "before", (int32_t)c);
    } else {
        Edit_DeleteObjectsBeyond(c, after, false);
        snprintf(editStatus, sizeof(editStatus), "Deleting map objects %s x-coord %d (mouse)...",
                 after ? "after" : "before", (int32_t)c);
    }
    Edit_DeselectAll(true);
}

void Edit_CentreMapData() {
    int32_t count = numMapLinedefs < MAP_MAX_LINEDEFS ? numMapLinedefs : MAP_MAX_LINEDEFS;
    if (count <= 0) {
        return;
    }
    float m = mapLinedefs[0].x1;
    for (int32_t i = 0; i < count; i++) {
        m = mapLinedefs[i].x1 < m ? mapLinedefs[i].x1 : m;
        m = mapLinedefs[i].x2 < m ? mapLinedefs[i].x2 : m;
    }
    mapLeft = 0.0f;
    mapRight = 0.0f;
    players[0].x -= m;
    Edit_ShiftMapData(m, 0.0f);
    snprintf(editStatus, sizeof(editStatus), "Centering map data to origin (diff: %d)...", (int32_t)m);
}

PLIXO_GAME_END
