// The first game's level file: every line read into the tables and written
// back, the edge cases of each line, full tables, blocks cut short, and a
// level written after the map build.
#include <gmock/gmock.h>

#include <cstdio>
#include <string>

#include "editor/editor.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "tests/first/support/level_fixture.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#include "world/theme.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

const std::string kFixtures = std::string(testSourceDir) + "/tests/first/world/fixtures/";

class FirstLevelFileTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Prepare();
    }

    // The variables, the trigger types, three textures, three definitions
    // and two themes.
    static void Prepare() {
        // Each case's log is its own.
        std::remove("user/log." SYS_PROGRAM_WORD ".txt");
        Cfg_RegisterVariables();
        Cfg_Set("user_mapdir", 0, "maps/");
        WriteTextFile("maps/.keep", "");
        G_InitTriggerTypes();
        for (const char* texture : {"(black)", "concrete", "dirt"}) {
            GL_GetTexture(texture, false, true, false);
        }
        DefineEntity("player", AI_USER, MOVE_WALK, 0.0f);
        DefineEntity("crate", AI_NONE, MOVE_NONE, 0.0f);
        DefineEntity("turret", AI_AIM, MOVE_NONE, 0.0f);
        for (const char* theme : {"outside", "cellar"}) {
            Str_Copy(themes[numThemes++].name, theme, THEME_TEXT_LENGTH);
        }
    }

    // Reads a level text the way a level file is read.
    static void ReadLevel(const std::string& text) {
        WriteTextFile("level.txt", text);
        ASSERT_TRUE(Script_Load("level.txt", SCRIPT_LEVEL));
    }
};

TEST_F(FirstLevelFileTest, EveryLineIsWrittenBackInTheWritersOrder) {
    WriteTextFile("maps/Golden.map", ReadTextFile(kFixtures + "every_line.map"));
    // The editor's load reads the tables and builds nothing from them.
    editActive = 1;
    ASSERT_TRUE(Map_Load("Golden", false, false, true));

    // Spot checks of what was read.
    ASSERT_EQ(numMapLinedefs, 4);
    EXPECT_EQ(mapLinedefKinds[3], LINEDEF_MCEIL);
    EXPECT_FLOAT_EQ(mapLinedefs[3].x1, 300.0f);
    ASSERT_EQ(numMapPolygons, 2);
    EXPECT_EQ(mapPolygons[1].numPoints, 8);
    EXPECT_EQ(mapPolygons[1].shade, 1);
    EXPECT_EQ(mapPolygons[1].texture, 2);
    ASSERT_EQ(numMapTriggers, 10);
    EXPECT_EQ(mapTriggers[1].type, TRIGGER_DOOR);
    EXPECT_EQ(mapTriggers[1].xMin, 0);
    EXPECT_EQ(mapTriggers[1].xMax, 100);
    EXPECT_EQ(mapTriggers[1].yMin, 0);
    EXPECT_EQ(mapTriggers[1].yMax, 50);
    EXPECT_EQ(mapTriggers[2].linkClass, LNK_TRIGGER);
    EXPECT_FLOAT_EQ(mapTriggers[3].state, 2.5f);
    EXPECT_EQ(mapTriggers[4].number, 7);
    EXPECT_EQ(mapTriggers[5].number, G_EntityIndex("crate"));
    ASSERT_EQ(numMapMultitaps, 1);
    EXPECT_EQ(mapMultitaps[0].count, 8);
    EXPECT_EQ(mapMultitaps[0].kinds[2], 0);
    EXPECT_EQ(numMapLayers, 4);
    EXPECT_EQ(mapLayers[3].mode, 3);
    EXPECT_EQ(numMapMessages, 2);
    EXPECT_EQ(numEntities, 2);
    EXPECT_EQ(themeCurrent, 1);
    EXPECT_EQ(mapFodderList, 3);

    Map_Write("Out");
    EXPECT_EQ(ReadTextFile("maps/Out.map"), ReadTextFile(kFixtures + "every_line_written.map"));
    EXPECT_THAT(ReadLog(), HasSubstr("\t- Writing level Out"));
    // The written file reads back to the same file.
    ASSERT_TRUE(Map_Load("Out", false, false, true));
    Map_Write("Again");
    EXPECT_EQ(ReadTextFile("maps/Again.map"), ReadTextFile(kFixtures + "every_line_written.map"));
}

