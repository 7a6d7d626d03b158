// The first game's presentation: the picture at the window's full height
// in a centred 4:3 area, the splash, the side decoration and the red edges
// of a hurt player, checked with pixel probes in the window.
#include <GL/gl.h>

#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "tests/support/gl_fixture.h"

namespace {

TEST(FirstTimeFraction, IsTheShareOfTheTimeLeftBeyondTheDelay) {
    struct Case {
        uint32_t end, now, delay;
        int32_t length;
        uint8_t sequence;
        float fraction;
    };
    const Case cases[] = {
        {1000, 500, 0, 500, 0, 1.0f},
        {1000, 750, 0, 500, 0, 0.5f},
        {1000, 500, 100, 500, 0, 0.8f},
        {1000, 100, 0, 500, 0, 1.0f},
        // Run out, or run out but for the delay.
        {1000, 1000, 0, 500, 0, 0.0f},
        {1000, 1200, 0, 500, 0, 0.0f},
        {1000, 950, 100, 500, 0, 0.0f},
        // A stamp of 500 or less is unset, except that a sequence's stamps
        // count from 2.
        {500, 100, 0, 500, 0, 0.0f},
        {400, 100, 0, 500, 1, 0.6f},
        {1, 0, 0, 500, 1, 0.0f},
        // No length, no fraction.
        {1000, 500, 0, 0, 0, 0.0f},
        {1000, 500, 0, -20, 0, 0.0f},
    };
    for (const Case& c : cases) {
        seqActive = c.sequence;
        EXPECT_FLOAT_EQ(G_TimeFraction(c.end, c.now, c.delay, c.length), c.fraction)
            << c.end << " " << c.now << " " << c.delay << " " << c.length << " " << (int)c.sequence;
    }
    seqActive = 0;
}

class FirstPresentGl : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        InstallDemoData();
        // A splash of one colour, easy to find.
        WriteFlatPicture("data/art/gui/cplixo_splash.tga", 64, 32, 32, {255, 255, 0, 255});
    }

    void Start(int width, int height, int32_t frames) {
        Cfg_Set("vid_frames", frames, "");
        OpenWindow(width, height);
        StartGraphics();
        sysReady = 1;
        sysBooting = 0;
        sysRealClock = 100000;
        gameClocks[CLOCK_REAL] = 50000;
    }

    // The game's picture: white, with a blue column at its left edge.
    static void Present() {
        GL_BeginFrame();
        GL_DrawRect(0, 0, 800, 600, 1.0f, 1.0f, 1.0f, 1.0f);
        GL_DrawRect(0, 0, 10, 600, 0.0f, 0.0f, 1.0f, 1.0f);
        CPLIXO_PresentFrame();
    }

    void TearDown() override {
        sysReady = 0;
        GlTest::TearDown();
    }
};

TEST_F(FirstPresentGl, AWidePictureIsScaledToTheWindowHeightAndCentred) {
    Start(1280, 720, 0);
    Present();
    SaveArtifact("first_present_1280x720");
    // 960 wide from x 160: the blue column 12 wide at its left.
    EXPECT_TRUE(PixelNear(ReadPixel(159, 360), 0, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(161, 360), 0, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(170, 360), 0, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(174, 360), 255, 255, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(1119, 360), 255, 255, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(1120, 360), 0, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(640, 0), 255, 255, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(640, 719), 255, 255, 255));
    // The drawing goes back to the 800 x 600 picture.
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[0], 240);
    EXPECT_EQ(viewport[1], 60);
    EXPECT_EQ(viewport[2], 800);
    EXPECT_EQ(viewport[3], 600);
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST_F(FirstPresentGl, AFourToThreeWindowIsAllPicture) {
    Start(800, 600, 1);
    Present();
    EXPECT_TRUE(PixelNear(ReadPixel(5, 300), 0, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(795, 300), 255, 255, 255));
}

