// The command of a pressed panel button: first by the button's kind (list
// entries, text fields, mode and browse buttons), then by its command.
#include <cstdio>
#include <cstring>

#include "editor/editor.h"
#include "game/fodder.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

namespace {

const int32_t kLayerModes = 6;
const int32_t kFodderRainModes = 4;

// The palette for what is selected: a start point, one entity, a group, or
// a trigger that carries an entity.
void OpenPalette(int32_t command) {
    int32_t category = -1;
    if (editEntitySelected) {
        const Entity* e = Edit_EntityRecord(editSelEntity);
        if (numEditGroup >= 2) {
            category = 4;
        } else if (editSelEntity == ENTITY_PLAYER1 || editSelEntity == ENTITY_PLAYER2) {
            category = 0;
        } else if (e) {
            category = Edit_EntityCategory(*e);
        }
    } else if (Edit_TriggerChosen() && mapTriggers[editSelTrigger].type < TRIGGER_TYPE_COUNT &&
               triggerTypes[mapTriggers[editSelTrigger].type].entityValue) {
        category = mapTriggers[editSelTrigger].type == TRIGGER_TRANSFORM ? 0 : 4;
    }
    if (category < 0) {
        return;
    }
    Edit_EntityPalettePanel(category, command);
    editKeepGroup = 1;
}

void LayerNumber(int32_t command, int32_t step) {
    int32_t layer = (command - EDIT_CMD_LAYER_OFFSET) % EDIT_LAYER_ROWS;
    MapLayer& l = mapLayers[layer];
    if (command < EDIT_CMD_LAYER_DRIFT_X) {
        l.offset = G_ClampInt(l.offset + 10 * step, -90, 590);
    } else if (command < EDIT_CMD_LAYER_DRIFT_Y) {
        l.driftX = G_ClampInt(l.driftX + step, -30, 30);
    } else if (command < EDIT_CMD_LAYER_PARALLAX) {
        l.driftY = G_ClampInt(l.driftY + step, -30, 30);
    } else {
        l.parallax = G_ClampInt(l.parallax + step, -30, 15);
    }
}

// Commands from 300 on, and the layer modes.
void Command(const GuiItem& button) {
    int32_t command = button.param;
    int32_t kind = button.kind;
    int32_t step = Edit_ClickStep(kind);
    if (command >= EDIT_FIELD_FILE && command <= EDIT_FIELD_LAYER0 + MAP_MAX_LAYERS - 1) {
        Edit_ChooseFile(button);
        return;
    }
    if (command >= EDIT_CMD_UNLINK_FIRST && command <= EDIT_CMD_UNLINK_LAST) {
        if (editMode == EDIT_MODE_OBJECTS && editSelMultitap >= 0) {
            Edit_UnlinkMultitapTarget(editSelMultitap, command - EDIT_CMD_UNLINK_FIRST, true);
        }
        return;
    }
    if (command >= EDIT_CMD_VALUE_LINK && command <= EDIT_CMD_VALUE_SPECIAL) {
        if (Edit_TriggerChosen()) {
            Edit_TriggerValueButton(editSelTrigger, button, kind);
        }
        return;
    }
    if (command >= EDIT_CMD_LAYER_OFFSET && command < EDIT_CMD_LAYER_PARALLAX + EDIT_LAYER_ROWS) {
        LayerNumber(command, step);
        return;
    }
    if (command >= EDIT_CMD_FODDER_OPTION1 && command <= EDIT_CMD_FODDER_OPTION3) {
        int32_t option = command - EDIT_CMD_FODDER_OPTION1 + 1;
        Edit_StepFodderOption(option, option == 3 ? 1 : 0, step);
        return;
    }
    if (command <= 0) {
        int32_t layer = -command;
        if (editMode == EDIT_MODE_PROPERTIES && layer < MAP_MAX_LAYERS) {
            int32_t mode = mapLayers[layer].mode;
            mapLayers[layer].mode = mode >= 0 && mode < kLayerModes - 1 ? mode + 1 : 0;
        }
        return;
    }
    switch (command) {
        case EDIT_CMD_STATISTICS:
            Edit_GoToProperties();
            editShowProperties = !editShowProperties;
            break;
        case EDIT_CMD_LAYER_PAGE:
            editLayerPage = !editLayerPage;
            Edit_GoToProperties();
            break;
        case EDIT_CMD_SAVE:
            // The save-as prompt's button saves under the typed name.
            Edit_SaveMap(button.id > editBaseButtons);
            break;
        case EDIT_CMD_LOAD:
            Edit_LoadChosenLevel(button);
            break;
        case EDIT_CMD_CLEAR:
            Edit_ClearMap();
            break;
        case EDIT_CMD_CEILING:
            if (Edit_LinedefChosen()) {
                mapLinedefKinds[editSelLinedef] = mapLinedefKinds[editSelLinedef] ? 0 : 1;
                Edit_LinedefPanel(editSelLinedef);
            }
            break;
        case EDIT_CMD_FLOOR_STYLE:
            if (Edit_LinedefChosen()) {
                int32_t& style = mapLinedefFloors[editSelLinedef];
                style = G_ClampInt(style + step, 0, numFloorStyles - 1);
                Edit_LinedefPanel(editSelLinedef);
            }
            break;
        case EDIT_CMD_ENTITY_FLAG:
            Edit_ToggleEntityFlag();
            editKeepGroup = 1;
            break;
        case EDIT_CMD_BACK_TO_PANEL:
            if (const Entity* e = Edit_EntityRecord(editSelEntity)) {
                Edit_EntityPanel(*e, editSelEntity);
            } else if (Edit_TriggerChosen()) {
                Edit_TriggerPanel(editSelTrigger);
            }
            break;
        case EDIT_CMD_FILES_MORE:
        case EDIT_CMD_FILES_BACK:
            Edit_FileSelectPanel(Edit_FileListField(), false, command);
            break;
        case EDIT_CMD_FILES_CANCEL:
            Edit_SetMode(editPrevMode);
            break;
        case EDIT_CMD_TAG_OR_FACE:
            if (Edit_PolygonChosen()) {
                mapPolygons[editSelPolygon].tagged = !mapPolygons[editSelPolygon].tagged;
                Edit_PolygonPanel(editSelPolygon);
            } else {
                Edit_FlipEntities(kind == EDIT_KIND_STEP_DOWN);
                editKeepGroup = 1;
            }
            break;
        case EDIT_CMD_MULTITAP_ADD:
            Edit_AddMultitap();
            break;
        case EDIT_CMD_MULTITAP_DELETE:
            Edit_DeleteMultitap();
            break;
        case EDIT_CMD_MULTITAP_LIST:
            if (!Edit_PanelEndsWith(EDIT_KIND_MULTITAP_LIST)) {
                Edit_MultitapListPanel();
            }
            break;
        case EDIT_CMD_MULTITAP_STEP:
            if (editSelMultitap >= 0 && numMapMultitaps > 0) {
                int32_t by = inputKeys[KEY_SHIFT] ? 5 * step : step;
                editSelMultitap = G_ClampInt(editSelMultitap + by, 0, numMapMultitaps - 1);
                Edit_MultitapPanel();
            }
            break;
        case EDIT_CMD_NEW_MESSAGE:
            Edit_NewMessage();
            break;
        case EDIT_CMD_ANGLE_OR_FIT:
            if (Edit_PolygonChosen()) {
                mapPolygons[editSelPolygon].rotate = !mapPolygons[editSelPolygon].rotate;
                Edit_PolygonPanel(editSelPolygon);
            } else if (Edit_TriggerChosen()) {
                Edit_FitTriggerBounds(editSelTrigger);
                Edit_TriggerPanel(editSelTrigger);
            }
            break;
        case EDIT_CMD_ORDER_BACK:
        case EDIT_CMD_ORDER_FRONT:
            Edit_MovePolygonOrder(command == EDIT_CMD_ORDER_BACK, kind == EDIT_KIND_PLAIN);
            break;
        case EDIT_CMD_OFFSET_OR_UNLINK:
            if (Edit_PolygonChosen()) {
                MapPolygon& p = mapPolygons[editSelPolygon];
                int32_t count = Map_PolygonPoints(p);
                p.anchor = G_ClampInt(p.anchor + step, -1, count - 1);
                Edit_PolygonPanel(editSelPolygon);
            } else if (editMode == EDIT_MODE_OBJECTS && editEntitySelected && editSelEntity >= 0 &&
                       numEditGroup < 2) {
                if (Entity* e = Edit_EntityRecord(editSelEntity)) {
                    e->link = 0;
                    Edit_EntityPanel(*e, editSelEntity);
                }
            }
            break;
        case EDIT_CMD_TEXTURES:
        case EDIT_CMD_TEXTURES_MORE:
            Edit_TextureCommand(button);
            break;
        case EDIT_CMD_NUDGE_DOWN:
            Edit_NudgeSelection(-1, true);
            break;
        case EDIT_CMD_NUDGE_LEFT:
            Edit_NudgeSelection(-1, false);
            break;
        case EDIT_CMD_NUDGE_RIGHT:
            Edit_NudgeSelection(1, false);
            break;
        case EDIT_CMD_NUDGE_UP:
            Edit_NudgeSelection(1, true);
            break;
        case EDIT_CMD_SHADE:
            if (Edit_PolygonChosen()) {
                mapPolygons[editSelPolygon].shade = !mapPolygons[editSelPolygon].shade;
                Edit_PolygonPanel(editSelPolygon);
            }
            break;
        case EDIT_CMD_TRIGGER_TYPES:
            if (!Edit_PanelEndsWith(EDIT_KIND_TRIGGER_TYPE_LIST)) {
                Edit_TriggerTypePanel();
            }
            break;
        case EDIT_CMD_TRIM_MESSAGES:
            Edit_TrimMessages();
            if (Edit_TriggerChosen()) {
                Edit_TriggerPanel(editSelTrigger);
            }
            break;
        case EDIT_CMD_MATERIAL:
            if (Edit_TriggerChosen()) {
                Edit_StepTriggerSmallValue(editSelTrigger, kind);
            }
            break;
        case EDIT_CMD_INTERIOR:
            mapInterior = !mapInterior;
            break;
        case EDIT_CMD_FODDER_LIST:
            mapFodderList = G_ClampInt(mapFodderList + step, -1, numFodderLists - 1);
            break;
        case EDIT_CMD_FODDER_SPEED:
            mapFodderSpeed = G_ClampInt(mapFodderSpeed + step, 1, 40);
            break;
        case EDIT_CMD_THEME:
            themeCurrent = G_ClampInt(themeCurrent + step, 0, numThemes - 1);
            break;
        case EDIT_CMD_FODDER_RAIN:
            mapFodderRain = mapFodderRain >= 0 && mapFodderRain < kFodderRainModes - 1 ? mapFodderRain + 1 : 0;
            break;
        case EDIT_CMD_ASSIST:
            mapAssist = G_ClampInt(mapAssist + step, 0, numEntityAssists);
            break;
        case EDIT_CMD_CENTRE:
            Edit_CentreMapData();
            break;
        default:
            if (command >= EDIT_CMD_PALETTE_OPEN && command <= EDIT_CMD_PALETTE_MORE) {
                if (!Edit_PanelEndsWith(EDIT_KIND_TRIGGER_TYPE_LIST)) {
                    OpenPalette(command);
                }
            }
            break;
    }
}

}  // namespace

