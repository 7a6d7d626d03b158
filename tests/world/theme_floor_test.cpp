// FLOOR lines and THEME blocks of the game scripts, and the lookups of
// floor styles and themes.
#include <gtest/gtest.h>

#include <string>

#include "game/entity.h"

#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "tests/game/game_test_support.h"
#include "platform/text/text.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

// Feeds small scripts through the script reader and checks the floor styles and themes that end up
// in the global tables, then what the lookups make of them. Tests write their lines to a file,
// load it and read the tables directly, so an expected index follows from the order of the lines.
// A second load adds to what the tables already hold, which the drug-trip limit test relies on.
// Refused input shows up as logged warnings, counted by function and text.
class ThemeFloorTest : public EngineTest {
protected:
    // The closing PLIXO_END line is added here, so callers pass just the lines under test. A
    // failed ASSERT leaves only this helper; the calling test goes on with whatever was loaded.
    void Load(const std::string& lines) {
        WriteTextFile("script.txt", lines + "PLIXO_END\n");
        ASSERT_TRUE(Script_Load("script.txt", SCRIPT_PLAIN));
    }
};

TEST_F(ThemeFloorTest, FloorLines) {
    GL_GetTexture("(fade)", false, true, false);
    // The numbers after the textures are floor material, wall material and a flag value: 1 sets
    // edgeLine, -1 sets passThrough. Left out, they come to 1, 0 and neither flag.
    Load("FLOOR plain concrete metal\n"
         "FLOOR verylongname13 dirt NONE 0 2 1\n"
         "FLOOR ghost NONE NONE 1 1 -1\n");
    ASSERT_EQ(numFloorStyles, 3);
    const FloorStyle& plain = floorStyles[0];
    EXPECT_EQ(plain.floorMaterial, 1);
    EXPECT_EQ(plain.wallMaterial, 0);
    EXPECT_EQ(plain.edgeLine, 0);
    EXPECT_EQ(plain.passThrough, 0);
    EXPECT_EQ(plain.floorTexture, GL_GetTexture("(world-concrete)", false, false, false));
    EXPECT_EQ(plain.floorPointTexture, GL_GetTexture("(world-concrete-point)", false, false, false));
    EXPECT_EQ(plain.ceilingTexture, GL_GetTexture("(world-metal)", false, false, false));
    EXPECT_GT(plain.floorTexture, 0);

    const FloorStyle& cut = floorStyles[1];
    EXPECT_STREQ(cut.name, "verylon");
    EXPECT_EQ(cut.floorMaterial, 0);
    EXPECT_EQ(cut.wallMaterial, 2);
    EXPECT_EQ(cut.edgeLine, 1);
    EXPECT_EQ(cut.ceilingTexture, -1);
    EXPECT_EQ(cut.ceilingPointTexture, -1);

    int32_t texturesBefore = numGlTextures;
    const FloorStyle& ghost = floorStyles[2];
    EXPECT_EQ(ghost.passThrough, 1);
    EXPECT_EQ(ghost.edgeLine, 0);
    EXPECT_EQ(ghost.floorTexture, -1);
    EXPECT_EQ(ghost.floorPointTexture, -1);
    EXPECT_EQ(numGlTextures, texturesBefore);
    EXPECT_EQ(CountAllWarnings(), 0);

    // Linedefs name styles by the cut name only.
    G_FloorStyle("verylongname13", 5);
    // An unknown name leaves the linedef at style 0, with a warning; the cut name gives 1, the
    // style's place in the table.
    EXPECT_EQ(mapLinedefFloors[5], 0);
    EXPECT_EQ(CountWarnings("G_FloorStyle", "Unknown floor style [value: verylongname13]"), 1);
    G_FloorStyle("verylon", 5);
    EXPECT_EQ(mapLinedefFloors[5], 1);
    G_FloorStyle("ghost", MAP_MAX_LINEDEFS);  // no such linedef
}

