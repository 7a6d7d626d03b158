// Files and folders: exact-name opening, line reading that accepts every
// line ending, sorted folder listings and atomic replacement.
#include "platform/os/os.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

// Reading and writing go through stdio, while folder and name operations call POSIX directly and
// report failure by their return values. A replacement starts with OS_BeginWrite, which opens a
// temporary file beside the target, and ends with either OS_EndWrite or OS_CancelWrite. The target
// keeps its old content until the rename in OS_EndWrite. OS_ListFolder gathers names through
// OS_MatchMask and OS_FileExists, then sorts them before it calls the visitor.
PLIXO_GAME_BEGIN

FILE* OS_OpenFile(const char* path, const char* mode) {
    if (!path || !path[0]) {
        return nullptr;
    }
    // "t" (text mode) means nothing here: line endings are handled by
    // OS_ReadLine.
    char cleanMode[8];
    size_t n = 0;
    // Copies at most 7 characters and leaves room for the final zero; "rt" becomes "r".
    for (const char* m = mode; *m && n + 1 < sizeof(cleanMode); m++) {
        if (*m != 't') {
            cleanMode[n++] = *m;
        }
    }
    cleanMode[n] = 0;
    FILE* file = fopen(path, cleanMode);
    // A folder opens for reading on Linux; by name it is no file.
    struct stat info;
    if (file && (fstat(fileno(file), &info) != 0 || S_ISDIR(info.st_mode))) {
        fclose(file);
        return nullptr;
    }
    return file;
}

void OS_CloseFile(FILE* file) {
    if (file) {
        fclose(file);
    }
}

// Each line ending is stored as a single '\n', so "a\r\nb" first gives "a\n" with length 2. A last
// line without an ending is returned as it is, and false means that nothing was read.
bool OS_ReadLine(FILE* file, char* buffer, int size, int* length) {
    if (length) {
        *length = 0;
    }
    if (!file || !buffer || size <= 0) {
        return false;
    }
    int used = 0;
    bool readAny = false;
    // One byte is kept for the final zero. A longer line comes back in pieces, and only the last
    // piece has the '\n'.
    while (used < size - 1) {
        int c = getc(file);
        if (c == EOF) {
            break;
        }
        readAny = true;
        if (c == '\r') {
            int next = getc(file);
            // After a lone '\r' the next character belongs to the following line, so it is put
            // back.
            if (next != '\n' && next != EOF) {
                ungetc(next, file);
            }
            c = '\n';
        }
        buffer[used++] = (char)c;
        if (c == '\n') {
            break;
        }
    }
    buffer[used] = 0;
    if (length) {
        *length = used;
    }
    return readAny;
}

void OS_SeekEnd(FILE* file) {
    if (file) {
        fseek(file, 0, SEEK_END);
    }
}

