// The editor's frame: keyboard commands, page stepping and dragging.
#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/text/text.h"
#include "render/render.h"
#include "tests/editor/edit_test_support.h"
#include "world/map.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using EditFrameTest = EditorTest;

const int32_t kPageUp = 0x21;
const int32_t kPageDown = 0x22;
const int32_t kEnd = 0x23;
const int32_t kHome = 0x24;
const int32_t kInsert = 0x2D;
const int32_t kDelete = 0x2E;
const int32_t kComma = 0xBC;
const int32_t kPeriod = 0xBE;
const int32_t kBackslash = 0xDC;

TEST_F(EditFrameTest, FunctionKeysSwitchModesAndDropTheSelections) {
    EnterEditor();
    PointAtMap(250, 8);
    Click();
    ASSERT_EQ(editSelLinedef, 0);
    Frame({KEY_F2});
    EXPECT_EQ(editMode, EDIT_MODE_POLYGONS);
    EXPECT_EQ(editSelLinedef, -1);
    EXPECT_EQ(editPrevMode, EDIT_MODE_OBJECTS);
    Frame({KEY_F3});
    EXPECT_EQ(editMode, EDIT_MODE_PROPERTIES);
    Frame({KEY_F1});
    EXPECT_EQ(editMode, EDIT_MODE_OBJECTS);
}

TEST_F(EditFrameTest, ControlNClearsTheMap) {
    EnterEditor();
    ASSERT_GT(numEntities, 0);
    Frame({KEY_CONTROL, 'N'});
    EXPECT_STREQ(editStatus, "Map cleared");
    EXPECT_EQ(numEntities, 0);
    EXPECT_EQ(numMapLinedefs, 0);
    EXPECT_EQ(numMapTriggers, 0);
    EXPECT_EQ(numMapPolygons, 0);
    EXPECT_EQ(numMapMultitaps, 0);
    EXPECT_EQ(numMapMessages, 0);
    EXPECT_STREQ(mapName, "new");
    EXPECT_EQ(editSelMultitap, -1);
}

TEST_F(EditFrameTest, ControlLReloadsAndSaysWhetherItCould) {
    EnterEditor();
    entities[0].x = 32.0f;
    Frame({KEY_CONTROL, 'L'});
    EXPECT_FLOAT_EQ(entities[0].x, 400.0f);
    EXPECT_STREQ(editStatus, "Loaded map \"edit\"");

    Str_Copy(mapName, "gone", sizeof(mapName));
    Frame({KEY_CONTROL, 'L'});
    EXPECT_STREQ(editStatus, "Unable to load map \"gone\"");
    EXPECT_EQ(numEntities, 4);
}

TEST_F(EditFrameTest, F6SavesALevelNeverSavedAndPlaysWhatWasBuilt) {
    EnterEditor();
    Cfg_Set("user_startsave", 1, "");
    // Ctrl+N: an empty level of no file yet, with a line drawn in it.
    Frame({KEY_CONTROL, 'N'});
    ASSERT_STREQ(mapName, "new");
    ASSERT_FALSE(FileExists("maps/new.map"));
    PointAtMap(0, 0);
    Frame({KEY_SPACE});
    PointAtMap(320, 0);
    Frame({KEY_SPACE});
    Frame({KEY_F6});
    EXPECT_EQ(editActive, 0);
    EXPECT_STREQ(Cfg_GetString("map_nextmap"), "new");
    EXPECT_THAT(ReadTextFile("maps/new.map"), HasSubstr("LINEDEF 0 0 320 0 "));
    EXPECT_THAT(ReadLog(), Not(HasSubstr("Invalid level script")));
    EXPECT_EQ(mapLevelLinedefs, 1);
}

TEST_F(EditFrameTest, WithoutSavingBeforePlayF6RefusesToDropUnsavedEdits) {
    EnterEditor();
    Cfg_Set("user_startsave", 0, "");
    std::string before = ReadTextFile("maps/edit.map");
    // Nothing changed: F6 plays the level from its file.
    Frame({KEY_F6});
    EXPECT_EQ(editActive, 0);

    // An edit that is not saved keeps the editor open and says why.
    EnterEditor();
    PointAtMap(400, 12);
    Click();
    Frame({kDelete});
    ASSERT_EQ(numEntities, 3);
    numGuiNotices = 0;
    Frame({KEY_F6});
    EXPECT_EQ(editActive, 1);
    EXPECT_EQ(numEntities, 3);
    EXPECT_EQ(numGuiNotices, 1);
    EXPECT_EQ(ReadTextFile("maps/edit.map"), before);
    // Saved, it plays.
    Frame({KEY_CONTROL, 'S'});
    Frame({KEY_F6});
    EXPECT_EQ(editActive, 0);
    EXPECT_EQ(numEntities, 3);
}

