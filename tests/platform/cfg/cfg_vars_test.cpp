#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>

#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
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
        {"CVAR input_mousesens 128\n", "input_mousesens", 128, ""},
        // A number with letters after it is no number: the value stays, and
        // the user is told.
        {"CVAR input_mousesens 7x\n", "input_mousesens", 128, ""},
        {"CVAR input_mousesens 0x7f\n", "input_mousesens", 127, ""},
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
    EXPECT_EQ(numGuiNotices, 1);
}

TEST_F(CfgVars, SettingsReadOutsideTheirRangeAreHeldToItWithOneWarningEach) {
    struct Case {
        const char* name;
        const char* value;
        int32_t kept;
    };
    // One line a setting: the last line of a file is the one that counts.
    const Case outside[] = {
        {"vid_windowmode", "9", 2},  {"vid_width", "100000", 16384}, {"vid_height", "-5", 480},
        {"vid_maxfps", "100000", 120}, {"snd_soundvol", "-50", 0},  {"snd_musicvol", "1e30", 255},
        {"vid_frames", "5", 4},      {"vid_upscale", "-3", 0},      {"vid_warp", "3", 2},
        {"input_keyjump", "99999", -1}, {"input_keyleft", "-2", -1}, {"input_keypeek", "256", -1},
        // Code 0 is no key.
        {"input_keyright", "0", -1},
        // A number beyond the integer's range is read at its end first.
        {"input_mousesens", "-2147483648", 0}, {"input_mousespeed", "99999999999", 255},
        {"user_sfx_master", "100000", 100}, {"vid_vsync", "9", 1},  {"user_fps", "7", 1},
        {"snd_voiceover", "50", 1},    {"input_peek", "-9", 0},     {"input_analogue", "99", 1},
        {"user_startsave", "-4", 0},   {"user_skill", "4", 3},
        {"user_color_gui_r", "256", 255}, {"user_color_text_b", "0x7fffffff", 255},
    };
    const Case inside[] = {
        {"vid_windowmode", "0", 0},   {"vid_windowmode", "2", 2},  {"vid_width", "640", 640},
        {"vid_height", "16384", 16384}, {"vid_maxfps", "30", 30},  {"vid_maxfps", "120", 120},
        {"snd_soundvol", "0", 0},     {"snd_musicvol", "255", 255}, {"vid_frames", "4", 4},
        {"input_keyjump", "-1", -1},  {"input_keyjump", "255", 255}, {"input_keyleft", "65", 65},
        {"input_mousesens", "255", 255}, {"input_mousespeed", "0", 0}, {"user_sfx_master", "100", 100},
    };
    // Read from a user's file as at start-up, and from the command line.
    for (bool commandLine : {false, true}) {
        SCOPED_TRACE(commandLine ? "command line" : "file");
        std::string file = "//PLIXO_START\n";
        for (const Case& c : outside) {
            std::string line = std::string("CVAR ") + c.name + " " + c.value + "\n";
            if (commandLine) {
                Cfg_ParseCvar(line.c_str(), true);
            } else {
                file += line;
            }
        }
        if (!commandLine) {
            WriteTextFile("user/Someone.cfg", file + "PLIXO_END\n");
            ASSERT_TRUE(Script_Load("user/Someone.cfg", SCRIPT_PLAIN));
        }
        for (const Case& c : outside) {
            EXPECT_EQ(Cfg_GetInt(c.name), c.kept) << c.name << " " << c.value;
            EXPECT_EQ(LogLineCount(std::string("**WARNING [Cfg_ParseCvar]: Setting out of range [value: ") + c.name +
                                   "] [event: " + c.value + "]"),
                      commandLine ? 2 : 1)
                << c.name << " " << c.value;
        }
    }
    // Values within range are kept as they are, without a word.
    int warnings = (int)ReadLogLines().size();
    for (const Case& c : inside) {
        Cfg_ParseCvar((std::string("CVAR ") + c.name + " " + c.value + "\n").c_str(), false);
        EXPECT_EQ(Cfg_GetInt(c.name), c.kept) << c.name << " " << c.value;
    }
    EXPECT_EQ((int)ReadLogLines().size(), warnings) << ReadLog();
}

