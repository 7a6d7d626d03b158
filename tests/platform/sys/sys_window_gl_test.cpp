// The window in its video modes, the fall-back from a refused full-screen
// size, run-time changes and the OpenGL context; needs a display.
#include <GL/gl.h>
#include <gmock/gmock.h>

#include <unistd.h>

#include <cstdlib>

#include "platform/cfg/cfg.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "tests/support/test_support.h"
#include "tests/support/x11_probe.h"

using ::testing::HasSubstr;

namespace {

// Opens real windows through Sys_CreateWindow and Sys_Resize and compares the client rectangle,
// the viewport offsets, the settings and the log with fixed numbers. SetUp starts video and
// registers the variables that UseMode then sets by name; a new mode takes effect only when a test
// creates or resizes the window afterwards.
class SysWindowGl : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A skip or a failed assertion here drops the test body, but gtest still runs TearDown,
        // possibly with no video, window or context.
        if (!getenv("DISPLAY")) {
            GTEST_SKIP() << "no display";
        }
        ASSERT_TRUE(OS_InitVideo());
        Cfg_RegisterVariables();
    }

    void TearDown() override {
        // Teardown runs in reverse order of creation: the context before its window, the window
        // before video.
        OS_GL_DeleteContext();
        OS_DestroyWindow();
        OS_ShutdownVideo();
        EngineTest::TearDown();
    }

    void UseMode(int mode, int width, int height) {
        Cfg_Set("vid_windowmode", mode, "");
        Cfg_Set("vid_width", width, "");
        Cfg_Set("vid_height", height, "");
    }

    // Lets SDL take in what the display reported.
    void PumpEvents() {
        // The event itself is dropped; callers loop on this and look at the window's state
        // instead.
        OSEvent event;
        OS_WaitEvent(&event, 20);
    }

    // A vector lets one EXPECT_EQ compare and print x, y, width and height together.
    std::vector<int32_t> ClientRect() {
        int32_t rect[4];
        OS_WindowClientRect(rect);
        return {rect[0], rect[1], rect[2], rect[3]};
    }
};

TEST_F(SysWindowGl, WindowedAndBorderlessWindowsHaveTheirPlaceAndSize) {
    UseMode(0, 640, 480);
    ASSERT_TRUE(Sys_CreateWindow());
    EXPECT_EQ(ClientRect(), (std::vector<int32_t>{25, 70, 640, 480}));
    // The offsets centre an 800 x 600 area, so a smaller window gives negative ones: (640 - 800) /
    // 2 = -80 and (480 - 600) / 2 = -60.
    EXPECT_EQ(vidViewportX, -80);
    EXPECT_EQ(vidViewportY, -60);
    EXPECT_THAT(ReadLog(), HasSubstr("Creating application window..."));
    Sys_KillWindow();
    EXPECT_FALSE(OS_HasWindow());

    UseMode(2, 1024, 768);
    ASSERT_TRUE(Sys_CreateWindow());
    EXPECT_EQ(ClientRect(), (std::vector<int32_t>{0, 0, 1024, 768}));
    EXPECT_EQ(vidViewportX, 112);
    EXPECT_EQ(vidViewportY, 84);
}

TEST_F(SysWindowGl, RefusedFullScreenSizeFallsBackToA800x600Window) {
    UseMode(1, 1234, 777);
    ASSERT_TRUE(Sys_CreateWindow());
    EXPECT_EQ(ClientRect(), (std::vector<int32_t>{25, 70, 800, 600}));
    EXPECT_THAT(ReadLog(), HasSubstr("** ERROR [Sys_CreateWindow]: The requested fullscreen mode is not supported by\n"
                                     "your video card. Using windowed mode instead."));
    // The fall-back also replaces the refused 1234 x 777 in the settings and in the saved file.
    EXPECT_EQ(Cfg_GetInt("vid_windowmode"), 0);
    EXPECT_EQ(Cfg_GetInt("vid_upscale"), 0);
    EXPECT_THAT(ReadTextFile("user/System.PLIXO2.cfg"),
                HasSubstr("CVAR vid_windowmode 0\nCVAR vid_width 800\nCVAR vid_height 600\n"));
}

