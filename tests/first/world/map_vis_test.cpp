// The first game's visibility blocks: which records each 200-unit column
// lists, the view window and the column of an x, the single block of a
// sequence, and the column and liquid the build gives every entity.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "frontend/seq.h"
#include "game/entity.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "render/render.h"
#include "tests/first/support/level_fixture.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

class FirstVisTest : public FirstLevelTest {
protected:
    static bool Lists(const int32_t* list, int32_t count, int32_t value) {
        return std::find(list, list + count, value) != list + count;
    }
};

TEST_F(FirstVisTest, AnXFindsItsColumnWithinTheLevel) {
    mapLeft = -1000.0f;
    const struct {
        float x;
        int32_t column;
    } cases[] = {{-5000.0f, 0}, {-1000.0f, 0}, {-801.0f, 0}, {-800.0f, 1}, {29000.0f, 127}, {-1000.0f + 127 * 200, 127}};
    for (const auto& c : cases) {
        EXPECT_EQ(Map_VisColumn(c.x), c.column) << c.x;
    }
}

TEST_F(FirstVisTest, TheViewWindowEndsJustShortOfItsReach) {
    cameraX = 1000;
    cameraY = 500;
    EXPECT_TRUE(G_InViewWindow(1666.0f, 500.0f));
    EXPECT_FALSE(G_InViewWindow(1000.0f + 666.6666f, 500.0f));
    EXPECT_FALSE(G_InViewWindow(1000.0f - 666.6666f, 500.0f));
    EXPECT_FALSE(G_InViewWindow(1000.0f, 500.0f + 666.6666f));
    EXPECT_TRUE(G_InViewWindow(400.0f, 1100.0f));
    EXPECT_TRUE(Map_InView(1000.0f, 1200.0f));
    EXPECT_FALSE(Map_InView(1001.0f, 1200.0f));
    seqActive = 1;
    EXPECT_TRUE(G_InViewWindow(99999.0f, -99999.0f));
}

// A long line is listed wherever the camera stands over it, though both its
// ends lie far off.
TEST_F(FirstVisTest, ALongLineIsListedAllAlongIt) {
    ASSERT_TRUE(LoadLevel("LINEDEF 0 0 5000 0 0\nLINEDEF 6000 0 6100 0 0\n"));
    ASSERT_FLOAT_EQ(mapLeft, 0.0f);
    for (int32_t b = 0; b < MAP_VIS_COLUMNS; b++) {
        const VisBlock& block = mapVisBlocks[b];
        // Listed over its span and within the view window of its ends.
        bool seen = b * 200 <= 5000 + 666;
        EXPECT_EQ(Lists(block.linedefs, block.numLinedefs, 0), seen) << b;
    }
    // The level start holds the player's column, its block copied.
    EXPECT_EQ(mapVisCurrentColumn, Map_VisColumn(players[0].x));
    EXPECT_EQ(mapVisCurrent.numLinedefs, mapVisBlocks[mapVisCurrentColumn].numLinedefs);
}

// A stray line far out moves every column: a level wider than its blocks
// reach loads with a warning that gives its span; one that fits (the whole
// 25 600 units) loads without.
TEST_F(FirstVisTest, ALevelWiderThanItsBlocksIsWarnedAbout) {
    ASSERT_TRUE(LoadLevel("LINEDEF -2000000 0 -1999990 0 0\nLINEDEF 0 0 1000 0 0\n"));
    EXPECT_EQ(LogLineCount("**WARNING [Map_BuildVisData]: Level wider than its visibility blocks "
                           "[value: -2000000 to 1000, 25600 wide at most] [event: " + std::string(mapName) + "]"),
              1)
        << ReadLog();
    std::remove("user/log." SYS_PROGRAM_WORD ".txt");
    ASSERT_TRUE(LoadLevel("LINEDEF 0 0 25600 0 0\n"));
    EXPECT_EQ(ReadLog().find("visibility blocks"), std::string::npos) << ReadLog();
}

