// Polygon and texture tools: drawing vertex by vertex and as a box, closing,
// mirroring, the drawing order, pasting, stepping and choosing textures,
// the texture list's pages and the texture preview.
#include <gmock/gmock.h>

#include <cstdio>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "tests/editor/edit_test_support.h"
#include "tests/render/draw_recorder.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"

namespace {

using ::testing::HasSubstr;

// The tests send keys through whole editor frames, or click panel buttons, and then look at the
// polygon array, the selection and the status line. Array order is drawing order, with the last
// polygon in front. A polygon being drawn sits in the slot just past the counted ones and counts
// only once it is closed. The texture tests build on the same fixture with their own list of
// textures, and the preview is checked through recorded draw calls.
const int32_t kKeyComma = 0xBC;
const int32_t kKeyPeriod = 0xBE;

// Starts each test in polygon mode with no triggers. Polygon numbers in the tests start at 0, as
// the first polygon drawn or added takes slot 0.
class EditPolygonToolsTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        EnterEditorWithoutTriggers();
        Frame({KEY_F2});
        // The keys used below depend on the mode, so a failed switch stops the test here.
        ASSERT_EQ(editMode, EDIT_MODE_POLYGONS);
    }
    // The pointer has to move before the frame runs, because the key press takes the vertex from
    // the pointer's position.
    void SpaceAt(int32_t x, int32_t y) {
        PointAtMap(x, y);
        Frame({KEY_SPACE});
    }
    // Ten triangles told apart by their texture number.
    static void TenPolygons() {
        for (int32_t i = 0; i < 10; i++) {
            AddTestPolygon(i, {0, 0, 32, 0, 0, 32});
        }
    }
    // Lists the texture numbers from the back to the front. Together with TenPolygons, where
    // polygon i has texture i, this shows where each polygon has gone.
    static std::vector<int32_t> Order() {
        std::vector<int32_t> order;
        for (int32_t i = 0; i < numMapPolygons; i++) {
            order.push_back(mapPolygons[i].texture);
        }
        return order;
    }
    void ClickButton(int32_t command, int32_t kind) {
        int32_t b = ButtonOf(command, kind);
        ASSERT_GE(b, 0) << PanelLabels();
        Edit_ButtonCommand(editButtons[b]);
    }
    // Exact comparison is fine here, as the expected coordinates are small whole numbers that a
    // float holds exactly.
    static void ExpectPoint(const MapPolygon& p, int32_t k, float x, float y) {
        EXPECT_EQ(p.points[k][0], x) << "vertex " << k;
        EXPECT_EQ(p.points[k][1], y) << "vertex " << k;
    }
};

TEST_F(EditPolygonToolsTest, SpaceDrawsVerticesAndTheFirstVertexClosesOnlyFromThreeOn) {
    SpaceAt(0, 0);
    EXPECT_STREQ(editStatus, "Starting polygon");
    EXPECT_EQ(editDrawing, 1);
    EXPECT_EQ(editSelPolygon, 0);
    // The first vertex is already stored in slot 0, but the count stays 0 until the polygon is
    // closed.
    EXPECT_EQ(numMapPolygons, 0);
    EXPECT_EQ(mapPolygons[0].numPoints, 1);
    EXPECT_EQ(mapPolygons[0].texture, glBaseTexture);
    EXPECT_EQ(mapPolygons[0].anchor, 0);

    SpaceAt(64, 0);
    // Back on the first vertex with two drawn: still open.
    SpaceAt(0, 0);
    EXPECT_EQ(editDrawing, 1);
    // The press on the first vertex neither closes the polygon nor adds a vertex, since two points
    // enclose no area.
    EXPECT_EQ(mapPolygons[0].numPoints, 2);
    SpaceAt(0, 96);
    SpaceAt(0, 0);
    EXPECT_STREQ(editStatus, "Polygon added");
    EXPECT_EQ(editDrawing, 0);
    EXPECT_EQ(numMapPolygons, 1);
    // The closing press adds no vertex of its own: the three are (0, 0), (64, 0) and (0, 96).
    EXPECT_EQ(mapPolygons[0].numPoints, 3);
    EXPECT_EQ(editSelPolygon, 0);
    // Button 419 belongs to the polygon panel, so finding it shows that the new polygon's panel
    // was opened.
    EXPECT_NE(ButtonOf(419, EDIT_KIND_PLAIN), -1);
}

