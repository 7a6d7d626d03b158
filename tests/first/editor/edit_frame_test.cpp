// The first game's editor frame: which keys edit the level, playing it
// with F6, saving and reading it again, stepping the selection and
// dragging a trigger's corner.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/text/text.h"
#include "render/render.h"
#include "tests/first/editor/first_edit_fixture.h"
#include "world/map.h"

using ::testing::HasSubstr;

namespace {

const int32_t kKeyHome = 0x24;
const int32_t kKeyEnd = 0x23;
const int32_t kKeyInsert = 0x2D;

class FirstEditorFrameTest : public FirstEditorTest {
protected:
    void SetUp() override {
        FirstEditorTest::SetUp();
        EnterEditor();
        ASSERT_EQ(editActive, 1);
        cameraX = 0;
        cameraY = 0;
        PointAtMap(160, 400);
    }
};

// Looking round the level leaves it as its file has it; keys that change
// it mark it unsaved.
TEST_F(FirstEditorFrameTest, OnlyKeysThatChangeTheLevelMarkItUnsaved) {
    struct Case {
        const char* what;
        int32_t key;
        bool edits;
    };
    const Case cases[] = {
        {"Home centres the view", kKeyHome, false},
        {"End looks for an exit", kKeyEnd, false},
        {"Tab centres on the selection", KEY_TAB, false},
        {"Page Up steps the selection", KEY_PAGE_UP, false},
        {"M shows the multitaps", 'M', false},
        {"G copies the selection", 'G', false},
        {"F2 changes the mode", KEY_F2, false},
        {"Insert moves the start point", kKeyInsert, true},
    };
    for (const Case& c : cases) {
        EnterEditor();
        cameraX = 0;
        cameraY = 0;
        PointAtMap(160, 400);
        ASSERT_EQ(editUnsaved, 0) << c.what;
        Frame({c.key});
        EXPECT_EQ(editUnsaved != 0, c.edits) << c.what;
    }
}

TEST_F(FirstEditorFrameTest, InsertMovesTheStartPointToTheSnappedPointer) {
    PointAtMap(203, 370);
    Frame({kKeyInsert});
    EXPECT_EQ(players[0].x, 208.0f);
    EXPECT_EQ(players[0].y, 384.0f);
    EXPECT_STREQ(editStatus, "Start point relocated");
    // Over the panel the map keys do nothing.
    PointAtScreen(400, 100);
    Frame({kKeyInsert});
    EXPECT_EQ(players[0].x, 208.0f);
}

TEST_F(FirstEditorFrameTest, HomeCentresTheViewOnTheStartPoint) {
    Frame({kKeyHome});
    EXPECT_EQ(cameraX, 400 - 150);
    EXPECT_EQ(cameraY, 400 - 70);
}

// Tab and End move the view under a pointer that stays where it is: what
// it hovers (and the label that names it) is what now lies under it.
TEST_F(FirstEditorFrameTest, TabAndEndLeaveNoHoverOfWhatWasUnderThePointer) {
    ASSERT_EQ(numEntities, 1);  // the crate at (400, 16)
    cameraX = 0;
    cameraY = 300;
    // Inside the first exit (300..400 x 100..200), the crate selected.
    Edit_EntityPanel(entities[0], 0);
    PointAtMap(350, 150);
    ASSERT_EQ(numEditHoverTriggers, 1);
    ASSERT_EQ(editHoverTriggers[0], 1);
    Frame({KEY_TAB});
    EXPECT_EQ(cameraY, 400 - 16);
    EXPECT_EQ(numEditHoverTriggers, 0) << "Tab";

    // Over the crate; End shows the exit, and the pointer now lies inside
    // its box.
    Edit_DeselectAll(true);
    cameraX = 20;
    cameraY = 300;
    PointAtMap(400, 16);
    ASSERT_EQ(editHoverEntity, 0);
    Frame({kKeyEnd});
    EXPECT_EQ(cameraX, 400 - 300);
    EXPECT_EQ(editHoverEntity, -1) << "End";
    ASSERT_EQ(numEditHoverTriggers, 1) << "End";
    EXPECT_EQ(editHoverTriggers[0], 1) << "End";
}

// Playing reads the level from its file: unsaved edits are never thrown
// away by F6.
TEST_F(FirstEditorFrameTest, F6WithUnsavedEditsIsRefusedUnlessTheLevelIsSavedFirst) {
    Cfg_Set("user_startsave", 0, "0");
    Frame({kKeyInsert});
    ASSERT_EQ(editUnsaved, 1);
    Frame({KEY_F6});
    EXPECT_EQ(editActive, 1);
    EXPECT_THAT(editStatus, HasSubstr("Unsaved changes"));

    Cfg_Set("user_startsave", 1, "1");
    Frame({KEY_F6});
    EXPECT_EQ(editActive, 0);
    EXPECT_STREQ(mapName, "edit");
    EXPECT_THAT(ReadTextFile("maps/edit.map"), HasSubstr("ENTITY_SET player 160 400"));
}

TEST_F(FirstEditorFrameTest, F6OnAnUneditedLevelPlaysIt) {
    Frame({KEY_F6});
    EXPECT_EQ(editActive, 0);
    EXPECT_STREQ(mapName, "edit");
}

TEST_F(FirstEditorFrameTest, CtrlSSavesAndCtrlLReadsTheFileAgain) {
    Frame({kKeyInsert});
    Hold(KEY_CONTROL, true);
    Frame({'S'});
    EXPECT_STREQ(editStatus, "Map saved to \"edit\"");
    EXPECT_EQ(editUnsaved, 0);
    players[0].x = 5.0f;
    Frame({'L'});
    Hold(KEY_CONTROL, false);
    EXPECT_EQ(players[0].x, 160.0f);
    EXPECT_STREQ(editStatus, "Loaded map \"edit\"");
}

// Reading the level again, clearing it (key or button) and loading a level
// from the list each throw the unsaved edits away: the first request is
// refused with a notice, an edit after it takes the warning back, and the
// same request made again goes ahead.
TEST_F(FirstEditorFrameTest, StepsThatDropUnsavedEditsAreRefusedOnce) {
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
        int32_t entities = numEntities;
        PointAtMap(32, 48);
        Frame({kKeyInsert});
        ASSERT_EQ(editUnsaved, 1);
        numGuiNotices = 0;
        c.step();
        EXPECT_EQ(editUnsaved, 1);
        EXPECT_FLOAT_EQ(players[0].x, 32.0f);
        EXPECT_EQ(numEntities, entities);
        EXPECT_EQ(numGuiNotices, 1);
        EXPECT_THAT(editStatus, HasSubstr("Unsaved changes"));

        Edit_SetMode(EDIT_MODE_OBJECTS);
        PointAtMap(64, 48);
        Frame({kKeyInsert});
        ASSERT_FLOAT_EQ(players[0].x, 64.0f);
        c.step();
        EXPECT_FLOAT_EQ(players[0].x, 64.0f);
        EXPECT_EQ(numGuiNotices, 2);

        c.step();
        EXPECT_THAT(editStatus, HasSubstr(c.done));
        EXPECT_EQ(numGuiNotices, 2);
    }
}

