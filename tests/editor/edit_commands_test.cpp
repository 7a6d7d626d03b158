// The command dispatcher: what each panel button does.
#include <gmock/gmock.h>

#include <string>

#include "editor/editor.h"
#include "game/entity.h"
#include "game/fodder.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/text/text.h"
#include "tests/editor/edit_test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

using ::testing::HasSubstr;

// Hands buttons straight to Edit_ButtonCommand, so a test checks the state a command leaves
// without first opening the panel that offers it.
class EditCommandsTest : public EditorTest {
protected:
    // Presses a panel button of the command and kind (a step down or up,
    // or a plain button); its id says it is not a persistent one.
    void Do(int32_t command, int32_t kind = EDIT_KIND_PLAIN, int32_t id = 100, const char* label = "") {
        // The copy of guiItemTemplate gives the fields not set below their template values.
        GuiItem b = guiItemTemplate;
        b.param = command;
        b.kind = kind;
        b.id = id;
        Str_Copy(b.label, label, sizeof(b.label));
        Edit_ButtonCommand(b);
    }
    void Down(int32_t command) { Do(command, EDIT_KIND_STEP_DOWN); }
    void Up(int32_t command) { Do(command, EDIT_KIND_STEP_UP); }
};

TEST_F(EditCommandsTest, LevelValuesStepWithinTheirRanges) {
    EnterEditor();
    mapFodderSpeed = 39;
    // From 39 the first press reaches 40 and the second must stay there, so one pair checks both
    // the step and the limit. The same holds from 2 down to 1.
    Up(668);
    Up(668);
    EXPECT_EQ(mapFodderSpeed, 40);
    mapFodderSpeed = 2;
    Down(668);
    Down(668);
    EXPECT_EQ(mapFodderSpeed, 1);

    // The fodder list can be none (-1) and no more than the last list.
    ASSERT_GE(numFodderLists, 1);
    mapFodderList = 0;
    Down(667);
    Down(667);
    EXPECT_EQ(mapFodderList, -1);
    mapFodderList = numFodderLists - 1;
    Up(667);
    EXPECT_EQ(mapFodderList, numFodderLists - 1);

    // Themes stop at numThemes - 1, as an index does. The assist below may equal numEntityAssists
    // itself, so its range holds one value more than that count.
    themeCurrent = numThemes - 1;
    Up(669);
    EXPECT_EQ(themeCurrent, numThemes - 1);
    themeCurrent = 0;
    Down(669);
    EXPECT_EQ(themeCurrent, 0);

    mapAssist = 0;
    Down(671);
    EXPECT_EQ(mapAssist, 0);
    mapAssist = numEntityAssists;
    Up(671);
    EXPECT_EQ(mapAssist, numEntityAssists);

    // A plain button toggles this one: two presses bring it back to 0.
    mapInterior = 0;
    Do(666);
    EXPECT_EQ(mapInterior, 1);
    Do(666);
    EXPECT_EQ(mapInterior, 0);
}

TEST_F(EditCommandsTest, FodderRainCyclesThroughItsFourModes) {
    EnterEditor();
    mapFodderRain = 0;
    // The fourth press wraps from 3 to 0, and the fifth shows that the cycle goes on from there.
    const int32_t expected[] = {1, 2, 3, 0, 1};
    for (int32_t want : expected) {
        Do(670);
        EXPECT_EQ(mapFodderRain, want);
    }
    // A value from a file outside the modes starts over.
    mapFodderRain = 7;
    Do(670);
    EXPECT_EQ(mapFodderRain, 0);
}

TEST_F(EditCommandsTest, LayerNumbersAndModesStepWithinTheirRanges) {
    EnterEditor();
    Edit_SetMode(EDIT_MODE_PROPERTIES);
    // Commands 501, 504, 507 and 510 reach four fields of this same layer, and -1 reaches its
    // mode.
    MapLayer& layer = mapLayers[1];
    layer = MapLayer{};
    layer.offset = 585;
    // Up from 585 gives 590, not 595, while the step down after it takes off a full ten.
    Up(501);
    EXPECT_EQ(layer.offset, 590);
    Down(501);
    EXPECT_EQ(layer.offset, 580);
    layer.driftX = 30;
    Up(504);
    EXPECT_EQ(layer.driftX, 30);
    layer.driftY = -30;
    Down(507);
    EXPECT_EQ(layer.driftY, -30);
    // The parallax range is lopsided, from -30 to 15. From -29 the first step down reaches -30 and
    // the second is held there.
    layer.parallax = 15;
    Up(510);
    EXPECT_EQ(layer.parallax, 15);
    layer.parallax = -29;
    Down(510);
    Down(510);
    EXPECT_EQ(layer.parallax, -30);

    // The mode wraps instead of stopping: 4 goes to 5, then to 0.
    layer.mode = 4;
    Do(-1);
    EXPECT_EQ(layer.mode, 5);
    Do(-1);
    EXPECT_EQ(layer.mode, 0);
    // Outside the properties page a command of 0 or below is no layer's.
    Edit_SetMode(EDIT_MODE_OBJECTS);
    // If the command still reached the layer here, the mode would go from 0 to 1.
    Do(-1);
    EXPECT_EQ(layer.mode, 0);
}

