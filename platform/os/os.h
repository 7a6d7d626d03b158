// Operating-system layer: the only code that talks to SDL and to the C
// library for time, threads, files and folders. Everything above it calls
// these OS_ functions.
#pragma once

#include "platform/sys/program.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

PLIXO_GAME_BEGIN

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
// single '\n'. False at the end of the file when nothing was read. With
// length, it gets the characters stored: more than strlen finds when the
// line held a NUL byte.
bool OS_ReadLine(FILE* file, char* buffer, int size, int* length = nullptr);

// Moves an open file to its end: nothing more is read from it.
void OS_SeekEnd(FILE* file);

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
// Writes text to standard error, where whoever started the program sees it.
void OS_PrintError(const char* text);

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

// ---------------------------------------------------------------------------
// Sound
// ---------------------------------------------------------------------------
// A small sound engine: sounds loaded from Ogg Vorbis or Wave files, either
// decoded whole (samples) or decoded as they play (streams), played on a
// fixed set of channels that sit in a tree of channel groups. The game
// thread makes every call; the mixer runs in the audio callback under a
// lock, and streams decode ahead on the engine's own decoder thread.
// Results are OSSoundResult codes.

// The version this engine reports, in the form 0x00MMmmpp.
#define OS_SOUND_VERSION 0x00020215u
#define OS_SOUND_MAX_CHANNELS 64
#define OS_SOUND_MAX_GROUPS 16
#define OS_SOUND_MAX_SOUNDS 1536
#define OS_SOUND_MAX_STREAMS 8
// Frames per second of the mixed output (interleaved stereo, 16 bits).
#define OS_SOUND_OUTPUT_RATE 44100
// The least important priority; 0 is the most important.
#define OS_SOUND_PRIORITY_LEAST 256
// Priority of a channel until it is given its own.
#define OS_SOUND_PRIORITY_DEFAULT 128

enum OSSoundResult {
    OS_SOUND_OK = 0,
    OS_SOUND_ERR_FILE_NOT_FOUND,   // no file of that name
    OS_SOUND_ERR_FORMAT,           // not a playable Ogg Vorbis or Wave file
    OS_SOUND_ERR_INVALID_HANDLE,   // no such sound or group; a channel that ended or was stolen
    OS_SOUND_ERR_INVALID_PARAM,
    OS_SOUND_ERR_NO_CHANNEL,       // every channel plays something more important
    OS_SOUND_ERR_TAG_NOT_FOUND,
    OS_SOUND_ERR_UNINITIALIZED,    // the system is not created or not initialised
    OS_SOUND_ERR_OUTPUT,           // the audio device could not be opened
    OS_SOUND_ERR_MEMORY,           // a table of the engine is full
};

// Mode bits of a sound.
#define OS_SOUND_LOOP_OFF 0u
#define OS_SOUND_LOOP_NORMAL 1u
// Decoded as it plays instead of whole at load. A stream plays on one
// channel at a time: playing it again restarts it from its beginning.
#define OS_SOUND_STREAM 2u

struct OSSound;
// 0 names the master group, the root of the tree; -1 none.
typedef int32_t OSSoundGroup;
// A playing channel. Handles carry a generation, so the handle of a channel
// that ended or was taken over by another sound stays invalid. 0 is none.
typedef uint32_t OSChannel;

// The system: created, then initialised with its channel count (at most
// OS_SOUND_MAX_CHANNELS), which opens the output. OS_SoundClose stops every
// channel, releases every sound and group, closes the output and returns
// the engine to its uncreated state; it is safe to call at any time.
OSSoundResult OS_SoundCreateSystem();
OSSoundResult OS_SoundGetVersion(uint32_t* version);
OSSoundResult OS_SoundInit(int32_t channels);
void OS_SoundClose();
// Once per frame. Streams decode ahead on the engine's own thread; this
// wakes it (without it, with the null output, streams decode a share of
// their buffers here).
OSSoundResult OS_SoundUpdate();
// Returns once every playing stream has decoded as far ahead as its buffer
// holds: tests wait for the decoder thread with it.
void OS_SoundWaitStreams();

// Channel groups. A new group hangs below the master group; a group's
// volume multiplies into every group and channel below it.
OSSoundResult OS_SoundCreateGroup(const char* name, OSSoundGroup* out);
OSSoundResult OS_SoundAddGroup(OSSoundGroup parent, OSSoundGroup child);
OSSoundResult OS_SoundSetGroupVolume(OSSoundGroup group, float volume);
OSSoundResult OS_SoundGetGroupVolume(OSSoundGroup group, float* volume);
// Its channels and sub-groups move to the master group.
OSSoundResult OS_SoundReleaseGroup(OSSoundGroup group);

