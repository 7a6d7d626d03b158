// Lines of a level file the reader cannot use (an unknown trigger type or
// entity, a line of too few fields, a word of no kind), lines the writer
// would not give back as read (a field too many, an unknown floor style or
// class word, a refused value, a number held or cut, a line another of its
// name follows), and lines that are no record of the level (comments,
// blank lines, script lines it runs, what follows its end): the level
// plays without the unusable ones, and an unedited save of the level in
// the editor gives every line back where it stood. Where a line cannot be
// kept, the level is cut and the first save says so, in notices that show
// whole.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "render/render.h"
#include "tests/render/draw_recorder.h"
#include "tests/render/hud_draw_support.h"
#include "tests/support/level_edit_fixture.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#include "world/map_kept.h"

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

// Lines of the fixture that added lines go before or replace.
#if PLIXO_GAME == 1
const char* const kFirstLayer = "LAYER 0 0 0 0 sky 1\n";
const char* const kFirstPolygon = "POLYGON concrete 0 0\n";
const char* const kFirstTrigger = "TRIGGER -300 120 -172 88 0 sign Entrance NONE 0\n";
const char* const kPlayer = "ENTITY_SET player -300 0 0 0\n";
const char* const kPlayerBefore = "ENTITY_SET player 10 0 0 0\n";
const char* const kRunLines = "TEXBRIGHT concrete\nSOUNDLOOP hum hum\nINCLUDE kept_extras\nSEQFLAG KEPT -1 0 0\n";
const char* const kRefusedBlock = "THEME kept\nTHEME_END\n";
const char* const kMessageTrigger = "infocomp";
const char* const kUnknownType = "hologram9";
// Numbers the writer would give otherwise than the line: a point past the
// range the reader holds it in, a fraction, ends in the other order, a
// flag above 1.
const char* const kHeld[][2] = {
    {"POLYPOINT -400 0\n", "POLYPOINT -100000300 0\n"},
    {"LINEDEF 400 100 1300 100 0\n", "LINEDEF 400 100 1300.5 100 0\n"},
    {"LINEDEF -400 0 0 0 0\n", "LINEDEF 0 0 -400 0 0\n"},
    {"POLYGON concrete 0 0\n", "POLYGON concrete 0 5\n"},
};
// Records whose numbers are those the writer writes, spelled otherwise.
const char* const kSpelled[][2] = {
    {"LINEDEF 400 100 1300 100 0\n", "LINEDEF 400 1e2 1300 100 0\n"},
    {"LINEDEF -400 0 0 0 0\n", "LINEDEF -400 -0 0 0 0\n"},
    {"POLYPOINT 0 -100\n", "POLYPOINT 0 -100.0\n"},
    {"LAYER 40 260 0 0 skyline 0\n", "LAYER +40 260 0 0 skyline 0\n"},
    {"ENTITY_SET crate 1000 250 0 0\n", "ENTITY_SET crate 01000 250 0 0\n"},
    {"LINEDEF 400 100 1300 100 0\n", "LINEDEF 400 100 1300 100 00\n"},
    {"TRIGGER -300 120 -172 88 0 sign Entrance NONE 0\n", "TRIGGER -300 120 -172 88 +0 sign Entrance NONE 0\n"},
    {"ENTITY_SET player -300 0 0 0\n", "ENTITY_SET player -300.0 0 0 0\n"},
    {"LINEDEF -400 0 0 0 0\n", "LINEDEF -400  0 0 0 0 \n"},
};
// A record spelled otherwise, and as the writer writes it once moved 32
// to the right (the first of the entities placed).
// A polygon as the writer writes it, and with a number spelled otherwise.
const char* const kPolygon[2] = {
    "POLYGON concrete 0 0\nPOLYPOINT -400 0\nPOLYPOINT 0 0\nPOLYPOINT 0 -100\nPOLYGON_END\n",
    "POLYGON concrete 0 0\nPOLYPOINT -400 0\nPOLYPOINT 0 0\nPOLYPOINT 0 -100.0\nPOLYGON_END\n"};
const char* const kMoved[3] = {"ENTITY_SET supply_crate -200 0 0 0\n", "ENTITY_SET supply_crate -200.0 +0 0 0\n",
                               "ENTITY_SET supply_crate -168 0 0 0\n"};
// Number fields with letters after the number: the linedef's kind and the
// polygon's anchor, of the first of each.
const char* const kNoNumber[][2] = {
    {"LINEDEF -400 0 0 0 0\n", "LINEDEF -400 0 0 0 1x\n"},
    {"POLYGON concrete 0 0\n", "POLYGON concrete 12abc 0\n"},
};
// Two records the writer writes alike, the second spelled otherwise, and
// the line they go before; linedefs first, after the last of the fixture.
const char* const kLastLinedef = "LINEDEF 400 100 1300 100 0\n";
const int kLastLinedefIndex = 3;
const char* const kTwins[][3] = {
    {"POLYGON concrete 0 0\n", "LINEDEF 1300 100 1400 100 0\n", "LINEDEF 1300 100 1400 100 00\n"},
    {kPlayer, "TRIGGER 560 180 624 100 1 sign Exit NONE 2\n", "TRIGGER 560 180 624 100 1 sign Exit NONE 2.0\n"},
    {"FROBNICATE", "ENTITY_SET crate 1000 250 0 0\n", "ENTITY_SET crate 01000 250 0 0\n"},
};
// The level's polygons, each as read and as the writer writes it: a plain
// one, one with a comment inside its block, one with a field too many, one
// with a number spelled otherwise, and a plain one.
const char* const kOrderedPolygons[][2] = {
    {"POLYGON concrete 0 0\nPOLYPOINT 0 200\nPOLYPOINT 100 200\nPOLYPOINT 100 300\nPOLYGON_END\n",
     "POLYGON concrete 0 0\nPOLYPOINT 0 200\nPOLYPOINT 100 200\nPOLYPOINT 100 300\nPOLYGON_END\n"},
    {"POLYGON concrete 0 0\nPOLYPOINT 200 200\n// lamp post, by hand\nPOLYPOINT 300 200\nPOLYPOINT 300 300\n"
     "POLYGON_END\n",
     "POLYGON concrete 0 0\nPOLYPOINT 200 200\nPOLYPOINT 300 200\nPOLYPOINT 300 300\nPOLYGON_END\n"},
    {"POLYGON concrete 0 0 9\nPOLYPOINT 400 200\nPOLYPOINT 500 200\nPOLYPOINT 500 300\nPOLYGON_END\n",
     "POLYGON concrete 0 0\nPOLYPOINT 400 200\nPOLYPOINT 500 200\nPOLYPOINT 500 300\nPOLYGON_END\n"},
    {"POLYGON concrete 0 0\nPOLYPOINT 600 200\nPOLYPOINT 700 200\nPOLYPOINT 700 300.0\nPOLYGON_END\n",
     "POLYGON concrete 0 0\nPOLYPOINT 600 200\nPOLYPOINT 700 200\nPOLYPOINT 700 300\nPOLYGON_END\n"},
    {"POLYGON concrete 0 0\nPOLYPOINT 800 200\nPOLYPOINT 900 200\nPOLYPOINT 900 300\nPOLYGON_END\n",
     "POLYGON concrete 0 0\nPOLYPOINT 800 200\nPOLYPOINT 900 200\nPOLYPOINT 900 300\nPOLYGON_END\n"},
};
// An entity moved one unit onto the line of a later one, and the records
// between them, kept as read: a field too many and a spelling.
const char* const kNudged[2] = {"ENTITY_SET crate 1000 250 0 0\n", "ENTITY_SET crate 1001 250 0 0\n"};
const char* const kAfterNudged = "FROBNICATE";
const char* const kBetweenAndTwin = "ENTITY_SET supply_crate 01200 0 0 0\nENTITY_SET crate 1001 250 0 0\n";
const int kNudgedIndex = 1;
// A demo level.
const char* const kDemoLevel = "/content/data/script/maps/Level_1-A.map";
// What a save adds to a level that has no setting lines and places no
// player: a line for each setting, and the start point's line.
const int kSaveAddedLines = 8 + 1;
#else
const char* const kFirstLayer = "LAYER 1 0 0 0 sky.tga 1\n";
const char* const kFirstPolygon = "POLYGON brick -1 1 0 0\n";
const char* const kFirstTrigger = "TRIGGER 100 160 228 0 0 dialogue NULL NONE 0\n";
const char* const kPlayer = "ENTITY_SET player 60 0 0 0 0\n";
const char* const kPlayerBefore = "ENTITY_SET player 10 0 0 0 0\n";
const char* const kRunLines =
    "TEXBRIGHT brick\nSOUNDLOOP STATIC hum hum\nINCLUDE kept_extras\nSEQFLAG KEPT -1 0 0\n";
