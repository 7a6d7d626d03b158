// Shadows and fade boxes on a real OpenGL picture: their opacity is carried
// by the corners of untextured strips, so a shadow's core darkens its
// background by half and a fade box runs from black to clear across it.
#include "game/entity.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/support/gl_fixture.h"
#include "world/map.h"

namespace {

class TriggerObjectsGl : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        OpenWindow(800, 600);
        StartGraphics();
        GL_SetOrtho(0);
        GL_BuildRotationTable();
        G_InitTriggerTypes();
        gameClocks[CLOCK_WORLD] = 20000;
    }
    static int32_t AddBox(int32_t type, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax) {
        int32_t t = numMapTriggers++;
        Trigger& r = mapTriggers[t];
        G_ClearTrigger(&r);
        r.type = (uint16_t)type;
        r.xMin = xMin;
        r.yMin = yMin;
        r.xMax = xMax;
        r.yMax = yMax;
        r.width = xMax - xMin;
        r.height = yMax - yMin;
        r.state = TRIGGER_STATE_ON;
        return t;
    }
};

TEST_F(TriggerObjectsGl, ShadowsDarkenByHalfAndFadesRunToClear) {
    GL_DrawRect(0, 0, 800, 600, 1.0f, 1.0f, 1.0f, 1.0f);
    numMapTriggers = 0;
    int32_t round = AddBox(TRIGGER_SHADOW, 50, 50, 250, 250);
    mapTriggers[round].number = 32;
    G_DrawShadowTrigger(round, 1);
    int32_t fade = AddBox(TRIGGER_FADE, 400, 100, 700, 300);
    mapTriggers[fade].link = 1;
    G_DrawFadeTrigger(fade);
    SaveArtifact("trigger_shadows");
    // The core is half black; the rim and outside stay white.
    EXPECT_TRUE(PixelNear(ReadPixel(150, 150), 128, 128, 128, 6));
    EXPECT_TRUE(PixelNear(ReadPixel(52, 150), 255, 255, 255, 12));
    EXPECT_TRUE(PixelNear(ReadPixel(300, 150), 255, 255, 255, 2));
    // Opaque along the left edge, clear at the right one, grey between.
    EXPECT_TRUE(PixelNear(ReadPixel(402, 200), 0, 0, 0, 6));
    EXPECT_TRUE(PixelNear(ReadPixel(550, 200), 128, 128, 128, 8));
    EXPECT_TRUE(PixelNear(ReadPixel(698, 200), 255, 255, 255, 6));
}

// The live monitor picture stands as the world stood when it was captured:
// what was below the player is at the bottom of the screen.
TEST_F(TriggerObjectsGl, ALiveMonitorShowsItsCaptureUpright) {
    players[0].health = 100;
    players[0].x = 400.0f;
    players[0].y = 300.0f;
    numPlayers = 1;
    cameraX = 400;
    cameraY = 300;
    cameraFocusStart = 0;
    // The 128 x 105 capture around the player starts at (336, 284): red
    // below the player's middle, green above it.
    GL_DrawRect(0, 0, 800, 336, 1.0f, 0.0f, 0.0f, 1.0f);
    GL_DrawRect(0, 336, 800, 264, 0.0f, 1.0f, 0.0f, 1.0f);
    gameMonitorVisible = 1;
    gameClocks[CLOCK_REAL] = gameMonitorNextCapture = 1000;
    G_CaptureMonitor();
    ASSERT_EQ(gameMonitorLive, 1);

    GL_DrawRect(0, 0, 800, 600, 0.0f, 0.0f, 0.0f, 1.0f);
    // Four times the small screen: 224 x 184 around (400, 300).
    G_DrawMonitorScreen(400, 300, 4.0f, 1, false, 1.0f);
    SaveArtifact("monitor_upright");
    EXPECT_TRUE(PixelNear(ReadPixel(vidViewportX + 400, vidViewportY + 220), 255, 0, 0, 40)) << "bottom";
    EXPECT_TRUE(PixelNear(ReadPixel(vidViewportX + 400, vidViewportY + 380), 0, 255, 0, 40)) << "top";
    gameMonitorVisible = 0;
    gameMonitorLive = 0;
}

}  // namespace
