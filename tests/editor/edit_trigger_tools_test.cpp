// Trigger tools: drawing a trigger with two presses of T, deleting one with
// every reference renumbered, pasting, the type list, links and messages.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "editor/editor.h"
#include "game/entity.h"
#include "platform/input/input.h"
#include "platform/text/text.h"
#include "tests/editor/edit_test_support.h"
#include "tests/game/game_test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"

namespace {

using ::testing::HasSubstr;

// Starts each test inside the editor with an empty trigger table, so the first trigger a test
// makes has index 0. Keys and pointer moves come from the driver, which runs them through editor
// frames.
class EditTriggerToolsTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        EnterEditorWithoutTriggers();
    }
    // Adds a trigger and returns its index. A link to a trigger or entity holds the index plus
    // one, so 0 means no link, and a negative sign means the target starts inactive. A dialogue's
    // link is instead a message number counted from 0.
    int32_t Trigger(int32_t type, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t link = 0,
                    int32_t linkClass = LNK_NONE) {
        int32_t t = AddTestTrigger(type, xMin, yMin, xMax, yMax, link, 0);
        mapTriggers[t].linkClass = linkClass;
        return t;
    }
    // The type is written ::Trigger because the fixture's own method named Trigger hides it inside
    // the class.
    static void ExpectBox(const ::Trigger& t, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax) {
        EXPECT_EQ(t.xMin, xMin);
        EXPECT_EQ(t.yMin, yMin);
        EXPECT_EQ(t.xMax, xMax);
        EXPECT_EQ(t.yMax, yMax);
    }
    // Returns a copy, so a button handed to Edit_ButtonCommand stays unchanged while the command
    // rebuilds editButtons.
    GuiItem Button(int32_t index) { return editButtons[index]; }
};

TEST_F(EditTriggerToolsTest, TwoPressesOfTDrawATriggerWhoseBoxIsKeptInOrder) {
    PointAtMap(320, 288);
    Frame({'T'});
    EXPECT_STREQ(editStatus, "Trigger started");
    EXPECT_EQ(editDrawing, 1);
    EXPECT_EQ(editSelTrigger, 0);
    // The trigger being drawn already sits in the slot just past the end of the table, here slot
    // 0, and is selected there. The count only grows once the second corner is accepted.
    EXPECT_EQ(numMapTriggers, 0);
    EXPECT_EQ(mapTriggers[0].type, TRIGGER_WATER);
    EXPECT_THAT(Button(editBaseButtons).label, HasSubstr("water [#0]"));

    // A second corner on the same x (or the same y) leaves it open.
    PointAtMap(320, 400);
    // Both corners have x 320, which would give a box of no width, so the press is ignored and the
    // drawing goes on.
    Frame({'T'});
    EXPECT_EQ(editDrawing, 1);
    EXPECT_EQ(numMapTriggers, 0);

    // Up and to the left of the first corner: the box still runs from its
    // smaller to its larger x and y.
    PointAtMap(224, 352);
    Frame({'T'});
    EXPECT_STREQ(editStatus, "Trigger defined");
    EXPECT_EQ(editDrawing, 0);
    EXPECT_EQ(numMapTriggers, 1);
    const ::Trigger& t = mapTriggers[0];
    // The corners were (320, 288) and (224, 352). The smaller x comes from the second press and
    // the smaller y from the first, so each axis is ordered by itself.
    ExpectBox(t, 224, 288, 320, 352);
    EXPECT_STREQ(t.value, "D_WATER");
    EXPECT_EQ(editSelTrigger, 0);
    EXPECT_THAT(Button(editBaseButtons).label, HasSubstr("water [#0]"));
}

TEST_F(EditTriggerToolsTest, DeleteCancelsADrawingAndAFullTableTakesNoNewTrigger) {
    PointAtMap(320, 288);
    Frame({'T'});
    // 0x2E is the Delete key. The unfinished trigger was never counted, so dropping it only has to
    // end the drawing and clear the selection.
    Frame({0x2E});
    EXPECT_EQ(editDrawing, 0);
    EXPECT_EQ(editSelTrigger, -1);
    EXPECT_EQ(numMapTriggers, 0);

    // Only the count is raised to fake a full table. The press must then not start a drawing,
    // since there is no slot past the end to hold it.
    numMapTriggers = EDIT_MAX_TRIGGERS;
    Frame({'T'});
    EXPECT_EQ(editDrawing, 0);
    EXPECT_EQ(editSelTrigger, -1);
    EXPECT_EQ(numMapTriggers, EDIT_MAX_TRIGGERS);
}

