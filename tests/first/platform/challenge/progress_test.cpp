// The first game's progress file and achievements: the fresh file, the
// state read at start-up, chapters and the other achievements that scripts
// award, the collector's, and writing that never leaves half a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frontend/gui.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/sys/sys.h"
#include "tests/support/test_support.h"

namespace {

const char kProgressFile[] = "user/System.PLIXO";

// The progress variables in the order of the file.
const char* const kVariables[] = {"_x_cp1", "_x_cp2", "_x_cp3", "_x_cp4", "_x_cp5", "_x_cp6", "_x_cp7",
                                  "_x_cp8", "_x_cp9", "_x_cp10", "_x_dis", "_x_sco", "_x_frg", "_x_ove",
                                  "_x_add", "_x_col", "_x_dmc", "_x_gun", "_x_kil", "_x_rew", "_x_ite",
                                  "_x_dea", "_x_kam", "_x_spi", "_x_pha"};

class FirstProgressTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::filesystem::create_directories("user");
        Cfg_RegisterVariables();
        // The texts the notices show; a milestone without one shows none.
        GUI_ParseString("GUISTR _x_cp0 Chapter_done - -");
        for (const char* key : kVariables) {
            GUI_ParseString(("GUISTR " + std::string(key) + " Earned - -").c_str());
        }
    }

    // A new start: the variables at their defaults, nothing earned.
    static void Restart() {
        numCfgVars = 0;
        Cfg_RegisterVariables();
        challengeState = ChallengeState();
        sysBooting = 1;
    }

    // A progress file of the given lines, read as at start-up.
    static void StartWith(const std::string& lines) {
        WriteTextFile(kProgressFile, "//PLIXO_START\n" + lines + "PLIXO_END\n");
        Cfg_LoadProgress();
    }

    // Start-up is over: scripts now award achievements.
    static void Play() {
        sysBooting = 0;
    }

    // A CVAR line of a level or sequence script read in play.
    static void LevelLine(const std::string& line) {
        Cfg_ParseCvar(line.c_str(), false);
    }

    // Every variable earned but the one named, with the collector's not.
    static std::string AllBut(const std::string& missing) {
        std::string lines;
        for (const char* name : kVariables) {
            std::string value = "1";
            if (name == missing || std::string(name) == "_x_col" || std::string(name) == "_x_gun") {
                value = "0";
            } else if (std::string(name) == "_x_sco") {
                value = "150001";
            } else if (std::string(name) == "_x_ove") {
                value = "1800";
            } else if (std::string(name) == "_x_add") {
                value = "18000";
            }
            lines += std::string("CVAR ") + name + " " + value + "\n";
        }
        return lines;
    }
};

TEST_F(FirstProgressTest, AFreshProgressFileHoldsTheDefaultsWithTheScoreToBeat) {
    Cfg_LoadProgress();
    std::string expected = "//PLIXO_START\n";
    for (const char* name : kVariables) {
        expected += std::string("CVAR ") + name + (std::string(name) == "_x_sco" ? " 150000\n" : " 0\n");
    }
    expected += "PLIXO_END\n";
    EXPECT_EQ(ReadTextFile(kProgressFile), expected);
    EXPECT_EQ(challengeState.bestScore, 150000);
    EXPECT_EQ(challengeState.scoreReached, 0);
    EXPECT_FALSE(FileExists(std::string(kProgressFile) + ".tmp"));

    // With achievements off nothing is written at all.
    std::filesystem::remove(kProgressFile);
    sysChallengesOn = 0;
    Cfg_LoadProgress();
    EXPECT_FALSE(FileExists(kProgressFile));
}

TEST_F(FirstProgressTest, StoredValuesGiveTheirAchievementsAtStartWithoutNotices) {
    const struct {
        const char* line;
        int32_t ChallengeState::*field;
        int32_t expected;
    } cases[] = {
        {"CVAR _x_ove 1800\n", &ChallengeState::tripTimeReached, 1},
        {"CVAR _x_ove 1799\n", &ChallengeState::tripTimeReached, 0},
        {"CVAR _x_add 18000\n", &ChallengeState::longPlayTimeReached, 1},
        {"CVAR _x_add 17999\n", &ChallengeState::longPlayTimeReached, 0},
        {"CVAR _x_sco 150001\n", &ChallengeState::scoreReached, 1},
        {"CVAR _x_sco 150000\n", &ChallengeState::scoreReached, 0},
        {"CVAR _x_pha 3\n", &ChallengeState::phaReached, 1},
        {"CVAR _x_cp4 1\n", nullptr, 1},
    };
    for (const auto& c : cases) {
        Restart();
        StartWith(c.line);
        int32_t value = c.field ? challengeState.*c.field : challengeState.chapterReached[3];
        EXPECT_EQ(value, c.expected) << c.line;
    }
    EXPECT_EQ(challengeState.tripTime, 0u);
    StartWith("CVAR _x_ove 1800\nCVAR _x_add -5\n");
    EXPECT_EQ(challengeState.tripTime, 1800000u);
    EXPECT_EQ(challengeState.longPlayTime, 0u);
    // No time is below 0: the file's -5 is held to it, with a word.
    ASSERT_EQ(numGuiNotices, 1);
    EXPECT_STREQ(guiNotices[0], "WARNING: Setting out of range [value: _x_add]");
}

