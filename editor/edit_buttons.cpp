// The panel's buttons, sized by their kind, and the text fields: drawing
// them and storing what was typed.
#include <cstdio>
#include <cstring>

#include "editor/editor.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

PLIXO_GAME_BEGIN

namespace {

const int32_t kButtonHeight = 18;
const int32_t kArrowWidth = 18;
const int32_t kNudgeWidth = 10;
const int32_t kTextFieldWidth = 363;
const int32_t kTypeListHeight = 15;
// A button given this x stands with its right edge there.
const int32_t kRightEdge = 770;
// Room between a step arrow's label and the arrow.
const int32_t kArrowLabelGap = 11;

bool ValidField(int32_t field) {
    return field >= 0 && field < EDIT_TEXT_FIELDS;
}

void StoreField(int32_t field, const char* text) {
    if (ValidField(field)) {
        Str_Copy(editTextFields[field], text, EDIT_FIELD_CHARS + 1);
    }
}

// The level name follows field 1, unless it would name no level or one
// outside the level folder: then the field shows the name again.
void TakeLevelName() {
    const char* typed = editTextFields[EDIT_FIELD_FILE];
    // An empty name would name no level at all.
    if (typed[0] && Map_CheckLevelName(typed)) {
        Str_Copy(mapName, typed, sizeof(mapName));
        return;
    }
    snprintf(editStatus, sizeof(editStatus), "Invalid level name \"%s\"", typed);
    StoreField(EDIT_FIELD_FILE, mapName);
}

// Only the field typed into is written back: the others hold at most 63
// characters of settings that may be longer, which a write-back would cut.
void CommitProperties(int32_t field) {
    const char* text = editTextFields[field];
    switch (field) {
        case EDIT_FIELD_TITLE:
            Cfg_Set("map_title", 0, text);
            break;
        case EDIT_FIELD_FILE:
            TakeLevelName();
            break;
        case EDIT_FIELD_NEXT:
            Map_SetNextLevel(text);
            break;
        case EDIT_FIELD_SEQUENCE:
            Cfg_Set("map_sequence", 0, text);
            break;
        case EDIT_FIELD_MUSIC:
            Cfg_Set("snd_song", 0, text);
            break;
        default: {
            int32_t layer = field - EDIT_FIELD_LAYER0;
            if (layer >= 0 && layer < EDIT_FIELD_LAYERS && layer < MAP_MAX_LAYERS) {
                Str_Copy(mapLayerNames[layer], text, sizeof(mapLayerNames[layer]));
            }
            break;
        }
    }
}

}  // namespace

void Edit_AddButton(int32_t x, int32_t y, const char* label, int32_t kind, int32_t command) {
    if (numEditButtons < 0 || numEditButtons >= EDIT_MAX_BUTTONS) {
        Sys_Warning("Editor panel full", label, "Edit_AddButton", "");
        return;
    }
    GuiItem b = guiItemTemplate;
    if (label[0] == '*') {
        GuiItem source = guiItemTemplate;
        GUI_GetStrings(&b, &source, label);
    } else {
        Str_Copy(b.label, label, sizeof(b.label));
        b.tip1[0] = 0;
        b.tip2[0] = 0;
    }
    b.kind = kind;
    b.param = command;
    b.id = numEditButtons + 1;
    b.x = x;
    b.y = y;
    b.h = kButtonHeight;
    int32_t width = GL_TextWidth(b.label, 0);
    switch (kind) {
        case EDIT_KIND_STEP_DOWN:
            b.w = kArrowWidth;
            // A label stands left of its arrow.
            if (strlen(b.label) > 1) {
                b.x += width + kArrowLabelGap;
            }
            break;
        case EDIT_KIND_STEP_UP:
            b.w = kArrowWidth;
            // Placed relative to its partner before it, which keeps the gap.
            // The first game's menu drawing finds an editor arrow's partner
            // among the panel's buttons by this arrow's aux of -1; the
            // sequel's keeps the gap in both.
            b.aux = PLIXO_GAME == 1 ? -1 : x;
            if (numEditButtons > 0) {
                GuiItem& partner = editButtons[numEditButtons - 1];
                b.x = partner.x + x;
                partner.aux = x;
            }
            break;
        case EDIT_KIND_TEXT_FIELD:
            b.w = kTextFieldWidth;
            break;
        case EDIT_KIND_NUDGE:
            b.w = kNudgeWidth;
            break;
        case EDIT_KIND_TRIGGER_TYPE_LIST:
            // The sequel's long type list is set in smaller print.
            b.w = EDIT_COMPACT_TYPE_LIST ? (int32_t)((float)width * 0.75f) : width;
            b.h = EDIT_COMPACT_TYPE_LIST ? kTypeListHeight : kButtonHeight;
            break;
        default:
            b.w = width;
            if (x == kRightEdge) {
                b.x = kRightEdge - width;
            }
            break;
    }
    editButtons[numEditButtons++] = b;
}

