// The first game's configuration: its variable set, the files of a first
// start, the reset, the order in which the sources override each other,
// and the CVAR line.
#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// The smallest game script that lets Cfg_Init succeed. It sets no variable, so the values a test
// reads afterwards come from the other sources.
const char kGameScript[] = "//PLIXO_START\nPLIXO_END\n";

// The 27 written variables with their defaults, in registration order.
const char kWrittenDefaults[] =
    "CVAR input_analogue 1\nCVAR input_autoswitch 1\nCVAR input_gamepad 0\nCVAR input_mousespeed 170\n"
    "CVAR input_mousesens 210\nCVAR input_keyleft 65\nCVAR input_keyright 68\nCVAR input_keyjump 87\n"
    "CVAR input_keydown 83\nCVAR input_keypeek 32\nCVAR input_keyload 82\nCVAR input_keynext 69\n"
    "CVAR input_keyprev 81\nCVAR input_peek 1\nCVAR snd_musicvol 255\nCVAR snd_soundvol 205\n"
    "CVAR snd_voiceover 1\nCVAR vid_frames 1\nCVAR vid_maxfps 60\nCVAR vid_windowmode 0\nCVAR vid_vsync 1\n"
    "CVAR vid_upscale 1\nCVAR vid_warp 1\nCVAR vid_width 1920\nCVAR vid_height 1080\nCVAR user_fps 0\n"
    "CVAR user_startsave 1\n";

class FirstCfgTest : public EngineTest {};

// Positions matter here as well as names: the written variables fill 0 to 26, and the progress
// variables form one run from 75 to 99. A variable registered in the wrong place shifts these
// bounds and fails the test.
TEST_F(FirstCfgTest, RegistersTheHundredVariablesWithTheProgressFromPosition75) {
    Cfg_RegisterVariables();
    ASSERT_EQ(numCfgVars, 100);
    EXPECT_EQ(cfgProgressFirst, 75);
    EXPECT_STREQ(cfgVars[75].name, "_x_cp1");
    EXPECT_STREQ(cfgVars[99].name, "_x_pha");
    int written = 0;
    for (int i = 0; i < numCfgVars; i++) {
        // Only the first 27 go to the user's file.
        EXPECT_EQ(cfgVars[i].writeFlag, i < 27 ? 1 : 0) << cfgVars[i].name;
        written += cfgVars[i].writeFlag;
    }
    EXPECT_EQ(written, 27);

    struct StringDefault {
        const char* name;
        const char* value;
    };
    const StringDefault strings[] = {
        {"map_nextmap", "Level_1-A"}, {"map_scheme", "NULL"},         {"user_mapdir", "data/script/maps/"},
        {"user_info", " "},           {"user_seq_hid", "hid/index"}, {"user_vo_neg", "DENY"},
        {"user_game", "PLIXO"},       {"snd_stream", "off"},         {"user_fx_spark", "tempspark"},
    };
    // The type is checked before the value, because strings and integers are read through
    // different getters.
    for (const StringDefault& s : strings) {
        EXPECT_TRUE(Cfg_IsString(s.name)) << s.name;
        EXPECT_STREQ(Cfg_GetString(s.name), s.value) << s.name;
    }
    const std::pair<const char*, int> integers[] = {
        {"map_fodderspeed", 10}, {"user_skill", 1},        {"user_color_text_g", 255}, {"user_color_gui_g", 255},
        {"user_sfx_master", 80}, {"_x_sco", 150000},       {"czwjsbrz", 0},            {"whitebox", 0},
    };
    for (const auto& entry : integers) {
        EXPECT_FALSE(Cfg_IsString(entry.first)) << entry.first;
        EXPECT_EQ(Cfg_GetInt(entry.first), entry.second) << entry.first;
    }
}