TEST_F(EditPolygonToolsTest, TheEighthVertexClosesThePolygonAtOnce) {
    for (int32_t k = 0; k < 7; k++) {
        // The points zigzag between y 0 and 48 and never return to the first one, so only the
        // number of vertices can close this polygon.
        SpaceAt(16 * k, k % 2 == 0 ? 0 : 48);
        EXPECT_EQ(numMapPolygons, 0) << k;
    }
    SpaceAt(160, 96);
    EXPECT_STREQ(editStatus, "Polygon added");
    EXPECT_EQ(numMapPolygons, 1);
    EXPECT_EQ(mapPolygons[0].numPoints, 8);
    EXPECT_EQ(editDrawing, 0);
}

TEST_F(EditPolygonToolsTest, EnterClosesFromThreeVerticesAndBackspaceTakesTheLastBack) {
    SpaceAt(0, 0);
    SpaceAt(64, 0);
    // Two vertices are too few, so Enter leaves the drawing open.
    Frame({KEY_ENTER});
    EXPECT_EQ(editDrawing, 1);
    EXPECT_EQ(numMapPolygons, 0);
    Frame({KEY_BACK});
    EXPECT_EQ(mapPolygons[0].numPoints, 1);
    // The last vertex gone, the drawing is gone.
    Frame({KEY_BACK});
    EXPECT_EQ(editDrawing, 0);
    EXPECT_EQ(editSelPolygon, -1);
    EXPECT_EQ(numMapPolygons, 0);

    SpaceAt(0, 0);
    SpaceAt(64, 0);
    SpaceAt(64, 64);
    Frame({KEY_ENTER});
    EXPECT_EQ(numMapPolygons, 1);
}

TEST_F(EditPolygonToolsTest, TwoCornersMakeABoxFromTopLeftClockwiseAndACornerInLineAbandonsIt) {
    // The corners are given as bottom right, then top left, against the order of the result. The
    // vertices must come out the same whichever corners were pointed at; y grows upwards, so the
    // top is 80.
    PointAtMap(96, 16);
    Frame({'T'});
    EXPECT_EQ(editBoxPolygon, 1);
    PointAtMap(16, 80);
    // T and R both set a corner, and the second corner may come from the other key.
    Frame({'R'});
    ASSERT_EQ(numMapPolygons, 1);
    const MapPolygon& p = mapPolygons[0];
    EXPECT_EQ(p.numPoints, 4);
    ExpectPoint(p, 0, 16, 80);
    ExpectPoint(p, 1, 96, 80);
    ExpectPoint(p, 2, 96, 16);
    ExpectPoint(p, 3, 16, 16);
    EXPECT_EQ(editBoxPolygon, 0);
    EXPECT_EQ(editSelPolygon, 0);

    PointAtMap(160, 16);
    Frame({'T'});
    // Both corners have x 160, so the box would have no width. It is dropped without being
    // counted, and the selection goes with it.
    PointAtMap(160, 96);
    Frame({'T'});
    EXPECT_EQ(numMapPolygons, 1);
    EXPECT_EQ(editDrawing, 0);
    EXPECT_EQ(editSelPolygon, -1);

    // Space while a box is drawn starts a free polygon instead.
    Frame({'T'});
    SpaceAt(160, 160);
    EXPECT_EQ(editBoxPolygon, 0);
    EXPECT_EQ(editDrawing, 1);
    // The free polygon takes over slot 1, the one just past the single finished polygon, where the
    // box was being drawn.
    ExpectPoint(mapPolygons[1], 0, 160, 160);
}

TEST_F(EditPolygonToolsTest, MirroringTurnsEachCoordinateAboutTheMeanCutTowardZero) {
    AddTestPolygon(1, {0, 0, 10, 0, 0, 30});
    Edit_PolygonPanel(0);
    Frame({'H'});
    const MapPolygon& p = mapPolygons[0];
    // The mean x is 10 / 3, and each x becomes twice the mean minus x: 6.67 - 0 is cut to 6 and
    // 6.67 - 10 = -3.33 to -3. Cutting the mean itself to 3 would give -4 instead.
    ExpectPoint(p, 0, 6, 0);
    ExpectPoint(p, 1, -3, 0);
    ExpectPoint(p, 2, 6, 30);
    Frame({'V'});
    // The mean y is 10, so 0 becomes 20 and 30 becomes -10. The x values stay as the first
    // mirroring left them.
    ExpectPoint(p, 0, 6, 20);
    ExpectPoint(p, 1, -3, 20);
    ExpectPoint(p, 2, 6, -10);
}