const char* const kRefusedBlock = "THEME kept\nEND\n";
const char* const kMessageTrigger = "dialogue";
const char* const kUnknownType = "hologram9";
const char* const kHeld[][2] = {
    {"POLYPOINT 0 0\n", "POLYPOINT -100000300 0\n"},
    {"LINEDEF 1100 100 1500 100 0 street\n", "LINEDEF 1100 100 1500.5 100 0 street\n"},
    {"LINEDEF 0 0 1000 0 0 street\n", "LINEDEF 1000 0 0 0 0 street\n"},
    {"POLYGON brick -1 1 0 0\n", "POLYGON brick -1 5 0 0\n"},
};
const char* const kSpelled[][2] = {
    {"LINEDEF 1100 100 1500 100 0 street\n", "LINEDEF 1100 1e2 1500 100 0 street\n"},
    {"LINEDEF 0 0 1000 0 0 street\n", "LINEDEF -0 0 1000 0 0 street\n"},
    {"POLYPOINT 100 100\n", "POLYPOINT 100 100.0\n"},
    {"LAYER 4 260 0 0 skyline.tga 0\n", "LAYER +4 260 0 0 skyline.tga 0\n"},
    {"ENTITY_SET medkit 420 0 0 0 0\n", "ENTITY_SET medkit 0420 0 0 0 0\n"},
    {"LINEDEF 1100 100 1500 100 0 street\n", "LINEDEF 1100 100 1500 100 00 street\n"},
    {"TRIGGER 1500 340 1564 100 1 elevator NULL NONE 0\n", "TRIGGER 1500 340 1564 100 +1 elevator NULL NONE 0\n"},
    {"ENTITY_SET player 60 0 0 0 0\n", "ENTITY_SET player 60.0 0 0 0 0\n"},
    {"LINEDEF 0 0 1000 0 0 street\n", "LINEDEF 0  0 1000 0 0 street \n"},
};
const char* const kPolygon[2] = {"POLYGON brick -1 1 0 0\nPOLYPOINT 0 0\nPOLYPOINT 100 0\nPOLYPOINT 100 100\nEND\n",
                                 "POLYGON brick -1 1 0 0\nPOLYPOINT 0 0\nPOLYPOINT 100 0\nPOLYPOINT 100 100.0\nEND\n"};
const char* const kMoved[3] = {"ENTITY_SET searchlight 300 170 0 0 0\n", "ENTITY_SET searchlight 0300 170.0 0 0 0\n",
                               "ENTITY_SET searchlight 332 170 0 0 0\n"};
const char* const kNoNumber[][2] = {
    {"LINEDEF 0 0 1000 0 0 street\n", "LINEDEF 0 0 1000 0 1x street\n"},
    {"POLYGON brick -1 1 0 0\n", "POLYGON brick 12abc 1 0 0\n"},
};
const char* const kLastLinedef = "LINEDEF 1100 100 1500 100 0 street\n";
const int kLastLinedefIndex = 2;
const char* const kTwins[][3] = {
    {"POLYGON brick -1 1 0 0\n", "LINEDEF 1500 100 1600 100 0 street\n", "LINEDEF 1500 100 1600 100 00 street\n"},
    {kPlayer, "TRIGGER 1500 340 1564 100 1 elevator NULL NONE 2\n",
     "TRIGGER 1500 340 1564 100 1 elevator NULL NONE 2.0\n"},
    {"FROBNICATE", "ENTITY_SET medkit 420 0 0 0 0\n", "ENTITY_SET medkit 0420 0 0 0 0\n"},
};
const char* const kOrderedPolygons[][2] = {
    {"POLYGON brick -1 1 0 0\nPOLYPOINT 0 200\nPOLYPOINT 100 200\nPOLYPOINT 100 300\nEND\n",
     "POLYGON brick -1 1 0 0\nPOLYPOINT 0 200\nPOLYPOINT 100 200\nPOLYPOINT 100 300\nEND\n"},
    {"POLYGON brick -1 1 0 0\nPOLYPOINT 200 200\n// lamp post, by hand\nPOLYPOINT 300 200\nPOLYPOINT 300 300\nEND\n",
     "POLYGON brick -1 1 0 0\nPOLYPOINT 200 200\nPOLYPOINT 300 200\nPOLYPOINT 300 300\nEND\n"},
    {"POLYGON brick -1 1 0 0 9\nPOLYPOINT 400 200\nPOLYPOINT 500 200\nPOLYPOINT 500 300\nEND\n",
     "POLYGON brick -1 1 0 0\nPOLYPOINT 400 200\nPOLYPOINT 500 200\nPOLYPOINT 500 300\nEND\n"},
    {"POLYGON brick -1 1 0 0\nPOLYPOINT 600 200\nPOLYPOINT 700 200\nPOLYPOINT 700 300.0\nEND\n",
     "POLYGON brick -1 1 0 0\nPOLYPOINT 600 200\nPOLYPOINT 700 200\nPOLYPOINT 700 300\nEND\n"},
    {"POLYGON brick -1 1 0 0\nPOLYPOINT 800 200\nPOLYPOINT 900 200\nPOLYPOINT 900 300\nEND\n",
     "POLYGON brick -1 1 0 0\nPOLYPOINT 800 200\nPOLYPOINT 900 200\nPOLYPOINT 900 300\nEND\n"},
};
const char* const kNudged[2] = {"ENTITY_SET medkit 420 0 0 0 0\n", "ENTITY_SET medkit 421 0 0 0 0\n"};
const char* const kAfterNudged = "FROBNICATE";
const char* const kBetweenAndTwin = "ENTITY_SET searchlight 01040 260 0 0 0\nENTITY_SET medkit 421 0 0 0 0\n";
const int kNudgedIndex = 1;
const char* const kDemoLevel = "/content/plixo2/script/maps/Level_1.map";
const int kSaveAddedLines = 13 + 2;
#endif

