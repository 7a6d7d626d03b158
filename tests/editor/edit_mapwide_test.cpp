// Nudging the selection, deleting before or after a coordinate and
// centring the map on player 1's start.
#include <gmock/gmock.h>

#include "editor/editor.h"
#include "platform/input/input.h"
#include "tests/editor/edit_test_support.h"
#include "tests/world/world_test_support.h"

namespace {

using EditMapWideTest = EditorTest;

// The tests act on the small level that EnterEditor sets up, whose objects have known coordinates,
// and compare the global map arrays before and after each map-wide command. A nudge works on the
// current selection, so each nudge follows a selection. Deleting beyond a coordinate and centring
// take no selection and go through the whole arrays. Deletions close the gaps, so objects are
// found again at shifted indices. The edit mode decides whether a deletion works on objects or on
// polygons.
TEST_F(EditMapWideTest, NudgingMovesBySixteenWithAltEightWithShiftElseOne) {
    struct Case {
        bool shift, alt;
        float by;
    };
    const Case cases[] = {{true, true, 16.0f}, {false, true, 16.0f}, {true, false, 8.0f}, {false, false, 1.0f}};
    EnterEditor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.by);
        // The entity is selected anew and its position read again for every case, because the case
        // before has already moved it.
        Edit_EntityPanel(entities[0], 0);
        float x = entities[0].x, y = entities[0].y;
        Hold(KEY_SHIFT, c.shift);
        Hold(KEY_ALT, c.alt);
        // The first argument is the signed direction, the second picks the axis: false is x, true
        // is y. With Shift alone, the two calls give x + 8 and y - 8.
        Edit_NudgeSelection(1, false);
        Edit_NudgeSelection(-1, true);
        Hold(KEY_SHIFT, false);
        Hold(KEY_ALT, false);
        EXPECT_FLOAT_EQ(entities[0].x, x + c.by);
        EXPECT_FLOAT_EQ(entities[0].y, y - c.by);
    }
}

TEST_F(EditMapWideTest, NudgingMovesAStartPointATriggerBoxAndAPolygon) {
    EnterEditor();
    float startX = players[0].x;
    Edit_EntityPanel(players[0], ENTITY_PLAYER1);
    Edit_NudgeSelection(1, false);
    EXPECT_FLOAT_EQ(players[0].x, startX + 1.0f);

    // The start point is let go first, so the next nudge has only the trigger to move.
    Edit_DeselectAll(true);
    Edit_TriggerPanel(1);
    // This is a copy, because the nudge changes the trigger in place. Both y bounds must move
    // together, or the box would change its size.
    Trigger before = mapTriggers[1];
    Edit_NudgeSelection(1, true);
    EXPECT_EQ(mapTriggers[1].yMin, before.yMin + 1);
    EXPECT_EQ(mapTriggers[1].yMax, before.yMax + 1);
    EXPECT_EQ(mapTriggers[1].xMin, before.xMin);

    Edit_SetMode(EDIT_MODE_POLYGONS);
    int32_t p = AddTestPolygon(0, {0, 0, 10, 0, 0, 30}, 0);
    editSelPolygon = p;
    Edit_NudgeSelection(-1, false);
    // Every vertex moves along the one axis: 10 - 1 gives 9, while the y of 30 stays.
    EXPECT_FLOAT_EQ(mapPolygons[p].points[1][0], 9.0f);
    EXPECT_FLOAT_EQ(mapPolygons[p].points[2][1], 30.0f);
}

TEST_F(EditMapWideTest, DeletingBeforeACoordinateKeepsWhatStraddlesIt) {
    EnterEditor();
    // Entities at 400, 500, 600 and 700; triggers 100..228, 300..400 and
    // one across x 500.
    int32_t straddling = AddTestTrigger(TRIGGER_AREA, 450, 0, 550, 64, 0, 0, "NULL");
    ASSERT_EQ(straddling, 2);
    const float point[2] = {500.0f, 0.0f};
    // Direction 0 deletes before the coordinate and 1 after it. The entity at 400 goes, and so do
    // the triggers ending at 228 and 400; the one spanning 450..550 reaches past 500 and stays.
    Edit_DeleteBeyondCoord(0, false, point);
    EXPECT_STREQ(editStatus, "Deleting map objects before coord 500 (mouse)...");
    ASSERT_EQ(numEntities, 3);
    EXPECT_FLOAT_EQ(entities[0].x, 500.0f);
    ASSERT_EQ(numMapTriggers, 1);
    // The surviving trigger has slid from index 2 to 0.
    EXPECT_EQ(mapTriggers[0].xMin, 450);

    // Now 600 and 700 go. The entity exactly at 500 has outlived both directions, so the
    // comparison for entities is strict.
    Edit_DeleteBeyondCoord(1, false, point);
    EXPECT_STREQ(editStatus, "Deleting map objects after coord 500 (mouse)...");
    ASSERT_EQ(numEntities, 1);
    EXPECT_FLOAT_EQ(entities[0].x, 500.0f);
    EXPECT_EQ(numMapTriggers, 1);
}

TEST_F(EditMapWideTest, DeletingOutsideTheObjectAndPolygonModesDoesNothing) {
    EnterEditor();
    Edit_SetMode(EDIT_MODE_PROPERTIES);
    int32_t entitiesBefore = numEntities, triggersBefore = numMapTriggers;
    // The point lies far past the entities, so a deletion before it would take them if this mode
    // allowed one.
    const float point[2] = {5000.0f, 5000.0f};
    Edit_DeleteBeyondCoord(0, true, point);
    EXPECT_EQ(numEntities, entitiesBefore);
    EXPECT_EQ(numMapTriggers, triggersBefore);
}

