// The GUI with real pictures: picture slots filled by text files, the
// menu start-up on the demo data, the loading screen probed in the window,
// and a start-up notice shown once loading ends.
#include <gmock/gmock.h>

#include <filesystem>

#include "frontend/gui.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "tests/platform/snd/snd_fixture.h"
#include "tests/support/gl_fixture.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

const TestColour kRed = {255, 0, 0, 255};
const TestColour kGreen = {0, 255, 0, 255};

class GuiPicturesGl : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        OpenWindow(800, 600);
        StartGraphics();
        sysBooting = 0;
        for (const char* name : {"one", "two", "three"}) {
            WriteFlatPicture(std::string(SYS_DATA_FOLDER "art/gui/") + name + ".tga", 32, 16, 24, kGreen);
        }
    }
};

TEST_F(GuiPicturesGl, ATextFilePlacesItsPicturesAtTheLineWhereTheyStand) {
    std::string text;
    for (int i = 0; i < 10; i++) {
        text += "Line " + std::to_string(i) + "\n";
    }
    text += "<i gui/one 5 3\n<c>\nRight 0\nRight 1\n<i gui/two 7 -2\nRight 2\n";
    WriteTextFile(SYS_DATA_FOLDER "script/gui/help_game.txt", text);
    GUI_BufferText("script/gui/help_game.txt");
    ASSERT_EQ(numGuiImages, 2);
    EXPECT_EQ(guiImages[0].x, 5);
    EXPECT_EQ(guiImages[0].y, 183);
    EXPECT_EQ(guiImages[0].image.fileWidth, 32u);
    EXPECT_EQ(guiImages[1].x, 7);
    EXPECT_EQ(guiImages[1].y, 34);
    // Picture lines are not text.
    EXPECT_EQ(guiTextLines[0], 10);
    EXPECT_EQ(guiTextLines[1], 3);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("[GUI_")));
}

TEST_F(GuiPicturesGl, EightSlotsAndAMissingPictureLeavesItsSlotFree) {
    GUI_LoadImage("gui/missing");
    EXPECT_EQ(numGuiImages, 0);
    EXPECT_THAT(ReadLog(), HasSubstr("**WARNING [GUI_LoadImage]: Image not found [value: gui/missing]"));
    for (int i = 0; i < GUI_MAX_IMAGES; i++) {
        GUI_LoadImage(i % 2 ? "gui/one" : "gui/two");
    }
    EXPECT_EQ(numGuiImages, GUI_MAX_IMAGES);
    // A ninth is ignored, without a word.
    std::string before = ReadLog();
    GUI_LoadImage("gui/three");
    GUI_LoadImage("gui/missing");
    EXPECT_EQ(numGuiImages, GUI_MAX_IMAGES);
    EXPECT_EQ(ReadLog(), before);

    // Opening a page frees them all.
    guiImages[3].x = 12;
    GUI_OpenMenu(GUI_PAGE_MAIN, false, false, false);
    EXPECT_EQ(numGuiImages, 0);
    EXPECT_EQ(guiImages[3].x, 0);
    EXPECT_EQ(guiImages[3].image.loaded, 0);
    EXPECT_EQ(guiImages[3].image.texture, 0u);
}

TEST_F(GuiPicturesGl, WhileTheGameLoadsOpeningAPageKeepsTheLoadingPictures) {
    GUI_LoadImage("gui/one");
    sysBooting = 1;
    GUI_OpenMenu(GUI_PAGE_MAIN, false, false, true);
    EXPECT_EQ(numGuiImages, 1);
}

class GuiStartGl : public GlTest {};