TEST_F(SysWindowGl, ContextDrawsAndResizeMovesTheVirtualScreen) {
    UseMode(0, 800, 600);
    ASSERT_TRUE(Sys_CreateWindow());
    OS_ShowWindow();
    ASSERT_TRUE(OS_GL_CreateContext());
    ASSERT_TRUE(OS_GL_MakeCurrent());
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    uint8_t pixel[4] = {};
    // Read before the swap, since the back buffer's contents are undefined after it.
    glReadPixels(400, 300, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 0);
    uint32_t swaps = OS_GL_SwapCount();
    OS_GL_SwapBuffers();
    EXPECT_EQ(OS_GL_SwapCount(), swaps + 1);

    UseMode(2, 1200, 900);
    // The same window and context take the new size. The viewport stays 800 x 600 and moves to the
    // middle: (1200 - 800) / 2 = 200, (900 - 600) / 2 = 150.
    Sys_Resize();
    EXPECT_EQ(ClientRect(), (std::vector<int32_t>{0, 0, 1200, 900}));
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[0], 200);
    EXPECT_EQ(viewport[1], 150);
    EXPECT_EQ(viewport[2], 800);
    EXPECT_EQ(viewport[3], 600);
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST_F(SysWindowGl, AWindowLargerThanTheDisplayIsHeldToIt) {
    // Each test's own screen is 1920 x 1080.
    int displayWidth = 0;
    int displayHeight = 0;
    // The clamped sizes below hold only on a display of exactly this size, so a different one
    // stops the test here.
    ASSERT_TRUE(OS_WindowDisplaySize(&displayWidth, &displayHeight));
    ASSERT_EQ(displayWidth, 1920);
    ASSERT_EQ(displayHeight, 1080);

    UseMode(2, 16384, 600);
    ASSERT_TRUE(Sys_CreateWindow());
    EXPECT_EQ(ClientRect(), (std::vector<int32_t>{0, 0, 1920, 600}));
    // Worked out from the width really used, not the one asked for: (1920 - 800) / 2 = 560.
    EXPECT_EQ(vidViewportX, 560);
    EXPECT_EQ(LogLineCount("**WARNING [Sys_CreateWindow]: Setting out of range [value: vid_width] [event: 16384]"), 1);
    // The setting keeps its value for a larger display.
    EXPECT_EQ(Cfg_GetInt("vid_width"), 16384);
    OS_ShowWindow();
    ASSERT_TRUE(OS_GL_CreateContext());
    ASSERT_TRUE(OS_GL_MakeCurrent());

    UseMode(0, 1024, 2000);
    Sys_Resize();
    // Only the size is held to the display; the place stays 25, 70. The height of 1080 gives the
    // offset (1080 - 600) / 2 = 240.
    EXPECT_EQ(ClientRect(), (std::vector<int32_t>{25, 70, 1024, 1080}));
    EXPECT_EQ(vidViewportY, 240);
    EXPECT_EQ(LogLineCount("**WARNING [Sys_Resize]: Setting out of range [value: vid_height] [event: 2000]"), 1);

    // A window that fits the display is left as it is.
    UseMode(2, 1920, 1080);
    Sys_Resize();
    EXPECT_EQ(ClientRect(), (std::vector<int32_t>{0, 0, 1920, 1080}));
    // Counts over the whole log: the two warnings from above and none from the size that fits.
    int warnings = 0;
    for (const std::string& line : ReadLogLines()) {
        warnings += line.find("Setting out of range") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(warnings, 2) << ReadLog();
}

TEST_F(SysWindowGl, RegainingTheFocusRestoresAMinimisedWindow) {
    X11Probe probe;
    ASSERT_TRUE(probe.Connected());
    UseMode(0, 800, 600);
    ASSERT_TRUE(Sys_CreateWindow());
    OS_ShowWindow();
    unsigned long window = probe.WindowOf(getpid());
    ASSERT_NE(window, 0u);

    probe.Minimize(window);
    // Minimising reaches SDL through the display some time later, so poll for it, 50 rounds at
    // most.
    for (int i = 0; i < 50 && !OS_WindowMinimized(); i++) {
        PumpEvents();
    }
    ASSERT_TRUE(OS_WindowMinimized());

    sysReady = 1;
    Sys_Activate(true);
    for (int i = 0; i < 50 && OS_WindowMinimized(); i++) {
        // The probe has to answer between the event waits, or the restore could stay unanswered
        // while this loop runs.
        probe.AnswerRequests();
        PumpEvents();
    }
    EXPECT_FALSE(OS_WindowMinimized());
    // Reached even when the check above fails, because EXPECT does not leave the test.
    sysReady = 0;
}

TEST_F(SysWindowGl, ClosingTwiceReportsTheMissingClass) {
    UseMode(0, 800, 600);
    ASSERT_TRUE(Sys_CreateWindow());
    Sys_KillWindow();
    // Must come before the second call, whose error would stay in the log and break this check.
    EXPECT_THAT(ReadLog(), testing::Not(HasSubstr("Failed to unregister window class")));
    Sys_KillWindow();
    EXPECT_THAT(ReadLog(), HasSubstr("** ERROR [Sys_KillWindow]: Failed to unregister window class"));
}

}  // namespace

namespace {

// Without a display SDL falls back to drivers that only pretend to have a
// screen; the game must not run invisibly there.
class SysWindowNoDisplay : public EngineTest {
protected:
    void TearDown() override {
        OS_DestroyWindow();
        OS_ShutdownVideo();
        // The variable belongs to the whole process; left set, it would steer later tests to a
        // pretend driver.
        unsetenv("SDL_VIDEODRIVER");
        EngineTest::TearDown();
    }
};

TEST_F(SysWindowNoDisplay, PretendScreensOpenNoWindow) {
    for (const char* driver : {"offscreen", "dummy"}) {
        SCOPED_TRACE(driver);
        // Each driver starts from fresh engine state, so the variables are registered again.
        ResetEngineState();
        Cfg_RegisterVariables();
        // SDL reads this when video starts, so it must be set before OS_InitVideo.
        setenv("SDL_VIDEODRIVER", driver, 1);
        if (!OS_InitVideo()) {
            // This SDL lacks the driver: nothing to pretend with.
            continue;
        }
        // Video starts without error on such a driver, so the refusal has to come from the display
        // check and window creation.
        EXPECT_FALSE(OS_HasDisplay());
        EXPECT_FALSE(Sys_CreateWindow());
        EXPECT_FALSE(OS_HasWindow());
        EXPECT_THAT(ReadLog(), HasSubstr("** ERROR [Sys_CreateWindow]: Failed to create application window"));
        // Video must be down before the next round, or the other driver would not be picked up.
        OS_ShutdownVideo();
    }
}

}  // namespace
