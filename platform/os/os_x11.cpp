// Errors the X window system reports back to the program. SDL wakes a
// thread waiting for events by sending a message to the program's window
// over a connection of its own; when the game thread's last wake-up is
// still on its way as the main thread closes the window, the server
// answers that the window is gone, and Xlib's own handler would end the
// program with a failure status for it. Such a message had nowhere left
// to go and no one waiting for it, so that one error is let pass.
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include "platform/os/os_internal.h"

PLIXO_GAME_BEGIN

namespace {

int (*previousErrorHandler)(Display*, XErrorEvent*) = nullptr;
bool handlerInstalled = false;

int OnXError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) {
        return 0;
    }
    return previousErrorHandler ? previousErrorHandler(display, error) : 0;
}

}  // namespace

void OS_PassGoneWindowErrors() {
    if (handlerInstalled) {
        return;
    }
    handlerInstalled = true;
    previousErrorHandler = XSetErrorHandler(OnXError);
}

PLIXO_GAME_END
