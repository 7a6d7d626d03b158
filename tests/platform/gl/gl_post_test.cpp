// The upscaling and framing post-process, probed in the window after
// CPLIXO_PresentFrame.
#include <GL/gl.h>

#include <GL/glext.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/util/util.h"
#include "platform/sys/sys.h"
#include "tests/support/gl_fixture.h"
#include "world/map.h"

// The stand-in for the players' hurt timers (game/sequel/pending.cpp).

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

// A picture with detail everywhere, so that a blur that read the wrong
// texels would show: columns of colours that change every 40 units, and
// rows of grey over them.
void DrawDetailedPicture() {
    GL_SetOrtho(0);
    for (int x = 0; x < 800; x += 40) {
        int k = x / 40;
        GL_DrawRect(x, 0, 40, 600, (float)(k % 3) * 0.5f, (float)(k % 5) * 0.25f, (float)(k % 2), 1.0f);
    }
    for (int y = 0; y < 600; y += 90) {
        GL_DrawRect(0, y, 800, 20, 0.8f, 0.8f, 0.8f, 1.0f);
    }
}

// The presentation as first laid down: the whole blurred backdrop, 2.4
// times the window's height, the hurt band as one strip across the window
// and the picture over both, each blended. What the presentation draws
// must look the same.
void PresentWholeBackdrop(int frames, float alpha) {
    float width = (float)vidWidth;
    float height = (float)vidHeight;
    float side = (width - height * 4.0f / 3.0f) * 0.5f;
    float band = 128.0f * height / 600.0f;
    GL_SetTextureTarget(2);
    glBindTexture(glBufferTarget, postBufferTexture);
    glCopyTexSubImage2D(glBufferTarget, 0, 0, 0, vidViewportX, vidViewportY, 800, 600);
    glViewport(0, 0, vidWidth, vidHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, width, 0.0, height, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClear(GL_COLOR_BUFFER_BIT);

    CPLIXO_BlurPass(2.0f);
    GL_SetTextureTarget(1);
    glBindTexture(GL_TEXTURE_2D, postFrameTextures[0]);
    auto useProgram = (PFNGLUSEPROGRAMPROC)OS_GL_GetProcAddress("glUseProgram");
    if (frames >= 2) {
        useProgram(postPrograms[POST_RECOLOR]);
    }
    float colour[3] = {1.0f, 1.0f, 1.0f};
    if (frames == 3) {
        memcpy(colour, cfgGuiColor, sizeof(colour));
    }
    glColor4f(colour[0], colour[1], colour[2], alpha);
    GL_DrawTexturedQuad(width * 0.5f - 1.6f * height, -0.7f * height, width * 0.5f + 1.6f * height, 1.7f * height,
                        0.0f, 0.0f, 1.0f, 1.0f);
    useProgram(0);

    float red = 0.0f;
    if (players[0].timers[TIMER_HIT] > sysRealClock) {
        red = G_ClampFloat(G_TimeFadeOut(players[0].timers[TIMER_HIT], sysRealClock, 0, 500), 0.0f, 0.9f);
    }
    GL_SetTextureTarget(0);
    const float xs[8] = {side - band, side - band, side + 1.0f, side + 1.0f,
                         width - side - 1.0f, width - side - 1.0f, width - side + band, width - side + band};
    glBegin(GL_TRIANGLE_STRIP);
    for (int i = 0; i < 8; i++) {
        glColor4f(red, 0.0f, 0.0f, i < 2 || i >= 6 ? 0.0f : 1.0f);
        glVertex2f(xs[i], i % 2 == 0 ? height : 0.0f);
    }
    glEnd();

    GL_SetTextureTarget(2);
    glBindTexture(glBufferTarget, postBufferTexture);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    GL_DrawTexturedQuad(side, 0.0f, width - side, height, 0.0f, 0.0f, 800.0f, 600.0f);
    GL_SetTextureTarget(1);
    glViewport(vidViewportX, vidViewportY, 800, 600);
}

// Points over both bars and the picture's edges.
std::vector<std::pair<int, int>> BarProbes() {
    std::vector<std::pair<int, int>> probes;
    float side = ((float)vidWidth - (float)vidHeight * 4.0f / 3.0f) * 0.5f;
    const float across[] = {0.0f, 0.1f, 0.3f, 0.5f, 0.7f, 0.9f, 1.0f};
    const float down[] = {0.01f, 0.2f, 0.45f, 0.7f, 0.99f};
    for (float a : across) {
        for (float d : down) {
            int y = (int)(d * (float)(vidHeight - 1));
            int left = (int)(a * (side + 1.0f));
            probes.push_back({left < vidWidth ? left : vidWidth - 1, y});
            probes.push_back({vidWidth - 1 - left, y});
        }
    }
    return probes;
}

// The side bars show only part of the blurred backdrop, and the hurt band
// only beside the picture: those parts alone are blurred and drawn, and
// must show what the whole backdrop and band did, for every tint, window
// shape, fade and hurt, to within rounding.
TEST_F(PostGl, TheBarsShowWhatTheWholeBackdropShowed) {
    InstallDemoData();
    cfgGuiColor[0] = 0.2f;
    cfgGuiColor[1] = 1.0f;
    cfgGuiColor[2] = 0.6f;
    const struct {
        int width;
        int height;
        int frames;
        bool hurt;
        float alpha;
    } cases[] = {
        {1920, 1080, 1, false, 1.0f}, {1920, 1080, 2, true, 1.0f}, {1920, 1080, 3, false, 1.0f},
        {1280, 800, 1, true, 1.0f},   {1280, 800, 2, false, 0.5f}, {1366, 768, 1, false, 1.0f},
        {2200, 620, 1, false, 1.0f},  {2200, 620, 3, true, 0.5f},
    };
    for (const auto& c : cases) {
        Start(c.width, c.height, c.frames, 1);
        // Faded in to alpha: the splash ended that long ago.
        postSplashEnd = c.alpha >= 1.0f ? 1000 : sysRealClock - 50;
        players[0].timers[TIMER_HIT] = c.hurt ? sysRealClock + 250 : 0;
        std::string name = std::to_string(c.width) + "x" + std::to_string(c.height) + " frames " +
                           std::to_string(c.frames) + (c.hurt ? " hurt" : "") + " alpha " + std::to_string(c.alpha);

        DrawDetailedPicture();
        CPLIXO_PresentFrame();
        ASSERT_EQ(glGetError(), (GLenum)GL_NO_ERROR) << name;
        if (c.width == 1920 && c.frames == 2) {
            SaveArtifact("post_bars_recolored_hurt");
        }
        std::vector<std::pair<int, int>> probes = BarProbes();
        probes.push_back({c.width / 2, c.height / 2});
        std::vector<TestPixel> presented;
        for (const auto& p : probes) {
            presented.push_back(ReadPixel(p.first, p.second));
        }

        DrawDetailedPicture();
        PresentWholeBackdrop(c.frames, c.alpha);
        for (size_t i = 0; i < probes.size(); i++) {
            TestPixel whole = ReadPixel(probes[i].first, probes[i].second);
            EXPECT_TRUE(PixelNear(presented[i], whole.r, whole.g, whole.b, 3))
                << name << " at " << probes[i].first << ", " << probes[i].second;
        }
    }
}

// A scissor box the frame's drawing left behind clips nothing of the
// presentation, and is there again afterwards.
TEST_F(PostGl, AScissorBoxLeftByTheFrameClipsNothing) {
    Start(1920, 1080, 1, 1);
    DrawPicture();
    glEnable(GL_SCISSOR_TEST);
    glScissor(900, 500, 10, 10);
    CPLIXO_PresentFrame();
    EXPECT_TRUE(PixelNear(ReadPixel(4, 540), 255, 0, 0, 24));
    EXPECT_TRUE(PixelNear(ReadPixel(250, 540), 255, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(1670, 540), 0, 0, 255));
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    GLint box[4];
    glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_EQ(box[0], 900);
    EXPECT_EQ(box[2], 10);
    glDisable(GL_SCISSOR_TEST);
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
