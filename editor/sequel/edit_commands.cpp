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

// Commands of the panels (the GUI string keys of their buttons in
// brackets).
enum EditCommand {
    CMD_FILE_LEVEL = 1,
    CMD_FILE_NEXT = 2,
    CMD_FILE_SEQUENCE = 3,
    CMD_FILE_MUSIC = 4,
    CMD_FILE_LAYER0 = 5,
    CMD_FILE_LAYER_LAST = 36,
    CMD_STATISTICS = 102,   // "*stat_stat", "*stat_prev"
    CMD_LAYER_PAGE = 105,   // "*prop_morelayers", "*prop_backprop"
    CMD_CLEAR = 204,        // "*prop_boot1"
    CMD_UNLINK_FIRST = 300,  // "*multiunlink"
    CMD_UNLINK_LAST = 350,
    CMD_CEILING = 351,
    CMD_FLOOR_STYLE = 352,  // "*floorstyle"
    CMD_ENTITY_FLAG = 402,  // "*entact0", "*entact2"
    CMD_BACK_TO_PANEL = 403,
    CMD_PALETTE_OPEN = 404,  // "*entgroup", "*trigentlist"
    CMD_PALETTE_LAST = 406,  // "*back", "*more" of the palette
    CMD_FILES_MORE = 407,
    CMD_FILES_BACK = 408,
    CMD_FILES_CANCEL = 409,
    CMD_TAG_OR_FACE = 410,  // "*polytag", "*entface", "*entaim"
    CMD_MULTITAP_ADD = 411,
    CMD_MULTITAP_DELETE = 412,
    CMD_MULTITAP_LIST = 413,  // "*trigmulti"
    CMD_MULTITAP_STEP = 414,  // "*multisel"
    CMD_NEW_MESSAGE = 416,    // "*triginfo"
    CMD_ANGLE_OR_FIT = 417,   // "*polyangle", "*normalize"
    CMD_ORDER_BACK = 418,     // "*polyorder", "*polyback"
    CMD_ORDER_FRONT = 419,    // "*polyorder", "*polyfront"
    CMD_OFFSET_OR_UNLINK = 420,  // "*polyoffs", "*entlink"
    CMD_TEXTURES = 421,          // texture list, or its cancel
    CMD_TEXTURES_MORE = 422,
    CMD_NUDGE_DOWN = 423,  // "*nudge"
    CMD_NUDGE_LEFT = 424,
    CMD_NUDGE_RIGHT = 425,
    CMD_NUDGE_UP = 426,
    CMD_SHADE = 428,
    CMD_TRIGGER_TYPES = 430,
    CMD_VALUE_FIRST = 431,  // "*trigtarg" value buttons
    CMD_VALUE_LAST = 434,
    CMD_TRIM_MESSAGES = 435,  // "*trigtrim"
    CMD_SMALL_VALUE = 436,
    CMD_LAYER_OFFSET = 500,     // "*prop_bg2"
    CMD_LAYER_DRIFT_X = 503,    // "*prop_bg3"
    CMD_LAYER_DRIFT_Y = 506,    // "*prop_bg4"
    CMD_LAYER_PARALLAX = 509,   // "*prop_bg1"
    CMD_INTERIOR = 666,         // "*prop_int", "*prop_ext"
    CMD_FODDER_LIST = 667,      // "*prop_fod"
    CMD_FODDER_SPEED = 668,     // "*prop_pause"
    CMD_THEME = 669,            // "*prop_scheme"
    CMD_FODDER_RAIN = 670,      // "*prop_fs%d"
    CMD_ASSIST = 671,           // "*prop_assist"
    CMD_CENTRE = 672,           // "*prop_boot0"
    CMD_FODDER_OPTION1 = 673,   // "*prop_tool1" .. "*prop_tool3"
};

// The rows of detailed layer buttons.
const int32_t kLayerRows = 3;
const int32_t kLayerModes = 6;
const int32_t kFodderRainModes = 4;

// The browser's file entries carry their file's index in their id, past
// the first button of the page.
const int32_t kFirstFileId = 2;

bool PolygonChosen() {
    return editMode == EDIT_MODE_POLYGONS && editSelPolygon >= 0 && editSelPolygon < numMapPolygons &&
           editSelPolygon < MAP_MAX_POLYGONS && !editDrawing;
}

bool LinedefChosen() {
    return editSelLinedef >= 0 && editSelLinedef < numMapLinedefs && editSelLinedef < MAP_MAX_LINEDEFS &&
           !editDrawing;
}