TEST_F(EditCommandsTest, ModeButtonsAndTheDeveloperSettings) {
    EnterEditor();
    // This click selects linedef 0, so the checks below can tell a selection that is kept from one
    // that is dropped.
    PointAtMap(250, 8);
    Click();
    ASSERT_EQ(editSelLinedef, 0);
    // The developer menu changes guiPage alone: the mode and the selection stay as they were.
    Do(EDIT_MODE_DEVMENU, EDIT_KIND_MODE);
    EXPECT_EQ(guiPage, EDIT_DEVELOPER_PAGE);
    EXPECT_EQ(editMode, EDIT_MODE_OBJECTS);
    EXPECT_EQ(editSelLinedef, 0);

    // Reaching the properties page drops every selection first.
    editLayerPage = 1;
    Do(EDIT_MODE_PROPERTIES, EDIT_KIND_MODE);
    EXPECT_EQ(editMode, EDIT_MODE_PROPERTIES);
    EXPECT_EQ(editLayerPage, 0);
    EXPECT_EQ(editSelLinedef, -1);

    // The statistics toggle remembers where it came from and the page
    // shows the new values.
    Cfg_Set("map_title", 0, "Changed");
    // The text field holds its own copy of the title, so "Changed" appears there because the page
    // was filled again after the setting changed.
    Do(102);
    EXPECT_EQ(editShowProperties, 0);
    EXPECT_STREQ(editTextFields[EDIT_FIELD_TITLE], "Changed");
    Do(105);
    EXPECT_EQ(editLayerPage, 1);
}

TEST_F(EditCommandsTest, FilesChosenInTheBrowserBecomeTheLevelsSettings) {
    EnterEditor();
    Edit_SetMode(EDIT_MODE_PROPERTIES);
    numEditFiles = 2;
    Str_Copy(editFiles[0], "alley", EDIT_FILE_NAME_LENGTH);
    Str_Copy(editFiles[1], "intro", EDIT_FILE_NAME_LENGTH);
    // In the list, the id editBaseButtons + 1 is "(none)" and file i has the id editBaseButtons +
    // 2 + i. So "alley", file 0, has + 2 and "intro", file 1, has + 3.
    const int32_t none = editBaseButtons + 1;
    const int32_t second = editBaseButtons + 2 + 1;

    // A choice returns to the properties page, so the mode is set back to the file list before
    // each later one.
    editMode = EDIT_MODE_FILES;
    Do(3, EDIT_KIND_PLAIN, none, "(none)");
    EXPECT_STREQ(Cfg_GetString("map_sequence"), "none");
    EXPECT_EQ(editMode, EDIT_MODE_PROPERTIES);
    editMode = EDIT_MODE_FILES;
    Do(4, EDIT_KIND_PLAIN, none, "(none)");
    // The two settings have different words for no file: "none" for the sequence and "off" for the
    // song.
    EXPECT_STREQ(Cfg_GetString("snd_song"), "off");
    editMode = EDIT_MODE_FILES;
    Do(3, EDIT_KIND_PLAIN, second, "intro");
    EXPECT_STREQ(Cfg_GetString("map_sequence"), "intro");
    editMode = EDIT_MODE_FILES;
    Do(2, EDIT_KIND_PLAIN, editBaseButtons + 2, "alley");
    EXPECT_STREQ(Cfg_GetString("map_nextmap"), "alley");
    editMode = EDIT_MODE_FILES;
    Do(1, EDIT_KIND_PLAIN, second, "intro");
    EXPECT_STREQ(mapName, "intro");

    // A layer's picture from the list; its "DEL" button on the page.
    editMode = EDIT_MODE_FILES;
    // Command 5 + n is the picture of layer n, so 7 names layer 2. The same command clears the
    // name when it comes from the "DEL" button.
    Do(5 + 2, EDIT_KIND_PLAIN, second, "intro");
    EXPECT_STREQ(mapLayerNames[2], "intro");
    Do(5 + 2, EDIT_KIND_PLAIN, 30, "DEL");
    EXPECT_STREQ(mapLayerNames[2], "");

    // An id that names no listed file chooses nothing.
    editMode = EDIT_MODE_FILES;
    // This id would mean file 38 of a list of two. The name stays "intro" and does not become the
    // button's label.
    Do(1, EDIT_KIND_PLAIN, editBaseButtons + 40, "stale");
    EXPECT_STREQ(mapName, "intro");
}

