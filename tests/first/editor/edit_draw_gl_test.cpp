// The first game's editor screen drawn for real over the demo's first level
// and probed: the magnifier in its box beside the pointer (gone while the
// pointer is over the box), in object mode the hover label and the
// selected entity's preview, the information computer's panel and the
// layer rows of the properties page laid out without overlaps. The
// pictures are kept for a person to look at.
#include <GL/gl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "render/render.h"
#include "tests/first/support/first_gl_game.h"
#include "tests/support/gl_fixture.h"
#include "world/map.h"

namespace {

class FirstEditorDrawGl : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        StartDemoGraphics();
        ASSERT_TRUE(StartFirstDemoLevel());
        G_SetColor(cfgGuiColor, 0.0f, 1.0f, 0.0f);
        Edit_Init();
        editActive = 1;
        Edit_Activate();
        // The view on the start point: the level's floor fills the map view.
        Edit_CentreView(players[0].x, players[0].y);
    }
    void TearDown() override {
        editActive = 0;
        GlTest::TearDown();
    }

    static void Draw() {
        GL_BeginFrame();
        Edit_Draw(false);
        ASSERT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    }

    int MagnifierDifference(int32_t x, int32_t y, const char* picture);
    static bool Dark(const TestPixel& p) { return p.r < 24 && p.g < 24 && p.b < 24; }
    // Pixels of a rectangle that are not near black.
    int CountLit(int x, int y, int w, int h) {
        int n = 0;
        for (int py = y; py < y + h; py++) {
            for (int px = x; px < x + w; px++) {
                n += Dark(ReadPixel(px, py)) ? 0 : 1;
            }
        }
        return n;
    }
};

// The magnifier's place drawn with the pointer at (x, y), with and without
// the magnifier's texture: how many of its pixels differ.
int FirstEditorDrawGl::MagnifierDifference(int32_t x, int32_t y, const char* picture) {
    inputPointerX = x;
    inputPointerY = y;
    Edit_UpdateMouse();
    uint32_t texture = glMonitorTexture;
    glMonitorTexture = 0;
    Draw();
    std::vector<TestPixel> plain;
    for (int py = 219; py < 331; py++) {
        for (int px = 669; px < 781; px++) {
            plain.push_back(ReadPixel(px, py));
        }
    }
    glMonitorTexture = texture;
    Draw();
    SaveArtifact(picture);
    int n = 0;
    size_t k = 0;
    for (int py = 219; py < 331; py++) {
        for (int px = 669; px < 781; px++) {
            const TestPixel a = plain[k++];
            const TestPixel b = ReadPixel(px, py);
            n += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30 ? 1 : 0;
        }
    }
    return n;
}

TEST_F(FirstEditorDrawGl, TheMagnifierShowsThePolygonsBesideThePointerUnlessOverItsBox) {
    ASSERT_NE(glMonitorTexture, 0u);
    Edit_SetMode(EDIT_MODE_POLYGONS);
    // Beside the pointer the magnifier covers its box's inside.
    EXPECT_GT(MagnifierDifference(400, 300, "first_editor_magnifier"), 3000);
    // Over its box (x above 650, y below 350) it is not drawn at all.
    EXPECT_EQ(MagnifierDifference(700, 300, "first_editor_no_magnifier"), 0);
}

TEST_F(FirstEditorDrawGl, TheHoverLabelAndTheSelectedEntitysPreviewStandInTheObjectView) {
    // An entity of the level that has a picture.
    int32_t chosen = -1;
    for (int32_t i = 0; i < numEntities && chosen < 0; i++) {
        if (!Edit_PreviewHidden(G_DefOf(entities[i])) && G_DefOf(entities[i]).spriteCount > 0) {
            chosen = i;
        }
    }
    ASSERT_GE(chosen, 0);
    Edit_CentreView(entities[chosen].x, entities[chosen].y);
    Edit_EntityPanel(entities[chosen], chosen);
    editEntityClipboard = entities[chosen];
    editPanelPreview = 1;
    // The pointer on the entity: it stands at screen (400, 400).
    inputPointerX = 400;
    inputPointerY = 400;
    Edit_UpdateMouse();
    ASSERT_EQ(editHoverEntity, chosen);
    Draw();
    SaveArtifact("first_editor_hover_preview");
    // The label's panel above the pointer holds its name in the GUI colour.
    int labelGreen = 0;
    for (int y = 402; y < 430; y++) {
        for (int x = 340; x < 460; x++) {
            TestPixel p = ReadPixel(x, y);
            labelGreen += p.g > 120 && p.r < 100 ? 1 : 0;
        }
    }
    EXPECT_GT(labelGreen, 20) << "the hover label";
    // The entity's picture in the preview box at the panel's right.
    EXPECT_GT(CountLit(560, 16, 224, 168), 200) << "the preview";
}

