// Operating-system layer: the only code that talks to SDL and to the C
// library for time, threads, files and folders. Everything above it calls
// these OS_ functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// ---------------------------------------------------------------------------
// Time
// ---------------------------------------------------------------------------

// Millisecond clock. It never starts near zero: the game treats stamps of
// 500 ms or less as "unset".
uint32_t OS_Milliseconds();

// High-resolution counter and its ticks per second.
int64_t OS_PerformanceCounter();
int64_t OS_PerformanceFrequency();

void OS_Sleep(uint32_t milliseconds);
void OS_Yield();

struct OSLocalTime {
    int year;
    int month;   // 1..12
    int day;     // 1..31
    int hour;
    int minute;
    int second;
    int millisecond;
};
void OS_LocalTime(OSLocalTime* out);

// Tests replace the clocks with their own. A null member keeps the real one;
// OS_SetTimeHooks(nullptr) restores every real clock.
struct OSTimeHooks {
    uint32_t (*milliseconds)();
    int64_t (*counter)();
    int64_t frequency;  // 0 keeps the real frequency
    void (*sleep)(uint32_t milliseconds);
    void (*localTime)(OSLocalTime* out);
};
void OS_SetTimeHooks(const OSTimeHooks* hooks);

// ---------------------------------------------------------------------------
// Random numbers: one 15-bit linear congruential generator (0..32767).
// ---------------------------------------------------------------------------

void OS_SeedRandom(uint32_t seed);
int OS_Random();
// Tests may replace the generator; null restores it.
void OS_SetRandomHook(int (*generator)());

// ---------------------------------------------------------------------------
// User
// ---------------------------------------------------------------------------

// The account name of the user running the program, "System" when it cannot
// be read. Always terminated, cut to the buffer.
void OS_UserName(char* out, size_t size);

// ---------------------------------------------------------------------------
// Files and folders
// ---------------------------------------------------------------------------

// Opens a file by its exact name (modes as fopen: "rt", "rb", "a+" ...).
FILE* OS_OpenFile(const char* path, const char* mode);
void OS_CloseFile(FILE* file);

// Reads one text line like fgets: at most size - 1 characters, the line
// break included. LF, CR-LF and a lone CR all end a line and come back as a
// single '\n'. False at the end of the file when nothing was read.
bool OS_ReadLine(FILE* file, char* buffer, int size);

bool OS_FileExists(const char* path);
bool OS_FolderExists(const char* path);

enum OSFolderResult {
    OS_FOLDER_CREATED,
    OS_FOLDER_EXISTED,
    OS_FOLDER_FAILED,
};
OSFolderResult OS_CreateFolder(const char* path);

bool OS_DeleteFile(const char* path);
bool OS_RenameFile(const char* from, const char* to);

// Appends text to a file (opened and closed in the call). False when the
// file cannot be opened or written.
bool OS_AppendText(const char* path, const char* text);

// Whether a file name matches a mask of '*' and '?' wildcards; letters are
// compared without regard to case.
bool OS_MatchMask(const char* mask, const char* name);

// Calls visit for every plain file of a folder whose name matches the mask,
// in case-insensitive byte order (ties broken by the raw bytes), so results
// never depend on the file system. Returns the number of names visited, -1
// when the folder cannot be read.
typedef void (*OSFileVisitor)(const char* name, void* context);
int OS_ListFolder(const char* folder, const char* mask, OSFileVisitor visit, void* context);

// Files the program writes are written to a temporary name and renamed over
// the old file once complete, so a crash never leaves a half-written file.
struct OSWriteFile {
    FILE* file;
    char path[512];
    char tempPath[528];
};
// Opens the temporary file; false (and nothing created) when it cannot.
bool OS_BeginWrite(OSWriteFile* out, const char* path);
// Flushes, closes and renames into place. False, with the old file left
// untouched, when any step failed.
bool OS_EndWrite(OSWriteFile* write);
// Drops the temporary file.
void OS_CancelWrite(OSWriteFile* write);

// ---------------------------------------------------------------------------
// OpenGL: entry points, swap interval, drawable and desktop sizes. All but
// OS_DesktopSize need the OpenGL context current on the calling thread.
// ---------------------------------------------------------------------------

// An OpenGL entry point by name; null when the driver lacks it.
void* OS_GL_GetProcAddress(const char* name);

// The swap-control extensions in the names the engine tests for:
// "WGL_EXT_swap_control" when the context can set a swap interval and
// "WGL_EXT_swap_control_tear" when it also offers adaptive synchronisation.
// Null when the window system's extensions cannot be queried.
const char* OS_GL_SwapExtensions();

// Sets the swap interval (0 off, 1 every retrace, -1 adaptive). An adaptive
// interval that the driver refuses falls back to 1. False when refused.
bool OS_GL_SetSwapInterval(int interval);

// The size in pixels of the current context's drawable; 0 x 0 without one.
void OS_GL_DrawableSize(int* width, int* height);

// The desktop's display mode. False when there is no display to ask.
bool OS_DesktopSize(int* width, int* height);

// Tests may stand in for the driver's swap control: the extension answer
// and the interval call (0 accepted, -1 refused, as SDL answers). A null
// member keeps the real one; OS_GL_SetHooks(nullptr) restores both.
struct OSGLHooks {
    const char* (*swapExtensions)();
    int (*setSwapInterval)(int interval);
};
void OS_GL_SetHooks(const OSGLHooks* hooks);
