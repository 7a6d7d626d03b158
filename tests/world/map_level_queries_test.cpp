// Map queries: points in polygons, lines near a point, the floor under a
// span or a point, links to a trigger, shades and polygon spans.
#include <gtest/gtest.h>

#include "game/entity.h"
#include "platform/gl/gl.h"
#include "tests/game/game_test_support.h"
#include "tests/support/test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"

namespace {

class MapLevelQueriesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadTestWorld();
        wall = GL_GetTexture("brick_wall", false, false, false);
    }
    int32_t wall = 0;
};

TEST_F(MapLevelQueriesTest, PointInPolygonIsStrict) {
    int32_t square = AddTestPolygon(wall, {0, 0, 100, 0, 100, 100, 0, 100});
    struct Case {
        float x, y;
        bool inside;
    };
    const Case cases[] = {
        {50, 50, true},     {0, 50, false},  {100, 50, false}, {50, 100.1f, false},
        {50, 99.9f, true},  {50, 0, false},  {50, -1, false},  {150, 50, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Map_PointInPolygon(c.x, c.y, square), c.inside) << c.x << ", " << c.y;
    }
    // A hidden polygon is not hit; nor is one outside the table.
    mapPolygons[square].numPoints = -4;
    EXPECT_FALSE(Map_PointInPolygon(50, 50, square));
    EXPECT_FALSE(Map_PointInPolygon(50, 50, square + 1));
    EXPECT_FALSE(Map_PointInPolygon(50, 50, -1));
}

TEST_F(MapLevelQueriesTest, FloorDistanceFindsTheSolidFloorBelow) {
    AddTestLinedef(0, 0, 100, 0, 0, 0);
    AddTestLinedef(0, 50, 100, 50, 0, 0);   // above the point
    AddTestLinedef(0, 20, 100, 20, 1, 0);   // a ceiling
    int32_t open = AddTestLinedef(0, 10, 100, 10, 0, 0);
    mapLinedefs[open].open = 1;
    AddTestLinedef(40, 0, 40, 100, 0, 0);   // a wall
    AddTestLinedef(0, 0, 100, 100, 0, 0);   // a ramp, at 30 under x = 30
    EXPECT_FLOAT_EQ(Map_FloorDistance(50, 30, -1), 30.0f);
    EXPECT_FLOAT_EQ(Map_FloorDistance(20, 30, -1), 10.0f);
    EXPECT_FLOAT_EQ(Map_FloorDistance(50, 0, -1), 0.0f);
    EXPECT_FLOAT_EQ(Map_FloorDistance(150, 30, -1), 999999.0f);
    // A column offers only its own lines.
    mapVisBlocks[2].linedefs[0] = 1;
    mapVisBlocks[2].numLinedefs = 1;
    EXPECT_FLOAT_EQ(Map_FloorDistance(50, 60, 2), 10.0f);
    EXPECT_FLOAT_EQ(Map_FloorDistance(50, 30, 2), 999999.0f);
}

TEST_F(MapLevelQueriesTest, LinedefNearPointReachesSixteenUnits) {
    AddTestLinedef(0, 100, 100, 100, 1, 0);
    int32_t floor = AddTestLinedef(0, 0, 100, 0, 0, 0);
    EXPECT_EQ(Map_LinedefNearPoint(50, 16.0f, 0, false), floor);
    EXPECT_EQ(Map_LinedefNearPoint(50, 16.1f, 0, false), -1);
    mapLinedefObjects[floor] = 0;
    EXPECT_EQ(Map_LinedefNearPoint(50, 10, 0, false), -1);
    EXPECT_EQ(Map_LinedefNearPoint(50, 10, 0, true), floor);
}

TEST_F(MapLevelQueriesTest, FloorIndexAtTakesTheStyleOfTheNearerLine) {
    // A gap from 100 to 140 between a style-0 floor and a style-1 floor.
    AddTestLinedef(0, 0, 100, 0, 0, 0);
    AddTestLinedef(140, 0, 300, 0, 0, 1);
    EXPECT_EQ(Map_FloorIndexAt(105, 140, 0, 0), 1);  // the right line starts at the span's end
    EXPECT_EQ(Map_FloorIndexAt(100, 145, 0, 0), 0);  // the left line ends at its start
    EXPECT_EQ(Map_FloorIndexAt(500, 600, 0, 0), 0);  // nothing near
}

