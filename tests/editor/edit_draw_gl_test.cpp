// The editor screen drawn for real at 800 x 600 and probed: the grid,
// trigger outlines by type and link, the selected trigger's cross, the
// status band and the magnifier. The pictures are kept for a person to
// look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/script/script.h"
#include "platform/text/text.h"
#include "render/render.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/test_paths.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"

namespace {

class EditDrawGl : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        StartDemoGraphics();
        LoadTestWorld();
        ASSERT_TRUE(Script_Load("script/game/graphics.txt", SCRIPT_DATA));
        GL_LoadFont();
        GUI_LoadPictures();
        std::string strings = std::string(testSourceDir) + "/content/plixo2/script/gui/gui_editor.txt";
        ASSERT_TRUE(Script_Load(strings.c_str(), SCRIPT_PLAIN));
        G_SetColor(cfgGuiColor, 0.0f, 1.0f, 0.0f);
        Edit_Init();
        editActive = 1;
        Edit_Activate();
        cameraX = cameraY = 0;
        players[0].x = players[1].x = 40.0f;
        players[0].y = players[1].y = 40.0f;
        numMapTriggers = 0;
    }
    // Whether a pixel within one of (x, y) has the colour.
    ::testing::AssertionResult ColourNear(int x, int y, int r, int g, int b) {
        TestPixel best = ReadPixel(x, y);
        int bestError = 1 << 30;
        for (int dy = -1; dy <= 1; dy++) {
            for (int dx = -1; dx <= 1; dx++) {
                TestPixel p = ReadPixel(x + dx, y + dy);
                int error = std::abs(p.r - r) + std::abs(p.g - g) + std::abs(p.b - b);
                if (error < bestError) {
                    bestError = error;
                    best = p;
                }
            }
        }
        return PixelNear(best, r, g, b, 12);
    }
    int CountPixels(int x, int y, int w, int h, bool (*match)(const TestPixel&)) {
        int n = 0;
        for (int py = y; py < y + h; py++) {
            for (int px = x; px < x + w; px++) {
                n += match(ReadPixel(px, py)) ? 1 : 0;
            }
        }
        return n;
    }
    static bool GridGrey(const TestPixel& p) {
        return std::abs(p.r - 51) < 8 && std::abs(p.g - 51) < 8 && std::abs(p.b - 51) < 8;
    }
    static bool GuiGreen(const TestPixel& p) { return p.g > 150 && p.r < 80 && p.b < 80; }
    // The band's light ends are pale blue; its glass, and the green text
    // drawn on the glass, hold little blue.
    static bool BandLight(const TestPixel& p) { return p.b > 100; }
};

TEST_F(EditDrawGl, TheObjectViewShowsTriggersByTypeAndLinkOverTheGrid) {
    AddTestTrigger(TRIGGER_EXIT, 100, 250, 228, 378, 1, 0);
    AddTestTrigger(TRIGGER_WATER, 260, 250, 388, 378, 0, 0);
    AddTestTrigger(TRIGGER_ALWAYS, 420, 250, 548, 378, 0, 0);
    int32_t linked = AddTestTrigger(TRIGGER_ALWAYS, 580, 250, 708, 378, 1, 0);
    mapTriggers[linked].linkClass = LNK_TRIGGER;
    int32_t selected = AddTestTrigger(TRIGGER_TRIGGER, 300, 420, 400, 520, 0, 0);
    Edit_TriggerPanel(selected);
    Str_Copy(editStatus, "Trigger defined", sizeof(editStatus));
    inputPointerX = 760;
    inputPointerY = 560;
    Edit_Draw(false);
    SaveArtifact("editor_triggers");

    // Unselected outlines at half brightness, two units wide.
    EXPECT_TRUE(ColourNear(100, 300, 127, 127, 0)) << "exit";
    EXPECT_TRUE(ColourNear(260, 300, 25, 25, 127)) << "water";
    EXPECT_TRUE(ColourNear(420, 300, 127, 0, 0)) << "unlinked always";
    EXPECT_TRUE(ColourNear(580, 300, 127, 0, 127)) << "linked always";
    // The selected trigger in full and its centre cross.
    EXPECT_TRUE(ColourNear(300, 470, 255, 0, 0)) << "selected";
    EXPECT_TRUE(ColourNear(350, 470, 0, 255, 255)) << "cross";
    EXPECT_FALSE(ColourNear(350, 440, 0, 255, 255)) << "the cross is small";
    // A vertical grid line in an empty part of the map view.
    EXPECT_TRUE(ColourNear(32, 456, 51, 51, 51)) << "grid";
    EXPECT_GT(CountPixels(24, 440, 16, 32, GridGrey), 10);
    // The status text in the GUI colour on its band.
    EXPECT_GT(CountPixels(4, 582, 120, 16, GuiGreen), 30);
    // The panel's header names the type and the index.
    EXPECT_GT(CountPixels(180, 170, 100, 16, GuiGreen), 30);
}

TEST_F(EditDrawGl, TheMagnifierStandsAsideOfThePointer) {
    Edit_SetMode(EDIT_MODE_POLYGONS);
    // The magnifier copies the polygons only: over an empty level it is a
    // black square hiding the grid where it stands.
    inputPointerX = 100;
    inputPointerY = 300;
    Edit_Draw(false);
    EXPECT_GT(CountPixels(8, 208, 136, 136, GridGrey), 200) << "no magnifier on the left";
    EXPECT_EQ(CountPixels(656, 208, 136, 136, GridGrey), 0) << "the magnifier on the right";
    inputPointerX = 700;
    Edit_Draw(false);
    SaveArtifact("editor_magnifier");
    EXPECT_EQ(CountPixels(8, 208, 136, 136, GridGrey), 0) << "the magnifier on the left";
    EXPECT_GT(CountPixels(656, 208, 120, 136, GridGrey), 200) << "no magnifier on the right";
}

// The status band's ends are light: the status stands on its dark glass
// between them, its first and last letters as readable as the rest, for a
// short status and for the widest one the band takes.
TEST_F(EditDrawGl, TheStatusStandsClearOfTheBandsLightEnds) {
    // What a level cut on load of every kind lost: the status says as much
    // of it as the band takes.
    for (int32_t kind = 0; kind < MAP_CUT_KINDS; kind++) {
        Map_NoteCut(kind);
    }
    Edit_SayWhatWasCut();
    const std::string cut = editStatus;
    for (const std::string& status : {std::string("Editor activated"), cut}) {
        SCOPED_TRACE(status);
        Str_Copy(editStatus, status.c_str(), sizeof(editStatus));
        inputPointerX = 400;
        inputPointerY = 300;
        Edit_Draw(false);
        // The text's columns, between the band's light top and bottom rims.
        int first = -1, last = -1;
        for (int x = 0; x < 800; x++) {
            if (CountPixels(x, 586, 1, 11, GuiGreen) > 0) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        ASSERT_GE(first, 0) << "no status drawn";
        EXPECT_EQ(CountPixels(first, 586, 8, 11, BandLight), 0) << "the first letter on the light end";
        EXPECT_EQ(CountPixels(last - 7, 586, 8, 11, BandLight), 0) << "the last letter on the light end";
    }
    SaveArtifact("editor_status");
    // The widest status reaches the band's right part.
    EXPECT_GT(GL_TextWidth(cut.c_str(), 0), 600) << cut;
}

}  // namespace
