// System layer: the log, failure reports and the program-wide flags that
// the start-up, the frame loop and the game share.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/sys/program.h"

PLIXO_GAME_BEGIN

struct OSEvent;

// ---------------------------------------------------------------------------
// Log and failure reports
// ---------------------------------------------------------------------------

// Set once the first log line of this run has been written; the first line
// replaces the previous run's log.
extern uint8_t sysLogStarted;

// Appends one formatted line to "user/log.<program word>.txt". A line that
// keeps coming (again within a second, more than a few times) is counted
// instead; the count is written as "<line> [N more like it]" once a second,
// and before any other line. Whatever the lines, the log says a few a
// second once past a burst (a start's and level loads' lines fit in it):
// lines past that are left out, and "[N lines left out]" is written once a
// second, before a new line after a quiet second, and by Sys_FlushLog. A
// kind of line (the format; a report's reporter and message) that keeps
// coming past the burst shares a few lines a second with the other such
// kinds, and leaves the burst to the rest; a warning or error of a kind not
// seen in the last seconds is written even when the rest is left out.
void Sys_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Writes the counts and the lines left out that are still to be written:
// the session's end.
void Sys_FlushLog();
// A level's load, from its beginning to its end (one begun within another
// ends with it): each kind of warning or error writes its first few lines
// of it, whether or not they repeat, and the end writes "<kind> [N more
// like it]" for the rest, so that one kind many times over leaves the
// load's other lines their room.
void Sys_BeginLoad();
void Sys_EndLoad();

// An error: a marked block in the log and, unless fatal, an on-screen notice.
// The fatal form releases the pointer and closes the window; the caller then
// ends the program.
void Sys_Error(const char* message, const char* reporter, bool fatal);

// A warning: one log line with optional value and event parts, and the
// message with the value part as an on-screen notice. value and event may be
// empty (or null).
void Sys_Warning(const char* message, const char* value, const char* reporter, const char* event);
void Sys_WarningInt(const char* message, int value, const char* reporter, const char* event);
// A warning whose value names what it is about (a keyword a level may not
// hold, a variable it may not set): past the first few of its kind in a
// load, the first of each name is still written, so that a level's log
// names each one however many of another came before it.
void Sys_WarningNamed(const char* message, const char* name, const char* reporter, const char* event);

// A warning that what a level holds can set off again and again (a ring of
// triggers that each fail to load their song, every line past a full
// table): made once a level, a repeat of the same message, value and
// reporter left out. The map clear forgets them for the next level.
void Sys_WarningOncePerLevel(const char* message, const char* value, const char* reporter, const char* event);
void Sys_WarningIntOncePerLevel(const char* message, int value, const char* reporter, const char* event);
void Sys_ForgetLevelReports();

// A start-up that cannot go on: says so on standard error (the program's
// name, the error the start-up ended on and where the log is) and gives the
// status the program ends with.
int Sys_StartFailed(const char* program);

// ---------------------------------------------------------------------------
// Program-wide state
// ---------------------------------------------------------------------------

// 1 from program start until the game start-up has finished.
extern uint8_t sysBooting;
// What the first game tick starts: 3 the start sequence, 1 the level in
// map_nextmap, 2 the sequence in map_sequence.
extern int32_t sysStartRequest;
// Lets challenges count in developer or cheat mode.
extern uint8_t sysUglyHack;

// User profile and data folder.
extern char sysUserName[64];
extern char sysGameWord[128];
extern char sysDataDir[256];
extern uint8_t sysModActive;

// The frame's system time in milliseconds, taken once per frame.
extern uint32_t sysRealClock;

// Switches read once after the configuration is built.
extern uint8_t sysShowBoxes;
extern uint8_t sysCheats;
extern uint8_t sysDeveloper;
extern uint8_t sysPromo;        // 0..2
extern uint8_t sysLobotomy;
extern uint8_t sysShowFps;
// Challenge progress counts and the progress file is written; 1 until the
// switches are read.
extern uint8_t sysChallengesOn;

// Reads the developer and display switches from their variables.
void Sys_ReadSwitches();

