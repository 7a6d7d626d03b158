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

bool PolygonChosen() {
    return editMode == EDIT_MODE_POLYGONS && editSelPolygon >= 0 && editSelPolygon < numMapPolygons &&
           editSelPolygon < MAP_MAX_POLYGONS && !editDrawing;
}

bool LinedefChosen() {
    return editSelLinedef >= 0 && editSelLinedef < numMapLinedefs && editSelLinedef < MAP_MAX_LINEDEFS &&
           !editDrawing;
}

bool TriggerChosen() {
    return Edit_SelectedTriggerRecord() != nullptr;
}

// The file a browser entry names, null for the "(none)" entry or anything
// else that is no entry.
const char* ChosenFile(const GuiItem& button) {
    int32_t index = button.id - editBaseButtons - EDIT_FIRST_FILE_ID;
    if (index < 0 || index >= numEditFiles || index >= EDIT_MAX_FILES) {
        return nullptr;
    }
    return editFiles[index];
}

void GoToProperties() {
    if (editMode != EDIT_MODE_PROPERTIES) {
        Edit_DeselectAll(false);
        Edit_CutPanel();
    }
    editPrevMode = editMode;
    editMode = EDIT_MODE_PROPERTIES;
    Edit_PropertiesPanel();
}

void Browse(int32_t field) {
    if (field == EDIT_FIELD_SEQUENCE) {
        Edit_ListFiles("script/sequences/", "txt", false, false);
    } else if (field == EDIT_FIELD_MUSIC) {
        Edit_ListFiles("sound/music/", "ogg", false, false);
    } else if (field >= EDIT_FIELD_LAYER0 && field <= EDIT_FIELD_LAYER0 + MAP_MAX_LAYERS - 1) {
        // A layer's picture is named with its extension, as it loads.
        Edit_ListFiles("art/layers/", "tga", false, false, true);
    } else {
        Edit_ListFiles(Cfg_GetString("user_mapdir"), "map", true, false);
    }
    Edit_FileSelectPanel(field, true, 0);
}

void StartTyping(const GuiItem& button) {
    guiTyping = 1;
    editActiveField = button;
    editActiveFieldId = button.param;
    if (button.param >= 0 && button.param < EDIT_TEXT_FIELDS) {
        Str_Copy(guiTypeBuffer, editTextFields[button.param], EDIT_FIELD_CHARS + 1);
    }
}

// File fields: a file chosen in the browser for a level setting, or a
// layer's picture dropped by its "DEL" button.
void ChooseFile(const GuiItem& button) {
    int32_t field = button.param;
    const char* file = ChosenFile(button);
    switch (field) {
        case EDIT_FIELD_FILE:
            if (!file) {
                return;
            }
            if (Map_CheckLevelName(file)) {
                Str_Copy(mapName, file, sizeof(mapName));
            }
            break;
        case EDIT_FIELD_NEXT:
            if (!file) {
                return;
            }
            Cfg_Set("map_nextmap", 0, file);
            break;
        case EDIT_FIELD_SEQUENCE:
            Cfg_Set("map_sequence", 0, file ? file : "none");
            break;
        case EDIT_FIELD_MUSIC:
            Cfg_Set("snd_song", 0, file ? file : "off");
            break;
        default: {
            int32_t layer = field - EDIT_FIELD_LAYER0;
            if (layer < 0 || layer >= MAP_MAX_LAYERS) {
                return;
            }
            if (editMode == EDIT_MODE_FILES) {
                if (!file) {
                    return;
                }
                Str_Copy(mapLayerNames[layer], file, sizeof(mapLayerNames[layer]));
            } else {
                mapLayerNames[layer][0] = 0;
            }
            break;
        }
    }
    GoToProperties();
}

void LoadChosenLevel(const GuiItem& button) {
    const char* file = ChosenFile(button);
    if (!file) {
        return;
    }
    char name[EDIT_FILE_NAME_LENGTH];
    Str_Copy(name, file, sizeof(name));
    if (Map_Load(name, false, false, false, false)) {
        editUnsaved = 0;
        snprintf(editStatus, sizeof(editStatus), "Loaded map \"%s\"", name);
    } else {
        snprintf(editStatus, sizeof(editStatus), "Unable to load map \"%s\"", name);
    }
    Edit_SetMode(editPrevMode);
}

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
    } else if (TriggerChosen() && mapTriggers[editSelTrigger].type < TRIGGER_TYPE_COUNT &&
               triggerTypes[mapTriggers[editSelTrigger].type].entityValue) {
        category = mapTriggers[editSelTrigger].type == TRIGGER_TRANSFORM ? 0 : 4;
    }
    if (category < 0) {
        return;
    }
    Edit_EntityPalettePanel(category, command);
    editKeepGroup = 1;
}

