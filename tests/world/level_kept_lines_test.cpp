// Lines of a level file the reader cannot use (an unknown trigger type or
// entity, a line of too few fields, a word of no kind), and lines the
// writer would not give back as read (a field too many, an unknown floor
// style or class word): the level plays without the first, and an
// unedited save of the level in the editor gives every line back where it
// stood. Where a line cannot be kept, the level is cut and the first save
// says so.
#include <gmock/gmock.h>

#include <cstdio>
#include <string>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#include "world/map_kept.h"
#if PLIXO_GAME == 1
#include "tests/first/support/demo_game.h"
#else
#include "tests/support/demo_content.h"
#endif

using ::testing::HasSubstr;

namespace {

#if PLIXO_GAME == 1
const char* const kFixture = "/tests/first/world/fixtures/kept_lines.map";
// What the game uses of it: a short trigger line and one of a field too
// many play, as do the linedefs of too few and too many numbers.
const int kUsedTriggers = 5;
const int kUsedEntities = 3;
const int kUsedLinedefs = 4;
// The warnings of the lines it cannot use, one each.
const char* const kUnusedWarnings[] = {
    "[Map_ParseLevelCvar]: Not a level variable [value: map_weather]",
    "[Map_ParseMessage]: Invalid message function [value: MESSAGE_TEXT]",
    "[Map_ParseLayer]: Incomplete layer [value: LAYER 40 260 0]",
    "[Map_ParsePolygon]: Texture name too long [value: xxxxxxxxxx",
    "[Map_ParsePolygon]: Polygon requires minimum of 3 polypoints [value: concrete]",
    "[Map_ParseMultitap]: Invalid multitap link class [value: LNK_MTAP]",
    "[G_TriggerIndex]: Unknown trigger [value: teleporter9]",
    "[G_TriggerIndex]: Unknown trigger [value: 5]",
    "[Map_ParseTrigger]: Unknown trigger [value: TRIGGER 560 180 624 100]",
    "[G_EntityIndex]: Unknown entity [value: hoverbike]",
    "[Script_Load]: Invalid command [value: FROBNICATE]",
};
#else
const char* const kFixture = "/tests/world/fixtures/kept_lines.map";
const int kUsedTriggers = 3;
const int kUsedEntities = 3;
const int kUsedLinedefs = 3;
const char* const kUnusedWarnings[] = {
    "[Map_ParseLevelCvar]: Not a level variable [value: map_weather]",
    "[Map_ParseMessage]: Invalid message function [value: MESSAGE_TEXT]",
    "[Map_ParseLayer]: Incomplete layer [value: LAYER 4 260 0]",
    "[Map_ParseLinedef]: Incomplete linedef [value: LINEDEF 1100 100]",
    "[Map_ParsePolygon]: Texture name too long [value: xxxxxxxxxx",
    "[Map_ParsePolygon]: Polygon requires minimum of 3 polypoints [value: brick]",
    "[Map_ParseMultitap]: Invalid multitap link class [value: LNK_MTAP]",
    "[Map_ParseTrigger]: Unknown trigger [value: teleporter9]",
    "[Map_ParseTrigger]: Incomplete trigger [value: TRIGGER 20 150 200 130 1 sign STREET_7 NONE]",
    "[Map_ParseTrigger]: Incomplete trigger [value: TRIGGER 1150 228 1278 100 1 5 dialogue radio NONE 0]",
    "[G_EntityIndex]: Unknown entity [value: hoverbike]",
    "[Script_Load]: Invalid command [value: FROBNICATE]",
};
#endif

// Log lines that hold the text.
int LogLinesWith(const std::string& text) {
    int count = 0;
    for (const std::string& line : ReadLogLines()) {
        count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

class LevelKeptLinesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
#if PLIXO_GAME == 1
        ASSERT_TRUE(LoadDemoGame());
#else
        ASSERT_TRUE(LoadDemoScripts());
        gamePlayerDef = G_EntityIndex(Cfg_GetString("user_player"));
#endif
        Edit_Init();
    }

    void TearDown() override {
        editActive = 0;
        EngineTest::TearDown();
    }

    static std::string LevelPath(const char* level) {
        return std::string(Cfg_GetString("user_mapdir")) + level + ".map";
    }

    // The level entered in the editor as F6 enters it.
    static void EnterEditor(const char* level) {
        Str_Copy(mapName, level, sizeof(mapName));
        GUI_StartDeveloperMode();
    }

    static bool LoadInGame(const char* level) {
        editActive = 0;
#if PLIXO_GAME == 1
        return Map_Load(level, false, false, true);
#else
        return Map_Load(level, false, false, true, false);
#endif
    }
};

TEST_F(LevelKeptLinesTest, AnUneditedSaveGivesBackEveryLineWhereItStood) {
    const std::string fixture = ReadTextFile(std::string(testSourceDir) + kFixture);
    WriteTextFile(LevelPath("Kept"), fixture);
    EnterEditor("Kept");
    ASSERT_EQ(editActive, 1);
    // Nothing was dropped for want of room: the first save writes at once.
    EXPECT_FALSE(Map_CutFrom("Kept", nullptr, 0));
    ASSERT_TRUE(Edit_SaveMap(false));
    EXPECT_EQ(ReadTextFile(LevelPath("Kept")), fixture);
    // Read back in a game and saved again, it is the same file.
    ASSERT_TRUE(LoadInGame("Kept"));
    EnterEditor("Kept");
    ASSERT_TRUE(Edit_SaveMap(false));
    EXPECT_EQ(ReadTextFile(LevelPath("Kept")), fixture);
}

// The tables hold only what the level can use; each line it cannot use is
// told once, by the word that makes it unusable or by the whole line, and
// the level plays without them.
TEST_F(LevelKeptLinesTest, TheLevelPlaysWithoutTheLinesItCannotUse) {
    WriteTextFile(LevelPath("Kept"), ReadTextFile(std::string(testSourceDir) + kFixture));
    std::remove("user/log." SYS_PROGRAM_WORD ".txt");
    EnterEditor("Kept");
    EXPECT_EQ(numMapTriggers, kUsedTriggers);
    EXPECT_EQ(numEntities, kUsedEntities);
    EXPECT_EQ(numMapLinedefs, kUsedLinedefs);
    EXPECT_EQ(numMapPolygons, 1);
    EXPECT_EQ(numMapLayers, 2);
    ASSERT_EQ(numMapMessages, 1);
    EXPECT_EQ(mapMessages[0].count, 2);
    ASSERT_EQ(numMapMultitaps, 1);
    EXPECT_EQ(mapMultitaps[0].count, 3);
    for (const char* warning : kUnusedWarnings) {
        SCOPED_TRACE(warning);
        EXPECT_EQ(LogLinesWith(warning), 1) << ReadLog();
    }
    ASSERT_TRUE(LoadInGame("Kept"));
    for (int frame = 0; frame < 60; frame++) {
        gameClocks[CLOCK_REAL] += 16;
        sysRealClock += 16;
        sysTickMs = 16;
        sysFrameMs = 16;
        G_RunFrame();
    }
    EXPECT_STREQ(mapName, "Kept");
}

// A level of 900 trigger types no game knows, loaded after a start: the
// warnings about them are far more than the log writes at once, and a
// warning of another kind that the same load makes is still written.
TEST_F(LevelKeptLinesTest, AWarningAfterAFloodOfUnknownTriggersIsWritten) {
    std::string text = "//PLIXO_START\n";
    for (int i = 0; i < 900; i++) {
        text += "TRIGGER 0 0 10 10 0 kind" + std::to_string(i) + " NULL NONE 0\n";
    }
    text += "ENTITY_SET hoverbike 400 0 0 0 0\nPLIXO_END\n";
    WriteTextFile(LevelPath("Flood"), text);
    FakeClock::Install(100000);
    sysLogStarted = 0;
    // The lines of a start before it, in the same moment.
    for (int i = 0; i < 300; i++) {
        Sys_Printf("\t\t- Loading sprite %s", ("sprite" + std::to_string(i)).c_str());
    }
    ASSERT_TRUE(LoadInGame("Flood"));
    EXPECT_GE(LogLinesWith("Unknown trigger [value: kind0]"), 1);
    EXPECT_EQ(LogLinesWith("[G_EntityIndex]: Unknown entity [value: hoverbike]"), 1);
    FakeClock::Uninstall();
}

// The level of 1 100 triggers, each with a sixth number (which no
// game can read), and a line longer than the reader takes: what the room
// kept for such lines holds comes back, the rest is cut, and the first
// save says so before it writes.
TEST_F(LevelKeptLinesTest, LinesThatCannotBeKeptCutTheLevel) {
    const std::string trigger = "TRIGGER 0 0 10 10 0 5 door NULL NONE 0\n";
    std::string text = "//PLIXO_START\n";
    for (int i = 0; i < 1100; i++) {
        text += trigger;
    }
    text += "LINEDEF 0 0 10 0 0 " + std::string(300, 'g') + "\nPLIXO_END\n";
    WriteTextFile(LevelPath("Cut"), text);
    EnterEditor("Cut");
    char cut[128];
    ASSERT_TRUE(Map_CutFrom("Cut", cut, sizeof(cut)));
    EXPECT_STREQ(cut, "76 lines kept as read past 1024, 1 lines longer than 252 characters");
    EXPECT_FALSE(Edit_SaveMap(false));
    EXPECT_EQ(ReadTextFile(LevelPath("Cut")), text);
    ASSERT_TRUE(Edit_SaveMap(false));
    std::string written = ReadTextFile(LevelPath("Cut"));
    size_t kept = 0;
    for (size_t at = written.find(trigger); at != std::string::npos; at = written.find(trigger, at + 1)) {
        kept++;
    }
    EXPECT_EQ(kept, (size_t)MAP_MAX_KEPT_LINES);
}

}  // namespace
