// The command line, the user profile, account takeover and the data folder.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "platform/cfg/cfg.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

PLIXO_GAME_BEGIN

char sysUserName[64] = "System";
char sysGameWord[128] = SYS_PROGRAM_WORD;
char sysDataDir[256] = SYS_DATA_FOLDER;
uint8_t sysModActive = 0;

namespace {

// Longest command-line item; longer ones are cut.
const int kItemLength = 255;

// User and game names become parts of file and folder names: they must
// stay one name inside their folder.
bool IsSafeFileName(const char* name) {
    if (!name[0] || strcmp(name, ".") == 0 || strcmp(name, "..") == 0) {
        return false;
    }
    return strchr(name, '/') == nullptr && strchr(name, '\\') == nullptr;
}

// The files and folders both programs keep in user/ beside the users'
// own: a user of one of these names, or of one up to its first dot, would
// write them or pass for their owner ("default" rewrites the defaults file
// for everyone). Compared without case, as a file system that ignores
// case would open "Default.PLIXO2.cfg" as the defaults file.
const char* const kKeptNames[] = {"default", "log", "boot", "saves", "screens"};

bool IsKeptName(const char* name) {
    size_t stem = strcspn(name, ".");
    for (const char* kept : kKeptNames) {
        if (strlen(kept) == stem && strncasecmp(name, kept, stem) == 0) {
            return true;
        }
    }
    return false;
}

// Whether a file is one of the user's: the user's name, a dot and a game
// word, then ".cfg", ".sav" or nothing (configuration, saves, progress).
// The game word holds no dot, so "Bob" owns "Bob.PLIXO2.cfg" and
// "Bob.PLIXO25.sav" but neither "Bobby.PLIXO2.cfg" nor "Bob.x.PLIXO2.cfg",
// which is a file of the user "Bob.x".
bool BelongsTo(const char* file, const char* user) {
    size_t length = strlen(user);
    if (strncmp(file, user, length) != 0 || file[length] != '.') {
        return false;
    }
    const char* word = file + length + 1;
    const char* dot = strchr(word, '.');
    if (!dot) {
        return word[0] != 0;
    }
    return dot != word && (strcmp(dot, ".cfg") == 0 || strcmp(dot, ".sav") == 0);
}

// Both programs keep their files in user/: each file tells its program by
// the word before its extension ("Bob.PLIXO2.cfg", "Bob.PLIXO2",
// "log.PLIXO2.txt"), a save by the program's word and one slot digit
// ("Bob.PLIXO2.sav" is the first game's slot 2, "Bob.PLIXO22.sav" the
// sequel's). A reset, a take-over and a search for a user leave the other
// program's files alone.
#if PLIXO_GAME == 1
const char* const kOtherProgramWord = "PLIXO2";
#else
const char* const kOtherProgramWord = "PLIXO";
#endif

bool IsOtherProgramsFile(const char* file) {
    const char* extension = strrchr(file, '.');
    if (extension == nullptr) {
        return false;
    }
    // A name with one dot has no extension: its last part is the word.
    const char* wordEnd = extension;
    const char* wordStart = nullptr;
    for (const char* c = file; c < extension; c++) {
        if (*c == '.') {
            wordStart = c + 1;
        }
    }
    if (wordStart == nullptr) {
        wordStart = extension + 1;
        wordEnd = file + strlen(file);
    }
    size_t length = (size_t)(wordEnd - wordStart);
    size_t other = strlen(kOtherProgramWord);
    if (strncmp(wordStart, kOtherProgramWord, other) != 0) {
        return false;
    }
    if (strcmp(extension, ".sav") == 0 && wordEnd != file + strlen(file)) {
        return length == other + 1 && wordStart[other] >= '0' && wordStart[other] <= '9';
    }
    return length == other;
}

// The log, the defaults file and the boot marker share the form of a
// user's file name but belong to nobody.
bool IsProtectedFile(const char* file) {
    return strcmp(file, "log." SYS_PROGRAM_WORD ".txt") == 0 ||
           strcmp(file, "default." SYS_PROGRAM_WORD ".cfg") == 0 || strcmp(file, "boot.me") == 0;
}

struct FileVisit {
    const char* folder;
    const char* name;  // the user, or the kept file name
    bool found;
};

void DeleteIfKept(const char* file, void* context) {
    FileVisit* visit = (FileVisit*)context;
    if ((visit->name[0] && strcmp(file, visit->name) == 0) || IsOtherProgramsFile(file)) {
        return;
    }
    char path[512];
    snprintf(path, sizeof(path), "%s%s", visit->folder, file);
    OS_DeleteFile(path);
}

void DeleteUserFile(const char* file, void* context) {
    FileVisit* visit = (FileVisit*)context;
    if (!BelongsTo(file, visit->name) || IsProtectedFile(file) || IsOtherProgramsFile(file)) {
        return;
    }
    char path[512];
    snprintf(path, sizeof(path), "%s%s", visit->folder, file);
    OS_DeleteFile(path);
}

void RenameUserFile(const char* file, void* context) {
    FileVisit* visit = (FileVisit*)context;
    if (!BelongsTo(file, visit->name) || IsProtectedFile(file) || IsOtherProgramsFile(file)) {
        return;
    }
    const char* tail = file + strlen(visit->name);
    char from[512];
    char to[512];
    snprintf(from, sizeof(from), "%s%s", visit->folder, file);
    snprintf(to, sizeof(to), "%s%s%s", visit->folder, sysUserName, tail);
    if (!OS_RenameFile(from, to)) {
        Sys_Warning("File rename failed", "", "Cfg_Rename", to);
    }
}

void FindUserFile(const char* file, void* context) {
    FileVisit* visit = (FileVisit*)context;
    if (BelongsTo(file, visit->name) && !IsProtectedFile(file) && !IsOtherProgramsFile(file)) {
        visit->found = true;
    }
}

void DeleteUserFiles(const char* user, const char* folder) {
    FileVisit visit = {folder, user, false};
    OS_ListFolder(folder, "*", DeleteUserFile, &visit);
}

// A user name may hold blanks, as an account's does ("+user_name John
// Smith"): read as one word, "John Smith" and "John Doe" would both be the
// user "John", sharing one profile, progress and saves. The whole value is
// the name, without the blanks around it. False for any other item.
bool TakeWholeUserName(const char* item) {
    const char* cursor = item;
    char name[CFG_NAME_LENGTH];
    if (!Str_NextWord(&cursor, name, sizeof(name)) || strcmp(name, "user_name") != 0) {
        return false;
    }
    while (*cursor && isspace((unsigned char)*cursor)) {
        cursor++;
    }
    char value[kItemLength];
    Str_Copy(value, cursor, sizeof(value));
    size_t length = strlen(value);
    while (length > 0 && isspace((unsigned char)value[length - 1])) {
        value[--length] = 0;
    }
    Cfg_Set("user_name", 0, value);
    return true;
}

void ApplyUserName() {
    const char* name = Cfg_GetString("user_name");
    if (strcmp(name, "_") == 0) {
        return;
    }
    if (Cfg_SetUserName(name, "Cfg_ParseCommandLine")) {
        Sys_Printf("\t\t- Using non-default user name %s", sysUserName);
    }
}

// The game word ends the names of the progress file and the saves
// ("Bob.<word>"): with a dot in it those could be a configuration file
// ("PLIXO2.cfg" makes the progress "Bob.PLIXO2.cfg"), and the other
// program's word would make this program write over that one's progress.
bool IsSafeGameWord(const char* game) {
    return IsSafeFileName(game) && strchr(game, '.') == nullptr &&
           strcasecmp(game, kOtherProgramWord) != 0;
}

void ApplyGameWord() {
    const char* game = Cfg_GetString("user_game");
    if (!IsSafeGameWord(game)) {
        Sys_Warning("Invalid game name", game, "Cfg_ParseCommandLine", "");
        game = SYS_PROGRAM_WORD;
    }
    Str_Copy(sysGameWord, game, sizeof(sysGameWord));
    if (strcmp(sysGameWord, SYS_PROGRAM_WORD) == 0) {
        Str_Copy(sysDataDir, SYS_DATA_FOLDER, sizeof(sysDataDir));
    } else {
        snprintf(sysDataDir, sizeof(sysDataDir), "mods/%s/", sysGameWord);
        sysModActive = 1;
    }
}

}  // namespace

