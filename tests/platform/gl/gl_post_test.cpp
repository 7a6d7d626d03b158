// The upscaling and framing post-process, probed in the window after
// CPLIXO_PresentFrame.
#include <GL/gl.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "tests/support/gl_fixture.h"
#include "world/map.h"

// The stand-in for the players' hurt timers (game/pending.cpp).

namespace {

class PostGl : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        InstallDemoData();
        sysBooting = 0;
        sysReady = 1;
        sysRealClock = 100000;
        players[0].timers[TIMER_HIT] = 0;
        players[1].timers[TIMER_HIT] = 0;
    }

    void Start(int width, int height, int frames, int upscale) {
        Cfg_Set("vid_frames", frames, "");
        Cfg_Set("vid_upscale", upscale, "");
        OpenWindow(width, height);
        StartGraphics();
    }

    // The virtual screen: left half red, right half blue, a white square
    // in its bottom left corner.
    static void DrawPicture() {
        GL_SetOrtho(0);
        GL_DrawRect(0, 0, 400, 600, 1.0f, 0.0f, 0.0f, 1.0f);
        GL_DrawRect(400, 0, 400, 600, 0.0f, 0.0f, 1.0f, 1.0f);
        GL_DrawRect(0, 0, 10, 10, 1.0f, 1.0f, 1.0f, 1.0f);
    }
};

TEST_F(PostGl, TheFullHdPictureIsScaledBetweenBlurredBars) {
    Start(1920, 1080, 1, 1);
    DrawPicture();
    GL_EndFrame(false);
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    SaveArtifact("post_1920x1080_blur");
    // side = 240: the picture spans 240..1680 at full height, 1.8 times.
    EXPECT_TRUE(PixelNear(ReadPixel(250, 540), 255, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(1670, 540), 0, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(248, 8), 255, 255, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(262, 8), 255, 0, 0, 30));
    // Beyond the 230-unit band the bars show the blurred picture; inside it
    // they darken towards the picture.
    EXPECT_TRUE(PixelNear(ReadPixel(4, 540), 255, 0, 0, 24));
    EXPECT_TRUE(PixelNear(ReadPixel(1915, 540), 0, 0, 255, 24));
    TestPixel inBand = ReadPixel(200, 540);
    EXPECT_LT(inBand.r, 60);
    EXPECT_GT(inBand.r, 5);
}

TEST_F(PostGl, AHurtPlayerReddensTheBand) {
    Start(1920, 1080, 0, 1);
    players[0].timers[TIMER_HIT] = sysRealClock + 1000;
    DrawPicture();
    CPLIXO_PresentFrame();
    // Intensity 0.9 at the picture's edge; no frames behind the band.
    EXPECT_TRUE(PixelNear(ReadPixel(238, 540), 230, 0, 0, 12));
    EXPECT_TRUE(PixelNear(ReadPixel(4, 540), 0, 0, 0));
    SaveArtifact("post_hurt");
    players[0].timers[TIMER_HIT] = 0;
    DrawPicture();
    CPLIXO_PresentFrame();
    EXPECT_TRUE(PixelNear(ReadPixel(238, 540), 0, 0, 0, 6));
}

