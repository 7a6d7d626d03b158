// The window procedure and the game loop: close requests, focus changes
// and what the game thread makes of them.
#include <gmock/gmock.h>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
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
        // No game to start: a new game would let go of the keys held.
        sysStartRequest = 0;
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
    // The game thread takes it at its next pass.
    EXPECT_EQ(sysClosePending, 1);
    EXPECT_FALSE(Sys_GameLoopPass());
    EXPECT_EQ(sysQuitRequest, 1);
    EXPECT_EQ(sysClosePending, 0);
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

// The editor holding unsaved edits: closing the window, or Control and X,
// only warns the first time; asked again (the keys pressed anew), the game
// ends.
TEST_F(WindowProcTest, QuittingWithUnsavedEditorEditsAsksTwice) {
    sysReady = 1;
    editActive = 1;
    Edit_MarkUnsaved();
    // The test's clock moves only when slept on: no frame cap to wait for.
    uint8_t frameCap = sysFrameCap;
    sysFrameCap = 0;
    sysSkipDraw = 1;
    numGuiNotices = 0;
    Send(Event(OS_EVENT_CLOSE));
    EXPECT_TRUE(Sys_GameLoopPass());
    EXPECT_EQ(numGuiNotices, 1);
    Send(Event(OS_EVENT_CLOSE));
    EXPECT_FALSE(Sys_GameLoopPass());
    EXPECT_EQ(sysQuitRequest, 1);

    sysQuitRequest = 0;
    Edit_MarkUnsaved();
    Send(Key(KEY_CONTROL, true));
    Send(Key('X', true));
    sysSkipDraw = 1;
    EXPECT_TRUE(Sys_GameLoopPass());
    EXPECT_EQ(numGuiNotices, 2);
    // Still held: no second request.
    sysSkipDraw = 1;
    EXPECT_TRUE(Sys_GameLoopPass());
    Send(Key('X', false));
    sysSkipDraw = 1;
    EXPECT_TRUE(Sys_GameLoopPass());
    Send(Key('X', true));
    EXPECT_FALSE(Sys_GameLoopPass());
    EXPECT_EQ(sysQuitRequest, 1);
    editActive = 0;
    editUnsaved = 0;
    sysFrameCap = frameCap;
}

