// The first game's map build: the walls, the floor edges with their caps,
// fillers and leaning corners, the machines that triggers make, the
// entities' drawing order, texture fills, collectives and the floor, the
// size rules of trigger types, and full tables.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "editor/editor.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "tests/first/support/level_fixture.h"
#include "world/map.h"
#include "world/map_fill.h"

namespace {

class FirstMapBuildTest : public FirstLevelTest {
protected:
    // The edge records whose anchor field holds the given repeat.
    static int CountFront(int32_t repeat) {
        int count = 0;
        for (int32_t i = 0; i < numMapFrontPolygons; i++) {
            count += mapFrontPolygons[i].anchor == repeat ? 1 : 0;
        }
        return count;
    }

    static void ExpectCorners(const MapPolygon& p, const std::vector<std::pair<float, float>>& corners) {
        ASSERT_EQ(p.numPoints, (int32_t)corners.size());
        for (size_t k = 0; k < corners.size(); k++) {
            EXPECT_FLOAT_EQ(p.points[k][0], corners[k].first) << "corner " << k;
            EXPECT_FLOAT_EQ(p.points[k][1], corners[k].second) << "corner " << k;
        }
    }

    static int CountPolygons(const char* texture, float x, float y) {
        int32_t slot = GL_FindTexture(texture);
        int count = 0;
        for (int32_t i = 0; i < numMapPolygons; i++) {
            const MapPolygon& p = mapPolygons[i];
            count += p.texture == slot && p.points[0][0] == x && p.points[0][1] == y ? 1 : 0;
        }
        return count;
    }
};

TEST_F(FirstMapBuildTest, WallsStandAtTheLevelsEndsExceptInASequence) {
    const std::string lines = "LINEDEF -500 0 1000 -20 0\nLINEDEF 1000 0 3000 200 0\n";
    ASSERT_TRUE(LoadLevel(lines));
    ASSERT_EQ(numMapLinedefs, 4);
    const Linedef& left = mapLinedefs[2];
    const Linedef& right = mapLinedefs[3];
    EXPECT_TRUE(left.vertical);
    EXPECT_FLOAT_EQ(left.x1, -500.0f);
    EXPECT_FLOAT_EQ(left.y1, -99999.0f);
    EXPECT_FLOAT_EQ(left.y2, 99999.0f);
    EXPECT_EQ(mapLinedefKinds[2], LINEDEF_CEIL);
    EXPECT_FLOAT_EQ(right.x1, 3000.0f);
    EXPECT_EQ(mapLinedefKinds[3], LINEDEF_FLOOR);
    EXPECT_EQ(mapBottom, -20);

    Map_Clear(false, true, false);
    seqActive = 1;
    ReadLines(lines);
    Map_BuildMapData(0);
    EXPECT_EQ(numMapLinedefs, 2);
}

// A ceiling gets a fade above it; a lone floor a cap at both ends and a
// strip between them that repeats its texture along the line.
TEST_F(FirstMapBuildTest, CeilingsFadeAndFreeFloorEndsAreCapped) {
    ASSERT_TRUE(LoadLevel("LINEDEF 0 100 50 100 1\nLINEDEF 0 0 256 0 0\n"));
    ASSERT_GE(numMapPolygons, 1);
    ExpectCorners(mapPolygons[0], {{0, 100}, {50, 100}, {50, 116}, {0, 116}});
    EXPECT_EQ(mapPolygons[0].texture, GL_FindTexture("(fade)"));
    EXPECT_EQ(mapPolygons[0].anchor, 3);

    ASSERT_EQ(numMapFrontPolygons, 3);
    int32_t point = GL_FindTexture("(world-floor-point)");
    ExpectCorners(mapFrontPolygons[0], {{-5, 1}, {59, 1}, {59, -31}, {-5, -31}});
    EXPECT_EQ(mapFrontPolygons[0].anchor, 1);
    EXPECT_EQ(mapFrontPolygons[0].texture, point);
    ExpectCorners(mapFrontPolygons[1], {{197, 1}, {261, 1}, {261, -31}, {197, -31}});
    EXPECT_EQ(mapFrontPolygons[1].anchor, -1);
    // The strip runs from cap to cap and repeats twice.
    ExpectCorners(mapFrontPolygons[2], {{59, 1}, {197, 1}, {197, -31}, {59, -31}});
    EXPECT_EQ(mapFrontPolygons[2].anchor, 2);
    EXPECT_EQ(mapFrontPolygons[2].texture, GL_FindTexture("(world-floor)"));
}

TEST_F(FirstMapBuildTest, FloorsThatShareAnEndHaveNoCapThere) {
    ASSERT_TRUE(LoadLevel("LINEDEF 0 0 100 0 0\nLINEDEF 100 0 200 50 0\n"));
    ASSERT_EQ(numMapFrontPolygons, 4);
    EXPECT_EQ(CountFront(1), 1);
    EXPECT_EQ(CountFront(-1), 1);
    EXPECT_FLOAT_EQ(mapFrontPolygons[0].points[0][0], -5.0f);
    EXPECT_FLOAT_EQ(mapFrontPolygons[2].points[1][0], 205.0f);
    // The flat line's strip ends at the joint, its lower corner leaning as
    // the rising line does.
    ExpectCorners(mapFrontPolygons[1], {{59, 1}, {100, 1}, {113, -31}, {59, -31}});
}

// At a joint the lower corner of a strip follows the joining line, or
// stands upright where a falling line meets a rising one.
TEST_F(FirstMapBuildTest, TheLowerCornerAtAJointFollowsTheSlopes) {
    struct Case {
        const char* lines;
        float cornerX;  // the first line's strip, lower right
        float cornerY;
    } cases[] = {
        {"LINEDEF 0 0 100 -50 0\nLINEDEF 100 -50 200 0 0\n", 100.0f, -81.0f},
        {"LINEDEF 0 0 100 50 0\nLINEDEF 100 50 200 0 0\n", 86.0f, 19.0f},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadLevel(c.lines));
        ASSERT_EQ(numMapFrontPolygons, 4) << c.lines;
        EXPECT_EQ(mapFrontPolygons[0].anchor, 1) << c.lines;
        EXPECT_FLOAT_EQ(mapFrontPolygons[1].points[2][0], c.cornerX) << c.lines;
        EXPECT_FLOAT_EQ(mapFrontPolygons[1].points[2][1], c.cornerY) << c.lines;
    }
}

