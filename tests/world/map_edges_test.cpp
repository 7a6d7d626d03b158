// Floor edges: strips along floor and ceiling lines, caps where a line ends
// in the open, and the strips of neighbouring lines meeting.
#include <gtest/gtest.h>

#include "game/entity.h"
#include "platform/gl/gl.h"
#include "tests/support/test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

enum { STONE = 0, BARE = 1, MISSING = 2, OBJECT = 3 };

class MapEdgesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        G_ParseFloor("FLOOR stone stone stone 1 0 1");
        G_ParseFloor("FLOOR bare NONE NONE");
        G_ParseFloor("FLOOR missing missing missing");
        G_ParseFloor("FLOOR object plate plate");
        stone = SetTestTexture("(world-stone)", 64, 16);
        stonePoint = SetTestTexture("(world-stone-point)", 64, 16);
        plate = SetTestTexture("(world-plate)", 4, 8);
        platePoint = SetTestTexture("(world-plate-point)", 8, 8);
    }
    int32_t stone = 0, stonePoint = 0, plate = 0, platePoint = 0;
};

int CountPolygons(const MapPolygon* table, int32_t count, int32_t texture) {
    int n = 0;
    for (int32_t i = 0; i < count; i++) {
        n += table[i].texture == texture ? 1 : 0;
    }
    return n;
}

TEST_F(MapEdgesTest, LinesMeetingAtAPointGetCapsOnlyAtTheirFarEnds) {
    AddTestLinedef(0, 0, 200, 0, 0, STONE);
    AddTestLinedef(200, 0, 400, 100, 0, STONE);
    Map_BuildFloorEdges();

    // Floors of a style before the last are drawn in front of everything.
    ASSERT_EQ(numMapFrontPolygons, 2);
    ASSERT_EQ(CountPolygons(mapPolygons, numMapPolygons, stonePoint), 2);
    const MapPolygon& flat = mapFrontPolygons[0];
    const MapPolygon& ramp = mapFrontPolygons[1];
    // The open start moves in by half the texture less 5; the cap covers it.
    EXPECT_FLOAT_EQ(flat.points[0][0], 27.0f);
    EXPECT_FLOAT_EQ(flat.points[0][1], 1.0f);
    EXPECT_FLOAT_EQ(flat.points[1][0], 200.0f);
    EXPECT_FLOAT_EQ(flat.points[3][1], -14.0f);
    EXPECT_EQ(flat.anchor, -16);
    EXPECT_FLOAT_EQ(mapPolygons[0].points[0][0], -5.0f);
    EXPECT_FLOAT_EQ(mapPolygons[0].points[1][0], 27.0f);
    // The two strips share their corner where the lines meet.
    EXPECT_FLOAT_EQ(flat.points[1][0], ramp.points[0][0]);
    EXPECT_FLOAT_EQ(flat.points[1][1], ramp.points[0][1]);
    EXPECT_FLOAT_EQ(flat.points[2][0], ramp.points[3][0]);
    EXPECT_FLOAT_EQ(flat.points[2][1], ramp.points[3][1]);
    // The end cap is mirrored.
    EXPECT_FLOAT_EQ(mapPolygons[1].texCoords[1][0], -1.0f);
}

