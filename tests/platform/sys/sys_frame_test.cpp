// The frame loop under a clock the test drives: elapsed time, the tick's
// clamp, the frame cap, drawing and the function keys.
#include <gmock/gmock.h>

#include <vector>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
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
        StartRunningGame();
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
        // Frames fall due a period after the last fell due: counted from
        // when that frame fell due, not from when its wait ended.
        int64_t start = sysFrameStart;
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
    int64_t due = sysFrameStart + 200;
    // The frame starts, then its tick takes 250 ticks.
    sysNow = ticks;
    ticks += 250;
    int64_t afterTick = ticks;
    Sys_FrameLimit();
    EXPECT_EQ(ticks, afterTick);
    EXPECT_EQ(sysLastFrame, sysNow);
    // It counts from when it fell due: the next frame makes up the time.
    EXPECT_EQ(sysFrameStart, due);

    // A tick of 50 ticks waits out the rest of its period.
    sysNow = ticks;
    ticks += 50;
    Sys_FrameLimit();
    EXPECT_GE(ticks, due + 200);
    EXPECT_LT(ticks, due + 200 + 10);

    // A frame later than a whole period starts the count afresh.
    sysNow = ticks;
    ticks += 700;
    int64_t afterStall = ticks;
    Sys_FrameLimit();
    EXPECT_EQ(sysFrameStart, afterStall);
}

namespace {

// Sleeping on a busy machine: a millisecond asked for takes `late` more.
int64_t lateSleep = 0;
void LateSleep(uint32_t ms) {
    ticks += ms == 0 ? 1 : (int64_t)ms * 10 + lateSleep;
}

}  // namespace

// When frames miss their time now and then, or the sleep wakes late, the
// rate gives way only as much as the frames really need: the frames after
// a slow one make up for it, and a steady load a little over the budget
// costs a little of the rate, never half of it.
TEST_F(FrameLoopTest, APaceThatMissesATimeLosesOnlyWhatItMissed) {
    struct Case {
        const char* what;
        std::vector<uint32_t> work;  // milliseconds of each frame in turn
        int64_t sleepLate;           // tenths of a millisecond
        double lowestFps, highestFps;
    } cases[] = {
        {"light frames", {10}, 0, 59.5, 60.5},
        {"sleeps that wake 3 ms late", {10}, 30, 59.5, 60.5},
        {"every other frame too slow", {12, 20}, 0, 59.5, 60.5},
        {"every frame a little slow", {18}, 0, 55.0, 56.0},
        {"every frame far too slow", {40}, 0, 24.5, 25.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sysFrameCap = 60;
        lateSleep = c.sleepLate;
        OSTimeHooks hooks = {};
        hooks.milliseconds = [] { return 1000000u + (uint32_t)(ticks / 10); };
        hooks.counter = [] { return ticks; };
        hooks.frequency = 10000;
        hooks.sleep = LateSleep;
        OS_SetTimeHooks(&hooks);
        for (int i = 0; i < 10; i++) {
            Frame(c.work[(size_t)i % c.work.size()]);
        }
        const int kFrames = 120;
        int64_t start = ticks;
        for (int i = 0; i < kFrames; i++) {
            Frame(c.work[(size_t)i % c.work.size()]);
        }
        double fps = (double)kFrames * 10000.0 / (double)(ticks - start);
        EXPECT_GE(fps, c.lowestFps);
        EXPECT_LE(fps, c.highestFps);
    }
    FineClock::Install(ticks);
}

TEST_F(FrameLoopTest, AfterAStallTheFramesDoNotHurry) {
    sysFrameCap = 60;
    for (int i = 0; i < 5; i++) {
        Frame(5);
    }
    Frame(300);
    int64_t afterStall = ticks;
    Frame(5);
    // The frame after the stall is held back a whole period, as after a
    // start.
    EXPECT_GE(ticks - afterStall, 10000 / 60);
}

namespace {

std::vector<int> swapIntervals;
int RecordSwapInterval(int interval) {
    swapIntervals.push_back(interval);
    return 0;
}

}  // namespace

// With vsync on, a frame that missed its refresh would wait for the next
// one and halve the rate: it swaps at once instead; a frame on time waits
// for the refresh again. A driver that does this itself, and vsync off,
// are left alone.
TEST_F(FrameLoopTest, ALateFrameSwapsWithoutWaitingForTheRefresh) {
    struct Case {
        uint8_t vsync;
        int32_t driverInterval;
        std::vector<int> expected;
    } cases[] = {
        {1, 1, {0, 1, 0, 1}},
        {1, -1, {}},
        {0, 1, {}},
    };
    OSGLHooks hooks = {};
    hooks.setSwapInterval = RecordSwapInterval;
    OS_GL_SetHooks(&hooks);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "vsync " << (int)c.vsync << " interval " << c.driverInterval);
        sysFrameCap = 60;
        glHasSwapControl = 1;
        vidVsync = c.vsync;
        glSwapInterval = c.driverInterval;
        glSwapIntervalSet = c.vsync ? c.driverInterval : 0;
        swapIntervals.clear();
        Frame(5);
        Frame(5);
        Frame(25);  // late
        Frame(5);
        Frame(10);
        Frame(40);  // late
        Frame(30);  // late again: already swapping at once
        Frame(8);
        EXPECT_EQ(swapIntervals, c.expected);
    }
    OSGLHooks none = {};
    OS_GL_SetHooks(&none);
    glHasSwapControl = 0;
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