// A rising floor that starts on a teleport's pad gets a filler below the
// joint; a falling one does not.
TEST_F(FirstMapBuildTest, ARisingFloorOnATeleportGetsAFiller) {
    const std::string teleport = "TRIGGER 0 112 64 0 0 teleport NULL NONE 0\n";
    ASSERT_TRUE(LoadLevel("LINEDEF 0 0 100 50 0\n" + teleport));
    ASSERT_EQ(numMapFrontPolygons, 3);
    EXPECT_EQ(mapFrontPolygons[0].anchor, -1);
    ExpectCorners(mapFrontPolygons[1], {{0, 1}, {0, 1}, {13, -31}, {0, -31}});
    EXPECT_EQ(mapFrontPolygons[1].anchor, 0);

    ASSERT_TRUE(LoadLevel("LINEDEF 0 0 100 -50 0\n" + teleport));
    EXPECT_EQ(numMapFrontPolygons, 2);
}

TEST_F(FirstMapBuildTest, AnEdgeTextureWithoutWidthRepeatsNothing) {
    Texture("(world-floor)", 0, 32);
    ASSERT_TRUE(LoadLevel("LINEDEF 0 0 256 0 0\n"));
    ASSERT_EQ(numMapFrontPolygons, 3);
    EXPECT_EQ(mapFrontPolygons[2].anchor, 0);
}

