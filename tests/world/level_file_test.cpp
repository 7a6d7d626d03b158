// Level files: every line form read into the tables, the warnings of bad
// lines, and the writer that gives the file back.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "game/entity.h"
#include "game/fodder.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "tests/game/game_test_support.h"
#include "tests/support/test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"
#include "world/map_kept.h"
#include "world/theme.h"

namespace {

// Collects the warnings in the order they were logged, so a test can compare the whole list at
// once and catch an extra, missing or misplaced warning.
std::vector<std::string> WarningLines() {
    std::vector<std::string> warnings;
    for (const std::string& line : ReadLogLines()) {
        // The prefix is 11 characters long. compare() shortens the count on a shorter line, so a
        // short or empty log line simply differs and is passed over.
        if (line.compare(0, 11, "**WARNING [") == 0) {
            warnings.push_back(line);
        }
    }
    return warnings;
}

// Shared ground for the tests: a loaded test world, editor mode on, and a level folder of maps/,
// so that Map_Write("copy") ends up in maps/copy.map. Tests that need play mode or a reset engine
// set these again themselves.
class LevelFileTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadTestWorld();
        editActive = 1;
        Cfg_Set("user_mapdir", 0, "maps/");
        // Makes sure the maps/ folder exists before a test writes a level into it; Map_Write fails
        // when its folder is missing, as the last test shows.
        WriteTextFile("maps/.keep", "");
    }
    // Reads a level made of the given lines and returns the warnings it
    // left.
    std::vector<std::string> ReadLevel(const std::string& lines) {
        // Starts a new log, so the warnings returned are those of this read alone. The result is
        // ignored, since there may be no log yet.
        std::remove(("user/log." SYS_PROGRAM_WORD ".txt"));
        // The name case.map matters: Script_Load puts it into its own warnings as [event:
        // case.map], and the expected texts below contain it.
        WriteTextFile("case.map", "//PLIXO_START\n" + lines + "PLIXO_END\n");
        // EXPECT, not ASSERT: the ASSERT macros return without a value and cannot be used in a
        // function that returns a vector.
        EXPECT_TRUE(Script_Load("case.map", SCRIPT_PLAIN));
        return WarningLines();
    }
};

// The counts show that each kind of record really reached its table, so a match of the two files
// cannot come from a level that was read as nothing. The last check shows that a successful write
// leaves no temporary file behind.
TEST_F(LevelFileTest, RoundTripIsByteForByte) {
    std::string fixture = WorldFixture("roundtrip.map");
    ASSERT_TRUE(LoadTestLevel(fixture));
    EXPECT_EQ(WarningLines().size(), 0u) << ReadLog();
    EXPECT_EQ(numMapMessages, 2);
    EXPECT_EQ(numMapLayers, 4);
    EXPECT_EQ(numMapLinedefs, 3);
    EXPECT_EQ(numMapPolygons, 2);
    EXPECT_EQ(numMapMultitaps, 1);
    EXPECT_EQ(numMapTriggers, 9);
    EXPECT_EQ(numEntities, 3);

    ASSERT_TRUE(Map_Write("copy"));
    EXPECT_EQ(ReadTextFile("maps/copy.map"), ReadTextFile(fixture));
    EXPECT_FALSE(FileExists("maps/copy.map.tmp"));
}

TEST_F(LevelFileTest, ReadsEachFieldWhereItBelongs) {
    ASSERT_TRUE(LoadTestLevel(WorldFixture("roundtrip.map")));
    // The linedef tables run in parallel: index 1 in mapLinedefs, mapLinedefKinds,
    // mapLinedefFloors and mapLinedefObjects is the same line of the file.
    const Linedef& ceiling = mapLinedefs[1];
    EXPECT_FLOAT_EQ(ceiling.x1, -100.0f);
    EXPECT_EQ(mapLinedefKinds[1], 1);
    EXPECT_EQ(mapLinedefFloors[1], 1);  // roof
    EXPECT_EQ(mapLinedefObjects[1], -1);

    const MapPolygon& wall = mapPolygons[0];
    // The expected texture is looked up by name, so the test does not depend on the slot the
    // texture happens to get.
    EXPECT_EQ(wall.texture, GL_GetTexture("brick_wall", false, false, false));
    EXPECT_EQ(wall.anchor, -1);
    EXPECT_EQ(wall.shade, 1);
    EXPECT_EQ(wall.tagged, 1);
    EXPECT_EQ(wall.numPoints, 4);

    EXPECT_EQ(mapLayers[1].parallax, 20);
    EXPECT_EQ(mapLayers[1].offset, 200);
    EXPECT_EQ(mapLayers[1].driftY, -1);
    EXPECT_EQ(mapLayers[2].mode, 4);
    EXPECT_STREQ(mapLayerNames[2], "city");

    EXPECT_EQ(mapMultitaps[0].count, 2);
    EXPECT_EQ(mapMultitaps[0].kinds[1], LNK_TRIGGER);
    // Only two links were read, so the slot at index 2 is past the count and holds -1, a value
    // apart from the link classes.
    EXPECT_EQ(mapMultitaps[0].kinds[2], -1);

    const Trigger& exit = mapTriggers[0];
    EXPECT_EQ(exit.type, TRIGGER_EXIT);
    EXPECT_EQ(exit.linkClass, LNK_TRIGGER);
    EXPECT_EQ(exit.object, -1);
    EXPECT_EQ(exit.clock, 1);
    EXPECT_EQ(mapTriggers[1].link, -2);
    // For a fodder trigger the word where others have a link class is a count. It goes to aux, and
    // linkClass stays LNK_NONE; the "fodder counts" case below tests its range.
    EXPECT_EQ(mapTriggers[2].aux, 7);
    EXPECT_EQ(mapTriggers[2].linkClass, LNK_NONE);
    EXPECT_EQ(mapTriggers[2].number, 0);  // the fodder list "street"
    EXPECT_EQ(mapTriggers[2].extra, 10);
    EXPECT_EQ(mapTriggers[5].linkClass, LNK_CUSTOM);
    EXPECT_EQ(mapTriggers[5].number, 1);  // the theme "rainy"
    // An entity name is resolved twice over: as the trigger's number and as the definition of the
    // entity record held inside the trigger.
    EXPECT_EQ(mapTriggers[7].number, G_EntityIndex("crate"));
    EXPECT_EQ(mapTriggers[7].entity.def, G_EntityIndex("crate"));
    EXPECT_EQ(mapTriggers[8].number, 7);  // SPARK
}

