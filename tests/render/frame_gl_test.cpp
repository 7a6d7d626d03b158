// A frame of a small fixture level on the screen: the sky band on its
// rows, a layer that cannot tile left out, a polygon in the world
// transform, and the two halves of a split screen.
#include <cstring>

#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "render/render.h"
#include "tests/game/game_test_support.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/test_paths.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"

namespace {

class FrameGl : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        const std::string textures = "plixo2/art/textures/";
        WriteFlatPicture(textures + "(fade).tga", 8, 8, 24, {0, 0, 0, 255});
        WriteFlatPicture(textures + "(shade).tga", 8, 8, 32, {0, 0, 0, 255});
        WriteFlatPicture(textures + "(shade2).tga", 8, 8, 32, {0, 0, 0, 255});
        WriteFlatPicture(textures + "wall.tga", 64, 64, 24, {0, 0, 255, 255});
        WriteFlatPicture("plixo2/art/layers/sky.tga", 256, 128, 24, {200, 0, 200, 255});
        WriteFlatPicture("plixo2/art/layers/odd.tga", 300, 100, 24, {0, 255, 0, 255});
        Cfg_Set("user_tex_base", 0, "wall");
        OpenWindow(800, 600);
        StartGraphics();
        GL_LoadStaticTextures();

        // Player 1 stands at the middle of the screen; the camera offset
        // is 0 so world and screen rows match in one view.
        Entity tmpl = G_DefaultEntity();
        tmpl.health = 100;
        int32_t def = AddTestDefinition("player", AI_USER, tmpl);
        entityDefs[def].values[DV_FX_CAMERA] = 0;
        players[0] = players[1] = entityTemplates[def];
        players[0].x = 400.0f;
        players[0].y = 300.0f;
        players[1].x = 5000.0f;
        players[1].y = 300.0f;
        mapGuide = 300;
        // Past the level start, whose HUD holds the views black a while.
        gameClocks[CLOCK_REAL] = 5000;

        // The sky: a band from 500 down to 372; the odd picture, 300 x 100,
        // from 300 down to 200.
        GL_LoadImage(&mapLayerImages[0], "layers/sky");
        GL_LoadImage(&mapLayerImages[1], "layers/odd");
        mapLayers[0] = {0, 0, 10, 500, 372, 100, 0};
        mapLayers[1] = {0, 0, 10, 300, 200, 300, 0};
        numMapLayers = 2;

        MapPolygon& wall = mapPolygons[0];
        wall = {};
        wall.numPoints = 4;
        const float corners[4][2] = {{600, 100}, {664, 100}, {664, 164}, {600, 164}};
        memcpy(wall.points, corners, sizeof(corners));
        wall.texture = GL_GetTexture("wall", false, false, false);
        wall.anchor = -1;
        GL_PolygonTexCoords(&wall, 64, 64, -1, false);
        numMapPolygons = 1;
        VisBlock& block = mapVisBlocks[Map_VisColumn(400.0f)];
        block.polygons[0] = 0;
        block.numPolygons = 1;
    }

    void TearDown() override {
        for (int32_t i = 0; i < 2; i++) {
            GL_FreeImage(&mapLayerImages[i]);
        }
        GlTest::TearDown();
    }
};

TEST_F(FrameGl, OneViewShowsTheSkyBandOnItsRows) {
    ASSERT_TRUE(mapLayerImages[0].loaded);
    ASSERT_TRUE(mapLayerImages[1].rectangle);
    G_DrawFrame(false);
    SaveArtifact("render_one_view");
    EXPECT_TRUE(PixelNear(ReadPixel(400, 374), 200, 0, 200));
    EXPECT_TRUE(PixelNear(ReadPixel(400, 498), 200, 0, 200));
    EXPECT_TRUE(PixelNear(ReadPixel(400, 503), 0, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(400, 368), 0, 0, 0));
    // The picture of 300 x 100, loaded on the rectangle target, cannot tile
    // and is left out.
    EXPECT_TRUE(PixelNear(ReadPixel(400, 250), 0, 0, 0));
    // The polygon in world coordinates.
    EXPECT_TRUE(PixelNear(ReadPixel(632, 132), 0, 0, 255));
}

TEST_F(FrameGl, TwoPlayersSplitTheScreen) {
    numPlayers = 2;
    G_DrawFrame(false);
    SaveArtifact("render_split");
    // Each half shows the band 150 units from the one-view place, relative
    // to its own half: rows 522 and up above, 222 to 299 below.
    EXPECT_TRUE(PixelNear(ReadPixel(400, 560), 200, 0, 200));
    EXPECT_TRUE(PixelNear(ReadPixel(400, 450), 0, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(400, 260), 200, 0, 200));
    EXPECT_TRUE(PixelNear(ReadPixel(400, 200), 0, 0, 0));
    // Player 1's polygon shows only where the lower view does not cover
    // the upper one; player 2's view has its own band there.
    EXPECT_TRUE(PixelNear(ReadPixel(632, 320), 0, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(632, 290), 200, 0, 200));
    EXPECT_EQ(glViewIndex, 2);
}

// The same through the level reader and the map build: the build places
// the bands and loads their pictures as repeating textures, which tile at
// any size, so there the picture of 300 x 100 shows too.
TEST_F(FrameGl, ABuiltLevelShowsItsBandsAndPolygons) {
    WriteFlatPicture("plixo2/art/layers/band.tga", 256, 128, 24, {200, 0, 200, 255});
    Map_Clear(true, false, false);
    players[0] = G_DefaultEntity();
    // Alive: the HUD darkens a dead player's view.
    players[0].health = 100;
    ASSERT_TRUE(LoadTestLevel(std::string(testSourceDir) + "/tests/render/fixtures/bands.map"));
    Map_BuildMapData(0, 0);
    ASSERT_EQ(numMapLayers, 2);
    EXPECT_EQ(mapLayers[0].top, 500);
    EXPECT_EQ(mapLayers[0].bottom, 372);
    G_DrawFrame(false);
    SaveArtifact("render_built_level");
    // A player without a definition: the camera 100 above it, at the guide
    // height, so the band keeps its place.
    EXPECT_EQ(cameraY, 100);
    EXPECT_TRUE(PixelNear(ReadPixel(400, 374), 200, 0, 200));
    EXPECT_TRUE(PixelNear(ReadPixel(400, 503), 0, 0, 0));
    EXPECT_FALSE(mapLayerImages[1].rectangle);
    EXPECT_TRUE(PixelNear(ReadPixel(400, 250), 0, 255, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(400, 190), 0, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(532, 132), 0, 0, 255));
}

}  // namespace
