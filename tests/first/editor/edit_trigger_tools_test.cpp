// The first game's trigger tools on a small level: drawing a trigger with
// two presses, moving it by a corner, pasting the copied one, and deleting
// one with the multitaps and links that name it.
#include <gmock/gmock.h>

#include "editor/editor.h"
#include "platform/text/text.h"
#include "tests/first/editor/editor_tool_fixture.h"
#include "world/map.h"

namespace {

using ::testing::HasSubstr;

class FirstEditorTriggerToolsTest : public FirstEditorToolTest {
protected:
    // The multitap's panel on show, as its last button (add) says.
    static void ShowMultitapPanel(int32_t m) {
        // The panel is faked through globals: two buttons, the last at index 1, carry the add
        // command. Set all four together, since the panel on show is read from the last button and
        // not from the selection alone.
        editSelMultitap = m;
        editBaseButtons = 0;
        numEditButtons = 2;
        editButtons[1].param = EDIT_CMD_MULTITAP_ADD;
    }
};

TEST_F(FirstEditorTriggerToolsTest, ANewTriggerStartsAsWaterWithItsDefaultsAndNeedsAWidthAndAHeight) {
    PointAt(100, 200);
    Edit_AddTrigger();
    ASSERT_TRUE(editDrawing);
    // The trigger being drawn sits in the slot just past the count. So the count is still 0 while
    // the selection already names index 0, and the second press is what takes the slot into the
    // table.
    EXPECT_EQ(numMapTriggers, 0);
    EXPECT_EQ(editSelTrigger, 0);
    const Trigger& t = mapTriggers[0];
    EXPECT_EQ(t.type, TRIGGER_WATER);
    EXPECT_EQ(t.object, -1);
    EXPECT_EQ(t.linkClass, LNK_NONE);
    EXPECT_STREQ(editStatus, "Trigger started");

    // The start's column or row completes nothing.
    const float points[2][2] = {{100, 50}, {300, 200}};
    // (100, 50) shares the start's column, so the box would be 0 wide. (300, 200) shares its row,
    // so it would be 0 high. Both presses must leave the drawing open, ready for a usable corner.
    for (const auto& point : points) {
        PointAt(point[0], point[1]);
        Edit_AddTrigger();
        EXPECT_TRUE(editDrawing);
        EXPECT_EQ(numMapTriggers, 0);
    }
}

TEST_F(FirstEditorTriggerToolsTest, TheSecondPressCompletesTheBoxInOrderWhicheverWayItWasDrawn) {
    struct Case {
        float x, y;
        int32_t xMin, yMax, xMax, yMin;
    };
    // Each expected box is the lower and the higher of the two presses on each axis, with y
    // growing upwards. Start (100, 200) and second press (36, 300) give x 36..100 and y 200..300.
    const Case cases[] = {
        {164, 100, 100, 200, 164, 100},  // right and down
        {36, 100, 36, 200, 100, 100},    // left and down
        {164, 300, 100, 300, 164, 200},  // right and up
        {36, 300, 36, 300, 100, 200},    // left and up
    };
    for (const Case& c : cases) {
        // The trace number joins the point's coordinates: (164, 100) shows as 164100 when a case
        // fails.
        SCOPED_TRACE(c.x * 1000 + c.y);
        // Each case starts from an empty table with no drawing open. Otherwise the first press
        // would count as a second one, or the new trigger would land past slot 0, which the checks
        // read.
        numMapTriggers = 0;
        editDrawing = 0;
        editSelTrigger = -1;
        PointAt(100, 200);
        Edit_AddTrigger();
        PointAt(c.x, c.y);
        Edit_AddTrigger();
        ASSERT_EQ(numMapTriggers, 1);
        EXPECT_FALSE(editDrawing);
        const Trigger& t = mapTriggers[0];
        EXPECT_EQ(t.xMin, c.xMin);
        EXPECT_EQ(t.yMax, c.yMax);
        EXPECT_EQ(t.xMax, c.xMax);
        EXPECT_EQ(t.yMin, c.yMin);
        EXPECT_STREQ(editStatus, "Trigger defined");
    }
}

TEST_F(FirstEditorTriggerToolsTest, AFullTableOf512TriggersStartsNothing) {
    // Raising the count is enough to stand for a full table. The selection must stay at the
    // fixture's -1, because index 512 would name a slot past the end.
    numMapTriggers = 512;
    PointAt(10, 10);
    Edit_AddTrigger();
    EXPECT_FALSE(editDrawing);
    EXPECT_EQ(editSelTrigger, -1);
    EXPECT_EQ(numMapTriggers, 512);
}

TEST_F(FirstEditorTriggerToolsTest, AGrabbedCornerLandsOnThePointerAndTheBoxKeepsItsSize) {
    int32_t t = AddTrigger(TRIGGER_DOOR, 100, 228, 116, 100);
    editSelTrigger = t;
    struct Case {
        int32_t corner;
        int32_t xMin, yMax;  // the box then, 16 by 128
    };
    // The pointer is at (500, 400) and the size fixes the other two sides. For corner 1, xMax is
    // 500, so xMin is 500 - 16 = 484, and yMin is 400, so yMax is 400 + 128 = 528.
    const Case cases[] = {
        {0, 500, 400},  // xmin, ymax on the pointer
        {1, 484, 528},  // xmax, ymin
        {2, 484, 400},  // xmax, ymax
        {3, 500, 528},  // xmin, ymin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corner);
        // The last case left the box elsewhere, so it is put back first and the four corners start
        // from the same place.
        Edit_SetTriggerRect(t, 100, 228, 116, 100);
        editGrabbedPart = c.corner;
        PointAt(500, 400);
        Edit_MoveTrigger();
        const Trigger& r = mapTriggers[t];
        EXPECT_EQ(r.xMin, c.xMin);
        EXPECT_EQ(r.yMax, c.yMax);
        EXPECT_EQ(r.xMax - r.xMin, 16);
        EXPECT_EQ(r.yMax - r.yMin, 128);
    }
}

TEST_F(FirstEditorTriggerToolsTest, APastedTriggerHasItsTopLeftAtThePointer) {
    editTriggerClipboard = G_ClearTrigger(Trigger{});
    editTriggerClipboard.type = TRIGGER_DOOR;
    editTriggerClipboard.xMin = 0;
    editTriggerClipboard.yMax = 50;
    editTriggerClipboard.xMax = 100;
    editTriggerClipboard.yMin = 0;
    // An object index belongs to the trigger that was copied. The paste has to drop it to -1, or
    // two triggers would claim object 7.
    editTriggerClipboard.object = 7;
    // One trigger is already in the table, so the paste must append at index 1 and select that
    // index, not 0.
    AddTrigger(TRIGGER_ALWAYS, 0, 10, 10, 0);
    PointAt(300, 400);
    Edit_TriggerPaste();
    ASSERT_EQ(numMapTriggers, 2);
    const Trigger& t = mapTriggers[1];
    EXPECT_EQ(t.type, TRIGGER_DOOR);
    // The copied box is 100 wide and 50 high. With its top left at (300, 400), the right side is
    // 300 + 100 = 400 and the bottom is 400 - 50 = 350.
    EXPECT_EQ(t.xMin, 300);
    EXPECT_EQ(t.yMax, 400);
    EXPECT_EQ(t.xMax, 400);
    EXPECT_EQ(t.yMin, 350);
    EXPECT_EQ(t.object, -1);
    EXPECT_EQ(editSelTrigger, 1);
}

TEST_F(FirstEditorTriggerToolsTest, APasteIsRefusedFrom511TriggersAndTakenAt510) {
    editTriggerClipboard = G_ClearTrigger(Trigger{});
    editTriggerClipboard.type = TRIGGER_SIGN;
    // A paste stops one short of the table's size: at 511 it is refused although a slot is left,
    // while the message still names 512. At 510 it fills slot 510 and brings the count to 511.
    numMapTriggers = 511;
    Edit_TriggerPaste();
    EXPECT_EQ(numMapTriggers, 511);
    EXPECT_THAT(ReadLog(), HasSubstr("Triggers are full!"));
    EXPECT_THAT(ReadLog(), HasSubstr("512"));
    numMapTriggers = 510;
    Edit_TriggerPaste();
    EXPECT_EQ(numMapTriggers, 511);
    EXPECT_EQ(mapTriggers[510].type, TRIGGER_SIGN);
}

TEST_F(FirstEditorTriggerToolsTest, ACopyOfANamelessTypeHasNoLevelLineAndIsNotPasted) {
    // The casts give each element the type int32_t, as a braced list in a range-for needs one
    // element type. The list also holds a negative number and a very large one, which must be
    // turned down like the nameless types.
    for (int32_t type : {(int32_t)TRIGGER_TYPE0, (int32_t)TRIGGER_TYPE4, 11, -3, 9999}) {
        SCOPED_TRACE(type);
        editTriggerClipboard = G_ClearTrigger(Trigger{});
        editTriggerClipboard.type = type;
        Edit_TriggerPaste();
        EXPECT_EQ(numMapTriggers, 0);
    }
}

TEST_F(FirstEditorTriggerToolsTest, DeletingATriggerTakesItOutOfMultitapsAndRenumbersTheLinksToLaterOnes) {
    AddTrigger(TRIGGER_DOOR, 0, 128, 16, 0);                       // 0
    AddTrigger(TRIGGER_DOOR, 100, 128, 116, 0);                    // 1: deleted
    AddTrigger(TRIGGER_DOOR, 200, 128, 216, 0);                    // 2
    // Links hold the index plus one, and the sign is kept apart from the target: -2 names trigger
    // 1, -4 names trigger 3, and 1 names trigger 0.
    int32_t toDeleted = AddTrigger(TRIGGER_TRIGGER, 0, 80, 64, 0, LNK_TRIGGER, -2);
    int32_t toLater = AddTrigger(TRIGGER_TRIGGER, 0, 80, 64, 0, LNK_TRIGGER, -4);
    int32_t toEarlier = AddTrigger(TRIGGER_TRIGGER, 0, 80, 64, 0, LNK_TRIGGER, 1);
    // Multitap targets are plain indices, without the plus one of links. The entity also has
    // number 1, so a delete that compared numbers without kinds would take it out by mistake.
    AddMultitap({{LNK_TRIGGER, 1}, {LNK_ENTITY, 1}, {LNK_TRIGGER, 2}, {LNK_TRIGGER, 1}});
    editSelTrigger = 1;
    Edit_DeleteTrigger();
    ASSERT_EQ(numMapTriggers, 5);
    // The table closes the gap, so the trigger from index 2 (x from 200) is now at 1.
    EXPECT_EQ(mapTriggers[1].xMin, 200);
    EXPECT_EQ(editSelTrigger, -1);
    // The three linking triggers stood after the deleted one at 3, 4 and 5 and have moved down by
    // one, hence the - 1 on their old indices. A link to the deleted trigger loses both its class
    // and its number.
    EXPECT_EQ(mapTriggers[toDeleted - 1].linkClass, LNK_NONE);
    EXPECT_EQ(mapTriggers[toDeleted - 1].link, 0);
    // The link to trigger 3 was -4. Its target is now at index 2, so the number shrinks to 3 and
    // the minus sign stays. The link to trigger 0 lies before the gap and keeps its 1.
    EXPECT_EQ(mapTriggers[toLater - 1].link, -3);
    EXPECT_EQ(mapTriggers[toEarlier - 1].link, 1);
    // Both entries of the deleted trigger go; the entity stays, the later
    // trigger moves down.
    const Multitap& tap = mapMultitaps[0];
    ASSERT_EQ(tap.count, 2);
    EXPECT_EQ(tap.kinds[0], LNK_ENTITY);
    EXPECT_EQ(tap.targets[0], 1);
    EXPECT_EQ(tap.kinds[1], LNK_TRIGGER);
    EXPECT_EQ(tap.targets[1], 1);
}

TEST_F(FirstEditorTriggerToolsTest, AMultitapWithACountPastItsTableDoesNotHoldUpTheDelete) {
    AddTrigger(TRIGGER_DOOR, 0, 128, 16, 0);
    int32_t m = AddMultitap({});
    // A count as a damaged level might give, every slot naming the trigger.
    for (int32_t k = 0; k < MAP_MULTITAP_TARGETS; k++) {
        mapMultitaps[m].kinds[k] = LNK_TRIGGER;
        mapMultitaps[m].targets[k] = 0;
    }
    mapMultitaps[m].count = 99;
    editSelTrigger = 0;
    Edit_DeleteTrigger();
    EXPECT_EQ(numMapTriggers, 0);
    // Reaching 0 means the count was first cut to the table's size. Taking only the matching slots
    // off 99 would leave a remainder, and trusting 99 would read past the arrays.
    EXPECT_EQ(mapMultitaps[m].count, 0);
}

// --- Links -----------------------------------------------------------------

TEST_F(FirstEditorTriggerToolsTest, KeyLRelinksANegativeLinkKeepingItsSign) {
    // Seven doors, 16 wide and 100 apart, take indices 0 to 6, so the last one spans 600..616 and
    // the lever becomes trigger 7.
    for (int32_t i = 0; i < 7; i++) {
        AddTrigger(TRIGGER_DOOR, i * 100, 128, i * 100 + 16, 0);
    }
    int32_t lever = AddTrigger(TRIGGER_TRIGGER, 1000, 80, 1064, 0, LNK_TRIGGER, -4);
    editSelTrigger = lever;
    PointAt(608, 64);  // inside trigger 6
    Edit_DefineLink();
    // Trigger 6 is written as 6 + 1 = 7, and the old link's minus sign carries over to give -7.
    EXPECT_EQ(mapTriggers[lever].link, -7);
    EXPECT_EQ(mapTriggers[lever].linkClass, LNK_TRIGGER);
    EXPECT_STREQ(editStatus, "Link defined");
}

TEST_F(FirstEditorTriggerToolsTest, KeyLPrefersAnEntityNearThePointerAndSkipsTypesThatAreNoTargets) {
    int32_t grunt = Define("grunt", AI_FOLLOW, MOVE_WALK, 16.0f);
    AddTrigger(TRIGGER_DOOR, 0, 128, 16, 0);            // 0: a target
    AddTrigger(TRIGGER_WATER, 0, 128, 300, 0);          // 1: never a target
    int32_t lever = AddTrigger(TRIGGER_ALWAYS, 500, 80, 564, 0);
    editSelTrigger = lever;
    // (8, 64) lies in both the door and the water box, so only the type decides which one is
    // linked.
    PointAt(8, 64);
    Edit_DefineLink();
    EXPECT_EQ(mapTriggers[lever].linkClass, LNK_TRIGGER);
    EXPECT_EQ(mapTriggers[lever].link, 1);

    // The entity is 2 and 6 units from the pointer, near enough to win over the door. It has index
    // 0, so its link is 1, the same number as the door's, and the class alone tells the two links
    // apart.
    int32_t e = AddEntity(grunt, 10, 70);
    Edit_DefineLink();
    EXPECT_EQ(mapTriggers[lever].linkClass, LNK_ENTITY);
    EXPECT_EQ(mapTriggers[lever].link, e + 1);
}

TEST_F(FirstEditorTriggerToolsTest, KeyLLinksADoorstateToTheDoorUnderThePointerAndADoorToNothing) {
    // The sign also covers (48, 100) and comes first in the table. A doorstate has to pass over it
    // to reach the door at index 1, which gives link 2.
    AddTrigger(TRIGGER_SIGN, 0, 200, 128, 0);
    int32_t door = AddTrigger(TRIGGER_DOOR, 40, 128, 56, 0);
    int32_t state = AddTrigger(TRIGGER_DOORSTATE, 300, 32, 332, 0);
    editSelTrigger = state;
    PointAt(48, 100);
    Edit_DefineLink();
    EXPECT_EQ(mapTriggers[state].linkClass, LNK_TRIGGER);
    EXPECT_EQ(mapTriggers[state].link, door + 1);

    // A door links nothing.
    editSelTrigger = door;
    // The pointer is inside the doorstate's box, so there is a trigger to find. The link stays
    // empty because of the door's own type.
    PointAt(310, 10);
    Edit_DefineLink();
    EXPECT_EQ(mapTriggers[door].linkClass, LNK_NONE);
}

TEST_F(FirstEditorTriggerToolsTest, KeyLOnAMultitapPanelAppendsWhatIsUnderThePointerOnce) {
    int32_t grunt = Define("grunt", AI_FOLLOW, MOVE_WALK, 16.0f);
    int32_t e = AddEntity(grunt, 100, 100);
    int32_t door = AddTrigger(TRIGGER_DOOR, 90, 200, 106, 72);
    int32_t m = AddMultitap({});
    // With the panel on show and no trigger selected, the same key adds to the multitap instead of
    // setting a trigger's link.
    ShowMultitapPanel(m);
    PointAt(100, 100);
    Edit_DefineLink();
    Edit_DefineLink();  // the entity is held: the door behind it comes next
    Edit_DefineLink();  // both are held: nothing more
    ASSERT_EQ(mapMultitaps[m].count, 2);
    EXPECT_EQ(mapMultitaps[m].kinds[0], LNK_ENTITY);
    // The entry holds e itself, not e + 1 as a trigger's link would.
    EXPECT_EQ(mapMultitaps[m].targets[0], e);
    EXPECT_EQ(mapMultitaps[m].kinds[1], LNK_TRIGGER);
    EXPECT_EQ(mapMultitaps[m].targets[1], door);
}

// Only the first entity near the pointer is a candidate: once the multitap
// holds it, the trigger under the pointer comes next, not another entity a
// few units away.
TEST_F(FirstEditorTriggerToolsTest, KeyLOnAMultitapHoldingTheFirstEntityTakesTheTriggerNotTheNextEntity) {
    int32_t grunt = Define("grunt", AI_FOLLOW, MOVE_WALK, 16.0f);
    int32_t first = AddEntity(grunt, 100, 100);
    int32_t next = AddEntity(grunt, 108, 100);
    int32_t door = AddTrigger(TRIGGER_DOOR, 90, 200, 106, 72);
    // The multitap starts with the entity under the pointer, which leaves the entity 8 units to
    // the right as the tempting wrong answer.
    int32_t m = AddMultitap({{LNK_ENTITY, first}});
    ShowMultitapPanel(m);
    PointAt(100, 100);
    Edit_DefineLink();
    ASSERT_EQ(mapMultitaps[m].count, 2);
    EXPECT_EQ(mapMultitaps[m].kinds[1], LNK_TRIGGER);
    EXPECT_EQ(mapMultitaps[m].targets[1], door);
    EXPECT_FALSE(Edit_MultitapHasTarget(mapMultitaps[m], LNK_ENTITY, next));
}

TEST_F(FirstEditorTriggerToolsTest, KeyFFollowsALinkAndALinkNamingNothingStaysPut) {
    int32_t door = AddTrigger(TRIGGER_DOOR, 0, 128, 16, 0);
    AddMultitap({{LNK_TRIGGER, door}});
    struct Case {
        int32_t linkClass, link;
        int32_t wantTrigger, wantMultitap;
    };
    // The lever is trigger 1, so a wanted trigger of 1 means the selection did not move. Following
    // a multitap link clears the trigger selection, so the first two columns of wants are never
    // both set.
    const Case cases[] = {
        {LNK_TRIGGER, door + 1, door, -1},
        {LNK_TRIGGER, -(door + 1), door, -1},
        {LNK_MTAP, 1, -1, 0},
        {LNK_TRIGGER, 40, 1, -1},  // past the table: nothing
        {LNK_MTAP, 9, 1, -1},
        {LNK_ENTITY, 3, 1, -1},
        {LNK_NONE, 1, 1, -1},
    };
    int32_t lever = AddTrigger(TRIGGER_TRIGGER, 100, 80, 164, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linkClass * 100 + c.link);
        mapTriggers[lever].linkClass = c.linkClass;
        mapTriggers[lever].link = c.link;
        // Following a link changes the selection, so both are set again before each case.
        editSelTrigger = lever;
        editSelMultitap = -1;
        Edit_FollowLink();
        EXPECT_EQ(editSelTrigger, c.wantTrigger);
        EXPECT_EQ(editSelMultitap, c.wantMultitap);
    }
}