// Doors: link 3 starts open, its lines raised; link 2 is a closed
// decoration whose object moves no lines; a negative and a positive door
// in one frame are a double door with one wide track.
TEST_F(FirstMapBuildTest, DoorsRaiseDecorateAndPair) {
    ASSERT_TRUE(LoadLevel(
        "LINEDEF -100 0 1000 0 0\n"
        "TRIGGER 100 128 116 0 3 door NULL NONE 0\n"
        "TRIGGER 300 128 316 0 2 door NULL NONE 0\n"
        "TRIGGER 500 128 516 0 -1 door NULL NONE 0\n"
        "TRIGGER 500 128 516 0 1 door NULL NONE 0\n"));
    const Trigger& open = mapTriggers[0];
    EXPECT_EQ(open.link, 1);
    int32_t o = open.object;
    ASSERT_GE(o, 0);
    EXPECT_EQ(mapTriggerObjects[o].state, 8);
    int32_t first = mapTriggerObjects[o].firstLinedef;
    ASSERT_EQ(first, 3);
    EXPECT_FLOAT_EQ(mapLinedefs[first].y1, 128.0f);
    EXPECT_FLOAT_EQ(mapLinedefs[first].y2, 256.0f);
    EXPECT_EQ(mapLinedefKinds[first], LINEDEF_MFLOOR);
    EXPECT_EQ(mapLinedefKinds[first + 1], LINEDEF_MCEIL);
    EXPECT_FLOAT_EQ(mapLinedefs[first + 2].y1, 128.0f);
    EXPECT_EQ(mapLinedefObjects[first + 2], o);

    int32_t closed = mapTriggers[1].object;
    ASSERT_GE(closed, 0);
    EXPECT_EQ(mapTriggerObjects[closed].firstLinedef, -1);
    EXPECT_EQ(mapTriggerObjects[closed].state, 9);
    EXPECT_EQ(mapTriggerObjects[mapTriggers[2].object].firstLinedef, 6);
    EXPECT_EQ(numMapLinedefs, 12);
    for (int32_t i = 0; i < numMapLinedefs; i++) {
        int32_t owner = mapLinedefObjects[i];
        EXPECT_TRUE(owner < 0 || mapTriggerObjects[owner].firstLinedef >= 0) << i;
    }

    EXPECT_EQ(mapTriggers[2].linkClass, -6);
    EXPECT_EQ(mapTriggers[3].linkClass, -6);
    EXPECT_EQ(CountPolygons("(world-track-door1)", 92, 0), 1);
    EXPECT_EQ(CountPolygons("(world-track-door1)", 292, 0), 1);
    EXPECT_EQ(CountPolygons("(world-track-door2)", 476, 0), 1);
    EXPECT_EQ(CountPolygons("(world-track-door1)", 492, 0), 0);
}

TEST_F(FirstMapBuildTest, AFanBetweenWaterAndGasTakesTheWater) {
    ASSERT_TRUE(LoadLevel(
        "TRIGGER 0 100 100 0 0 gas NULL NONE 0\n"
        "TRIGGER 200 100 300 0 0 water NULL NONE 0\n"
        "TRIGGER 90 50 210 10 -2 fan NULL LNK_TRIGGER 0\n"));
    const Trigger& fan = mapTriggers[2];
    EXPECT_EQ(fan.number, 1);
    EXPECT_EQ(fan.extra, 3);
    EXPECT_EQ(fan.link, 2);
    EXPECT_EQ(fan.linkClass, LNK_NONE);
    EXPECT_FLOAT_EQ(fan.state, 45.0f);
    EXPECT_EQ(mapTriggerObjects[fan.object].state, 5);
    ASSERT_EQ(numMapLiquidTriggers, 2);
    EXPECT_EQ(mapLiquidTriggers[0], 0);
    EXPECT_EQ(mapLiquidTriggers[1], 1);
}

