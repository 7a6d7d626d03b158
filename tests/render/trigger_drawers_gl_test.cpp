// The demo street's displays, signs, fence, dispenser, elevator and exit
// drawn with the demo's own pictures; the picture is kept for a person to
// look at.
#include <GL/gl.h>
#include <cmath>
#include <gtest/gtest.h>

#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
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
                G_DrawWindow(i, t.xMin, t.yMin, t.width, t.height, t.link >= 2, Map_LightFalls(t) != 0);
            }
            break;
        default:
            break;
    }
}

// Clears to grey and draws the street's polygons as the camera sees them;
// the caller draws its objects and pops the matrix.
void BeginStreetView() {
    glClearColor(0.2f, 0.2f, 0.2f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    GL_SetOrtho(0);
    glPushMatrix();
    glTranslatef(400.0f - (float)cameraX, 300.0f - (float)cameraY, 0.0f);
    for (int32_t p = 0; p < numMapPolygons; p++) {
        GL_DrawPolygon(&mapPolygons[p], false);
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
    gameClocks[CLOCK_WORLD] = 20000;
    cameraX = 450;
    cameraY = 200;
    BeginStreetView();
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

// The wall clock and the fan at the foot of the ramp: both come out of the
// level build carrying their entity and object, the clock's hands follow
// the time of day from the level start, and the fan's rotor turns while it
// runs. The picture is kept for a person to look at.
TEST_F(DemoObjectsGl, DemoStreetClockShowsTheTimeAndFanTurns) {
    StartDemoGraphics();
    ASSERT_TRUE(LoadBuiltDemoLevel());
    EXPECT_EQ(CountAllWarnings(), 0) << ReadLog();

    int32_t clock = -1;
    int32_t fan = -1;
    for (int32_t i = 0; i < numMapTriggers; i++) {
        clock = mapTriggers[i].type == TRIGGER_CLOCK ? i : clock;
        fan = mapTriggers[i].type == TRIGGER_FAN ? i : fan;
    }
    ASSERT_GE(clock, 0);
    ASSERT_GE(fan, 0);
    const struct {
        int32_t trigger;
        const char* def;
    } built[] = {{clock, "wall_clock"}, {fan, "wall_fan"}};
    for (const auto& b : built) {
        const Trigger& t = mapTriggers[b.trigger];
        EXPECT_EQ(t.entity.def, G_EntityIndex(b.def)) << b.def;
        ASSERT_GE(t.object, 0) << b.def;
        EXPECT_EQ(mapTriggerObjects[t.object].state, TRIGGER_STATE_ON) << b.def << " runs from the start";
    }
    EXPECT_GT(mapTriggers[fan].extra, 0) << "the fan has a speed";
    EXPECT_GE(entityDefs[mapTriggers[fan].entity.def].sampleIndexes[S_LOOP], 0) << "the fan hums";

    glWorldColor[0] = glWorldColor[1] = glWorldColor[2] = 1.0f;
    glShadeColor[0] = glShadeColor[1] = glShadeColor[2] = 0.6f;
    // The level started at 13:05:30; 90 s of world time have passed.
    gameTimeOfDay = (13 * 3600 + 5 * 60 + 30) * 1000;
    gameClocks[CLOCK_WORLD] = 90000;
    sysRealClock = 7000;
    sysFrameMs = 20;
    const Trigger& c = mapTriggers[clock];
    cameraX = (int32_t)c.centerX + 40;
    cameraY = (int32_t)c.centerY;
    float start = mapTriggers[fan].entity.angle;
    float step = -(float)mapTriggers[fan].extra * 20.0f * 0.08f;
    for (int32_t frame = 1; frame <= 3; frame++) {
        sysRealClock++;
        BeginStreetView();
        G_DrawTriggerObject(c.object, 0);
        G_DrawTriggerObject(mapTriggers[fan].object, 0);
        glPopMatrix();
        EXPECT_NEAR(mapTriggers[fan].entity.angle, start + step * (float)frame, 0.01f) << frame;
    }
    SaveArtifact("demo_street_clock_fan");
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);

    // 13:07:00: the second hand on twelve, the minute hand 42 degrees
    // clockwise of it.
    EXPECT_FLOAT_EQ(c.entity.angle, 0.0f);
    EXPECT_FLOAT_EQ(c.entity.prevAngle, -42.0f);
    EXPECT_FLOAT_EQ(c.entity.poseAngle, -390.0f);
    int32_t cx = (int32_t)c.centerX - cameraX + 400;
    int32_t cy = (int32_t)c.centerY - cameraY + 300;
    TestPixel second = ReadPixel(cx, cy + 15);
    EXPECT_TRUE(PixelNear(second, 210, 40, 30, 30)) << second.r << " " << second.g << " " << second.b;
    float reach = 13.0f;
    float sine = sinf(42.0f * 3.14159265f / 180.0f);
    float cosine = cosf(42.0f * 3.14159265f / 180.0f);
    TestPixel minute = ReadPixel(cx + (int32_t)lroundf(reach * sine), cy + (int32_t)lroundf(reach * cosine));
    EXPECT_TRUE(PixelNear(minute, 30, 32, 40, 30)) << minute.r << " " << minute.g << " " << minute.b;
    // The same distance the other way from twelve is bare dial.
    TestPixel dial = ReadPixel(cx - (int32_t)lroundf(reach * sine), cy + (int32_t)lroundf(reach * cosine));
    EXPECT_GT(dial.r, 150) << dial.r << " " << dial.g << " " << dial.b;
}

}  // namespace