TEST_F(FirstCfgTest, FirstStartInAnEmptyFolderWritesBothFilesAndTakesTheCommandLine) {
    // Removes the whole folder, so the start has to create it again along with both files.
    fs::remove_all("user");
    // No game script here: the start ends after the files are written.
    EXPECT_FALSE(Cfg_Init("+user_developer 1 +map_nextmap Level_2"));

    // The defaults file holds the registered values, such as window mode 0 and 1920 by 1080. The
    // user's file below differs: it gets window mode 2 and the size of the first entry in
    // vidModes. Without a user_name on the command line it is called System.
    EXPECT_EQ(ReadTextFile("user/default.PLIXO.cfg"),
              std::string("//PLIXO_START\n") + kWrittenDefaults + "PLIXO_END\n");
    std::string user = ReadTextFile("user/System.PLIXO.cfg");
    EXPECT_THAT(user, HasSubstr("CVAR vid_windowmode 2\n"));
    EXPECT_THAT(user, HasSubstr("CVAR vid_width " + std::to_string(vidModes[0].width) + "\nCVAR vid_height " +
                                    std::to_string(vidModes[0].height) + "\n"));
    // Set by +map_nextmap on the command line. This and the two values below show that the command
    // line was applied although Cfg_Init returned false.
    EXPECT_EQ(sysStartRequest, 1);
    EXPECT_EQ(Cfg_GetInt("user_developer"), 1);
    EXPECT_STREQ(Cfg_GetString("map_nextmap"), "Level_2");
    EXPECT_THAT(ReadLog(), HasSubstr("** ERROR [Cfg_Init]: Game cannot be identified"));
}

TEST_F(FirstCfgTest, SafemodeOrTheBootMarkerDeletesEveryConfigurationButTheDefaults) {
    struct Case {
        const char* commandLine;
        bool bootMarker;
        bool reset;
    };
    // Either trigger alone is enough for a reset. The last case has neither and shows that the
    // files otherwise stay.
    const Case cases[] = {
        {"+user_name Tester +safemode 1", false, true},
        {"+user_name Tester", true, true},
        {"+user_name Tester", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine + std::string(c.bootMarker ? " with boot.me" : ""));
        // Cfg_Init runs once per case, so the engine state and the folder are both made anew. The
        // log lies in that folder too; left there, the reset message of an earlier case would be
        // found in the last one.
        ResetEngineState();
        fs::remove_all("user");
        WriteTextFile("data/script/game/game.txt", kGameScript);
        // 90 differs from the built-in default of 60, so reading 90 back proves that this file
        // survived the reset and was loaded.
        WriteTextFile("user/default.PLIXO.cfg", "//PLIXO_START\nCVAR vid_maxfps 90\nPLIXO_END\n");
        WriteTextFile("user/Tester.PLIXO.cfg", "//PLIXO_START\nCVAR vid_windowmode 1\nPLIXO_END\n");
        WriteTextFile("user/Other.PLIXO.cfg", "//PLIXO_START\nPLIXO_END\n");
        // Has no .cfg ending, so it is not a configuration and has to survive the reset.
        WriteTextFile("user/Tester.PLIXO", "//PLIXO_START\nPLIXO_END\n");
        if (c.bootMarker) {
            WriteTextFile("user/boot.me", "");
        }

        ASSERT_TRUE(Cfg_Init(c.commandLine));
        EXPECT_FALSE(FileExists("user/boot.me"));
        EXPECT_EQ(Cfg_GetInt("vid_maxfps"), 90);
        EXPECT_TRUE(FileExists("user/Tester.PLIXO"));
        // Another user's configuration goes as well, not just that of the user who is starting.
        EXPECT_EQ(FileExists("user/Other.PLIXO.cfg"), !c.reset);
        // After a reset the user's file is a first start's again.
        EXPECT_EQ(Cfg_GetInt("vid_windowmode"), c.reset ? 2 : 1);
        EXPECT_EQ(ReadLog().find("\t- Reseting configurations") != std::string::npos, c.reset);
    }
}

TEST_F(FirstCfgTest, LaterSourcesOverrideEarlierOnes) {
    // Each variable is set by a different number of sources, so each check below isolates one step
    // of the order. snd_soundvol passes through all four: 10 from the defaults file, 20 from the
    // command line, 30 from the user's file and 40 from the game script.
    WriteTextFile("user/default.PLIXO.cfg",
                  "//PLIXO_START\nCVAR vid_maxfps 90\nCVAR vid_frames 2\nCVAR vid_warp 0\nCVAR snd_soundvol 10\n"
                  "PLIXO_END\n");
    WriteTextFile("user/Tester.PLIXO.cfg",
                  "//PLIXO_START\nCVAR vid_frames 3\nCVAR vid_warp 2\nCVAR snd_soundvol 30\nPLIXO_END\n");
    WriteTextFile("data/script/game/game.txt", "//PLIXO_START\nCVAR snd_soundvol 40\nPLIXO_END\n");

    ASSERT_TRUE(Cfg_Init("+user_name Tester +vid_maxfps 100 +vid_frames 2 +snd_soundvol 20"));
    EXPECT_EQ(Cfg_GetInt("vid_maxfps"), 100);  // the command line over the defaults file
    EXPECT_EQ(Cfg_GetInt("vid_frames"), 3);    // the user's file over the command line
    // Set in the two files only: the user's 2 replaces the 0 of the defaults file.
    EXPECT_EQ(Cfg_GetInt("vid_warp"), 2);
    EXPECT_EQ(Cfg_GetInt("snd_soundvol"), 40);  // the game script over all
}