// A terminal that drives nothing becomes a screen without a word and keeps
// its box; one that drives a trigger is fitted and noted as its driver.
TEST_F(FirstMapBuildTest, ATerminalWithoutATargetBecomesTypeEleven) {
    ASSERT_TRUE(LoadLevel(
        "TRIGGER 0 50 30 0 0 terminal NULL NONE 0\n"
        "TRIGGER 100 50 130 0 1 terminal NULL LNK_TRIGGER 0\n"));
    const Trigger& bare = mapTriggers[0];
    EXPECT_EQ(bare.type, TRIGGER_UNLINKED_TERMINAL);
    EXPECT_EQ(bare.number, 0);
    EXPECT_EQ(bare.xMax, 30);
    EXPECT_EQ(bare.yMax, 50);
    EXPECT_EQ(mapTriggerObjects[bare.object].state, TRIGGER_UNLINKED_TERMINAL);
    const Trigger& linked = mapTriggers[1];
    EXPECT_EQ(linked.type, TRIGGER_TERMINAL);
    EXPECT_EQ(linked.xMax - linked.xMin, 64);
    EXPECT_EQ(linked.yMax - linked.yMin, 112);
    EXPECT_EQ(mapTriggerLinkedBy[0], 1);
    EXPECT_EQ(linked.width, 64);
    EXPECT_FLOAT_EQ(linked.centerX, 132.0f);
}

// Start states, links and values by type.
TEST_F(FirstMapBuildTest, TriggersStartByTheirTypes) {
    ASSERT_TRUE(LoadLevel(
        "TRIGGER 0 50 40 0 -3 delay 1000 LNK_TRIGGER 750\n"  // 0
        "TRIGGER 0 50 40 0 -2 field NULL LNK_TRIGGER 0\n"     // 1
        "TRIGGER 0 50 40 0 -1 rotaway 5 LNK_TRIGGER 0\n"      // 2
        "TRIGGER 0 50 40 0 0 exit NULL NONE -1\n"             // 3
        "TRIGGER 0 50 40 0 0 ticker 150 NONE 1\n"             // 4
        "TRIGGER 0 50 40 0 0 window NONE NONE 1\n"            // 5
        "TRIGGER 0 50 40 0 0 forbid NULL NONE 0\n"            // 6
        "TRIGGER 0 50 40 0 -1 trigger NULL LNK_TRIGGER 0\n"   // 7: drives the delay
        "TRIGGER 0 50 40 0 9 always NULL LNK_TRIGGER 0\n"     // 8
        "TRIGGER 0 50 40 0 9 trigger NULL LNK_TRIGGER 0\n"));  // 9: drives the always
    struct Expected {
        int32_t trigger;
        float state;
        int32_t link;
    } expected[] = {{0, TRIGGER_STATE_SPENT, 3}, {1, TRIGGER_STATE_SPENT, 2}, {2, TRIGGER_STATE_OFF, -1},
                    {3, TRIGGER_STATE_OFF, 0},   {7, TRIGGER_STATE_OFF, -1},  {8, TRIGGER_STATE_ON, 9},
                    {9, TRIGGER_STATE_ON, 9}};
    for (const Expected& e : expected) {
        EXPECT_FLOAT_EQ(mapTriggers[e.trigger].state, e.state) << e.trigger;
        EXPECT_EQ(mapTriggers[e.trigger].link, e.link) << e.trigger;
    }
    EXPECT_EQ(mapTriggerObjects[mapTriggers[0].object].state, 750);
    EXPECT_EQ(mapTriggers[4].number, 99);
    EXPECT_EQ(mapTriggers[5].number, -2);
    EXPECT_EQ(Map_WindowFramed(mapTriggers[5]), 1);
    EXPECT_FLOAT_EQ(mapTriggers[6].state, 1.0f);  // narrower than high
    EXPECT_EQ(mapTriggerLinkedBy[0], 7);
    EXPECT_EQ(mapTriggerObjects[mapTriggers[7].object].state, TRIGGER_TRIGGER);
    EXPECT_EQ(mapTriggerObjects[mapTriggers[9].object].state, 4);
    // Objects lie in trigger order; triggers without a machine have none.
    EXPECT_EQ(mapTriggers[1].object, -1);
    EXPECT_EQ(mapTriggers[8].object, -1);
}