// Closing the window and Control and X are two ways out: the warning one
// gave lets only that one go ahead, the other warns afresh.
TEST_F(WindowProcTest, AWarningForOneWayOutLetsNoOtherGoAhead) {
    sysReady = 1;
    editActive = 1;
    uint8_t frameCap = sysFrameCap;
    sysFrameCap = 0;
    Edit_MarkUnsaved();
    numGuiNotices = 0;
    auto controlAndX = [this] {
        Send(Key(KEY_CONTROL, true));
        Send(Key('X', true));
        sysSkipDraw = 1;
        bool goesOn = Sys_GameLoopPass();
        // Let go, and seen let go, so that the next press is a new one.
        Send(Key('X', false));
        Send(Key(KEY_CONTROL, false));
        if (goesOn) {
            sysSkipDraw = 1;
            Sys_GameLoopPass();
        }
        return goesOn;
    };
    auto close = [this] {
        Send(Event(OS_EVENT_CLOSE));
        sysSkipDraw = 1;
        return Sys_GameLoopPass();
    };
    EXPECT_TRUE(close());
    EXPECT_TRUE(controlAndX());
    EXPECT_EQ(numGuiNotices, 2);
    EXPECT_EQ(sysQuitRequest, 0);
    EXPECT_FALSE(controlAndX());
    EXPECT_EQ(sysQuitRequest, 1);

    sysQuitRequest = 0;
    Edit_MarkUnsaved();
    EXPECT_TRUE(controlAndX());
    EXPECT_TRUE(close());
    EXPECT_EQ(numGuiNotices, 4);
    EXPECT_EQ(sysQuitRequest, 0);
    EXPECT_FALSE(close());
    EXPECT_EQ(sysQuitRequest, 1);
    editActive = 0;
    editUnsaved = 0;
    sysFrameCap = frameCap;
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

// A frame that takes long may see Control and X neither before nor after:
// pressed and let go within it, in either order, they still end the game
// at the next pass, once.
TEST_F(WindowProcTest, ControlAndXLetGoWithinOneFrameEndTheGame) {
    sysReady = 1;
    // No wait for the frame cap on the test's clock.
    uint8_t frameCap = sysFrameCap;
    sysFrameCap = 0;
    for (bool controlFirst : {true, false}) {
        SCOPED_TRACE(controlFirst);
        sysQuitRequest = 0;
        if (controlFirst) {
            TapKeysTogether({KEY_CONTROL, 'X'});
        } else {
            TapKeysTogether({'X', KEY_CONTROL});
        }
        sysSkipDraw = 1;
        EXPECT_FALSE(Sys_GameLoopPass());
        EXPECT_EQ(sysQuitRequest, 1);
        sysQuitRequest = 0;
        sysSkipDraw = 1;
        EXPECT_TRUE(Sys_GameLoopPass());
    }
    // Either key alone is no request.
    TapKeysTogether({KEY_CONTROL});
    TapKeysTogether({'X'});
    sysSkipDraw = 1;
    EXPECT_TRUE(Sys_GameLoopPass());
    sysFrameCap = frameCap;
}

// What the window system reports held: Control and X.
void ControlAndXHeld(uint8_t down[256]) {
    down[KEY_CONTROL] = 1;
    down['X'] = 1;
}

TEST_F(WindowProcTest, KeysHeldBeforeAFocusGainStayDown) {
    sysReady = 1;
    OS_SetKeyboardHook(ControlAndXHeld);
    Send(Key(KEY_CONTROL, true));
    Send(Key('X', true));
    // The focus gain comes last; the held keys send no new presses.
    Send(Event(OS_EVENT_ACTIVATE, 1));
    EXPECT_EQ(inputKeysRaw[KEY_CONTROL], 1);
    EXPECT_EQ(inputKeysRaw['X'], 1);
    EXPECT_EQ(inputKeysRaw['A'], 0);
    EXPECT_FALSE(Sys_GameLoopPass());
    EXPECT_EQ(sysQuitRequest, 1);
    // Still no new press for the taking.
    Input_Update();
    EXPECT_FALSE(Input_KeyOnce('X'));

    // Losing the focus releases everything.
    Send(Event(OS_EVENT_ACTIVATE, 0));
    EXPECT_EQ(inputKeysRaw[KEY_CONTROL], 0);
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

namespace {

using SwitchesTest = EngineTest;

TEST_F(SwitchesTest, DeveloperAndCheatsStopChallengesUnlessUglyhack) {
    struct Case {
        int developer;
        int cheats;
        bool uglyhack;
        int promo;
        uint8_t challengesOn;
        uint8_t promoRead;
        uint8_t lobotomy;
    };
    const Case cases[] = {
        {0, 0, false, 0, 1, 0, 0}, {1, 0, false, 0, 0, 0, 0}, {0, 1, false, 0, 0, 0, 0},
        {1, 1, true, 0, 1, 0, 0},  {2, 0, false, 5, 1, 2, 1}, {0, 0, false, -3, 1, 0, 0},
    };
    for (const Case& c : cases) {
        ResetEngineState();
        Cfg_RegisterVariables();
        Cfg_Set("user_developer", c.developer, "");
        Cfg_Set("user_cheats", c.cheats, "");
        Cfg_Set("user_promo", c.promo, "");
        sysUglyHack = c.uglyhack;
        Sys_ReadSwitches();
        EXPECT_EQ(sysChallengesOn, c.challengesOn) << c.developer << c.cheats << c.uglyhack;
        EXPECT_EQ(sysDeveloper, c.developer == 1);
        EXPECT_EQ(sysPromo, c.promoRead);
        EXPECT_EQ(sysLobotomy, c.lobotomy);
    }
}

TEST_F(SwitchesTest, VideoVariablesPlaceTheVirtualScreen) {
    struct Case {
        int mode, width, height;
        int readMode, readWidth, readHeight, viewportX, viewportY;
    };
    const Case cases[] = {
        {2, 1920, 1080, 2, 1920, 1080, 560, 240}, {0, 800, 600, 0, 800, 600, 0, 0},
        {1, 1366, 768, 1, 1366, 768, 283, 84},    {7, 0, -5, 0, 800, 600, 0, 0},
        {0, 640, 480, 0, 640, 480, -80, -60},
    };
    for (const Case& c : cases) {
        ResetEngineState();
        Cfg_RegisterVariables();
        Cfg_Set("vid_windowmode", c.mode, "");
        Cfg_Set("vid_width", c.width, "");
        Cfg_Set("vid_height", c.height, "");
        Sys_ReadVideoCvars();
        EXPECT_EQ(vidWindowMode, c.readMode);
        EXPECT_EQ(vidWidth, c.readWidth);
        EXPECT_EQ(vidHeight, c.readHeight);
        EXPECT_EQ(vidViewportX, c.viewportX);
        EXPECT_EQ(vidViewportY, c.viewportY);
        EXPECT_EQ(vidVsync, 1);
    }
}

}  // namespace