TEST_F(EditPolygonToolsTest, TheOrderButtonsMoveAPolygonOneStepOrAllTheWay) {
    TenPolygons();
    Edit_PolygonPanel(5);
    // The plain button goes all the way, while the step kinds move by one place. The selection
    // follows the polygon to its new index, so the next click acts on the same one.
    ClickButton(419, EDIT_KIND_PLAIN);
    EXPECT_STREQ(editStatus, "Moving polygon to front");
    EXPECT_EQ(Order(), (std::vector<int32_t>{0, 1, 2, 3, 4, 6, 7, 8, 9, 5}));
    EXPECT_EQ(editSelPolygon, 9);
    // Already in front: nothing moves.
    ClickButton(419, EDIT_KIND_STEP_UP);
    EXPECT_EQ(editSelPolygon, 9);
    // One step back swaps the polygon with its neighbour, texture 9, and takes it from index 9 to
    // 8.
    ClickButton(418, EDIT_KIND_STEP_DOWN);
    EXPECT_STREQ(editStatus, "Moving polygon to back");
    EXPECT_EQ(Order(), (std::vector<int32_t>{0, 1, 2, 3, 4, 6, 7, 8, 5, 9}));
    EXPECT_EQ(editSelPolygon, 8);
    ClickButton(418, EDIT_KIND_PLAIN);
    EXPECT_EQ(Order(), (std::vector<int32_t>{5, 0, 1, 2, 3, 4, 6, 7, 8, 9}));
    EXPECT_EQ(editSelPolygon, 0);
    ClickButton(419, EDIT_KIND_STEP_UP);
    EXPECT_EQ(Order(), (std::vector<int32_t>{0, 5, 1, 2, 3, 4, 6, 7, 8, 9}));
    EXPECT_EQ(editSelPolygon, 1);
    EXPECT_EQ(numMapPolygons, 10);
}

