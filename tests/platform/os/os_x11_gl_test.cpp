// The X errors the program lets pass: a wake-up message that reaches the
// program's window just after it closed must not end the program.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/os/os.h"
#include "tests/support/test_support.h"
#include "tests/support/x11_probe.h"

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

}  // namespace
