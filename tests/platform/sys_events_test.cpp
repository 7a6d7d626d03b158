// The window procedure and the game loop: close requests, focus changes
// and what the game thread makes of them.
#include <gmock/gmock.h>

#include "platform/cfg.h"
#include "platform/input.h"
#include "platform/os/os.h"
#include "platform/sys.h"
#include "tests/support/test_support.h"

namespace {

OSEvent Event(OSEventType type, int32_t active = 0) {
    OSEvent event = {};
    event.type = type;
    event.active = active;
    return event;
}

OSEvent Key(int32_t key, bool down) {
    OSEvent event = {};
    event.type = OS_EVENT_KEY;
    event.key = key;
    event.keyFlags = down ? 0 : OS_KEY_BREAK;
    return event;
}

class WindowProcTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FakeClock::Install(2000000);
        Sys_InitTimer();
        Cfg_RegisterVariables();
        Input_RawInputInit();
        // A key held while the game loads counts only once released, so
        // the tests start with one frame of nothing held.
        Input_Update();
    }

    void Send(const OSEvent& event) { Sys_WindowProc(&event); }
};

TEST_F(WindowProcTest, CloseBeforeReadyWaitsForTheGameThread) {
    Send(Event(OS_EVENT_CLOSE));
    EXPECT_EQ(sysQuitRequest, 0);
    EXPECT_EQ(sysClosePending, 1);

    ResetEngineState();
    sysReady = 1;
    Send(Event(OS_EVENT_CLOSE));
    EXPECT_EQ(sysQuitRequest, 1);
}

TEST_F(WindowProcTest, FocusChangeLeavesGameThreadStateToTheGameThread) {
    sysReady = 1;
    Send(Key('W', true));
    Input_Update();
    ASSERT_TRUE(Input_KeyOnce('W'));

    Send(Event(OS_EVENT_ACTIVATE, 0));
    EXPECT_EQ(sysActive, 0);
    EXPECT_EQ(inputKeysRaw['W'], 0);
    // Nothing of the game thread's key state has been touched yet.
    EXPECT_EQ(inputKeys['W'], 1);
    EXPECT_EQ(sysActivationPending, 1);

    Sys_ApplyActivation();
    EXPECT_EQ(sysActivationPending, 0);
    EXPECT_EQ(inputKeys['W'], 0);
    EXPECT_EQ(inputKeysRaw['W'], 0);
    EXPECT_EQ(inputKeysUsed['W'], 1);
    EXPECT_EQ(sysNow, (int64_t)FakeClock::Now());
}

TEST_F(WindowProcTest, HeldKeyDoesNotFireAgainAfterAFocusReset) {
    sysReady = 1;
    Send(Key('D', true));
    Input_Update();
    EXPECT_TRUE(Input_KeyOnce('D'));
    Input_Update();
    EXPECT_FALSE(Input_KeyOnce('D'));

    Send(Event(OS_EVENT_ACTIVATE, 0));
    Send(Event(OS_EVENT_ACTIVATE, 1));
    Sys_ApplyActivation();
    // The key is still held: no new down packet comes.
    for (int frame = 0; frame < 3; frame++) {
        Input_Update();
        EXPECT_FALSE(Input_KeyOnce('D'));
    }
    Send(Key('D', false));
    Send(Key('D', true));
    Input_Update();
    EXPECT_TRUE(Input_KeyOnce('D'));
}

TEST_F(WindowProcTest, ControlAndXEndTheGameLoop) {
    sysReady = 1;
    Send(Key(KEY_CONTROL, true));
    EXPECT_TRUE(Sys_GameLoopPass());
    Send(Key('X', true));
    EXPECT_FALSE(Sys_GameLoopPass());
    EXPECT_EQ(sysQuitRequest, 1);
}

TEST_F(WindowProcTest, KeysPressedAfterAFocusChangeSurviveItsDeferredReset) {
    sysReady = 1;
    Send(Event(OS_EVENT_ACTIVATE, 1));
    Send(Key(KEY_CONTROL, true));
    Send(Key('X', true));
    // The game thread applies the focus change only now.
    EXPECT_FALSE(Sys_GameLoopPass());
    EXPECT_EQ(sysQuitRequest, 1);
}

TEST_F(WindowProcTest, InactiveGameThreadSleepsASecondAndResumes) {
    sysReady = 1;
    Send(Event(OS_EVENT_ACTIVATE, 1));
    Send(Event(OS_EVENT_ACTIVATE, 0));
    uint32_t before = FakeClock::Now();
    EXPECT_TRUE(Sys_GameLoopPass());
    EXPECT_EQ(FakeClock::Now() - before, 1000u);
    EXPECT_EQ(sysResume, 1);
    EXPECT_EQ(sysFocusSoundPending, 0);
}

TEST_F(WindowProcTest, PacketsBeforeInputStartsAreDropped) {
    inputReady = 0;
    Send(Key('A', true));
    EXPECT_EQ(inputKeysRaw['A'], 0);
}

}  // namespace
