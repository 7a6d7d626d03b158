// The first game's save games: the label and the SAVE line written, a save
// read back through the script reader, the slot list, and writing that
// never leaves half a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "frontend/gui.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#include "world/save.h"

namespace {

void SavedAt(OSLocalTime* out) {
    *out = {2026, 12, 8, 9, 5, 30, 0};
}

class FirstSaveTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Cfg_RegisterVariables();
        OSTimeHooks hooks = {};
        hooks.localTime = SavedAt;
        OS_SetTimeHooks(&hooks);
    }

    static std::string SlotFile(int32_t slot) {
        return "user/saves/System.PLIXO" + std::to_string(slot) + ".sav";
    }

    // The player's counters: each its own number, ammunition 10..19.
    static Entity NumberedPlayer() {
        Entity p = G_DefaultEntity();
        p.health = 85;
        p.lives = 3;
        p.overdose = 1;
        p.keys = 2;
        p.quad = 1;
        p.akimbo = 1;
        p.unlockable = 4;
        p.weaponSlot = 6;
        for (int i = 0; i < ENTITY_AMMO_SLOTS; i++) {
            p.ammo[i] = 10 + i;
        }
        return p;
    }
};

TEST_F(FirstSaveTest, TheLabelNamesTheLevelAndTheTimeInOneWord) {
    gameSkill = 2;
    Save_Save(1, NumberedPlayer(), 4321, "level2");
    EXPECT_EQ(ReadTextFile(SlotFile(1)),
              "//PLIXO_START\n"
              "SAVE Level2_____26/12/08_09:05 level2 2 4321 85 3 6 11 12 13 14 15 16 17 18 19 1 4\n"
              "PLIXO_END\n");
    EXPECT_EQ(LogLineCount("\t\t- Saving game to System.PLIXO1"), 1);

    const struct {
        const char* level;
        const char* label;
    } cases[] = {
        {"level2", "Level2_____26/12/08_09:05"},
        {"Underground_Lab", "Undergrou__26/12/08_09:05"},
        {"9lives", "9lives_____26/12/08_09:05"},
        {"x", "X__________26/12/08_09:05"},
    };
    for (const auto& c : cases) {
        char label[64];
        OSLocalTime time;
        SavedAt(&time);
        Save_Label(label, sizeof(label), c.level, time);
        EXPECT_STREQ(label, c.label);
    }
    // The second field keeps the whole name.
    Save_Save(2, NumberedPlayer(), 0, "Underground_Lab");
    EXPECT_NE(ReadTextFile(SlotFile(2)).find("SAVE Undergrou__26/12/08_09:05 Underground_Lab "), std::string::npos);
}

TEST_F(FirstSaveTest, LoadingASaveRestoresTheGameButNotTheAmmunitionOfSlotZero) {
    gameSkill = 3;
    Save_Save(0, NumberedPlayer(), 777, "Level_2-B");
    Entity& player = players[0];
    player = G_DefaultEntity();
    player.ammo[0] = 99;
    player.keys = 7;
    gameSkill = 0;
    gameScore = 0;
    ASSERT_TRUE(Script_Load(SlotFile(0).c_str(), SCRIPT_PLAIN));
    Entity expected = NumberedPlayer();
    EXPECT_EQ(gameSkill, 3);
    EXPECT_EQ(gameScore, 777);
    EXPECT_EQ(player.health, expected.health);
    EXPECT_EQ(player.lives, expected.lives);
    EXPECT_EQ(player.weaponSlot, expected.weaponSlot);
    EXPECT_EQ(player.akimbo, expected.akimbo);
    EXPECT_EQ(player.unlockable, expected.unlockable);
    for (int i = 1; i < ENTITY_AMMO_SLOTS; i++) {
        EXPECT_EQ(player.ammo[i], expected.ammo[i]) << i;
    }
    EXPECT_EQ(player.ammo[0], 99);
    EXPECT_EQ(player.keys, 7);
    EXPECT_EQ(Cfg_GetInt("user_skill"), 3);
    EXPECT_STREQ(Cfg_GetString("map_nextmap"), "Level_2-B");
}

TEST_F(FirstSaveTest, ASaveLineIsReadAsFarAsItGoesWithTheWeaponSlotKeptToTheTen) {
    const struct {
        const char* line;
        int32_t score, health, lives, weaponSlot;
    } cases[] = {
        {"SAVE label lvl 1 500 80 2 12", 500, 80, 2, 9},
        {"SAVE label lvl 1 500 80 2 -5", 500, 80, 2, -1},
        {"SAVE label lvl 1 500 80 2 4", 500, 80, 2, 4},
        {"SAVE label lvl 1 500 80", 500, 80, 5, 3},
        {"SAVE label lvl 1 600 x 9 9", 600, 50, 5, 3},
    };
    for (const auto& c : cases) {
        players[0] = G_DefaultEntity();
        players[0].health = 50;
        players[0].lives = 5;
        players[0].weaponSlot = 3;
        Save_ParseSave(c.line);
        EXPECT_EQ(gameScore, c.score) << c.line;
        EXPECT_EQ(players[0].health, c.health) << c.line;
        EXPECT_EQ(players[0].lives, c.lives) << c.line;
        EXPECT_EQ(players[0].weaponSlot, c.weaponSlot) << c.line;
    }
    // A skill past the five the menu offers (-1 to 3) is kept to them,
    // in the game and in user_skill.
    for (const auto& c : {std::pair<const char*, int32_t>{"SAVE label lvl 2147483647", 3},
                          {"SAVE label lvl -2147483648", -1},
                          {"SAVE label lvl 2", 2}}) {
        Save_ParseSave(c.first);
        EXPECT_EQ(gameSkill, c.second) << c.first;
        EXPECT_EQ(Cfg_GetInt("user_skill"), c.second) << c.first;
    }
    // Without a level word the line holds no game.
    Cfg_Set("map_nextmap", 0, "kept");
    Save_ParseSave("SAVE label");
    EXPECT_STREQ(Cfg_GetString("map_nextmap"), "kept");
}

