// Save games: the file a game is written to, reading it back, loading it
// into a game, the checkpoints and the slot list.
#include <gmock/gmock.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "frontend/gui.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "tests/game/game_test_support.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"
#include "world/save.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// These tests set up a game in the globals, write it to a slot with Save_Save or write save text
// by hand, and check what comes back. Reading happens at three depths: Save_FileRead only fills a
// SaveState, Save_Load also applies it to the running game, and Save_SlotDescription reads just
// enough for the slot list. Checkpoints are SaveStates kept in memory, and both a save and a load
// replace the two of them. The clock is hooked to the time held here, so dates in the files are
// fixed and a test can change them.
OSLocalTime savedAt = {2024, 3, 7, 9, 5, 41, 500};

// Reads the variable at each call, so a test that changes savedAt changes the date of the next
// save without setting the hook again.
void SavedAt(OSLocalTime* out) {
    *out = savedAt;
}

class SaveTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadTestWorld();
        // Put back for every test, because the label test changes the year and the variable
        // outlives the fixture.
        savedAt = {2024, 3, 7, 9, 5, 41, 500};
        OSTimeHooks hooks = {};
        hooks.localTime = SavedAt;
        OS_SetTimeHooks(&hooks);
        // Looked up only after LoadTestWorld, since the index comes from the entities that are
        // loaded.
        crate = G_EntityIndex("crate");
    }

    // A co-op game on its way to Lab_3b.
    void SetUpCoopGame() {
        // Nearly every field gets a value of its own, so that two fields swapped in the file show
        // up. Ammo slots not set here are expected to be 0 in the written text.
        numPlayers = 2;
        Cfg_Set("map_nextmap", 0, "Lab_3b");
        gameSkill = 2;
        gameScore = 1234;
        gameKills = 56;
        gameKillStreak = 7;
        playerGadget = entityTemplates[crate];
        playerCoopDevices[0] = -1;
        playerCoopDevices[1] = 2;
        Entity& one = players[0];
        one.health = 80;
        one.lives = 3;
        one.akimbo = 1;
        one.grenades = 4;
        one.weaponSlot = 3;
        one.ammo[0] = 50;
        one.ammo[3] = 12;
        one.ammo[9] = 9;
        one.keys = 2;  // ends with the level: not in the file
        playerStates[0].droneCount = 2;
        Entity& two = players[1];
        two.health = 100;
        two.lives = 0;
        two.grenades = 2;
        two.weaponSlot = 0;
        two.ammo[0] = 50;
        playerStates[1].droneCount = 1;
    }

    // Gives the path the game itself uses for a slot, so tests can read or replace that file
    // without knowing its name.
    std::string SlotFile(int32_t slot) {
        char path[512];
        Save_SlotPath(path, sizeof(path), slot);
        return path;
    }

    int32_t crate = -1;
};

// What a save file carries of two states is the same.
void ExpectSameSavedGame(const SaveState& a, const SaveState& b) {
    EXPECT_EQ(a.valid, b.valid);
    EXPECT_STREQ(a.level, b.level);
    EXPECT_EQ(a.numPlayers, b.numPlayers);
    EXPECT_EQ(a.skill, b.skill);
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.kills, b.kills);
    EXPECT_EQ(a.killStreak, b.killStreak);
    // Only the definition is compared, because the file names the gadget and carries nothing else
    // of it.
    EXPECT_EQ(a.gadget.def, b.gadget.def);
    // Players beyond the count are left out: a one-player save has no block for the second, whose
    // old values may still be in memory.
    for (int32_t p = 0; p < a.numPlayers; p++) {
        SCOPED_TRACE(p);
        const Entity& x = a.players[p];
        const Entity& y = b.players[p];
        EXPECT_EQ(a.followers[p], b.followers[p]);
        EXPECT_EQ(a.devices[p], b.devices[p]);
        EXPECT_EQ(x.health, y.health);
        EXPECT_EQ(x.lives, y.lives);
        EXPECT_EQ(x.akimbo, y.akimbo);
        EXPECT_EQ(x.grenades, y.grenades);
        EXPECT_EQ(x.weaponSlot, y.weaponSlot);
        for (int32_t slot = 0; slot < ENTITY_AMMO_SLOTS; slot++) {
            EXPECT_EQ(x.ammo[slot], y.ammo[slot]) << "slot " << slot;
        }
    }
}

