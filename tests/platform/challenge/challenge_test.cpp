// Challenges, database entries and the progress file.
#include <gmock/gmock.h>

#include "frontend/gui.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_support.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Drives the challenge, database and progress code through real script and progress files in the
// test's folder and checks the globals, the notices and the saved file. A test first writes the
// files it wants, then calls Start, which registers variables, defines challenges, reads the
// database and loads progress in that order. After that it acts as play would, through CVAR lines
// or direct challenge calls, and reads user/System.PLIXO2 back to see what was stored. Challenges
// are addressed by zero-based index, so _x_cp5 is 4 here.
const int kChapter5 = 4;

// Every challenge variable with a text of its own, like the demo's menu
// script, optionally leaving some out.
std::string MenuScript(const std::vector<std::string>& left_out = {}) {
    // The order matches the challenge indexes used as bare numbers in the tests: 19 is _x_tut, 24
    // is _x_com, 35 is _x_love and 46 is _x_add.
    const char* names[] = {"_x_cp1",  "_x_cp2",  "_x_cp3",  "_x_cp4",  "_x_cp5",  "_x_cp6",  "_x_cp7",
                           "_x_cp8",  "_x_cp9",  "_x_cp10", "_x_cp11", "_x_cp12", "_x_cp13", "_x_cp14",
                           "_x_cp15", "_x_cp16", "_x_cp17", "_x_cp18", "_x_cp19", "_x_tut",  "_x_sco",
                           "_x_frg2", "_x_frg1", "_x_high", "_x_com",  "_x_emp",  "_x_emp2", "_x_comb",
                           "_x_pha",  "_x_dem",  "_x_ramp", "_x_kam",  "_x_cont", "_x_reca", "_x_ther",
                           "_x_love", "_x_baby", "_x_wag",  "_x_abso", "_x_xxx",  "_x_rrod", "_x_arch",
                           "_x_tux",  "_x_duo",  "_x_life", "_x_ove",  "_x_add",  "_x_col"};
    std::string text = "//PLIXO_START\n";
    for (const char* name : names) {
        // The elements of left_out are std::string, so names are compared by content and not by
        // pointer.
        if (std::find(left_out.begin(), left_out.end(), name) == left_out.end()) {
            // The name begins with an underscore itself, so _x_cp5 gives the fields Title_x_cp5,
            // Text__x_cp5 and Done__x_cp5. The doubled underscores come back as double spaces in
            // the notice texts.
            text += std::string("GUISTR ") + name + " Title" + name + " Text_" + name + " Done_" + name + "\n";
        }
    }
    return text + "PLIXO_END\n";
}

class ChallengeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Written before Start, because the challenge texts are looked up during start-up. A test
        // that needs other texts overwrites this file first.
        WriteTextFile("plixo2/script/gui/gui_menu.txt", MenuScript());
    }

    // The start-up part that matters here: variables, challenges, database
    // and progress, then play begins.
    void Start(const std::string& database = "") {
        // With no text given, no database file is written here and the load below adds no entries.
        if (!database.empty()) {
            WriteTextFile("plixo2/script/gui/database.txt", database);
        }
        Cfg_RegisterVariables();
        Challenge_Init();
        Script_Load("script/gui/database.txt", SCRIPT_DATA_ONLY);
        // Must follow the database load, since UNLOCKED lines refer to entries by name, and
        // Challenge_Init, since stored values are turned into challenge state.
        Cfg_LoadProgress();
        // Cleared last, so all the loading above still counts as booting and what follows counts
        // as play.
        sysBooting = 0;
    }

    // Reads the file anew on each call, so a test can compare its contents before and after an
    // action.
    std::string Progress() { return ReadTextFile("user/System.PLIXO2"); }
};

