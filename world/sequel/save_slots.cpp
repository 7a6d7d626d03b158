// The slot list of the save and load pages, read from each slot file's
// SAVE line.
#include <cstring>

#include "frontend/gui.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/text/text.h"
#include "world/save.h"

PLIXO_GAME_BEGIN

uint8_t saveSlotUsed[SAVE_SLOTS];

namespace {

const size_t kDateLength = 64;

// The SAVE line of a slot's file: false when the file is missing or does
// not begin with one.
bool ReadSaveHeader(int32_t slot, char* label, size_t labelSize, char* date, int32_t* coop) {
    char path[512];
    Save_SlotPath(path, sizeof(path), slot);
    FILE* file = OS_OpenFile(path, "rt");
    if (!file) {
        return false;
    }
    char line[SCRIPT_LINE_SIZE];
    bool read = Script_ReadLine(file, line);
    OS_CloseFile(file);
    char word[SCRIPT_KEYWORD_LENGTH] = "";
    const char* cursor = line;
    if (!read || !Str_NextWord(&cursor, word, sizeof(word)) || strcmp(word, "SAVE") != 0) {
        return false;
    }
    label[0] = 0;
    date[0] = 0;
    *coop = 0;
    G_ScanLine(line, "ssd", label, labelSize, date, kDateLength, coop);
    return true;
}

// Cuts a text, ending it in "...", until it is no wider than room: an
// escaped byte takes four characters, wider than most.
void FitToRoom(char* text, int32_t room) {
    int32_t length = (int32_t)strlen(text);
    while (length > 3 && GL_TextWidth(text, 0) > room) {
        length--;
        G_TruncateString(text, length);
    }
}

}  // namespace

int32_t Save_AutosaveInfo() {
    char label[MAP_TEXT_LENGTH];
    char date[kDateLength];
    int32_t coop = 0;
    if (!ReadSaveHeader(SAVE_AUTOSAVE_SLOT, label, sizeof(label), date, &coop)) {
        return -1;
    }
    return coop == 1 ? 1 : 0;
}

void Save_SlotDescription(char* out, int32_t slot) {
    const size_t outSize = MAP_TEXT_LENGTH;
    if (slot < 0 || slot >= SAVE_SLOTS) {
        Str_Copy(out, "Empty save slot", outSize);
        return;
    }
    char label[MAP_TEXT_LENGTH + 16];
    char date[kDateLength];
    int32_t coop = 0;
    char* row = guiTextBuffer[0][slot];
    if (!ReadSaveHeader(slot, label, sizeof(label), date, &coop)) {
        saveSlotUsed[slot] = 0;
        Str_Copy(out, slot == SAVE_AUTOSAVE_SLOT ? "No autosave found" : "Empty save slot", outSize);
        row[0] = 0;
        return;
    }
    // A hand-edited file may hold any byte: those that are no character
    // show escaped. Longer labels do not fit the slot's panel: they end in
    // "...", cut to what the panel shows once escaped.
    char shownLabel[MAP_TEXT_LENGTH];
    char shownDate[kDateLength];
    Str_Printable(shownLabel, sizeof(shownLabel), label);
    Str_Printable(shownDate, sizeof(shownDate), date);
    G_TruncateString(shownLabel, SAVE_LABEL_SHOWN);
    G_UnderscoresToSpaces(shownLabel);
    G_UnderscoresToSpaces(shownDate);
    FitToRoom(shownLabel, SAVE_LABEL_ROOM);
    if (slot == SAVE_AUTOSAVE_SLOT) {
        snprintf(row, GUI_TEXT_LINE_LENGTH, "%s  (Autosave)", shownDate);
    } else {
        Str_Copy(row, shownDate, GUI_TEXT_LINE_LENGTH);
    }
    FitToRoom(row, SAVE_DATE_ROOM);
    saveSlotUsed[slot] = 1;
    Str_Copy(out, shownLabel, outSize);
}

PLIXO_GAME_END
