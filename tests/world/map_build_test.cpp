// The map build as a whole: extent and side walls, collision vectors,
// entity order and the references that follow it, texture fills, walkers,
// layers, and a built level written back as it was read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "frontend/seq.h"
#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "tests/game/game_test_support.h"
#include "tests/support/test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"
#include "world/map_fill.h"

namespace {

class MapBuildTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadTestWorld();
        SetTestTexture("(world-track-door)", 32, 64);
        SetTestTexture("(world-track-elevator)", 16, 64);
    }
};

TEST_F(MapBuildTest, ExtentAndSideWalls) {
    AddTestLinedef(-100, 0, 300, 50, 0, 0);
    AddTestLinedef(300, 50, 500, -20, 0, 0);
    Map_BuildMapData(0, 2);
    EXPECT_FLOAT_EQ(mapLeft, -100.0f);
    EXPECT_FLOAT_EQ(mapRight, 500.0f);
    EXPECT_EQ(mapBottom, -20);
    EXPECT_FLOAT_EQ(mapClampLeft, -68.0f);
    ASSERT_EQ(numMapLinedefs, 4);
    const Linedef& left = mapLinedefs[2];
    EXPECT_TRUE(left.vertical);
    EXPECT_FLOAT_EQ(left.x1, -100.0f);
    EXPECT_FLOAT_EQ(left.y1, -99999.0f);
    EXPECT_EQ(mapLinedefKinds[2], 1);
    EXPECT_FLOAT_EQ(mapLinedefs[3].x1, 500.0f);
    EXPECT_EQ(mapLinedefKinds[3], 0);
    // Walls are not the level's: the writer stops before them.
    EXPECT_EQ(mapLevelLinedefs, 2);

    // No lines: the walls stand at 0. A sequence gets none.
    ResetEngineState();
    LoadTestWorld();
    Map_BuildMapData(0, 2);
    ASSERT_EQ(numMapLinedefs, 2);
    EXPECT_FLOAT_EQ(mapLinedefs[0].x1, 0.0f);
    EXPECT_FLOAT_EQ(mapLinedefs[1].x1, 0.0f);
    ResetEngineState();
    LoadTestWorld();
    seqActive = 1;
    AddTestLinedef(0, 0, 100, 0, 0, 0);
    Map_BuildMapData(0, 2);
    EXPECT_EQ(numMapLinedefs, 1);
}

TEST_F(MapBuildTest, CollisionVectorsWorkOnAnyLinedefTable) {
    Linedef lines[5];
    Map_MakeLinedef(&lines[0], 0, 0, 100, 100, true);
    Map_MakeLinedef(&lines[1], 0, 0, 100, 0, true);
    Map_MakeLinedef(&lines[2], 50, 100, 50, 0, true);
    Map_MakeLinedef(&lines[3], 100, 0, 0, 100, true);
    Map_MakeLinedef(&lines[4], 0, 0, 10, 0, true);
    float normals[5][2] = {};
    float ends[5][2] = {};
    Map_BuildCollisionVectors(lines, normals, ends, 4);
    const float want[4][2] = {{0.70710678f, -0.70710678f}, {0, 1}, {1, 0}, {-0.70710678f, -0.70710678f}};
    for (int i = 0; i < 4; i++) {
        EXPECT_NEAR(normals[i][0], want[i][0], 1e-6) << i;
        EXPECT_NEAR(normals[i][1], want[i][1], 1e-6) << i;
        EXPECT_FLOAT_EQ(ends[i][0], lines[i].x2);
        EXPECT_FLOAT_EQ(ends[i][1], lines[i].y2);
    }
    // Past the count nothing is touched.
    EXPECT_FLOAT_EQ(normals[4][1], 0.0f);

    Map_ShiftLinedefs(lines, 4, 2, 10.0f, 5, true);
    EXPECT_FLOAT_EQ(lines[3].y1, 110.0f);
    EXPECT_FLOAT_EQ(lines[4].y1, 0.0f);
    Map_ShiftLinedefs(lines, 4, -1, 10.0f, 2, false);
    EXPECT_FLOAT_EQ(lines[0].x1, 0.0f);
    Map_SaveLinedefEnds(lines, ends, 4, 2, 2, 1);
    EXPECT_FLOAT_EQ(ends[3][1], 10.0f);
    EXPECT_EQ(lines[2].open, 1);
    Map_SaveLinedefEnds(lines, ends, 4, 2, 1, -1);
    EXPECT_EQ(lines[2].open, 1);

    TriggerObject objects[2];
    int32_t count = 0;
    int32_t owners[5] = {-1, -1, -1, -1, -1};
    EXPECT_EQ(Map_AddTriggerObject(objects, &count, 2, owners, 5, 1, 7, 9, 3), 0);
    EXPECT_EQ(Map_AddTriggerObject(objects, &count, 2, owners, 5, 4, 8, 4, 2), 1);
    EXPECT_EQ(Map_AddTriggerObject(objects, &count, 2, owners, 5, 0, 9, 4, 0), -1);
    EXPECT_EQ(objects[0].firstLinedef, 1);
    EXPECT_EQ(objects[0].trigger, 7);
    EXPECT_EQ(objects[1].firstLinedef, -1);  // its lines would run past the table
    EXPECT_EQ(owners[0], -1);
    EXPECT_EQ(owners[3], 0);
    EXPECT_EQ(owners[4], -1);
}

