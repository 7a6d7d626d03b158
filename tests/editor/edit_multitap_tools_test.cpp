// Multitap tools: adding and deleting multitaps with the triggers' links
// renumbered, the panel's target rows and their unlink buttons, linking a
// trigger from the list, and the clean-up before a save.
#include <gmock/gmock.h>

#include "editor/editor.h"
#include "game/entity.h"
#include "platform/text/text.h"
#include "tests/editor/edit_test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"

namespace {

using ::testing::HasSubstr;

// These tests build multitaps straight into the map arrays, link triggers to them and then drive
// the editor through its panel buttons or its functions. A multitap is known by its index, while a
// trigger's link holds that index plus one, negative when it starts inactive. Deleting a multitap
// therefore has to touch both the array and every trigger that links to it. Panel buttons exist
// only after the matching panel has been built, so a test selects, builds the panel and then
// clicks.
class EditMultitapToolsTest : public EditorTest {
protected:
    // The level starts without triggers, so the first one a test adds gets index 0. The
    // renumbering test relies on this when it matches trigger i with case i.
    void SetUp() override {
        EditorTest::SetUp();
        EnterEditorWithoutTriggers();
    }
    // A multitap of the targets (kind, index).
    static int32_t Multitap(std::initializer_list<std::pair<int32_t, int32_t>> targets) {
        int32_t m = numMapMultitaps++;
        ::Multitap& tap = mapMultitaps[m];
        tap.count = 0;
        // Every slot is set to unused first, so nothing from an earlier multitap at this index
        // remains behind the targets written below.
        for (int32_t k = 0; k < MAP_MULTITAP_TARGETS; k++) {
            tap.targets[k] = -1;
            tap.kinds[k] = 0;
        }
        for (const auto& t : targets) {
            tap.kinds[tap.count] = t.first;
            tap.targets[tap.count] = t.second;
            tap.count++;
        }
        return m;
    }
    // The class says what kind of thing the link number refers to; the number alone does not tell.
    static int32_t LinkedTrigger(int32_t linkClass, int32_t link) {
        int32_t t = AddTestTrigger(TRIGGER_BUTTON, 0, 0, 32, 32, link, 0);
        mapTriggers[t].linkClass = linkClass;
        return t;
    }
    void ClickButton(int32_t command, int32_t kind) {
        int32_t b = ButtonOf(command, kind);
        // A failed assertion leaves only this helper, and the calling test goes on. The panel's
        // labels are printed to show which buttons were there.
        ASSERT_GE(b, 0) << PanelLabels();
        Edit_ButtonCommand(editButtons[b]);
    }
};

TEST_F(EditMultitapToolsTest, DeletingAMultitapUnlinksItsTriggersAndRenumbersLaterLinksKeepingTheirSign) {
    // Each multitap targets the entity with its own index, so it can still be recognised after it
    // has moved.
    for (int32_t m = 0; m < 4; m++) {
        Multitap({{LNK_ENTITY, m}});
    }
    struct Case {
        int32_t linkClass, link;
        int32_t wantClass, wantLink;
    };
    const Case cases[] = {
        {LNK_MTAP, 1, LNK_MTAP, 1},       // multitap 0: before the deleted one
        {LNK_MTAP, 3, LNK_NONE, 0},       // multitap 2 itself
        {LNK_MTAP, -3, LNK_NONE, 0},      // multitap 2, starting inactive
        {LNK_MTAP, 4, LNK_MTAP, 3},       // multitap 3 moves down
        {LNK_MTAP, -4, LNK_MTAP, -3},     // and keeps its inactive start
        {LNK_TRIGGER, 4, LNK_TRIGGER, 4}, // a trigger link is no multitap's
    };
    for (const Case& c : cases) {
        LinkedTrigger(c.linkClass, c.link);
    }
    editSelMultitap = 2;
    Edit_MultitapPanel();
    ClickButton(412, EDIT_KIND_PLAIN);
    EXPECT_STREQ(editStatus, "Deleting multitap...");
    ASSERT_EQ(numMapMultitaps, 3);
    // The former multitap 3 now stands in slot 2.
    EXPECT_EQ(mapMultitaps[2].targets[0], 3);
    // The selected index stays the same and now names the multitap that moved into the gap, so the
    // button can be clicked again without a new selection.
    EXPECT_EQ(editSelMultitap, 2);
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); i++) {
        EXPECT_EQ(mapTriggers[i].linkClass, cases[i].wantClass) << i;
        EXPECT_EQ(mapTriggers[i].link, cases[i].wantLink) << i;
    }
    // Deleting the last one leaves the selection on the new last.
    ClickButton(412, EDIT_KIND_PLAIN);
    EXPECT_EQ(numMapMultitaps, 2);
    EXPECT_EQ(editSelMultitap, 1);
}

