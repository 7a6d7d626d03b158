// Saving the level being edited, reading a level into the editor, and
// clearing it.
#include <cstdio>
#include <cstring>

#include "editor/editor.h"
#include "platform/text/text.h"
#include "world/map.h"
#include "world/map_kept.h"

PLIXO_GAME_BEGIN

namespace {

// The name a save-as of a level cut on load was last asked for: asked again
// for another name, it warns again.
char saveAsAsked[MAP_TEXT_LENGTH];

// Saves under the current name, or the save-as prompt's name; a name that
// would write outside the level folder is refused. A level cut on load is
// written only when the step asks twice.
bool SaveMap(bool useTypedName, int32_t cutStep) {
    char name[MAP_TEXT_LENGTH];
    Str_Copy(name, mapName, sizeof(name));
    if (useTypedName) {
        const char* typed = editActiveFieldId == EDIT_FIELD_SAVEAS ? guiTypeBuffer
                                                                  : editTextFields[EDIT_FIELD_SAVEAS];
        // An empty name would name no level at all.
        if (!typed[0] || !Map_CheckLevelName(typed)) {
            snprintf(editStatus, sizeof(editStatus), "Invalid level name \"%s\"", typed);
            return false;
        }
        Str_Copy(name, typed, sizeof(name));
        if (editDiscardWarned == cutStep && strcmp(saveAsAsked, name) != 0) {
            editDiscardWarned = EDIT_DISCARD_NONE;
        }
        Str_Copy(saveAsAsked, name, sizeof(saveAsAsked));
    }
    // What the save adds to the file must leave it whole when read again.
    Map_MakeRoomForSaveLines();
    if (!Edit_MayWriteOver(name, cutStep)) {
        return false;
    }
    // A level that could not be written under a new name keeps the name of
    // the file it is in.
    char previousName[MAP_TEXT_LENGTH];
    Str_Copy(previousName, mapName, sizeof(previousName));
    Str_Copy(mapName, name, sizeof(mapName));
    Edit_DeselectAll(true);
    Edit_CleanUp();
    bool written = Map_Write(mapName);
    if (written) {
        snprintf(editStatus, sizeof(editStatus), "Map saved to \"%s\"", mapName);
        editUnsaved = 0;
        // The file now holds what the tables hold: nothing more is cut.
        if (Map_CutFrom(mapName, nullptr, 0)) {
            Map_ForgetCuts();
        }
    } else {
        snprintf(editStatus, sizeof(editStatus), "Unable to write map \"%s\"", mapName);
        Str_Copy(mapName, previousName, sizeof(mapName));
    }
    if (editMode == EDIT_MODE_FILES || editMode == EDIT_MODE_SAVEAS) {
        bool back = editPrevMode == EDIT_MODE_FILES || editPrevMode == EDIT_MODE_SAVEAS;
        Edit_SetMode(back ? EDIT_MODE_OBJECTS : editPrevMode);
    }
    return written;
}

}  // namespace

bool Edit_SaveMap(bool useTypedName) {
    return SaveMap(useTypedName, useTypedName ? EDIT_DISCARD_CUT_SAVEAS : EDIT_DISCARD_CUT_LEVEL);
}

bool Edit_SaveMapToPlay() {
    return SaveMap(false, EDIT_DISCARD_CUT_PLAY);
}

bool Edit_OpenLevel(const char* level) {
    // The load clears the name it reads by.
    char name[MAP_TEXT_LENGTH];
    Str_Copy(name, level, sizeof(name));
    bool read = Edit_ReadLevel(name);
    if (read) {
        editUnsaved = 0;
        snprintf(editStatus, sizeof(editStatus), "Loaded map \"%s\"", name);
        Edit_SayWhatWasCut();
    } else {
        snprintf(editStatus, sizeof(editStatus), "Unable to load map \"%s\"", name);
    }
    // A warning given for the level before is none for this one.
    editDiscardWarned = EDIT_DISCARD_NONE;
    return read;
}

bool Edit_ClearMap() {
    if (!Edit_MayDiscard(EDIT_DISCARD_CLEAR)) {
        return false;
    }
    Edit_DeselectAll(true);
    Map_Clear(true, false, false);
    editSelMultitap = -1;
    Str_Copy(editStatus, "Map cleared", sizeof(editStatus));
    if (editMode == EDIT_MODE_FILES || editMode == EDIT_MODE_SAVEAS) {
        Edit_SetMode(editPrevMode);
    }
    return true;
}

PLIXO_GAME_END
