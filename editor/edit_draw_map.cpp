// The editor screen: the map view (polygons, or the schematic of triggers,
// linedefs and entities over the grid), then the panel below it with its
// boxes, texts, previews and buttons, the status band, tooltip and pointer.
// Each game draws its own trigger boxes, markers and polygons (its
// edit_draw.cpp).
#include <cmath>
#include <cstring>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"

// Edit_Draw paints a frame back to front, so the order of its calls decides what covers what. In
// the map modes DrawMapView comes first, shifted by the camera: polygons under the grid, or
// triggers and entities over it, with linedefs in both. Polygons and trigger boxes drawn between
// Draw_OpenWorld and Draw_CloseWorld stop when Draw_WorldFull says so; the outlines of a selected
// trigger, linedef or polygon are drawn outside that bound. Edit_InMapView leaves out what lies
// off the screen. The panel, drawn afterwards without the shift, covers the lower part of the
// view.
PLIXO_GAME_BEGIN

void Edit_GreyLine(float x1, float y1, float x2, float y2, float grey, float width) {
    drawLayer.line(G_FloatToInt(x1), G_FloatToInt(y1), G_FloatToInt(x2), G_FloatToInt(y2), grey, grey, grey, width);
}

namespace {

const float kWhite[3] = {1.0f, 1.0f, 1.0f};
// How far past its box a trigger's or linedef's outline (2 wide) and an
// entity marker (10 square, 8 with its outline) reach.
const float kOutlineMargin = 2.0f;
const float kMarkerMargin = 6.0f;

// The boxes of the level's triggers that the view shows, in the world's
// bound; then the hovered and the selected one, whatever the bound.
void DrawTriggers() {
    int32_t count = G_ClampInt(numMapTriggers, 0, MAP_MAX_TRIGGERS);
    Draw_OpenWorld(1, 1);
    for (int32_t i = 0; i < count && !Draw_WorldFull(); i++) {
        const Trigger& t = mapTriggers[i];
        // The selected trigger is left to the end so that it lies on top. A hovered one is drawn
        // here at half brightness and again highlighted below.
        if (i != editSelTrigger && Edit_InMapView((float)t.xMin, (float)t.yMin, (float)t.xMax, (float)t.yMax,
                                                  kOutlineMargin)) {
            Edit_DrawTrigger(i, false);
        }
    }
    Draw_CloseWorld();
    if (editHoverTrigger >= 0 && editHoverTrigger < count && editHoverTrigger != editSelTrigger) {
        Edit_DrawTrigger(editHoverTrigger, true);
    }
    // The trigger being drawn is highlighted.
    if (editDrawing && editSelLinedef < 0 && Edit_SelectedTriggerRecord()) {
        Edit_DrawTrigger(editSelTrigger, true);
    } else if (Edit_SelectedTriggerRecord()) {
        Edit_DrawTrigger(editSelTrigger, false);
    }
}

// The level's lines the view shows: its frame, which the polygons the
// bound cuts never hide.
void DrawLinedefs() {
    bool objects = editMode == EDIT_MODE_OBJECTS;
    int32_t count = G_ClampInt(numMapLinedefs, 0, MAP_MAX_LINEDEFS);
    Draw_OpenWorld(1, 1);
    Draw_BeginActors();
    for (int32_t i = 0; i < count; i++) {
        // DrawSelectedLinedef draws this one in full white, or DrawObjects draws it to the pointer
        // while it is being laid out. In polygon mode neither runs, so none is skipped.
        if (objects && i == editSelLinedef) {
            continue;
        }
        const Linedef& l = mapLinedefs[i];
        if (Edit_InMapView(l.x1, l.y1, l.x2, l.y2, kOutlineMargin)) {
            Edit_GreyLine(l.x1, l.y1, l.x2, l.y2, 0.5f, 2.0f);
        }
    }
    Draw_EndActors();
    Draw_CloseWorld();
    if (objects && editHoverLinedef >= 0 && editHoverLinedef < count) {
        const Linedef& l = mapLinedefs[editHoverLinedef];
        Edit_GreyLine(l.x1, l.y1, l.x2, l.y2, 1.0f, 1.0f);
    }
}

void DrawPolygonSelection() {
    const MapPolygon* hovered = editHoverPolygon >= 0 && editHoverPolygon < numMapPolygons &&
                                        editHoverPolygon < MAP_MAX_POLYGONS
                                    ? &mapPolygons[editHoverPolygon]
                                    : nullptr;
    // The hover outline is held back while a polygon is being drawn or mouse button 0 is down.
    if (hovered && editHoverPolygon != editSelPolygon && !editDrawing && !inputMouse[0]) {
        Edit_DrawPolygonOutline(*hovered, 3);
    }
    const MapPolygon* selected = Edit_SelectedPolygonRecord();
    if (!selected) {
        return;
    }
    if (editBoxPolygon) {
        // A box polygon is shown from its first point to the pointer, whatever its other points
        // hold.
        Edit_DrawRectOutline(G_FloatToInt(selected->points[0][0]), G_FloatToInt(selected->points[0][1]), editMouseMap[0],
                             editMouseMap[1], 1.0f, 1.0f, 1.0f, 1);
    } else {
        Edit_DrawPolygonOutline(*selected, editDrawing ? 2 : 1);
    }
}

bool MarkedSelected(int32_t index) {
    return (editEntitySelected && editSelEntity == index) || Edit_InGroupSelection(index);
}

// A marker the view shows, or a selected one (which shows its extent).
void DrawMarker(const Entity& e, bool selected) {
    // An entity is a point here, so the margin alone gives it size: with cameraX at 0, an
    // unselected marker at x -5 can be shown and one at -6 is not.
    if (selected || Edit_InMapView(e.x, e.y, e.x, e.y, kMarkerMargin)) {
        Edit_DrawEntityMarker(e, e.x, e.y, selected);
    }
}

// The start points, the second first, then the map's entities: the
// level's actors, drawn whatever the scenery took of the bound.
void DrawEntities() {
    Draw_OpenWorld(1, 1);
    Draw_BeginActors();
    // Counting down puts the first start point over the second where they meet. Their indexes run
    // down from ENTITY_PLAYER1, so p = 1 is ENTITY_PLAYER1 - 1.
    for (int32_t p = EDIT_START_POINTS - 1; p >= 0; p--) {
        DrawMarker(players[p], MarkedSelected(ENTITY_PLAYER1 - p));
    }
    int32_t count = G_ClampInt(numEntities, 0, ENTITY_MAX);
    for (int32_t i = 0; i < count; i++) {
        DrawMarker(entities[i], MarkedSelected(i));
    }
    Draw_EndActors();
    Draw_CloseWorld();
}

void DrawSelectedLinedef() {
    if (editSelTrigger >= 0 || editDrawing || editSelLinedef < 0 || editSelLinedef >= numMapLinedefs ||
        editSelLinedef >= MAP_MAX_LINEDEFS) {
        return;
    }
    const Linedef& l = mapLinedefs[editSelLinedef];
    // Parts 0 and 1 are the line's two ends; with another value no end gets the 8 by 8 box.
    if (editGrabbedPart == 0 || editGrabbedPart == 1) {
        float ex = editGrabbedPart == 0 ? l.x1 : l.x2;
        float ey = editGrabbedPart == 0 ? l.y1 : l.y2;
        Edit_DrawRectOutline(G_FloatToInt(ex - 4.0f), G_FloatToInt(ey - 4.0f), G_FloatToInt(ex + 4.0f), G_FloatToInt(ey + 4.0f), 1.0f, 1.0f,
                             1.0f, 1);
    }
    Edit_GreyLine(l.x1, l.y1, l.x2, l.y2, 1.0f, 2.0f);
    Edit_DrawLinedefMarkers(editSelLinedef);
}

void DrawObjects() {
    bool linedefDrawn =
        editDrawing && editSelTrigger < 0 && editSelLinedef >= 0 && editSelLinedef < MAP_MAX_LINEDEFS;
    if (linedefDrawn) {
        const Linedef& l = mapLinedefs[editSelLinedef];
        // The second end is not read from the record while drawing: the pointer stands in for it.
        drawLayer.line(G_FloatToInt(l.x1), G_FloatToInt(l.y1), editMouseMap[0], editMouseMap[1], 1.0f, 1.0f, 1.0f, 1.0f);
    }
    DrawEntities();
    DrawSelectedLinedef();
    if (editBoxSelecting) {
        Edit_DrawRectOutline(editBoxStart[0], editBoxStart[1], editBoxEnd[0], editBoxEnd[1], cfgGuiColor[0],
                             cfgGuiColor[1], cfgGuiColor[2], 1);
    }
}

void DrawMapView() {
    // Up to the pop, coordinates are the map's: a cameraX of -100 puts map x 100 at the screen's
    // left edge. Without the pop the panel would be shifted as well.
    drawLayer.pushTranslate((float)cameraX, (float)cameraY);
    bool objects = editMode == EDIT_MODE_OBJECTS;
    if (!objects) {
        Draw_OpenWorld(1, 1);
        Edit_DrawMapPolygons();
        Draw_CloseWorld();
        Edit_GrabMagnifier();
    }
    Edit_DrawGrid();
    if (objects) {
        DrawTriggers();
    }
    DrawLinedefs();
    if (objects) {
        DrawObjects();
    } else {
        DrawPolygonSelection();
    }
    drawLayer.pop();
}

void DrawPanelBoxes() {
    bool lit = Edit_MapMode();
    Edit_DrawPanelBox(0, 0, 150, 200, lit);
    // The widths add up to the screen's 800 either way: 150 + 394 + 256 with a preview, 150 + 650
    // without.
    if (editPanelPreview) {
        Edit_DrawPanelBox(150, 0, 394, 200, lit);
        Edit_DrawPanelBox(544, 0, 256, 200, lit);
    } else {
        Edit_DrawPanelBox(150, 0, 650, 200, lit);
    }
    if (!lit) {
        Edit_DrawPanelBox(0, 200, 800, 400, false);
    }
}

void DrawStatusBand() {
    drawLayer.imageRegion(&guiPictures[GUI_PIC_OVERLAY_BASE], 0.0f, 582.0f, 800, 18, EDIT_STATUS_REGION, kWhite,
                          1.0f);
    // GL_TextToGlyphs changes the text in place, so it gets a copy and editStatus stays as it was.
    char status[EDIT_STATUS_LENGTH];
    Str_Copy(status, editStatus, sizeof(status));
    GL_TextToGlyphs(status);
    drawLayer.text(EDIT_STATUS_INSET, 582, cfgGuiColor, 1.0f, 1.0f, 0, status);
}

}  // namespace