// The information computer's panel: its message rows are text fields whose
// label is the one-character filler of "*trigtarg"; drawn, it would
// stand 150 units left of each field, over the title and the rows beside.
// No button of the panel covers another.
TEST_F(FirstEditorDrawGl, TheInformationComputersPanelDrawsNoFillerLabels) {
    int32_t computer = -1;
    for (int32_t i = 0; i < numMapTriggers && computer < 0; i++) {
        computer = mapTriggers[i].type == TRIGGER_INFOCOMP ? i : -1;
    }
    ASSERT_GE(computer, 0);
    ASSERT_GT(numMapMessages, 0);
    mapTriggers[computer].link = 0;
    Edit_TriggerPanel(computer);
    inputPointerX = 400;
    inputPointerY = 400;
    Edit_UpdateMouse();
    Draw();
    SaveArtifact("first_editor_infocomp_panel");
    const std::vector<uint8_t> drawn = ReadFrame();
    int32_t fields = 0;
    for (int32_t b = 0; b < numEditButtons; b++) {
        if (editButtons[b].kind == EDIT_KIND_TEXT_FIELD) {
            EXPECT_LE(strlen(editButtons[b].label), 1u) << editButtons[b].label;
            editButtons[b].label[0] = 0;
            fields++;
        }
    }
    EXPECT_GE(fields, 8);
    Draw();
    EXPECT_LT(ChangedBox(drawn, ReadFrame()).right, 0) << "a field's filler label was drawn";
    for (int32_t a = editBaseButtons; a < numEditButtons; a++) {
        for (int32_t b = a + 1; b < numEditButtons; b++) {
            const GuiItem& p = editButtons[a];
            const GuiItem& q = editButtons[b];
            bool overlap = p.x < q.x + q.w && q.x < p.x + p.w && p.y < q.y + q.h && q.y < p.y + p.h;
            EXPECT_FALSE(overlap) << p.label << " (" << p.x << ", " << p.y << ") and " << q.label << " (" << q.x
                                  << ", " << q.y << ")";
        }
    }
}

// The detailed layer rows of the properties page: each arrow pair's label
// stands in the gap before its decrease arrow, clear of the pair (and the
// value it shows) before it.
TEST_F(FirstEditorDrawGl, TheLayerRowsLabelsStandClearOfThePairBeforeThem) {
    Edit_SetMode(EDIT_MODE_PROPERTIES);
    ASSERT_EQ(editMode, EDIT_MODE_PROPERTIES);
    Draw();
    SaveArtifact("first_editor_layer_rows");
    // The first row's pairs, left to right.
    std::vector<int32_t> downs;
    for (int32_t b = 0; b < numEditButtons; b++) {
        const GuiItem& item = editButtons[b];
        if (item.kind == EDIT_KIND_STEP_DOWN && item.param >= EDIT_CMD_LAYER_VALUE0 &&
            item.param < EDIT_CMD_LAYER_VALUE0 + 4) {
            downs.push_back(b);
        }
    }
    ASSERT_EQ(downs.size(), 4u);
    std::sort(downs.begin(), downs.end(), [](int32_t a, int32_t b) { return editButtons[a].x < editButtons[b].x; });
    const std::vector<uint8_t> drawn = ReadFrame();
    int previousEnd = 0;
    for (int32_t b : downs) {
        GuiItem& down = editButtons[b];
        // Its increase arrow: the step-up button of the same command.
        int32_t up = -1;
        for (int32_t k = 0; k < numEditButtons; k++) {
            up = editButtons[k].kind == EDIT_KIND_STEP_UP && editButtons[k].param == down.param ? k : up;
        }
        ASSERT_GE(up, 0);
        char text[sizeof(down.label)];
        Str_Copy(text, down.label, sizeof(text));
        down.label[0] = 0;
        Draw();
        FrameBox label = ChangedBox(drawn, ReadFrame(), down.y, down.y + down.h);
        Str_Copy(down.label, text, sizeof(down.label));
        ASSERT_GE(label.right, 0) << text << ": no label drawn";
        EXPECT_GT(label.left, previousEnd) << text;
        EXPECT_LT(label.right, down.x) << text;
        previousEnd = editButtons[up].x + editButtons[up].w;
    }
    EXPECT_LE(previousEnd, 800);
}

}  // namespace
