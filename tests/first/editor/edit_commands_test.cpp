// The first game's panel buttons and their commands: the layout by kind,
// the full panel, the file lists, new messages, playing, the properties'
// steps and the by-type values of command 428, and typed trigger text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/snd/snd.h"
#include "platform/text/text.h"
#include "tests/first/editor/first_edit_fixture.h"
#include "world/map.h"
#include "world/theme.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Checks what panel buttons do when pressed. Each test starts inside the editor on the fixture's
// small level, hands a button to Edit_ButtonCommand and then reads the editor and map globals it
// should have changed. The button is either a real one from editButtons or one made by Button(),
// which never joins the panel. Commands on a trigger act on the selected one, so Edit_TriggerPanel
// has to come first. Layout tests call Edit_AddButton directly and look at the newest entry
// through Last().
class FirstEditorCommandsTest : public FirstEditorTest {
protected:
    void SetUp() override {
        FirstEditorTest::SetUp();
        EnterEditor();
        // A fatal failure here keeps the test body from running, so no test goes on outside the
        // editor.
        ASSERT_EQ(editActive, 1);
    }

    // Only kind, command and id differ from the template. The default id 50 lies well outside the
    // base column's ids 1 to 8, which matters because some commands look at the id as well as the
    // command.
    static GuiItem Button(int32_t kind, int32_t command, int32_t id = 50) {
        GuiItem b = guiItemTemplate;
        b.kind = kind;
        b.param = command;
        b.id = id;
        return b;
    }

    // Needs at least one button, or the index is -1. The reference names a slot, so call it again
    // after adding another button.
    static const GuiItem& Last() { return editButtons[numEditButtons - 1]; }
};

TEST_F(FirstEditorCommandsTest, TheBaseButtonsStandInTheLeftColumn) {
    // Fatal, because the loop below reads eight entries. Other tests also rely on this order:
    // editButtons[6] is Load and editButtons[7] is Start, and ids count from 1, so Start has id 8.
    ASSERT_EQ(editBaseButtons, 8);
    const char* const labels[8] = {"Objects", "Polygons", "Properties", "Save", "Save as", "Settings", "Load", "Start"};
    const int32_t ys[8] = {170, 151, 132, 103, 84, 65, 46, 17};
    for (int32_t i = 0; i < 8; i++) {
        EXPECT_EQ(editButtons[i].x, 30) << i;
        EXPECT_EQ(editButtons[i].y, ys[i]) << i;
        EXPECT_STREQ(editButtons[i].label, labels[i]) << i;
        EXPECT_EQ(editButtons[i].id, i + 1) << i;
    }
    EXPECT_EQ(editButtons[6].kind, 11);
}

TEST_F(FirstEditorCommandsTest, AButtonIsSizedAndPlacedByItsKind) {
    struct Case {
        int32_t kind;
        const char* label;
        int32_t x, wantX, wantW;
    };
    // The label's width is measured rather than written down, and must be above zero or the wanted
    // positions that add or subtract it would prove nothing.
    const int32_t go = GL_TextWidth("Go", 0);
    ASSERT_GT(go, 0);
    // A plain button at 770 is moved left by its own width so that it ends at 770. A decrease
    // arrow with a real label moves right to leave room for it: were "Go" 20 wide, the arrow would
    // stand at 100 + 20 + 11 = 131. With the label "<" it stays at 100.
    const Case cases[] = {
        {EDIT_KIND_PLAIN, "Go", 100, 100, go},
        {EDIT_KIND_PLAIN, "Go", 770, 770 - go, go},
        {EDIT_KIND_STEP_DOWN, "Go", 100, 100 + go + 11, 18},
        {EDIT_KIND_STEP_DOWN, "<", 100, 100, 18},
        {EDIT_KIND_TEXT_FIELD, "Go", 100, 100, 363},
        {EDIT_KIND_NUDGE, "+", 100, 100, 10},
        {EDIT_KIND_BROWSE, "Go", 100, 100, go},
    };
    for (const Case& c : cases) {
        Edit_CutPanel();
        Edit_AddButton(c.x, 40, c.label, c.kind, 1);
        EXPECT_EQ(Last().x, c.wantX) << c.kind << " " << c.x;
        EXPECT_EQ(Last().w, c.wantW) << c.kind << " " << c.x;
        EXPECT_EQ(Last().h, 18);
    }
    // An increase arrow stands at an offset from its decrease arrow.
    Edit_CutPanel();
    Edit_AddButton(100, 40, "<", EDIT_KIND_STEP_DOWN, 1);
    // Here x is a distance, not a place: 100 + 50 = 150. The distance is also kept in the aux of
    // the decrease arrow, the entry just before, so the pair must be added in this order.
    Edit_AddButton(50, 40, ">", EDIT_KIND_STEP_UP, 1);
    EXPECT_EQ(Last().x, 150);
    EXPECT_EQ(editButtons[numEditButtons - 2].aux, 50);
}

