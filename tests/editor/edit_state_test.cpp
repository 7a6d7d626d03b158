// The editor's start-up, entering developer mode and switching modes.
#include <gmock/gmock.h>

#include <string>

#include "editor/editor.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "tests/editor/edit_test_support.h"
#include "tests/game/game_test_support.h"
#include "world/map.h"

namespace {

using ::testing::HasSubstr;

using EditStateTest = EditorTest;

TEST_F(EditStateTest, StartUpMakesTheEightPersistentButtons) {
    // Only what differs from button to button is listed; x, height, the one-based id and the width
    // rule are checked alike for all eight in the loop.
    struct Expected {
        const char* key;
        int32_t y;
        int32_t kind;
        int32_t command;
    };
    const Expected expected[] = {
        {"*mode0", 170, EDIT_KIND_MODE, 100}, {"*mode1", 151, EDIT_KIND_MODE, 101},
        {"*mode2", 132, EDIT_KIND_MODE, 102}, {"*save", 103, EDIT_KIND_PLAIN, 202},
        {"*saveas", 84, EDIT_KIND_MODE, 104}, {"*devset", 65, EDIT_KIND_MODE, 110},
        {"*load", 46, EDIT_KIND_BROWSE, 203}, {"*start", 17, EDIT_KIND_PLAIN, 205},
    };
    ASSERT_EQ(numEditButtons, 8);
    // The persistent buttons fill the first editBaseButtons slots. Other tests rely on this when
    // they address a panel's buttons as editBaseButtons plus an offset.
    EXPECT_EQ(editBaseButtons, 8);
    for (int32_t i = 0; i < 8; i++) {
        const GuiItem& b = editButtons[i];
        SCOPED_TRACE(expected[i].key);
        char label[GUI_STRING_LENGTH] = "";
        GUI_GetString(label, expected[i].key, 1);
        EXPECT_STREQ(b.label, label);
        // Comparing with GUI_GetString alone would also pass if both sides were empty, so the
        // label must have some length too.
        EXPECT_GT(strlen(b.label), 1u);
        EXPECT_EQ(b.x, 30);
        EXPECT_EQ(b.y, expected[i].y);
        EXPECT_EQ(b.kind, expected[i].kind);
        EXPECT_EQ(b.param, expected[i].command);
        EXPECT_EQ(b.id, i + 1);
        EXPECT_EQ(b.h, 18);
        // The width follows from the label, so the fixture has to set the glyph widths and load
        // the strings before Edit_Init.
        EXPECT_EQ(b.w, GL_TextWidth(b.label, 0));
    }
    EXPECT_STREQ(mapName, "new");
    EXPECT_THAT(ReadLog(), HasSubstr("\t- Initializing editor\n"));
    // The demo's strings hold every key the editor names.
    EXPECT_EQ(CountAllWarnings(), 0) << ReadLog();
    char cancel[GUI_STRING_LENGTH] = "";
    EXPECT_STREQ(GUI_GetString(cancel, "*canc", 1), "CANCEL");
}

TEST_F(EditStateTest, EnteringTwiceLogsOnceReloadsEachTimeAndResetsTheSelection) {
    EnterEditor();
    ASSERT_EQ(editActive, 1);
    // The level has five ENTITY_SET lines, but the hero's is the start point and takes no entity
    // slot. That leaves three grunts and the crate.
    EXPECT_EQ(numEntities, 4);
    // A selection and a moved entity, then developer mode entered again.
    Edit_SetMode(EDIT_MODE_POLYGONS);
    editSelEntity = 2;
    editEntitySelected = 1;
    editGroup[0] = 1;
    editGroup[1] = 2;
    numEditGroup = 2;
    // Entity 0 is the grunt that the level file puts at x 400. Only a real reload can bring it
    // back from 999.
    entities[0].x = 999.0f;
    EnterEditor();

    EXPECT_EQ(LogLineCount("Starting Developer Mode..."), 1);
    EXPECT_EQ(LogLineCount("\t- Loading level edit"), 2);
    EXPECT_FLOAT_EQ(entities[0].x, 400.0f);
    EXPECT_EQ(editMode, EDIT_MODE_OBJECTS);
    // The remembered mode is reset as well. Had the second entry gone through an ordinary switch
    // from the polygon mode, it would read EDIT_MODE_POLYGONS here.
    EXPECT_EQ(editPrevMode, EDIT_MODE_OBJECTS);
    EXPECT_EQ(editSelEntity, ENTITY_NONE);
    EXPECT_EQ(editEntitySelected, 0);
    EXPECT_EQ(numEditGroup, 0);
    EXPECT_EQ(numEditButtons, editBaseButtons);
    EXPECT_STREQ(editStatus, "Editor activated");
    EXPECT_EQ(CountAllWarnings(), 0) << ReadLog();
}

TEST_F(EditStateTest, TheDeveloperSettingsOnlyOpenTheirPage) {
    EnterEditor();
    Edit_SetMode(EDIT_MODE_POLYGONS);
    Edit_PolygonPanel(0);
    // An extra button makes the list differ from what the polygon panel alone builds, so a rebuild
    // would show up in the count.
    Edit_AddButton(180, 170, "texture", EDIT_KIND_HEADER, 421);
    int32_t buttons = numEditButtons;

    Edit_SetMode(EDIT_MODE_DEVMENU);
    EXPECT_EQ(guiPage, EDIT_DEVELOPER_PAGE);
    EXPECT_EQ(editMode, EDIT_MODE_POLYGONS);
    // Still the mode from before the polygon switch: opening the settings page does not count as a
    // mode change and must not overwrite where a cancel leads.
    EXPECT_EQ(editPrevMode, EDIT_MODE_OBJECTS);
    EXPECT_EQ(editSelPolygon, 0);
    EXPECT_EQ(numEditButtons, buttons);
}

TEST_F(EditStateTest, SwitchingModeDropsTheSelectionsButKeepsTheGroup) {
    EnterEditor();
    editSelLinedef = 1;
    editSelTrigger = 0;
    editGroup[0] = 1;
    editGroup[1] = 2;
    numEditGroup = 2;

    // The editor is already in this mode after entering, so the call is a switch to the same mode
    // and leaves the selections alone.
    Edit_SetMode(EDIT_MODE_OBJECTS);
    EXPECT_EQ(editSelLinedef, 1);
    EXPECT_EQ(editSelTrigger, 0);

    Edit_SetMode(EDIT_MODE_POLYGONS);
    EXPECT_EQ(editSelLinedef, -1);
    EXPECT_EQ(editSelTrigger, -1);
    // The group outlives the switch although the single selections are set to -1.
    EXPECT_EQ(numEditGroup, 2);
    EXPECT_EQ(editPrevMode, EDIT_MODE_OBJECTS);
}

TEST_F(EditStateTest, SaveAsPromptAndItsCancelReturnToTheRememberedMode) {
    EnterEditor();
    Edit_SetMode(EDIT_MODE_POLYGONS);
    Edit_SetMode(EDIT_MODE_SAVEAS);
    // The prompt adds four items after the persistent ones: title, name field, cancel and save, in
    // that order. The offsets used below depend on it.
    ASSERT_EQ(numEditButtons, editBaseButtons + 4);
    const GuiItem* panel = &editButtons[editBaseButtons];
    EXPECT_EQ(panel[0].kind, EDIT_KIND_TITLE);
    EXPECT_EQ(panel[0].x, 30);
    EXPECT_EQ(panel[0].y, 550);
    EXPECT_EQ(panel[1].kind, EDIT_KIND_TEXT_FIELD);
    EXPECT_EQ(panel[1].param, EDIT_FIELD_SAVEAS);
    EXPECT_EQ(panel[1].x, 180);
    EXPECT_EQ(panel[1].y, 400);
    EXPECT_STREQ(panel[2].label, "CANCEL");
    EXPECT_EQ(panel[2].kind, EDIT_KIND_MODE);
    // Cancel is an ordinary mode button whose param is the mode to return to, so that mode is
    // fixed when the prompt is built.
    EXPECT_EQ(panel[2].param, EDIT_MODE_POLYGONS);
    // The same command as the persistent "*save" button, so the prompt's confirmation goes through
    // the normal save.
    EXPECT_EQ(panel[3].param, 202);
    EXPECT_EQ(panel[3].x, 500);
    EXPECT_STREQ(editTextFields[EDIT_FIELD_SAVEAS], "edit");

    // Opening the prompt again from its own button keeps where cancel
    // leads.
    Edit_ButtonCommand(editButtons[4]);
    // If the second opening had remembered EDIT_MODE_SAVEAS as the previous mode, cancel would
    // lead back to the prompt itself.
    ASSERT_EQ(editMode, EDIT_MODE_SAVEAS);
    Edit_ButtonCommand(editButtons[editBaseButtons + 2]);
    EXPECT_EQ(editMode, EDIT_MODE_POLYGONS);
    EXPECT_EQ(numEditButtons, editBaseButtons);
}

TEST_F(EditStateTest, SaveAsFromTheFileListCancelsBackToTheModeBeforeTheList) {
    EnterEditor();
    Edit_SetMode(EDIT_MODE_PROPERTIES);
    // "*load" lists the levels; "*saveas" from there; then its CANCEL.
    Edit_ButtonCommand(editButtons[6]);
    ASSERT_EQ(editMode, EDIT_MODE_FILES);
    Edit_ButtonCommand(editButtons[4]);
    ASSERT_EQ(editMode, EDIT_MODE_SAVEAS);
    Edit_ButtonCommand(editButtons[editBaseButtons + 2]);
    EXPECT_EQ(editMode, EDIT_MODE_PROPERTIES);
    // The mode variable alone is not enough: more than ten extra buttons show that the properties
    // panel was built again.
    EXPECT_GT(numEditButtons, editBaseButtons + 10);

    // The other way round: the level list from the prompt, and its cancel.
    Edit_ButtonCommand(editButtons[4]);
    Edit_ButtonCommand(editButtons[6]);
    ASSERT_EQ(editMode, EDIT_MODE_FILES);
    // The list's cancel is a plain command, not a mode button like the prompt's, so it has to be
    // found by its command number.
    int32_t cancel = ButtonOf(409, EDIT_KIND_PLAIN);
    ASSERT_NE(cancel, -1);
    Edit_ButtonCommand(editButtons[cancel]);
    EXPECT_EQ(editMode, EDIT_MODE_PROPERTIES);
    EXPECT_GT(numEditButtons, editBaseButtons + 10);
}

}  // namespace
