// The first game's themes: THEME blocks as the game scripts give them, the
// switch between themes, the blinking and pulsing colour slots with their
// sound, and the drug-trip themes.
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <string>

#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "tests/platform/snd/snd_fixture.h"
#include "world/map.h"
#include "world/theme.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class FirstThemeTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        G_ResetThemes(true);
    }

    static void ReadThemes(const std::string& text) {
        WriteTextFile("themes.txt", text);
        ASSERT_TRUE(Script_Load("themes.txt", SCRIPT_PLAIN));
    }

    // Channels now playing the sample.
    static int Playing(int32_t sample) {
        int count = 0;
        for (const SoundChannel& channel : sndChannels) {
            count += channel.sample == sample && Plays(channel.channel) ? 1 : 0;
        }
        return count;
    }
};

TEST_F(FirstThemeTest, BlockLinesAndTheirDefaults) {
    ReadThemes(
        "THEME dark\nDARKNESS 5 9\nGRAVITY 50\nSHIFT 0 FLASH 100 200\nSHIFT 1 DELAY 300 400\n"
        "ENVIRONMENT SNOW\nSTREAM wind\nBACKGROUND_TO_DIM\nCOLOR 1 1 255 0 51\nCOLOR 2 0 102 0 0\nTHEME_END\n"
        "THEME plain\nDARKNESS -1 2\nENVIRONMENT FOG\nTHEME_END\n"
        "THEME _trip\nSHIFT 0 PULSATE 10 20\nSHIFTRAND 1 7 15\nTHEME_END\n");
    ASSERT_EQ(numThemes, 2);
    ASSERT_EQ(numDrugTripThemes, 1);
    const Theme& dark = themes[0];
    EXPECT_STREQ(dark.name, "dark");
    EXPECT_EQ(dark.darkness[0], 3);
    EXPECT_EQ(dark.darkness[1], 3);
    EXPECT_FLOAT_EQ(dark.gravity, 0.5f);
    // Any word but PULSATE or DELAY is no shift at all.
    EXPECT_EQ(dark.shiftMode[0], SHIFT_NONE);
    EXPECT_EQ(dark.shiftMode[1], SHIFT_DELAY);
    EXPECT_EQ(dark.shift[1][0], 300);
    EXPECT_EQ(dark.shift[1][1], 400);
    EXPECT_EQ(dark.environment, ENV_SNOW);
    EXPECT_STREQ(dark.stream, "wind");
    EXPECT_EQ(dark.backgroundToDim, 1);
    EXPECT_FLOAT_EQ(dark.colors[1][1][0], 1.0f);
    EXPECT_FLOAT_EQ(dark.colors[1][1][1], 0.0f);
    EXPECT_FLOAT_EQ(dark.colors[1][1][2], 0.2f);
    EXPECT_FLOAT_EQ(dark.colors[0][0][0], 1.0f);
    // The third colour's red is how fast its snow scrolls.
    EXPECT_FLOAT_EQ(G_ThemeWeatherFactor(dark), 0.4f);

    const Theme& plain = themes[1];
    EXPECT_EQ(plain.darkness[0], 0);
    EXPECT_EQ(plain.darkness[1], 2);
    EXPECT_FLOAT_EQ(plain.gravity, 1.0f);
    EXPECT_FLOAT_EQ(G_ThemeWeatherFactor(plain), 1.0f);
    EXPECT_EQ(plain.environment, ENV_NONE);
    EXPECT_STREQ(plain.stream, "off");
    EXPECT_EQ(plain.shiftSound, -1);

    EXPECT_STREQ(drugTripThemes[0].name, "_trip");
    EXPECT_EQ(drugTripThemes[0].shiftMode[0], SHIFT_PULSATE);
    EXPECT_EQ(drugTripThemes[0].shiftRand[1][1], 15);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
}

// Slot and state numbers come from a file: those outside the record are
// refused, and nothing beyond it is written.
TEST_F(FirstThemeTest, SlotsOutsideTheRecordAreRefused) {
    Theme neighbour = themes[1];
    ReadThemes(
        "THEME odd\nCOLOR 3 0 0 0 0\nCOLOR 0 2 0 0 0\nCOLOR -1 0 0 0 0\nSHIFT 5 DELAY 1 2\nSHIFTRAND -3 1 1\n"
        "FOG 1\nTHEME_END\n");
    ASSERT_EQ(numThemes, 1);
    EXPECT_EQ(memcmp(&themes[1], &neighbour, sizeof(Theme)), 0);
    for (int slot = 0; slot < THEME_SLOTS; slot++) {
        EXPECT_EQ(themes[0].shiftMode[slot], SHIFT_NONE);
        EXPECT_FLOAT_EQ(themes[0].colors[slot][1][2], 1.0f);
    }
    EXPECT_EQ(LogLineCount("**WARNING [G_ParseTheme]: Unknown theme syntax [value: COLOR]"), 3);
    EXPECT_EQ(LogLineCount("**WARNING [G_ParseTheme]: Unknown theme syntax [value: SHIFT]"), 1);
    EXPECT_EQ(LogLineCount("**WARNING [G_ParseTheme]: Unknown theme syntax [value: SHIFTRAND]"), 1);
    EXPECT_EQ(LogLineCount("**WARNING [G_ParseTheme]: Unknown theme syntax [value: FOG]"), 1);
}

