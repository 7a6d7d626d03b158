// Trigger queries at points, breakable triggers, rain, and trigger links
// that follow the removal of an entity.
#include <gtest/gtest.h>

#include "game/entity.h"
#include "platform/text/text.h"
#include "tests/support/test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

// Checks the queries that ask which trigger, water or rain lies at a point, which triggers can
// break, and how trigger links follow an entity's removal. The tests fill the global trigger,
// theme and visibility tables by hand and then call the query. A query takes either -1 or a column
// of mapVisBlocks, and a column's own lists decide what can be found there. The position in a
// table is the index the checks expect, so the order in which records are added matters.
class MapQueriesTest : public EngineTest {
protected:
    // Adds a trigger with zeros for the two values that these tests set by field where needed, and
    // returns its index in mapTriggers.
    int32_t AddTrigger(int32_t type, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax) {
        return AddTestTrigger(type, xMin, yMin, xMax, yMax, 0, 0);
    }
    // Appends a theme, so the order of the calls gives the index used for themeCurrent. The
    // defaults come first because they would overwrite the name and environment set after them.
    void AddTheme(const char* name, int32_t environment) {
        Theme* t = &themes[numThemes++];
        G_ThemeDefaults(t);
        Str_Copy(t->name, name, sizeof(t->name));
        t->environment = environment;
    }
};

TEST_F(MapQueriesTest, TriggerOfTypeAt) {
    AddTrigger(TRIGGER_WATER, 0, 0, 100, 50);
    // Overlaps the first water box from x 50 to 100, so that a point such as 60, 10 lies in both
    // and the search order decides.
    AddTrigger(TRIGGER_WATER, 50, 0, 150, 50);
    AddTrigger(TRIGGER_EXIT, 0, 0, 100, 50);
    // Every trigger, in table order; the edges belong to the box.
    EXPECT_EQ(G_TriggerOfTypeAt(60, 10, TRIGGER_WATER, -1), 0);
    // The far corner of trigger 0, which also lies in trigger 1; the lower index is returned.
    EXPECT_EQ(G_TriggerOfTypeAt(100, 50, TRIGGER_WATER, -1), 0);
    EXPECT_EQ(G_TriggerOfTypeAt(150, 0, TRIGGER_WATER, -1), 1);
    // The coordinates are compared as fractions here, so half a unit past the edge at 150 is
    // outside. G_WaterAt below differs in this.
    EXPECT_EQ(G_TriggerOfTypeAt(150.5f, 0, TRIGGER_WATER, -1), -1);
    EXPECT_EQ(G_TriggerOfTypeAt(60, 10, TRIGGER_EXIT, -1), 2);
    EXPECT_EQ(G_TriggerOfTypeAt(60, 10, TRIGGER_DOOR, -1), -1);

    // A column offers its run-time list, in list order.
    VisBlock* block = &mapVisBlocks[3];
    block->triggers[0] = 7;  // not a trigger of this level
    // Listed against the table's order, so that the point 60, 10, which lies in both boxes, gives
    // 1 and not 0.
    block->triggers[1] = 1;
    block->triggers[2] = 0;
    block->numTriggers = 3;
    EXPECT_EQ(G_TriggerOfTypeAt(60, 10, TRIGGER_WATER, 3), 1);
    EXPECT_EQ(G_TriggerOfTypeAt(10, 10, TRIGGER_WATER, 3), 0);
    // Trigger 2 covers the point, but column 3 does not list it, so it is not found.
    EXPECT_EQ(G_TriggerOfTypeAt(60, 10, TRIGGER_EXIT, 3), -1);
    EXPECT_EQ(G_TriggerOfTypeAt(60, 10, TRIGGER_WATER, 4), -1);
    // One past the last column. The answer is none, and no list may be read for it.
    EXPECT_EQ(G_TriggerOfTypeAt(60, 10, TRIGGER_WATER, MAP_VIS_COLUMNS), -1);
}