TEST_F(ThemeFloorTest, FloorTableLimitsAndTheLastStyle) {
    // These calls must come before the load, while the table is empty. The result is still an
    // index that can be read, 0, whose floor texture is -1, and the second call adds no second
    // warning.
    EXPECT_EQ(G_LastFloorStyle(), 0);
    EXPECT_EQ(G_LastFloorStyle(), 0);
    EXPECT_EQ(CountWarnings("G_LastFloorStyle", "No floor styles defined"), 1);
    EXPECT_EQ(floorStyles[0].floorTexture, -1);

    // The line for short lacks its ceiling texture and takes no slot. Of the 17 complete lines, s0
    // to s15 fill the 16 slots and s16 finds the table full; had short taken a slot, slot 15 would
    // hold s14.
    std::string lines = "FLOOR short concrete\n";
    for (int i = 0; i < 17; i++) {
        lines += "FLOOR s" + std::to_string(i) + " NONE NONE\n";
    }
    Load(lines);
    EXPECT_EQ(CountWarnings("G_ParseFloor", "Incomplete floor style [value: short]"), 1);
    EXPECT_EQ(numFloorStyles, 16);
    EXPECT_EQ(CountWarnings("G_ParseFloor", "Floor styles full [value: 16]"), 1);
    EXPECT_EQ(G_LastFloorStyle(), 15);
    EXPECT_STREQ(floorStyles[15].name, "s15");
}