// The lines of lifts, platforms, bricks and force walls, and the lines
// that no floor search takes.
TEST_F(FirstMapBuildTest, MachinesOwnTheirLines) {
    ASSERT_TRUE(LoadLevel(
        "TRIGGER 0 100 40 0 3 elevator NULL NONE 0\n"           // narrow: link x 5, fitted to 64
        "TRIGGER 200 100 400 0 1 elevator NULL NONE 0\n"        // wide: two tracks, link x 2
        "TRIGGER 500 100 600 0 1 platform NULL NONE 0\n"        // starts open, moved by its width
        "TRIGGER 700 64 764 0 0 brick concrete NONE 2\n"        // M-floor top, M-ceil sides
        "TRIGGER 800 64 864 0 0 brick concrete NONE 5\n"        // no floor
        "TRIGGER 900 50 1000 0 -1 forcewall NULL NONE 0\n"));  // across, off
    const Trigger& narrow = mapTriggers[0];
    EXPECT_EQ(narrow.link, 15);
    EXPECT_EQ(narrow.xMax, 64);
    const Linedef& lift = mapLinedefs[mapTriggerObjects[narrow.object].firstLinedef];
    EXPECT_FLOAT_EQ(lift.x2, 64.0f);
    EXPECT_FLOAT_EQ(lift.y1, 0.0f);
    EXPECT_EQ(mapTriggers[1].link, 2);
    EXPECT_EQ(CountPolygons("(world-track-elevator)", 224, -24), 1);
    EXPECT_EQ(CountPolygons("(world-track-elevator)", 360, -24), 1);

    const Trigger& platform = mapTriggers[2];
    EXPECT_FLOAT_EQ(platform.state, 8.0f);
    EXPECT_EQ(platform.yMax, 16);
    int32_t p = mapTriggerObjects[platform.object].firstLinedef;
    EXPECT_FLOAT_EQ(mapLinedefs[p].x1, 600.0f);
    EXPECT_FLOAT_EQ(mapLinedefs[p].x2, 700.0f);
    for (int32_t k = 0; k < 3; k++) {
        EXPECT_EQ(mapLinedefs[p + k].open, 1) << k;
    }

    int32_t b = mapTriggerObjects[mapTriggers[3].object].firstLinedef;
    const int32_t kinds[4] = {LINEDEF_MFLOOR, LINEDEF_MCEIL, LINEDEF_MCEIL, LINEDEF_MFLOOR};
    for (int32_t k = 0; k < 4; k++) {
        EXPECT_EQ(mapLinedefKinds[b + k], kinds[k]) << k;
        EXPECT_EQ(mapLinedefs[b + k].open, 0) << k;
        EXPECT_EQ(mapLinedefs[mapTriggerObjects[mapTriggers[4].object].firstLinedef + k].open, 1) << k;
    }

    const Trigger& wall = mapTriggers[5];
    EXPECT_FLOAT_EQ(wall.state, TRIGGER_STATE_OFF);
    EXPECT_EQ(wall.yMin, 18);
    // Around the centre of the fitted box, 32 high.
    int32_t w = mapTriggerObjects[wall.object].firstLinedef;
    EXPECT_FLOAT_EQ(mapLinedefs[w].y1, 50.0f);
    EXPECT_FLOAT_EQ(mapLinedefs[w + 1].y1, 18.0f);
    EXPECT_EQ(mapLinedefs[w].open, 1);
}

TEST_F(FirstMapBuildTest, APlayerIsSettledOnlyInALevelWithEntities) {
    Define("crate", AI_NONE, MOVE_WALK, 8.0f);
    const std::string floor = "LINEDEF 0 0 200 0 0\nENTITY_SET player 50 20 0 0\n";
    ASSERT_TRUE(LoadLevel(floor));
    EXPECT_FLOAT_EQ(players[0].y, 20.0f);
    EXPECT_EQ(players[0].onGround, 0);

    ASSERT_TRUE(LoadLevel(floor + "ENTITY_SET crate 150 80 0 0\n"));
    EXPECT_FLOAT_EQ(players[0].y, 15.0f);
    EXPECT_EQ(players[0].onGround, 1);
    EXPECT_EQ(players[0].groundLinedef, 0);
    EXPECT_FLOAT_EQ(entities[0].y, 7.0f);
}