// One bad or boundary line form per row: the warnings exactly as logged,
// and what the tables hold afterwards.
struct ParseCase {
    // Shown through SCOPED_TRACE, so that a failure inside the loop names its row.
    const char* name;
    // The level's lines without the start and end markers, which ReadLevel puts around them.
    std::string lines;
    // Compared as a whole vector, so the order and the number of warnings count as much as their
    // text. An empty list demands a silent read.
    std::vector<std::string> warnings;
    // Runs right after the read, while the global tables still hold this case. A failed ASSERT in
    // it leaves only the lambda, so the loop goes on to the next row.
    std::function<void()> check;
};

// A full table has two effects to tell apart. A single line past the limit is dropped. A block
// refused for a full table is not entered, so its inner lines reach Script_Load as commands of
// their own: polygon 3201 gives three invalid POLYPOINT and one invalid END, while an empty
// multitap 71 or message 33 gives one invalid END.
TEST_F(LevelFileTest, ParserWarningsAndLimits) {
    const std::string point = "POLYPOINT 0 0\n";
    // The smallest polygon the parser takes. All three points lie at 0 0, which is enough, as the
    // number of points is what is tested here, not the shape.
    const std::string triangle = "POLYGON metal 0 0 0 0\n" + Repeat(point, 3) + "END\n";
    const ParseCase cases[] = {
        {"257 linedefs", Repeat("LINEDEF 0 0 10 0 0 ground\n", 257),
         {"**WARNING [Map_ParseLinedef]: Linedefs full [value: 256]"},
         [] { EXPECT_EQ(numMapLinedefs, 256); }},
        {"two-point polygon", "POLYGON brick_wall 0 0 0 0\nPOLYPOINT 0 0\nPOLYPOINT 1 1\nEND\n" + triangle,
         {"**WARNING [Map_ParsePolygon]: Polygon requires minimum of 3 polypoints [value: brick_wall]"},
         [] {
             // The two-point polygon gives its slot back: the triangle read after it is at index
             // 0, not 1.
             EXPECT_EQ(numMapPolygons, 1);
             EXPECT_EQ(mapPolygons[0].texture, GL_GetTexture("metal", false, false, false));
         }},
        // However many points a polygon drops, it is reported once.
        {"twenty points and twelve", "POLYGON metal 0 0 0 0\n" + Repeat(point, 20) + "END\n" +
                                         "POLYGON brick_wall 0 0 0 0\n" + Repeat(point, 12) + "END\n",
         {"**WARNING [Map_ParsePolygon]: Texture shape already full [value: metal]",
          "**WARNING [Map_ParsePolygon]: Texture shape already full [value: brick_wall]"},
         [] {
             // Both polygons are kept with their first 8 points, from 20 and from 12. The report
             // is made for each polygon, so two polygons give two warnings, unlike the full report
             // of a table.
             EXPECT_EQ(mapPolygons[0].numPoints, 8);
             EXPECT_EQ(mapPolygons[1].numPoints, 8);
         }},
        {"3201 polygons", Repeat(triangle, 3201),
         {"**WARNING [Map_ParsePolygon]: Texture polygons full [value: 3200]",
          "**WARNING [Script_Load]: Invalid command [value: POLYPOINT] [event: case.map]",
          "**WARNING [Script_Load]: Invalid command [value: POLYPOINT] [event: case.map]",
          "**WARNING [Script_Load]: Invalid command [value: POLYPOINT] [event: case.map]",
          "**WARNING [Script_Load]: Invalid command [value: END] [event: case.map]"},
         [] { EXPECT_EQ(numMapPolygons, 3200); }},
        {"zero width", "TRIGGER 10 0 10 50 1 exit NULL NONE 0\nTRIGGER 0 10 50 10 1 exit NULL NONE 0\n",
         {"**WARNING [Map_ParseTrigger]: Invalid trigger; Width and height must be defined [value: TRIGGER 10 0 10 "
          "50 1 exit NULL NONE 0]",
          "**WARNING [Map_ParseTrigger]: Invalid trigger; Width and height must be defined [value: TRIGGER 0 10 50 10 "
          "1 exit NULL NONE 0]"},
         [] { EXPECT_EQ(numMapTriggers, 0); }},
        {"corners in any order",
         "TRIGGER 100 200 228 72 0 exit NULL NONE 0\nTRIGGER 228 72 100 200 0 exit NULL NONE 0\n"
         "TRIGGER 100 72 228 200 0 exit NULL NONE 0\nTRIGGER 228 200 100 72 0 exit NULL NONE 0\n",
         {},
         [] {
             // The four lines give the same rectangle from each of its corners in turn. Whichever
             // comes first, the smaller x and y become the minimum: 228 72 100 200 is stored as x
             // 100 to 228 and y 72 to 200.
             ASSERT_EQ(numMapTriggers, 4);
             for (int i = 0; i < 4; i++) {
                 const Trigger& t = mapTriggers[i];
                 EXPECT_EQ(t.xMin, 100);
                 EXPECT_EQ(t.xMax, 228);
                 EXPECT_EQ(t.yMin, 72);
                 EXPECT_EQ(t.yMax, 200);
             }
         }},
        {"unknown class word", "TRIGGER 0 0 10 10 1 exit NULL LNK_FOO 0\n",
         {"**WARNING [Map_ParseTrigger]: Unknown trigger link class [value: LNK_FOO]"},
         [] {
             // An unknown link class costs the trigger only its class; it is still stored, with
             // LNK_NONE. An unknown type, in the next case, drops the whole line.
             ASSERT_EQ(numMapTriggers, 1);
             EXPECT_EQ(mapTriggers[0].linkClass, LNK_NONE);
         }},
        // One line, one word of it.
        {"unknown type", "TRIGGER 0 0 10 10 1 Exit NULL NONE 0\n",
         {"**WARNING [Map_ParseTrigger]: Unknown trigger [value: Exit]"},
         [] { EXPECT_EQ(numMapTriggers, 0); }},
        {"fodder counts", "TRIGGER 0 0 10 10 1 manhole street 7 10\nTRIGGER 0 0 10 10 1 squad street 20 10\n"
                          "TRIGGER 0 0 10 10 1 squad street -3 10\nTRIGGER 0 0 10 10 1 manhole NONE NONE 10\n",
         {},
         [] {
             // The count is held to the range 0 to 15: 7 stays, 20 becomes 15, -3 becomes 0, and
             // the word NONE reads as 0. A list named NONE gives number -1, because 0 is a list of
             // its own.
             ASSERT_EQ(numMapTriggers, 4);
             EXPECT_EQ(mapTriggers[0].aux, 7);
             EXPECT_EQ(mapTriggers[1].aux, 15);
             EXPECT_EQ(mapTriggers[2].aux, 0);
             EXPECT_EQ(mapTriggers[3].aux, 0);
             EXPECT_EQ(mapTriggers[3].number, -1);
             for (int i = 0; i < 4; i++) {
                 EXPECT_EQ(mapTriggers[i].linkClass, LNK_NONE);
             }
         }},
        {"huge numbers", "TRIGGER -2147483648 0 2147483647 10 -2147483648 always NULL NONE 2147483647\n", {},
         [] {
             // Numbers are bounded to 100000000 either way, without a warning. The size test comes
             // after the bounding: in the next case 200000000 and 300000000 both become 100000000,
             // so that trigger has no width and is refused, though its written corners differ.
             ASSERT_EQ(numMapTriggers, 1);
             EXPECT_EQ(mapTriggers[0].xMin, -100000000);
             EXPECT_EQ(mapTriggers[0].xMax, 100000000);
             EXPECT_EQ(mapTriggers[0].link, -100000000);
             EXPECT_EQ(mapTriggers[0].extra, 100000000);
         }},
        {"corners that meet once bounded",
         "TRIGGER 200000000 0 300000000 10 0 always NULL NONE 0\nTRIGGER 0 -200000000 10 -2147483648 0 always NULL NONE 0\n",
         {"**WARNING [Map_ParseTrigger]: Invalid trigger; Width and height must be defined [value: TRIGGER "
          "200000000 0 300000000 10 0 always NULL NONE 0]",
          "**WARNING [Map_ParseTrigger]: Invalid trigger; Width and height must be defined [value: TRIGGER 0 "
          "-200000000 10 -2147483648 0 always NULL NONE 0]"},
         [] { EXPECT_EQ(numMapTriggers, 0); }},
        // Each table's full report is made once a level, however many lines
        // it drops.
        {"1100 triggers", Repeat("TRIGGER 0 0 10 10 0 always NULL NONE 0\n", 1100),
         {"**WARNING [Map_ParseTrigger]: Triggers full [value: 1024]"},
         [] { EXPECT_EQ(numMapTriggers, 1024); }},
        {"ten links", "MULTITAP\n" + Repeat("LINK 3 LNK_ENTITY\n", 10) + "END\n",
         {"**WARNING [Map_ParseMultitap]: Multitap links full [value: 8]"},
         [] {
             // The multitap itself is kept with its first 8 links; only the last two of the ten
             // are dropped, under a single warning.
             EXPECT_EQ(numMapMultitaps, 1);
             EXPECT_EQ(mapMultitaps[0].count, 8);
         }},
        {"bad link class", "MULTITAP\nLINK 1 LNK_MTAP\nLINK 2 LNK_TRIGGER\nEND\n",
         {"**WARNING [Map_ParseMultitap]: Invalid multitap link class [value: LNK_MTAP]"},
         [] {
             // The link with the wrong class still takes its place and is stored with kind 0, so
             // the link after it stays at index 1.
             EXPECT_EQ(mapMultitaps[0].count, 2);
             EXPECT_EQ(mapMultitaps[0].kinds[0], 0);
         }},
        {"71 multitaps", Repeat("MULTITAP\nEND\n", 71),
         {"**WARNING [Map_ParseMultitap]: Multitaps full [value: 70]",
          "**WARNING [Script_Load]: Invalid command [value: END] [event: case.map]"},
         [] { EXPECT_EQ(numMapMultitaps, 70); }},
        {"nine message lines", "MESSAGE\n" + Repeat("MESSAGE_LINE Hello\n", 9) + "END\n",
         {"**WARNING [Map_ParseMessage]: Message lines full [value: 8]"},
         [] {
             // As with links, the message stays and loses only its ninth line. A wrong word inside
             // a message, in the next case, is skipped with a warning and the block goes on, so
             // the MESSAGE_LINE after it is still read.
             EXPECT_EQ(numMapMessages, 1);
             EXPECT_EQ(mapMessages[0].count, 8);
         }},
        {"bad message word", "MESSAGE\nTEXT Hello\nMESSAGE_LINE Hi\nEND\n",
         {"**WARNING [Map_ParseMessage]: Invalid message function [value: TEXT]"},
         [] { EXPECT_EQ(mapMessages[0].count, 1); }},
        {"33 messages", Repeat("MESSAGE\nEND\n", 33),
         {"**WARNING [Map_ParseMessage]: Messages full [value: 32]",
          "**WARNING [Script_Load]: Invalid command [value: END] [event: case.map]"},
         [] { EXPECT_EQ(numMapMessages, 32); }},
        {"fourth layer", Repeat("LAYER 1 2 3 4 sky 1\n", 4), {},
         [] {
             // All four lines ask for mode 1. The first three may have it, but the layer at index
             // 3 is stored with mode 3 whatever its line says.
             EXPECT_EQ(mapLayers[2].mode, 1);
             EXPECT_EQ(mapLayers[3].mode, 3);
         }},
        {"33 layers", Repeat("LAYER 1 2 3 4 sky 1\n", 33),
         {"**WARNING [Map_ParseLayer]: Layers full [value: 32]"},
         [] { EXPECT_EQ(numMapLayers, 32); }},
        {"unknown floor style", "LINEDEF 0 0 10 0 0 gravel\nLINEDEF 0 0 10 0 0\n",
         {"**WARNING [G_FloorStyle]: Unknown floor style [value: gravel]",
          "**WARNING [G_FloorStyle]: Unknown floor style"},
         [] {
             // Both linedefs are kept. An unknown style falls back to style 0; when the word is
             // missing altogether, the warning has no value to show.
             EXPECT_EQ(numMapLinedefs, 2);
             EXPECT_EQ(mapLinedefFloors[0], 0);
         }},
        {"a flag that is no number", "LINEDEF 1500 84 1500 96 nan roof\nLINEDEF 0 0 10 0 1x roof\n",
         {"**WARNING [G_ScanLine]: Not a number [value: nan] [event: LINEDEF 1500 84 1500 96 nan roof]",
          "**WARNING [G_ScanLine]: Not a number [value: 1x] [event: LINEDEF 0 0 10 0 1x roof]"},
         [] {
             // A word that is no number, or only begins as one, reads as 0 but is still used up,
             // so the style word behind it is found in its right place and "roof" is not lost.
             ASSERT_EQ(numMapLinedefs, 2);
             EXPECT_STREQ(floorStyles[mapLinedefFloors[0]].name, "roof");
             EXPECT_STREQ(floorStyles[mapLinedefFloors[1]].name, "roof");
             EXPECT_EQ(mapLinedefKinds[0], 0);
             EXPECT_EQ(mapLinedefKinds[1], 0);
         }},
        {"incomplete lines",
         "LINEDEF 1 2 3\nLAYER 1 2 3 4\nTRIGGER 0 0 10 10 1 exit NULL\nPOLYGON\nPOLYPOINT 1 2\nEND\n"
         "POLYGON metal 0 0 0 0\nPOLYPOINT 1\n" + Repeat(point, 3) + "END\nMULTITAP\nLINK\nEND\n",
         {"**WARNING [Map_ParseLinedef]: Incomplete linedef [value: LINEDEF 1 2 3]",
          "**WARNING [Map_ParseLayer]: Incomplete layer [value: LAYER 1 2 3 4]",
          "**WARNING [Map_ParseTrigger]: Incomplete trigger [value: TRIGGER 0 0 10 10 1 exit NULL]",
          "**WARNING [Map_ParsePolygon]: Incomplete polygon [value: POLYGON]",
          "**WARNING [Map_ParsePolygon]: Incomplete polygon point [value: metal]",
          "**WARNING [Map_ParseMultitap]: Incomplete multitap link"},
         [] {
             // Lines short of a word are dropped whole. The bare POLYGON still has its block read
             // to the END, which is why no invalid commands are reported for it, unlike a polygon
             // refused by a full table.
             EXPECT_EQ(numMapLinedefs, 0);
             EXPECT_EQ(numMapLayers, 0);
             EXPECT_EQ(numMapTriggers, 0);
             EXPECT_EQ(numMapPolygons, 1);
             // The point with one number is left out and the three good ones make the polygon. In
             // the same way the multitap stays, with no links, when its only LINK is incomplete.
             EXPECT_EQ(mapPolygons[0].numPoints, 3);
             EXPECT_EQ(mapMultitaps[0].count, 0);
         }},
        {"long texts are cut",
         "TRIGGER 0 0 10 10 1 always " + std::string(200, 'v') + " NONE 0\nLAYER 1 2 3 4 " +
             std::string(200, 'n') + " 0\nMESSAGE\nMESSAGE_LINE " + std::string(200, 'm') + "\nEND\n",
         {},
         [] {
             // Texts of 200 characters keep their first 127, silently. The message can be compared
             // as plain text because this is editor mode; read for play, its lines would hold
             // glyph codes.
             EXPECT_EQ(std::string(mapTriggers[0].value), std::string(127, 'v'));
             EXPECT_EQ(std::string(mapLayerNames[0]), std::string(127, 'n'));
             EXPECT_EQ(std::string(mapMessages[0].lines[0]), std::string(127, 'm'));
         }},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The tables and the reports made once a level live in global state, so each case needs a
        // fresh engine; otherwise counts would add up and a second "full" warning could stay away.
        // The world and editor mode are then set up again, as in SetUp. The level folder is not,
        // since nothing is written here.
        ResetEngineState();
        LoadTestWorld();
        editActive = 1;
        EXPECT_EQ(ReadLevel(c.lines), c.warnings);
        c.check();
    }
}

