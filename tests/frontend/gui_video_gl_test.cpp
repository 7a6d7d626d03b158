// The video page's accept on a real window: another mode resizes the
// window, another upscale only re-creates the upscaling buffer.
#include <gmock/gmock.h>

#include <cstdlib>

#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "tests/frontend/gui_test_support.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_support.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class GuiVideoGl : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The skip leaves SetUp at once, so nothing below runs without a display.
        if (!getenv("DISPLAY")) {
            GTEST_SKIP() << "no display";
        }
        ASSERT_TRUE(OS_InitVideo());
        Cfg_RegisterVariables();
        Script_Load((std::string(testSourceDir) + "/content/plixo2/script/gui/gui_menu.txt").c_str(), SCRIPT_PLAIN);
        // These must be set before the window is created, as it takes its mode and size from them.
        Cfg_Set("vid_windowmode", 0, "");
        Cfg_Set("vid_width", 800, "");
        Cfg_Set("vid_height", 600, "");
        ASSERT_TRUE(Sys_CreateWindow());
        OS_ShowWindow();
        ASSERT_TRUE(OS_GL_CreateContext());
        ASSERT_TRUE(OS_GL_MakeCurrent());
        GL_Init();
        sysBooting = 0;
        // Filled by hand so that mode 1 is 1024 by 768 whatever the display offers.
        vidModes[0] = {800, 600, 0};
        vidModes[1] = {1024, 768, 0};
        numVidModes = 2;
    }

    // Takes things down in the reverse order: the GL objects need the context, and the context
    // needs the window. GoogleTest runs this after a skipped SetUp too, so the calls must bear
    // having nothing to release.
    void TearDown() override {
        GL_Shutdown();
        OS_GL_DeleteContext();
        OS_DestroyWindow();
        OS_ShutdownVideo();
        EngineTest::TearDown();
    }

    static void OpenVideoPage() {
        guiActive = 1;
        // The page to come back to: accepting returns to the setup page.
        guiPage = GUI_PAGE_SETUP;
        GUI_OpenMenu(GUI_PAGE_VIDEO, false, true, true);
    }

    static int32_t ClientWidth() {
        int32_t rect[4];
        OS_WindowClientRect(rect);
        return rect[2];
    }
};

TEST_F(GuiVideoGl, AnotherModeResizesTheWindowAndAnotherUpscaleOnlyItsBuffer) {
    // Expected values are relative to this, so the default upscale may change without touching the
    // test.
    int32_t upscale = vidUpscale;
    OpenVideoPage();
    ActivateItemOf(GUI_KIND_ARROW_RIGHT, GUI_SET_UPSCALE);
    ActivateItemOf(GUI_KIND_PAIR_LEFT, GUI_ACTION_ACCEPT_VIDEO);
    EXPECT_EQ(guiPage, GUI_PAGE_SETUP);
    EXPECT_EQ(vidUpscale, upscale + 1);
    EXPECT_EQ(ClientWidth(), 800);
    // The upscale alone must not take the resizing path; the second half, where the message does
    // appear, shows that this check can fail.
    EXPECT_THAT(ReadLog(), Not(HasSubstr("Changing game window dimensions...")));
    EXPECT_THAT(ReadTextFile("user/System.PLIXO2.cfg"), HasSubstr("CVAR vid_upscale " + std::to_string(upscale + 1)));

    OpenVideoPage();
    ActivateItemOf(GUI_KIND_VIDEO_MODE, 1);
    ActivateItemOf(GUI_KIND_PAIR_LEFT, GUI_ACTION_ACCEPT_VIDEO);
    EXPECT_THAT(ReadLog(), HasSubstr("Changing game window dimensions...\n"));
    EXPECT_EQ(vidWidth, 1024);
    // Asks the window itself, since vidWidth could change without the window following.
    EXPECT_EQ(ClientWidth(), 1024);
    EXPECT_THAT(ReadTextFile("user/System.PLIXO2.cfg"), HasSubstr("CVAR vid_width 1024\nCVAR vid_height 768\n"));
}

}  // namespace