// A save file is text anyone can edit: what it gives the player is kept to
// what the game could have given. Health stays above nothing, which would
// end the game as the level starts, and at most what an overdose leaves;
// lives and ammunition stay within what a pick-up gives.
TEST_F(FirstSaveTest, ASaveGivesNoMoreThanTheGameCouldAndNeverADeadPlayer) {
    const struct {
        const char* line;
        int32_t health, lives, ammo1, ammo9;
    } cases[] = {
        {"SAVE label lvl 1 0 80 2 1 7 7 7 7 7 7 7 7 30 0 0", 80, 2, 7, 30},
        {"SAVE label lvl 1 0 125 999 1 999 7 7 7 7 7 7 7 0 0 0", 125, 999, 999, 0},
        {"SAVE label lvl 1 0 2147483647 2147483647 1 5000 7 7 7 7 7 7 7 1000 0 0", 125, 999, 999, 999},
        {"SAVE label lvl 1 0 0 -1 1 -4 7 7 7 7 7 7 7 -2147483648 0 0", 1, 0, 0, 0},
        {"SAVE label lvl 1 0 -2147483648 0 1", 1, 0, 40, 40},
        {"SAVE label lvl 1 0 126 1000", 125, 999, 40, 40},
    };
    for (const auto& c : cases) {
        players[0] = G_DefaultEntity();
        for (int i = 0; i < ENTITY_AMMO_SLOTS; i++) {
            players[0].ammo[i] = 40;
        }
        Save_ParseSave(c.line);
        EXPECT_EQ(players[0].health, c.health) << c.line;
        EXPECT_EQ(players[0].lives, c.lives) << c.line;
        EXPECT_EQ(players[0].ammo[1], c.ammo1) << c.line;
        EXPECT_EQ(players[0].ammo[9], c.ammo9) << c.line;
    }
    // The score stops where the game's own score stops counting.
    Save_ParseSave("SAVE label lvl 1 2147483647");
    EXPECT_EQ(gameScore, SCORE_LIMIT);
    Save_ParseSave("SAVE label lvl 1 -5");
    EXPECT_EQ(gameScore, 0);
    Save_ParseSave("SAVE label lvl 1 -2147483648");
    EXPECT_EQ(gameScore, 0);
    Save_ParseSave("SAVE label lvl 1 1234");
    EXPECT_EQ(gameScore, 1234);
    // Dual pistols and the unlock flag from a file are kept to counters too.
    Save_ParseSave("SAVE label lvl 1 0 80 2 1 7 7 7 7 7 7 7 7 7 -3 2000000");
    EXPECT_EQ(players[0].akimbo, 0);
    EXPECT_EQ(players[0].unlockable, 999);
}

TEST_F(FirstSaveTest, TheSlotListShowsLabelsAndTheWordsForEmptySlots) {
    char text[MAP_TEXT_LENGTH];
    Save_SlotDescription(text, 5);
    EXPECT_STREQ(text, "no autosave found");
    EXPECT_EQ(saveSlotUsed[5], 0);
    Save_SlotDescription(text, 0);
    EXPECT_STREQ(text, "unused slot");
    Save_SlotDescription(text, 6);
    EXPECT_STREQ(text, "unused slot");
    Save_SlotDescription(text, -1);
    EXPECT_STREQ(text, "unused slot");

    Save_Save(5, NumberedPlayer(), 0, "level3");
    Save_SlotDescription(text, 5);
    // In glyph codes: the underscores show as blanks.
    EXPECT_STREQ(text, "Level3     26/12/08 09:05");
    EXPECT_EQ(saveSlotUsed[5], 1);
    // A label longer than the list shows is cut.
    WriteTextFile(SlotFile(3), "//PLIXO_START\nSAVE " + std::string(40, 'a') + " lvl 1 0\nPLIXO_END\n");
    Save_SlotDescription(text, 3);
    EXPECT_EQ(std::string(text), std::string(SAVE_LABEL_SHOWN, 'a'));
    // A file saved again by an editor that puts a byte-order mark first
    // still shows its label, and loads with no warning.
    WriteTextFile(SlotFile(2), "\xEF\xBB\xBF//PLIXO_START\nSAVE marked level3 1 0\nPLIXO_END\n");
    Save_SlotDescription(text, 2);
    EXPECT_STREQ(text, "marked");
    ASSERT_TRUE(Script_Load(SlotFile(2).c_str(), SCRIPT_PLAIN));
    EXPECT_STREQ(Cfg_GetString("map_nextmap"), "level3");
    EXPECT_EQ(ReadLog().find("WARNING"), std::string::npos) << ReadLog();
}

