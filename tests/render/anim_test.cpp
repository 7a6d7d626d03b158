// World animation values and the fade level of switching triggers.
#include <cmath>

#include "frontend/seq.h"
#include "game/game.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

// Keeps two themes at their defaults, so that theme 1 can be the one a transition leaves while
// theme 0 is current. The scrolls and the sway phase add up from one update to the next, so tests
// set a starting value wherever the sum matters.
class AnimTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        numThemes = 2;
        G_ThemeDefaults(&themes[0]);
        G_ThemeDefaults(&themes[1]);
    }
};

TEST_F(AnimTest, CountersAndWavesFollowTheWorldClock) {
    gameClocks[CLOCK_WORLD] = 1234;
    G_UpdateWorldAnimation();
    // The frame number advances every 10 ms and wraps at 45: 1234 / 10 is 123, and 123 % 45 is 33.
    EXPECT_EQ(gameAnimFrame, 33);
    EXPECT_EQ(gameAnimStep, 6);
    EXPECT_FLOAT_EQ(gamePulse, (float)sin(1234 * 0.007));
    EXPECT_FLOAT_EQ(fxFlicker, (float)sin(1234 * 0.08));
    // A hundred whole rounds of 45 frames plus 449 ms, which lands on the last frame before the
    // wrap.
    gameClocks[CLOCK_WORLD] = 449 + 45 * 10 * 100;
    G_UpdateWorldAnimation();
    EXPECT_EQ(gameAnimFrame, 44);
}

TEST_F(AnimTest, NothingMovesWhilePaused) {
    numMapLayers = 1;
    mapLayers[0].driftX = 50;
    themes[0].environment = ENV_RAIN_HEAVY;
    sysFrameMs = 50;
    gameClocks[CLOCK_WORLD] = 1234;
    sysPaused = 1;
    G_UpdateWorldAnimation();
    // The clock already stands at 1234, so a step of 0 shows that the paused update left even the
    // clock-driven values alone.
    EXPECT_EQ(gameAnimStep, 0);
    EXPECT_EQ(mapLayerScroll[0][0], 0.0f);
    EXPECT_EQ(gameWeatherScroll[1], 0.0f);
    sysPaused = 0;
    G_UpdateWorldAnimation();
    EXPECT_EQ(gameAnimStep, 6);
    EXPECT_FLOAT_EQ(mapLayerScroll[0][0], 50 * 50 * 0.0001f);
    EXPECT_FLOAT_EQ(gameWeatherScroll[1], 50 * 0.005f);
}

TEST_F(AnimTest, WeatherScrollsByTheEnvironment) {
    struct Case {
        int32_t current, previous;
        uint32_t transitionEnd;
        float x, y;  // per millisecond
    } cases[] = {
        {ENV_RAIN_LIGHT, 0, 0, 0.0001f, 0.015f},
        {ENV_RAIN_BLOOD_LIGHT, 0, 0, 0.0001f, 0.015f},
        {ENV_RAIN_ACID, 0, 0, 0.001f, 0.005f},
        {ENV_RAIN_INT, 0, 0, 0.001f, 0.005f},
        {ENV_SNOW, 0, 0, 0.00005f, 0.00005f},
        {ENV_UNDERWATER, 0, 0, 0.0f, 0.0f},
        // The previous theme's rain keeps scrolling through a transition,
        // light rain before heavy rain, and rain before snow.
        {ENV_SNOW, ENV_RAIN_BLOOD, 5000, 0.001f, 0.005f},
        {ENV_RAIN_HEAVY, ENV_RAIN_LIGHT, 5000, 0.0001f, 0.015f},
        {ENV_SNOW, ENV_RAIN_BLOOD, 1000, 0.00005f, 0.00005f},
        {ENV_NONE, ENV_RAIN_INT, 5000, 0.0f, 0.0f},
    };
    // Each speed is multiplied by these 10 ms, so light rain moves y from 1.0 to 1.15.
    sysFrameMs = 10;
    // A transition runs while its end lies ahead of this clock: 5000 is still running, 1000 is
    // just over, and then only the current theme counts.
    gameClocks[CLOCK_WORLD] = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " " << c.previous);
        themeCurrent = 0;
        themePrevious = 1;
        themes[0].environment = c.current;
        themes[1].environment = c.previous;
        themeTransitionEnd = c.transitionEnd;
        // Set anew for each row, as the update adds to what the last row left.
        gameWeatherScroll[0] = gameWeatherScroll[1] = 1.0f;
        G_UpdateWorldAnimation();
        EXPECT_FLOAT_EQ(gameWeatherScroll[0], 1.0f + 10 * c.x);
        EXPECT_FLOAT_EQ(gameWeatherScroll[1], 1.0f + 10 * c.y);
    }
}