// Places a definition by name and returns its entity index.
int32_t Place(const char* name, float x, float y) {
    return G_SpawnEntity(name, x, y, 0, 0, 0, false);
}

TEST_F(MapBuildTest, EntityToFrontRenumbersEveryReference) {
    for (int i = 0; i < 4; i++) {
        Place("grunt", 100.0f * i, 0);
    }
    entities[3].parent = 2;
    entities[3].owner = 0;
    entities[1].owner = 3;
    int32_t a = AddTestTrigger(TRIGGER_TRIGGER, 0, 0, 10, 10, 3, 0);
    int32_t b = AddTestTrigger(TRIGGER_TRIGGER, 0, 0, 10, 10, -3, 0);
    int32_t c = AddTestTrigger(TRIGGER_TRIGGER, 0, 0, 10, 10, 2, 0);
    int32_t d = AddTestTrigger(TRIGGER_TRIGGER, 0, 0, 10, 10, 4, 0);
    int32_t e = AddTestTrigger(TRIGGER_TRIGGER, 0, 0, 10, 10, 3, 0);
    for (int32_t t : {a, b, c, d}) {
        mapTriggers[t].linkClass = LNK_ENTITY;
    }
    mapTriggers[e].linkClass = LNK_TRIGGER;
    Multitap* tap = &mapMultitaps[numMapMultitaps++];
    tap->count = 3;
    tap->targets[0] = 2, tap->kinds[0] = LNK_ENTITY;
    tap->targets[1] = 0, tap->kinds[1] = LNK_ENTITY;
    tap->targets[2] = 2, tap->kinds[2] = LNK_TRIGGER;

    Map_EntityToFront(2);
    EXPECT_FLOAT_EQ(entities[0].x, 200.0f);
    EXPECT_FLOAT_EQ(entities[1].x, 0.0f);
    EXPECT_FLOAT_EQ(entities[3].x, 300.0f);
    EXPECT_EQ(entities[3].parent, 0);
    EXPECT_EQ(entities[3].owner, 1);
    EXPECT_EQ(entities[2].owner, 3);
    EXPECT_EQ(mapTriggers[a].link, 1);
    EXPECT_EQ(mapTriggers[b].link, -1);
    EXPECT_EQ(mapTriggers[c].link, 3);  // entity 1 moved to 2
    EXPECT_EQ(mapTriggers[d].link, 4);  // entity 3 stays
    EXPECT_EQ(mapTriggers[e].link, 3);  // a trigger link is left alone
    EXPECT_EQ(tap->targets[0], 0);
    EXPECT_EQ(tap->targets[1], 1);
    EXPECT_EQ(tap->targets[2], 2);

    EXPECT_EQ(Map_RemapIndex(2, 2), 0);
    EXPECT_EQ(Map_RemapIndex(2, 1), 2);
    EXPECT_EQ(Map_RemapIndex(2, 3), 3);
    EXPECT_EQ(Map_RemapIndex(2, -2), -2);
}

