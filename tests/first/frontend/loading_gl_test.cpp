// The first game's loading screen: its words, the player's line, the
// start-up bar of four stages and a screen that holds only the notices.
#include <GL/gl.h>

#include <gmock/gmock.h>

#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "tests/support/gl_fixture.h"

namespace {

TEST(FirstLoadingBar, EachStageFillsFromTheEndOfTheStageBefore) {
    struct Case {
        int32_t stage, step, steps;
        int32_t width;
    };
    const Case cases[] = {
        {2, 5, 10, 214}, {0, 0, 6, 0},  {0, 3, 6, 14},   {0, 6, 6, 28},    {1, 1, 3, 69},
        {3, 1, 1, 400},  {3, 0, 0, 400}, {1, 9, 4, 152}, {-1, 1, 2, 0}, {4, 1, 2, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GUI_LoadingBarWidth(c.stage, c.step, c.steps), c.width)
            << c.stage << " " << c.step << "/" << c.steps;
    }
}

class FirstLoadingGl : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        StartDemoGraphics();
        Script_Load("script/game/graphics.txt", SCRIPT_DATA);
        Cfg_Set("user_info", 0, "");
        numGuiNotices = 0;
    }

    // Draws a loading frame; whether it was presented.
    static bool Draw(int32_t stage, int32_t step, int32_t steps) {
        uint32_t swaps = OS_GL_SwapCount();
        GUI_DrawLoading(stage, step, steps);
        return OS_GL_SwapCount() == swaps + 1;
    }

    // Whether anything but black lies in the rectangle, looked at every
    // second unit.
    static bool Lit(int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; y += 2) {
            for (int x = x0; x < x1; x += 2) {
                TestPixel p = ReadPixel(x, y);
                if (p.r > 30 || p.g > 30 || p.b > 30) {
                    return true;
                }
            }
        }
        return false;
    }
};

// Once another program destroyed the window nothing is drawn for it.
TEST_F(FirstLoadingGl, AWindowAnotherProgramDestroyedGetsNoLoadingScreen) {
    sysBooting = 1;
    sysWindowGone = 1;
    EXPECT_FALSE(Draw(0, 0, 6));
    EXPECT_FALSE(Draw(2, 5, 10));
    sysWindowGone = 0;
    EXPECT_TRUE(Draw(0, 0, 6));
}

TEST_F(FirstLoadingGl, WhileStartingTheBarShowsTheStagesProgress) {
    sysBooting = 1;
    ASSERT_TRUE(Draw(2, 5, 10));
    SaveArtifact("first_loading_bar");
    // White up to 200 + 214, grey beyond, both seen through the frame's
    // tint.
    for (int x : {212, 300, 410}) {
        EXPECT_GT(ReadPixel(x, 209).r, 200) << x;
    }
    for (int x : {418, 500, 595}) {
        TestPixel p = ReadPixel(x, 209);
        EXPECT_TRUE(p.r > 90 && p.r < 150) << x << ": " << (int)p.r;
    }
    EXPECT_TRUE(Lit(200, 300, 300, 330)) << "LOADING";
    EXPECT_TRUE(Lit(200, 281, 300, 296)) << "Please wait...";
}

TEST_F(FirstLoadingGl, AfterStartingAMenuLoadShowsTheWordsButNoBar) {
    sysBooting = 0;
    ASSERT_TRUE(Draw(0, 0, 0));
    SaveArtifact("first_loading_menu");
    EXPECT_TRUE(Lit(200, 300, 300, 330));
    EXPECT_FALSE(Lit(190, 196, 610, 220)) << "no bar";
    // An empty player line draws nothing; a set one is centred on x 400.
    EXPECT_FALSE(Lit(300, 118, 500, 136));
    Cfg_Set("user_info", 0, "Player Tester");
    ASSERT_TRUE(Draw(0, 0, 0));
    EXPECT_TRUE(Lit(340, 118, 400, 136));
    EXPECT_TRUE(Lit(400, 118, 460, 136));
    EXPECT_FALSE(Lit(200, 118, 300, 136));
}

TEST_F(FirstLoadingGl, StageMinusOneHoldsOnlyTheNotices) {
    // Before a level load: the program has started.
    sysBooting = 0;
    ASSERT_TRUE(Draw(-1, 0, 0));
    SaveArtifact("first_loading_blank");
    EXPECT_FALSE(Lit(0, 0, 800, 600));
    sysRealClock = 100000;
    GUI_Notice("A notice", 0);
    GUI_StartNotice();
    sysRealClock += 500;
    ASSERT_TRUE(Draw(-1, 0, 0));
    SaveArtifact("first_loading_notice");
    EXPECT_TRUE(Lit(0, 0, 800, 600));
    EXPECT_TRUE(Lit(30, 40, 120, 70)) << "the pop-up";
    EXPECT_FALSE(Lit(200, 300, 300, 330)) << "no words";
}

}  // namespace
