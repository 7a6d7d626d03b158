// The flag ramps on the sequence clock, in both games: moves, turns,
// magnification, zoom, the fades with their holds and pulses, and the
// blinking of pictures. Moves and turns keep each game's own rule where
// they differ; the sequel's delayed fade is its own (the first game's is
// drawn in tests/first/frontend/seq_draw_test.cpp).
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "frontend/seq.h"
#include "game/game.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "tests/support/test_support.h"
#include "world/map.h"

namespace {

class SeqRampTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Seq_ResetTables();
        gameClocks[CLOCK_REAL] = 0;
        sysFrameMs = 0;
    }
    void TearDown() override {
        OS_SetRandomHook(nullptr);
        EngineTest::TearDown();
    }
    static void At(uint32_t now) { gameClocks[CLOCK_REAL] = now; }
};

struct RampCase {
    float a, b, delay;
    uint32_t now;
    float expected;
};

TEST_F(SeqRampTest, AMoveRunsFromItsOffsetToZeroOneUnitEveryBMilliseconds) {
    const RampCase cases[] = {
        {100, 10, 2, 0, 100},     {100, 10, 2, 2000, 100}, {100, 10, 2, 2500, 50},  {100, 10, 2, 3000, 0},
        {100, 10, 2, 9000, 0},    {-100, 10, 0, 0, -100},  {-100, 10, 0, 500, -50}, {-100, 10, 0, 4000, 0},
        {30, 0, 0, 10, 20},       {30, 0, 0, 50, 0},       {0, 10, 0, 500, 0},
#if PLIXO_GAME == 1
        // A negative rate: nothing moves before the start; after it the
        // offset runs away from 0.
        {100, -10, 2, 1500, 100}, {100, -10, 2, 2000, 100}, {100, -10, 2, 2500, 150},
#else
        // A negative rate divides the time before the start: the offset
        // runs to 0 during the wait and stays at a after it.
        {100, -10, 2, 1500, 50},  {100, -10, 2, 1000, 0},  {100, -10, 2, 2500, 100},
#endif
    };
    for (const RampCase& c : cases) {
        At(c.now);
        EXPECT_FLOAT_EQ(Seq_FlagMove(c.a, c.b, c.delay), c.expected) << c.a << " " << c.b << " at " << c.now;
    }
}

TEST_F(SeqRampTest, ATurnRunsBackToZeroAgainstItsLimitOrUpToIt) {
    const RampCase cases[] = {
        // A falling turn against a positive limit: from b back to 0, and no
        // further.
        {-90, 180, 0, 0, 180},  {-90, 180, 0, 1000, 90},  {-90, 180, 0, 2000, 0},  {-90, 180, 0, 5000, 0},
#if PLIXO_GAME == 1
        // A rising turn against a negative limit turns on from 0.
        {90, -180, 0, 0, 0},    {90, -180, 0, 1000, 90},  {90, -180, 0, 3000, 270},
#else
        // A rising turn against a negative limit: from b up to 0 and stops.
        {90, -180, 0, 0, -180}, {90, -180, 0, 1000, -90}, {90, -180, 0, 2000, 0},  {90, -180, 0, 3000, 0},
#endif
        // No limit: endless; the same sign: up to the limit.
        {45, 0, 0, 4000, 180},  {90, 45, 0, 1000, 45},    {-90, -45, 0, 1000, -45}, {90, 45, 0, 250, 22.5f},
        // Nothing turns before the delay.
        {-90, 180, 1, 1000, 180}, {-90, 180, 1, 2000, 90},
    };
    for (const RampCase& c : cases) {
        At(c.now);
        EXPECT_FLOAT_EQ(Seq_FlagRotate(c.a, c.b, c.delay), c.expected) << c.a << " " << c.b << " at " << c.now;
    }
}

TEST_F(SeqRampTest, MagnifyingGrowsOrShrinksBetweenOneAndItsLimit) {
    const RampCase cases[] = {
        // A limit of 0 means 4: a positive rate grows 1 to 4, a negative one
        // shrinks 4 to 1.
        {10, 0, 0, 0, 1},     {10, 0, 0, 1000, 2},    {10, 0, 0, 3000, 4},   {10, 0, 0, 9000, 4},
        {-10, 0, 0, 0, 4},    {-10, 0, 0, 1000, 3},   {-10, 0, 0, 3000, 1},  {-10, 0, 0, 9000, 1},
        // A limit below 1 shrinks toward it.
        {10, 0.5f, 0, 0, 1},  {10, 0.5f, 0, 200, 0.8f}, {10, 0.5f, 0, 2000, 0.5f},
        {10, 2, 0, 5000, 2},  {10, 0, 2, 1000, 1},
    };
    for (const RampCase& c : cases) {
        At(c.now);
        EXPECT_NEAR(Seq_FlagMagnify(c.a, c.b, c.delay), c.expected, 1e-4) << c.a << " " << c.b << " at " << c.now;
    }
}