TEST_F(FirstEditorFrameTest, CtrlLInTheSaveAsPromptGoesBackToThePreviousMode) {
    Frame({KEY_F2});
    ASSERT_EQ(editMode, EDIT_MODE_POLYGONS);
    Edit_SetMode(EDIT_MODE_SAVEAS);
    Hold(KEY_CONTROL, true);
    Frame({'L'});
    Hold(KEY_CONTROL, false);
    EXPECT_EQ(editMode, EDIT_MODE_POLYGONS);
}

TEST_F(FirstEditorFrameTest, F1ToF3PressTheModeButtons) {
    const int32_t keys[3] = {KEY_F2, KEY_F3, KEY_F1};
    const int32_t modes[3] = {EDIT_MODE_POLYGONS, EDIT_MODE_PROPERTIES, EDIT_MODE_OBJECTS};
    for (int32_t k = 0; k < 3; k++) {
        Frame({keys[k]});
        EXPECT_EQ(editMode, modes[k]);
    }
}

// Page Up and Page Down step the selected trigger with wrap-around; both
// in one frame cancel out.
TEST_F(FirstEditorFrameTest, PageKeysStepTheSelectionRoundTheTable) {
    Edit_TriggerPanel(0);
    Frame({KEY_PAGE_DOWN});
    EXPECT_EQ(editSelTrigger, numMapTriggers - 1);
    Frame({KEY_PAGE_UP});
    EXPECT_EQ(editSelTrigger, 0);
    Frame({KEY_PAGE_UP, KEY_PAGE_DOWN});
    EXPECT_EQ(editSelTrigger, 0);
}