// Fixes the exact text, so a change of format shows here first. SAVEGAME holds level, players,
// skill, score, kills and streak; STATS holds health, lives and drones; AMMO holds akimbo,
// grenades and weapon slot, then the ten ammo slots, with 50, 12 and 9 in slots 0, 3 and 9.
TEST_F(SaveTest, ACoopGameIsWrittenAsTextAndReadsBackTheSame) {
    SetUpCoopGame();
    // The second argument picks the checkpoint to write; -1 writes the running game, whose level
    // is then taken from map_nextmap.
    ASSERT_TRUE(Save_Save(0, -1));

    EXPECT_EQ(ReadTextFile(SlotFile(0)),
              "SAVE Lab_3,_Section_B 2024/03/07__09:05 1\n"
              "SAVEGAME Lab_3b 2 2 1234 56 7\n"
              "SAVEOBJECT 0\n"
              "GADGET crate\n"
              "STATS 80 3 2\n"
              "AMMO 1 4 3 50 0 0 12 0 0 0 0 0 9\n"
              "END\n"
              "SAVEOBJECT 1\n"
              "STATS 100 0 1\n"
              "AMMO 0 2 0 50 0 0 0 0 0 0 0 0 0\n"
              "END\n"
              "CONTROLS -1 2\n"
              "PLIXO_END\n");
    EXPECT_THAT(ReadLog(), HasSubstr("\t\t- Saving game to System.PLIXO20\n"));
    // No temporary file may stay beside the slot after a save that worked.
    EXPECT_FALSE(FileExists(SlotFile(0) + ".tmp"));

    SaveState written = Save_Snapshot(true);
    SaveState read = Save_FileRead(SlotFile(0).c_str());
    ExpectSameSavedGame(read, written);
    // The saved state is now both checkpoints.
    ExpectSameSavedGame(saveCheckpoints[0], written);
    ExpectSameSavedGame(saveCheckpoints[1], written);
    EXPECT_EQ(CountAllWarnings(), 0) << ReadLog();
}

TEST_F(SaveTest, AOnePlayerSaveHasNoSecondPlayerBlock) {
    SetUpCoopGame();
    // The second player's values stay in memory on purpose: the count alone decides whether the
    // block is written.
    numPlayers = 1;
    ASSERT_TRUE(Save_Save(3, -1));
    std::string text = ReadTextFile(SlotFile(3));
    // Searching backwards from position 0 can only match at the start, so this checks how the file
    // begins. The 0 ending the first line is 1 in a co-op save.
    EXPECT_EQ(text.rfind("SAVE Lab_3,_Section_B 2024/03/07__09:05 0\nSAVEGAME Lab_3b 1 ", 0), 0u) << text;
    EXPECT_THAT(text, HasSubstr("SAVEOBJECT 0\n"));
    EXPECT_THAT(text, Not(HasSubstr("SAVEOBJECT 1")));
    ExpectSameSavedGame(Save_FileRead(SlotFile(3).c_str()), Save_Snapshot(true));

    // A level without a name is written as the empty level's, so the
    // fields after it stay in place.
    Cfg_Set("map_nextmap", 0, "");
    ASSERT_TRUE(Save_Save(4, -1));
    EXPECT_THAT(ReadTextFile(SlotFile(4)), HasSubstr("SAVEGAME new 1 2 1234 56 7\n"));
}