TEST_F(ChallengeTest, ChapterLineDuringPlayUnlocksWithNoticeRecentSlotAndFile) {
    Start();
    // Start from zero so that index 0 below is the first notice this test causes.
    numGuiNotices = 0;
    Script_Load("level.map", SCRIPT_LEVEL);  // missing: nothing
    WriteTextFile("level.map", "CVAR _x_cp5 1\nPLIXO_END\n");
    Script_Load("level.map", SCRIPT_LEVEL);

    EXPECT_TRUE(challenges[kChapter5].unlocked);
    EXPECT_EQ(challengeRecent[0], kChapter5);
    EXPECT_STREQ(Cfg_GetString("_x_slot0"), "_x_cp5");
    EXPECT_EQ(Cfg_GetInt("_x_cp5"), 1);
    ASSERT_EQ(numGuiNotices, 1);
    // Underscores are shown as spaces: Title_x_cp5 and Done__x_cp5 are joined by a colon and two
    // spaces.
    EXPECT_STREQ(guiNotices[0], "Title x cp5:  Done  x cp5");
    EXPECT_EQ(guiNoticeKinds[0], 2);
    // Cfg_Progress is not called in this test, so the unlock itself has to write the file.
    std::string progress = Progress();
    EXPECT_THAT(progress, HasSubstr("CVAR _x_cp5 1\n"));
    EXPECT_THAT(progress, HasSubstr("CVAR _x_slot0 _x_cp5\n"));
}

TEST_F(ChallengeTest, DeveloperModeCountsInMemoryOnly) {
    Start();
    // Taken after Start, which writes a fresh file when there is none.
    std::string before = Progress();
    sysChallengesOn = 0;
    numGuiNotices = 0;
    Cfg_ParseCvar("CVAR _x_cp5 1\n", false);
    Challenge_Add(24, 50);
    // Even an explicit save must leave the file as it was.
    Cfg_Progress();

    EXPECT_EQ(challenges[24].progress, 50);
    EXPECT_EQ(numGuiNotices, 0);
    // The count above lives only in the challenge table; the variables that would be saved keep
    // their old values.
    EXPECT_EQ(Cfg_GetInt("_x_cp5"), 0);
    EXPECT_EQ(Cfg_GetInt("_x_com"), 0);
    EXPECT_EQ(Progress(), before);
}

TEST_F(ChallengeTest, UglyHackLetsDeveloperModeCount) {
    Start();
    Cfg_Set("user_developer", 1, "");
    sysUglyHack = 1;
    // Both settings have to be in place before the switches are read again, as the result depends
    // on the two together.
    Sys_ReadSwitches();
    Challenge_Add(24, 50);
    EXPECT_THAT(Progress(), HasSubstr("CVAR _x_com 50\n"));
}

TEST_F(ChallengeTest, LinesThatCannotAwardAChallengeChangeNothing) {
    Start();
    // Three real challenge variables that such a line may not award, a name no challenge has, and
    // a chapter with the value 0.
    const char* lines[] = {"CVAR _x_frg1 1\n", "CVAR _x_frg2 1\n", "CVAR _x_com 99\n", "CVAR _x_nope 1\n",
                           "CVAR _x_cp3 0\n"};
    for (const char* line : lines) {
        Cfg_ParseCvar(line, false);
    }
    for (const Challenge& challenge : challenges) {
        EXPECT_FALSE(challenge.unlocked) << challenge.variable;
        EXPECT_EQ(challenge.progress, 0) << challenge.variable;
    }
    EXPECT_EQ(challengeRecent[0], -1);
}

TEST_F(ChallengeTest, RecentListHoldsOneChapter) {
    Start();
    Challenge_Add(19, 1);                     // not a chapter
    Cfg_ParseCvar("CVAR _x_cp1 1\n", false);  // chapter 0
    Challenge_Add(31, 1);
    // The list goes from 19 to 0, 19 to 31, 0, 19. Chapter index 1 then goes to the front and
    // index 0 drops out, which leaves 1, 31, 19 and an empty slot.
    Cfg_ParseCvar("CVAR _x_cp2 1\n", false);  // replaces chapter 0
    EXPECT_EQ(challengeRecent[0], 1);
    EXPECT_EQ(challengeRecent[1], 31);
    EXPECT_EQ(challengeRecent[2], 19);
    EXPECT_EQ(challengeRecent[3], -1);
    EXPECT_STREQ(Cfg_GetString("_x_slot2"), "_x_tut");
    // An empty slot is -1 in the array and the word NULL in its variable.
    EXPECT_STREQ(Cfg_GetString("_x_slot3"), "NULL");

    // Non-chapters push out the oldest entry.
    for (int index : {32, 33, 34, 37}) {
        Challenge_Add(index, 1);
    }
    EXPECT_EQ(challengeRecent[0], 37);
    EXPECT_EQ(challengeRecent[4], 31);
}