// The corners may come in either order, and the margin widens the box on each side. With cameraX
// at -200, a box from x 900 to 950 lies at 700 to 750 and is within the width. Touching an edge
// does not count; lying behind the panel does, as y is tested from 0.
bool Edit_InMapView(float x1, float y1, float x2, float y2, float margin) {
    // In the screen's units, where the view runs from 0 to 800 and 600.
    double left = fmin((double)x1, (double)x2) - margin + cameraX;
    double right = fmax((double)x1, (double)x2) + margin + cameraX;
    double bottom = fmin((double)y1, (double)y2) - margin + cameraY;
    double top = fmax((double)y1, (double)y2) + margin + cameraY;
    return left < 800.0 && right > 0.0 && bottom < 600.0 && top > 0.0;
}

// Tests the bounding box of the points in use, so a slanted polygon can pass with just an empty
// corner of its box in view. That costs a needless draw but hides nothing visible. A polygon
// without points is not shown.
bool Edit_PolygonInMapView(const MapPolygon& polygon) {
    int32_t count = Map_PolygonPoints(polygon);
    if (count == 0) {
        return false;
    }
    float left = polygon.points[0][0], right = left;
    float bottom = polygon.points[0][1], top = bottom;
    for (int32_t k = 1; k < count; k++) {
        left = fminf(left, polygon.points[k][0]);
        right = fmaxf(right, polygon.points[k][0]);
        bottom = fminf(bottom, polygon.points[k][1]);
        top = fmaxf(top, polygon.points[k][1]);
    }
    return Edit_InMapView(left, bottom, right, top, 0.0f);
}

