// Visibility blocks: what each 200-unit column lists, the full polygon
// list, sequences, textag polygons and the trigger-object lists.
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "frontend/seq.h"
#include "game/entity.h"
#include "platform/gl/gl.h"
#include "render/render.h"
#include "tests/game/game_test_support.h"
#include "tests/support/test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"

using ::testing::HasSubstr;

namespace {

// Checks which lines, polygons, triggers and trigger objects Map_BuildVisData lists in the blocks
// of mapVisBlocks, one block for each 200 units of the level. A test adds records first, then
// calls Build, and reads the lists or the log afterwards. seqActive has to be set before Build,
// because a sequence puts its records into block 0 alone. Map_LinedefInView, which goes by the
// camera, and the full Map_BuildMapData are checked here too.
class MapVisTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadTestWorld();
        wall = GL_GetTexture("brick_wall", false, false, false);
    }
    // The extent the map build would have measured.
    void Build(float left, float right) {
        // Sets the extent by hand, since Map_BuildVisData is called here without the build that
        // would measure it.
        mapLeft = left;
        mapRight = right;
        Map_BuildVisData();
    }
    // Texture index given to the test polygons; a polygon that no textag changes must still have
    // it after the build.
    int32_t wall = 0;
};

// Copies a block's list into a vector so that a check compares its length and order as well as its
// members.
std::vector<int> Listed(const uint16_t* list, uint16_t count) {
    return std::vector<int>(list, list + count);
}

// Tells whether the value is in the first count entries, for checks where the position does not
// matter.
bool Lists(const uint16_t* list, uint16_t count, int value) {
    return std::find(list, list + count, value) != list + count;
}

TEST_F(MapVisTest, RecordsAreListedWhereTheyCanBeSeen) {
    AddTestLinedef(0, 0, 6000, 0, 0, 0);
    int32_t wide = AddTestPolygon(wall, {0, 0, 3000, 0, 3000, 100, 0, 100});
    int32_t small = AddTestPolygon(wall, {100, 0, 120, 0, 110, 20});
    // A run-time trigger whose box spans the camera of column 0 from far
    // away, and one lying wholly 700 units off.
    int32_t spanning = AddTestTrigger(TRIGGER_WATER, -800, 0, 1500, 10, 0, 0);
    int32_t away = AddTestTrigger(TRIGGER_WATER, 700, 0, 900, 10, 0, 0);
    // Set by hand because the column stored in the trigger's entity comes from its centre: 800 /
    // 200 = 4.
    mapTriggers[away].centerX = 800;
    Build(0, 6000);

    // Column 8 looks from x 1600: the wide polygon's points are all far.
    EXPECT_TRUE(Lists(mapVisBlocks[8].polygons, mapVisBlocks[8].numPolygons, wide));
    EXPECT_FALSE(Lists(mapVisBlocks[8].polygons, mapVisBlocks[8].numPolygons, small));
    // Column 20 looks from x 4000, which is 1000 past the end of the wide polygon at 3000.
    EXPECT_FALSE(Lists(mapVisBlocks[20].polygons, mapVisBlocks[20].numPolygons, wide));
    EXPECT_TRUE(Lists(mapVisBlocks[0].triggers, mapVisBlocks[0].numTriggers, spanning));
    EXPECT_FALSE(Lists(mapVisBlocks[0].triggers, mapVisBlocks[0].numTriggers, away));
    // From column 1, at x 200, the box begins 500 units off and is listed; from column 0 it is 700
    // off and is not.
    EXPECT_TRUE(Lists(mapVisBlocks[1].triggers, mapVisBlocks[1].numTriggers, away));
    EXPECT_EQ(mapTriggers[away].entity.visColumn, 4);
}

// A level wider than the blocks reach (a polygon point far out here) is
// warned about with its span; one that fits is not.
TEST_F(MapVisTest, ALevelWiderThanItsBlocksIsWarnedAbout) {
    AddTestLinedef(0, 0, 1000, 0, 0, 0);
    AddTestPolygon(wall, {0, 0, 100, 0, 50, 30});
    // Exactly the greatest width the warning names, so it still fits.
    Build(0, 25600);
    EXPECT_EQ(CountWarnings("Map_BuildVisData", "Level wider than its visibility blocks"), 0);
    AddTestPolygon(wall, {3000000, 0, 3000100, 0, 3000050, 30});
    // The right edge passed in is 1000, yet the warning gives 3000100: the span is taken from the
    // records too, here from the far polygon.
    Build(0, 1000);
    EXPECT_THAT(ReadLog(), HasSubstr("Level wider than its visibility blocks [value: 0 to 3000100, 25600 wide at most]"));
}

