// Linedef tools: drawing a line with two presses of Space, deleting one with
// its ceiling flag and floor style, the panel's switches and moving a line.
#include <gmock/gmock.h>

#include <cmath>

#include "editor/editor.h"
#include "platform/input/input.h"
#include "tests/editor/edit_test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const int32_t kKeyDelete = 0x2E;

class EditLinedefToolsTest : public EditorTest {
protected:
    // The base set-up has to run first, then the editor opens. The tests count on finding two
    // linedefs, at indices 0 and 1, so a line added by a test is expected at index 2.
    void SetUp() override {
        EditorTest::SetUp();
        EnterEditorWithoutTriggers();
    }
    // Compares exactly and in stored order, so a line with its two ends swapped fails. Exact
    // equality works because the coordinates used are whole numbers, which a float holds without
    // rounding.
    static void ExpectEnds(const Linedef& l, float x1, float y1, float x2, float y2) {
        EXPECT_EQ(l.x1, x1);
        EXPECT_EQ(l.y1, y1);
        EXPECT_EQ(l.x2, x2);
        EXPECT_EQ(l.y2, y2);
    }
    // Looks the button up anew on each call, because its index depends on what the panel shows at
    // that moment. A failed assertion here leaves only this helper: the calling test carries on.
    void ClickButton(int32_t command, int32_t kind) {
        int32_t b = ButtonOf(command, kind);
        ASSERT_GE(b, 0) << PanelLabels();
        Edit_ButtonCommand(editButtons[b]);
    }
};

TEST_F(EditLinedefToolsTest, TwoPressesOfSpaceDrawALineWithItsEndsSortedByX) {
    ASSERT_EQ(numMapLinedefs, 2);
    PointAtMap(112, 48);
    Frame({KEY_SPACE});
    EXPECT_STREQ(editStatus, "Linedef started");
    EXPECT_EQ(editDrawing, 1);
    // The selection already points at the slot the line will take, one past the last stored line.
    // The count grows only when the second end is placed.
    EXPECT_EQ(editSelLinedef, 2);
    EXPECT_EQ(numMapLinedefs, 2);
    // While drawing the panel has only the texts the numbers stand beside.
    EXPECT_THAT(PanelLabels(), HasSubstr("Start:"));
    EXPECT_THAT(PanelLabels(), Not(HasSubstr("FLOOR")));

    // The same point again leaves the drawing open.
    Frame({KEY_SPACE});
    EXPECT_EQ(editDrawing, 1);
    EXPECT_EQ(numMapLinedefs, 2);

    // Down and to the left of the first end: stored from left to right.
    PointAtMap(16, 80);
    Frame({KEY_SPACE});
    EXPECT_STREQ(editStatus, "Linedef added");
    EXPECT_EQ(editDrawing, 0);
    EXPECT_EQ(numMapLinedefs, 3);
    EXPECT_EQ(editSelLinedef, 2);
    const Linedef& l = mapLinedefs[2];
    // The second press, at x 16, becomes the first end, and the first press, at x 112, the second.
    ExpectEnds(l, 16, 80, 112, 48);
    EXPECT_FLOAT_EQ(l.slope, -32.0f / 96.0f);
    // The arctangent of -1/3 is about -0.322 radians, or -18.3 with the rounded factor 57. The
    // exact factor gives -18.4, well within the tolerance.
    EXPECT_NEAR(l.angle, std::atan(-1.0f / 3.0f) * 57.0f, 0.5f);
    EXPECT_EQ(mapLinedefKinds[2], 0);
    EXPECT_EQ(mapLinedefFloors[2], 0);
    EXPECT_THAT(PanelLabels(), HasSubstr("FLOOR"));
    EXPECT_NE(ButtonOf(352, EDIT_KIND_STEP_UP), -1);
}

TEST_F(EditLinedefToolsTest, AFullTableStartsNoLineAndDeleteCancelsADrawing) {
    PointAtMap(112, 48);
    Frame({KEY_SPACE});
    Frame({kKeyDelete});
    EXPECT_EQ(editDrawing, 0);
    EXPECT_EQ(editSelLinedef, -1);
    EXPECT_EQ(numMapLinedefs, 2);

    // Only the count is raised; the slots behind it are not filled in.
    numMapLinedefs = EDIT_MAX_LINEDEFS;
    editStatus[0] = 0;
    Frame({KEY_SPACE});
    EXPECT_EQ(editDrawing, 0);
    EXPECT_EQ(editSelLinedef, -1);
    EXPECT_EQ(numMapLinedefs, EDIT_MAX_LINEDEFS);
    EXPECT_STREQ(editStatus, "");
}