TEST_F(MapBuildTest, DrawingOrderPassesAndTriggersForEntities) {
    AddTestLinedef(-500, 0, 2000, 0, 0, 0);
    Entity tmpl = G_DefaultEntity();
    tmpl.width = 64.0f;
    AddTestDefinition("big", AI_ZOMBIE, tmpl);
    tmpl.width = 8.0f;
    tmpl.moveType = MOVE_WALK;
    AddTestDefinition("prop", AI_NONE, tmpl);
    int32_t fan = AddTestDefinition("fanbox", AI_NONE, G_DefaultEntity());
    Str_Copy(entityDefs[fan].autoTrigger[0], "fan", ENTITY_AUTOTRIGGER_LENGTH);
    Str_Copy(entityDefs[fan].autoTrigger[1], "grunt", ENTITY_AUTOTRIGGER_LENGTH);

    int32_t grunt = Place("grunt", 0, 0);
    int32_t big = Place("big", 100, 0);
    Place("prop", 200, 0);
    int32_t box = G_SpawnEntity("fanbox", 300, 40.5f, 0, 1, 0, false);
    int32_t child = Place("grunt", 400, 0);
    entities[child].parent = big;
    int32_t linked = AddTestTrigger(TRIGGER_TRIGGER, 0, 0, 64, 80, grunt + 1, 0);
    mapTriggers[linked].linkClass = LNK_ENTITY;
    int32_t levelTriggers = numMapTriggers;
    Map_BuildMapData(0, 2);
    EXPECT_EQ(CountAllWarnings(), 0) << ReadLog();

    // The pass of the texture and trigger carriers ran last, so its entity
    // is first; the big one's member was moved first and is behind it.
    const char* order[] = {"fanbox", "prop", "big", "grunt", "grunt"};
    for (int i = 0; i < 5; i++) {
        EXPECT_STREQ(entityDefs[entities[i].def].name, order[i]) << i;
    }
    EXPECT_FLOAT_EQ(entities[3].x, 400.0f);
    EXPECT_EQ(entities[3].parent, 2);
    EXPECT_EQ(mapTriggers[linked].link, 5);

    // The fan made for the hidden box is off and points at it.
    ASSERT_EQ(numMapTriggers, levelTriggers + 1);
    const Trigger& made = mapTriggers[levelTriggers];
    EXPECT_EQ(made.type, TRIGGER_FAN);
    EXPECT_EQ(made.xMin, 268);
    EXPECT_EQ(made.yMax, 72);
    EXPECT_EQ(made.number, G_EntityIndex("grunt"));
    EXPECT_EQ(made.link, 1);  // negated to -1, then its absolute value by the set-up
    EXPECT_EQ(made.state, TRIGGER_STATE_OFF);
    EXPECT_EQ(entities[0].linkedObject, levelTriggers + 1);
    EXPECT_EQ(mapLevelTriggers, levelTriggers);
    (void)box;
}

TEST_F(MapBuildTest, TexturesFillTheirPolygonsWithEntities) {
    int32_t grass = SetTestTexture("tuft", 32, 32);
    glTextureEntities[grass] = {8, 8, G_EntityIndex("crate")};
    int32_t missing = GL_GetTexture("bare_tuft", false, true, false);
    glTextureEntities[missing] = {8, 8, G_EntityIndex("crate")};
    Place("grunt", 1000, 0);
    // Anchored at its top-right point: the cells run left and down.
    AddTestPolygon(grass, {0, 0, 64, 0, 64, 64, 0, 64}, 2);
    AddTestPolygon(missing, {0, 0, 64, 0, 64, 64, 0, 64}, 0);
    Map_BuildMapData(0, 2);

    ASSERT_EQ(numEntities, 5);
    float xs[4], ys[4];
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(entities[i].textureSpawned, 1);
        EXPECT_EQ(entities[i].noThink, 1);
        xs[i] = entities[i].x;
        ys[i] = entities[i].y;
    }
    EXPECT_STREQ(entityDefs[entities[4].def].name, "grunt");
    std::sort(xs, xs + 4);
    std::sort(ys, ys + 4);
    EXPECT_FLOAT_EQ(xs[0], 8.0f);
    EXPECT_FLOAT_EQ(xs[3], 40.0f);
    EXPECT_FLOAT_EQ(ys[0], 8.0f);
    EXPECT_FLOAT_EQ(ys[3], 40.0f);
}