// Moving an entity to the front renumbers the owners, the entity links of
// triggers (their sign kept) and the multitaps' entity targets.
TEST_F(FirstMapBuildTest, AnEntityMovedToTheFrontTakesItsReferencesAlong) {
    numEntities = 3;
    for (int32_t i = 0; i < 3; i++) {
        entities[i].x = (float)i;
    }
    entities[0].ownerIndex = 2;
    entities[1].ownerIndex = 0;
    entities[2].ownerIndex = -1;
    const int32_t links[4] = {3, -2, 1, 3};
    for (int32_t t = 0; t < 4; t++) {
        mapTriggers[t].link = links[t];
        mapTriggers[t].linkClass = t < 3 ? LNK_ENTITY : LNK_TRIGGER;
    }
    numMapTriggers = 4;
    numMapMultitaps = 1;
    mapMultitaps[0] = {{2, 0, 2}, {LNK_ENTITY, LNK_ENTITY, LNK_TRIGGER}, 3};

    Map_EntityToFront(2);
    EXPECT_FLOAT_EQ(entities[0].x, 2.0f);
    EXPECT_FLOAT_EQ(entities[1].x, 0.0f);
    EXPECT_FLOAT_EQ(entities[2].x, 1.0f);
    EXPECT_EQ(entities[1].ownerIndex, 0);
    EXPECT_EQ(entities[2].ownerIndex, 1);
    EXPECT_EQ(entities[0].ownerIndex, -1);
    const int32_t moved[4] = {1, -3, 2, 3};
    for (int32_t t = 0; t < 4; t++) {
        EXPECT_EQ(mapTriggers[t].link, moved[t]) << t;
    }
    EXPECT_EQ(mapMultitaps[0].targets[0], 0);
    EXPECT_EQ(mapMultitaps[0].targets[1], 1);
    EXPECT_EQ(mapMultitaps[0].targets[2], 2);
}

// Texture-filled entities first, then polygon-textured and fixed scenery,
// then moving scenery, then the rest; each group in reverse.
TEST_F(FirstMapBuildTest, TheDrawingOrderPutsSceneryFirst) {
    int32_t gun = Define("gun", AI_AIM, MOVE_NONE, 8.0f);
    int32_t cart = Define("cart", AI_NONE, MOVE_WALK, 8.0f);
    int32_t post = Define("post", AI_NONE, MOVE_NONE, 8.0f);
    const int32_t defs[5] = {gun, cart, post, gun, cart};
    numEntities = 5;
    for (int32_t i = 0; i < 5; i++) {
        entities[i] = entityTemplates[defs[i]];
        entities[i].x = (float)i;
    }
    entities[3].textureFilled = 1;
    Map_SortEntities();
    const float order[5] = {3, 2, 4, 1, 0};
    for (int32_t i = 0; i < 5; i++) {
        EXPECT_FLOAT_EQ(entities[i].x, order[i]) << i;
    }
}

// A texture with a TEXLITE entity places it over its polygon on a grid of
// the picture's size, from the anchor toward the far corner.
TEST_F(FirstMapBuildTest, ATextureFillPlacesItsEntityOnAGrid) {
    int32_t grass = Texture("grass", 64, 64);
    int32_t tuft = Define("tuft", AI_AIM, MOVE_NONE, 4.0f);
    glTextureEntities[grass] = {25, 75, tuft};
    const std::vector<std::pair<float, float>> grid = {{16, -112}, {16, -48}, {80, -112}, {80, -48}};
    for (int anchor : {0, 2}) {
        ASSERT_TRUE(LoadLevel("POLYGON grass " + std::to_string(anchor) +
                              " 0\nPOLYPOINT 0 0\nPOLYPOINT 128 0\nPOLYPOINT 128 -128\nPOLYPOINT 0 -128\n"
                              "POLYGON_END\n"));
        std::vector<std::pair<float, float>> placed;
        for (int32_t i = 0; i < numEntities; i++) {
            ASSERT_EQ(entities[i].textureFilled, 1);
            EXPECT_EQ(entities[i].noEnvFx, 1);
            placed.push_back({entities[i].x, entities[i].y});
        }
        std::sort(placed.begin(), placed.end());
        EXPECT_EQ(placed, grid) << "anchor " << anchor;
    }
}

