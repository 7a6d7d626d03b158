// The first game's editor screen: the map view (polygons, or triggers,
// linedefs and entity markers over the grid), the panel with its buttons,
// the status bar, the tooltip and the pointer; and the trigger and entity
// markers that the game's debug drawing uses too.
#include <cstdio>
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

bool MapMode() {
    return editMode == EDIT_MODE_OBJECTS || editMode == EDIT_MODE_POLYGONS;
}

int32_t Whole(float v) {
    return G_FloatToInt(v);
}

const SpriteRecord* PointerSprite() {
    int32_t s = glWorldSprites[WORLD_SPRITE_POINTER];
    return s >= 0 && s <= SPRITE_MAX_STATIC ? &glSprites[s] : &glSprites[SPRITE_MAX_STATIC];
}

bool LinedefSelected() {
    return editSelLinedef >= 0 && editSelLinedef < MAP_MAX_LINEDEFS &&
           (editSelLinedef < numMapLinedefs || (editDrawing && editSelLinedef == numMapLinedefs));
}

void DrawGrid() {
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
    if (Edit_PointerInMapView()) {
        int32_t x = editMouseMap[0];
        int32_t y = editMouseMap[1];
        drawLayer.line(x - 4, y, x + 3, y, 1.0f, 1.0f, 1.0f, 1.0f);
        drawLayer.line(x, y - 3, x, y + 4, 1.0f, 1.0f, 1.0f, 1.0f);
    }
}

void DrawTriggers() {
    for (int32_t i = 0; i < numMapTriggers && i < MAP_MAX_TRIGGERS; i++) {
        if (i != editSelTrigger) {
            Edit_DrawTrigger(i, false);
        }
    }
    if (editHoverTrigger >= 0 && editHoverTrigger != editSelTrigger) {
        Edit_DrawTrigger(editHoverTrigger, true);
    }
    if (editDrawing && editSelLinedef < 0) {
        Edit_DrawTrigger(editSelTrigger, true);
    } else if (editSelTrigger >= 0) {
        Edit_DrawTrigger(editSelTrigger, false);
    }
}

void DrawLinedefs(bool objects) {
    for (int32_t i = 0; i < numMapLinedefs && i < MAP_MAX_LINEDEFS; i++) {
        if (objects && i == editSelLinedef) {
            continue;
        }
        const Linedef& l = mapLinedefs[i];
        drawLayer.line(Whole(l.x1), Whole(l.y1), Whole(l.x2), Whole(l.y2), 0.5f, 0.5f, 0.5f, 2.0f);
    }
    if (objects && editHoverLinedef >= 0 && editHoverLinedef < numMapLinedefs &&
        editHoverLinedef < MAP_MAX_LINEDEFS) {
        const Linedef& l = mapLinedefs[editHoverLinedef];
        drawLayer.line(Whole(l.x1), Whole(l.y1), Whole(l.x2), Whole(l.y2), 1.0f, 1.0f, 1.0f, 1.0f);
    }
}

