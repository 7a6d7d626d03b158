// Shared by the files of the OS layer only.
#pragma once

#include "platform/sys/program.h"

#include <SDL.h>

PLIXO_GAME_BEGIN

// The one program window, or null.
SDL_Window* OS_SdlWindow();
// The thread that started the window system; true as well before it did.
bool OS_OnMainThread();
// Records the calling thread as the main thread (first caller wins).
void OS_RememberMainThread();
// Carries out a window call that another thread has asked for; main thread.
void OS_RunPendingMainCall();
// Registers the wake-up event once the event queue runs.
void OS_StartEventHooks();
// Lets pass the X error of a wake-up sent to a window that has just closed,
// and those of a window another program destroyed, and takes a broken
// connection to the server as the window's end; main thread, before the
// video starts.
void OS_HandleXErrors();
// SDL is about to make a window (OS_WatchGoneWindow follows, with the
// window or null); main thread.
void OS_ExpectNewWindow();
// Watches the program's new window for another program destroying it
// (nothing under another video driver); main thread.
void OS_WatchGoneWindow(SDL_Window* window);
// The program destroys its window itself: that is no loss.
void OS_ForgetGoneWindow();
// Takes what a window-system message of the event queue says of the
// watched window.
void OS_NoteWindowSystemEvent(const SDL_Event& event);
// True once, the first time it is asked after the watched window was
// destroyed by another program.
bool OS_TakeGoneWindow();

PLIXO_GAME_END