// Each polygon's fill has a budget of its own, so a huge one placed first
// leaves a small box its cells; the whole build's budget still bounds a
// level of many huge ones.
TEST_F(FirstMapBuildTest, AHugeTextureFillLeavesALaterBoxItsCellsUntilTheBuildsBudgetIsSpent) {
    int32_t grass = Texture("grass", 32, 32);
    glTextureEntities[grass] = {25, 75, Define("tuft", AI_AIM, MOVE_NONE, 4.0f)};
    const std::string strip =
        "POLYGON grass 0 0\nPOLYPOINT 0 0\nPOLYPOINT 32 0\nPOLYPOINT 100032 100000\nPOLYPOINT 100000 100000\n"
        "POLYGON_END\n";
    // 64 units square: four cells.
    const std::string box =
        "POLYGON grass 0 0\nPOLYPOINT -200 0\nPOLYPOINT -136 0\nPOLYPOINT -136 -64\nPOLYPOINT -200 -64\n"
        "POLYGON_END\n";
    const struct {
        int32_t strips;
        int32_t boxEntities;
    } cases[] = {{1, 4}, {MAP_FILL_BUILD_CELLS / MAP_FILL_POLYGON_CELLS, 0}};
    for (const auto& c : cases) {
        std::string lines;
        for (int32_t i = 0; i < c.strips; i++) {
            lines += strip;
        }
        const std::string warning = "**WARNING [Map_FillPolygonEntities]: Texture fill too large [value: " +
                                    std::to_string(MAP_FILL_POLYGON_CELLS) + "]";
        std::remove("user/log." SYS_PROGRAM_WORD ".txt");
        ASSERT_TRUE(LoadLevel(lines + box));
        int32_t inBox = 0;
        for (int32_t i = 0; i < numEntities; i++) {
            inBox += entities[i].x < -100.0f ? 1 : 0;
        }
        EXPECT_EQ(inBox, c.boxEntities) << c.strips;
        EXPECT_EQ(LogLineCount(warning), 1) << c.strips << ReadLog();
    }
}

// Every entity of a collective's definition joins the first entity of the
// collective, up to the sixteen places of its member list.
TEST_F(FirstMapBuildTest, ACollectiveTakesSixteenMembers) {
    int32_t hive = Define("hive", AI_NONE, MOVE_NONE, 8.0f);
    int32_t drone = Define("drone", AI_NONE, MOVE_NONE, 8.0f);
    entityDefs[drone].collectiveDef = hive;
    std::string lines = "ENTITY_SET hive 0 0 0 0\n";
    for (int i = 0; i < 18; i++) {
        lines += "ENTITY_SET drone " + std::to_string(10 * i) + " 0 0 0\n";
    }
    ASSERT_TRUE(LoadLevel(lines));
    int32_t owner = -1;
    for (int32_t i = 0; i < numEntities; i++) {
        owner = entities[i].defIndex == hive ? i : owner;
    }
    ASSERT_GE(owner, 0);
    EXPECT_EQ(entities[owner].groupCount, ENTITY_MAX_GROUP);
    EXPECT_EQ(entities[owner].childCount, ENTITY_MAX_GROUP);
    int members = 0;
    for (int32_t i = 0; i < numEntities; i++) {
        if (entities[i].ownerIndex == owner) {
            members++;
            EXPECT_EQ(entities[i].parentIndex, owner);
            EXPECT_EQ(entities[i].membership, MEMBER_COLLECTIVE);
            EXPECT_EQ(entities[owner].groupMembers[G_ChildSlot(entities[i])].membership, MEMBER_COLLECTIVE);
        }
    }
    EXPECT_EQ(members, ENTITY_MAX_GROUP);
}

