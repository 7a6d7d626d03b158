// The editor screen: the map view (polygons, or the schematic of triggers,
// linedefs and entities over the grid), then the panel below it with its
// boxes, texts, previews and buttons, the status band, tooltip and pointer.
#include <cstring>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"

PLIXO_GAME_BEGIN

namespace {

const float kWhite[3] = {1.0f, 1.0f, 1.0f};
const int32_t kArrowOffset = 8;

bool MapMode() {
    return editMode == EDIT_MODE_OBJECTS || editMode == EDIT_MODE_POLYGONS;
}

int32_t Whole(float v) {
    return G_FloatToInt(v);
}

void Line(float x1, float y1, float x2, float y2, float grey, float width) {
    drawLayer.line(Whole(x1), Whole(y1), Whole(x2), Whole(y2), grey, grey, grey, width);
}

// The texture a trigger's value names, looked up again only when the name
// changes, so that a name that is no texture is reported once.
int32_t TriggerTexture(const char* name) {
    static char lastName[MAP_TEXT_LENGTH] = "";
    static int32_t lastTexture = 0;
    if (strcmp(name, lastName) != 0) {
        Str_Copy(lastName, name, sizeof(lastName));
        lastTexture = GL_GetTexture(name, false, false, false);
    }
    return lastTexture;
}

bool ShowsTexture(const Trigger& t) {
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

void TriggerColour(const Trigger& t, float* colour) {
    switch (t.type) {
        case TRIGGER_AMBIENT:
        case TRIGGER_MUSIC:
        case TRIGGER_SFX:
        case TRIGGER_SOUND:
        case TRIGGER_STREAM:
            G_SetColor(colour, 0.0f, 1.0f, 1.0f);
            return;
        case TRIGGER_BREAKAWAY:
        case TRIGGER_BRICK:
        case TRIGGER_BRICK2:
        case TRIGGER_CLOCK:
        case TRIGGER_DOORSTATE:
        case TRIGGER_ENVDAMAGE:
        case TRIGGER_FADE:
        case TRIGGER_FENCE:
        case TRIGGER_GUIDE:
        case TRIGGER_HOLOGRAM:
        case TRIGGER_LAYER:
        case TRIGGER_TEXBLOCK:
        case TRIGGER_WINDOW:
            G_SetColor(colour, 0.0f, 1.0f, 0.0f);
            return;
        case TRIGGER_EXIT:
            G_SetColor(colour, 1.0f, 1.0f, 0.0f);
            return;
        case TRIGGER_FORBID:
            G_SetColor(colour, 1.0f, 0.5f, 0.0f);
            return;
        case TRIGGER_WATER:
        case TRIGGER_WATERFALL:
            G_SetColor(colour, 0.2f, 0.2f, 1.0f);
            return;
        case TRIGGER_ALWAYS:
        case TRIGGER_BUTTON:
        case TRIGGER_COOP1:
        case TRIGGER_COOP2:
        case TRIGGER_DELAY:
        case TRIGGER_DISABLE:
        case TRIGGER_FIELD:
        case TRIGGER_GHOST:
        case TRIGGER_LOCK:
        case TRIGGER_PLAYER:
        case TRIGGER_PORTAL:
        case TRIGGER_PULSE:
        case TRIGGER_RESTORE:
        case TRIGGER_ROTAWAY:
        case TRIGGER_TELEPORT:
        case TRIGGER_TERMINAL:
        case TRIGGER_TRIGGER:
        case TRIGGER_UNLOCK:
        case TRIGGER_USED:
            // Red until it is linked to something.
            G_SetColor(colour, 1.0f, 0.0f, t.link != 0 ? 1.0f : 0.0f);
            return;
        default:
            G_SetColor(colour, 1.0f, 0.0f, 1.0f);
            return;
    }
}

bool LinedefDrawn() {
    return editDrawing && editSelTrigger < 0 && editSelLinedef >= 0 && editSelLinedef < MAP_MAX_LINEDEFS;
}

void DrawPolygons() {
    bool hideTagged = inputMouse[1] != 0;
    bool outlines = inputMouse[2] != 0;
    int32_t count = G_ClampInt(numMapPolygons, 0, MAP_MAX_POLYGONS);
    for (int32_t i = 0; i < count; i++) {
        MapPolygon& p = mapPolygons[i];
        if (hideTagged && p.tagged) {
            continue;
        }
        drawLayer.polygon(&p, true);
        if (outlines) {
            Edit_DrawPolygonOutline(p, 1);
        }
    }
}

void DrawTriggers() {
    int32_t count = G_ClampInt(numMapTriggers, 0, MAP_MAX_TRIGGERS);
    for (int32_t i = 0; i < count; i++) {
        if (i != editSelTrigger) {
            Edit_DrawTrigger(i, false);
        }
    }
    if (editHoverTrigger >= 0 && editHoverTrigger < count && editHoverTrigger != editSelTrigger) {
        Edit_DrawTrigger(editHoverTrigger, true);
    }
    if (Edit_SelectedTriggerRecord()) {
        Edit_DrawTrigger(editSelTrigger, editDrawing != 0);
    }
}

void DrawLinedefs() {
    bool objects = editMode == EDIT_MODE_OBJECTS;
    int32_t count = G_ClampInt(numMapLinedefs, 0, MAP_MAX_LINEDEFS);
    for (int32_t i = 0; i < count; i++) {
        if (objects && i == editSelLinedef) {
            continue;
        }
        const Linedef& l = mapLinedefs[i];
        Line(l.x1, l.y1, l.x2, l.y2, 0.5f, 2.0f);
    }
    if (objects && editHoverLinedef >= 0 && editHoverLinedef < count) {
        const Linedef& l = mapLinedefs[editHoverLinedef];
        Line(l.x1, l.y1, l.x2, l.y2, 1.0f, 1.0f);
    }
}

void DrawPolygonSelection() {
    const MapPolygon* hovered = editHoverPolygon >= 0 && editHoverPolygon < numMapPolygons &&
                                        editHoverPolygon < MAP_MAX_POLYGONS
                                    ? &mapPolygons[editHoverPolygon]
                                    : nullptr;
    if (hovered && editHoverPolygon != editSelPolygon && !editDrawing && !inputMouse[0]) {
        Edit_DrawPolygonOutline(*hovered, 3);
    }
    const MapPolygon* selected = Edit_SelectedPolygonRecord();
    if (!selected) {
        return;
    }
    if (editBoxPolygon) {
        Edit_DrawRectOutline(Whole(selected->points[0][0]), Whole(selected->points[0][1]), editMouseMap[0],
                             editMouseMap[1], 1.0f, 1.0f, 1.0f, 1);
    } else {
        Edit_DrawPolygonOutline(*selected, editDrawing ? 2 : 1);
    }
}

bool MarkedSelected(int32_t index) {
    return (editEntitySelected && editSelEntity == index) || Edit_InGroupSelection(index);
}

void DrawEntities() {
    Edit_DrawEntityMarker(players[1], players[1].x, players[1].y, MarkedSelected(ENTITY_PLAYER2));
    Edit_DrawEntityMarker(players[0], players[0].x, players[0].y, MarkedSelected(ENTITY_PLAYER1));
    int32_t count = G_ClampInt(numEntities, 0, ENTITY_MAX);
    for (int32_t i = 0; i < count; i++) {
        Edit_DrawEntityMarker(entities[i], entities[i].x, entities[i].y, MarkedSelected(i));
    }
}

void DrawSelectedLinedef() {
    if (editSelTrigger >= 0 || editDrawing || editSelLinedef < 0 || editSelLinedef >= numMapLinedefs ||
        editSelLinedef >= MAP_MAX_LINEDEFS) {
        return;
    }
    const Linedef& l = mapLinedefs[editSelLinedef];
    if (editGrabbedPart == 0 || editGrabbedPart == 1) {
        float ex = editGrabbedPart == 0 ? l.x1 : l.x2;
        float ey = editGrabbedPart == 0 ? l.y1 : l.y2;
        Edit_DrawRectOutline(Whole(ex - 4.0f), Whole(ey - 4.0f), Whole(ex + 4.0f), Whole(ey + 4.0f), 1.0f, 1.0f,
                             1.0f, 1);
    }
    Line(l.x1, l.y1, l.x2, l.y2, 1.0f, 2.0f);
    Edit_DrawLinedefMarkers(editSelLinedef);
}

void DrawMapView() {
    drawLayer.pushTranslate((float)cameraX, (float)cameraY);
    bool objects = editMode == EDIT_MODE_OBJECTS;
    if (!objects) {
        DrawPolygons();
        Edit_GrabMagnifier();
    }
    Edit_DrawGrid();
    if (objects) {
        DrawTriggers();
    }
    DrawLinedefs();
    if (!objects) {
        DrawPolygonSelection();
    } else {
        if (LinedefDrawn()) {
            const Linedef& l = mapLinedefs[editSelLinedef];
            drawLayer.line(Whole(l.x1), Whole(l.y1), editMouseMap[0], editMouseMap[1], 1.0f, 1.0f, 1.0f, 1.0f);
        }
        DrawEntities();
        DrawSelectedLinedef();
        if (editBoxSelecting) {
            Edit_DrawRectOutline(editBoxStart[0], editBoxStart[1], editBoxEnd[0], editBoxEnd[1], cfgGuiColor[0],
                                 cfgGuiColor[1], cfgGuiColor[2], 1);
        }
    }
    drawLayer.pop();
}

void DrawPanelBoxes() {
    bool lit = MapMode();
    GUI_DrawBox(0, 0, 150, 200, lit);
    if (editPanelPreview) {
        GUI_DrawBox(150, 0, 394, 200, lit);
        GUI_DrawBox(544, 0, 256, 200, lit);
    } else {
        GUI_DrawBox(150, 0, 650, 200, lit);
    }
    if (!lit) {
        GUI_DrawBox(0, 200, 800, 400, false);
    }
}

void DrawStatusBand() {
    drawLayer.imageRegion(&guiPictures[GUI_PIC_OVERLAY_BASE], 0.0f, 582.0f, 800, 18, 0.0f, 0.0f, 1.0f, 1.0f, kWhite,
                          1.0f);
    char status[EDIT_STATUS_LENGTH];
    Str_Copy(status, editStatus, sizeof(status));
    GL_TextToGlyphs(status);
    drawLayer.text(4, 582, cfgGuiColor, 1.0f, 1.0f, 0, status);
}

}  // namespace

void Edit_DrawGrid() {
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
    if (editMode == EDIT_MODE_OBJECTS) {
        // The parallax guide, dashed on every other grid column.
        for (int32_t k = 0; k < 54; k++) {
            if (((gx - 32 + EDIT_GRID * k) / EDIT_GRID) % 2 != 0) {
                int32_t x = gx - 24 + EDIT_GRID * k;
                drawLayer.line(x, mapGuide, x + EDIT_GRID, mapGuide, 0.4f, 0.4f, 0.4f, 3.0f);
            }
        }
    }
    if (Edit_PointerInMapView()) {
        int32_t x = editMouseMap[0];
        int32_t y = editMouseMap[1];
        drawLayer.line(x - 4, y, x + 3, y, 1.0f, 1.0f, 1.0f, 1.0f);
        drawLayer.line(x, y - 3, x, y + 4, 1.0f, 1.0f, 1.0f, 1.0f);
    }
}

void Edit_DrawTrigger(int32_t trigger, bool highlight) {
    if (trigger < 0 || trigger >= MAP_MAX_TRIGGERS) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    bool selected = trigger == editSelTrigger;
    bool drawn = selected && editDrawing;
    int32_t x1 = t.xMin, y1 = t.yMax;
    int32_t x2 = drawn ? editMouseMap[0] : t.xMax;
    int32_t y2 = drawn ? editMouseMap[1] : t.yMin;
    if (selected && !drawn && ShowsTexture(t)) {
        bool shaded = t.extra != 0 && t.type != TRIGGER_BRICK;
        G_DrawTriggerTexture(t.xMin, t.yMin, t.xMax - t.xMin, t.yMax - t.yMin, TriggerTexture(t.value), shaded, false,
                             -1, -1);
    }
    float colour[3];
    TriggerColour(t, colour);
    float level = selected || highlight ? 1.0f : 0.5f;
    Edit_DrawRectOutline(x1, y1, x2, y2, colour[0] * level, colour[1] * level, colour[2] * level, highlight ? 1 : 2);
    if (!selected) {
        return;
    }
    int32_t cx = (int32_t)(((int64_t)t.xMin + t.xMax) / 2);
    if (!highlight) {
        // How far a brick falls or rises, how high the tide reaches.
        int64_t from = 0, to = 0;
        if ((t.type == TRIGGER_BRICK || t.type == TRIGGER_BRICK2) && t.link != 0) {
            from = (int64_t)t.yMin - 1;
            to = (int64_t)t.yMin - t.link;
        } else if (t.type == TRIGGER_WATER && t.extra != 0) {
            from = (int64_t)t.yMax - 1;
            to = (int64_t)t.yMax + t.extra;
        }
        if (from != to) {
            drawLayer.line(cx, G_SaturateInt(from), cx, G_SaturateInt(to), 0.0f, 0.8f, 0.8f, 1.0f);
        }
    }
    if (editActive && !editDrawing) {
        int32_t cy = (int32_t)(((int64_t)t.yMin + t.yMax) / 2);
        drawLayer.line(cx - 2, cy + 2, cx + 2, cy - 2, 0.0f, 1.0f, 1.0f, 1.0f);
        drawLayer.line(cx - 2, cy - 2, cx + 2, cy + 2, 0.0f, 1.0f, 1.0f, 1.0f);
    }
}

void Edit_DrawLinedefMarkers(int32_t linedef) {
    if (linedef < 0 || linedef >= MAP_MAX_LINEDEFS) {
        return;
    }
    const Linedef& l = mapLinedefs[linedef];
    bool ceiling = mapLinedefKinds[linedef] == 1;
    float turn;
    if (l.x1 != l.x2) {
        turn = ceiling ? -90.0f : 90.0f;
    } else {
        turn = ceiling ? 0.0f : 180.0f;
    }
    const ImageRecord* arrow = &guiPictures[GUI_PIC_EDIT_ARROW];
    drawLayer.sprite(arrow, l.x1, l.y1, kArrowOffset, 0, turn, 1.0f, 1.0f, false, true, false);
    drawLayer.sprite(arrow, l.x2, l.y2, kArrowOffset, 0, turn, 1.0f, 1.0f, false, true, false);
}

void Edit_Draw(bool noOverlay) {
    drawLayer.setOrtho(0);
    if (MapMode()) {
        DrawMapView();
    }
    DrawPanelBoxes();
    if (editMode == EDIT_MODE_POLYGONS) {
        Edit_DrawPolygonPanel();
    } else if (editMode == EDIT_MODE_OBJECTS) {
        Edit_DrawObjectPanel();
    }
    for (int32_t i = 0; i < numEditButtons && i < EDIT_MAX_BUTTONS; i++) {
        GUI_DrawItem(editButtons[i], false);
    }
    if (MapMode()) {
        DrawStatusBand();
    }
    if (!guiActive && !noOverlay) {
        GUI_DrawTooltip(editButtons, G_ClampInt(numEditButtons, 0, EDIT_MAX_BUTTONS));
        GUI_DrawPointer(editEdgeScroll, inputPointerX, inputPointerY);
    }
}

PLIXO_GAME_END
