#include "tests/support/x11_probe.h"

#include <chrono>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

X11Probe::X11Probe() {
    display = XOpenDisplay(nullptr);
}

X11Probe::~X11Probe() {
    if (display) {
        XCloseDisplay(display);
    }
}

namespace {

// The values of a CARD32 property, empty when it is missing.
std::vector<unsigned long> Cardinals(Display* display, Window window, const char* name) {
    std::vector<unsigned long> values;
    Atom property = XInternAtom(display, name, True);
    if (property == None) {
        return values;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1 << 20, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
        if (format == 32) {
            // Xlib hands 32-bit items over as longs.
            const unsigned long* items = (const unsigned long*)data;
            values.assign(items, items + count);
        }
        XFree(data);
    }
    return values;
}

// The time stamp of an event sent, later than every one before it, as the
// X server stamps its own. Events of one stamp would look like a key's
// auto-repeat: a toolkit drops a release that a press of the same key at
// the same time follows, so a slow frame that finds two taps of one key
// waiting would lose one event of them.
Time NextEventTime() {
    static Time last = 0;
    Time now = (Time)std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
                   .count();
    last = now > last + 10 ? now : last + 10;
    return last;
}

// The windows a probe looks at belong to other programs, which may destroy
// them at any moment (a program makes and drops windows of its own as it
// starts): while one lives, an error about a window is no failure of the
// test, and Xlib's own handler, which would end the test's process, is
// kept out. Whatever was asked before is answered first.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

class ErrorsIgnored {
public:
    explicit ErrorsIgnored(Display* display) : display(display) {
        XSync(display, False);
        previous = XSetErrorHandler(IgnoreError);
    }
    ~ErrorsIgnored() {
        XSync(display, False);
        XSetErrorHandler(previous);
    }

private:
    Display* display;
    int (*previous)(Display*, XErrorEvent*) = nullptr;
};

// A press or a release of the key sent to the window as the X server would
// send it; it leaves with the next flush.
void QueueKey(Display* display, Window window, const char* keyName, bool down) {
    XKeyEvent key = {};
    key.display = display;
    key.time = NextEventTime();
    key.window = window;
    key.root = DefaultRootWindow(display);
    key.same_screen = True;
    key.keycode = XKeysymToKeycode(display, XStringToKeysym(keyName));
    key.type = down ? KeyPress : KeyRelease;
    XSendEvent(display, window, True, down ? KeyPressMask : KeyReleaseMask, (XEvent*)&key);
}

}  // namespace

unsigned long X11Probe::WindowOf(pid_t pid) {
    if (!display) {
        return 0;
    }
    ErrorsIgnored ignored(display);
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned int count = 0;
    unsigned long found = 0;
    if (XQueryTree(display, root, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && !found; i++) {
            std::vector<unsigned long> owner = Cardinals(display, children[i], "_NET_WM_PID");
            if (!owner.empty() && owner[0] == (unsigned long)pid) {
                found = children[i];
            }
        }
        if (children) {
            XFree(children);
        }
    }
    return found;
}

std::string X11Probe::WindowClass(unsigned long window) {
    std::string name;
    XClassHint hint = {};
    if (display && XGetClassHint(display, window, &hint)) {
        name = hint.res_class ? hint.res_class : "";
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    return name;
}

std::vector<unsigned long> X11Probe::WindowIcon(unsigned long window) {
    return display ? Cardinals(display, window, "_NET_WM_ICON") : std::vector<unsigned long>();
}

void X11Probe::TapKey(unsigned long window, const char* keyName) {
    if (!display) {
        return;
    }
    QueueKey(display, window, keyName, true);
    QueueKey(display, window, keyName, false);
    XFlush(display);
    CountKey(keyName, true);
    CountKey(keyName, false);
}

void X11Probe::SendKey(unsigned long window, const char* keyName, bool down) {
    if (!display) {
        return;
    }
    QueueKey(display, window, keyName, down);
    XFlush(display);
    CountKey(keyName, down);
}

void X11Probe::ResetSent() {
    sent = 0;
    keysDown.clear();
    buttonsDown = 0;
}

void X11Probe::CountKey(const char* keyName, bool down) {
    unsigned keycode = XKeysymToKeycode(display, XStringToKeysym(keyName));
    bool wasDown = keysDown.count(keycode) != 0;
    if (down && !wasDown) {
        keysDown.insert(keycode);
        sent++;
    } else if (!down && wasDown) {
        keysDown.erase(keycode);
        sent++;
    }
}

void X11Probe::CountButton(unsigned int button, bool down) {
    // Buttons 4 to 7 are wheel notches: each press is one, a release none.
    if (button >= 4 && button <= 7) {
        sent += down ? 1 : 0;
        return;
    }
    unsigned bit = 1u << (button & 31);
    bool wasDown = (buttonsDown & bit) != 0;
    if (down != wasDown) {
        buttonsDown ^= bit;
        sent++;
    }
}

void X11Probe::Focus(unsigned long window) {
    if (!display) {
        return;
    }
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) {
        return;
    }
    XRaiseWindow(display, window);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XWarpPointer(display, None, window, 0, 0, 0, 0, attributes.width / 2, attributes.height / 2);
    XSync(display, False);
}