// Sounds. The file's content decides its format; a missing file gives
// OS_SOUND_ERR_FILE_NOT_FOUND.
OSSoundResult OS_SoundLoad(const char* path, uint32_t mode, OSSound** out);
// Switches looping on or off for the sound's channels.
OSSoundResult OS_SoundSetMode(OSSound* sound, uint32_t loopMode);
// Loop points in milliseconds; an end at or before the start loops the
// whole sound.
OSSoundResult OS_SoundSetLoopPoints(OSSound* sound, uint32_t startMs, uint32_t endMs);
OSSoundResult OS_SoundGetLength(OSSound* sound, uint32_t* milliseconds);
// Tags are the comments of an Ogg Vorbis stream ("NAME=value"), however
// many, found by their whole name regardless of case. Samples and Wave
// files have none.
OSSoundResult OS_SoundGetNumTags(OSSound* sound, int32_t* count);
OSSoundResult OS_SoundGetTag(OSSound* sound, const char* name, char* out, size_t size);
// Stops the sound's channels and frees it.
OSSoundResult OS_SoundRelease(OSSound* sound);

// Channels. Playing takes a free channel, or, when all play, the least
// important one (largest priority number; among equals the least audible,
// then the oldest) unless that one is more important than the new sound's
// default priority. The
// channel plays at the sound's own rate, volume 1, centred.
OSSoundResult OS_SoundPlay(OSSound* sound, OSSoundGroup group, bool paused, OSChannel* out);
OSSoundResult OS_ChannelSetVolume(OSChannel channel, float volume);
// -1 left .. 1 right.
OSSoundResult OS_ChannelSetPan(OSChannel channel, float pan);
// Playback rate in frames per second of the sound.
OSSoundResult OS_ChannelSetFrequency(OSChannel channel, float hz);
// 0 (most important) .. OS_SOUND_PRIORITY_LEAST.
OSSoundResult OS_ChannelSetPriority(OSChannel channel, int32_t priority);
OSSoundResult OS_ChannelSetPaused(OSChannel channel, bool paused);
OSSoundResult OS_ChannelStop(OSChannel channel);
// False (with OS_SOUND_OK) for a channel that ended or was stolen; a
// paused channel plays.
OSSoundResult OS_ChannelIsPlaying(OSChannel channel, bool* playing);
OSSoundResult OS_ChannelGetPosition(OSChannel channel, uint32_t* milliseconds);

// What a channel plays and how: kept by the mixer for every channel.
struct OSChannelSettings {
    OSSound* sound;
    OSSoundGroup group;
    float volume;
    float pan;
    float frequency;
    int32_t priority;
};

// What a channel is set to, for checks.
struct OSChannelInfo : OSChannelSettings {
    bool paused;
    float audibility;  // volume times the volumes of its groups up to the master
};
OSSoundResult OS_ChannelGetInfo(OSChannel channel, OSChannelInfo* out);
// Channels that play (paused ones included).
int32_t OS_SoundChannelsPlaying();

// Mixes frames of interleaved stereo into out. The audio callback uses it;
// with the null output nothing else mixes, so tests render on demand.
void OS_SoundRender(int16_t* out, int32_t frames);

// Tests replace the output and can make the system fail. Null restores the
// defaults (the audio device, the engine's own version, no failures).
struct OSSoundHooks {
    bool nullOutput;
    uint32_t version;  // 0 reports OS_SOUND_VERSION
    bool failInit;
    bool decodeThread;  // with the null output, streams decode on their own thread as with a device
};
void OS_SetSoundHooks(const OSSoundHooks* hooks);

// Window and OpenGL context
// ---------------------------------------------------------------------------

// Starts the window system. The thread that first calls it is the main
// thread: window calls made on another thread are carried out there by the
// event pump (the caller waits), so only the main thread touches the window.
// windowClass, when given, names the program's windows to the window
// system (the X11 class and the Wayland application id); it only counts
// for the call that starts the system. Further calls only report whether
// the window system runs.
bool OS_InitVideo(const char* windowClass = nullptr);
void OS_ShutdownVideo();
// Whether the window system shows windows on a screen: false for SDL's
// off-screen and dummy drivers, which it falls back to without a display.
bool OS_HasDisplay();