bool TriggerChosen() {
    return editSelTrigger >= 0 && editSelTrigger < MAP_MAX_TRIGGERS &&
           (editSelTrigger < numMapTriggers || (editDrawing && editSelTrigger == numMapTriggers));
}

// The file a browser entry names, null for the "(none)" entry or anything
// else that is no entry.
const char* ChosenFile(const GuiItem& button) {
    int32_t index = button.id - editBaseButtons - kFirstFileId;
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
    if (field == CMD_FILE_SEQUENCE) {
        Edit_ListFiles("script/sequences/", "txt", false, false);
    } else if (field == CMD_FILE_MUSIC) {
        Edit_ListFiles("sound/music/", "ogg", false, false);
    } else if (field >= CMD_FILE_LAYER0 && field <= CMD_FILE_LAYER_LAST) {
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

// Commands 1-36: a file chosen in the browser for a level setting, or a
// layer's picture dropped by its "DEL" button.
void ChooseFile(const GuiItem& button) {
    int32_t field = button.param;
    const char* file = ChosenFile(button);
    switch (field) {
        case CMD_FILE_LEVEL:
            if (!file) {
                return;
            }
            if (Map_CheckLevelName(file)) {
                Str_Copy(mapName, file, sizeof(mapName));
            }
            break;
        case CMD_FILE_NEXT:
            if (!file) {
                return;
            }
            Cfg_Set("map_nextmap", 0, file);
            break;
        case CMD_FILE_SEQUENCE:
            Cfg_Set("map_sequence", 0, file ? file : "none");
            break;
        case CMD_FILE_MUSIC:
            Cfg_Set("snd_song", 0, file ? file : "off");
            break;
        default: {
            int32_t layer = field - CMD_FILE_LAYER0;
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
        if (b.kind == EDIT_KIND_PLAIN && b.param != CMD_FILES_CANCEL) {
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
    int32_t layer = (command - CMD_LAYER_OFFSET) % kLayerRows;
    MapLayer& l = mapLayers[layer];
    if (command < CMD_LAYER_DRIFT_X) {
        l.offset = G_ClampInt(l.offset + 10 * step, -90, 590);
    } else if (command < CMD_LAYER_DRIFT_Y) {
        l.driftX = G_ClampInt(l.driftX + step, -30, 30);
    } else if (command < CMD_LAYER_PARALLAX) {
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
    if (command >= CMD_FILE_LEVEL && command <= CMD_FILE_LAYER_LAST) {
        ChooseFile(button);
        return;
    }
    if (command >= CMD_UNLINK_FIRST && command <= CMD_UNLINK_LAST) {
        if (editMode == EDIT_MODE_OBJECTS && editSelMultitap >= 0) {
            Edit_UnlinkMultitapTarget(editSelMultitap, command - CMD_UNLINK_FIRST, true);
        }
        return;
    }
    if (command >= CMD_VALUE_FIRST && command <= CMD_VALUE_LAST) {
        if (TriggerChosen()) {
            Edit_TriggerValueButton(editSelTrigger, button, kind);
        }
        return;
    }
    if (command >= CMD_LAYER_OFFSET && command < CMD_LAYER_PARALLAX + kLayerRows) {
        LayerNumber(command, step);
        return;
    }
    if (command >= CMD_FODDER_OPTION1 && command < CMD_FODDER_OPTION1 + 3) {
        int32_t option = command - CMD_FODDER_OPTION1 + 1;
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
        case CMD_STATISTICS:
            GoToProperties();
            editShowProperties = !editShowProperties;
            break;
        case CMD_LAYER_PAGE:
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
        case CMD_CLEAR:
            Edit_ClearMap();
            break;
        case CMD_CEILING:
            if (LinedefChosen()) {
                mapLinedefKinds[editSelLinedef] = mapLinedefKinds[editSelLinedef] ? 0 : 1;
                Edit_LinedefPanel(editSelLinedef);
            }
            break;
        case CMD_FLOOR_STYLE:
            if (LinedefChosen()) {
                int32_t& style = mapLinedefFloors[editSelLinedef];
                style = G_ClampInt(style + step, 0, numFloorStyles - 1);
                Edit_LinedefPanel(editSelLinedef);
            }
            break;
        case CMD_ENTITY_FLAG:
            Edit_ToggleEntityFlag();
            editKeepGroup = 1;
            break;
        case CMD_BACK_TO_PANEL:
            if (const Entity* e = Edit_EntityRecord(editSelEntity)) {
                Edit_EntityPanel(*e, editSelEntity);
            } else if (TriggerChosen()) {
                Edit_TriggerPanel(editSelTrigger);
            }
            break;
        case CMD_FILES_MORE:
        case CMD_FILES_BACK:
            Edit_FileSelectPanel(FileListField(), false, command);
            break;
        case CMD_FILES_CANCEL:
            Edit_SetMode(editPrevMode);
            break;
        case CMD_TAG_OR_FACE:
            if (PolygonChosen()) {
                mapPolygons[editSelPolygon].tagged = !mapPolygons[editSelPolygon].tagged;
                Edit_PolygonPanel(editSelPolygon);
            } else {
                Edit_FlipEntities(kind == EDIT_KIND_STEP_DOWN);
                editKeepGroup = 1;
            }
            break;
        case CMD_MULTITAP_ADD:
            Edit_AddMultitap();
            break;
        case CMD_MULTITAP_DELETE:
            Edit_DeleteMultitap();
            break;
        case CMD_MULTITAP_LIST:
            if (!Edit_PanelEndsWith(EDIT_KIND_MULTITAP_LIST)) {
                Edit_MultitapListPanel();
            }
            break;
        case CMD_MULTITAP_STEP:
            if (editSelMultitap >= 0 && numMapMultitaps > 0) {
                int32_t by = inputKeys[KEY_SHIFT] ? 5 * step : step;
                editSelMultitap = G_ClampInt(editSelMultitap + by, 0, numMapMultitaps - 1);
                Edit_MultitapPanel();
            }
            break;
        case CMD_NEW_MESSAGE:
            NewMessage();
            break;
        case CMD_ANGLE_OR_FIT:
            if (PolygonChosen()) {
                mapPolygons[editSelPolygon].rotate = !mapPolygons[editSelPolygon].rotate;
                Edit_PolygonPanel(editSelPolygon);
            } else if (TriggerChosen()) {
                Edit_FitTriggerBounds(editSelTrigger);
                Edit_TriggerPanel(editSelTrigger);
            }
            break;
        case CMD_ORDER_BACK:
        case CMD_ORDER_FRONT:
            Edit_MovePolygonOrder(command == CMD_ORDER_BACK, kind == EDIT_KIND_PLAIN);
            break;
        case CMD_OFFSET_OR_UNLINK:
            if (PolygonChosen()) {
                MapPolygon& p = mapPolygons[editSelPolygon];
                int32_t count = p.numPoints < 0 ? -p.numPoints : p.numPoints;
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
        case CMD_TEXTURES:
        case CMD_TEXTURES_MORE:
            TextureCommand(button);
            break;
        case CMD_NUDGE_DOWN:
            Edit_NudgeSelection(-1, true);
            break;
        case CMD_NUDGE_LEFT:
            Edit_NudgeSelection(-1, false);
            break;
        case CMD_NUDGE_RIGHT:
            Edit_NudgeSelection(1, false);
            break;
        case CMD_NUDGE_UP:
            Edit_NudgeSelection(1, true);
            break;
        case CMD_SHADE:
            if (PolygonChosen()) {
                mapPolygons[editSelPolygon].shade = !mapPolygons[editSelPolygon].shade;
                Edit_PolygonPanel(editSelPolygon);
            }
            break;
        case CMD_TRIGGER_TYPES:
            if (!Edit_PanelEndsWith(EDIT_KIND_TRIGGER_TYPE_LIST)) {
                Edit_TriggerTypePanel();
            }
            break;
        case CMD_TRIM_MESSAGES:
            Edit_TrimMessages();
            if (TriggerChosen()) {
                Edit_TriggerPanel(editSelTrigger);
            }
            break;
        case CMD_SMALL_VALUE:
            if (TriggerChosen()) {
                Edit_StepTriggerSmallValue(editSelTrigger, kind);
            }
            break;
        case CMD_INTERIOR:
            mapInterior = !mapInterior;
            break;
        case CMD_FODDER_LIST:
            mapFodderList = G_ClampInt(mapFodderList + step, -1, numFodderLists - 1);
            break;
        case CMD_FODDER_SPEED:
            mapFodderSpeed = G_ClampInt(mapFodderSpeed + step, 1, 40);
            break;
        case CMD_THEME:
            themeCurrent = G_ClampInt(themeCurrent + step, 0, numThemes - 1);
            break;
        case CMD_FODDER_RAIN:
            mapFodderRain = mapFodderRain >= 0 && mapFodderRain < kFodderRainModes - 1 ? mapFodderRain + 1 : 0;
            break;
        case CMD_ASSIST:
            mapAssist = G_ClampInt(mapAssist + step, 0, numEntityAssists);
            break;
        case CMD_CENTRE:
            Edit_CentreMapData();
            break;
        default:
            if (command >= CMD_PALETTE_OPEN && command <= CMD_PALETTE_LAST) {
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
