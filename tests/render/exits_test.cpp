// Exit doors, windows and the interior ambience level.
#include <gtest/gtest.h>

#include "game/game.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "render/render.h"
#include "tests/render/trigger_drawers_support.h"
#include "world/theme.h"

namespace {

// Checks what exit doors and windows draw and how far they raise the indoor ambience level, by
// reading back recorded draw calls and globals. Each test places trigger boxes, sets the camera
// and trigger fields, then calls the drawing or level function directly. The shared state is
// themeOutdoor, which these calls raise in place, so a test that compares several cases sets it
// back to 0 between them. SetUp leaves one indoor theme with the level at 0. The portal test and
// the built windows test go through the map build first and draw by the object numbers read after
// it.
class ExitTest : public TriggerDrawTest {
protected:
    void SetUp() override {
        TriggerDrawTest::SetUp();
        numThemes = 1;
        themeCurrent = 0;
        themes[0] = Theme();
        themes[0].interior = 1;
        themeOutdoor = 0.0f;
        themeDarkness = 0;
        themeLayerColor[0] = themeLayerColor[1] = themeLayerColor[2] = 1.0f;
    }
};

// The distance runs from the nearest side of the box, not from its centre: camera x 50 is 400 - 50
// = 350 left of it and 850 is 850 - 500 = 350 right of it, so both give half. Camera y 350 lies
// within the box's height and adds no distance.
TEST_F(ExitTest, AmbienceRaiseByDistance) {
    int32_t t = AddBox(TRIGGER_AMBIENT, 400, 300, 500, 400);
    const struct {
        int32_t cameraX;
        float strength;
        bool full;
        float level;
    } cases[] = {
        {450, 0.6f, true, 0.6f},       // inside, full: the strength
        {450, 1.0f, false, 0.25f},     // inside without full: a quarter
        {50, 1.0f, false, 0.0f},       // 350 away without full: nothing
        {50, 1.0f, true, 0.5f},        // 350 away with full: half
        {850, 1.0f, true, 0.5f},
    };
    for (const auto& c : cases) {
        // The function only raises the level, so without this reset the 0.6 of the first row would
        // hide the 0.25 expected from the second.
        themeOutdoor = 0.0f;
        cameraX = c.cameraX;
        cameraY = 350;
        G_RaiseAmbienceLevel(t, c.strength, c.full);
        EXPECT_NEAR(themeOutdoor, c.level, 1e-5) << c.cameraX;
    }
    // A lower source never lowers the level; outdoors it stays at 1.
    themeOutdoor = 1.0f;
    cameraX = 450;
    G_RaiseAmbienceLevel(t, 0.3f, true);
    EXPECT_EQ(themeOutdoor, 1.0f);
}

TEST_F(ExitTest, BrokenWindowDoublesItsLightAndDrumsNoRain) {
    themes[0].environment = 4;
    int32_t t = AddBox(TRIGGER_WINDOW, 300, 200, 400, 300);
    float intact = G_WindowLightLevel(t);
    EXPECT_NEAR(intact, 0.2f, 1e-6);
    G_DrawWindow(t, 300, 200, 100, 100, true, true);
    EXPECT_EQ(LoopSample(t), SND_WORLD_LOOP_RAIN_INT);
    EXPECT_EQ(DrawRecorder::Find("G_DrawMapLayers").size(), 1u);

    // A nonzero flag2 marks the window as broken. The light then goes from 0.2 to 0.4, and the
    // second draw leaves the window with no loop sample, read as -1.
    mapTriggers[t].flag2 = 1;
    sysRealClock++;
    EXPECT_NEAR(G_WindowLightLevel(t), 2.0f * intact, 1e-6);
    G_DrawWindow(t, 300, 200, 100, 100, true, true);
    EXPECT_EQ(LoopSample(t), -1);
}

TEST_F(ExitTest, WindowGlassUsesTheFirstThreeLayers) {
    int32_t t = AddBox(TRIGGER_WINDOW, 300, 200, 400, 300);
    numMapLayers = 4;
    // Layer 3 has the same mode as layer 0, which is drawn, so only its place past the first three
    // can keep it out.
    const int32_t modes[4] = {0, 1, 3, 0};
    for (int32_t i = 0; i < 4; i++) {
        mapLayers[i] = MapLayer();
        mapLayers[i].mode = modes[i];
        mapLayerImages[i].width = 50;
        mapLayerImages[i].height = 25;
    }
    G_DrawWindow(t, 300, 200, 100, 100, false, false);
    std::vector<DrawCall> strips = DrawRecorder::Find("strip");
    // Layer 2 (mode 3) and layer 3 (past the first three) are left out.
    EXPECT_EQ(strips.size(), 2u);
    EXPECT_TRUE(DrawRecorder::Find("G_DrawMapLayers").empty());
    std::vector<DrawCall> blends = DrawRecorder::Find("blend");
    // This must stop the test on a wrong count, because the next two lines index the vector.
    ASSERT_EQ(blends.size(), 2u);
    EXPECT_EQ(blends[0].args[0], 1.0);
    EXPECT_EQ(blends[1].args[0], 0.0);
}

TEST_F(ExitTest, DoorLeafCoverAndAmbienceFollowTheOpening) {
    int32_t t = AddBox(TRIGGER_EXIT, 300, 200, 428, 328);
    Trigger& door = mapTriggers[t];
    door.extra = 2;
    door.state = TRIGGER_STATE_ON;
    cameraX = 364;
    cameraY = 264;
    const struct {
        float centerY;
        size_t cover;
        float ambience;
    } cases[] = {
        {264.0f, 1, 0.0f},          // closed: cy - (ymin + 64) = 0
        {328.0f, 1, 0.5f},          // half open
        {392.0f + 120.0f, 0, 1.0f}, // slid 120 or more: no covering part
    };
    for (const auto& c : cases) {
        DrawRecorder::Clear();
        themeOutdoor = 0.0f;
        door.centerY = c.centerY;
        G_DrawExitDoor(t, door.object);
        EXPECT_EQ(Frames("world/door_front", 4).size(), c.cover) << c.centerY;
        EXPECT_NEAR(themeOutdoor, c.ambience, 1e-5) << c.centerY;
        // The lamps show green while the door is open for use.
        EXPECT_EQ(Frames("world/door_front", 8).size(), 2u);
    }
    // Outdoors nothing changes the level.
    themes[0].interior = 0;
    // The door still stands at 512 from the last row, the position that gave full ambience
    // indoors.
    themeOutdoor = 1.0f;
    G_DrawExitDoor(t, door.object);
    EXPECT_EQ(themeOutdoor, 1.0f);

    door.state = TRIGGER_STATE_OFF;
    DrawRecorder::Clear();
    G_DrawExitDoor(t, door.object);
    EXPECT_EQ(Frames("world/door_front", 9).size(), 2u);
}

TEST_F(ExitTest, APortalThatALockHoldsShowsItsDialTurned) {
    G_InitTriggerTypes();
    int32_t held = AddTrigger(TRIGGER_PORTAL, 300, 200, 428, 328);
    int32_t unheld = AddTrigger(TRIGGER_PORTAL, 600, 200, 728, 328);
    // Both portals get the same fields, so the lock's link is the only thing that can turn one
    // dial and not the other.
    for (int32_t p : {held, unheld}) {
        mapTriggers[p].link = -1;  // starts shut
        mapTriggers[p].extra = 1;
    }
    int32_t lock = AddTrigger(TRIGGER_LOCK, 100, 200, 132, 264);
    // A link to a trigger is stored as the negated index plus one, so that index 0 becomes -1 and
    // stays apart from 0.
    mapTriggers[lock].link = -(held + 1);
    mapTriggers[lock].linkClass = LNK_TRIGGER;
    // The build has to come after the lock's link is set, and the object numbers passed to the
    // draw calls are read after it.
    Map_BuildMapDataTriggers();
    const struct {
        int32_t portal;
        double dial;
    } cases[] = {{held, -90.0}, {unheld, 0.0}};
    for (const auto& c : cases) {
        DrawRecorder::Clear();
        G_DrawExitDoor(c.portal, mapTriggers[c.portal].object);
        std::vector<DrawCall> dial = Frames("world/door_front", 7);
        ASSERT_EQ(dial.size(), 1u) << c.portal;
        EXPECT_EQ(dial[0].args[3], c.dial) << c.portal;
    }
}

TEST_F(ExitTest, BuiltWindowsDrawTheirLayerPictureLightAndAmbience) {
    G_InitTriggerTypes();
    // A background layer of mode 2 lets light in through the windows.
    numMapLayers = 1;
    mapLayers[0] = MapLayer();
    mapLayers[0].mode = 2;
    // Five images are needed although there is only one layer: the picture number indexes the
    // images directly, without regard to numMapLayers. Picture 3 has texture 80 + 3 = 83, and its
    // broken form uses image 4 with texture 84.
    for (int32_t i = 0; i < 5; i++) {
        mapLayerImages[i] = {};
        mapLayerImages[i].width = 64;
        mapLayerImages[i].height = 64;
        mapLayerImages[i].texture = (uint32_t)(80 + i);
    }
    int32_t pictured = AddTrigger(TRIGGER_WINDOW, 100, 100, 164, 196);
    Str_Copy(mapTriggers[pictured].value, "3", sizeof(mapTriggers[pictured].value));
    int32_t open = AddTrigger(TRIGGER_WINDOW, 300, 200, 400, 300);
    mapTriggers[open].link = 1;
    Map_BuildMapDataTriggers();

    // The picture number of the level line picks the layer image; broken,
    // the one after it.
    const struct {
        uint8_t broken;
        double texture;
    } pictures[] = {{0, 83.0}, {1, 84.0}};
    for (const auto& c : pictures) {
        mapTriggers[pictured].flag2 = c.broken;
        DrawRecorder::Clear();
        G_DrawTriggerObject(mapTriggers[pictured].object, 0);
        std::vector<DrawCall> sprites = DrawRecorder::Find("sprite");
        ASSERT_EQ(sprites.size(), 1u) << (int)c.broken;
        EXPECT_EQ(sprites[0].args[0], c.texture) << (int)c.broken;
        EXPECT_TRUE(DrawRecorder::Find("polygon").empty());
    }

    // An outside window lets the light in and raises the ambience, unless
    // it is marked to raise none.
    cameraX = 350;
    cameraY = 250;
    // Emptying the light list makes the window's light land in slot 0, where it is checked.
    numFxLights = 0;
    G_DrawTriggerObject(mapTriggers[open].object, 0);
    ASSERT_EQ(numFxLights, 1);
    EXPECT_EQ(fxLights[0].kind, LIGHT_GLOWLINE);
    EXPECT_NEAR(themeOutdoor, 0.25f, 1e-5);
    Map_WindowNoAmbience(mapTriggers[open]) = 1;
    themeOutdoor = 0.0f;
    G_DrawTriggerObject(mapTriggers[open].object, 0);
    EXPECT_EQ(themeOutdoor, 0.0f);
}

}  // namespace
