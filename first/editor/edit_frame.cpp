// One frame of the first game's editor: its keys in each mode, stepping
// through the objects and dragging the selection with the left button.
#include <cstdio>

#include "editor/editor.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

namespace {

// Virtual-key codes of the editor's keys that the input header leaves out.
const int32_t kKeyEnd = 0x23;
const int32_t kKeyHome = 0x24;
const int32_t kKeyInsert = 0x2D;

// Whether this frame changed the level: moving the view, stepping the
// selection or saving changes nothing that the file holds.
bool frameEdited = false;

bool Key(int32_t key) {
    return Input_KeyOnce(key);
}

// A key that edits the level.
bool EditKey(int32_t key) {
    if (Input_KeyOnce(key)) {
        frameEdited = true;
        return true;
    }
    return false;
}

bool Held(int32_t key) {
    return inputKeys[key] != 0;
}

bool Ctrl() {
    return Held(KEY_CONTROL);
}

bool Shift() {
    return Held(KEY_SHIFT);
}

bool Alt() {
    return Held(KEY_ALT);
}

bool AnyArrowHeld() {
    return Held(KEY_UP) || Held(KEY_DOWN) || Held(KEY_LEFT) || Held(KEY_RIGHT);
}

// Arrows nudge with Alt and scroll without it; Home and End centre the
// view or, with Ctrl and Shift, delete what lies beyond the pointer. True
// when the frame ends.
bool ViewKeys() {
    if (Alt()) {
        if (EditKey(KEY_UP)) {
            Edit_NudgeSelection(1, true);
        } else if (EditKey(KEY_DOWN)) {
            Edit_NudgeSelection(-1, true);
        } else if (EditKey(KEY_LEFT)) {
            Edit_NudgeSelection(-1, false);
        } else if (EditKey(KEY_RIGHT)) {
            Edit_NudgeSelection(1, false);
        }
    } else {
        int32_t ms = (int32_t)sysFrameMs;
        cameraY += Held(KEY_UP) ? -ms : 0;
        cameraY += Held(KEY_DOWN) ? ms : 0;
        cameraX += Held(KEY_LEFT) ? ms : 0;
        cameraX += Held(KEY_RIGHT) ? -ms : 0;
    }
    if (AnyArrowHeld()) {
        Edit_UpdateMouse();
    }
    if (Key(kKeyHome)) {
        if (Ctrl() && Shift()) {
            frameEdited = true;
            Edit_DeleteBeyondCoord(0, false, editPointerMap);
            return true;
        }
        Edit_CentreView(players[0].x, players[0].y);
        Edit_UpdateMouse();
    }
    if (Key(kKeyEnd)) {
        if (Ctrl() && Shift()) {
            frameEdited = true;
            Edit_DeleteBeyondCoord(1, false, editPointerMap);
            return true;
        }
        int32_t exit = Edit_FindExitTrigger();
        if (exit >= 0 && exit < numMapTriggers && exit < MAP_MAX_TRIGGERS) {
            Edit_CentreView((float)mapTriggers[exit].xMin, (float)mapTriggers[exit].yMax);
            const Trigger* selected = Edit_SelectedTriggerRecord();
            if (editMode == EDIT_MODE_OBJECTS && (!selected || selected->type == TRIGGER_EXIT)) {
                Edit_DeselectAll(true);
                Edit_TriggerPanel(exit);
            }
        }
        Edit_UpdateMouse();
    }
    return false;
}

void Reload() {
    Edit_DeselectAll(true);
    char name[MAP_TEXT_LENGTH];
    Str_Copy(name, mapName, sizeof(name));
    if (Map_Load(name, false, false, false)) {
        editUnsaved = 0;
        snprintf(editStatus, sizeof(editStatus), "Loaded map \"%s\"", name);
    } else {
        snprintf(editStatus, sizeof(editStatus), "Unable to load map \"%s\"", name);
    }
    if (editMode == EDIT_MODE_FILES || editMode == EDIT_MODE_SAVEAS) {
        Edit_SetMode(editPrevMode);
    }
}

// Every mode: F1 to F3 press the mode buttons, F6 plays, Ctrl+S saves,
// Ctrl+L reads the level again and Ctrl+N clears it. True when the frame
// ends.
bool ModeKeys() {
    const int32_t modeKeys[3] = {KEY_F1, KEY_F2, KEY_F3};
    for (int32_t k = 0; k < 3; k++) {
        if (Key(modeKeys[k]) && k < numEditButtons) {
            Edit_ButtonCommand(editButtons[k]);
            return true;
        }
    }
    if (Key(KEY_F6)) {
        Edit_PlayLevel();
        return true;
    }
    if (!Ctrl()) {
        return false;
    }
    if (Key('S')) {
        Edit_SaveMap(false);
        return true;
    }
    if (Key('L')) {
        Reload();
        return true;
    }
    if (Key('N')) {
        Edit_ClearMap();
        return true;
    }
    return false;
}

// Page Up and Page Down pressed in one frame cancel out.
int32_t PageStep() {
    return (Key(KEY_PAGE_UP) ? 1 : 0) - (Key(KEY_PAGE_DOWN) ? 1 : 0);
}

bool PolygonSelected() {
    return numMapPolygons > 0 && editSelPolygon >= 0 && editSelPolygon < numMapPolygons &&
           editSelPolygon < MAP_MAX_POLYGONS;
}

void PreviewColours() {
    G_SetColor(glWorldColor, 1.0f, 1.0f, 1.0f);
    G_SetColor(glShadeColor, 1.0f, 1.0f, 1.0f);
    // Ctrl shows the polygons in the colours of the first drug trip: its
    // world colour, and the shade its second slot gives, as the trip does.
    if (Ctrl() && numDrugTripThemes > 0) {
        const Theme& trip = drugTripThemes[0];
        G_SetColor(glWorldColor, trip.colors[0][0][0], trip.colors[0][0][1], trip.colors[0][0][2]);
        G_SetColor(glShadeColor, trip.colors[1][0][0], trip.colors[1][0][1], trip.colors[1][0][2]);
    }
}

void SelectedPolygonKeys() {
    MapPolygon& p = mapPolygons[editSelPolygon];
    if (EditKey('H')) {
        Edit_MirrorPolygon(0);
    }
    if (EditKey('V')) {
        Edit_MirrorPolygon(1);
    }
    if (Key('G')) {
        editPolygonClipboard = p;
        editPolygonClipboardValid = 1;
    }
    if (Held(KEY_PAGE_UP) || Held(KEY_PAGE_DOWN)) {
        int32_t d = PageStep();
        if (Shift()) {
            // One step toward the front on every frame Page Down stays down.
            frameEdited = true;
            Edit_MovePolygonOrder(!Held(KEY_PAGE_DOWN), false);
        } else if (d != 0) {
            Edit_PolygonPanel(Edit_WrapIndex(editSelPolygon, d, numMapPolygons));
        }
    }
    if (!PolygonSelected()) {
        return;
    }
    MapPolygon& q = mapPolygons[editSelPolygon];
    if (Key('D')) {
        editFillTexture = q.texture;
        Str_Copy(editStatus, "Fill texture grabbed", sizeof(editStatus));
    }
    if (Key('F') && editFillTexture >= 0) {
        frameEdited = true;
        q.texture = editFillTexture;
        Str_Copy(editStatus, "Texture replaced", sizeof(editStatus));
        Edit_PolygonPanel(editSelPolygon);
    }
    int32_t count = Map_PolygonPoints(q);
    for (int32_t n = 1; n <= MAP_MAX_POLYGON_POINTS && n <= count; n++) {
        if (EditKey('0' + n)) {
            q.anchor = n - 1;
        }
    }
    if (!Alt() && Key(KEY_TAB)) {
        int32_t anchor = G_ClampInt(q.anchor, 0, MAP_MAX_POLYGON_POINTS - 1);
        Edit_CentreView(q.points[anchor][0], q.points[anchor][1]);
    }
}

void PolygonKeys() {
    if (EditKey(KEY_ENTER)) {
        Edit_ClosePolygon();
    }
    if (EditKey(KEY_DELETE)) {
        Edit_DeletePolygon();
    }
    if (EditKey(KEY_BACK)) {
        Edit_RemovePolygonVertex();
    }
    PreviewColours();
    if (PolygonSelected()) {
        SelectedPolygonKeys();
    }
    if (!Edit_PointerInMapView()) {
        return;
    }
    if (EditKey('P')) {
        Edit_PolygonPaste();
    }
    if (EditKey(KEY_SPACE)) {
        Edit_AddPolygonVertex();
    } else if (EditKey('T') || EditKey('R')) {
        Edit_AddBoxPolygon();
    }
    if (!editNoDrag && Edit_SelectedPolygonRecord() && Edit_Dragging()) {
        frameEdited = true;
        Edit_DragPolygon();
    }
}

void StepObjectSelection(int32_t d) {
    if (d == 0) {
        return;
    }
    if (editEntitySelected && numEntities > 0) {
        int32_t from = editSelEntity >= 0 ? editSelEntity : (d > 0 ? -1 : numEntities);
        int32_t next = G_ClampInt(Edit_WrapIndex(from, d, numEntities), 0, ENTITY_MAX - 1);
        Entity copy = entities[next];
        Edit_EntityPanel(copy, next);
    } else if (editSelLinedef >= 0 && numMapLinedefs > 0) {
        Edit_LinedefPanel(Edit_WrapIndex(editSelLinedef, d, numMapLinedefs));
    } else if (editSelTrigger >= 0 && numMapTriggers > 0) {
        Edit_TriggerPanel(Edit_WrapIndex(editSelTrigger, d, numMapTriggers));
    }
    Edit_UpdateMouse();
}

void CopyAsDefault() {
    if (editEntitySelected) {
        if (const Entity* e = Edit_EntityRecord(editSelEntity)) {
            int32_t category = Edit_EntityCategory(*e);
            if (category >= 0 && category < EDIT_PALETTE_LISTS) {
                editEntityDefaults[category] = *e;
            }
        }
    } else if (Edit_SelectedTriggerRecord() && !editDrawing) {
        editTriggerClipboard = mapTriggers[editSelTrigger];
    }
}

// What the pointer adds or links in the map view.
void MapViewObjectKeys() {
    const int32_t addKeys[3] = {'E', 'I', 'D'};
    for (int32_t k = 0; k < 3; k++) {
        if (EditKey(addKeys[k])) {
            Edit_AddEntity(k + 1);
            Edit_UpdateMouse();
        }
    }
    if (EditKey('T')) {
        Edit_AddTrigger();
        Edit_UpdateMouse();
    }
    if (EditKey(KEY_SPACE)) {
        Edit_AddLinedef();
        Edit_UpdateMouse();
    }
    if (EditKey('L')) {
        Edit_DefineLink();
        Edit_UpdateMouse();
    }
    if (EditKey(kKeyInsert)) {
        players[0].x = (float)editMouseMap[0];
        players[0].y = (float)editMouseMap[1];
        Str_Copy(editStatus, "Start point relocated", sizeof(editStatus));
    }
    if (Edit_Dragging() && Edit_DragObjects()) {
        frameEdited = true;
    }
}

void ObjectKeys() {
    if (EditKey(KEY_DELETE)) {
        if (editEntitySelected) {
            Edit_DeleteEntity();
        } else if (editSelLinedef >= 0) {
            Edit_DeleteLinedef();
        } else {
            Edit_DeleteTrigger();
        }
        Edit_UpdateMouse();
    }
    if (Key(KEY_BACK)) {
        if (Edit_MultitapPanelShown() && editSelMultitap >= 0 && editSelMultitap < numMapMultitaps) {
            frameEdited = true;
            Edit_RemoveLastMultitapTarget();
        } else {
            Edit_DeselectLinedef();
            Edit_DeselectTrigger();
        }
    }
    if (!Alt() && Key(KEY_TAB)) {
        Edit_CentreOnSelection();
    }
    if (Held(KEY_PAGE_UP) || Held(KEY_PAGE_DOWN)) {
        StepObjectSelection(PageStep());
    }
    if (Key('M')) {
        if (editSelMultitap < 0 && numMapMultitaps > 0) {
            editSelMultitap = 0;
        }
        Edit_MultitapPanel();
    }
    if (Key('G')) {
        CopyAsDefault();
    }
    if (EditKey('P')) {
        Edit_TriggerPaste();
    }
    if (Key('F')) {
        Edit_FollowLink();
    }
    if (Key('O')) {
        Edit_SelectLinkSource();
    }
    if (Key('C') && editSelLinedef >= 0 && editSelLinedef < numMapLinedefs && !editDrawing) {
        frameEdited = true;
        int32_t& kind = mapLinedefKinds[editSelLinedef];
        kind = kind >= LINEDEF_MCEIL || kind < 0 ? LINEDEF_FLOOR : kind + 1;
        Edit_LinedefPanel(editSelLinedef);
    }
    if (Edit_PointerInMapView()) {
        MapViewObjectKeys();
    }
}

}  // namespace

void Edit_Frame() {
    frameEdited = false;
    GUI_UpdateTooltip();
    if (guiTyping) {
        Edit_CommitTextField();
        return;
    }
    bool ended = false;
    if (editMode == EDIT_MODE_OBJECTS || editMode == EDIT_MODE_POLYGONS) {
        ended = ViewKeys();
    }
    ended = ended || ModeKeys();
    if (!ended) {
        if (editMode == EDIT_MODE_POLYGONS) {
            PolygonKeys();
        } else if (editMode == EDIT_MODE_OBJECTS) {
            ObjectKeys();
        }
    }
    if (frameEdited && editActive) {
        editUnsaved = 1;
    }
}

PLIXO_GAME_END
