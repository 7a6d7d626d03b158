// Sequence frames in a window: the dim overlay and the screen level, the
// camera cuts, where pictures stand and which pass draws them, the hover
// look of a picture button, and the counter's text.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "effects/effects.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/frontend/tooltip_frame_check.h"
#include "tests/support/gl_fixture.h"
#include "world/map.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const TestColour kWhite = {255, 255, 255, 255};
const TestColour kRed = {255, 0, 0, 255};

class SeqDrawGl : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        StartDemoGraphics();
        ASSERT_TRUE(Script_Load("script/gui/gui_menu.txt", SCRIPT_DATA));
        GUI_Init();
        GL_BuildTextureTable();
        ASSERT_TRUE(Script_Load("script/game/game.txt", SCRIPT_DATA));
        Script_LoadGameScripts();
        GL_LoadGameGraphics();
        G_InitTriggerTypes();
        ASSERT_NE(glFontBase, 0u);
        sysBooting = 0;
        sysRealClock = 50000;
        inputMouseShowUntil = 0;
        WriteFlatPicture(SYS_DATA_FOLDER "art/layers/test_white.tga", 64, 64, 24, kWhite);
        WriteFlatPicture(SYS_DATA_FOLDER "art/layers/test_red.tga", 32, 32, 24, kRed);
    }

    static void WriteSequence(const std::string& name, const std::string& lines) {
        WriteTextFile(std::string(SYS_DATA_FOLDER) + "script/sequences/" + name + ".txt",
                      "//PLIXO_START\nCVAR map_scheme BASE\nCVAR snd_song off\n" + lines + "PLIXO_END\n");
    }

    // A frame at that time of the sequence clock, with the ramps standing
    // still.
    static void DrawAt(uint32_t now) {
        gameClocks[CLOCK_REAL] = now;
        sysFrameMs = 0;
        Seq_Draw(true);
    }

    // The same frame as the screen shows it, buttons and all; the pointer
    // stays hidden (the mouse is idle) and no tooltip is due yet.
    static void ShowAt(uint32_t now) {
        gameClocks[CLOCK_REAL] = now;
        sysFrameMs = 0;
        Seq_Draw(false);
    }

    static bool White(int x, int y) { return PixelNear(ReadPixel(x, y), 255, 255, 255); }
    static bool Black(int x, int y) { return PixelNear(ReadPixel(x, y), 0, 0, 0); }
};

TEST_F(SeqDrawGl, TheViewDimDarkensThePictureAndSetsTheScreenLevel) {
    // A white square around the middle of the screen.
    WriteSequence("dim", "PICTURE 368 268 test_white.tga\nSEQFLAG DIM -1 -10 0.001\n");
    Seq_Load("dim");
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
    // The DIM ramp held at a quarter: black at alpha 0.75 over the white.
    seqViewState.dimLevel = 0.25f;
    seqViewState.dimTime = 1.0f;
    gameFadeLevel = 1.0f;
    DrawAt(100);
    SaveArtifact("sequence_dim_quarter");
    EXPECT_TRUE(PixelNear(ReadPixel(400, 300), 64, 64, 64, 6));
    EXPECT_FLOAT_EQ(gameFadeLevel, 0.25f);
    // At a level of 1 or more nothing is drawn and the level stays.
    seqViewState.dimLevel = 1.0f;
    seqViewState.dimTime = 90000.0f;
    gameFadeLevel = 0.6f;
    DrawAt(200);
    EXPECT_TRUE(White(400, 300));
    EXPECT_FLOAT_EQ(gameFadeLevel, 0.6f);
}

TEST_F(SeqDrawGl, ASceneAtTheIntegerLimitsIsDrawnWithoutOverflowing) {
    // Buttons placed by their right end and at the far left, a cut that
    // takes the camera to the far end of the integers: read and drawn, the
    // numbers stay within the integers (the sanitizer stops any overflow).
    WriteSequence("limits", "PICTURE 100 436 test_white.tga\n"
                            "SEQUENCE MENU -2147483648 100 Menu -1 _\n"
                            "SEQUENCE SEQ -2147483648 200 Again 1 limits\n"
                            "SEQUENCE TEXT_WHITE 2147483647 300 Far -2\n"
                            "SEQCUT 2147483647 -2147483648 100 1\n");
    Seq_Load("limits");
    ASSERT_EQ(numSeqButtons, 2);
    EXPECT_EQ(seqButtons[0].x, INT32_MIN);
    EXPECT_EQ(seqButtons[1].x, INT32_MIN);
    DrawAt(2000);
    DrawAt(2100);
    EXPECT_LE(cameraX, 0);
}