// A level that cannot be written says so to its caller (the editor's save
// reports it), and the file in its place is left as it was.
TEST_F(FirstLevelFileTest, AWriteThatFailsReportsIt) {
    WriteTextFile("maps/Golden.map", ReadTextFile(kFixtures + "every_line.map"));
    ASSERT_TRUE(Map_Load("Golden", false, false, true));
    EXPECT_TRUE(Map_Write("Out"));
    // A file stands where the folder should be: nothing can be written there.
    WriteTextFile("blocked", "kept");
    Cfg_Set("user_mapdir", 0, "blocked/");
    EXPECT_FALSE(Map_Write("Out"));
    EXPECT_THAT(ReadLog(), HasSubstr("Unable to write map"));
    EXPECT_EQ(ReadTextFile("blocked"), "kept");
}

// The map build appends walls and polygons, gives terminals without a
// target a type without a word, settles entities and places more: the
// file written afterwards is still the level as read.
TEST_F(FirstLevelFileTest, AfterTheMapBuildOnlyWhatWasReadIsWritten) {
    WriteTextFile("maps/Golden.map", ReadTextFile(kFixtures + "every_line.map"));
    ASSERT_TRUE(Map_Load("Golden", false, false, true));

    Map_MakeLinedef(&mapLinedefs[numMapLinedefs++], -500, 0, -500, 900, true);
    mapPolygons[numMapPolygons] = mapPolygons[0];
    numMapPolygons++;
    mapTriggers[6].type = TRIGGER_UNLINKED_TERMINAL;
    mapTriggers[6].xMax += 40;
    mapTriggers[numMapTriggers] = mapTriggers[0];
    numMapTriggers++;
    entities[0].y -= 30.0f;
    entities[numEntities] = entities[0];
    numEntities++;
    players[0].x = 999.0f;

    Map_Write("Out");
    EXPECT_EQ(ReadTextFile("maps/Out.map"), ReadTextFile(kFixtures + "every_line_written.map"));

    // Messages shown in glyph codes are written as the level gave them.
    char glyphs[MAP_TEXT_LENGTH];
    Str_Copy(glyphs, "Mind_the_gap.", sizeof(glyphs));
    GL_TextToGlyphs(glyphs);
    EXPECT_STREQ(mapMessages[0].lines[1], glyphs);
    EXPECT_STREQ(mapMessages[0].texts[1], "Mind_the_gap.");
}

// A level comes from anyone: its CVAR lines reach only the level's own
// variables and the progress variables it passes on.
TEST_F(FirstLevelFileTest, ALevelSetsOnlyItsOwnVariables) {
    WriteTextFile("maps/Strange.map",
                  "CVAR map_title Strange\nCVAR vid_width 10\nCVAR user_mapdir /etc/\nCVAR _x_cp3 1\n"
                  "CVAR snd_song tension\nPLIXO_END\n");
    ASSERT_TRUE(Map_Load("Strange", false, false, true));
    EXPECT_STREQ(Cfg_GetString("map_title"), "Strange");
    EXPECT_STREQ(Cfg_GetString("snd_song"), "tension");
    EXPECT_EQ(Cfg_GetInt("vid_width"), 1920);
    EXPECT_STREQ(Cfg_GetString("user_mapdir"), "maps/");
    EXPECT_EQ(Cfg_GetInt("_x_cp3"), 1);
    std::string log = ReadLog();
    EXPECT_THAT(log, HasSubstr("**WARNING [Map_ParseLevelCvar]: Not a level variable [value: vid_width]"));
    EXPECT_THAT(log, HasSubstr("Not a level variable [value: user_mapdir]"));
}