TEST_F(EditTriggerToolsTest, DeletingATriggerRenumbersEveryReferenceToIt) {
    for (int32_t i = 0; i < 6; i++) {
        Trigger(TRIGGER_TRIGGER, 100 * i, 0, 100 * i + 64, 80);
    }
    // Trigger 5 starts inactive and names trigger 4; trigger 0 names 3.
    mapTriggers[5].link = -5;
    mapTriggers[5].linkClass = LNK_TRIGGER;
    // Link 4 means trigger 3, the one to be deleted, so this link must be cleared rather than
    // renumbered.
    mapTriggers[0].link = 4;
    mapTriggers[0].linkClass = LNK_TRIGGER;
    // A link number of an entity is no trigger reference.
    mapTriggers[1].link = 4;
    mapTriggers[1].linkClass = LNK_ENTITY;
    numMapMultitaps = 1;
    Multitap& tap = mapMultitaps[0];
    tap.count = 4;
    // Multitap targets are plain indices without the added one, unlike links. Both 3s name the
    // doomed trigger, the 5 must become 4, and the 0 belongs to an entity and must stay.
    const int32_t targets[4] = {3, 0, 3, 5};
    const int32_t kinds[4] = {LNK_TRIGGER, LNK_ENTITY, LNK_TRIGGER, LNK_TRIGGER};
    for (int32_t k = 0; k < 4; k++) {
        tap.targets[k] = targets[k];
        tap.kinds[k] = kinds[k];
    }
    // An entity's link counts triggers from one as well. The three values cover a target that is
    // deleted, one above it that moves down, and one below it that keeps its number.
    entities[0].link = 4;  // trigger 3
    entities[1].link = 6;  // trigger 5
    entities[2].link = 2;  // trigger 1

    // Edit_DeleteTrigger takes no argument and works on the selection, so trigger 3 is selected
    // through its panel first.
    Edit_TriggerPanel(3);
    Edit_DeleteTrigger();

    EXPECT_STREQ(editStatus, "Deleting trigger...");
    EXPECT_EQ(numMapTriggers, 5);
    EXPECT_EQ(editSelTrigger, -1);
    // The link was -5, naming trigger 4. That trigger moves down to index 3, so the size of the
    // number drops to 4 and the minus stays.
    EXPECT_EQ(mapTriggers[4].link, -4) << "the former trigger 5 keeps its sign and names trigger 3";
    EXPECT_EQ(mapTriggers[4].linkClass, LNK_TRIGGER);
    EXPECT_EQ(mapTriggers[0].link, 0);
    EXPECT_EQ(mapTriggers[0].linkClass, LNK_NONE);
    EXPECT_EQ(mapTriggers[1].link, 4);
    // Both references to the deleted trigger are taken out and the rest close up in their old
    // order, leaving the entity 0 and the former trigger 5.
    EXPECT_EQ(tap.count, 2);
    EXPECT_EQ(tap.targets[0], 0);
    EXPECT_EQ(tap.kinds[0], LNK_ENTITY);
    EXPECT_EQ(tap.targets[1], 4);
    EXPECT_EQ(tap.kinds[1], LNK_TRIGGER);
    EXPECT_EQ(entities[0].link, 0);
    EXPECT_EQ(entities[1].link, 5);
    EXPECT_EQ(entities[2].link, 2);
}

