// Elevators, pulleys, railings and fences; background entity rows.
#include <gtest/gtest.h>

#include "game/game.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/game/game_test_support.h"
#include "tests/render/trigger_drawers_support.h"

namespace {

class ElevatorTest : public TriggerDrawTest {
protected:
    // Builds one elevator: a trigger box from x 300 to 300 + width, and a level linedef at y 250
    // across it as the platform. The number under test goes into link. Each call adds a new
    // trigger and linedef, so a loop over cases leaves the earlier ones in the level and has to
    // draw by the index returned.
    int32_t Platform(int32_t width, int32_t number) {
        int32_t t = AddBox(TRIGGER_ELEVATOR, 300, 200, 300 + width, 400);
        mapTriggers[t].link = number;
        mapTriggers[t].state = TRIGGER_STATE_ON;
        int32_t l = numMapLinedefs++;
        // The slot may hold values from an earlier use, so it is cleared before the four
        // coordinates are set.
        mapLinedefs[l] = {};
        mapLinedefs[l].x1 = 300.0f;
        mapLinedefs[l].y1 = 250.0f;
        mapLinedefs[l].x2 = 300.0f + (float)width;
        mapLinedefs[l].y2 = 250.0f;
        // The drawing finds the platform through its trigger object, so without this link the line
        // at y 250 would not belong to the elevator.
        mapTriggerObjects[mapTriggers[t].object].firstLinedef = l;
        return t;
    }
};

// The widths sit on both sides of each limit: 64 has one wheel column and 65 has two, while 191
// has one lamp and 192 has two. The number removes parts: 2 drops the railing and 3 drops the
// anchors as well. The loop is expected to be absent only for number 3 at width 192; at width 64
// the same number keeps it.
TEST_F(ElevatorTest, PulleysLampsAndLoopFollowTheWidth) {
    const struct {
        int32_t width, number;
        size_t wheelColumns, anchors, lamps, railings;
        bool loop;
    } cases[] = {
        {64, 0, 1, 1, 1, 1, true},   {65, 0, 2, 2, 1, 1, true},    {191, 0, 2, 2, 1, 1, true},
        {192, 0, 2, 2, 2, 1, true},  {192, 3, 2, 0, 2, 0, false},  {64, 3, 1, 0, 1, 0, true},
        {128, 2, 2, 2, 1, 0, true},
    };
    for (const auto& c : cases) {
        DrawRecorder::Clear();
        sysRealClock++;
        int32_t t = Platform(c.width, c.number);
        // State 2 makes the platform ask for its loop. The ridden platform further down leaves the
        // state alone and expects none.
        mapTriggerObjects[mapTriggers[t].object].state = 2;
        G_DrawElevator(t, mapTriggers[t].object);
        // The parts are told apart by frame: 8 is a wheel column, 10 an anchor and 2 an unlit
        // lamp. A lit lamp is frame 3 and would not be counted here.
        EXPECT_EQ(Frames("world/elevator", 8).size(), c.wheelColumns) << c.width << " " << c.number;
        EXPECT_EQ(Frames("world/elevator", 10).size(), c.anchors) << c.width << " " << c.number;
        EXPECT_EQ(Frames("world/elevator", 2).size(), c.lamps) << c.width << " " << c.number;
        // Each railing has two end posts.
        EXPECT_EQ(Frames("world/elevator", 4).size(), 2 * c.railings) << c.width << " " << c.number;
        EXPECT_EQ(LoopSample(t), c.loop ? SND_WORLD_LOOP_ELEVATOR : -1) << c.width << " " << c.number;
    }
}

// Runs every pairing of trigger state and base flag, so the anchors can be seen to depend on the
// flag alone. Number 0 at width 128 would otherwise give two of each anchor frame.
TEST_F(ElevatorTest, AnchorsGoWithTheBaseNotWithTheState) {
    const struct {
        int32_t state;
        uint8_t onBase;
        size_t anchors;
    } cases[] = {
        {TRIGGER_STATE_ON, 0, 2},
        // Called by a switch: the elevator waits off, still hung from its own anchors.
        {TRIGGER_STATE_OFF, 0, 2},
        {TRIGGER_STATE_ON, 1, 0},
        {TRIGGER_STATE_OFF, 1, 0},
    };
    for (const auto& c : cases) {
        DrawRecorder::Clear();
        sysRealClock++;
        int32_t t = Platform(128, 0);
        mapTriggers[t].state = c.state;
        // Map_OnBase is assigned to, so it refers to a field of the trigger itself and the flag
        // has to be set before the draw.
        Map_OnBase(mapTriggers[t]) = c.onBase;
        G_DrawElevator(t, mapTriggers[t].object);
        EXPECT_EQ(Frames("world/elevator", 10).size(), c.anchors) << c.state << " " << (int)c.onBase;
        EXPECT_EQ(Frames("world/elevator", 11).size(), c.anchors) << c.state << " " << (int)c.onBase;
    }
}

TEST_F(ElevatorTest, CycleWithoutAnEntityIsDrawnLikeAnElevator) {
    int32_t t = Platform(128, 0);
    mapTriggers[t].type = TRIGGER_ELECYCLE;
    // Definition 0 stands for no carried entity, and the cycle then gets the same sprites as a
    // plain elevator of this width.
    mapTriggers[t].entity.def = 0;
    G_DrawElevator(t, mapTriggers[t].object);
    EXPECT_EQ(Frames("world/elevator", 8).size(), 2u);
    EXPECT_EQ(Frames("world/elevator", 0).size(), 2u);

    // With a carried entity no platform sprite is drawn; the entity's own
    // loop sound plays while it moves.
    int32_t def = AddTestDefinition("lift_car", AI_NONE, G_DefaultEntity());
    // A sample number of its own lets the test tell the entity's loop from the elevator's built-in
    // one.
    entityDefs[def].sampleIndexes[S_LOOP] = 7;
    mapTriggers[t].entity.def = def;
    mapTriggerObjects[mapTriggers[t].object].state = 3;
    DrawRecorder::Clear();
    sysRealClock++;
    G_DrawElevator(t, mapTriggers[t].object);
    EXPECT_TRUE(Frames("world/elevator").empty());
    EXPECT_EQ(LoopSample(t), 7);
    // The car sits on the platform and leans with its travel.
    EXPECT_EQ(mapTriggers[t].entity.y, 250.0f);
    // The lean grows with the distance between the platform line at 250 and the box edge at 400:
    // 150 * 1.2 gives 180 degrees.
    EXPECT_FLOAT_EQ(mapTriggers[t].entity.angle, (400.0f - 250.0f) * 1.2f);
    EXPECT_EQ(mapTriggers[t].drawStamp, sysRealClock);
}

TEST_F(ElevatorTest, RiddenPlatformKeepsItsLampLit) {
    int32_t t = Platform(128, 0);
    // A rider is recognised by standing on the platform's own linedef, with health above zero.
    players[0].groundLinedef = mapTriggerObjects[mapTriggers[t].object].firstLinedef;
    players[0].health = 100;
    G_DrawElevator(t, mapTriggers[t].object);
    // The draw itself moves the timer to 100 ms past the world clock, so the lamp outlasts the
    // rider by that much.
    EXPECT_EQ(mapTriggers[t].timer1, gameClocks[CLOCK_WORLD] + 100);
    std::vector<DrawCall> lit = Frames("world/elevator", 3);
    ASSERT_EQ(lit.size(), 1u);
    EXPECT_FLOAT_EQ(lit[0].args[4], 1.0f);
    // Stopped platforms request no loop.
    EXPECT_EQ(LoopSample(t), -1);
}

// The expected counts fit segments of at least 112 with a post between neighbours: 224 makes two
// segments and one post, 400 makes three and two. Below 224, and at width 0, the count stays at 0
// and the two end posts remain.
TEST_F(ElevatorTest, RailingSegmentsAndMiddlePosts) {
    const struct {
        int32_t width;
        size_t middlePosts;
    } cases[] = {{111, 0}, {112, 0}, {224, 1}, {400, 2}, {0, 0}};
    for (const auto& c : cases) {
        DrawRecorder::Clear();
        G_DrawRailing(100.0f, 50.0f, c.width, true);
        EXPECT_EQ(Frames("world/elevator", 7).size(), c.middlePosts) << c.width;
        std::vector<DrawCall> posts = Frames("world/elevator", 4);
        ASSERT_EQ(posts.size(), 2u);
        // The right post starts 13 before the end of the railing: for width 224 that is 100 + 224
        // - 13 = 311.
        EXPECT_FLOAT_EQ(posts[1].args[1], 100.0f + (float)c.width - 13.0f);
        EXPECT_EQ(posts[1].args[5], 1.0);  // mirrored
        EXPECT_EQ(posts[0].args[7], 1.0);  // shaded
    }
}

TEST_F(ElevatorTest, ShadedRailsTakeTheFullShadeColour) {
    glShadeColor[0] = glShadeColor[1] = glShadeColor[2] = 0.5f;
    G_DrawRailing(100.0f, 50.0f, 224, true);
    int32_t fence = AddBox(TRIGGER_FENCE, 300, 200, 500, 300);
    G_DrawSlopedFence(fence, true);
    std::vector<DrawCall> rails = DrawRecorder::Find("imageRegion");
    // The fixed count covers the railing and the fence together and keeps the loop below from
    // passing on an empty list.
    ASSERT_EQ(rails.size(), 6u);
    for (const DrawCall& r : rails) {
        EXPECT_FLOAT_EQ(r.args[9], 0.5f);
        EXPECT_FLOAT_EQ(r.args[11], 0.5f);
    }
}

TEST_F(ElevatorTest, SlopedFenceRunsBetweenItsEndHeights) {
    int32_t t = AddBox(TRIGGER_FENCE, 300, 200, 500, 300);
    Map_FenceLeftY(mapTriggers[t]) = 200;
    Map_FenceRightY(mapTriggers[t]) = 236;
    G_DrawSlopedFence(t, false);
    std::vector<DrawCall> strips = DrawRecorder::Find("strip");
    EXPECT_EQ(strips.size(), 2u);
    std::vector<DrawCall> posts = Frames("world/elevator", 4);
    ASSERT_EQ(posts.size(), 2u);
    // Each post stands 27 above the height of its own end: 200 gives 227 and 236 gives 263.
    EXPECT_FLOAT_EQ(posts[0].args[2], 227.0f);
    EXPECT_FLOAT_EQ(posts[1].args[2], 263.0f);
}

class BackgroundRowTest : public TriggerDrawTest {
protected:
    // Centres the box on x 400. The spacing number goes into link and the parallax number into
    // extra. The entity is a copy with its width set to 0, so the layout uses its base spacing of
    // 100 and the expected numbers stay round.
    int32_t Row(int32_t width, int32_t spacing, int32_t parallax) {
        int32_t t = AddBox(TRIGGER_BACKGROUND, 400 - width / 2, 200, 400 + width / 2, 300);
        mapTriggers[t].link = spacing;
        mapTriggers[t].extra = parallax;
        mapTriggers[t].entity = entityTemplates[plainDef];
        mapTriggers[t].entity.width = 0.0f;
        return t;
    }
    std::vector<DrawCall> Copies() const {
        return DrawRecorder::Find("G_DrawEntityPart");
    }
};

TEST_F(BackgroundRowTest, CopyCountAndSpacing) {
    // A zero-width entity is spaced 100 apart; a narrow box keeps one copy;
    // a spacing of 0 draws none, a negative one a single copy; the count
    // stops at 2048.
    const struct {
        int32_t width, spacing, parallax;
        int32_t count;
        float spacingOut;
    } cases[] = {
        {400, 0, 0, 4, 100.0f},   {50, 0, 0, 1, 100.0f},     {400, 0, 1, 2, 100.0f},
        {400, -100, 0, 0, 0.0f},  {400, -150, 0, 1, -50.0f},   {400, 100, 0, 2, 200.0f},
        {400000, -99, 0, 2048, 1.0f},
    };
    // The spacing that comes out is 100 plus the spacing number, and the count is the box width
    // divided by it: 400 / 200 gives 2. Parallax 1 takes two copies off, so 4 becomes 2. With -99
    // the spacing is 1 and the 400000 copies are cut to the limit.
    for (const auto& c : cases) {
        int32_t t = Row(c.width, c.spacing, c.parallax);
        float first = 0.0f;
        float spacing = 0.0f;
        EXPECT_EQ(G_BackgroundRowLayout(t, &first, &spacing), c.count) << c.width << " " << c.spacing;
        EXPECT_EQ(spacing, c.spacingOut) << c.width << " " << c.spacing;
        sysShowBoxes = 1;
        DrawRecorder::Clear();
        G_DrawBackgroundRow(t);
        sysShowBoxes = 0;
        // The box outline is drawn once per row, not per copy, and its four lines show that the
        // row was drawn at all. A row of no copies leaves even the outline out.
        EXPECT_EQ(DrawRecorder::Find("line").size(), c.count > 0 ? 4u : 0u) << c.width << " " << c.spacing;
    }
}

TEST_F(BackgroundRowTest, ParallaxFollowsTheLastNumber) {
    int32_t t = Row(400, 0, 0);
    float first = 0.0f;
    float spacing = 0.0f;
    G_BackgroundRowLayout(t, &first, &spacing);
    EXPECT_EQ(first, 400.0f - 200.0f);
    // Without parallax a camera move must not shift the row, which starts at the left edge of its
    // box, x 200.
    cameraX = 450;
    float moved = 0.0f;
    G_BackgroundRowLayout(t, &moved, &spacing);
    EXPECT_EQ(moved, first);

    // Last number 1: a tenth of the camera's offset, count less 2.
    mapTriggers[t].extra = 1;
    // The row's centre moves by 450 / 10 = 45 to 445, and half of the two copies' length, 100, is
    // taken off, giving 345.
    EXPECT_EQ(G_BackgroundRowLayout(t, &moved, &spacing), 2);
    EXPECT_EQ(moved, (float)(int32_t)(400.0f + 45.0f) - 100.0f);
    // A spacing number above 256 leaves the parallax out of the count, but
    // the row still scrolls with it.
    mapTriggers[t].link = 300;
    // The spacing is now 400, so the box holds one copy. Taking two off would leave none, yet one
    // is expected. Half of its length is 200, which puts the start at 445 - 200 = 245.
    EXPECT_EQ(G_BackgroundRowLayout(t, &moved, &spacing), 1);
    EXPECT_EQ(moved, (float)(int32_t)(400.0f + 45.0f) - 200.0f);
}

}  // namespace