// Reading the level again, clearing it (key or button) and loading a level
// from the list each throw the unsaved edits away: the first request is
// refused with a notice, an edit after it takes the warning back, and the
// same request made again goes ahead.
TEST_F(EditFrameTest, StepsThatDropUnsavedEditsAreRefusedOnce) {
    struct Case {
        const char* what;
        void (*step)();
        const char* done;
    };
    const Case cases[] = {
        {"Ctrl+L", [] { Frame({KEY_CONTROL, 'L'}); }, "Loaded map"},
        {"Ctrl+N", [] { Frame({KEY_CONTROL, 'N'}); }, "Map cleared"},
        {"clear button", [] {
             Edit_SetMode(EDIT_MODE_PROPERTIES);
             int32_t clear = ButtonOf(EDIT_CMD_CLEAR, EDIT_KIND_PLAIN);
             ASSERT_GE(clear, 0);
             Edit_ButtonCommand(editButtons[clear]);
         }, "Map cleared"},
        {"load from the list", [] {
             if (editMode != EDIT_MODE_FILES) {
                 Edit_ButtonCommand(editButtons[6]);
             }
             int32_t entry = ButtonOf(EDIT_CMD_LOAD, EDIT_KIND_PLAIN);
             ASSERT_GE(entry, 0);
             Edit_ButtonCommand(editButtons[entry]);
         }, "Loaded map"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Out of the editor, so that entering it reads the file again.
        editActive = 0;
        EnterEditor();
        // The start point moved with Insert: an edit the file has not.
        PointAtMap(32, 48);
        Frame({kInsert});
        ASSERT_EQ(editUnsaved, 1);
        numGuiNotices = 0;
        c.step();
        EXPECT_EQ(editUnsaved, 1);
        EXPECT_FLOAT_EQ(players[0].x, 32.0f);
        EXPECT_EQ(numEntities, 4);
        EXPECT_EQ(numGuiNotices, 1);
        EXPECT_THAT(editStatus, HasSubstr("Unsaved changes"));

        // Another edit: the next request is refused again.
        Edit_SetMode(EDIT_MODE_OBJECTS);
        PointAtMap(64, 48);
        Frame({kInsert});
        ASSERT_FLOAT_EQ(players[0].x, 64.0f);
        c.step();
        EXPECT_FLOAT_EQ(players[0].x, 64.0f);
        EXPECT_EQ(numEntities, 4);
        EXPECT_EQ(numGuiNotices, 2);

        // Asked again at once, it goes ahead.
        c.step();
        EXPECT_THAT(editStatus, HasSubstr(c.done));
        EXPECT_EQ(numGuiNotices, 2);
    }
}

// Saved edits are dropped by nothing: each step goes ahead at once.
TEST_F(EditFrameTest, StepsThatReadOrClearGoAheadOnceTheEditsAreSaved) {
    EnterEditor();
    PointAtMap(32, 48);
    Frame({kInsert});
    Frame({KEY_CONTROL, 'S'});
    ASSERT_EQ(editUnsaved, 0);
    numGuiNotices = 0;
    Frame({KEY_CONTROL, 'L'});
    EXPECT_STREQ(editStatus, "Loaded map \"edit\"");
    EXPECT_FLOAT_EQ(players[0].x, 32.0f);
    Frame({KEY_CONTROL, 'N'});
    EXPECT_STREQ(editStatus, "Map cleared");
    EXPECT_EQ(numGuiNotices, 0);
}

TEST_F(EditFrameTest, HomeAndEndCentreTheViewOnTheStartAndTheExit) {
    EnterEditor();
    cameraX = cameraY = 0;
    Frame({kHome});
    EXPECT_EQ(cameraX, 250);
    EXPECT_EQ(cameraY, 330);
    // Another trigger stays selected while the view goes to the exit.
    PointAtMap(105, 150);
    Click();
    ASSERT_EQ(editSelTrigger, 0);
    Frame({kEnd});
    EXPECT_EQ(cameraX, 400 - 300);
    EXPECT_EQ(cameraY, 400 - 200);
    EXPECT_EQ(editSelTrigger, 0);
    // The exit itself selected: no other exit, so the view stays.
    PointAtMap(350, 195);
    Click();
    ASSERT_EQ(editSelTrigger, 1);
    cameraX = cameraY = 7;
    Frame({kEnd});
    EXPECT_EQ(cameraX, 7);
    EXPECT_EQ(editSelTrigger, 1);
}

TEST_F(EditFrameTest, DraggingMovesTheSelectionToTheSnappedPointer) {
    EnterEditor();
    PointAtMap(400, 12);
    Press();
    ASSERT_EQ(editSelEntity, 0);
    PointAtMap(459, 70);
    Frame();
    Release();
    EXPECT_FLOAT_EQ(entities[0].x, 464.0f);
    EXPECT_FLOAT_EQ(entities[0].y, 80.0f);

    // A linedef's grabbed end follows alone; with Shift the whole line
    // moves.
    PointAtMap(898, 99);
    Press();
    ASSERT_EQ(editSelLinedef, 1);
    ASSERT_EQ(editGrabbedPart, 1);
    PointAtMap(960, 120);
    Frame();
    EXPECT_FLOAT_EQ(mapLinedefs[1].x2, 960.0f);
    EXPECT_FLOAT_EQ(mapLinedefs[1].y2, 128.0f);
    EXPECT_FLOAT_EQ(mapLinedefs[1].x1, 800.0f);
    Hold(KEY_SHIFT, true);
    PointAtMap(1000, 160);
    Frame();
    Hold(KEY_SHIFT, false);
    Release();
    EXPECT_FLOAT_EQ(mapLinedefs[1].x2, 1008.0f);
    EXPECT_FLOAT_EQ(mapLinedefs[1].x1, 848.0f);
}

TEST_F(EditFrameTest, AClickThatOnlySelectsLeavesAnOffGridObjectWhereItIs) {
    EnterEditor();
    // Off the 16-unit grid: the grunt's y, the second linedef's far end and
    // the exit's left edge and top.
    struct Case {
        const char* name;
        int32_t x, y;
        int32_t nudgeX;
    };
    const Case cases[] = {
        {"an entity", 400, 12, 3},
        {"a linedef's end", 898, 99, 2},
        {"a trigger's corner", 301, 199, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entity grunt = entities[0];
        Linedef line = mapLinedefs[1];
        Trigger exit = mapTriggers[1];
        PointAtMap(c.x, c.y);
        Press();
        ASSERT_TRUE(editEntitySelected || editSelLinedef >= 0 || editSelTrigger >= 0);
        Frame();
        // A hand's tremble that stays within the snapped place drags nothing
        // either.
        PointAtMap(c.x + c.nudgeX, c.y);
        Frame();
        Release();
        Frame();
        EXPECT_EQ(entities[0].x, grunt.x);
        EXPECT_EQ(entities[0].y, grunt.y);
        EXPECT_EQ(mapLinedefs[1].x2, line.x2);
        EXPECT_EQ(mapLinedefs[1].y2, line.y2);
        EXPECT_EQ(mapTriggers[1].xMin, exit.xMin);
        EXPECT_EQ(mapTriggers[1].yMax, exit.yMax);
    }
}

TEST_F(EditFrameTest, ATriggerCornerStopsSixteenUnitsShortOfTheOppositeSide) {
    EnterEditor();
    // The exit is 300..400 x 100..200; its top-left corner is grabbed.
    PointAtMap(301, 199);
    Press();
    ASSERT_EQ(editSelTrigger, 1);
    ASSERT_EQ(editGrabbedPart, 0);
    PointAtMap(398, 104);
    Frame();
    const Trigger& t = mapTriggers[1];
    EXPECT_EQ(t.xMin, 384);
    EXPECT_EQ(t.yMax, 116);
    EXPECT_EQ(editMouseMap[0], 384);
    EXPECT_EQ(editMouseMap[1], 116);
    Release();

    // The bottom-right corner, pushed past the top-left one.
    PointAtMap(399, 101);
    Press();
    ASSERT_EQ(editGrabbedPart, 1);
    PointAtMap(200, 300);
    Frame();
    Release();
    EXPECT_EQ(t.xMax, 384 + 16);
    EXPECT_EQ(t.yMin, 116 - 16);
    EXPECT_EQ(t.xMax - t.xMin, 16);
    EXPECT_EQ(t.yMax - t.yMin, 16);
}

TEST_F(EditFrameTest, PageKeysStepThroughTheEntitiesWithWrapAround) {
    EnterEditor();
    PointAtMap(400, 12);
    Click();
    ASSERT_EQ(editSelEntity, 0);
    Frame({kPageDown});
    EXPECT_EQ(editSelEntity, 3);
    Frame({kPageUp});
    EXPECT_EQ(editSelEntity, 0);
    Frame({kPageUp});
    EXPECT_EQ(editSelEntity, 1);
    Frame({kPageUp, kPageDown});
    EXPECT_EQ(editSelEntity, 1);
    // The wheel steps as well.
    inputWheel = 120;
    Frame();
    inputWheel = 0;
    EXPECT_EQ(editSelEntity, 2);

    // From a start point the step enters the entities.
    PointAtMap(150, 70);
    Click();
    ASSERT_EQ(editSelEntity, ENTITY_PLAYER1);
    Frame({kPageDown});
    EXPECT_EQ(editSelEntity, 3);
    PointAtMap(150, 70);
    Click();
    Frame({kPageUp});
    EXPECT_EQ(editSelEntity, 0);

    // With no entities a start point stays selected.
    numEntities = 0;
    PointAtMap(150, 70);
    Click();
    Frame({kPageUp});
    EXPECT_EQ(editSelEntity, ENTITY_PLAYER1);

    // One linedef left: stepping wraps to itself.
    PointAtMap(250, 8);
    Click();
    numMapLinedefs = 1;
    Frame({kPageUp});
    EXPECT_EQ(editSelLinedef, 0);
}

TEST_F(EditFrameTest, ObjectKeysActOnTheSelectionAndCreationKeysOnlyOverTheMap) {
    EnterEditor();
    // Floor styles of the test game: ground 0, roof 1.
    PointAtMap(250, 8);
    Click();
    Frame({kPeriod});
    EXPECT_EQ(mapLinedefFloors[0], 1);
    Frame({kPeriod});
    EXPECT_EQ(mapLinedefFloors[0], 1);
    Frame({kComma});
    Frame({kComma});
    EXPECT_EQ(mapLinedefFloors[0], 0);
    Frame({'C'});
    EXPECT_EQ(mapLinedefKinds[0], 1);

    // Insert and Backslash need the pointer over the map.
    PointAtScreen(300, 100);
    Frame({kInsert});
    Frame({kBackslash});
    EXPECT_FLOAT_EQ(players[0].x, 150.0f);
    EXPECT_EQ(mapGuide, 0);
    PointAtMap(64, 95);
    Frame({kInsert});
    EXPECT_FLOAT_EQ(players[0].x, 64.0f);
    EXPECT_FLOAT_EQ(players[0].y, 96.0f);
    EXPECT_STREQ(editStatus, "Start point relocated");
    Frame({KEY_SHIFT, kInsert});
    EXPECT_FLOAT_EQ(players[1].x, 64.0f);
    Frame({kBackslash});
    EXPECT_EQ(mapGuide, 96);
    EXPECT_STREQ(editStatus, "Parallax guide relocated");

    // G copies a trigger, or an entity without its link as its category's
    // default.
    PointAtMap(350, 105);
    Click();
    Frame({'G'});
    EXPECT_EQ(editTriggerClipboard.type, TRIGGER_EXIT);
    entities[0].link = 2;
    PointAtMap(400, 12);
    Click();
    Frame({'G'});
    EXPECT_EQ(editEntityDefaults[1].def, entities[0].def);
    EXPECT_EQ(editEntityDefaults[1].link, 0);
}

TEST_F(EditFrameTest, EditingABuiltLevelSavesTheEdits) {
    // The level runs, built; entering the editor cannot reload it, so the
    // editor works on the built level.
    ASSERT_TRUE(Map_Load("edit", false, false, false, false));
    ASSERT_GE(mapLevelTriggers, 0);
    std::filesystem::remove("maps/edit.map");
    GUI_StartDeveloperMode();
    ASSERT_EQ(editActive, 1);
    int32_t grunt = -1;
    for (int32_t i = 0; i < numEntities; i++) {
        if (entities[i].x == 400.0f && entities[i].y == 10.0f) {
            grunt = i;
        }
    }
    ASSERT_GE(grunt, 0);
    // What the build adds beside the level's own entities: a texture's
    // fill and a group's member.
    int32_t fill = numEntities++;
    entities[fill] = entities[grunt];
    entities[fill].x = 640.0f;
    entities[fill].textureSpawned = 1;
    int32_t member = numEntities++;
    entities[member] = entities[grunt];
    entities[member].x = 720.0f;
    entities[member].parent = grunt;

    Frame({kHome});
    PointAtMap(400, 12);
    Press();
    ASSERT_EQ(editSelEntity, grunt);
    PointAtMap(432, 30);
    Frame();
    Release();
    Frame({KEY_CONTROL, 'S'});

    std::string saved = ReadTextFile("maps/edit.map");
    EXPECT_THAT(saved, HasSubstr("ENTITY_SET grunt 432 32 "));
    EXPECT_THAT(saved, ::testing::Not(HasSubstr("ENTITY_SET grunt 400 10 ")));
    EXPECT_THAT(saved, ::testing::Not(HasSubstr("ENTITY_SET grunt 640 ")));
    EXPECT_THAT(saved, ::testing::Not(HasSubstr("ENTITY_SET grunt 720 ")));
    EXPECT_THAT(saved, HasSubstr("ENTITY_SET grunt 500 10 "));
    // Only the level's own lines: not the walls the build added.
    EXPECT_THAT(saved, HasSubstr("LINEDEF 0 0 800 0 0 ground\nLINEDEF 800 0 900 100 0 ground\nTRIGGER"));
}

}  // namespace