TEST_F(GuiStartGl, TheMenuStartsOnTheDemoDataWithoutAWarning) {
    StartDemoGraphics();
    GUI_PickLoadingImage();
    ASSERT_EQ(numGuiImages, 2);
    // The demo's loading pictures a quarter lit: the lit picture's frame
    // at the bottom, the dim backdrop's at the top.
    GUI_DrawLoading(1, 1, 2);
    SaveArtifact("loading_demo_pictures");
    EXPECT_TRUE(PixelNear(ReadPixel(400, 152), 0, 255, 120));
    // The dim frame (40, 60, 70) under the green foretaste at alpha 0.1125.
    EXPECT_TRUE(PixelNear(ReadPixel(400, 447), 35, 82, 76, 4));
    FakeClock::Install(40000);
    sysRealClock = 40000;
    // The challenge start-up reads the menu strings first.
    ASSERT_TRUE(Script_Load("script/gui/gui_menu.txt", SCRIPT_DATA));
    GUI_Init();

    EXPECT_EQ(guiActive, 0);
    EXPECT_EQ(guiPage, -1);
    EXPECT_EQ(guiPrevPage, -1);
    EXPECT_EQ(numGuiImages, 2);  // the loading pictures stay while loading
    EXPECT_EQ(guiItemTemplate.param, -200);
    EXPECT_EQ(guiItemTemplate.id, -100);
    EXPECT_EQ(guiItemTemplate.kind, -200);
    EXPECT_GT(numGuiItems, 0);  // the main page, built once
    for (int32_t i = 0; i < GUI_NUM_PICTURES; i++) {
        EXPECT_EQ(guiPictures[i].loaded, 1) << guiPictureNames[i];
    }
    EXPECT_STREQ(guiPictures[GUI_PIC_OVERLAY_MESSAGE].name, "gui/overlay_message");
    // The demo's three chapters, alone and in co-op.
    EXPECT_EQ(guiLists[0].count, 3);
    EXPECT_EQ(guiLists[1].count, 3);
    EXPECT_GT(glFontBase, 0u);
    EXPECT_EQ(inputMouseShowUntil, 40000u);
    EXPECT_EQ(guiTooltipShowTime, 40000u);
    EXPECT_EQ(guiNoticeTimes[7].start, 40000u);
    EXPECT_THAT(ReadLog(), HasSubstr("\t- Initializing GUI"));
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));

    GUI_DeleteInterfaceTextures();
    EXPECT_EQ(guiPictures[GUI_PIC_MENU_BOX].loaded, 0);
    EXPECT_EQ(numGuiImages, 0);
    FakeClock::Uninstall();
}

// ---------------------------------------------------------------------------
// Loading screen
// ---------------------------------------------------------------------------

class LoadingGl : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        OpenWindow(800, 600);
        StartGraphics();
        // A red backdrop and a green lit picture of 400 x 300: they stand
        // at (200, 150) .. (600, 450).
        WriteFlatPicture(SYS_DATA_FOLDER "art/gui/image_loading1.tga", 400, 300, 24, kRed);
        WriteFlatPicture(SYS_DATA_FOLDER "art/gui/image_loading2.tga", 400, 300, 24, kGreen);
        GUI_PickLoadingImage();
    }

    // Draws a loading frame; whether it was presented.
    static bool Draw(int32_t stage, int32_t step, int32_t steps) {
        uint32_t swaps = OS_GL_SwapCount();
        GUI_DrawLoading(stage, step, steps);
        return OS_GL_SwapCount() == swaps + 1;
    }
};

TEST_F(LoadingGl, ThePictureLightsUpFromTheBottomAsLoadingAdvances) {
    ASSERT_EQ(numGuiImages, 2);
    // The first step shows the backdrop; the soft edge at the bottom fades
    // out within 8 units.
    ASSERT_TRUE(Draw(0, 0, 10));
    EXPECT_TRUE(PixelNear(ReadPixel(400, 300), 255, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(400, 160), 255, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(100, 300), 0, 0, 0));

    // Halfway through the sprites: 90 of 400, the bottom 67 rows lit, the
    // rest red under a faint foretaste of green (alpha 0.1125).
    EXPECT_FALSE(Draw(1, 1, 2));  // the long loops draw every second call
    ASSERT_TRUE(Draw(1, 1, 2));
    SaveArtifact("loading_stage1_half");
    EXPECT_TRUE(PixelNear(ReadPixel(400, 155), 0, 255, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(400, 214), 0, 255, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(400, 300), 226, 29, 0, 6));
    TestPixel edge = ReadPixel(400, 221);  // inside the soft edge
    EXPECT_GT(edge.g, 40);
    EXPECT_LT(edge.g, 220);

    // The end: the whole lit picture, the edge of zero height.
    EXPECT_FALSE(Draw(3, 1, 1));
    ASSERT_TRUE(Draw(3, 1, 1));
    EXPECT_TRUE(PixelNear(ReadPixel(400, 300), 0, 255, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(205, 445), 0, 255, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(400, 455), 0, 0, 0));
    SaveArtifact("loading_done");
}