// A level that names no theme (or one the game lacks) is written naming
// none, and neither its load nor its writing says a word about "NULL".
// Started, it shows the first theme, yet it still names none when written
// and read back.
TEST_F(FirstLevelFileTest, ALevelWithoutAThemeIsWrittenWithout) {
    WriteTextFile("maps/Plain.map", "CVAR map_scheme NULL\nPLIXO_END\n");
    editActive = 1;
    ASSERT_TRUE(Map_Load("Plain", false, false, true));
    EXPECT_EQ(themeCurrent, -1);
    Map_Write("Out");
    EXPECT_THAT(ReadTextFile("maps/Out.map"), HasSubstr("\nCVAR map_scheme NULL\n"));
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));

    editActive = 0;
    for (const char* level : {"Out", "Again"}) {
        ASSERT_TRUE(Map_Load(level, false, false, true)) << level;
        G_StartLevel();
        EXPECT_STREQ(G_CurrentTheme().name, "outside") << level;
        Map_Write("Again");
        EXPECT_THAT(ReadTextFile("maps/Again.map"), HasSubstr("\nCVAR map_scheme NULL\n")) << level;
    }
}

TEST_F(FirstLevelFileTest, AnUnwritableLevelIsReportedAndNothingIsWritten) {
    Cfg_Set("user_mapdir", 0, "no/such/folder/");
    Map_Write("Out");
    EXPECT_THAT(ReadLog(), HasSubstr("**WARNING [Map_Write]: Unable to write map [value: no/such/folder/Out.map]"));
    EXPECT_FALSE(FileExists("no/such/folder/Out.map"));
}

TEST_F(FirstLevelFileTest, LinedefWithTwoNumbersEndsAtTheOrigin) {
    ReadLevel("LINEDEF 10 20\nLINEDEF 0 0 10 0 7\n");
    ASSERT_EQ(numMapLinedefs, 2);
    const Linedef& l = mapLinedefs[0];
    EXPECT_FLOAT_EQ(l.x1, 0.0f);
    EXPECT_FLOAT_EQ(l.y1, 0.0f);
    EXPECT_FLOAT_EQ(l.x2, 10.0f);
    EXPECT_FLOAT_EQ(l.y2, 20.0f);
    EXPECT_EQ(mapLinedefKinds[0], 0);
    EXPECT_EQ(mapLinedefObjects[0], -1);
    // Other kinds are kept as read.
    EXPECT_EQ(mapLinedefKinds[1], 7);
}

TEST_F(FirstLevelFileTest, PolygonsKeepEightPointsAndNeedThree) {
    std::string twenty = "POLYGON concrete 1 0\n";
    for (int i = 0; i < 20; i++) {
        twenty += "POLYPOINT " + std::to_string(i * 10) + " " + std::to_string(i) + "\n";
    }
    twenty += "POLYGON_END\n";
    ReadLevel(twenty + "POLYGON dirt 0 0\nPOLYPOINT 0 0\nPOLYPOINT 5 5\nPOLYGON_END\n" +
          "POLYGON dirt 0 3\nPOLYPOINT 0 0\nFOO 1 1\nPOLYPOINT 5 5\nPOLYPOINT 5 0\nPOLYGON_END\n");
    ASSERT_EQ(numMapPolygons, 2);
    EXPECT_EQ(mapPolygons[0].numPoints, 8);
    EXPECT_FLOAT_EQ(mapPolygons[0].points[7][0], 70.0f);
    // The two-point polygon's slot went to the next one.
    EXPECT_EQ(mapPolygons[1].numPoints, 3);
    EXPECT_EQ(mapPolygons[1].shade, 1);
    std::string log = ReadLog();
    // Once for the polygon, however many points it drops.
    EXPECT_EQ(LogLineCount("**WARNING [Map_ParsePolygon]: Texture shape already full [value: concrete]"), 1);
    EXPECT_THAT(log, HasSubstr("**WARNING [Map_ParsePolygon]: Polygon requires minimum of 3 polypoints"));
    EXPECT_THAT(log, Not(HasSubstr("FOO")));
}