// ---------------------------------------------------------------------------
// Flags shared by the main thread and the game thread
// ---------------------------------------------------------------------------

// The game thread has finished its start-up; close requests and input
// resets are honoured from then on.
extern std::atomic<uint8_t> sysReady;
// 1: the game loop ends at its next check (close request, menu quit,
// Control and X); 2: the game thread has ended.
extern std::atomic<uint8_t> sysQuitRequest;
// The window has the focus.
extern std::atomic<uint8_t> sysActive;
// The next frame restarts the frame timers.
extern std::atomic<uint8_t> sysResume;
// The first inactive pass of the game thread updates sound once.
extern std::atomic<uint8_t> sysFocusSoundPending;
// The game thread is done; the main thread leaves its event loop.
extern std::atomic<uint8_t> sysTerminate;
// A focus change the game thread has not applied yet.
extern std::atomic<uint8_t> sysActivationPending;
// A close request of the window the game thread has not taken yet.
extern std::atomic<uint8_t> sysClosePending;
// Another program destroyed the window: the close it stands for ends the
// game without asking, as nothing can be shown or asked again.
extern std::atomic<uint8_t> sysWindowGone;
// Control and X went down together since the game thread's last pass: a
// press let go again within one long frame still ends the game.
extern std::atomic<uint8_t> sysQuitKeysPressed;
// The game thread's start-up failed (and was reported): the program ends
// with a failure status.
extern std::atomic<uint8_t> sysStartFailed;

// ---------------------------------------------------------------------------
// Window and video state
// ---------------------------------------------------------------------------

#define VID_SCREEN_WIDTH 800
#define VID_SCREEN_HEIGHT 600

// Client size of the window and its mode (0 windowed, 1 full screen,
// 2 borderless).
extern int32_t vidWidth;
extern int32_t vidHeight;
extern std::atomic<int32_t> vidWindowMode;
extern int32_t vidUpscale;
extern uint8_t vidVsync;
// Where the 800 x 600 virtual screen sits in the window.
extern int32_t vidViewportX;
extern int32_t vidViewportY;

// Reads the video variables into the video state and places the viewport.
void Sys_ReadVideoCvars();
// The 800 x 600 virtual screen in the middle of the window.
void Sys_PlaceViewport();
// A window (not an exclusive full-screen mode, which takes one of the
// display's own sizes or is refused) larger than the display it opens on
// would cost more to draw the larger it is, and show nothing more: its
// size is held to the display's with the "Setting out of range" warning
// naming the side's variable, which keeps its value for a larger display.
void Sys_HoldWindowToDisplay(const char* reporter);
// Creates the window in the mode of the video variables.
bool Sys_CreateWindow();
// Applies the video variables to the existing window; game thread.
void Sys_Resize();
// Falls back to an 800 x 600 window and saves that in the user's file.
void Sys_ResetVideo();
// Clears the window and puts the virtual screen's viewport and identity
// matrices in place; game thread, with the context current.
void Sys_ResetViewport();
// Closes the program window and leaves the display mode as it was.
void Sys_KillWindow();

// The window procedure: one event from the main thread's pump.
void Sys_WindowProc(const OSEvent* event);
// A focus change, on the main thread.
void Sys_Activate(bool active);
// Game thread: carries out what a focus change left to it (input reset,
// full-screen mode, frame timers).
void Sys_ApplyActivation();
// The main thread's event loop, until the game thread has ended.
void Sys_MessageLoop();

// ---------------------------------------------------------------------------
// Game thread and frame loop
// ---------------------------------------------------------------------------

// The game thread's body.
void Sys_InitThread();
// The first game's thread start in two steps: the context and the
// start-up chain (Sys_InitContext runs Sys_InitSubsystems); false when the
// start failed, which is reported and has closed the window.
bool Sys_InitContext();
bool Sys_InitSubsystems();
// One pass of the game loop; false once a quit is requested.
bool Sys_GameLoopPass();
// Marks the thread ready and runs the game loop until a quit is requested.
void Sys_RunGameLoop();
// Called after every frame pass when set: only a program built for the
// tests sets it, to tell them how far the game has run.
extern void (*sysPassHook)();
// The passes of the frame loop so far, and the milliseconds of play they
// ticked (each pass's step as the world took it; nothing while a menu, the
// editor or the pause holds the game).
extern uint32_t sysPassCount;
extern uint64_t sysPlayMs;
// Control and X held together, as the window procedure last saw them: the
// game thread's own copy of the keys is a pass behind, and would show a
// press already taken as a new one.
bool Sys_QuitKeysHeld();
// The game thread's last act: OpenGL and sound shut down when they were
// started, the context released and the main thread told to end.
void Sys_ShutdownThread(bool graphicsStarted, bool soundStarted);

