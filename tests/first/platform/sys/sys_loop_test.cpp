// The first game's frame loop under a clock the test drives: the tick's
// clamp, the pass after an inactive spell, the frame caps, the ways a pass
// ends the program, and the video variables.
#include <gmock/gmock.h>

#include <functional>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "tests/support/test_support.h"

namespace {

// The frame counter in tenths of milliseconds.
int64_t& ticks = FineClock::ticks;

class FirstFrameLoopTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartRunningGame();
    }

    // One pass after the given milliseconds of work since the last one;
    // passes draw nothing, the test has no window.
    void Pass(uint32_t workMs = 0) {
        ticks += (int64_t)workMs * 10;
        sysSkipDraw = 1;
        Sys_MainLoop();
    }

    // Holds keys down for one pass and lets them go.
    void Press(std::initializer_list<int> keys) {
        for (int key : keys) {
            inputKeysRaw[key] = 1;
        }
        Pass();
        for (int key : keys) {
            inputKeysRaw[key] = 0;
        }
        Pass();
    }
};

TEST_F(FirstFrameLoopTest, LongPassAdvancesTheRealClockFullyAndTheTickBy77) {
    Pass();
    EXPECT_EQ(gameClocks[CLOCK_REAL], 0u);
    Pass(500);
    EXPECT_EQ(gameClocks[CLOCK_REAL], 500u);
    EXPECT_EQ(sysTickMs, 500u);
    EXPECT_EQ(sysFrameMs, 77u);
    Pass(30);
    EXPECT_EQ(gameClocks[CLOCK_REAL], 530u);
    EXPECT_EQ(sysFrameMs, 30u);
}

// While invulnerability runs the world goes twice as fast and the
// player's clock takes the pass's whole time, as the loop measured it (a
// clock left at 0 stood the player still).
TEST_F(FirstFrameLoopTest, AnInvulnerablePlayersClockRunsOnTheWholePass) {
    Pass();
    gameFocusEndTime = 0;
    players[0].timers[TIMER_INVULNERABLE] = gameClocks[CLOCK_REAL] + 100000;
    uint32_t player = gameClocks[CLOCK_PLAYER];
    uint32_t world = gameClocks[CLOCK_WORLD];
    Pass(40);
    EXPECT_EQ(gameClocks[CLOCK_PLAYER] - player, 40u);
    EXPECT_EQ(gameClocks[CLOCK_WORLD] - world, 80u);
}

TEST_F(FirstFrameLoopTest, PassAfterAnInactiveSpellCountsNoTime) {
    Pass();
    Pass(20);
    sysPriorityRaised = 1;
    sysResume = 1;
    Pass(800);
    EXPECT_EQ(sysFrameMs, 0u);
    EXPECT_EQ(sysTickMs, 0u);
    EXPECT_EQ(gameClocks[CLOCK_REAL], 20u);
    EXPECT_EQ(sysResume, 0);
    // It runs below normal; the next pass raises the priority again and
    // counts from the resumed pass: its wait for the cap and its own work.
    EXPECT_EQ(sysPriorityRaised, 0);
    Pass(10);
    EXPECT_GE(gameClocks[CLOCK_REAL], 30u);
    EXPECT_LE(gameClocks[CLOCK_REAL], 40u);
}

TEST_F(FirstFrameLoopTest, MenuAndPauseAdvanceNothing) {
    Pass();
    guiActive = 1;
    Pass(200);
    EXPECT_EQ(sysFrameMs, 0u);
    EXPECT_EQ(gameClocks[CLOCK_REAL], 0u);
    guiActive = 0;
    sysPaused = 1;
    Pass(200);
    EXPECT_EQ(sysFrameMs, 0u);
    EXPECT_EQ(sysTickMs, 0u);
    EXPECT_EQ(gameClocks[CLOCK_REAL], 0u);
    // The editor's pass keeps its time but is no game time.
    sysPaused = 0;
    editActive = 1;
    Pass(200);
    EXPECT_EQ(sysFrameMs, 200u);
    EXPECT_EQ(sysTickMs, 0u);
    EXPECT_EQ(gameClocks[CLOCK_REAL], 0u);
}