TEST_F(MapVisTest, LinedefsListSolidLinesBeforeWallsAndEdgesByStyle) {
    AddTestLinedef(0, 0, 0, 100, 0, 0);      // a wall
    AddTestLinedef(0, 0, 100, 0, 0, 0);      // ground: an edge line
    AddTestLinedef(0, 50, 100, 50, 0, 1);    // roof: no edge line
    int32_t owned = AddTestLinedef(0, 80, 100, 80, 0, 0);
    mapLinedefObjects[owned] = 0;
    Build(0, 100);
    EXPECT_EQ(Listed(mapVisBlocks[0].linedefs, mapVisBlocks[0].numLinedefs), (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(Listed(mapVisBlocks[0].floorEdges, mapVisBlocks[0].numFloorEdges), (std::vector<int>{1}));
}

TEST_F(MapVisTest, AFullPolygonListWarnsOnceAndKeepsTheFirst2048) {
    // One polygon more than a block can hold, so that just the last one is left out.
    for (int32_t i = 0; i < VIS_MAX_POLYGONS + 1; i++) {
        AddTestPolygon(wall, {0, 0, 10, 0, 5, 10});
    }
    Build(0, 10);
    EXPECT_EQ(mapVisBlocks[0].numPolygons, VIS_MAX_POLYGONS);
    // The last entry is its own index, 2047, which shows that the first ones were kept in order
    // and polygon 2048 was dropped.
    EXPECT_EQ(mapVisBlocks[0].polygons[VIS_MAX_POLYGONS - 1], VIS_MAX_POLYGONS - 1);
    EXPECT_EQ(mapVisBlocks[3].numPolygons, VIS_MAX_POLYGONS);
    // Block 3 overflows as well, but the warning is given once for the build and not for each
    // block.
    EXPECT_EQ(CountWarnings("Map_BuildVisData", "Vis data block polygons full"), 1);
}

TEST_F(MapVisTest, ASequenceListsEverythingInBlockZero) {
    AddTestLinedef(0, 0, 100, 0, 0, 0);
    AddTestLinedef(20000, 0, 20100, 0, 0, 0);
    AddTestPolygon(wall, {20000, 0, 20100, 0, 20050, 50});
    AddTestTrigger(TRIGGER_WATER, 30000, 0, 30100, 10, 0, 0);
    seqActive = 1;
    Build(0, 20100);
    // The two lines lie 20000 units apart, far beyond what one column would see, and are still
    // listed together.
    EXPECT_EQ(mapVisBlocks[0].numLinedefs, 2);
    EXPECT_EQ(mapVisBlocks[0].numPolygons, 1);
    EXPECT_EQ(mapVisBlocks[0].numTriggers, 1);
    EXPECT_EQ(mapVisBlocks[1].numLinedefs, 0);
    // By its place at x 30000 the trigger would belong to a much later column, but a sequence
    // reads block 0 alone.
    EXPECT_EQ(mapTriggers[0].entity.visColumn, 0);
}

TEST_F(MapVisTest, TextagsCollectTheirPolygonsAndOnlyRealLayerPictures) {
    numMapLayers = 2;
    int32_t inside = AddTestPolygon(wall, {10, 10, 40, 10, 40, 40});
    int32_t outside = AddTestPolygon(wall, {300, 10, 340, 10, 340, 40});
    // Lies in the same place as the first polygon but is left untagged, so the box alone must not
    // be enough to collect it.
    int32_t untagged = AddTestPolygon(wall, {10, 10, 40, 10, 40, 40});
    mapPolygons[inside].tagged = mapPolygons[outside].tagged = 1;
    int32_t shows = AddTestTrigger(TRIGGER_TEXTAG, 0, 0, 100, 100, 1, 2);
    // Asks for picture 3 of two layers, and the next one for 40. Both collect the same polygon as
    // the first textag, so they must not replace the picture it was given.
    int32_t past = AddTestTrigger(TRIGGER_TEXTAG, 0, 0, 100, 100, 1, 3);
    int32_t far = AddTestTrigger(TRIGGER_TEXTAG, 0, 0, 100, 100, 1, 40);
    mapTriggers[shows].flag = mapTriggers[past].flag = mapTriggers[far].flag = 1;
    Build(0, 400);

    for (int32_t t : {shows, past, far}) {
        ASSERT_EQ(mapTriggers[t].numTaggedPolygons, 1);
        EXPECT_EQ(mapTriggers[t].taggedPolygons[0], inside);
        // The build resets the flag, which was set to 1 above.
        EXPECT_EQ(mapTriggers[t].flag, 0);
    }
    // Picture 2 of two layers is shown; 3 and 40 name no picture.
    EXPECT_EQ(mapPolygons[inside].texture, -2);
    // A shown picture is stored as its negative number, so picture 2 gives -2. The polygon outside
    // the box and the untagged one keep their own texture.
    EXPECT_EQ(mapPolygons[outside].texture, wall);
    EXPECT_EQ(mapPolygons[untagged].texture, wall);
}

TEST_F(MapVisTest, LinesAreInViewByTheirDistanceInXAlone) {
    // The camera is 3000 units away in y and 500 in x, and the line still counts as in view.
    int32_t near = AddTestLinedef(1000, 5000, 1100, 5000, 0, 0);
    int32_t far = AddTestLinedef(2000, 0, 2100, 0, 0, 0);
    // Its ends are 500 and 2500 units from the camera, which stands between them.
    int32_t under = AddTestLinedef(0, 0, 3000, 0, 0, 0);
    cameraX = 500;
    cameraY = 2000;
    EXPECT_TRUE(Map_LinedefInView(near));
    EXPECT_FALSE(Map_LinedefInView(far));
    EXPECT_TRUE(Map_LinedefInView(under));
    EXPECT_FALSE(Map_LinedefInView(-1));
    seqActive = 1;
    // The line that was too far off above, 1500 units in x, is in view while a sequence runs.
    EXPECT_TRUE(Map_LinedefInView(far));
}

TEST_F(MapVisTest, ATextagTagsAtMost64Polygons) {
    for (int32_t i = 0; i < TRIGGER_MAX_TAGGED + 1; i++) {
        int32_t p = AddTestPolygon(wall, {10, 10, 40, 10, 40, 40});
        mapPolygons[p].tagged = 1;
    }
    int32_t tag = AddTestTrigger(TRIGGER_TEXTAG, 0, 0, 100, 100, 1, 0);
    Build(0, 100);
    EXPECT_EQ(mapTriggers[tag].numTaggedPolygons, TRIGGER_MAX_TAGGED);
    // Index 63, so the first 64 polygons were kept and the one added last was dropped with a
    // warning.
    EXPECT_EQ(mapTriggers[tag].taggedPolygons[TRIGGER_MAX_TAGGED - 1], TRIGGER_MAX_TAGGED - 1);
    EXPECT_EQ(CountWarnings("Map_BuildVisData", "Tagged polygons full"), 1);
}

TEST_F(MapVisTest, TriggerObjectsAreListedOnceInTheirLayer) {
    SetTestTexture("(world-track-door)", 32, 64);
    AddTestLinedef(0, 0, 1000, 0, 0, 0);
    int32_t door = AddTestTrigger(TRIGGER_DOOR, 100, 0, 116, 128, 1, 0);
    int32_t pane = AddTestTrigger(TRIGGER_WINDOW, 200, 0, 300, 128, 0, 2);
    int32_t glass = AddTestTrigger(TRIGGER_WINDOW, 400, 0, 500, 128, 0, 0, "metal");
    int32_t ghost = AddTestTrigger(TRIGGER_HOLOGRAM, 600, 0, 664, 128, 2, 0);
    // The full build is used here instead of Build, because the checks need the object index that
    // it leaves in each trigger.
    Map_BuildMapData(0, 2);
    const VisBlock& b = mapVisBlocks[Map_VisColumn(300)];
    // Looks the object up when called, after the build, because the lists hold object indexes and
    // not trigger indexes.
    auto objectOf = [](int32_t t) { return mapTriggers[t].object; };
    EXPECT_EQ(std::count(b.frontObjects, b.frontObjects + b.numFrontObjects, objectOf(door)), 1);
    EXPECT_EQ(b.frontObjects[b.numFrontObjects - 1], objectOf(door));  // drawn over the others
    EXPECT_TRUE(Lists(b.backObjects, b.numBackObjects, objectOf(pane)));
    EXPECT_FALSE(Lists(b.frontObjects, b.numFrontObjects, objectOf(pane)));
    EXPECT_TRUE(Lists(b.frontObjects, b.numFrontObjects, objectOf(glass)));
    EXPECT_TRUE(Lists(b.backObjects, b.numBackObjects, objectOf(ghost)));
    // The hologram is the one of the four expected in both lists, behind and in front.
    EXPECT_TRUE(Lists(b.frontObjects, b.numFrontObjects, objectOf(ghost)));
}

}  // namespace