// Calls Script_Load itself, because ReadLevel would add the PLIXO_END line. The polygon has its
// three points but neither an END nor a line after it, and must be stored all the same, without a
// warning.
TEST_F(LevelFileTest, FileEndEndsAnOpenBlock) {
    WriteTextFile("open.map", "MESSAGE\nMESSAGE_LINE Last\nEND\nPOLYGON metal 0 0 0 0\nPOLYPOINT 0 0\n"
                              "POLYPOINT 1 0\nPOLYPOINT 0 1\n");
    std::remove(("user/log." SYS_PROGRAM_WORD ".txt"));
    ASSERT_TRUE(Script_Load("open.map", SCRIPT_PLAIN));
    EXPECT_EQ(mapMessages[0].count, 1);
    EXPECT_EQ(numMapPolygons, 1);
    EXPECT_EQ(WarningLines().size(), 0u) << ReadLog();
}

// Shows where each trigger type puts its value word and what it holds when the word names nothing.
// The indexes below follow the order of the lines.
TEST_F(LevelFileTest, TriggerValuesResolveByType) {
    ReadLevel(
        "TRIGGER 0 0 10 10 1 guide crate NONE 1\n"
        "TRIGGER 0 0 10 10 1 guide NULL NONE 1\n"
        "TRIGGER 0 0 10 10 1 guide nobody NONE 1\n"
        "TRIGGER 0 0 10 10 1 focus 3000 NONE 0\n"
        "TRIGGER 0 0 10 10 1 layer 3 NONE 2\n"
        "TRIGGER 0 0 10 10 1 odor glass NONE 50\n"
        "TRIGGER 0 0 10 10 1 theme BASE NONE 0\n"
        "TRIGGER 0 0 10 10 1 fodder NONE NONE 0\n"
        "TRIGGER 0 0 10 10 1 ticker ten NONE 0\n"
        "TRIGGER 0 0 10 10 1 focus 3000x NONE 0\n"
        "TRIGGER 0 0 10 10 1 layer 3x NONE 2\n");
    // Stops here if a line was dropped, since every index after it would then be checked against
    // the wrong trigger.
    ASSERT_EQ(numMapTriggers, 11);
    int32_t crate = G_EntityIndex("crate");
    EXPECT_EQ(mapTriggers[0].number, crate);
    EXPECT_EQ(mapTriggers[0].entity.def, crate);
    EXPECT_EQ(mapTriggers[1].number, -1);
    // NULL and an unknown name both give -1, but only the unknown name is reported, hence the
    // single warning counted below. The entity inside the trigger then takes the default
    // definition.
    EXPECT_EQ(mapTriggers[2].number, -1);
    EXPECT_EQ(mapTriggers[2].entity.def, G_DefaultEntity().def);
    EXPECT_EQ(CountWarnings("G_EntityIndex", "Unknown entity"), 1);
    EXPECT_EQ(mapTriggers[3].number, 3000);
    // The layer trigger keeps its value in state, not in number as the others here do.
    EXPECT_EQ(mapTriggers[4].state, 3);
    EXPECT_EQ(mapTriggers[5].number, 0);
    EXPECT_EQ(mapTriggers[6].number, 0);
    // NONE must be -1 here: 0 is the number of the fodder list "street".
    EXPECT_EQ(mapTriggers[7].number, -1);
    EXPECT_EQ(mapTriggers[8].number, 0);
    // A number with letters after it is no number, as a word is not.
    EXPECT_EQ(mapTriggers[9].number, 0);
    EXPECT_EQ(mapTriggers[10].state, 0);
}