TEST_F(EditTriggerToolsTest, APasteLandsWithItsTopLeftOnThePointer) {
    int32_t t = Trigger(TRIGGER_BUTTON, 0, 0, 64, 32, 0);
    Str_Copy(mapTriggers[t].value, "copied", sizeof(mapTriggers[t].value));
    Edit_TriggerPanel(t);
    Frame({'G'});
    // Alt snaps to whole units, so the pointer is exactly there.
    Hold(KEY_ALT, true);
    PointAtMap(100, 200);
    // Alt is only needed while the pointer moves. It is released so that P arrives as a plain key
    // press.
    Hold(KEY_ALT, false);
    Frame({'P'});
    ASSERT_EQ(numMapTriggers, 2);
    const ::Trigger& pasted = mapTriggers[1];
    // In map units y grows upward, so the top left corner is (xMin, yMax). The 64 x 32 box placed
    // at (100, 200) spans 100..164 and 168..200.
    ExpectBox(pasted, 100, 168, 164, 200);
    EXPECT_STREQ(pasted.value, "copied");
    EXPECT_EQ(editSelTrigger, 1);

    // One short of the limit nothing more is pasted, and it is said.
    numMapTriggers = EDIT_MAX_TRIGGERS - 1;
    Frame({'P'});
    EXPECT_EQ(numMapTriggers, EDIT_MAX_TRIGGERS - 1);
    EXPECT_EQ(CountWarnings("Edit_TriggerPaste", "Triggers are full!"), 1);
}

TEST_F(EditTriggerToolsTest, NothingIsPastedBeforeSomethingWasCopied) {
    PointAtMap(100, 200);
    Frame({'P'});
    EXPECT_EQ(numMapTriggers, 0);
    EXPECT_EQ(editSelTrigger, -1);
}

TEST_F(EditTriggerToolsTest, TheTypeListHoldsEveryNamedTypeInColumns) {
    Edit_TriggerPanel(Trigger(TRIGGER_ALWAYS, 0, 0, 64, 64));
    Edit_TriggerTypePanel();
    // The cancel button and 79 types.
    ASSERT_EQ(numEditButtons - editBaseButtons, 80);
    const GuiItem& cancel = Button(editBaseButtons);
    EXPECT_EQ(cancel.param, 449);
    EXPECT_EQ(cancel.kind, EDIT_KIND_TRIGGER_TYPE_LIST);
    // Nine below the cancel button, then columns of eleven 77 apart.
    const GuiItem& first = Button(editBaseButtons + 1);
    EXPECT_STREQ(first.label, "always");
    EXPECT_EQ(first.x, 180);
    EXPECT_EQ(first.y, 138);
    // Rows are 16 apart, so the ninth entry is at 138 - 8 * 16 = 10. A full column starts at 170
    // and reaches the same bottom row with its eleventh entry.
    EXPECT_EQ(Button(editBaseButtons + 9).y, 10);
    const GuiItem& tenth = Button(editBaseButtons + 10);
    EXPECT_STREQ(tenth.label, "clock");
    EXPECT_EQ(tenth.x, 257);
    EXPECT_EQ(tenth.y, 170);
    EXPECT_EQ(Button(editBaseButtons + 20).y, 10);
    // An entry's param is 450 plus the type's number. Type 0 and TRIGGER_TYPE24 have no place in
    // the list, so neither of their params may turn up.
    for (int32_t i = editBaseButtons + 1; i < numEditButtons; i++) {
        EXPECT_NE(Button(i).param, 450 + TRIGGER_TYPE24);
        EXPECT_NE(Button(i).param, 450);
    }

    // Choosing a type takes its defaults and keeps the box; the list closes.
    Edit_ButtonCommand(Button(numEditButtons - 1));
    EXPECT_STREQ(editStatus, "Trigger set to window");
    const ::Trigger& t = mapTriggers[0];
    EXPECT_EQ(t.type, TRIGGER_WINDOW);
    // The type's defaults must not touch the box, which is still the 64 x 64 it was made with.
    EXPECT_EQ(t.xMax, 64);
    EXPECT_EQ(t.yMax, 64);
    EXPECT_EQ(Button(editBaseButtons).param, 430);
}

