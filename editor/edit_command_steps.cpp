// Steps of the panel buttons' commands that both games take alike: what a
// command needs selected, the file lists and what their entries choose,
// typing into a text field, a new level message and the texture list's
// cancel.
#include <cstdio>
#include <cstring>

#include "editor/editor.h"
#include "platform/cfg/cfg.h"
#include "platform/text/text.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

bool Edit_PolygonChosen() {
    return editMode == EDIT_MODE_POLYGONS && editSelPolygon >= 0 && editSelPolygon < numMapPolygons &&
           editSelPolygon < MAP_MAX_POLYGONS && !editDrawing;
}


bool Edit_LinedefChosen() {
    return editSelLinedef >= 0 && editSelLinedef < numMapLinedefs && editSelLinedef < MAP_MAX_LINEDEFS &&
           !editDrawing;
}


bool Edit_TriggerChosen() {
    return Edit_SelectedTriggerRecord() != nullptr;
}


// The file a browser entry names, null for the "(none)" entry or anything
// else that is no entry.
const char* Edit_ChosenFile(const GuiItem& button) {
    int32_t index = button.id - editBaseButtons - EDIT_FIRST_FILE_ID;
    if (index < 0 || index >= numEditFiles || index >= EDIT_MAX_FILES) {
        return nullptr;
    }
    return editFiles[index];
}


void Edit_GoToProperties() {
    if (editMode != EDIT_MODE_PROPERTIES) {
        Edit_DeselectAll(false);
        Edit_CutPanel();
    }
    editPrevMode = editMode;
    editMode = EDIT_MODE_PROPERTIES;
    Edit_PropertiesPanel();
}


void Edit_Browse(int32_t field) {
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


void Edit_StartTyping(const GuiItem& button) {
    guiTyping = 1;
    editActiveField = button;
    editActiveFieldId = button.param;
    if (button.param >= 0 && button.param < EDIT_TEXT_FIELDS) {
        Str_Copy(guiTypeBuffer, editTextFields[button.param], EDIT_FIELD_CHARS + 1);
    }
}


// File fields: a file chosen in the browser for a level setting, or a
// layer's picture dropped by its "DEL" button.
void Edit_ChooseFile(const GuiItem& button) {
    int32_t field = button.param;
    const char* file = Edit_ChosenFile(button);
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
            Map_SetNextLevel(file);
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
    Edit_GoToProperties();
}


void Edit_LoadChosenLevel(const GuiItem& button) {
    const char* file = Edit_ChosenFile(button);
    // Refused, the list stays up: choosing again loads.
    if (!file || !Edit_MayDiscard(EDIT_DISCARD_LOAD)) {
        return;
    }
    Edit_OpenLevel(file);
    Edit_SetMode(editPrevMode);
}


// The command that the file list's entries carry: the field it lists for.
int32_t Edit_FileListField() {
    for (int32_t i = editBaseButtons; i < numEditButtons && i < EDIT_MAX_BUTTONS; i++) {
        const GuiItem& b = editButtons[i];
        if (b.kind == EDIT_KIND_PLAIN && b.param != EDIT_CMD_FILES_CANCEL) {
            return b.param;
        }
    }
    return 0;
}


void Edit_NewMessage() {
    if (!Edit_TriggerChosen() || numMapMessages < 0 || numMapMessages >= MAP_MAX_MESSAGES) {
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
void Edit_TextureCommand(const GuiItem& button) {
    if (strcmp(button.label, "CANCEL") != 0) {
        Edit_TexturePanel(button.param);
        return;
    }
    if (editMode == EDIT_MODE_OBJECTS && Edit_TriggerChosen()) {
        Edit_TriggerPanel(editSelTrigger);
    } else if (editMode == EDIT_MODE_POLYGONS && editSelPolygon >= 0 && editSelPolygon < numMapPolygons) {
        Edit_PolygonPanel(editSelPolygon);
    } else {
        Edit_DeselectAll(true);
    }
}


PLIXO_GAME_END