TEST_F(SeqRampTest, AZoomStepsItsFactorEveryCallWithinItsBounds) {
    sysFrameMs = 100;
    std::vector<float> rising;
    for (int i = 0; i < 25; i++) {
        rising.push_back(Seq_FlagZoom(0, 10, 2, 1));
    }
    EXPECT_FLOAT_EQ(rising[0], 0.0f);
    EXPECT_NEAR(rising[5], 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(rising[24], 2.0f);
    // Primed to 1 by a negative rate; a limit of 0 or less bounds it below by
    // -b and above by the SCALE value.
    seqViewState.zoom = 1.0f;
    EXPECT_FLOAT_EQ(Seq_FlagZoom(-1, -10, -0.5f, 1.5f), 1.0f);
    EXPECT_NEAR(Seq_FlagZoom(-1, -10, -0.5f, 1.5f), 0.9f, 1e-5);
    for (int i = 0; i < 20; i++) {
        Seq_FlagZoom(-1, -10, -0.5f, 1.5f);
    }
    EXPECT_FLOAT_EQ(Seq_FlagZoom(-1, -10, -0.5f, 1.5f), 0.5f);
    EXPECT_NEAR(seqPictureStates[0].zoom, 2.5f, 1e-4);
}

TEST_F(SeqRampTest, AFadeRisesOrHoldsAndFallsOrPulses) {
    sysFrameMs = 250;
    // Rising at 0.001 a millisecond from 0; past 1 it keeps climbing.
    std::vector<float> rising;
    for (int i = 0; i < 8; i++) {
        rising.push_back(Seq_FlagFade(0, 10, 2, SEQ_FLAG_DIM));
    }
    using ::testing::FloatNear;
    EXPECT_THAT(std::vector<float>(rising.begin(), rising.begin() + 4),
                ::testing::ElementsAre(FloatNear(0.0f, 1e-5), FloatNear(0.25f, 1e-5), FloatNear(0.5f, 1e-5),
                                       FloatNear(0.75f, 1e-5)));
    for (size_t i = 4; i < rising.size(); i++) {
        EXPECT_GE(rising[i], 0.9999f) << i;
    }
    EXPECT_GT(seqPictureStates[0].dimLevel, 1.0f);
    // The peak was marked by the time.
    EXPECT_FLOAT_EQ(seqPictureStates[0].dimTime, 2000.0f);

    // Falling: primed to 1 until b seconds, then down.
    seqViewState.glareLevel = 1.0f;
    seqViewState.glareTime = 2000.0f;
    At(1000);
    EXPECT_FLOAT_EQ(Seq_FlagFade(-1, -10, 2, SEQ_FLAG_GLARE), 1.0f);
    At(2250);
    EXPECT_FLOAT_EQ(Seq_FlagFade(-1, -10, 2, SEQ_FLAG_GLARE), 1.0f);
    EXPECT_FLOAT_EQ(Seq_FlagFade(-1, -10, 2, SEQ_FLAG_GLARE), 0.75f);

    // A pulse: sin(|a| x 0.001 x now) x (1 - b), no lower than 0, turned
    // over for a negative rate; the state stays.
    At(1571);
    EXPECT_NEAR(Seq_FlagFade(1, 1, -1, SEQ_FLAG_DIM), 2.0f, 1e-3);
    EXPECT_NEAR(Seq_FlagFade(1, -1, 0, SEQ_FLAG_DIM), 0.0f, 1e-3);
    At(4712);
    EXPECT_FLOAT_EQ(Seq_FlagFade(1, 1, 0, SEQ_FLAG_DIM), 0.0f);
    EXPECT_FLOAT_EQ(seqPictureStates[1].dimLevel, 0.0f);

    // No rate: no effect.
    EXPECT_FLOAT_EQ(Seq_FlagFade(2, 0, 5, SEQ_FLAG_DIM), 1.0f);
    EXPECT_FLOAT_EQ(Seq_FlagFade(2, 0, 5, SEQ_FLAG_GLARE), 1.0f);
    EXPECT_FLOAT_EQ(Seq_FlagFade(2, 0, 5, SEQ_FLAG_FADE), 0.0f);
}

#if PLIXO_GAME == 2  // the sequel's delayed fade
TEST_F(SeqRampTest, APictureFadeWaitsItsDelayThenFadesOutHoldsAndComesBack) {
    sysFrameMs = 250;
    // b = -1: one second before anything moves, then a hold of a second.
    std::vector<float> levels;
    for (uint32_t now = 0; now <= 6000; now += 250) {
        At(now);
        levels.push_back(Seq_FlagFadeDelayed(0, 10, -1, SEQ_FLAG_FADE));
    }
    // Untouched until 1000 ms, then up by 0.25 a frame to 1 ...
    EXPECT_FLOAT_EQ(levels[3], 0.0f);
    EXPECT_FLOAT_EQ(levels[5], 0.25f);
    EXPECT_FLOAT_EQ(levels[8], 1.0f);
    // ... hidden at its height, then back down to nothing.
    EXPECT_GE(levels[12], 1.0f);
    EXPECT_FLOAT_EQ(levels.back(), 0.0f);
    EXPECT_GT(*std::max_element(levels.begin(), levels.end()), 1.0f);
    // A negative rate with no hold is turned over.
    At(100);
    EXPECT_FLOAT_EQ(Seq_FlagFadeDelayed(1, -10, 0, SEQ_FLAG_FADE), 1.0f);
    EXPECT_FLOAT_EQ(Seq_FlagFadeDelayed(2, 0, 3, SEQ_FLAG_FADE), 0.0f);
}
#endif

int NoRandomWanted() {
    ADD_FAILURE() << "a blink without extras asked the generator";
    return 0;
}

int HighestRandom() {
    return 32767;
}

TEST_F(SeqRampTest, APictureBlinksShownForBAndHiddenForAOfItsSeconds) {
    OS_SetRandomHook(NoRandomWanted);
    numMapLayers = 1;
    seqPictureFlags[0][SEQ_FLAG_BLIT] = {1.0f, 0.5f};
    At(0);
    Seq_StartPictureTimers();
    EXPECT_FLOAT_EQ(Seq_BlinkShownUntil(seqPictureStates[0]), 0.0f);
    EXPECT_FLOAT_EQ(Seq_BlinkNext(seqPictureStates[0]), 1000.0f);
    struct Look {
        uint32_t now;
        bool visible;
    };
    // Hidden until the first toggle, shown half a second, hidden a second.
    const Look looks[] = {{500, false}, {1001, false}, {1200, true}, {1500, true},
                          {1600, false}, {2400, false}, {2600, false}, {2700, true}};
    for (const Look& look : looks) {
        At(look.now);
        EXPECT_EQ(Seq_FlagBlink(0, 1.0f, 0.5f, 0.0f, 0.0f), look.visible) << look.now;
    }

    // A negative hidden time turns the blink over: shown for |a|, hidden
    // for b.
    seqPictureFlags[0][SEQ_FLAG_BLIT] = {-1.0f, 0.5f};
    At(0);
    Seq_StartPictureTimers();
    const Look inverted[] = {{10, true}, {20, false}, {400, false}, {600, true}, {1400, true}, {1600, true}, {1700, false}};
    for (const Look& look : inverted) {
        At(look.now);
        EXPECT_EQ(Seq_FlagBlink(0, -1.0f, 0.5f, 0.0f, 0.0f), look.visible) << look.now;
    }

    // BLITCONSTANT sets the first toggle; the extras are the generator's
    // number AND the milliseconds.
    OS_SetRandomHook(HighestRandom);
    seqPictureFlags[0][SEQ_FLAG_BLITCONSTANT] = {3.0f, 0.0f};
    At(0);
    Seq_StartPictureTimers();
    EXPECT_FLOAT_EQ(Seq_BlinkNext(seqPictureStates[0]), 3000.0f);
    At(3001);
    Seq_FlagBlink(0, 1.0f, 0.5f, 0.25f, 0.125f);
    EXPECT_FLOAT_EQ(Seq_BlinkShownUntil(seqPictureStates[0]), 3001.0f + 500.0f + (32767 & 125));
    EXPECT_FLOAT_EQ(Seq_BlinkNext(seqPictureStates[0]),
                    3001.0f + 500.0f + (32767 & 125) + 1000.0f + (32767 & 250));
}

}  // namespace
