// The demo's intermission as a player sees it: its two ways on are plates
// of their own pictures, large and bright against the green hall, one
// above the other below the doorway, with the pointer put on the way to
// the next level.
#include <GL/gl.h>

#include <gtest/gtest.h>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "tests/first/support/first_gl_game.h"
#include "tests/support/gl_fixture.h"
#include "world/map.h"

namespace {

class FirstIntermissionGl : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        StartDemoGraphics();
        // The mouse idle: the sequence puts the pointer on its first button.
        ASSERT_TRUE(StartFirstDemoSequences());
        Seq_Load("intermission");
        Seq_SetButtonCursor(true);
    }

    // Pixels of the plate's box, looked at every second unit, whose every
    // channel is bright (pale words) or whose brightest is low (the plate
    // behind them): the words read whatever lies behind the plate.
    static void CountPixels(const GuiItem& plate, int* bright, int* dark) {
        *bright = *dark = 0;
        for (int y = plate.y; y < plate.y + plate.h; y += 2) {
            for (int x = plate.x; x < plate.x + plate.w; x += 2) {
                TestPixel p = ReadPixel(x, y);
                *bright += p.r > 190 && p.g > 190 && p.b > 190 ? 1 : 0;
                *dark += p.r < 130 && p.g < 130 && p.b < 130 ? 1 : 0;
            }
        }
    }
};

TEST_F(FirstIntermissionGl, TheWaysOnAreLargeBrightPlatesAndThePointerStartsOnTheNextLevel) {
    ASSERT_EQ(numSeqButtons, 2);
    const GuiItem& next = seqButtons[0];
    const GuiItem& menu = seqButtons[1];
    EXPECT_EQ(next.param, SEQ_ACTION_MAP);
    EXPECT_EQ(menu.param, SEQ_ACTION_MENU);
    for (const GuiItem* plate : {&next, &menu}) {
        EXPECT_EQ(plate->kind, SEQ_KIND_PICTURE_BUTTON) << plate->id;
        EXPECT_GE(plate->w, 200) << plate->id;
        EXPECT_GE(plate->h, 40) << plate->id;
        // Below the hall's doorway, whose foot is 180 units up the screen.
        EXPECT_GE(plate->y, 0) << plate->id;
        EXPECT_LE(plate->y + plate->h, 180) << plate->id;
    }
    EXPECT_GE(next.y, menu.y + menu.h + 16) << "room between the plates";
    EXPECT_EQ(Seq_HoveredButton(), 0);

    GL_BeginFrame();
    Seq_Draw(false);
    ASSERT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    SaveArtifact("first_intermission_plates");
    for (const GuiItem* plate : {&next, &menu}) {
        int bright = 0, dark = 0;
        CountPixels(*plate, &bright, &dark);
        EXPECT_GT(bright, 150) << plate->id;
        EXPECT_GT(dark, 1000) << plate->id;
    }

    // Down lights the menu's plate; the way on, taken once the screen is
    // up, enters the yard.
    Seq_SelectButton(1);
    EXPECT_EQ(Seq_HoveredButton(), 1);
    Seq_SelectButton(-1);
    ASSERT_EQ(Seq_HoveredButton(), 0);
    ASSERT_TRUE(ShowSequenceWhole());
    Seq_ActivateButton();
    EXPECT_STREQ(mapName, "Level_1-B");
    EXPECT_FALSE(seqActive);
}

}  // namespace
