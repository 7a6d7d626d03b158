// Errors the X window system reports back to the program, a window that
// another program destroys, and a connection to the server that breaks.
//
// SDL wakes a thread waiting for events by sending a message to the
// program's window over a connection of its own; when the game thread's
// last wake-up is still on its way as the main thread closes the window,
// the server answers that the window is gone, and Xlib's own handler would
// end the program with a failure status for it. Such a message had nowhere
// left to go and no one waiting for it, so that one error is let pass.
//
// Another program may destroy the window (a window manager's kill, a
// script's windowclose). Every request the program still makes on it
// (SDL's input selections, the buffer swaps, the window's own destruction
// at the end) is then answered with an error that would end the program
// the same way: those errors are let pass, and the window's end is taken
// as a close, so that the session ends in order.
//
// The software OpenGL driver asks the window's size before it draws into
// it again, and SDL asks its attributes as it makes the OpenGL context and
// as it shows, hides or reframes the window; both take the answer about a
// window that is gone from memory the failed request never wrote, and the
// driver then draws far outside its buffers, SDL reads a visual from
// nowhere. The program's own XGetGeometry and XGetWindowAttributes (the
// programs export them, so the libraries find them before the X library's)
// answer such a request with a window of no size, of the screen's own
// visual, and shown: SDL then neither maps it nor waits for a frame change
// to show it again.
//
// SDL waits for the server to say that the window is shown or hidden in
// XIfEvent, which never returns when the window went first, nor once the
// connection broke. The program's own XIfEvent also ends its wait when the
// window is known to be gone, when its destruction comes in, or when the
// connection broke.
//
// A connection breaks when the server ends or kills the program's client
// (xkill). Xlib would then end the program with a failure status; on every
// connection the program opens (the programs export XOpenDisplay), the
// program goes on instead, each request on it failing from then on, and
// the loss is taken as the window's end, so that the session ends as a
// close ends it, its files written whole.
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>
#include <poll.h>

#include <atomic>
#include <cstdio>

#include <SDL_syswm.h>

#include "platform/os/os_internal.h"

// Last: the library's own lock (LockDisplay), with macros (min, max) that
// the C++ headers would take for theirs.
#include <X11/Xlibint.h>

PLIXO_GAME_BEGIN

namespace {

int (*previousErrorHandler)(Display*, XErrorEvent*) = nullptr;
bool handlerInstalled = false;

// The program's window as the X server names it (0 when none is watched),
// the last one the program had (its errors pass once it is destroyed), and
// whether another program destroyed the watched one. Errors are reported
// on whichever thread reads the connection.
std::atomic<unsigned long> watchedWindow{0};
std::atomic<unsigned long> lastWindow{0};
std::atomic<bool> windowGone{false};
std::atomic<bool> goneTaken{false};
// While SDL makes a window its name is not known yet: a window destroyed
// as soon as it was made is remembered by the error of SDL's next request
// on it.
std::atomic<bool> windowComing{false};
std::atomic<unsigned long> goneWhileComing{0};
std::atomic<Display*> watchedDisplay{nullptr};
// The last window the program had is known to be gone, whoever destroyed
// it: what SDL waits for on it will not come.
std::atomic<bool> lastWindowGone{false};

// A connection to the server broke; the name of its display, written once
// before the flag is set.
std::atomic<bool> ioHandlerInstalled{false};
std::atomic<bool> lostNameTaken{false};
std::atomic<bool> displayLost{false};
char lostDisplayName[128];

// A request on a window that no longer exists.
bool NoSuchWindow(const XErrorEvent* error) {
    return error->error_code == BadWindow || error->error_code == BadDrawable;
}

int OnXError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) {
        return 0;
    }
    unsigned long window = watchedWindow.load();
    if (window != 0 && error->resourceid == window && NoSuchWindow(error)) {
        windowGone = true;
        lastWindowGone = true;
        return 0;
    }
    if (windowComing && NoSuchWindow(error)) {
        goneWhileComing = error->resourceid;
        return 0;
    }
    if (error->resourceid == lastWindow.load() && NoSuchWindow(error)) {
        lastWindowGone = true;
        return 0;
    }
    // What hangs on the window (its drawing surfaces, the pictures put on
    // it) follows it; the session is ending.
    if (windowGone) {
        return 0;
    }
    return previousErrorHandler ? previousErrorHandler(display, error) : 0;
}

// Xlib calls this on whichever thread finds a connection broken, before
// the handler of that connection (KeepRunning) that would otherwise end
// the program.
int OnDisplayLost(Display* display) {
    if (!lostNameTaken.exchange(true)) {
        const char* name = display ? DisplayString(display) : nullptr;
        snprintf(lostDisplayName, sizeof(lostDisplayName), "%s", name && name[0] ? name : "(unnamed)");
        displayLost = true;
    }
    return 0;
}

// Xlib, expecting the program to end, has let go of its lock on the
// connection and kept the connection to the calling thread (as
// XLockDisplay does): going on, the other threads would wait for the
// connection forever, and the caller would let go of the lock once more.
// Both are put back as they were.
void KeepRunning(Display* display, void*) {
    XUnlockDisplay(display);
    LockDisplay(display);
}

// A DestroyNotify of the program's last window.
bool EndOfLastWindow(const XEvent* event) {
    unsigned long window = lastWindow.load();
    return window != 0 && event->type == DestroyNotify && event->xdestroywindow.window == window;
}

}  // namespace

void OS_HandleXErrors() {
    if (handlerInstalled) {
        return;
    }
    handlerInstalled = true;
    previousErrorHandler = XSetErrorHandler(OnXError);
    XSetIOErrorHandler(OnDisplayLost);
    ioHandlerInstalled = true;
}