TEST_F(EditTriggerToolsTest, ATeleportLinksOnlyToAnotherTeleportOrAnExit) {
    int32_t pad = Trigger(TRIGGER_TELEPORT, 0, 0, 64, 112);
    Trigger(TRIGGER_ALWAYS, 0, 0, 200, 200);
    int32_t exit = Trigger(TRIGGER_EXIT, 300, 0, 428, 128);
    Edit_TriggerPanel(pad);
    // Over itself and an always trigger only: no link.
    PointAtMap(30, 50);
    // The point (30, 50) lies inside the teleport's own box and the always trigger's, so neither
    // of them may be taken as a target.
    Frame({'L'});
    EXPECT_EQ(mapTriggers[pad].link, 0);
    PointAtMap(350, 50);
    Frame({'L'});
    // The exit is the third trigger, index 2, so the stored link is 3.
    EXPECT_EQ(mapTriggers[pad].link, exit + 1);
    EXPECT_EQ(mapTriggers[pad].linkClass, LNK_TRIGGER);
    char label[EDIT_VALUE_TEXT_LENGTH] = "";
    // The call is given only a command number, so the label it returns depends on the selected
    // trigger and its link.
    Edit_OptionLabel(label, 431);
    EXPECT_STREQ(label, "Exit");
}

TEST_F(EditTriggerToolsTest, LinkingPrefersAnEntityAndKeepsTheStartState) {
    // The button begins with a negative link, so both links made below have to take over that
    // minus.
    int32_t button = Trigger(TRIGGER_BUTTON, 0, 0, 64, 80, -1, LNK_TRIGGER);
    int32_t door = Trigger(TRIGGER_DOOR, 200, 0, 216, 128);
    Edit_TriggerPanel(button);
    // The fixture's grunt 0 stands at (400, 10), within reach of the
    // snapped pointer.
    PointAtMap(400, 10);
    Frame({'L'});
    // Entity 0 is stored as 1 and the sign kept, which gives the same -1 as before. Only the
    // changed class shows that the link was made.
    EXPECT_EQ(mapTriggers[button].link, -1);
    EXPECT_EQ(mapTriggers[button].linkClass, LNK_ENTITY);
    EXPECT_STREQ(editStatus, "Link defined");
    EXPECT_THAT(PanelLabels(), HasSubstr("LNK: #0 [grunt]"));

    PointAtMap(208, 100);
    Frame({'L'});
    // The door has index 1, so its one-based number is 2 and the link becomes -2. The panel label
    // still shows the plain index, #1.
    EXPECT_EQ(mapTriggers[button].link, -(door + 1));
    EXPECT_EQ(mapTriggers[button].linkClass, LNK_TRIGGER);
    EXPECT_THAT(PanelLabels(), HasSubstr("LNK: #1 (door)"));

    // F follows the link to the door, O finds the button again.
    Frame({'F'});
    EXPECT_EQ(editSelTrigger, door);
    // O searches the other way: with the door selected, it looks for a trigger whose link names
    // the door. The minus in that link must not hide the match.
    Frame({'O'});
    EXPECT_EQ(editSelTrigger, button);

    // An entity links to the trigger under the pointer by its index + 1.
    Edit_DeselectAll(true);
    Edit_EntityPanel(entities[1], 1);
    PointAtMap(208, 100);
    Frame({'L'});
    EXPECT_EQ(entities[1].link, door + 1);
}

TEST_F(EditTriggerToolsTest, OFindsTheSelectedTriggersSourceAfterAMultitapWasUsed) {
    int32_t button = Trigger(TRIGGER_BUTTON, 0, 0, 64, 80);
    int32_t door = Trigger(TRIGGER_DOOR, 200, 0, 216, 128);
    int32_t relay = Trigger(TRIGGER_TRIGGER, 400, 0, 464, 80);
    mapTriggers[button].link = door + 1;
    mapTriggers[button].linkClass = LNK_TRIGGER;
    // Creates multitap 0, which gives the relay something other than a trigger to link to.
    Edit_AddMultitap();
    // The relay is linked to the multitap from the multitap list.
    Edit_TriggerPanel(relay);
    // A hand-made list entry stands for a press in the multitap list; its param is the index of
    // the multitap.
    GuiItem entry = {};
    entry.kind = EDIT_KIND_MULTITAP_LIST;
    entry.param = 0;
    Edit_ButtonCommand(entry);
    ASSERT_EQ(mapTriggers[relay].linkClass, LNK_MTAP);
    // Then the door: O goes to the button that opens it.
    PointAtMap(208, 100);
    // The door is selected by a click in the map rather than by a direct panel call, so the
    // selection takes the path a user's would. O must then start from the door and not from the
    // multitap used before.
    Click();
    ASSERT_EQ(editSelTrigger, door);
    Frame({'O'});
    EXPECT_EQ(editSelTrigger, button);
}

