#include <gtest/gtest.h>

#include <string>

#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"
#include "tests/support/test_support.h"

class CfgVars : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Cfg_RegisterVariables();
    }
};

#if PLIXO_GAME == 2  // the sequel's variable table and start items
TEST_F(CfgVars, RegisteredSetHasItsOrderDefaultsAndWriteFlags) {
    EXPECT_EQ(numCfgVars, 89);
    EXPECT_STREQ(cfgVars[0].name, "input_analogue");
    EXPECT_STREQ(cfgVars[88].name, "_x_rew");
    EXPECT_EQ(cfgProgressFirst, 82);
    EXPECT_STREQ(cfgVars[cfgProgressFirst].name, "user_p1f1");
    int written = 0;
    for (int i = 0; i < numCfgVars; i++) {
        written += cfgVars[i].writeFlag;
        if (cfgVars[i].writeFlag) {
            EXPECT_FALSE(cfgVars[i].isString) << cfgVars[i].name;
        }
    }
    EXPECT_EQ(written, 30);
    EXPECT_EQ(Cfg_GetInt("vid_width"), 1920);
    EXPECT_EQ(Cfg_GetInt("vid_vsync"), 1);
    EXPECT_STREQ(Cfg_GetString("user_mapdir"), "plixo2/script/maps/");
    EXPECT_STREQ(Cfg_GetString("vid_width"), "");
    EXPECT_TRUE(Cfg_IsString("snd_song"));
    EXPECT_FALSE(Cfg_IsString("vid_width"));
}
#endif

TEST_F(CfgVars, CvarLinesSetValuesByTheVariablesKind) {
    struct Case {
        const char* line;
        const char* name;
        int integer;
        const char* string;
    };
    const Case cases[] = {
        {"CVAR vid_width 1280\n", "vid_width", 1280, ""},
        {"CVAR vid_width abc\n", "vid_width", 0, ""},
        {"CVAR vid_width -7x\n", "vid_width", -7, ""},
        {"CVAR vid_height 99999999999\n", "vid_height", 2147483647, ""},
        {"CVAR snd_song boss\n", "snd_song", 0, "boss"},
        {"CVAR snd_stream rain storm\n", "snd_stream", 0, "rain"},
        {"CVAR map_title\n", "map_title", 0, ""},
    };
    for (const Case& c : cases) {
        Cfg_ParseCvar(c.line, false);
        EXPECT_EQ(Cfg_GetInt(c.name), c.integer) << c.line;
        if (Cfg_IsString(c.name)) {
            EXPECT_STREQ(Cfg_GetString(c.name), c.string) << c.line;
        }
    }
    EXPECT_EQ(numGuiNotices, 0);
}

TEST_F(CfgVars, LongValuesAreCutToTheirField) {
    std::string value(300, 'v');
    Cfg_ParseCvar(("CVAR map_title " + value + "\n").c_str(), false);
    EXPECT_EQ(std::string(Cfg_GetString("map_title")), value.substr(0, 127));
    std::string name(300, 'n');
    Cfg_ParseCvar(("CVAR " + name + " 1\n").c_str(), false);
    EXPECT_EQ(Cfg_GetInt(name.c_str()), -1);
}

#if PLIXO_GAME == 2  // the sequel's variable table and start items
TEST_F(CfgVars, UnknownNamesWarnAndChangeNothing) {
    Cfg_ParseCvar("CVAR foo 5\n", false);
    EXPECT_EQ(ReadLogLines(),
              std::vector<std::string>{"**WARNING [Cfg_Set]: Unknown configuration variable [value: foo]"});
    ASSERT_EQ(numGuiNotices, 1);
    EXPECT_STREQ(guiNotices[0], "WARNING: Unknown configuration variable [value: foo]");
    EXPECT_EQ(guiNoticeKinds[0], 2);
    EXPECT_EQ(numCfgVars, 89);
    EXPECT_EQ(Cfg_GetInt("foo"), -1);
    EXPECT_STREQ(Cfg_GetString("foo"), "foo");
    EXPECT_EQ(Cfg_IsString("foo"), 0);
}
#endif

TEST_F(CfgVars, StringVariableReadsZeroOnceSet) {
    Cfg_Register("test_text", 7, "start", 0);
    EXPECT_EQ(Cfg_GetInt("test_text"), 7);
    Cfg_ParseCvar("CVAR test_text next\n", false);
    EXPECT_EQ(Cfg_GetInt("test_text"), 0);
    EXPECT_STREQ(Cfg_GetString("test_text"), "next");
}

TEST_F(CfgVars, ProgressVariablesAreStoredOnlyWhileBooting) {
    Cfg_Register("_x_cp3", 0, "", 0);
    sysBooting = 1;
    Cfg_ParseCvar("CVAR _x_cp3 1\n", false);
    EXPECT_EQ(Cfg_GetInt("_x_cp3"), 1);

    // During play the line counts toward the challenge instead.
    sysBooting = 0;
    Cfg_ParseCvar("CVAR _x_cp3 5\n", false);
    EXPECT_EQ(Cfg_GetInt("_x_cp3"), 1);
    // The command line always stores.
    Cfg_ParseCvar("CVAR _x_cp3 6", true);
    EXPECT_EQ(Cfg_GetInt("_x_cp3"), 6);
}

#if PLIXO_GAME == 2  // the sequel's variable table and start items
TEST_F(CfgVars, CommandLineItemsSetTheStartRequest) {
    Cfg_ParseCvar("CVAR map_nextmap Level_3 ", true);
    EXPECT_STREQ(Cfg_GetString("map_nextmap"), "Level_3");
    EXPECT_EQ(sysStartRequest, 1);
    Cfg_ParseCvar("CVAR map_sequence outro", true);
    EXPECT_EQ(sysStartRequest, 2);
    Cfg_ParseCvar("CVAR uglyhack 0", true);
    EXPECT_EQ(sysUglyHack, 1);

    // The same lines in a file change no request.
    sysStartRequest = 3;
    Cfg_ParseCvar("CVAR map_nextmap Level_4\n", false);
    EXPECT_EQ(sysStartRequest, 3);
}
#endif

TEST_F(CfgVars, FullTableRefusesFurtherVariables) {
    while (numCfgVars < CFG_MAX_VARS) {
        Cfg_Register(("extra_" + std::to_string(numCfgVars)).c_str(), 0, "", 0);
    }
    Cfg_Register("one_too_many", 1, "", 0);
    EXPECT_EQ(numCfgVars, CFG_MAX_VARS);
    EXPECT_EQ(Cfg_GetInt("one_too_many"), -1);
    EXPECT_NE(ReadLog().find("**WARNING [Cfg_Register]: Configuration variables full [value: one_too_many]"),
              std::string::npos);
}

TEST_F(CfgVars, EmptyTableAnswersLikeUnknownNames) {
    numCfgVars = 0;
    EXPECT_EQ(Cfg_GetInt("vid_width"), -1);
    EXPECT_STREQ(Cfg_GetString("vid_width"), "vid_width");
}
