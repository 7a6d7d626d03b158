// Placeholders for editor functions whose real versions are not built yet:
// the editor's drawing and markers, and the tools for entities, linedefs,
// multitaps, polygons and triggers, the map-wide operations, the level
// properties and the file list. Where the editor's core needs a tool's
// selection state, the placeholder keeps that much; everything else does
// nothing yet. Each one goes when its real function lands.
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
int32_t editPaletteLists[EDIT_PALETTE_LISTS][EDIT_PALETTE_SIZE];
int32_t editPaletteCounts[EDIT_PALETTE_LISTS];

// ---------------------------------------------------------------------------
// Drawing: a plain schematic of the map and the panel until the editor's
// own drawing lands.
// ---------------------------------------------------------------------------

namespace {

bool PlaceholderMapMode() {
    return editMode == EDIT_MODE_OBJECTS || editMode == EDIT_MODE_POLYGONS;
}

void DrawPlaceholderGrid() {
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
}

void DrawPlaceholderMap() {
    drawLayer.pushTranslate((float)cameraX, (float)cameraY);
    if (editMode == EDIT_MODE_POLYGONS) {
        for (int32_t i = 0; i < numMapPolygons && i < MAP_MAX_POLYGONS; i++) {
            drawLayer.polygon(&mapPolygons[i], true);
        }
    }
    DrawPlaceholderGrid();
    if (editMode == EDIT_MODE_OBJECTS) {
        for (int32_t i = 0; i < numMapTriggers && i < MAP_MAX_TRIGGERS; i++) {
            const Trigger& t = mapTriggers[i];
            float level = i == editSelTrigger || i == editHoverTrigger ? 1.0f : 0.5f;
            Edit_DrawRectOutline(t.xMin, t.yMax, t.xMax, t.yMin, level, 0.0f, level, 2);
        }
    }
    for (int32_t i = 0; i < numMapLinedefs && i < MAP_MAX_LINEDEFS; i++) {
        const Linedef& l = mapLinedefs[i];
        float grey = i == editSelLinedef || i == editHoverLinedef ? 1.0f : 0.5f;
        drawLayer.line(G_FloatToInt(l.x1), G_FloatToInt(l.y1), G_FloatToInt(l.x2), G_FloatToInt(l.y2), grey, grey,
                       grey, 2.0f);
    }
    if (editMode == EDIT_MODE_OBJECTS) {
        for (int32_t p = ENTITY_MAX_PLAYERS - 1; p >= 0; p--) {
            float level = editEntitySelected && editSelEntity == ENTITY_PLAYER1 - p ? 1.0f : 0.5f;
            drawLayer.rect(G_FloatToInt(players[p].x) - 5, G_FloatToInt(players[p].y) - 5, 10, 10, level, level,
                           0.0f, 1.0f);
        }
        for (int32_t i = 0; i < numEntities && i < ENTITY_MAX; i++) {
            bool lit = (editEntitySelected && editSelEntity == i) || Edit_InGroupSelection(i) || i == editHoverEntity;
            float level = lit ? 1.0f : 0.5f;
            drawLayer.rect(G_FloatToInt(entities[i].x) - 5, G_FloatToInt(entities[i].y) - 5, 10, 10, 0.0f, level,
                           0.0f, 1.0f);
        }
        if (editBoxSelecting) {
            Edit_DrawRectOutline(editBoxStart[0], editBoxStart[1], editBoxEnd[0], editBoxEnd[1], cfgGuiColor[0],
                                 cfgGuiColor[1], cfgGuiColor[2], 1);
        }
    }
    if (inputPointerY > EDIT_PANEL_TOP && !guiActive) {
        int32_t x = editMouseMap[0], y = editMouseMap[1];
        drawLayer.line(x - 4, y, x + 3, y, 1.0f, 1.0f, 1.0f, 1.0f);
        drawLayer.line(x, y - 3, x, y + 4, 1.0f, 1.0f, 1.0f, 1.0f);
    }
    drawLayer.pop();
}

void DrawPlaceholderPanel() {
    drawLayer.rect(0, 0, 800, 200, 0.08f, 0.08f, 0.12f, 1.0f);
    drawLayer.line(150, 0, 150, 200, 0.3f, 0.3f, 0.4f, 1.0f);
    for (int32_t i = 0; i < numEditButtons && i < EDIT_MAX_BUTTONS; i++) {
        const GuiItem& b = editButtons[i];
        bool lit = guiHovering && guiHoverItem.id == b.id;
        if (b.kind == EDIT_KIND_TEXT_FIELD) {
            Edit_DrawTextField(b, lit || (guiTyping && editActiveField.id == b.id));
            continue;
        }
        drawLayer.text(b.x, b.y, cfgGuiColor, lit ? 1.0f : 0.6f, 1.0f, 0, b.label);
    }
    if (PlaceholderMapMode()) {
        drawLayer.rect(0, 582, 800, 18, 0.0f, 0.0f, 0.0f, 0.6f);
        char status[EDIT_STATUS_LENGTH];
        Str_Copy(status, editStatus, sizeof(status));
        GL_TextToGlyphs(status);
        drawLayer.text(4, 582, cfgGuiColor, 1.0f, 1.0f, 0, status);
    }
}

void DrawPlaceholderPointer() {
    int32_t x = inputPointerX, y = inputPointerY;
    drawLayer.line(x, y, x + 10, y - 4, 1.0f, 1.0f, 1.0f, 2.0f);
    drawLayer.line(x, y, x + 4, y - 10, 1.0f, 1.0f, 1.0f, 2.0f);
}

}  // namespace