TEST_F(EditTriggerToolsTest, ALinkToNothingIsShownAsSuchAndCannotBeFollowed) {
    // The map holds just this one trigger, so link 900 points far past the end of the table. The
    // label and F both have to check the range before they read a target.
    int32_t t = Trigger(TRIGGER_TRIGGER, 0, 0, 64, 80, 900, LNK_TRIGGER);
    Edit_TriggerPanel(t);
    EXPECT_THAT(PanelLabels(), HasSubstr("LNK: No target!"));
    Frame({'F'});
    EXPECT_EQ(editSelTrigger, t);
    // The same for an entity link, now with a minus: its size must be checked too, as 5000 is far
    // beyond the fixture's four entities.
    mapTriggers[t].link = -5000;
    mapTriggers[t].linkClass = LNK_ENTITY;
    Edit_TriggerPanel(t);
    EXPECT_THAT(PanelLabels(), HasSubstr("LNK: No target!"));
    Frame({'F'});
    EXPECT_EQ(editSelTrigger, t);
    // The failed jump must not leave an entity marked as selected, or later commands would act on
    // one that does not exist.
    EXPECT_EQ(editEntitySelected, 0);
}

TEST_F(EditTriggerToolsTest, ADoorStateLinksTheFirstDoorLikeTriggerUnderThePointer) {
    int32_t state = Trigger(TRIGGER_DOORSTATE, 0, 0, 16, 128);
    Trigger(TRIGGER_ALWAYS, 100, 0, 300, 200);
    int32_t platform = Trigger(TRIGGER_PLATFORM, 100, 0, 200, 16);
    Trigger(TRIGGER_DOOR, 100, 0, 116, 128);
    Edit_TriggerPanel(state);
    PointAtMap(110, 10);
    Frame({'L'});
    // Three triggers cover (110, 10). The always trigger comes first but is no door, so it is
    // skipped. The platform at index 2 comes before the door at index 3 and wins, giving link 3.
    EXPECT_EQ(mapTriggers[state].link, platform + 1);
    EXPECT_EQ(mapTriggers[state].linkClass, LNK_TRIGGER);
}

TEST_F(EditTriggerToolsTest, MessagesTrimToThoseThatAreUsedAndNotEmpty) {
    numMapMessages = 3;
    Str_Copy(mapMessages[0].lines[0], "first", MAP_TEXT_LENGTH);
    Str_Copy(mapMessages[0].lines[3], "fourth", MAP_TEXT_LENGTH);
    Str_Copy(mapMessages[1].lines[0], "nobody reads me", MAP_TEXT_LENGTH);
    Str_Copy(mapMessages[2].lines[0], "twice", MAP_TEXT_LENGTH);
    // Dialogue a shows message 0, while b and c share message 2. No dialogue shows message 1, so
    // it is the one to go, although it has text.
    int32_t a = Trigger(TRIGGER_DIALOGUE, 0, 0, 64, 64, 0);
    int32_t b = Trigger(TRIGGER_DIALOGUE, 100, 0, 164, 64, 2);
    int32_t c = Trigger(TRIGGER_DIALOGUE, 200, 0, 264, 64, 2);
    // Not a dialogue: its link is no message number.
    int32_t other = Trigger(TRIGGER_TRIGGER, 300, 0, 364, 80, 2, LNK_TRIGGER);

    Edit_TrimMessages();
    EXPECT_EQ(numMapMessages, 2);
    EXPECT_EQ(mapMessages[0].count, 2);
    EXPECT_STREQ(mapMessages[1].lines[0], "twice");
    EXPECT_EQ(mapTriggers[a].link, 0);
    // With message 1 gone, the former message 2 moves down to 1, and both dialogues that show it
    // must follow.
    EXPECT_EQ(mapTriggers[b].link, 1);
    EXPECT_EQ(mapTriggers[c].link, 1);
    // Here the 2 is a one-based trigger link. Renumbering it along with the messages would point
    // it at another trigger.
    EXPECT_EQ(mapTriggers[other].link, 2);

    // An empty message goes even while a dialogue shows it; the dialogue
    // then shows message 0.
    mapMessages[1].lines[0][0] = 0;
    Edit_TrimMessages();
    EXPECT_EQ(numMapMessages, 1);
    EXPECT_EQ(mapTriggers[b].link, 0);
}