TEST_F(FirstEditorTriggerToolsTest, KeyOFindsTheOwnerAlsoThroughAMultitapOrSaysThereIsNone) {
    int32_t grunt = Define("grunt", AI_FOLLOW, MOVE_WALK, 16.0f);
    int32_t e = AddEntity(grunt, 100, 100);
    AddEntity(grunt, 200, 100);
    AddTrigger(TRIGGER_DOOR, 0, 128, 16, 0);
    AddMultitap({{LNK_TRIGGER, 0}, {LNK_ENTITY, e}});
    // Link 1 of the multitap class names multitap 0, which in turn holds entity e. The search must
    // take both steps to get from the entity back to the relay.
    int32_t relay = AddTrigger(TRIGGER_TRIGGER, 100, 80, 164, 0, LNK_MTAP, 1);

    editSelEntity = e;
    editEntitySelected = 1;
    Edit_SelectLinkSource();
    EXPECT_EQ(editSelTrigger, relay);
    EXPECT_EQ(editSelEntity, ENTITY_NONE);
    // The number in the status is the owner's plain index, 1, and not the 2 a link to it would
    // hold.
    EXPECT_STREQ(editStatus, "Trigger owner: (1) trigger");

    // The first search left the relay selected. It is cleared so that the entity is again the one
    // thing whose owner is sought.
    editSelTrigger = -1;
    // No link or multitap names this second entity, so the search fails and must leave it
    // selected.
    editSelEntity = e + 1;
    editEntitySelected = 1;
    Edit_SelectLinkSource();
    EXPECT_STREQ(editStatus, "No owner found");
    EXPECT_EQ(editSelEntity, e + 1);
}

}  // namespace
