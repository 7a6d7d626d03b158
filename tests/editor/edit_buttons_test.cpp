// The panel's buttons sized by their kind, and typing into text fields.
#include <gmock/gmock.h>

#include <string>

#include "editor/editor.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/text/text.h"
#include "tests/editor/edit_test_support.h"
#include "tests/game/game_test_support.h"
#include "world/map.h"

namespace {

using EditButtonsTest = EditorTest;

// Counts back from the newest button: Last() is the one just added, Last(1) the one before it. The
// list must hold more than `back` buttons, or the index falls below zero. The result refers into
// the panel's array, so a copy is needed to keep a button's values past later changes.
const GuiItem& Last(int32_t back = 0) {
    return editButtons[numEditButtons - 1 - back];
}

TEST_F(EditButtonsTest, SizeAndPlaceFollowTheKind) {
    // Every glyph of the test font is 8 units wide.
    struct Case {
        const char* name;
        const char* label;
        int32_t x;
        int32_t kind;
        int32_t wantX, wantW, wantH;
    };
    // Label widths follow from 8 units a glyph: PLAY is 4 * 8 = 32, and at x 770 it is moved left
    // to 770 - 32 = 738, so it ends at 770. A labelled step down makes room for its text: 180 + 32
    // + 11 = 223. Some kinds don't use that width: "elevator" would give 64 but takes 48, and an
    // arrow is 18 or 10 wide whatever its glyph.
    const Case cases[] = {
        {"step down, one character", "<", 180, EDIT_KIND_STEP_DOWN, 180, 18, 18},
        {"step down, labelled", "STEP", 180, EDIT_KIND_STEP_DOWN, 180 + 32 + 11, 18, 18},
        {"plain", "PLAY", 200, EDIT_KIND_PLAIN, 200, 32, 18},
        {"plain at the right edge", "PLAY", 770, EDIT_KIND_PLAIN, 738, 32, 18},
        {"header at the right edge", "HEAD", 770, EDIT_KIND_HEADER, 738, 32, 18},
        {"text field", "", 180, EDIT_KIND_TEXT_FIELD, 180, 363, 18},
        {"nudge arrow", "+", 203, EDIT_KIND_NUDGE, 203, 10, 18},
        {"trigger type entry", "elevator", 180, EDIT_KIND_TRIGGER_TYPE_LIST, 180, 48, 15},
        {"page title", "TITLE", 30, EDIT_KIND_TITLE, 30, 40, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows pile up in one panel, so the count is compared with the one before the call,
        // not with a fixed number.
        int32_t before = numEditButtons;
        Edit_AddButton(c.x, 150, c.label, c.kind, 7);
        ASSERT_EQ(numEditButtons, before + 1);
        EXPECT_EQ(Last().x, c.wantX);
        EXPECT_EQ(Last().w, c.wantW);
        EXPECT_EQ(Last().h, c.wantH);
        EXPECT_EQ(Last().y, 150);
        EXPECT_EQ(Last().param, 7);
        // Ids start at 1: the button at index n carries id n + 1, which equals the count right
        // after it is added.
        EXPECT_EQ(Last().id, numEditButtons);
    }
}

TEST_F(EditButtonsTest, AStepUpStandsRelativeToItsPartnerAndBothKeepTheGap) {
    Edit_AddButton(180, 110, "<", EDIT_KIND_STEP_DOWN, 668);
    // For a step up, x is an offset from the button added just before it: 180 + 50 = 230. The
    // order of the two calls therefore matters.
    Edit_AddButton(50, 110, ">", EDIT_KIND_STEP_UP, 668);
    EXPECT_EQ(Last().x, 230);
    EXPECT_EQ(Last().aux, 50);
    EXPECT_EQ(Last(1).x, 180);
    EXPECT_EQ(Last(1).aux, 50);
    // A labelled partner moved right: the arrow follows it.
    Edit_AddButton(180, 90, "*prop_pause", EDIT_KIND_STEP_DOWN, 668);
    Edit_AddButton(50, 90, ">", EDIT_KIND_STEP_UP, 668);
    EXPECT_EQ(Last().x, Last(1).x + 50);
}

TEST_F(EditButtonsTest, StringKeysGiveLabelAndTipsAndAMissingKeyIsReported) {
    // A leading * makes the label a key into the GUI strings; without it the text is shown as
    // written and no tips are set.
    Edit_AddButton(180, 380, "*canc", EDIT_KIND_PLAIN, 409);
    EXPECT_STREQ(Last().label, "CANCEL");
    EXPECT_STRNE(Last().tip1, "");
    // A one-character tooltip of the row means none.
    EXPECT_STREQ(Last().tip2, "");

    Edit_AddButton(180, 360, "plain text", EDIT_KIND_LABEL, 0);
    EXPECT_STREQ(Last().label, "plain text");
    EXPECT_STREQ(Last().tip1, "");

    // Works on the newest button and replaces its tips only, so the label set above has to
    // survive.
    Edit_CopyButtonTips("*prop_bg0");
    EXPECT_STREQ(Last().label, "plain text");
    EXPECT_STRNE(Last().tip1, "");

    Edit_AddButton(180, 340, "*nosuchkey", EDIT_KIND_PLAIN, 0);
    // The button is still added when its key is missing, with an empty label; otherwise Last()
    // would still be "plain text".
    EXPECT_STREQ(Last().label, "");
    EXPECT_EQ(CountWarnings("GUI_GetStrings", "No corresponding GUI string found"), 1);
}

TEST_F(EditButtonsTest, AFullPanelTakesNoMoreButtons) {
    while (numEditButtons < EDIT_MAX_BUTTONS) {
        Edit_AddButton(180, 10, "x", EDIT_KIND_PLAIN, 1);
    }
    // A copy, not a reference, so that the refused add can be compared with what the last slot
    // held before it.
    GuiItem last = Last();
    Edit_AddButton(180, 10, "one too many", EDIT_KIND_PLAIN, 2);
    EXPECT_EQ(numEditButtons, EDIT_MAX_BUTTONS);
    EXPECT_STREQ(Last().label, last.label);
    EXPECT_EQ(CountWarnings("Edit_AddButton", "Editor panel full"), 1);
}

// Typing into a field: a click on it starts, keys type, Enter stores.
class EditTypingTest : public EditorTest {
protected:
    // Adds its own text field bound to `field` and commands it as a click would. Typing begins
    // with the field's present text in guiTypeBuffer, so a test that wants to replace the text
    // must empty the buffer first.
    void StartTyping(int32_t field) {
        Edit_AddButton(180, 400, "", EDIT_KIND_TEXT_FIELD, field);
        Edit_ButtonCommand(Last());
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_EQ(guiTyping, 1);
    }
    // Sends one frame per character. Letters are given as upper-case key codes and arrive in the
    // field in lower case. The cast through unsigned char keeps a character above 127 from
    // becoming a negative key code.
    void Type(const std::string& keys) {
        for (char c : keys) {
            Frame({c == ' ' ? KEY_SPACE : (int32_t)(unsigned char)c});
        }
    }
    void Enter() { Frame({KEY_ENTER}); }
};

TEST_F(EditTypingTest, EnterOnThePropertiesPageStoresOnlyTheFieldTypedInto) {
    EnterEditor();
    // Settings longer than a field holds (63 characters) stay whole when
    // another field is committed.
    const std::string longTitle(90, 't');
    const std::string longLayer(80, 'l');
    Cfg_Set("map_title", 0, longTitle.c_str());
    Str_Copy(mapLayerNames[2], longLayer.c_str(), sizeof(mapLayerNames[2]));
    Edit_SetMode(EDIT_MODE_PROPERTIES);
    StartTyping(EDIT_FIELD_NEXT);
    guiTypeBuffer[0] = 0;
    Type("DEPOTX");
    // Takes back the X, leaving "depot".
    Frame({KEY_BACK});
    Enter();
    EXPECT_EQ(guiTyping, 0);
    EXPECT_STREQ(editTextFields[EDIT_FIELD_NEXT], "depot");
    EXPECT_STREQ(Cfg_GetString("map_nextmap"), "depot");
    EXPECT_EQ(Cfg_GetString("map_title"), longTitle);
    EXPECT_EQ(std::string(mapLayerNames[2]), longLayer);
    EXPECT_STREQ(mapName, "edit");

    // The title, typed into, is stored; the level's file name follows
    // field 1 when that is typed into.
    StartTyping(EDIT_FIELD_TITLE);
    guiTypeBuffer[0] = 0;
    Type("NIGHT RUN");
    Enter();
    // The space is stored as an underscore, and the capitals in lower case.
    EXPECT_STREQ(Cfg_GetString("map_title"), "night_run");
    StartTyping(EDIT_FIELD_FILE);
    // The buffer is not emptied here, so the 2 is appended to "edit".
    Type("2");
    Enter();
    EXPECT_STREQ(mapName, "edit2");
}

TEST_F(EditTypingTest, CommittingOneLineOfADialogueMessageKeepsTheOthersWhole) {
    EnterEditor();
    const std::string longLine(100, 'm');
    MapMessage& m = mapMessages[0];
    numMapMessages = 1;
    for (int32_t k = 0; k < MAP_MESSAGE_LINES; k++) {
        Str_Copy(m.lines[k], longLine.c_str(), sizeof(m.lines[k]));
    }
    Trigger& t = mapTriggers[0];
    t.type = TRIGGER_DIALOGUE;
    // The link is the index of the message in mapMessages, which ties this trigger to `m`.
    t.link = 0;
    Edit_TriggerPanel(0);
    StartTyping(EDIT_FIELD_MESSAGE0 + 2);
    guiTypeBuffer[0] = 0;
    Type("HELLO");
    Enter();
    EXPECT_STREQ(m.lines[2], "hello");
    for (int32_t k : {0, 1, 3, 7}) {
        EXPECT_EQ(std::string(m.lines[k]), longLine) << k;
    }
}

TEST_F(EditTypingTest, WhileTypingNoEditorKeyActs) {
    EnterEditor();
    Edit_SetMode(EDIT_MODE_PROPERTIES);
    StartTyping(EDIT_FIELD_TITLE);
    guiTypeBuffer[0] = 0;
    Frame({KEY_F2});
    Frame({KEY_CONTROL, 'S'});
    Frame({KEY_F6});
    EXPECT_EQ(editMode, EDIT_MODE_PROPERTIES);
    EXPECT_EQ(editActive, 1);
    EXPECT_THAT(ReadLog(), ::testing::Not(::testing::HasSubstr("Writing level")));
    // Of all the keys pressed above, only the S of Ctrl+S reaches the buffer; outside typing the
    // same keys save the level.
    EXPECT_STREQ(guiTypeBuffer, "s");
    // Keys that do not type are left to the program: F12 still takes a
    // screenshot while a field is typed into.
    Hold(KEY_F12, true);
    Edit_Frame();
    // The press must still be unread after the editor's frame, which shows that typing did not
    // consume it.
    EXPECT_TRUE(Input_KeyOnce(KEY_F12));
    Hold(KEY_F12, false);
}

TEST_F(EditTypingTest, EscapeLeavesTheFieldAsItWas) {
    EnterEditor();
    Edit_SetMode(EDIT_MODE_PROPERTIES);
    StartTyping(EDIT_FIELD_FILE);
    Type("XYZ");
    Frame({KEY_ESCAPE});
    EXPECT_EQ(guiTyping, 0);
    EXPECT_STREQ(editTextFields[EDIT_FIELD_FILE], "edit");
    // Escape undoes the buffer too, which held "edit" plus the typed letters.
    EXPECT_STREQ(guiTypeBuffer, "edit");
    EXPECT_STREQ(mapName, "edit");
}

TEST_F(EditTypingTest, ALevelNameThatNamesNoLevelInTheFolderIsRefused) {
    EnterEditor();
    Edit_SetMode(EDIT_MODE_PROPERTIES);
    for (const char* typed : {"", "../up", "/abs/level", "back\\slash", ".."}) {
        SCOPED_TRACE(typed);
        StartTyping(EDIT_FIELD_FILE);
        // Filled directly instead of by keys, so the check made on Enter gets exactly these
        // characters, the empty name included.
        Str_Copy(guiTypeBuffer, typed, GUI_TYPE_LENGTH);
        Enter();
        EXPECT_STREQ(mapName, "edit");
        // The field goes back to the level's current name, so the refused text does not linger
        // there.
        EXPECT_STREQ(editTextFields[EDIT_FIELD_FILE], "edit");
        EXPECT_THAT(editStatus, ::testing::HasSubstr("Invalid level name"));
    }
}

TEST_F(EditTypingTest, TheSaveAsNameWaitsForTheSaveAndThenRenamesTheLevel) {
    EnterEditor();
    // A stale level-name field must not rename the level.
    editTextFields[EDIT_FIELD_FILE][0] = 0;
    Edit_SetMode(EDIT_MODE_SAVEAS);
    StartTyping(EDIT_FIELD_SAVEAS);
    Type("B");
    Enter();
    EXPECT_STREQ(editTextFields[EDIT_FIELD_SAVEAS], "editb");
    // Enter only stores the save-as field. The level takes the name when the save button is
    // commanded below.
    EXPECT_STREQ(mapName, "edit");

    Edit_ButtonCommand(editButtons[ButtonOf(202, EDIT_KIND_PLAIN)]);
    EXPECT_STREQ(mapName, "editb");
    EXPECT_TRUE(FileExists("maps/editb.map"));
    // This is the file an empty level name would produce, had the emptied field been used.
    EXPECT_FALSE(FileExists("maps/.map"));
    EXPECT_STREQ(editStatus, "Map saved to \"editb\"");
    EXPECT_EQ(editMode, EDIT_MODE_OBJECTS);

    // Ctrl+S saves under the level's name.
    Frame({KEY_CONTROL, 'S'});
    EXPECT_THAT(ReadTextFile("maps/editb.map"), ::testing::HasSubstr("ENTITY_SET grunt 400 10"));

    // A name that would write outside the level folder is refused.
    Edit_SetMode(EDIT_MODE_SAVEAS);
    StartTyping(EDIT_FIELD_SAVEAS);
    Str_Copy(guiTypeBuffer, "../escape", GUI_TYPE_LENGTH);
    Enter();
    Edit_ButtonCommand(editButtons[ButtonOf(202, EDIT_KIND_PLAIN)]);
    EXPECT_STREQ(mapName, "editb");
    // From maps/, "../escape" would land here, one folder up.
    EXPECT_FALSE(FileExists("escape.map"));
    EXPECT_STREQ(editStatus, "Invalid level name \"../escape\"");
}

TEST_F(EditTypingTest, ATriggerValueIsStoredByItsType) {
    EnterEditor();
    struct Case {
        int32_t type;
        const char* typed;
        const char* value;
        int32_t extra, number;
    };
    // A delay or pulse puts its number in `extra`, a focus in `number`, and a sign keeps text
    // only. An empty entry is stored as the word NULL.
    const Case cases[] = {
        {TRIGGER_DELAY, "1500", "1500", 1500, 0},
        {TRIGGER_PULSE, "250", "250", 250, 0},
        {TRIGGER_FOCUS, "3000", "3000", 0, 3000},
        {TRIGGER_SIGN, "EXIT", "exit", 0, 0},
        {TRIGGER_SIGN, "", "NULL", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Trigger& t = mapTriggers[0];
        t.type = (uint16_t)c.type;
        // All rows reuse trigger 0, so both numbers are cleared; otherwise the 250 from the pulse
        // would still be in `extra` for the focus row.
        t.extra = 0;
        t.number = 0;
        // Opened again for each row, after the type is set, since the type decides how the entry
        // is stored.
        Edit_TriggerPanel(0);
        StartTyping(EDIT_FIELD_TRIGGER);
        guiTypeBuffer[0] = 0;
        Type(c.typed);
        Enter();
        EXPECT_STREQ(t.value, c.value);
        EXPECT_EQ(t.extra, c.extra);
        EXPECT_EQ(t.number, c.number);
        EXPECT_EQ(editSelTrigger, 0);
    }
}

}  // namespace