// Needs a world opened by the caller, as DrawMapView does. Polygons are drawn in index order, so
// when the bound fills up, the ones with the highest indexes are missing.
void Edit_DrawMapPolygons() {
    int32_t count = G_ClampInt(numMapPolygons, 0, MAP_MAX_POLYGONS);
    for (int32_t i = 0; i < count && !Draw_WorldFull(); i++) {
        if (Edit_PolygonInMapView(mapPolygons[i])) {
            Edit_DrawMapPolygon(i);
        }
    }
}

void Edit_DrawGrid() {
    // The division rounds toward zero, so gx can fall on either side of the view's left edge, and
    // the lines start 32 before it to cover both. With a grid of 16 and cameraX at -100, gx is 96
    // and the lines run from 64 to 912, around a view of 100 to 900.
    int32_t gx = -(cameraX / EDIT_GRID) * EDIT_GRID;
    int32_t gy = -(cameraY / EDIT_GRID) * EDIT_GRID;
    for (int32_t k = 0; k < 54; k++) {
        int32_t x = gx - 32 + EDIT_GRID * k;
        drawLayer.line(x, gy - 16, x, gy + 616, 0.2f, 0.2f, 0.2f, 1.0f);
    }
    for (int32_t k = 0; k < 41; k++) {
        int32_t y = gy - 32 + EDIT_GRID * k;
        drawLayer.line(gx - 16, y, gx + 816, y, 0.2f, 0.2f, 0.2f, 1.0f);
    }
    Edit_DrawGameGrid(gx);
    if (Edit_PointerInMapView()) {
        int32_t x = editMouseMap[0];
        int32_t y = editMouseMap[1];
        drawLayer.line(x - 4, y, x + 3, y, 1.0f, 1.0f, 1.0f, 1.0f);
        drawLayer.line(x, y - 3, x, y + 4, 1.0f, 1.0f, 1.0f, 1.0f);
    }
}

