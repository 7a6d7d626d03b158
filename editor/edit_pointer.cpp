// The pointer in the editor: its map position, scrolling at the screen's
// edges, what it hovers, and what a left press and release select.
#include <cmath>
#include <cstdio>

#include "editor/editor.h"
#include "game/entity.h"
#include "game/player.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"

PLIXO_GAME_BEGIN

namespace {

const float kScrollFactor = 0.1f;

// The snapped pointer at the last press, and whether the
// pointer has left it since: only then does the held button drag.
int32_t pressPoint[2];
bool dragging = false;

void SnapPointer() {
    float px = editPointerMap[0];
    float py = editPointerMap[1];
    // x to the nearest grid line, y up to the next one; Alt takes the
    // single unit.
    float grid = inputKeys[KEY_ALT] ? 1.0f : (float)EDIT_GRID;
    editMouseMap[0] = G_FloatToInt(std::round(px / grid) * grid);
    editMouseMap[1] = G_FloatToInt(std::ceil(py / grid) * grid);
    if (editMode == EDIT_MODE_OBJECTS && editBoxSelecting) {
        editBoxEnd[0] = editMouseMap[0];
        editBoxEnd[1] = editMouseMap[1];
    }
}

int32_t Scrolled(int32_t camera, float amount) {
    return G_FloatToInt((float)camera + amount);
}

// The view follows a pointer pushed against an edge, but only while the
// mouse moves into that edge.
void EdgeScroll() {
    if (!Edit_MapMode()) {
        editEdgeScroll = 0;
        return;
    }
    float dx = inputMouseMove[0];
    float dy = inputMouseMove[1];
    float ms = (float)sysFrameMs;
    if (inputPointerX >= 798) {
        editEdgeScroll = 1;
        if (dx > 0.0f) {
            cameraX = Scrolled(cameraX, -ms * dx * kScrollFactor);
        }
    } else if (inputPointerX <= 1) {
        editEdgeScroll = 3;
        if (dx < 0.0f) {
            cameraX = Scrolled(cameraX, -ms * dx * kScrollFactor);
        }
    } else if (inputPointerY >= 598) {
        editEdgeScroll = 2;
        if (dy < 0.0f) {
            cameraY = Scrolled(cameraY, ms * dy * kScrollFactor);
        }
    } else if (inputPointerY <= 1) {
        editEdgeScroll = 4;
        if (dy > 0.0f) {
            cameraY = Scrolled(cameraY, ms * dy * kScrollFactor);
        }
    } else {
        editEdgeScroll = 0;
    }
}

bool StrictlyInside(const Trigger& t, float x, float y) {
    return (float)t.xMin < x && x < (float)t.xMax && (float)t.yMin < y && y < (float)t.yMax;
}

void HoverMap() {
    guiHovering = 0;
    guiTooltipItem.id = -1;
    if (editMode == EDIT_MODE_OBJECTS) {
        if (inputMouse[0]) {
            return;
        }
        editHoverEntity = Edit_PickEntity(false);
        editHoverLinedef = Edit_PickLinedef(false);
        if (editHoverLinedef < 0) {
            editHoverTrigger = Edit_PickTrigger(false);
        }
        for (int32_t i = 0; i < numMapTriggers && i < MAP_MAX_TRIGGERS; i++) {
            if (numEditHoverTriggers >= EDIT_MAX_HOVER_TRIGGERS) {
                break;
            }
            if (i == editHoverTrigger || StrictlyInside(mapTriggers[i], editPointerMap[0], editPointerMap[1])) {
                editHoverTriggers[numEditHoverTriggers++] = i;
            }
        }
    } else {
        int32_t polygon = Edit_PickPolygon(false);
        if (polygon >= 0) {
            editHoverPolygon = polygon;
        }
    }
}

// The group member under the pointer, -1 none.
int32_t GroupMemberAt() {
    if (numEditGroup < 2) {
        return -1;
    }
    for (int32_t k = 0; k < numEditGroup && k < EDIT_MAX_GROUP; k++) {
        int32_t m = editGroup[k];
        if (m >= 0 && m < numEntities && m < ENTITY_MAX &&
            G_Distance(editPointerMap[0], editPointerMap[1], entities[m].x, entities[m].y) <= EDIT_PICK_RADIUS) {
            return m;
        }
    }
    return -1;
}

void PressObjects() {
    Edit_DeselectPolygon();
    // The start points come first.
    int32_t start = Edit_StartPointAt();
    if (const Entity* record = start != ENTITY_NONE ? Edit_EntityRecord(start) : nullptr) {
        Edit_EntityPanel(*record, start);
        return;
    }
    int32_t found = Edit_PickEntity(true);
    if (found >= 0) {
        Edit_EntityPanel(entities[found], found);
        return;
    }
    found = Edit_PickLinedef(true);
    if (found >= 0) {
        Edit_LinedefPanel(found);
        return;
    }
    found = Edit_PickTrigger(true);
    if (found >= 0) {
        Edit_TriggerPanel(found);
        return;
    }
    Edit_DeselectLinedef();
    Edit_DeselectTrigger();
    editBoxStart[0] = editBoxEnd[0] = editMouseMap[0];
    editBoxStart[1] = editBoxEnd[1] = editMouseMap[1];
    editBoxSelecting = 1;
}

void PressPolygons() {
    if (editDrawing && editSelPolygon >= 0) {
        Edit_DeselectPolygon();
    }
    Edit_DeselectLinedef();
    Edit_DeselectTrigger();
    int32_t found = Edit_PickPolygon(true);
    if (found < 0) {
        Edit_DeselectPolygon();
        return;
    }
    // Shift picks another polygon without dragging it along.
    if (found != editSelPolygon && inputKeys[KEY_SHIFT]) {
        editNoDrag = 1;
    }
    Edit_PolygonPanel(found);
}

// The entities strictly inside the box join the group, in table order.
void SelectBox() {
    if (editBoxStart[0] == editBoxEnd[0] || editBoxStart[1] == editBoxEnd[1]) {
        return;
    }
    float left = (float)(editBoxStart[0] < editBoxEnd[0] ? editBoxStart[0] : editBoxEnd[0]);
    float right = (float)(editBoxStart[0] < editBoxEnd[0] ? editBoxEnd[0] : editBoxStart[0]);
    float bottom = (float)(editBoxStart[1] < editBoxEnd[1] ? editBoxStart[1] : editBoxEnd[1]);
    float top = (float)(editBoxStart[1] < editBoxEnd[1] ? editBoxEnd[1] : editBoxStart[1]);
    for (int32_t i = 0; i < numEntities && i < ENTITY_MAX; i++) {
        const Entity& e = entities[i];
        if (left < e.x && e.x < right && bottom < e.y && e.y < top) {
            // The group has room for the editor's own entity limit.
            if (numEditGroup >= EDIT_MAX_GROUP) {
                break;
            }
            editGroup[numEditGroup++] = i;
        }
    }
}

}  // namespace