// A level that fills every table of the file: what the build adds stops at
// each table's room, and no machine names lines it does not have.
TEST_F(FirstMapBuildTest, FullTablesStopTheBuildsAppends) {
    std::string lines;
    for (int i = 0; i < MAP_FILE_LINEDEFS; i++) {
        int x = 40 * i;
        lines += "LINEDEF " + std::to_string(x) + " 0 " + std::to_string(x + 20) + " 0 " +
                 std::to_string(i % 2) + "\n";
    }
    for (int i = 0; i < MAP_FILE_POLYGONS; i++) {
        lines += "POLYGON concrete 0 0\nPOLYPOINT 0 0\nPOLYPOINT 10 0\nPOLYPOINT 10 10\nPOLYGON_END\n";
    }
    for (int i = 0; i < MAP_FILE_TRIGGERS; i++) {
        int x = 20 * i;
        lines += "TRIGGER " + std::to_string(x) + " 40 " + std::to_string(x + 20) + " 0 0 breakaway concrete NONE 0\n";
    }
    ASSERT_TRUE(LoadLevel(lines));
    // Beside the level's lines and the two walls, 511 breakaways find room
    // for their four lines; the last finds none.
    EXPECT_EQ(numMapLinedefs, MAP_FILE_LINEDEFS + 2 + 511 * 4);
    EXPECT_EQ(numMapPolygons, MAP_MAX_POLYGONS);
    EXPECT_EQ(numMapFrontPolygons, MAP_MAX_FRONT_POLYGONS);
    EXPECT_EQ(numMapTriggerObjects, MAP_FILE_TRIGGERS);
    for (int32_t o = 0; o < numMapTriggerObjects; o++) {
        int32_t first = mapTriggerObjects[o].firstLinedef;
        EXPECT_TRUE(first == -1 || first + 4 <= numMapLinedefs) << o;
    }
    EXPECT_EQ(mapTriggerObjects[numMapTriggerObjects - 1].firstLinedef, -1);
}

// The size rules of trigger types, as the build and the editor apply them.
TEST_F(FirstMapBuildTest, TriggerBoxesFitTheirTypes) {
    struct Case {
        int32_t type;
        int32_t width, height;  // as drawn, from (100, 100) up
        int32_t extra;
        bool editor;
        int32_t xMax, yMax, yMin;
    } cases[] = {
        {TRIGGER_COUNTER, 150, 100, 0, false, 236, 164, 100},
        {TRIGGER_COUNTER, 60, 40, 0, false, 168, 164, 100},
        {TRIGGER_FORCEWALL, 200, 50, 0, false, 300, 150, 118},
        {TRIGGER_FORCEWALL, 50, 200, 0, false, 132, 300, 100},
        {TRIGGER_TICKER, 10, 10, 0, false, 165, 164, 100},
        {TRIGGER_TICKER, 10, 10, 1, false, 148, 110, 62},
        {TRIGGER_WINDOW, 2000, 10, 0, false, 1124, 228, 100},
        {TRIGGER_WINDOW, 50, 10, 0, false, 228, 228, 100},
        {TRIGGER_DOOR, 40, 40, 0, false, 116, 228, 100},
        {TRIGGER_SIGN, 40, 40, 0, false, 228, 140, 108},
        {TRIGGER_BRICK, 40, 40, 3, false, 140, 140, 100},
        {TRIGGER_BRICK, 40, 40, 3, true, 228, 140, 12},
        {TRIGGER_BRICK, 40, 40, 4, true, 140, 140, 100},
        {TRIGGER_PLATFORM, 300, 40, 0, false, 228, 116, 100},
        {TRIGGER_ELEVATOR, 100, 40, 0, false, 200, 140, 100},
    };
    for (const Case& c : cases) {
        Trigger& t = mapTriggers[0];
        t = G_ClearTrigger(t);
        t.type = c.type;
        Str_Copy(t.value, "concrete", sizeof(t.value));
        t.xMin = 100;
        t.yMin = 100;
        t.xMax = 100 + c.width;
        t.yMax = 100 + c.height;
        t.extra = c.extra;
        numMapTriggers = 1;
        editActive = c.editor ? 1 : 0;
        Edit_FitTriggerBounds(0);
        EXPECT_EQ(t.xMin, 100) << triggerTypes[c.type].name << " " << c.width;
        EXPECT_EQ(t.xMax, c.xMax) << triggerTypes[c.type].name << " " << c.width;
        EXPECT_EQ(t.yMax, c.yMax) << triggerTypes[c.type].name << " " << c.width;
        EXPECT_EQ(t.yMin, c.yMin) << triggerTypes[c.type].name << " " << c.width;
    }
}

}  // namespace