enum OSWindowMode {
    OS_WINDOWED = 0,
    OS_FULLSCREEN = 1,    // an exclusive display mode of exactly the size
    OS_BORDERLESS = 2,    // a plain window at 0, 0
};

enum OSWindowResult {
    OS_WINDOW_OK,
    OS_WINDOW_MODE_REFUSED,     // no display mode of exactly that size; nothing changed
    OS_WINDOW_NO_PIXEL_FORMAT,  // a window works, but not with the OpenGL format asked for
    OS_WINDOW_FAILED,
};

// Creates the one window, hidden, with an OpenGL format of RGBA, no depth,
// 8 stencil bits and double buffering. Windowed windows are placed at
// 25, 70 with a client area of exactly width by height. Without a display
// (OS_HasDisplay) no window is made: OS_WINDOW_FAILED.
OSWindowResult OS_CreateWindow(const char* title, int mode, int width, int height);
// The window's icon from 8-bit RGBA pixels, top row first.
void OS_SetWindowIcon(const uint8_t* rgba, int width, int height);
// Applies a mode and size to the existing window.
OSWindowResult OS_SetWindowMode(int mode, int width, int height);
void OS_DestroyWindow();
bool OS_HasWindow();
// Whether another program destroyed the window, asking the window system
// when it has not told so yet, or the connection to the window system
// broke; false under a window system that cannot tell. Any thread.
bool OS_WindowGone();
// Whether the connection to the window system broke (the server ended, or
// it dropped the program); the name of its display in name.
bool OS_LostDisplay(char* name, size_t size);
// Shows the window normally (restored when it was minimised), raises it
// and gives it the keyboard focus.
void OS_ShowWindow();
// Whether the window system reports the window minimised.
bool OS_WindowMinimized();
void OS_MinimizeWindow();
// Leaves an exclusive display mode (the window stays).
void OS_RestoreDesktopMode();
void OS_ShowCursor(bool show);
// Confined, the pointer cannot leave the window and reports relative motion.
void OS_ConfineCursor(bool confine);
// The client area on the desktop: x, y, width, height (zeros without a window).
void OS_WindowClientRect(int32_t rect[4]);
// The size of the display the window is on, or before there is a window,
// of the one a window opens on (the first). False while the window system
// is not started or shows nothing on a screen.
bool OS_WindowDisplaySize(int* width, int* height);

// The OpenGL compatibility context, created on and made current to the
// calling thread (the game thread).
bool OS_GL_CreateContext();
bool OS_GL_MakeCurrent();
// Releases and deletes the context of the calling thread.
void OS_GL_DeleteContext();
void OS_GL_SwapBuffers();
// Buffer swaps asked for since the start, so tests can count drawn frames
// without a window.
uint32_t OS_GL_SwapCount();

// ---------------------------------------------------------------------------
// Events: what the main thread's event pump hands to the window procedure
// ---------------------------------------------------------------------------

enum OSEventType {
    OS_EVENT_NONE,
    OS_EVENT_ACTIVATE,  // active: 1 gained the focus, 0 lost it or minimised
    OS_EVENT_CLOSE,     // the window's close button, or the system asks to quit
    OS_EVENT_KEY,       // key: Windows virtual-key code by US key position
    OS_EVENT_MOUSE,     // relative motion, button changes and the wheel
    OS_EVENT_GONE,      // another program destroyed the window, or the display was lost
};

// Key packet flags.
#define OS_KEY_BREAK 1  // the key went up
// Mouse packet button flags.
#define OS_MOUSE_LEFT_DOWN 0x0001
#define OS_MOUSE_LEFT_UP 0x0002
#define OS_MOUSE_RIGHT_DOWN 0x0004
#define OS_MOUSE_RIGHT_UP 0x0008
#define OS_MOUSE_MIDDLE_DOWN 0x0010
#define OS_MOUSE_MIDDLE_UP 0x0020
#define OS_MOUSE_WHEEL 0x0400
// One wheel notch; positive away from the user.
#define OS_WHEEL_STEP 120

struct OSEvent {
    OSEventType type;
    int32_t active;       // OS_EVENT_ACTIVATE
    int32_t key;          // OS_EVENT_KEY: 1..255
    int32_t keyFlags;     // OS_EVENT_KEY: OS_KEY_BREAK when up
    int32_t dx, dy;       // OS_EVENT_MOUSE: motion, y down
    int32_t buttonFlags;  // OS_EVENT_MOUSE: OS_MOUSE_* flags
    int32_t wheel;        // OS_EVENT_MOUSE with OS_MOUSE_WHEEL
};