bool OS_FileExists(const char* path) {
    struct stat info;
    return stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

bool OS_FolderExists(const char* path) {
    struct stat info;
    return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

OSFolderResult OS_CreateFolder(const char* path) {
    if (mkdir(path, 0755) == 0) {
        return OS_FOLDER_CREATED;
    }
    // EEXIST is also reported when a plain file has the name, so the folder check decides.
    if (errno == EEXIST && OS_FolderExists(path)) {
        return OS_FOLDER_EXISTED;
    }
    return OS_FOLDER_FAILED;
}

bool OS_DeleteFile(const char* path) {
    return unlink(path) == 0;
}

bool OS_RenameFile(const char* from, const char* to) {
    return rename(from, to) == 0;
}

bool OS_AppendText(const char* path, const char* text) {
    FILE* file = fopen(path, "a+");
    if (!file) {
        return false;
    }
    bool ok = fputs(text, file) >= 0;
    // Buffered text may fail to reach the disk only at fclose, so its result counts. It stands
    // first in the condition so that the file is closed even after a failed write.
    ok = (fclose(file) == 0) && ok;
    return ok;
}

void OS_PrintError(const char* text) {
    fputs(text, stderr);
    fflush(stderr);
}

// Ignores case. With "*.txt" and "a.txt.txt", the mask runs out after the first ".txt"; the star
// then takes one more character at a time until the second ".txt" fits the end. A mask of "*.*"
// needs a dot in the name.
bool OS_MatchMask(const char* mask, const char* name) {
    // Iterative wildcard match with back-tracking to the last '*'.
    const char* starMask = nullptr;
    const char* starName = nullptr;
    while (*name) {
        unsigned char m = (unsigned char)*mask;
        unsigned char c = (unsigned char)*name;
        if (m == '*') {
            starMask = ++mask;
            starName = name;
        } else if (m == '?' || (m && tolower(m) == tolower(c))) {
            mask++;
            name++;
        } else if (starMask) {
            mask = starMask;
            name = ++starName;
        } else {
            return false;
        }
    }
    // Stars left at the end match nothing at all, so "a*" accepts "a".
    while (*mask == '*') {
        mask++;
    }
    return *mask == 0;
}

namespace {

bool FolderNameLess(const std::string& a, const std::string& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; i++) {
        int ca = tolower((unsigned char)a[i]);
        int cb = tolower((unsigned char)b[i]);
        if (ca != cb) {
            return ca < cb;
        }
    }
    if (a.size() != b.size()) {
        return a.size() < b.size();
    }
    // Names that differ only in case are ordered by their bytes, so the result does not depend on
    // the order readdir gives.
    return a < b;
}

}  // namespace

// Returns the number of files, or -1 if the folder cannot be opened. The visitor gets bare names
// without the folder, and only after the folder is closed, so changes it makes there do not
// disturb the listing.
int OS_ListFolder(const char* folder, const char* mask, OSFileVisitor visit, void* context) {
    DIR* dir = opendir(folder && folder[0] ? folder : ".");
    if (!dir) {
        return -1;
    }
    std::vector<std::string> names;
    std::string base = folder && folder[0] ? folder : ".";
    if (base.back() != '/') {
        base += '/';
    }
    while (dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0))) {
            continue;
        }
        if (!OS_MatchMask(mask, name)) {
            continue;
        }
        // Keeps regular files only; stat follows links, so a link to a regular file counts too.
        if (OS_FileExists((base + name).c_str())) {
            names.push_back(name);
        }
    }
    closedir(dir);
    std::sort(names.begin(), names.end(), FolderNameLess);
    for (const std::string& name : names) {
        visit(name.c_str(), context);
    }
    return (int)names.size();
}

bool OS_BeginWrite(OSWriteFile* out, const char* path) {
    out->file = nullptr;
    // A path that does not fit is refused, since a shortened one would name a different file.
    if (snprintf(out->path, sizeof(out->path), "%s", path) >= (int)sizeof(out->path) ||
        snprintf(out->tempPath, sizeof(out->tempPath), "%s.tmp", path) >= (int)sizeof(out->tempPath)) {
        return false;
    }
    out->file = fopen(out->tempPath, "wb");
    return out->file != nullptr;
}

bool OS_EndWrite(OSWriteFile* write) {
    if (!write->file) {
        return false;
    }
    bool ok = !ferror(write->file);
    // The data must be on disk before the rename, or a crash could leave the new name with
    // incomplete content. Each call comes before "&& ok", so the file is closed even when an
    // earlier step failed.
    ok = (fflush(write->file) == 0) && ok;
    ok = (fsync(fileno(write->file)) == 0) && ok;
    ok = (fclose(write->file) == 0) && ok;
    write->file = nullptr;
    if (ok) {
        // The rename replaces the target in one step; a reader sees either the old file or the new
        // one.
        ok = rename(write->tempPath, write->path) == 0;
    }
    if (!ok) {
        unlink(write->tempPath);
    }
    return ok;
}

void OS_CancelWrite(OSWriteFile* write) {
    if (write->file) {
        fclose(write->file);
        write->file = nullptr;
    }
    unlink(write->tempPath);
}

PLIXO_GAME_END
