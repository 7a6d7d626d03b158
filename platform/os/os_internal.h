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
// Lets pass the X error of a wake-up sent to a window that has just closed;
// main thread, once the X video driver runs.
void OS_PassGoneWindowErrors();

PLIXO_GAME_END
