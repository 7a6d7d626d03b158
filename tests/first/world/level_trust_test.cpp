// What a first-game level file may change: only the level. Lines of the
// game's own scripts are refused with their blocks, and names it gives for
// songs, sequences and layer pictures stay in their folders.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "frontend/gui.h"
#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

class FirstLevelTrustTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::remove("user/log." SYS_PROGRAM_WORD ".txt");
        Cfg_RegisterVariables();
    }

    static void ReadLevel(const std::string& lines) {
        WriteTextFile("trust.map", "//PLIXO_START\n" + lines + "PLIXO_END\n");
        ASSERT_TRUE(Script_Load("trust.map", SCRIPT_LEVEL));
    }

    static int LogLinesWith(const char* text) {
        int n = 0;
        for (const std::string& line : ReadLogLines()) {
            n += line.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }
};

TEST_F(FirstLevelTrustTest, AGamesOwnScriptLinesAreRefusedWithTheirBlocks) {
    int32_t themes = numThemes;
    int32_t defs = numEntityDefs;
    int32_t strings = numGuiStrings;
    ReadLevel("GUISTR *x Changed\n"
              "REZ 0 320 200\n"
              "WEAPON 3 pistol\n"
              "THEME storm\nDARKNESS 5 5\nLINEDEF 1 1 2 2 0\nTHEME_END\n"
              "ENTITY_START intruder\nDESCRIBE Intruder\nLINEDEF 3 3 4 4 0\nENTITY_END\n"
              "LINEDEF 0 0 800 0 0\n");
    EXPECT_EQ(numThemes, themes);
    EXPECT_EQ(numEntityDefs, defs);
    EXPECT_EQ(numGuiStrings, strings);
    // The lines inside a refused block are skipped with it; the lines after
    // it are read.
    ASSERT_EQ(numMapLinedefs, 1);
    EXPECT_FLOAT_EQ(mapLinedefs[0].x2, 800.0f);
    for (const char* keyword : {"GUISTR", "REZ", "WEAPON", "THEME", "ENTITY_START"}) {
        EXPECT_EQ(LogLineCount(std::string("**WARNING [Script_Load]: Not allowed in a level [value: ") + keyword +
                               "] [event: trust.map]"),
                  1)
            << keyword << "\n"
            << ReadLog();
    }
    EXPECT_EQ(LogLinesWith("Invalid command"), 0) << ReadLog();
}

TEST_F(FirstLevelTrustTest, NamesFromALevelStayInTheirFolders) {
    Cfg_Set("snd_song", 0, "off");
    Cfg_Set("map_sequence", 0, "intermission");
    ReadLevel("CVAR snd_song ../../../../outside/x\n"
              "CVAR map_sequence ..\\\\x\n"
              "LAYER 0 0 0 0 ../secret 0\n"
              "LAYER 0 0 0 0 sky 0\n");
    EXPECT_STREQ(Cfg_GetString("snd_song"), "off");
    EXPECT_STREQ(Cfg_GetString("map_sequence"), "intermission");
    ASSERT_EQ(numMapLayers, 2);
    EXPECT_STREQ(mapLayerNames[0], "");
    EXPECT_STREQ(mapLayerNames[1], "sky");
    EXPECT_EQ(LogLinesWith("Name outside its folder"), 3) << ReadLog();
    ReadLevel("CVAR snd_song boss\nCVAR map_sequence outro\n");
    EXPECT_STREQ(Cfg_GetString("snd_song"), "boss");
    EXPECT_STREQ(Cfg_GetString("map_sequence"), "outro");
}

// The loader reads map_nosave and user_extras of the level being left,
// the sound Parts its stream and song switches, the sequence player
// noreload: a level sets each of them; the user's settings stay out.
TEST_F(FirstLevelTrustTest, ALevelSetsTheVariablesItsLoaderAndSoundRead) {
    const struct {
        const char* name;
        const char* value;
    } cases[] = {{"map_nosave", "1"},  {"user_extras", "1"},   {"snd_stream", "rainloop"},
                 {"snd_noloop", "1"},  {"snd_pausesong", "1"}, {"noreload", "1"}};
    std::string lines;
    for (const auto& c : cases) {
        lines += std::string("CVAR ") + c.name + " " + c.value + "\n";
    }
    ReadLevel(lines + "CVAR vid_width 10\nCVAR snd_stream ../x\n");
    for (const auto& c : cases) {
        if (Cfg_IsString(c.name)) {
            EXPECT_STREQ(Cfg_GetString(c.name), c.value) << c.name;
        } else {
            EXPECT_EQ(Cfg_GetInt(c.name), atoi(c.value)) << c.name;
        }
    }
    EXPECT_EQ(LogLinesWith("Not a level variable"), 1) << ReadLog();
    EXPECT_EQ(LogLinesWith("Not a level variable [value: vid_width]"), 1);
    EXPECT_EQ(LogLinesWith("Name outside its folder [value: ../x]"), 1);
    EXPECT_EQ(Cfg_GetInt("vid_width"), 1920);
}

}  // namespace