TEST_F(ThemeFloorTest, ThemeKeywords) {
    Snd_GetSample("silence", false, true);
    Load("THEME storm\n"
         "COLOR 2 0 255 0 0\n"
         "COLOR 0 1 300 -5 128\n"
         "DARKNESS 5 -1\n"
         "GRAVITY 50\n"
         "ENVIRONMENT RAIN\n"
         "SHIFT 1 FLASH 2000 100\n"
         "SHIFTRAND 0 255 15\n"
         "SHIFTSOUND STATIC ambience/thunder\n"
         "STREAM wind\n"
         "TIMEFLUX 1.5 0.25\n"
         "VELOCITY 10 0\n"
         "WOBBLE 2 3\n"
         "BACKGROUND_TO_DIM\n"
         "INTERIOR_AMBIENCE\n"
         "END\n"
         "THEME calm\n"
         "ENVIRONMENT UNDERWATER\n"
         "SHIFTSOUND DYNAMIC drip\n"
         "SHIFT 0 PULSATE 0 10\n"
         "SHIFT 1 WOBBLY 1 2\n"
         "END\n");
    ASSERT_EQ(numThemes, 2);
    EXPECT_EQ(CountAllWarnings(), 0);
    const Theme& storm = themes[0];
    EXPECT_STREQ(storm.name, "storm");
    EXPECT_FLOAT_EQ(storm.colors[2][0][0], 1.0f);
    EXPECT_FLOAT_EQ(storm.colors[2][0][1], 0.0f);
    EXPECT_EQ(storm.thirdColor, 1);
    EXPECT_FLOAT_EQ(storm.colors[0][1][0], 1.0f);  // 300 is clamped
    EXPECT_FLOAT_EQ(storm.colors[0][1][1], 0.0f);
    EXPECT_NEAR(storm.colors[0][1][2], 128.0f / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(storm.colors[1][0][0], 1.0f);  // untouched pairs stay white
    // Both values are held to the range 0 to 3: 5 becomes 3 and -1 becomes 0.
    EXPECT_EQ(storm.darkness[0], 3);
    EXPECT_EQ(storm.darkness[1], 0);
    EXPECT_FLOAT_EQ(storm.gravity, 0.5f);
    // RAIN selects no environment and logs nothing, as the warning total above shows. The unknown
    // shift mode WOBBLY in the second block is passed over just as quietly.
    EXPECT_EQ(storm.environment, ENV_NONE);
    // FLASH is stored as the delay mode plus a separate flag, with its two times kept in order.
    EXPECT_EQ(storm.shiftMode[1], SHIFT_DELAY);
    EXPECT_EQ(storm.flash, 1);
    EXPECT_EQ(storm.shift[1][0], 2000);
    EXPECT_EQ(storm.shift[1][1], 100);
    EXPECT_EQ(storm.shiftRand[0][0], 255);
    EXPECT_EQ(storm.shiftRand[0][1], 15);
    EXPECT_EQ(storm.shiftDynamic, 0);
    // STATIC resolves the sample while the block is read; DYNAMIC in the second block keeps the
    // name and leaves the sample at -1.
    EXPECT_EQ(storm.shiftSample, Snd_GetSample("ambience/thunder", false, false));
    EXPECT_GT(storm.shiftSample, 0);
    EXPECT_STREQ(storm.stream, "wind");
    EXPECT_FLOAT_EQ(storm.timeFlux[0], 1.5f);
    EXPECT_FLOAT_EQ(storm.velocity[0], 10.0f);
    EXPECT_FLOAT_EQ(storm.wobble[1], 3.0f);
    EXPECT_EQ(storm.backgroundToDim, 1);
    EXPECT_EQ(storm.interior, 1);

    const Theme& calm = themes[1];
    EXPECT_EQ(calm.environment, ENV_UNDERWATER);
    EXPECT_EQ(calm.shiftDynamic, 1);
    EXPECT_STREQ(calm.shiftSoundName, "drip");
    EXPECT_EQ(calm.shiftSample, -1);
    EXPECT_EQ(calm.shiftMode[0], SHIFT_PULSATE);
    EXPECT_EQ(calm.shiftMode[1], SHIFT_NONE);
    EXPECT_EQ(calm.thirdColor, 0);
    EXPECT_STREQ(calm.stream, "off");
    EXPECT_FLOAT_EQ(calm.gravity, 1.0f);
}

TEST_F(ThemeFloorTest, LinesOutsideTheRecordAreRefused) {
    // Valid indices are 0 and 1 for shift channels, 0 to 2 for colour rows and 0 and 1 within a
    // row. A refused line warns with its keyword and changes nothing, and reading goes on with the
    // next line.
    Load("THEME edge\n"
         "SHIFT 2 DELAY 1 2\n"
         "SHIFT -1 DELAY 1 2\n"
         "SHIFTRAND 2 1 1\n"
         "COLOR 3 0 0 0 0\n"
         "COLOR 0 2 0 0 0\n"
         "COLOR 0 0 0 0\n"
         "GRAVITY\n"
         "Color 0 0 0 0 0\n"
         "END\n");
    ASSERT_EQ(numThemes, 1);
    EXPECT_EQ(CountWarnings("G_ParseTheme", "Unknown theme syntax [value: SHIFT]"), 2);
    EXPECT_EQ(CountWarnings("G_ParseTheme", "Unknown theme syntax [value: SHIFTRAND]"), 1);
    // Row 3, entry 2 and the line with a component missing make three; Color is counted apart
    // because keywords are matched with their case.
    EXPECT_EQ(CountWarnings("G_ParseTheme", "Unknown theme syntax [value: COLOR]"), 3);
    EXPECT_EQ(CountWarnings("G_ParseTheme", "Unknown theme syntax [value: GRAVITY]"), 1);
    EXPECT_EQ(CountWarnings("G_ParseTheme", "Unknown theme syntax [value: Color]"), 1);
    const Theme& edge = themes[0];
    EXPECT_EQ(edge.shiftMode[0] | edge.shiftMode[1], 0);
    EXPECT_EQ(edge.shiftRand[0][0] | edge.shiftRand[1][0], 0);
    EXPECT_EQ(edge.thirdColor, 0);
    EXPECT_FLOAT_EQ(edge.colors[0][0][0], 1.0f);
    EXPECT_FLOAT_EQ(edge.gravity, 1.0f);
}

TEST_F(ThemeFloorTest, ABlockWithoutANameAddsNoTheme) {
    Load("THEME\nDARKNESS 2 2\nEND\nTHEME named\nEND\n");
    ASSERT_EQ(numThemes, 1);
    EXPECT_STREQ(themes[0].name, "named");
    EXPECT_EQ(themes[0].darkness[0], 0);
    EXPECT_EQ(CountWarnings("G_ParseTheme", "Theme without a name"), 1);
    // The dropped block's lines are not read as lines of their own.
    EXPECT_EQ(CountAllWarnings(), 1) << ReadLog();
}

TEST_F(ThemeFloorTest, DrugTripThemesAndTableLimits) {
    std::string lines;
    for (int i = 0; i < THEME_MAX; i++) {
        lines += "THEME t" + std::to_string(i) + "\nEND\n";
    }
    // A leading underscore sends a theme to a table of its own, so _trip is still accepted after
    // THEME_MAX ordinary themes, while overflow is refused.
    lines += "THEME _trip\nCOLOR 0 0 255 0 255\nEND\n";
    lines += "THEME overflow\nDARKNESS 1 1\nEND\n";
    Load(lines);
    EXPECT_EQ(numThemes, THEME_MAX);
    ASSERT_EQ(numDrugTripThemes, 1);
    EXPECT_STREQ(drugTripThemes[0].name, "_trip");
    EXPECT_FLOAT_EQ(drugTripThemes[0].colors[0][0][1], 0.0f);
    EXPECT_EQ(CountWarnings("G_ParseTheme", "Themes full [value: 96]"), 1);
    // The refused block's lines reach the script reader.
    EXPECT_EQ(CountWarnings("Script_Load", "Invalid command [value: DARKNESS]"), 1);
    EXPECT_EQ(CountWarnings("Script_Load", "Invalid command [value: END]"), 1);

    EXPECT_EQ(G_ThemeIndex("t95"), 95);
    EXPECT_EQ(G_ThemeIndex("_trip"), -1);
    EXPECT_EQ(CountWarnings("G_ThemeIndex", "Unknown theme [value: _trip]"), 1);

    // One slot is already taken by _trip, so _more0 to _more6 fill the remaining seven of eight
    // and _more7 is refused.
    std::string trips;
    for (int i = 0; i < THEME_MAX_DRUG_TRIPS; i++) {
        trips += "THEME _more" + std::to_string(i) + "\nEND\n";
    }
    Load(trips);
    EXPECT_EQ(numDrugTripThemes, THEME_MAX_DRUG_TRIPS);
    EXPECT_EQ(CountWarnings("G_ParseTheme", "Drug trip themes full [value: 8]"), 1);
}

TEST_F(ThemeFloorTest, ThemeLookups) {
    Load("THEME BASE\nEND\nTHEME night\nEND\nTHEME night\nDARKNESS 3 3\nEND\n");
    EXPECT_EQ(G_ThemeIndex("night"), 1);  // the first of a name wins
    EXPECT_EQ(G_ThemeIndex(""), -1);      // empty slots beyond the count are not searched
    EXPECT_EQ(CountWarnings("G_ThemeIndex", "Unknown theme"), 1);

    char name[THEME_TEXT_LENGTH];
    G_ThemeName(name, 1);
    EXPECT_STREQ(name, "night");
    // The count, 3, is one past the last index; both it and -1 give BASE, the theme in slot 0
    // here.
    G_ThemeName(name, numThemes);
    EXPECT_STREQ(name, "BASE");
    EXPECT_EQ(CountWarnings("G_ThemeName", "Invalid theme index [value: 3]"), 1);
    G_ThemeName(name, -1);
    EXPECT_STREQ(name, "BASE");

    themeCurrent = -1;
    EXPECT_STREQ(G_CurrentTheme().name, "BASE");
    themeCurrent = 2;
    EXPECT_EQ(G_CurrentTheme().darkness[0], 3);
}

TEST_F(ThemeFloorTest, ResetEmptiesTheSlotsAndRestartsTheChannels) {
    Load("THEME BASE\nSTREAM rain\nEND\n");
    themeShiftOn[0][1] = 1;
    gameClocks[CLOCK_REAL] = 1234;
    // With false the themes stay and the channels restart: the flag is cleared and the time set to
    // the real clock, 1234 here. With true the slots are emptied as well, back to defaults such as
    // the stream name off.
    G_ResetThemes(false);
    EXPECT_STREQ(themes[0].name, "BASE");
    EXPECT_EQ(themeShiftOn[0][1], 0);
    EXPECT_EQ(themeShiftTime[1][0], 1234u);
    G_ResetThemes(true);
    EXPECT_STREQ(themes[0].name, "");
    EXPECT_STREQ(themes[0].stream, "off");
}

}  // namespace