class LevelKeptLinesTest : public LevelEditFixture {
protected:
    static void PlayFrames(int frames) {
        for (int frame = 0; frame < frames; frame++) {
            gameClocks[CLOCK_REAL] += 16;
            sysRealClock += 16;
            sysTickMs = 16;
            sysFrameMs = 16;
            G_RunFrame();
        }
    }

    // The level entered saved unedited, then played, entered again and
    // saved again: the text each time.
    static void ExpectUneditedSavesWrite(const char* level, const std::string& text) {
        ASSERT_TRUE(Edit_SaveMap(false));
        EXPECT_EQ(ReadTextFile(LevelPath(level)), text);
        ASSERT_TRUE(LoadInGame(level));
        EnterEditor(level);
        ASSERT_TRUE(Edit_SaveMap(false));
        EXPECT_EQ(ReadTextFile(LevelPath(level)), text);
    }
};

TEST_F(LevelKeptLinesTest, AnUneditedSaveGivesBackEveryLineWhereItStood) {
    const std::string fixture = ReadTextFile(std::string(testSourceDir) + kFixture);
    WriteTextFile(LevelPath("Kept"), fixture);
    EnterEditor("Kept");
    ASSERT_EQ(editActive, 1);
    // Nothing was dropped for want of room: the first save writes at once.
    EXPECT_FALSE(Map_CutFrom("Kept", nullptr, 0));
    // Read back in a game and saved again, it is the same file.
    ExpectUneditedSavesWrite("Kept", fixture);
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
    PlayFrames(60);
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
// kept for such lines holds, beside the lines the save adds, comes back,
// the rest is cut, and the first save says so before it writes. Read
// again, the saved level is whole.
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
    EXPECT_EQ(std::string(cut), std::to_string(1100 - MAP_MAX_KEPT_LINES + kSaveAddedLines) +
                                    " lines kept as read past 1024, 1 lines longer than 252 characters");
    EXPECT_FALSE(Edit_SaveMap(false));
    EXPECT_EQ(ReadTextFile(LevelPath("Cut")), text);
    ASSERT_TRUE(Edit_SaveMap(false));
    std::string written = ReadTextFile(LevelPath("Cut"));
    size_t kept = 0;
    for (size_t at = written.find(trigger); at != std::string::npos; at = written.find(trigger, at + 1)) {
        kept++;
    }
    EXPECT_EQ(kept, (size_t)(MAP_MAX_KEPT_LINES - kSaveAddedLines));
    EnterEditor("Cut");
    EXPECT_FALSE(Map_CutFrom("Cut", nullptr, 0));
}

// Every kind of line a level file may hold that is no record of it, or
// that a record read after it stands in for, comes back from an unedited
// save where it stood, byte for byte; one that no kept line can hold
// cuts the level, and the first save says so.
TEST_F(LevelKeptLinesTest, EveryKindOfLineComesBackFromAnUneditedSave) {
    const std::string fixture = ReadTextFile(std::string(testSourceDir) + kFixture);
    const struct {
        const char* name;
        std::string at;
        std::string added;
        bool replace;
        bool cut;
    } kinds[] = {
        {"a comment", kFirstTrigger, "// The triggers, by hand.\n", false, false},
        {"a blank line", kFirstLayer, "\n", false, false},
        {"a line that begins with a blank", kFirstTrigger, " TRIGGER 0 0 10 10 0 door NULL NONE 0\n", false, false},
        {"a comment within a block", "MESSAGE_LINE Second_line.\n", "// Said over the radio.\n", false, false},
        {"a comment before the start line", "//PLIXO_START\n", "// Kept lines, by hand.\n", false, false},
        {"a byte-order mark", "//PLIXO_START\n", "\xEF\xBB\xBF//PLIXO_START\n", true, false},
        {"a comment longer than a line the reader takes", kFirstTrigger, "//" + std::string(400, '-') + "\n",
         false, false},
        {"script lines the level runs", kFirstPolygon, kRunLines, false, false},
        {"a line the level refuses, among the triggers", kFirstTrigger, "GUISTR *kept Hello\n", false, false},
        {"a block the level refuses, among the polygons", kFirstPolygon, kRefusedBlock, false, false},
        {"the first of two CVAR lines of a name", "CVAR map_title Kept_Lines\n", "CVAR map_title First_Title\n",
         false, false},
        {"the first of two start points", kPlayer, std::string(kPlayerBefore) + "// The start point moved on.\n", false,
         false},
        {"a refused value", "CVAR snd_song music\n", "CVAR snd_song ../../escape_song\n", true, false},
        {"a CVAR line among the records", kFirstTrigger, "CVAR map_weather 3\n", false, false},
        {"a setting's line after the records, a comment after it", "FROBNICATE 1 2 3\n",
         "CVAR snd_song music\n// Set again at the end.\n", false, false},
        {"a point past the range", kHeld[0][0], kHeld[0][1], true, false},
        {"a fraction", kHeld[1][0], kHeld[1][1], true, false},
        {"ends in the other order", kHeld[2][0], kHeld[2][1], true, false},
        {"a flag above 1", kHeld[3][0], kHeld[3][1], true, false},
        {"a refused layer picture", kFirstLayer, Added(kFirstLayer, "sky", "../secret", true), true, false},
        {"text after the end line", "PLIXO_END\n", "PLIXO_END\nWritten by hand.\n\nno line break at the end", true,
         false},
        {"more words on the end line", "PLIXO_END\n", "PLIXO_END of the kept lines\n", true, false},
        {"a NUL byte within a line", "FROBNICATE 1 2 3\n", std::string("FROBNICATE 1 2\0 3\n", 18), true, true},
        {"a line that begins with a NUL byte", kPlayer, std::string("\0ENTITY_SET medkit 1 0 0 0 0\n", 29), false,
         true},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::string text = Added(fixture, kind.at, kind.added, kind.replace);
        WriteTextFile(LevelPath("Kept"), text);
        std::remove("user/log." SYS_PROGRAM_WORD ".txt");
        EnterEditor("Kept");
        ASSERT_EQ(editActive, 1);
        // None of the lines adds to what the level plays.
        EXPECT_EQ(numMapTriggers, kUsedTriggers);
        EXPECT_EQ(numEntities, kUsedEntities);
        EXPECT_STREQ(Cfg_GetString("map_title"), "Kept_Lines");
        EXPECT_EQ(Map_CutFrom("Kept", nullptr, 0), kind.cut);
        if (kind.cut) {
            EXPECT_FALSE(Edit_SaveMap(false));
            EXPECT_EQ(ReadTextFile(LevelPath("Kept")), text);
            continue;
        }
        // Read back in a game and saved again, it is the same file.
        ExpectUneditedSavesWrite("Kept", text);
    }
    // A line that begins with a blank is not played, and told once as a
    // command that is not.
    WriteTextFile(LevelPath("Kept"), Added(fixture, kFirstTrigger, " TRIGGER 0 0 10 10 0 door NULL NONE 0\n", false));
    // A fresh log: it holds back what a level loaded again within seconds
    // repeats.
    std::remove("user/log." SYS_PROGRAM_WORD ".txt");
    sysLogStarted = 0;
    ASSERT_TRUE(LoadInGame("Kept"));
    EXPECT_EQ(LogLinesWith("Line begins with a blank, not read [value:  TRIGGER 0 0 10 10 0 door NULL NONE 0]"), 1)
        << ReadLog();
}

