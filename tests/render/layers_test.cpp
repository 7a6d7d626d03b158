// Background layers through the recording draw layer: band geometry,
// texture positions, vertical offsets, modes, the layers left out and the
// sky flash.
#include "frontend/seq.h"
#include "platform/gl/gl.h"
#include "render/render.h"
#include "tests/render/draw_recorder.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

// A recorded strip vertex.
struct Vertex {
    // The fields stand in the order in which a strip records each vertex; At fills them by
    // position.
    double x, y, s, t, r, g, b, a;
};

class LayersTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        DrawRecorder::Install();
        cameraX = 1000;
        cameraY = 500;
    }

    // A band of a loaded power-of-two picture.
    static void SetLayer(int32_t i, int32_t parallax, int32_t offset, int32_t mode, uint32_t width = 256,
                         uint32_t height = 128) {
        MapLayer& layer = mapLayers[i];
        layer.parallax = parallax;
        layer.offset = offset;
        layer.mode = mode;
        // The offset lowers the top from 600 and the height is taken off below it: offset 150 with
        // height 128 gives top 450 and bottom 322.
        layer.top = 600 - offset;
        layer.bottom = layer.top - (int32_t)height;
        ImageRecord& image = mapLayerImages[i];
        image.width = image.fileWidth = width;
        image.height = image.fileHeight = height;
        image.loaded = image.hasTexture = 1;
        // Each layer gets its own texture number, so a recorded strip tells which layer it came
        // from: 102 is layer 2.
        image.texture = 100 + (uint32_t)i;
        // The count only grows here. A test that wants fewer layers than an earlier call set up
        // must reset numMapLayers itself.
        if (numMapLayers <= i) {
            numMapLayers = (uint16_t)(i + 1);
        }
    }

    static std::vector<DrawCall> Strips() { return DrawRecorder::Find("strip"); }

    static Vertex At(const DrawCall& strip, int vertex) {
        // A strip records its texture and its vertex count first, then eight numbers per vertex,
        // so vertex 3 starts at argument 2 + 24 = 26. In a band, vertices 0 and 1 are the top
        // corners and 2 and 3 the bottom ones.
        const double* v = &strip.args[2 + 8 * vertex];
        return {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]};
    }
};

TEST_F(LayersTest, ABandSpansTheViewAndMovesWithTheCamera) {
    SetLayer(0, 10, 0, 0);
    G_SetColor(themeLayerColor, 0.5f, 0.25f, 0.75f);
    // The scroll is added to the picture coordinates: 0.5 shifts s in each case below, and 0.25
    // makes t run from 0.25 at the bottom to 1.25 at the top.
    mapLayerScroll[0][0] = 0.5f;
    mapLayerScroll[0][1] = 0.25f;
    struct Case {
        int32_t camera;
        double u0;
    } cases[] = {
        // trunc(1000 / 256 x 10 x 100) = 3906; its remainder by 1000 in
        // thousandths, with the dividend's sign.
        {1000, 0.906 + 0.5},
        {-1000, -0.906 + 0.5},
        {0, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.camera);
        cameraX = c.camera;
        DrawRecorder::Clear();
        G_DrawMapLayers(0, 0, true);
        std::vector<DrawCall> strips = Strips();
        ASSERT_EQ(strips.size(), 1u);
        EXPECT_EQ(strips[0].args[0], 100);
        Vertex topLeft = At(strips[0], 0);
        Vertex topRight = At(strips[0], 1);
        Vertex bottomLeft = At(strips[0], 2);
        EXPECT_DOUBLE_EQ(topLeft.x, -4);
        EXPECT_DOUBLE_EQ(topRight.x, 804);
        EXPECT_DOUBLE_EQ(topLeft.y, 600);
        EXPECT_DOUBLE_EQ(bottomLeft.y, 472);
        EXPECT_NEAR(topLeft.s, c.u0, 1e-5);
        // The band reaches 4 units past the view on both sides, 808 in all, yet s advances by only
        // 800 / 256 = 3.125 from corner to corner.
        EXPECT_NEAR(topRight.s, c.u0 + 800.0 / 256.0, 1e-5);
        EXPECT_NEAR(bottomLeft.t, 0.25, 1e-6);
        EXPECT_NEAR(topLeft.t, 1.25, 1e-6);
        EXPECT_NEAR(topLeft.r, 0.5, 1e-6);
        EXPECT_NEAR(topLeft.b, 0.75, 1e-6);
        EXPECT_DOUBLE_EQ(topLeft.a, 1);
        EXPECT_DOUBLE_EQ(bottomLeft.a, 1);
    }
    // The pass ends by setting the colour, so the call after the last strip is not a drawing call.
    EXPECT_EQ(DrawRecorder::Calls().back().name, "color");
}

