// Both programs keep their files in one user/ folder: a reset, a take-over
// and the search for a user touch only the running program's files, and a
// start with achievements off writes no progress file.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"
#include "tests/support/test_support.h"

namespace {

#if PLIXO_GAME == 1
const std::string kOwn = "PLIXO";
const std::string kOther = "PLIXO2";
#else
const std::string kOwn = "PLIXO2";
const std::string kOther = "PLIXO";
#endif

class CfgProgramsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteTextFile(SYS_DATA_FOLDER "script/game/game.txt", "//PLIXO_START\nPLIXO_END\n");
        // The other program's files of the same users.
        for (const std::string& name : {"default." + kOther + ".cfg", "System." + kOther + ".cfg",
                                        "System." + kOther, "Bob." + kOther + ".cfg", "Bob." + kOther,
                                        "log." + kOther + ".txt"}) {
            WriteTextFile("user/" + name, "other");
        }
        WriteTextFile("user/saves/Bob." + kOther + "3.sav", "other");
        WriteTextFile("user/saves/System." + kOther + "3.sav", "other");
    }

    void ExpectOtherProgramsFilesKept() {
        for (const std::string& name :
             {"default." + kOther + ".cfg", "System." + kOther + ".cfg", "System." + kOther, "Bob." + kOther + ".cfg",
              "Bob." + kOther, "log." + kOther + ".txt", "saves/Bob." + kOther + "3.sav",
              "saves/System." + kOther + "3.sav"}) {
            EXPECT_TRUE(FileExists("user/" + name)) << name;
            if (FileExists("user/" + name)) {
                EXPECT_EQ(ReadTextFile("user/" + name), "other") << name;
            }
        }
    }
};

TEST_F(CfgProgramsTest, AResetLeavesTheOtherProgramsFiles) {
    for (bool boot : {false, true}) {
        SCOPED_TRACE(boot ? "boot.me" : "+safemode 1");
        ResetEngineState();
        WriteTextFile("user/default." + kOwn + ".cfg", "CVAR vid_width 1024\nPLIXO_END\n");
        WriteTextFile("user/System." + kOwn + ".cfg", "PLIXO_END\n");
        if (boot) {
            WriteTextFile("user/boot.me", "");
        }
        ASSERT_TRUE(Cfg_Init(boot ? "" : "+safemode 1"));
        EXPECT_GE(LogLineCount("\t- Reseting configurations"), 1);
        ExpectOtherProgramsFilesKept();
        EXPECT_TRUE(FileExists("user/default." + kOwn + ".cfg"));
    }
}

TEST_F(CfgProgramsTest, ATakeOverMovesOnlyTheRunningProgramsFiles) {
    Cfg_RegisterVariables();
    snprintf(sysUserName, sizeof(sysUserName), "System");
    // Bob has files of the other program only: nothing of this program to
    // take over.
    Cfg_ChangeUser("Bob");
    EXPECT_EQ(LogLineCount("**WARNING [Cfg_ChangeUser]: User not found, aborting hijack [value: Bob]"), 1)
        << ReadLog();
    ExpectOtherProgramsFilesKept();

    WriteTextFile("user/Bob." + kOwn + ".cfg", "bob config");
    WriteTextFile("user/saves/Bob." + kOwn + "4.sav", "bob save");
    WriteTextFile("user/System." + kOwn + ".cfg", "system config");
    Cfg_ChangeUser("Bob");
    EXPECT_EQ(ReadTextFile("user/System." + kOwn + ".cfg"), "bob config");
    EXPECT_EQ(ReadTextFile("user/saves/System." + kOwn + "4.sav"), "bob save");
    EXPECT_FALSE(FileExists("user/Bob." + kOwn + ".cfg"));
    ExpectOtherProgramsFilesKept();
}