TEST_F(MapBuildTest, AThinDiagonalTextureFillStopsAtItsCellBudgetWithOneWarning) {
    int32_t tuft = SetTestTexture("tuft", 32, 32);
    glTextureEntities[tuft] = {8, 8, G_EntityIndex("crate")};
    // Strips 32 units wide climbing a million units: a billion cells in
    // their boxes, a few thousand of them inside.
    AddTestPolygon(tuft, {0, 0, 32, 0, 1000032, 1000000, 1000000, 1000000}, 0);
    AddTestPolygon(tuft, {0, 0, 32, 0, 1000032, 1000000, 1000000, 1000000}, 0);
    Map_BuildMapData(0, 2);
    EXPECT_EQ(CountWarnings("Map_FillPolygonEntities", "Texture fill too large"), 1) << ReadLog();
    // The cells tried before the budget ran out were filled.
    EXPECT_GT(numEntities, 0);
    EXPECT_EQ(entities[0].textureSpawned, 1);
}

// Each polygon's fill has a budget of its own, so a huge one placed first
// leaves a small box its cells; the whole build's budget still bounds a
// level of many huge ones.
TEST_F(MapBuildTest, AHugeTextureFillLeavesALaterBoxItsCellsUntilTheBuildsBudgetIsSpent) {
    const struct {
        int32_t strips;
        int32_t boxEntities;
    } cases[] = {{1, 4}, {MAP_FILL_BUILD_CELLS / MAP_FILL_POLYGON_CELLS, 0}};
    for (const auto& c : cases) {
        ResetEngineState();
        LoadTestWorld();
        int32_t tuft = SetTestTexture("tuft", 32, 32);
        glTextureEntities[tuft] = {8, 8, G_EntityIndex("crate")};
        for (int32_t i = 0; i < c.strips; i++) {
            AddTestPolygon(tuft, {0, 0, 32, 0, 1000032, 1000000, 1000000, 1000000}, 0);
        }
        // A 64-unit box: four cells.
        AddTestPolygon(tuft, {-200, 0, -136, 0, -136, 64, -200, 64}, 0);
        std::remove("user/log." SYS_PROGRAM_WORD ".txt");
        Map_BuildMapData(0, 2);
        int32_t inBox = 0;
        for (int32_t i = 0; i < numEntities; i++) {
            inBox += entities[i].x < -100.0f ? 1 : 0;
        }
        EXPECT_EQ(inBox, c.boxEntities) << c.strips;
        EXPECT_EQ(CountWarnings("Map_FillPolygonEntities", "Texture fill too large"), 1) << c.strips << ReadLog();
    }
}

TEST_F(MapBuildTest, EntityPolygonsNeedAPictureSize) {
    int32_t sign = SetTestTexture("signboard", 64, 32);
    int32_t blank = GL_GetTexture("blank", false, true, false);
    int32_t shown = AddTestDefinition("shown", AI_NONE, G_DefaultEntity());
    entityDefs[shown].polygonTexture = sign;
    entityDefs[shown].polygonTextureIndex = 40;
    int32_t unseen = AddTestDefinition("unseen", AI_NONE, G_DefaultEntity());
    entityDefs[unseen].polygonTexture = blank;
    Place("shown", 100, 0);
    Place("unseen", 300, 0);
    Map_BuildMapData(0, 2);
    ASSERT_EQ(numMapPolygons, 1);
    EXPECT_EQ(mapPolygons[0].texture, sign);
    EXPECT_FLOAT_EQ(mapPolygons[0].points[0][0], 68.0f);
    EXPECT_FLOAT_EQ(mapPolygons[0].points[0][1], 24.0f);
    EXPECT_FLOAT_EQ(mapPolygons[0].points[2][1], 56.0f);
    EXPECT_EQ(mapPolygons[0].shade, 1);
}