TEST_F(ChallengeTest, CoopChaptersUnlockTheDuo) {
    Start();
    numPlayers = 2;
    Cfg_ParseCvar("CVAR _x_cp1 1\n", false);
    EXPECT_EQ(challengeCoopFlags[0], 1);
    // The variables count from 1 and the flags from 0, so flag 0 is stored as _x_tprc1.
    EXPECT_EQ(Cfg_GetInt("_x_tprc1"), 1);
    EXPECT_FALSE(challenges[CHALLENGE_DUO].unlocked);
    // Chapters 2 to 18 have no co-op flag here, so the duo does not wait for all nineteen.
    Cfg_ParseCvar("CVAR _x_cp19 1\n", false);
    EXPECT_TRUE(challenges[CHALLENGE_DUO].unlocked);
    EXPECT_THAT(Progress(), HasSubstr("CVAR _x_tprc19 1\n"));
}

TEST_F(ChallengeTest, LastOfTheOthersUnlocksTheCollectorAsWell) {
    Start();
    // Sets the flags directly, without notices or saves, and leaves just index 46 and the
    // collector locked.
    for (int i = 0; i < CHALLENGE_COLLECTOR - 1; i++) {
        challenges[i].unlocked = 1;
    }
    numGuiNotices = 0;
    Challenge_Add(46, 18000);
    EXPECT_TRUE(challenges[CHALLENGE_COLLECTOR].unlocked);
    // One notice for challenge 46 and, after it, one for the collector that it completes.
    EXPECT_EQ(numGuiNotices, 2);
    EXPECT_EQ(guiNoticeKinds[1], 29 + 2);
    EXPECT_EQ(Cfg_GetInt("_x_col"), 29);
    // Stored, so it is still unlocked at the next start.
    EXPECT_THAT(Progress(), HasSubstr("CVAR _x_col 29\n"));
}

TEST_F(ChallengeTest, AddIgnoresIndexesOutsideTheTable) {
    Start();
    Challenge_Add(-1, 1);
    Challenge_Add(CHALLENGE_COUNT, 1);
    Challenge_Add(1000000, 1);
    Challenge_ReferenceDone(-5, 3);
    // The table has 48 challenges, so 48 is the first index past its end.
    Challenge_CountReference(48);
    for (const Challenge& challenge : challenges) {
        EXPECT_EQ(challenge.progress, 0);
    }
}

TEST_F(ChallengeTest, ChallengeWithoutTextKeepsItsStoredProgress) {
    // Replaces the full menu from SetUp and has to come before Start to take effect.
    WriteTextFile("plixo2/script/gui/gui_menu.txt", MenuScript({"_x_tut"}));
    WriteTextFile("user/System.PLIXO2", "CVAR _x_tut 1\nCVAR _x_cp2 1\nPLIXO_END\n");
    Start();
    EXPECT_THAT(ReadLog(), HasSubstr("**WARNING [Challenge_DefineByString]: No corresponding GUI string found "
                                     "[value: _x_tut]"));
    // The challenge is not defined, but its variable is still registered, which is what lets the
    // stored 1 survive a save.
    EXPECT_EQ(Challenge_Index("_x_tut"), -1);
    // An exact count of the registered variables, so adding or removing one changes this number.
    EXPECT_EQ(numCfgVars, 175);

    numGuiNotices = 0;
    Challenge_Add(19, 1);
    Cfg_ParseCvar("CVAR _x_tut 1\n", false);
    EXPECT_EQ(numGuiNotices, 0);
    // Unlocks a defined chapter to force a save; the two values read from the old file must be
    // written back along with it.
    Challenge_Add(2, 1);
    std::string progress = Progress();
    EXPECT_THAT(progress, HasSubstr("CVAR _x_tut 1\n"));
    EXPECT_THAT(progress, HasSubstr("CVAR _x_cp2 1\n"));
    EXPECT_THAT(progress, HasSubstr("CVAR _x_cp3 1\n"));
}