TEST_F(FirstEditorCommandsTest, TheNinetySeventhButtonIsRefused) {
    Edit_CutPanel();
    // Fills up from whatever the cut panel still holds, so the test does not depend on the number
    // of base buttons.
    while (numEditButtons < EDIT_MAX_BUTTONS) {
        Edit_AddButton(200, 40, "b", EDIT_KIND_PLAIN, 1);
    }
    Edit_AddButton(200, 40, "one too many", EDIT_KIND_PLAIN, 1);
    EXPECT_EQ(numEditButtons, 96);
    // The count alone would not show a last slot overwritten by the refused button; the label
    // does.
    EXPECT_STRNE(Last().label, "one too many");
    EXPECT_THAT(ReadLog(), HasSubstr("Editor panel full"));
}

TEST_F(FirstEditorCommandsTest, StartPlaysOnlyFromTheBaseColumn) {
    // The play command with id 40 is ignored, although the same command from the base column's own
    // button ends the editor below.
    Edit_ButtonCommand(Button(EDIT_KIND_PLAIN, EDIT_CMD_PLAY, 40));
    EXPECT_EQ(editActive, 1);
    Edit_ButtonCommand(editButtons[7]);
    EXPECT_EQ(editActive, 0);
    EXPECT_STREQ(mapName, "edit");
    EXPECT_THAT(ReadLog(), HasSubstr("Ending Developer Mode..."));
}

TEST_F(FirstEditorCommandsTest, StartSavesFirstOnlyWhenAskedTo) {
    Cfg_Set("user_startsave", 0, "0");
    // The position 96 marks the save: it can be found in the file only if the level was written
    // after this line.
    players[0].x = 96.0f;
    editUnsaved = 1;
    Edit_ButtonCommand(editButtons[7]);
    // With unsaved changes and the setting at 0, Start neither saves nor plays. Once the setting
    // is 1, the same button does both.
    EXPECT_EQ(editActive, 1);
    EXPECT_THAT(ReadTextFile("maps/edit.map"), Not(HasSubstr("ENTITY_SET player 96")));
    Cfg_Set("user_startsave", 1, "1");
    Edit_ButtonCommand(editButtons[7]);
    EXPECT_EQ(editActive, 0);
    EXPECT_THAT(ReadTextFile("maps/edit.map"), HasSubstr("ENTITY_SET player 96"));
}

TEST_F(FirstEditorCommandsTest, FileListEntriesChooseOnlyListedFiles) {
    // Both settings start with real names, so the change to "off" and "none" further down can be
    // seen.
    Cfg_Set("snd_song", 0, "theme");
    Cfg_Set("map_sequence", 0, "intro");
    Edit_ButtonCommand(editButtons[6]);
    ASSERT_EQ(editMode, EDIT_MODE_FILES);
    ASSERT_EQ(numEditFiles, 1);
    ASSERT_STREQ(editFiles[0], "edit");
    // An id that names no listed file loads nothing.
    WriteLevel("other", "LINEDEF 0 0 10 0 0\n");
    // With 8 base buttons the id is 15. The first file has id 10, so this asks for file index 5
    // while only index 0 is listed.
    Edit_ButtonCommand(Button(EDIT_KIND_PLAIN, EDIT_CMD_LOAD, editBaseButtons + 2 + 5));
    EXPECT_EQ(editMode, EDIT_MODE_FILES);
    EXPECT_EQ(numMapLinedefs > 0, true);
    // The "(none)" entries of the music and sequence lists.
    Edit_ButtonCommand(Button(EDIT_KIND_PLAIN, EDIT_FIELD_MUSIC, editBaseButtons + 1));
    EXPECT_STREQ(Cfg_GetString("snd_song"), "off");
    Edit_ButtonCommand(Button(EDIT_KIND_PLAIN, EDIT_FIELD_SEQUENCE, editBaseButtons + 1));
    EXPECT_STREQ(Cfg_GetString("map_sequence"), "none");
    EXPECT_EQ(editMode, EDIT_MODE_PROPERTIES);
}