TEST_F(EditMapWideTest, CentringPutsPlayerOneAtTheOriginAndMovesTriggersByWholeUnits) {
    EnterEditor();
    // The fractions tell the two kinds of shift apart. A trigger has whole bounds and moves by
    // 250, so 1000 becomes 750; a shift by 250.7 would give 749.3.
    players[0].x = 250.7f;
    players[0].y = 40.25f;
    players[1].x = 300.7f;
    players[1].y = 40.25f;
    mapTriggers[0].xMin = 1000;
    mapTriggers[0].yMin = 100;
    float entityX = entities[0].x;
    float lineX = mapLinedefs[1].x1;
    int32_t p = AddTestPolygon(0, {260.7f, 50.25f, 300, 50, 280, 90}, 0);
    Edit_CentreMapData();
    EXPECT_FLOAT_EQ(players[0].x, 0.0f);
    EXPECT_FLOAT_EQ(players[0].y, 0.0f);
    EXPECT_FLOAT_EQ(players[1].x, 50.0f);
    EXPECT_EQ(mapTriggers[0].xMin, 750);
    EXPECT_EQ(mapTriggers[0].yMin, 60);
    EXPECT_FLOAT_EQ(entities[0].x, entityX - 250.7f);
    EXPECT_FLOAT_EQ(mapLinedefs[1].x1, lineX - 250.7f);
    // The difference of 260.7 and 250.7 is not exact in float, hence the tolerance.
    EXPECT_NEAR(mapPolygons[p].points[0][0], 10.0f, 1e-4);
    EXPECT_NEAR(mapPolygons[p].points[0][1], 10.0f, 1e-4);
    EXPECT_STREQ(editStatus, "Centering map data to origin (diff: x250, y40)...");
}

TEST_F(EditMapWideTest, DeletingBeforeACoordinateTakesOnlyLinesWhollyBeforeItWithTheirKindsAndFloors) {
    EnterEditor();
    // The level's 0..800 and 800..900 lines, then these two.
    int32_t across = AddTestLinedef(400, 20, 600, 20, 1, 2);
    // Ending at 499, this is the only line wholly before 500. Its kind 0 and floor 3 differ from
    // those of the line after it, so a mix-up would show.
    int32_t early = AddTestLinedef(100, 40, 499, 40, 0, 3);
    ASSERT_EQ(early, 3);
    int32_t late = AddTestLinedef(650, 60, 700, 60, 1, 1);
    const float point[2] = {500.0f, 0.0f};
    Edit_DeleteBeyondCoord(0, false, point);
    ASSERT_EQ(numMapLinedefs, 4);
    EXPECT_FLOAT_EQ(mapLinedefs[across].x1, 400.0f);
    EXPECT_FLOAT_EQ(mapLinedefs[across].x2, 600.0f);
    EXPECT_EQ(mapLinedefKinds[across], 1);
    EXPECT_EQ(mapLinedefFloors[across], 2);
    // The later line took the deleted one's place with its own kind and floor.
    EXPECT_FLOAT_EQ(mapLinedefs[late - 1].x1, 650.0f);
    // Kinds and floors live in arrays beside the lines and must shift with them. If they did not,
    // this slot would still read 0 and 3.
    EXPECT_EQ(mapLinedefKinds[late - 1], 1);
    EXPECT_EQ(mapLinedefFloors[late - 1], 1);
    EXPECT_EQ(editSelLinedef, -1);

    Edit_DeleteBeyondCoord(1, false, point);
    // 0..800 and 400..600 straddle 500 and stay.
    ASSERT_EQ(numMapLinedefs, 2);
    EXPECT_FLOAT_EQ(mapLinedefs[0].x2, 800.0f);
    EXPECT_FLOAT_EQ(mapLinedefs[1].x1, 400.0f);
}

TEST_F(EditMapWideTest, DeletingPolygonsTakesThoseWithEveryVertexAtOrBeyondTheCoordinate) {
    EnterEditor();
    Edit_SetMode(EDIT_MODE_POLYGONS);
    AddTestPolygon(1, {0, 0, 500, 0, 250, 80}, 0);      // at or before x 500
    AddTestPolygon(2, {400, 0, 600, 0, 500, 80}, 0);    // across it
    AddTestPolygon(3, {500, 0, 900, 0, 700, 80}, 0);    // at or after it
    AddTestPolygon(4, {-20, 0, -10, 0, -15, 80}, 0);    // well before it
    AddTestPolygon(5, {400, 600, 600, 600, 500, 700}, 0);  // across it, below y 500
    const float point[2] = {500.0f, 500.0f};
    // Polygon 1 touches x 500 and still goes, unlike an entity standing on the coordinate. Polygon
    // 4 goes as well, which leaves three.
    Edit_DeleteBeyondCoord(0, false, point);
    EXPECT_STREQ(editStatus, "Deleting textures before coord 500 (mouse)...");
    ASSERT_EQ(numMapPolygons, 3);
    EXPECT_EQ(mapPolygons[0].texture, 2);
    EXPECT_EQ(mapPolygons[1].texture, 3);
    EXPECT_EQ(mapPolygons[2].texture, 5);

    Edit_DeleteBeyondCoord(1, false, point);
    EXPECT_STREQ(editStatus, "Deleting textures after coord 500 (mouse)...");
    ASSERT_EQ(numMapPolygons, 2);
    EXPECT_EQ(mapPolygons[0].texture, 2);
    EXPECT_EQ(mapPolygons[1].texture, 5);

    // With Alt the axis is y: the one lying below y 500 goes.
    Edit_DeleteBeyondCoord(1, true, point);
    ASSERT_EQ(numMapPolygons, 1);
    EXPECT_EQ(mapPolygons[0].texture, 2);
}

}  // namespace