TEST_F(EditCommandsTest, SaveAndPlayButtons) {
    EnterEditor();
    // The new position marks this save: 48 in the file shows that the moved entity was written.
    entities[0].x = 48.0f;
    // "*save" writes the level under its name.
    Edit_ButtonCommand(editButtons[3]);
    EXPECT_THAT(ReadTextFile("maps/edit.map"), HasSubstr("ENTITY_SET grunt 48 10"));
    EXPECT_STREQ(editStatus, "Map saved to \"edit\"");

    // A play command that is not the persistent button does nothing.
    Do(205);
    EXPECT_EQ(editActive, 1);

    // "*start" saves first when the developer settings ask for it.
    entities[0].x = 64.0f;
    Cfg_Set("user_startsave", 1, "");
    Edit_ButtonCommand(editButtons[7]);
    EXPECT_EQ(editActive, 0);
    EXPECT_THAT(ReadTextFile("maps/edit.map"), HasSubstr("ENTITY_SET grunt 64 10"));
    std::string log = ReadLog();
    // rfind takes the last entry of each kind, since the first save logged a writing too. The
    // level must be written before it is loaded again, or play would start without the latest
    // edit.
    EXPECT_LT(log.rfind("\t- Writing level edit"), log.rfind("Ending Developer Mode..."));
    EXPECT_LT(log.rfind("Ending Developer Mode..."), log.rfind("\t- Loading level edit"));
}

TEST_F(EditCommandsTest, CancelOfTheTextureListReturnsToTheSelectionsPanel) {
    EnterEditor();
    PointAtMap(350, 105);
    Click();
    ASSERT_EQ(editSelTrigger, 1);
    // The two cancels end differently: 421 keeps the trigger selected, while 422 leaves no linedef
    // selected.
    Do(421, EDIT_KIND_PLAIN, 100, "CANCEL");
    EXPECT_EQ(editSelTrigger, 1);
    editSelTrigger = -1;
    editSelLinedef = 0;
    Do(422, EDIT_KIND_PLAIN, 100, "CANCEL");
    EXPECT_EQ(editSelLinedef, -1);
}

TEST_F(EditCommandsTest, ANewMessageNeedsASelectedTriggerAndRoom) {
    EnterEditor();
    int32_t before = numMapMessages;
    // No trigger is selected yet, so there is nothing to link a message to and none is made.
    Do(416);
    EXPECT_EQ(numMapMessages, before);

    PointAtMap(350, 105);
    Click();
    // The new message goes at the end, so its index is the old count. The trigger's link takes
    // that index, and the message starts with a count of 0.
    Do(416);
    EXPECT_EQ(numMapMessages, before + 1);
    EXPECT_EQ(mapTriggers[1].link, before);
    EXPECT_EQ(mapMessages[before].count, 0);

    // Raising the count is enough to make the table look full. The refused command must also leave
    // the trigger linked to its earlier message.
    numMapMessages = MAP_MAX_MESSAGES;
    Do(416);
    EXPECT_EQ(numMapMessages, MAP_MAX_MESSAGES);
    EXPECT_EQ(mapTriggers[1].link, before);
}

TEST_F(EditCommandsTest, TheMultitapStepMovesFiveWithShiftAndStopsAtTheEnds) {
    EnterEditor();
    // Twelve multitaps give the indexes 0 to 11. With shift, 4 goes to 9, and then 14 is held at
    // 11. Going down, 11 goes to 6, then 1, and -4 is held at 0.
    numMapMultitaps = 12;
    editSelMultitap = 3;
    Up(414);
    EXPECT_EQ(editSelMultitap, 4);
    Hold(KEY_SHIFT, true);
    Up(414);
    EXPECT_EQ(editSelMultitap, 9);
    Up(414);
    EXPECT_EQ(editSelMultitap, 11);
    Down(414);
    Down(414);
    Down(414);
    EXPECT_EQ(editSelMultitap, 0);
    // The key state is global, so shift is let go before the test ends.
    Hold(KEY_SHIFT, false);
}

TEST_F(EditCommandsTest, LinedefButtonsNeedALinedefThatIsNotBeingDrawn) {
    EnterEditor();
    // With no linedef selected the command must not fall back on linedef 0.
    Do(351);
    EXPECT_EQ(mapLinedefKinds[0], 0);
    PointAtMap(250, 8);
    Click();
    Do(351);
    EXPECT_EQ(mapLinedefKinds[0], 1);
    Up(352);
    Up(352);
    EXPECT_EQ(mapLinedefFloors[0], numFloorStyles - 1);
    editDrawing = 1;
    // Another step up would be held at the last style anyway, so a step down is what shows that
    // drawing blocks the command.
    Down(352);
    EXPECT_EQ(mapLinedefFloors[0], numFloorStyles - 1);
}

}  // namespace
