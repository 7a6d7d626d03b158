// The file browser: the names of one folder's files of one kind (with a
// modification, the base game's too), shown a page at a time as buttons.
#include <cstdio>
#include <cstring>

#include "editor/editor.h"
#include "platform/os/os.h"
#include "platform/sys/program.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

PLIXO_GAME_BEGIN

namespace {

// What a search pattern may hold, as the folder search took it.
const size_t kPatternLength = 255;
const int32_t kPageEntries = 58;
const int32_t kLabelChars = 15;

// "name.ext": the name without its dot and three-letter extension, or the
// whole name where the setting stores it so (layer pictures).
void AddListedFile(const char* file, void* context) {
    bool wholeName = context && *(const bool*)context;
    if (numEditFiles >= EDIT_MAX_FILES) {
        return;
    }
    char name[EDIT_FILE_NAME_LENGTH];
    Str_Copy(name, file, sizeof(name));
    size_t length = strlen(file);
    if (length >= sizeof(name)) {
        // Too long to keep whole: no name it could be chosen by.
        return;
    }
    if (!wholeName) {
        name[length > 4 ? length - 4 : 0] = 0;
    }
    if (!name[0] || Edit_FileListed(name)) {
        return;
    }
    Str_Copy(editFiles[numEditFiles++], name, EDIT_FILE_NAME_LENGTH);
}

void SortFiles() {
    for (int32_t i = 0; i < numEditFiles; i++) {
        for (int32_t j = i + 1; j < numEditFiles; j++) {
            if (strcmp(editFiles[i], editFiles[j]) > 0) {
                char swap[EDIT_FILE_NAME_LENGTH];
                Str_Copy(swap, editFiles[i], sizeof(swap));
                Str_Copy(editFiles[i], editFiles[j], sizeof(swap));
                Str_Copy(editFiles[j], swap, sizeof(swap));
            }
        }
    }
}

}  // namespace

bool Edit_FileListed(const char* name) {
    for (int32_t i = 0; i < numEditFiles && i < EDIT_MAX_FILES; i++) {
        if (strcmp(editFiles[i], name) == 0) {
            return true;
        }
    }
    return false;
}

void Edit_ListFiles(const char* folder, const char* extension, bool plainPath, bool append, bool wholeNames) {
    char path[kPatternLength];
    char mask[32];
    if (plainPath) {
        snprintf(path, sizeof(path), "%s", folder);
    } else {
        snprintf(path, sizeof(path), "%s%s", sysDataDir, folder);
    }
    snprintf(mask, sizeof(mask), "*.%s", extension);
    if (!append) {
        numEditFiles = 0;
    }
    // A folder that cannot be read lists nothing of its own; a
    // modification without it still shows the base game's files.
    OS_ListFolder(path, mask, AddListedFile, &wholeNames);
    if (!plainPath && !append && sysModActive) {
        char base[kPatternLength];
        snprintf(base, sizeof(base), "%s%s", SYS_DATA_FOLDER, folder);
        Edit_ListFiles(base, extension, true, true, wholeNames);
    }
    SortFiles();
}

void Edit_FileSelectPanel(int32_t field, bool fresh, int32_t step) {
    Edit_CutPanel();
    if (fresh) {
        if (editMode != EDIT_MODE_FILES) {
            Edit_DeselectAll(false);
        }
        // Browsing again from the list, or from the save-as prompt, keeps
        // the mode both return to.
        if (editMode != EDIT_MODE_FILES && editMode != EDIT_MODE_SAVEAS) {
            editPrevMode = editMode;
        }
        editMode = EDIT_MODE_FILES;
        editFileListStart = 0;
    } else if (step == EDIT_CMD_FILES_BACK) {
        editFileListStart = 0;
    }
    if (field == EDIT_FIELD_SEQUENCE || field == EDIT_FIELD_MUSIC) {
        Edit_AddButton(30, 500, "(none)", EDIT_KIND_PLAIN, field);
    } else {
        Edit_AddButton(30, 500, "*canc", EDIT_KIND_PLAIN, EDIT_CMD_FILES_CANCEL);
    }
    int32_t start = editFileListStart < 0 ? 0 : editFileListStart;
    int32_t x = 30, y = 462, shown = 0, index = start;
    for (; index < numEditFiles && index < EDIT_MAX_FILES && shown < kPageEntries; index++, shown++) {
        // The name a choice stores fits a text field; only the label is cut
        // short.
        editFiles[index][EDIT_FIELD_CHARS] = 0;
        char label[EDIT_FILE_NAME_LENGTH];
        Str_Copy(label, editFiles[index], sizeof(label));
        G_TruncateString(label, kLabelChars);
        Edit_AddButton(x, y, label, EDIT_KIND_PLAIN, field);
        if (numEditButtons > 0 && numEditButtons <= EDIT_MAX_BUTTONS) {
            editButtons[numEditButtons - 1].id = editBaseButtons + EDIT_FIRST_FILE_ID + index;
        }
        y -= 19;
        if (y <= 230) {
            y = 500;
            x += 180;
        }
    }
    if (start > 0) {
        Edit_AddButton(770, 239, "*back", EDIT_KIND_PLAIN, EDIT_CMD_FILES_BACK);
    }
    editFileListStart = index;
    if (index < numEditFiles) {
        Edit_AddButton(770, 220, "*more", EDIT_KIND_PLAIN, EDIT_CMD_FILES_MORE);
    }
    Edit_AddButton(30, 550, "Select filename", EDIT_KIND_TITLE, 0);
}

PLIXO_GAME_END