TEST_F(FirstEditorCommandsTest, LoadingFromTheListReturnsToThePreviousMode) {
    // The mode to come back to has to be set before Load opens the file list.
    Edit_SetMode(EDIT_MODE_POLYGONS);
    Edit_ButtonCommand(editButtons[6]);
    ASSERT_EQ(editMode, EDIT_MODE_FILES);
    // Id 8 + 2 = 10 picks editFiles[0], the level "edit".
    Edit_ButtonCommand(Button(EDIT_KIND_PLAIN, EDIT_CMD_LOAD, editBaseButtons + 2));
    EXPECT_EQ(editMode, EDIT_MODE_POLYGONS);
    EXPECT_STREQ(editStatus, "Loaded map \"edit\"");
}

TEST_F(FirstEditorCommandsTest, ANewMessageNeedsASelectedTriggerAndRoom) {
    // The old count is also the index the next message gets, which is why the trigger's link is
    // compared with it below.
    int32_t before = numMapMessages;
    Edit_DeselectAll(true);
    Edit_ButtonCommand(Button(EDIT_KIND_PLAIN, EDIT_CMD_NEW_MESSAGE));
    EXPECT_EQ(numMapMessages, before);

    Edit_TriggerPanel(3);
    Edit_ButtonCommand(Button(EDIT_KIND_PLAIN, EDIT_CMD_NEW_MESSAGE));
    EXPECT_EQ(numMapMessages, before + 1);
    EXPECT_EQ(mapTriggers[3].link, before);

    // At the limit the command must change neither the count nor the link. The link is set to 0
    // first so that a stray new index would show.
    numMapMessages = MAP_MAX_MESSAGES;
    mapTriggers[3].link = 0;
    Edit_ButtonCommand(Button(EDIT_KIND_PLAIN, EDIT_CMD_NEW_MESSAGE));
    EXPECT_EQ(numMapMessages, MAP_MAX_MESSAGES);
    EXPECT_EQ(mapTriggers[3].link, 0);
}

// Command 428 on a trigger, by its type.
TEST_F(FirstEditorCommandsTest, TheValueCommandActsByTriggerType) {
    Edit_TriggerPanel(1);
    // A real value goes in first, so the reset to "NULL", the word for an empty value, can be
    // seen.
    Str_Copy(mapTriggers[1].value, "Level_2", sizeof(mapTriggers[1].value));
    Edit_ButtonCommand(Button(EDIT_KIND_PLAIN, EDIT_CMD_SHADE_OR_VALUE));
    EXPECT_STREQ(mapTriggers[1].value, "NULL");

    // A brick at setting 4 stepped down takes the base texture.
    Cfg_Set("user_tex_base", 0, "bricks");
    Edit_TriggerPanel(4);
    mapTriggers[4].extra = 4;
    Edit_ButtonCommand(Button(EDIT_KIND_STEP_DOWN, EDIT_CMD_SHADE_OR_VALUE));
    EXPECT_EQ(mapTriggers[4].extra, 3);
    EXPECT_STREQ(mapTriggers[4].value, "bricks");
    // Setting 5 is the top of the range: a step up stays there and does not go round.
    mapTriggers[4].extra = 5;
    Edit_ButtonCommand(Button(EDIT_KIND_STEP_UP, EDIT_CMD_SHADE_OR_VALUE));
    EXPECT_EQ(mapTriggers[4].extra, 5);

    // An information computer with no voiceovers keeps its value.
    numSndVoiceovers = 0;
    Edit_TriggerPanel(3);
    // With no voiceovers there is nothing to step to, so both the number and the text must survive
    // the press.
    mapTriggers[3].number = 0;
    Str_Copy(mapTriggers[3].value, "hello", sizeof(mapTriggers[3].value));
    Edit_ButtonCommand(Button(EDIT_KIND_STEP_UP, EDIT_CMD_SHADE_OR_VALUE));
    EXPECT_EQ(mapTriggers[3].number, 0);
    EXPECT_STREQ(mapTriggers[3].value, "hello");

    // Any other type negates its link number.
    Edit_TriggerPanel(0);
    // The link must not be zero, since negating 0 would change nothing.
    mapTriggers[0].link = 3;
    Edit_ButtonCommand(Button(EDIT_KIND_PLAIN, EDIT_CMD_SHADE_OR_VALUE));
    EXPECT_EQ(mapTriggers[0].link, -3);
}

