// Names that levels, sequences and saves give for files: one rule keeps
// each below the folder it is looked up in, and a refused name is reported
// once a level.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/sys/sys.h"
#include "tests/support/test_support.h"
#include "world/map.h"

namespace {

using LevelNamesTest = EngineTest;

TEST_F(LevelNamesTest, ANameStaysBelowItsFolderThroughSubfoldersOnly) {
    const struct {
        const char* name;
        bool inside;
    } cases[] = {
        {"boss", true},
        {"world/loop_rain", true},  // subfolders, as the demo's sounds and sequences use them
        {"hid/index", true},
        {"items/beacon", true},
        {"Level_1-A", true},
        {"", true},
        {"..", false},
        {"../x", false},
        {"../../../../outside/x", false},
        {"hid/../../x", false},
        {"hid/..", false},
        {"/etc/passwd", false},
        {"/x", false},
        {"..\\x", false},
        {"sub\\x", false},
        {"C:x", false},
        {"c:/windows/x", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Map_NameInFolder(c.name), c.inside) << c.name;
    }
    // Asked without a reporter, nothing is logged.
    EXPECT_EQ(ReadLog().find("WARNING"), std::string::npos) << ReadLog();
}

TEST_F(LevelNamesTest, ARefusedNameIsReportedOnceALevelWithItsValue) {
    std::remove("user/log." SYS_PROGRAM_WORD ".txt");
    for (int k = 0; k < 5; k++) {
        EXPECT_FALSE(Map_NameInFolder("../x", "Snd_LoadMusic"));
        EXPECT_FALSE(Map_NameInFolder("/y", "G_ActivateTrigger"));
        EXPECT_TRUE(Map_NameInFolder("world/z", "G_ActivateTrigger"));
    }
    EXPECT_EQ(LogLineCount("**WARNING [Snd_LoadMusic]: Name outside its folder [value: ../x]"), 1) << ReadLog();
    EXPECT_EQ(LogLineCount("**WARNING [G_ActivateTrigger]: Name outside its folder [value: /y]"), 1) << ReadLog();
    EXPECT_EQ(ReadLog().find("world/z"), std::string::npos);
    // The next level reports it again.
    Map_ResetNameReports();
    EXPECT_FALSE(Map_NameInFolder("../x", "Snd_LoadMusic"));
    EXPECT_EQ(LogLineCount("**WARNING [Snd_LoadMusic]: Name outside its folder [value: ../x]"), 2);
}

}  // namespace