TEST_F(MapEdgesTest, AStripMeetsItsCapWhateverTheirWidths) {
    G_ParseFloor("FLOOR trim trim trim");
    const int32_t TRIM = 4;
    struct Case {
        int32_t strip, cap;
    } cases[] = {{128, 64}, {64, 128}, {64, 64}};
    for (const Case& c : cases) {
        numMapLinedefs = numMapPolygons = numMapFrontPolygons = 0;
        int32_t strip = SetTestTexture("(world-trim)", c.strip, 16);
        int32_t cap = SetTestTexture("(world-trim-point)", c.cap, 16);
        AddTestLinedef(0, 0, 400, 0, 0, TRIM);
        Map_BuildFloorEdges();
        const MapPolygon* s = nullptr;
        const MapPolygon* caps[2] = {nullptr, nullptr};
        for (int32_t i = 0; i < numMapPolygons; i++) {
            if (mapPolygons[i].texture == strip) {
                s = &mapPolygons[i];
            } else if (mapPolygons[i].texture == cap) {
                caps[caps[0] ? 1 : 0] = &mapPolygons[i];
            }
        }
        ASSERT_TRUE(s && caps[0] && caps[1]) << c.strip << " " << c.cap;
        // The start cap runs from 5 before the line's start for half its
        // width; the strip takes up where it stops, and so at the end.
        EXPECT_FLOAT_EQ(caps[0]->points[1][0], s->points[0][0]) << c.strip << " " << c.cap;
        EXPECT_FLOAT_EQ(caps[1]->points[0][0], s->points[1][0]) << c.strip << " " << c.cap;
        EXPECT_FLOAT_EQ(s->points[0][0], (float)(c.cap / 2 - 5)) << c.strip << " " << c.cap;
    }
}

TEST_F(MapEdgesTest, ALongLineRepeatsItsTextureAtMost1024Times) {
    AddTestLinedef(0, 0, 10000, 0, 0, OBJECT);
    Map_BuildFloorEdges();
    // The last style's floors stay among the level's polygons.
    EXPECT_EQ(numMapFrontPolygons, 0);
    ASSERT_EQ(CountPolygons(mapPolygons, numMapPolygons, plate), 1);
    EXPECT_FLOAT_EQ(mapPolygons[0].texCoords[1][0], 1024.0f);
    EXPECT_FLOAT_EQ(mapPolygons[0].texCoords[2][0], 1024.0f);
}

TEST_F(MapEdgesTest, StylesWithoutAPictureMakeNothing) {
    AddTestLinedef(0, 0, 200, 0, 0, BARE);
    AddTestLinedef(0, 100, 200, 100, 1, BARE);
    AddTestLinedef(300, 0, 500, 0, 0, MISSING);
    AddTestLinedef(300, 100, 500, 100, 1, MISSING);
    Map_BuildFloorEdges();
    EXPECT_EQ(numMapPolygons, 0);
    EXPECT_EQ(numMapFrontPolygons, 0);
}

TEST_F(MapEdgesTest, EndsThatRestOnSomethingGetNoCap) {
    // A floor of the last style resting on the middle of a flat floor, and
    // a floor ending at a brick's top corner.
    AddTestLinedef(0, 0, 400, 0, 0, STONE);
    AddTestLinedef(100, 0, 150, 40, 0, OBJECT);
    AddTestLinedef(600, 0, 700, 0, 0, STONE);
    AddTestTrigger(TRIGGER_BRICK, 700, -32, 732, 0, 0, 0, "metal");
    Map_BuildFloorEdges();
    EXPECT_EQ(CountPolygons(mapPolygons, numMapPolygons, platePoint), 1);
    EXPECT_EQ(CountPolygons(mapPolygons, numMapPolygons, stonePoint), 3);
    for (int32_t i = 0; i < numMapPolygons; i++) {
        EXPECT_LT(mapPolygons[i].points[1][0], 700.0f) << "no cap at the brick";
    }
}

TEST_F(MapEdgesTest, CeilingStripsHangUpward) {
    AddTestLinedef(0, 100, 200, 100, 1, STONE);
    Map_BuildFloorEdges();
    EXPECT_EQ(numMapFrontPolygons, 0);
    ASSERT_EQ(CountPolygons(mapPolygons, numMapPolygons, stone), 1);
    const MapPolygon& strip = mapPolygons[0];
    EXPECT_FLOAT_EQ(strip.points[0][1], 99.0f);
    EXPECT_FLOAT_EQ(strip.points[3][1], 114.0f);
    EXPECT_FLOAT_EQ(strip.texCoords[0][1], 1.0f);
}

}  // namespace
