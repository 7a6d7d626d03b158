// The one reader of every text file: game, GUI and sequence scripts, level
// files, configuration and progress files. Each significant line goes to
// the parser of its first word.
#pragma once

#include "platform/sys/program.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

PLIXO_GAME_BEGIN

// One read takes at most 253 characters, the line break included.
#define SCRIPT_LINE_SIZE 254
#define SCRIPT_KEYWORD_LENGTH 32

#if PLIXO_GAME == 1
#define SCRIPT_MAX_INCLUDES 64
#else
#define SCRIPT_MAX_INCLUDES 32
#endif
// An INCLUDE name holds up to 63 characters; its stored path adds the
// folder and the extension.
#define SCRIPT_INCLUDE_NAME_LENGTH 64
#define SCRIPT_INCLUDE_LENGTH (SCRIPT_INCLUDE_NAME_LENGTH + 16)

// The main game script, which the configuration's start reads before any
// other: it counts as listed, so an INCLUDE of it is refused.
#define SCRIPT_MAIN_GAME "script/game/game.txt"

// Game scripts named by INCLUDE lines, in the order met.
extern char scriptIncludes[SCRIPT_MAX_INCLUDES][SCRIPT_INCLUDE_LENGTH];
extern int32_t numScriptIncludes;

enum ScriptMode {
    SCRIPT_PLAIN = 0,      // the path as given
    SCRIPT_DATA = 1,       // below the data folder, else below "data/"
    SCRIPT_DATA_ONLY = 2,  // below the data folder only
    SCRIPT_LEVEL = 3,      // the path as given, a level file: its CVAR lines
                           // reach only the level's variables
};

// Reads a file and dispatches its lines. True when the file could be opened.
bool Script_Load(const char* path, int mode);

// Opens "<data folder><path>", or with the fallback flag "data/<path>" when
// that fails. Null when neither opens.
FILE* Sys_OpenDataFile(const char* path, const char* mode, bool fallback);

// Hands a line to the parser of its keyword. False when no parser owns the
// keyword.
bool Script_Dispatch(const char* keyword, const char* line, FILE* file, const char* path);

// A keyword's parser: it takes the line, the line and the open file (a
// block), or the line, the file and the file's path (for its messages).
struct ScriptKeyword {
    const char* keyword;
    void (*lineParser)(const char* line);
    void (*blockParser)(const char* line, FILE* file);
    void (*pathParser)(const char* line, FILE* file, const char* path);
};
// Each game's own keywords, tested before the ones both games read.
extern const ScriptKeyword scriptGameKeywords[];
extern const size_t numScriptGameKeywords;

// The keywords both games read, beside each game's own.
extern const ScriptKeyword scriptSharedKeywords[];
extern const size_t numScriptSharedKeywords;

// Each game's keywords a level file may not hold: every line but the
// level's own records and CVAR lines. Lines of the game's scripts, of its
// sequences and of its saves change tables for the whole session (fonts,
// menu lists, textures, sound loops, voiceovers, fodder lists), the user's
// settings or the player's progress, and no level clear undoes them. A
// block's end word, null for a single line.
struct ScriptRefusedKeyword {
    const char* keyword;
    const char* blockEnd;
};
extern const ScriptRefusedKeyword scriptLevelRefused[];
extern const size_t numScriptLevelRefused;
// The keywords both games read that a level refuses, first in each game's
// list; the block end words are each game's own (world/theme.h,
// platform/snd/snd.h).
#define SCRIPT_LEVEL_REFUSED_SHARED                                                                 \
    {"CANNONFODDER", nullptr}, {"FONTW", nullptr}, {"GUISTR", nullptr}, {"INCLUDE", nullptr},      \
        {"REZ", nullptr}, {"SEQFLAG", nullptr}, {"SEQSOUND", nullptr}, {"SEQTIMER", nullptr},      \
        {"SEQUENCE", nullptr}, {"SOUNDLOOP", nullptr}, {"TEXBRIGHT", nullptr}, {"TEXCLONE", nullptr}, \
        {"TEXDAMAGE", nullptr}, {"TEXLITE", nullptr}, {"TEXMODULATE", nullptr},                    \
        {"THEME", THEME_BLOCK_END}, {"VOICEOVER", SND_VOICE_BLOCK_END}, {"WEAPON", nullptr}
// Whether a parser owns the keyword, or a level refuses it.
bool Script_IsKeyword(const char* keyword);
// Script_Dispatch over a program's table, tested in its order.
bool Script_DispatchTable(const ScriptKeyword* table, size_t count, const char* keyword, const char* line,
                          FILE* file, const char* path);

// Reads the next significant line (not starting with "/", a blank or a line
// break) into a buffer of SCRIPT_LINE_SIZE; a longer one is dropped whole
// with a warning. False at the end of the file; block parsers then treat
// their block as ended.
bool Script_ReadLine(FILE* file, char* buffer);

// Reads the next command of a whole script into buffer (SCRIPT_LINE_SIZE)
// and its first word into keyword (cut to keywordSize). The first line read
// loses its byte-order mark; first is cleared once it has been read. False
// at the end of the file and at the end marker.
bool Script_ReadCommand(FILE* file, char* buffer, char* keyword, size_t keywordSize, bool* first);

// Reads the next line of a block into buffer (SCRIPT_LINE_SIZE) and its
// first word into keyword (cut to keywordSize). False at the block's "END"
// line, and at the end of the file, which ends a block cut short as END
// would.
bool Script_ReadBlockLine(FILE* file, char* buffer, char* keyword, size_t keywordSize);
// The same for a block that ends at a word of its own ("ENTITY_END").
bool Script_ReadBlockLineUntil(FILE* file, char* buffer, char* keyword, size_t keywordSize, const char* endWord);

// Skips the lines of a block up to and including its "END" line.
void Script_SkipBlock(FILE* file);

// "INCLUDE <name>": appends "script/game/<name>.txt" to the include list.
void Script_ParseInclude(const char* line);
// Loads every listed game script in order, advancing the loading screen.
void Script_LoadGameScripts();

// Removes a leading UTF-8 byte-order mark in place.
void Script_StripBOM(char* text);

PLIXO_GAME_END