bool Edit_TriggerTextureShown(const Trigger& t) {
    switch (t.type) {
        case TRIGGER_BREAKAWAY:
        case TRIGGER_ENVDAMAGE:
        case TRIGGER_TEXBLOCK:
            return true;
        case TRIGGER_BRICK:
            return t.extra < 4;
        default:
            return false;
    }
}

// Keeps the last name and its texture, so asking for the same name frame after frame looks it up
// once. Two names asked for in turn are looked up each time.
int32_t Edit_TriggerTexture(const char* name) {
    static char lastName[MAP_TEXT_LENGTH] = "";
    static int32_t lastTexture = 0;
    if (strcmp(name, lastName) != 0) {
        Str_Copy(lastName, name, sizeof(lastName));
        lastTexture = GL_GetTexture(name, false, false, false);
    }
    return lastTexture;
}

// The number's validity is tested before G_DefOf uses it, so a bad number gives red without
// reading a definition. Category 1 has no case of its own and is green, like those outside 0 to 3.
void Edit_MarkerColour(const Entity& e, float* colour) {
    // A definition number that names no definition is drawn as undefined.
    if (!G_ValidDef(Edit_DefIndex(e)) || strcmp(G_DefOf(e).name, "undefined") == 0) {
        G_SetColor(colour, 1.0f, 0.0f, 0.0f);
        return;
    }
    switch (Edit_EntityCategory(e)) {
        case 0:
            G_SetColor(colour, 1.0f, 1.0f, 0.0f);
            break;
        case 2:
            G_SetColor(colour, 0.0f, 1.0f, 1.0f);
            break;
        case 3:
            G_SetColor(colour, 1.0f, 1.0f, 1.0f);
            break;
        default:
            G_SetColor(colour, 0.0f, 1.0f, 0.0f);
            break;
    }
}