TEST_F(MapQueriesTest, WaterAtTakesWholeUnits) {
    AddTrigger(TRIGGER_WATER, 0, 0, 100, 50);
    AddTheme("BASE", ENV_NONE);
    // Cut to whole units this is 100, 50, the corner of the box, so G_WaterAt finds the water
    // where the exact query does not.
    Vec2 edge = {100.9f, 50.9f};
    EXPECT_EQ(G_TriggerOfTypeAt(edge.x, edge.y, TRIGGER_WATER, -1), -1);
    EXPECT_EQ(G_WaterAt(edge, -1), 0);
    Vec2 dry = {-0.5f, 10.0f};  // truncated toward zero: 0
    EXPECT_EQ(G_WaterAt(dry, -1), 0);
    Vec2 far = {500.0f, 10.0f};
    EXPECT_EQ(G_WaterAt(far, -1), -1);

    AddTheme("deep", ENV_UNDERWATER);
    themeCurrent = 1;
    // No box covers the point, but an underwater theme makes it water everywhere. -2 says so,
    // apart from -1 for dry and from a trigger's index.
    EXPECT_EQ(G_WaterAt(far, -1), -2);
}

// Unlike G_TriggerOfTypeAt, this test leaves the edges out: x 0 and y 50 lie on the box and count
// as outside.
TEST_F(MapQueriesTest, PointInTriggerIsStrict) {
    int32_t t = AddTrigger(TRIGGER_EXIT, 0, 0, 100, 50);
    EXPECT_TRUE(G_PointInTrigger(50, 25, t));
    EXPECT_FALSE(G_PointInTrigger(0, 25, t));
    EXPECT_FALSE(G_PointInTrigger(50, 50, t));
    // One past the last trigger and, below, a negative index: both answer false.
    EXPECT_FALSE(G_PointInTrigger(50, 25, t + 1));
    EXPECT_FALSE(G_PointInTrigger(50, 25, -1));
}