TEST_F(EditLinedefToolsTest, DeletingTheSecondOfFiveMovesTheLaterKindsAndFloorsWithTheirLines) {
    numMapLinedefs = 0;
    // Kinds run 0, 1, 0, 1, 0 and only the line at y 128 has floor 1, so an array left unshifted
    // by the deletion shows up below.
    for (int32_t i = 0; i < 5; i++) {
        float y = 32.0f + 32.0f * (float)i;
        AddTestLinedef(-200, y, -40, y, i % 2, i == 3 ? 1 : 0);
    }
    // Picked by a press on its middle, deleted with the Delete key.
    PointAtMap(-112, 96);
    Click();
    // Index 2 is the line at y 96.
    ASSERT_EQ(editSelLinedef, 2);
    Frame({kKeyDelete});
    EXPECT_STREQ(editStatus, "Deleting linedef...");
    EXPECT_EQ(numMapLinedefs, 4);
    EXPECT_EQ(editSelLinedef, -1);
    EXPECT_EQ(numEditButtons, editBaseButtons);
    const float ys[4] = {32, 64, 128, 160};
    const uint8_t kinds[4] = {0, 1, 1, 0};
    const int32_t floors[4] = {0, 0, 1, 0};
    for (int32_t i = 0; i < 4; i++) {
        EXPECT_EQ(mapLinedefs[i].y1, ys[i]) << i;
        EXPECT_EQ(mapLinedefKinds[i], kinds[i]) << i;
        EXPECT_EQ(mapLinedefFloors[i], floors[i]) << i;
    }
}

TEST_F(EditLinedefToolsTest, ThePanelSwitchesCeilingAndStepsTheFloorStyleWithinTheStyles) {
    ASSERT_EQ(numFloorStyles, 2);
    PointAtMap(304, 0);
    Click();
    ASSERT_EQ(editSelLinedef, 0);
    ClickButton(351, EDIT_KIND_PLAIN);
    EXPECT_EQ(mapLinedefKinds[0], 1);
    EXPECT_THAT(PanelLabels(), HasSubstr("CEILING"));
    ClickButton(351, EDIT_KIND_PLAIN);
    EXPECT_EQ(mapLinedefKinds[0], 0);
    EXPECT_THAT(PanelLabels(), HasSubstr("FLOOR"));

    // Styles 0 and 1 exist: a step past either end stays there and does not wrap around.
    ClickButton(352, EDIT_KIND_STEP_DOWN);
    EXPECT_EQ(mapLinedefFloors[0], 0);
    ClickButton(352, EDIT_KIND_STEP_UP);
    EXPECT_EQ(mapLinedefFloors[0], 1);
    ClickButton(352, EDIT_KIND_STEP_UP);
    EXPECT_EQ(mapLinedefFloors[0], 1);
}

TEST_F(EditLinedefToolsTest, DraggingTheLineMovesBothEndsStepByStep) {
    AddTestLinedef(-224, 64, -64, 144, 0, 0);
    float slope = mapLinedefs[2].slope;
    PointAtMap(-144, 96);
    Press();
    ASSERT_EQ(editSelLinedef, 2);
    // -1 means that neither end is grabbed, so the drag carries the whole line.
    ASSERT_EQ(editGrabbedPart, -1);
    PointAtMap(-112, 80);
    Frame();
    // The pointer went 32 right and 16 down in y, and both ends shift by just that: -224, 64
    // becomes -192, 48.
    ExpectEnds(mapLinedefs[2], -192, 48, -32, 128);
    // The panel took the pointer: the next step moves from there.
    PointAtMap(-96, 80);
    Frame();
    Release();
    // Only the last 16 units are added. Measuring from the press again would add 48 to the 32
    // already moved.
    ExpectEnds(mapLinedefs[2], -176, 48, -16, 128);
    EXPECT_EQ(mapLinedefs[2].slope, slope);
}

}  // namespace
