// The frame loop under a clock the test drives: elapsed time, the tick's
// clamp, the frame cap, drawing and the function keys.
#include <gmock/gmock.h>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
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

class FrameLoopTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FineClock::Install(5000000);
        Sys_InitTimer();
        Cfg_RegisterVariables();
        Input_RawInputInit();
        sysReady = 1;
        // No start sequence and no game over: the game itself runs.
        sysStartRequest = 0;
        players[0].health = 100;
    }

    // One frame after the given milliseconds of work since the last one.
    void Frame(uint32_t workMs = 0) {
        ticks += (int64_t)workMs * 10;
        Sys_MainLoop();
    }

    // Holds a key down for one frame and lets it go.
    void Press(int key) {
        inputKeysRaw[key] = 1;
        Frame();
        inputKeysRaw[key] = 0;
        Frame();
    }
};

TEST_F(FrameLoopTest, LongFrameAdvancesTheRealClockFullyAndTheTickBy77) {
    Frame();
    EXPECT_EQ(gameClocks[CLOCK_REAL], 0u);
    EXPECT_EQ(sysFrameMs, 0u);
    Frame(500);
    EXPECT_EQ(gameClocks[CLOCK_REAL], 500u);
    EXPECT_EQ(sysTickMs, 500u);
    EXPECT_EQ(sysFrameMs, 77u);
}

TEST_F(FrameLoopTest, MenuFrameAdvancesNothing) {
    Frame();
    guiActive = 1;
    Frame(200);
    EXPECT_EQ(sysFrameMs, 0u);
    EXPECT_EQ(sysTickMs, 0u);
    EXPECT_EQ(gameClocks[CLOCK_REAL], 0u);
    // Back in the game only the frame's own time counts.
    guiActive = 0;
    Frame(30);
    EXPECT_EQ(gameClocks[CLOCK_REAL], 30u);
}

TEST_F(FrameLoopTest, CounterThatGoesBackCountsNoTime) {
    Frame();
    Frame(20);
    uint32_t before = gameClocks[CLOCK_REAL];
    ticks -= 100000;
    Frame();
    EXPECT_EQ(sysFrameMs, 0u);
    EXPECT_EQ(gameClocks[CLOCK_REAL], before);
}

TEST_F(FrameLoopTest, FramesArePacedByTheCapAndTheEditorCapsAt40) {
    struct Case {
        uint8_t cap;
        bool editor;
        int64_t periodTicks;
    };
    const Case cases[] = {
        {60, false, 10000 / 60},
        {60, true, 250},
        {30, true, 10000 / 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cap " << (int)c.cap << " editor " << c.editor);
        sysFrameCap = c.cap;
        editActive = c.editor ? 1 : 0;
        Frame();
        int64_t start = ticks;
        for (int i = 0; i < 8; i++) {
            Frame();
        }
        // The last wait yields ten times between readings of the counter,
        // so a frame may run up to ten ticks long.
        EXPECT_GE(ticks - start, 8 * c.periodTicks);
        EXPECT_LT(ticks - start, 8 * (c.periodTicks + 10));
    }
}

TEST_F(FrameLoopTest, SkippedDrawTicksButDoesNotSwap) {
    Frame();
    uint32_t swaps = OS_GL_SwapCount();
    sysSkipDraw = 1;
    Frame(20);
    EXPECT_EQ(OS_GL_SwapCount(), swaps);
    EXPECT_EQ(gameClocks[CLOCK_REAL], 20u);
    EXPECT_EQ(sysSkipDraw, 0);
    Frame(20);
    EXPECT_EQ(OS_GL_SwapCount(), swaps + 1);
}

TEST_F(FrameLoopTest, FrameRateIsTheAverageOfTheLast100Frames) {
    sysFrameCap = 120;
    for (int i = 0; i < 101; i++) {
        Frame(10);
    }
    EXPECT_NEAR(sysFps, 100.0f, 0.01f);
    EXPECT_EQ(sysFpsCount, 1);
}

TEST_F(FrameLoopTest, PauseTogglesOnlyInTheGame) {
    Frame();
    Press(KEY_PAUSE);
    EXPECT_EQ(sysPaused, 1);
    // A paused game stands still.
    Frame(100);
    EXPECT_EQ(gameClocks[CLOCK_REAL], 0u);

    uint8_t* modes[] = {&guiActive, &editActive, &seqActive};
    for (uint8_t* mode : modes) {
        *mode = 1;
        Press(KEY_PAUSE);
        EXPECT_EQ(sysPaused, 1);
        *mode = 0;
    }
    Press(KEY_PAUSE);
    EXPECT_EQ(sysPaused, 0);
}

TEST_F(FrameLoopTest, F5IsLeftToTheCheatKeysInDeveloperModeWithCheats) {
    sysDeveloper = 1;
    sysCheats = 1;
    Frame();
    inputKeysRaw[KEY_F5] = 1;
    Frame();
    // The frame loop did not take the press.
    EXPECT_TRUE(Input_KeyOnce(KEY_F5));
}

TEST_F(FrameLoopTest, TickThatUsedThePeriodWaitsForNothing) {
    sysFrameCap = 50;  // a period of 200 ticks
    Frame();
    // The frame starts, then its tick takes 250 ticks.
    sysNow = ticks;
    ticks += 250;
    int64_t afterTick = ticks;
    Sys_FrameLimit();
    EXPECT_EQ(ticks, afterTick);
    EXPECT_EQ(sysFrameStart, afterTick);
    EXPECT_EQ(sysLastFrame, sysNow);

    // A tick of 50 ticks waits out the other 150.
    sysNow = ticks;
    ticks += 50;
    Sys_FrameLimit();
    EXPECT_GE(ticks, afterTick + 200);
    EXPECT_LT(ticks, afterTick + 200 + 10);
}

TEST_F(FrameLoopTest, ResumeRestartsTheTimers) {
    Frame();
    ticks += 50000;
    sysResume = 1;
    Frame();
    EXPECT_EQ(sysFrameMs, 0u);
    EXPECT_EQ(sysResume, 0);
    EXPECT_EQ(gameClocks[CLOCK_REAL], 0u);
}

}  // namespace