// Command 416 adds a message for the selected trigger. It has to refuse both when nothing is
// selected and when the message table is full.
TEST_F(EditTriggerToolsTest, ANewMessageNeedsASelectedTrigger) {
    GuiItem info = guiItemTemplate;
    info.param = 416;
    info.id = 100;
    Edit_ButtonCommand(info);
    EXPECT_EQ(numMapMessages, 0);
    numMapMessages = MAP_MAX_MESSAGES;
    Edit_TriggerPanel(Trigger(TRIGGER_DIALOGUE, 0, 0, 64, 64, 3));
    Edit_ButtonCommand(info);
    EXPECT_EQ(numMapMessages, MAP_MAX_MESSAGES);
    // A refused message must leave the dialogue on the one it showed before.
    EXPECT_EQ(mapTriggers[0].link, 3);
}

TEST_F(EditTriggerToolsTest, ADialoguePanelEditsItsMessage) {
    int32_t t = Trigger(TRIGGER_DIALOGUE, 0, 0, 64, 64, 0);
    Edit_TriggerPanel(t);
    // No message yet: the line arrows say so, and only a new one is offered.
    EXPECT_EQ(ButtonOf(416, EDIT_KIND_PLAIN) >= 0, true);
    // Command 435 is offered only while there is a message for it; it appears below as soon as one
    // has been made.
    EXPECT_EQ(ButtonOf(435, EDIT_KIND_PLAIN), -1);
    char text[EDIT_VALUE_TEXT_LENGTH] = "";
    GuiItem arrows = guiItemTemplate;
    arrows.param = 434;
    Edit_ButtonValueText(text, arrows);
    EXPECT_STREQ(text, "No lines");
    // Stepping the line number of no messages leaves it alone.
    arrows.kind = EDIT_KIND_STEP_UP;
    // With no messages there is no valid number to step to, so stepping up may not turn the 0 into
    // 1.
    Edit_TriggerValueButton(t, arrows, EDIT_KIND_STEP_UP);
    EXPECT_EQ(mapTriggers[t].link, 0);

    Edit_ButtonCommand(editButtons[ButtonOf(416, EDIT_KIND_PLAIN)]);
    EXPECT_EQ(numMapMessages, 1);
    // Message numbers start at 0, so the first message leaves the link at the value it already
    // had. The count above is what shows that it was created.
    EXPECT_EQ(mapTriggers[t].link, 0);
    ASSERT_GE(ButtonOf(435, EDIT_KIND_PLAIN), 0);
    // Eight line fields, the first on top.
    int32_t first = ButtonOf(EDIT_FIELD_MESSAGE0, EDIT_KIND_TEXT_FIELD);
    ASSERT_GE(first, 0);
    EXPECT_EQ(editButtons[first].y, 170);
    int32_t last = ButtonOf(EDIT_FIELD_MESSAGE0 + 7, EDIT_KIND_TEXT_FIELD);
    ASSERT_GE(last, 0);
    // Eight fields from 170 down to 30 are 20 apart, and each field's param is EDIT_FIELD_MESSAGE0
    // plus its line.
    EXPECT_EQ(editButtons[last].y, 30);

    // Typing into the second line fills the message.
    PointAtScreen(editButtons[first + 1].x + 10, editButtons[first + 1].y + 5);
    Click();
    ASSERT_EQ(guiTyping, 1);
    // Each key gets a frame of its own, and without shift the letters arrive in lower case. The
    // message is checked after Enter has ended the typing.
    Frame({'H'});
    Frame({'I'});
    Frame({KEY_ENTER});
    EXPECT_STREQ(mapMessages[0].lines[1], "hi");
}

