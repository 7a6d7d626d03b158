// The tests' own look at the X display a program runs on: its window's
// properties, and key presses sent to it as the X server would.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// A connection to the display named by DISPLAY.
class X11Probe {
public:
    X11Probe();
    ~X11Probe();
    bool Connected() const { return display != nullptr; }

    // The top-level window of a process (by its _NET_WM_PID), 0 when none.
    unsigned long WindowOf(pid_t pid);
    // The class part of the window's WM_CLASS.
    std::string WindowClass(unsigned long window);
    // The window's _NET_WM_ICON: width, height, then the pixels.
    std::vector<unsigned long> WindowIcon(unsigned long window);
    // A press and a release of the key sent together, so that both reach
    // the program between two of its frames.
    void TapKey(unsigned long window, const char* keyName);
    // A press or a release of the key alone, for holding it a while.
    void SendKey(unsigned long window, const char* keyName, bool down);
    // Gives the window the keyboard focus and puts the pointer on it.
    void Focus(unsigned long window);
    // Moves the pointer as a mouse would: the motion a program sees in its
    // relative mode, in small steps a millisecond apart.
    void MovePointer(int dx, int dy);
    // Presses or releases a mouse button (1 left) as a mouse would.
    void PointerButton(unsigned int button, bool down);
    // A press or a release of mouse button 1, 2 or 3 over the middle of the
    // window.
    void SendButton(unsigned long window, unsigned int button, bool down);

    // Whether any pixel of the window's rectangle (window pixels, y down)
    // has a green channel above the level, as the window shows now: a look
    // that needs no key, for the moments a key would be taken as input.
    bool AnyGreenAbove(unsigned long window, int x, int y, int width, int height, int level);
    // The window's size in pixels, 0 x 0 when it is gone.
    void WindowSize(unsigned long window, int* width, int* height);

    // A stand-in for a compositing window manager, which keeps a minimised
    // window mapped and marks it hidden. Minimize marks the window so and
    // from then on listens to the requests made to the window manager;
    // AnswerRequests carries out those that arrived: a request to activate
    // a window restores it.
    void Minimize(unsigned long window);
    void AnswerRequests();

    // Key and mouse-button events sent so far that change what is held:
    // a program built for the tests reports how many it has taken. A press
    // of a key already down is only a repeat, and a release of one that is
    // up is dropped: neither reaches the game, so neither counts. Reset for
    // each program started.
    uint32_t Sent() const { return sent; }
    void ResetSent();

    // Sends a client message, as SDL's wake-up of a waiting thread does, to
    // a window that was closed before the server took the message, and
    // waits for the server's answer.
    void SendToClosedWindow();
    // Whether the window is shown (mapped, with its parents).
    bool WindowShown(unsigned long window);
    // Destroys another program's window, as a window manager's kill or a
    // script's windowclose does, and waits until the server has done it.
    void DestroyWindow(unsigned long window);
    // Has the server drop the connection of the program that made the
    // window, as xkill does, and waits until it has.
    void KillClientOf(unsigned long window);

private:
    void CountKey(const char* keyName, bool down);
    void CountButton(unsigned int button, bool down);

    struct _XDisplay* display = nullptr;
    uint32_t sent = 0;
    std::set<unsigned> keysDown;
    unsigned buttonsDown = 0;
};
