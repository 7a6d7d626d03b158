// Reading script files line by line: skipping, the end marker, the
// byte-order mark, data-folder opening and the INCLUDE lines.
#include <cstdio>
#include <cstring>

#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "world/map.h"
#include "world/map_kept.h"

PLIXO_GAME_BEGIN

char scriptIncludes[SCRIPT_MAX_INCLUDES][SCRIPT_INCLUDE_LENGTH];
int32_t numScriptIncludes = 0;

namespace {

// Level files being read: a line the level reader drops is kept for the
// level writer, or counts as cut.
int levelsReading = 0;

bool IsSkipped(const char* line) {
    return line[0] == '/' || line[0] == '\n' || line[0] == ' ' || line[0] == 0;
}

bool IsEndMarker(const char* line) {
    char word[SCRIPT_KEYWORD_LENGTH];
    const char* cursor = line;
    return Str_NextWord(&cursor, word, sizeof(word)) && strcmp(word, "PLIXO_END") == 0;
}

bool HasBOM(const char* text) {
    return (uint8_t)text[0] == 0xEF && (uint8_t)text[1] == 0xBB && (uint8_t)text[2] == 0xBF;
}

// A line that filled the buffer without its break goes on in the file: the
// rest is read through its end. True when more than the break was there.
bool SkipRestOfLine(FILE* file, const char* line) {
    size_t length = strlen(line);
    if (length < SCRIPT_LINE_SIZE - 1 || line[length - 1] == '\n') {
        return false;
    }
    bool cut = false;
    char piece[SCRIPT_LINE_SIZE];
    while (OS_ReadLine(file, piece, sizeof(piece))) {
        length = strlen(piece);
        cut = cut || piece[0] != '\n';
        if (length < sizeof(piece) - 1 || piece[length - 1] == '\n') {
            break;
        }
    }
    return cut;
}

FILE* OpenScript(const char* path, int mode) {
    switch (mode) {
        case SCRIPT_DATA:
            return Sys_OpenDataFile(path, "rt", true);
        case SCRIPT_DATA_ONLY:
            return Sys_OpenDataFile(path, "rt", false);
        default:
            return OS_OpenFile(path, "rt");
    }
}

}  // namespace

FILE* Sys_OpenDataFile(const char* path, const char* mode, bool fallback) {
    char fullPath[512];
    snprintf(fullPath, sizeof(fullPath), "%s%s", sysDataDir, path);
    FILE* file = OS_OpenFile(fullPath, mode);
    if (!file && fallback) {
        snprintf(fullPath, sizeof(fullPath), SYS_FALLBACK_FOLDER "%s", path);
        file = OS_OpenFile(fullPath, mode);
    }
    return file;
}

bool Script_ReadLine(FILE* file, char* buffer) {
    while (OS_ReadLine(file, buffer, SCRIPT_LINE_SIZE)) {
        bool cut = SkipRestOfLine(file, buffer);
        if (IsSkipped(buffer)) {
            continue;
        }
        // A command longer than the buffer is dropped whole: pieces of it
        // would each be read as a command of their own.
        if (cut) {
            Sys_Warning("Line too long", buffer, "Script_ReadLine", "");
            if (levelsReading > 0) {
                Map_NoteCut(MAP_CUT_LONG_LINES);
            }
            continue;
        }
        if (!IsEndMarker(buffer)) {
            return true;
        }
        // The file ends here for every reader: a block cut off without its
        // END line ends, and the reader it returns to finds nothing more.
        OS_SeekEnd(file);
        break;
    }
    buffer[0] = 0;
    return false;
}

bool Script_ReadBlockLineUntil(FILE* file, char* buffer, char* keyword, size_t keywordSize, const char* endWord) {
    if (!Script_ReadLine(file, buffer)) {
        return false;
    }
    const char* cursor = buffer;
    keyword[0] = 0;
    Str_NextWord(&cursor, keyword, keywordSize);
    return strcmp(keyword, endWord) != 0;
}

bool Script_ReadBlockLine(FILE* file, char* buffer, char* keyword, size_t keywordSize) {
    return Script_ReadBlockLineUntil(file, buffer, keyword, keywordSize, "END");
}

bool Script_ReadCommand(FILE* file, char* buffer, char* keyword, size_t keywordSize, bool* first) {
    if (!Script_ReadLine(file, buffer)) {
        return false;
    }
    if (*first) {
        *first = false;
        // The mark belongs to the file, not to its first line: the start
        // comment behind it (the first line of every file the games write)
        // is a comment still, and the next line is the first command.
        Script_StripBOM(buffer);
        if (IsSkipped(buffer) && !Script_ReadLine(file, buffer)) {
            return false;
        }
    }
    // The line reader stops at the end marker itself; this one only follows
    // a byte-order mark.
    if (IsEndMarker(buffer)) {
        buffer[0] = 0;
        return false;
    }
    const char* cursor = buffer;
    Str_NextWord(&cursor, keyword, keywordSize);
    return true;
}

void Script_SkipBlock(FILE* file) {
    char line[SCRIPT_LINE_SIZE];
    char word[SCRIPT_KEYWORD_LENGTH];
    while (Script_ReadBlockLine(file, line, word, sizeof(word))) {
    }
}

void Script_StripBOM(char* text) {
    if (strlen(text) >= 3 && HasBOM(text)) {
        memmove(text, text + 3, strlen(text + 3) + 1);
    }
}