// A type 0 ends a group's list early, while a full list ends at EDIT_GROUP_TYPES without one. Type
// 0 is therefore not found in a group, and a type listed twice takes the first group.
int32_t Edit_FindTypeGroup(const EditTypeGroup* groups, int32_t count, int32_t type) {
    for (int32_t g = 0; g < count; g++) {
        for (int32_t k = 0; k < EDIT_GROUP_TYPES && groups[g].types[k] != 0; k++) {
            if (groups[g].types[k] == type) {
                return groups[g].group;
            }
        }
    }
    return EDIT_COLOUR_OTHER;
}

void Edit_TriggerColour(const Trigger& t, float* colour) {
    switch (Edit_TriggerColourGroup(t.type)) {
        case EDIT_COLOUR_OBJECT:
            G_SetColor(colour, 0.0f, 1.0f, 0.0f);
            return;
        case EDIT_COLOUR_EXIT:
            G_SetColor(colour, 1.0f, 1.0f, 0.0f);
            return;
        case EDIT_COLOUR_SOUND:
            G_SetColor(colour, 0.0f, 1.0f, 1.0f);
            return;
        case EDIT_COLOUR_WATER:
            G_SetColor(colour, 0.2f, 0.2f, 1.0f);
            return;
        case EDIT_COLOUR_FORBID:
            G_SetColor(colour, 1.0f, 0.5f, 0.0f);
            return;
        case EDIT_COLOUR_SWITCH:
            // A switch without a link is red; with one it turns magenta, the same colour as the
            // default case.
            G_SetColor(colour, 1.0f, 0.0f, t.link != 0 ? 1.0f : 0.0f);
            return;
        default:
            G_SetColor(colour, 1.0f, 0.0f, 1.0f);
            return;
    }
}

// The trigger being drawn follows the pointer with its second corner.
void Edit_DrawTrigger(int32_t trigger, bool highlight) {
    if (trigger < 0 || trigger >= MAP_MAX_TRIGGERS) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    bool selected = trigger == editSelTrigger;
    bool drawn = selected && editDrawing;
    // Until the drawing ends, xMin and yMax are the fixed corner, and the pointer may lie on
    // either side of it.
    int32_t x2 = drawn ? editMouseMap[0] : t.xMax;
    int32_t y2 = drawn ? editMouseMap[1] : t.yMin;
    if (selected && !drawn && Edit_TriggerTextureShown(t)) {
        Edit_DrawTriggerTexture(t);
    }
    float colour[3];
    Edit_TriggerColour(t, colour);
    // A sound trigger's 0, 1, 1 becomes 0, 0.5, 0.5 when it is neither selected nor highlighted.
    float level = selected || highlight ? 1.0f : 0.5f;
    Edit_DrawRectOutline(t.xMin, t.yMax, x2, y2, colour[0] * level, colour[1] * level, colour[2] * level,
                         highlight ? 1 : 2);
    if (selected) {
        Edit_DrawSelectedTriggerMarks(t, highlight);
    }
}

void Edit_Draw(bool noOverlay) {
    // The level the map view shows draws within the world's bound.
    Draw_StartWorldFrame();
    drawLayer.setOrtho(0);
    if (Edit_MapMode()) {
        DrawMapView();
    }
    DrawPanelBoxes();
    if (editMode == EDIT_MODE_POLYGONS) {
        Edit_DrawPolygonPanel();
    } else if (editMode == EDIT_MODE_OBJECTS) {
        Edit_DrawObjectPanel();
    }
    for (int32_t i = 0; i < numEditButtons && i < EDIT_MAX_BUTTONS; i++) {
        Edit_DrawPanelButton(editButtons[i]);
    }
    Edit_DrawGamePanelExtras();
    if (Edit_MapMode()) {
        DrawStatusBand();
    }
    if (!guiActive && !noOverlay) {
        Edit_DrawTooltip();
        // The pointer is drawn last, so that it lies over the tooltip.
        GUI_DrawPointer(editEdgeScroll, inputPointerX, inputPointerY);
    }
}

PLIXO_GAME_END