TEST_F(SaveTest, LabelsNameTheSectionAndDatesKeepTheirYearInRange) {
    struct Case {
        const char* level;
        const char* label;
    };
    // A section is a single letter of either case at the end, right after a digit that has
    // something before it. Level_12 has no letter, 3b nothing before the digit and Lab_b no digit,
    // so they keep their names.
    const Case cases[] = {
        {"Lab_3b", "Lab_3,_Section_B"}, {"x3B", "x3,_Section_B"}, {"Level_12", "Level_12"},
        {"3b", "3b"},                   {"Lab_b", "Lab_b"},       {"", ""},
    };
    for (const Case& c : cases) {
        char label[160];
        Save_LevelLabel(label, sizeof(label), c.level);
        EXPECT_STREQ(label, c.label) << c.level;
    }

    // A level the New Game page lists goes by its chapter's name there, in
    // either list; a label the slot list could not show keeps the level's.
    // The rows hold their labels as glyphs, as the list's reader keeps them.
    auto addRow = [](int32_t list, const char* map, const char* label) {
        GuiList& l = guiLists[list];
        Str_Copy(l.maps[l.count], map, sizeof(l.maps[l.count]));
        Str_Copy(l.labels[l.count], label, sizeof(l.labels[l.count]));
        GL_TextToGlyphs(l.labels[l.count]);
        l.count++;
    };
    addRow(0, "Level_1", "Chapter_1:_The_Street");
    addRow(1, "Coop_2b", "Chapter_2:_Rooftops");
    addRow(0, "Odd_3", "Chapter_3_\xc3\xa9t\xc3\xa9");
    // Coop_2b would be given a section by the rule above, but the listed chapter name wins. Odd_3
    // has accented letters in its listed label and falls back to the level name; Level_4b is not
    // listed and gets the section rule.
    const Case listed[] = {{"Level_1", "Chapter_1:_The_Street"},
                           {"Coop_2b", "Chapter_2:_Rooftops"},
                           {"Odd_3", "Odd_3"},
                           {"Level_4b", "Level_4,_Section_B"}};
    for (const Case& c : listed) {
        char label[160];
        Save_LevelLabel(label, sizeof(label), c.level);
        EXPECT_STREQ(label, c.label) << c.level;
    }
    // As the load page lists the autosave.
    snprintf(mapName, sizeof(mapName), "Level_1");
    // A checkpoint takes its level from mapName, not map_nextmap, so the autosave written from it
    // is labelled with the level being played.
    Save_StoreCheckpoint(1);
    ASSERT_TRUE(Save_Save(SAVE_AUTOSAVE_SLOT, 1));
    char shown[MAP_TEXT_LENGTH];
    Save_SlotDescription(shown, SAVE_AUTOSAVE_SLOT);
    EXPECT_STREQ(shown, "Chapter 1: The Street");

    struct Year {
        int year;
        const char* text;
    };
    // Years are held between 2010 and 9999, which keeps the year at four digits and the date at
    // one width: 1999 becomes 2010 and 12345 becomes 9999.
    const Year years[] = {{2024, "2024/03/07__09:05"}, {1999, "2010/03/07__09:05"}, {12345, "9999/03/07__09:05"}};
    for (const Year& y : years) {
        savedAt.year = y.year;
        char date[64];
        Save_DateText(date, sizeof(date));
        EXPECT_STREQ(date, y.text);
    }
}

TEST_F(SaveTest, SavingACheckpointWritesItAsItWasTaken) {
    SetUpCoopGame();
    snprintf(mapName, sizeof(mapName), "Depot_2");
    Save_StoreCheckpoint(1);
    // The game goes on after the checkpoint.
    playerGadget = G_DefaultEntity();
    gameScore = 99999;
    players[0].health = 1;

    // Checkpoint 1 goes to slot 2. None of the changes made to the live game just above may reach
    // the file.
    ASSERT_TRUE(Save_Save(2, 1));
    std::string text = ReadTextFile(SlotFile(2));
    EXPECT_THAT(text, HasSubstr("SAVEGAME Depot_2 2 2 1234 56 7\n"));
    EXPECT_THAT(text, HasSubstr("GADGET crate\nSTATS 80 3 2\n"));
    // Checkpoint 0 is looked at here although 1 was written: saving makes the written state both
    // checkpoints.
    EXPECT_EQ(saveCheckpoints[0].score, 1234);
    EXPECT_STREQ(saveCheckpoints[0].level, "Depot_2");

    // A cleared checkpoint holds no game to write.
    Save_ClearCheckpoints();
    // With nothing valid to write, the save fails before any file appears, so a slot is not
    // replaced by an empty game.
    EXPECT_FALSE(Save_Save(4, 0));
    EXPECT_FALSE(FileExists(SlotFile(4)));
    EXPECT_EQ(CountWarnings("Save_Save", "No game to save"), 1);
}