TEST_F(EditMultitapToolsTest, DeleteWithoutAValidSelectionDeletesNothing) {
    Multitap({{LNK_ENTITY, 0}});
    Multitap({{LNK_ENTITY, 1}});
    int32_t linked = LinkedTrigger(LNK_MTAP, 2);
    // With two multitaps, -1 is no selection, 2 is the first index past the end and 70 lies far
    // beyond it.
    for (int32_t selection : {-1, 2, 70}) {
        editSelMultitap = selection;
        Edit_DeleteMultitap();
        EXPECT_EQ(numMapMultitaps, 2) << selection;
        EXPECT_EQ(mapTriggers[linked].link, 2) << selection;
    }
    // With an empty list even index 0 is invalid, and here the selection is reset as well.
    numMapMultitaps = 0;
    editSelMultitap = 0;
    Edit_DeleteMultitap();
    EXPECT_EQ(editSelMultitap, -1);
    EXPECT_EQ(numMapMultitaps, 0);
}

TEST_F(EditMultitapToolsTest, UnlinkingTheMiddleTargetOfThreeLeavesTheOtherTwoInOrder) {
    int32_t a = LinkedTrigger(LNK_NONE, 0);
    int32_t m = Multitap({{LNK_TRIGGER, a}, {LNK_ENTITY, 1}, {LNK_ENTITY, 3}});
    editSelMultitap = m;
    Edit_MultitapPanel();
    EXPECT_THAT(PanelLabels(), HasSubstr("3 LNK Multitap"));
    // The number after # is the index of the target, not the row: the rows 0, 1 and 2 show #0, #1
    // and #3.
    EXPECT_THAT(PanelLabels(), HasSubstr("#0: [button]"));
    EXPECT_THAT(PanelLabels(), HasSubstr("#1: [grunt]"));
    EXPECT_THAT(PanelLabels(), HasSubstr("#3: [crate]"));
    // The unlink commands count up from 300 by row, so 301 removes the second target. The third
    // then moves down into its place.
    ClickButton(301, EDIT_KIND_PLAIN);
    const ::Multitap& tap = mapMultitaps[m];
    EXPECT_EQ(tap.count, 2);
    EXPECT_EQ(tap.kinds[0], LNK_TRIGGER);
    EXPECT_EQ(tap.targets[0], a);
    EXPECT_EQ(tap.kinds[1], LNK_ENTITY);
    EXPECT_EQ(tap.targets[1], 3);
    EXPECT_EQ(tap.targets[2], -1);
    EXPECT_EQ(tap.kinds[2], LNK_MTAP);
    // The panel was rebuilt: two rows, two unlink buttons.
    EXPECT_THAT(PanelLabels(), HasSubstr("2 LNK Multitap"));
    EXPECT_NE(ButtonOf(301, EDIT_KIND_PLAIN), -1);
    EXPECT_EQ(ButtonOf(302, EDIT_KIND_PLAIN), -1);
}

TEST_F(EditMultitapToolsTest, ThePanelPutsFourRowsInAColumnAndCutsLongTexts) {
    // The expected label holds 14 characters of text, "#1: [" and "a_very_lo", plus three dots,
    // which makes the 17.
    Str_Copy(entityDefs[entities[1].def].name, "a_very_long_definition_name", sizeof(entityDefs[0].name));
    int32_t m = Multitap({{LNK_ENTITY, 1}, {LNK_ENTITY, 2}, {LNK_ENTITY, 3}, {LNK_ENTITY, 0}, {LNK_ENTITY, 2}});
    editSelMultitap = m;
    Edit_MultitapPanel();
    int32_t fifth = ButtonOf(304, EDIT_KIND_PLAIN);
    ASSERT_GE(fifth, 0);
    // Row index 4 is 4 / 4 = column 1 and 4 % 4 = row 0, so it starts the second column at y 90.
    // Index 3 ends the first column, 60 lower.
    EXPECT_EQ(editButtons[fifth].x, 180 + 260 + 180);
    EXPECT_EQ(editButtons[fifth].y, 90);
    EXPECT_EQ(editButtons[ButtonOf(303, EDIT_KIND_PLAIN)].y, 30);
    // Cut to 17 characters; the definition keeps its name.
    EXPECT_THAT(PanelLabels(), HasSubstr("#1: [a_very_lo...\n"));
    EXPECT_STREQ(entityDefs[entities[1].def].name, "a_very_long_definition_name");
}

