// Reading script files line by line: skipping, the end marker, the
// byte-order mark, data-folder opening and the INCLUDE lines; and of a
// level file, keeping for its writer every line no record of the level
// takes, skipped or run.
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

// The first and last lines of a file the games write.
const char* const kStartLine = "//PLIXO_START\n";
const char* const kEndLine = "PLIXO_END\n";

// The level file being read: a line the level reader drops is kept for the
// level writer (world/map_kept.h), or the level counts as cut.
FILE* levelFile = nullptr;
int32_t levelLinesRead = 0;
// A line of the level that is no record of it (a script line the level
// runs, refuses or does not know), read with its block: its lines, those
// the reader skips among them too, are kept in place once it is read.
MapBlockText levelCommand;
bool levelCommandOpen = false;
// The file ended within that line's block, and the word that block ends
// with: written back, the block is closed by its own end word, or reading
// it again would take the lines after it into it.
bool levelCommandCut = false;
char levelCommandEnd[SCRIPT_KEYWORD_LENGTH];

// A tab is a blank: a line indented with either is not read.
bool IsIndented(const char* line) {
    return line[0] == ' ' || line[0] == '\t';
}

bool IsSkipped(const char* line) {
    return line[0] == '/' || line[0] == '\n' || IsIndented(line) || line[0] == 0;
}

bool IsEndMarker(const char* line) {
    char word[SCRIPT_KEYWORD_LENGTH];
    const char* cursor = line;
    return Str_NextWord(&cursor, word, sizeof(word)) && strcmp(word, "PLIXO_END") == 0;
}

bool HasBOM(const char* text) {
    return (uint8_t)text[0] == 0xEF && (uint8_t)text[1] == 0xBB && (uint8_t)text[2] == 0xBF;
}

// Whether a line read (or its first piece), of that many characters,
// filled the buffer without its break: the line goes on in the file.
bool GoesOn(const char* line, int length) {
    return length >= SCRIPT_LINE_SIZE - 1 && line[length - 1] != '\n';
}

// A line that filled the buffer without its break goes on in the file: the
// rest is read through its end. True when more than the break was there.
bool SkipRestOfLine(FILE* file, const char* line, int length) {
    if (!GoesOn(line, length)) {
        return false;
    }
    bool cut = false;
    char piece[SCRIPT_LINE_SIZE];
    int pieceLength = 0;
    while (OS_ReadLine(file, piece, sizeof(piece), &pieceLength)) {
        cut = cut || piece[0] != '\n';
        if (!GoesOn(piece, pieceLength)) {
            break;
        }
    }
    return cut;
}

// A line of the level file that holds a NUL byte cannot be given back as
// read: dropped, and the level counts as cut.
bool DropNulLine(const char* line, int length) {
    if ((size_t)length == strlen(line)) {
        return false;
    }
    Sys_WarningOncePerLevel("Line holds a NUL byte", "", "Script_ReadLine", "");
    Map_NoteCut(MAP_CUT_NUL_LINES);
    return true;
}

// A line that begins with a blank is not read, a command's word behind it
// or not: told when it looks like one, since the writer gives it back.
void WarnIndented(const char* line) {
    char word[SCRIPT_KEYWORD_LENGTH];
    const char* cursor = line;
    if (IsIndented(line) && Str_NextWord(&cursor, word, sizeof(word)) && Script_IsKeyword(word)) {
        Map_WarnUnusedLine("Line begins with a blank, not read", "Script_ReadLine", line);
    }
}

// A skipped line of the level file: the file's first line, or one in a
// command being read, or one before what the reader gives out next.
void KeepSkippedLevelLine(const char* whole) {
    WarnIndented(whole);
    if (levelCommandOpen) {
        Map_AddBlockLine(&levelCommand, whole);
    } else if (levelLinesRead == 1) {
        // The writer's own start line needs no keeping.
        if (strcmp(whole, kStartLine) != 0) {
            Map_KeepLevelHead(whole);
        }
    } else {
        Map_NoteSkippedLine(whole);
    }
}