TEST_F(LayersTest, BandsHoldAtTheGuideHeightAndSinkBelowIt) {
    mapGuide = 0;
    // yo is the shift expected on both edges of the band. Camera 500 gives layer 1 a shift of -500
    // / 20 = -25, and y0 = 10 is added on top for -15. Far below the guide the shift stops at
    // 2048. The additive band does not stay put above the guide even as layer 0: camera 300 moves
    // it by -300.
    struct Case {
        int32_t layer;
        int32_t mode, offset;
        int32_t cameraY;
        int32_t view;
        int32_t y0;
        double yo;
    } cases[] = {
        {0, 0, 0, 500, 0, 0, 0},        // layer 0 stays put above the guide
        {0, 0, 0, 5000, 0, 0, 0},
        {1, 0, 0, 500, 0, 0, -25},      // the others follow at a twentieth
        {1, 0, 0, 500, 0, 10, -15},
        {0, 0, 0, -200, 0, 0, 40},      // below it they sink faster
        {1, 0, 0, -200, 0, 0, 50},
        {1, 0, 0, -100000, 0, 0, 2048},
        {0, 4, 150, -200, 0, 0, 100},   // additive bands high on the screen
        {0, 4, 150, 300, 0, 0, -300},
        {0, 0, 0, 500, 1, 0, 150},      // split views: centred on each half
        {0, 0, 0, 500, 2, 0, -150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layer << " " << c.mode << " " << c.cameraY << " " << c.view);
        // Without this reset, layer 1 of an earlier case would still count and a layer 0 case
        // would find two strips.
        numMapLayers = 0;
        SetLayer(0, 10, c.offset, c.mode);
        if (c.layer == 1) {
            // Layer 0 gets mode 3, which draws no band, so the single strip found must be that of
            // layer 1.
            SetLayer(0, 10, 0, 3);
            SetLayer(1, 10, c.offset, c.mode);
        }
        cameraY = c.cameraY;
        glViewIndex = c.view;
        DrawRecorder::Clear();
        G_DrawMapLayers(0, c.y0, true);
        std::vector<DrawCall> strips = Strips();
        ASSERT_EQ(strips.size(), 1u);
        // Top and bottom move by the same amount, so the band keeps its height.
        EXPECT_DOUBLE_EQ(At(strips[0], 0).y, mapLayers[c.layer].top + c.yo);
        EXPECT_DOUBLE_EQ(At(strips[0], 2).y, mapLayers[c.layer].bottom + c.yo);
    }
}

TEST_F(LayersTest, ModesSetTheFadeAndTheBlending) {
    G_SetColor(themeLayerColor, 0.5f, 0.5f, 0.5f);
    // The offset decides which end fades out. Mode 1 is clear at the bottom with offset 0 and
    // clear at the top with offset 150; mode 4 turns round in the same way between 50 and 150. The
    // theme's grey of 0.5 colours both ends in modes 0 and 2, only the top in mode 1, and neither
    // in modes 4 and 5.
    struct Case {
        int32_t mode, offset;
        double topGrey, topAlpha, bottomGrey, bottomAlpha;
        double topT;
        bool additive;
    } cases[] = {
        {0, 0, 0.5, 1, 0.5, 1, 1, false},
        {2, 0, 0.5, 1, 0.5, 1, 1, false},
        {1, 0, 0.5, 1, 1, 0, 4, false},     // fills the height: the picture repeats
        {1, 150, 0.5, 0, 1, 1, 4, false},
        {4, 50, 1, 1, 1, 0, 1, true},
        {4, 150, 1, 0, 1, 1, 1, true},
        {5, 50, 1, 1, 1, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.offset);
        SetLayer(0, 0, c.offset, c.mode);
        DrawRecorder::Clear();
        G_DrawMapLayers(0, 0, true);
        std::vector<DrawCall> strips = Strips();
        ASSERT_EQ(strips.size(), 1u);
        Vertex top = At(strips[0], 0);
        // Vertex 3 is the corner diagonally opposite vertex 0, so the pair covers both ends of the
        // fade.
        Vertex bottom = At(strips[0], 3);
        EXPECT_NEAR(top.r, c.topGrey, 1e-6);
        EXPECT_NEAR(top.a, c.topAlpha, 1e-6);
        EXPECT_NEAR(bottom.g, c.bottomGrey, 1e-6);
        EXPECT_NEAR(bottom.a, c.bottomAlpha, 1e-6);
        EXPECT_NEAR(top.t, c.topT, 1e-6);
        // The names passed in are the ones left out of the list; the colour calls would otherwise
        // appear among the expected ones.
        std::vector<std::string> names = DrawRecorder::Names({"G_DrawMapLayers", "color"});
        std::vector<std::string> expected = {"strip"};
        if (c.additive) {
            // Blend 1 switches adding on before the strip and blend 0 goes back to the resting
            // state after it, so later drawing is not added too.
            expected = {"blend", "strip", "blend"};
            EXPECT_EQ(DrawRecorder::Find("blend")[0].args[0], 1);
            EXPECT_EQ(DrawRecorder::Find("blend")[1].args[0], 0);
        }
        EXPECT_EQ(names, expected);
    }
}

