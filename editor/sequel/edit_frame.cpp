// One editor frame: the keyboard commands of each mode, page stepping
// through the objects, and dragging the selection with the left button.
#include <cstdio>

#include "editor/editor.h"
#include "game/player.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

namespace {

// Virtual-key codes of the editor's keys.
const int32_t kKeyPageUp = 0x21;
const int32_t kKeyPageDown = 0x22;
const int32_t kKeyEnd = 0x23;
const int32_t kKeyHome = 0x24;
const int32_t kKeyLeft = 0x25;
const int32_t kKeyUp = 0x26;
const int32_t kKeyRight = 0x27;
const int32_t kKeyDown = 0x28;
const int32_t kKeyInsert = 0x2D;
const int32_t kKeyDelete = 0x2E;
const int32_t kKeyComma = 0xBC;
const int32_t kKeyPeriod = 0xBE;
const int32_t kKeyBackslash = 0xDC;
// The wheel moves a page from this far on.
const int32_t kWheelStep = 30;
// The command of the multitap panel's step buttons.

// Whether this frame's commands changed anything: a built level then keeps
// its lines anew.
bool frameActed = false;
// This frame saved the level or read it again: what it holds is its file.
bool frameStored = false;

bool Key(int32_t key) {
    if (Input_KeyOnce(key)) {
        frameActed = true;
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

// The selected trigger (the one being drawn included) carries an entity.
bool SelectedTriggerCarriesEntity() {
    const Trigger* t = Edit_SelectedTriggerRecord();
    return t && t->type < TRIGGER_TYPE_COUNT && triggerTypes[t->type].entityValue;
}

// Table A: arrows, Home and End. True when the frame ends.
bool ViewKeys() {
    if (Key(kKeyUp)) {
        Edit_NudgeSelection(1, true);
    } else if (Key(kKeyDown)) {
        Edit_NudgeSelection(-1, true);
    } else if (Key(kKeyLeft)) {
        Edit_NudgeSelection(-1, false);
    } else if (Key(kKeyRight)) {
        Edit_NudgeSelection(1, false);
    }
    if (Held(kKeyUp) || Held(kKeyDown) || Held(kKeyLeft) || Held(kKeyRight)) {
        Edit_UpdateMouse();
    }
    if (Key(kKeyHome)) {
        if (Ctrl() && Shift()) {
            Edit_DeleteBeyondCoord(0, Alt(), editPointerMap);
            return true;
        }
        Edit_CentreView(players[0].x, players[0].y);
        Edit_UpdateMouse();
    }
    if (Key(kKeyEnd)) {
        if (Ctrl() && Shift()) {
            Edit_DeleteBeyondCoord(1, Alt(), editPointerMap);
            return true;
        }
        int32_t exit = Edit_FindExitTrigger();
        if (exit >= 0 && exit < MAP_MAX_TRIGGERS) {
            Edit_CentreView((float)mapTriggers[exit].xMin, (float)mapTriggers[exit].yMax);
            bool selectedExit = editSelTrigger >= 0 && editSelTrigger < MAP_MAX_TRIGGERS &&
                                mapTriggers[editSelTrigger].type == TRIGGER_EXIT;
            if (editMode == EDIT_MODE_OBJECTS && (editSelTrigger < 0 || selectedExit)) {
                Edit_DeselectAll(true);
            }
        }
        Edit_UpdateMouse();
    }
    return false;
}

void Reload() {
    Edit_DeselectAll(true);
    if (Map_Load(mapName, false, false, false, false)) {
        editUnsaved = 0;
        snprintf(editStatus, sizeof(editStatus), "Loaded map \"%s\"", mapName);
    } else {
        snprintf(editStatus, sizeof(editStatus), "Unable to load map \"%s\"", mapName);
    }
    if (editMode == EDIT_MODE_PROPERTIES && editLayerPage) {
        editLayerPage = 0;
        editPrevMode = EDIT_MODE_PROPERTIES;
        Edit_PropertiesPanel();
    } else if (editMode == EDIT_MODE_FILES || editMode == EDIT_MODE_SAVEAS) {
        Edit_SetMode(editPrevMode);
    }
}

// Table B, every mode. True when the frame ends.
bool ModeKeys() {
    const int32_t modeKeys[3] = {KEY_F1, KEY_F2, KEY_F3};
    for (int32_t k = 0; k < 3; k++) {
        if (Key(modeKeys[k]) && k < numEditButtons) {
            Edit_ButtonCommand(editButtons[k]);
        }
    }
    if (Key(KEY_F6)) {
        Edit_PlayLevel();
        return true;
    }
    if (Ctrl() && Key('S')) {
        if (editMode == EDIT_MODE_PROPERTIES && editLayerPage) {
            editLayerPage = 0;
            editPrevMode = editMode = EDIT_MODE_PROPERTIES;
            Edit_PropertiesPanel();
        }
        frameStored = Edit_SaveMap(false);
        return true;
    }
    if (Ctrl() && Key('L')) {
        Reload();
        frameStored = true;
        return true;
    }
    if (Ctrl() && Key('N')) {
        Edit_ClearMap();
        return true;
    }
    return false;
}

// PgUp, PgDn and the wheel step the selection through its table.
void PageStep() {
    if (editDrawing) {
        return;
    }
    int32_t wheel = playerStates[0].cycleRepeat <= sysRealClock ? inputWheel : 0;
    bool wheelMoved = wheel >= kWheelStep || wheel <= -kWheelStep;
    if (!Held(kKeyPageUp) && !Held(kKeyPageDown) && !wheelMoved) {
        return;
    }
    bool up = Key(kKeyPageUp);
    bool down = Key(kKeyPageDown);
    up = up || wheel >= kWheelStep;
    down = down || wheel <= -kWheelStep;
    int32_t step = (up ? 1 : 0) - (down ? 1 : 0);
    if (editMode == EDIT_MODE_POLYGONS) {
        if (Shift()) {
            frameActed = true;
            Edit_MovePolygonOrder(Held(kKeyPageDown), false);
            return;
        }
        if (step != 0 && numMapPolygons > 0) {
            Edit_PolygonPanel(Edit_WrapIndex(editSelPolygon, step, numMapPolygons));
            Edit_UpdateMouse();
        }
        return;
    }
    if (step == 0) {
        return;
    }
    if (editEntitySelected) {
        // Only map entities are stepped through; from a start point the
        // step enters the table at its first or last entity.
        if (numEntities > 0) {
            int32_t from = editSelEntity >= 0 ? editSelEntity : (step > 0 ? -1 : numEntities);
            int32_t next = G_ClampInt(Edit_WrapIndex(from, step, numEntities), 0, ENTITY_MAX - 1);
            Edit_EntityPanel(entities[next], next);
        }
    } else if (editSelLinedef >= 0 && numMapLinedefs > 0) {
        Edit_LinedefPanel(Edit_WrapIndex(editSelLinedef, step, numMapLinedefs));
    } else if (editSelTrigger >= 0 && numMapTriggers > 0) {
        Edit_TriggerPanel(Edit_WrapIndex(editSelTrigger, step, numMapTriggers));
    }
    Edit_UpdateMouse();
}

// Table C: polygon mode.
void PolygonKeys() {
    if (Key(KEY_ENTER)) {
        Edit_ClosePolygon();
    }
    if (Key(kKeyDelete)) {
        Edit_DeletePolygon();
    }
    if (Key(KEY_BACK)) {
        Edit_RemovePolygonVertex();
    }
    // Polygons are seen in plain light; Ctrl shows them in the colours of
    // the first drug trip.
    G_SetColor(glWorldColor, 1.0f, 1.0f, 1.0f);
    G_SetColor(glShadeColor, 1.0f, 1.0f, 1.0f);
    if (Ctrl() && numDrugTripThemes > 0) {
        const Theme& trip = drugTripThemes[0];
        G_SetColor(glWorldColor, trip.colors[0][0][0], trip.colors[0][0][1], trip.colors[0][0][2]);
        G_SetColor(glShadeColor, trip.colors[2][0][0], trip.colors[2][0][1], trip.colors[2][0][2]);
    }
    if (numMapPolygons > 0 && editSelPolygon >= 0 && editSelPolygon < MAP_MAX_POLYGONS) {
        MapPolygon& p = mapPolygons[editSelPolygon];
        if (Key('H')) {
            Edit_MirrorPolygon(0);
        }
        if (Key('V')) {
            Edit_MirrorPolygon(1);
        }
        if (Key('G')) {
            editPolygonClipboard = p;
            editPolygonClipboardValid = 1;
        }
        PageStep();
        if (Key('D')) {
            editFillTexture = p.texture;
            Str_Copy(editStatus, "Fill texture grabbed", sizeof(editStatus));
        }
        if (Key('F') && editFillTexture >= 0) {
            p.texture = editFillTexture;
            Str_Copy(editStatus, "Texture replaced", sizeof(editStatus));
            Edit_PolygonPanel(editSelPolygon);
        }
        if (Key(kKeyComma)) {
            Edit_StepPolygonTexture(-1);
        }
        if (Key(kKeyPeriod)) {
            Edit_StepPolygonTexture(1);
        }
        if (!Alt() && Key(KEY_TAB)) {
            Edit_CentreView(p.points[0][0], p.points[0][1]);
        }
        if (Held(kKeyBackslash)) {
            if (Key(kKeyBackslash)) {
                p.anchor = -1;
            }
        } else {
            int32_t count = Map_PolygonPoints(p);
            for (int32_t n = 1; n <= 8; n++) {
                if (Key('0' + n) && n <= count) {
                    p.anchor = n - 1;
                }
            }
        }
    }
    if (!Edit_PointerInMapView()) {
        return;
    }
    if (Key('P')) {
        Edit_PolygonPaste();
    }
    if (Key(KEY_SPACE)) {
        Edit_AddPolygonVertex();
    } else if (Key('T') || Key('R')) {
        Edit_AddBoxPolygon();
    }
    if (!editNoDrag && Edit_SelectedPolygonRecord() && Edit_Dragging()) {
        frameActed = true;
        Edit_DragPolygon();
    }
}

// Table D: object mode.
void ObjectKeys() {
    if (Key(kKeyDelete)) {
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
            Edit_RemoveLastMultitapTarget();
        } else {
            Edit_DeselectLinedef();
            Edit_DeselectTrigger();
        }
    }
    if (!Alt() && Key(KEY_TAB)) {
        Edit_CentreOnSelection();
    }
    bool previous = Key(kKeyComma);
    bool next = Key(kKeyPeriod);
    bool entityChosen = editEntitySelected && editSelEntity >= 0 && numEntities > 0;
    bool typeKeys = entityChosen || SelectedTriggerCarriesEntity();
    if (typeKeys && (previous || next)) {
        Edit_CycleEntityType(previous ? -1 : 1, entityChosen);
    }
    PageStep();
    if (Key('M')) {
        if (editSelMultitap < 0 && numMapMultitaps > 0) {
            editSelMultitap = 0;
        }
        Edit_MultitapPanel();
    }
    if (Key('G')) {
        if (editEntitySelected && editSelEntity >= 0) {
            if (const Entity* e = Edit_EntityRecord(editSelEntity)) {
                Entity copy = *e;
                copy.link = 0;
                int32_t category = Edit_EntityCategory(copy);
                if (category >= 0 && category < EDIT_PALETTE_LISTS) {
                    editEntityDefaults[category] = copy;
                }
            }
        } else if (Edit_SelectedTriggerRecord() && !editDrawing) {
            editTriggerClipboard = mapTriggers[editSelTrigger];
        }
    }
    if (Key('F')) {
        Edit_FollowLink();
    }
    if (Key('O')) {
        Edit_SelectLinkSource();
    }
    bool lineChosen = editSelLinedef >= 0 && editSelLinedef < numMapLinedefs && !editDrawing;
    if (Key('C') && lineChosen) {
        mapLinedefKinds[editSelLinedef] = mapLinedefKinds[editSelLinedef] ? 0 : 1;
        Edit_LinedefPanel(editSelLinedef);
    }
    if (!typeKeys && lineChosen && (previous || next)) {
        int32_t& style = mapLinedefFloors[editSelLinedef];
        style = G_ClampInt(style + (next ? 1 : -1), 0, numFloorStyles - 1);
        Edit_LinedefPanel(editSelLinedef);
    }
    if (!Edit_PointerInMapView()) {
        return;
    }
    const int32_t addKeys[3] = {'E', 'I', 'D'};
    for (int32_t k = 0; k < 3; k++) {
        if (Key(addKeys[k])) {
            Edit_AddEntity(k + 1);
            Edit_UpdateMouse();
        }
    }
    if (Key('T')) {
        Edit_AddTrigger();
        Edit_UpdateMouse();
    }
    if (Key('P')) {
        Edit_TriggerPaste();
    }
    if (Key(KEY_SPACE)) {
        Edit_AddLinedef();
        Edit_UpdateMouse();
    }
    if (Key('L')) {
        Edit_DefineLink();
        Edit_UpdateMouse();
    }
    if (Key(kKeyInsert)) {
        Entity& start = players[Shift() ? 1 : 0];
        start.x = (float)editMouseMap[0];
        start.y = (float)editMouseMap[1];
        Str_Copy(editStatus, "Start point relocated", sizeof(editStatus));
    }
    if (Key(kKeyBackslash)) {
        mapGuide = editMouseMap[1];
        Str_Copy(editStatus, "Parallax guide relocated", sizeof(editStatus));
    }
    if (Edit_Dragging() && Edit_DragObjects()) {
        frameActed = true;
    }
}

}  // namespace

void Edit_Frame() {
    frameActed = false;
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
    // Saving, reloading, clearing and leaving need no keeping.
    if (frameActed && editActive) {
        Edit_KeepEdits();
        editUnsaved = frameStored ? editUnsaved : 1;
    }
}

PLIXO_GAME_END