// A value that is no number ("nan", "inf", "-inf", a word, nothing, a
// number with letters after it) read 0 or the number it begins with, which
// most settings take: the mouse stopped, the sound went silent.
// Wherever it is read (the user's file, the command line, a level, the
// progress file in play) the setting keeps what it held, and the user is
// told once, as of a value out of range.
TEST_F(CfgVars, ValuesThatAreNoNumberLeaveTheSettingAsItWasWithOneWarning) {
    Cfg_Register("_x_cp3", 4, "", 0);
    sysBooting = 0;
    const struct {
        const char* name;
        int32_t held;
    } settings[] = {{"input_mousesens", 77}, {"user_sfx_master", 55}, {"vid_vsync", 1}, {"map_interior", 1},
                    {"input_keyload", 65},   {"_x_cp3", 4}};
    const char* const values[] = {"nan", "inf", "-inf", "", "abc", "NaN", "12abc", "0.5x", "1e"};
    enum Source { kFile, kCommandLine, kLevel };
    for (Source source : {kFile, kCommandLine, kLevel}) {
        for (const auto& setting : settings) {
            // A level sets only its own variables.
            if (source == kLevel && strcmp(setting.name, "map_interior") != 0) {
                continue;
            }
            for (const char* value : values) {
                SCOPED_TRACE(std::string(setting.name) + " \"" + value + "\" from " +
                             (source == kFile ? "a file" : source == kCommandLine ? "the command line" : "a level"));
                Cfg_Set(setting.name, setting.held, "");
                std::remove("user/log." SYS_PROGRAM_WORD ".txt");
                std::string line = std::string("CVAR ") + setting.name + " " + value;
                if (source == kCommandLine) {
                    Cfg_ParseCvar(line.c_str(), true);
                } else {
                    WriteTextFile("some.cfg", "//PLIXO_START\n" + line + "\nPLIXO_END\n");
                    ASSERT_TRUE(Script_Load("some.cfg", source == kLevel ? SCRIPT_LEVEL : SCRIPT_PLAIN));
                }
                EXPECT_EQ(Cfg_GetInt(setting.name), setting.held);
                int warnings = 0;
                for (const std::string& logged : ReadLogLines()) {
                    warnings += logged.find("WARNING") != std::string::npos ? 1 : 0;
                }
                EXPECT_EQ(warnings, 1) << ReadLog();
                EXPECT_EQ(LogLineCount(std::string("**WARNING [Cfg_ParseCvar]: Setting out of range [value: ") +
                                       setting.name + "]" + (value[0] ? std::string(" [event: ") + value + "]" : "")),
                          1)
                    << ReadLog();
            }
        }
    }
}

// Every integer variable of the game's set, its challenges' included, has
// its range, and the default lies within it.
TEST_F(CfgVars, EveryNumericSettingHasARangeHoldingItsDefault) {
    Cfg_ReadChallenges();
    int numeric = 0;
    for (int i = 0; i < numCfgVars; i++) {
        const CVar& var = cfgVars[i];
        if (var.isString) {
            continue;
        }
        numeric++;
        const CVarRange* range = Cfg_FindRange(var.name);
        ASSERT_NE(range, nullptr) << var.name;
        EXPECT_TRUE((var.intValue >= range->min && var.intValue <= range->max) ||
                    (range->index && var.intValue == -1))
            << var.name << " " << var.intValue;
    }
    EXPECT_GT(numeric, 60);
    EXPECT_EQ(Cfg_FindRange("snd_song"), Cfg_FindRange("no_such_setting"));
}

// The values the demo's scripts, levels and sequences give settings are
// ones they take.
TEST_F(CfgVars, TheDemoSetsEverySettingWithinItsRange) {
    AssembleRunFolder();
    int lines = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SYS_DATA_FOLDER)) {
        if (!entry.is_regular_file() || entry.path().extension() == ".tga" || entry.path().extension() == ".ogg") {
            continue;
        }
        std::istringstream text(ReadTextFile(entry.path().string()));
        for (std::string line; std::getline(text, line);) {
            std::istringstream words(line);
            std::string keyword, name, value;
            words >> keyword >> name >> value;
            // A name that is not registered reads back as itself.
            if (keyword != "CVAR" || Cfg_IsString(name.c_str()) || Cfg_GetString(name.c_str()) == name.c_str()) {
                continue;
            }
            lines++;
            int32_t number = 0;
            Str_ToInt(value.c_str(), &number);
            EXPECT_EQ(Cfg_HoldInRange(name.c_str(), number, value.c_str()), number)
                << entry.path().string() << ": " << line;
        }
    }
    EXPECT_GT(lines, 10);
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
