// The HUD frame: what promotion mode hides, the pause and game-over boxes,
// the level title and the letterbox of a camera focus, and the white flash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "game/game.h"
#include "game/player.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "tests/effects/hud_test_support.h"
#include "world/map.h"

namespace {

class HudFrameTest : public HudTest {
protected:
    static bool Shows(const std::string& text) {
        std::vector<std::string> texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_F(HudFrameTest, PromotionModeHidesThePanelsThenThePointersToo) {
    struct Case {
        uint8_t promo;
        bool pointer;
        bool panels;
    } cases[] = {{0, true, true}, {1, true, false}, {2, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE((int)c.promo);
        sysPromo = c.promo;
        DrawRecorder::Clear();
        G_DrawHud(false);
        EXPECT_EQ(CallsWith("imageRegion", GUI_PIC_MOUSE_AIM).size(), c.pointer ? 1u : 0u);
        EXPECT_EQ(!CallsWith("imageRegion", GUI_PIC_OVERLAY_BASE).empty(), c.panels);
    }
    // Screen captures leave the pointers out.
    sysPromo = 0;
    DrawRecorder::Clear();
    G_DrawHud(true);
    EXPECT_TRUE(CallsWith("imageRegion", GUI_PIC_MOUSE_AIM).empty());
}

TEST_F(HudFrameTest, PauseAndGameOverEachHaveTheirBox) {
    sysPaused = 1;
    G_DrawHud(false);
    EXPECT_TRUE(Shows("PAUSED"));
    EXPECT_FALSE(Shows("GAME OVER"));
    sysPaused = 0;
    players[0].health = 0;
    playerStates[0].deathFadeEnd = gameClocks[CLOCK_REAL];
    DrawRecorder::Clear();
    G_DrawHud(false);
    EXPECT_TRUE(Shows("GAME OVER"));
    // The dead player's HUD is gone and the view has gone black.
    EXPECT_FALSE(Shows("0"));
    std::vector<DrawCall> black = DrawRecorder::Find("rect");
    ASSERT_EQ(black.size(), 1u);
    EXPECT_EQ(black[0].args, (std::vector<double>{0, 0, 800, 600, 0, 0, 0, 1}));
}

TEST_F(HudFrameTest, TheTitleFadesInAndOutOverTheFirstThreeSeconds) {
    Str_Copy(mapTitle, "Demo Street", sizeof(mapTitle));
    mapHasTitle = 1;
    struct Case {
        uint32_t now;
        double alpha;  // -1: not shown
    } cases[] = {{150, 0.5}, {300, 1.0}, {2000, 1.0}, {2500, 0.5}, {3000, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        SetNow(c.now);
        DrawRecorder::Clear();
        G_DrawHud(true);
        const DrawCall* title = nullptr;
        for (const DrawCall& call : DrawRecorder::Calls()) {
            if (call.name == "text" && call.text == "Demo Street") {
                title = &call;
            }
        }
        if (c.alpha < 0) {
            EXPECT_EQ(title, nullptr);
            continue;
        }
        ASSERT_NE(title, nullptr);
        EXPECT_NEAR(title->args[6], c.alpha, 1e-4);
        EXPECT_EQ(title->args[1], 78.0);
    }
    // "Untitled" levels show none.
    mapHasTitle = 0;
    SetNow(1000);
    DrawRecorder::Clear();
    G_DrawHud(true);
    EXPECT_FALSE(Shows("Demo Street"));
}

TEST_F(HudFrameTest, ACameraFocusHidesTheHudBehindLetterboxBars) {
    const uint32_t now = gameClocks[CLOCK_REAL];
    gameFocusEndTime = now + 1000;
    G_DrawHud(false);
    EXPECT_TRUE(CallsWith("imageRegion", GUI_PIC_MOUSE_AIM).empty());
    EXPECT_TRUE(CallsWith("imageRegion", GUI_PIC_OVERLAY_BASE).empty());
    std::vector<DrawCall> bars = CallsWith("imageRegion", GUI_PIC_OVERLAY_CELL);
    ASSERT_EQ(bars.size(), 2u);
    // Fully in: the lower bar from 0, the upper one down to 536; the
    // pattern scrolls a tenth of a repeat every 20 ms.
    EXPECT_EQ(bars[0].args[2], 0.0);
    EXPECT_EQ(bars[1].args[2], 536.0);
    EXPECT_NEAR(bars[0].args[5], (double)(now % 2000) / 200.0, 1e-4);
    EXPECT_NEAR(bars[0].args[7] - bars[0].args[5], 9.375, 1e-4);

    // In its last 200 ms the HUD comes back and the bars slide out.
    SetNow(now + 900);
    DrawRecorder::Clear();
    G_DrawHud(false);
    bars = CallsWith("imageRegion", GUI_PIC_OVERLAY_CELL);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].args[2], -32.0);
    EXPECT_EQ(bars[1].args[2], 568.0);
    EXPECT_FALSE(CallsWith("imageRegion", GUI_PIC_OVERLAY_BASE).empty());
}

TEST_F(HudFrameTest, TheFlashIsAdditiveWhiteAndDecaysWithTheFrameTime) {
    fxScreenFlash = 0.8f;
    sysFrameMs = 50;
    G_DrawScreenFlash();
    std::vector<std::string> names = DrawRecorder::Names();
    EXPECT_EQ(names, (std::vector<std::string>{"blend", "rect", "blend"}));
    std::vector<DrawCall> quad = DrawRecorder::Find("rect");
    EXPECT_NEAR(quad[0].args[7], 0.5, 1e-5);  // at most half white
    EXPECT_EQ(DrawRecorder::Find("blend")[0].args[0], 1.0);
    EXPECT_NEAR(fxScreenFlash, 0.7f, 1e-5);
    // The white-out whitens the screen fully at its end.
    fxScreenFlash = 0.0f;
    gameFadeOut = 1;
    gameFadeOutEnd = gameClocks[CLOCK_WORLD];
    DrawRecorder::Clear();
    G_DrawScreenFlash();
    EXPECT_NEAR(DrawRecorder::Find("rect")[0].args[7], 1.0, 1e-5);
}

TEST_F(HudFrameTest, InSplitScreenEachPointerStaysInItsHalf) {
    numPlayers = 2;
    players[1].health = 100;
    glViewIndex = 2;
    playerStates[1].aimState[0] = 300;
    playerStates[1].aimState[1] = 120;
    G_DrawPlayerPointer(1);
    std::vector<DrawCall> scissor = DrawRecorder::Find("scissor");
    ASSERT_EQ(scissor.size(), 1u);
    EXPECT_EQ(scissor[0].args, (std::vector<double>{0, 0, 800, 300, 1}));
    EXPECT_EQ(DrawRecorder::Find("scissorOff").size(), 1u);
    std::vector<DrawCall> turn = DrawRecorder::Find("pushRotate");
    ASSERT_EQ(turn.size(), 1u);
    EXPECT_EQ(turn[0].args, (std::vector<double>{300, 120, 0}));
    // The cross is centred on the point.
    EXPECT_EQ(CallsWith("imageRegion", GUI_PIC_MOUSE_AIM)[0].args[1], -16.0);
}

}  // namespace