TEST_F(EditPolygonToolsTest, PasteGoesJustBehindTheSelectedPolygonAndOntoThePointer) {
    TenPolygons();
    Edit_PolygonPanel(7);
    // G copies the selected polygon 7 to the clipboard. The selection made next only decides where
    // the copy goes in.
    Frame({'G'});
    Edit_PolygonPanel(3);
    editGrabbedPart = -1;
    PointAtMap(96, 64);
    Frame({'P'});
    EXPECT_STREQ(editStatus, "Pasting polygon...");
    // The copy takes index 3 and pushes the selected polygon to 4, so it is drawn just before that
    // one and lies behind it.
    EXPECT_EQ(Order(), (std::vector<int32_t>{0, 1, 2, 7, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(editSelPolygon, 3);
    // The first vertex lands on the pointer and the others keep their distance from it: (0, 32)
    // becomes (96, 96).
    ExpectPoint(mapPolygons[3], 0, 96, 64);
    ExpectPoint(mapPolygons[3], 2, 96, 96);
    ExpectPoint(mapPolygons[4], 0, 0, 0);

    // With the front polygon selected, or the right button held, at the end.
    Edit_PolygonPanel(10);
    Frame({'P'});
    EXPECT_EQ(numMapPolygons, 12);
    EXPECT_EQ(mapPolygons[11].texture, 7);
    Edit_PolygonPanel(2);
    inputMouse[1] = 1;
    Frame({'P'});
    // The button is released again by hand, since the test wrote to the input state directly.
    inputMouse[1] = 0;
    EXPECT_EQ(numMapPolygons, 13);
    EXPECT_EQ(mapPolygons[12].texture, 7);
    EXPECT_EQ(mapPolygons[2].texture, 2);
}

TEST_F(EditPolygonToolsTest, PasteIsRefusedOneBelowTheLimitAndDropsAnUnfinishedPolygon) {
    AddTestPolygon(4, {0, 0, 32, 0, 0, 32});
    // The clipboard is filled directly, so that no key press is needed before the drawing starts.
    editPolygonClipboard = mapPolygons[0];
    editPolygonClipboardValid = 1;
    SpaceAt(200, 200);
    SpaceAt(232, 200);
    Frame({'P'});
    EXPECT_EQ(editDrawing, 0);
    // The unfinished polygon was using slot 1 uncounted, and the pasted one takes that slot. Three
    // vertices instead of two show that nothing of the drawing is left.
    EXPECT_EQ(numMapPolygons, 2);
    EXPECT_EQ(mapPolygons[1].texture, 4);
    EXPECT_EQ(mapPolygons[1].numPoints, 3);

    // One slot is still free at this count, and the paste is refused all the same.
    numMapPolygons = EDIT_MAX_POLYGONS - 1;
    Frame({'P'});
    EXPECT_EQ(numMapPolygons, EDIT_MAX_POLYGONS - 1);
}

// Adds thirty listed textures, enough for a full page of 27 and a second page of three, and
// selects a polygon that uses the first of them.
class EditTextureToolsTest : public EditPolygonToolsTest {
protected:
    void SetUp() override {
        EditPolygonToolsTest::SetUp();
        // The list is emptied first, so positions in it match the numbers in the names: entry 4 is
        // tex04.
        numEditTextures = 0;
        for (int32_t k = 0; k < 30; k++) {
            char name[16];
            snprintf(name, sizeof(name), "tex%02d", k);
            editTextures[numEditTextures++] = SetTestTexture(name, 64, 64);
        }
        AddTestPolygon(editTextures[0], {0, 0, 32, 0, 0, 32});
        Edit_PolygonPanel(0);
    }
};

TEST_F(EditTextureToolsTest, CommaAndPeriodStepThroughTheListedTexturesAndWrap) {
    MapPolygon& p = mapPolygons[0];
    // Stepping back from entry 0 wraps to entry 29, and the next step forward wraps to 0 again.
    Frame({kKeyComma});
    EXPECT_EQ(p.texture, editTextures[29]);
    EXPECT_STREQ(editStatus, "Texture switched");
    Frame({kKeyPeriod});
    EXPECT_EQ(p.texture, editTextures[0]);
    Frame({kKeyPeriod});
    EXPECT_EQ(p.texture, editTextures[1]);
    EXPECT_THAT(PanelLabels(), HasSubstr("tex01"));
    // A texture the list does not hold counts as its first.
    p.texture = 1;
    Frame({kKeyPeriod});
    EXPECT_EQ(p.texture, editTextures[1]);
    // One texture, or none, gives nothing to step to.
    numEditTextures = 1;
    Frame({kKeyPeriod});
    EXPECT_EQ(p.texture, editTextures[1]);
    numEditTextures = 0;
    Frame({kKeyComma});
    EXPECT_EQ(p.texture, editTextures[1]);
}

TEST_F(EditTextureToolsTest, TheListPagesByTwentySevenAndAnEntryChoosesTheTexture) {
    ClickButton(421, EDIT_KIND_HEADER);
    EXPECT_THAT(PanelLabels(), HasSubstr("[1-27]"));
    EXPECT_THAT(PanelLabels(), HasSubstr("MORE"));
    // Entry 9 starts the second column, 154 to the right of the first, so a column holds nine
    // entries. The button's command is the texture number, not the place in the list.
    int32_t tenth = ButtonOf(editTextures[9], EDIT_KIND_TEXTURE_LIST);
    ASSERT_GE(tenth, 0);
    EXPECT_EQ(editButtons[tenth].x, 180 + 154);
    EXPECT_EQ(editButtons[tenth].y, 170);
    // Entry 27 is the 28th texture and belongs to the second page.
    EXPECT_EQ(ButtonOf(editTextures[27], EDIT_KIND_TEXTURE_LIST), -1);

    ClickButton(422, EDIT_KIND_PLAIN);
    EXPECT_THAT(PanelLabels(), HasSubstr("[28-30]"));
    EXPECT_THAT(PanelLabels(), HasSubstr("BACK"));
    EXPECT_THAT(PanelLabels(), ::testing::Not(HasSubstr("MORE")));
    int32_t last = ButtonOf(editTextures[29], EDIT_KIND_TEXTURE_LIST);
    ASSERT_GE(last, 0);

    // "BACK" is the second button of command 421 after "CANCEL".
    int32_t back = -1;
    // The search goes by label, because the command alone would find "CANCEL" first. It starts
    // after the persistent buttons, which come before the panel's own.
    for (int32_t i = editBaseButtons; i < numEditButtons; i++) {
        if (std::string(editButtons[i].label) == "BACK") {
            back = i;
        }
    }
    ASSERT_GE(back, 0);
    Edit_ButtonCommand(editButtons[back]);
    EXPECT_THAT(PanelLabels(), HasSubstr("[1-27]"));

    Edit_ButtonCommand(editButtons[ButtonOf(editTextures[4], EDIT_KIND_TEXTURE_LIST)]);
    EXPECT_STREQ(editStatus, "Texture switched");
    EXPECT_EQ(mapPolygons[0].texture, editTextures[4]);
    EXPECT_THAT(PanelLabels(), HasSubstr("tex04"));
    // Choosing an entry closes the list and brings back the polygon's panel.
    EXPECT_FALSE(Edit_PanelEndsWith(EDIT_KIND_TEXTURE_LIST));
}

TEST_F(EditTextureToolsTest, InObjectModeAnEntryNamesTheSelectedTriggersTexture) {
    Frame({KEY_F1});
    int32_t t = AddTestTrigger(TRIGGER_BREAKAWAY, 0, 0, 64, 64, 0, 0);
    Edit_TriggerPanel(t);
    // The entry is built by hand with the three fields a list button carries. A trigger keeps its
    // texture as a name, so here the label is used, where a polygon takes the number in param.
    GuiItem entry = {};
    entry.kind = EDIT_KIND_TEXTURE_LIST;
    entry.param = editTextures[3];
    snprintf(entry.label, sizeof(entry.label), "tex03");
    Edit_ButtonCommand(entry);
    EXPECT_STREQ(mapTriggers[t].value, "tex03");
    EXPECT_STREQ(editStatus, "Texture switched");
    EXPECT_EQ(editSelTrigger, t);
}

TEST_F(EditTextureToolsTest, ThePreviewFitsTheLongerSideIn112UnitsAndSkipsASizelessTexture) {
    DrawRecorder::Install();
    GuiItem entry = {};
    entry.kind = EDIT_KIND_TEXTURE_LIST;
    struct Case {
        int32_t width, height;
        double drawnWidth, drawnHeight;
    };
    // 224 x 56 is halved to 112 x 28. For 50 x 300 the width is 50 * 112 / 300 = 18.67, cut to 18.
    // 64 x 32 already fits and is not enlarged.
    const Case cases[] = {
        {224, 56, 112, 28},
        {50, 300, 18, 112},
        {64, 32, 64, 32},
    };
    for (const Case& c : cases) {
        entry.param = SetTestTexture("preview", c.width, c.height);
        // Clearing the recorder for each case keeps the draws of the case before out of the count.
        DrawRecorder::Clear();
        Edit_DrawTexturePreview(entry);
        auto drawn = DrawRecorder::Find("imageRegion");
        ASSERT_EQ(drawn.size(), 1u) << c.width << "x" << c.height;
        EXPECT_EQ(drawn[0].args[3], c.drawnWidth);
        EXPECT_EQ(drawn[0].args[4], c.drawnHeight);
        // Centred on (726, 274).
        EXPECT_NEAR(drawn[0].args[1] + drawn[0].args[3] / 2, 726, 0.5);
        EXPECT_NEAR(drawn[0].args[2] + drawn[0].args[4] / 2, 274, 0.5);
    }
    // A zero on either side must lead to no draw at all, as there is no proportion to scale by.
    for (const Case& c : {Case{0, 64, 0, 0}, Case{64, 0, 0, 0}}) {
        entry.param = SetTestTexture("preview", c.width, c.height);
        DrawRecorder::Clear();
        Edit_DrawTexturePreview(entry);
        EXPECT_TRUE(DrawRecorder::Find("imageRegion").empty()) << c.width << "x" << c.height;
    }
    // An overlay twin is drawn over its texture at the same place.
    int32_t slot = SetTestTexture("preview", 64, 64);
    // The flag marks the texture as having an overlay, which is expected in the very next slot;
    // the check of the twin's slot guards that layout.
    glTextureOverlay[slot] = 1;
    // The numbers 11 and 12 only serve to tell the two draws apart in the recorder.
    glTextures[slot].texture = 11;
    int32_t twin = SetTestTexture("preview_overlay", 64, 64);
    ASSERT_EQ(twin, slot + 1);
    glTextures[twin].texture = 12;
    entry.param = slot;
    DrawRecorder::Clear();
    Edit_DrawTexturePreview(entry);
    auto drawn = DrawRecorder::Find("imageRegion");
    ASSERT_EQ(drawn.size(), 2u);
    // The order matters: the overlay must come second, or the texture would cover it.
    EXPECT_EQ(drawn[0].args[0], 11);
    EXPECT_EQ(drawn[1].args[0], 12);
    for (size_t k = 1; k <= 4; k++) {
        EXPECT_EQ(drawn[0].args[k], drawn[1].args[k]);
    }
}

}  // namespace