// The switching types flip their setting between 0 and 1 and keep their
// link; the theme is not one of them, the ticker ("Monitor"/"Meter") is,
// and its link is its speed.
TEST_F(FirstEditorCommandsTest, TheSwitchingTypesFlipTheirSettingAndKeepTheirLink) {
    // When switches is true, the command flips extra and leaves link alone. When it is false, link
    // is negated and extra stays.
    struct Case {
        int32_t type;
        bool switches;
    };
    const Case cases[] = {
        {TRIGGER_BREAKAWAY, true}, {TRIGGER_ENVDAMAGE, true}, {TRIGGER_MONITOR, true},
        {TRIGGER_PLATFORM, true},  {TRIGGER_TICKER, true},    {TRIGGER_THEME, false},
    };
    for (const Case& c : cases) {
        Trigger& t = mapTriggers[0];
        t.type = c.type;
        t.link = 4;
        t.extra = 0;
        // The panel is opened anew for each type, after the trigger's type has been changed.
        Edit_TriggerPanel(0);
        Edit_ButtonCommand(Button(EDIT_KIND_PLAIN, EDIT_CMD_SHADE_OR_VALUE));
        EXPECT_EQ(t.extra, c.switches ? 1 : 0) << triggerTypes[c.type].name;
        EXPECT_EQ(t.link, c.switches ? 4 : -4) << triggerTypes[c.type].name;
        // Any setting other than 0 counts as on, so 3 flips to 0 and not to 1 - 3 = -2.
        t.extra = 3;
        Edit_ButtonCommand(Button(EDIT_KIND_PLAIN, EDIT_CMD_SHADE_OR_VALUE));
        EXPECT_EQ(t.extra, c.switches ? 0 : 3) << triggerTypes[c.type].name;
    }
}