void OS_ExpectNewWindow() {
    goneWhileComing = 0;
    lastWindowGone = false;
    windowComing = true;
}

void OS_WatchGoneWindow(SDL_Window* window) {
    windowComing = false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!handlerInstalled || !window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    watchedDisplay = info.info.x11.display;
    goneTaken = false;
    watchedWindow = info.info.x11.window;
    lastWindow = info.info.x11.window;
    windowGone = goneWhileComing.load() == info.info.x11.window;
    lastWindowGone = windowGone.load();
    // The server tells of the window's destruction as an event of its own,
    // which SDL hands on only as a window-system message.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void OS_ForgetGoneWindow() {
    // The program's own destruction of its window is no loss.
    watchedWindow = 0;
    watchedDisplay = nullptr;
}

void OS_NoteWindowSystemEvent(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11) {
        return;
    }
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type == DestroyNotify && x.xdestroywindow.window != 0 && x.xdestroywindow.window == watchedWindow.load()) {
        windowGone = true;
        lastWindowGone = true;
    }
}

bool OS_WindowGone() {
    if (displayLost) {
        return true;
    }
    unsigned long window = watchedWindow.load();
    Display* display = watchedDisplay.load();
    if (!windowGone && window != 0 && display) {
        // A request that must be answered: it fails for a window that is
        // gone (and the handler above hears of it).
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, window, &attributes)) {
            windowGone = true;
        }
    }
    return windowGone;
}

bool OS_TakeGoneWindow() {
    return (windowGone || displayLost) && !goneTaken.exchange(true);
}

bool OS_LostDisplay(char* name, size_t size) {
    if (!displayLost) {
        return false;
    }
    snprintf(name, size, "%s", lostDisplayName);
    return true;
}

namespace {

// What a wait for an event asks for, and the end of the program's window
// besides.
struct EventWait {
    Bool (*predicate)(Display*, XEvent*, XPointer);
    XPointer arg;
};

Bool AskedOrWindowEnd(Display* display, XEvent* event, XPointer context) {
    const EventWait* wait = (const EventWait*)context;
    if (wait->predicate(display, event, wait->arg)) {
        return True;
    }
    if (EndOfLastWindow(event)) {
        lastWindowGone = true;
        if (event->xdestroywindow.window == watchedWindow.load()) {
            windowGone = true;
        }
        return True;
    }
    return False;
}

// Whether an event wait may still end as asked.
bool WaitCanEnd() {
    return !lastWindowGone && !displayLost;
}

// Xlib's own handler would end the program when the connection breaks.
void KeepRunningOnLoss(Display* display) {
    if (display && ioHandlerInstalled) {
        XSetIOErrorExitHandler(display, KeepRunning, nullptr);
    }
}

}  // namespace

PLIXO_GAME_END

// Outside the program's namespace, under the library's own name and with
// its own declaration, so that it stands in for the library's function.
extern "C" Status XGetGeometry(Display* display, Drawable drawable, Window* root, int* x, int* y,
                               unsigned int* width, unsigned int* height, unsigned int* border,
                               unsigned int* depth) {
    using Query = Status (*)(Display*, Drawable, Window*, int*, int*, unsigned int*, unsigned int*,
                             unsigned int*, unsigned int*);
    static Query library = (Query)dlsym(RTLD_NEXT, "XGetGeometry");
    Status status = library ? library(display, drawable, root, x, y, width, height, border, depth) : 0;
    if (!status) {
        *root = 0;
        *x = *y = 0;
        *width = *height = *border = *depth = 0;
    }
    return status;
}

extern "C" Status XGetWindowAttributes(Display* display, Window window, XWindowAttributes* attributes) {
    using Query = Status (*)(Display*, Window, XWindowAttributes*);
    static Query library = (Query)dlsym(RTLD_NEXT, "XGetWindowAttributes");
    Status status = library ? library(display, window, attributes) : 0;
    if (!status) {
        *attributes = XWindowAttributes{};
        attributes->map_state = IsViewable;
        attributes->c_class = InputOutput;
        if (display) {
            int screen = DefaultScreen(display);
            attributes->root = RootWindow(display, screen);
            attributes->visual = DefaultVisual(display, screen);
            attributes->depth = DefaultDepth(display, screen);
            attributes->colormap = DefaultColormap(display, screen);
            attributes->screen = ScreenOfDisplay(display, screen);
        }
    }
    return status;
}

extern "C" int XIfEvent(Display* display, XEvent* event, Bool (*predicate)(Display*, XEvent*, XPointer),
                        XPointer arg) {
    EventWait wait = {predicate, arg};
    while (!XCheckIfEvent(display, event, AskedOrWindowEnd, (XPointer)&wait)) {
        if (!WaitCanEnd()) {
            // As if the window's destruction had come in: the caller's
            // window is gone or can no longer be reached.
            *event = XEvent{};
            event->type = DestroyNotify;
            event->xdestroywindow.display = display;
            event->xdestroywindow.event = event->xdestroywindow.window = lastWindow.load();
            return 0;
        }
        // Until the server says more. Another thread may read what it says
        // into the queue first, so the wait is short.
        struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 10);
    }
    return 0;
}

extern "C" Display* XOpenDisplay(const char* name) {
    using Open = Display* (*)(const char*);
    static Open library = (Open)dlsym(RTLD_NEXT, "XOpenDisplay");
    Display* display = library ? library(name) : nullptr;
    KeepRunningOnLoss(display);
    return display;
}