// Once another program destroyed the window nothing is drawn for it, at
// any step.
TEST_F(LoadingGl, AWindowAnotherProgramDestroyedGetsNoLoadingScreen) {
    sysWindowGone = 1;
    for (int32_t call = 0; call < 2; call++) {
        EXPECT_FALSE(Draw(0, 0, 10)) << call;
        EXPECT_FALSE(Draw(1, 1, 2)) << call;
    }
    sysWindowGone = 0;
    EXPECT_TRUE(Draw(0, 0, 10));
}

TEST_F(LoadingGl, AStepWithoutStepsCountsAsTheStartOfItsStage) {
    ASSERT_TRUE(Draw(2, 0, 0));
    // 152 of 400: the bottom 114 rows.
    EXPECT_TRUE(PixelNear(ReadPixel(400, 250), 0, 255, 0));
    TestPixel above = ReadPixel(400, 300);
    EXPECT_GT(above.r, 150);
}

TEST_F(LoadingGl, AfterStartUpAndForALevelLoadNoPictureShows) {
    ASSERT_TRUE(Draw(-1, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(400, 300), 0, 0, 0));
    sysBooting = 0;
    ASSERT_TRUE(Draw(0, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(400, 300), 0, 0, 0));
    ASSERT_TRUE(Draw(-1, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(400, 300), 0, 0, 0));
}

TEST_F(LoadingGl, WithoutTheBackdropTheLitPictureIsTheBackdrop) {
    std::filesystem::remove(SYS_DATA_FOLDER "art/gui/image_loading1.tga");
    GUI_PickLoadingImage();
    ASSERT_EQ(numGuiImages, 1);
    EXPECT_THAT(ReadLog(), HasSubstr("**WARNING [GUI_LoadImage]: Image not found [value: gui/image_loading1]"));
    ASSERT_TRUE(Draw(0, 0, 10));
    EXPECT_TRUE(PixelNear(ReadPixel(400, 300), 0, 255, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(400, 152), 0, 255, 0));
}

// ---------------------------------------------------------------------------
// Start-up
// ---------------------------------------------------------------------------

class StartUpGl : public GlTest {};

TEST_F(StartUpGl, AWarningDuringStartUpShowsWithItsSoundOnceLoadingHasEnded) {
    StartDemoGraphics();
    FakeClock::Install(60000);
    GL_BuildTextureTable();
    ASSERT_TRUE(Script_Load("script/game/game.txt", SCRIPT_DATA));
    Snd_Init();
    GUI_PickLoadingImage();
    ASSERT_TRUE(Script_Load("script/gui/gui_menu.txt", SCRIPT_DATA));
    GUI_Init();

    Sys_Warning("Something odd", "", "Test", "");
    ASSERT_EQ(numGuiNotices, 1);
    EXPECT_EQ(guiNoticeTimes[0].start, 0u);
    EXPECT_EQ(guiNoticeTimes[0].end, 5000u);

    FakeClock::Advance(3000);
    G_Init();
    EXPECT_EQ(sysBooting, 0);
    EXPECT_EQ(sysRealClock, FakeClock::Now());
    EXPECT_EQ(guiNoticeTimes[0].start, FakeClock::Now());
    EXPECT_EQ(guiNoticeTimes[0].end, FakeClock::Now() + 5000);
    EXPECT_EQ(numGuiImages, 0);  // the loading pictures are freed
    int achievements = 0;
    for (const SoundChannel& channel : sndChannels) {
        if (channel.sample == SND_GUI_ACHIEVEMENT && Plays(channel.channel)) {
            achievements++;
        }
    }
    EXPECT_EQ(achievements, 1);
    FakeClock::Uninstall();
}

}  // namespace