TEST_F(EditMultitapToolsTest, AddingSelectsAnEmptyMultitapUpToSeventy) {
    // An entity is selected first, so that the test can see the new multitap taking over the
    // selection.
    PointAtMap(400, 10);
    Click();
    ASSERT_EQ(editEntitySelected, 1);
    Edit_AddMultitap();
    EXPECT_STREQ(editStatus, "Multitap added");
    ASSERT_EQ(numMapMultitaps, 1);
    EXPECT_EQ(editSelMultitap, 0);
    EXPECT_EQ(editEntitySelected, 0);
    EXPECT_EQ(editSelEntity, ENTITY_NONE);
    EXPECT_EQ(mapMultitaps[0].count, 0);
    // Adding clears the slots too, although a count of 0 already leaves them unused.
    EXPECT_EQ(mapMultitaps[0].targets[7], -1);
    EXPECT_EQ(mapMultitaps[0].kinds[7], 0);
    EXPECT_THAT(PanelLabels(), HasSubstr("0 LNK Multitap"));

    // Raising the count is enough to make the list full. The emptied status line then shows that a
    // refused addition reports nothing and keeps the selection.
    numMapMultitaps = MAP_MAX_MULTITAPS;
    editStatus[0] = 0;
    Edit_AddMultitap();
    EXPECT_EQ(numMapMultitaps, MAP_MAX_MULTITAPS);
    EXPECT_EQ(editSelMultitap, 0);
    EXPECT_STREQ(editStatus, "");
}

TEST_F(EditMultitapToolsTest, ATriggerLinkedFromTheListStartsActive) {
    Multitap({{LNK_ENTITY, 0}});
    Multitap({{LNK_ENTITY, 1}});
    // The old link is negative and of another class. Linking to multitap 1 must store 1 + 1 = 2
    // with a positive sign, so neither the old sign nor the old class may survive.
    int32_t t = LinkedTrigger(LNK_TRIGGER, -5);
    Edit_TriggerPanel(t);
    ClickButton(413, EDIT_KIND_PLAIN);
    int32_t entry = ButtonOf(1, EDIT_KIND_MULTITAP_LIST);
    ASSERT_GE(entry, 0) << PanelLabels();
    EXPECT_STREQ(editButtons[entry].label, "1 [1]");
    Edit_ButtonCommand(editButtons[entry]);
    EXPECT_STREQ(editStatus, "Linked to multitap");
    EXPECT_EQ(mapTriggers[t].link, 2);
    EXPECT_EQ(mapTriggers[t].linkClass, LNK_MTAP);
    EXPECT_EQ(editSelMultitap, 1);
    EXPECT_EQ(editSelTrigger, t);
}

TEST_F(EditMultitapToolsTest, CleanUpDeletesUndefinedEntitiesAndEmptyMultitaps) {
    // Definition 0 and a number beyond the table both count as undefined. The two entities are
    // neighbours, so removing the first slides the second into the index just handled.
    entities[1].def = 0;
    entities[2].def = 99999;
    Multitap({{LNK_ENTITY, 4}});
    Multitap({});
    Multitap({{LNK_ENTITY, 0}});
    Multitap({});
    // Link -3 means multitap 2, starting inactive. Multitap 1 before it is empty and goes, so the
    // link becomes -2; link 2 pointed at the empty one itself and is cleared.
    int32_t toThird = LinkedTrigger(LNK_MTAP, -3);
    int32_t toEmpty = LinkedTrigger(LNK_MTAP, 2);
    editSelMultitap = 2;
    Edit_CleanUp();
    // Two in a row: the scan looks at the same index again.
    ASSERT_EQ(numEntities, 2);
    EXPECT_EQ(entities[0].x, 400.0f);
    EXPECT_EQ(entities[1].x, 700.0f);
    ASSERT_EQ(numMapMultitaps, 2);
    EXPECT_EQ(mapMultitaps[0].count, 1);
    EXPECT_EQ(mapMultitaps[1].count, 1);
    EXPECT_EQ(mapTriggers[toThird].link, -2);
    EXPECT_EQ(mapTriggers[toEmpty].linkClass, LNK_NONE);
    // The clean-up also ends the selection and cuts the panel back to its persistent buttons.
    EXPECT_EQ(editSelMultitap, -1);
    EXPECT_EQ(numEditButtons, editBaseButtons);
}

}  // namespace