// A record whose numbers are spelled otherwise than the writer spells them
// (an exponent, a negative zero, a fraction of nothing, a plus sign, a
// leading zero, a kind of two digits, blanks more) comes back from an
// unedited save as read, byte for byte, and so once read in a game and
// saved again; a record that is edited is written as the writer writes.
TEST_F(LevelKeptLinesTest, ARecordSpelledOtherwiseComesBackAsReadUntilItIsEdited) {
    const std::string fixture = ReadTextFile(std::string(testSourceDir) + kFixture);
    for (const auto& spelled : kSpelled) {
        SCOPED_TRACE(spelled[1]);
        const std::string text = Added(fixture, spelled[0], spelled[1], true);
        WriteTextFile(LevelPath("Kept"), text);
        EnterEditor("Kept");
        ASSERT_EQ(editActive, 1);
        EXPECT_FALSE(Map_CutFrom("Kept", nullptr, 0));
        ExpectUneditedSavesWrite("Kept", text);
    }
    WriteTextFile(LevelPath("Kept"), Added(fixture, kMoved[0], kMoved[1], true));
    EnterEditor("Kept");
    ASSERT_GE(numEntities, 1);
    entities[0].x += 32.0f;
    Edit_MarkUnsaved();
    ASSERT_TRUE(Edit_SaveMap(false));
    EXPECT_EQ(ReadTextFile(LevelPath("Kept")), Added(fixture, kMoved[0], kMoved[2], true));
}

// Records spelled otherwise give the room kept for lines as read up to the
// lines after them that the level cannot use, which have no other way back:
// a level that would fit without its spellings is not cut, and the records
// left without room are written the writer's way, which reads back the
// same. Read again, the saved level keeps what it kept, and the next save
// writes the same file.
TEST_F(LevelKeptLinesTest, RecordsSpelledOtherwiseLeaveRoomForTheLinesTheLevelCannotUse) {
    const std::string unknown = std::string("TRIGGER 0 0 10 10 0 ") + kUnknownType + " NULL NONE 0\n";
    const struct {
        int unusable;
        bool spellingsKept;
    } levels[] = {{500, true}, {900, true}, {1000, false}};
    for (const auto& level : levels) {
        SCOPED_TRACE(level.unusable);
        std::string text = "//PLIXO_START\n";
        for (int i = 0; i < 600; i++) {
            text += kPolygon[1];
        }
        for (int i = 0; i < level.unusable; i++) {
            text += unknown;
        }
        text += "PLIXO_END\n";
        WriteTextFile(LevelPath("Spelled"), text);
        EnterEditor("Spelled");
        ASSERT_EQ(editActive, 1);
        EXPECT_FALSE(Map_CutFrom("Spelled", nullptr, 0));
        ASSERT_TRUE(Edit_SaveMap(false));
        const std::string saved = ReadTextFile(LevelPath("Spelled"));
        auto count = [&saved](const std::string& what) {
            int n = 0;
            for (size_t at = saved.find(what); at != std::string::npos; at = saved.find(what, at + 1)) {
                n++;
            }
            return n;
        };
        const int asRead = count(kPolygon[1]);
        EXPECT_EQ(asRead > 0, level.spellingsKept) << asRead;
        EXPECT_LT(asRead, 600);
        EXPECT_EQ(asRead + count(kPolygon[0]), 600);
        EXPECT_EQ(count(unknown), level.unusable);
        // Read again and saved, it is the same file.
        EnterEditor("Spelled");
        EXPECT_FALSE(Map_CutFrom("Spelled", nullptr, 0));
        ASSERT_TRUE(Edit_SaveMap(false));
        EXPECT_EQ(ReadTextFile(LevelPath("Spelled")), saved);
    }
}

// Two records that the writer writes alike, one of them spelled otherwise,
// each come back from an unedited save with their own line, in either
// order; so they do once a record before them is deleted, and so does the
// record of a field too many between.
TEST_F(LevelKeptLinesTest, TwoRecordsThatWriteTheSameLineKeepTheirOwn) {
    const std::string fixture = ReadTextFile(std::string(testSourceDir) + kFixture);
    for (const auto& twins : kTwins) {
        for (int order = 0; order < 2; order++) {
            const std::string first = twins[1 + order];
            const std::string second = twins[2 - order];
            SCOPED_TRACE(first + second);
            const std::string text = Added(fixture, twins[0], first + second, false);
            WriteTextFile(LevelPath("Twins"), text);
            EnterEditor("Twins");
            ASSERT_EQ(editActive, 1);
            EXPECT_FALSE(Map_CutFrom("Twins", nullptr, 0));
            ExpectUneditedSavesWrite("Twins", text);
        }
    }
    const std::string text = Added(fixture, kTwins[0][0], std::string(kTwins[0][1]) + kTwins[0][2], false);
    WriteTextFile(LevelPath("Twins"), text);
    EnterEditor("Twins");
    ASSERT_GT(numMapLinedefs, kLastLinedefIndex);
    editSelLinedef = kLastLinedefIndex;
    Edit_DeleteLinedef();
    Edit_MarkUnsaved();
    ASSERT_TRUE(Edit_SaveMap(false));
    EXPECT_EQ(ReadTextFile(LevelPath("Twins")), Added(text, kLastLinedef, "", true));
    const std::string entities = Added(fixture, kTwins[2][0], std::string(kTwins[2][1]) + kTwins[2][2], false);
    WriteTextFile(LevelPath("Twins"), entities);
    EnterEditor("Twins");
    ASSERT_GT(numEntities, kNudgedIndex);
    editSelEntity = kNudgedIndex;
    editEntitySelected = 1;
    numEditGroup = 0;
    Edit_DeleteEntity();
    Edit_MarkUnsaved();
    ASSERT_TRUE(Edit_SaveMap(false));
    EXPECT_EQ(ReadTextFile(LevelPath("Twins")), Added(entities, kNudged[0], "", true));
}