TEST_F(SaveTest, CheckpointsHoldTheGameAndPutBackOnlyItsStats) {
    SetUpCoopGame();
    snprintf(mapName, sizeof(mapName), "Depot_2");
    players[0].x = 300.0f;
    Save_StoreCheckpoint(0);
    // Storing checkpoint 0 fills checkpoint 1 as well.
    ExpectSameSavedGame(saveCheckpoints[1], saveCheckpoints[0]);
    EXPECT_STREQ(saveCheckpoints[0].level, "Depot_2");

    numPlayers = 1;
    gameScore = 0;
    playerGadget = G_DefaultEntity();
    players[0].health = 5;
    players[0].keys = 0;
    players[0].x = 900.0f;
    players[1].ammo[0] = 1;
    playerStates[1].droneCount = 0;
    playerCoopDevices[1] = 0;
    Save_RestoreCheckpoint(0);
    EXPECT_EQ(numPlayers, 2);
    EXPECT_EQ(gameScore, 1234);
    EXPECT_EQ(playerGadget.def, crate);
    EXPECT_EQ(players[0].health, 80);
    // Keys come back although a save file leaves them out: a checkpoint in memory holds more of
    // the player than the file does.
    EXPECT_EQ(players[0].keys, 2);
    EXPECT_EQ(players[0].x, 900.0f);  // where it stands is the level's
    EXPECT_EQ(players[1].ammo[0], 50);
    EXPECT_EQ(playerStates[1].droneCount, 1);
    EXPECT_EQ(playerCoopDevices[1], 2);

    Save_ClearCheckpoints();
    players[0].health = 5;
    // Restoring a cleared checkpoint, or an index such as 7 that has none, leaves the game as it
    // is.
    Save_RestoreCheckpoint(0);
    Save_RestoreCheckpoint(7);
    EXPECT_EQ(players[0].health, 5);
    EXPECT_EQ(saveCheckpoints[1].valid, 0);
    // A cleared checkpoint is not all zeros: its device is -1 and it counts one player.
    EXPECT_EQ(saveCheckpoints[1].devices[0], -1);
    EXPECT_EQ(saveCheckpoints[1].numPlayers, 1);
}

TEST_F(SaveTest, LoadingASaveAppliesItAndNamesItsLevel) {
    // Emptied first, so that the 2 read back below can only have come from the file.
    Cfg_Set("user_skill", 0, "");
    ASSERT_TRUE(Save_Load(WorldFixture("coop.sav").c_str()));
    EXPECT_EQ(CountAllWarnings(), 0) << ReadLog();

    EXPECT_STREQ(Cfg_GetString("map_nextmap"), "Lab_3b");
    EXPECT_EQ(Cfg_GetInt("user_skill"), 2);
    EXPECT_EQ(numPlayers, 2);
    EXPECT_EQ(gameSkill, 2);
    EXPECT_EQ(gameScore, 4500);
    EXPECT_EQ(gameKills, 120);
    EXPECT_EQ(gameKillStreak, 17);
    EXPECT_EQ(playerGadget.def, crate);
    EXPECT_EQ(playerCoopDevices[0], 1);
    EXPECT_EQ(playerCoopDevices[1], 3);
    EXPECT_EQ(players[0].health, 85);
    EXPECT_EQ(players[0].lives, 4);
    EXPECT_EQ(players[0].akimbo, 1);
    EXPECT_EQ(players[0].weaponSlot, 5);
    EXPECT_EQ(players[0].ammo[5], 24);
    EXPECT_EQ(players[0].ammo[9], 6);
    EXPECT_EQ(playerStates[0].droneCount, 2);
    EXPECT_EQ(players[1].health, 60);
    EXPECT_EQ(players[1].ammo[2], 30);
    EXPECT_EQ(playerStates[1].droneCount, 1);
    // Loading fills both checkpoints, so trying again after a load goes back to the loaded game.
    EXPECT_EQ(saveCheckpoints[0].score, 4500);
    EXPECT_EQ(saveCheckpoints[1].score, 4500);
}

