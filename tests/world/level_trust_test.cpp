// What a level file may change: only the level. Lines of the game's own
// scripts are refused with their blocks, and names it gives for songs,
// sequences and layer pictures stay in their folders.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frontend/gui.h"
#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/script/script.h"
#include "platform/text/text.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

class LevelTrustTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Cfg_RegisterVariables();
    }

    static void ReadLevel(const std::string& lines) {
        WriteTextFile("trust.map", "//PLIXO_START\n" + lines + "PLIXO_END\n");
        ASSERT_TRUE(Script_Load("trust.map", SCRIPT_LEVEL));
    }
};

TEST_F(LevelTrustTest, AGamesOwnScriptLinesAreRefusedWithTheirBlocks) {
    numCfgUnlockables = 1;
    Str_Copy(cfgUnlockables[0].name, "secret", sizeof(cfgUnlockables[0].name));
    cfgUnlockables[0].unlocked = 0;
    int32_t themes = numThemes;
    int32_t defs = numEntityDefs;
    int32_t strings = numGuiStrings;
    ReadLevel("UNLOCKED secret\n"
              "GUISTR 900 Changed\n"
              "REZ 320 200\n"
              "WEAPON 3 pistol\n"
              "THEME storm\nDARKNESS 5 5\nLINEDEF 1 1 2 2 0 ground\nEND\n"
              "ENTITY intruder\nDESCRIBE Intruder\nEND\n"
              "LINEDEF 0 0 800 0 0 ground\n");
    EXPECT_EQ(cfgUnlockables[0].unlocked, 0);
    EXPECT_EQ(numThemes, themes);
    EXPECT_EQ(numEntityDefs, defs);
    EXPECT_EQ(numGuiStrings, strings);
    // The lines inside a refused block are skipped with it; the lines after
    // it are read.
    ASSERT_EQ(numMapLinedefs, 1);
    EXPECT_FLOAT_EQ(mapLinedefs[0].x2, 800.0f);
    for (const char* keyword : {"UNLOCKED", "GUISTR", "REZ", "WEAPON", "THEME", "ENTITY"}) {
        EXPECT_EQ(LogLineCount(std::string("**WARNING [Script_Load]: Not allowed in a level [value: ") + keyword +
                               "] [event: trust.map]"),
                  1)
            << keyword << "\n"
            << ReadLog();
    }
    // The game's own scripts keep them.
    WriteTextFile("game.txt", "//PLIXO_START\nUNLOCKED secret\nPLIXO_END\n");
    ASSERT_TRUE(Script_Load("game.txt", SCRIPT_PLAIN));
    EXPECT_EQ(cfgUnlockables[0].unlocked, 1);
}

// An unlockable of a level would be a database entry of the player's for
// the session, unlocked if the line says so, and kept in the progress file:
// refused and kept for the writer as the other lines of the game's scripts.
TEST_F(LevelTrustTest, AnUnlockableLineReachesNoProgress) {
    numCfgUnlockables = 1;
    Str_Copy(cfgUnlockables[0].name, "secret", sizeof(cfgUnlockables[0].name));
    cfgUnlockables[0].unlocked = 1;
    ReadLevel("UNLOCKABLE planted Planted_entry 1 0\nLINEDEF 0 0 800 0 0 ground\n");
    EXPECT_EQ(numCfgUnlockables, 1);
    EXPECT_EQ(Cfg_UnlockableIndex("planted"), -1);
    EXPECT_EQ(numMapLinedefs, 1);
    EXPECT_EQ(LogLineCount("**WARNING [Script_Load]: Not allowed in a level [value: UNLOCKABLE] [event: trust.map]"), 1)
        << ReadLog();
    // The game's own scripts add it.
    WriteTextFile("game.txt", "//PLIXO_START\nUNLOCKABLE planted Planted_entry 0 0\nPLIXO_END\n");
    ASSERT_TRUE(Script_Load("game.txt", SCRIPT_PLAIN));
    EXPECT_EQ(Cfg_UnlockableIndex("planted"), 1);
}

TEST_F(LevelTrustTest, NamesFromALevelStayInTheirFolders) {
    Cfg_Set("snd_song", 0, "off");
    Cfg_Set("map_sequence", 0, "intermission");
    ReadLevel("CVAR snd_song ../../../../outside/x\n"
              "CVAR map_sequence ..\\\\x\n"
              "LAYER 0 0 0 0 ../secret 0\n"
              "LAYER 0 0 0 0 sky 0\n");
    EXPECT_STREQ(Cfg_GetString("snd_song"), "off");
    EXPECT_STREQ(Cfg_GetString("map_sequence"), "intermission");
    // The refused picture keeps its layer's place.
    ASSERT_EQ(numMapLayers, 2);
    EXPECT_STREQ(mapLayerNames[0], "");
    EXPECT_STREQ(mapLayerNames[1], "sky");
    int warnings = 0;
    for (const std::string& line : ReadLogLines()) {
        warnings += line.find("Name outside its folder") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(warnings, 3) << ReadLog();
    // A plain name is taken.
    ReadLevel("CVAR snd_song boss\nCVAR map_sequence outro\n");
    EXPECT_STREQ(Cfg_GetString("snd_song"), "boss");
    EXPECT_STREQ(Cfg_GetString("map_sequence"), "outro");
}

}  // namespace