TEST_F(SeqDrawGl, ACutHoldsFromOneMillisecondAfterItsStart) {
    // The white square at 100..164 from the left, 100..164 from the
    // bottom, the red one at 384..416 and 84..116; the first cut moves the
    // view 200 right, the second 200 up and zooms 1.5 (its square, 2.25)
    // about the middle.
    WriteSequence("cuts", "PICTURE 100 436 test_white.tga\nPICTURE 384 484 test_red.tga\n"
                          "SEQCUT 200 0 100 1000\nSEQCUT 0 200 150 5000\nSEQCUT 0 0 100 0\n");
    Seq_Load("cuts");
    struct Look {
        uint32_t now;
        int x, y;  // a point inside the square
    };
    const Look looks[] = {{0, 132, 132}, {1000, 132, 132}, {1001, 332, 132}, {5000, 332, 132}};
    for (const Look& look : looks) {
        DrawAt(look.now);
        EXPECT_TRUE(White(look.x, look.y)) << look.now;
        EXPECT_TRUE(look.x == 132 ? Black(332, 132) : Black(132, 132)) << look.now;
    }
    // From 5001 ms: the square's centre (132, 332) lies 268 left and 32 up
    // of the middle, and so 603 left and 72 up after the zoom: off screen.
    // The red square's centre (400, 100) comes to the middle, 72 wide.
    DrawAt(5001);
    SaveArtifact("sequence_cut_zoomed");
    EXPECT_TRUE(Black(132, 332));
    EXPECT_TRUE(Black(132, 132));
    EXPECT_TRUE(PixelNear(ReadPixel(400, 300), 255, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(432, 332), 255, 0, 0));
    EXPECT_TRUE(Black(442, 300));
    EXPECT_TRUE(Black(400, 100));
    EXPECT_EQ(glViewScale, 1.0f / 2.25f);
    // A cut whose start is 0 never applies: only two were kept in use.
    EXPECT_EQ(numSeqCuts, 3);
}

TEST_F(SeqDrawGl, PicturesStandWhereTheirLinesPutThemInTheirPass) {
    // 0 behind the world, 1 over the world, 2 never drawn (pass 4), 3 moved
    // from 100 units left to its place at one unit a millisecond.
    WriteSequence("passes", "PICTURE 10 10 test_white.tga\nPICTURE 200 10 test_white.tga\n"
                            "PICTURE 400 10 test_white.tga\nPICTURE 600 10 test_white.tga\n"
                            "SEQFLAG FRONT 1 1 0\nSEQFLAG FRONT 2 4 0\nSEQFLAG MOVEX 3 -100 1\n");
    Seq_Load("passes");
    DrawAt(40);
    SaveArtifact("sequence_picture_passes");
    // y from the top: the picture spans 526..590 from the bottom.
    EXPECT_TRUE(White(12, 528));
    EXPECT_TRUE(White(72, 588));
    EXPECT_TRUE(Black(76, 528));
    EXPECT_TRUE(White(230, 560));
    EXPECT_TRUE(Black(430, 560));
    // 60 units left of its place at 40 ms.
    EXPECT_TRUE(White(545, 560));
    EXPECT_TRUE(Black(610, 560));
    DrawAt(200);
    EXPECT_TRUE(White(610, 560));
}

TEST_F(SeqDrawGl, AHoveredPictureButtonShowsTheNextPictureCentredOnItsOwn) {
    WriteSequence("buttons", "PICTURE 0 0 test_white.tga\nPICTURE 0 0 test_red.tga\nSEQFLAG FRONT 1 4 0\n"
                             "SEQUENCE MENU 300 300 Menu 1 _\nSEQFLAG BUTTON 0 1 0\n");
    Seq_Load("buttons");
    ASSERT_EQ(seqButtons[0].kind, SEQ_KIND_PICTURE_BUTTON);
    EXPECT_EQ(seqButtons[0].w, 64);
    EXPECT_EQ(seqButtons[0].h, 64);
    // Not hovered: the white picture at the button; the passes leave it out.
    inputPointerX = 0;
    inputPointerY = 0;
    Seq_SetButtonCursor(false);
    ShowAt(10);
    EXPECT_TRUE(White(302, 302));
    EXPECT_TRUE(White(361, 361));
    EXPECT_TRUE(Black(10, 560));
    // Hovered: the red picture, 32 wide, centred where the white one is.
    inputPointerX = 310;
    inputPointerY = 310;
    Seq_SetButtonCursor(false);
    ASSERT_TRUE(guiHovering);
    ShowAt(20);
    SaveArtifact("sequence_picture_button_hovered");
    EXPECT_TRUE(PixelNear(ReadPixel(332, 332), 255, 0, 0));
    EXPECT_TRUE(Black(302, 302));
    EXPECT_TRUE(Black(361, 361));
}