void Edit_ButtonCommand(GuiItem button) {
    switch (button.kind) {
        case EDIT_KIND_PALETTE:
            Edit_SetEntityType(button.param, false);
            break;
        case EDIT_KIND_TEXT_FIELD:
            Edit_StartTyping(button);
            break;
        case EDIT_KIND_MODE:
            if (button.param == EDIT_MODE_PROPERTIES) {
                editLayerPage = 0;
            }
            Edit_SetMode(button.param);
            break;
        case EDIT_KIND_BROWSE:
            Edit_Browse(button.param);
            break;
        case EDIT_KIND_MULTITAP_LIST:
            Edit_LinkTriggerToMultitap(button);
            break;
        case EDIT_KIND_TEXTURE_LIST:
            Edit_SwitchTexture(button);
            break;
        case EDIT_KIND_TRIGGER_TYPE_LIST:
            Edit_SetTriggerType(button);
            break;
        default:
            if (button.param == EDIT_CMD_PLAY) {
                // Only the persistent button plays.
                if (button.id > editBaseButtons) {
                    break;
                }
                Edit_PlayLevel();
                return;
            }
            Command(button);
            break;
    }
    Edit_KeepEdits();
    // Saving, loading, browsing, typing and changing the page edit nothing.
    bool edits = button.kind != EDIT_KIND_MODE && button.kind != EDIT_KIND_BROWSE &&
                 button.kind != EDIT_KIND_TEXT_FIELD && button.param != EDIT_CMD_SAVE &&
                 button.param != EDIT_CMD_LOAD;
    editUnsaved = edits ? 1 : editUnsaved;
    // The properties page shows the new values, unless a field is being
    // typed into.
    if (editActive && editMode == EDIT_MODE_PROPERTIES && !guiTyping) {
        Edit_PropertiesPanel();
    }
}

PLIXO_GAME_END