// The sides go red for the half second after a hit, fading as the time
// runs out; the frame pictures of mode 4 are never reddened.
TEST_F(FirstPresentGl, TheEdgesTurnRedAfterAHitButNeverBesideFramePictures) {
    for (int32_t frames : {0, 1, 2, 4}) {
        SCOPED_TRACE(frames);
        Start(1280, 720, frames);
        Present();
        TestPixel calm = ReadPixel(150, 360);
        players[0].timers[TIMER_HIT] = gameClocks[CLOCK_REAL] + 500;
        Present();
        TestPixel hurt = ReadPixel(150, 360);
        if (frames == 4) {
            SaveArtifact("first_present_frames_hurt");
            EXPECT_TRUE(PixelNear(hurt, calm.r, calm.g, calm.b, 2));
        } else {
            EXPECT_GT(hurt.r, calm.r + 150);
        }
        if (frames == 0) {
            SaveArtifact("first_present_hurt");
            // Near the picture the band is nearly opaque: 0.9 red at first,
            // half of that 250 ms on; far from it the band has faded out.
            EXPECT_TRUE(PixelNear(calm, 0, 0, 0));
            EXPECT_TRUE(PixelNear(hurt, 214, 0, 0, 8));
            EXPECT_TRUE(PixelNear(ReadPixel(2, 360), 0, 0, 0, 4));
            players[0].timers[TIMER_HIT] = gameClocks[CLOCK_REAL] + 250;
            Present();
            EXPECT_TRUE(PixelNear(ReadPixel(150, 360), 107, 0, 0, 8));
            // A run-out hit, and a stamp that counts as unset, are calm.
            const uint32_t calmTimes[2][2] = {{49999, 50000}, {400, 100}};
            for (const uint32_t* times : calmTimes) {
                players[0].timers[TIMER_HIT] = times[0];
                gameClocks[CLOCK_REAL] = times[1];
                Present();
                EXPECT_TRUE(PixelNear(ReadPixel(150, 360), 0, 0, 0)) << times[0];
            }
            gameClocks[CLOCK_REAL] = 50000;
        }
        players[0].timers[TIMER_HIT] = 0;
        StopGraphics();
    }
}

TEST_F(FirstPresentGl, TheSplashHoldsWhileStartingAndThenFades) {
    Start(800, 600, 4);
    FakeClock::Install(200000);
    sysReady = 0;
    sysBooting = 1;
    Present();
    EXPECT_EQ(postSplashEnd, 200900u);
    SaveArtifact("first_present_splash");
    // 64 x 32 at (368, 30) of the picture.
    EXPECT_TRUE(PixelNear(ReadPixel(370, 45), 255, 255, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(430, 60), 255, 255, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(366, 45), 255, 255, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(400, 64), 255, 255, 255));

    // 400 ms before its end the splash is at half strength.
    sysBooting = 0;
    sysRealClock = postSplashEnd - 400;
    Present();
    EXPECT_TRUE(PixelNear(ReadPixel(400, 45), 255, 255, 128));
    sysRealClock = postSplashEnd;
    Present();
    EXPECT_TRUE(PixelNear(ReadPixel(400, 45), 255, 255, 255));
    FakeClock::Uninstall();
}

// Before the program is ready only the picture is drawn; after it the
// sides fade in over the half second around the end of the splash.
TEST_F(FirstPresentGl, TheSidesWaitForTheEndOfTheStart) {
    Start(1280, 720, 4);
    sysReady = 0;
    Present();
    EXPECT_TRUE(PixelNear(ReadPixel(100, 360), 0, 0, 0));
    sysReady = 1;
    Present();
    TestPixel full = ReadPixel(100, 360);
    EXPECT_GT(full.b, 40);

    postSplashEnd = sysRealClock + 300;
    Present();
    EXPECT_TRUE(PixelNear(ReadPixel(100, 360), 0, 0, 0));
    postSplashEnd = sysRealClock - 50;
    Present();
    TestPixel half = ReadPixel(100, 360);
    EXPECT_NEAR(half.b, full.b / 2, 4);
}

}  // namespace