// A polygon the editor moves in the drawing order (a step to the front or
// the back, all the way to either), that a copy is pasted before, or the
// one before which is deleted, is written with its block as read: the
// comment inside it, its field too many and its spelling; so are the
// polygons the move passes. The pasted copy is a new record, written the
// writer's way.
TEST_F(LevelKeptLinesTest, APolygonTheEditorMovesKeepsItsBlockAsRead) {
    const std::string fixture = ReadTextFile(std::string(testSourceDir) + kFixture);
    // The fixture's own polygons give way to these.
    const size_t from = fixture.find(kFirstPolygon);
    const size_t to = fixture.find("MULTITAP\n");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    const int count = (int)(sizeof(kOrderedPolygons) / sizeof(kOrderedPolygons[0]));
    auto level = [&](const std::vector<std::string>& blocks) {
        std::string polygons;
        for (const std::string& block : blocks) {
            polygons += block;
        }
        return fixture.substr(0, from) + polygons + fixture.substr(to);
    };
    std::vector<std::string> read;
    for (const auto& polygon : kOrderedPolygons) {
        read.push_back(polygon[0]);
    }
    const std::string text = level(read);
    enum Step { FRONT_STEP, BACK_STEP, FRONT, BACK, PASTE, DELETE };
    const char* const names[] = {"a step to the front", "a step to the back",      "to the front",
                                 "to the back",         "a copy pasted before it", "the one before it deleted"};
    for (int moved = 1; moved <= 3; moved++) {
        for (Step step : {FRONT_STEP, BACK_STEP, FRONT, BACK, PASTE, DELETE}) {
            SCOPED_TRACE(std::string(names[step]) + ", polygon " + std::to_string(moved));
            WriteTextFile(LevelPath("Moved"), text);
            EnterEditor("Moved");
            ASSERT_EQ(numMapPolygons, count);
            Edit_SetMode(EDIT_MODE_POLYGONS);
            editSelPolygon = moved;
            std::vector<std::string> expected = read;
            const std::string block = read[moved];
            switch (step) {
                case FRONT_STEP:
                case FRONT:
                    Edit_MovePolygonOrder(false, step == FRONT);
                    expected.erase(expected.begin() + moved);
                    expected.insert(step == FRONT ? expected.end() : expected.begin() + moved + 1, block);
                    break;
                case BACK_STEP:
                case BACK:
                    Edit_MovePolygonOrder(true, step == BACK);
                    expected.erase(expected.begin() + moved);
                    expected.insert(expected.begin() + (step == BACK ? 0 : moved - 1), block);
                    break;
                case PASTE: {
                    // G copies it, P pastes it with the pointer on its first
                    // point: a copy that writes what it writes.
                    editPolygonClipboard = mapPolygons[moved];
                    editPolygonClipboardValid = 1;
                    editGrabbedPart = -1;
                    editMouseMap[0] = G_FloatToInt(mapPolygons[moved].points[0][0]);
                    editMouseMap[1] = G_FloatToInt(mapPolygons[moved].points[0][1]);
                    Edit_PolygonPaste();
                    // The sequel pastes behind the selection, the first game
                    // at the front.
                    expected.insert(EDIT_PASTE_BEHIND_SELECTION ? expected.begin() + moved : expected.end(),
                                    kOrderedPolygons[moved][1]);
                    break;
                }
                case DELETE:
                    editSelPolygon = moved - 1;
                    Edit_DeletePolygon();
                    expected.erase(expected.begin() + moved - 1);
                    break;
            }
            Edit_MarkUnsaved();
            ASSERT_TRUE(Edit_SaveMap(false));
            EXPECT_EQ(ReadTextFile(LevelPath("Moved")), level(expected));
            if (HasFailure()) {
                return;
            }
        }
    }
}

// An entity the editor moves onto the line of a later one takes no line
// of the later one's, nor of the records between: they come back as read,
// and the moved one as the writer writes it.
TEST_F(LevelKeptLinesTest, ARecordEditedIntoALaterOnesLineLeavesTheRecordsBetweenAsRead) {
    const std::string fixture = ReadTextFile(std::string(testSourceDir) + kFixture);
    const std::string text = Added(fixture, kAfterNudged, kBetweenAndTwin, false);
    WriteTextFile(LevelPath("Nudged"), text);
    EnterEditor("Nudged");
    ASSERT_GT(numEntities, kNudgedIndex);
    entities[kNudgedIndex].x += 1.0f;
    Edit_MarkUnsaved();
    ASSERT_TRUE(Edit_SaveMap(false));
    EXPECT_EQ(ReadTextFile(LevelPath("Nudged")), Added(text, kNudged[0], kNudged[1], true));
}

