// The first game's map-wide operations: the nudge (eight units with Shift,
// Alt multiplying nothing), deleting left or right of the pointer, and
// moving the level so that it begins at x 0.
#include <gmock/gmock.h>

#include "editor/editor.h"
#include "game/entity.h"
#include "platform/input/input.h"
#include "tests/first/editor/editor_tool_fixture.h"
#include "world/map.h"

namespace {

// Runs operations that shift or remove map objects of several kinds and compares the coordinates
// left behind. A nudge finds its subject through the selection globals and the editor mode, so
// tests set those before calling it. Deleting beyond the pointer works on polygons in polygon mode
// and on entities, linedefs and triggers in the fixture's starting mode. Triggers hold whole units
// where the other objects hold fractions, which shows when the level is moved by a fractional
// distance.
class FirstEditorMapwideTest : public FirstEditorToolTest {
protected:
    void SetUp() override {
        FirstEditorToolTest::SetUp();
        grunt = Define("grunt", AI_FOLLOW, MOVE_WALK, 16.0f);
    }
    // The definition index that AddEntity takes, defined again for every test.
    int32_t grunt = 0;
};

TEST_F(FirstEditorMapwideTest, ANudgeMovesTheSelectedEntityOneUnitOrEightWithShift) {
    int32_t e = AddEntity(grunt, 100, 50);
    editSelEntity = e;
    editEntitySelected = 1;
    struct Case {
        int32_t key;  // held while nudging, 0 none
        int32_t step;
        bool vertical;
        float dx, dy;
    };
    // The sign of the step gives the direction and Shift the size, so a vertical step of -1 with
    // Shift moves y by -8.
    const Case cases[] = {
        {0, 1, false, 1, 0},  {KEY_SHIFT, 1, false, 8, 0}, {KEY_SHIFT, -1, true, 0, -8},
        {0, -1, false, -1, 0}, {KEY_ALT, 1, false, 1, 0},  // the arrows hold Alt to nudge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key * 100 + c.step * 10 + c.vertical);
        // The entity goes back to its place and both keys are released; otherwise moves would add
        // up and a held Shift would leak into the next case.
        entities[e].x = 100;
        entities[e].y = 50;
        inputKeys[KEY_SHIFT] = inputKeys[KEY_ALT] = 0;
        if (c.key) {
            inputKeys[c.key] = 1;
        }
        Edit_NudgeSelection(c.step, c.vertical);
        EXPECT_FLOAT_EQ(entities[e].x, 100 + c.dx);
        EXPECT_FLOAT_EQ(entities[e].y, 50 + c.dy);
    }
}

TEST_F(FirstEditorMapwideTest, WithTheStartPointSelectedANudgeUpMovesOnlyIt) {
    players[0].x = 64;
    players[0].y = 32;
    // The entity stands exactly on the start point, so a nudge that chose by position would move
    // it too.
    int32_t e = AddEntity(grunt, 64, 32);
    // ENTITY_PLAYER1 is a special selection value that stands for players[0] and not for an entry
    // of the entity table.
    editSelEntity = ENTITY_PLAYER1;
    Edit_NudgeSelection(1, true);
    EXPECT_FLOAT_EQ(players[0].y, 33.0f);
    EXPECT_FLOAT_EQ(players[0].x, 64.0f);
    EXPECT_FLOAT_EQ(entities[e].y, 32.0f);
}

TEST_F(FirstEditorMapwideTest, ANudgeMovesASelectedTriggersBoxAndAPolygonsVertices) {
    int32_t t = AddTrigger(TRIGGER_DOOR, 10, 128, 26, 0);
    editSelTrigger = t;
    Edit_NudgeSelection(-1, false);
    EXPECT_EQ(mapTriggers[t].xMin, 9);
    EXPECT_EQ(mapTriggers[t].xMax, 25);
    EXPECT_EQ(mapTriggers[t].yMax, 128);

    // The trigger is deselected and the mode changed so that the polygon becomes the subject of
    // the next nudge.
    editSelTrigger = -1;
    editMode = EDIT_MODE_POLYGONS;
    editSelPolygon = AddPolygon({{0, 0}, {10, 0}, {0, 10}});
    inputKeys[KEY_SHIFT] = 1;
    Edit_NudgeSelection(1, true);
    EXPECT_FLOAT_EQ(mapPolygons[0].points[2][1], 18.0f);
    // The box still has its old top, which shows that the second nudge left the trigger alone.
    EXPECT_EQ(mapTriggers[t].yMax, 128);
}

TEST_F(FirstEditorMapwideTest, DeletingBeforeThePointerTakesWhatLiesWhollyLeftOfIt) {
    int32_t left = AddEntity(grunt, 499.5f, 0);
    (void)left;
    // The entity exactly on the pointer stays: the comparison is strict, so 499.5 goes and 500
    // does not.
    AddEntity(grunt, 500, 0);
    AddLinedef(400, 0, 600, 0);  // crosses the pointer: stays
    AddLinedef(100, 0, 200, 0);  // wholly left: goes
    AddTrigger(TRIGGER_DOOR, 300, 128, 316, 0);  // goes
    // The box runs from 490 to 506 and straddles the pointer. What counts is that its right edge
    // is not left of 500.
    AddTrigger(TRIGGER_DOOR, 490, 128, 506, 0);  // stays
    PointAt(500, 77);
    Edit_DeleteBeyondCoord(0, false, editPointerMap);
    ASSERT_EQ(numEntities, 1);
    EXPECT_FLOAT_EQ(entities[0].x, 500.0f);
    ASSERT_EQ(numMapLinedefs, 1);
    EXPECT_FLOAT_EQ(mapLinedefs[0].x1, 400.0f);
    ASSERT_EQ(numMapTriggers, 1);
    EXPECT_EQ(mapTriggers[0].xMin, 490);
    EXPECT_STREQ(editStatus, "Deleting map objects before x-coord 500 (mouse)...");
}

TEST_F(FirstEditorMapwideTest, DeletingAfterThePointerInPolygonModeTakesAPolygonStartingExactlyThere) {
    editMode = EDIT_MODE_POLYGONS;
    // Here the boundary is inclusive, unlike deleting to the left: a leftmost vertex equal to the
    // pointer's x is enough.
    AddPolygon({{300, 0}, {400, 0}, {300, 100}});  // leftmost at the pointer: goes
    AddPolygon({{299, 0}, {400, 0}, {300, 100}});  // one vertex left of it: stays
    AddPolygon({{0, 0}, {100, 0}, {0, 100}});      // stays
    // Only x counts: a polygon above the pointer's y is no matter.
    PointAt(300, 5000);
    Edit_DeleteBeyondCoord(1, true, editPointerMap);
    // The survivors keep their order and move down by one.
    ASSERT_EQ(numMapPolygons, 2);
    EXPECT_FLOAT_EQ(mapPolygons[0].points[0][0], 299.0f);
    EXPECT_FLOAT_EQ(mapPolygons[1].points[0][0], 0.0f);
    EXPECT_STREQ(editStatus, "Deleting textures after x-coord 300 (mouse)...");
}

TEST_F(FirstEditorMapwideTest, CentringMovesEverythingAlongXSoTheLeftmostLinedefEndIsAtZero) {
    players[0].x = -200;
    players[0].y = 40;
    AddEntity(grunt, -250, 60);
    // This is the leftmost linedef end, so everything shifts by 300.5: the player from -200 to
    // 100.5 and the entity from -250 to 50.5.
    AddLinedef(-300.5f, 0, 100, 0);
    AddLinedef(-100, 20, 50, -20);
    AddTrigger(TRIGGER_DOOR, -290, 128, -274, 0);
    AddPolygon({{-300, 0}, {0, 0}, {-300, 64}});
    mapLeft = -300.5f;
    mapRight = 100;
    Edit_CentreMapData();
    EXPECT_FLOAT_EQ(players[0].x, 100.5f);
    EXPECT_FLOAT_EQ(players[0].y, 40.0f);
    EXPECT_FLOAT_EQ(entities[0].x, 50.5f);
    EXPECT_FLOAT_EQ(entities[0].y, 60.0f);
    EXPECT_FLOAT_EQ(mapLinedefs[0].x1, 0.0f);
    EXPECT_FLOAT_EQ(mapLinedefs[0].x2, 400.5f);
    EXPECT_FLOAT_EQ(mapLinedefs[1].y1, 20.0f);
    EXPECT_EQ(mapTriggers[0].xMin, 10);  // whole units: by 300
    EXPECT_EQ(mapTriggers[0].xMax, 26);
    EXPECT_EQ(mapTriggers[0].yMax, 128);
    EXPECT_FLOAT_EQ(mapPolygons[0].points[1][0], 300.5f);
    EXPECT_FLOAT_EQ(mapPolygons[0].points[2][1], 64.0f);
    EXPECT_FLOAT_EQ(mapLeft, 0.0f);
    // The bounds are reset and not shifted; shifting would have left 400.5 here.
    EXPECT_FLOAT_EQ(mapRight, 0.0f);
    // The message prints the distance cut to a whole number, although the fractional coordinates
    // moved by the full 300.5.
    EXPECT_STREQ(editStatus, "Centering map data to origin (diff: -300)...");
}

TEST_F(FirstEditorMapwideTest, CentringALevelWithoutLinedefsChangesNothing) {
    players[0].x = -200;
    AddEntity(grunt, -250, 60);
    // The player and the entity lie left of zero but do not define the level's edge, so without a
    // linedef there is no distance to move by.
    Edit_CentreMapData();
    EXPECT_FLOAT_EQ(players[0].x, -200.0f);
    EXPECT_FLOAT_EQ(entities[0].x, -250.0f);
    EXPECT_STREQ(editStatus, "");
}

}  // namespace
