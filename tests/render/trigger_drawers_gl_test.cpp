// The demo street's displays, signs, fence, dispenser, elevator and exit
// drawn with the demo's own pictures; the picture is kept for a person to
// look at.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "game/game.h"
#include "platform/cfg.h"
#include "platform/gl.h"
#include "platform/sys.h"
#include "render/render.h"
#include "tests/game/game_test_support.h"
#include "tests/support/gl_fixture.h"
#include "world/map.h"

namespace {

class DemoObjectsGl : public GlTest {};

void DrawObject(int32_t i) {
    const Trigger& t = mapTriggers[i];
    switch (t.type) {
        case TRIGGER_COUNTER:
        case TRIGGER_TICKER:
        case TRIGGER_MONITOR:
            G_DrawDisplayPanel(i, t.object, t.type, 1.0f, false);
            break;
        case TRIGGER_SIGN:
            G_DrawSign(i, 1.0f);
            break;
        case TRIGGER_FENCE:
            G_DrawRailing((float)t.xMin, (float)t.yMin, t.width, t.extra > 0);
            break;
        case TRIGGER_DISPENSER:
            G_DrawDispenser(i, 1.0f);
            break;
        case TRIGGER_ELEVATOR:
            G_DrawElevator(i, t.object);
            break;
        case TRIGGER_EXIT:
            G_DrawExitDoor(i, t.object);
            break;
        case TRIGGER_BACKGROUND:
            G_DrawBackgroundRow(i);
            break;
        case TRIGGER_WINDOW:
            if (t.link > 0) {
                G_DrawWindow(i, t.xMin, t.yMin, t.width, t.height, t.link >= 2, t.entity.floats != 0);
            }
            break;
        default:
            break;
    }
}

TEST_F(DemoObjectsGl, DemoStreetObjectsDrawWithTheirSprites) {
    StartDemoGraphics();
    ASSERT_TRUE(LoadBuiltDemoLevel());
    EXPECT_EQ(CountAllWarnings(), 0) << ReadLog();

    glWorldColor[0] = glWorldColor[1] = glWorldColor[2] = 1.0f;
    glShadeColor[0] = glShadeColor[1] = glShadeColor[2] = 0.6f;
    cfgTextColor[0] = 0.3f;
    cfgTextColor[1] = cfgTextColor[2] = 1.0f;
    sysRealClock = 7000;
    gameClocks[1] = 20000;
    cameraX = 450;
    cameraY = 200;
    glClearColor(0.2f, 0.2f, 0.2f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    GL_SetOrtho(0);
    glPushMatrix();
    glTranslatef(400.0f - (float)cameraX, 300.0f - (float)cameraY, 0.0f);
    for (int32_t p = 0; p < numMapPolygons; p++) {
        GL_DrawPolygon(&mapPolygons[p], false);
    }
    int32_t counter = -1;
    for (int32_t i = 0; i < mapLevelTriggers; i++) {
        DrawObject(i);
        if (mapTriggers[i].type == TRIGGER_COUNTER) {
            counter = i;
        }
    }
    glPopMatrix();
    SaveArtifact("demo_street_objects");
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);

    // The counter's first cell shows its flap, not the backdrop.
    ASSERT_GE(counter, 0);
    const Trigger& t = mapTriggers[counter];
    int32_t x = t.xMin + 34 - cameraX + 400;
    int32_t y = t.yMax - 32 + 12 - cameraY + 300;
    TestPixel flap = ReadPixel(x, y);
    EXPECT_FALSE(PixelNear(flap, 51, 51, 51, 4)) << flap.r << " " << flap.g << " " << flap.b;
}

}  // namespace