// A level of no setting lines and as many unusable lines as the room for
// kept lines holds, with the lines its first save adds: what a load keeps,
// the saved file keeps when read again, whole, and the save after writes
// the same file. A level with too many for both is cut before the save
// writes it, and says so; one with room for both loses nothing.
TEST_F(LevelKeptLinesTest, ALevelSavesToAFileThatReadsBackWhole) {
    std::string demo = ReadTextFile(std::string(testSourceDir) + kDemoLevel);
    // Without its CVAR lines.
    std::string bare;
    for (size_t start = 0; start < demo.size();) {
        size_t stop = demo.find('\n', start);
        stop = stop == std::string::npos ? demo.size() : stop + 1;
        if (demo.compare(start, 5, "CVAR ") != 0) {
            bare += demo.substr(start, stop - start);
        }
        start = stop;
    }
    const std::string unknown = std::string("TRIGGER 0 0 10 10 0 ") + kUnknownType + " NULL NONE 0\n";
    auto unknownLines = [&unknown](const std::string& text) {
        int n = 0;
        for (size_t at = text.find(unknown); at != std::string::npos; at = text.find(unknown, at + 1)) {
            n++;
        }
        return n;
    };
    const struct {
        int unusable;
        bool cut;
    } levels[] = {{1000, false}, {1020, true}};
    for (const auto& level : levels) {
        SCOPED_TRACE(level.unusable);
        std::string lines;
        for (int i = 0; i < level.unusable; i++) {
            lines += unknown;
        }
        const std::string text = Added(bare, "ENTITY_SET", lines, false);
        WriteTextFile(LevelPath("Full"), text);
        EnterEditor("Full");
        ASSERT_EQ(editActive, 1);
        char cut[128] = "";
        EXPECT_EQ(Map_CutFrom("Full", cut, sizeof(cut)), level.cut);
        if (level.cut) {
            // Said before the save writes: the file is as it was.
            EXPECT_FALSE(Edit_SaveMap(false));
            EXPECT_EQ(ReadTextFile(LevelPath("Full")), text);
        }
        ASSERT_TRUE(Edit_SaveMap(false));
        const std::string saved = ReadTextFile(LevelPath("Full"));
        // What the notice counted is what the file lacks.
        const int lost = level.unusable - unknownLines(saved);
        EXPECT_STREQ(cut, lost > 0 ? (std::to_string(lost) + " lines kept as read past 1024").c_str() : "");
        EnterEditor("Full");
        EXPECT_FALSE(Map_CutFrom("Full", nullptr, 0));
        ASSERT_TRUE(Edit_SaveMap(false));
        EXPECT_EQ(ReadTextFile(LevelPath("Full")), saved);
    }
}

// A number field that holds a number with letters after it is no number:
// the linedef's kind is not taken (a floor, as a line without it), nor is
// the polygon's anchor; the user is told, and the line comes back as read.
TEST_F(LevelKeptLinesTest, ANumberWithLettersAfterItIsNotPlayed) {
    const std::string fixture = ReadTextFile(std::string(testSourceDir) + kFixture);
    std::string text = fixture;
    for (const auto& line : kNoNumber) {
        text = Added(text, line[0], line[1], true);
    }
    WriteTextFile(LevelPath("Kept"), text);
    std::remove("user/log." SYS_PROGRAM_WORD ".txt");
    sysLogStarted = 0;
    ASSERT_TRUE(LoadInGame("Kept"));
    ASSERT_GE(numMapLinedefs, 1);
    ASSERT_GE(numMapPolygons, 1);
    EXPECT_EQ(mapLinedefKinds[0], 0);
    EXPECT_EQ(mapPolygons[0].anchor, 0);
    EXPECT_EQ(LogLinesWith("[G_ScanLine]: Not a number [value: 1x]"), 1) << ReadLog();
    EXPECT_EQ(LogLinesWith("[G_ScanLine]: Not a number [value: 12abc]"), 1) << ReadLog();
    EnterEditor("Kept");
    ASSERT_EQ(editActive, 1);
    EXPECT_EQ(mapLinedefKinds[0], 0);
    EXPECT_EQ(mapPolygons[0].anchor, 0);
    ASSERT_TRUE(Edit_SaveMap(false));
    EXPECT_EQ(ReadTextFile(LevelPath("Kept")), text);
}

// A block the file ends within is written back closed by its own end word
// (a voice-over block's is not END in every game): read again, the block
// takes nothing after it, and the next save writes the same file.
TEST_F(LevelKeptLinesTest, ABlockTheFileEndsWithinIsClosedByItsOwnEndWord) {
    const std::string fixture = ReadTextFile(std::string(testSourceDir) + kFixture);
    WriteTextFile(LevelPath("Kept"), Added(fixture, "PLIXO_END\n", "VOICEOVER kept\nPLIXO_END\n", true));
    EnterEditor("Kept");
    ASSERT_EQ(editActive, 1);
    ASSERT_TRUE(Edit_SaveMap(false));
    const std::string written = ReadTextFile(LevelPath("Kept"));
    EXPECT_THAT(written, HasSubstr("VOICEOVER kept\n" SND_VOICE_BLOCK_END "\n"));
    EnterEditor("Kept");
    EXPECT_STREQ(Cfg_GetString("map_title"), "Kept_Lines");
    ASSERT_TRUE(Edit_SaveMap(false));
    EXPECT_EQ(ReadTextFile(LevelPath("Kept")), written);
}

// An edit and a save keep every such line; read again, the level plays
// with what the edit changed.
TEST_F(LevelKeptLinesTest, AnEditedSaveKeepsTheLines) {
    std::string text = ReadTextFile(std::string(testSourceDir) + kFixture);
    const std::string added[][2] = {
        {kFirstTrigger, "// The triggers, by hand.\n"},
        {kFirstLayer, "\n"},
        {kFirstTrigger, " TRIGGER 0 0 10 10 0 door NULL NONE 0\n"},
        {kFirstPolygon, kRunLines},
        {kFirstTrigger, "GUISTR *kept Hello\n"},
        {"CVAR map_title Kept_Lines\n", "CVAR map_title First_Title\n"},
        {kPlayer, kPlayerBefore},
    };
    for (const auto& line : added) {
        text = Added(text, line[0], line[1], false);
    }
    text = Added(text, "CVAR snd_song music\n", "CVAR snd_song ../../escape_song\n", true);
    text = Added(text, "PLIXO_END\n", "PLIXO_END\nWritten by hand.\n", true);
    WriteTextFile(LevelPath("Kept"), text);
    EnterEditor("Kept");
    ASSERT_GE(numEntities, 1);
    entities[0].x += 32.0f;
    Cfg_Set("map_title", 0, "Edited_Title");
    Edit_MarkUnsaved();
    ASSERT_TRUE(Edit_SaveMap(false));
    std::string saved = ReadTextFile(LevelPath("Kept"));
    EXPECT_NE(saved, text);
    for (const auto& line : added) {
        EXPECT_THAT(saved, HasSubstr(line[1]));
    }
    EXPECT_THAT(saved, HasSubstr("CVAR snd_song ../../escape_song\n"));
    EXPECT_THAT(saved, HasSubstr("PLIXO_END\nWritten by hand.\n"));
    // The edited title stands in for the last line of its name.
    EXPECT_THAT(saved, HasSubstr("CVAR map_title First_Title\nCVAR map_title Edited_Title\n"));
    EXPECT_EQ(saved.find("Kept_Lines"), std::string::npos) << saved;
    ASSERT_TRUE(LoadInGame("Kept"));
    EXPECT_STREQ(Cfg_GetString("map_title"), "Edited_Title");
    PlayFrames(60);
    EXPECT_STREQ(mapName, "Kept");
    // And saved again unedited, it is the file the edit wrote.
    EnterEditor("Kept");
    ASSERT_TRUE(Edit_SaveMap(false));
    EXPECT_EQ(ReadTextFile(LevelPath("Kept")), saved);
}