TEST_F(PostGl, RecolouredFramesTakeTheGuiTint) {
    Start(1920, 1080, 2, 1);
    DrawPicture();
    CPLIXO_PresentFrame();
    // Red keeps a quarter of its colour, at 60 % brightness.
    EXPECT_TRUE(PixelNear(ReadPixel(4, 540), 72, 34, 34, 12));
    CPLIXO_Close();
    Cfg_Set("vid_frames", 3, "");
    CPLIXO_Open();
    DrawPicture();
    CPLIXO_PresentFrame();
    EXPECT_TRUE(PixelNear(ReadPixel(4, 540), 0, 34, 0, 12));
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

// Without framebuffers nothing is blurred: the recoloured frames sample the
// picture's own buffer texture, a rectangle texture here.
TEST_F(PostGl, RecolouredFramesWithoutFramebuffersShowThePicture) {
    Start(1920, 1080, 2, 1);
    ASSERT_EQ(glBufferTarget, (uint32_t)GL_TEXTURE_RECTANGLE_ARB);
    for (int frames : {2, 3}) {
        CPLIXO_Close();
        glHasFramebuffers = 0;
        Cfg_Set("vid_frames", frames, "");
        CPLIXO_Open();
        DrawPicture();
        CPLIXO_PresentFrame();
        SaveArtifact("post_recolor_unblurred_" + std::to_string(frames));
        // The left bar shows the red half, the right bar the blue half,
        // recoloured (and for frames 3 tinted with the GUI's green).
        if (frames == 2) {
            EXPECT_TRUE(PixelNear(ReadPixel(4, 540), 72, 34, 34, 12));
            EXPECT_TRUE(PixelNear(ReadPixel(1915, 540), 13, 13, 51, 12));
        } else {
            EXPECT_TRUE(PixelNear(ReadPixel(4, 540), 0, 34, 0, 12));
            EXPECT_TRUE(PixelNear(ReadPixel(1915, 540), 0, 13, 0, 12));
        }
    }
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST_F(PostGl, FramePicturesStandBesideThePicture) {
    Start(1920, 1080, 4, 1);
    ASSERT_EQ(postFrame1.loaded, 1);
    DrawPicture();
    CPLIXO_PresentFrame();
    SaveArtifact("post_frames");
    // Each frame is half the window height wide; its green edge faces the
    // picture.
    EXPECT_TRUE(PixelNear(ReadPixel(234, 540), 0, 200, 90, 24));
    EXPECT_TRUE(PixelNear(ReadPixel(1686, 540), 0, 200, 90, 24));
    TestPixel outer = ReadPixel(10, 540);
    EXPECT_LT(outer.r, 60);
    EXPECT_GT(outer.b, 15);
    // No hurt band with frame pictures.
    players[0].timers[TIMER_HIT] = sysRealClock + 1000;
    DrawPicture();
    CPLIXO_PresentFrame();
    EXPECT_TRUE(PixelNear(ReadPixel(234, 540), 0, 200, 90, 24));
}

TEST_F(PostGl, TheSplashShowsWhileStartingAndTheFramesFadeIn) {
    Start(1920, 1080, 4, 1);
    sysBooting = 1;
    sysReady = 0;
    DrawPicture();
    CPLIXO_PresentFrame();
    SaveArtifact("post_splash");
    // The splash's green border, 16 pixels below its top: virtual y 141.
    EXPECT_TRUE(PixelNear(ReadPixel(900, 254), 0, 220, 90, 40));
    // No frames while starting.
    EXPECT_TRUE(PixelNear(ReadPixel(234, 540), 0, 0, 0));

    // Start-up over: the splash holds until its end and the frames fade in
    // over its last 200 ms.
    uint32_t end = postSplashEnd;
    sysBooting = 0;
    sysReady = 1;
    sysRealClock = end - 700;
    DrawPicture();
    CPLIXO_PresentFrame();
    EXPECT_TRUE(PixelNear(ReadPixel(234, 540), 0, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(900, 254), 0, 220, 90, 40));
    sysRealClock = end + 400;
    DrawPicture();
    CPLIXO_PresentFrame();
    EXPECT_TRUE(PixelNear(ReadPixel(234, 540), 0, 200, 90, 24));
    EXPECT_TRUE(PixelNear(ReadPixel(900, 254), 255, 0, 0, 30));
}

TEST_F(PostGl, A4To3WindowHasNoBars) {
    Start(1024, 768, 1, 0);
    DrawPicture();
    CPLIXO_PresentFrame();
    EXPECT_TRUE(PixelNear(ReadPixel(1, 384), 255, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(1022, 384), 0, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(6, 6), 255, 255, 255));
}

TEST_F(PostGl, TheUpscaleShaderKeepsThePicture) {
    Start(1920, 1080, 1, 2);
    DrawPicture();
    CPLIXO_PresentFrame();
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    SaveArtifact("post_upscale_shader");
    EXPECT_TRUE(PixelNear(ReadPixel(250, 540), 255, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(1670, 540), 0, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(248, 8), 255, 255, 255));
    // Switching the filter recreates the buffer texture.
    Cfg_Set("vid_upscale", 0, "");
    CPLIXO_ApplyUpscale();
    EXPECT_EQ(vidUpscale, 0);
    EXPECT_NE(postBufferTexture, 0u);
    DrawPicture();
    CPLIXO_PresentFrame();
    EXPECT_TRUE(PixelNear(ReadPixel(250, 540), 255, 0, 0));
}

TEST_F(PostGl, WithoutRectangleTexturesTheBufferIsAPowerOfTwo) {
    Cfg_Set("whitebox", 1, "");
    Start(1920, 1080, 1, 2);
    EXPECT_EQ(glHasRectTextures, 0);
    EXPECT_EQ(glBufferTarget, (uint32_t)GL_TEXTURE_2D);
    EXPECT_EQ(glBufferWidth, 1024);
    EXPECT_EQ(glBufferHeight, 1024);
    DrawPicture();
    CPLIXO_PresentFrame();
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    EXPECT_TRUE(PixelNear(ReadPixel(250, 540), 255, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(1670, 540), 0, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(4, 540), 255, 0, 0, 24));
}

TEST_F(PostGl, TheShadersCompileAndLink) {
    Start(800, 600, 1, 1);
    std::string log = ReadLog();
    EXPECT_NE(log.find("\t\t\t- Loading shader script/shaders/upscale_rect.frag"), std::string::npos);
    EXPECT_EQ(log.find("WARNING"), std::string::npos) << log;
    for (int i = 0; i < POST_SHADERS; i++) {
        EXPECT_NE(postPrograms[i], 0u) << i;
    }
}

TEST_F(PostGl, MissingShadersAndPicturesOnlyWarn) {
    std::filesystem::remove("plixo2/script/shaders/blur.frag");
    std::filesystem::remove("plixo2/art/gui/cplixo_frame1.tga");
    Start(1920, 1080, 4, 1);
    EXPECT_NE(ReadLog().find("**WARNING [CPLIXO_Shader_Load]: Shader script not found [value: "
                             "blur] [event: script/shaders/blur.frag]"),
              std::string::npos);
    EXPECT_NE(ReadLog().find("**WARNING [CPLIXO_Shader_Program]"), std::string::npos);
    DrawPicture();
    CPLIXO_PresentFrame();
    EXPECT_TRUE(PixelNear(ReadPixel(234, 540), 0, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(1686, 540), 0, 200, 90, 24));
    // Blurred frames without a blur program: drawn all the same, unblurred.
    CPLIXO_Close();
    Cfg_Set("vid_frames", 1, "");
    CPLIXO_Open();
    DrawPicture();
    CPLIXO_PresentFrame();
    EXPECT_TRUE(PixelNear(ReadPixel(4, 540), 255, 0, 0, 24));
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST_F(PostGl, TheDesktopModeGivesTheFirstVideoRow) {
    CPLIXO_GetDesktopResolution();
    EXPECT_EQ(vidModes[0].width, 1920);
    EXPECT_EQ(vidModes[0].height, 1080);
    EXPECT_EQ(vidModes[0].aspect, 1);
    EXPECT_EQ(vidDesktopAspect, 1);
}

class DesktopResolution : public EngineTest {};

// Without a display the first row falls back to 800 x 600.
TEST_F(DesktopResolution, NoDisplayFallsBack) {
    const char* display = getenv("DISPLAY");
    std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    vidModes[0] = {1, 2, 3};
    CPLIXO_GetDesktopResolution();
    EXPECT_EQ(vidModes[0].width, 800);
    EXPECT_EQ(vidModes[0].height, 600);
    EXPECT_EQ(vidModes[0].aspect, 0);
    EXPECT_NE(ReadLog().find("**WARNING [CPLIXO_GetDesktopResolution]: Cannot detect desktop "
                             "video settings"),
              std::string::npos);
    unsetenv("SDL_VIDEODRIVER");
    if (!saved.empty()) {
        setenv("DISPLAY", saved.c_str(), 1);
    }
}

}  // namespace

namespace {

// A frame as the frame loop draws it in developer mode with user_fps:
// scenery from the demo's textures and sprites, the frame-rate text in the
// GUI colour, then the post-process in a full-HD window.
TEST_F(PostGl, TheDemoFrameShowsTheFrameRateInsideTheFrame) {
    Start(1920, 1080, 1, 1);
    ASSERT_TRUE(Script_Load("script/game/graphics.txt", SCRIPT_DATA));
    GL_LoadFont();
    GL_LoadGameGraphics();
    GL_SetOrtho(0);
    const char* textures[] = {"brick", "concrete", "metal", "tiles", "wood", "rock", "grass", "dirt"};
    for (int i = 0; i < 8; i++) {
        MapPolygon ground = {};
        ground.numPoints = 4;
        float x = (float)(i * 100);
        const float corners[4][2] = {{x, 0.0f}, {x + 100.0f, 0.0f}, {x + 100.0f, 200.0f}, {x, 200.0f}};
        memcpy(ground.points, corners, sizeof(corners));
        ground.texture = GL_GetTexture(textures[i], false, false, false);
        ground.anchor = -1;
        GL_DrawPolygon(&ground, true);
    }
    for (int i = 0; i < NUM_WORLD_SPRITES; i++) {
        GL_DrawSpriteFrame(&glSprites[glWorldSprites[i]], 0, 60.0f + (float)(i % 9) * 85.0f,
                           300.0f + (float)(i / 9) * 140.0f, 0.0f, 1.0f, false, true, false);
    }
    GL_Print(680, 580, cfgGuiColor, 1.0f, 0, "FPS %.02f", 59.94);
    GL_EndFrame(false);
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    SaveArtifact("demo_framed");
    // The crossbar of the "F" at virtual (682, 590): window x 240 + 682 x
    // 1.8 and y 590 x 1.8, in the GUI colour (green).
    EXPECT_TRUE(PixelNear(ReadPixel(1468, 1061), 0, 255, 0, 60));
    EXPECT_TRUE(PixelNear(ReadPixel(1468, 1040), 0, 0, 0, 10));
    GL_Screenshot();
    EXPECT_TRUE(std::filesystem::exists("user/screens"));
}

}  // namespace