TEST_F(FirstEditorCommandsTest, PropertySteppersStayInTheirRanges) {
    Edit_SetMode(EDIT_MODE_PROPERTIES);
    struct Case {
        int32_t command;
        int32_t kind;
        // Points at the global the command changes, so one loop can set and check different
        // variables.
        int32_t* value;
        int32_t from, want;
    };
    // Most rows start at a limit and must stay there: the list runs from 0 to 16, the speed from 1
    // to 40, and the parallax goes no lower than -15. Rain goes round from 2 to 0, and the offset
    // moves by 5. Each layer has four value commands, so + 4 + 3 is layer 1's fourth value.
    const Case cases[] = {
        {EDIT_CMD_FODDER_LIST, EDIT_KIND_STEP_UP, &mapFodderList, 16, 16},
        {EDIT_CMD_FODDER_LIST, EDIT_KIND_STEP_DOWN, &mapFodderList, 0, 0},
        {EDIT_CMD_FODDER_SPEED, EDIT_KIND_STEP_DOWN, &mapFodderSpeed, 1, 1},
        {EDIT_CMD_FODDER_SPEED, EDIT_KIND_STEP_UP, &mapFodderSpeed, 40, 40},
        {EDIT_CMD_FODDER_RAIN, EDIT_KIND_PLAIN, &mapFodderRain, 2, 0},
        {EDIT_CMD_LAYER_VALUE0, EDIT_KIND_STEP_UP, &mapLayers[0].offset, 585, 590},
        {EDIT_CMD_LAYER_VALUE0 + 4 + 3, EDIT_KIND_STEP_DOWN, &mapLayers[1].parallax, -15, -15},
    };
    for (const Case& c : cases) {
        *c.value = c.from;
        Edit_ButtonCommand(Button(c.kind, c.command));
        EXPECT_EQ(*c.value, c.want) << c.command;
    }
    // Command 0 is layer 0's drawing mode: 0, 1, 2, 3 and round again.
    mapLayers[0].mode = 3;
    Edit_ButtonCommand(Button(EDIT_KIND_PLAIN, 0));
    EXPECT_EQ(mapLayers[0].mode, 0);
    // The layer is the command's number negated, so -2 steps layer 2 from mode 0 to 1.
    Edit_ButtonCommand(Button(EDIT_KIND_PLAIN, -2));
    EXPECT_EQ(mapLayers[2].mode, 1);
}

// What is typed into the selected trigger's field, by its type.
TEST_F(FirstEditorCommandsTest, TypedTriggerTextIsStoredByType) {
    Edit_TriggerPanel(0);
    // Empty text is stored as "NULL" and not as an empty string.
    guiTypeBuffer[0] = 0;
    editActiveFieldId = EDIT_FIELD_TRIGGER;
    Edit_CommitTriggerText();
    EXPECT_STREQ(mapTriggers[0].value, "NULL");

    // A delay keeps what was typed twice, as text in value and as a number in extra.
    mapTriggers[0].type = TRIGGER_DELAY;
    Str_Copy(guiTypeBuffer, "1500", GUI_TYPE_LENGTH);
    Edit_CommitTriggerText();
    EXPECT_STREQ(mapTriggers[0].value, "1500");
    EXPECT_EQ(mapTriggers[0].extra, 1500);

    // An information computer's line goes into its message, the text the
    // level file is written from included.
    Edit_TriggerPanel(3);
    mapTriggers[3].link = 0;
    // The field id picks the line, counted from 0: + 1 is texts[1], and texts[0] must stay as it
    // was.
    editActiveFieldId = EDIT_FIELD_MESSAGE0 + 1;
    Str_Copy(guiTypeBuffer, "New_second", GUI_TYPE_LENGTH);
    Edit_CommitTriggerText();
    EXPECT_STREQ(mapMessages[0].texts[1], "New_second");
    EXPECT_STREQ(mapMessages[0].texts[0], "First_line.");

    // A link naming no message writes nowhere.
    MapMessage before = mapMessages[0];
    // Index 31 lies inside mapMessages but names no message in use, while -4 would land before the
    // array. Both are tried, so a check of only one end fails here.
    mapTriggers[3].link = 31;
    Edit_CommitTriggerText();
    mapTriggers[3].link = -4;
    Edit_CommitTriggerText();
    EXPECT_EQ(memcmp(&before, &mapMessages[0], sizeof(before)), 0);
    EXPECT_EQ(mapMessages[31].texts[1][0], 0);
}

TEST_F(FirstEditorCommandsTest, SavingAsTakesTheTypedName) {
    Edit_SetMode(EDIT_MODE_SAVEAS);
    // Enter in the name field stored it there.
    Str_Copy(editTextFields[EDIT_FIELD_SAVEAS], "copy", EDIT_FIELD_LENGTH);
    // The id is 12, not the 4 of the base column's Save, so the press comes from the save-as page
    // and the typed name is used.
    Edit_ButtonCommand(Button(EDIT_KIND_PLAIN, EDIT_CMD_SAVE, editBaseButtons + 4));
    EXPECT_STREQ(mapName, "copy");
    EXPECT_THAT(ReadTextFile("maps/copy.map"), HasSubstr("ENTITY_SET player 150 70"));
}

}  // namespace