TEST_F(SeqDrawGl, APictureButtonWithoutItsPictureDrawsNothing) {
    WriteSequence("lonely", "SEQUENCE MENU 300 300 Menu 1 _\nSEQFLAG BUTTON 5 1 0\n");
    Seq_Load("lonely");
    ASSERT_EQ(seqButtons[0].aux, 5);
    ShowAt(10);
    EXPECT_TRUE(Black(310, 310));
    // A picture swapped for one that is not there is left out too.
    WriteSequence("swap", "PICTURE 368 268 test_white.tga\n");
    Seq_Load("swap");
    seqPictureFlags[0][SEQ_FLAG_SWAP] = {1.0f, 9.0f};
    DrawAt(10);
    EXPECT_TRUE(Black(400, 300));
    seqPictureFlags[0][SEQ_FLAG_SWAP] = {0.0f, 9.0f};
    DrawAt(20);
    EXPECT_TRUE(White(400, 300));
}

// The pixels of a screen rectangle.
std::vector<TestPixel> Region(int x, int y, int width, int height) {
    std::vector<TestPixel> pixels;
    for (int py = y; py < y + height; py++) {
        for (int px = x; px < x + width; px++) {
            pixels.push_back(ReadPixel(px, py));
        }
    }
    return pixels;
}

bool SamePixels(const std::vector<TestPixel>& a, const std::vector<TestPixel>& b) {
    for (size_t i = 0; i < a.size(); i++) {
        if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b) {
            return false;
        }
    }
    return a.size() == b.size();
}

int LitPixels(const std::vector<TestPixel>& pixels) {
    int lit = 0;
    for (const TestPixel& p : pixels) {
        lit += p.r + p.g + p.b > 60 ? 1 : 0;
    }
    return lit;
}

TEST_F(SeqDrawGl, ACounterShowsTheSequenceClockAgainstItsTotal) {
    struct Case {
        int32_t total;  // seconds
        uint32_t now;
        const char* text;
    };
    const Case cases[] = {
        {90, 65000, "1:05/1:30"},
        {90, 200000, "1:30/1:30"},
        {600, 65000, "1:05/0:00"},
    };
    for (const Case& c : cases) {
        GuiItem counter = guiItemTemplate;
        counter.kind = SEQ_KIND_COUNTER;
        counter.param = c.total * 1000;
        counter.x = 300;
        counter.y = 300;
        gameClocks[CLOCK_REAL] = c.now;
        GL_SetOrtho(0);
        Seq_DrawTimer(counter);
        std::vector<TestPixel> drawn = Region(295, 296, 140, 24);
        GL_SetOrtho(0);
        GL_Print(300, 300, guiTextColor, 0.3f, 0, "%s", c.text);
        std::vector<TestPixel> expected = Region(295, 296, 140, 24);
        GL_SetOrtho(0);
        GL_Print(300, 300, guiTextColor, 0.3f, 0, "%s", "1:06/1:30");
        std::vector<TestPixel> other = Region(295, 296, 140, 24);
        EXPECT_GT(LitPixels(drawn), 20) << c.text;
        EXPECT_TRUE(SamePixels(drawn, expected)) << c.text;
        EXPECT_FALSE(SamePixels(drawn, other)) << c.text;
    }
}

TEST_F(SeqDrawGl, AScreenFlashWithoutGlareDrawsNothingAndDecays) {
    WriteSequence("flash", "PICTURE 368 268 test_white.tga\n");
    Seq_Load("flash");
    fxScreenFlash = 0.4f;
    GL_SetOrtho(0);
    sysFrameMs = 100;
    Seq_DrawFlash(1.0f);
    EXPECT_TRUE(Black(100, 100));
    EXPECT_FLOAT_EQ(fxScreenFlash, 0.2f);
    Seq_DrawFlash(1.0f);
    EXPECT_FLOAT_EQ(fxScreenFlash, 0.0f);
    // A glare below 1 adds white by 1 - g.
    GL_SetOrtho(0);
    Seq_DrawFlash(0.5f);
    EXPECT_TRUE(PixelNear(ReadPixel(100, 100), 128, 128, 128, 6));
}

// Every sequence of the demo, a while after it began: each button's
// tooltip stands level with its button and covers no words of the other
// buttons and texts (the game over's TRY AGAIN beside its MENU, the
// title's PLAY over its MENU).
TEST_F(SeqDrawGl, EveryButtonsTooltipInTheDemoSequencesStandsBesideIt) {
    guiActive = 0;
    sysPromo = 0;
    const auto draw = [] {
        gameClocks[CLOCK_REAL] = 9000;
        sysFrameMs = 0;
        Seq_Draw(false);
    };
    int32_t looked = ExpectSequenceTooltipsBesideTheirButtons(draw, "sequence_tooltips_");
    EXPECT_GT(looked, 8);
}

}  // namespace
