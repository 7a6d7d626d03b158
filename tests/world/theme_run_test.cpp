// The running theme: switches and crossfades, colour channels that flip or
// pulse, the wind and the drug-trip overlay.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/game.h"
#include "game/player.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "tests/world/trigger_test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

class ThemeRunTest : public TriggerWorldTest {
protected:
    void SetUp() override {
        TriggerWorldTest::SetUp();
        WriteTextFile("themes.txt",
                      "THEME plain\n"
                      "END\n"
                      "THEME alarm\n"
                      "COLOR 0 0 255 255 255\n"
                      "COLOR 0 1 255 0 0\n"
                      "SHIFT 0 DELAY 2000 100\n"
                      "SHIFTSOUND STATIC world/counter\n"
                      "END\n"
                      "THEME windy\n"
                      "COLOR 0 0 0 0 0\n"
                      "COLOR 1 0 0 0 255\n"
                      "BACKGROUND_TO_DIM\n"
                      "VELOCITY 10 0\n"
                      "END\n"
                      "PLIXO_END\n");
        ASSERT_TRUE(Script_Load("themes.txt", SCRIPT_PLAIN));
        plain = G_ThemeIndex("plain");
        alarm = G_ThemeIndex("alarm");
        windy = G_ThemeIndex("windy");
        ASSERT_GE(plain, 0);
        G_SetTheme(plain, true, 1);
    }
    // Advances the world and real clocks.
    void Tick(uint32_t ms) {
        gameClocks[CLOCK_REAL] += ms;
        gameClocks[CLOCK_WORLD] += ms;
        sysRealClock += ms;
        sysFrameMs = sysTickMs = ms;
    }
    int32_t plain = -1, alarm = -1, windy = -1;
};

TEST_F(ThemeRunTest, TheSpeedSetsTheCrossfadeLength) {
    struct Case {
        int32_t speed;
        uint32_t length;
    } cases[] = {{0, 3000}, {2, 1000}, {1, 0}, {9, 1000}, {-4, 3000}};
    for (const Case& c : cases) {
        G_SetTheme(plain, true, 1);
        themeTransitionEnd = 0;
        G_SetTheme(windy, false, c.speed);
        EXPECT_EQ(themeCurrent, windy);
        EXPECT_EQ(themePrevious, plain);
        EXPECT_EQ(themeTransitionTime, c.length) << c.speed;
        if (c.length > 0) {
            EXPECT_EQ(themeTransitionEnd, gameClocks[CLOCK_WORLD] + c.length) << c.speed;
        }
        // Half way through, the scenery colour lies between the two themes.
        Tick(c.length / 2);
        G_UpdateThemeColors();
        float expected = c.length > 0 ? 0.5f : 0.0f;
        EXPECT_NEAR(glWorldColor[0], expected, 0.01f) << c.speed;
        Tick(c.length / 2 + 10);
        G_UpdateThemeColors();
        EXPECT_NEAR(glWorldColor[0], 0.0f, 0.001f) << c.speed;
        // BACKGROUND_TO_DIM shades with the layer colour.
        EXPECT_NEAR(glShadeColor[2], 1.0f, 0.001f);
        EXPECT_NEAR(themeObjectColor[2], 1.0f, 0.001f);
    }
}

TEST_F(ThemeRunTest, SwitchesThatChangeNothing) {
    G_SetTheme(alarm, false, 0);
    uint32_t end = themeTransitionEnd;
    Tick(100);
    // The theme that runs, an index of none, or a theme trigger whose name
    // no theme bears.
    G_SetTheme(alarm, false, 0);
    G_SetTheme(-1, false, 0);
    G_SetTheme(-1, true, 0);
    G_SetTheme(numThemes, true, 2);
    int32_t trigger = AddTestTrigger(TRIGGER_THEME, 0, 0, 64, 64, 0, 0, "nosuchtheme");
    mapTriggers[trigger].state = TRIGGER_STATE_ON;
    G_FireTrigger(trigger, -1, 0);
    G_ActivateTrigger(trigger, -1, LNK_TRIGGER);
    EXPECT_EQ(themeCurrent, alarm);
    EXPECT_EQ(themePrevious, plain);
    EXPECT_EQ(themeTransitionEnd, end);

    // Immediate to the running theme restarts it without a crossfade.
    G_SetTheme(alarm, true, 1);
    EXPECT_EQ(themePrevious, alarm);
}