TEST_F(FirstCfgTest, GameScriptTextAndColoursAreSetUpLast) {
    WriteTextFile("data/script/game/game.txt",
                  "//PLIXO_START\nCVAR user_info Loading_done\nCVAR user_color_gui_r 510\n"
                  "CVAR user_color_text_b 51\nPLIXO_END\n");
    ASSERT_TRUE(Cfg_Init(""));
    // The loading screen's text is kept in glyph codes.
    char glyphs[64];
    // GL_TextToGlyphs converts the buffer in place, so the expected text is built from a copy of
    // the script's word.
    snprintf(glyphs, sizeof(glyphs), "Loading_done");
    GL_TextToGlyphs(glyphs);
    EXPECT_STREQ(Cfg_GetString("user_info"), glyphs);
    // Colours are divided by 255 and held to 1: 510 would give 2.0 and becomes 1.0. Green keeps
    // its default of 255, which is 1.0, and 51 gives 0.2.
    EXPECT_FLOAT_EQ(cfgGuiColor[0], 1.0f);
    EXPECT_FLOAT_EQ(cfgGuiColor[1], 1.0f);
    EXPECT_FLOAT_EQ(cfgTextColor[2], 0.2f);
    EXPECT_FLOAT_EQ(cfgWhiteColor[0], 0.95f);
}

TEST_F(FirstCfgTest, CvarLinesByTheirSource) {
    Cfg_RegisterVariables();
    struct Case {
        const char* line;
        bool commandLine;
        const char* name;
        int32_t integer;
        const char* string;
        int32_t startRequest;
    };
    // The cases run in order on the same variables, so the two refused skill lines still find the
    // 2 set before them. map_nextmap requests start 1 and map_sequence start 2, but only from the
    // command line; the same map_nextmap line from a script leaves the request alone.
    const Case cases[] = {
        {"CVAR snd_song", false, "snd_song", 0, "", 3},
        {"CVAR user_skill 2", false, "user_skill", 2, "", 3},
        // No number, or a number with letters after it: the skill stays as
        // the line before left it.
        {"CVAR user_skill 3abc", false, "user_skill", 2, "", 3},
        {"CVAR user_skill abc", false, "user_skill", 2, "", 3},
        {"CVAR map_nextmap Level_3", false, "map_nextmap", 0, "Level_3", 3},
        {"CVAR map_nextmap Level_3", true, "map_nextmap", 0, "Level_3", 1},
        {"CVAR map_sequence outro", true, "map_sequence", 0, "outro", 2},
        {"CVAR _x_cp3 1", false, "_x_cp3", 1, "", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // 3 is a value that none of these lines sets, so finding it afterwards means the request
        // was not touched.
        sysStartRequest = 3;
        Cfg_ParseCvar(c.line, c.commandLine);
        // Checked for string variables too, whose integer reads as 0.
        EXPECT_EQ(Cfg_GetInt(c.name), c.integer);
        if (Cfg_IsString(c.name)) {
            EXPECT_STREQ(Cfg_GetString(c.name), c.string);
        }
        EXPECT_EQ(sysStartRequest, c.startRequest);
    }

    // The same line is read twice: from a script it leaves sysUglyHack at 0, and only the command
    // line turns it on.
    Cfg_ParseCvar("CVAR czwjsbrz 1", false);
    EXPECT_EQ(sysUglyHack, 0);
    Cfg_ParseCvar("CVAR czwjsbrz 1", true);
    EXPECT_EQ(sysUglyHack, 1);

    // A value longer than the field is cut to its 127 characters.
    std::string longTitle(300, 'a');
    Cfg_ParseCvar(("CVAR map_title " + longTitle).c_str(), false);
    EXPECT_EQ(std::string(Cfg_GetString("map_title")), longTitle.substr(0, 127));

    // An unknown name is reported in the log by Cfg_Set, with the name as the value.
    Cfg_ParseCvar("CVAR no_such_variable 4", false);
    EXPECT_THAT(ReadLog(), HasSubstr("**WARNING [Cfg_Set]: Unknown configuration variable [value: no_such_variable]"));
}

}  // namespace