void Edit_Draw(bool capture) {
    drawLayer.setOrtho(0);
    if (PlaceholderMapMode()) {
        DrawPlaceholderMap();
    }
    DrawPlaceholderPanel();
    if (!capture && !guiActive) {
        DrawPlaceholderPointer();
    }
}

// The outline as four lines of the draw layer.
void Edit_DrawRectOutline(int32_t x1, int32_t y1, int32_t x2, int32_t y2, float r, float g, float b,
                          int32_t width) {
    drawLayer.line(x1, y1, x2, y1, r, g, b, (float)width);
    drawLayer.line(x2, y1, x2, y2, r, g, b, (float)width);
    drawLayer.line(x2, y2, x1, y2, r, g, b, (float)width);
    drawLayer.line(x1, y2, x1, y1, r, g, b, (float)width);
}

// Entity markers come with the editor's drawing.
void Edit_DrawEntityMarker(const Entity&, float, float, bool) {}

// ---------------------------------------------------------------------------
// Entities and start points
// ---------------------------------------------------------------------------

// The palette needs the definitions' palette fields, which come with it.
void Edit_BuildEntityPalette() {}

// By think kind alone until the definitions carry their own category.
int32_t Edit_EntityCategory(const Entity& e) {
    switch (G_DefOf(e).thinkKind) {
        case AI_USER:
            return 0;
        case AI_ITEM:
            return 2;
        case AI_NONE:
            return 3;
        default:
            return 1;
    }
}

// The selection the panel stands for; its buttons come with the tools.
void Edit_EntityPanel(Entity record, int32_t index) {
    bool keepDrawing = editMode == EDIT_MODE_POLYGONS && editSelTrigger < 0 && editDrawing;
    editSelEntity = index;
    editSelLinedef = -1;
    editSelTrigger = -1;
    editDrawing = keepDrawing ? 1 : 0;
    editEntitySelected = 1;
    editEntityClipboard = record;
    Edit_CutPanel();
    editPanelPreview = numEditGroup > 1 ? 0 : 1;
    editEntityClipboard.hidden = 0;
}

void Edit_ClearEntitySelection(bool clearGroup) {
    editSelEntity = ENTITY_NONE;
    editPanelPreview = 0;
    editEntitySelected = 0;
    editEntityClipboard = G_DefaultEntity();
    if (clearGroup) {
        numEditGroup = 0;
    }
    if (editMode == EDIT_MODE_OBJECTS) {
        Edit_CutPanel();
    }
}

void Edit_MoveEntities() {
    Entity* selected = Edit_EntityRecord(editSelEntity);
    if (numEditGroup > 1 && selected) {
        float dx = (float)editMouseMap[0] - selected->x;
        float dy = (float)editMouseMap[1] - selected->y;
        for (int32_t k = 0; k < numEditGroup && k < EDIT_MAX_GROUP; k++) {
            if (Entity* member = Edit_EntityRecord(editGroup[k])) {
                member->x += dx;
                member->y += dy;
            }
        }
        editKeepGroup = 1;
        return;
    }
    if (editEntitySelected && selected) {
        selected->x = (float)editMouseMap[0];
        selected->y = (float)editMouseMap[1];
    }
}

void Edit_AddEntity(int32_t) {}
void Edit_DeleteEntity() {}
void Edit_ToggleEntityFlag() {}
void Edit_FlipEntities(bool) {}
void Edit_SetEntityType(int32_t, bool) {}
void Edit_CycleEntityType(int32_t, bool) {}
void Edit_EntityPalettePanel(int32_t, int32_t) {}
void Edit_StepFodderOption(int32_t, int32_t, int32_t) {}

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
void Edit_UnlinkMultitapTarget(int32_t, int32_t, bool) {}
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
// Triggers, their values and messages
// ---------------------------------------------------------------------------

void Edit_TriggerPanel(int32_t trigger) {
    if (editMode != EDIT_MODE_POLYGONS && editSelTrigger < 0) {
        editDrawing = 0;
    }
    Edit_CutPanel();
    editGrabPoint[0] = editMouseMap[0];
    editGrabPoint[1] = editMouseMap[1];
    editSelLinedef = -1;
    editSelTrigger = trigger;
    editPanelPreview = 0;
    editEntityClipboard.def = -1;
}

void Edit_DeselectTrigger() {
    if (editMode == EDIT_MODE_OBJECTS) {
        Edit_CutPanel();
    }
    if (editSelTrigger >= 0) {
        editDrawing = 0;
    }
    editSelTrigger = -1;
}