TEST_F(ChallengeTest, ProgressFileRoundTrip) {
    WriteTextFile("user/System.PLIXO2",
                  "//PLIXO_START\nCVAR user_p1f1 4\nCVAR _x_gun 12\nCVAR _x_kil 7\nCVAR _x_com 49\nCVAR _x_ove 1800\n"
                  "CVAR _x_add 2000000000\nCVAR _x_slot0 _x_com\nCVAR _x_slot1 _x_bogus\nCVAR _x_tmat3 1\n"
                  "CVAR _x_tprc2 1\nUNLOCKED crawler\nUNLOCKED nothing\nPLIXO_END\n");
    Start("UNLOCKABLE plixo Plixo 1 0\nUNLOCKABLE crawler Crawler 0 1\nUNLOCKABLE turret Turret 0 1\nPLIXO_END\n");

    EXPECT_EQ(challenges[24].progress, 49);
    EXPECT_FALSE(challenges[24].unlocked);
    EXPECT_TRUE(challenges[CHALLENGE_OVERDOSE].unlocked);
    // The file holds seconds and the engine milliseconds: 1800 becomes 1800000.
    EXPECT_EQ(challengeOveTime, 1800000u);
    // Seconds beyond what the millisecond clock holds are clamped.
    EXPECT_EQ(challengePlayTime, 4294967000u);
    EXPECT_EQ(challengeShotsFired, 12);
    EXPECT_EQ(challengeKills, 7);
    EXPECT_EQ(playerFavourites[0][0], 4);
    EXPECT_EQ(challengeRecent[0], 24);
    // A slot that names no challenge loads as empty.
    EXPECT_EQ(challengeRecent[1], -1);
    EXPECT_EQ(challengeIdolFlags[2], 1);
    EXPECT_EQ(challengeCoopFlags[1], 1);
    EXPECT_TRUE(cfgUnlockables[1].unlocked);
    EXPECT_FALSE(cfgUnlockables[2].unlocked);

    // Changes only the engine's counter, so the save has to copy it into _x_kil before writing.
    challengeKills = 8;
    Cfg_Progress();
    std::string progress = Progress();
    // rfind with position 0 can match only at the start, so this checks how the file begins.
    EXPECT_EQ(progress.rfind("//PLIXO_START\nCVAR user_p1f1 4\n", 0), 0u);
    EXPECT_THAT(progress, HasSubstr("CVAR _x_kil 8\n"));
    EXPECT_THAT(progress, HasSubstr("CVAR _x_slot0 _x_com\n"));
    // Entries are written in database order. plixo is listed although the loaded file did not name
    // it, because its database line unlocks it.
    EXPECT_THAT(progress, HasSubstr("\nUNLOCKED plixo\nUNLOCKED crawler\nPLIXO_END\n"));
    EXPECT_THAT(progress, Not(HasSubstr("turret")));
}

TEST_F(ChallengeTest, FavouriteSlotsOutsideThePlayersTenAreNone) {
    WriteTextFile("user/System.PLIXO2",
                  "//PLIXO_START\nCVAR user_p1f1 42\nCVAR user_p1f2 -3\nCVAR user_p2f1 9\nCVAR user_p2f2 10\n"
                  "PLIXO_END\n");
    Start();
    EXPECT_EQ(playerFavourites[0][0], -1);
    EXPECT_EQ(playerFavourites[0][1], -1);
    // Valid slots are 0 to 9: 9 is kept, while 10, 42 and -3 become -1.
    EXPECT_EQ(playerFavourites[1][0], 9);
    EXPECT_EQ(playerFavourites[1][1], -1);
}