void Cfg_ParseCommandLine(const char* commandLine) {
    if (commandLine[0]) {
        Sys_Printf("\t-  Command line: %s", commandLine);
    }
    // Every "+" starts an item that runs to the next "+" or the end; text
    // before the first "+" is no item.
    const char* cursor = strchr(commandLine, '+');
    while (cursor) {
        const char* start = cursor + 1;
        const char* end = strchr(start, '+');
        size_t length = end ? (size_t)(end - start) : strlen(start);
        if (length > (size_t)kItemLength - 1) {
            length = kItemLength - 1;
        }
        char item[kItemLength];
        memcpy(item, start, length);
        item[length] = 0;
        cursor = end;
        if (TakeWholeUserName(item)) {
            continue;
        }
        char line[kItemLength + 8];
        snprintf(line, sizeof(line), "CVAR %s", item);
        Cfg_ParseCvar(line, true);
    }

    const char* hijack = Cfg_GetString("user_hijack");
    if (strcmp(hijack, "_") != 0) {
        Cfg_ChangeUser(hijack);
    } else {
        ApplyUserName();
    }
    ApplyGameWord();
}

bool Cfg_SetUserName(const char* name, const char* reporter) {
    // A longer name would be cut, and two names alike in their first 63
    // characters would share one profile.
    if (!IsSafeFileName(name) || IsKeptName(name) || strlen(name) >= sizeof(sysUserName)) {
        Sys_Warning("Invalid user name", name, reporter, "");
        return false;
    }
    Str_Copy(sysUserName, name, sizeof(sysUserName));
    return true;
}

void Cfg_DeleteFiles(const char* mask, const char* folder, const char* kept) {
    FileVisit visit = {folder, kept ? kept : "", false};
    OS_ListFolder(folder, mask, DeleteIfKept, &visit);
}

void Cfg_Rename(const char* user, const char* folder) {
    FileVisit visit = {folder, user, false};
    OS_ListFolder(folder, "*", RenameUserFile, &visit);
}

void Cfg_ChangeUser(const char* user) {
    Sys_Printf("\t- Hijacking user account %s", user);
    if (!IsSafeFileName(user)) {
        Sys_Warning("Invalid user name", user, "Cfg_ChangeUser", "");
        return;
    }
    // Taking over one's own account would delete it and rename nothing.
    if (strcmp(user, sysUserName) == 0) {
        Sys_Warning("User already active, aborting hijack", user, "Cfg_ChangeUser", "");
        return;
    }
    FileVisit visit = {"user/", user, false};
    OS_ListFolder("user/", "*", FindUserFile, &visit);
    if (!visit.found) {
        Sys_Warning("User not found, aborting hijack", user, "Cfg_ChangeUser", "");
        return;
    }
    DeleteUserFiles(sysUserName, "user/");
    DeleteUserFiles(sysUserName, "user/saves/");
    Cfg_Rename(user, "user/");
    Cfg_Rename(user, "user/saves/");
}

PLIXO_GAME_END