TEST_F(SaveTest, AByteOrderMarkBeforeTheFirstLineIsNoSyntaxError) {
    // These three bytes are the UTF-8 byte order mark. Unless skipped they would stick to the
    // first word, and the line would no longer be known as SAVE.
    WriteTextFile("marked.sav", "\xEF\xBB\xBF" + ReadTextFile(WorldFixture("coop.sav")));
    SaveState state = Save_FileRead("marked.sav");
    EXPECT_EQ(state.valid, 1);
    EXPECT_STREQ(state.level, "Lab_3b");
    EXPECT_EQ(CountAllWarnings(), 0) << ReadLog();
}

TEST_F(SaveTest, ASaveWithoutAGameLeavesTheGameUntouched) {
    struct Case {
        const char* name;
        const char* text;  // null: no file
    };
    // The cases fail at three stages: one file cannot be opened, four hold no game with a level,
    // and two name a level that would leave the level folder. The counts 1, 4 and 2 at the end
    // match these groups, so a new case has to raise one of them.
    const Case cases[] = {
        {"missing", nullptr},
        {"empty", ""},
        {"comments only", "// nothing here\n\n"},
        {"header only", "SAVE Lab_3 2024/03/07__09:05 0\nPLIXO_END\n"},
        {"game line without a level", "SAVEGAME\nSAVEOBJECT 0\nSTATS 1 1 1\nEND\nPLIXO_END\n"},
        {"level outside the level folder", "SAVEGAME ../../user/System 1 0 9 9 9\nPLIXO_END\n"},
        {"level behind a backslash", "SAVEGAME maps\\Lab_3 1 0 9 9 9\nPLIXO_END\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Game and checkpoint are set up again for each case, so that damage done by one failed
        // load cannot hide in the next.
        SetUpCoopGame();
        Save_StoreCheckpoint(0);
        if (c.text) {
            WriteTextFile("user/saves/case.sav", c.text);
        } else {
            std::remove("user/saves/case.sav");
        }
        EXPECT_FALSE(Save_Load("user/saves/case.sav"));
        EXPECT_EQ(numPlayers, 2);
        EXPECT_EQ(gameScore, 1234);
        EXPECT_EQ(players[0].health, 80);
        EXPECT_EQ(players[1].lives, 0);
        EXPECT_EQ(playerGadget.def, crate);
        EXPECT_STREQ(Cfg_GetString("map_nextmap"), "Lab_3b");
        EXPECT_EQ(saveCheckpoints[1].score, 1234);
    }
    EXPECT_EQ(CountWarnings("Save_FileRead", "Unable to read savegame"), 1);
    EXPECT_EQ(CountWarnings("Save_Load", "No game in savegame"), 4);
    EXPECT_EQ(CountWarnings("Map_CheckLevelName", "Level name outside the level folder"), 2);
}

TEST_F(SaveTest, NumbersOutOfRangeAndUnknownWordsAreCheckedAndWarned) {
    SaveState state = Save_FileRead(WorldFixture("bad.sav").c_str());
    EXPECT_EQ(state.valid, 1);
    // An overlong level name is cut to the buffer, leaving room for the ending zero.
    EXPECT_EQ(strlen(state.level), (size_t)MAP_TEXT_LENGTH - 1);
    EXPECT_EQ(state.numPlayers, 2);
    EXPECT_EQ(state.skill, 3);
    // Counters the game goes on counting from stay where they cannot
    // overflow, the score where the score itself stops.
    EXPECT_EQ(state.score, GAME_SCORE_MAX);
    EXPECT_EQ(state.kills, SAVE_MAX_KILLS);
    // The streak stops one short of DAMAGE_FRAG_REWARD2, so a loaded game has not yet reached that
    // count.
    EXPECT_EQ(state.killStreak, DAMAGE_FRAG_REWARD2 - 1);
    EXPECT_EQ(state.devices[0], -1);
    EXPECT_EQ(state.devices[1], -1);
    // An entity name that is not known gives the default gadget and a single warning, and the rest
    // of the save is still read.
    EXPECT_EQ(state.gadget.def, G_DefaultEntity().def);
    // The object of player 9 is player 2's, that of player -4 player 1's;
    // stats and counts are kept to what a player can hold.
    const Entity& one = state.players[0];
    EXPECT_EQ(one.health, SAVE_MAX_HEALTH);
    EXPECT_EQ(one.lives, SAVE_MAX_LIVES);
    EXPECT_EQ(state.followers[0], 0);
    EXPECT_EQ(one.grenades, 0);
    EXPECT_EQ(one.weaponSlot, 2);
    EXPECT_EQ(one.ammo[0], SAVE_MAX_AMMO);
    EXPECT_EQ(one.ammo[1], 0);
    EXPECT_EQ(one.ammo[2], 7);
    const Entity& two = state.players[1];
    EXPECT_EQ(two.health, 50);
    EXPECT_EQ(two.lives, 2);
    EXPECT_EQ(state.followers[1], SAVE_MAX_FOLLOWERS);
    EXPECT_EQ(two.akimbo, 1);
    EXPECT_EQ(two.grenades, 1);
    EXPECT_EQ(two.weaponSlot, -1);
    EXPECT_EQ(two.ammo[0], 10);
    EXPECT_EQ(two.ammo[2], 12);
    EXPECT_EQ(two.ammo[3], 0);

    EXPECT_EQ(CountWarnings("Save_FileRead", "Invalid savegame syntax"), 1);
    EXPECT_THAT(ReadLog(), HasSubstr("Invalid savegame syntax [value: BOGUS]"));

    // Nor does a score go below nothing.
    for (const char* score : {"-5", "-2147483648"}) {
        // The second value is the lowest a 32-bit integer can hold, where a check that negates the
        // number first would overflow.
        WriteTextFile("user/saves/negative.sav", std::string("SAVE x y 1\nSAVEGAME Lab_3b 1 1 ") + score + " 0 0\n");
        EXPECT_EQ(Save_FileRead("user/saves/negative.sav").score, 0) << score;
    }
    EXPECT_THAT(ReadLog(), HasSubstr("Unknown savegame data entry [value: TELEPORT]"));
    EXPECT_EQ(CountWarnings("G_EntityIndex", "Unknown entity"), 1);
}

TEST_F(SaveTest, SlotListShowsLabelsDatesAndTheAutosave) {
    char label[MAP_TEXT_LENGTH];
    Save_SlotDescription(label, 1);
    EXPECT_STREQ(label, "Empty save slot");
    // Slot 5 is the autosave and has its own text when empty. The used flag and the date row are
    // set by the same call, so they are checked after it.
    Save_SlotDescription(label, 5);
    EXPECT_STREQ(label, "No autosave found");
    EXPECT_EQ(saveSlotUsed[5], 0);
    EXPECT_STREQ(guiTextBuffer[0][5], "");
    // The answer is -1 as long as there is no autosave.
    EXPECT_EQ(Save_AutosaveInfo(), -1);

    SetUpCoopGame();
    ASSERT_TRUE(Save_Save(1, -1));
    ASSERT_TRUE(Save_Save(5, -1));
    Save_SlotDescription(label, 1);
    EXPECT_STREQ(label, "Lab 3, Section B");
    // Each underscore in the file is shown as a space, so the two between date and time become two
    // spaces.
    EXPECT_STREQ(guiTextBuffer[0][1], "2024/03/07  09:05");
    EXPECT_EQ(saveSlotUsed[1], 1);
    Save_SlotDescription(label, 5);
    EXPECT_STREQ(guiTextBuffer[0][5], "2024/03/07  09:05  (Autosave)");
    EXPECT_EQ(saveSlotUsed[5], 1);
    EXPECT_EQ(Save_AutosaveInfo(), 1);

    // A label longer than the row is cut with dots; a file that is no save
    // counts as an empty slot.
    WriteTextFile(SlotFile(2), ReadTextFile(WorldFixture("bad.sav")));
    Save_SlotDescription(label, 2);
    // 28 characters are kept and three dots added, 31 in all.
    EXPECT_STREQ(label, "A very long label that goes ...");
    // The game line alone is enough for neither label nor date: without the SAVE line in front,
    // the list shows the slot as empty.
    WriteTextFile(SlotFile(3), "SAVEGAME Lab_3 1 1 0 0 0\nPLIXO_END\n");
    Save_SlotDescription(label, 3);
    EXPECT_STREQ(label, "Empty save slot");
    EXPECT_EQ(saveSlotUsed[3], 0);
}

// A hand-edited label and date may hold any byte: the list shows those
// that are no characters escaped. A file of noise is no save.
TEST_F(SaveTest, SlotListEscapesWhatIsNoCharacterAndTakesNoiseForAnEmptySlot) {
    char label[MAP_TEXT_LENGTH];
    // Control bytes are put in both the label and the date, since the two are shown in separate
    // texts. The underscore must still turn into a space beside the escapes.
    WriteTextFile(SlotFile(4), "SAVE \x01\x1B[31m_x 2024/03/07__09:05\x07 0\nSAVEGAME Lab_3 1 1 0 0 0\nPLIXO_END\n");
    Save_SlotDescription(label, 4);
    EXPECT_STREQ(label, "\\x01\\x1B[31m x");
    EXPECT_STREQ(guiTextBuffer[0][4], "2024/03/07  09:05\\x07");
    EXPECT_EQ(saveSlotUsed[4], 1);
    // One normal slot and the autosave are tried because their empty texts differ. The slot number
    // seeds the noise, so a failing run can be repeated.
    for (int32_t slot : {2, 5}) {
        WriteTextFile(SlotFile(slot), NoiseBytes(2000, (uint32_t)slot));
        Save_SlotDescription(label, slot);
        EXPECT_STREQ(label, slot == 5 ? "No autosave found" : "Empty save slot");
        EXPECT_EQ(saveSlotUsed[slot], 0);
    }
}

// An escaped byte takes four characters, most of them wider than a
// letter: a label of escapes within the character limit still runs past
// its slot's panel. What is drawn is cut, with dots, to the panel: the
// label from the slot number's 42 units to the panel's 264, grown by a
// twentieth when lit; the date row, at three quarters, alike.
TEST_F(SaveTest, SlotListCutsAnEscapedLabelToItsPanel) {
    ASSERT_TRUE(Script_Load((std::string(testSourceDir) + "/content/plixo2/script/game/graphics.txt").c_str(),
                            SCRIPT_PLAIN));
    // With 222 units left between 42 and 264, a label may measure at most about 211 before it is
    // lit, and a date, drawn smaller, 296.
    auto drawnLabel = [](const char* text) { return 42.0f + (float)GL_TextWidth(text, 0) * 1.05f; };
    auto drawnDate = [](const char* text) { return 42.0f + (float)GL_TextWidth(text, 0) * 0.75f; };
    char label[MAP_TEXT_LENGTH];
    // Forty bytes become 160 characters once escaped, far more than a row can hold.
    const std::string escapes(40, '\x01');
    WriteTextFile(SlotFile(2), "SAVE " + escapes + " " + escapes + " 0\nSAVEGAME Lab_3 1 1 0 0 0\nPLIXO_END\n");
    Save_SlotDescription(label, 2);
    EXPECT_EQ(saveSlotUsed[2], 1);
    // The start has to be whole escapes, which shows that the cut is made after escaping and takes
    // from the end.
    EXPECT_EQ(std::string(label).compare(0, 8, "\\x01\\x01"), 0) << label;
    EXPECT_EQ(std::string(label).substr(std::string(label).size() - 3), "...");
    EXPECT_LE(drawnLabel(label), 264.0f) << label;
    EXPECT_LE(drawnDate(guiTextBuffer[0][2]), 264.0f) << guiTextBuffer[0][2];
    // A label that fits is shown whole.
    WriteTextFile(SlotFile(2), "SAVE Lab_3,_Section_B 2024/03/07__09:05 0\nSAVEGAME Lab_3 1 1 0 0 0\nPLIXO_END\n");
    Save_SlotDescription(label, 2);
    EXPECT_STREQ(label, "Lab 3, Section B");
    EXPECT_STREQ(guiTextBuffer[0][2], "2024/03/07  09:05");
}

// A save of no living player would start in the game-over sequence, and
// every retry from its checkpoint with it: the player comes back with the
// least health. A co-op partner who has fallen is a game the game itself
// saves, and stays fallen.
TEST_F(SaveTest, ASaveOfNoLivingPlayerLoadsTheGameWithOneAlive) {
    struct Case {
        const char* name;
        int32_t players;
        // A null entry leaves the STATS line out of that player's block.
        const char* stats[2];
        int32_t health[2];
    };
    // Health is raised to 1 only if nobody is alive. With both co-op players at 0 each gets 1, but
    // 40 and 0 stay as they are, whichever of the two has fallen.
    const Case cases[] = {
        {"one player at 0", 1, {"STATS 0 0 0", nullptr}, {1, 0}},
        {"one player below 0", 1, {"STATS -2147483648 3 0", nullptr}, {1, 0}},
        {"one player of no stats", 1, {nullptr, nullptr}, {1, 0}},
        {"both co-op players at 0", 2, {"STATS 0 1 0", "STATS 0 0 0"}, {1, 1}},
        {"a fallen co-op partner", 2, {"STATS 40 1 0", "STATS 0 0 0"}, {40, 0}},
        {"a fallen first player", 2, {"STATS 0 0 0", "STATS 25 2 0"}, {0, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = "SAVE Lab_3 2024/03/07__09:05 0\nSAVEGAME Lab_3 " + std::to_string(c.players) + " 1 0 0 0\n";
        for (int32_t p = 0; p < c.players; p++) {
            text += "SAVEOBJECT " + std::to_string(p) + "\n" + (c.stats[p] ? std::string(c.stats[p]) + "\n" : "") +
                    "END\n";
        }
        WriteTextFile(SlotFile(1), text + "PLIXO_END\n");
        // Cleared so that the health checked below comes from this load and not from the case
        // before.
        players[0].health = players[1].health = 0;
        ASSERT_TRUE(Save_Load(SlotFile(1).c_str()));
        EXPECT_EQ(CountAllWarnings(), 0) << ReadLog();
        for (int32_t p = 0; p < c.players; p++) {
            EXPECT_EQ(players[p].health, c.health[p]) << "player " << p;
            // Trying again restores the checkpoint the load stored.
            players[p].health = 0;
            // This restores both players at once, so the health has to be set to 0 again for each
            // player before the check means anything.
            Save_RestoreCheckpoint(0);
            EXPECT_EQ(players[p].health, c.health[p]) << "player " << p << " after trying again";
        }
    }
}

TEST_F(SaveTest, AFolderInTheWayWritesNothing) {
    SetUpCoopGame();
    // A plain file takes the name of the save folder, so the folder cannot be made. It must keep
    // its text, as the player may have put it there.
    WriteTextFile("user/saves", "not a folder");
    EXPECT_FALSE(Save_Save(0, -1));
    EXPECT_EQ(CountWarnings("Save_Save", "Cannot create save file folder"), 1);
    EXPECT_EQ(ReadTextFile("user/saves"), "not a folder");
    // 6 and -1 lie on either side of the slots 0 to 5. They are tried after the warning is
    // counted, so they cannot change that count.
    EXPECT_FALSE(Save_Save(6, -1));
    EXPECT_FALSE(Save_Save(-1, -1));
}

}  // namespace
