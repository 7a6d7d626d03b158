// System layer: the log, failure reports and the program-wide flags that
// the start-up, the frame loop and the game share.
#pragma once

#include <cstdint>

#include "platform/program.h"

// ---------------------------------------------------------------------------
// Log and failure reports
// ---------------------------------------------------------------------------

// Set once the first log line of this run has been written; the first line
// replaces the previous run's log.
extern uint8_t sysLogStarted;

// Appends one formatted line to "user/log.<program word>.txt".
void Sys_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// An error: a marked block in the log and, unless fatal, an on-screen notice.
// The fatal form releases the pointer and closes the window; the caller then
// ends the program.
void Sys_Error(const char* message, const char* reporter, bool fatal);

// A warning: one log line with optional value and event parts, and the
// message with the value part as an on-screen notice. value and event may be
// empty (or null).
void Sys_Warning(const char* message, const char* value, const char* reporter, const char* event);
void Sys_WarningInt(const char* message, int value, const char* reporter, const char* event);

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
// Milliseconds the active mode advances this frame.
extern uint32_t sysFrameMs;
// The window has the focus (1 at program start).
extern uint8_t sysActive;
// The game is paused.
extern uint8_t sysPaused;

// ---------------------------------------------------------------------------
// Window
// ---------------------------------------------------------------------------

// Closes the program window and leaves the display mode as it was.
void Sys_KillWindow();

// Window and video state the drawing reads: the window's client size, the
// offset of the 800 x 600 virtual screen in it, the upscale filter
// (vid_upscale) and the synchronisation switch (vid_vsync above 0).
extern int32_t vidWidth;
extern int32_t vidHeight;
extern int32_t vidViewportX;
extern int32_t vidViewportY;
extern int32_t vidUpscale;
extern uint8_t vidVsync;

// 1 once the game thread's start-up chain has finished.
extern uint8_t sysReady;

// Draws the active mode once without presenting it (screen captures).
void Sys_DrawFrame(bool capture);
