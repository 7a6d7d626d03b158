// Placeholders for editor functions whose real versions are not built yet:
// the texture preview, and the tools for entities, linedefs, multitaps and
// polygons, the map-wide operations, the level properties and the file
// list. Where the editor's core needs a tool's selection state, the
// placeholder keeps that much; everything else does nothing yet. Each one
// goes when its real function lands.
#include <cstdio>

#include "editor/editor.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"

int32_t editTextures[EDIT_MAX_TEXTURES];
int32_t numEditTextures = 0;

// ---------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------

// A texture list entry's picture comes with the texture tools.
void Edit_DrawTexturePreview(const GuiItem&) {}

// ---------------------------------------------------------------------------
// Linedefs
// ---------------------------------------------------------------------------

void Edit_AddLinedef() {}
void Edit_DeleteLinedef() {}

void Edit_DeselectLinedef() {
    editPanelPreview = 0;
    if (editMode != EDIT_MODE_POLYGONS && editSelTrigger < 0) {
        editDrawing = 0;
        if (editSelLinedef >= 0) {
            Edit_CutPanel();
        }
    }
    editSelLinedef = -1;
}

void Edit_MoveLinedef() {
    if (editSelLinedef < 0 || editSelLinedef >= numMapLinedefs || editSelLinedef >= MAP_MAX_LINEDEFS) {
        return;
    }
    Linedef& l = mapLinedefs[editSelLinedef];
    float fromX = (float)editGrabPoint[0], fromY = (float)editGrabPoint[1];
    if (editGrabbedPart == 0 || editGrabbedPart == 1) {
        fromX = editGrabbedPart == 0 ? l.x1 : l.x2;
        fromY = editGrabbedPart == 0 ? l.y1 : l.y2;
    }
    float dx = (float)editMouseMap[0] - fromX;
    float dy = (float)editMouseMap[1] - fromY;
    l.x1 += dx;
    l.x2 += dx;
    l.y1 += dy;
    l.y2 += dy;
    Edit_LinedefPanel(editSelLinedef);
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
}

// ---------------------------------------------------------------------------
// Multitaps
// ---------------------------------------------------------------------------

void Edit_MultitapPanel() {}
void Edit_MultitapListPanel() {}
void Edit_AddMultitap() {}
void Edit_DeleteMultitap() {}
void Edit_LinkTriggerToMultitap(GuiItem) {}

// ---------------------------------------------------------------------------
// Polygons and textures
// ---------------------------------------------------------------------------

void Edit_PolygonPanel(int32_t polygon) {
    Edit_CutPanel();
    editGrabPoint[0] = editMouseMap[0];
    editGrabPoint[1] = editMouseMap[1];
    editSelPolygon = polygon;
    editPanelPreview = 0;
}

void Edit_DeselectPolygon() {
    editSelPolygon = -1;
    if (editMode == EDIT_MODE_POLYGONS) {
        Edit_CutPanel();
    }
    editGrabPoint[0] = 0;
    editGrabPoint[1] = 0;
    editPanelPreview = 0;
    editBoxPolygon = 0;
    editDrawing = 0;
}

void Edit_MovePolygon() {
    if (editSelPolygon < 0 || editSelPolygon >= MAP_MAX_POLYGONS) {
        return;
    }
    MapPolygon& p = mapPolygons[editSelPolygon];
    int32_t count = G_ClampInt(p.numPoints < 0 ? -p.numPoints : p.numPoints, 0, MAP_MAX_POLYGON_POINTS);
    float fromX = (float)editGrabPoint[0], fromY = (float)editGrabPoint[1];
    if (editGrabbedPart >= 0 && editGrabbedPart < count) {
        fromX = p.points[editGrabbedPart][0];
        fromY = p.points[editGrabbedPart][1];
    }
    float dx = (float)editMouseMap[0] - fromX;
    float dy = (float)editMouseMap[1] - fromY;
    for (int32_t k = 0; k < count; k++) {
        p.points[k][0] += dx;
        p.points[k][1] += dy;
    }
    Edit_PolygonPanel(editSelPolygon);
}

void Edit_ClosePolygon() {}
void Edit_DeletePolygon() {}
void Edit_RemovePolygonVertex() {}
void Edit_MirrorPolygon(int32_t) {}
void Edit_StepPolygonTexture(int32_t) {}
void Edit_PolygonPaste() {}
void Edit_AddPolygonVertex() {}
void Edit_AddBoxPolygon() {}
void Edit_MovePolygonOrder(bool, bool) {}
void Edit_TexturePanel(int32_t) {}
void Edit_SwitchTexture(GuiItem) {}

// ---------------------------------------------------------------------------
// Saving
// ---------------------------------------------------------------------------

// Removing empty multitaps and undefined entities comes with the multitap
// tools.
void Edit_CleanUp() {}