bool Edit_Dragging() {
    if (!inputMouse[0]) {
        dragging = false;
        return false;
    }
    if (editMouseMap[0] != pressPoint[0] || editMouseMap[1] != pressPoint[1]) {
        dragging = true;
    }
    return dragging;
}

bool Edit_InGroupSelection(int32_t index) {
    for (int32_t k = 0; k < numEditGroup && k < EDIT_MAX_GROUP; k++) {
        if (editGroup[k] == index) {
            return true;
        }
    }
    return false;
}

void Edit_UpdateMouse() {
    if (guiActive) {
        return;
    }
    // While a button is held over the objects the last hover stays, so a
    // drag shows what it started on.
    if (!(editMode == EDIT_MODE_OBJECTS && inputMouse[0] && Edit_PointerInMapView())) {
        editHoverTrigger = -1;
        editHoverPolygon = -1;
        editHoverLinedef = -1;
        editHoverEntity = -1;
        numEditHoverTriggers = 0;
    }
    editPointerMap[0] = (float)inputPointerX - (float)cameraX;
    editPointerMap[1] = (float)inputPointerY - (float)cameraY;
    if (Edit_PointerInMapView()) {
        SnapPointer();
    }
    EdgeScroll();
    if (Edit_PointerInMapView() && Edit_MapMode()) {
        HoverMap();
        return;
    }
    GUI_HoverItems(editButtons, numEditButtons);
}

void Edit_MousePress() {
    editNoDrag = 0;
    Edit_UpdateMouse();
    pressPoint[0] = editMouseMap[0];
    pressPoint[1] = editMouseMap[1];
    dragging = false;
    editBoxSelecting = 0;
    // A click anywhere ends typing without storing the text.
    guiTyping = 0;
    bool mapClick = Edit_PointerInMapView() && Edit_MapMode();
    if (!mapClick && !guiHovering) {
        return;
    }
    int32_t member = GroupMemberAt();
    if (member >= 0) {
        Edit_EntityPanel(entities[member], member);
    }
    if (mapClick) {
        Edit_ClearEntitySelection(member < 0);
        editKeepGroup = 0;
        if (editMode == EDIT_MODE_OBJECTS) {
            PressObjects();
        } else {
            PressPolygons();
        }
        Edit_UpdateMouse();
        return;
    }
    bool baseColumn = inputPointerX < EDIT_BASE_COLUMN_RIGHT && inputPointerY <= EDIT_PANEL_TOP;
    if (editDrawing || baseColumn) {
        editKeepGroup = 0;
        if (member < 0) {
            numEditGroup = 0;
        }
        Edit_DeselectAll(false);
        // A click into the panel while drawing only ends the drawing.
        if (inputPointerX >= EDIT_BASE_COLUMN_RIGHT) {
            return;
        }
    }
    GuiItem pressed = guiHoverItem;
    Edit_ButtonCommand(pressed);
    Edit_UpdateMouse();
}

void Edit_MouseRelease() {
    editNoDrag = 0;
    if (!editKeepGroup) {
        numEditGroup = 0;
    }
    if (editMode != EDIT_MODE_OBJECTS || !Edit_PointerInMapView()) {
        return;
    }
    if (editBoxSelecting) {
        SelectBox();
    }
    editBoxSelecting = 0;
    if (numEditGroup > 0) {
        int32_t first = editGroup[0];
        if (first >= 0 && first < numEntities && first < ENTITY_MAX) {
            Edit_EntityPanel(entities[first], first);
        }
        editKeepGroup = 1;
        if (numEditGroup > 1) {
            snprintf(editStatus, sizeof(editStatus), "Total of %d entities selected", numEditGroup);
        }
    }
}

PLIXO_GAME_END