// The command that the file list's entries carry: the field it lists for.
int32_t FileListField() {
    for (int32_t i = editBaseButtons; i < numEditButtons && i < EDIT_MAX_BUTTONS; i++) {
        const GuiItem& b = editButtons[i];
        if (b.kind == EDIT_KIND_PLAIN && b.param != EDIT_CMD_FILES_CANCEL) {
            return b.param;
        }
    }
    return 0;
}

void NewMessage() {
    if (!TriggerChosen() || numMapMessages < 0 || numMapMessages >= MAP_MAX_MESSAGES) {
        return;
    }
    if (numMapMessages > 0) {
        Edit_CountMessageLines(numMapMessages - 1);
    }
    MapMessage& m = mapMessages[numMapMessages];
    m.count = 0;
    m.converted = 0;
    for (int32_t k = 0; k < MAP_MESSAGE_LINES; k++) {
        m.lines[k][0] = 0;
        m.texts[k][0] = 0;
    }
    mapTriggers[editSelTrigger].link = numMapMessages;
    numMapMessages++;
    Edit_TriggerPanel(editSelTrigger);
}

// The textures' cancel closes the list back to the selection's panel.
void TextureCommand(const GuiItem& button) {
    if (strcmp(button.label, "CANCEL") != 0) {
        Edit_TexturePanel(button.param);
        return;
    }
    if (editMode == EDIT_MODE_OBJECTS && TriggerChosen()) {
        Edit_TriggerPanel(editSelTrigger);
    } else if (editMode == EDIT_MODE_POLYGONS && editSelPolygon >= 0 && editSelPolygon < numMapPolygons) {
        Edit_PolygonPanel(editSelPolygon);
    } else {
        Edit_DeselectAll(true);
    }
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
        ChooseFile(button);
        return;
    }
    if (command >= EDIT_CMD_UNLINK_FIRST && command <= EDIT_CMD_UNLINK_LAST) {
        if (editMode == EDIT_MODE_OBJECTS && editSelMultitap >= 0) {
            Edit_UnlinkMultitapTarget(editSelMultitap, command - EDIT_CMD_UNLINK_FIRST, true);
        }
        return;
    }
    if (command >= EDIT_CMD_VALUE_LINK && command <= EDIT_CMD_VALUE_SPECIAL) {
        if (TriggerChosen()) {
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
            GoToProperties();
            editShowProperties = !editShowProperties;
            break;
        case EDIT_CMD_LAYER_PAGE:
            editLayerPage = !editLayerPage;
            GoToProperties();
            break;
        case EDIT_CMD_SAVE:
            // The save-as prompt's button saves under the typed name.
            Edit_SaveMap(button.id > editBaseButtons);
            break;
        case EDIT_CMD_LOAD:
            LoadChosenLevel(button);
            break;
        case EDIT_CMD_CLEAR:
            Edit_ClearMap();
            break;
        case EDIT_CMD_CEILING:
            if (LinedefChosen()) {
                mapLinedefKinds[editSelLinedef] = mapLinedefKinds[editSelLinedef] ? 0 : 1;
                Edit_LinedefPanel(editSelLinedef);
            }
            break;
        case EDIT_CMD_FLOOR_STYLE:
            if (LinedefChosen()) {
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
            } else if (TriggerChosen()) {
                Edit_TriggerPanel(editSelTrigger);
            }
            break;
        case EDIT_CMD_FILES_MORE:
        case EDIT_CMD_FILES_BACK:
            Edit_FileSelectPanel(FileListField(), false, command);
            break;
        case EDIT_CMD_FILES_CANCEL:
            Edit_SetMode(editPrevMode);
            break;
        case EDIT_CMD_TAG_OR_FACE:
            if (PolygonChosen()) {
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
            NewMessage();
            break;
        case EDIT_CMD_ANGLE_OR_FIT:
            if (PolygonChosen()) {
                mapPolygons[editSelPolygon].rotate = !mapPolygons[editSelPolygon].rotate;
                Edit_PolygonPanel(editSelPolygon);
            } else if (TriggerChosen()) {
                Edit_FitTriggerBounds(editSelTrigger);
                Edit_TriggerPanel(editSelTrigger);
            }
            break;
        case EDIT_CMD_ORDER_BACK:
        case EDIT_CMD_ORDER_FRONT:
            Edit_MovePolygonOrder(command == EDIT_CMD_ORDER_BACK, kind == EDIT_KIND_PLAIN);
            break;
        case EDIT_CMD_OFFSET_OR_UNLINK:
            if (PolygonChosen()) {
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
            TextureCommand(button);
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
            if (PolygonChosen()) {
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
            if (TriggerChosen()) {
                Edit_TriggerPanel(editSelTrigger);
            }
            break;
        case EDIT_CMD_MATERIAL:
            if (TriggerChosen()) {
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
            StartTyping(button);
            break;
        case EDIT_KIND_MODE:
            if (button.param == EDIT_MODE_PROPERTIES) {
                editLayerPage = 0;
            }
            Edit_SetMode(button.param);
            break;
        case EDIT_KIND_BROWSE:
            Browse(button.param);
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