TEST_F(AnimTest, ScrollsWrapAtTen) {
    themes[0].environment = ENV_RAIN_LIGHT;
    sysFrameMs = 20;
    gameWeatherScroll[1] = 9.9f;
    numMapLayers = 1;
    mapLayers[0].driftX = 1000;
    // 1000 * 20 ms * 0.0001 is a step of 2 either way: 9 + 2 wraps to 1, and 1 - 2 wraps to 9.
    mapLayers[0].driftY = -1000;
    mapLayerScroll[0][0] = 9.0f;
    mapLayerScroll[0][1] = 1.0f;
    G_UpdateWorldAnimation();
    EXPECT_NEAR(gameWeatherScroll[1], 9.9f + 0.3f - 10.0f, 1e-5);
    EXPECT_NEAR(mapLayerScroll[0][0], 1.0f, 1e-5);
    EXPECT_NEAR(mapLayerScroll[0][1], 9.0f, 1e-5);
    // The wind blows the layers against its direction.
    themeWindStep.x = 100.0f;
    mapLayers[0].driftX = 0;
    mapLayerScroll[0][0] = 5.0f;
    G_UpdateWorldAnimation();
    EXPECT_NEAR(mapLayerScroll[0][0], 4.5f, 1e-5);
    // A speed far beyond a step per frame still lands in range.
    mapLayers[0].driftX = INT32_MAX;
    // This drift is a step of about 4.3 million, so taking off a single 10 would not bring it back
    // into range.
    G_UpdateWorldAnimation();
    EXPECT_GE(mapLayerScroll[0][0], 0.0f);
    EXPECT_LT(mapLayerScroll[0][0], 10.0f);
}

TEST_F(AnimTest, OnlyTheFirstThreeLayersScrollOutsideSequences) {
    numMapLayers = 5;
    for (int32_t i = 0; i < 5; i++) {
        mapLayers[i].driftX = 100;
    }
    sysFrameMs = 10;
    G_UpdateWorldAnimation();
    for (int32_t i = 0; i < 5; i++) {
        // Layers 3 and 4 must still be at 0 here, or the check on layer 4 below would prove
        // nothing about the sequence.
        EXPECT_EQ(mapLayerScroll[i][0] > 0.0f, i < 3) << i;
    }
    seqActive = 1;
    G_UpdateWorldAnimation();
    EXPECT_GT(mapLayerScroll[4][0], 0.0f);
}

TEST_F(AnimTest, TheSwayPhaseFollowsTheWindOrTheFirstLayer) {
    sysFrameMs = 50;
    numMapLayers = 1;
    mapLayers[0].parallax = 40;
    G_UpdateWorldAnimation();
    EXPECT_FLOAT_EQ(gameSwayPhase, -40 * 50 * 0.00002f);
    // With wind, the layer's parallax no longer counts: its -0.04 on top would give 0.16 instead
    // of 0.2.
    themeWindStep.x = 300.0f;
    gameSwayPhase = 0.9f;
    G_UpdateWorldAnimation();
    // 0.9 + 0.3 passes 1 and steps back by 1.
    EXPECT_NEAR(gameSwayPhase, 0.2f, 1e-5);
    // The same wrap downwards: -0.9 - 0.3 is -1.2, which steps up by 1 and keeps its sign.
    themeWindStep.x = -300.0f;
    gameSwayPhase = -0.9f;
    G_UpdateWorldAnimation();
    EXPECT_NEAR(gameSwayPhase, -0.2f, 1e-5);
}

// A trigger switched off fades from 1 to 0 over the last 2000 ms before timer1, so 1000 ahead
// gives 0.5. One switched on with a link rises over the last 1000 ms, so 250 ahead gives 0.75.
// Without a link, or once spent, it is at full level at once.
TEST_F(AnimTest, SwitchingTriggersFadeInAndOut) {
    numMapTriggers = 1;
    Trigger& t = mapTriggers[0];
    gameClocks[CLOCK_WORLD] = 10000;
    struct Case {
        int32_t state;
        int32_t link;
        int32_t ahead;
        float level;
    } cases[] = {
        {TRIGGER_STATE_OFF, 0, 1000, 0.5f}, {TRIGGER_STATE_OFF, 0, 3000, 1.0f},
        {TRIGGER_STATE_OFF, 0, 0, 0.0f},    {TRIGGER_STATE_ON, 1, 250, 0.75f},
        {TRIGGER_STATE_ON, 1, 2000, 0.0f},  {TRIGGER_STATE_ON, 0, 250, 1.0f},
        {TRIGGER_STATE_ON, 1, -5, 1.0f},    {TRIGGER_STATE_SPENT, 1, 250, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " " << c.link << " " << c.ahead);
        t.state = c.state;
        t.link = c.link;
        t.timer1 = (uint32_t)(10000 + c.ahead);
        EXPECT_FLOAT_EQ(G_TriggerFade(0), c.level);
    }
    // No trigger has no level.
    EXPECT_FLOAT_EQ(G_TriggerFade(-1), 0.0f);
    // With one trigger in the map, index 1 is the first past the end.
    EXPECT_FLOAT_EQ(G_TriggerFade(1), 0.0f);
}

}  // namespace