// A corner dragged past the opposite side stops a grid cell short of it,
// and the snapped pointer is held back with it.
TEST_F(FirstEditorFrameTest, ADraggedTriggerCornerKeepsTheBoxACellWide) {
    cameraY = 300;
    PointAtMap(100, 160);
    Press();
    ASSERT_EQ(editSelTrigger, 0);
    ASSERT_EQ(editGrabbedPart, 0);
    PointAtMap(400, -64);
    Frame();
    EXPECT_EQ(mapTriggers[0].xMin, 228 - 16);
    EXPECT_EQ(mapTriggers[0].yMax, 0 + 16);
    EXPECT_EQ(mapTriggers[0].xMax, 228);
    EXPECT_EQ(mapTriggers[0].yMin, 0);
    EXPECT_EQ(editMouseMap[0], 212);
    EXPECT_EQ(editMouseMap[1], 16);
    Release();
}

// Typing into a field: Escape ends it without storing, a press too.
TEST_F(FirstEditorFrameTest, TypingEndsWithoutStoringOnEscapeOrAPress) {
    Frame({KEY_F3});
    GuiItem field = guiItemTemplate;
    field.kind = EDIT_KIND_TEXT_FIELD;
    field.param = EDIT_FIELD_TITLE;
    Str_Copy(editTextFields[EDIT_FIELD_TITLE], "Old", EDIT_FIELD_LENGTH);
    Edit_ButtonCommand(field);
    ASSERT_EQ(guiTyping, 1);
    Frame({'X'});
    Frame({KEY_ESCAPE});
    EXPECT_EQ(guiTyping, 0);
    EXPECT_STREQ(editTextFields[EDIT_FIELD_TITLE], "Old");

    Edit_ButtonCommand(field);
    Frame({'Y'});
    PointAtScreen(400, 300);
    Press();
    Release();
    EXPECT_EQ(guiTyping, 0);
    EXPECT_STREQ(editTextFields[EDIT_FIELD_TITLE], "Old");
}

// A level over a table's limit opens cut: the editor says what was cut,
// and the first Ctrl+S over its file, or save under another name, is
// refused with a notice, as unsaved edits are; asked again, it goes ahead,
// and from then on the file holds what the editor holds.
TEST_F(FirstEditorFrameTest, ALevelCutOnLoadIsWrittenOverItsFileOnlyWhenAskedTwice) {
    std::string lines = kFirstEditorLevel;
    for (int32_t k = 0; k < 520; k++) {
        lines += "TRIGGER 100 160 228 0 0 always NULL NONE 0\n";
    }
    WriteLevel("edit", lines);
    const std::string level = ReadTextFile("maps/edit.map");
    editActive = 0;
    EnterEditor();
    ASSERT_EQ(numMapTriggers, 512);
    EXPECT_STREQ(editStatus, "Level cut on load: 13 triggers past 512");

    ExpectACutLevelWrittenWhenAskedTwice(level, 512);

    // Read again from the cut file, saved under another name.
    WriteTextFile("maps/edit.map", level);
    Frame({KEY_CONTROL, 'L'});
    EXPECT_EQ(numMapTriggers, 512);
    ExpectACutLevelSavedAsWhenAskedTwice(level, 512);
}

// A polygon whose texture the game does not know shows as missing under
// the name the level gave it, is saved under that name, and takes a
// texture chosen for it.
TEST_F(FirstEditorFrameTest, APolygonOfAnUnknownTextureKeepsItsNameUntilATextureIsChosen) {
    const std::string polygon = "POLYGON no_such_texture 0 0\nPOLYPOINT 100 300\nPOLYPOINT 200 300\n"
                                "POLYPOINT 200 400\nPOLYGON_END\n";
    WriteLevel("edit", std::string(kFirstEditorLevel) + polygon);
    editActive = 0;
    EnterEditor();
    ExpectAnUnknownTextureKeptUntilOneIsChosen(polygon, "concrete", "POLYGON concrete 0 0\nPOLYPOINT 100 300\n");
}

}  // namespace