void Edit_MoveTrigger() {
    if (editSelTrigger < 0 || editSelTrigger >= numMapTriggers || editSelTrigger >= MAP_MAX_TRIGGERS) {
        return;
    }
    Trigger& t = mapTriggers[editSelTrigger];
    int32_t fromX = editGrabPoint[0], fromY = editGrabPoint[1];
    if (editGrabbedPart >= 0 && editGrabbedPart < EDIT_CORNERS) {
        fromX = editGrabbedPart == 0 || editGrabbedPart == 3 ? t.xMin : t.xMax;
        fromY = editGrabbedPart == 0 || editGrabbedPart == 2 ? t.yMax : t.yMin;
    }
    int32_t dx = editMouseMap[0] - fromX;
    int32_t dy = editMouseMap[1] - fromY;
    t.xMin += dx;
    t.xMax += dx;
    t.yMin += dy;
    t.yMax += dy;
    Edit_TriggerPanel(editSelTrigger);
}

int32_t Edit_FindExitTrigger() {
    for (int32_t i = 0; i < numMapTriggers && i < MAP_MAX_TRIGGERS; i++) {
        if (mapTriggers[i].type == TRIGGER_EXIT && i != editSelTrigger) {
            return i;
        }
    }
    return -1;
}

void Edit_AddTrigger() {}
void Edit_DeleteTrigger() {}
void Edit_TriggerPaste() {}
void Edit_DefineLink() {}
void Edit_FollowLink() {}
void Edit_SelectLinkSource() {}
void Edit_TriggerTypePanel() {}
void Edit_SetTriggerType(GuiItem) {}
void Edit_TriggerValueButton(int32_t, GuiItem, int32_t) {}
void Edit_StepTriggerSmallValue(int32_t, int32_t) {}
void Edit_CountMessageLines(int32_t) {}
void Edit_TrimMessages() {}

// ---------------------------------------------------------------------------
// Map-wide operations
// ---------------------------------------------------------------------------

void Edit_NudgeSelection(int32_t, bool) {}
void Edit_DeleteBeyondCoord(int32_t, bool, const float*) {}
void Edit_CentreMapData() {}

// ---------------------------------------------------------------------------
// Level properties, saving, loading and the file list
// ---------------------------------------------------------------------------

// The fields of the level settings; the page's buttons come with it.
void Edit_PropertiesPanel() {
    Str_Copy(editTextFields[EDIT_FIELD_TITLE], Cfg_GetString("map_title"), EDIT_FIELD_LENGTH);
    Str_Copy(editTextFields[EDIT_FIELD_FILE], mapName, EDIT_FIELD_LENGTH);
    Str_Copy(editTextFields[EDIT_FIELD_NEXT], Cfg_GetString("map_nextmap"), EDIT_FIELD_LENGTH);
    Str_Copy(editTextFields[EDIT_FIELD_SEQUENCE], Cfg_GetString("map_sequence"), EDIT_FIELD_LENGTH);
    Str_Copy(editTextFields[EDIT_FIELD_MUSIC], Cfg_GetString("snd_song"), EDIT_FIELD_LENGTH);
    for (int32_t layer = 0; layer < EDIT_FIELD_LAYERS; layer++) {
        Str_Copy(editTextFields[EDIT_FIELD_LAYER0 + layer], mapLayerNames[layer], EDIT_FIELD_LENGTH);
    }
    Edit_CutPanel();
}

// Saves under the current name, or the save-as prompt's name; a name that
// would write outside the level folder is refused.
void Edit_SaveMap(bool useTypedName) {
    if (useTypedName) {
        const char* typed = editActiveFieldId == EDIT_FIELD_SAVEAS ? guiTypeBuffer
                                                                  : editTextFields[EDIT_FIELD_SAVEAS];
        // An empty name would name no level at all.
        if (!typed[0] || !Map_CheckLevelName(typed)) {
            snprintf(editStatus, sizeof(editStatus), "Invalid level name \"%s\"", typed);
            return;
        }
        Str_Copy(mapName, typed, sizeof(mapName));
    }
    Edit_DeselectAll(true);
    if (Map_Write(mapName)) {
        snprintf(editStatus, sizeof(editStatus), "Map saved to \"%s\"", mapName);
    } else {
        snprintf(editStatus, sizeof(editStatus), "Unable to write map \"%s\"", mapName);
    }
    if (editMode == EDIT_MODE_FILES || editMode == EDIT_MODE_SAVEAS) {
        bool back = editPrevMode == EDIT_MODE_FILES || editPrevMode == EDIT_MODE_SAVEAS;
        Edit_SetMode(back ? EDIT_MODE_OBJECTS : editPrevMode);
    }
}

void Edit_ClearMap() {
    Edit_DeselectAll(true);
    Map_Clear(true, false, false);
    editSelMultitap = -1;
    Str_Copy(editStatus, "Map cleared", sizeof(editStatus));
    if (editMode == EDIT_MODE_FILES || editMode == EDIT_MODE_SAVEAS) {
        Edit_SetMode(editPrevMode);
    }
}

void Edit_ListFiles(const char*, const char*, bool, bool) {}
void Edit_FileSelectPanel(int32_t, bool, int32_t) {}