// A theme no level can name is dropped with its lines, up to its own end
// word; the block after it is read.
TEST_F(FirstThemeTest, ANamelessBlockIsSkippedToItsEnd) {
    ReadThemes("THEME\nGRAVITY 20\nEND\nCOLOR 0 0 0 0 0\nTHEME_END\nTHEME next\nGRAVITY 50\nTHEME_END\n");
    ASSERT_EQ(numThemes, 1);
    EXPECT_STREQ(themes[0].name, "next");
    EXPECT_FLOAT_EQ(themes[0].gravity, 0.5f);
    EXPECT_EQ(LogLineCount("**WARNING [G_ParseTheme]: Theme without a name"), 1);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("Unknown")));
}

TEST_F(FirstThemeTest, AFullTableRefusesTheBlockAndItsLinesReachTheReader) {
    std::string text;
    for (int i = 0; i < THEME_MAX + 1; i++) {
        text += "THEME t" + std::to_string(i) + "\nTHEME_END\n";
    }
    for (int i = 0; i < THEME_MAX_DRUG_TRIPS + 1; i++) {
        text += "THEME _d" + std::to_string(i) + "\nTHEME_END\n";
    }
    ReadThemes(text);
    EXPECT_EQ(numThemes, THEME_MAX);
    EXPECT_EQ(numDrugTripThemes, THEME_MAX_DRUG_TRIPS);
    EXPECT_EQ(LogLineCount("**WARNING [G_ParseTheme]: Themes full [value: 64]"), 1);
    EXPECT_EQ(LogLineCount("**WARNING [G_ParseTheme]: Drug trip themes full [value: 8]"), 1);
    // The spare record behind the last keeps the defaults.
    EXPECT_FLOAT_EQ(themes[THEME_MAX].gravity, 1.0f);
}

// A blinking slot 0 sounds each time it turns to state 1, never when it
// turns back; a blinking slot 1 sounds only while slot 0 does not blink.
TEST_F(FirstThemeTest, ABlinkSoundsWhenItsSlotTurnsOn) {
    WriteSample("world/zap", "wav", 5000);
    int32_t zap = LoadNamedSample("world/zap");
    ReadThemes(
        "THEME storm\nSHIFT 0 DELAY 100 50\nSHIFTSOUND world/zap 1\nCOLOR 0 1 0 0 0\nDARKNESS 1 3\nTHEME_END\n"
        "THEME both\nSHIFT 0 DELAY 100 50\nSHIFT 1 DELAY 30 20\nSHIFTSOUND world/zap 0\nTHEME_END\n"
        "THEME upper\nSHIFT 1 DELAY 100 50\nSHIFTSOUND world/zap 0\nTHEME_END\n");
    // Over 450 ms slot 0 (and the upper's slot 1) turns on three times; the
    // faster slot 1 beside a blinking slot 0 stays silent.
    struct Case {
        int32_t theme;
        int starts;
    } cases[] = {{0, 3}, {1, 3}, {2, 3}};
    for (const Case& c : cases) {
        Snd_StopAll(true);
        memset(themeShiftOn, 0, sizeof(themeShiftOn));
        memset(themeShiftTime, 0, sizeof(themeShiftTime));
        int starts = 0;
        for (uint32_t now = 1; now < 450; now += 1) {
            gameClocks[CLOCK_WORLD] = now;
            SetRealClock(20000 + now * 20);
            int before = Playing(zap);
            G_ThemeColor(themes[c.theme], false);
            starts += Playing(zap) - before;
        }
        EXPECT_EQ(starts, c.starts) << themes[c.theme].name;
    }
    // While the storm's slot 0 shows its state 1, the darkness and colour
    // follow it and the mute flag silences theme-scaled sounds.
    memset(themeShiftOn, 0, sizeof(themeShiftOn));
    memset(themeShiftTime, 0, sizeof(themeShiftTime));
    gameClocks[CLOCK_WORLD] = 10;
    Theme shown = G_ThemeColor(themes[0], false);
    EXPECT_EQ(themeShiftOn[0][0], 1);
    EXPECT_EQ(themeDarkness, 3);
    EXPECT_FLOAT_EQ(shown.colors[0][0][0], 0.0f);
    EXPECT_FLOAT_EQ(sndThemeVolume, 0.0f);
    // The frame's outdoor level starts from it again, whatever an opening
    // raised it to in the frame before.
    EXPECT_FLOAT_EQ(sndOutdoorLevel, 0.0f);
}

