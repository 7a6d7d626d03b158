// GUI string rows and their look-up by key.
#include <cstdio>
#include <cstring>

#include "frontend/gui.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

PLIXO_GAME_BEGIN

GuiString guiStrings[GUI_MAX_STRINGS];
int32_t numGuiStrings = 0;
GuiItem guiItemTemplate = {0, 0, 0, 0, "", -200, -100, -200, 0, "", ""};

namespace {

// Each field of a row is one word of at most this many characters.
const int kFieldLength = 64;

void EmptyOneCharacterTip(char* tip) {
    // A one-character placeholder in the script means no tooltip.
    if (strlen(tip) < 2) {
        tip[0] = 0;
    }
}

}  // namespace

void GUI_ParseString(const char* line) {
    if (numGuiStrings >= GUI_MAX_STRINGS) {
        char key[kFieldLength] = "";
        sscanf(line, "GUISTR %63s", key);
        Sys_Warning("GUI strings full", key, "GUI_ParseString", "");
        return;
    }
    GuiString& row = guiStrings[numGuiStrings++];
    char fields[4][kFieldLength] = {"", "", "", ""};
    // Word by word, each cut to its field: a word too long for its field
    // never runs on into the next one.
    const char* cursor = line;
    char keyword[kFieldLength];
    Str_NextWord(&cursor, keyword, sizeof(keyword));
    int read = 0;
    while (read < 4 && Str_NextWord(&cursor, fields[read], sizeof(fields[read]))) {
        read++;
    }
    // Fields the line lacks keep what the row held.
    char* targets[4] = {row.key, row.label, row.tip1, row.tip2};
    for (int i = 0; i < read && i < 4; i++) {
        Str_Copy(targets[i], fields[i], GUI_STRING_LENGTH);
    }
    GL_TextToGlyphs(row.label);
    GL_TextToGlyphs(row.tip1);
    GL_TextToGlyphs(row.tip2);
}

int32_t GUI_FindString(const char* key) {
    for (int i = 0; i < numGuiStrings; i++) {
        if (strcmp(guiStrings[i].key, key) == 0) {
            return i;
        }
    }
    return -1;
}

GuiItem* GUI_GetStrings(GuiItem* destination, GuiItem* source, const char* key) {
    source->tip1[0] = 0;
    source->tip2[0] = 0;
    int32_t row = GUI_FindString(key);
    if (row >= 0) {
        Str_Copy(source->label, guiStrings[row].label, sizeof(source->label));
        Str_Copy(source->tip1, guiStrings[row].tip1, sizeof(source->tip1));
        Str_Copy(source->tip2, guiStrings[row].tip2, sizeof(source->tip2));
        EmptyOneCharacterTip(source->tip1);
        EmptyOneCharacterTip(source->tip2);
    } else {
        Sys_Warning("No corresponding GUI string found", key, "GUI_GetStrings", "");
    }
    *destination = *source;
    return destination;
}

GuiItem* GUI_SetItemTips(GuiItem* item, const char* key) {
    GuiItem source = guiItemTemplate;
    GuiItem filled;
    GUI_GetStrings(&filled, &source, key);
    Str_Copy(item->tip1, filled.tip1, sizeof(item->tip1));
    Str_Copy(item->tip2, filled.tip2, sizeof(item->tip2));
    return item;
}

char* GUI_GetString(char* destination, const char* key, int32_t field) {
    int32_t row = GUI_FindString(key);
    if (row < 0 || field < 0 || field > 3) {
        return destination;
    }
    const GuiString& s = guiStrings[row];
    const char* fields[4] = {s.key, s.label, s.tip1, s.tip2};
    Str_Copy(destination, fields[field], GUI_STRING_LENGTH);
    return destination;
}

PLIXO_GAME_END