TEST_F(LevelFileTest, RewriteKeepsMessageNumbersAndUnknownLinks) {
    // Empty messages and empty lines keep their places, so that triggers
    // still name the right message and lines keep their positions; a link
    // of neither class is counted, and written back as read while its
    // multitap is unchanged.
    ReadLevel(
        "MESSAGE\nMESSAGE_LINE First\nEND\n"
        "MESSAGE\nEND\n"
        "MESSAGE\nMESSAGE_LINE Third\nMESSAGE_LINE\nMESSAGE_LINE After_a_blank\nEND\n"
        "MESSAGE\nMESSAGE_LINE\nEND\n"
        "MULTITAP\nLINK 1 LNK_MTAP\nLINK 2 LNK_ENTITY\nEND\n"
        "LINEDEF 10.7 -3.9 -20.5 4.2 0 ground\n"
        "LINEDEF 0.2 10 0.5 0 0 ground\n"
        "POLYGON metal 0 0 0 0\nPOLYPOINT 0.9 -0.9\nPOLYPOINT 10.5 0\nPOLYPOINT 5 7.99\nEND\n");
    // The message without lines and the one with a single blank line both count, so the third
    // message keeps its number.
    EXPECT_EQ(numMapMessages, 4);
    EXPECT_EQ(mapMultitaps[0].count, 2);
    ASSERT_TRUE(Map_Write("rewrite"));
    std::string text = ReadTextFile("maps/rewrite.map");
    EXPECT_NE(text.find("MESSAGE\nMESSAGE_LINE First\nEND\nMESSAGE\nEND\n"
                        "MESSAGE\nMESSAGE_LINE Third\nMESSAGE_LINE\nMESSAGE_LINE After_a_blank\nEND\n"
                        "MESSAGE\nMESSAGE_LINE\nEND\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("MULTITAP\nLINK 1 LNK_MTAP\nLINK 2 LNK_ENTITY\nEND\n"), std::string::npos) << text;
    // Unchanged, the lines come back as read, their fractions and the order
    // of their ends with them.
    EXPECT_NE(text.find("LINEDEF 10.7 -3.9 -20.5 4.2 0 ground\nLINEDEF 0.2 10 0.5 0 0 ground\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("POLYPOINT 0.9 -0.9\nPOLYPOINT 10.5 0\nPOLYPOINT 5 7.99\n"), std::string::npos) << text;

    // Read back, in the editor and for play, the level writes unchanged.
    for (int editor = 1; editor >= 0; editor--) {
        ResetEngineState();
        LoadTestWorld();
        editActive = (uint8_t)editor;
        // Set again in each pass, as the engine was reset just before and Map_Write needs the
        // folder.
        Cfg_Set("user_mapdir", 0, "maps/");
        ASSERT_TRUE(LoadTestLevel("maps/rewrite.map"));
        EXPECT_EQ(numMapMessages, 4);
        EXPECT_EQ(mapMessages[1].count, 0);
        // The blank line holds index 1, so this text is at index 2. It is taken from texts, which
        // keeps the words as read in both modes.
        EXPECT_STREQ(mapMessages[2].texts[2], "After_a_blank");
        EXPECT_EQ(mapMessages[3].count, 1);
        EXPECT_EQ(mapMultitaps[0].count, 2);
        ASSERT_TRUE(Map_Write("again"));
        EXPECT_EQ(ReadTextFile("maps/again.map"), text) << "editor " << editor;
    }
    // Changed, the multitap is written as the table holds it.
    mapMultitaps[0].targets[1] = 3;
    ASSERT_TRUE(Map_Write("changed"));
    EXPECT_NE(ReadTextFile("maps/changed.map").find("MULTITAP\nLINK 3 LNK_ENTITY\nEND\n"), std::string::npos);
    // Moved up 100, the lines are written as the tables hold them: the ends
    // ordered by x and truncated toward zero; ends that truncate to one x
    // make a vertical line, lower end first.
    for (int32_t i = 0; i < 2; i++) {
        // The first line becomes 10.7 96.1 to -20.5 104.2 and is written from the smaller x as -20
        // 104 10 96. The second has x 0.2 and 0.5, both truncated to 0, and y 110 and 100, so it
        // is written as 0 100 0 110.
        mapLinedefs[i].y1 += 100.0f;
        mapLinedefs[i].y2 += 100.0f;
    }
    for (int32_t k = 0; k < 3; k++) {
        // Polygon points are truncated as well but keep their order: -0.9 becomes 99.1 and is
        // written as 99, and 7.99 becomes 107.99 and is written as 107.
        mapPolygons[0].points[k][1] += 100.0f;
    }
    ASSERT_TRUE(Map_Write("moved"));
    text = ReadTextFile("maps/moved.map");
    EXPECT_NE(text.find("LINEDEF -20 104 10 96 0 ground\n"), std::string::npos) << text;
    EXPECT_NE(text.find("LINEDEF 0 100 0 110 0 ground\n"), std::string::npos) << text;
    EXPECT_NE(text.find("POLYPOINT 0 99\nPOLYPOINT 10 100\nPOLYPOINT 5 107\n"), std::string::npos) << text;
}

TEST_F(LevelFileTest, WriterLeavesOutWhatCannotBeReadBack) {
    // Types 0 and 24 have no name: their line would read as another
    // trigger or none. A layer picture as a polygon texture has no name
    // either; the polygon is written, with a warning.
    ReadLevel("TRIGGER 0 0 10 10 0 always NULL NONE 0\nTRIGGER 0 0 20 20 0 always NULL NONE 0\n"
              "TRIGGER 0 0 30 30 0 always NULL NONE 0\n"
              "POLYGON metal 0 0 0 0\nPOLYPOINT 0 0\nPOLYPOINT 1 0\nPOLYPOINT 0 1\nEND\n");
    ASSERT_EQ(numMapTriggers, 3);
    // Set in the tables after the read, since no line of a level file could name these types.
    mapTriggers[0].type = TRIGGER_TYPE0;
    mapTriggers[2].type = TRIGGER_TYPE24;
    mapPolygons[0].texture = -2;
    // Clears the log of the read, so the list compared below is the writer's own.
    std::remove(("user/log." SYS_PROGRAM_WORD ".txt"));
    ASSERT_TRUE(Map_Write("nameless"));
    std::string text = ReadTextFile("maps/nameless.map");
    EXPECT_NE(text.find("POLYGON "), std::string::npos) << text;
    EXPECT_EQ(text.find("TRIGGER 0 0 10 10"), std::string::npos) << text;
    // Unchanged, the trigger that is written comes back as read.
    EXPECT_NE(text.find("TRIGGER 0 0 20 20 0 always NULL NONE 0\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("TRIGGER 0 30 30 0"), std::string::npos) << text;
    // The value in each warning is the record's index in its table: polygon 0, then triggers 0 and
    // 2. The polygon's warning comes first because polygons are written before triggers.
    EXPECT_EQ(WarningLines(), (std::vector<std::string>{
                                  "**WARNING [Map_Write]: Polygon texture is a layer picture [value: 0]",
                                  "**WARNING [Map_Write]: Trigger of a type without a name not written [value: 0]",
                                  "**WARNING [Map_Write]: Trigger of a type without a name not written [value: 2]",
                              }));

    // What was written reads back without a warning.
    std::remove(("user/log." SYS_PROGRAM_WORD ".txt"));
    // With both counts back at zero, the one trigger counted at the end can only come from the
    // file just written.
    numMapTriggers = numMapPolygons = 0;
    ASSERT_TRUE(LoadTestLevel("maps/nameless.map"));
    EXPECT_TRUE(WarningLines().empty()) << ReadLog();
    EXPECT_EQ(numMapTriggers, 1);
}

TEST_F(LevelFileTest, WriterFieldsOfEntitiesAndLayers) {
    ReadLevel(
        "LAYER 1 2 3 4 a 1\nLAYER 1 2 3 4 b 1\nLAYER 1 2 3 4 c 1\nLAYER 1 2 3 4 d 3\n"
        "ENTITY_SET turret 10 20 -30 0 0\nENTITY_SET grunt 0 0 0 0 0\n");
    ASSERT_EQ(numEntities, 2);
    // Moved as the editor moves it, by fractions.
    entities[1].x = 5.5f;
    entities[1].y = -7.5f;
    // A negative link does not reach the file: the expected line ends in three zeros.
    entities[1].link = -3;
    // The writer must still give 3 for the layer at index 3, the mode the reader would store there
    // anyway.
    mapLayers[3].mode = 1;  // as a sequence picture would leave it
    ASSERT_TRUE(Map_Write("fields"));
    std::string text = ReadTextFile("maps/fields.map");
    EXPECT_NE(text.find("LAYER 1 2 3 4 c 1\nLAYER 1 2 3 4 d 3\n"), std::string::npos) << text;
    EXPECT_NE(text.find("ENTITY_SET turret 10 20 -30 0 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("ENTITY_SET grunt 5 -7 0 0 0\n"), std::string::npos) << text;
}

TEST_F(LevelFileTest, APlayerWithoutADefinitionIsNotWritten) {
    // A game without a second player definition: player 2 keeps the
    // default record, which names the reserved definition 0.
    players[1] = G_DefaultEntity();
    ReadLevel("ENTITY_SET hero 50 10 0 0 0\nENTITY_SET grunt 200 10 1 0 0\n");
    // The hero line fills a player record and takes no entity slot, so only the grunt is counted.
    ASSERT_EQ(numEntities, 1);
    ASSERT_TRUE(Map_Write("solo"));
    std::string text = ReadTextFile("maps/solo.map");
    // The text searched for runs from the hero line to PLIXO_END without a gap, so a line for
    // player 2 between them or behind the grunt would break the match.
    EXPECT_NE(text.find("ENTITY_SET hero 50 10 0 0 0\nENTITY_SET grunt 200 10 1 0 0\nPLIXO_END\n"),
              std::string::npos)
        << text;

    // Read back and written again, the level stays as it was.
    ResetEngineState();
    LoadTestWorld();
    // Put in place after the world is loaded and before the level is read, so both the read and
    // the second write see player 2 without a definition.
    players[1] = G_DefaultEntity();
    editActive = 1;
    Cfg_Set("user_mapdir", 0, "maps/");
    ASSERT_TRUE(LoadTestLevel("maps/solo.map"));
    EXPECT_EQ(numEntities, 1);
    ASSERT_TRUE(Map_Write("solo2"));
    EXPECT_EQ(ReadTextFile("maps/solo2.map"), text);
}

TEST_F(LevelFileTest, BuiltLevelWritesOnlyWhatTheFileHeld) {
    // Read for play: message lines become glyph codes.
    editActive = 0;
    WriteTextFile("accents.map",
                  "//PLIXO_START\nMESSAGE\nMESSAGE_LINE Caf\xE9\nEND\nLINEDEF 0 0 10 0 0 ground\n"
                  "POLYGON metal 0 0 0 0\nPOLYPOINT 0 0\nPOLYPOINT 1 0\nPOLYPOINT 0 1\nEND\n"
                  "TRIGGER 0 0 10 10 0 always NULL NONE 0\nPLIXO_END\n");
    ASSERT_TRUE(LoadTestLevel("accents.map"));
    // The line made for play differs from the text in the file, so the writer has to take the
    // original text, or the byte \xE9 would not come back in the next check.
    EXPECT_STRNE(mapMessages[0].lines[0], "Caf\xE9");
    ASSERT_TRUE(Map_Write("plain"));
    std::string plain = ReadTextFile("maps/plain.map");
    EXPECT_NE(plain.find("MESSAGE_LINE Caf\xE9\n"), std::string::npos);

    // What the map build appends behind the level's own records.
    Map_MarkLevelRecords();
    Map_MakeLinedef(&mapLinedefs[numMapLinedefs++], 0, 99999, 0, -99999, true);
    mapPolygons[numMapPolygons++] = mapPolygons[0];
    mapTriggers[numMapTriggers++] = mapTriggers[0];
    // A textag trigger hides its polygons by negating their point counts.
    mapPolygons[0].numPoints = -mapPolygons[0].numPoints;
    ASSERT_TRUE(Map_Write("built"));
    EXPECT_EQ(ReadTextFile("maps/built.map"), plain);

    // Without the mark the appended records pass for the level's own and are written too, so the
    // file no longer matches.
    Map_ForgetLevelRecords();
    ASSERT_TRUE(Map_Write("unbuilt"));
    EXPECT_NE(ReadTextFile("maps/unbuilt.map"), plain);
}

// A texture the game does not know (a typo, a picture not made yet, a
// modification's) is read as the fallback slot, but the polygon keeps the
// name the level gave and is written back under it; a known texture is
// written as before.
TEST_F(LevelFileTest, APolygonOfAnUnknownTextureIsWrittenBackUnderItsName) {
    const std::string polygons =
        "POLYGON no_such_texture 2 1 0 1\nPOLYPOINT 0 0\nPOLYPOINT 10 0\nPOLYPOINT 10 10\nEND\n"
        "POLYGON metal 0 0 1 0\nPOLYPOINT 0 0\nPOLYPOINT 1 0\nPOLYPOINT 0 1\nEND\n";
    for (bool editor : {true, false}) {
        SCOPED_TRACE(editor ? "editor" : "game");
        ResetEngineState();
        LoadTestWorld();
        editActive = editor ? 1 : 0;
        Cfg_Set("user_mapdir", 0, "maps/");
        // One warning is expected for the two polygons: the unknown texture is reported and the
        // known one is not.
        std::vector<std::string> warnings = ReadLevel(polygons);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("no_such_texture"), std::string::npos) << warnings[0];
        ASSERT_EQ(numMapPolygons, 2);
        EXPECT_EQ(mapPolygons[0].texture, 0);
        EXPECT_STREQ(mapPolygons[0].missingTexture, "no_such_texture");
        // An empty name means that the texture was found and the writer can use the slot's own
        // name.
        EXPECT_STREQ(mapPolygons[1].missingTexture, "");
        ASSERT_TRUE(Map_Write("kept"));
        std::string text = ReadTextFile("maps/kept.map");
        // Both polygons are searched for as one text, so their order, flags and points must come
        // back along with the name.
        EXPECT_NE(text.find(polygons), std::string::npos) << text;
        EXPECT_EQ(text.find("(fade)"), std::string::npos) << text;
    }
}

// A next level refused because its name leaves the level folder leaves
// the variable naming the level being read: written, the level would lead
// to itself. Only the refused line is written, as read (read again, it is
// refused again), nor anything more when the file so written is read and
// written again, until a next level is given.
TEST_F(LevelFileTest, ARefusedNextLevelIsNotWrittenAsTheLevelsOwn) {
    // Each read is of a new level, as after the map clear.
    auto read = [](const std::string& lines) {
        WriteTextFile("maps/loop.map", "//PLIXO_START\n" + lines + "PLIXO_END\n");
        Map_ResetNameReports();
        Map_ForgetKeptLines();
        ASSERT_TRUE(LoadTestLevel("maps/loop.map"));
    };
    // The variable already names the level being read, as it would in a running game. The refused
    // line must leave it so, which the check after the read confirms.
    Cfg_Set("map_nextmap", 0, "loop");
    read("CVAR map_title Loop\nCVAR map_nextmap ../../elsewhere\n");
    EXPECT_STREQ(Cfg_GetString("map_nextmap"), "loop");
    ASSERT_TRUE(Map_Write("loop"));
    std::string text = ReadTextFile("maps/loop.map");
    EXPECT_EQ(text.find("CVAR map_nextmap loop"), std::string::npos) << text;
    EXPECT_NE(text.find("CVAR map_nextmap ../../elsewhere\n"), std::string::npos) << text;
    EXPECT_NE(text.find("CVAR map_title Loop\n"), std::string::npos) << text;
    // Cleared by hand here, because the read helper would overwrite the file that was just
    // written.
    Map_ResetNameReports();
    Map_ForgetKeptLines();
    ASSERT_TRUE(LoadTestLevel("maps/loop.map"));
    ASSERT_TRUE(Map_Write("again"));
    EXPECT_EQ(ReadTextFile("maps/again.map"), text);

    // A next level that is accepted takes the place of the refused line, and from then on the
    // variable itself is written.
    ASSERT_TRUE(Map_SetNextLevel("Depot"));
    ASSERT_TRUE(Map_Write("loop"));
    EXPECT_NE(ReadTextFile("maps/loop.map").find("CVAR map_nextmap Depot\n"), std::string::npos);

    // A level whose next level is taken writes it.
    read("CVAR map_nextmap ../x\n");
    read("CVAR map_nextmap Street\n");
    ASSERT_TRUE(Map_Write("loop"));
    EXPECT_NE(ReadTextFile("maps/loop.map").find("CVAR map_nextmap Street\n"), std::string::npos);
}

// What a read drops for want of room is counted, so that the level is
// known to be cut; a level within every table is not.
TEST_F(LevelFileTest, WhatAReadDropsMarksTheLevelCut) {
    const std::string point = "POLYPOINT 0 0\n";
    const std::string triangle = "POLYGON metal 0 0 0 0\n" + Repeat(point, 3) + "END\n";
    // The last field is the full text expected of Map_CutFrom, and an empty one means nothing was
    // dropped. The numbers are what lies past each limit: 1100 triggers against 1024 gives 76, and
    // 20 points against 8 gives 12. In the entity row the hero takes no entity slot, so only the
    // two crates past ENTITY_MAX count.
    const struct {
        const char* name;
        std::string lines;
        const char* cut;
    } cases[] = {
        {"within the tables", Repeat("TRIGGER 0 0 10 10 0 always NULL NONE 0\n", 1024) + triangle, ""},
        {"1100 triggers", Repeat("TRIGGER 0 0 10 10 0 always NULL NONE 0\n", 1100), "76 triggers past 1024"},
        {"a polygon of twenty points", "POLYGON metal 0 0 0 0\n" + Repeat(point, 20) + "END\n",
         "12 polygon points past 8"},
        {"linedefs and layers", Repeat("LINEDEF 0 0 10 0 0 ground\n", 258) + Repeat("LAYER 1 2 3 4 sky 1\n", 33),
         "2 linedefs past 256, 1 layers past 32"},
        {"polygons", Repeat(triangle, 3201), "1 polygons past 3200"},
        {"multitaps and links", "MULTITAP\n" + Repeat("LINK 3 LNK_ENTITY\n", 10) + "END\n" +
                                    Repeat("MULTITAP\nEND\n", 70),
         "1 multitaps past 70, 2 multitap links past 8"},
        {"messages and lines", "MESSAGE\n" + Repeat("MESSAGE_LINE Hi\n", 9) + "END\n" +
                                   Repeat("MESSAGE\nEND\n", 32),
         "1 messages past 32, 1 message lines past 8"},
        {"entities", Repeat("ENTITY_SET crate 700 40 0 0 0\n", ENTITY_MAX + 2) + "ENTITY_SET hero 150 70 0 0 0\n",
         "2 entities past 4608"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngineState();
        LoadTestWorld();
        editActive = 1;
        // Losses are noted under the name of the current level, so the name must be set before the
        // read for the question about "case" to find them.
        Str_Copy(mapName, "case", sizeof(mapName));
        ReadLevel(c.lines);
        char text[256];
        // The text is filled in either way: for a level that was not cut, the result is false and
        // the text is empty.
        EXPECT_EQ(Map_CutFrom("case", text, sizeof(text)), c.cut[0] != 0);
        EXPECT_STREQ(text, c.cut);
        // Only the file the level was read from lost lines.
        EXPECT_FALSE(Map_CutFrom("other", text, sizeof(text)));
        // After this the same question about the same level gives no, so losses do not stay with a
        // name once they are forgotten.
        Map_ForgetCuts();
        EXPECT_FALSE(Map_CutFrom("case", text, sizeof(text)));
    }
}

TEST_F(LevelFileTest, FailedWriteKeepsTheOldFile) {
    WriteTextFile("maps/level.map", "//PLIXO_START\nold\nPLIXO_END\n");
    // The temporary file cannot be made: a folder stands in its place.
    WriteTextFile("maps/level.map.tmp/x", "");
    EXPECT_FALSE(Map_Write("level"));
    // The new level goes to the temporary name first, so when that fails the old file still has
    // its full content.
    EXPECT_EQ(ReadTextFile("maps/level.map"), "//PLIXO_START\nold\nPLIXO_END\n");
    EXPECT_EQ(CountWarnings("Map_Write", "Unable to write map [value: maps/level.map]"), 1);

    // The writer does not make a missing folder; it fails and logs the whole path, which keeps
    // this warning apart from the one counted above.
    Cfg_Set("user_mapdir", 0, "no/such/folder/");
    EXPECT_FALSE(Map_Write("level"));
    EXPECT_EQ(CountWarnings("Map_Write", "Unable to write map [value: no/such/folder/level.map]"), 1);
}

}  // namespace
