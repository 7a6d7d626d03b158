// The level lists of the GUI scripts, the text buffer that text pages read
// their files into, and the picture slots the pages fill.
#include <cstdio>
#include <cstring>

#include "frontend/gui.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

GuiList guiLists[GUI_LISTS];
GuiImage guiImages[GUI_MAX_IMAGES];
int32_t numGuiImages = 0;

namespace {

// A picture's offset in the text box stays within this many units.
const int32_t kPictureReach = 4096;

// One word of a line into a field, cut to the field.
void NextField(const char** cursor, char* out, size_t size) {
    if (!Str_NextWord(cursor, out, size)) {
        out[0] = 0;
    }
}

// Reads one line of at most GUI_TEXT_READ_LENGTH characters into out,
// keeping its line break; the rest of a longer line is dropped.
bool ReadTextLine(FILE* file, char* out) {
    char piece[GUI_TEXT_READ_LENGTH + 1];
    if (!OS_ReadLine(file, piece, sizeof(piece))) {
        return false;
    }
    Str_Copy(out, piece, GUI_TEXT_LINE_LENGTH);
    size_t length = strlen(piece);
    bool whole = length > 0 && piece[length - 1] == '\n';
    while (!whole && length == sizeof(piece) - 1 && OS_ReadLine(file, piece, sizeof(piece))) {
        length = strlen(piece);
        whole = length > 0 && piece[length - 1] == '\n';
    }
    return true;
}

// "<i name x y>": a picture at x from the text box's left edge and y below
// the first line of the column, moved down to the line where it stands.
void PlacePicture(const char* line, int32_t linesAbove) {
    if (numGuiImages >= GUI_MAX_IMAGES) {
        return;
    }
    char name[IMAGE_NAME_LENGTH] = "";
    int32_t x = 0;
    int32_t y = 0;
    const char* cursor = line + 2;
    NextField(&cursor, name, sizeof(name));
    char word[32];
    if (Str_NextWord(&cursor, word, sizeof(word))) {
        Str_ToInt(word, &x);
    }
    if (Str_NextWord(&cursor, word, sizeof(word))) {
        Str_ToInt(word, &y);
    }
    // Offsets far outside the box are held at its reach.
    x = G_ClampInt(x, -kPictureReach, kPictureReach);
    y = G_ClampInt(y, -kPictureReach, kPictureReach);
    guiImages[numGuiImages].x = x;
    guiImages[numGuiImages].y = y + GUI_LINE_HEIGHT * linesAbove;
    GUI_LoadImage(name);
}

}  // namespace

void GUI_ParseList(const char* line, FILE* file) {
    int32_t index = -1;
    const char* cursor = line;
    char word[SCRIPT_KEYWORD_LENGTH] = "";
    NextField(&cursor, word, sizeof(word));
    NextField(&cursor, word, sizeof(word));
    if (!Str_ToInt(word, &index) || index < 0 || index >= GUI_LISTS) {
        Sys_Warning("Unknown level list", word, "GUI_ParseList", "");
        Script_SkipBlock(file);
        return;
    }
    GuiList& list = guiLists[index];
    char row[SCRIPT_LINE_SIZE];
    char keyword[SCRIPT_KEYWORD_LENGTH];
    // Only a first word of exactly "END" ends the block.
    while (Script_ReadBlockLine(file, row, keyword, sizeof(keyword))) {
        if (list.count >= GUI_LIST_ROWS) {
            Sys_Warning("Level list full", keyword, "GUI_ParseList", "");
            continue;
        }
        int32_t r = list.count;
        const char* fields = row;
        NextField(&fields, list.maps[r], sizeof(list.maps[r]));
        NextField(&fields, list.labels[r], sizeof(list.labels[r]));
        NextField(&fields, list.pictures[r], sizeof(list.pictures[r]));
        GL_TextToGlyphs(list.labels[r]);
        list.count++;
    }
}

void GUI_BufferText(const char* name) {
    // The title stands in line with the text box.
    if (numGuiItems > 0) {
        guiItems[0].x = GUI_TEXT_BOX_X;
    }
    guiTextLines[0] = 0;
    guiTextLines[1] = 0;
    FILE* file = Sys_OpenDataFile(name, "rt", true);
    if (!file) {
        Str_Copy(guiTextBuffer[0][0], "PLIXO_END\n", GUI_TEXT_LINE_LENGTH);
        Sys_Warning("Unable to buffer text script", name, "GUI_BufferText", "");
    } else {
        int32_t column = 0;
        // A line that does not count is overwritten by the next one.
        while (ReadTextLine(file, guiTextBuffer[column][guiTextLines[column]])) {
            char* line = guiTextBuffer[column][guiTextLines[column]];
            if (guiTextLines[column] == 0) {
                Script_StripBOM(line);
            }
            if (strncmp(line, "PLIXO_END", 9) == 0) {
                break;
            }
            if (strncmp(line, "<c>", 3) == 0) {
                column = 1 - column;
                continue;
            }
            if (strncmp(line, "<i", 2) == 0) {
                PlacePicture(line, guiTextLines[column]);
                continue;
            }
            GL_TextToGlyphs(line);
            guiTextLines[column]++;
            if (guiTextLines[column] >= GUI_TEXT_LINES) {
                break;
            }
        }
        OS_CloseFile(file);
    }
    guiTextPage = 1;
    guiTextScroll = 0;
}

void GUI_LoadImage(const char* name) {
    if (numGuiImages >= GUI_MAX_IMAGES) {
        return;
    }
    GuiImage& slot = guiImages[numGuiImages];
    GL_LoadImage(&slot.image, name);
    if (!slot.image.loaded) {
        // The slot stays free for the next picture.
        Sys_Warning("Image not found", name, "GUI_LoadImage", "");
        return;
    }
    numGuiImages++;
}

void GUI_ClearImages() {
    numGuiImages = 0;
    for (GuiImage& slot : guiImages) {
        GL_FreeImage(&slot.image);
        slot.image = glEmptyImage;
        slot.x = 0;
        slot.y = 0;
    }
}

bool GUI_DataFileExists(const char* name) {
    FILE* file = Sys_OpenDataFile(name, "rt", true);
    if (!file) {
        return false;
    }
    OS_CloseFile(file);
    return true;
}

bool GUI_FileExists(const char* path) {
    FILE* file = OS_OpenFile(path, "rt");
    if (!file) {
        return false;
    }
    OS_CloseFile(file);
    return true;
}

PLIXO_GAME_END