TEST_F(EditTriggerToolsTest, TriggersEditedAndPastedReadBackAsTheyWereSaved) {
    // Drawn with T, given a type, stepped, switched and linked.
    PointAtMap(0, 96);
    Frame({'T'});
    PointAtMap(64, 0);
    Frame({'T'});
    ASSERT_EQ(numMapTriggers, 1);
    GuiItem type = guiItemTemplate;
    type.kind = EDIT_KIND_TRIGGER_TYPE_LIST;
    type.param = 450 + TRIGGER_BRICK;
    // The list entry carries 450 plus the type, the same coding the type list uses.
    Edit_SetTriggerType(type);
    GuiItem b = guiItemTemplate;
    b.param = 434;
    b.kind = EDIT_KIND_STEP_DOWN;
    Edit_TriggerValueButton(0, b, b.kind);
    b.kind = EDIT_KIND_PLAIN;
    Edit_TriggerValueButton(0, b, b.kind);
    b.param = 432;
    b.kind = EDIT_KIND_STEP_UP;
    // These three presses leave the brick with link -16 and class LNK_CUSTOM. There is no trigger
    // 15 in this map, so the number must pass through saving without being treated as a reference.
    Edit_TriggerValueButton(0, b, b.kind);

    int32_t button = Trigger(TRIGGER_BUTTON, 200, 0, 264, 80, -1, LNK_NONE);
    int32_t squad = Trigger(TRIGGER_SQUAD, 300, 0, 400, 100, 2);
    mapTriggers[squad].aux = 7;
    Edit_TriggerPanel(button);
    PointAtMap(30, 50);
    Frame({'L'});
    // The brick is trigger 0, stored as 1, and the button's earlier minus is kept. A class of
    // LNK_NONE before the link does not stop the sign from carrying over.
    ASSERT_EQ(mapTriggers[button].link, -1);
    ASSERT_EQ(mapTriggers[button].linkClass, LNK_TRIGGER);
    // Copied and pasted twice.
    Frame({'G'});
    PointAtMap(480, 320);
    Frame({'P'});
    Edit_TriggerPanel(squad);
    Frame({'G'});
    PointAtMap(640, 320);
    Frame({'P'});
    // The order is now brick, button, squad, pasted button, pasted squad. The checks at the end
    // address the two copies as records 3 and 4.
    ASSERT_EQ(numMapTriggers, 5);

    // Holds its own copy of the fields, text included, because loading the map overwrites
    // mapTriggers.
    struct Record {
        std::string value;
        int32_t xMin, yMax, xMax, yMin, type, link, linkClass, extra, aux;
    };
    auto records = [] {
        std::vector<Record> all;
        for (int32_t i = 0; i < numMapTriggers; i++) {
            const ::Trigger& t = mapTriggers[i];
            all.push_back({t.value, t.xMin, t.yMax, t.xMax, t.yMin, t.type, t.link, t.linkClass, t.extra, t.aux});
        }
        return all;
    };
    std::vector<Record> saved = records();
    // Control with S saves under the current map name, "edit", so the load below reads the file
    // just written.
    Frame({KEY_CONTROL, 'S'});
    ASSERT_TRUE(Map_Load("edit", false, false, false, false));
    std::vector<Record> read = records();
    // The loop indexes both lists by the same i, so a differing count has to stop the test here.
    ASSERT_EQ(read.size(), saved.size());
    for (size_t i = 0; i < saved.size(); i++) {
        SCOPED_TRACE(i);
        const Record& a = saved[i];
        const Record& r = read[i];
        EXPECT_EQ(r.value, a.value);
        EXPECT_EQ(r.type, a.type);
        EXPECT_EQ(r.xMin, a.xMin);
        EXPECT_EQ(r.yMax, a.yMax);
        EXPECT_EQ(r.xMax, a.xMax);
        EXPECT_EQ(r.yMin, a.yMin);
        EXPECT_EQ(r.link, a.link);
        EXPECT_EQ(r.linkClass, a.linkClass);
        EXPECT_EQ(r.extra, a.extra);
        EXPECT_EQ(r.aux, a.aux);
    }
    // What was made is what the file holds.
    EXPECT_EQ(read[0].type, TRIGGER_BRICK);
    // Comparing the two lists would miss a value that was already wrong before saving, so some
    // results are also checked against fixed numbers.
    EXPECT_EQ(read[0].link, -16);
    EXPECT_EQ(read[0].linkClass, LNK_CUSTOM);
    // The pasted button took its original's link along, sign included, and still names the brick.
    EXPECT_EQ(read[3].link, -1);
    EXPECT_EQ(read[3].xMin, 480);
    EXPECT_EQ(read[4].aux, 7);
}

}  // namespace