// Main thread: waits up to timeout ms for the next event and translates it.
// False when the time ran out or the event meant nothing to the program.
// Window calls from other threads are carried out while it waits.
bool OS_WaitEvent(OSEvent* out, uint32_t timeoutMs);
// Wakes a waiting OS_WaitEvent from any thread.
void OS_WakeEventLoop();
// The Windows virtual-key code of a key position (USB usage number), 0 when
// the program has no code for it. Left and right modifiers give the common
// Shift, Control and Alt codes.
int32_t OS_VirtualKey(int32_t scancode);

// The keys held down right now, by Windows virtual-key code (1 down), as
// the window system last reported them.
void OS_KeyboardState(uint8_t down[256]);
// Tests stand in for the window system's keyboard; null restores it.
void OS_SetKeyboardHook(void (*state)(uint8_t down[256]));

// Test hook: pushes a synthetic system event that OS_WaitEvent then delivers
// like a real one, so tests need no window manager. Needs the window system
// or OS_InitEvents.
enum OSTestEvent {
    OS_TEST_CLOSE,   // a close request
    OS_TEST_FOCUS,   // a: 1 gained, 0 lost
    OS_TEST_KEY,     // a: key position (USB usage number), b: 1 down, 0 up
    OS_TEST_MOTION,  // a, b: relative motion
    OS_TEST_BUTTON,  // a: 0 left, 1 right, 2 middle; b: 1 down, 0 up
    OS_TEST_WHEEL,   // a: notches, positive away from the user
};
void OS_InjectEvent(OSTestEvent kind, int32_t a, int32_t b);
// Starts only the event queue (no display needed), for tests.
bool OS_InitEvents();
void OS_ShutdownEvents();
// For tests that run the program: from now on the process answers SIGUSR1
// with a press of Control and X (the next one with their release, and so
// on) and SIGUSR2 with a close request. Only a
// program built for the tests calls it; a player's program leaves the
// signals alone.
void OS_EnableTestSignals();
// For tests that run the program: the process stops itself (SIGSTOP) the
// first time the window is about to be shown, just after the look whether
// it is still there, so that the test can destroy it at that moment and let
// the program go on. Only a program built for the tests calls it.
void OS_StopBeforeFirstShow();

// ---------------------------------------------------------------------------
// Threads
// ---------------------------------------------------------------------------

// Starts the one game thread. False when it cannot be created.
bool OS_StartThread(void (*body)());
// Waits for the game thread to end and releases it.
void OS_JoinThread();

enum OSThreadPriority {
    OS_PRIORITY_BELOW_NORMAL,
    OS_PRIORITY_NORMAL,
    OS_PRIORITY_ABOVE_NORMAL,
    OS_PRIORITY_HIGHEST,
};
// Sets the calling thread's priority relative to where it started. False
// when the system does not allow it (raising needs privileges on Linux).
bool OS_SetThreadPriority(OSThreadPriority priority);

// ---------------------------------------------------------------------------
// Gamepads: four slots filled by the game controllers the system finds,
// plugged in or out at any time.
// ---------------------------------------------------------------------------

#define OS_MAX_PADS 4

// Pad state in the engine's layout: button bits as the PAD_ codes of the
// input module, triggers 0..255, sticks -32768..32767 with y up.
struct OSPadState {
    uint16_t buttons;
    uint8_t leftTrigger;
    uint8_t rightTrigger;
    int16_t thumbLX, thumbLY;
    int16_t thumbRX, thumbRY;
};

// Starts the controller subsystem (once; later calls only report it).
bool OS_InitGamepads();
void OS_ShutdownGamepads();
// Takes in pads plugged in since the last call and drops those unplugged.
void OS_RefreshGamepads();
// False, with a zeroed state, when no pad sits in the slot.
bool OS_PadState(int32_t pad, OSPadState* out);
// Whether the pad in the slot is a gamepad (a controller with the usual
// layout).
bool OS_PadIsGamepad(int32_t pad);
// Rumble with the two motors 0..65535 for a time; false when the pad has
// none or no pad sits in the slot.
bool OS_PadRumble(int32_t pad, uint16_t low, uint16_t high, uint32_t milliseconds);

PLIXO_GAME_END
