// Configuration files, the command line, the user profile and account
// takeover.
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// The smallest script that lets Cfg_Init identify the game. It holds only the start and end marks.
const char kGameScript[] = "//PLIXO_START\nPLIXO_END\n";

// The configuration tests work on real files under relative paths. SetUp writes the game script
// each time, since Cfg_Init returns false without it.
class CfgFilesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteTextFile("plixo2/script/game/game.txt", kGameScript);
    }

    // The names of the CVAR lines of a written file, in order.
    static std::vector<std::string> CvarNames(const std::string& text) {
        std::vector<std::string> names;
        std::stringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            if (line.rfind("CVAR ", 0) == 0) {
                names.push_back(line.substr(5, line.find(' ', 5) - 5));
            }
        }
        return names;
    }
};

TEST_F(CfgFilesTest, FirstStartWritesDefaultsAndUserFileWithDesktopSizeBorderless) {
    ASSERT_TRUE(Cfg_Init(""));

    std::string defaults = ReadTextFile("user/default.PLIXO2.cfg");
    std::string user = ReadTextFile("user/System.PLIXO2.cfg");
    // rfind with position 0 can only match at the start, so this checks that the file begins with
    // the mark.
    EXPECT_EQ(defaults.rfind("//PLIXO_START\n", 0), 0u);
    EXPECT_THAT(defaults, HasSubstr("CVAR vid_windowmode 2\nCVAR vid_width 1920\nCVAR vid_height 1080\n"));
    // The end mark is 9 characters plus the newline, so the last 10 must be exactly that.
    EXPECT_EQ(defaults.substr(defaults.size() - 10), "PLIXO_END\n");
    // The desktop row in borderless mode.
    EXPECT_THAT(user, HasSubstr("CVAR vid_windowmode 2\nCVAR vid_width " + std::to_string(vidModes[0].width) +
                                    "\nCVAR vid_height " + std::to_string(vidModes[0].height) + "\n"));

    // Exactly the written variables, in registration order.
    std::vector<std::string> expected;
    // The expected list comes from the variable table itself, so a new written variable changes
    // only the count of 30 below. Comparing whole lists also catches a wrong order or a variable
    // written twice.
    for (int i = 0; i < numCfgVars; i++) {
        if (cfgVars[i].writeFlag) {
            expected.push_back(cfgVars[i].name);
        }
    }
    EXPECT_EQ(expected.size(), 30u);
    EXPECT_EQ(CvarNames(user), expected);
    EXPECT_EQ(CvarNames(defaults), expected);
    // Progress file and no temporary files left behind.
    EXPECT_TRUE(FileExists("user/System.PLIXO2"));
    for (const auto& entry : fs::directory_iterator("user")) {
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
}

TEST_F(CfgFilesTest, RegistersEveryVariableOfTheTable) {
    // Only one challenge gets a text here. The full 48 must still be registered, or the positions
    // of the later variables would depend on the script.
    WriteTextFile("plixo2/script/gui/gui_menu.txt", "GUISTR _x_cp1 One Two Three\nPLIXO_END\n");
    ASSERT_TRUE(Cfg_Init(""));
    // 89 variables, 48 challenge variables (all of them, with or without a
    // text), 5 slots, 14 idols and 19 co-op chapters.
    EXPECT_EQ(numCfgVars, 175);
    EXPECT_EQ(cfgProgressFirst, 82);
    // The groups follow one another in the table: the challenges fill 89 to 136 and the slots
    // begin at 137.
    EXPECT_EQ(cfgSlotVarFirst, 89 + 48);
    EXPECT_STREQ(cfgVars[89].name, "_x_cp1");
    EXPECT_STREQ(cfgVars[89 + 47].name, "_x_col");
}

TEST_F(CfgFilesTest, UserFileWinsOverCommandLineWhichWinsOverDefaults) {
    // Each variable tests one step of the order. vid_width is set in all three places and the user
    // file's 1280 wins. snd_musicvol is in the defaults and on the command line, so 20 beats 10.
    // input_peek is in the defaults alone and keeps their 0.
    WriteTextFile("user/default.PLIXO2.cfg", "CVAR vid_width 1024\nCVAR snd_musicvol 10\nCVAR input_peek 0\nPLIXO_END\n");
    WriteTextFile("user/System.PLIXO2.cfg", "CVAR vid_width 1280\nPLIXO_END\n");
    ASSERT_TRUE(Cfg_Init("+vid_width 640 +snd_musicvol 20"));
    EXPECT_EQ(Cfg_GetInt("vid_width"), 1280);
    EXPECT_EQ(Cfg_GetInt("snd_musicvol"), 20);
    EXPECT_EQ(Cfg_GetInt("input_peek"), 0);
}

TEST_F(CfgFilesTest, MissingGameScriptCannotIdentifyTheGame) {
    // Removes the script that SetUp has just written.
    fs::remove("plixo2/script/game/game.txt");
    EXPECT_FALSE(Cfg_Init(""));
    EXPECT_THAT(ReadLog(), HasSubstr("** ERROR [Cfg_Init]: Game cannot be identified"));
}

TEST_F(CfgFilesTest, UserFolderThatCannotBeCreatedEndsTheStart) {
    // The folder must go first, since a file cannot take the name of an existing folder. With the
    // file in place, creating the folder fails and so must the start.
    fs::remove_all("user");
    WriteTextFile("user", "a file where the folder belongs");
    EXPECT_FALSE(Cfg_Init(""));
}

TEST_F(CfgFilesTest, ResetOnRequestDeletesEveryConfigurationButTheDefaults) {
    struct Case {
        // Two ways to ask for the same reset: a variable on the command line, or a marker file in
        // the user folder. Both must end in the same state.
        const char* name;
        const char* commandLine;
        bool bootFile;
    };
    const Case cases[] = {
        {"safemode", "+safemode 1", false},
        {"boot file", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second case must not see the variables of the first. The files are written anew as
        // well, because the first reset deleted some of them.
        ResetEngineState();
        WriteTextFile("user/default.PLIXO2.cfg", "CVAR vid_width 1024\nPLIXO_END\n");
        WriteTextFile("user/System.PLIXO2.cfg", "CVAR vid_width 1280\nCVAR vid_windowmode 0\nPLIXO_END\n");
        WriteTextFile("user/Other.PLIXO2.cfg", "PLIXO_END\n");
        WriteTextFile("user/System.PLIXO2", "CVAR _x_cp2 1\nPLIXO_END\n");
        if (c.bootFile) {
            // The marker is empty, so its presence alone makes the request. It must be gone
            // afterwards, or every later start would reset again.
            WriteTextFile("user/boot.me", "");
        }
        ASSERT_TRUE(Cfg_Init(c.commandLine));
        EXPECT_THAT(ReadLog(), HasSubstr("\t- Reseting configurations"));
        EXPECT_FALSE(FileExists("user/Other.PLIXO2.cfg"));
        EXPECT_FALSE(FileExists("user/boot.me"));
        // Progress is not a configuration and survives the reset.
        EXPECT_TRUE(FileExists("user/System.PLIXO2"));
        // The user starts from the desktop size in borderless mode.
        EXPECT_EQ(Cfg_GetInt("vid_width"), vidModes[0].width);
        EXPECT_EQ(Cfg_GetInt("vid_windowmode"), 2);
        // The defaults file stays with its 1024, and yet the user's width above is that of the
        // desktop: the reset does not take the size from the defaults.
        EXPECT_THAT(ReadTextFile("user/default.PLIXO2.cfg"), HasSubstr("CVAR vid_width 1024"));
    }
}

TEST_F(CfgFilesTest, ConfigurationWriteIsAtomicAndReportsFailure) {
    Cfg_RegisterVariables();
    WriteTextFile("user/Keep.PLIXO2.cfg", "CVAR vid_width 1234\nPLIXO_END\n");
    // A folder in the temporary file's place makes the write fail: the old
    // file stays whole.
    fs::create_directories("user/Keep.PLIXO2.cfg.tmp");
    Cfg_WriteConfig("Keep");
    EXPECT_EQ(ReadTextFile("user/Keep.PLIXO2.cfg"), "CVAR vid_width 1234\nPLIXO_END\n");
    EXPECT_THAT(ReadLog(), HasSubstr("**WARNING [Cfg_WriteConfig]: Unable to write configuration [value: "
                                     "user/Keep.PLIXO2.cfg]"));
}

TEST_F(CfgFilesTest, CommandLineItems) {
    Cfg_RegisterVariables();
    // Each plus sign starts an item, and the item's first word is the variable. Text before the
    // first plus belongs to no item, and the double plus makes one empty item, which is reported
    // without stopping the snd_song item behind it.
    Cfg_ParseCommandLine("leading text +user_developer 1 +map_nextmap Level_7 ++snd_song boss");
    EXPECT_EQ(Cfg_GetInt("user_developer"), 1);
    EXPECT_STREQ(Cfg_GetString("map_nextmap"), "Level_7");
    EXPECT_STREQ(Cfg_GetString("snd_song"), "boss");
    EXPECT_EQ(sysStartRequest, 1);
    std::string log = ReadLog();
    EXPECT_THAT(log, HasSubstr("\t-  Command line: leading text +user_developer 1"));
    // The empty item is an empty name; the leading text is no item.
    EXPECT_THAT(log, HasSubstr("**WARNING [Cfg_Set]: Unknown configuration variable\n"));
    EXPECT_THAT(log, Not(HasSubstr("[value: leading]")));
}

TEST_F(CfgFilesTest, OverlongCommandLineItemIsCut) {
    Cfg_RegisterVariables();
    // The value is cut and not refused: of the 400 characters the first 127 are kept.
    std::string item = "+map_title " + std::string(400, 'x');
    Cfg_ParseCommandLine(item.c_str());
    EXPECT_EQ(std::string(Cfg_GetString("map_title")), std::string(127, 'x'));
}

TEST_F(CfgFilesTest, UserNameAndModificationChooseFilesAndFolders) {
    Cfg_RegisterVariables();
    // The game word moves the data folder to mods/<word>/ and marks a modification as active,
    // while the user name only replaces the default System.
    Cfg_ParseCommandLine("+user_name Tester +user_game mymod");
    EXPECT_STREQ(sysUserName, "Tester");
    EXPECT_STREQ(sysGameWord, "mymod");
    EXPECT_STREQ(sysDataDir, "mods/mymod/");
    EXPECT_EQ(sysModActive, 1);
    EXPECT_THAT(ReadLog(), HasSubstr("\t\t- Using non-default user name Tester\n"));
}

TEST_F(CfgFilesTest, NamesThatLeaveTheUserFolderAreRefused) {
    Cfg_RegisterVariables();
    // Both words become parts of a path, so one that climbs out with ../ is dropped and the
    // default name, word and folder stay in force.
    Cfg_ParseCommandLine("+user_name ../../escape +user_game ../x");
    EXPECT_STREQ(sysUserName, "System");
    EXPECT_STREQ(sysGameWord, "PLIXO2");
    EXPECT_STREQ(sysDataDir, "plixo2/");
    EXPECT_THAT(ReadLog(), HasSubstr("Invalid user name [value: ../../escape]"));
}

TEST_F(CfgFilesTest, AGameWordThatWouldNameAnotherFileIsRefused) {
    // The progress file is "user/<user>.<word>": these would make it the
    // user's configuration, or the first game's progress.
    for (const char* word : {"PLIXO2.cfg", "my.mod", "PLIXO", "plixo"}) {
        SCOPED_TRACE(word);
        Cfg_RegisterVariables();
        std::string line = std::string("+user_game ") + word;
        Cfg_ParseCommandLine(line.c_str());
        EXPECT_STREQ(sysGameWord, "PLIXO2");
        EXPECT_STREQ(sysDataDir, "plixo2/");
        EXPECT_THAT(ReadLog(), HasSubstr(std::string("Invalid game name [value: ") + word + "]"));
    }
}

// Bob is the active user and has a configuration, progress and a save. Bobby's name begins with
// Bob's, and the log and the defaults file look like user files without being any. A takeover must
// tell all of these apart.
class CfgUserTest : public CfgFilesTest {
protected:
    void SetUp() override {
        CfgFilesTest::SetUp();
        Cfg_RegisterVariables();
        // The name is set directly, so no command line is parsed before the test does it.
        snprintf(sysUserName, sizeof(sysUserName), "Bob");
        WriteTextFile("user/log.PLIXO2.txt", "");
        WriteTextFile("user/default.PLIXO2.cfg", "defaults");
        WriteTextFile("user/Bob.PLIXO2.cfg", "bob config");
        WriteTextFile("user/Bob.PLIXO2", "bob progress");
        WriteTextFile("user/Bobby.PLIXO2.cfg", "bobby config");
        // A save is named by user, game word and a digit: PLIXO22 is the word PLIXO2 followed by a
        // 2.
        WriteTextFile("user/saves/Bob.PLIXO22.sav", "bob save");
    }
};

TEST_F(CfgUserTest, TakingOverAUserMovesTheirFilesAndDropsOwnOnly) {
    WriteTextFile("user/Alice.PLIXO2.cfg", "alice config");
    WriteTextFile("user/Alice.PLIXO2", "alice progress");
    WriteTextFile("user/saves/Alice.PLIXO25.sav", "alice autosave");
    // The active user keeps the name Bob and receives Alice's files under it. Bob's own files go
    // even where Alice has nothing in their place: his save 2 is gone, although she brings only
    // save 5.
    Cfg_ChangeUser("Alice");
    EXPECT_EQ(ReadTextFile("user/Bob.PLIXO2.cfg"), "alice config");
    EXPECT_EQ(ReadTextFile("user/Bob.PLIXO2"), "alice progress");
    EXPECT_EQ(ReadTextFile("user/saves/Bob.PLIXO25.sav"), "alice autosave");
    EXPECT_FALSE(FileExists("user/saves/Bob.PLIXO22.sav"));
    EXPECT_FALSE(FileExists("user/Alice.PLIXO2.cfg"));
    // A name that only starts like Bob's belongs to someone else.
    EXPECT_EQ(ReadTextFile("user/Bobby.PLIXO2.cfg"), "bobby config");
    EXPECT_TRUE(FileExists("user/default.PLIXO2.cfg"));
    EXPECT_THAT(ReadLog(), HasSubstr("\t- Hijacking user account Alice"));
}

TEST_F(CfgUserTest, BobTakingOverBobbyKeepsNothingOfBobAndAllOfBobby) {
    // Bobby has a configuration but no progress, so afterwards Bob has none either. A match by the
    // beginning of the name would take Bobby's file for one of Bob's and delete it before it could
    // be moved.
    Cfg_ChangeUser("Bobby");
    EXPECT_EQ(ReadTextFile("user/Bob.PLIXO2.cfg"), "bobby config");
    EXPECT_FALSE(FileExists("user/Bob.PLIXO2"));
    EXPECT_FALSE(FileExists("user/Bobby.PLIXO2.cfg"));
}

TEST_F(CfgUserTest, TakingOverTouchesOnlyTheFilesOfExactlyThoseUsers) {
    // A dot may be part of a user name, so even a match on "Bob." or "Al." is too wide:
    // Bob.x.PLIXO2.cfg begins with "Bob." and belongs to Bob.x.
    for (const char* user : {"Bob.x", "Al", "Al.x"}) {
        std::string name = user;
        WriteTextFile("user/" + name + ".PLIXO2.cfg", name + " config");
        WriteTextFile("user/" + name + ".PLIXO2", name + " progress");
        WriteTextFile("user/saves/" + name + ".PLIXO21.sav", name + " save");
    }
    Cfg_ChangeUser("Al");
    EXPECT_EQ(ReadTextFile("user/Bob.PLIXO2.cfg"), "Al config");
    EXPECT_EQ(ReadTextFile("user/Bob.PLIXO2"), "Al progress");
    EXPECT_EQ(ReadTextFile("user/saves/Bob.PLIXO21.sav"), "Al save");
    EXPECT_FALSE(FileExists("user/saves/Bob.PLIXO22.sav"));
    // Neither the user who is replaced nor the one taken over may pull in the files of their
    // dotted neighbours.
    for (const char* user : {"Bob.x", "Al.x"}) {
        std::string name = user;
        EXPECT_EQ(ReadTextFile("user/" + name + ".PLIXO2.cfg"), name + " config");
        EXPECT_EQ(ReadTextFile("user/" + name + ".PLIXO2"), name + " progress");
        EXPECT_EQ(ReadTextFile("user/saves/" + name + ".PLIXO21.sav"), name + " save");
    }
    EXPECT_FALSE(FileExists("user/Al.PLIXO2.cfg"));

    // Al's files are gone now; Al.x's are not Al's.
    snprintf(sysUserName, sizeof(sysUserName), "Zed");
    Cfg_ChangeUser("Al");
    EXPECT_THAT(ReadLog(), HasSubstr("User not found, aborting hijack [value: Al]"));
}

TEST_F(CfgUserTest, HijacksThatChangeNothing) {
    struct Case {
        const char* user;
        const char* warning;
    };
    // The user's files are dropped in a takeover, so each of these names must be refused before
    // anything is deleted. Bo owns no file, though Bob's begin with the same letters.
    const Case cases[] = {
        {"Carol", "User not found, aborting hijack [value: Carol]"},
        {"Bob", "User already active, aborting hijack [value: Bob]"},
        // The log and the defaults file are nobody's files.
        {"log", "User not found, aborting hijack [value: log]"},
        {"default", "User not found, aborting hijack [value: default]"},
        // Nor is the boot marker: taking it over would drop Bob's files.
        {"boot", "User not found, aborting hijack [value: boot]"},
        {"Bo", "User not found, aborting hijack [value: Bo]"},
    };
    // Without this file the name boot would be refused simply because nothing begins with it.
    WriteTextFile("user/boot.me", "");
    // The cases share one set of files, so each must leave them whole for the next. Each warning
    // carries its own user name, so the line of an earlier case cannot satisfy a later one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        Cfg_ChangeUser(c.user);
        EXPECT_THAT(ReadLog(), HasSubstr(c.warning));
        EXPECT_EQ(ReadTextFile("user/Bob.PLIXO2.cfg"), "bob config");
        EXPECT_EQ(ReadTextFile("user/Bob.PLIXO2"), "bob progress");
        EXPECT_TRUE(FileExists("user/saves/Bob.PLIXO22.sav"));
        EXPECT_TRUE(FileExists("user/default.PLIXO2.cfg"));
        EXPECT_TRUE(FileExists("user/Bobby.PLIXO2.cfg"));
        EXPECT_TRUE(FileExists("user/boot.me"));
    }
}

TEST_F(CfgUserTest, UserNamedLikeTheLogLosesNoProgramFile) {
    // A user may be called log. The progress file log.PLIXO2 is then the user's and is replaced by
    // Alice's, while log.PLIXO2.txt belongs to the program and stays.
    snprintf(sysUserName, sizeof(sysUserName), "log");
    WriteTextFile("user/log.PLIXO2", "log's own progress");
    WriteTextFile("user/Alice.PLIXO2", "alice progress");
    Cfg_ChangeUser("Alice");
    EXPECT_TRUE(FileExists("user/log.PLIXO2.txt"));
    EXPECT_EQ(ReadTextFile("user/log.PLIXO2"), "alice progress");
}

TEST_F(CfgUserTest, HijackFromTheCommandLineWinsOverUserName) {
    WriteTextFile("user/Alice.PLIXO2.cfg", "alice config");
    // The user name item comes last but has no effect: Bob stays active and holds Alice's
    // configuration.
    Cfg_ParseCommandLine("+user_hijack Alice +user_name Zed");
    EXPECT_STREQ(sysUserName, "Bob");
    EXPECT_EQ(ReadTextFile("user/Bob.PLIXO2.cfg"), "alice config");
}

TEST_F(CfgUserTest, DeleteFilesKeepsTheNamedFile) {
    // The pattern covers every .cfg in the folder, and the last argument names the one file to
    // spare. Bob's progress does not end in .cfg and is not matched.
    Cfg_DeleteFiles("*.cfg", "user/", "default.PLIXO2.cfg");
    EXPECT_TRUE(FileExists("user/default.PLIXO2.cfg"));
    EXPECT_FALSE(FileExists("user/Bob.PLIXO2.cfg"));
    EXPECT_FALSE(FileExists("user/Bobby.PLIXO2.cfg"));
    EXPECT_TRUE(FileExists("user/Bob.PLIXO2"));
}

}  // namespace