// Timers in performance-counter ticks.
extern int64_t sysNow;
extern int64_t sysLastFrame;
extern int64_t sysFrameStart;
// When the last buffer swap returned; 0 before the first after a restart.
extern int64_t sysLastSwap;
extern int64_t sysPerfFreq;
extern double sysTicksPerMs;
extern uint8_t sysPriorityRaised;
// Milliseconds the active mode advances this frame, and the unclamped time
// of the last game tick.
extern uint32_t sysFrameMs;
extern uint32_t sysTickMs;
// The game tick never advances more than this in one pass: a long stall
// slows the world down instead of making it jump.
#define SYS_MAX_TICK_MS 77u
// Frames per second of the limiter.
extern uint8_t sysFrameCap;
// The frame rate shown in developer mode.
extern float sysFps;
extern int32_t sysFpsCount;
extern uint32_t sysFpsTime;
// The next frame ticks but draws nothing.
extern uint8_t sysSkipDraw;
// The current frame skips the sound update.
extern uint8_t sysSkipSoundUpdate;
// F12 was pressed: the next drawn frame is saved before its buffer swap,
// while the back buffer still holds it.
extern uint8_t sysScreenshotPending;
extern uint8_t sysPaused;

// Reads the performance-counter frequency.
void Sys_InitTimer();
// The timing at the start of a pass: after an inactive spell the timers
// restart and the thread drops its priority for one pass, else it raises
// it; sysNow is the counter now.
void Sys_BeginPass();
// Whole milliseconds from the start of the last pass to sysNow; a counter
// that went back counts as no time.
uint32_t Sys_ElapsedMs();
// The frame clock of a drawn frame, and the frame rate over 100 frames.
void Sys_CountFrame();
// A pad's menu press opens or closes the menu and puts the pointer of the
// mode now active in place.
void Sys_PadPause();
// Draws the first mode that applies: the menu, the editor, a sequence or
// the game.
void Sys_DrawActiveMode(bool capture);
// Sets all frame timers to the counter now.
void Sys_RestartFrameTimers();
// One frame of the game thread's loop.
void Sys_MainLoop();
// Each game's own pass while the game is paused.
void Sys_PausedPass();
// A function key that opens a menu page: outside the editor (and, unless
// SYS_MENU_KEYS_OVER_MENU, outside the menu), or for a developer key in
// developer mode wherever it is; notWithCheats leaves the key to the game
// tick's cheat keys in developer mode with cheats on. Each game has its
// own table.
struct SysMenuKey {
    int32_t key;
    int32_t page;
    uint8_t developer;
    uint8_t notWithCheats;
};
extern const SysMenuKey sysMenuKeys[];
extern const int32_t numSysMenuKeys;
// Opens the pages of the function keys pressed.
void Sys_MenuKeys();
// Waits out the rest of the frame: frames fall due one period of the cap
// (40 in the editor) after the last fell due.
void Sys_FrameLimit();
// The period of the frame cap in counter ticks.
int64_t Sys_FramePeriod();
// Whether more than a period has passed since the last swap returned: with
// vsync, swapping now would wait for one refresh more.
bool Sys_SwapLate();
void Sys_SwapDone();
// Draws the active mode once without presenting it; a capture leaves out
// the frame count, the notification and the frame rate.
void Sys_DrawFrame(bool capture);

PLIXO_GAME_END

// Each game's own frame settings.
#if PLIXO_GAME == 1
#include "first/platform/sys/sys.h"
#else
#include "platform/sys/sequel/sys.h"
#endif
