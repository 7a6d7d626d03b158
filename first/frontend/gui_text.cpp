// Text screens read into the two-column text buffer of a text page.
#include <cstdio>
#include <cstring>

#include "frontend/gui.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

PLIXO_GAME_BEGIN

namespace {

// A line is read in pieces of this many characters; the rest of a longer
// line goes on in the next buffer line.
const int kReadLength = 254;

}  // namespace

void GUI_BufferText(const char* path) {
    guiTextLines[0] = 0;
    guiTextLines[1] = 0;
    FILE* file = Sys_OpenDataFile(path, "rt", true);
    if (!file) {
        Str_Copy(guiTextBuffer[0][0], "PLIXO_END\n", GUI_TEXT_LINE_LENGTH);
        Sys_Warning("Unable to buffer text script", path, "GUI_BufferText", "");
        guiTextPage = 1;
        guiTextScroll = 0;
        return;
    }
    int32_t column = 0;
    // A file without its end line ends at the end of the file.
    while (guiTextLines[column] < GUI_TEXT_LINES) {
        char* line = guiTextBuffer[column][guiTextLines[column]];
        if (!OS_ReadLine(file, line, kReadLength + 1)) {
            break;
        }
        if (guiTextLines[column] == 0) {
            Script_StripBOM(line);
        }
        if (strcmp(line, "PLIXO_END\n") == 0) {
            break;
        }
        if (strcmp(line, "<c>\n") == 0) {
            column = 1;
            guiTextLines[1] = 0;
            continue;
        }
        GL_TextToGlyphs(line);
        guiTextLines[column]++;
    }
    OS_CloseFile(file);
    guiTextPage = 1;
    guiTextScroll = 0;
}

PLIXO_GAME_END