void DrawPolygons() {
    for (int32_t i = 0; i < numMapPolygons && i < MAP_MAX_POLYGONS; i++) {
        GL_DrawPolygonDirect(&mapPolygons[i]);
    }
    if (editHoverPolygon >= 0 && editHoverPolygon < numMapPolygons && editHoverPolygon < MAP_MAX_POLYGONS &&
        editHoverPolygon != editSelPolygon && !editDrawing && !inputMouse[0]) {
        Edit_DrawPolygonOutline(mapPolygons[editHoverPolygon], 3);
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

// The arrows at both ends of the selected linedef point to its floor side.
void DrawLinedefArrows(const Linedef& l, int32_t kind) {
    bool ceiling = kind == LINEDEF_CEIL || kind == LINEDEF_MCEIL;
    float turn = l.x1 == l.x2 ? (ceiling ? 0.0f : 180.0f) : (ceiling ? -90.0f : 90.0f);
    drawLayer.spriteFrame(PointerSprite(), 0, l.x1, l.y1, turn, 1.0f, false, true, false);
    drawLayer.spriteFrame(PointerSprite(), 0, l.x2, l.y2, turn, 1.0f, false, true, false);
}

void DrawObjects() {
    if (editDrawing && editSelTrigger < 0 && LinedefSelected()) {
        const Linedef& l = mapLinedefs[editSelLinedef];
        drawLayer.line(Whole(l.x1), Whole(l.y1), editMouseMap[0], editMouseMap[1], 1.0f, 1.0f, 1.0f, 1.0f);
    }
    Edit_DrawEntityMarker(players[0], players[0].x, players[0].y,
                          editEntitySelected && editSelEntity == ENTITY_PLAYER1);
    for (int32_t i = 0; i < numEntities && i < ENTITY_MAX; i++) {
        bool lit = (editEntitySelected && editSelEntity == i) || Edit_InGroupSelection(i);
        Edit_DrawEntityMarker(entities[i], entities[i].x, entities[i].y, lit);
    }
    if (LinedefSelected() && editSelLinedef < numMapLinedefs && editSelTrigger < 0 && !editDrawing) {
        const Linedef& l = mapLinedefs[editSelLinedef];
        if (editGrabbedPart == 0 || editGrabbedPart == 1) {
            float ex = editGrabbedPart == 0 ? l.x1 : l.x2;
            float ey = editGrabbedPart == 0 ? l.y1 : l.y2;
            Edit_DrawRectOutline(Whole(ex - 4.0f), Whole(ey - 4.0f), Whole(ex + 4.0f), Whole(ey + 4.0f), 1.0f, 1.0f,
                                 1.0f, 1);
        }
        drawLayer.line(Whole(l.x1), Whole(l.y1), Whole(l.x2), Whole(l.y2), 1.0f, 1.0f, 1.0f, 2.0f);
        DrawLinedefArrows(l, mapLinedefKinds[editSelLinedef]);
    }
    if (editBoxSelecting) {
        Edit_DrawRectOutline(editBoxStart[0], editBoxStart[1], editBoxEnd[0], editBoxEnd[1], cfgGuiColor[0],
                             cfgGuiColor[1], cfgGuiColor[2], 1);
    }
}

void DrawMapView() {
    bool objects = editMode == EDIT_MODE_OBJECTS;
    drawLayer.pushTranslate((float)cameraX, (float)cameraY);
    if (!objects) {
        DrawPolygons();
    }
    DrawGrid();
    if (objects) {
        DrawTriggers();
    }
    DrawLinedefs(objects);
    if (objects) {
        DrawObjects();
    }
    drawLayer.pop();
}

void DrawPanelBoxes() {
    bool fill = MapMode();
    GUI_DrawBox(0, 0, 150, 200, fill, false);
    if (editPanelPreview) {
        GUI_DrawBox(150, 0, 394, 200, fill, false);
        GUI_DrawBox(544, 0, 256, 200, fill, false);
    } else {
        GUI_DrawBox(150, 0, 650, 200, fill, false);
    }
    if (!fill) {
        GUI_DrawBox(0, 200, 800, 400, false, false);
    }
}

void DrawStatusBar() {
    const float white[3] = {1.0f, 1.0f, 1.0f};
    drawLayer.imageRegion(&guiPictures[GUI_PIC_OVERLAY_BASE], 0.0f, 582.0f, 800, 18, 0.5f, 0.2f, 0.2f, 0.5f, white,
                          1.0f);
    char status[EDIT_STATUS_LENGTH];
    Str_Copy(status, editStatus, sizeof(status));
    GL_TextToGlyphs(status);
    drawLayer.text(4, 582, cfgGuiColor, 1.0f, 1.0f, 0, status);
}

// Triggers that switch something stand out red until they are linked.
bool RedWhileUnlinked(int32_t type) {
    switch (type) {
        case TRIGGER_ALWAYS:
        case TRIGGER_DELAY:
        case TRIGGER_FIELD:
        case TRIGGER_LOCK:
        case TRIGGER_PULSE:
        case TRIGGER_RESTORE:
        case TRIGGER_ROTAWAY:
        case TRIGGER_TELEPORT:
        case TRIGGER_TERMINAL:
        case TRIGGER_TRIGGER:
            return true;
        default:
            return false;
    }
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

}  // namespace

void Edit_TriggerColour(const Trigger& t, float* colour) {
    switch (t.type) {
        case TRIGGER_BREAKAWAY:
        case TRIGGER_BRICK:
        case TRIGGER_CLOCK:
        case TRIGGER_ENVDAMAGE:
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
        case TRIGGER_MUSIC:
        case TRIGGER_SFX:
        case TRIGGER_SOUND:
        case TRIGGER_STREAM:
            G_SetColor(colour, 0.0f, 1.0f, 1.0f);
            return;
        case TRIGGER_WATER:
        case TRIGGER_WATERFALL:
            G_SetColor(colour, 0.2f, 0.2f, 1.0f);
            return;
        default:
            if (RedWhileUnlinked(t.type) && t.link == 0) {
                G_SetColor(colour, 1.0f, 0.0f, 0.0f);
            } else {
                G_SetColor(colour, 1.0f, 0.0f, 1.0f);
            }
            return;
    }
}

void Edit_DrawTrigger(int32_t trigger, bool highlight) {
    if (trigger < 0 || trigger >= MAP_MAX_TRIGGERS) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    bool selected = trigger == editSelTrigger;
    bool drawn = selected && editDrawing;
    int32_t x2 = drawn ? editMouseMap[0] : t.xMax;
    int32_t y2 = drawn ? editMouseMap[1] : t.yMin;
    if (selected && !editDrawing && ShowsTexture(t)) {
        G_DrawTriggerTexture(t.xMin, t.yMin, t.xMax - t.xMin, t.yMax - t.yMin, TriggerTexture(t.value), 0,
                             t.extra != 0, false);
    }
    float colour[3];
    Edit_TriggerColour(t, colour);
    float f = selected || highlight ? 1.0f : 0.5f;
    Edit_DrawRectOutline(t.xMin, t.yMax, x2, y2, colour[0] * f, colour[1] * f, colour[2] * f, highlight ? 1 : 2);
    if (selected && !highlight && t.type == TRIGGER_BRICK) {
        // How far the brick falls.
        int32_t cx = (int32_t)(((int64_t)t.xMin + t.xMax) / 2);
        int64_t to = (int64_t)t.yMin - t.link;
        drawLayer.line(cx, t.yMin - 1, cx, G_SaturateInt(to), 0.0f, 0.8f, 0.8f, 1.0f);
    }
}

void Edit_MarkerColour(const Entity& e, float* colour) {
    const EntityDef& def = G_DefOf(e);
    if (strcmp(def.name, "undefined") == 0) {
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

void Edit_DrawEntityMarker(const Entity& e, float x, float y, bool selected) {
    float colour[3];
    Edit_MarkerColour(e, colour);
    float s1 = e.width;
    float s2 = e.height;
    if (selected) {
        const EntityDef& def = G_DefOf(e);
        // A free aimer standing still turns with its aim, not its facing.
        bool aimer = def.stats[STAT_THINK] == AI_AIM && e.moveType == MOVETYPE_NONE;
        float turn = aimer ? e.angle : (e.facingLeft ? 180.0f : 0.0f);
        drawLayer.spriteFrame(PointerSprite(), 0, x, y, turn, 1.0f, false, true, false);
        float extra = s1 != s2 ? s1 : 0.0f;
        Edit_DrawRectOutline(Whole(x - s1), Whole(y - s1), Whole(x + s1), Whole(y + s2 + extra), colour[0], colour[1],
                             colour[2], 1);
    }
    float f = selected ? 1.0f : 0.5f;
    if (!e.hidden) {
        drawLayer.rect(Whole(x - 5.0f), Whole(y - 5.0f), 10, 10, colour[0] * f, colour[1] * f, colour[2] * f, 1.0f);
    } else {
        Edit_DrawRectOutline(Whole(x - 4.0f), Whole(y - 4.0f), Whole(x + 4.0f), Whole(y + 4.0f), colour[0] * f,
                             colour[1] * f, colour[2] * f, 2);
    }
    // The game's debug boxes show the health; the editor never does.
    if (!editActive && e.health > 0) {
        char number[16];
        snprintf(number, sizeof(number), "%d", e.health);
        drawLayer.text(Whole(x), Whole(y - s1 - 32.0f), colour, 1.0f, 1.0f, 0, number);
    }
}

void Edit_Draw(bool capture) {
    drawLayer.setOrtho(0);
    if (MapMode()) {
        DrawMapView();
    }
    DrawPanelBoxes();
    for (int32_t i = 0; i < numEditButtons && i < EDIT_MAX_BUTTONS; i++) {
        GUI_DrawItem(editButtons[i]);
    }
    Edit_DrawFanWheel();
    if (MapMode()) {
        DrawStatusBar();
    }
    if (!guiActive && !capture) {
        GUI_DrawTooltip();
        GUI_DrawPointer(editEdgeScroll, inputPointerX, inputPointerY);
    }
}

PLIXO_GAME_END
