// The demo level built with the demo's own pictures: every trigger type
// the set-up knows is there, nothing is reported, and the floor edges show
// along the lines.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <set>

#include "game/entity.h"
#include "platform/gl/gl.h"
#include "tests/game/game_test_support.h"
#include "tests/support/gl_fixture.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

class MapBuildContentGl : public GlTest {
protected:
    void DrawAt(float cameraX, float cameraY) {
        GL_SetOrtho(0);
        glTranslatef(400.0f - cameraX, 300.0f - cameraY, 0.0f);
        for (int32_t p = 0; p < numMapPolygons; p++) {
            GL_DrawPolygon(&mapPolygons[p], false);
        }
        for (int32_t p = 0; p < numMapFrontPolygons; p++) {
            GL_DrawPolygon(&mapFrontPolygons[p], false);
        }
    }
};

TEST_F(MapBuildContentGl, DemoLevelBuildsCleanlyAndShowsItsFloorEdges) {
    StartDemoGraphics();
    ASSERT_TRUE(LoadBuiltDemoLevel());
    EXPECT_EQ(CountAllWarnings(), 0) << ReadLog();

    std::set<int> types;
    for (int32_t i = 0; i < mapLevelTriggers; i++) {
        types.insert(mapTriggers[i].type);
    }
    for (int type : {TRIGGER_DOOR, TRIGGER_ELEVATOR, TRIGGER_BUTTON, TRIGGER_BRICK, TRIGGER_BREAKAWAY,
                     TRIGGER_FORCEWALL, TRIGGER_WINDOW, TRIGGER_MANHOLE, TRIGGER_SQUAD, TRIGGER_FOCUS,
                     TRIGGER_EXIT}) {
        EXPECT_EQ(types.count(type), 1u) << triggerTypes[type].name;
    }
    int links[4] = {};
    for (int32_t i = 0; i < mapLevelTriggers; i++) {
        if (mapTriggers[i].type == TRIGGER_DOOR) {
            links[mapTriggers[i].linkClass == LNK_DOOR_PAIR ? 3 : (mapTriggers[i].link == 1 ? 1 : 2)]++;
        }
    }
    EXPECT_EQ(links[3], 2) << "a stacked pair";
    EXPECT_GE(links[1] + links[2], 2) << "an open door and one without lines";
    int32_t lift = -1;
    // The first lift is the one the button calls; the others at the street's
    // end run on their own.
    for (int32_t i = 0; i < mapLevelTriggers && lift < 0; i++) {
        lift = mapTriggers[i].type == TRIGGER_ELEVATOR ? i : lift;
    }
    ASSERT_GE(lift, 0);
    EXPECT_EQ(mapTriggers[lift].aux, 1) << "the lift has its button";
    // The street's floor is drawn over the scenery; its strip has a size.
    ASSERT_GT(numMapFrontPolygons, 0);
    EXPECT_GT(glTextures[mapFrontPolygons[0].texture].width, 0u);

    // The lift and the street's start as the camera would see them, for a
    // person to look at: the level's polygons, then the front strips.
    DrawAt(1350, 300);
    SaveArtifact("map_build_demo_lift");
    DrawAt(300, 100);
    SaveArtifact("map_build_demo_start");
    // The strip's bright lip along the street, brighter than the concrete
    // under it.
    TestPixel lip = ReadPixel(300, 200);
    TestPixel below = ReadPixel(300, 170);
    EXPECT_GT(lip.r, below.r + 20) << lip.r << " " << below.r;
}

}  // namespace