TEST_F(FirstFrameLoopTest, PassesArePacedByTheCapAndTheEditorCapsAt40) {
    struct Case {
        uint8_t cap;
        bool editor;
        int64_t periodTicks;
    };
    const Case cases[] = {
        {120, false, 10000 / 120},
        {120, true, 250},
        {30, false, 10000 / 30},
        {30, true, 10000 / 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cap " << (int)c.cap << " editor " << c.editor);
        sysFrameCap = c.cap;
        editActive = c.editor ? 1 : 0;
        Pass();
        // Passes fall due a period after the last fell due: counted from
        // when that pass fell due, not from when its wait ended.
        int64_t start = sysFrameStart;
        for (int i = 0; i < 8; i++) {
            Pass();
        }
        // The last wait yields ten times between readings of the counter,
        // so a pass may run up to ten ticks long.
        EXPECT_GE(ticks - start, 8 * c.periodTicks);
        EXPECT_LT(ticks - start, 8 * (c.periodTicks + 10));
    }
}

TEST_F(FirstFrameLoopTest, ControlAndXEndTheLoopOnlyTogetherAndWhileActive) {
    struct Case {
        bool control;
        bool x;
        bool active;
        uint8_t quit;
    };
    const Case cases[] = {
        {true, true, true, 1},
        {false, true, true, 0},
        {true, false, true, 0},
        {true, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.control << c.x << c.active);
        sysQuitRequest = 0;
        sysActive = 1;
        inputKeysRaw[KEY_CONTROL] = c.control ? 1 : 0;
        inputKeysRaw[(int)'X'] = c.x ? 1 : 0;
        sysActive = c.active ? 1 : 0;
        sysSkipDraw = 1;
        bool goesOn = Sys_GameLoopPass();
        EXPECT_EQ(sysQuitRequest, c.quit);
        EXPECT_EQ(goesOn, c.quit == 0);
        inputKeysRaw[KEY_CONTROL] = 0;
        inputKeysRaw[(int)'X'] = 0;
        sysActive = 1;
        Pass();
    }
}

// Pressed and let go within one long frame, Control and X still end the
// game at the next pass: the window procedure keeps the press.
TEST_F(FirstFrameLoopTest, ControlAndXLetGoWithinOneFrameEndTheLoop) {
    Pass();
    TapKeysTogether({KEY_CONTROL, 'X'});
    sysSkipDraw = 1;
    EXPECT_FALSE(Sys_GameLoopPass());
    EXPECT_EQ(sysQuitRequest, 1);
    sysQuitRequest = 0;
    sysSkipDraw = 1;
    EXPECT_TRUE(Sys_GameLoopPass());
}

// With unsaved edits in the editor, closing the window and Control and X
// are two ways out: the warning one gave lets only that one go ahead, the
// other warns afresh.
TEST_F(FirstFrameLoopTest, AWarningForOneWayOutLetsNoOtherGoAhead) {
    sysActive = 1;
    editActive = 1;
    numGuiNotices = 0;
    auto pass = [] {
        sysSkipDraw = 1;
        return Sys_GameLoopPass();
    };
    // Held for two passes, then let go and seen let go.
    auto controlAndX = [&] {
        inputKeysRaw[KEY_CONTROL] = inputKeysRaw[(int)'X'] = 1;
        bool goesOn = pass() && pass();
        inputKeysRaw[KEY_CONTROL] = inputKeysRaw[(int)'X'] = 0;
        if (goesOn) {
            pass();
            pass();
        }
        return goesOn;
    };
    auto close = [&] {
        sysClosePending = 1;
        return pass();
    };
    const struct {
        const char* what;
        std::function<bool()> warned;
        std::function<bool()> then;
    } cases[] = {
        {"close, then Control and X", close, controlAndX},
        {"Control and X, then close", controlAndX, close},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sysQuitRequest = 0;
        Edit_MarkUnsaved();
        EXPECT_TRUE(c.warned());
        EXPECT_EQ(numGuiNotices, 1);
        EXPECT_TRUE(c.then());
        EXPECT_EQ(numGuiNotices, 2);
        EXPECT_EQ(sysQuitRequest, 0);
        EXPECT_FALSE(c.then());
        EXPECT_EQ(sysQuitRequest, 1);
        numGuiNotices = 0;
    }
    sysQuitRequest = 0;
    editActive = 0;
    editUnsaved = 0;
}

TEST_F(FirstFrameLoopTest, InactiveWindowSleepsASecondAndResumes) {
    Pass();
    sysActive = 0;
    int64_t before = ticks;
    EXPECT_TRUE(Sys_GameLoopPass());
    EXPECT_GE(ticks - before, 10000);
    EXPECT_EQ(sysResume, 1);
    EXPECT_EQ(gameClocks[CLOCK_REAL], 0u);
}

TEST_F(FirstFrameLoopTest, PauseTogglesOnlyInTheGame) {
    Pass();
    Press({KEY_PAUSE});
    EXPECT_EQ(sysPaused, 1);
    Press({KEY_PAUSE});
    EXPECT_EQ(sysPaused, 0);
    guiActive = 1;
    Press({KEY_PAUSE});
    EXPECT_EQ(sysPaused, 0);
    guiActive = 0;
    editActive = 1;
    Press({KEY_PAUSE});
    EXPECT_EQ(sysPaused, 0);
}

TEST_F(FirstFrameLoopTest, SkippedDrawIsClearedAfterItsPass) {
    Pass();
    uint32_t swaps = OS_GL_SwapCount();
    Pass(20);
    EXPECT_EQ(OS_GL_SwapCount(), swaps);
    EXPECT_EQ(sysSkipDraw, 0);
    EXPECT_EQ(gameClocks[CLOCK_REAL], 20u);
}

TEST_F(FirstFrameLoopTest, VideoVariablesPlaceTheVirtualScreen) {
    struct Case {
        int32_t width, height, vsync;
        int32_t viewportX, viewportY;
        uint8_t vsyncOn;
    };
    const Case cases[] = {
        {1024, 768, 1, 112, 84, 1},
        {800, 600, 0, 0, 0, 0},
        {640, 480, 2, -80, -60, 1},
        {1921, 1081, 1, 560, 240, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Cfg_Set("vid_width", c.width, "");
        Cfg_Set("vid_height", c.height, "");
        Cfg_Set("vid_vsync", c.vsync, "");
        Cfg_Set("vid_windowmode", 2, "");
        Sys_ReadVideoCvars();
        EXPECT_EQ(vidWidth, c.width);
        EXPECT_EQ(vidHeight, c.height);
        EXPECT_EQ(vidViewportX, c.viewportX);
        EXPECT_EQ(vidViewportY, c.viewportY);
        EXPECT_EQ(vidVsync, c.vsyncOn);
        EXPECT_EQ(vidWindowMode, 2);
    }
}

}  // namespace
