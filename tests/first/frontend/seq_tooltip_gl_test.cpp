// The demo's sequences as a player meets them: each button's tooltip
// stands level with its button and covers no words of the sequence's
// other buttons and texts (the title's START over its MENU, the intro's GO
// over the key hint below it).
#include <GL/gl.h>

#include <gtest/gtest.h>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "tests/first/support/first_gl_game.h"
#include "tests/frontend/tooltip_frame_check.h"
#include "tests/support/gl_fixture.h"

namespace {

class FirstSequenceTooltipGl : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        StartDemoGraphics();
        ASSERT_TRUE(StartFirstDemoSequences());
        guiActive = 0;
        sysPromo = 0;
    }

    // A frame a while into the sequence, its ramps standing still.
    static void Draw() {
        gameClocks[CLOCK_REAL] = 9000;
        sysFrameMs = 0;
        GL_BeginFrame();
        Seq_Draw(false);
    }
};

// The title's Menu, a word on a band, lights up and shows its tooltip
// wherever the pointer stands on the band, as START does anywhere on its
// picture: its ends and its top reach past the word.
TEST_F(FirstSequenceTooltipGl, TheTitlesMenuLightsUpAnywhereOnItsBand) {
    Seq_Load("start");
    int32_t menu = -1;
    for (int32_t i = 0; i < numSeqButtons; i++) {
        menu = seqButtons[i].param == SEQ_ACTION_MENU ? i : menu;
    }
    ASSERT_GE(menu, 0);
    const GuiItem item = seqButtons[menu];
    Draw();
    const std::vector<uint8_t> unlit = ReadFrame();
    struct Spot {
        const char* where;
        int32_t x, y;
    } spots[] = {{"its word", item.x + item.w / 2, item.y + item.h / 2},
                 {"the band's left end", item.x - GUI_BAR_REACH + 1, item.y + item.h / 2},
                 {"the band's right end", item.x + item.w + GUI_BAR_REACH - 1, item.y + item.h / 2},
                 {"the band's top", item.x + item.w / 2, item.y + (int32_t)guiSelectImage.fileHeight - 1}};
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.where);
        // The pointer moves onto the band, as the mouse moves it.
        inputPointerX = s.x;
        inputPointerY = s.y;
        Seq_SetButtonCursor(false);
        ASSERT_TRUE(guiHovering);
        EXPECT_EQ(guiHoverItem.id, item.id);
        // Lit: the selection bar's bright rim at the band's end; and the
        // tooltip drawn.
        std::vector<uint8_t> plain;
        FrameBox tip = ShownTooltipBox(Draw, "", &plain);
        EXPECT_GE(tip.right, 0) << "no tooltip";
        TestPixel rim = Texel(plain, 800, item.x - GUI_BAR_REACH + 1, item.y + 10);
        TestPixel was = Texel(unlit, 800, item.x - GUI_BAR_REACH + 1, item.y + 10);
        EXPECT_GT(rim.g, was.g + 60) << (int)rim.g << " unlit " << (int)was.g;
        guiHovering = 0;
        guiHoverItem.id = -1;
    }
    // Past the band: nothing.
    inputPointerX = item.x - GUI_BAR_REACH - 2;
    inputPointerY = item.y + item.h / 2;
    Seq_SetButtonCursor(false);
    EXPECT_FALSE(guiHovering && guiHoverItem.id == item.id);
}

TEST_F(FirstSequenceTooltipGl, EveryButtonsTooltipStandsBesideIt) {
    int32_t looked = ExpectSequenceTooltipsBesideTheirButtons(Draw, "first_sequence_tooltips_", [] {
        GL_BeginFrame();
        GUI_DrawTooltip();
    });
    EXPECT_GT(looked, 5);
}

}  // namespace