TEST_F(ChallengeTest, MissingProgressFileIsWrittenFresh) {
    Start();
    std::string progress = Progress();
    // The value 3 is the default of user_p1f1, as no file supplied another.
    EXPECT_EQ(progress.rfind("//PLIXO_START\nCVAR user_p1f1 3\n", 0), 0u);
    EXPECT_THAT(progress, HasSubstr("CVAR _x_tprc19 0\nPLIXO_END\n"));
}

TEST_F(ChallengeTest, AllUnlockedDatabaseGivesTheArchiveSilently) {
    Start("UNLOCKABLE a A 1 0\nUNLOCKABLE b B 1 0\nPLIXO_END\n");
    EXPECT_TRUE(challenges[CHALLENGE_ARCHIVE].unlocked);
    EXPECT_EQ(challenges[CHALLENGE_ARCHIVE].progress, 1);
    EXPECT_EQ(numGuiNotices, 0);
}

TEST_F(ChallengeTest, EmptyDatabaseGivesNoArchive) {
    Start();
    // Having no locked entry is not enough: with zero entries the archive stays locked.
    EXPECT_FALSE(challenges[CHALLENGE_ARCHIVE].unlocked);
}

TEST_F(ChallengeTest, UnlockingTheLastEntryDuringPlay) {
    Start("UNLOCKABLE a Alpha_entry 1 0\nUNLOCKABLE b Beta_entry 0 0\nPLIXO_END\n");
    numGuiNotices = 0;
    // Two indexes outside the two entries and one entry that is already unlocked: none may give a
    // notice.
    Cfg_UnlockEntry(-1);
    Cfg_UnlockEntry(2);
    Cfg_UnlockEntry(0);
    EXPECT_EQ(numGuiNotices, 0);
    Cfg_UnlockEntry(1);
    EXPECT_EQ(cfgLastUnlocked, 1);
    // The entry's own notice comes first, then the one for the archive, which this last entry
    // completes.
    ASSERT_EQ(numGuiNotices, 2);
    EXPECT_STREQ(guiNotices[0], "New database entry: Beta entry");
    EXPECT_EQ(guiNoticeKinds[0], 1);
    EXPECT_TRUE(challenges[CHALLENGE_ARCHIVE].unlocked);
}

TEST_F(ChallengeTest, DatabaseLinesThatDoNotFit) {
    // A flag with letters after it is no flag: 1x does not unlock.
    std::string database = "UNLOCKABLE short Text\nUNLOCKABLE sixteen_letters1 Text 0 0\nUNLOCKABLE cut Text 1x 0\n";
    // One entry more than fits: e0 to e127 fill the table and e128 is refused.
    for (int i = 0; i < CFG_MAX_UNLOCKABLES + 1; i++) {
        database += "UNLOCKABLE e" + std::to_string(i) + " Text 0 300\n";
    }
    Start(database + "PLIXO_END\n");
    std::string log = ReadLog();
    EXPECT_THAT(log, HasSubstr("**WARNING [Cfg_ParseUnlockable]: Invalid unlockable [value: UNLOCKABLE short Text]"));
    EXPECT_THAT(log, HasSubstr("**WARNING [G_ScanLine]: Not a number [value: 1x]"));
    EXPECT_THAT(log, HasSubstr("**WARNING [Cfg_ParseUnlockable]: Invalid unlockable [value: UNLOCKABLE cut Text 1x 0]"));
    EXPECT_EQ(Cfg_UnlockableIndex("cut"), -1);
    EXPECT_THAT(log, HasSubstr("Unlockable name too long [value: sixteen_letters1]"));
    EXPECT_THAT(log, HasSubstr("Unlockables full [value: e128]"));
    EXPECT_EQ(numCfgUnlockables, CFG_MAX_UNLOCKABLES);
    // The refused lines took no slot, so entry 0 is e0. Its category 300 is held to 255.
    EXPECT_EQ(cfgUnlockables[0].category, 255);
}