TEST_F(LayersTest, LayersThatCannotTileAreLeftOut) {
    SetLayer(0, 10, 0, 3);                    // not a band
    SetLayer(1, 10, 0, 0, 300, 200);
    mapLayerImages[1].rectangle = 1;          // not a power of two
    SetLayer(2, 10, 0, 0);
    mapLayerImages[2].width = 0;              // not loaded: nothing to divide by
    mapLayerImages[2].loaded = 0;
    SetLayer(3, 10, 0, 0);                    // beyond the first three
    G_DrawMapLayers(0, 0, true);
    EXPECT_TRUE(Strips().empty());
    // Without rectangle textures a picture of odd size is padded to a power
    // of two; the padding would show between the tiles.
    SetLayer(1, 10, 0, 0, 512, 256);
    mapLayerImages[1].fileWidth = 300;
    mapLayerImages[1].fileHeight = 200;
    G_DrawMapLayers(0, 0, true);
    EXPECT_TRUE(Strips().empty());
    // Setting the layer up again restores its width and loaded flag. The recorder was not cleared
    // in between, but the earlier passes left no strips, so the one found comes from this last
    // pass.
    SetLayer(2, 10, 0, 0);
    G_DrawMapLayers(0, 0, true);
    ASSERT_EQ(Strips().size(), 1u);
    EXPECT_EQ(Strips()[0].args[0], 102);
}

TEST_F(LayersTest, InteriorLevelsShowNoLayersInTheWorldView) {
    SetLayer(0, 10, 0, 0);
    // With the flash on as well, the empty result below shows that an interior hides both the band
    // and the flash. The second call then finds two strips, one for each.
    themeFlash[1] = 0.5f;
    mapInterior = 1;
    G_DrawMapLayers(0, 0, true);
    EXPECT_TRUE(Strips().empty());
    // A window onto the outside draws them all the same.
    G_DrawMapLayers(600, 200, false);
    EXPECT_EQ(Strips().size(), 2u);
}

TEST_F(LayersTest, TheSkyFlashIsAWhiteGradient) {
    themeFlash[1] = 0.5f;
    // No layer is set up, so the only strip is the flash. Its top moves one for one with y0 (728
    // becomes 688 at -40) and its right edge is 800 times the view scale. The lower edge stays at
    // y0 + 300 at either scale, and the alpha falls from themeFlash[1] at the top to 0 there.
    struct Case {
        float scale;
        int32_t y0;
        double top, right;
    } cases[] = {{1.0f, 0, 728, 800}, {1.0f, -40, 688, 800}, {2.0f, 0, 164 + 256 + 600, 1600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        glViewScale = c.scale;
        DrawRecorder::Clear();
        G_DrawMapLayers(0, c.y0, true);
        std::vector<DrawCall> strips = Strips();
        ASSERT_EQ(strips.size(), 1u);
        EXPECT_EQ(strips[0].args[0], -1);  // untextured
        EXPECT_DOUBLE_EQ(At(strips[0], 0).y, c.top);
        EXPECT_DOUBLE_EQ(At(strips[0], 0).a, 0.5);
        EXPECT_DOUBLE_EQ(At(strips[0], 1).x, c.right);
        EXPECT_DOUBLE_EQ(At(strips[0], 2).y, c.y0 + 300);
        EXPECT_DOUBLE_EQ(At(strips[0], 2).a, 0.0);
        EXPECT_EQ(DrawRecorder::Names({"G_DrawMapLayers", "color"}),
                  (std::vector<std::string>{"blend", "strip", "blend"}));
    }
}

TEST_F(LayersTest, SequencesShowBandsOnlyWhenAskedTo) {
    SetLayer(0, 10, 0, 0);
    seqActive = 1;
    G_DrawMapLayers(0, 0, true);
    EXPECT_TRUE(Strips().empty());
    // seqActive stays set, so this flag alone brings the band back.
    seqParallaxLayers = 1;
    G_DrawMapLayers(0, 0, true);
    EXPECT_EQ(Strips().size(), 1u);
}

}  // namespace
