// Placeholders for editor functions whose real versions are not built yet:
// the texture preview, and the tools for entities, linedefs, multitaps and
// polygons, the map-wide operations, the level properties and the file
// list. Where the editor's core needs a tool's selection state, the
// placeholder keeps that much; everything else does nothing yet. Each one
// goes when its real function lands.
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
// Drawing
// ---------------------------------------------------------------------------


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


// ---------------------------------------------------------------------------
// Multitaps
// ---------------------------------------------------------------------------


// ---------------------------------------------------------------------------
// Polygons and textures
// ---------------------------------------------------------------------------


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