// A user named like a file the programs keep in user/ would write it or
// pass for its owner ("default" rewrites the defaults file for every later
// user), and a name longer than a user name holds would be cut to share a
// profile with every name that starts alike: both are refused, from the
// command line and from the account, and the user stays who it was.
TEST_F(CfgProgramsTest, UserNamesThatWouldShareAFileAreRefused) {
    const std::string defaults = "user/default." + kOwn + ".cfg";
    const std::string defaultsText = "//PLIXO_START\nCVAR snd_soundvol 255\nPLIXO_END\n";
    const std::string refused[] = {
        "default", "Default", "DEFAULT", "default." + kOwn, "log", "LOG", "log." + kOwn + ".txt", "boot", "boot.me",
        "saves", "screens", std::string(64, 'n'), std::string(100, 'n'),
    };
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        ResetEngineState();
        WriteTextFile(defaults, defaultsText);
        ASSERT_TRUE(Cfg_Init(("+user_name " + name).c_str()));
        EXPECT_STREQ(sysUserName, "System");
        EXPECT_EQ(LogLineCount("**WARNING [Cfg_ParseCommandLine]: Invalid user name [value: " + name + "]"), 1)
            << ReadLog();
        // Accepting the setup page writes the user's own file.
        Cfg_Set("snd_soundvol", 178, "");
        Cfg_WriteConfig(sysUserName);
        EXPECT_EQ(ReadTextFile(defaults), defaultsText);

        snprintf(sysUserName, sizeof(sysUserName), "Bob");
        EXPECT_FALSE(Cfg_SetUserName(name.c_str(), "WinMain"));
        EXPECT_STREQ(sysUserName, "Bob");
        EXPECT_EQ(LogLineCount("**WARNING [WinMain]: Invalid user name [value: " + name + "]"), 1);
    }
    // Names that only start or end like those files are users' names.
    const std::string accepted[] = {"defaults", "Logan", "Bob.log", "boot_me", std::string(63, 'n')};
    for (const std::string& name : accepted) {
        SCOPED_TRACE(name);
        ResetEngineState();
        ASSERT_TRUE(Cfg_Init(("+user_name " + name).c_str()));
        EXPECT_EQ(std::string(sysUserName), name);
        EXPECT_TRUE(FileExists("user/" + name + "." + kOwn + ".cfg"));
        EXPECT_TRUE(Cfg_SetUserName(name.c_str(), "WinMain"));
        EXPECT_EQ(ReadLog().find("Invalid user name"), std::string::npos) << ReadLog();
    }
}

// A user name may hold blanks, as an account's does: read as one word,
// "John Smith" and "John Doe" would both be the user "John", sharing one
// profile, progress and saves. The whole value is the name; one too long
// for a name is refused whole, never cut to its first word.
TEST_F(CfgProgramsTest, AUserNameWithBlanksIsReadWhole) {
    const struct {
        std::string commandLine;
        std::string user;
    } cases[] = {
        {"+user_name John Smith", "John Smith"},
        {"+user_name John Doe +user_developer 1", "John Doe"},
        {"+user_name   Jane  Roe  ", "Jane  Roe"},
        {"+user_name " + std::string(60, 'n') + " Smith", "System"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commandLine);
        ResetEngineState();
        ASSERT_TRUE(Cfg_Init(c.commandLine.c_str()));
        EXPECT_EQ(std::string(sysUserName), c.user);
        EXPECT_TRUE(FileExists("user/" + c.user + "." + kOwn + ".cfg"));
    }
    EXPECT_EQ(LogLineCount("**WARNING [Cfg_ParseCommandLine]: Invalid user name [value: " + std::string(60, 'n') +
                           " Smith]"),
              1)
        << ReadLog();
    EXPECT_EQ(Cfg_GetInt("user_developer"), 0);
    ResetEngineState();
    ASSERT_TRUE(Cfg_Init("+user_name John Doe +user_developer 1"));
    EXPECT_EQ(Cfg_GetInt("user_developer"), 1);
}

TEST_F(CfgProgramsTest, AFirstStartWithAchievementsOffWritesNoProgressFile) {
    const char* const commandLines[] = {"+user_developer 1", "+user_cheats 1"};
    for (const char* commandLine : commandLines) {
        SCOPED_TRACE(commandLine);
        ResetEngineState();
        ASSERT_TRUE(Cfg_Init(commandLine));
        EXPECT_FALSE(FileExists("user/System." + kOwn));
        EXPECT_EQ(sysChallengesOn, 0);
    }
    ResetEngineState();
    ASSERT_TRUE(Cfg_Init(""));
    EXPECT_TRUE(FileExists("user/System." + kOwn));
}

}  // namespace