TEST_F(MapBuildTest, WalkersSettleOnTheFloorButAHighPlayerStaysUp) {
    AddTestLinedef(0, 0, 1000, 0, 0, 0);
    int32_t player = G_SpawnEntity("hero", 100, 70, 0, 0, 0, false);
    ASSERT_EQ(player, ENTITY_PLAYER1);
    players[0].width = 32;
    players[0].moveType = MOVE_WALK;
    int32_t high = Place("grunt", 200, 70);
    entities[high].width = 32;
    int32_t low = Place("grunt", 300, 50);
    entities[low].width = 32;
    Map_BuildMapData(0, 2);
    EXPECT_FLOAT_EQ(players[0].y, 70.0f);
    EXPECT_FLOAT_EQ(entities[high].y, 31.0f);
    EXPECT_EQ(entities[high].onGround, 1);
    EXPECT_FLOAT_EQ(entities[low].y, 31.0f);
    EXPECT_EQ(entities[low].visColumn, 1);
}

TEST_F(MapBuildTest, LayerStripsArePlacedFromTheirOffsets) {
    AddTestLinedef(0, 0, 1000, 0, 0, 0);
    Map_ParseLayer("LAYER 10 100 0 0 nowhere 0");
    Map_ParseLayer("LAYER 10 100 0 0 nowhere 1");
    // Offsets at the ends of the integer range put the strip as far as it goes.
    Map_ParseLayer("LAYER 10 -2147483648 0 0 nowhere 0");
    Map_ParseLayer("LAYER 10 2147483647 0 0 nowhere 0");
    Map_BuildMapData(0, 0);
    EXPECT_EQ(mapLayers[0].top, 500);
    EXPECT_EQ(mapLayers[0].bottom, 500);  // a missing picture has no height
    EXPECT_EQ(mapLayers[1].top, 600);
    EXPECT_EQ(mapLayers[1].bottom, 0);
    EXPECT_EQ(mapLayers[2].top, INT32_MAX);
    EXPECT_EQ(mapLayers[2].bottom, INT32_MAX);
    EXPECT_EQ(mapLayers[3].top, 600 - INT32_MAX);
}

TEST_F(MapBuildTest, ABuiltLevelIsWrittenBackAsItWasRead) {
    std::string fixture = WorldFixture("built_roundtrip.map");
    ASSERT_TRUE(LoadTestLevel(fixture));
    Map_BuildMapData(0, 2);
    EXPECT_EQ(CountAllWarnings(), 0) << ReadLog();
    // The build changed what the level holds...
    EXPECT_EQ(mapTriggers[0].linkClass, LNK_DOOR_PAIR);
    EXPECT_EQ(mapTriggers[2].link, 1);
    EXPECT_EQ(mapTriggers[6].type, TRIGGER_TYPE24);
    EXPECT_LT(mapPolygons[0].numPoints, 0);
    EXPECT_EQ(mapPolygons[0].texture, -1);
    EXPECT_STREQ(entityDefs[entities[0].def].name, "tank");
    EXPECT_GT(numMapLinedefs, 3);
    EXPECT_GT(numMapPolygons, 2);
    // ...and the file keeps what was read.
    Cfg_Set("user_mapdir", 0, "maps/");
    WriteTextFile("maps/.keep", "");
    ASSERT_TRUE(Map_Write("copy"));
    EXPECT_EQ(ReadTextFile("maps/copy.map"), ReadTextFile(fixture));
}

// A polygon whose texture the game does not know keeps the level's name
// for it through the map build, even where a textag trigger shows a layer
// picture on it.
TEST_F(MapBuildTest, ABuiltLevelKeepsTheNameOfATextureTheGameLacks) {
    std::string text = ReadTextFile(WorldFixture("built_roundtrip.map"));
    const std::string known = "POLYGON brick_wall -1 1 0 1\n";
    size_t at = text.find(known);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, known.size(), "POLYGON brick_tile -1 1 0 1\n");
    WriteTextFile("unknown.map", text);
    ASSERT_TRUE(LoadTestLevel("unknown.map"));
    Map_BuildMapData(0, 2);
    EXPECT_EQ(mapPolygons[0].texture, -1);
    EXPECT_STREQ(mapPolygons[0].missingTexture, "brick_tile");
    Cfg_Set("user_mapdir", 0, "maps/");
    WriteTextFile("maps/.keep", "");
    ASSERT_TRUE(Map_Write("copy"));
    EXPECT_EQ(ReadTextFile("maps/copy.map"), text);
}

}  // namespace
