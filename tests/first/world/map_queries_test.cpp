// The first game's map queries: points in polygons, the shade over a
// trigger, the floor below a point and settling on it, the triggers that
// others drive, and the shapes of entities.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "game/entity.h"
#include "platform/gl/gl.h"
#include "tests/first/support/level_fixture.h"
#include "world/map.h"

namespace {

// These tests write small pieces of a level straight into the global map arrays, with no level
// script, and check what the query functions answer. The helpers append polygons and lines and
// raise the counts, so the order of the calls fixes the indices that later lines use. The tests
// count on those indices starting at 0. Triggers, their objects and multitaps are filled in by
// hand, each with its count, and the cases sit on either side of a limit where they can.
class FirstMapQueriesTest : public FirstLevelTest {
protected:
    // Appends one polygon with its points in the order given and returns its index, which the
    // queries take.
    static int32_t AddPolygon(std::initializer_list<std::pair<float, float>> points, int32_t texture, uint8_t shade) {
        int32_t n = numMapPolygons++;
        MapPolygon& p = mapPolygons[n];
        p.numPoints = 0;
        for (const auto& point : points) {
            p.points[p.numPoints][0] = point.first;
            p.points[p.numPoints][1] = point.second;
            p.numPoints++;
        }
        p.texture = texture;
        p.shade = shade;
        return n;
    }

    // The kind goes into a parallel array under the line's own index, so both writes must come
    // before the count goes up. No index is returned; callers count their calls from 0.
    static void AddLine(float x1, float y1, float x2, float y2, int32_t kind) {
        Map_MakeLinedef(&mapLinedefs[numMapLinedefs], x1, y1, x2, y2, true);
        mapLinedefKinds[numMapLinedefs] = kind;
        numMapLinedefs++;
    }
};

TEST_F(FirstMapQueriesTest, PointsInPolygons) {
    int32_t square = AddPolygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 0, 0);
    // The triangle stands on its tip at (50, 0). At height 20 its sides are at x 30 and 70, so
    // (50, 20) is inside; at height 10 the left side is at x 40, so (20, 10) is outside.
    int32_t triangle = AddPolygon({{0, 50}, {100, 50}, {50, 0}}, 0, 0);
    const struct {
        int32_t polygon;
        float x, y;
        bool inside;
    } cases[] = {
        {square, 50, 50, true},      // under the top edge
        {square, 50, 99.5f, true},
        {square, 100, 50, false},    // on a vertical edge: no crossing there
        {square, 50, 100, false},    // on the top edge
        {square, 50, -1, false},
        {triangle, 80, 0, false},    // level with the lowest point
        {triangle, 50, 20, true},
        {triangle, 20, 10, false},
        {triangle + 1, 50, 50, false},  // no such polygon
        {-1, 50, 50, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Map_PointInPolygon(c.x, c.y, c.polygon), c.inside) << c.polygon << " " << c.x << "," << c.y;
    }
}

// A trigger takes the shade of the last polygon over one of its corners;
// the fade never shades.
TEST_F(FirstMapQueriesTest, ATriggerTakesTheShadeOfThePolygonsOverIt) {
    int32_t fade = GL_FindTexture("(fade)");
    int32_t concrete = GL_FindTexture("concrete");
    AddPolygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, concrete, 0);
    AddPolygon({{-50, -50}, {60, -50}, {60, 60}, {-50, 60}}, concrete, 1);
    // The fade comes last and has shade 0, so if it counted it would turn the first case's 1 into
    // 0.
    AddPolygon({{0, 0}, {500, 0}, {500, 500}, {0, 500}}, fade, 0);
    // The first box has corners in both concrete polygons, and the later one wins. The second lies
    // past 60, clear of the shaded one. The third is under the fade alone and still reads 1,
    // though the case before it left 0.
    const struct {
        int32_t xMin, yMin, xMax, yMax;
        uint8_t shade;
    } cases[] = {{10, 10, 50, 50, 1}, {70, 70, 90, 90, 0}, {300, 300, 400, 400, 1}};
    for (const auto& c : cases) {
        mapTriggers[0].xMin = c.xMin;
        mapTriggers[0].yMin = c.yMin;
        mapTriggers[0].xMax = c.xMax;
        mapTriggers[0].yMax = c.yMax;
        numMapTriggers = 1;
        Map_TriggerInPolygon(0);
        EXPECT_EQ(Map_TriggerShaded(mapTriggers[0]), c.shade) << c.xMin;
    }
}

// Ceilings, vertical lines, lines switched off and the lines of a loose
// breakaway carry nothing.
TEST_F(FirstMapQueriesTest, TheFloorBelowAPoint) {
    AddLine(0, 0, 200, 0, LINEDEF_FLOOR);
    AddLine(0, 50, 200, 50, LINEDEF_CEIL);
    AddLine(0, 60, 200, 60, LINEDEF_MFLOOR);
    mapLinedefs[2].open = 1;
    AddLine(0, 40, 200, 40, LINEDEF_FLOOR);
    AddLine(100, 0, 100, 90, LINEDEF_FLOOR);
    mapTriggers[0].type = TRIGGER_BREAKAWAY;
    mapTriggers[0].link = 0;
    numMapTriggers = 1;
    mapTriggerObjects[0] = {3, 0, 4};
    numMapTriggerObjects = 1;
    mapLinedefObjects[3] = 0;
    // The answer 999999 means no floor: below every line, or at x 250, past the lines' ends at
    // 200. A point exactly on a floor is at distance 0.
    EXPECT_FLOAT_EQ(Map_FloorDistance({50, 100}), 100.0f);
    EXPECT_FLOAT_EQ(Map_FloorDistance({50, 0}), 0.0f);
    EXPECT_FLOAT_EQ(Map_FloorDistance({50, -1}), 999999.0f);
    EXPECT_FLOAT_EQ(Map_FloorDistance({250, 10}), 999999.0f);
    // A solid breakaway (link 3) is a floor.
    mapTriggers[0].link = 3;
    EXPECT_FLOAT_EQ(Map_FloorDistance({50, 100}), 60.0f);
    EXPECT_TRUE(Map_IsCeiling(1));
    EXPECT_FALSE(Map_IsCeiling(2));
}

