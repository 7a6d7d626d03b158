// One editor frame: the keys of each mode, page stepping through the
// objects, and dragging the selection with the left button. What the two
// games do apart goes through their key rules (each game's edit_frame.cpp)
// and the constants of editor.h.
#include <cstdio>

#include "editor/editor.h"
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
// This frame saved the level or read it again: what it holds is its file.
bool frameStored = false;

bool Key(int32_t key) {
    return Input_KeyOnce(key);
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

// Home and End centre the view on the start point or the exit or, with
// Ctrl and Shift, delete what lies beyond the pointer. True when the frame
// ends.
bool HomeEndKeys() {
    if (Key(kKeyHome)) {
        if (Ctrl() && Shift()) {
            frameEdited = true;
            Edit_DeleteBeyondCoord(0, Alt(), editPointerMap);
            return true;
        }
        Edit_CentreView(players[0].x, players[0].y);
        Edit_UpdateMouse();
    }
    if (Key(kKeyEnd)) {
        if (Ctrl() && Shift()) {
            frameEdited = true;
            Edit_DeleteBeyondCoord(1, Alt(), editPointerMap);
            return true;
        }
        int32_t exit = Edit_FindExitTrigger();
        if (exit >= 0 && exit < numMapTriggers && exit < MAP_MAX_TRIGGERS) {
            Edit_CentreView((float)mapTriggers[exit].xMin, (float)mapTriggers[exit].yMax);
            const Trigger* selected = Edit_SelectedTriggerRecord();
            if (editMode == EDIT_MODE_OBJECTS && (!selected || selected->type == TRIGGER_EXIT)) {
                Edit_DeselectAll(true);
                if (EDIT_END_SELECTS_EXIT) {
                    Edit_TriggerPanel(exit);
                }
            }
        }
        Edit_UpdateMouse();
    }
    return false;
}

// Arrows nudge the selection, one press a step; where the game scrolls
// with them, only while Alt is held.
void ArrowKeys() {
    if (!EDIT_ARROWS_SCROLL || Alt()) {
        if (Edit_EditKey(KEY_UP)) {
            Edit_NudgeSelection(1, true);
        } else if (Edit_EditKey(KEY_DOWN)) {
            Edit_NudgeSelection(-1, true);
        } else if (Edit_EditKey(KEY_LEFT)) {
            Edit_NudgeSelection(-1, false);
        } else if (Edit_EditKey(KEY_RIGHT)) {
            Edit_NudgeSelection(1, false);
        }
        return;
    }
    // A map unit a millisecond.
    int32_t ms = (int32_t)sysFrameMs;
    cameraY += Held(KEY_UP) ? -ms : 0;
    cameraY += Held(KEY_DOWN) ? ms : 0;
    cameraX += Held(KEY_LEFT) ? ms : 0;
    cameraX += Held(KEY_RIGHT) ? -ms : 0;
}

bool ViewKeys() {
    ArrowKeys();
    if (Held(KEY_UP) || Held(KEY_DOWN) || Held(KEY_LEFT) || Held(KEY_RIGHT)) {
        Edit_UpdateMouse();
    }
    return HomeEndKeys();
}

// Where the game's properties page saves and reloads from its first page:
// back to it. True when it was left.
bool LeaveLayerPage() {
    if (!EDIT_STORE_LEAVES_LAYER_PAGE || editMode != EDIT_MODE_PROPERTIES || !editLayerPage) {
        return false;
    }
    editLayerPage = 0;
    editPrevMode = EDIT_MODE_PROPERTIES;
    Edit_PropertiesPanel();
    return true;
}

// False when refused (unsaved edits, asked for the first time).
bool Reload() {
    if (!Edit_MayDiscard(EDIT_DISCARD_RELOAD)) {
        return false;
    }
    Edit_DeselectAll(true);
    Edit_OpenLevel(mapName);
    if (!LeaveLayerPage() && (editMode == EDIT_MODE_FILES || editMode == EDIT_MODE_SAVEAS)) {
        Edit_SetMode(editPrevMode);
    }
    return true;
}

// Every mode: F1 to F3 press the mode buttons, F6 plays, Ctrl+S saves,
// Ctrl+L reads the level again and Ctrl+N clears it. True when the frame
// ends.
bool ModeKeys() {
    const int32_t modeKeys[3] = {KEY_F1, KEY_F2, KEY_F3};
    for (int32_t k = 0; k < 3; k++) {
        if (Key(modeKeys[k]) && k < numEditButtons) {
            Edit_ButtonCommand(editButtons[k]);
            if (EDIT_MODE_KEY_ENDS_FRAME) {
                return true;
            }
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
        LeaveLayerPage();
        frameStored = Edit_SaveMap(false);
        return true;
    }
    if (Key('L')) {
        frameStored = Reload();
        return true;
    }
    if (Key('N')) {
        // A cleared level is in no file yet.
        frameEdited = Edit_ClearMap();
        return true;
    }
    return false;
}

// Page Up and Page Down (pressed in one frame they cancel out) and each
// game's further steps, such as the wheel; nothing while drawing, which
// would leave the drawn object behind.
bool PageHeld() {
    return Held(KEY_PAGE_UP) || Held(KEY_PAGE_DOWN) || Edit_WheelStep() != 0;
}

int32_t PageStep() {
    int32_t wheel = Edit_WheelStep();
    bool up = Key(KEY_PAGE_UP) || wheel > 0;
    bool down = Key(KEY_PAGE_DOWN) || wheel < 0;
    return (up ? 1 : 0) - (down ? 1 : 0);
}

bool PolygonSelected() {
    return numMapPolygons > 0 && editSelPolygon >= 0 && editSelPolygon < numMapPolygons &&
           editSelPolygon < MAP_MAX_POLYGONS;
}

// Polygons are seen in plain light; Ctrl shows them in the colours of the
// first drug trip.
void PreviewColours() {
    G_SetColor(glWorldColor, 1.0f, 1.0f, 1.0f);
    G_SetColor(glShadeColor, 1.0f, 1.0f, 1.0f);
    if (Ctrl() && numDrugTripThemes > 0) {
        const Theme& trip = drugTripThemes[0];
        const int32_t shade = EDIT_TRIP_SHADE_SLOT;
        G_SetColor(glWorldColor, trip.colors[0][0][0], trip.colors[0][0][1], trip.colors[0][0][2]);
        G_SetColor(glShadeColor, trip.colors[shade][0][0], trip.colors[shade][0][1], trip.colors[shade][0][2]);
    }
}

void PolygonPageKeys() {
    if (editDrawing || !PageHeld()) {
        return;
    }
    int32_t d = PageStep();
    if (Shift()) {
        // One step on every frame the key stays down.
        frameEdited = true;
        bool pageDown = Held(KEY_PAGE_DOWN);
        Edit_MovePolygonOrder(EDIT_PAGE_DOWN_TO_FRONT ? !pageDown : pageDown, false);
    } else if (d != 0 && numMapPolygons > 0) {
        Edit_PolygonPanel(Edit_WrapIndex(editSelPolygon, d, numMapPolygons));
        Edit_UpdateMouse();
    }
}

void SelectedPolygonKeys() {
    MapPolygon& p = mapPolygons[editSelPolygon];
    if (Edit_EditKey('H')) {
        Edit_MirrorPolygon(0);
    }
    if (Edit_EditKey('V')) {
        Edit_MirrorPolygon(1);
    }
    if (Key('G')) {
        editPolygonClipboard = p;
        editPolygonClipboardValid = 1;
    }
    PolygonPageKeys();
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
        Map_SetPolygonTexture(&q, editFillTexture);
        Str_Copy(editStatus, "Texture replaced", sizeof(editStatus));
        Edit_PolygonPanel(editSelPolygon);
    }
    if (!Edit_PolygonGameKeys(q)) {
        int32_t count = Map_PolygonPoints(q);
        for (int32_t n = 1; n <= MAP_MAX_POLYGON_POINTS && n <= count; n++) {
            if (Edit_EditKey('0' + n)) {
                q.anchor = n - 1;
            }
        }
    }
    if (!Alt() && Key(KEY_TAB)) {
        int32_t at = EDIT_TAB_TO_ANCHOR ? G_ClampInt(q.anchor, 0, MAP_MAX_POLYGON_POINTS - 1) : 0;
        Edit_CentreView(q.points[at][0], q.points[at][1]);
        Edit_UpdateMouse();
    }
}

void PolygonKeys() {
    if (Edit_EditKey(KEY_ENTER)) {
        Edit_ClosePolygon();
    }
    if (Edit_EditKey(KEY_DELETE)) {
        Edit_DeletePolygon();
    }
    if (Edit_EditKey(KEY_BACK)) {
        Edit_RemovePolygonVertex();
    }
    PreviewColours();
    if (PolygonSelected()) {
        SelectedPolygonKeys();
    }
    if (!Edit_PointerInMapView()) {
        return;
    }
    if (Edit_EditKey('P')) {
        Edit_PolygonPaste();
    }
    if (Edit_EditKey(KEY_SPACE)) {
        Edit_AddPolygonVertex();
    } else if (Edit_EditKey('T') || Edit_EditKey('R')) {
        Edit_AddBoxPolygon();
    }
    if (!editNoDrag && Edit_SelectedPolygonRecord() && Edit_Dragging()) {
        frameEdited = true;
        Edit_DragPolygon();
    }
}

// Only map entities are stepped through; from a start point the step
// enters the table at its first or last entity.
void StepObjectSelection() {
    if (editDrawing || !PageHeld()) {
        return;
    }
    int32_t d = PageStep();
    if (d == 0) {
        return;
    }
    if (editEntitySelected) {
        if (numEntities > 0) {
            int32_t from = editSelEntity >= 0 ? editSelEntity : (d > 0 ? -1 : numEntities);
            int32_t next = G_ClampInt(Edit_WrapIndex(from, d, numEntities), 0, ENTITY_MAX - 1);
            Entity copy = entities[next];
            Edit_EntityPanel(copy, next);
        }
    } else if (editSelLinedef >= 0 && numMapLinedefs > 0) {
        Edit_LinedefPanel(Edit_WrapIndex(editSelLinedef, d, numMapLinedefs));
    } else if (editSelTrigger >= 0 && numMapTriggers > 0) {
        Edit_TriggerPanel(Edit_WrapIndex(editSelTrigger, d, numMapTriggers));
    }
    Edit_UpdateMouse();
}

// G: the selected entity becomes the default of its palette category, or
// the selected trigger is copied for pasting.
void CopyAsDefault() {
    if (editEntitySelected) {
        if (editSelEntity < 0 && !EDIT_START_POINT_AS_DEFAULT) {
            return;
        }
        if (const Entity* e = Edit_EntityRecord(editSelEntity)) {
            Entity copy = Edit_DefaultEntityOf(*e);
            int32_t category = Edit_EntityCategory(copy);
            if (category >= 0 && category < EDIT_PALETTE_LISTS) {
                editEntityDefaults[category] = copy;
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
        if (Edit_EditKey(addKeys[k])) {
            Edit_AddEntity(k + 1);
            Edit_UpdateMouse();
        }
    }
    if (Edit_EditKey('T')) {
        Edit_AddTrigger();
        Edit_UpdateMouse();
    }
    if (!EDIT_PASTE_TRIGGER_ANYWHERE && Edit_EditKey('P')) {
        Edit_TriggerPaste();
    }
    if (Edit_EditKey(KEY_SPACE)) {
        Edit_AddLinedef();
        Edit_UpdateMouse();
    }
    if (Edit_EditKey('L')) {
        Edit_DefineLink();
        Edit_UpdateMouse();
    }
    if (Edit_EditKey(kKeyInsert)) {
        Entity& start = players[Shift() && EDIT_START_POINTS > 1 ? 1 : 0];
        start.x = (float)editMouseMap[0];
        start.y = (float)editMouseMap[1];
        Str_Copy(editStatus, "Start point relocated", sizeof(editStatus));
    }
    Edit_MapViewGameKeys();
    if (Edit_Dragging() && Edit_DragObjects()) {
        frameEdited = true;
    }
}

void ObjectKeys() {
    if (Edit_EditKey(KEY_DELETE)) {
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
        if (Edit_MultitapPanelShown() && editSelMultitap >= 0 && editSelMultitap < numMapMultitaps &&
            editSelMultitap < MAP_MAX_MULTITAPS) {
            frameEdited = true;
            Edit_RemoveLastMultitapTarget();
        } else {
            Edit_DeselectLinedef();
            Edit_DeselectTrigger();
        }
    }
    // The view moves under a pointer that stays: what it hovers changes.
    if (!Alt() && Key(KEY_TAB)) {
        Edit_CentreOnSelection();
        Edit_UpdateMouse();
    }
    Edit_ObjectGameKeys();
    StepObjectSelection();
    if (Key('M')) {
        if (editSelMultitap < 0 && numMapMultitaps > 0) {
            editSelMultitap = 0;
        }
        Edit_MultitapPanel();
    }
    if (Key('G')) {
        CopyAsDefault();
    }
    if (EDIT_PASTE_TRIGGER_ANYWHERE && Edit_EditKey('P')) {
        Edit_TriggerPaste();
    }
    if (Key('F')) {
        Edit_FollowLink();
    }
    if (Key('O')) {
        Edit_SelectLinkSource();
    }
    if (Key('C') && editSelLinedef >= 0 && editSelLinedef < numMapLinedefs && editSelLinedef < MAP_MAX_LINEDEFS &&
        !editDrawing) {
        frameEdited = true;
        Edit_StepLinedefKind(editSelLinedef);
        Edit_LinedefPanel(editSelLinedef);
    }
    if (Edit_PointerInMapView()) {
        MapViewObjectKeys();
    }
}

}  // namespace

bool Edit_EditKey(int32_t key) {
    if (Input_KeyOnce(key)) {
        frameEdited = true;
        return true;
    }
    return false;
}

void Edit_Frame() {
    frameEdited = false;
    frameStored = false;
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
    // Saving and reading the level again leave what its file holds.
    if (frameEdited && editActive) {
        Edit_KeepEdits();
        if (!frameStored) {
            Edit_MarkUnsaved();
        }
    }
}

PLIXO_GAME_END