// A slot file that holds no save (noise, another kind of file, a SAVE line
// without its label and level) lists as an empty slot does and cannot be
// chosen to load; a label's bytes that are no characters show escaped.
TEST_F(FirstSaveTest, ADamagedSlotListsAsAnEmptyOneAndALabelShowsNoRawBytes) {
    const std::string damaged[] = {
        NoiseBytes(2000, 1),
        NoiseBytes(2000, 7),
        "",
        "//PLIXO_START\nCVAR user_developer 1\nPLIXO_END\n",
        "//PLIXO_START\nSAVE\nPLIXO_END\n",
        "//PLIXO_START\nSAVE Level3_____26/12/08_09:05\nPLIXO_END\n",
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text.substr(0, 40));
        for (int32_t slot : {0, 5}) {
            char shown[MAP_TEXT_LENGTH] = "";
            WriteTextFile(SlotFile(slot), text);
            saveSlotUsed[slot] = 1;
            Save_SlotDescription(shown, slot);
            EXPECT_STREQ(shown, slot == 5 ? "no autosave found" : "unused slot");
            EXPECT_EQ(saveSlotUsed[slot], 0);
        }
    }

    char shown[MAP_TEXT_LENGTH];
    WriteTextFile(SlotFile(1), "//PLIXO_START\nSAVE \x01\x1B[31m_x level3 1 0\nPLIXO_END\n");
    Save_SlotDescription(shown, 1);
    // In glyph codes, with the underscore a blank.
    EXPECT_STREQ(shown, "\\x01\\x1B[31m x");
    EXPECT_EQ(saveSlotUsed[1], 1);
}

// Read as a save all the same, a file of noise puts none of its bytes that
// are no characters into the log or onto the screen.
TEST_F(FirstSaveTest, ReadingNoiseLogsAndShowsNoRawBytes) {
    WriteTextFile(SlotFile(2), NoiseBytes(4000, 3));
    Script_Load(SlotFile(2).c_str(), SCRIPT_PLAIN);
    auto control = [](const std::string& text, bool lineBreaks) {
        for (unsigned char c : text) {
            if ((c < 0x20 && !(lineBreaks && (c == '\n' || c == '\t'))) || c == 0x7F) {
                return true;
            }
        }
        return false;
    };
    std::string log = ReadLog();
    EXPECT_NE(log.find("Invalid command"), std::string::npos);
    EXPECT_FALSE(control(log, true)) << log;
    ASSERT_GT(numGuiNotices, 0);
    for (int i = 0; i < numGuiNotices; i++) {
        EXPECT_FALSE(control(guiNotices[i], false)) << guiNotices[i];
    }
}

TEST_F(FirstSaveTest, TheLevelStartOrTheRunningGameIsSaved) {
    players[0] = NumberedPlayer();
    gameScore = 1000;
    snprintf(mapName, sizeof(mapName), "Level_3");
    Save_RecordLevelStart();
    players[0].health = 12;
    players[0].ammo[4] = 0;
    gameScore = 2500;
    Cfg_Set("map_nextmap", 0, "Level_4");

    Save_SaveSlot(2, true);
    EXPECT_NE(ReadTextFile(SlotFile(2)).find(" Level_3 0 1000 85 3 6 11 12 13 14 "), std::string::npos);
    Save_SaveSlot(3, false);
    EXPECT_NE(ReadTextFile(SlotFile(3)).find(" Level_4 0 2500 12 3 6 11 12 13 0 "), std::string::npos);
}

TEST_F(FirstSaveTest, ASaveThatCannotBeWrittenKeepsTheOldFile) {
    Save_Save(4, NumberedPlayer(), 1, "old");
    std::string before = ReadTextFile(SlotFile(4));
    EXPECT_FALSE(FileExists(SlotFile(4) + ".tmp"));
    std::filesystem::create_directories(SlotFile(4) + ".tmp");
    Save_Save(4, NumberedPlayer(), 2, "new");
    EXPECT_EQ(ReadTextFile(SlotFile(4)), before);
    EXPECT_EQ(LogLineCount("**WARNING [Save_Save]: Unable to write savegame [value: user/saves/System.PLIXO4.sav]"),
              1);
    // A folder where the save folder should be: nothing is written.
    std::filesystem::remove_all("user/saves");
    WriteTextFile("user/saves", "a file");
    Save_Save(0, NumberedPlayer(), 1, "lvl");
    EXPECT_EQ(LogLineCount("**WARNING [Save_Save]: Cannot create save file folder [event: user/saves/System.PLIXO0.sav]"),
              1);
}

}  // namespace
