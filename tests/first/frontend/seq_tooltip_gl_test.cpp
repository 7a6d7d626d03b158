// The demo's sequences as a player meets them: each button's tooltip
// stands level with its button and covers no words of the sequence's
// other buttons and texts (the title's START over its MENU, the intro's GO
// over the key hint below it).
#include <GL/gl.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "tests/first/support/demo_game.h"
#include "tests/frontend/tooltip_frame_check.h"
#include "tests/support/gl_fixture.h"

namespace {

class FirstSequenceTooltipGl : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        StartDemoGraphics();
        ASSERT_TRUE(LoadDemoGame());
        GUI_Init();
        sysRealClock = 100000;
        inputMouseShowUntil = 0;
        guiActive = 0;
        sysPromo = 0;
        Cfg_Set("map_nextmap", 0, "Level_1-B");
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
    int32_t looked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SYS_DATA_FOLDER "script/sequences")) {
        if (entry.path().extension() != ".txt") {
            continue;
        }
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        Seq_Load(name.c_str());
        std::vector<FrameBox> boxes = DrawnBoxes(Draw, seqButtons, numSeqButtons);
        std::vector<FrameBox> texts = DrawnBoxes(Draw, seqTexts, numSeqTexts);
        std::vector<KeptClearBox> kept;
        for (int32_t i = 0; i < (int32_t)texts.size(); i++) {
            kept.push_back({std::string("the text ") + seqTexts[i].label, texts[i]});
        }
        looked += ExpectTooltipsBesideTheirItems(
            Draw,
            [](int32_t i) {
                inputPointerX = seqButtons[i].x + seqButtons[i].w / 2;
                inputPointerY = seqButtons[i].y + seqButtons[i].h / 2;
                GUI_HoverItems(seqButtons, numSeqButtons);
                return guiHovering && guiHoverItem.id == seqButtons[i].id;
            },
            seqButtons, numSeqButtons, boxes, kept, "first_sequence_tooltips_" + name, [] {
                GL_BeginFrame();
                GUI_DrawTooltip();
            });
    }
    EXPECT_GT(looked, 5);
}

}  // namespace