// A setting's line after the records stands where it stood once the
// setting is edited, with the new value, and the level plays with that.
TEST_F(LevelKeptLinesTest, AnEditedSettingIsWrittenWhereItsLineStood) {
    const std::string fixture = ReadTextFile(std::string(testSourceDir) + kFixture);
    WriteTextFile(LevelPath("Kept"), Added(fixture, "FROBNICATE 1 2 3\n", "CVAR map_title Late_Title\n", false));
    EnterEditor("Kept");
    ASSERT_EQ(editActive, 1);
    EXPECT_STREQ(Cfg_GetString("map_title"), "Late_Title");
    Cfg_Set("map_title", 0, "Edited_Title");
    Edit_MarkUnsaved();
    ASSERT_TRUE(Edit_SaveMap(false));
    EXPECT_EQ(ReadTextFile(LevelPath("Kept")),
              Added(fixture, "FROBNICATE 1 2 3\n", "CVAR map_title Edited_Title\n", false));
    ASSERT_TRUE(LoadInGame("Kept"));
    EXPECT_STREQ(Cfg_GetString("map_title"), "Edited_Title");
}

// A point past the range the reader holds it in comes back from an
// unedited save as read; once its polygon is moved, it is written as held.
TEST_F(LevelKeptLinesTest, AHeldNumberComesBackAsReadUntilItsRecordIsEdited) {
    const std::string fixture = ReadTextFile(std::string(testSourceDir) + kFixture);
    const std::string text = Added(fixture, kHeld[0][0], kHeld[0][1], true);
    WriteTextFile(LevelPath("Kept"), text);
    EnterEditor("Kept");
    ASSERT_EQ(editActive, 1);
    ASSERT_GE(numMapPolygons, 1);
    EXPECT_EQ(mapPolygons[0].points[0][0], -100000000.0f);
    ASSERT_TRUE(Edit_SaveMap(false));
    EXPECT_EQ(ReadTextFile(LevelPath("Kept")), text);
    Edit_SetMode(EDIT_MODE_POLYGONS);
    editSelPolygon = 0;
    Edit_NudgeSelection(1, true);
    Edit_MarkUnsaved();
    ASSERT_TRUE(Edit_SaveMap(false));
    const std::string saved = ReadTextFile(LevelPath("Kept"));
    EXPECT_THAT(saved, HasSubstr("POLYPOINT -100000000 1\n"));
    EXPECT_EQ(saved.find("-100000300"), std::string::npos) << saved;
}

// The clean-up drops the multitaps without targets too, and numbers the
// triggers' links to those after them down; a multitap a kept trigger line
// links to by its class word is neither dropped nor moved, nor is one
// before it, whatever the link's sign. A number under another class word
// names no multitap.
TEST_F(LevelKeptLinesTest, AMultitapAKeptLineLinksToSurvivesTheCleanUp) {
    const std::string fixture = ReadTextFile(std::string(testSourceDir) + kFixture);
    const std::string end = std::string(MAP_BLOCK_END_MULTITAP) + "\n";
    const std::string empty = "MULTITAP\n" + end;
    const std::string tap = "MULTITAP\nLINK 0 LNK_ENTITY\n" + end;
    // After the fixture's own multitap: an empty one, one with a target and
    // another empty one; the kept line among the triggers.
    auto level = [&](const std::string& taps, const char* link, const char* word) {
        std::string text = Added(fixture, kFirstTrigger, taps, false);
        return Added(text, "ENTITY_SET", std::string("TRIGGER 0 0 10 10 ") + link + " " + kUnknownType + " NULL " +
                                             word + " 0\n",
                     false);
    };
    const struct {
        const char* name;
        const char* link;
        const char* word;
        std::string saved;
    } cases[] = {
        {"to the one after an empty one", "3", "LNK_MTAP", empty + tap},
        {"to it, starting inverted", "-3", "LNK_MTAP", empty + tap},
        {"to the empty one", "2", "LNK_MTAP", empty + tap},
        {"to the last one", "4", "LNK_MTAP", empty + tap + empty},
        {"by another class word", "3", "NONE", tap},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteTextFile(LevelPath("Kept"), level(empty + tap + empty, c.link, c.word));
        EnterEditor("Kept");
        ASSERT_EQ(numMapMultitaps, 4);
        ASSERT_TRUE(Edit_SaveMap(false));
        EXPECT_EQ(ReadTextFile(LevelPath("Kept")), level(c.saved, c.link, c.word));
    }
}

// The editor's clean-up before a save drops the messages no trigger shows,
// and numbers those after them down; a message a kept trigger line (of a
// type this game does not know) names is neither dropped nor moved, nor is
// one before it. In a demo level: a message after its own, and one put
// before its own, whose triggers then name theirs by the numbers after it.
TEST_F(LevelKeptLinesTest, AMessageAKeptLineNamesSurvivesTheCleanUp) {
#if PLIXO_GAME == 1
    const std::string end = "MESSAGE_END\n";
    const std::string demo = ReadTextFile(std::string(testSourceDir) + "/content/data/script/maps/Level_1-A.map");
#else
    const std::string end = "END\n";
    const std::string demo = ReadTextFile(std::string(testSourceDir) + "/content/plixo2/script/maps/Level_1.map");
#endif
    // A kept trigger line stands among the triggers, before the entities.
    auto withKeptTrigger = [](const std::string& text, int message) {
        return Added(text, "ENTITY_SET", "TRIGGER 0 0 10 10 " + std::to_string(message) + " " + kUnknownType +
                                             " NULL NONE 0\n",
                     false);
    };
    auto message = [&end](const char* words) { return std::string("MESSAGE\nMESSAGE_LINE ") + words + "\n" + end; };
    int demoMessages = 0;
    std::string before;
    for (size_t start = 0; start < demo.size();) {
        size_t stop = demo.find('\n', start);
        std::string line = demo.substr(start, stop - start + 1);
        char words[6][64] = {};
        int link = 0;
        if (sscanf(line.c_str(), "%63s %63s %63s %63s %63s %d %63s", words[0], words[1], words[2], words[3], words[4],
                   &link, words[5]) == 7 &&
            strcmp(words[0], "TRIGGER") == 0 && strcmp(words[5], kMessageTrigger) == 0) {
            std::string from = " " + std::to_string(link) + " " + kMessageTrigger;
            line.replace(line.find(from), from.size(), " " + std::to_string(link + 1) + " " + kMessageTrigger);
        }
        if (line == "MESSAGE\n" && demoMessages++ == 0) {
            before += message("Put_before_the_demo's_own.");
        }
        before += line;
        start = stop + 1;
    }
    ASSERT_GE(demoMessages, 1);
    before = withKeptTrigger(before, 0);
    const struct {
        const char* name;
        std::string text;
    } levels[] = {
        {"a message after the demo's own",
         withKeptTrigger(Added(demo, "LAYER", message("Only_a_kept_line_names_this."), false), demoMessages)},
        {"a message before the demo's own", before},
    };
    for (const auto& level : levels) {
        SCOPED_TRACE(level.name);
        WriteTextFile(LevelPath("Kept"), level.text);
        EnterEditor("Kept");
        ASSERT_EQ(numMapMessages, demoMessages + 1);
        ASSERT_TRUE(Edit_SaveMap(false));
        EXPECT_EQ(ReadTextFile(LevelPath("Kept")), level.text);
    }
    // A message no trigger names, after them all, is dropped still; a
    // comment among the triggers names none, its words what they may.
    const std::string commented = Added(before, "ENTITY_SET", "// TRIGGER 0 0 10 10 9 named in a comment\n", false);
    WriteTextFile(LevelPath("Kept"), Added(commented, "LAYER", message("Named_by_nothing."), false));
    EnterEditor("Kept");
    ASSERT_TRUE(Edit_SaveMap(false));
    EXPECT_EQ(ReadTextFile(LevelPath("Kept")), commented);
}