namespace {

// A line of no kind, in a level: written back after the level's records.
// One too long to keep is cut.
void KeepInLevel(const MapBlockText& block) {
    if (block.overflowed) {
        Map_NoteCut(MAP_CUT_KEPT_LINES);
        return;
    }
    Map_KeepUnusedLine(MAP_KEPT_OTHER, 0, block.text);
}

// Levels travel between players: a line that would reach beyond the level
// is warned about and skipped with its block; the lines after it are read.
// The level writer gives it back as read.
bool RefuseInLevel(const char* keyword, const char* line, FILE* file, const char* path) {
    for (size_t i = 0; i < numScriptLevelRefused; i++) {
        const ScriptRefusedKeyword& refused = scriptLevelRefused[i];
        if (strcmp(refused.keyword, keyword) != 0) {
            continue;
        }
        Sys_Warning("Not allowed in a level", keyword, "Script_Load", path);
        MapBlockText block;
        Map_BeginBlockText(&block, line);
        if (refused.blockEnd != nullptr) {
            char text[SCRIPT_LINE_SIZE];
            char word[SCRIPT_KEYWORD_LENGTH];
            while (Script_ReadBlockLineUntil(file, text, word, sizeof(word), refused.blockEnd)) {
                Map_AddBlockLine(&block, text);
            }
            Map_EndBlockText(&block, text, refused.blockEnd);
        }
        KeepInLevel(block);
        return true;
    }
    return false;
}

}  // namespace

namespace {

// The scripts being read, outermost first: a parser may load another
// script while its own is open.
const int kReadingDepth = 8;
const char* scriptsReading[kReadingDepth];
int numScriptsReading = 0;

// Whether an include names a script already listed or being read: taking
// it would read every listed script again, and again. The main game script
// has been read by the time any include is.
bool AlreadyIncluded(const char* path) {
    if (strcmp(path, SCRIPT_MAIN_GAME) == 0) {
        return true;
    }
    for (int i = 0; i < numScriptIncludes; i++) {
        if (strcmp(scriptIncludes[i], path) == 0) {
            return true;
        }
    }
    for (int i = 0; i < numScriptsReading && i < kReadingDepth; i++) {
        if (strcmp(scriptsReading[i], path) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool Script_Load(const char* path, int mode) {
    FILE* file = OpenScript(path, mode);
    if (!file) {
        return false;
    }
    if (numScriptsReading < kReadingDepth) {
        scriptsReading[numScriptsReading] = path;
    }
    numScriptsReading++;
    if (mode == SCRIPT_LEVEL) {
        levelsReading++;
    }
    char line[SCRIPT_LINE_SIZE];
    char keyword[SCRIPT_KEYWORD_LENGTH];
    bool first = true;
    while (Script_ReadCommand(file, line, keyword, sizeof(keyword), &first)) {
        if (mode == SCRIPT_LEVEL && strcmp(keyword, "CVAR") == 0) {
            Map_ParseLevelCvar(line);
            continue;
        }
        if (mode == SCRIPT_LEVEL && RefuseInLevel(keyword, line, file, path)) {
            continue;
        }
        if (!Script_Dispatch(keyword, line, file, path)) {
            Sys_Warning("Invalid command", keyword, "Script_Load", path);
            if (mode == SCRIPT_LEVEL) {
                MapBlockText block;
                Map_BeginBlockText(&block, line);
                KeepInLevel(block);
            }
        }
    }
    if (mode == SCRIPT_LEVEL) {
        levelsReading--;
    }
    numScriptsReading--;
    OS_CloseFile(file);
    return true;
}

void Script_ParseInclude(const char* line) {
    // Read whole so that a name too long for the list is told apart.
    char name[SCRIPT_LINE_SIZE];
    const char* cursor = line;
    Str_NextWord(&cursor, name, sizeof(name));  // the keyword
    if (!Str_NextWord(&cursor, name, sizeof(name))) {
        Sys_Warning("Missing include name", "", "Script_ParseInclude", "");
        return;
    }
    if (strlen(name) >= SCRIPT_INCLUDE_NAME_LENGTH) {
        Sys_Warning("Include name too long", name, "Script_ParseInclude", "");
        return;
    }
    if (!Map_NameInFolder(name, "Script_ParseInclude")) {
        return;
    }
    char path[SCRIPT_INCLUDE_LENGTH];
    snprintf(path, sizeof(path), "script/game/%s.txt", name);
    if (AlreadyIncluded(path)) {
        Sys_Warning("Script already included", name, "Script_ParseInclude", "");
        return;
    }
    if (numScriptIncludes >= SCRIPT_MAX_INCLUDES) {
        Sys_Warning("Too many includes", name, "Script_ParseInclude", "");
        return;
    }
    Str_Copy(scriptIncludes[numScriptIncludes++], path, SCRIPT_INCLUDE_LENGTH);
}

bool Script_DispatchTable(const ScriptKeyword* table, size_t count, const char* keyword, const char* line,
                          FILE* file, const char* path) {
    for (size_t i = 0; i < count; i++) {
        const ScriptKeyword& entry = table[i];
        if (strcmp(entry.keyword, keyword) != 0) {
            continue;
        }
        if (entry.lineParser) {
            entry.lineParser(line);
        } else if (entry.blockParser) {
            entry.blockParser(line, file);
        } else {
            entry.pathParser(line, file, path);
        }
        return true;
    }
    return false;
}

PLIXO_GAME_END