TEST_F(FirstMapQueriesTest, AnEntitySettlesOnTheNearestFloorBelowIt) {
    AddLine(0, 0, 200, 0, LINEDEF_FLOOR);
    AddLine(0, 30, 200, 30, LINEDEF_MFLOOR);
    Entity e = G_DefaultEntity();
    e.width = 8.0f;
    e.x = 50.0f;
    e.y = 30.0f;  // exactly on the upper line
    e = Map_DropToFloor(e, true);
    EXPECT_EQ(e.onGround, 1);
    EXPECT_EQ(e.groundLinedef, 1);
    // The entity rests one unit less than its width above the line: 30 + 8 - 1 = 37.
    EXPECT_FLOAT_EQ(e.y, 37.0f);
    EXPECT_FLOAT_EQ(e.liftOffY, 37.0f);
    EXPECT_EQ(e.floorBelow, 1);

    // The camera's block alone: a line not listed there is not found.
    mapVisCurrent.linedefs[0] = 0;
    mapVisCurrent.numLinedefs = 1;
    e.y = 100.0f;
    e.onGround = 0;
    e = Map_DropToFloor(e, false);
    EXPECT_EQ(e.groundLinedef, 0);
    EXPECT_FLOAT_EQ(e.y, 7.0f);

    // Without a body, or a player high above the floor, nothing moves.
    Entity flat = G_DefaultEntity();
    flat.y = 100.0f;
    EXPECT_FLOAT_EQ(Map_DropToFloor(flat, true).y, 100.0f);
    Entity player = entityTemplates[G_EntityIndex("player")];
    player.x = 50.0f;
    player.y = 63.0f;
    EXPECT_FLOAT_EQ(Map_DropToFloor(player, true).y, 63.0f);
    player.y = 62.0f;
    EXPECT_FLOAT_EQ(Map_DropToFloor(player, true).y, 45.0f);
}

TEST_F(FirstMapQueriesTest, TriggersDrivenByMultitapsAndSwitches) {
    numMapTriggers = 5;
    for (int32_t t = 0; t < 5; t++) {
        mapTriggers[t] = G_ClearTrigger(mapTriggers[t]);
        mapTriggers[t].type = TRIGGER_DOOR;
    }
    mapTriggers[1] = {};
    mapTriggers[1].type = TRIGGER_DELAY;
    mapTriggers[1].link = -1;  // target 0, starting spent
    mapTriggers[1].linkClass = LNK_TRIGGER;
    mapTriggers[2].type = TRIGGER_TRIGGER;
    // A trigger's link is one more than its target's index, so 4 drives trigger 3. This kind of
    // driver counts only when withTriggers is set.
    mapTriggers[2].link = 4;
    mapTriggers[2].linkClass = LNK_TRIGGER;
    mapTriggers[3].type = TRIGGER_ROTAWAY;
    // By number this would reach trigger 4, but its class is an entity, so trigger 4 stays
    // undriven.
    mapTriggers[3].link = 5;
    mapTriggers[3].linkClass = LNK_ENTITY;
    numMapMultitaps = 1;
    // Multitap links are plain indices, unlike a trigger's: 2 is trigger 2 itself. The 4 names an
    // entity and drives no trigger.
    mapMultitaps[0] = {{4, 2}, {LNK_ENTITY, LNK_TRIGGER}, 2};
    const struct {
        int32_t trigger;
        bool withTriggers;
        bool driven;
    } cases[] = {{0, false, true}, {2, false, true}, {3, false, false}, {3, true, true},
                 {4, false, false}, {4, true, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Map_IsLinkedTarget(c.trigger, c.withTriggers), c.driven) << c.trigger << " " << c.withTriggers;
    }
}

TEST_F(FirstMapQueriesTest, TheTopAndTheTouchOfEntities) {
    Entity e = G_DefaultEntity();
    e.y = 100.0f;
    e.width = 16.0f;
    e.height = 16.0f;
    EXPECT_FLOAT_EQ(G_EntityTop(e), 116.0f);
    e.height = 32.0f;
    EXPECT_FLOAT_EQ(G_EntityTop(e), 148.0f);
    e.tumbling = 1;
    e.tilt = -45.0f;
    // Upright, the top was 48 above y; tilted by 45 degrees it is 24. At 200 degrees it is 16, no
    // lower than the square body's top.
    EXPECT_FLOAT_EQ(G_EntityTop(e), 124.0f);
    e.tilt = 200.0f;
    EXPECT_FLOAT_EQ(G_EntityTop(e), 116.0f);

    Entity a = G_DefaultEntity(), b = G_DefaultEntity();
    a.width = 10.0f;
    b.width = 10.0f;
    b.height = 40.0f;
    b.floatOffset = 5.0f;
    // Widths reach to both sides, so 10 + 10 = 20 is the first distance that no longer overlaps.
    // Upward, the height of b extends its reach: 45 still overlaps, 55 does not.
    const struct {
        float ax, ay;
        bool overlap;
    } cases[] = {{19, 5, true}, {20, 5, false}, {5, 45, true}, {5, 55, false}, {5, -20, false}};
    for (const auto& c : cases) {
        a.x = c.ax;
        a.y = c.ay;
        EXPECT_EQ(G_EntitiesOverlap(a, b), c.overlap) << c.ax << "," << c.ay;
    }
}

}  // namespace