TEST_F(FirstThemeTest, APulsingSlotBlendsItsTwoColours) {
    ReadThemes("THEME glow\nSHIFT 0 PULSATE 0 10000\nCOLOR 0 0 255 255 255\nCOLOR 0 1 0 0 0\nTHEME_END\n");
    memset(themeShiftTime, 0, sizeof(themeShiftTime));
    // p = (sin(now x 1) + 1) / 2 of state 0 plus the rest of state 1.
    for (uint32_t now : {0u, 1u, 3u, 4u}) {
        gameClocks[CLOCK_WORLD] = now;
        Theme shown = G_ThemeColor(themes[0], false);
        float p = (float)((sin((double)now) + 1.0) * 0.5);
        EXPECT_NEAR(shown.colors[0][0][1], p, 1e-5) << now;
    }
}

TEST_F(FirstThemeTest, SwitchingThemesRestartsTheShiftsAndRainOutlastsIt) {
    ReadThemes(
        "THEME wet\nENVIRONMENT RAIN\nTHEME_END\nTHEME cold\nENVIRONMENT SNOW\nTHEME_END\n"
        "THEME deep\nENVIRONMENT UNDERWATER\nTHEME_END\n");
    gameClocks[CLOCK_REAL] = 700;
    gameClocks[CLOCK_WORLD] = 5000;
    G_SetTheme(0, true);
    EXPECT_EQ(themeCurrent, 0);
    EXPECT_EQ(themeShiftTime[0][0], 5400u);
    EXPECT_EQ(themeShiftTime[1][0], 700u);
    EXPECT_EQ(themeRainEnd, 0u);

    // The current theme again, not forced: nothing changes, not even the
    // timers.
    themeShiftOn[0][1] = 1;
    gameClocks[CLOCK_WORLD] = 6000;
    G_SetTheme(0, false);
    EXPECT_EQ(themeShiftTime[0][0], 5400u);
    EXPECT_EQ(themeShiftOn[0][1], 1);

    G_SetTheme(1, false);
    EXPECT_EQ(themeRainEnd, 9000u);
    EXPECT_EQ(themeShiftOn[0][1], 0);
    themeRainEnd = 0;
    G_SetTheme(2, false);
    EXPECT_EQ(themeRainEnd, 0u);
    // Behind a title screen the first change waits longer.
    gameFadeLevel = 0.2f;
    mapHasTitle = 1;
    G_SetTheme(0, true);
    EXPECT_EQ(themeShiftTime[0][1], 6900u);
    // Indexes are held within the table, its spare record included.
    G_SetTheme(-5, true);
    EXPECT_EQ(themeCurrent, 0);
    G_SetTheme(99, true);
    EXPECT_EQ(themeCurrent, 3);
    // A level's "no theme" stays none, shown as the first.
    G_SetTheme(-1, true);
    EXPECT_EQ(themeCurrent, -1);
    EXPECT_STREQ(G_CurrentTheme().name, themes[0].name);
}

// A level without a scheme has no theme: readers take theme 0, and the
// clear says nothing about it.
TEST_F(FirstThemeTest, NoThemeReadsAsThemeZeroWithoutAWarning) {
    ReadThemes("THEME first\nGRAVITY 30\nCOLOR 0 0 255 0 0\nTHEME_END\n");
    Map_Clear(true, false, false);
    EXPECT_EQ(themeCurrent, -1);
    EXPECT_FLOAT_EQ(G_CurrentTheme().gravity, 0.3f);
    G_UpdateThemeColors();
    EXPECT_FLOAT_EQ(glWorldColor[1], 0.0f);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("Unknown theme")));
}

TEST_F(FirstThemeTest, TheDrugTripTintsOnlyDuringAnOverdose) {
    ReadThemes("THEME base\nTHEME_END\nTHEME _red\nCOLOR 0 0 255 0 0\nCOLOR 1 0 0 0 255\nTHEME_END\n");
    themeCurrent = 0;
    gameClocks[CLOCK_REAL] = 10000;
    sysTickMs = 250;
    players[0].timers[TIMER_OVERDOSE] = 20000;
    G_UpdateThemeColors();
    G_UpdateDrugTrip();
    EXPECT_FLOAT_EQ(drugTripLevel, 1.0f);
    EXPECT_FLOAT_EQ(glWorldColor[1], 0.0f);
    EXPECT_FLOAT_EQ(glLayerColor[2], 1.0f);
    EXPECT_FLOAT_EQ(glLayerColor[0], 0.0f);

    // Invulnerability alone raises the level but tints nothing.
    players[0].timers[TIMER_OVERDOSE] = 0;
    players[0].timers[TIMER_INVULNERABLE] = 20000;
    G_UpdateThemeColors();
    G_UpdateDrugTrip();
    EXPECT_FLOAT_EQ(glWorldColor[1], 1.0f);
    // The last 3 s fade it.
    players[0].timers[TIMER_INVULNERABLE] = 12000;
    G_UpdateDrugTrip();
    EXPECT_FLOAT_EQ(drugTripLevel, 0.9f);

    G_NextDrugTripTheme();
    EXPECT_EQ(drugTripTheme, 0);
    numDrugTripThemes = 0;
    G_NextDrugTripTheme();
    EXPECT_EQ(drugTripTheme, 0);
}

}  // namespace
