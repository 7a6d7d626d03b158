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

TEST_F(FirstSequenceTooltipGl, EveryButtonsTooltipStandsBesideIt) {
    int32_t looked = ExpectSequenceTooltipsBesideTheirButtons(Draw, "first_sequence_tooltips_", [] {
        GL_BeginFrame();
        GUI_DrawTooltip();
    });
    EXPECT_GT(looked, 5);
}

}  // namespace