TEST_F(ThemeRunTest, ADelayChannelFlipsAfterHalfASecondThenKeepsItsRhythm) {
    G_SetTheme(alarm, true, 1);
    TakeSounds();
    std::vector<uint32_t> flips;
    std::vector<int32_t> soundsAtFlip;
    bool red = false;
    uint32_t start = gameClocks[CLOCK_WORLD];
    for (int ms = 0; ms < 4800; ms++) {
        Tick(1);
        G_UpdateThemeColors();
        bool now = glWorldColor[1] < 0.5f;
        if (now != red) {
            flips.push_back(gameClocks[CLOCK_WORLD] - start);
            soundsAtFlip.push_back((int32_t)TakeSounds().size());
            red = now;
        }
    }
    // On after 500 ms, red for 100 ms, white for 2000 ms, each flip taking
    // the millisecond after its due time.
    std::vector<uint32_t> expected = {501, 602, 2603, 2704, 4705};
    ASSERT_EQ(flips, expected);
    std::vector<int32_t> sounds = {1, 0, 1, 0, 1};
    EXPECT_EQ(soundsAtFlip, sounds);
}

TEST_F(ThemeRunTest, WindBlowsAUnitPerMillisecondAndBlendsOverASwitch) {
    G_SetTheme(windy, true, 1);
    Tick(16);
    G_UpdateThemeWind();
    EXPECT_FLOAT_EQ(themeWindVelocity.x, 10.0f);
    EXPECT_FLOAT_EQ(themeWindStep.x, 16.0f);
    EXPECT_FLOAT_EQ(themeWindStep.y, 0.0f);

    // Switching to a still theme over a second, half way it blows half.
    G_SetTheme(plain, false, 2);
    Tick(500);
    G_UpdateThemeWind();
    EXPECT_NEAR(themeWindVelocity.x, 5.0f, 0.05f);
    Tick(510);
    G_UpdateThemeWind();
    EXPECT_FLOAT_EQ(themeWindVelocity.x, 0.0f);
    EXPECT_FLOAT_EQ(themeWindStep.x, 0.0f);
}

TEST_F(ThemeRunTest, TheDrugTripRisesAndFallsWithTheOverdose) {
    WriteTextFile("trip.txt", "THEME _trip\nCOLOR 0 0 0 255 0\nEND\nPLIXO_END\n");
    ASSERT_TRUE(Script_Load("trip.txt", SCRIPT_PLAIN));
    G_UpdateThemeColors();
    playerStates[0].overdoseEnd = gameClocks[CLOCK_REAL] + 10000;
    // 0.004 a millisecond: full after 250 ms.
    Tick(100);
    G_UpdateDrugTrip();
    EXPECT_NEAR(drugTripLevel, 0.4f, 1e-4);
    Tick(200);
    G_UpdateDrugTrip();
    EXPECT_FLOAT_EQ(drugTripLevel, 1.0f);
    // The overlay turns the white scenery green by the level.
    EXPECT_NEAR(glWorldColor[0], 0.0f, 1e-4);
    EXPECT_NEAR(glWorldColor[1], 1.0f, 1e-4);
    // In the last three seconds it falls by 0.0004 a millisecond.
    Tick(7000);
    sysTickMs = 1000;
    G_UpdateDrugTrip();
    EXPECT_NEAR(drugTripLevel, 0.6f, 1e-4);
    sysTickMs = 1500;
    G_UpdateDrugTrip();
    EXPECT_NEAR(drugTripLevel, 0.0f, 1e-4);
}

TEST_F(ThemeRunTest, WithoutDrugTripThemesTheSceneryKeepsItsColours) {
    ASSERT_EQ(numDrugTripThemes, 0);
    G_NextDrugTripTheme();
    EXPECT_EQ(drugTripCurrent, 0);
    playerStates[0].overdoseEnd = gameClocks[CLOCK_REAL] + 10000;
    G_UpdateThemeColors();
    Tick(300);
    G_UpdateDrugTrip();
    EXPECT_GT(drugTripLevel, 0.0f);
    EXPECT_FLOAT_EQ(glWorldColor[0], 1.0f);
    EXPECT_FLOAT_EQ(glWorldColor[1], 1.0f);
}

}  // namespace