// A texture the game does not know (a typo, a picture not made yet, a
// modification's) is read as the fallback slot, but the polygon keeps the
// name the level gave and is written back under it, after the map build
// too; a known texture is written as before.
TEST_F(FirstLevelFileTest, APolygonOfAnUnknownTextureIsWrittenBackUnderItsName) {
    const std::string polygons = "POLYGON no_such_texture 2 1\nPOLYPOINT 0 0\nPOLYPOINT 10 0\nPOLYPOINT 10 10\n"
                                 "POLYGON_END\n"
                                 "POLYGON concrete 0 0\nPOLYPOINT 0 0\nPOLYPOINT 5 5\nPOLYPOINT 5 0\nPOLYGON_END\n";
    WriteTextFile("maps/Odd.map", polygons + "PLIXO_END\n");
    ASSERT_TRUE(Map_Load("Odd", false, false, true));
    EXPECT_THAT(ReadLog(), HasSubstr("no_such_texture"));
    ASSERT_GE(numMapPolygons, 2);
    EXPECT_EQ(mapPolygons[0].texture, 0);
    EXPECT_STREQ(mapPolygons[0].missingTexture, "no_such_texture");
    EXPECT_STREQ(mapPolygons[1].missingTexture, "");
    Map_Write("Out");
    std::string written = ReadTextFile("maps/Out.map");
    EXPECT_THAT(written, HasSubstr(polygons));
    EXPECT_THAT(written, Not(HasSubstr("(black)")));
}

TEST_F(FirstLevelFileTest, AnchorBeyondThePolygonCountsAsPointZeroAndIsKept) {
    ReadLevel("POLYGON concrete 12 0\nPOLYPOINT 0 0\nPOLYPOINT 5 5\nPOLYPOINT 5 0\nPOLYGON_END\n"
              "POLYGON concrete -1 0\nPOLYPOINT 0 0\nPOLYPOINT 5 5\nPOLYPOINT 5 0\nPOLYGON_END\n"
              "POLYGON concrete 2 0\nPOLYPOINT 0 0\nPOLYPOINT 5 5\nPOLYPOINT 5 0\nPOLYGON_END\n");
    ASSERT_EQ(numMapPolygons, 3);
    EXPECT_EQ(Map_PolygonAnchor(&mapPolygons[0]), 0);
    EXPECT_EQ(Map_PolygonAnchor(&mapPolygons[1]), 0);
    EXPECT_EQ(Map_PolygonAnchor(&mapPolygons[2]), 2);
    Map_Write("Out");
    std::string written = ReadTextFile("maps/Out.map");
    EXPECT_THAT(written, HasSubstr("POLYGON concrete 12 0\n"));
    EXPECT_THAT(written, HasSubstr("POLYGON concrete -1 0\n"));
}