TEST_F(MapLevelQueriesTest, PolygonSpanMeasuresFromTheAnchorPoint) {
    int32_t anchored = AddTestPolygon(wall, {0, 0, 100, 0, 50, 80}, 1);
    EXPECT_EQ(Map_PolygonSpan(anchored, 0), -100);
    EXPECT_EQ(Map_PolygonSpan(anchored, 1), 80);
    // A world-aligned polygon has no anchor point: point 0 stands in.
    int32_t aligned = AddTestPolygon(wall, {0, 0, 100, 0, 50, -80}, -1);
    EXPECT_EQ(Map_PolygonSpan(aligned, 0), 100);
    EXPECT_EQ(Map_PolygonSpan(aligned, 1), -80);
    EXPECT_EQ(Map_PolygonSpan(aligned + 1, 0), 0);
}

TEST_F(MapLevelQueriesTest, LinkedTargets) {
    int32_t lift = AddTestTrigger(TRIGGER_ELEVATOR, 0, 0, 64, 10, 1, 0);
    int32_t gate = AddTestTrigger(TRIGGER_TRIGGER, 0, 0, 64, 80, 1, 0);
    mapTriggers[gate].linkClass = LNK_TRIGGER;
    EXPECT_FALSE(Map_IsLinkedTarget(lift, false));
    EXPECT_TRUE(Map_IsLinkedTarget(lift, true));
    mapTriggers[gate].linkClass = LNK_ENTITY;
    EXPECT_FALSE(Map_IsLinkedTarget(lift, true));

    Multitap* tap = &mapMultitaps[numMapMultitaps++];
    tap->targets[0] = lift;
    tap->kinds[0] = LNK_ENTITY;
    tap->count = 1;
    EXPECT_FALSE(Map_IsLinkedTarget(lift, false));
    tap->kinds[0] = LNK_TRIGGER;
    EXPECT_TRUE(Map_IsLinkedTarget(lift, false));
}

TEST_F(MapLevelQueriesTest, TriggersTakeTheShadeOfThePolygonOverThem) {
    int32_t lit = AddTestPolygon(wall, {0, 0, 200, 0, 200, 200, 0, 200});
    mapPolygons[lit].shade = 0;
    int32_t fade = GL_GetTexture("(fade)", false, false, false);
    int32_t fader = AddTestPolygon(fade, {0, 0, 200, 0, 200, 200, 0, 200});
    int32_t under = AddTestTrigger(TRIGGER_ELEBASE, 50, 50, 100, 100, 0, 0);
    int32_t open = AddTestTrigger(TRIGGER_ELEBASE, 500, 50, 550, 100, 0, 0);
    VisBlock* block = &mapVisBlocks[0];
    block->polygons[0] = (uint16_t)lit;
    block->polygons[1] = (uint16_t)fader;
    block->numPolygons = 2;
    // The fade polygon on top is skipped; the one under it decides.
    EXPECT_EQ(Map_TriggerShade(under), 0);
    EXPECT_EQ(mapTriggers[under].entity.spriteMode, 0);
    EXPECT_EQ(Map_TriggerShade(open), 1);
    EXPECT_EQ(mapTriggers[open].entity.spriteMode, 2);
}

TEST_F(MapLevelQueriesTest, DropToFloorLeavesAHighPlayerInTheAir) {
    AddTestLinedef(0, 0, 100, 0, 0, 0);
    Entity player = entityTemplates[G_EntityIndex("hero")];
    player.x = 50;
    player.y = 70;
    player.width = 32;
    Entity settled = Map_DropToFloor(player, true);
    EXPECT_FLOAT_EQ(settled.y, 70.0f);
    EXPECT_EQ(settled.onGround, 0);

    Entity walker = entityTemplates[G_EntityIndex("grunt")];
    walker.x = 50;
    walker.y = 70;
    walker.width = 32;
    settled = Map_DropToFloor(walker, true);
    EXPECT_FLOAT_EQ(settled.y, 31.0f);
    EXPECT_EQ(settled.onGround, 1);
    EXPECT_EQ(settled.groundLinedef, 0);
}

}  // namespace