// The notice that Ctrl+S or F6 gives before it writes a level cut on load
// over its file: what to do, and what was cut, shows whole on the 800-unit
// screen whatever kinds of lines were cut, each kind's reason in it.
class LevelCutNoticeTest : public LevelKeptLinesTest {
protected:
    void SetUp() override {
        LevelKeptLinesTest::SetUp();
        // The demo's own font widths: the notice is measured as it shows.
        float widths[FONT_GLYPHS];
        memcpy(widths, glFontWidths, sizeof(widths));
        HudDrawSupport::FakeInterfacePictures();
        memcpy(glFontWidths, widths, sizeof(widths));
        DrawRecorder::Install();
        HudDrawSupport::StartClocks();
        sysBooting = 0;
        editActive = 1;
        Str_Copy(mapName, "Cut", sizeof(mapName));
    }

    // The right edge of the editor's status band's text, as drawn.
    static double StatusRight() {
        DrawRecorder::Clear();
        Edit_Draw(true);
        double right = 0.0;
        for (const DrawCall& call : DrawRecorder::Find("text")) {
            if (call.args[1] == 582.0) {
                right = std::max(right, call.args[0] + GL_TextWidth(call.text.c_str(), (int32_t)call.args[7]));
            }
        }
        EXPECT_GT(right, 0.0) << "no status drawn";
        return right;
    }

    // The right edge of what the notice at the head of the queue draws,
    // once it has opened; its text goes to shown.
    static double DrawnRight(std::string* shown) {
        HudDrawSupport::SetNow(guiNoticeTimes[0].start + 1000);
        DrawRecorder::Clear();
        GL_DrawNotification();
        double right = 0.0;
        for (const DrawCall& call : DrawRecorder::Calls()) {
            if (call.name == "text") {
                right = std::max(right, call.args[0] + GL_TextWidth(call.text.c_str(), (int32_t)call.args[7]));
                *shown += call.text + "\n";
            } else if (call.name == "imageRegion") {
                right = std::max(right, call.args[1] + call.args[3]);
            }
        }
        return right;
    }
};

TEST_F(LevelCutNoticeTest, TheCutNoticeShowsWholeForEveryMixOfCutKinds) {
    // What each kind's reason says, in MapCutKind's order.
    const char* const reasons[] = {
        "linedefs past",       "polygons past",       "polygon points past",       "triggers past",
        "layers past",         "multitaps past",      "multitap links past",       "messages past",
        "message lines past",  "entities past",       "lines kept as read past",   "lines longer than",
        "lines holding a NUL byte",
    };
    // Every mix once a line each, and all of them many lines each.
    const uint32_t all = (1u << MAP_CUT_KINDS) - 1;
    for (uint32_t mix = 1; mix <= all + 1; mix++) {
        uint32_t kinds = mix <= all ? mix : all;
        int32_t lines = mix <= all ? 1 : 123456;
        Map_ForgetCuts();
        for (int32_t k = 0; k < MAP_CUT_KINDS; k++) {
            for (int32_t n = 0; ((kinds >> k) & 1) && n < lines; n++) {
                Map_NoteCut(k);
            }
        }
        for (int32_t step : {EDIT_DISCARD_CUT_LEVEL, EDIT_DISCARD_CUT_PLAY}) {
            SCOPED_TRACE(std::to_string(kinds) + " of " + std::to_string(lines) + " lines, step " +
                         std::to_string(step));
            numGuiNotices = 0;
            editDiscardWarned = EDIT_DISCARD_NONE;
            ASSERT_FALSE(Edit_MayWriteOver("Cut", step));
            ASSERT_GE(numGuiNotices, 2);
            EXPECT_THAT(guiNotices[0], HasSubstr(step == EDIT_DISCARD_CUT_PLAY ? "F6 again" : "Ctrl+S again"));
            std::string shown;
            while (numGuiNotices > 0) {
                EXPECT_LE(DrawnRight(&shown), 800.0) << shown;
                GUI_PopNotice();
            }
            for (int32_t k = 0; k < MAP_CUT_KINDS; k++) {
                if ((kinds >> k) & 1) {
                    EXPECT_THAT(shown, HasSubstr(reasons[k]));
                }
            }
            // The editor's status band says it as well, within the screen
            // (drawn for a few kinds at a time, and all of them).
            if (__builtin_popcount(kinds) <= 2 || kinds == all) {
                EXPECT_LE(StatusRight(), 800.0) << editStatus;
                Edit_SayWhatWasCut();
                EXPECT_LE(StatusRight(), 800.0) << editStatus;
                EXPECT_THAT(editStatus, HasSubstr("Level cut on load: "));
            }
            if (HasFailure()) {
                return;
            }
        }
    }
}

// Notices queued before (a level's own warnings) fill the queue: what to
// do stays in it, in place of the last one as any notice would be, and
// no reason of what was cut takes its place.
TEST_F(LevelCutNoticeTest, WithTheQueueFullWhatToDoStaysInIt) {
    Map_ForgetCuts();
    Map_NoteCut(MAP_CUT_TRIGGERS);
    Map_NoteCut(MAP_CUT_NUL_LINES);
    numGuiNotices = 0;
    for (int32_t i = 0; i < GUI_MAX_NOTICES; i++) {
        GUI_Notice("A warning of the level's load", 2);
    }
    editDiscardWarned = EDIT_DISCARD_NONE;
    ASSERT_FALSE(Edit_MayWriteOver("Cut", EDIT_DISCARD_CUT_LEVEL));
    ASSERT_EQ(numGuiNotices, GUI_MAX_NOTICES);
    EXPECT_STREQ(guiNotices[GUI_MAX_NOTICES - 1], "Level cut on load: Ctrl+S again writes it over its file");
    // The status band names what was cut, as much as it shows.
    EXPECT_THAT(editStatus, HasSubstr("(1 triggers past"));
}

}  // namespace