TEST_F(ChallengeTest, ADuplicateDatabaseEntryIsRefused) {
    // The second "crawler" could never be found by name: the progress file
    // would unlock the first in its place, a different one after each save.
    WriteTextFile("user/System.PLIXO2", "//PLIXO_START\nUNLOCKED crawler\nPLIXO_END\n");
    Start("UNLOCKABLE plixo Plixo 1 0\nUNLOCKABLE crawler Crawler 0 1\nUNLOCKABLE crawler Again 1 2\nPLIXO_END\n");
    EXPECT_EQ(numCfgUnlockables, 2);
    EXPECT_THAT(ReadLog(), HasSubstr("**WARNING [Cfg_AddUnlockable]: Duplicate unlockable [value: crawler]"));
    Cfg_Progress();
    EXPECT_THAT(Progress(), HasSubstr("\nUNLOCKED plixo\nUNLOCKED crawler\nPLIXO_END\n"));
}

TEST_F(ChallengeTest, FoundProgressFilesSettleAfterOneSave) {
    // Fixtures found by fuzzing the database and progress readers: the
    // database up to the first PLIXO_END line (or all of it), the progress
    // file after it.
    // The progress file written from them reads back to the same file.
    std::string folder = std::string(testSourceDir) + "/tests/platform/challenge/fixtures/";
    for (const char* name : {"resave_duplicate_unlockable.txt"}) {
        std::string input = ReadTextFile(folder + name);
        size_t end = input.find("\nPLIXO_END");
        // Moves from the end marker to the newline that closes its line. For A, PLIXO_END and B on
        // three lines the marker is found at 1, its newline at 11, and the progress text starts at
        // 12.
        end = end == std::string::npos ? end : input.find('\n', end + 1);
        // Without a marker, or without a newline after it, the whole input is the database and the
        // progress text is empty.
        end = end == std::string::npos ? input.size() : end + 1;
        std::string database = input.substr(0, end);
        std::string progress = input.substr(end);
        std::string saved[2];
        for (std::string& text : saved) {
            // Both passes run in one process, so state left by the first would otherwise leak into
            // the second.
            ResetEngineState();
            WriteTextFile("user/System.PLIXO2", progress);
            Start(database);
            Cfg_Progress();
            text = Progress();
            // The second pass loads what the first one saved, while the database stays the same.
            progress = text;
        }
        EXPECT_EQ(saved[0], saved[1]) << name;
    }
}

TEST_F(ChallengeTest, IdolsCountUpToTheirChallenge) {
    Start();
    challengeFirstIdol = 100;
    numGuiNotices = 0;
    Challenge_ReferenceDone(CHALLENGE_IDOL, 103);
    // The same idol again must not count twice.
    Challenge_ReferenceDone(CHALLENGE_IDOL, 103);
    Challenge_ReferenceDone(CHALLENGE_IDOL, 114);  // past the 14 idols
    Challenge_ReferenceDone(CHALLENGE_IDOL, 99);
    ASSERT_EQ(numGuiNotices, 1);
    EXPECT_STREQ(guiNotices[0], "1 of 14 Tux idols found!");
    // Definition 103 is offset 3 from the first idol, stored as _x_tmat4 because the variables
    // count from 1.
    EXPECT_THAT(Progress(), HasSubstr("CVAR _x_tmat4 1\n"));
    // Covers all 14 idols; 103 is already found, so the other 13 complete the set.
    for (int definition = 100; definition < 114; definition++) {
        Challenge_ReferenceDone(CHALLENGE_IDOL, definition);
    }
    EXPECT_TRUE(challenges[CHALLENGE_IDOL].unlocked);
}

TEST_F(ChallengeTest, CounterSlotChallengeNeedsEveryCountedEntity) {
    Start();
    const int love = 35;
    // Each call registers one more entity, so two of them must be done before the challenge
    // unlocks.
    Challenge_CountReference(love);
    Challenge_CountReference(love);
    EXPECT_EQ(challengeCounters[0], 2);
    Challenge_ReferenceDone(love, 1);
    EXPECT_FALSE(challenges[love].unlocked);
    Challenge_ReferenceDone(love, 1);
    EXPECT_TRUE(challenges[love].unlocked);
    Challenge_ResetCounters();
    EXPECT_EQ(challengeCounters[0], 0);
}

}  // namespace