TEST_F(FirstVisTest, ASequenceHasOneBlockOfEverything) {
    ReadLines(
        "LINEDEF 0 0 100 0 0\nLINEDEF 90000 0 90100 0 0\n"
        "POLYGON concrete 0 0\nPOLYPOINT 50000 0\nPOLYPOINT 50100 0\nPOLYPOINT 50100 100\nPOLYGON_END\n"
        "TRIGGER 70000 100 70100 0 0 water NULL NONE 0\n");
    seqActive = 1;
    Map_BuildMapData(0);
    const VisBlock& block = mapVisBlocks[0];
    EXPECT_EQ(block.numLinedefs, 2);
    EXPECT_EQ(block.numPolygons, 1);
    EXPECT_EQ(block.numTriggers, 1);
    EXPECT_EQ(block.numLiquids, 1);
    EXPECT_EQ(mapVisBlocks[1].numLinedefs, 0);
}

// Machines that the renderer draws in other ways are in no object list;
// doors come after every other object; back windows, layers and
// holograms go to the list drawn behind.
TEST_F(FirstVisTest, ObjectsAreListedByHowTheyAreDrawn) {
    ASSERT_TRUE(LoadLevel(
        "LINEDEF 0 0 1000 0 0\n"
        "TRIGGER 100 128 116 0 1 door NULL NONE 0\n"        // 0
        "TRIGGER 200 50 240 0 0 delay 1000 NONE 500\n"      // 1
        "TRIGGER 300 100 348 52 0 clock NULL NONE 0\n"      // 2
        "TRIGGER 400 128 528 0 0 window NULL NONE 2\n"      // 3
        "TRIGGER 600 128 728 0 0 window NULL NONE 0\n"      // 4
        "TRIGGER 800 64 900 0 0 layer 1 NONE 3\n"));        // 5
    const VisBlock& block = mapVisBlocks[Map_VisColumn(400.0f)];
    auto object = [](int32_t t) { return mapTriggers[t].object; };
    ASSERT_EQ(block.numFrontObjects, 3);
    EXPECT_EQ(block.frontObjects[0], object(2));
    EXPECT_EQ(block.frontObjects[1], object(4));
    EXPECT_EQ(block.frontObjects[2], object(0));
    ASSERT_EQ(block.numBackObjects, 2);
    EXPECT_EQ(block.backObjects[0], object(3));
    EXPECT_EQ(block.backObjects[1], object(5));
    EXPECT_GE(object(1), 0);
}

// Every entity learns its column and the water it stands in; a theme under
// water holds everyone.
TEST_F(FirstVisTest, EntitiesKnowTheirColumnAndLiquid) {
    Define("fish", AI_AIM, MOVE_NONE, 8.0f);
    Str_Copy(themes[0].name, "deep", THEME_TEXT_LENGTH);
    themes[0].environment = ENV_UNDERWATER;
    Str_Copy(themes[1].name, "dry", THEME_TEXT_LENGTH);
    numThemes = 2;
    const std::string level =
        "LINEDEF 0 0 2000 0 0\nTRIGGER 1000 100 1200 0 0 water NULL NONE 0\n"
        "ENTITY_SET player 100 40 0 0\nENTITY_SET fish 1100 50 0 0\n";
    ASSERT_TRUE(LoadLevel("CVAR map_scheme dry\n" + level));
    EXPECT_EQ(entities[0].visColumn, 5);
    EXPECT_EQ(entities[0].liquidTrigger, 0);
    EXPECT_EQ(entities[0].inLiquid, 1);
    EXPECT_EQ(players[0].liquidTrigger, -1);
    EXPECT_EQ(players[0].inLiquid, 0);

    ASSERT_TRUE(LoadLevel("CVAR map_scheme deep\n" + level));
    EXPECT_EQ(players[0].liquidTrigger, -2);
    EXPECT_EQ(players[0].inLiquid, 1);
}

}  // namespace