TEST_F(FirstProgressTest, AChapterIsRecordedOnceAndTheLastOneOnTheHardestSkillAgainEarnsItsOwn) {
    StartWith("");
    Play();
    LevelLine("CVAR _x_cp3 0");
    EXPECT_EQ(Cfg_GetInt("_x_cp3"), 0);
    EXPECT_EQ(numGuiNotices, 0);
    LevelLine("CVAR _x_cp3 1");
    LevelLine("CVAR _x_cp3 1");
    EXPECT_EQ(Cfg_GetInt("_x_cp3"), 1);
    EXPECT_EQ(challengeState.chapterReached[2], 1);
    EXPECT_EQ(numGuiNotices, 1);
    // Each new achievement is written at once.
    EXPECT_NE(ReadTextFile(kProgressFile).find("CVAR _x_cp3 1\n"), std::string::npos);

    gameSkill = 3;
    LevelLine("CVAR _x_cp10 1");
    EXPECT_EQ(Cfg_GetInt("_x_cp10"), 1);
    EXPECT_EQ(Cfg_GetInt("_x_dis"), 0);
    gameSkill = 2;
    LevelLine("CVAR _x_cp10 1");
    EXPECT_EQ(Cfg_GetInt("_x_dis"), 0);
    gameSkill = 3;
    LevelLine("CVAR _x_cp10 1");
    EXPECT_EQ(Cfg_GetInt("_x_dis"), 1);
    EXPECT_EQ(challengeState.dis, 1);
    EXPECT_EQ(numGuiNotices, 3);
    LevelLine("CVAR _x_cp10 1");
    EXPECT_EQ(numGuiNotices, 3);
    // Other progress variables are not the scripts' to set.
    LevelLine("CVAR _x_sco 999999");
    EXPECT_EQ(Cfg_GetInt("_x_sco"), 150000);
}

TEST_F(FirstProgressTest, AGradedAchievementRecordsOnlyAHigherValue) {
    StartWith("CVAR _x_spi 1\n");
    Play();
    LevelLine("CVAR _x_spi 2");
    EXPECT_EQ(Cfg_GetInt("_x_spi"), 2);
    EXPECT_EQ(challengeState.spi, 2);
    EXPECT_EQ(numGuiNotices, 1);
    LevelLine("CVAR _x_spi 1");
    LevelLine("CVAR _x_spi 2");
    EXPECT_EQ(Cfg_GetInt("_x_spi"), 2);
    EXPECT_EQ(numGuiNotices, 1);
    LevelLine("CVAR _x_dmc 1");
    EXPECT_EQ(Cfg_GetInt("_x_dmc"), 1);
}

TEST_F(FirstProgressTest, TheCollectorsNeedsEveryOtherAchievementEachCountedOnce) {
    StartWith(AllBut(""));
    EXPECT_TRUE(Challenge_AllUnlocked());
    EXPECT_EQ(challengeState.col, 1);
    EXPECT_EQ(Cfg_GetInt("_x_col"), 1);

    // A higher graded value does not stand in for a missing achievement.
    Restart();
    StartWith(AllBut("_x_kam") + "CVAR _x_spi 2\n");
    EXPECT_FALSE(Challenge_AllUnlocked());
    EXPECT_EQ(challengeState.col, 0);

    // Earned in play, the last one brings the collector's with it.
    Restart();
    StartWith(AllBut("_x_cp7"));
    Play();
    LevelLine("CVAR _x_cp7 1");
    EXPECT_EQ(Cfg_GetInt("_x_col"), 1);
    EXPECT_EQ(challengeState.col, 1);
    EXPECT_EQ(numGuiNotices, 2);
}

TEST_F(FirstProgressTest, AProgressFileThatCannotBeWrittenKeepsTheOldOne) {
    StartWith("CVAR _x_cp1 1\n");
    std::string before = ReadTextFile(kProgressFile);
    challengeState.kil = 42;
    std::filesystem::create_directories(std::string(kProgressFile) + ".tmp");
    Cfg_Progress();
    EXPECT_EQ(ReadTextFile(kProgressFile), before);
    EXPECT_EQ(LogLineCount("**WARNING [Cfg_Progress]: Unable to write progress file [value: user/System.PLIXO]"),
              1);
    std::filesystem::remove_all(std::string(kProgressFile) + ".tmp");
    Cfg_Progress();
    EXPECT_NE(ReadTextFile(kProgressFile).find("CVAR _x_kil 42\n"), std::string::npos);
    EXPECT_NE(ReadTextFile(kProgressFile).find("CVAR _x_cp1 1\n"), std::string::npos);
}

}  // namespace