TEST_F(FirstLevelFileTest, TriggerLines) {
    struct Case {
        const char* line;
        bool counted;
        const char* warning;  // empty: none
    };
    const Case cases[] = {
        {"TRIGGER 10 0 10 50 0 always NULL NONE 0", false, "Invalid trigger; Width and height must be defined"},
        {"TRIGGER 10 5 60 5 0 always NULL NONE 0", false, "Invalid trigger; Width and height must be defined"},
        {"TRIGGER 0 0 10 10 0 lift NULL NONE 0", false, "**WARNING [G_TriggerIndex]: Unknown trigger [value: lift]"},
        {"TRIGGER 0 0 10 10 0 always NULL none 0", true,
         "**WARNING [Map_ParseTrigger]: Unknown trigger link class [value: none]"},
        {"TRIGGER 0 0 10 10 0 fishtank NULL NONE 0", true, ""},
        {"TRIGGER 0 0 10 10 0 spawner ghost NONE 0", true, "**WARNING [G_EntityIndex]: Unknown entity [value: ghost]"},
        {"TRIGGER 0 0 10 10 0 rotaway 3x NONE 0", true, ""},
        {"TRIGGER 0 0 10 10 0", false, "**WARNING [Map_ParseTrigger]: Unknown trigger [value: TRIGGER 0 0 10 10 0]\n"},
        {"TRIGGER 0 0 10 10 0 always", true, "**WARNING [Map_ParseTrigger]: Unknown trigger link class\n"},
        {"TRIGGER 0 0 10 10 0 layer high NONE 0", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ResetEngineState();
        Prepare();
        ReadLevel(std::string(c.line) + "\n");
        EXPECT_EQ(numMapTriggers, c.counted ? 1 : 0);
        std::string log = ReadLog();
        if (c.warning[0]) {
            EXPECT_THAT(log, HasSubstr(c.warning));
        } else {
            EXPECT_THAT(log, Not(HasSubstr("WARNING")));
        }
    }
    EXPECT_EQ(mapTriggers[0].type, TRIGGER_LAYER);
    EXPECT_FLOAT_EQ(mapTriggers[0].state, 0.0f);

    ResetEngineState();
    Prepare();
    ReadLevel("TRIGGER 0 0 10 10 0 always NULL none 0\nTRIGGER 0 0 10 10 0 fishtank NULL NONE 0\n"
              "TRIGGER 0 0 10 10 0 rotaway 3x NONE 0\nTRIGGER 0 0 10 10 0 spawner crate LNK_ENTITY 0\n"
              "TRIGGER 0 0 10 10 0 always\n");
    EXPECT_EQ(mapTriggers[0].linkClass, LNK_NONE);
    EXPECT_EQ(mapTriggers[1].number, -1);
    // A value with letters after its number is no number.
    EXPECT_EQ(mapTriggers[2].number, 0);
    EXPECT_EQ(mapTriggers[3].number, G_EntityIndex("crate"));
    EXPECT_EQ(mapTriggers[3].object, -1);
    EXPECT_STREQ(mapTriggers[3].value, "crate");
    // A line cut short after its type word reads with no value. It is
    // written back as read, as are the lower-case class word and corners
    // in another order than the writer's, while the trigger is unchanged;
    // changed, it is written whole.
    EXPECT_STREQ(mapTriggers[4].value, "NULL");
    Map_Write("Out");
    // No player was placed: none is written.
    std::string written = ReadTextFile("maps/Out.map");
    EXPECT_THAT(written, HasSubstr("TRIGGER 0 0 10 10 0 always NULL none 0\n"));
    EXPECT_THAT(written, HasSubstr("TRIGGER 0 0 10 10 0 fishtank NULL NONE 0\n"));
    EXPECT_THAT(written, HasSubstr("TRIGGER 0 0 10 10 0 always\nPLIXO_END\n"));
    mapTriggers[4].extra = 2;
    Map_Write("Out");
    EXPECT_THAT(ReadTextFile("maps/Out.map"), HasSubstr("TRIGGER 0 10 10 0 0 always NULL NONE 2\nPLIXO_END\n"));

    ResetEngineState();
    Prepare();
    ReadLevel("TRIGGER 0 0 10 10 0 layer 2x NONE 0\n");
    EXPECT_FLOAT_EQ(mapTriggers[0].state, 0.0f);
}

TEST_F(FirstLevelFileTest, FromTheFourthLayerOnTheModeIsThreeUnlessASequencePlays) {
    const std::string layers = "LAYER 0 0 0 0 a 1\nLAYER 0 0 0 0 b 2\nLAYER 0 0 0 0 c 0\nLAYER 0 0 0 0 d 1\n";
    ReadLevel(layers);
    ASSERT_EQ(numMapLayers, 4);
    EXPECT_EQ(mapLayers[2].mode, 0);
    EXPECT_EQ(mapLayers[3].mode, 3);

    ResetEngineState();
    Prepare();
    seqActive = 1;
    ReadLevel(layers);
    EXPECT_EQ(mapLayers[3].mode, 1);
    // Unchanged, the layer comes back as read; changed, the writer holds
    // the level to three strips whatever the table says.
    Map_Write("Out");
    EXPECT_THAT(ReadTextFile("maps/Out.map"), HasSubstr("LAYER 0 0 0 0 d 1\n"));
    mapLayers[3].parallax = 5;
    Map_Write("Out");
    EXPECT_THAT(ReadTextFile("maps/Out.map"), HasSubstr("LAYER 5 0 0 0 d 3\n"));
    EXPECT_EQ(mapLayers[3].mode, 3);
}

TEST_F(FirstLevelFileTest, MessageBlocksKeepEightLinesAndReportOtherWords) {
    std::string text = "MESSAGE\n";
    for (int i = 0; i < 10; i++) {
        text += "MESSAGE_LINE Line_" + std::to_string(i) + "\n";
    }
    text += "MESSAGE_TEXT oops\nMESSAGE_END\n";
    editActive = 1;
    ReadLevel(text);
    ASSERT_EQ(numMapMessages, 1);
    EXPECT_EQ(mapMessages[0].count, 8);
    // In the editor the lines stay as given.
    EXPECT_STREQ(mapMessages[0].lines[7], "Line_7");
    EXPECT_THAT(ReadLog(), HasSubstr("**WARNING [Map_ParseMessage]: Invalid message function [value: MESSAGE_TEXT]"));
}

// Triggers show messages by their number: a message whose one line has no
// word keeps its place and that line, in the file and read back.
TEST_F(FirstLevelFileTest, AMessageWithoutLinesKeepsItsPlace) {
    ReadLevel("MESSAGE\nMESSAGE_LINE\nMESSAGE_END\nMESSAGE\nMESSAGE_LINE Second\nMESSAGE_END\n");
    ASSERT_EQ(numMapMessages, 2);
    Map_Write("Out");
    const char* messages = "MESSAGE\nMESSAGE_LINE\nMESSAGE_END\nMESSAGE\nMESSAGE_LINE Second\nMESSAGE_END\n";
    EXPECT_THAT(ReadTextFile("maps/Out.map"), HasSubstr(messages));
    ResetEngineState();
    Prepare();
    ReadLevel(ReadTextFile("maps/Out.map"));
    EXPECT_EQ(numMapMessages, 2);
    EXPECT_EQ(mapMessages[0].count, 1);
    EXPECT_STREQ(mapMessages[1].texts[0], "Second");
    Map_Write("Again");
    EXPECT_EQ(ReadTextFile("maps/Again.map"), ReadTextFile("maps/Out.map"));
}

// The writer truncates the ends of a line drawn in the editor; a line
// whose ends then share an x is vertical, which the reader keeps lower end
// first. Written in that order, it reads back and writes the same. A line
// read so comes back as read while it is unchanged.
TEST_F(FirstLevelFileTest, ALineThatTruncatesToVerticalIsWrittenLowerEndFirst) {
    ReadLevel("LINEDEF 400 505 400.25 0 0\n");
    ASSERT_EQ(numMapLinedefs, 1);
    Map_MakeLinedef(&mapLinedefs[numMapLinedefs++], 500, 505, 500.25f, 0, true);
    Map_Write("Out");
    EXPECT_THAT(ReadTextFile("maps/Out.map"), HasSubstr("LINEDEF 400 505 400.25 0 0\nLINEDEF 500 0 500 505 0\n"));
    ResetEngineState();
    Prepare();
    ReadLevel(ReadTextFile("maps/Out.map"));
    Map_Write("Again");
    EXPECT_EQ(ReadTextFile("maps/Again.map"), ReadTextFile("maps/Out.map"));
}

TEST_F(FirstLevelFileTest, FullTablesDropFurtherLines) {
    struct Case {
        const char* what;
        std::string line;
        int count;
        int (*counter)();
        const char* warning;
    };
    const Case cases[] = {
        {"linedefs", "LINEDEF 0 0 10 10 0\n", MAP_FILE_LINEDEFS, [] { return (int)numMapLinedefs; },
         "**WARNING [Map_ParseLinedef]: Linedefs full [value: 256]"},
        {"polygons", "POLYGON concrete 0 0\nPOLYPOINT 0 0\nPOLYPOINT 1 0\nPOLYPOINT 1 1\nPOLYGON_END\n",
         MAP_FILE_POLYGONS, [] { return (int)numMapPolygons; },
         "**WARNING [Map_ParsePolygon]: Texture polygons full [value: 768]"},
        {"triggers", "TRIGGER 0 0 10 10 0 always NULL NONE 0\n", MAP_FILE_TRIGGERS, [] { return (int)numMapTriggers; },
         "**WARNING [Map_ParseTrigger]: Triggers full [value: 512]"},
        {"layers", "LAYER 0 0 0 0 sky 0\n", MAP_MAX_LAYERS, [] { return (int)numMapLayers; },
         "**WARNING [Map_ParseLayer]: Layers full [value: 24]"},
        {"multitaps", "MULTITAP\nLINK 0 LNK_ENTITY\nMULTITAP_END\n", MAP_MAX_MULTITAPS,
         [] { return (int)numMapMultitaps; }, "**WARNING [Map_ParseMultitap]: Multitaps full [value: 70]"},
        {"messages", "MESSAGE\nMESSAGE_LINE Hi\nMESSAGE_END\n", MAP_MAX_MESSAGES, [] { return (int)numMapMessages; },
         "**WARNING [Map_ParseMessage]: Messages full [value: 32]"},
        {"entities", "ENTITY_SET crate 0 0 0 0\n", ENTITY_MAX_PLACED, [] { return (int)numEntities; },
         "**WARNING [G_ParseEntitySet]: Entities full [value: 256]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetEngineState();
        Prepare();
        // Ten lines too many: the full table is reported once for the level.
        std::string text;
        for (int i = 0; i < c.count + 10; i++) {
            text += c.line;
        }
        Str_Copy(mapName, "Full", sizeof(mapName));
        ReadLevel(text);
        EXPECT_EQ(c.counter(), c.count);
        EXPECT_EQ(LogLineCount(c.warning), 1);
        // The level is known to be cut, and by how much.
        char cut[128];
        EXPECT_TRUE(Map_CutFrom("Full", cut, sizeof(cut)));
        EXPECT_EQ(std::string(cut), "10 " + std::string(c.what) + " past " + std::to_string(c.count));
    }
    // A polygon's points past eight, and a player past the entities: only
    // the points are cut.
    ResetEngineState();
    Prepare();
    std::string text = "POLYGON concrete 0 0\n";
    for (int i = 0; i < 20; i++) {
        text += "POLYPOINT " + std::to_string(i) + " 0\n";
    }
    text += "POLYGON_END\n";
    for (int i = 0; i < ENTITY_MAX_PLACED; i++) {
        text += "ENTITY_SET crate 0 0 0 0\n";
    }
    Str_Copy(mapName, "Full", sizeof(mapName));
    ReadLevel(text + "ENTITY_SET player 10 10 0 0\n");
    char cut[128];
    EXPECT_TRUE(Map_CutFrom("Full", cut, sizeof(cut)));
    EXPECT_STREQ(cut, "12 polygon points past 8");
    EXPECT_FLOAT_EQ(players[0].x, 10.0f);
    // A level within every table is not cut.
    ResetEngineState();
    Prepare();
    Str_Copy(mapName, "Full", sizeof(mapName));
    ReadLevel("LINEDEF 0 0 10 10 0\nTRIGGER 0 0 10 10 0 always NULL NONE 0\n");
    EXPECT_FALSE(Map_CutFrom("Full", cut, sizeof(cut)));
}

TEST_F(FirstLevelFileTest, BlocksCutShortByTheEndOfTheFileEndThere) {
    struct Case {
        const char* what;
        const char* text;
    };
    const Case cases[] = {
        {"polygon", "POLYGON concrete 0 0\nPOLYPOINT 0 0\nPOLYPOINT 1 0\nPOLYPOINT 1 1\n"},
        {"multitap", "MULTITAP\nLINK 3 LNK_TRIGGER\n"},
        {"message", "MESSAGE\nMESSAGE_LINE Hello\n"},
        {"end marker", "MULTITAP\nLINK 3 LNK_TRIGGER\nPLIXO_END\nLINEDEF 0 0 1 1 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetEngineState();
        Prepare();
        ReadLevel(c.text);
        EXPECT_EQ(numMapPolygons + numMapMultitaps + numMapMessages, 1);
        EXPECT_EQ(numMapLinedefs, 0);
    }
}

// The first game reads its levels through the shared line readers, so a
// line missing its numbers is refused here as in the sequel.
TEST_F(FirstLevelFileTest, LinesMissingTheirNumbersAreRefused) {
    struct Case {
        const char* what;
        const char* text;
        const char* warning;
    };
    const Case cases[] = {
        {"link", "MULTITAP\nLINK\nLINK 2 LNK_TRIGGER\nMULTITAP_END\n", "Incomplete multitap link"},
        {"polygon point",
         "POLYGON concrete 0 0\nPOLYPOINT 0 0\nPOLYPOINT 7\nPOLYPOINT 1 0\nPOLYPOINT 1 1\nPOLYGON_END\n",
         "Incomplete polygon point"},
        {"layer", "LAYER sky 1 2\n", "Incomplete layer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetEngineState();
        Prepare();
        ReadLevel(c.text);
        EXPECT_THAT(ReadLog(), HasSubstr(c.warning));
    }
    EXPECT_EQ(numMapLayers, 0);
    // The multitap keeps its one whole link, the polygon its three points.
    ResetEngineState();
    Prepare();
    ReadLevel(cases[0].text);
    ASSERT_EQ(numMapMultitaps, 1);
    EXPECT_EQ(mapMultitaps[0].count, 1);
    EXPECT_EQ(mapMultitaps[0].targets[0], 2);
    ReadLevel(cases[1].text);
    ASSERT_EQ(numMapPolygons, 1);
    EXPECT_EQ(mapPolygons[0].numPoints, 3);
}

// Level names come from files the player may have been given: a level's
// next level and the level load stay inside the level folder.
TEST_F(FirstLevelFileTest, LevelNamesOutsideTheLevelFolderAreRefused) {
    Cfg_Set("map_nextmap", 0, "Level_2");
    ReadLevel("CVAR map_nextmap ../../user/secret\n");
    EXPECT_STREQ(Cfg_GetString("map_nextmap"), "Level_2");
    // Written, the level would lead to the one it was loaded by: it has no
    // next level of its own, and only the refused line is written, as
    // read, nor more when the file so written is loaded and written again
    // (below).
    Map_Write("Out");
    EXPECT_THAT(ReadTextFile("maps/Out.map"), Not(HasSubstr("CVAR map_nextmap Level_")));
    EXPECT_THAT(ReadTextFile("maps/Out.map"), HasSubstr("CVAR map_nextmap ../../user/secret\n"));
    ReadLevel("CVAR map_nextmap Level_3\n");
    EXPECT_STREQ(Cfg_GetString("map_nextmap"), "Level_3");
    WriteTextFile("Outside.map", "LINEDEF 0 0 10 0 0\n");
    for (const char* name : {"../Outside", "/Outside", "sub\\Level"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Map_Load(name, false, false, true));
    }
    EXPECT_EQ(numMapLinedefs, 0);
    EXPECT_THAT(ReadLog(), HasSubstr("Level name outside the level folder"));

    ASSERT_TRUE(Map_Load("Out", false, false, true));
    Map_Write("Again");
    EXPECT_EQ(ReadTextFile("maps/Again.map"), ReadTextFile("maps/Out.map"));
}

}  // namespace
