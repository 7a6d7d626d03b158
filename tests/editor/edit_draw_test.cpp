// The editor screen as drawing calls: trigger boxes by type and link, the
// hovered and selected ones, the grid, polygons under the mouse buttons,
// entity markers, the vertex list and the pointer.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "game/entity.h"
#include "platform/input/input.h"
#include "render/render.h"
#include "tests/editor/edit_test_support.h"
#include "tests/render/draw_recorder.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"

namespace {

class EditDrawTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        EnterEditorWithoutTriggers();
        DrawRecorder::Install();
    }
    std::vector<DrawCall> Lines() { return DrawRecorder::Find("line"); }
    // The lines of one colour and width.
    int CountLines(float r, float g, float b, float width) {
        int n = 0;
        for (const DrawCall& c : Lines()) {
            if (Near(c.args[4], r) && Near(c.args[5], g) && Near(c.args[6], b) && Near(c.args[7], width)) {
                n++;
            }
        }
        return n;
    }
    static bool Near(double a, double b) { return a > b - 0.01 && a < b + 0.01; }
    std::vector<std::string> Texts() {
        std::vector<std::string> all;
        for (const DrawCall& c : DrawRecorder::Find("text")) {
            all.push_back(c.text);
        }
        return all;
    }
};

TEST_F(EditDrawTest, TriggerOutlinesTakeTheColourOfTheirTypeAndLink) {
    struct Case {
        int32_t type, link;
        float r, g, b;
    };
    const Case cases[] = {
        {TRIGGER_MUSIC, 0, 0.0f, 1.0f, 1.0f},     {TRIGGER_FENCE, 0, 0.0f, 1.0f, 0.0f},
        {TRIGGER_EXIT, 1, 1.0f, 1.0f, 0.0f},      {TRIGGER_FORBID, 1, 1.0f, 0.5f, 0.0f},
        {TRIGGER_WATERFALL, 0, 0.2f, 0.2f, 1.0f}, {TRIGGER_ALWAYS, 0, 1.0f, 0.0f, 0.0f},
        {TRIGGER_ALWAYS, -3, 1.0f, 0.0f, 1.0f},   {TRIGGER_TELEPORT, 0, 1.0f, 0.0f, 0.0f},
        {TRIGGER_QUAKE, 0, 1.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(triggerTypes[c.type].name);
        numMapTriggers = 0;
        int32_t t = AddTestTrigger(c.type, 0, 0, 64, 64, c.link, 0);
        DrawRecorder::Clear();
        Edit_DrawTrigger(t, false);
        // Four edges at half brightness, two units wide.
        EXPECT_EQ(CountLines(c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, 2.0f), 4);
    }
}

TEST_F(EditDrawTest, TheHoveredTriggerIsDrawnAgainThinAndBrightAndTheSelectedOneLast) {
    // The view shows them: what it does not show is not drawn.
    cameraY = 100;
    AddTestTrigger(TRIGGER_ALWAYS, 0, 300, 64, 364, 0, 0);
    AddTestTrigger(TRIGGER_EXIT, 100, 300, 228, 428, 1, 0);
    int32_t water = AddTestTrigger(TRIGGER_WATER, 300, 300, 400, 400, 0, 32);
    editHoverTrigger = 0;
    Edit_TriggerPanel(water);
    DrawRecorder::Clear();
    Edit_Draw(true);
    EXPECT_EQ(CountLines(0.5f, 0.0f, 0.0f, 2.0f), 4);
    EXPECT_EQ(CountLines(1.0f, 0.0f, 0.0f, 1.0f), 4);
    EXPECT_EQ(CountLines(0.5f, 0.5f, 0.0f, 2.0f), 4);
    // The selected water at full brightness, its tide line reaching 32
    // above its top, and the cross at its centre.
    EXPECT_EQ(CountLines(0.2f, 0.2f, 1.0f, 2.0f), 4);
    bool tide = false;
    int cross = 0;
    for (const DrawCall& c : Lines()) {
        if (Near(c.args[4], 0.0f) && Near(c.args[5], 0.8f) && Near(c.args[6], 0.8f)) {
            tide = c.args[0] == 350 && c.args[1] == 399 && c.args[3] == 432;
        }
        if (Near(c.args[4], 0.0f) && Near(c.args[5], 1.0f) && Near(c.args[6], 1.0f) && Near(c.args[7], 1.0f)) {
            EXPECT_NEAR((c.args[0] + c.args[2]) / 2, 350, 0.01);
            EXPECT_NEAR((c.args[1] + c.args[3]) / 2, 350, 0.01);
            cross++;
        }
    }
    EXPECT_TRUE(tide);
    EXPECT_EQ(cross, 2);

    // While a trigger is drawn its second corner follows the pointer, and
    // it shows no cross.
    PointAtMap(120, 200);
    Frame({'T'});
    DrawRecorder::Clear();
    Edit_Draw(true);
    EXPECT_EQ(CountLines(0.2f, 0.2f, 1.0f, 1.0f), 4);
    int crosses = 0;
    for (const DrawCall& c : Lines()) {
        crosses += Near(c.args[4], 0.0f) && Near(c.args[5], 1.0f) && Near(c.args[6], 1.0f) ? 1 : 0;
    }
    EXPECT_EQ(crosses, 0);
}

TEST_F(EditDrawTest, TheGridFollowsTheCameraInSixteensAndCoversTheView) {
    cameraX = -37;
    cameraY = 21;
    DrawRecorder::Clear();
    Edit_DrawGrid();
    int vertical = 0, horizontal = 0;
    int32_t gx = 32, gy = -16;
    for (const DrawCall& c : Lines()) {
        if (!Near(c.args[4], 0.2f) || !Near(c.args[7], 1.0f)) {
            continue;
        }
        if (c.args[0] == c.args[2]) {
            EXPECT_EQ(((int32_t)c.args[0] - (gx - 32)) % 16, 0);
            EXPECT_EQ(c.args[1], gy - 16);
            EXPECT_EQ(c.args[3], gy + 616);
            vertical++;
        } else {
            EXPECT_EQ(c.args[0], gx - 16);
            EXPECT_EQ(c.args[2], gx + 816);
            horizontal++;
        }
    }
    EXPECT_EQ(vertical, 54);
    EXPECT_EQ(horizontal, 41);
    // The view runs from -cameraX to 800 - cameraX: the grid spans it.
    EXPECT_LE(gx - 32, 37);
    EXPECT_GE(gx - 32 + 16 * 53, 837);
}

TEST_F(EditDrawTest, TaggedPolygonsHideWhileTheRightButtonIsHeld) {
    cameraY = 100;
    AddTestPolygon(1, {0, 300, 64, 300, 64, 364});
    int32_t tagged = AddTestPolygon(2, {100, 300, 164, 300, 164, 364});
    mapPolygons[tagged].tagged = 1;
    Frame({KEY_F2});
    DrawRecorder::Clear();
    Edit_Draw(true);
    EXPECT_EQ(DrawRecorder::Find("polygon").size(), 2u);
    inputMouse[1] = 1;
    DrawRecorder::Clear();
    Edit_Draw(true);
    ASSERT_EQ(DrawRecorder::Find("polygon").size(), 1u);
    EXPECT_EQ(DrawRecorder::Find("polygon")[0].args[0], 1);
    inputMouse[1] = 0;
    // The middle button outlines every polygon: three white edges each.
    inputMouse[2] = 1;
    DrawRecorder::Clear();
    Edit_Draw(true);
    EXPECT_EQ(CountLines(1.0f, 1.0f, 1.0f, 2.0f), 6);
    inputMouse[2] = 0;
}

TEST_F(EditDrawTest, TheVertexListOffersToCloseOnlyOnTheFirstVertexOfThree) {
    int32_t p = AddTestPolygon(1, {0, 304, 64, 304, 64, 368});
    Frame({KEY_F2});
    Edit_PolygonPanel(p);
    editDrawing = 1;
    PointAtMap(0, 304);
    DrawRecorder::Clear();
    Edit_Draw(true);
    EXPECT_THAT(Texts(), ::testing::Contains("Close polygon"));
    EXPECT_THAT(Texts(), ::testing::Contains("#1: X[0] Y[304]"));
    PointAtMap(16, 304);
    DrawRecorder::Clear();
    Edit_Draw(true);
    EXPECT_THAT(Texts(), ::testing::Not(::testing::Contains("Close polygon")));
    EXPECT_THAT(Texts(), ::testing::Contains("#4: X[16] Y[304]"));
    // Two vertices cannot close.
    mapPolygons[p].numPoints = 2;
    PointAtMap(0, 304);
    DrawRecorder::Clear();
    Edit_Draw(true);
    EXPECT_THAT(Texts(), ::testing::Not(::testing::Contains("Close polygon")));
}

TEST_F(EditDrawTest, MarkersShowCategoryStateAndSelection) {
    Entity e = entityTemplates[G_EntityIndex("grunt")];
    e.def = G_EntityIndex("grunt");
    e.health = 30;
    e.angle = 45.0f;
    // Unselected: the square only, at half brightness, green for an enemy.
    DrawRecorder::Clear();
    Edit_DrawEntityMarker(e, 100.0f, 50.0f, false);
    ASSERT_EQ(DrawRecorder::Calls().size(), 1u);
    const DrawCall& square = DrawRecorder::Calls()[0];
    EXPECT_EQ(square.name, "rect");
    EXPECT_EQ(square.args[0], 95);
    EXPECT_EQ(square.args[1], 45);
    EXPECT_EQ(square.args[2], 10);
    EXPECT_NEAR(square.args[4], 0.0, 0.01);
    EXPECT_NEAR(square.args[5], 0.5, 0.01);

    // Selected and switched off: the arrow turned with the facing, the
    // extent, and a hollow square at full brightness; in the editor no
    // numbers.
    e.facing = 1;
    e.hidden = 1;
    DrawRecorder::Clear();
    Edit_DrawEntityMarker(e, 100.0f, 50.0f, true);
    ASSERT_EQ(DrawRecorder::Find("sprite").size(), 1u);
    EXPECT_EQ(DrawRecorder::Find("sprite")[0].args[5], 180.0);
    EXPECT_TRUE(DrawRecorder::Find("rect").empty());
    EXPECT_EQ(CountLines(0.0f, 1.0f, 0.0f, 2.0f), 4);
    EXPECT_EQ(CountLines(0.0f, 1.0f, 0.0f, 1.0f), 4);
    EXPECT_TRUE(Texts().empty());

    // Outside the editor the world view's boxes tell health and angle.
    editActive = 0;
    DrawRecorder::Clear();
    Edit_DrawEntityMarker(e, 100.0f, 50.0f, true);
    EXPECT_THAT(Texts(), ::testing::ElementsAre("30", "45"));
    e.health = 0;
    DrawRecorder::Clear();
    Edit_DrawEntityMarker(e, 100.0f, 50.0f, true);
    EXPECT_TRUE(Texts().empty());

    // An undefined type, or a definition number no file has, is red.
    for (int32_t def : {0, 5000, -7}) {
        e.def = def;
        e.hidden = 0;
        DrawRecorder::Clear();
        Edit_DrawEntityMarker(e, 100.0f, 50.0f, false);
        ASSERT_FALSE(DrawRecorder::Find("rect").empty()) << def;
        EXPECT_NEAR(DrawRecorder::Find("rect")[0].args[4], 0.5, 0.01) << def;
        EXPECT_NEAR(DrawRecorder::Find("rect")[0].args[5], 0.0, 0.01) << def;
    }
}

TEST_F(EditDrawTest, ThePointerIsTheScrollArrowOfThePushedEdgeUnlessLeftOut) {
    ImageRecord& arrow = guiPictures[GUI_PIC_MOUSE_SCROLL];
    arrow.loaded = arrow.hasTexture = 1;
    arrow.width = arrow.height = arrow.fileWidth = arrow.fileHeight = 16;
    editEdgeScroll = 2;
    DrawRecorder::Clear();
    Edit_Draw(false);
    ASSERT_EQ(DrawRecorder::Find("pushRotate").size(), 1u);
    EXPECT_EQ(DrawRecorder::Find("pushRotate")[0].args[2], 90.0);
    DrawRecorder::Clear();
    Edit_Draw(true);
    EXPECT_TRUE(DrawRecorder::Find("pushRotate").empty());
}

}  // namespace
