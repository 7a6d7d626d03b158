// The X errors the program lets pass: a wake-up message that reaches the
// program's window just after it closed must not end the program. And the
// waits on the window system that end once another program destroyed the
// window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/os/os.h"
#include "platform/os/os_internal.h"
#include "tests/support/test_support.h"
#include "tests/support/x11_probe.h"

// Last: the X headers' macros (None, Bool) clash with names in the others.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace {

class OsX11Gl : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (!getenv("DISPLAY")) {
            GTEST_SKIP() << "no display";
        }
        ASSERT_TRUE(OS_InitVideo());
    }

    void TearDown() override {
        OS_ShutdownVideo();
        EngineTest::TearDown();
    }
};

void SendToClosedWindowAndEnd() {
    X11Probe probe;
    if (!probe.Connected()) {
        exit(2);
    }
    probe.SendToClosedWindow();
    exit(0);
}

TEST_F(OsX11Gl, AWakeUpThatFindsTheWindowClosedLeavesTheProgramRunning) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(SendToClosedWindowAndEnd(), ::testing::ExitedWithCode(0), "");
}

// How long a case may wait on the window system before it counts as a
// wait that never ends; only a failing case waits it out.
const unsigned kNeverSeconds = 300;

Bool NoEvent(Display*, XEvent*, XPointer) {
    return False;
}

// A wait in the X library, as SDL's for the window to show, for an event
// the server will never send.
void WaitForAnEventThatNeverComes() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(OS_SdlWindow(), &info) || info.subsystem != SDL_SYSWM_X11) {
        exit(4);
    }
    XEvent event;
    XIfEvent(info.info.x11.display, &event, NoEvent, nullptr);
}

void MakeBorderless() {
    OS_SetWindowMode(OS_BORDERLESS, 320, 240);
}

// Makes and shows a window, has another client destroy it, and then makes
// the program wait on the window system in one way or another: the child
// ends with 0 once that wait has ended.
void WaitOnAGoneWindowAndEnd(void (*wait)()) {
    alarm(kNeverSeconds);
    X11Probe probe;
    if (!probe.Connected() || OS_CreateWindow("gone", OS_WINDOWED, 320, 240) != OS_WINDOW_OK) {
        exit(2);
    }
    OS_ShowWindow();
    unsigned long window = probe.WindowOf(getpid());
    if (window == 0) {
        exit(3);
    }
    probe.DestroyWindow(window);
    wait();
    exit(0);
}

TEST_F(OsX11Gl, AWaitOnTheWindowSystemEndsOnceAnotherProgramDestroyedTheWindow) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* wait;
        void (*body)();
    } cases[] = {
        {"for an event that never comes", WaitForAnEventThatNeverComes},
        {"for the window to show without its frame", MakeBorderless},
        {"for the window to hide as it closes", OS_DestroyWindow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wait);
        EXPECT_EXIT(WaitOnAGoneWindowAndEnd(c.body), ::testing::ExitedWithCode(0), "");
    }
}

}  // namespace