int32_t Edit_ClickStep(int32_t kind) {
    if (kind == EDIT_KIND_STEP_DOWN) {
        return -1;
    }
    return kind == EDIT_KIND_STEP_UP ? 1 : 0;
}

bool Edit_PanelEndsWith(int32_t kind) {
    return numEditButtons > editBaseButtons && numEditButtons <= EDIT_MAX_BUTTONS &&
           editButtons[numEditButtons - 1].kind == kind;
}

void Edit_CopyButtonTips(const char* key) {
    if (numEditButtons > 0 && numEditButtons <= EDIT_MAX_BUTTONS) {
        GUI_SetItemTips(&editButtons[numEditButtons - 1], key);
    }
}

void Edit_DrawTextField(const GuiItem& item, bool lit) {
    char text[GUI_TYPE_LENGTH + 2];
    if (guiTyping && editActiveField.id == item.id) {
        Str_Copy(text, guiTypeBuffer, sizeof(text));
        // The cursor blinks every 250 ms; it is never part of the field.
        if ((uint64_t)((double)sysRealClock * 0.004) % 2 == 1) {
            size_t length = strlen(text);
            text[length] = '<';
            text[length + 1] = 0;
        }
    } else {
        Str_Copy(text, ValidField(item.param) ? editTextFields[item.param] : "", sizeof(text));
    }
    GL_TextToGlyphs(text);
    GL_PrintScaled(item.x, item.y, cfgGuiColor, 1.0f, lit ? 1.0f : 0.5f, 1.0f, 0, "%s", text);
}

void Edit_CommitTextField() {
    bool wasTyping = guiTyping != 0;
    char previous[EDIT_FIELD_LENGTH];
    Str_Copy(previous, ValidField(editActiveFieldId) ? editTextFields[editActiveFieldId] : "", sizeof(previous));
    GUI_TypeText(previous);
    if (!wasTyping || guiTyping) {
        return;
    }
    // The press that ends the typing acts no further: Escape opens no menu
    // and Enter does not close a polygon as well.
    if (inputKeys[KEY_ESCAPE]) {
        inputEscapeConsumed = 1;
        return;
    }
    if (!inputKeys[KEY_ENTER]) {
        return;
    }
    Input_KeyOnce(KEY_ENTER);
    if (editMode != EDIT_MODE_OBJECTS) {
        StoreField(editActiveFieldId, guiTypeBuffer);
        // The save-as name waits in its field for the save; only the
        // properties page renames the level.
        if (editMode == EDIT_MODE_PROPERTIES && ValidField(editActiveFieldId)) {
            CommitProperties(editActiveFieldId);
        }
    } else {
        Edit_CommitTriggerText();
    }
    Edit_KeepEdits();
    // The save-as name is no part of the level.
    if (editActiveFieldId != EDIT_FIELD_SAVEAS) {
        Edit_MarkUnsaved();
    }
}

PLIXO_GAME_END