bool X11Probe::AnyGreenAbove(unsigned long window, int x, int y, int width, int height, int level) {
    int windowWidth = 0, windowHeight = 0;
    WindowSize(window, &windowWidth, &windowHeight);
    // Only the part inside the window: a rectangle reaching past it is an
    // X error, which ends the test program.
    if (x < 0 || y < 0 || x + width > windowWidth || y + height > windowHeight || width <= 0 || height <= 0) {
        return false;
    }
    XImage* image = XGetImage(display, window, x, y, (unsigned)width, (unsigned)height, AllPlanes, ZPixmap);
    if (!image) {
        return false;
    }
    bool found = false;
    for (int py = image->green_mask ? 0 : height; py < height && !found; py++) {
        for (int px = 0; px < width && !found; px++) {
            unsigned long pixel = XGetPixel(image, px, py);
            found = (int)((pixel & image->green_mask) >> __builtin_ctzl(image->green_mask)) > level;
        }
    }
    XDestroyImage(image);
    return found;
}

void X11Probe::WindowSize(unsigned long window, int* width, int* height) {
    XWindowAttributes attributes = {};
    *width = *height = 0;
    if (display && XGetWindowAttributes(display, window, &attributes)) {
        *width = attributes.width;
        *height = attributes.height;
    }
}

void X11Probe::MovePointer(int dx, int dy) {
    if (!display) {
        return;
    }
    // A millisecond apart, as a mouse reports: a program may drop a motion
    // that repeats the one before it at the same time.
    const int step = 8;
    while (dx != 0 || dy != 0) {
        int sx = dx > step ? step : (dx < -step ? -step : dx);
        int sy = dy > step ? step : (dy < -step ? -step : dy);
        XTestFakeRelativeMotionEvent(display, sx, sy, 1);
        dx -= sx;
        dy -= sy;
    }
    XSync(display, False);
}

void X11Probe::PointerButton(unsigned int button, bool down) {
    if (!display) {
        return;
    }
    XTestFakeButtonEvent(display, button, down ? True : False, CurrentTime);
    XSync(display, False);
    CountButton(button, down);
}

void X11Probe::SendButton(unsigned long window, unsigned int button, bool down) {
    if (!display) {
        return;
    }
    XWindowAttributes attributes = {};
    XGetWindowAttributes(display, window, &attributes);
    XButtonEvent event = {};
    event.display = display;
    event.time = NextEventTime();
    event.window = window;
    event.root = DefaultRootWindow(display);
    event.same_screen = True;
    event.button = button;
    event.x = attributes.width / 2;
    event.y = attributes.height / 2;
    event.type = down ? ButtonPress : ButtonRelease;
    XSendEvent(display, window, True, down ? ButtonPressMask : ButtonReleaseMask, (XEvent*)&event);
    XFlush(display);
    CountButton(button, down);
}

void X11Probe::Minimize(unsigned long window) {
    if (!display) {
        return;
    }
    Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    Atom hidden = XInternAtom(display, "_NET_WM_STATE_HIDDEN", False);
    XChangeProperty(display, window, state, XA_ATOM, 32, PropModeReplace, (unsigned char*)&hidden, 1);
    // Requests to the window manager are client messages to the root; they
    // reach every client that listens there. (Taking the root's redirection
    // instead would stop other tests' windows from mapping.)
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
}

void X11Probe::AnswerRequests() {
    if (!display) {
        return;
    }
    Atom active = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    XSync(display, False);
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == ClientMessage && event.xclient.message_type == active) {
            XDeleteProperty(display, event.xclient.window, state);
        }
    }
    XSync(display, False);
}

void X11Probe::SendToClosedWindow() {
    if (!display) {
        return;
    }
    Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 8, 8, 0, 0, 0);
    XDestroyWindow(display, window);
    XSync(display, False);
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.format = 32;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
}

bool X11Probe::WindowShown(unsigned long window) {
    if (!display) {
        return false;
    }
    ErrorsIgnored ignored(display);
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

void X11Probe::DestroyWindow(unsigned long window) {
    if (!display) {
        return;
    }
    ErrorsIgnored ignored(display);
    XDestroyWindow(display, window);
}

void X11Probe::KillClientOf(unsigned long window) {
    if (!display) {
        return;
    }
    ErrorsIgnored ignored(display);
    XKillClient(display, window);
}
