// The size a trigger's type asks for, in the editor and in the game: the
// editor alone sizes triggers by their texture or their entity.
#include <gtest/gtest.h>

#include "editor/editor.h"
#include "game/entity.h"
#include "platform/text/text.h"
#include "tests/editor/edit_test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"

namespace {

// Nothing is added to the shared fixture, but its own name keeps these tests in a suite of their
// own.
class EditSizeRulesTest : public EditorTest {};

// One row: the box before the fit, the trigger fields a size rule may look at, and the box wanted
// afterwards. The editor flag picks which set of rules the row runs under.
struct FitCase {
    const char* name;
    int32_t type, xMin, yMin, xMax, yMax, link, extra, number;
    const char* value;
    bool editor;
    int32_t wantXMin, wantYMin, wantXMax, wantYMax;
};

TEST_F(EditSizeRulesTest, EachTypeTakesTheSizeOfItsRule) {
    SetTestTexture("crate_tex", 96, 48);
    SetTestTexture("unloaded_tex", 0, 0);
    // The rows name an entity by its template index, so the indices are looked up before the table
    // is built.
    int32_t square = G_EntityIndex("grunt");
    int32_t tall = G_EntityIndex("turret");
    entityTemplates[square].width = 20.0f;
    entityTemplates[square].height = 20.0f;
    entityTemplates[tall].width = 20.0f;
    // Only the height differs between the two templates. The rows below show its effect: height 20
    // gives a box 40 high, height 30 one of 70, and both stay 64 wide.
    entityTemplates[tall].height = 30.0f;
    // The anchor differs by type. A terminal keeps yMin and grows upward, while a sign or clock
    // keeps yMax: a clock 48 high under yMax 100 gets yMin 52. A brick with the 96 x 48 texture
    // also ends at 52..100.
    const FitCase cases[] = {
        {"counter of two cells and a bit", TRIGGER_COUNTER, 0, 0, 150, 30, 0, 0, 0, "NULL", true, 0, 0, 136, 64},
        {"brick2 of a square entity", TRIGGER_BRICK2, 0, 0, 20, 20, 16, 0, square, "grunt", true, 0, 0, 64, 40},
        {"brick2 of a tall entity", TRIGGER_BRICK2, 0, 0, 20, 20, 16, 0, tall, "turret", true, 0, 0, 64, 70},
        {"brick2 in the game", TRIGGER_BRICK2, 0, 0, 20, 20, 16, 0, square, "grunt", false, 0, 0, 20, 20},
        {"guide of no entity", TRIGGER_GUIDE, 0, 0, 20, 20, 1, 0, -1, "NULL", true, 0, 0, 20, 20},
        {"fan of a definition no file has", TRIGGER_FAN, 0, 0, 20, 20, 1, 3, 5000, "x", true, 0, 0, 20, 20},
        {"terminal in the editor", TRIGGER_TERMINAL, 0, 0, 10, 10, 0, 0, 0, "NULL", true, 0, 0, 80, 64},
        {"terminal in the game", TRIGGER_TERMINAL, 0, 0, 10, 10, 0, 0, 0, "NULL", false, 0, 0, 64, 112},
        {"sign hangs from its top", TRIGGER_SIGN, 0, 0, 50, 200, 0, 0, 0, "NULL", true, 0, 168, 128, 200},
        {"clock hangs from its top", TRIGGER_CLOCK, 0, 0, 10, 100, 0, 0, 0, "NULL", true, 0, 52, 48, 100},
        {"brick takes its texture", TRIGGER_BRICK, 0, 0, 10, 100, 16, 3, 0, "crate_tex", true, 0, 52, 96, 100},
        {"brick of a layer kind keeps its box", TRIGGER_BRICK, 0, 0, 10, 100, 16, 4, 0, "crate_tex", true, 0, 0,
         10, 100},
        {"brick in the game keeps its box", TRIGGER_BRICK, 0, 0, 10, 100, 16, 3, 0, "crate_tex", false, 0, 0, 10,
         100},
        {"texblock takes its texture", TRIGGER_TEXBLOCK, 0, 0, 10, 100, 1, 1, 0, "crate_tex", true, 0, 52, 96, 100},
        {"texture of no size keeps the box", TRIGGER_BREAKAWAY, 0, 0, 10, 100, 0, 1, 0, "unloaded_tex", true, 0, 0,
         10, 100},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying the table makes every row start from the same state, whatever the row before it
        // left behind.
        numMapTriggers = 0;
        int32_t t = AddTestTrigger(c.type, c.xMin, c.yMin, c.xMax, c.yMax, c.link, c.extra, c.value);
        // AddTestTrigger has no parameter for the number, so it is written before the fit reads
        // the trigger.
        mapTriggers[t].number = c.number;
        editActive = c.editor ? 1 : 0;
        Edit_FitTriggerBounds(t);
        EXPECT_EQ(mapTriggers[t].xMin, c.wantXMin);
        EXPECT_EQ(mapTriggers[t].yMin, c.wantYMin);
        EXPECT_EQ(mapTriggers[t].xMax, c.wantXMax);
        EXPECT_EQ(mapTriggers[t].yMax, c.wantYMax);
    }
}

TEST_F(EditSizeRulesTest, TheFitButtonSizesTheSelectedTriggerAndRebuildsItsPanel) {
    EnterEditor();
    Edit_DeselectAll(true);
    numMapTriggers = 0;
    int32_t t = AddTestTrigger(TRIGGER_LOCK, 0, 0, 300, 300, 0, 0);
    Edit_TriggerPanel(t);
    // The button is looked up by command and kind, since its place in the list depends on what
    // else the panel holds. A negative index means it was not found, hence the assertion before it
    // is used.
    int32_t fit = ButtonOf(417, EDIT_KIND_PLAIN);
    ASSERT_GE(fit, 0);
    Edit_ButtonCommand(editButtons[fit]);
    EXPECT_EQ(mapTriggers[t].xMax, 64);
    EXPECT_EQ(mapTriggers[t].yMax, 96);
    EXPECT_EQ(editSelTrigger, t);
    // The press rebuilds the panel, so the button is searched for again instead of trusting the
    // old index.
    EXPECT_GE(ButtonOf(417, EDIT_KIND_PLAIN), 0);
}

}  // namespace
