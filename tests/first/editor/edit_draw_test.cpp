// The first game's editor drawing: the colours of its markers (a
// trigger's box by its type and link, an entity's by its definition), and
// the panel's texts as drawing calls: the hover label, the selected
// trigger's corners and size, the linedef's numbers and the vertex list.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/text/text.h"
#include "render/render.h"
#include "tests/first/editor/first_edit_fixture.h"
#include "tests/render/draw_recorder.h"
#include "world/map.h"

using ::testing::ElementsAre;

namespace {

using FirstEditorDrawTest = FirstEditorTest;

// The editor entered on the small level with its screen recorded.
class FirstEditorPanelTextTest : public FirstEditorTest {
protected:
    // The camera is put at the origin after the editor is entered, so the tests start from a known
    // view. The recorder goes in last and takes over from there.
    void SetUp() override {
        FirstEditorTest::SetUp();
        EnterEditor();
        cameraX = 0;
        cameraY = 0;
        DrawRecorder::Install();
    }
    // The held button and the Shift key are globals that some tests set by hand. Left on, they
    // would look like a drag to the next test.
    void TearDown() override {
        inputMouse[0] = 0;
        inputKeys[KEY_SHIFT] = 0;
        FirstEditorTest::TearDown();
    }
    // The texts one drawing of the editor screen calls for.
    static std::vector<DrawCall> DrawnTexts() {
        // Clearing first means the result holds this drawing only, so a test can draw several
        // times and compare.
        DrawRecorder::Clear();
        Edit_Draw(true);
        return DrawRecorder::Find("text");
    }
    // Gives the first call whose text matches exactly, or null. The pointer leads into the
    // caller's vector, so it is good only while that vector lives unchanged. In the recorded calls
    // args[0] and args[1] are the position, args[2] the first colour part and args[5] the
    // brightness.
    static const DrawCall* FindText(const std::vector<DrawCall>& texts, const std::string& text) {
        for (const DrawCall& c : texts) {
            if (c.text == text) {
                return &c;
            }
        }
        return nullptr;
    }
};

TEST_F(FirstEditorDrawTest, TriggerBoxesAreColouredByType) {
    struct Case {
        int32_t type;
        int32_t link;
        float r, g, b;
    };
    // What counts is whether the link is zero, not its sign: a terminal with link -1 is magenta
    // just like an "always" trigger with link 2. A door is magenta even with link 0.
    const Case cases[] = {
        {TRIGGER_BREAKAWAY, 0, 0.0f, 1.0f, 0.0f}, {TRIGGER_WINDOW, 0, 0.0f, 1.0f, 0.0f},
        {TRIGGER_EXIT, 0, 1.0f, 1.0f, 0.0f},      {TRIGGER_MUSIC, 0, 0.0f, 1.0f, 1.0f},
        {TRIGGER_SOUND, 0, 0.0f, 1.0f, 1.0f},     {TRIGGER_WATER, 0, 0.2f, 0.2f, 1.0f},
        {TRIGGER_WATERFALL, 0, 0.2f, 0.2f, 1.0f},
        // Switching triggers are red until linked, then magenta.
        {TRIGGER_ALWAYS, 0, 1.0f, 0.0f, 0.0f},    {TRIGGER_ALWAYS, 2, 1.0f, 0.0f, 1.0f},
        {TRIGGER_TERMINAL, 0, 1.0f, 0.0f, 0.0f},  {TRIGGER_TERMINAL, -1, 1.0f, 0.0f, 1.0f},
        {TRIGGER_TRIGGER, 0, 1.0f, 0.0f, 0.0f},   {TRIGGER_DOOR, 0, 1.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        // Everything but type and link is zero, so nothing else can decide the colour.
        Trigger t = {};
        t.type = c.type;
        t.link = c.link;
        float colour[3];
        Edit_TriggerColour(t, colour);
        EXPECT_EQ(colour[0], c.r) << c.type << " link " << c.link;
        EXPECT_EQ(colour[1], c.g) << c.type << " link " << c.link;
        EXPECT_EQ(colour[2], c.b) << c.type << " link " << c.link;
    }
}

TEST_F(FirstEditorDrawTest, AnUndefinedEntityIsMarkedRed) {
    int32_t undefined = Define("undefined", AI_NONE, MOVE_NONE, 8.0f);
    Entity e = G_DefaultEntity();
    // Only the definition differs from a default entity, so the pure red must come from it.
    e.defIndex = undefined;
    float colour[3];
    Edit_MarkerColour(e, colour);
    EXPECT_EQ(colour[0], 1.0f);
    EXPECT_EQ(colour[1], 0.0f);
    EXPECT_EQ(colour[2], 0.0f);
}

TEST_F(FirstEditorPanelTextTest, TheHoverLabelNamesTheEntityAboveTheTriggersUnderThePointer) {
    // The crate stands inside the "always" trigger, and a sign with a text
    // over both.
    entities[0].x = 160.0f;
    entities[0].y = 80.0f;
    // The new trigger goes in at the old count, which the increment then takes in. Trigger 0 is
    // copied whole so that both boxes cover the same spot; type and text are set after the copy,
    // which would overwrite them.
    Trigger& sign = mapTriggers[numMapTriggers++];
    sign = mapTriggers[0];
    sign.type = TRIGGER_SIGN;
    Str_Copy(sign.value, "Mind_the_gap", sizeof(sign.value));
    // Both above the panel.
    cameraY = 300;
    PointAtMap(160, 80);
    // These two checks make sure the pointer really is on the crate and both triggers before any
    // label is looked for.
    ASSERT_EQ(editHoverEntity, 0);
    ASSERT_EQ(numEditHoverTriggers, 2);
    std::vector<DrawCall> texts = DrawnTexts();
    // A sign's line is its type name with the text in brackets, while the "always" trigger is
    // looked up by its bare type name.
    std::string signLine = std::string(triggerTypes[TRIGGER_SIGN].name) + " (Mind_the_gap)";
    const DrawCall* entity = FindText(texts, G_DefOf(entities[0]).name);
    const DrawCall* always = FindText(texts, triggerTypes[TRIGGER_ALWAYS].name);
    const DrawCall* withValue = FindText(texts, signLine);
    // Stops the test before a missing line is read through a null pointer.
    ASSERT_TRUE(entity && always && withValue);
    // The entity on top at full brightness; the triggers dimmed, 22 apart,
    // the lowest 10 above the pointer.
    EXPECT_EQ(entity->args[5], 1.0);
    EXPECT_EQ(always->args[5], 0.5);
    EXPECT_EQ(withValue->args[5], 0.5);
    // The test does not fix which of the two triggers comes lower, so it takes the smaller height.
    double lowest = std::min(always->args[1], withValue->args[1]);
    EXPECT_EQ(lowest, inputPointerY + 10);
    // Two trigger lines of 22 each lie below the entity's. With the pointer at height 200, the
    // lines stand at 210, 232 and 254.
    EXPECT_EQ(entity->args[1], lowest + 44);
    // Over the panel there is no label.
    PointAtScreen(400, 100);
    EXPECT_EQ(FindText(DrawnTexts(), G_DefOf(entities[0]).name), nullptr);
}

TEST_F(FirstEditorPanelTextTest, TheSelectedTriggerShowsItsCornersLitWhileTheyAreDragged) {
    Edit_TriggerPanel(0);
    // This is the middle of the trigger's box, which runs from 100 to 228 across and from 0 to 160
    // up.
    PointAtMap(164, 80);
    struct Case {
        const char* what;
        bool held;
        bool shift;
        int32_t corner;
        double first, second;
    };
    // Each text names one corner, X[100] Y[160] or X[228] Y[0]. Grabbed parts 0 and 3 light the
    // first, 1 and 2 the second. With Shift held both light up, whichever part is grabbed, because
    // the whole box moves.
    const Case cases[] = {
        {"at rest", false, false, -1, 0.3, 0.3},
        {"corner 0 dragged", true, false, 0, 0.9, 0.3},
        {"corner 3 dragged", true, false, 3, 0.9, 0.3},
        {"corner 1 dragged", true, false, 1, 0.3, 0.9},
        {"corner 2 dragged", true, false, 2, 0.3, 0.9},
        {"the whole box with Shift", true, true, 2, 0.9, 0.9},
    };
    for (const Case& c : cases) {
        // All three inputs are set in every round, so nothing is carried over from the case
        // before.
        inputMouse[0] = c.held ? 1 : 0;
        inputKeys[KEY_SHIFT] = c.shift ? 1 : 0;
        editGrabbedPart = c.corner;
        std::vector<DrawCall> texts = DrawnTexts();
        const DrawCall* first = FindText(texts, "X[100] Y[160]");
        const DrawCall* second = FindText(texts, "X[228] Y[0]");
        // The size is the difference of the corners: 228 - 100 = 128 and 160 - 0 = 160. It stays
        // dim in every case.
        const DrawCall* size = FindText(texts, "W[128] H[160]");
        ASSERT_TRUE(first && second && size) << c.what;
        EXPECT_NEAR(first->args[5], c.first, 0.01) << c.what;
        EXPECT_NEAR(second->args[5], c.second, 0.01) << c.what;
        EXPECT_NEAR(size->args[5], 0.3, 0.01) << c.what;
        EXPECT_EQ(first->args[0], 180) << c.what;
        EXPECT_EQ(first->args[1], 150) << c.what;
        EXPECT_EQ(second->args[1], 131) << c.what;
        EXPECT_EQ(size->args[1], 112) << c.what;
        // The texts are in the GUI's white.
        EXPECT_NEAR(first->args[2], cfgWhiteColor[0], 0.01) << c.what;
    }
}

TEST_F(FirstEditorPanelTextTest, TheSelectedLinedefShowsItsEndsAndLengthsInGridCells) {
    Edit_LinedefPanel(0);
    std::vector<std::string> shown;
    for (const DrawCall& c : DrawnTexts()) {
        shown.push_back(c.text);
    }
    // A grid cell is 16 units, so a length of 800 is 50 cells. Other texts on the screen are
    // allowed, and their order does not matter.
    EXPECT_THAT(shown, ::testing::IsSupersetOf({"Linedef #0", "X[0] Y[0]", "X[800] Y[0]", "800 (50 grid)",
                                               "0 (0 grid)"}));
}

TEST_F(FirstEditorPanelTextTest, TheVertexListDimsTheVerticesADragMoves) {
    MapPolygon& p = mapPolygons[0];
    // The slot is reset before it is filled, so nothing from an earlier polygon stays in it.
    p = MapPolygon{};
    p.numPoints = 3;
    const float points[3][2] = {{0.0f, 304.0f}, {64.0f, 304.0f}, {64.0f, 368.0f}};
    for (int32_t k = 0; k < 3; k++) {
        p.points[k][0] = points[k][0];
        p.points[k][1] = points[k][1];
    }
    numMapPolygons = 1;
    Frame({KEY_F2});
    ASSERT_EQ(editMode, EDIT_MODE_POLYGONS);
    Edit_PolygonPanel(0);
    // The pointer is kept well away from the triangle, which lies within 0 to 64 across and 304 to
    // 368 up.
    PointAtMap(300, 400);
    std::vector<DrawCall> texts = DrawnTexts();
    const DrawCall* second = FindText(texts, "#2: X[64] Y[304]");
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(second->args[5], 0.9, 0.01);
    EXPECT_EQ(second->args[0], 320);
    EXPECT_EQ(second->args[1], 60);
    // Vertex 2 grabbed and dragged: only its line dims.
    inputMouse[0] = 1;
    // Grabbed parts count from 0 and the listed vertices from 1, so part 1 is line "#2".
    editGrabbedPart = 1;
    // The new list replaces the one that second points into, so the lines have to be looked up
    // again.
    texts = DrawnTexts();
    EXPECT_NEAR(FindText(texts, "#2: X[64] Y[304]")->args[5], 0.3, 0.01);
    EXPECT_NEAR(FindText(texts, "#1: X[0] Y[304]")->args[5], 0.9, 0.01);
}

}  // namespace