// A skipped line is kept whole, however long: the pieces after the first
// are read up to its end. Past a block's room, or holding a NUL byte, it
// is dropped and the level is cut.
void ReadSkippedLevelLine(FILE* file, const char* first, int firstLength) {
    char whole[MAP_KEPT_BLOCK_SIZE];
    Str_Copy(whole, first, sizeof(whole));
    size_t used = strlen(whole);
    bool tooLong = false;
    bool nul = false;
    char piece[SCRIPT_LINE_SIZE];
    int length = 0;
    for (bool more = GoesOn(first, firstLength); more && OS_ReadLine(file, piece, sizeof(piece), &length);) {
        more = GoesOn(piece, length);
        nul = DropNulLine(piece, length) || nul;
        size_t n = strlen(piece);
        tooLong = tooLong || used + n >= sizeof(whole);
        if (!tooLong) {
            memcpy(whole + used, piece, n + 1);
            used += n;
        }
    }
    if (tooLong && !nul) {
        Map_NoteCut(MAP_CUT_KEPT_LINES);
    }
    if (!tooLong && !nul) {
        KeepSkippedLevelLine(whole);
    }
}

// A line read from the level file: true when the reader gives it out.
bool TakeLevelLine(FILE* file, const char* line, int length) {
    levelLinesRead++;
    if (DropNulLine(line, length)) {
        SkipRestOfLine(file, line, length);
        return false;
    }
    if (IsSkipped(line)) {
        ReadSkippedLevelLine(file, line, length);
        return false;
    }
    // A command longer than the buffer is dropped whole: pieces of it
    // would each be read as a command of their own.
    if (SkipRestOfLine(file, line, length)) {
        Sys_Warning("Line too long", line, "Script_ReadLine", "");
        Map_NoteCut(MAP_CUT_LONG_LINES);
        return false;
    }
    return true;
}

// The level's end line and all that follows it, as read, up to the room
// kept for it: the writer ends the level with them.
void KeepLevelTail(FILE* file, const char* line) {
    Map_KeepSkippedLines();
    char piece[SCRIPT_LINE_SIZE];
    int length = 0;
    bool more = OS_ReadLine(file, piece, sizeof(piece), &length);
    // The writer's own end line needs no keeping.
    if (!more && strcmp(line, kEndLine) == 0) {
        return;
    }
    if (!Map_KeepLevelTail(line)) {
        return;
    }
    for (; more; more = OS_ReadLine(file, piece, sizeof(piece), &length)) {
        if (!DropNulLine(piece, length) && !Map_KeepLevelTail(piece)) {
            return;
        }
    }
}

// A first line that is a comment behind a byte-order mark: the writer's
// start line, mark and all.
void KeepMarkedHead(const char* line) {
    char head[SCRIPT_LINE_SIZE + 3] = "\xEF\xBB\xBF";
    Str_Copy(head + 3, line, sizeof(head) - 3);
    Map_KeepLevelHead(head);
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
    bool level = file != nullptr && file == levelFile;
    int length = 0;
    while (OS_ReadLine(file, buffer, SCRIPT_LINE_SIZE, &length)) {
        if (level) {
            if (!TakeLevelLine(file, buffer, length)) {
                continue;
            }
        } else {
            bool cut = SkipRestOfLine(file, buffer, length);
            if (IsSkipped(buffer)) {
                continue;
            }
            // A command longer than the buffer is dropped whole: pieces of
            // it would each be read as a command of their own.
            if (cut) {
                Sys_Warning("Line too long", buffer, "Script_ReadLine", "");
                continue;
            }
        }
        if (!IsEndMarker(buffer)) {
            if (level && levelCommandOpen) {
                Map_AddBlockLine(&levelCommand, buffer);
            }
            return true;
        }
        if (level) {
            KeepLevelTail(file, buffer);
        }
        // The file ends here for every reader: a block cut off without its
        // END line ends, and the reader it returns to finds nothing more.
        OS_SeekEnd(file);
        break;
    }
    if (level) {
        levelCommandCut = levelCommandOpen;
    }
    buffer[0] = 0;
    return false;
}