TEST_F(MapQueriesTest, BreakableTriggers) {
    struct Case {
        int32_t type, link, extra, state;
        bool breakable;
    };
    // The first ten types break with these fields at zero. Clock and guide need an extra above 0,
    // a window link 2, a sign link 0, a hologram link 0 or extra 1, and a layer state 2. Brick,
    // door and exit do not break here.
    const Case cases[] = {
        {TRIGGER_BRICK2, 0, 0, 0, true},    {TRIGGER_DISPENSER, 0, 0, 0, true},
        {TRIGGER_COUNTER, 0, 0, 0, true},   {TRIGGER_TYPE24, 0, 0, 0, true},
        {TRIGGER_ENVDAMAGE, 0, 0, 0, true}, {TRIGGER_INFOCOMP, 0, 0, 0, true},
        {TRIGGER_MONITOR, 0, 0, 0, true},   {TRIGGER_SCREEN, 0, 0, 0, true},
        {TRIGGER_TERMINAL, 0, 0, 0, true},  {TRIGGER_TICKER, 0, 0, 0, true},
        {TRIGGER_CLOCK, 0, 1, 0, true},     {TRIGGER_CLOCK, 0, 0, 0, false},
        {TRIGGER_GUIDE, 0, 2, 0, true},     {TRIGGER_GUIDE, 0, -1, 0, false},
        {TRIGGER_WINDOW, 2, 0, 0, true},    {TRIGGER_WINDOW, 3, 0, 0, false},
        {TRIGGER_SIGN, 0, 0, 0, true},      {TRIGGER_SIGN, 1, 0, 0, false},
        {TRIGGER_HOLOGRAM, 0, 0, 0, true},  {TRIGGER_HOLOGRAM, 1, 1, 0, true},
        {TRIGGER_HOLOGRAM, 1, 0, 0, false}, {TRIGGER_LAYER, 0, 0, 2, true},
        {TRIGGER_LAYER, 0, 0, 0, false},    {TRIGGER_BRICK, 0, 0, 0, false},
        {TRIGGER_DOOR, 0, 0, 0, false},     {TRIGGER_EXIT, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Empties the table so that a round sees its own trigger alone.
        numMapTriggers = 0;
        int32_t t = AddTrigger(c.type, 0, 0, 10, 10);
        mapTriggers[t].link = c.link;
        mapTriggers[t].extra = c.extra;
        mapTriggers[t].state = c.state;
        EXPECT_EQ(G_TriggerBreakable(t), c.breakable);
    }
    EXPECT_FALSE(G_TriggerBreakable(-1));
    // The count itself is the first index that is not a trigger.
    EXPECT_FALSE(G_TriggerBreakable(numMapTriggers));
}

TEST_F(MapQueriesTest, RainFromWeatherAndTriggers) {
    AddTheme("BASE", ENV_NONE);
    AddTheme("drizzle", ENV_RAIN_LIGHT);
    AddTheme("storm", ENV_RAIN_HEAVY);
    AddTheme("acid", ENV_RAIN_ACID);
    AddTheme("blood", ENV_RAIN_BLOOD);
    Vec2 anywhere = {5000.0f, 5000.0f};
    for (int32_t theme = 0; theme < numThemes; theme++) {
        // Both are set to the same theme so that no earlier weather is still fading. Light rain,
        // theme 1, does not count as rain; heavy, acid and blood, themes 2 to 4, do.
        themeCurrent = themePrevious = theme;
        EXPECT_EQ(G_PointInRain(anywhere, 0), theme >= 2) << theme;
    }

    // Fading out of a storm it still rains until the fade ends.
    themePrevious = 2;
    themeCurrent = 0;
    gameClocks[CLOCK_WORLD] = 1000;
    // The fade runs up to this time without including it: at 1000 the storm still counts, at
    // exactly 1500 it has ended.
    themeTransitionEnd = 1500;
    EXPECT_TRUE(G_PointInRain(anywhere, 0));
    gameClocks[CLOCK_WORLD] = 1500;
    EXPECT_FALSE(G_PointInRain(anywhere, 0));

    // A rain trigger rains in its box while it is on.
    int32_t rain = AddTrigger(TRIGGER_RAIN, 0, 0, 100, 100);
    mapTriggers[rain].state = TRIGGER_STATE_ON;
    int32_t pool = AddTrigger(TRIGGER_WATER, 0, 0, 500, 100);
    // A block's liquids are indexes into mapLiquidTriggers, which in turn holds trigger indexes.
    // Entry 1 leads to the rain, which is trigger 0, so mixing up the two kinds of index would
    // pick the pool.
    mapLiquidTriggers[0] = pool;
    mapLiquidTriggers[1] = rain;
    numMapLiquidTriggers = 2;
    VisBlock* block = &mapVisBlocks[2];
    block->liquids[0] = 0;
    block->liquids[1] = 1;
    block->numLiquids = 2;
    // The corner of the rain box, which counts as inside. The next point lies in the pool alone,
    // and water does not rain.
    Vec2 inside = {100.0f, 0.0f};
    Vec2 outside = {200.0f, 50.0f};
    EXPECT_FALSE(G_PointInRain(inside, 2));  // the block has no rain flag
    block->rain = 1;
    EXPECT_TRUE(G_PointInRain(inside, 2));
    EXPECT_FALSE(G_PointInRain(outside, 2));
    // Column 3 has neither the flag nor a list, and -1 names no column, so the trigger's rain is
    // not found although the point is in its box.
    EXPECT_FALSE(G_PointInRain(inside, 3));
    EXPECT_FALSE(G_PointInRain(inside, -1));
    mapTriggers[rain].state = TRIGGER_STATE_OFF;
    EXPECT_FALSE(G_PointInRain(inside, 2));
}

TEST_F(MapQueriesTest, DeletingAnEntityShiftsTriggerLinks) {
    LoadTestWorld();
    for (int32_t i = 0; i < 4; i++) {
        // The links below depend on the entities standing at 0 to 3 in this order.
        ASSERT_EQ(G_SpawnEntity("grunt", (float)(i * 100), 0.0f, 0, 0, 0, false), i);
    }
    struct Link {
        int32_t linkClass, link, after;
    };
    // A link is the entity's index plus one, so 0 can mean no link and a minus sign can mark an
    // inverted one. Removing entity 1 clears link 2 and moves higher ones a step toward zero: 3
    // becomes 2 and -4 becomes -3.
    const Link links[] = {
        {LNK_ENTITY, 3, 2},    // entity 2 moves down to 1
        {LNK_ENTITY, -4, -3},  // entity 3, inverted, keeps its sign
        {LNK_ENTITY, 2, 0},    // the removed entity: linked to nothing
        {LNK_ENTITY, 1, 1},    // entity 0, before the removed one
        {LNK_TRIGGER, 3, 3},   // a trigger link is not an entity's
        {LNK_ENTITY, 0, 0},
    };
    for (const Link& l : links) {
        int32_t t = AddTrigger(TRIGGER_TRIGGER, 0, 0, 10, 10);
        mapTriggers[t].linkClass = l.linkClass;
        mapTriggers[t].link = l.link;
    }
    G_DeleteEntity(1);
    ASSERT_EQ(numEntities, 3);
    // Relies on the triggers having been added in the order of the table above, starting at index
    // 0.
    for (int32_t t = 0; t < numMapTriggers; t++) {
        EXPECT_EQ(mapTriggers[t].link, links[t].after) << t;
    }
}

}  // namespace