bool Script_ReadBlockLineUntil(FILE* file, char* buffer, char* keyword, size_t keywordSize, const char* endWord) {
    if (!Script_ReadLine(file, buffer)) {
        if (levelCommandCut && !levelCommandEnd[0]) {
            Str_Copy(levelCommandEnd, endWord, sizeof(levelCommandEnd));
        }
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
        bool marked = HasBOM(buffer);
        Script_StripBOM(buffer);
        if (marked && IsSkipped(buffer)) {
            if (file == levelFile) {
                KeepMarkedHead(buffer);
            }
            if (!Script_ReadLine(file, buffer)) {
                return false;
            }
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

// Levels travel between players: a line that would reach beyond the level
// is warned about and skipped with its block; the lines after it are read.
// The level writer gives it back as read. The block's end word, or null
// when the line is none of these.
const char* RefuseInLevel(const char* keyword, FILE* file, const char* path) {
    for (size_t i = 0; i < numScriptLevelRefused; i++) {
        const ScriptRefusedKeyword& refused = scriptLevelRefused[i];
        if (strcmp(refused.keyword, keyword) != 0) {
            continue;
        }
        Sys_WarningNamed("Not allowed in a level", keyword, "Script_Load", path);
        if (refused.blockEnd == nullptr) {
            return "";
        }
        char text[SCRIPT_LINE_SIZE];
        char word[SCRIPT_KEYWORD_LENGTH];
        while (Script_ReadBlockLineUntil(file, text, word, sizeof(word), refused.blockEnd)) {
        }
        return refused.blockEnd;
    }
    return nullptr;
}

// The level's own records: their parsers keep what they do not give back.
bool IsLevelRecord(const char* keyword) {
    const char* const records[] = {"LAYER", "LINEDEF", "MESSAGE", "MULTITAP", "POLYGON", "TRIGGER", "ENTITY_SET"};
    for (const char* record : records) {
        if (strcmp(record, keyword) == 0) {
            return true;
        }
    }
    return false;
}

// One command of a level file. The lines skipped before it stand before
// it; a line that is no record of the level is kept as read, its block
// with it (a block the file cut off ends with its end word, so that what
// follows it when written is not read into it).
void ReadLevelCommand(const char* keyword, const char* line, FILE* file, const char* path) {
    Map_KeepSkippedLines();
    if (strcmp(keyword, "CVAR") == 0) {
        Map_ParseLevelCvar(line);
        return;
    }
    if (IsLevelRecord(keyword)) {
        Script_Dispatch(keyword, line, file, path);
        return;
    }
    Map_BeginBlockText(&levelCommand, line);
    levelCommandOpen = true;
    levelCommandCut = false;
    levelCommandEnd[0] = 0;
    const char* end = RefuseInLevel(keyword, file, path);
    if (end == nullptr) {
        end = "END";
        if (!Script_Dispatch(keyword, line, file, path)) {
            Sys_Warning("Invalid command", keyword, "Script_Load", path);
        }
    }
    levelCommandOpen = false;
    if (levelCommandCut && end[0]) {
        Map_AddBlockLine(&levelCommand, levelCommandEnd[0] ? levelCommandEnd : end);
    }
    if (levelCommand.overflowed) {
        Map_NoteCut(MAP_CUT_KEPT_LINES);
        return;
    }
    Map_KeepLineInPlace(levelCommand.text);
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
    FILE* outerLevel = levelFile;
    int32_t outerLinesRead = levelLinesRead;
    if (mode == SCRIPT_LEVEL) {
        levelFile = file;
        levelLinesRead = 0;
        Map_BeginLevelRead();
    }
    char line[SCRIPT_LINE_SIZE];
    char keyword[SCRIPT_KEYWORD_LENGTH];
    bool first = true;
    while (Script_ReadCommand(file, line, keyword, sizeof(keyword), &first)) {
        if (mode == SCRIPT_LEVEL) {
            ReadLevelCommand(keyword, line, file, path);
        } else if (!Script_Dispatch(keyword, line, file, path)) {
            Sys_Warning("Invalid command", keyword, "Script_Load", path);
        }
    }
    if (mode == SCRIPT_LEVEL) {
        // The lines after the last command, in a file without its end.
        Map_KeepSkippedLines();
        levelFile = outerLevel;
        levelLinesRead = outerLinesRead;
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
